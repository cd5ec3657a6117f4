#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

namespace testing_support {

// The variable through which ctest asks a test program to end with a status of its own when tests
// were skipped.
inline constexpr const char* kSkipStatusVariable = "KALVENTORIANUM_SKIP_STATUS";

// What a test program ends with: GoogleTest's status, except that a run in which no test failed but
// some were skipped ends with the status that `kSkipStatusVariable` names (1 to 255). ctest takes
// that status for a skipped test, so that a suite which skipped tests shows as such in its summary
// instead of passing unseen; a failure always wins.
inline int TestProgramStatus(int googleTestStatus) {
    const char* wert = std::getenv(kSkipStatusVariable);
    if (googleTestStatus != 0 || wert == nullptr ||
        ::testing::UnitTest::GetInstance()->skipped_test_count() == 0) {
        return googleTestStatus;
    }
    int status = 0;
    for (const char c : std::string_view(wert)) {
        if (c < '0' || c > '9' || status > 255) {
            return googleTestStatus;
        }
        status = status * 10 + (c - '0');
    }
    return status >= 1 && status <= 255 ? status : googleTestStatus;
}

} // namespace testing_support
