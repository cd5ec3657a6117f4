# One test per GoogleTest test suite. Under the sanitizers a test program takes a tenth of a second
# to start and end, several times that on a busy machine: longer than most of its tests take. One
# process for each test spent most of the test time on starting them. One process per suite keeps
# each suite a test of its own, by name (`<program>.<suite>`), with a time limit of
# `KALVENTORIANUM_SUITE_TIMEOUT` seconds, and spreads the suites over the processors.
#
# ctest lists the program's suites each time it starts, so the list is never older than the program.

set(KALVENTORIANUM_SUITE_TIMEOUT 300)
set(KALVENTORIANUM_TEST_SUITES_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/KalventorianumTestSuitesList.cmake)

# Registers the suites of test program `target`. They run with the variables (NAME=value) of the
# target's property KALVENTORIANUM_TEST_ENVIRONMENT and those given after ENVIRONMENT; their tests
# are named after NAME (default: the target), so that one program may run under two environments.
function(kalventorianum_test_suites target)
    cmake_parse_arguments(PARSE_ARGV 1 suiten "" "NAME" "ENVIRONMENT")
    if(NOT suiten_NAME)
        set(suiten_NAME ${target})
    endif()
    set(datei ${CMAKE_CURRENT_BINARY_DIR}/${suiten_NAME}_suites.cmake)
    set(weitere "")
    foreach(variable IN LISTS suiten_ENVIRONMENT)
        string(APPEND weitere "list(APPEND umgebung [==[${variable}]==])\n")
    endforeach()
    string(CONCAT inhalt
        "set(programm [==[$<TARGET_FILE:${target}>]==])\n"
        "set(name [==[${suiten_NAME}]==])\n"
        "set(arbeitsordner [==[${CMAKE_CURRENT_BINARY_DIR}]==])\n"
        "set(zeitlimit [==[${KALVENTORIANUM_SUITE_TIMEOUT}]==])\n"
        "set(umgebung [==[$<TARGET_PROPERTY:${target},KALVENTORIANUM_TEST_ENVIRONMENT>]==])\n"
        "${weitere}"
        "include([==[${KALVENTORIANUM_TEST_SUITES_SCRIPT}]==])\n")
    file(GENERATE OUTPUT ${datei} CONTENT "${inhalt}")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${datei})
endfunction()
