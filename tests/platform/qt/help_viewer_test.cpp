/*
 * Opens help pages through HelpViewer and checks what the user would see: the page, its anchor,
 * the window or a refusal message. The fixture points the program directory at a temporary folder,
 * where a test writes its HTML files before it calls show(). Messages go to a recording service
 * instead of the screen, so a refused page shows up as an entry in that list together with a null
 * window.
 */
#include "platform/qt/help_viewer.h"

#include "platform/core/directories.h"
#include "tests/support/recording_services.h"
#include "tests/support/temp_dir.h"

#include <QTest>
#include <QTextBrowser>
#include <QUrl>

#include <gtest/gtest.h>

namespace platform {
namespace {

class HelpViewerTest : public ::testing::Test {
protected:
    // The folder is a member, so it exists before SetUp runs and is removed after TearDown.
    // Clearing the override there keeps later tests from looking in a deleted folder.
    void SetUp() override { setProgramDirectoryOverride(ordner.path()); }
    void TearDown() override { setProgramDirectoryOverride(std::nullopt); }

    testing_support::TempDir ordner;
    testing_support::RecordingServices dienste;
};

TEST_F(HelpViewerTest, OpensTheHelpFileBesideTheProgramAtTheTopic) {
    std::string seite = "<html><body><h1>Hilfe</h1>";
    // The paragraphs put the anchor far below the top of the page, away from where an unscrolled
    // page starts.
    for (int i = 0; i < 200; ++i) {
        seite += "<p>Absatz " + std::to_string(i) + "</p>";
    }
    seite += "<h2><a name=\"zoom\">Zoom</a></h2><p>Vergrößern</p></body></html>";
    ordner.write("KALVO2001.html", seite);
    HelpViewer hilfe(dienste, "Kalventorianum 2001");
    ASSERT_TRUE(hilfe.show("KALVO2001", "zoom"));
    ASSERT_NE(hilfe.browser(), nullptr);
    EXPECT_TRUE(hilfe.window()->isVisible());
    EXPECT_EQ(hilfe.browser()->source().fileName(), "KALVO2001.html");
    EXPECT_EQ(hilfe.browser()->source().fragment(), "zoom");
    EXPECT_TRUE(hilfe.browser()->toPlainText().contains("Vergrößern"));
    EXPECT_TRUE(dienste.messages.empty());
    // a second topic reuses the window
    QWidget* fenster = hilfe.window();
    ASSERT_TRUE(hilfe.show("KALVO2001", ""));
    EXPECT_EQ(hilfe.window(), fenster);
}

TEST_F(HelpViewerTest, AMissingHelpFileGetsAMessage) {
    HelpViewer hilfe(dienste, "Kalventorianum 2001");
    EXPECT_FALSE(hilfe.show("KALVO2001", "start"));
    ASSERT_EQ(dienste.messages.size(), 1u);
    EXPECT_EQ(dienste.messages[0].caption, "Kalventorianum 2001");
    EXPECT_NE(dienste.messages[0].text.find("KALVO2001.html"), std::string::npos);
    EXPECT_NE(dienste.messages[0].text.find("nicht gefunden"), std::string::npos);
    EXPECT_EQ(hilfe.window(), nullptr);
}

TEST_F(HelpViewerTest, OnlyPlainFileNamesAreOpened) {
    ordner.write("x.html", "<p>x</p>");
    HelpViewer hilfe(dienste, "Kalventorianum 2001");
    // Each refused name must add one message of its own, hence four at the end, and none may
    // create a window.
    for (const char* name : {"../x", "/etc/passwd", "", ".."}) {
        EXPECT_FALSE(hilfe.show(name, "")) << name;
    }
    EXPECT_EQ(dienste.messages.size(), 4u);
    EXPECT_EQ(hilfe.window(), nullptr);
}

// Esc closes the help window only where the program asks for it; the window opens again at the
// next topic.
TEST_F(HelpViewerTest, EscClosesTheWindowWhereAskedFor) {
    ordner.write("x.html", "<p>x</p>");
    for (bool schliesst : {false, true}) {
        HelpViewer hilfe(dienste, "Kalventorianum 2000");
        hilfe.setClosesOnEscape(schliesst);
        ASSERT_TRUE(hilfe.show("x", ""));
        QWidget* fenster = hilfe.window();
        // The window must be active before the key is sent, or Esc might not reach it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenster));
        QTest::keyClick(hilfe.browser(), Qt::Key_Escape);
        EXPECT_EQ(fenster->isVisible(), !schliesst) << schliesst;
        ASSERT_TRUE(hilfe.show("x", ""));
        // The old pointer is used again here, so Esc has to hide the window and not delete it.
        EXPECT_TRUE(fenster->isVisible());
    }
}

} // namespace
} // namespace platform
