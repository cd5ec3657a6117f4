/*
 * Describes a single screen as JSON for Qt's offscreen platform, writes it into the caller's
 * temporary folder and returns the platform string that points to that file.
 */
#include "tests/support/headless_screen.h"

namespace testing_support {

std::string headlessPlatformWithScreen(const TempDir& folder, int width, int height) {
    const std::string screen = R"({"screens": [{"name": "bildschirm", "x": 0, "y": 0, "width": )" +
                               std::to_string(width) + R"(, "height": )" + std::to_string(height) +
                               R"(, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
    return "offscreen:configfile=" + folder.write("bildschirm.json", screen).string();
}

} // namespace testing_support
