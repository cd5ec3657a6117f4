# Compiles a one-line source that includes HEADER with the include directories and definitions of one
# target and checks the outcome against ERWARTET:
#   sichtbar   the header compiles
#   verborgen  the header is not found (and it is a real header of the source tree or of Qt)
# cmake -DCOMPILER=.. -DSTANDARD=20 -DINCLUDES=a|b -DDEFINES=x|y -DHEADER=.. -DERWARTET=..
#       -DQUELLE=<source root> -DARBEIT=<folder> -P include_probe.cmake
foreach(noetig COMPILER STANDARD HEADER ERWARTET QUELLE ARBEIT)
    if(NOT DEFINED ${noetig})
        message(FATAL_ERROR "include_probe: ${noetig} missing")
    endif()
endforeach()

# A header of the source tree is written as the code writes it; any other (Qt) in angle brackets.
if(HEADER MATCHES "\\.h$")
    if(NOT EXISTS ${QUELLE}/${HEADER})
        message(FATAL_ERROR "include_probe: ${HEADER} is no header of the source tree")
    endif()
    set(zeile "#include \"${HEADER}\"")
else()
    set(zeile "#include <${HEADER}>")
endif()

string(MAKE_C_IDENTIFIER "${HEADER}" name)
file(MAKE_DIRECTORY ${ARBEIT})
set(quelle ${ARBEIT}/${name}.cpp)
file(WRITE ${quelle} "${zeile}\n")

set(argumente -std=c++${STANDARD} -fPIC -fsyntax-only)
string(REPLACE "|" ";" includes "${INCLUDES}")
foreach(ordner IN LISTS includes)
    list(APPEND argumente -I${ordner})
endforeach()
string(REPLACE "|" ";" defines "${DEFINES}")
foreach(definition IN LISTS defines)
    list(APPEND argumente -D${definition})
endforeach()

execute_process(COMMAND ${COMPILER} ${argumente} ${quelle}
    RESULT_VARIABLE ergebnis OUTPUT_VARIABLE ausgabe ERROR_VARIABLE ausgabe)
string(REGEX MATCH "[^\n]*(No such file or directory|file not found)[^\n]*" fehlt "${ausgabe}")

if(ERWARTET STREQUAL "sichtbar")
    if(NOT ergebnis EQUAL 0)
        message(FATAL_ERROR "${zeile} does not compile:\n${ausgabe}")
    endif()
    message(STATUS "${zeile}: compiles")
elseif(ERWARTET STREQUAL "verborgen")
    if(ergebnis EQUAL 0)
        message(FATAL_ERROR "${zeile} compiles, but the target must not see it")
    endif()
    string(FIND "${fehlt}" "${HEADER}" stelle)
    if(stelle EQUAL -1)
        message(FATAL_ERROR "${zeile} fails for another reason than a header not found:\n${ausgabe}")
    endif()
    message(STATUS "${zeile}: ${fehlt}")
else()
    message(FATAL_ERROR "include_probe: ERWARTET must be sichtbar or verborgen, not ${ERWARTET}")
endif()
