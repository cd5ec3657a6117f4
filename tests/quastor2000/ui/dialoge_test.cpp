#include "quastor2000/ui/dialoge.h"

#include "tests/support/recording_services.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace quastor;

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProgrammZustandZuruecksetzen();
        StartAktion = 99;
    }
    void TearDown() override { ProgrammZustandZuruecksetzen(); }
    testing_support::RecordingServices dienste;
};

TEST_F(DialogTest, StartDialogButtonsSetTheActionAndReadTheBox) {
    const struct {
        int knopf;
        bool ankreuzen;
        int aktion;
        int aus;
    } faelle[] = {
        {102, false, 1, 0}, {108, false, 2, 0}, {109, true, 3, 1}, {103, false, 4, 0}, {111, true, 99, 1}};
    for (const auto& f : faelle) {
        StartAktion = 99;
        StartdialogAus = 0;
        StartDialog dialog(nullptr);
        dialog.Checkbox()->setChecked(f.ankreuzen);
        QTest::mouseClick(dialog.Knopf(f.knopf), Qt::LeftButton);
        EXPECT_EQ(StartAktion, f.aktion) << f.knopf;
        EXPECT_EQ(StartdialogAus, f.aus) << f.knopf;
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
}

TEST_F(DialogTest, StartDialogShowsTheSettingAndEscKeepsIt) {
    StartdialogAus = 1;
    StartDialog dialog(nullptr);
    EXPECT_TRUE(dialog.Checkbox()->isChecked());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Kalventorianum 2000"));
    dialog.Checkbox()->setChecked(false);
    dialog.reject();
    EXPECT_EQ(StartdialogAus, 1);
    EXPECT_EQ(StartAktion, 99);
}

TEST_F(DialogTest, PasswortDialogChecksLengthAndConfirmation) {
    const struct {
        const char* eins;
        const char* zwei;
        const char* meldung; // nullptr: accepted
    } faelle[] = {
        {"abc", "abc", kMeldungZuKurz},
        {"abcdef", "abcdeg", kMeldungUngleich},
        {"geheim1", "geheim1", nullptr},
        {"", "", nullptr},
    };
    for (const auto& f : faelle) {
        dienste.messages.clear();
        AktuellesPasswort = "vorher1";
        PasswortDialog dialog(nullptr, dienste);
        dialog.Passwort()->setText(QString::fromUtf8(f.eins));
        dialog.Bestaetigung()->setText(QString::fromUtf8(f.zwei));
        dialog.CmOk();
        if (f.meldung) {
            ASSERT_EQ(dienste.messages.size(), 1u) << f.eins;
            EXPECT_EQ(dienste.messages[0].text, f.meldung);
            EXPECT_EQ(dienste.messages[0].caption, kKaptionPasswort);
            EXPECT_EQ(AktuellesPasswort, "vorher1");
            EXPECT_NE(dialog.result(), QDialog::Accepted);
        } else {
            EXPECT_TRUE(dienste.messages.empty());
            EXPECT_EQ(AktuellesPasswort, f.eins);
            EXPECT_EQ(dialog.result(), QDialog::Accepted);
        }
    }
}

TEST_F(DialogTest, PasswortEditsTakeOnlyLettersAndDigitsUpToFifteen) {
    PasswortDialog dialog(nullptr, dienste);
    QTest::keyClicks(dialog.Passwort(), QStringLiteral("ab c!.1"));
    QKeyEvent umlaut(QEvent::KeyPress, Qt::Key_Adiaeresis, Qt::NoModifier, QStringLiteral("ä"));
    QApplication::sendEvent(dialog.Passwort(), &umlaut);
    EXPECT_EQ(dialog.Passwort()->text(), QStringLiteral("abc1"));
    EXPECT_EQ(dialog.Passwort()->echoMode(), QLineEdit::Password);
    QTest::keyClicks(dialog.Bestaetigung(), QStringLiteral("abcdefghij0123456789"));
    EXPECT_EQ(dialog.Bestaetigung()->text(), QStringLiteral("abcdefghij01234"));
}

TEST_F(DialogTest, PasswortFalschDialogCaptionAndExplanationFollowTheAttempt) {
    {
        PasswortFalschDialog dialog(nullptr, 1, dienste);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Passworteingabe"));
        EXPECT_TRUE(
            dialog.Erklaerung()->text().contains(QStringLiteral("Bitte geben Sie das Passwort ein.")));
    }
    AktuellesPasswort = "falsch1";
    PasswortFalschDialog dialog(nullptr, 2, dienste);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Passworteingabe 2.Versuch:"));
    EXPECT_TRUE(dialog.Erklaerung()->text().contains(QStringLiteral("nicht dasselbe")));
    EXPECT_EQ(dialog.Passwort()->text(), QStringLiteral("falsch1"));
}

TEST_F(DialogTest, PasswortFalschDialogOkAndCancel) {
    PasswortAbbruch = true;
    PasswortFalschDialog kurz(nullptr, 1, dienste);
    kurz.Passwort()->setText(QStringLiteral("abc"));
    kurz.CmOk();
    ASSERT_EQ(dienste.messages.size(), 1u);
    EXPECT_EQ(dienste.messages[0].text, kMeldungZuKurz);
    EXPECT_FALSE(kurz.Ergebnis().has_value());

    kurz.Passwort()->setText(QStringLiteral("richtig1"));
    kurz.CmOk();
    EXPECT_EQ(kurz.Ergebnis(), std::optional<std::string>("richtig1"));
    EXPECT_FALSE(PasswortAbbruch);
    EXPECT_EQ(AktuellesPasswort, "richtig1");

    PasswortFalschDialog abbruch(nullptr, 3, dienste);
    abbruch.CmCancel();
    EXPECT_TRUE(PasswortAbbruch);
    EXPECT_FALSE(abbruch.Ergebnis().has_value());
    EXPECT_EQ(AktuellesPasswort, "richtig1");
}

} // namespace
