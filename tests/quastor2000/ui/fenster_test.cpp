/*
 * Drives the running window through commands, keys, clicks and paints, and checks what follows in
 * the current field, the texts, the messages, the dialogs and the files on disk. Tests on the
 * fixture prepare settings before Starte, and they queue an answer or set a callback before the
 * action that asks for it, because the dialogs answer at once. The two ProgrammStart tests build
 * the application without the fixture and set and lift the directory overrides themselves. Fields
 * are addressed by number, pages from 0, and much of the state checked is global, so the order of
 * steps within a test matters.
 */
#include "tests/quastor2000/ui/fenster_fixture.h"

#include "platform/core/directories.h"
#include "platform/core/file_read.h"
#include "platform/core/profile.h"
#include "platform/core/project_file_kind.h"
#include "platform/core/safe_file.h"
#include "platform/core/testing/safe_file_test_switches.h"
#include "quastor2000/engine/drawproc_farben.h"
#include "quastor2000/engine/globale.h"
#include "quastor2000/engine/project.h"
#include "quastor2000/ui/befehle.h"
#include "quastor2000/ui/pixel_kontext.h"
#include "tests/support/menue_zugriff.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTest>
#include <QToolBar>
#include <QWheelEvent>

namespace quastor_test {
namespace {

using namespace quastor;

// Whether the file on disk is plain, as Open tells it before any password.
bool IstKlartext(const std::filesystem::path& pfad) {
    // Any kind other than Plain gives false, so false alone does not say that the file is
    // protected.
    return platform::classifyProjectFile(platform::readWholeFileWithStamp(pfad)).kind ==
           platform::ProjectFileKind::Plain;
}

TEST_F(FensterTest, StartsWithANewProjectOnTheFirstMantelbogenPage) {
    Starte();
    EXPECT_EQ(wnd->Dateiname(), "Unbenannt.00");
    EXPECT_EQ(Form().Art, 0);
    EXPECT_EQ(Form().AktuelleSeite, 0);
    // Many tests below type without clicking first; they rely on field 6 being current after the
    // start.
    EXPECT_EQ(Feld(), 6);
    EXPECT_TRUE(wnd->CaretSichtbar());
    EXPECT_TRUE(CaretAktiv);
    // A lower bound, because the window system may ask for more than one paint.
    EXPECT_GE(wnd->Zeichnungen(), 1);
    // The title counts pages from 1, while AktuelleSeite counts from 0.
    EXPECT_EQ(rahmen->windowTitle(), QStringLiteral("Formular ESt 1 A - 1. Exemplar - Seite 1 von 4"));
    EXPECT_FALSE(AktuellesProjekt->IsModified());
    // The forms menu lists the one form after its five commands and the separator.
    QMenu* formulare = rahmen->Popup(2);
    // Fatal on a mismatch, because back() below needs a list that is not empty.
    ASSERT_EQ(formulare->actions().size(), 7);
    EXPECT_EQ(formulare->actions().back()->text(), QStringLiteral("ESt 1 A"));
    EXPECT_EQ(formulare->actions().back()->data().toInt(), 2000);
}

TEST(ProgrammStart, APitVoxLeftBehindByACrashIsRemoved) {
    testing_support::TempDir programm;
    platform::setProgramDirectoryOverride(programm.path());
    const auto pitVox = programm.write("pit.vox", "Kalventorianum 2000\r\n[Projekt]\r\n");
    // A half-written sibling: the name carries an extra prefix and suffix, and the text stops
    // inside a section header. The start has to find it by its name pattern, not by the plain
    // name.
    const auto halb = programm.write(".pit.vox.kalventorianum-Qz81aB", "Kalventorianum 2000\r\n[Pro");
    std::filesystem::permissions(halb,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // This name only begins with "pit.vox"; it shows that the pattern for leftovers is not too
    // wide.
    const auto fremd = programm.write("pit.vox.bak", "bleibt");
    { const Vordruck_App app(0, nullptr); }
    // The override would outlive this test, and without the fixture no TearDown lifts it.
    platform::setProgramDirectoryOverride(std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(pitVox));
    EXPECT_FALSE(std::filesystem::exists(halb));
    EXPECT_TRUE(std::filesystem::exists(fremd));
}

// A run whose program folder was read-only wrote "pit.vox" in the per-user folder; the start removes
// a crash's leftover there too, while the program folder is writable now.
TEST(ProgrammStart, APitVoxLeftInThePerUserFolderIsRemoved) {
    const testing_support::TempDir programm;
    const testing_support::TempDir benutzer;
    // The program folder is a fresh, empty one, so the only leftover lies in the user folder.
    platform::setProgramDirectoryOverride(programm.path());
    platform::setUserDirectoryOverride(benutzer.path());
    const auto pitVox = benutzer.write("pit.vox", "Kalventorianum 2000\r\n[Projekt]\r\n");
    { const Vordruck_App app(0, nullptr); }
    platform::setProgramDirectoryOverride(std::nullopt);
    platform::setUserDirectoryOverride(std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(pitVox));
}

// Without a folder of the user's own for the settings (here one that everyone may write), the
// start says once that they hold only for this run; meanwhile they live in memory (the working
// folder outlives New), and nothing is written into the folder.
TEST_F(FensterTest, WithoutAFolderOfItsOwnTheSettingsHoldForTheRunAndTheStartSaysSo) {
    namespace fs = std::filesystem;
    const fs::path fuerAlle = dir.path() / "für alle";
    fs::create_directory(fuerAlle);
    fs::permissions(fuerAlle, fs::perms::all);
    // Replaces the user directory from SetUp and has to come before Starte, because the start
    // itself examines the folder and reports it.
    platform::setUserDirectoryOverride(fuerAlle);
    Starte();
    ASSERT_EQ(dienste.messages.size(), 1u);
    EXPECT_EQ(dienste.messages[0].caption, "Kalventorianum 2000");
    EXPECT_EQ(
        dienste.messages[0].text,
        "Ihre Einstellungen können nicht gespeichert werden: In den Ordner " + fuerAlle.string() +
            " dürfen auch andere Benutzer schreiben. Bitte entziehen Sie ihnen dieses Recht.\nSie gelten "
            "nur, bis Sie das Programm beenden.");
    // The message does not take the place of the start dialog, which still opens.
    EXPECT_EQ(dialoge.starts, 1);

    const fs::path ordner = dir.path() / "Steuer";
    fs::create_directory(ordner);
    // Assigning replaces the whole queue, so exactly one save is answered with a path.
    dialoge.speichern = {ordner / "erkl.00"};
    wnd->EvCommand(befehl::SpeichernUnter);
    ASSERT_TRUE(fs::exists(ordner / "erkl.00"));
    wnd->EvCommand(befehl::Neu);
    // With nothing written to disk, New can only have taken the folder from memory.
    EXPECT_EQ(AktuellesProjekt->GetVerzeichnis(), ordner.string());
    EXPECT_EQ(wnd->GetIniVerzeichnis(), ordner.string());
    // Ended here rather than in TearDown, so that writes made while the program closes also count
    // in the check for an empty folder. The message count is taken after it too: neither the save
    // nor the end repeats the warning.
    app.reset();
    EXPECT_TRUE(fs::is_empty(fuerAlle));
    EXPECT_EQ(dienste.messages.size(), 1u);
}

TEST_F(FensterTest, StartDialogOpensAfterTheFirstPaintUnlessSwitchedOff) {
    // -1 stays if the callback never runs, so the check for at least one paint also proves that
    // the dialog opened.
    int zeichnungenBeimStart = -1;
    // `wnd` is read when the dialog opens, not here; Starte sets it before it shows the frame, so
    // it is valid by the first paint.
    dialoge.beimStart = [&] { zeichnungenBeimStart = wnd->Zeichnungen(); };
    Starte();
    EXPECT_EQ(dialoge.starts, 1);
    EXPECT_GE(zeichnungenBeimStart, 1);
    EXPECT_EQ(StartAktion, 99);
    // A second paint must not open the dialog again, although the first one did.
    wnd->viewport()->repaint();
    QApplication::processEvents();
    EXPECT_EQ(dialoge.starts, 1);
}

TEST_F(FensterTest, StartDialogSwitchedOffInTheSettingsStillOpensByCommand) {
    // The entry works in reverse of its name: "1" suppresses the dialog. It is written before
    // Starte, because the start decides by it.
    platform::writePrivateProfileString("Optionen", "Startdialog", "1", Project::IniPfad());
    Starte();
    EXPECT_EQ(dialoge.starts, 0);
    wnd->EvCommand(befehl::Startdialog);
    EXPECT_EQ(dialoge.starts, 1);
}

TEST_F(FensterTest, StartDialogChoiceOpenRunsTheOpenCommand) {
    Starte();
    // Set after Starte, so the dialog at the start closed without a choice and only the one opened
    // by command picks 4. The open queue is empty, so the file dialog is counted and then
    // cancelled.
    dialoge.beimStart = [] { StartAktion = 4; };
    wnd->EvCommand(befehl::Startdialog);
    EXPECT_EQ(dialoge.oeffnenAufrufe, 1);
    // "Weiter" after that choice opens nothing: the next paint set the action back.
    wnd->viewport()->repaint();
    // The second dialog makes no choice. If 4 were still in StartAktion, the open count would
    // become 2.
    dialoge.beimStart = nullptr;
    wnd->EvCommand(befehl::Startdialog);
    EXPECT_EQ(dialoge.oeffnenAufrufe, 1);
}

// The start dialog's check box is written as the dialog closes: opening a project right after it
// (with the dialog's own button, or "Weiter" and then Öffnen), which reads the settings file
// again, keeps the choice, and so does the next program start.
TEST_F(FensterTest, TheStartDialogsChoiceOutlivesAnOpenAndARestart) {
    const std::filesystem::path datei = dir.file("erkl.00");
    {
        // Written by the engine before any window exists; the block ends the project before the
        // program starts its own.
        Project projekt(1);
        projekt.Kopf->SetFeldText(6, "Mustermann");
        ASSERT_TRUE(projekt.Speichere(datei));
    }
    // Both directions are covered, because a setting that is only ever ticked would not show
    // whether a cleared box is written as well.
    const struct {
        const char* name;
        int vorher;    // the setting in the file before
        int gewaehlt;  // the check box as the dialog closes
        bool mitKnopf; // "Ein vorhandenes Projekt öffnen"; else "Weiter", then Öffnen
    } faelle[] = {
        {"ticked, then its open button", 0, 1, true},
        {"ticked, Weiter, then Oeffnen", 0, 1, false},
        {"cleared, then its open button", 1, 0, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(platform::writePrivateProfileString("Optionen", "Startdialog", std::to_string(f.vorher),
                                                        Project::IniPfad()));
        // A program just started.
        StartAktion = 0;
        StartdialogAus = 0;
        dialoge.starts = 0;
        // The callback plays the user: it sets the box and, for the open button, the choice 4. It
        // holds a reference to the loop's case, so it is removed before the case ends.
        dialoge.beimStart = [&f] {
            StartdialogAus = f.gewaehlt;
            if (f.mitKnopf) {
                StartAktion = 4;
            }
        };
        dialoge.oeffnen = {datei};
        Starte();
        // With 1 in the file the start opens no dialog, so the command opens it; in each case the
        // dialog has then run exactly once.
        if (f.vorher != 0) {
            wnd->EvCommand(befehl::Startdialog);
        }
        ASSERT_EQ(dialoge.starts, 1);
        // The button case has already opened the file through choice 4; a second command would
        // find the queue empty.
        if (!f.mitKnopf) {
            wnd->EvCommand(befehl::Oeffnen);
        }
        ASSERT_EQ(wnd->Dateiname(), datei.string());
        EXPECT_EQ(StartdialogAus, f.gewaehlt);
        // The default of -1 tells a missing entry from a written 0.
        EXPECT_EQ(platform::getPrivateProfileInt("Optionen", "Startdialog", -1, Project::IniPfad()),
                  f.gewaehlt);

        app.reset();
        // The restart happens in the same process, where globals keep their values. Zeroing
        // StartdialogAus makes sure that the next start can know the choice only from the file.
        StartAktion = 0;
        StartdialogAus = 0;
        dialoge.beimStart = nullptr;
        dialoge.starts = 0;
        Starte();
        // In the third case the file held 1 and the box was cleared to 0, so the next start opens
        // the dialog once; in the first two it held 0, became 1, and the next start opens none.
        EXPECT_EQ(dialoge.starts, f.gewaehlt == 1 ? 0 : 1) << "the next start";
        app.reset();
    }
}

TEST_F(FensterTest, ZoomStepsBetween250And5000) {
    Starte();
    // ZoomIn lowers the value. Ten steps are more than the way down to 250, so the last ones have
    // to stop at the limit.
    for (int i = 0; i < 10; ++i) {
        wnd->EvCommand(befehl::ZoomIn);
    }
    EXPECT_EQ(ZoomWerte.ZoomX, 250);
    EXPECT_EQ(ZoomWerte.ZoomY, 250);
    // Two steps of 250 lead from 250 over 500 to 750. The scroll units and ranges below belong to
    // this zoom, so they are checked before it changes again.
    wnd->EvCommand(befehl::ZoomOut);
    wnd->EvCommand(befehl::ZoomOut);
    EXPECT_EQ(ZoomWerte.ZoomX, 750);
    EXPECT_EQ(wnd->ScrollEinheitX(), 13);
    EXPECT_EQ(wnd->ScrollEinheitY(), 13);
    EXPECT_EQ(wnd->ScrollBereichX(), 120);
    EXPECT_EQ(wnd->ScrollBereichY(), 116);
    // At 250 a step, 17 steps lead from 750 to 5000; the other 13 press against the upper limit.
    for (int i = 0; i < 30; ++i) {
        wnd->EvCommand(befehl::ZoomOut);
    }
    EXPECT_EQ(ZoomWerte.ZoomX, 5000);
    EXPECT_EQ(ZoomWerte.ZoomY, 5000);
}

TEST_F(FensterTest, PageOffsetAtZoom1000Unscrolled) {
    Starte();
    // The offset is subtracted from page pixels, so -47 puts the top of the page 47 pixels below
    // the top of the viewport.
    EXPECT_EQ(wnd->GetSeitenOffset(), QPoint(0, -47));
}

TEST_F(FensterTest, HomeMovesTheCaretWhenShownAndScrollsWhenHidden) {
    Starte();
    // Typing leaves the caret at index 3, so that Home has a way to go. The scroll value 5 then
    // shows which of its two meanings the key had.
    Tippe(QStringLiteral("Abc"));
    wnd->horizontalScrollBar()->setValue(5);
    Taste(Qt::Key_Home);
    EXPECT_EQ(Form().GetCaretIndex(6), 0);
    EXPECT_EQ(wnd->horizontalScrollBar()->value(), 5);
    // Hiding the caret is the only difference: the same key now scrolls back to 0, and Down
    // scrolls by one unit.
    wnd->VersteckeCaret();
    Taste(Qt::Key_Home);
    EXPECT_EQ(wnd->horizontalScrollBar()->value(), 0);
    Taste(Qt::Key_Down);
    EXPECT_EQ(wnd->verticalScrollBar()->value(), 1);
}

TEST_F(FensterTest, ShowingAPointScrollsOnlyWhenItLiesOutside) {
    Starte();
    const QRect sichtbar = wnd->viewport()->rect();
    // The last visible row is height - 1, so this point lies one pixel below it and still counts
    // as shown. Five pixels further down, the view has to scroll.
    wnd->ZeigePunkt(QPoint(10, sichtbar.height()));
    EXPECT_EQ(wnd->verticalScrollBar()->value(), 0);
    wnd->ZeigePunkt(QPoint(10, sichtbar.height() + 5));
    EXPECT_GT(wnd->verticalScrollBar()->value(), 0);
}

TEST_F(FensterTest, TypingGoesIntoTheCurrentFieldAndMarksTheProject) {
    Starte();
    Tippe(QStringLiteral("Mustermann"));
    EXPECT_EQ(Form().GetFeldText(6), "Mustermann");
    EXPECT_TRUE(AktuellesProjekt->IsModified());
    // The caret stands behind the last character, so Backspace takes the second "n" and nothing
    // else.
    Taste(Qt::Key_Backspace);
    EXPECT_EQ(Form().GetFeldText(6), std::string("Musterman"));
}

TEST_F(FensterTest, ClickPutsTheCaretAtTheClickedCharacter) {
    Starte();
    Klick(FeldPunkt(10));
    ASSERT_EQ(Feld(), 10);
    Tippe(QStringLiteral("Kaufmann"));
    Taste(Qt::Key_Home);
    for (int i = 0; i < 3; ++i) {
        Taste(Qt::Key_Right);
    }
    // The caret's own position after three characters serves as the reference, so the test does
    // not depend on the widths of the font.
    const QPoint nachDrei = wnd->CaretPos();
    // Another field has to be current in between; otherwise the caret would already stand at index
    // 3 and the click would prove nothing.
    Klick(FeldPunkt(11));
    ASSERT_EQ(Feld(), 11);
    // One pixel to the right of the boundary is still nearest to it, so the index is 3 again and
    // the caret returns to the same pixel.
    Klick(QPoint(nachDrei.x() + 1, FeldPunkt(10).y()));
    EXPECT_EQ(Feld(), 10);
    EXPECT_EQ(Form().GetCaretIndex(10), 3);
    EXPECT_EQ(wnd->CaretPos(), nachDrei);
    EXPECT_TRUE(wnd->CaretSichtbar());
    // Near the right edge, far behind the text, the index stops at the length of "Kaufmann", which
    // is 8.
    Klick(FeldPunkt(10, 0.99));
    EXPECT_EQ(Form().GetCaretIndex(10), 8);
}

TEST_F(FensterTest, ClickOutsideEveryFieldKeepsTheCurrentField) {
    Starte();
    // This point lies near the left edge, beside the fields.
    Klick(QPoint(2, 60));
    EXPECT_EQ(Feld(), 6);
    EXPECT_FALSE(AktuellesProjekt->IsModified());
}

TEST_F(FensterTest, AfterAClickOnAFieldThatTakesNoTypingTypingGoesNowhere) {
    struct Fall {
        int seite;
        int vorher;   // the field typed into before
        int geklickt; // a field with a hint, passed over
        const char* was;
    };
    // The other fields with hints open their dialogs (see the tests of the special fields).
    const Fall faelle[] = {
        {2, 51, 58, "result field"},
    };
    Starte();
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        // Pages wrap around, so going forward reaches the wanted page from whatever page is shown.
        while (Form().AktuelleSeite != fall.seite) {
            wnd->EvCommand(befehl::NaechsteSeite);
        }
        Klick(FeldPunkt(fall.vorher));
        ASSERT_EQ(Feld(), fall.vorher);
        Tippe(QStringLiteral("1"));
        Klick(FeldPunkt(fall.geklickt));
        // 0 means that no field is current; the old field does not stay the target of the
        // keyboard.
        EXPECT_EQ(Feld(), 0);
        EXPECT_FALSE(wnd->CaretSichtbar());
        EXPECT_FALSE(CaretAktiv);
        Tippe(QStringLiteral("2"));
        Taste(Qt::Key_Backspace);
        EXPECT_EQ(Form().GetFeldText(fall.vorher), "1");
        EXPECT_EQ(Form().GetFeldText(fall.geklickt), "");
        // A dialog in between does not bring the caret back into a field.
        wnd->EvCommand(befehl::Passworteingabe);
        EXPECT_FALSE(wnd->CaretSichtbar());
        // A click on a plain field enters it again.
        Klick(FeldPunkt(fall.vorher, 0.99));
        EXPECT_EQ(Feld(), fall.vorher);
        EXPECT_TRUE(wnd->CaretSichtbar());
        Tippe(QStringLiteral("3"));
        EXPECT_EQ(Form().GetFeldText(fall.vorher), "13");
    }
}

TEST_F(FensterTest, TheCaretFollowsItsFieldWhenTheViewScrollsOrZooms) {
    Starte();
    Klick(FeldPunkt(10));
    Tippe(QStringLiteral("Kaufmann"));
    Taste(Qt::Key_Home);
    for (int i = 0; i < 3; ++i) {
        Taste(Qt::Key_Right);
    }
    // Where the caret of field 10 stands at the character it is at, for the view as it is now.
    auto amFeld = [this] {
        PixelKontext kontext;
        const QPoint o = wnd->GetSeitenOffset();
        const platform::Point p = Form().GetCaretPunkt(kontext.dc(), 10, o.x(), o.y());
        return QPoint(p.x, p.y);
    };
    ASSERT_EQ(wnd->CaretPos(), amFeld());

    wnd->verticalScrollBar()->setValue(7);
    wnd->horizontalScrollBar()->setValue(3);
    EXPECT_EQ(wnd->CaretPos(), amFeld());
    // An angle delta of -120 is one notch towards the user, which scrolls down. The event goes to
    // the viewport, where a scroll area expects the wheel.
    QWheelEvent rad(QPointF(50, 50), wnd->viewport()->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, -120),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(wnd->viewport(), &rad);
    EXPECT_GT(wnd->verticalScrollBar()->value(), 7);
    EXPECT_EQ(wnd->CaretPos(), amFeld());
    wnd->EvCommand(befehl::ZoomIn);
    EXPECT_EQ(wnd->CaretPos(), amFeld());
    // Two steps out after one step in: the caret is checked below and above the zoom at the start.
    wnd->EvCommand(befehl::ZoomOut);
    wnd->EvCommand(befehl::ZoomOut);
    EXPECT_EQ(wnd->CaretPos(), amFeld());

    // Scrolled out of view, the caret is not in the window; typing still goes into its field.
    wnd->verticalScrollBar()->setValue(wnd->verticalScrollBar()->maximum());
    EXPECT_FALSE(wnd->viewport()->rect().intersects(QRect(wnd->CaretPos(), QSize(2, kCaretHoehe))));
    // The caret is still at index 3, so the "X" goes between "Kau" and "fmann" although nobody
    // sees it.
    Tippe(QStringLiteral("X"));
    EXPECT_EQ(Form().GetFeldText(10), "KauXfmann");
}

TEST_F(FensterTest, ClickOnAFieldWithAHintOpensItsDialogInsteadOfEnteringIt) {
    Starte();
    Klick(FeldPunkt(9)); // religion
    // No callback is set, so the dialog closes without input, and the caret goes on to field 10
    // instead of staying in 9.
    EXPECT_EQ(dialoge.religionen, 1);
    EXPECT_EQ(Feld(), 10);
    EXPECT_TRUE(wnd->CaretSichtbar());
}

TEST_F(FensterTest, TabReturnAndShiftTabMoveAndPassOverFieldsWithHints) {
    Starte();
    Klick(FeldPunkt(8));
    ASSERT_EQ(Feld(), 8);
    Taste(Qt::Key_Tab);
    EXPECT_EQ(Feld(), 10); // field 9 (religion) passed over
    Taste(Qt::Key_Return);
    EXPECT_EQ(Feld(), 11);
    // Qt reports Shift+Tab as Key_Backtab with the Shift modifier; Key_Tab with Shift would not be
    // what the keyboard sends. Going back, field 9 is passed over as well: 11, 10, 8.
    Taste(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Feld(), 10);
    Taste(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Feld(), 8);
    EXPECT_FALSE(AktuellesProjekt->IsModified());
}

TEST_F(FensterTest, ShiftTabBeforeOnlyTaxNumberFieldsStaysInTheField) {
    Starte();
    Klick(FeldPunkt(4));
    ASSERT_EQ(Feld(), 4);
    // No field before 4 takes the caret, and the move does not wrap to the end of the form.
    Taste(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Feld(), 4);
}

TEST_F(FensterTest, RefusedControlKeysBeepAndChangeNothing) {
    Starte();
    Tippe(QStringLiteral("Abc"));
    // Counted from here, since earlier steps may have beeped; each of the two refused keys has to
    // add one.
    const int vorher = dienste.beeps;
    Taste(Qt::Key_A, Qt::ControlModifier);
    Taste(Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(dienste.beeps, vorher + 2);
    EXPECT_EQ(Form().GetFeldText(6), "Abc");
    EXPECT_EQ(Feld(), 6);
}

TEST_F(FensterTest, AKeyIntoAFullFieldBeepsAndHidesTheCaret) {
    Starte();
    Klick(FeldPunkt(12)); // postcode, five characters
    Tippe(QStringLiteral("12345"));
    // A full field keeps the caret: the fifth digit does not move on to the next field, unlike in
    // the day and month field further down.
    EXPECT_EQ(Feld(), 12);
    const int vorher = dienste.beeps;
    Tippe(QStringLiteral("6"));
    EXPECT_EQ(dienste.beeps, vorher + 1);
    EXPECT_EQ(Form().GetFeldText(12), "12345");
    EXPECT_FALSE(wnd->CaretSichtbar());
    // The field stayed current while its caret was hidden, so Backspace still works on it, removes
    // the "5" and shows the caret again.
    Taste(Qt::Key_Backspace);
    EXPECT_TRUE(wnd->CaretSichtbar());
    EXPECT_EQ(Form().GetFeldText(12), "1234");
}

TEST_F(FensterTest, CharactersThatShareCursorKeyCodesAreTyped) {
    Starte();
    Klick(FeldPunkt(10));
    // As character codes these are 35, 36, 37, 39 and 46, which Windows also uses as key codes for
    // End, Home, Left, Right and Delete. A handler that mixed the two would move the caret or
    // delete instead of inserting.
    Tippe(QStringLiteral("#$%'."));
    EXPECT_EQ(Form().GetFeldText(10), "#$%'.");
    // Keypad cursor keys move the caret and insert nothing.
    QTest::keyClick(wnd, Qt::Key_Home, Qt::KeypadModifier);
    EXPECT_EQ(Form().GetCaretIndex(10), 0);
    EXPECT_EQ(Form().GetFeldText(10), "#$%'.");
}

TEST_F(FensterTest, TabInTheLastFieldOfTheFormStops) {
    Starte();
    // Three steps lead from page 0 to page 3, the last of the four.
    for (int i = 0; i < 3; ++i) {
        wnd->EvCommand(befehl::NaechsteSeite);
    }
    const int letztes = Form().GetLetztesFeld();
    // Set directly, without a click; Tab needs only the current field number.
    Form().AktuellesFeld = letztes;
    // Emptied so that the only message counted below is the one that Tab causes.
    dienste.messages.clear();
    Taste(Qt::Key_Tab);
    EXPECT_EQ(Feld(), letztes);
    ASSERT_EQ(dienste.messages.size(), 1u);
    EXPECT_EQ(dienste.messages[0].text, "Ende des Formulars erreicht");
    EXPECT_EQ(dienste.messages[0].caption, "ESt 1 A");
}

TEST_F(FensterTest, DayMonthFieldCarriesOverToItsSecondHalf) {
    Starte();
    wnd->EvCommand(befehl::NaechsteSeite);
    ASSERT_EQ(Form().AktuelleSeite, 1);
    Klick(FeldPunkt(47));
    ASSERT_EQ(Feld(), 47);
    // All four digits stay in the text of field 47; the fourth one completes it and moves the
    // caret to 48 without a Tab.
    Tippe(QStringLiteral("0104"));
    EXPECT_EQ(Form().GetFeldText(47), "0104");
    EXPECT_EQ(Feld(), 48);
}

TEST_F(FensterTest, AcceleratorsWorkWhateverTheEnablersSay) {
    Starte();
    // Qt does not trigger a disabled action by its shortcut, so Ctrl+N can turn the page only if
    // the keys are handled apart from the action's state.
    rahmen->Aktion(befehl::NaechsteSeite)->setEnabled(false);
    Taste(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(Form().AktuelleSeite, 1);
    // Alt with the arrow keys turns pages as well: the page goes from 1 to 2 and back to 1.
    Taste(Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(Form().AktuelleSeite, 2);
    Taste(Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(Form().AktuelleSeite, 1);
    Taste(Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ((*AktuellesProjekt->Optionen)[Option::LeereFelder], 1);
}

TEST_F(FensterTest, PagesAreCyclicAndTheCaretGoesToTheFirstInputField) {
    Starte();
    wnd->EvCommand(befehl::NaechsteSeite);
    EXPECT_EQ(Feld(), 42);
    // The page has changed, but the title is set by the next paint and until then still shows the
    // old number.
    EXPECT_EQ(rahmen->windowTitle(), QStringLiteral("Formular ESt 1 A - 1. Exemplar - Seite 1 von 4"));
    wnd->viewport()->repaint();
    EXPECT_EQ(rahmen->windowTitle(), QStringLiteral("Formular ESt 1 A - 1. Exemplar - Seite 2 von 4"));
    // From page 1 three steps lead over 2 and 3 to 0, and one step back from 0 leads to 3.
    wnd->EvCommand(befehl::NaechsteSeite);
    wnd->EvCommand(befehl::NaechsteSeite);
    wnd->EvCommand(befehl::NaechsteSeite);
    EXPECT_EQ(Form().AktuelleSeite, 0);
    EXPECT_EQ(Feld(), 6);
    wnd->EvCommand(befehl::VorherigeSeite);
    EXPECT_EQ(Form().AktuelleSeite, 3);
}

TEST_F(FensterTest, FormMovesWithOnlyTheMantelbogenStayAndKeepTheMasterData) {
    Starte();
    Tippe(QStringLiteral("Mustermann"));
    // With a single form the move ends on the form it came from; the name must survive that round
    // trip, and so it must when the form is chosen by its menu command.
    Taste(Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(Form().Art, 0);
    EXPECT_EQ(Feld(), 6);
    EXPECT_EQ(Form().GetFeldText(6), "Mustermann");
    wnd->EvCommand(Project::GetFormularKommando(0, 0, 0));
    EXPECT_EQ(Form().AktuelleSeite, 0);
    EXPECT_EQ(Form().GetFeldText(6), "Mustermann");
    // A form item of a form the project does not hold selects the head.
    wnd->EvCommand(Project::GetFormularKommando(7, 0, 0));
    EXPECT_EQ(Form().Art, 0);
}

TEST_F(FensterTest, ClosingAsksTheSaveQuestionOnlyForAModifiedProject) {
    Starte();
    // An unchanged project may close without any message, so no answer is queued.
    EXPECT_TRUE(wnd->CanClose());
    EXPECT_TRUE(dienste.messages.empty());
    Tippe(QStringLiteral("X"));
    // Answers are used up one by one, so each attempt to close has its own queued right before it:
    // Cancel, Yes, No.
    dienste.queueAnswer(platform::Answer::Cancel);
    EXPECT_FALSE(rahmen->close());
    ASSERT_EQ(dienste.messages.size(), 1u);
    EXPECT_EQ(dienste.messages[0].text, kSpeicherFrage);
    EXPECT_EQ(dienste.messages[0].caption, "Kalventorianum 2000");
    EXPECT_EQ(dienste.messages[0].buttons, platform::Buttons::YesNoCancel);
    // Yes on an unnamed project opens the save dialog; cancelling it keeps the program open.
    dienste.queueAnswer(platform::Answer::Yes);
    EXPECT_FALSE(rahmen->close());
    ASSERT_EQ(dialoge.speicherTitel.size(), 1u);
    EXPECT_EQ(dialoge.speicherTitel[0], "Datei speichern");
    dienste.queueAnswer(platform::Answer::No);
    EXPECT_TRUE(rahmen->close());
}

TEST_F(FensterTest, AFailedSaveNeverLetsTheProgramClose) {
    Starte();
    Tippe(QStringLiteral("X"));
    dienste.queueAnswer(platform::Answer::Yes);
    // The folder "fehlt" does not exist, so the write has to fail after the dialog was answered
    // properly.
    dialoge.speichern.push_back(dir.path() / "fehlt" / "weg.00");
    EXPECT_FALSE(rahmen->close());
    // The unsaved input is still marked as a change, so another attempt to close would ask again.
    EXPECT_TRUE(AktuellesProjekt->IsModified());
    EXPECT_FALSE(ProjektGespeichert);
    // At least the save question and the error message; the error has to be the last.
    ASSERT_GE(dienste.messages.size(), 2u);
    EXPECT_NE(dienste.messages.back().text.find("konnte nicht gespeichert werden"), std::string::npos);
}

TEST_F(FensterTest, ExitAsksTheSaveQuestionOnce) {
    Starte();
    Tippe(QStringLiteral("X"));
    // One answer only: if both the command and the closing of the frame asked, the second question
    // would show in the count.
    dienste.queueAnswer(platform::Answer::No);
    wnd->EvCommand(befehl::Beenden);
    EXPECT_EQ(dienste.messages.size(), 1u);
    EXPECT_FALSE(rahmen->isVisible());
}

TEST_F(FensterTest, FrameHasToolBarInOrderAndHiddenErrorBars) {
    Starte();
    std::vector<int> ids;
    for (QAction* a : rahmen->Werkzeuge()->actions()) {
        // Each action is turned back into its command number: 0 for a separator, -1 for an action
        // that belongs to no command of the list. Comparing the whole vectors then checks order,
        // separators and strays at once.
        int id = a->isSeparator() ? 0 : -1;
        for (int befehl : Werkzeugleiste()) {
            id = befehl != 0 && rahmen->Aktion(befehl) == a ? befehl : id;
        }
        ids.push_back(id);
    }
    EXPECT_EQ(ids, Werkzeugleiste());
    for (QToolBar* balken : rahmen->FehlerBalken()) {
        EXPECT_FALSE(balken->isVisible());
    }
    EXPECT_EQ(rahmen->Popup(6)->title(), QStringLiteral("&Hilfe "));
}

// In the menu bar and within each of its popups, no two items share an access letter.
TEST_F(FensterTest, NoTwoItemsOfAMenuShareAnAccessLetter) {
    Starte();
    const QList<QAction*> popups = rahmen->menuBar()->actions();
    EXPECT_EQ(popups.size(), 7);
    // The helper returns the letters found more than once, so an empty text means there are none.
    EXPECT_EQ(testing_support::MehrfacheZugriffsbuchstaben(popups), "");
    for (const QAction* popup : popups) {
        // Fatal, because the next line goes through the menu's pointer.
        ASSERT_NE(popup->menu(), nullptr) << popup->text().toStdString();
        EXPECT_EQ(testing_support::MehrfacheZugriffsbuchstaben(popup->menu()->actions()), "")
            << popup->text().toStdString();
    }
}

TEST_F(FensterTest, RightClickOpensTheEditPopupOverAFieldAndTheFormsPopupElsewhere) {
    Starte();
    wnd->EvRButtonDown(FeldPunkt(10));
    EXPECT_TRUE(rahmen->Popup(1)->isVisible());
    // A popup left open would still be visible at the next check, so each one is hidden before
    // going on.
    rahmen->Popup(1)->hide();
    wnd->EvRButtonDown(QPoint(2, 60));
    EXPECT_TRUE(rahmen->Popup(2)->isVisible());
    rahmen->Popup(2)->hide();
    // The right click on field 10 opened a menu but did not make that field current.
    EXPECT_EQ(Feld(), 6);
}

TEST_F(FensterTest, PasswordDeleteIsEnabledOnlyWithAPassword) {
    Starte();
    EXPECT_FALSE(wnd->IstAktiv(befehl::Passwortloeschen));
    // Set directly, without the dialog; IstAktiv works from the current state, so no refresh is
    // needed in between.
    AktuellesPasswort = "geheim1";
    EXPECT_TRUE(wnd->IstAktiv(befehl::Passwortloeschen));
    dienste.queueAnswer(platform::Answer::Ok);
    wnd->EvCommand(befehl::Passwortloeschen);
    EXPECT_TRUE(AktuellesPasswort.empty());
    // The question comes first, and the confirmation follows once it was answered with Ok.
    ASSERT_EQ(dienste.messages.size(), 2u);
    EXPECT_EQ(dienste.messages[0].text, "Passwort löschen?");
    EXPECT_EQ(dienste.messages[1].text, "Das Passwort wurde gelöscht!");
}

// The password decides how the file is written: a new one, or one deleted, is a change of the
// project. Save is enabled, closing asks, and Yes writes the file with the new password; the same
// password again changes nothing.
TEST_F(FensterTest, APasswordSetOrDeletedOnAnUnchangedProjectReachesTheFile) {
    struct Fall {
        const char* name;
        std::string gespeichertMit;
        bool loeschen; // else set `neu` through the password dialog
        std::string neu;
        bool geaendert;
    };
    // The last case guards the other side: a password dialog that was merely opened and confirmed
    // must not cause a save question.
    const Fall faelle[] = {
        {"set on a plain file", "", false, "Geheim2000", true},
        {"deleted on a protected file", "Geheim2000", true, "", true},
        {"changed on a protected file", "Geheim2000", false, "Anders2000", true},
        {"the same password again", "Geheim2000", false, "Geheim2000", false},
    };
    Starte();
    int nr = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // An answer left over from an earlier case would be given to the wrong question here.
        dienste.answers.clear();
        const std::filesystem::path pfad = dir.file("passwort" + std::to_string(++nr) + ".00");
        wnd->EvCommand(befehl::Neu);
        Tippe(QStringLiteral("Mustermann"));
        // Set after New and before the save, so that the file on disk starts out in the form the
        // case asks for.
        AktuellesPasswort = f.gespeichertMit;
        dialoge.speichern.push_back(pfad);
        wnd->EvCommand(befehl::SpeichernUnter);
        // The baseline has to hold first: saved, unchanged and written as the case says. Without
        // it the checks below would say nothing about the password change.
        ASSERT_FALSE(AktuellesProjekt->IsModified());
        ASSERT_EQ(IstKlartext(pfad), f.gespeichertMit.empty());

        if (f.loeschen) {
            dienste.queueAnswer(platform::Answer::Ok);
            wnd->EvCommand(befehl::Passwortloeschen);
        } else {
            dialoge.beimPasswort = [&f] { AktuellesPasswort = f.neu; };
            wnd->EvCommand(befehl::Passworteingabe);
            dialoge.beimPasswort = nullptr;
        }
        // For the deletion `neu` is empty, so one check covers both ways.
        ASSERT_EQ(AktuellesPasswort, f.neu);
        EXPECT_EQ(AktuellesProjekt->IsModified(), f.geaendert);
        rahmen->AktualisiereBefehle();
        EXPECT_EQ(rahmen->Aktion(befehl::Speichern)->isEnabled(), f.geaendert);

        dienste.messages.clear();
        // An answer is queued only where a question is due; in the unchanged case no text at all
        // may appear.
        if (f.geaendert) {
            dienste.queueAnswer(platform::Answer::Yes);
        }
        EXPECT_TRUE(wnd->CanClose());
        EXPECT_EQ(dienste.texts(),
                  f.geaendert ? std::vector<std::string>{kSpeicherFrage} : std::vector<std::string>{});
        EXPECT_FALSE(AktuellesProjekt->IsModified());
        // Yes has rewritten the file, so its form on disk now follows the new password: plain
        // after the deletion, not plain in the other cases.
        EXPECT_EQ(IstKlartext(pfad), f.neu.empty());

        // The file opens with the password it was written with.
        wnd->EvCommand(befehl::Neu);
        // Without this the password still in memory could open the file, and the prompt would not
        // be tried.
        AktuellesPasswort.clear();
        abfrage.antworten = {f.neu};
        dialoge.oeffnen.push_back(pfad);
        wnd->EvCommand(befehl::Oeffnen);
        EXPECT_TRUE(ProjektGespeichert);
        EXPECT_EQ(Form().GetFeldText(6), "Mustermann");
        // A plain file needs no password, so its queued answer may be left over.
        abfrage.antworten.clear();
    }
}

// The password is offered once the file is chosen, right before the write: a cancelled save dialog
// offers none. The password given is a change too: when the write then fails, the project stays
// marked modified, and the next save writes the file protected.
TEST_F(FensterTest, APasswordGivenBeforeAFailedSaveKeepsTheProjectModified) {
    Starte();
    const std::filesystem::path pfad = dir.file("klar.00");
    Tippe(QStringLiteral("Mustermann"));
    dialoge.speichern.push_back(pfad);
    wnd->EvCommand(befehl::SpeichernUnter);
    ASSERT_FALSE(AktuellesProjekt->IsModified());
    // The first save already offers the password once; with no callback set it stays empty and the
    // file becomes plain.
    ASSERT_EQ(dialoge.passworte, 1);

    dialoge.beimPasswort = [] { AktuellesPasswort = "Geheim2000"; };
    // The callback would set a password if it ran. The count staying at 1 and the project staying
    // unchanged show that a cancelled save never reaches it.
    dialoge.speichern.push_back(std::nullopt);
    wnd->EvCommand(befehl::SpeichernUnter);
    EXPECT_EQ(dialoge.passworte, 1);
    EXPECT_FALSE(AktuellesProjekt->IsModified());

    dialoge.speichern.push_back(pfad);
    {
        // The failure lasts as long as this object lives; leaving the block lets the later save
        // succeed.
        const platform::InjectedWriteFailure voll(platform::WriteStep::Write);
        wnd->EvCommand(befehl::SpeichernUnter);
    }
    dialoge.beimPasswort = nullptr;
    // Two offers for three saves, because the cancelled one made none.
    EXPECT_EQ(dialoge.passworte, 2);
    EXPECT_TRUE(AktuellesProjekt->IsModified());
    // The failed write left the earlier file as it was, still plain.
    EXPECT_TRUE(IstKlartext(pfad));
    dienste.queueAnswer(platform::Answer::Yes);
    EXPECT_TRUE(wnd->CanClose());
    // The question is the last message, so no error followed it and the save it led to went
    // through.
    EXPECT_EQ(dienste.messages.back().text, kSpeicherFrage);
    EXPECT_FALSE(IstKlartext(pfad));
}

TEST_F(FensterTest, SaveIsEnabledWhileTheProjectIsModified) {
    Starte();
    // The enabled state is brought up to date by this call, so it is made again after the typing;
    // the action would otherwise be checked in its earlier state.
    rahmen->AktualisiereBefehle();
    EXPECT_FALSE(rahmen->Aktion(befehl::Speichern)->isEnabled());
    Tippe(QStringLiteral("X"));
    rahmen->AktualisiereBefehle();
    EXPECT_TRUE(rahmen->Aktion(befehl::Speichern)->isEnabled());
    EXPECT_EQ(
        rahmen->Aktion(befehl::Speichern)->statusTip(),
        QStringLiteral("Die bearbeitete bzw. geänderte Steuererklärung unter dem vorgegebenen Dateinamen "
                       "speichern"));
}

} // namespace
} // namespace quastor_test
