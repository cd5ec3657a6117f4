# Read by ctest before it runs anything: adds one test for each test suite of a GoogleTest program,
# which runs the suite's tests in one process. The including file sets `programm`, `name`,
# `arbeitsordner`, `zeitlimit` and `umgebung`. A program that is missing, or cannot list its tests,
# becomes one test that fails, and one whose list shows no suite runs whole, so nothing is left out
# unseen. A suite that skipped tests and failed none ends with the status asked for through
# KALVENTORIANUM_SKIP_STATUS (tests/support/test_status.h), which ctest reports as skipped.

set(uebersprungen 77)

function(kalventorianum_suite_test test)
    add_test(${test} ${ARGN})
    set(variablen ${umgebung})
    list(APPEND variablen "KALVENTORIANUM_SKIP_STATUS=${uebersprungen}")
    set_tests_properties(${test} PROPERTIES WORKING_DIRECTORY "${arbeitsordner}" TIMEOUT "${zeitlimit}"
                         SKIP_RETURN_CODE ${uebersprungen} ENVIRONMENT "${variablen}")
endfunction()

if(NOT EXISTS "${programm}")
    kalventorianum_suite_test("${name}.nicht_gebaut" "${programm}")
    return()
endif()
execute_process(COMMAND "${programm}" --gtest_list_tests
    WORKING_DIRECTORY "${arbeitsordner}"
    OUTPUT_VARIABLE liste
    ERROR_QUIET
    RESULT_VARIABLE ergebnis
    TIMEOUT 60)
if(NOT ergebnis EQUAL 0)
    kalventorianum_suite_test("${name}.auflistung" "${programm}" --gtest_list_tests)
    return()
endif()

# A suite's line starts in the first column and ends in a full stop (a typed suite's line goes on
# with a comment); the tests' lines below it are indented.
string(REGEX MATCHALL "\n[A-Za-z_][A-Za-z0-9_/]*\\.[\n ]" zeilen "\n${liste}")
set(suiten "")
foreach(zeile IN LISTS zeilen)
    string(REGEX REPLACE "^\n([A-Za-z0-9_/]*)\\..*$" "\\1" suite "${zeile}")
    list(APPEND suiten "${suite}")
endforeach()
if(NOT suiten)
    kalventorianum_suite_test("${name}" "${programm}")
    return()
endif()
foreach(suite IN LISTS suiten)
    kalventorianum_suite_test("${name}.${suite}" "${programm}" "--gtest_filter=${suite}.*")
endforeach()
