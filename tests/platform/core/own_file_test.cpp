#include "platform/core/own_file.h"

#include "platform/core/safe_file.h"
#include "tests/support/recording_services.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

using namespace platform;
using testing_support::TempDir;

TEST(OwnFile, OnlyTheFileThisRunLastWroteOrOpenedMayBeOverwrittenWithoutAsking) {
    TempDir dir;
    const auto datei = dir.file("erklaerung.01");
    OwnFile eigene;
    EXPECT_TRUE(eigene.mayOverwrite(datei)); // nothing there

    const WriteResult geschrieben = writeFileSafely(datei, "unsere");
    ASSERT_TRUE(geschrieben.ok());
    EXPECT_FALSE(eigene.mayOverwrite(datei)); // a file this run never opened or saved
    eigene.remember(datei, geschrieben.written);
    EXPECT_TRUE(eigene.mayOverwrite(datei));
    EXPECT_FALSE(eigene.mayOverwrite(dir.write("andere.01", "unsere")));

    // Replaced by another writer, then the same after an open of it.
    ASSERT_TRUE(writeFileSafely(datei, "fremde").ok());
    EXPECT_FALSE(eigene.mayOverwrite(datei));
    eigene.remember(datei, readWholeFileWithStamp(datei).stamp);
    EXPECT_TRUE(eigene.mayOverwrite(datei));

    // Rewritten where it stands.
    testing_support::rewriteInPlace(datei, "FREMDE");
    EXPECT_FALSE(eigene.mayOverwrite(datei));

    // Gone: writing it loses nothing.
    std::filesystem::remove(datei);
    EXPECT_TRUE(eigene.mayOverwrite(datei));
}

TEST(OwnFile, AChangedFileIsSavedOnlyAfterTheUserAnsweredTheQuestionNamingIt) {
    TempDir dir;
    const auto datei = dir.file("erklaerung.00");
    OwnFile eigene;
    const WriteResult geschrieben = writeFileSafely(datei, "unsere");
    ASSERT_TRUE(geschrieben.ok());
    eigene.remember(datei, geschrieben.written);
    testing_support::RecordingServices dienste;
    EXPECT_EQ(eigene.askBeforeOverwriting(datei, dienste, "Kalventorianum 2000"), Answer::Yes);
    EXPECT_TRUE(dienste.messages.empty());

    ASSERT_TRUE(writeFileSafely(datei, "fremde").ok());
    for (const Answer antwort : {Answer::Yes, Answer::No, Answer::Cancel}) {
        dienste.messages.clear();
        dienste.queueAnswer(antwort);
        EXPECT_EQ(eigene.askBeforeOverwriting(datei, dienste, "Kalventorianum 2000"), antwort);
        ASSERT_EQ(dienste.messages.size(), 1u);
        EXPECT_EQ(dienste.messages[0].text, changedOnDiskQuestion(datei));
        EXPECT_EQ(dienste.messages[0].caption, "Kalventorianum 2000");
        EXPECT_EQ(dienste.messages[0].buttons, Buttons::YesNoCancel);
    }
    const std::string frage = changedOnDiskQuestion(datei);
    EXPECT_NE(frage.find("\"" + datei.string() + "\""), std::string::npos);
    for (const char* teil : {"geändert, seit", "anderen Fenster", "überschreiben?",
                             "\nJa: ", "\nNein: ", "Speichern unter", "\nAbbrechen: "}) {
        EXPECT_NE(frage.find(teil), std::string::npos) << teil;
    }
}
