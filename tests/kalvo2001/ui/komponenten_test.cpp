#include "kalvo2001/ui/komponenten/kalvo_checkbox.h"
#include "kalvo2001/ui/komponenten/kalvo_eingabe.h"
#include "kalvo2001/ui/komponenten/kalvo_formular.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDropEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace kalvo {
namespace {

// A window with two entry fields and a check box, shown and active.
class Fenster : public ::testing::Test {
protected:
    void SetUp() override {
        fenster.resize(400, 200);
        auto* anordnung = new QVBoxLayout(&fenster);
        erstes = new TKalvoEingabe;
        zweites = new TKalvoEingabe;
        box = new TKalvoCheckbox;
        anordnung->addWidget(erstes);
        anordnung->addWidget(zweites);
        anordnung->addWidget(box);
        fenster.show();
        fenster.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
        erstes->setFocus(Qt::OtherFocusReason);
    }

    static void FokusEreignis(QWidget* ziel, QEvent::Type art, Qt::FocusReason grund) {
        QFocusEvent ereignis(art, grund);
        QApplication::sendEvent(ziel, &ereignis);
    }

    QWidget fenster;
    TKalvoEingabe* erstes = nullptr;
    TKalvoEingabe* zweites = nullptr;
    TKalvoCheckbox* box = nullptr;
};

// Types the text key by key, as a keyboard with these characters would.
void Tippen(QWidget* ziel, const QString& text) {
    for (const QChar zeichen : text) {
        QKeyEvent druecken(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(zeichen));
        QApplication::sendEvent(ziel, &druecken);
        QKeyEvent loslassen(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(zeichen));
        QApplication::sendEvent(ziel, &loslassen);
    }
}

struct TippFall {
    const char* name;
    int format;
    int maxLength;
    const char* getippt;
    const char* ergebnis;
};

TEST_F(Fenster, TypingKeepsOnlyWhatTheFormatAllows) {
    const TippFall faelle[] = {
        {"unsigned", kEditUnsigned, 9, "12a-3 4", "1234"},
        {"signed", kEditSigned, 9, "-1-2x3", "-123"},
        {"date", kEditDatumTTMMJJJJ, 8, "31.12.2001x", "31122001"},
        {"day and month", kEditDatumTTMM, 4, "3112999", "3112"},
        {"text max length", kEditText, 5, "Abcdefg", "Abcde"},
        {"text without limit", kEditText, 0, "Straße 1", "Straße 1"},
    };
    for (const TippFall& f : faelle) {
        erstes->clear();
        erstes->SetEditFormat(f.format);
        erstes->SetMaxLength(f.maxLength);
        Tippen(erstes, QString::fromUtf8(f.getippt));
        EXPECT_EQ(erstes->Text(), f.ergebnis) << f.name;
    }
}

TEST_F(Fenster, CharactersOutsideWindows1252AreRefusedWhenTyped) {
    erstes->SetEditFormat(kEditText);
    Tippen(erstes, QString::fromUtf8("aŁb€"));
    EXPECT_EQ(erstes->Text(), "ab€");
}

struct EinfuegeFall {
    const char* name;
    int format;
    int maxLength;
    const char* vorher; // the cursor at its end
    const char* ablage;
    const char* nachher;
    bool piep;
};
const EinfuegeFall kEinfuegeFaelle[] = {
    {"a text with a line break takes its first line", kEditMemo, 0, "alt", "zwei\nZeilen", "altzwei", true},
    {"a line end at the end is dropped", kEditMemo, 0, "alt", "Zeile\r\n", "altZeile", false},
    {"a tab ends what a text takes", kEditText, 25, "", "Muster\tErika", "Muster", true},
    {"a text longer than the field takes its first characters", kEditText, 5, "", "Abcdefg", "Abcde", true},
    {"the room left after the text", kEditText, 5, "Ab", "cdefg", "Abcde", true},
    {"a full field takes nothing", kEditText, 5, "Abcde", "x", "Abcde", true},
    {"characters outside Windows-1252 are refused whole", kEditMemo, 0, "alt", "Łódź", "alt", true},
    {"a blank at the start of a text stays", kEditMemo, 0, "alt", " neu", "alt neu", false},
    {"an amount with a separator", kEditUnsigned, 9, "", "1.000", "", true},
    {"nine digits into an amount of eight", kEditSigned, 8, "", "123456789", "", true},
    {"an amount with blanks and a line end", kEditUnsigned, 9, "", " 125080\r\n", "125080", false},
    {"a negative amount", kEditSigned, 9, "", "-12", "-12", false},
    {"an amount with a tab inside", kEditSigned, 9, "", "12\t34", "", true},
    {"a letter in an amount", kEditUnsigned, 9, "12", "a", "12", true},
    {"a date with points", kEditDatumTTMMJJJJ, 8, "", "31.12.2001", "", true},
    {"a date in digits", kEditDatumTTMMJJJJ, 8, "", "31122001", "31122001", false},
};

// A paste goes in as typing the same characters would: a text takes its characters up to a tab or
// line break inside it and up to the room the maximum length leaves, a number or a date is taken
// whole or not at all. Every refused or cut paste asks for the beep; the field keeps its text when
// the paste is refused.
TEST_F(Fenster, APasteTakesWhatTypingTakesAndASignalForEveryRefusalOrCut) {
    for (const EinfuegeFall& f : kEinfuegeFaelle) {
        SCOPED_TRACE(f.name);
        erstes->SetEditFormat(f.format);
        erstes->SetMaxLength(f.maxLength);
        erstes->SetText(f.vorher);
        erstes->end(false);
        QApplication::clipboard()->setText(QString::fromUtf8(f.ablage));
        QSignalSpy piep(erstes, &TKalvoEingabe::einfuegenUnvollstaendig);
        erstes->PasteFromClipboard();
        EXPECT_EQ(erstes->Text(), f.nachher);
        EXPECT_EQ(piep.count(), f.piep ? 1 : 0);
    }
}

// Sends the drop as a drag brings it: the drag enters the field first. What the field offered the
// drag when it entered (no action: no drop).
Qt::DropAction Fallenlassen(QWidget* ziel, QDropEvent& fallen) {
    QDragEnterEvent eintreten(fallen.position().toPoint(), fallen.possibleActions(), fallen.mimeData(),
                              fallen.buttons(), fallen.modifiers());
    QApplication::sendEvent(ziel, &eintreten);
    QApplication::sendEvent(ziel, &fallen);
    return eintreten.isAccepted() ? eintreten.dropAction() : Qt::IgnoreAction;
}

// A text dropped at the end of the field and one an input method commits there go in as the same
// paste would, with the same signal. A drag proposed as a move (Shift held) is offered and taken as
// one only when it goes in whole; else it is offered as a copy, taken as one when cut and not at
// all when refused, so that the text stays where it came from.
TEST_F(Fenster, ADropAndAnInputMethodCommitTakeThePastesRule) {
    const auto vorbereiten = [this](const EinfuegeFall& f) {
        erstes->SetEditFormat(f.format);
        erstes->SetMaxLength(f.maxLength);
        erstes->SetText(f.vorher);
        erstes->end(false);
    };
    for (const EinfuegeFall& f : kEinfuegeFaelle) {
        SCOPED_TRACE(f.name);
        vorbereiten(f);
        QSignalSpy piep(erstes, &TKalvoEingabe::einfuegenUnvollstaendig);
        QMimeData daten;
        daten.setText(QString::fromUtf8(f.ablage));
        QDropEvent fallen(QPointF(erstes->width() - 3, erstes->height() / 2.0),
                          Qt::CopyAction | Qt::MoveAction, &daten, Qt::LeftButton, Qt::ShiftModifier);
        ASSERT_EQ(fallen.proposedAction(), Qt::MoveAction);
        const Qt::DropAction angeboten = Fallenlassen(erstes, fallen);
        EXPECT_EQ(erstes->Text(), f.nachher) << "drop";
        EXPECT_EQ(piep.count(), f.piep ? 1 : 0) << "drop";
        const bool etwasGenommen = std::string(f.nachher) != f.vorher;
        EXPECT_EQ(angeboten, f.piep ? Qt::CopyAction : Qt::MoveAction);
        const Qt::DropAction genommen = !etwasGenommen ? Qt::IgnoreAction : angeboten;
        EXPECT_EQ(fallen.isAccepted() ? fallen.dropAction() : Qt::IgnoreAction, genommen);

        vorbereiten(f);
        piep.clear();
        QInputMethodEvent eingabe;
        eingabe.setCommitString(QString::fromUtf8(f.ablage));
        QApplication::sendEvent(erstes, &eingabe);
        EXPECT_EQ(erstes->Text(), f.nachher) << "input method";
        EXPECT_EQ(piep.count(), f.piep ? 1 : 0) << "input method";
    }

    // A drag that can only move gets no drop where the field would cut it.
    erstes->SetEditFormat(kEditText);
    erstes->SetMaxLength(25);
    erstes->clear();
    QMimeData daten;
    daten.setText(QStringLiteral("Muster\tErika"));
    QDropEvent nurVerschieben(QPointF(3, 3), Qt::MoveAction, &daten, Qt::LeftButton, Qt::NoModifier);
    EXPECT_EQ(Fallenlassen(erstes, nurVerschieben), Qt::IgnoreAction);
    EXPECT_EQ(erstes->Text(), "");
}

// What an input method commits in place of text it replaces, and the text it still composes, keep
// their places; a read-only field takes neither a drop nor a commit.
TEST_F(Fenster, AnInputMethodReplacesWhatItNamesAndAReadOnlyFieldTakesNothing) {
    erstes->SetEditFormat(kEditText);
    erstes->SetMaxLength(6);
    erstes->SetText("Strase");
    erstes->setCursorPosition(5);
    QInputMethodEvent ersetzen(QStringLiteral("n"), {});
    ersetzen.setCommitString(QString::fromUtf8("ß"), -1, 1); // the "s" before the cursor
    QApplication::sendEvent(erstes, &ersetzen);
    EXPECT_EQ(erstes->Text(), "Straße");
    EXPECT_EQ(erstes->cursorPosition(), 5);

    erstes->SetReadOnly(true);
    erstes->SetText("fest");
    QSignalSpy piep(erstes, &TKalvoEingabe::einfuegenUnvollstaendig);
    QInputMethodEvent eingabe;
    eingabe.setCommitString(QStringLiteral("x"));
    QApplication::sendEvent(erstes, &eingabe);
    QMimeData daten;
    daten.setText(QStringLiteral("x"));
    QDropEvent fallen(QPointF(2, 2), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
    Fallenlassen(erstes, fallen);
    EXPECT_EQ(erstes->Text(), "fest");
    EXPECT_EQ(piep.count(), 0);
}

// Ctrl+V in the field and the paste of its context menu take the same road as the edit command.
TEST_F(Fenster, ThePasteKeyAndTheContextMenuTakeTheFieldsRoad) {
    erstes->SetEditFormat(kEditText);
    erstes->SetMaxLength(5);
    QApplication::clipboard()->setText(QStringLiteral("Bad\tEms"));
    QSignalSpy piep(erstes, &TKalvoEingabe::einfuegenUnvollstaendig);
    QTest::keyClick(erstes, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(erstes->Text(), "Bad");
    EXPECT_EQ(piep.count(), 1);

    erstes->clear();
    const std::unique_ptr<QMenu> menue = erstes->KontextMenue();
    QAction* einfuegen = nullptr;
    for (QAction* aktion : menue->actions()) {
        if (aktion->text().startsWith(QLineEdit::tr("&Paste"))) {
            einfuegen = aktion;
        }
    }
    ASSERT_NE(einfuegen, nullptr);
    QApplication::clipboard()->setText(QStringLiteral("Ab")); // pasted once, not twice
    einfuegen->trigger();
    EXPECT_EQ(erstes->Text(), "Ab");
    QApplication::clipboard()->setText(QStringLiteral("Bad\tEms"));
    einfuegen->trigger();
    EXPECT_EQ(erstes->Text(), "AbBad");
    EXPECT_EQ(piep.count(), 2);
}

TEST_F(Fenster, ClipboardOperations) {
    erstes->SetText("Bonn");
    erstes->selectAll();
    EXPECT_EQ(erstes->SelLength(), 4);
    erstes->CopyToClipboard();
    EXPECT_EQ(QApplication::clipboard()->text(), "Bonn");
    erstes->CutToClipboard();
    EXPECT_EQ(erstes->Text(), "");
    erstes->PasteFromClipboard();
    EXPECT_EQ(erstes->Text(), "Bonn");
    zweites->SetReadOnly(true);
    zweites->SetText("fest");
    zweites->selectAll();
    zweites->CutToClipboard();
    zweites->PasteFromClipboard();
    EXPECT_EQ(zweites->Text(), "fest");
}

TEST_F(Fenster, SetTextRefusesWhatTheFieldCannotHold) {
    erstes->SetEditFormat(kEditUnsigned);
    EXPECT_TRUE(erstes->SetText("42"));
    EXPECT_FALSE(erstes->SetText("4x2"));
    EXPECT_FALSE(erstes->SetText("-42"));
    EXPECT_EQ(erstes->Text(), "42");
    erstes->SetEditFormat(kEditMemo);
    EXPECT_FALSE(erstes->SetText("a\nb"));
    EXPECT_FALSE(erstes->SetText("日本"));
    EXPECT_EQ(erstes->Text(), "42");
    erstes->SetEditFormat(kEditText);
    erstes->SetMaxLength(3);
    EXPECT_TRUE(erstes->SetText("länger als drei")); // the program may set more than the user types
    erstes->end(false);
    QTest::keyClick(erstes, Qt::Key_Backspace);
    EXPECT_EQ(erstes->Text(), "länger als dre"); // and the user can still shorten it
    QTest::keyClicks(erstes, "i");
    EXPECT_EQ(erstes->Text(), "länger als dre");
}

TEST_F(Fenster, ListFieldGivesTheCodeOfTheEntryShown) {
    erstes->SetEditFormat(kEditListe);
    erstes->SetReadOnly(true);
    erstes->SetItems({"<leer>##", "keine Religion#keine#11", "evangelisch#ev.#02", "Alter"});
    EXPECT_TRUE(erstes->EintragWaehlen(2));
    EXPECT_EQ(erstes->Text(), "evangelisch");
    EXPECT_EQ(erstes->GetItemNumber(), "02");
    EXPECT_TRUE(erstes->SetText("keine Religion"));
    EXPECT_EQ(erstes->GetItemNumber(), "11");
    EXPECT_TRUE(erstes->EintragWaehlen(0));
    EXPECT_EQ(erstes->Text(), "");
    EXPECT_EQ(erstes->GetItemNumber(), "");
    EXPECT_FALSE(erstes->EintragWaehlen(4));
    QTest::keyClicks(erstes, "x");
    EXPECT_EQ(erstes->Text(), ""); // read-only: only the list changes it

    // Not a list field (the tax number): its entries are never offered, the code is the program's.
    zweites->SetItems({"Eintrag1#Abk.1#01"});
    zweites->SetText("Eintrag1");
    EXPECT_EQ(zweites->GetItemNumber(), "");
    zweites->SetItemNumber("2181508150");
    zweites->SetText("21/815/08150");
    EXPECT_EQ(zweites->GetItemNumber(), "2181508150");
}

// The religion as a take-over leaves it: the short text shown, the code stored beside it. The
// field knows its entry in every form its value can take: leaving it keeps the code, Up and Down
// move on from that entry, the drop-down opens at it. A value that is none of the entries stays
// as it is under the arrow keys.
TEST_F(Fenster, AListFieldKnowsItsValueInEveryFormItIsShown) {
    erstes->SetEditFormat(kEditListe);
    erstes->SetReadOnly(true);
    erstes->SetItems({"<leer>##", "keine Religion#keine#11", "evangelisch#ev.#02", "sonstige#sonst.#10"});
    struct Fall {
        const char* name;
        const char* text;
        const char* code;
        const char* nachUnten; // shown after Down, and the code then
        const char* codeUnten;
        const char* nachOben; // shown after Up from the start, and the code then
        const char* codeOben;
        const char* markiert; // the entry marked when the drop-down opens; "" for none
    };
    const Fall faelle[] = {
        {"a short text", "ev.", "02", "sonstige", "10", "keine Religion", "11", "evangelisch"},
        {"an entry's text", "keine Religion", "11", "evangelisch", "02", " ", "", "keine Religion"},
        {"only the code", "", "02", "sonstige", "10", "keine Religion", "11", "evangelisch"},
        {"empty", "", "", "keine Religion", "11", " ", "", "<leer>"},
        {"the last entry", "sonstige", "10", "sonstige", "10", "evangelisch", "02", "sonstige"},
        {"the last entry's short text", "sonst.", "10", "sonst.", "10", "evangelisch", "02", "sonstige"},
        {"a code of no entry", "unit.", "16", "unit.", "16", "unit.", "16", ""},
        {"only a code of no entry", "", "17", "", "17", "", "17", ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        for (const Qt::Key taste : {Qt::Key_Down, Qt::Key_Up}) {
            ASSERT_TRUE(erstes->SetText(f.text));
            erstes->SetItemNumber(f.code);
            EXPECT_EQ(erstes->GetItemNumber(), f.code);
            QTest::keyClick(erstes, taste);
            const bool unten = taste == Qt::Key_Down;
            const std::string erwartet = unten ? f.nachUnten : f.nachOben;
            EXPECT_EQ(erstes->Text(), erwartet == " " ? "" : erwartet);
            EXPECT_EQ(erstes->GetItemNumber(), unten ? f.codeUnten : f.codeOben);
        }
        erstes->SetText(f.text);
        erstes->SetItemNumber(f.code);
        QString markiert = QStringLiteral("-");
        QTimer::singleShot(0, [&markiert] {
            if (auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                markiert = menue->activeAction() != nullptr ? menue->activeAction()->text() : QString();
                menue->close();
            }
        });
        erstes->ListeOeffnen();
        EXPECT_EQ(markiert.toStdString(), f.markiert);
        EXPECT_EQ(erstes->Text(), f.text); // closed without a choice
        EXPECT_EQ(erstes->GetItemNumber(), f.code);
    }
    // Choosing the empty entry empties the code too.
    erstes->SetText("");
    erstes->SetItemNumber("17");
    ASSERT_TRUE(erstes->EintragWaehlen(0));
    EXPECT_EQ(erstes->GetItemNumber(), "");
}

// A choice is the user's, to be stored when the field is left, also where the field showed none of
// its entries: the field counts as changed and gives the chosen entry's code.
TEST_F(Fenster, AChoiceInAListFieldIsAChange) {
    erstes->SetEditFormat(kEditListe);
    erstes->SetReadOnly(true);
    erstes->SetItems({"<leer>##", "keine Religion#keine#11", "evangelisch#ev.#02", "sonstige#sonst.#10"});
    struct Fall {
        const char* text;
        const char* code;
        int gewaehlt;
        const char* codeDanach;
    };
    const Fall faelle[] = {
        {"unit.", "16", 2, "02"}, {"", "17", 3, "10"}, {"", "02", 0, ""}, {"ev.", "02", 0, ""}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.text) + " / " + f.code);
        ASSERT_TRUE(erstes->SetText(f.text));
        erstes->SetItemNumber(f.code);
        erstes->setModified(false);
        ASSERT_TRUE(erstes->EintragWaehlen(f.gewaehlt));
        EXPECT_TRUE(erstes->isModified());
        EXPECT_EQ(erstes->GetItemNumber(), f.codeDanach);
    }
}

TEST_F(Fenster, BorderColourAndWidthReadBack) {
    erstes->SetBorderColor(Qt::red);
    erstes->SetBorderWidth(5);
    EXPECT_EQ(erstes->BorderColor(), QColor(Qt::red));
    EXPECT_EQ(erstes->BorderWidth(), 5);
    erstes->SetBorderColor(Qt::white);
    EXPECT_EQ(erstes->BorderColor(), QColor(Qt::white));
    box->SetBorderColor(Qt::red);
    box->SetBorderWidth(5);
    EXPECT_EQ(box->BorderColor(), QColor(Qt::red));
    EXPECT_EQ(box->BorderWidth(), 5);
    EXPECT_EQ(box->BorderColor() == QColor(Qt::red), true);
    // painting with any width works
    erstes->SetBorderWidth(8);
    EXPECT_FALSE(erstes->grab().isNull());
}

TEST_F(Fenster, LeaveFiresWhenTheFocusMovesToAnotherControl) {
    QSignalSpy verlassen(erstes, &TKalvoEingabe::verlassen);
    QSignalSpy betreten(zweites, &TKalvoEingabe::betreten);
    ASSERT_TRUE(erstes->hasFocus());
    QTest::keyClick(erstes, Qt::Key_Tab);
    EXPECT_TRUE(zweites->hasFocus());
    EXPECT_EQ(verlassen.count(), 1);
    EXPECT_EQ(betreten.count(), 1);
    QSignalSpy zweitesVerlassen(zweites, &TKalvoEingabe::verlassen);
    zweites->clearFocus(); // taken off by code
    EXPECT_EQ(zweitesVerlassen.count(), 1);
}

TEST_F(Fenster, LeaveDoesNotFireForWindowMenusOrPopups) {
    QSignalSpy verlassen(erstes, &TKalvoEingabe::verlassen);
    QSignalSpy betreten(erstes, &TKalvoEingabe::betreten);
    for (Qt::FocusReason grund :
         {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason, Qt::MenuBarFocusReason}) {
        FokusEreignis(erstes, QEvent::FocusOut, grund);
        FokusEreignis(erstes, QEvent::FocusIn, grund);
    }
    EXPECT_EQ(verlassen.count(), 0);
    EXPECT_EQ(betreten.count(), 0); // a field that opened a dialog on entering does not reopen it
    FokusEreignis(erstes, QEvent::FocusOut, Qt::MouseFocusReason);
    EXPECT_EQ(verlassen.count(), 1);
}

TEST_F(Fenster, ADialogOpenedOnEnteringDoesNotReopenOrLeave) {
    int dialoge = 0;
    QSignalSpy verlassen(zweites, &TKalvoEingabe::verlassen);
    QObject::connect(zweites, &TKalvoEingabe::betreten, [&] {
        ++dialoge;
        QDialog dialog(&fenster);
        QTimer::singleShot(50, &dialog, &QDialog::accept);
        dialog.exec();
    });
    QTest::keyClick(erstes, Qt::Key_Tab);
    EXPECT_EQ(dialoge, 1);
    QTest::qWait(50);
    fenster.activateWindow();
    QTest::qWait(50);
    EXPECT_EQ(dialoge, 1);
    EXPECT_EQ(verlassen.count(), 0);
    EXPECT_TRUE(zweites->hasFocus());
    QTest::keyClick(zweites, Qt::Key_Tab);
    EXPECT_EQ(verlassen.count(), 1);
}

TEST_F(Fenster, AKeyHandlerCanSwallowKeys) {
    QObject::connect(erstes, &TKalvoEingabe::tasteGedrueckt, [](int, bool* verwerfen) { *verwerfen = true; });
    QTest::keyClicks(erstes, "abc");
    EXPECT_EQ(erstes->Text(), "");
}

TEST_F(Fenster, CheckBoxTicksAndReportsClicks) {
    QSignalSpy geklickt(box, &TKalvoCheckbox::geklickt);
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_TRUE(box->Checked());
    QTest::keyClick(box, Qt::Key_Space);
    EXPECT_FALSE(box->Checked());
    box->SetReadOnly(true);
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_FALSE(box->Checked());
    EXPECT_EQ(geklickt.count(), 3);
    box->SetChecked(true);
    EXPECT_TRUE(box->Checked());
}

TEST_F(Fenster, CheckBoxLeaveFollowsTheSameRule) {
    box->setFocus(Qt::OtherFocusReason);
    QSignalSpy verlassen(box, &TKalvoCheckbox::verlassen);
    FokusEreignis(box, QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    EXPECT_EQ(verlassen.count(), 0);
    erstes->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(verlassen.count(), 1);
}

TEST(KalvoFormular, PropertiesAndZoom) {
    TKalvoFormular formular;
    EXPECT_EQ(formular.Formular(), FormularIdent::EST1A);
    EXPECT_EQ(formular.GetFormularPageNum(), 0);
    formular.SetFormular(FormularIdent::ST);
    formular.SetFormularSeite(1);
    formular.SetExemplarNum(3);
    EXPECT_EQ(formular.GetFormularPage(), 15);
    EXPECT_EQ(formular.GetFormularPageNum(), 1);
    EXPECT_EQ(formular.GetExemplarNum(), 3);
    SeitenLayout layout;
    formular.SetLayout(layout);
    auto* feld = new TKalvoEingabe;
    formular.KomponenteHinzufuegen(feld, {100, 200, 50, 20});
    EXPECT_EQ(formular.GetZoomFactor(), 100);
    EXPECT_EQ(feld->geometry(), QRect(108, 208, 50, 20));
    formular.SetZoomFactor(200);
    EXPECT_EQ(feld->geometry(), QRect(208, 408, 100, 40));
    EXPECT_EQ(formular.Seite()->width(), 1616);
    formular.SetWidth(416);
    EXPECT_EQ(formular.GetZoomFactor(), 50);
    formular.SetHeight(kSeitenHoehe + 16);
    EXPECT_EQ(formular.GetZoomFactor(), 100);
    formular.SetZoomFactor(0);
    EXPECT_EQ(formular.GetZoomFactor(), TKalvoFormular::kKleinsterZoom);
}

TEST(KalvoFormular, PageDownAndUpScroll) {
    TKalvoFormular formular;
    formular.SetLayout(SeitenLayout{});
    formular.resize(500, 300);
    formular.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&formular));
    formular.PageDown();
    EXPECT_GT(formular.verticalScrollBar()->value(), 0);
    formular.PageUp();
    EXPECT_EQ(formular.verticalScrollBar()->value(), 0);
}

} // namespace
} // namespace kalvo
