// A test program for the check that ctest reports skipped and failed suites as such: its suite's
// tests skip or fail as the variable KALVENTORIANUM_PROBE says ("skip", "fail", both, or neither).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

bool Verlangt(const char* was) {
    const char* wert = std::getenv("KALVENTORIANUM_PROBE");
    return wert != nullptr && std::string(wert).find(was) != std::string::npos;
}

TEST(Probe, SkipsWhenAskedTo) {
    if (Verlangt("skip")) {
        GTEST_SKIP() << "asked to skip";
    }
}

TEST(Probe, FailsWhenAskedTo) {
    EXPECT_FALSE(Verlangt("fail"));
}

} // namespace
