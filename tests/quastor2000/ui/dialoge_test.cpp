/*
 * Drives the start, password, send and update dialogs without a user and checks what each leaves
 * behind. Helpers send key, paste, input method and drop events straight to a widget, or find a
 * label or button by its text. A test sets program-wide variables such as StartAktion or
 * AktuellesPasswort, builds a dialog that may read them as it is built, acts on it, then compares
 * the variables, the dialog's result and the messages and beeps recorded in dienste. The order
 * matters: a variable set after the dialog is built no longer reaches its edits or check box.
 */
#include "quastor2000/ui/dialoge.h"

#include "quastor2000/ui/modul_dialoge.h"
#include "tests/support/recording_services.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using namespace quastor;

// Has to match the dialogs' label character for character, because ZeigtText compares whole texts
// and does not search for a part.
constexpr const char* kPasswortZeichen =
    "Ein Passwort besteht aus den Buchstaben A bis Z und a bis z und den "
    "Ziffern 0 bis 9, ohne Umlaute, ß, Leer- und Satzzeichen.";

// Types the text key by key, as a keyboard with these characters does (umlauts included).
void Tippe(QWidget* ziel, const QString& text) {
    // One key press and release per QChar, so a refused character can beep on its own: three
    // refused characters make three beeps. The edit goes by the event's text, which is why
    // Key_unknown is enough as the key. sendEvent delivers at once and to this widget, so neither
    // focus nor a shown window is needed.
    for (const QChar zeichen : text) {
        QKeyEvent druecken(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(zeichen));
        QApplication::sendEvent(ziel, &druecken);
        QKeyEvent loslassen(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(zeichen));
        QApplication::sendEvent(ziel, &loslassen);
    }
}

void Einfuegen(QWidget* ziel, const QString& text) {
    // Replaces the clipboard's contents, which the whole application shares; the key click then
    // makes the edit fetch them itself, through its own paste handling.
    QApplication::clipboard()->setText(text);
    QTest::keyClick(ziel, Qt::Key_V, Qt::ControlModifier);
}

// The text an input method commits, as it gives it after composing.
void Eingabemethode(QWidget* ziel, const QString& text) {
    // Carries a commit string and no key event, so it reaches the edit by another way than Tippe
    // and a filter on key presses alone would not see it.
    QInputMethodEvent festlegen;
    festlegen.setCommitString(text);
    QApplication::sendEvent(ziel, &festlegen);
}

// The text dragged onto the start of the edit and dropped there.
void Fallenlassen(QWidget* ziel, const QString& text) {
    // The events keep only a pointer to this object, so it must outlive both sendEvent calls.
    QMimeData daten;
    daten.setText(text);
    // The drag enters before it drops, as a real one does. The point is in the edit's own
    // coordinates, close to its left edge, so the drop lands before the first character: "de"
    // dropped on "abc" gives "deabc".
    QDragEnterEvent betreten(QPoint(2, 2), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ziel, &betreten);
    QDropEvent ablegen(QPointF(2, 2), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ziel, &ablegen);
}

bool ZeigtText(const QWidget& dialog, const char* text) {
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        // isVisibleTo asks whether the label would show if the dialog did, so this also works for
        // a dialog that was never shown, while a label hidden on its own does not count.
        if (label->text() == QString::fromUtf8(text) && label->isVisibleTo(&dialog)) {
            return true;
        }
    }
    return false;
}

// Gives the first button whose whole text matches, or nullptr if none does. The button still
// belongs to the dialog, so the pointer is good only as long as the dialog lives.
QPushButton* KnopfMitText(const QWidget& dialog, const char* text) {
    for (QPushButton* knopf : dialog.findChildren<QPushButton*>()) {
        if (knopf->text() == QString::fromUtf8(text)) {
            return knopf;
        }
    }
    return nullptr;
}

// The dialogs work on program-wide variables that outlive a test, so these are reset before and
// after each one. GoogleTest builds a new fixture per test, so dienste starts with no messages and
// no beeps.
class DialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProgrammZustandZuruecksetzen();
        // A marker that differs from the actions 1 to 4 the buttons set; finding 99 afterwards
        // means that nothing wrote the variable.
        StartAktion = 99;
    }
    void TearDown() override { ProgrammZustandZuruecksetzen(); }
    testing_support::RecordingServices dienste;
};

