/*
 * Drives the main window by clicks, keys and commands and checks what happens when the caret comes
 * to a field that a dialog or the transmission module fills. A click or Tab leads to such a field,
 * its dialog or module call runs inside that key or mouse press, and then the caret moves on. The
 * hooks and counters in dialoge, the message list and beeps in dienste, and the module's log tell
 * the tests what ran on the way. Hooks, queued answers and module scripts must therefore be in
 * place before the click or key that uses them. Later suites build the two dialogs directly on the
 * window, and the last test needs no window at all.
 */
#include "tests/quastor2000/ui/fenster_fixture.h"

#include "quastor2000/engine/globale.h"
#include "quastor2000/engine/katalog.h"
#include "quastor2000/ui/befehle.h"
#include "quastor2000/ui/feld_dialoge.h"
#include "quastor2000/ui/module_aufruf.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

#include <QKeyEvent>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

// The special fields of the forms: the religion list, the field edit dialog of the prompts, and the
// transmission module's dialog with every code it may answer, the update data included.
namespace quastor_test {
namespace {

using namespace quastor;

// Compared as a part of the message, so the text around it may vary.
constexpr const char* kZubraFehlt =
    "Die Datei zubra98.dll, ein Bestandteil des Varnek Telemoduls wurde nicht "
    "gefunden.";

class Sonderfelder : public FensterTest {
protected:
    // The search covers the form shown at the moment of the call. A number found this way is good
    // for that form only and has to be looked up again once another form is current.
    int Index(const std::string& kenn) const {
        return Form().FindFeldNummerByKenn(kenn, Form().AnzahlFelder);
    }
    // Turns to the page of field n.
    void ZurSeiteVon(int n) {
        // A field already on the current page sends no command. Pages are turned forward only and
        // at most four times; if the field is still not reached, the loop ends silently, and the
        // checks of the calling test have to notice it.
        for (int i = 0; i < 4 && (n < Form().GetErstesFeldDerSeite() || n > Form().GetLetztesFeldDerSeite());
             ++i) {
            wnd->EvCommand(befehl::NaechsteSeite);
        }
    }
    // An empty teil is found in every text, so a test that expects no message has to check for
    // that separately.
    bool Enthaelt(const std::string& text, const std::string& teil) const {
        return text.find(teil) != std::string::npos;
    }
};

TEST_F(Sonderfelder, TheReligionListWritesTheCodeAndTheCaretMovesToTheNextPlainField) {
    Starte();
    // The hook runs inside the click below, while field 9 is current, and works a real
    // ReligionDialog in place of a user. Klick returns only after the hook is done, so the checks
    // in here come before those after the click.
    dialoge.beimReligion = [this] {
        ReligionDialog dialog(wnd);
        EXPECT_EQ(Feld(), 9);
        EXPECT_FALSE(wnd->CaretErzeugt()); // destroyed while a dialog runs
        // Rows count from 0, so 16 is the last of the seventeen entries. It writes the code "10",
        // because the list is not in the order of its codes.
        dialog.Liste()->setCurrentRow(16);
        EXPECT_EQ(dialog.Liste()->currentItem()->text(), QStringLiteral("sonstige"));
        dialog.CmOk();
    };
    Klick(FeldPunkt(9));
    EXPECT_EQ(dialoge.religionen, 1);
    EXPECT_EQ(Form().GetFeldText(9), "10");
    EXPECT_TRUE(AktuellesProjekt->IsModified());
    EXPECT_EQ(Feld(), 10);
    EXPECT_TRUE(wnd->CaretSichtbar());
}

// Field 9 lies between the plain fields 8 and 10. Tab from 8 opens its dialog and goes on to 10,
// Shift+Tab from 10 opens it again and goes on to 8, so the direction of the walk outlasts the
// dialog. With no hook set the dialogs are only counted, which is why the project stays
// unmodified.
TEST_F(Sonderfelder, TabAndShiftTabOpenTheDialogOfEachSpecialFieldOnTheirWay) {
    Starte();
    Klick(FeldPunkt(8));
    Taste(Qt::Key_Tab);
    EXPECT_EQ(dialoge.religionen, 1);
    EXPECT_EQ(Feld(), 10);
    Taste(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(dialoge.religionen, 2);
    EXPECT_EQ(Feld(), 8);
    EXPECT_FALSE(AktuellesProjekt->IsModified());
}

TEST_F(Sonderfelder, TabThroughARowOfSpecialFieldsOpensEachDialogInTurn) {
    ModuleBereitstellen();
    // Code 900 means cancelled: the country stays as it is, no message comes, and the walk goes on
    // to the next field.
    Skript("VarnekDialog=900");
    Starte();
    const int vorher = Index("1011040101");
    ZurSeiteVon(vorher);
    Klick(FeldPunkt(vorher));
    ASSERT_EQ(Feld(), vorher);
    Taste(Qt::Key_Tab);
    EXPECT_EQ(dialoge.feldBearbeitungen, 4); // three prompts before the country, one after it
    const std::string protokoll = Protokoll();
    // The log gets one line for each call of the module, so a single line break proves a single
    // call.
    EXPECT_EQ(std::count(protokoll.begin(), protokoll.end(), '\n'), 1);
    EXPECT_TRUE(Enthaelt(protokoll, "VarnekDialog aktion=5"));
    EXPECT_EQ(Feld(), Index("1011080401"));
}

// The check of the postcode runs before the clicked field is entered. "123" has three digits
// instead of five, so the caret stays in field 12 and the click on field 9 has no further effect.
TEST_F(Sonderfelder, AFailedCheckOfTheFieldBeingLeftOpensNoDialog) {
    Starte();
    Klick(FeldPunkt(12)); // postcode
    Tippe(QStringLiteral("123"));
    // Messages gather over the whole test; clearing them here makes the count of one below belong
    // to the click alone.
    dienste.messages.clear();
    Klick(FeldPunkt(9));
    EXPECT_EQ(dialoge.religionen, 0);
    EXPECT_EQ(Feld(), 12);
    ASSERT_EQ(dienste.messages.size(), 1u);
    EXPECT_EQ(dienste.messages[0].text, "Eingabe-Fehler!\nGeben Sie bitte eine 5-stellige Postleitzahl ein!");
}

TEST_F(Sonderfelder, APromptFieldKeepsTheWholeTextOfItsDialog) {
    Starte();
    const int n = Index("1011110301");
    ASSERT_GT(n, 0);
    ZurSeiteVon(n);
    const std::string lang(1200, 'w');
    // The lambda holds its surroundings by reference. That works because it runs inside the click
    // further down, while the long text still exists.
    dialoge.beimFeldBearbeiten = [&] {
        FieldEditDialog dialog(wnd, dienste);
        EXPECT_EQ(dialog.Hinweis()->text(),
                  QStringLiteral("Renten, andere Einkünfte, Bezüge, Vermögen (Art)"));
        // The text is set by program and not typed, so it goes in past the key handling of the
        // edit.
        dialog.Eingabe()->setPlainText(QString::fromStdString(lang));
        dialog.CmOk();
    };
    Klick(FeldPunkt(n));
    EXPECT_EQ(dialoge.feldBearbeitungen, 1);
    EXPECT_EQ(Form().GetFeldText(n), lang); // whole, beyond the 254 characters of the edit's limit
    EXPECT_TRUE(AktuellesProjekt->IsModified());
    EXPECT_EQ(Feld(), n + 1);
}

TEST_F(Sonderfelder, TheTaxNumberComesFromTheModuleIntoTheThreeFieldsAndTheCaretGoesToField4) {
    ModuleBereitstellen();
    // The numbered entries are the module's three answer buffers, and their order is not that of
    // the fields: the first, the tax number, goes to field 2, the second, the tax office, to field
    // 1, and the third to field 3.
    Skript("VarnekDialog=0\nVarnekDialog.1=2181508150\nVarnekDialog.2=Finanzamt Musterstadt\n"
           "VarnekDialog.3=21/815/08150");
    Starte();
    // Taken after the start and before the call. The module has to see this directory, as its log
    // line shows, and it must still be the current one after the call.
    const std::filesystem::path vorher = std::filesystem::current_path();
    Klick(FeldPunkt(1));
    EXPECT_EQ(Form().GetFeldText(1), "Finanzamt Musterstadt");
    EXPECT_EQ(Form().GetFeldText(2), "2181508150");
    EXPECT_EQ(Form().GetFeldText(3), "21/815/08150");
    EXPECT_TRUE(AktuellesProjekt->IsModified());
    EXPECT_EQ(Feld(), 4);
    EXPECT_TRUE(wnd->CaretSichtbar());
    EXPECT_EQ(std::filesystem::current_path(), vorher);
    EXPECT_TRUE(
        Enthaelt(Protokoll(), "VarnekDialog aktion=1 kapazitaet=999,999,999 verzeichnis=" + vorher.string()));
    EXPECT_TRUE(dienste.messages.empty());
}

// One dialog fills fields 1 to 3 together, so walking back over them must call the module once and
// not three times. No plain field lies before them, and the caret stays in field 4.
TEST_F(Sonderfelder, ShiftTabFromField4OpensTheTaxNumberDialogOnceAndStays) {
    ModuleBereitstellen();
    Skript("VarnekDialog=900");
    Starte();
    Klick(FeldPunkt(4));
    Taste(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Feld(), 4);
    const std::string protokoll = Protokoll();
    EXPECT_EQ(std::count(protokoll.begin(), protokoll.end(), '\n'), 1);
    EXPECT_TRUE(Enthaelt(protokoll, "VarnekDialog aktion=1"));
}

// Shift+Tab from a form's first input field: walking back, each special field before it opens its
// dialog; at the start of the form, where only the header lies before, the user stays where he
// was and is told so. Neither the header, which the master data fill, nor a result field ever
// becomes current: what was typed there would show and then be replaced without a word (Anlage SO,
// page 1: "BrücknerXYZ" in the surname). Over result fields the walk goes on to the plain field
// before them, on the page before where need be.
TEST_F(Sonderfelder, ShiftTabNeverEndsInTheHeaderOrAResultField) {
    Starte();
    // Entered in the first form before any Anlage is added. The Anlage SO shows it in its header
    // field 1, which gives the walk back a filled header field it could wrongly stop in.
    Form().SetFeldText(Index("1010020101"), "Brückner");
    const struct {
        const char* name;
        int art;
        int seite;
        int von;     // the form's first input field on that page
        int nach;    // the field current after Shift+Tab
        int dialoge; // the prompts passed, each with its dialog
        // Where this is true, nach equals von, since the caret has found no plain field to go to.
        bool anfang; // "Anfang des Formulars erreicht."
    } faelle[] = {
        {"ESt 1 A, page 2: over the results to the page before", 0, 1, 42, 37, 0, false},
        {"Anlage SO", 9, 0, 6, 6, 2, true},
        {"Anlage V", 11, 0, 5, 5, 1, true},
        {"Anlage AUS", 1, 0, 12, 12, 8, true},
        {"Anlage Kinder", 6, 0, 3, 3, 0, true},
        {"Anlage VL: a plain field before the prompt", 13, 0, 6, 4, 1, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // Kind 0 is the form the program starts with, so only the other kinds have to be added.
        // The project gets the form, its catalogue row counts one more open copy, and the menu is
        // removed and built anew.
        if (f.art != 0) {
            AktuellesProjekt->NewFormular(f.art);
            ++KatalogZeile(f.art).OffeneExemplare;
            wnd->EntferneFormularMenue();
            wnd->BaueFormularMenue();
        }
        wnd->EvCommand(Project::GetFormularKommando(f.art, 0, 0));
        for (int s = 0; s < f.seite; ++s) {
            wnd->EvCommand(befehl::NaechsteSeite);
        }
        // A wrong form or start field would make the checks after the key meaningless, so the test
        // stops here.
        ASSERT_EQ(Form().Art, f.art);
        ASSERT_EQ(Feld(), f.von);
        if (f.art == 9) {
            ASSERT_EQ(Form().GetFeldText(1), "Brückner");
        }
        // The cases share one running program, so messages and counter start afresh for each of
        // them.
        dienste.messages.clear();
        dialoge.feldBearbeitungen = 0;
        // A copy of all field texts before the key. After a "1" is typed below, only the field the
        // caret ended in may differ from it, so an entry landing in a header or result field would
        // show up here.
        std::vector<std::string> erwartet = Form().FeldTexte();

        Taste(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(Feld(), f.nach);
        // The first case starts on the second page, so for it this also proves that the page was
        // turned back.
        EXPECT_EQ(Form().AktuelleSeite, 0);
        EXPECT_EQ(dialoge.feldBearbeitungen, f.dialoge);
        if (f.anfang) {
            ASSERT_EQ(dienste.texts(), std::vector<std::string>{"Anfang des Formulars erreicht."});
            EXPECT_EQ(dienste.messages[0].caption, Form().Name);
        } else {
            EXPECT_TRUE(dienste.messages.empty());
        }
        Tippe(QStringLiteral("1"));
        // Fields count from 1, the vector from 0: for the first case field 37 is element 36.
        erwartet[static_cast<std::size_t>(f.nach) - 1] += "1";
        EXPECT_EQ(Form().FeldTexte(), erwartet);
        Taste(Qt::Key_Backspace); // a lone digit would not pass the check of a date
    }
}

// Whatever road leads there, a field with a hint takes no typing: an error of the library names a
// prompt, and the caret goes to the next field that takes typing; a double click on a prompt
// selects nothing; a header field made current refuses keys and pastes with the beep.
TEST_F(Sonderfelder, AFieldWithAHintTakesNoTypingOnAnyRoad) {
    ModuleBereitstellen();
    // The fourth part between the bars is the identifier of the field the error belongs to, here a
    // prompt, and the fifth is the text of the error.
    Skript("REKON2000=-1\nREKON2000.text=Fehler|x|1|1030361201|Rente unplausibel|");
    Starte();
    Vollstaendig();
    AktuellesProjekt->NewFormular(9);
    ++KatalogZeile(9).OffeneExemplare;
    wnd->EntferneFormularMenue();
    wnd->BaueFormularMenue();
    wnd->EvCommand(Project::GetFormularKommando(9, 0, 0));
    wnd->EvCommand(befehl::Plausi);
    ASSERT_TRUE(wnd->FehleranzeigeOffen);
    ASSERT_EQ(Form().Art, 9);
    EXPECT_EQ(Feld(), 6); // after the prompts "1. Rente aus" and "2. Rente aus"
    EXPECT_TRUE(wnd->CaretSichtbar());
    wnd->EvCommand(befehl::FehleranzeigeSchliessen);

    // The prompt gets a text so that a double click would have something to select; in an empty
    // field the checks for no selection would prove nothing.
    Form().SetFeldText(4, "Versorgungswerk");
    const int dialogeVorher = dialoge.feldBearbeitungen;
    Klick(FeldPunkt(4)); // the first press of the double click
    QTest::mouseDClick(wnd->viewport(), Qt::LeftButton, Qt::NoModifier, FeldPunkt(4));
    // One more and not two: the first press opens the dialog and sends the caret on to field 6,
    // and the double click that follows opens no second one.
    EXPECT_EQ(dialoge.feldBearbeitungen, dialogeVorher + 1);
    EXPECT_EQ(Form().SelektiertesFeld, 0);
    EXPECT_EQ(wnd->Zwischenspeicher().IsMarkiert(), 0);
    EXPECT_EQ(Feld(), 6);

    const std::vector<std::string> vorher = Form().FeldTexte();
    AktuellesProjekt->SetModified(false);
    // Set directly, because neither a click nor Tab would leave the caret in a header field.
    Form().AktuellesFeld = 1;
    dienste.beeps = 0;
    Tippe(QStringLiteral("XYZ"));
    Taste(Qt::Key_Backspace);
    QGuiApplication::clipboard()->setText(QStringLiteral("XYZ"));
    Taste(Qt::Key_V, Qt::ControlModifier);
    // Three beeps for X, Y and Z, one for Backspace and one for the paste, which is refused as a
    // whole and not character by character.
    EXPECT_EQ(dienste.beeps, 5);
    EXPECT_EQ(Form().FeldTexte(), vorher);
    EXPECT_FALSE(AktuellesProjekt->IsModified());
}

TEST_F(Sonderfelder, EveryCodeOfTheModulesDialogIsAnswered) {
    ModuleBereitstellen();
    // The module's answer buffer starts as 999 blanks, and a module that does not touch it hands
    // them all back as its text.
    const std::string blanks(999, ' ');
    struct Fall {
        const char* name;
        std::string skript;
        std::string feld;    // the country field afterwards
        bool geaendert;      // the modified flag afterwards
        std::string meldung; // part of the one message box; empty: none
    };
    // An entry "VarnekDialog.1=" without a value empties the buffer, while leaving the entry out
    // keeps its blanks. Only the emptied buffer makes the program ask the module for a description
    // of the code. Code 851 has its own suite below.
    const std::vector<Fall> faelle = {
        {"done", "VarnekDialog=0\nVarnekDialog.1=Frankreich", "Frankreich", true, ""},
        {"cancelled", "VarnekDialog=900\nVarnekDialog.1=Frankreich", "", false, ""},
        {"the module's own text", "VarnekDialog=5\nVarnekDialog.1=Eigener Text", "", false,
         "Fehlerbeschreibung:\nEigener Text\nVarnek Errorcode: 5\n"},
        {"an emptied buffer: the description of the code",
         "VarnekDialog=5\nVarnekDialog.1=\nVarnekErrorMessage.text=Beschreibung des Moduls", "", false,
         "Fehlerbeschreibung:\nBeschreibung des Moduls\nVarnek Errorcode: 5\n"},
        {"an untouched buffer: its blanks", "VarnekDialog=5", "", false,
         "Fehlerbeschreibung:\n" + blanks + "\nVarnek Errorcode: 5\n"},
        {"-1 is an error too", "VarnekDialog=-1\nVarnekDialog.1=", "", false, "Varnek Errorcode: -1\n"},
        {"404 is an error too", "VarnekDialog=404\nVarnekDialog.1=", "", false, "Varnek Errorcode: 404\n"},
        {"850: the internet connection", "VarnekDialog=850\nVarnekDialog.1=", "", false,
         "Bitte prüfen Sie, ob eine Internet-Verbindung besteht!\nVarnek Errorcode: 850"},
    };
    // Each round runs a program of its own: the script is written, the program started, the
    // country field clicked, and at the end the program is taken down so that the next Starte
    // begins anew.
    for (const Fall& fall : faelle) {
        Skript(fall.skript);
        Starte();
        const int land = Index("1011070201");
        ZurSeiteVon(land);
        dienste.messages.clear();
        Klick(FeldPunkt(land));
        EXPECT_EQ(Form().GetFeldText(land), fall.feld) << fall.name;
        EXPECT_EQ(AktuellesProjekt->IsModified(), fall.geaendert) << fall.name;
        EXPECT_EQ(Feld(), Index("1011080401")) << fall.name; // the prompt between is passed over
        // After a dialog reached by a click, the prompt that follows is skipped without opening. A
        // Tab walk, by contrast, opens it on its way.
        EXPECT_EQ(dialoge.feldBearbeitungen, 0) << fall.name;
        if (fall.meldung.empty()) {
            EXPECT_TRUE(dienste.messages.empty()) << fall.name;
        } else {
            ASSERT_EQ(dienste.messages.size(), 1u) << fall.name;
            EXPECT_TRUE(Enthaelt(dienste.messages[0].text, fall.meldung))
                << fall.name << dienste.messages[0].text;
            EXPECT_EQ(dienste.messages[0].caption, "Kalventorianum 2000");
        }
        EXPECT_TRUE(rahmen->isVisible()) << fall.name;
        // The first case leaves the project modified; with the flag cleared, each round ends with
        // nothing to save.
        AktuellesProjekt->SetModified(false);
        app.reset();
    }
}

TEST_F(Sonderfelder, AMissingModuleOrEntryPointChangesNothing) {
    // The modules are not provided in this test. The first round therefore finds no library at
    // all, the second one that loads but lacks the dialog's entry point, and both have to give the
    // same message.
    for (bool eintragFehlt : {false, true}) {
        if (eintragFehlt) {
            // A library without the entry point counts as missing.
            std::filesystem::create_symlink(StandinPfad("librekon2000.so"), programm.file("libzubra98.so"));
        }
        Starte();
        // Put in directly and not typed, so the modified flag stays clear and can be checked after
        // the click.
        Form().SetFeldText(1, "Finanzamt");
        Klick(FeldPunkt(1));
        ASSERT_EQ(dienste.messages.size(), 1u);
        EXPECT_TRUE(Enthaelt(dienste.messages[0].text, kZubraFehlt));
        EXPECT_EQ(Form().GetFeldText(1), "Finanzamt");
        EXPECT_FALSE(AktuellesProjekt->IsModified());
        // The caret moves on as after a successful call, so a missing module does not hold the
        // user at field 1.
        EXPECT_EQ(Feld(), 4);
        EXPECT_TRUE(Protokoll().empty());
        app.reset();
        dienste.messages.clear();
    }
}

// A damaged library (cut short, or empty) is named with the loader's reason, and the click changes
// no field; the entries typed before stay, and so does the modified flag.
TEST_F(Sonderfelder, ADamagedModuleIsNamedWithTheReasonAndNothingIsLost) {
    const std::string bibliothek = testing_support::readBytes(StandinPfad("libzubra98.so"));
    // A length of 1000 leaves a library cut short, a length of 0 an empty file. Each has its own
    // reason in the message, "abgeschnitten" or "leer".
    for (const std::size_t laenge : {std::size_t{1000}, std::size_t{0}}) {
        SCOPED_TRACE(laenge);
        programm.write("libzubra98.so", bibliothek.substr(0, laenge));
        Starte();
        Klick(FeldPunkt(7));
        // Typing sets the modified flag, which has to survive the failed call. The text put into
        // field 1 afterwards is there to show that the click does not overwrite it.
        Tippe(QStringLiteral("Voss"));
        Form().SetFeldText(1, "Finanzamt");
        Klick(FeldPunkt(1));
        ASSERT_EQ(dienste.messages.size(), 1u);
        // A reference into the message list, so the list may be cleared only after the last use of
        // this text.
        const std::string& text = dienste.messages[0].text;
        EXPECT_TRUE(
            Enthaelt(text, "Die Datei zubra98.dll, ein Bestandteil des Varnek Telemoduls, ist beschädigt "
                           "und kann nicht geladen werden.\n" +
                               programm.file("libzubra98.so").string() + ": "))
            << text;
        EXPECT_TRUE(Enthaelt(text, laenge == 0 ? "leer" : "abgeschnitten")) << text;
        EXPECT_FALSE(Enthaelt(text, "nicht gefunden")) << text;
        EXPECT_EQ(Form().GetFeldText(1), "Finanzamt");
        EXPECT_EQ(Form().GetFeldText(7), "Voss");
        EXPECT_TRUE(AktuellesProjekt->IsModified());
        EXPECT_TRUE(rahmen->isVisible());
        AktuellesProjekt->SetModified(false);
        app.reset();
        dienste.messages.clear();
    }
}

// Code 851: the update data path.
class UpdateDaten : public Sonderfelder {
protected:
    // The base SetUp has to be called by hand, since an override replaces it. Each test of the
    // suite then finds a module that answers 851 with an emptied buffer.
    void SetUp() override {
        Sonderfelder::SetUp();
        ModuleBereitstellen();
        Skript("VarnekDialog=851\nVarnekDialog.1=");
    }
    // A click on the country field of page 4, the module answering 851.
    void KlickAufLand() {
        const int land = Index("1011070201");
        ZurSeiteVon(land);
        Klick(FeldPunkt(land));
    }
    // Lets the close requested after the command happen.
    void Ereignisse() { QApplication::processEvents(); }
};

// An unmodified project brings the notice alone, without the question about saving. The close
// waits in the event queue, so the window is still visible right after the click and gone once the
// events are processed.
TEST_F(UpdateDaten, WithNothingToSaveTheNoticeThenTheWindowClosesAfterTheCommand) {
    Starte();
    KlickAufLand();
    EXPECT_EQ(dialoge.updateHinweise, 1);
    EXPECT_EQ(dialoge.updateSpeichernFragen, 0);
    EXPECT_TRUE(rahmen->isVisible()); // not while the click still runs
    Ereignisse();
    EXPECT_FALSE(rahmen->isVisible());
    EXPECT_TRUE(dienste.messages.empty());
}

TEST_F(UpdateDaten, GoingOnWithoutSavingDropsTheEntriesAndAsksNothingMore) {
    Starte();
    Tippe(QStringLiteral("Muster"));
    // This choice clears the modified flag before the window closes, and so the closing question
    // does not come up.
    dialoge.updateWahl = UpdateWahl::OhneSpeichern;
    KlickAufLand();
    EXPECT_EQ(dialoge.updateSpeichernFragen, 1);
    EXPECT_FALSE(AktuellesProjekt->IsModified());
    Ereignisse();
    EXPECT_FALSE(rahmen->isVisible());
    EXPECT_TRUE(dienste.messages.empty());
}

TEST_F(UpdateDaten, SavingOffersTheSaveDialogUntilTheUserSavesOrGoesOn) {
    Starte();
    Tippe(QStringLiteral("Muster"));
    dialoge.updateWahl = UpdateWahl::Speichern;
    // The save dialog answers in this order: first no file, as if cancelled, then a path. The
    // first answer brings the question whether to go on, the queued No opens the dialog again, and
    // the second answer saves, which makes two dialogs but one message.
    dialoge.speichern = {std::nullopt, dir.file("gesichert.00")};
    dienste.queueAnswer(platform::Answer::No); // not saved: try again
    KlickAufLand();
    ASSERT_EQ(dienste.messages.size(), 1u);
    EXPECT_EQ(dienste.messages[0].text,
              "Sie haben Ihre Daten nicht gespeichert!\nMöchten Sie trotzdem fortfahren?");
    // Written without a blank, unlike the caption of the module's error messages; the comparison
    // is literal.
    EXPECT_EQ(dienste.messages[0].caption, "Kalventorianum2000");
    EXPECT_EQ(dialoge.speicherTitel.size(), 2u);
    EXPECT_TRUE(std::filesystem::exists(dir.file("gesichert.00")));
    Ereignisse();
    EXPECT_FALSE(rahmen->isVisible());
    EXPECT_EQ(dienste.messages.size(), 1u);
}

TEST_F(UpdateDaten, GoingOnUnsavedLeavesTheProjectModifiedForTheClosingQuestion) {
    Starte();
    Tippe(QStringLiteral("Muster"));
    dialoge.updateWahl = UpdateWahl::Speichern;
    // Answers are taken in the order they were queued. Yes to going on differs from the choice
    // OhneSpeichern: the flag stays set, so closing asks once more, and Cancel there keeps the
    // window open.
    dienste.queueAnswer(platform::Answer::Yes);    // go on without saving
    dienste.queueAnswer(platform::Answer::Cancel); // the closing question: stay
    KlickAufLand();
    EXPECT_TRUE(AktuellesProjekt->IsModified());
    Ereignisse();
    ASSERT_EQ(dienste.messages.size(), 2u);
    EXPECT_EQ(dienste.messages[1].text, "Wollen Sie das aktuelle Projekt speichern?");
    EXPECT_TRUE(rahmen->isVisible());
}

// --- the two dialogs on their own

class FeldDialoge : public FensterTest {
protected:
    void SetUp() override {
        FensterTest::SetUp();
        Starte();
    }
    // Makes field n current with that text.
    void Feldinhalt(int n, const std::string& text) {
        Form().AktuellesFeld = n;
        Form().SetFeldText(n, text);
        // Cleared last, so that a flag found set afterwards comes from the dialog.
        AktuellesProjekt->SetModified(false);
    }
    // One typed character, whatever the keyboard.
    static void Zeichen(FieldEditDialog& dialog, const QString& text) {
        // The character travels in the event's text and not in its key code. sendEvent delivers at
        // once and does not take ownership, so the event may live on the stack.
        QKeyEvent taste(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
        QApplication::sendEvent(dialog.Eingabe(), &taste);
    }
    QString Auswahl(const ReligionDialog& dialog) const {
        // An empty result means that no row is selected. The entry for an empty field has the text
        // "<leer>", so the two cannot be confused.
        const auto gewaehlt = dialog.Liste()->selectedItems();
        return gewaehlt.isEmpty() ? QString() : gewaehlt.front()->text();
    }
};

TEST_F(FeldDialoge, TheReligionListHasItsSeventeenEntriesAndSelectsTheFieldsCode) {
    // The seventeen denominations in list order, each with the code it writes.
    const std::vector<std::pair<std::string, std::string>> religionen = {
        {"<leer>", ""},
        {"keine Religion", "11"},
        {"evangelisch-lutherisch", "01"},
        {"evangelisch", "02"},
        {"römisch-katholisch", "03"},
        {"altkatholisch", "04"},
        {"evangelisch-reformiert", "05"},
        {"evangelisch-uniert", "06"},
        {"französisich reformiert", "07"},
        {"israelitisch", "08"},
        {"jüdisch", "09"},
        {"israelitisch-württembergisch", "12"},
        {"freireligiös-badisch", "13"},
        {"freireligiös-Pfalz", "14"},
        {"freireligiös-Mainz", "15"},
        {"unitarisch", "16"},
        {"sonstige", "10"},
    };
    std::vector<std::pair<std::string, std::string>> gelesen;
    for (const auto& r : kReligionen) {
        // A null text or code is read as an empty string, because a std::string must not be built
        // from a null pointer.
        gelesen.emplace_back(r.text != nullptr ? r.text : "", r.code != nullptr ? r.code : "");
    }
    EXPECT_EQ(gelesen, religionen);
    struct Fall {
        std::string inhalt;
        QString auswahl;
    };
    // "07" selects its entry and an empty field the first one. "17" belongs to no entry, so
    // nothing is selected, and OK then leaves the field's "17" in place instead of emptying it.
    for (const Fall& fall : std::vector<Fall>{{"07", QStringLiteral("französisich reformiert")},
                                              {"", QStringLiteral("<leer>")},
                                              {"17", QString()}}) {
        Feldinhalt(9, fall.inhalt);
        ReligionDialog dialog(wnd);
        EXPECT_EQ(dialog.Liste()->count(), 17);
        EXPECT_EQ(Auswahl(dialog), fall.auswahl) << fall.inhalt;
        dialog.CmOk(); // without another choice
        EXPECT_EQ(Form().GetFeldText(9), fall.inhalt);
        EXPECT_TRUE(AktuellesProjekt->IsModified());
    }
}

TEST_F(FeldDialoge, CancelAndEscapeLeaveFieldAndFlag) {
    Feldinhalt(9, "03");
    {
        ReligionDialog dialog(wnd);
        dialog.Liste()->setCurrentRow(16);
        dialog.CmCancel();
    }
    {
        ReligionDialog dialog(wnd);
        // Shown first because this dialog is cancelled by a real key press and not by calling its
        // method.
        dialog.show();
        dialog.Liste()->setCurrentRow(16);
        QTest::keyClick(&dialog, Qt::Key_Escape);
    }
    const int prompt = Form().FindFeldNummerByKenn("1011160101", Form().AnzahlFelder);
    Feldinhalt(prompt, "Krankheit");
    {
        FieldEditDialog dialog(wnd, dienste);
        dialog.Eingabe()->setPlainText(QStringLiteral("anders"));
        dialog.CmCancel();
    }
    EXPECT_EQ(Form().GetFeldText(9), "03");
    EXPECT_EQ(Form().GetFeldText(prompt), "Krankheit");
    EXPECT_FALSE(AktuellesProjekt->IsModified());
}

TEST_F(FeldDialoge, TheFieldEditDialogTakesEnterAsOkAndCtrlEnterAsALineBreak) {
    const int prompt = Form().FindFeldNummerByKenn("1011160101", Form().AnzahlFelder);
    Feldinhalt(prompt, "Krankheit");
    FieldEditDialog dialog(wnd, dienste);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Ihre Eingabe in das Feld:"));
    EXPECT_EQ(dialog.Hinweis()->text(), QStringLiteral("Art der Belastung"));
    EXPECT_EQ(dialog.Eingabe()->toPlainText(), QStringLiteral("Krankheit"));
    dialog.show();
    dialog.Eingabe()->setFocus();
    // The caret stands behind the existing text when the dialog opens, so the line break and "Kur"
    // are added after "Krankheit".
    QTest::keyClick(dialog.Eingabe(), Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClicks(dialog.Eingabe(), QStringLiteral("Kur"));
    const int beeps = dienste.beeps;
    Zeichen(dialog, QStringLiteral("€")); // fits into Windows-1252
    Zeichen(dialog, QStringLiteral("Ω")); // does not
    EXPECT_EQ(dienste.beeps, beeps + 1);
    QMimeData fremd;
    fremd.setText(QStringLiteral("Ωmega"));
    // A single character outside Windows-1252 refuses the whole paste with one beep: nothing of
    // "mega" appears in the text read at the end.
    dialog.Eingabe()->insertFromMimeData(&fremd);
    EXPECT_EQ(dienste.beeps, beeps + 2);
    QTest::keyClick(dialog.Eingabe(), Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(Form().GetFeldText(prompt), "Krankheit\nKur€");
    EXPECT_TRUE(AktuellesProjekt->IsModified());
}

// Return presses the button that has the focus: on "Abbruch" it cancels, the entry stays as it was.
TEST_F(FeldDialoge, ReturnOnTheFocusedAbbruchCancelsTheFieldEditDialog) {
    const int prompt = Form().FindFeldNummerByKenn("1011160101", Form().AnzahlFelder);
    Feldinhalt(prompt, "Krankheit");
    FieldEditDialog dialog(wnd, dienste);
    dialog.show();
    // Keyboard focus belongs to the active window, so the dialog is made active before the button
    // is given the focus.
    QApplication::setActiveWindow(&dialog);
    QTest::keyClicks(dialog.Eingabe(), QStringLiteral("Kur"));
    QPushButton* abbruch = nullptr;
    for (QPushButton* knopf : dialog.findChildren<QPushButton*>()) {
        // The button is found by its label. If none carries it, the pointer stays null and the
        // assertion below ends the test before it is used.
        abbruch = knopf->text() == QStringLiteral("Abbruch") ? knopf : abbruch;
    }
    ASSERT_NE(abbruch, nullptr);
    abbruch->setFocus(Qt::TabFocusReason);
    QTest::keyClick(abbruch, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(Form().GetFeldText(prompt), "Krankheit");
    EXPECT_FALSE(AktuellesProjekt->IsModified());
}

// OK does not compare the old text with the new one; confirming alone counts as a change.
TEST_F(FeldDialoge, OkSetsTheModifiedFlagAlsoForAnUnchangedText) {
    const int prompt = Form().FindFeldNummerByKenn("1011160101", Form().AnzahlFelder);
    Feldinhalt(prompt, "Krankheit");
    FieldEditDialog dialog(wnd, dienste);
    dialog.CmOk();
    EXPECT_EQ(Form().GetFeldText(prompt), "Krankheit");
    EXPECT_TRUE(AktuellesProjekt->IsModified());
}

TEST(ModulPuffer, TheLastByteIsAlwaysTheTerminatorWhenReadBack) {
    // Room for ten characters and the terminator, eleven bytes in all, filled with blanks at
    // first.
    ModulPuffer puffer(10);
    EXPECT_EQ(puffer.Groesse(), 11u);
    EXPECT_EQ(puffer.Text(), std::string(10, ' '));
    std::fill(puffer.Daten(), puffer.Daten() + puffer.Groesse(), 'x'); // a module overran the NUL
    EXPECT_EQ(puffer.Text(), std::string(10, 'x'));
    EXPECT_FALSE(puffer.Leer());
    // A terminator in the first byte is enough to make the buffer count as empty, whatever the
    // bytes behind it hold.
    puffer.Daten()[0] = '\0';
    EXPECT_TRUE(puffer.Leer());
    ModulPuffer text(20);
    // The literal is split because the "e" would otherwise be read as another hex digit of \xDF.
    // Nine bytes are copied without a terminator, so eleven of the twenty blanks remain behind
    // them.
    std::memcpy(text.Daten(),
                "  Gr\xFC\xDF"
                "e\n ",
                9);
    // FeldText turns the module's single-byte characters into UTF-8 and strips blanks and line
    // breaks at both ends; Text(true) converts as well but strips nothing.
    EXPECT_EQ(text.FeldText(), "Grüße");
    EXPECT_EQ(text.Text(true), "  Grüße\n " + std::string(11, ' '));
}

} // namespace
} // namespace quastor_test
