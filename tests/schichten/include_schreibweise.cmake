# The include check of CI (scripts/check-includes.sh) refuses every include that escapes the include
# roots, naming file and line, and passes the spellings the tree uses. Each case plants one source
# file into a small tree that holds the two headers the includes name, and runs the check on it.
# cmake -DSKRIPT=<scripts/check-includes.sh> -DARBEIT=<folder> -P include_schreibweise.cmake
foreach(noetig SKRIPT ARBEIT)
    if(NOT DEFINED ${noetig})
        message(FATAL_ERROR "include_schreibweise: ${noetig} missing")
    endif()
endforeach()

file(REMOVE_RECURSE ${ARBEIT})
file(WRITE ${ARBEIT}/kalvo2001/data/feld_id.h "#pragma once\n")
file(WRITE ${ARBEIT}/kalvo2001/checks/feld_regeln.h "#pragma once\n")

#   <file>|<include line>|abgelehnt or angenommen
set(faelle
    "kalvo2001/data/hoch.cpp|#include \"../checks/feld_regeln.h\"|abgelehnt"
    "quastor2000/engine/quer.cpp|#include \"../../kalvo2001/data/feld_id.h\"|abgelehnt"
    "kalvo2001/neben.cpp|#include \"data/feld_id.h\"|abgelehnt"
    "kalvo2001/data/gleich.cpp|#include \"feld_id.h\"|abgelehnt"
    "kalvo2001/data/punkt.cpp|#  include   \"./feld_id.h\"|abgelehnt"
    "kalvo2001/data/tief.cpp|#include \"kalvo2001/../kalvo2001/checks/feld_regeln.h\"|abgelehnt"
    "kalvo2001/data/winkel.cpp|#include <../kalvo_checks/kalvo2001/checks/feld_regeln.h>|abgelehnt"
    "kalvo2001/data/absolut.cpp|#include \"/work/kalvo2001/checks/feld_regeln.h\"|abgelehnt"
    "kalvo2001/data/wurzel.cpp|#include \"kalvo2001/data/feld_id.h\"|angenommen"
    "kalvo2001/ui/fremd.cpp|#include <QString>|angenommen"
    "quastor2000/engine/system.h|#include <vector>|angenommen"
)

foreach(fall IN LISTS faelle)
    string(REPLACE "|" ";" teile "${fall}")
    list(GET teile 0 datei)
    list(GET teile 1 zeile)
    list(GET teile 2 erwartet)
    # The include stands on line 3, after a comment and a blank line.
    file(WRITE ${ARBEIT}/${datei} "// planted\n\n${zeile}\nint wert = 0;\n")
    execute_process(COMMAND bash ${SKRIPT} ${datei} WORKING_DIRECTORY ${ARBEIT}
        RESULT_VARIABLE ergebnis OUTPUT_VARIABLE ausgabe ERROR_VARIABLE ausgabe)
    file(REMOVE ${ARBEIT}/${datei})
    if(erwartet STREQUAL "abgelehnt")
        string(FIND "${ausgabe}" "${datei}:3: #include" stelle)
        if(ergebnis EQUAL 0 OR stelle EQUAL -1)
            message(SEND_ERROR "${datei}: \"${zeile}\" is not refused with file and line:\n${ausgabe}")
        endif()
    elseif(NOT ergebnis EQUAL 0)
        message(SEND_ERROR "${datei}: \"${zeile}\" is refused:\n${ausgabe}")
    endif()
endforeach()