TEST_F(DialogTest, StartDialogButtonsSetTheActionAndReadTheBox) {
    // Button number, whether the box is ticked, then the expected StartAktion and StartdialogAus.
    // Button 111 leaves StartAktion at 99 yet still takes over the box, so the two effects are
    // independent.
    const struct {
        int knopf;
        bool ankreuzen;
        int aktion;
        int aus;
    } faelle[] = {
        {102, false, 1, 0}, {108, false, 2, 0}, {109, true, 3, 1}, {103, false, 4, 0}, {111, true, 99, 1}};
    for (const auto& f : faelle) {
        // Both variables go back for each row, else the action or the tick of the row before could
        // pass for this one's.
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
    // Set before the dialog is built, since its constructor ticks the box from this value.
    // Clearing the box and then rejecting must leave the 1 in place: the box is written back on
    // accepting, not as it changes.
    StartdialogAus = 1;
    StartDialog dialog(nullptr);
    EXPECT_TRUE(dialog.Checkbox()->isChecked());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Kalventorianum 2000"));
    dialog.Checkbox()->setChecked(false);
    dialog.reject();
    EXPECT_EQ(StartdialogAus, 1);
    EXPECT_EQ(StartAktion, 99);
}

// Return on the check box goes on with the program, as "Weiter" does, and takes the box as it
// stands; it never presses "Update von Kalventorianum 2000", the first button of the dialog.
TEST_F(DialogTest, ReturnOnTheStartDialogsCheckBoxPressesWeiter) {
    StartdialogAus = 0;
    StartDialog dialog(nullptr);
    dialog.show();
    // Keyboard focus exists only in the active window; without this line focusWidget() would not
    // give the check box.
    QApplication::setActiveWindow(&dialog);
    dialog.Checkbox()->setFocus(Qt::TabFocusReason);
    // Space ticks the box and keeps the focus there, so the Return that follows starts from the
    // box and StartdialogAus has to go from 0 to 1.
    QTest::keyClick(dialog.Checkbox(), Qt::Key_Space);
    ASSERT_EQ(QApplication::focusWidget(), dialog.Checkbox());
    ASSERT_TRUE(dialog.Checkbox()->isChecked());
    QTest::keyClick(dialog.Checkbox(), Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // 0 is the choice "Weiter" stands for. It sets no action, so StartAktion keeps the marker 99.
    EXPECT_EQ(dialog.Gewaehlt(), 0);
    EXPECT_EQ(StartAktion, 99);
    EXPECT_EQ(StartdialogAus, 1);
}

TEST_F(DialogTest, PasswortDialogChecksLengthAndConfirmation) {
    // "abc" twice matches but is too short, so the length is what gets reported. "abcdef" is long
    // enough and fails only on the confirmation. Two empty edits are accepted despite the length
    // rule and store an empty password.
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
        // dienste lasts for the whole test, so an earlier row's message would spoil the count.
        // "vorher1" is the old password that a refusal must leave untouched.
        dienste.messages.clear();
        AktuellesPasswort = "vorher1";
        PasswortDialog dialog(nullptr, dienste);
        dialog.Passwort()->setText(QString::fromUtf8(f.eins));
        dialog.Bestaetigung()->setText(QString::fromUtf8(f.zwei));
        dialog.CmOk();
        if (f.meldung) {
            // ASSERT rather than EXPECT, because the next lines read element 0, which an empty
            // list does not have.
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

// "Passwört123" typed twice: the ö is refused with a beep in each edit, the dialog says which
// characters a password has, and the password stored is the one the edits hold, "Passwrt123".
TEST_F(DialogTest, PasswortDialogBeepsAtARefusedCharacterAndStoresWhatItShows) {
    // The dialog fills its edits from this variable, so clearing it first lets the typing start
    // from empty edits.
    AktuellesPasswort.clear();
    PasswortDialog dialog(nullptr, dienste);
    EXPECT_TRUE(ZeigtText(dialog, kPasswortZeichen));
    Tippe(dialog.Passwort(), QString::fromUtf8("Passwört123"));
    EXPECT_EQ(dienste.beeps, 1);
    Tippe(dialog.Bestaetigung(), QString::fromUtf8("Passwört123"));
    // The count runs on from the first edit: one beep there and one here make 2.
    EXPECT_EQ(dienste.beeps, 2);
    EXPECT_EQ(dialog.Passwort()->text(), QStringLiteral("Passwrt123"));
    EXPECT_EQ(dialog.Bestaetigung()->text(), QStringLiteral("Passwrt123"));
    EXPECT_EQ(dialog.Passwort()->echoMode(), QLineEdit::Password);
    dialog.CmOk();
    EXPECT_TRUE(dienste.messages.empty());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(AktuellesPasswort, dialog.Passwort()->text().toStdString());
}

TEST_F(DialogTest, PasswortFalschDialogBeepsAtARefusedCharacterAndTriesWhatItShows) {
    AktuellesPasswort.clear();
    PasswortFalschDialog dialog(nullptr, 1, dienste);
    EXPECT_TRUE(ZeigtText(dialog, kPasswortZeichen));
    Tippe(dialog.Passwort(), QString::fromUtf8("Passwört123"));
    EXPECT_EQ(dienste.beeps, 1);
    EXPECT_EQ(dialog.Passwort()->text(), QStringLiteral("Passwrt123"));
    dialog.CmOk();
    // The password leaves the dialog in two ways, as its Ergebnis and in AktuellesPasswort; both
    // must equal the text shown, without the refused ö.
    EXPECT_EQ(dialog.Ergebnis(), std::optional<std::string>("Passwrt123"));
    EXPECT_EQ(AktuellesPasswort, "Passwrt123");
}

// Every edit of a password takes the letters A to Z and a to z and the digits 0 to 9, at most 15
// of them. Whatever it refuses beeps: a typed character, or a paste that holds a refused character
// or does not fit whole, which is refused whole, never filtered or cut; a drop and an input
// method's text are taken as a paste is.
TEST_F(DialogTest, PasswortEditsRefuseWithABeepWhatTheyDoNotTake) {
    // Each row gives the text before, the input, the text after and the number of beeps. Typing
    // beeps per character, so "!.-" makes 3, while a refused paste, drop or input method text
    // makes 1 however much is wrong with it. The limit counts what is already there: 8 characters
    // plus a paste of 9 would be 17, over 15, so the 8 stay alone.
    const struct {
        const char* name;
        const char* vorher;
        std::function<void(QLineEdit*)> eingabe;
        const char* nachher;
        int beeps;
    } faelle[] = {
        {"letters and digits", "", [](QLineEdit* e) { Tippe(e, QStringLiteral("aZ09")); }, "aZ09", 0},
        {"a space", "ab", [](QLineEdit* e) { Tippe(e, QStringLiteral(" ")); }, "ab", 1},
        {"punctuation", "ab", [](QLineEdit* e) { Tippe(e, QStringLiteral("!.-")); }, "ab", 3},
        {"sharp s", "ab", [](QLineEdit* e) { Tippe(e, QString::fromUtf8("ß")); }, "ab", 1},
        {"the 16th character", "abcdefghij01234", [](QLineEdit* e) { Tippe(e, QStringLiteral("x")); },
         "abcdefghij01234", 1},
        {"a paste of letters", "ab", [](QLineEdit* e) { Einfuegen(e, QStringLiteral("cd12")); }, "abcd12", 0},
        {"a paste with an umlaut", "ab", [](QLineEdit* e) { Einfuegen(e, QString::fromUtf8("Passwört123")); },
         "ab", 1},
        {"a paste with a space", "ab", [](QLineEdit* e) { Einfuegen(e, QStringLiteral("cd ef")); }, "ab", 1},
        {"a paste that does not fit whole", "abcdefgh",
         [](QLineEdit* e) { Einfuegen(e, QStringLiteral("ijklmnopq")); }, "abcdefgh", 1},
        {"a paste of sixteen into the empty edit", "",
         [](QLineEdit* e) { Einfuegen(e, QStringLiteral("0123456789abcdef")); }, "", 1},
        {"a paste of fifteen into the empty edit", "",
         [](QLineEdit* e) { Einfuegen(e, QStringLiteral("0123456789abcde")); }, "0123456789abcde", 0},
        {"a paste over the selection that does not fit", "abc",
         [](QLineEdit* e) {
             // The paste would replace the selected "abc", so only its own 17 characters count
             // against the 15. As it is refused, the selected text must survive too, not be
             // deleted first.
             e->selectAll();
             Einfuegen(e, QStringLiteral("0123456789abcdefg"));
         },
         "abc", 1},
        {"an input method's text that does not fit whole", "abcdefgh",
         [](QLineEdit* e) { Eingabemethode(e, QStringLiteral("ijklmnopq")); }, "abcdefgh", 1},
        {"an input method's umlaut", "ab", [](QLineEdit* e) { Eingabemethode(e, QString::fromUtf8("ö")); },
         "ab", 1},
        {"a drop that does not fit whole", "abc",
         [](QLineEdit* e) { Fallenlassen(e, QStringLiteral("defghijklmnopqrs")); }, "abc", 1},
        {"a drop that fits", "abc", [](QLineEdit* e) { Fallenlassen(e, QStringLiteral("de")); }, "deabc", 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // Both dialogs open with this text in their edits, which gives all three edits the row's
        // starting text without any input.
        AktuellesPasswort = f.vorher;
        PasswortDialog eingabe(nullptr, dienste);
        PasswortFalschDialog nachfrage(nullptr, 1, dienste);
        for (QLineEdit* edit : {eingabe.Passwort(), eingabe.Bestaetigung(), nachfrage.Passwort()}) {
            // Both dialogs beep into the same dienste, so the count restarts for each edit.
            dienste.beeps = 0;
            // Puts the cursor at the end, so that typed or pasted text is appended: "ab" and
            // "cd12" give "abcd12". A drop ignores this and goes by its own position.
            edit->setCursorPosition(edit->text().size());
            f.eingabe(edit);
            EXPECT_EQ(edit->text().toStdString(), f.nachher);
            EXPECT_EQ(dienste.beeps, f.beeps);
        }
    }
}

TEST_F(DialogTest, PasswortFalschDialogCaptionAndExplanationFollowTheAttempt) {
    {
        PasswortFalschDialog dialog(nullptr, 1, dienste);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Passworteingabe"));
        EXPECT_TRUE(
            dialog.Erklaerung()->text().contains(QStringLiteral("Bitte geben Sie das Passwort ein.")));
    }
    // The later attempt opens with the password tried before, so it can be corrected instead of
    // typed anew; the caption now carries the attempt's number.
    AktuellesPasswort = "falsch1";
    PasswortFalschDialog dialog(nullptr, 2, dienste);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Passworteingabe 2.Versuch:"));
    EXPECT_TRUE(dialog.Erklaerung()->text().contains(QStringLiteral("nicht dasselbe")));
    EXPECT_EQ(dialog.Passwort()->text(), QStringLiteral("falsch1"));
}

TEST_F(DialogTest, PasswortFalschDialogOkAndCancel) {
    // Starts as true so that the false expected further down can only come from a successful CmOk.
    PasswortAbbruch = true;
    PasswortFalschDialog kurz(nullptr, 1, dienste);
    kurz.Passwort()->setText(QStringLiteral("abc"));
    kurz.CmOk();
    ASSERT_EQ(dienste.messages.size(), 1u);
    EXPECT_EQ(dienste.messages[0].text, kMeldungZuKurz);
    EXPECT_FALSE(kurz.Ergebnis().has_value());

    // The same dialog goes on after the refusal: a password that is too short gives a message and
    // no Ergebnis, but does not end the dialog.
    kurz.Passwort()->setText(QStringLiteral("richtig1"));
    kurz.CmOk();
    EXPECT_EQ(kurz.Ergebnis(), std::optional<std::string>("richtig1"));
    EXPECT_FALSE(PasswortAbbruch);
    EXPECT_EQ(AktuellesPasswort, "richtig1");

    // Cancelling sets PasswortAbbruch back to true, gives no Ergebnis and leaves the password
    // stored by the dialog before.
    PasswortFalschDialog abbruch(nullptr, 3, dienste);
    abbruch.CmCancel();
    EXPECT_TRUE(PasswortAbbruch);
    EXPECT_FALSE(abbruch.Ergebnis().has_value());
    EXPECT_EQ(AktuellesPasswort, "richtig1");
}

// The start, send and update dialogs open with a button in the focus, the one a user expects;
// Return presses the button that has the focus, and Esc cancels as before.
TEST_F(DialogTest, ReturnPressesTheFocusedButtonOfTheStartSendAndUpdateDialogs) {
    // What the dialog was left with: the start dialog's choice, else its result.
    const auto gewaehlt = [](const QDialog& d) {
        // The start dialog keeps its choice apart from result(), which is just Accepted for its
        // buttons; the cast gives null for the other dialogs, whose result() itself names the
        // button.
        const auto* start = qobject_cast<const StartDialog*>(&d);
        return start != nullptr ? start->Gewaehlt() : d.result();
    };
    const struct {
        const char* name;
        // A factory rather than a dialog, since each way of closing needs a newly opened one with
        // its initial focus.
        std::function<std::unique_ptr<QDialog>()> erzeugen;
        const char* fokus;   // the button that has the focus when it opens
        int mitFokus;        // what Return there chooses
        const char* anderer; // another button, given the focus
        int mitAnderem;      // what Return there chooses
    } faelle[] = {
        {"start", [] { return std::make_unique<StartDialog>(nullptr); }, "Weiter", 0,
         "Ein vorhandenes Projekt öffnen", 4},
        {"send", [] { return std::make_unique<SendenDialog>(nullptr); }, "Daten senden", 1, "Abbrechen",
         QDialog::Rejected},
        {"update with entries", [] { return std::make_unique<UpdateSpeichernDialog>(nullptr); },
         "Eingabedaten speichern und fortfahren.", 1, "Ohne Speicherung der Eingabedaten fortfahren.", 2},
        {"update notice", [] { return std::make_unique<UpdateHinweisDialog>(nullptr); }, "Weiter",
         QDialog::Accepted, nullptr, 0},
    };
    // The trace shows these as numbers, so "send 2" is the send dialog closed with Esc. The update
    // notice has no other button listed and skips Anderer.
    enum class Weg { Fokus, Anderer, Esc };
    for (const auto& f : faelle) {
        for (const Weg weg : {Weg::Fokus, Weg::Anderer, Weg::Esc}) {
            if (weg == Weg::Anderer && f.anderer == nullptr) {
                continue;
            }
            SCOPED_TRACE(std::string(f.name) + " " + std::to_string(static_cast<int>(weg)));
            StartAktion = 99;
            const std::unique_ptr<QDialog> dialog = f.erzeugen();
            dialog->show();
            QApplication::setActiveWindow(dialog.get());
            QPushButton* fokus = KnopfMitText(*dialog, f.fokus);
            ASSERT_NE(fokus, nullptr);
            EXPECT_EQ(QApplication::focusWidget(), fokus);
            if (weg == Weg::Anderer) {
                QPushButton* anderer = KnopfMitText(*dialog, f.anderer);
                ASSERT_NE(anderer, nullptr);
                anderer->setFocus(Qt::TabFocusReason);
                ASSERT_EQ(QApplication::focusWidget(), anderer);
            }
            // The key goes to whatever widget has the focus, as a real key press would, so a wrong
            // focus also shows up as a wrong choice.
            QTest::keyClick(QApplication::focusWidget(), weg == Weg::Esc ? Qt::Key_Escape : Qt::Key_Return);
            EXPECT_FALSE(dialog->isVisible());
            if (weg == Weg::Esc) {
                EXPECT_EQ(dialog->result(), QDialog::Rejected);
                // Tells for the start dialog that Esc chose no action; the marker set above must
                // still be there.
                EXPECT_EQ(StartAktion, 99);
            } else {
                // Rejected is 0 in Qt, so for the send dialog "Abbrechen" must give 0 where "Daten
                // senden" gives 1.
                EXPECT_EQ(gewaehlt(*dialog), weg == Weg::Fokus ? f.mitFokus : f.mitAnderem);
            }
        }
    }
}

// The update's question about unsaved entries: each button chooses its road; Esc and the title
// bar's close back out, which is neither.
TEST_F(DialogTest, TheUpdatesQuestionAboutUnsavedEntriesTellsEscFromGoingOnWithoutThem) {
    // Four ways to close, three outcomes: Esc and close() must both give Abgebrochen, so that a
    // caller does not take backing out for consent to lose the entries.
    const struct {
        const char* name;
        std::function<void(UpdateSpeichernDialog&)> schliessen;
        UpdateWahl wahl;
    } faelle[] = {
        {"save first",
         [](UpdateSpeichernDialog& d) { KnopfMitText(d, "Eingabedaten speichern und fortfahren.")->click(); },
         UpdateWahl::Speichern},
        {"go on without saving",
         [](UpdateSpeichernDialog& d) {
             KnopfMitText(d, "Ohne Speicherung der Eingabedaten fortfahren.")->click();
         },
         UpdateWahl::OhneSpeichern},
        {"Esc", [](UpdateSpeichernDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); },
         UpdateWahl::Abgebrochen},
        {"the title bar's close", [](UpdateSpeichernDialog& d) { d.close(); }, UpdateWahl::Abgebrochen},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        UpdateSpeichernDialog dialog(nullptr);
        // Shown before it is closed, because a QDialog turns close() into a rejection only while
        // it is visible, and the check for invisibility below would prove nothing otherwise.
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        f.schliessen(dialog);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.Wahl(), f.wahl);
    }
}

} // namespace
