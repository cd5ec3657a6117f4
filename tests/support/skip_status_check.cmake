# Checks what ctest reports of a suite registered as every test program's suites are: a suite that
# skipped tests shows as skipped, a failure wins over a skip, a suite that passed whole passes.
# Arguments: PROBE (the probe program), LISTE (the script that registers the suites), ORDNER (a
# folder of its own).
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${ORDNER}")
file(MAKE_DIRECTORY "${ORDNER}")
file(WRITE "${ORDNER}/CTestTestfile.cmake"
    "set(programm [==[${PROBE}]==])\n"
    "set(name probe)\n"
    "set(arbeitsordner [==[${ORDNER}]==])\n"
    "set(zeitlimit 60)\n"
    "set(umgebung \"\")\n"
    "include([==[${LISTE}]==])\n")

#   <KALVENTORIANUM_PROBE>|<ctest's status: 0 or not 0>|<what ctest's output says>
set(faelle
    "skip|0|probe.Probe .*Skipped"
    "skip,fail|nicht 0|probe.Probe .*Failed"
    "fail|nicht 0|probe.Probe .*Failed"
    "none|0|100% tests passed")
foreach(fall IN LISTS faelle)
    string(REPLACE "|" ";" teile "${fall}")
    list(GET teile 0 probe)
    list(GET teile 1 erwartet)
    list(GET teile 2 muster)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env KALVENTORIANUM_PROBE=${probe}
                            ${CMAKE_CTEST_COMMAND} --test-dir "${ORDNER}"
                    OUTPUT_VARIABLE ausgabe ERROR_VARIABLE ausgabe RESULT_VARIABLE status)
    if((erwartet STREQUAL "0") AND NOT status EQUAL 0 OR (erwartet STREQUAL "nicht 0") AND status EQUAL 0)
        message(FATAL_ERROR "KALVENTORIANUM_PROBE=${probe}: ctest ended with ${status}, expected ${erwartet}:\n${ausgabe}")
    endif()
    if(NOT ausgabe MATCHES "${muster}")
        message(FATAL_ERROR "KALVENTORIANUM_PROBE=${probe}: ctest did not say \"${muster}\":\n${ausgabe}")
    endif()
    if(probe STREQUAL "none" AND ausgabe MATCHES "Skipped")
        message(FATAL_ERROR "a suite that passed whole was reported as skipped:\n${ausgabe}")
    endif()
endforeach()
