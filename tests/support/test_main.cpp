// Test entry of the programs without windows: GoogleTest around the tests, ending with the status
// of `TestProgramStatus`.
#include "tests/support/test_status.h"

#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
    ::testing::InitGoogleTest(&argc, argv);
    return testing_support::TestProgramStatus(RUN_ALL_TESTS());
}
