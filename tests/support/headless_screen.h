#pragma once

#include "tests/support/temp_dir.h"

#include <string>

namespace testing_support {

// The headless platform with one screen of `width` × `height` pixels at 96 dots per inch and
// without panels, as QT_QPA_PLATFORM names it ("offscreen:configfile=<file>"); the screen's file is
// written into `folder`, which must stay while the QApplication is made.
std::string headlessPlatformWithScreen(const TempDir& folder, int width, int height);

} // namespace testing_support
