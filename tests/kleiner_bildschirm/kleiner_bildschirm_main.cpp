// Entry of the small-screen window tests: a QApplication on the headless platform with one screen
// of 800 × 600 without panels, and a large font. By default the font is drawn at 144 dots per inch,
// which Qt takes for a scale of 1.5 (533 × 400 at the normal font); the environment may scale the
// screen otherwise (QT_SCALE_FACTOR=2: 400 × 300) or set the font of the programs itself larger
// (KALVENTORIANUM_TEST_SCHRIFTFAKTOR=2: every text twice as large on 800 × 600, the rest of the
// window as it is).
#include "tests/support/headless_screen.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_status.h"

#include <QApplication>
#include <QFont>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

QtMessageHandler qtsEigene = nullptr;

// The headless platform says of every minimum size set that it passes no size hints on: a line
// for each fitted window, and nothing to be seen in the tests.
void OhneGroessenHinweise(QtMsgType art, const QMessageLogContext& ort, const QString& text) {
    if (!text.startsWith(QStringLiteral("This plugin does not support propagateSizeHints"))) {
        qtsEigene(art, ort, text);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    bool nurListe = false;
    for (int i = 1; i < argc; ++i) {
        nurListe = nurListe || std::strcmp(argv[i], "--gtest_list_tests") == 0;
    }
    const testing_support::TempDir ordner;
    std::unique_ptr<QApplication> app;
    if (!nurListe) {
        qputenv("QT_QPA_PLATFORM", testing_support::headlessPlatformWithScreen(ordner, 800, 600).c_str());
        const double faktor = qEnvironmentVariable("KALVENTORIANUM_TEST_SCHRIFTFAKTOR").toDouble();
        if (faktor <= 0 && qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR") &&
            qEnvironmentVariableIsEmpty("QT_FONT_DPI")) {
            qputenv("QT_FONT_DPI", "144");
        }
        qtsEigene = qInstallMessageHandler(OhneGroessenHinweise);
        app = std::make_unique<QApplication>(argc, argv);
        if (faktor > 0) {
            QFont schrift = QApplication::font();
            schrift.setPointSizeF(schrift.pointSizeF() * faktor);
            QApplication::setFont(schrift);
        }
    }
    ::testing::InitGoogleTest(&argc, argv);
    return testing_support::TestProgramStatus(RUN_ALL_TESTS());
}
