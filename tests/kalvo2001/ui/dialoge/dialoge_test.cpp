/*
 * Drives the command dialogs without a user: each test builds a dialog over recording services,
 * fills fields and clicks buttons found by their object names, then checks the result, the texts
 * and the recorded messages and beeps. Where a call blocks until its dialog is closed, the test
 * arms a step beforehand that answers the dialog from inside the call. The two password dialogs
 * get the closest look, at what OK accepts and at what the fields refuse while text is entered.
 * Object names and German texts are compared literally, so renaming either means changing the
 * tests as well.
 */
#include "kalvo2001/ui/dialoge/info_dialoge.h"
#include "kalvo2001/ui/dialoge/passwort_dialoge.h"
#include "kalvo2001/ui/dialoge/qt_befehls_dialoge.h"
#include "platform/core/directories.h"
#include "tests/support/recording_services.h"
#include "tests/support/temp_dir.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QValidator>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

// The modal dialogs of the commands, driven headless.
namespace {

using testing_support::RecordingServices;

// The recorded messages are compared with these as whole strings, so one changed character in the
// wording fails the tests.
const std::string kZuKurz = "Das eingegebene Passwort ist nicht mindestens 6 Zeichen lang!";
const std::string kUngleich = "Die eingegebenen Passwörter stimmen nicht überein!";

// Gives null when no line edit of that name lies below the dialog.
QLineEdit* Feld(QWidget* dialog, const char* name) {
    return dialog->findChild<QLineEdit*>(QString::fromLatin1(name));
}

// Runs `schritt` on the modal dialog as soon as it is shown.
void WennModal(std::function<void(QWidget*)> schritt) {
    // The timer fires only when an event loop runs, so the step has to be armed before the
    // blocking call, whose own loop then delivers it. The function is copied into the lambda
    // because the parameter is gone by then.
    QTimer::singleShot(0, [schritt] {
        QWidget* dialog = QApplication::activeModalWidget();
        // A fatal assertion leaves just this lambda; the test that armed the step runs on.
        ASSERT_NE(dialog, nullptr);
        schritt(dialog);
    });
}

// An accepted OK closes the dialog, hands out the first field as UTF-8 and reports nothing. A
// refused one leaves the dialog open with exactly one message.
TEST(TdlgPassworteingabe, CaptionFieldsAndEveryAnswerOfOk) {
    struct Fall {
        const char* name;
        const char* erstes;
        const char* zweites;
        bool angenommen;
        std::string meldung;
    };
    // Each refused case breaks one rule alone: "abcde" is equal in both fields but one character
    // short, and the differing pairs are long enough. The empty pair passes although it is below
    // the six characters.
    const Fall faelle[] = {
        {"equal and long enough", "geheim1", "geheim1", true, ""},
        {"six characters", "Müller", "Müller", true, ""},
        {"empty deletes", "", "", true, ""},
        {"five characters", "abcde", "abcde", false, kZuKurz},
        {"different", "geheim1", "geheim2", false, kUngleich},
        {"different case", "Geheim1", "geheim1", false, kUngleich},
    };
    for (const Fall& fall : faelle) {
        // Services and dialog are made anew for each case, so the message list holds what this
        // case caused and nothing earlier.
        RecordingServices dienste;
        kalvo::TdlgPassworteingabe dialog(dienste, "vorher1");
        dialog.show();
        EXPECT_EQ(dialog.windowTitle(), "Passworteingabe Kalventorianum");
        ASSERT_NE(Feld(&dialog, "edtPasswort2"), nullptr);
        // On activation both fields show the current password, starred, at most 15 characters.
        EXPECT_EQ(Feld(&dialog, "edtPasswort1")->text(), "vorher1");
        EXPECT_EQ(Feld(&dialog, "edtPasswort2")->text(), "vorher1");
        EXPECT_EQ(Feld(&dialog, "edtPasswort1")->echoMode(), QLineEdit::Password);
        // 8 letters, 7 letters and the exclamation mark make 16, one above the limit. The text has
        // to be a variable, as validate() takes it and the position by non-const reference.
        QString sechzehn = QStringLiteral("sechzehnZeichen!");
        int stelle = 0;
        EXPECT_EQ(Feld(&dialog, "edtPasswort1")->validator()->validate(sechzehn, stelle),
                  QValidator::Invalid);
        Feld(&dialog, "edtPasswort1")->setText(QString::fromUtf8(fall.erstes));
        Feld(&dialog, "edtPasswort2")->setText(QString::fromUtf8(fall.zweites));
        dialog.findChild<QPushButton*>("btnPasswortdialogOK")->click();
        // result() reads Rejected before any answer as well as after a cancel. The visibility
        // check on the next line is what shows that a refused OK keeps the dialog open.
        EXPECT_EQ(dialog.result() == QDialog::Accepted, fall.angenommen) << fall.name;
        EXPECT_EQ(dialog.isVisible(), !fall.angenommen) << fall.name;
        if (fall.angenommen) {
            EXPECT_EQ(dialog.Passwort(), fall.erstes) << fall.name;
            EXPECT_TRUE(dienste.messages.empty()) << fall.name;
        } else {
            // The whole list is compared, so a second message after the expected one would fail
            // too.
            EXPECT_EQ(dienste.texts(), std::vector<std::string>{fall.meldung}) << fall.name;
        }
    }
}

// Covers typing, where each character is judged as it comes: a refused one is dropped with a beep
// and the text before it stays.
TEST(TdlgPassworteingabe, RefusesAtTheKeyboardWhatTheProjectFileCannotHold) {
    RecordingServices dienste;
    kalvo::TdlgPassworteingabe dialog(dienste, "");
    dialog.show();
    QLineEdit* feld = Feld(&dialog, "edtPasswort1");
    // The field grows a, ab, ab, abc, abc€: the third character is refused, the other four go in.
    // Taking the euro sign shows that the permitted set is wider than Latin-1, which has none.
    for (const char* zeichen : {"a", "b", "\u0142", "c", "\u20ac"}) {
        // The line edit inserts the text the event carries, so the key code can stay 0.
        // sendEvent() delivers at once, and the field can be read right after the loop.
        QKeyEvent taste(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8(zeichen));
        QApplication::sendEvent(feld, &taste);
    }
    EXPECT_EQ(feld->text(), QString::fromUtf8("abc\u20ac"));
    EXPECT_EQ(dienste.beeps, 1) << "the refused character is heard";
    // 9 and 6 letters make 15, the longest text allowed, so the next key must be refused. The beep
    // count runs on from the 1 above.
    feld->setText(QStringLiteral("fuenfzehnZeiche"));
    QKeyEvent sechzehntes(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("n"));
    QApplication::sendEvent(feld, &sechzehntes);
    EXPECT_EQ(feld->text(), QStringLiteral("fuenfzehnZeiche"));
    EXPECT_EQ(dienste.beeps, 2) << "a sixteenth character is heard";
}

// A new password takes no control character: a tab or line break pasted in could never be typed
// again when the file is opened. The question of an open takes one, so that a file protected so
// before still opens.
TEST(TdlgPassworteingabe, ANewPasswordTakesNoTabOrLineBreakAndTheOpenQuestionDoes) {
    // The texts have 11 and 7 characters, well inside the length limits, so the control character
    // alone can be the reason for a refusal.
    for (const char* eingefuegt : {"Neues\tPw123", "Ab\ncd12"}) {
        SCOPED_TRACE(eingefuegt);
        // The clipboard belongs to the whole application, so this one text serves the pastes into
        // both dialogs below.
        QGuiApplication::clipboard()->setText(QString::fromUtf8(eingefuegt));
        RecordingServices dienste;
        kalvo::TdlgPassworteingabe neu(dienste, "");
        Feld(&neu, "edtPasswort1")->paste();
        EXPECT_EQ(Feld(&neu, "edtPasswort1")->text(), "");
        EXPECT_EQ(dienste.beeps, 1);
        kalvo::TdlgPasswortfalsch oeffnen(dienste);
        // Emptied first, so that the field afterwards holds the pasted text and nothing else.
        Feld(&oeffnen, "edtPasswort1")->clear();
        Feld(&oeffnen, "edtPasswort1")->paste();
        EXPECT_EQ(Feld(&oeffnen, "edtPasswort1")->text(), QString::fromUtf8(eingefuegt));
        // Still the one beep of the first dialog: the second took the text silently.
        EXPECT_EQ(dienste.beeps, 1);
    }
}

// A text that does not fit whole into a password edit is refused whole, with the beep, in both
// dialogs and on every road in (a paste, a drop, an input method's commit): a cut password would
// protect the file with a password the user never saw.
TEST(TdlgPassworteingabe, APasteTooLongIsRefusedWholeWithTheBeep) {
    // Each road brings the text in as one piece and takes the field as a parameter, so the same
    // expectations can be run over every pairing of road and field.
    const std::vector<std::pair<const char*, std::function<void(QLineEdit*, const QString&)>>> wege = {
        {"paste",
         [](QLineEdit* feld, const QString& text) {
             QGuiApplication::clipboard()->setText(text);
             feld->paste();
         }},
        {"drop",
         [](QLineEdit* feld, const QString& text) {
             QMimeData daten;
             daten.setText(text);
             // A drop inserts where the mouse is, not at the cursor. A point close to the right
             // edge lies behind the last character, so the text is appended as on the other roads.
             const QPoint ende(feld->width() - 3, feld->height() / 2);
             // A drop is preceded by a drag enter in a real drag, and the field gets both in that
             // order.
             QDragEnterEvent eintreten(ende, Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(feld, &eintreten);
             QDropEvent fallen(ende, Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(feld, &fallen);
         }},
        {"input method",
         [](QLineEdit* feld, const QString& text) {
             QInputMethodEvent eingabe;
             // A commit string arrives without any key press, so handling that looked at key
             // events alone would miss it.
             eingabe.setCommitString(text);
             QApplication::sendEvent(feld, &eingabe);
         }},
    };
    RecordingServices dienste;
    kalvo::TdlgPassworteingabe neu(dienste, "");
    kalvo::TdlgPasswortfalsch oeffnen(dienste);
    neu.show();
    for (const auto& [name, einbringen] : wege) {
        SCOPED_TRACE(name);
        for (QLineEdit* feld :
             {Feld(&neu, "edtPasswort1"), Feld(&neu, "edtPasswort2"), Feld(&oeffnen, "edtPasswort1")}) {
            ASSERT_NE(feld, nullptr);
            // Both dialogs report to the same services, so the count starts again for each field.
            dienste.beeps = 0;
            feld->setText(QStringLiteral("abc"));
            // Puts the cursor behind "abc" with nothing selected; with a selection the new text
            // would replace it and the lengths below would no longer add up.
            feld->end(false);
            einbringen(feld, QStringLiteral("defghijklmnop")); // 16 with the three
            EXPECT_EQ(feld->text(), QStringLiteral("abc"));
            EXPECT_EQ(dienste.beeps, 1);
            // The counter is deliberately not reset here: it must still read 1 at the end, which
            // shows that 3 and 12 characters, exactly the limit of 15, go in without a beep.
            feld->end(false);
            einbringen(feld, QStringLiteral("defghijklmno")); // 15
            EXPECT_EQ(feld->text(), QStringLiteral("abcdefghijklmno"));
            EXPECT_EQ(dienste.beeps, 1);
        }
    }
}

// After a cancel Passwort() is empty, neither the old "vorher1" nor the typed "neues99". An
// accepted deletion gives the same empty text, so a caller has to look at result() before it uses
// the password.
TEST(TdlgPassworteingabe, CancelChangesNothing) {
    RecordingServices dienste;
    kalvo::TdlgPassworteingabe dialog(dienste, "vorher1");
    dialog.show();
    Feld(&dialog, "edtPasswort1")->setText("neues99");
    dialog.findChild<QPushButton*>("btnPasswortdialogAbbrechen")->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(dialog.Passwort(), "");
}

// One dialog object is shown three times because the count lives in it; from the second showing
// on, the title carries the number of the attempt.
TEST(TdlgPasswortfalsch, CountsItsActivationsAndRefusesShortEntries) {
    RecordingServices dienste;
    kalvo::TdlgPasswortfalsch dialog(dienste);
    dialog.SetAktuell("aktuell");
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Kalventorianum");
    EXPECT_EQ(Feld(&dialog, "edtPasswort1")->text(), "aktuell");
    // Four characters bring the message, but the dialog still closes as accepted and Passwort()
    // keeps the value set by SetAktuell. This differs from the dialog for a new password, which
    // stays open.
    Feld(&dialog, "edtPasswort1")->setText("kurz");
    dialog.findChild<QPushButton*>("btnPasswortdialogOK")->click();
    EXPECT_EQ(dienste.texts(), std::vector<std::string>{kZuKurz});
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Passwort(), "aktuell");

    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Passworteingabe 2.Versuch:");
    // An empty entry does not count as too short here: it is taken over and replaces "aktuell".
    Feld(&dialog, "edtPasswort1")->setText("");
    dialog.findChild<QPushButton*>("btnPasswortdialogOK")->click();
    EXPECT_EQ(dialog.Passwort(), "");

    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Passworteingabe 3.Versuch:");
    Feld(&dialog, "edtPasswort1")->setText("richtig");
    dialog.findChild<QPushButton*>("btnPasswortdialogOK")->click();
    EXPECT_EQ(dialog.Passwort(), "richtig");
    EXPECT_EQ(dialog.Aktivierungen(), 3);
}

// Both questions go through the same object, so the second one opens as attempt 2. A cancel comes
// back as no value, which a loop can tell from an empty password.
TEST(QtBefehlsDialoge, ThePasswordQuestionOfTheLoopGivesUpOnCancel) {
    RecordingServices dienste;
    // Passed on by address, so it is declared before the dialogs and outlives them.
    QWidget fenster;
    kalvo::QtBefehlsDialoge dialoge(dienste, &fenster);
    std::unique_ptr<kalvo::PasswortNachfrage> nachfrage = dialoge.PasswortNachfrageErzeugen();
    // Armed before Fragen(), which does not return until this step has closed the dialog.
    WennModal([](QWidget* dialog) {
        Feld(dialog, "edtPasswort1")->setText("zweites");
        dialog->findChild<QPushButton*>("btnPasswortdialogOK")->click();
    });
    // What comes back is the text typed in the step, not the "erstes" handed in.
    EXPECT_EQ(nachfrage->Fragen("erstes", ""), std::optional<std::string>("zweites"));
    WennModal([](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Passworteingabe 2.Versuch:");
        dialog->findChild<QPushButton*>("btnPasswortdialogAbbrechen")->click();
    });
    EXPECT_EQ(nachfrage->Fragen("zweites", ""), std::nullopt);
}

// The loop's question shows the hint it is given below its explanation, and no hint line without.
TEST(QtBefehlsDialoge, ThePasswordQuestionShowsTheHintItIsGiven) {
    RecordingServices dienste;
    QWidget fenster;
    kalvo::QtBefehlsDialoge dialoge(dienste, &fenster);
    std::unique_ptr<kalvo::PasswortNachfrage> nachfrage = dialoge.PasswortNachfrageErzeugen();
    // The empty hint comes second on the same question object, so a hint left over from the first
    // round would show up as a visible line.
    for (const std::string hinweis : {"Nur Buchstaben und Ziffern.", ""}) {
        SCOPED_TRACE(hinweis);
        // The hint is captured by value, as the step runs later from the event loop.
        WennModal([hinweis](QWidget* dialog) {
            auto* zeile = dialog->findChild<QLabel*>(QStringLiteral("lblHinweis"));
            ASSERT_NE(zeile, nullptr);
            EXPECT_EQ(zeile->isVisible(), !hinweis.empty());
            EXPECT_EQ(zeile->text().toStdString(), hinweis);
            dialog->findChild<QPushButton*>("btnPasswortdialogAbbrechen")->click();
        });
        EXPECT_EQ(nachfrage->Fragen("Größe1", hinweis), std::nullopt);
    }
}

// The same dialog is answered twice, so the second round also shows that an earlier Accepted does
// not stick.
TEST(TdlgVersenden, TextsButtonsAndFocus) {
    kalvo::TdlgVersenden dialog;
    dialog.show();
    // QApplication::focusWidget() gives null while no window of the application is active, so the
    // focus checks need this.
    QApplication::setActiveWindow(&dialog);
    EXPECT_EQ(dialog.windowTitle(), "Kalventorianum 2001");
    const char* namen[] = {"memText1", "memText2", "memText3"};
    for (int i = 0; i < 3; ++i) {
        auto* text = dialog.findChild<QPlainTextEdit*>(namen[i]);
        ASSERT_NE(text, nullptr);
        EXPECT_TRUE(text->isReadOnly());
        // memText1 belongs to index 0 of the shared texts, memText3 to index 2; swapping two texts
        // fails here.
        EXPECT_EQ(text->toPlainText().toStdString(), kalvo::kVersendenTexte[i]);
        // The text keeps no focus given to it but passes it on to the cancel button, and this must
        // hold for each of the three.
        text->setFocus();
        EXPECT_EQ(QApplication::focusWidget(), dialog.findChild<QPushButton*>("btnAbbrechen")) << namen[i];
    }
    // text() includes the ampersand that marks the shortcut letter, so it belongs in the expected
    // string.
    EXPECT_EQ(dialog.findChild<QPushButton*>("btnSenden")->text(), "Daten &senden");
    dialog.findChild<QPushButton*>("btnSenden")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    dialog.show();
    dialog.findChild<QPushButton*>("btnAbbrechen")->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST(TdlgUpdate, TextAndFocus) {
    kalvo::TdlgUpdate dialog;
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    EXPECT_EQ(dialog.windowTitle(), "Kalventorianum 2001 - Update");
    auto* text = dialog.findChild<QPlainTextEdit*>("memText1");
    // The 2001 program names itself, twice.
    EXPECT_EQ(
        text->toPlainText().toStdString(),
        "Es wurden Daten für eine Aktualisierung von Kalventorianum 2001 übermittelt. Für die Ausführung "
        "des Updates müssen alle Anwendungen geschlossen werden. Im Anschluss an diesen Dialog wird "
        "Kalventorianum 2001 geschlossen und ein Update - Assistent gestartet.");
    // As in the sending dialog, focus given to the read-only text must end on a button.
    text->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), dialog.findChild<QPushButton*>("btnOK"));
}

// Title and labels are compared before the dialog is shown, so they have to be set by its
// constructor.
TEST(TdlgAbout, ProductAndVersion) {
    kalvo::TdlgAbout dialog;
    EXPECT_EQ(dialog.windowTitle(), "Info");
    EXPECT_EQ(dialog.findChild<QLabel*>("ProductName")->text(), "Kalventorianum 2001");
    EXPECT_EQ(dialog.findChild<QLabel*>("Version")->text(), "3.0");
    dialog.show();
    dialog.findChild<QPushButton*>("OKButton")->click();
    EXPECT_FALSE(dialog.isVisible());
}

// Each step looks at the open dialog and then rejects it, so the call under test returns no path
// and no file is touched.
TEST(QtBefehlsDialoge, FileDialogsCarryTitleFilterAndExtension) {
    RecordingServices dienste;
    QWidget fenster;
    kalvo::QtBefehlsDialoge dialoge(dienste, &fenster);
    WennModal([](QWidget* w) {
        // The cast gives null for any other kind of modal widget, which would mean that something
        // else opened in place of the file dialog.
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), "Datei speichern unter");
        EXPECT_EQ(dialog->nameFilters(), QStringList{"Kalventorianum 2001 Dateien (*.01)"});
        // The suffix is held without the dot, while the filter spells out "*.01"; Qt adds it to a
        // name typed without an extension.
        EXPECT_EQ(dialog->defaultSuffix(), "01");
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
        dialog->reject();
    });
    EXPECT_EQ(dialoge.DateiWaehlen(kalvo::DateiDialogArt::SpeichernUnter, "/tmp"), std::nullopt);
    WennModal([](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), "Datenübernahme aus dem Vorjahr");
        EXPECT_EQ(dialog->nameFilters(), QStringList{"Kalventorianum 2000 Dateien (*.00)"});
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
        dialog->reject();
    });
    EXPECT_EQ(dialoge.DateiWaehlen(kalvo::DateiDialogArt::Datenuebernahme, "/tmp"), std::nullopt);
}

TEST(QtBefehlsDialoge, AMissingHelpFileGetsAClearMessage) {
    RecordingServices dienste;
    QWidget fenster;
    kalvo::QtBefehlsDialoge dialoge(dienste, &fenster);
    // A new, empty directory stands in as the program directory, so the help file cannot be there
    // whatever is installed on the machine.
    testing_support::TempDir leer;
    platform::setProgramDirectoryOverride(leer.path());
    dialoge.HilfeZeigen("Title_Seite");
    // The override is shared by the whole process. It is taken back before the first ASSERT, which
    // could leave the test early and pass the override on to later tests.
    platform::setProgramDirectoryOverride(std::nullopt);
    ASSERT_EQ(dienste.messages.size(), 1u);
    // Only parts of the message are looked for, as the rest may contain a path that changes with
    // each run.
    EXPECT_NE(dienste.messages[0].text.find("KALVO2001.html"), std::string::npos);
    EXPECT_NE(dienste.messages[0].text.find("nicht gefunden"), std::string::npos);
}

} // namespace
