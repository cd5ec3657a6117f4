#include "tests/quastor2000/ui/fenster_fixture.h"

#include "platform/core/directories.h"
#include "platform/core/profile.h"
#include "quastor2000/engine/globale.h"
#include "quastor2000/engine/katalog.h"
#include "quastor2000/ui/befehle.h"
#include "quastor2000/ui/clip_board.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <array>
#include <functional>
#include <ostream>
#include <string>

namespace quastor_test {
namespace {

using namespace quastor;

constexpr int kName = 6;          // 1010020101, the taxpayer's surname (25 characters)
constexpr int kFinanzamt = 4;     // 1010000601, the former tax office (25 characters)
constexpr int kMitwirkung = 33;   // 1010240101, who helped (no row in the help table)
constexpr int kVorname = 7;       // 1010030101, the taxpayer's first name
constexpr int kWohnort = 13;      // 1010060201, the place (20 characters)
constexpr int kSeite2Betrag = 42; // 1010440201, the first input field of page 2 (an amount)
constexpr int kKindName = 3; // 1050010101, the first child's name, first input field of the Anlage Kinder

class BearbeitenTest : public FensterTest {
protected:
    void SetUp() override {
        FensterTest::SetUp();
        // The tests open the start dialog themselves.
        platform::writePrivateProfileString("Optionen", "Startdialog", "1", Project::IniPfad());
        QGuiApplication::clipboard()->clear();
        // The help files lie beside the program, as the build puts them.
        for (const char* datei : {"Anleitung2000.html", "Bedienung2000.html"}) {
            std::filesystem::copy_file(StandinPfad(datei), programm.path() / datei);
        }
    }
    void DoppelKlick(int n) {
        QTest::mouseDClick(wnd->viewport(), Qt::LeftButton, Qt::NoModifier, FeldPunkt(n));
    }
    void Strg(Qt::Key taste) { Taste(taste, Qt::ControlModifier); }
    // The selection on a field is over: nothing shows it, Cut and Delete are off, and Home, Entf in
    // the current field delete one character.
    void PruefeAuswahlVorbei() {
        EXPECT_EQ(wnd->Zwischenspeicher().IsMarkiert(), 0);
        for (const STRUCT_TABLE* form : AktuellesProjekt->Formulare()) {
            EXPECT_EQ(form->SelektiertesFeld, 0) << form->Name;
        }
        EXPECT_FALSE(wnd->IstAktiv(befehl::Ausschneiden));
        EXPECT_FALSE(wnd->IstAktiv(befehl::Loeschen));
        const std::string vorher = Text(Feld());
        Taste(Qt::Key_Home);
        Taste(Qt::Key_Delete);
        EXPECT_EQ(Text(Feld()), vorher.empty() ? "" : vorher.substr(1));
    }
    // An Anlage KAP added and shown.
    STRUCT_TABLE& ZeigeKap() {
        STRUCT_TABLE* kap = AktuellesProjekt->NewFormular(5);
        ++KatalogZeile(5).OffeneExemplare;
        wnd->EvCommand(Project::GetFormularKommando(5, 0, 0));
        EXPECT_EQ(&Form(), kap);
        return *kap;
    }
    // The Wohnort "Bonn" double-clicked and cut.
    void WohnortAusschneiden() {
        Form().SetFeldText(kWohnort, "Bonn");
        Klick(FeldPunkt(kWohnort));
        DoppelKlick(kWohnort);
        Strg(Qt::Key_X);
        ASSERT_EQ(Text(kWohnort), "");
    }
    std::string Text(int n) const { return Form().GetFeldText(n); }
    std::string Ablage() const { return QGuiApplication::clipboard()->text().toStdString(); }
    // Undo, cut, copy, paste, delete.
    std::array<bool, 5> Freigaben() const {
        return {wnd->IstAktiv(befehl::Rueckgaengig), wnd->IstAktiv(befehl::Ausschneiden),
                wnd->IstAktiv(befehl::Kopieren), wnd->IstAktiv(befehl::Einfuegen),
                wnd->IstAktiv(befehl::Loeschen)};
    }
};

TEST_F(BearbeitenTest, DoubleClickSelectsTheWholeTextAndMarksIt) {
    Starte();
    Tippe("Maier");
    DoppelKlick(kName);
    EXPECT_EQ(Form().SelektiertesFeld, kName);
    EXPECT_EQ(Feld(), kName);
    EXPECT_EQ(wnd->Zwischenspeicher().IsMarkiert(), 1);
    EXPECT_TRUE(CaretAktiv);
    // A single click into a plain field clears the mark.
    Klick(FeldPunkt(kFinanzamt));
    EXPECT_EQ(wnd->Zwischenspeicher().IsMarkiert(), 0);
    EXPECT_EQ(Form().SelektiertesFeld, 0);
}

TEST_F(BearbeitenTest, DoubleClickOnAnEmptyOrAResultFieldSelectsNothing) {
    Starte();
    DoppelKlick(kFinanzamt);
    EXPECT_EQ(Form().SelektiertesFeld, 0);
    EXPECT_EQ(wnd->Zwischenspeicher().IsMarkiert(), 0);
    wnd->EvCommand(befehl::NaechsteSeite);
    Form().SetFeldText(38, "2"); // 1010360201, the count of the Anlagen N
    DoppelKlick(38);
    EXPECT_EQ(Form().SelektiertesFeld, 0);
    EXPECT_EQ(wnd->Zwischenspeicher().IsMarkiert(), 0);
}

// Each step through the keys and mouse, the field's text, the clipboard, the enablers and the
// modified flag after it.
TEST_F(BearbeitenTest, EditCommandsStepByStep) {
    Starte();
    QGuiApplication::clipboard()->setText(QStringLiteral("Vorher"));
    // At start Paste is disabled even with text on the clipboard, while Ctrl+V pastes it.
    EXPECT_EQ(Freigaben(), (std::array<bool, 5>{false, false, false, false, false}));
    Strg(Qt::Key_V);
    EXPECT_EQ(Text(kName), "Vorher");
    const struct {
        const char* name;
        std::function<void()> schritt;
        const char* text;
        const char* ablage;
        std::array<bool, 5> freigaben;
        bool geaendert;
    } schritte[] = {
        {"undo paste", [&] { Strg(Qt::Key_Z); }, "", "Vorher", {false, false, false, false, false}, true},
        {"type", [&] { Tippe("Maier"); }, "Maier", "Vorher", {false, false, false, false, false}, true},
        {"double click",
         [&] { DoppelKlick(kName); },
         "Maier",
         "Vorher",
         {false, true, true, false, true},
         false},
        {"copy", [&] { Strg(Qt::Key_C); }, "Maier", "Maier", {true, true, true, true, true}, false},
        {"cut", [&] { Strg(Qt::Key_X); }, "", "Maier", {true, false, false, true, false}, true},
        {"undo", [&] { Strg(Qt::Key_Z); }, "Maier", "Maier", {false, false, false, false, false}, true},
        {"second undo",
         [&] { Strg(Qt::Key_Z); },
         "Maier",
         "Maier",
         {false, false, false, false, false},
         true},
        {"paste at the caret",
         [&] { Strg(Qt::Key_V); },
         "MaierMaier",
         "Maier",
         {true, false, false, true, false},
         true},
        {"select again",
         [&] { DoppelKlick(kName); },
         "MaierMaier",
         "Maier",
         {true, true, true, true, true},
         false},
        {"paste over the selection",
         [&] { Strg(Qt::Key_V); },
         "Maier",
         "Maier",
         {true, false, false, true, false},
         true},
        {"select once more",
         [&] { DoppelKlick(kName); },
         "Maier",
         "Maier",
         {true, true, true, true, true},
         false},
        {"delete", [&] { Taste(Qt::Key_Delete); }, "", "Maier", {true, false, false, false, false}, true},
        {"undo delete",
         [&] { Strg(Qt::Key_Z); },
         "Maier",
         "Maier",
         {false, false, false, false, false},
         true},
    };
    for (const auto& s : schritte) {
        SCOPED_TRACE(s.name);
        AktuellesProjekt->SetModified(false);
        s.schritt();
        EXPECT_EQ(Text(kName), s.text);
        EXPECT_EQ(Ablage(), s.ablage);
        EXPECT_EQ(Freigaben(), s.freigaben);
        EXPECT_EQ(AktuellesProjekt->IsModified(), s.geaendert);
        EXPECT_EQ(Feld(), kName);
    }
    // The menu items and buttons follow the enablers.
    rahmen->AktualisiereBefehle();
    EXPECT_FALSE(rahmen->Aktion(befehl::Einfuegen)->isEnabled());
    EXPECT_FALSE(rahmen->Aktion(befehl::Rueckgaengig)->isEnabled());
}

TEST_F(BearbeitenTest, DeleteWithoutASelectionRemovesTheCharacterAfterTheCaret) {
    Starte();
    Tippe("Bonn");
    Taste(Qt::Key_Home);
    Taste(Qt::Key_Delete);
    EXPECT_EQ(Text(kName), "onn");
    EXPECT_EQ(wnd->Zwischenspeicher().GetLetzteAktion(), kAktionKeine);
}

TEST_F(BearbeitenTest, UndoAndPasteWithoutACurrentFieldBeep) {
    Starte();
    Form().AktuellesFeld = 0;
    wnd->EvCommand(befehl::Rueckgaengig);
    wnd->EvCommand(befehl::Einfuegen);
    EXPECT_EQ(dienste.beeps, 2);
}

TEST_F(BearbeitenTest, PasteTakesOnlyWhatTheFieldCanHold) {
    Starte();
    Tippe("Bonn");
    QGuiApplication::clipboard()->setText(QStringLiteral("Köln\r\nDeutz\t€"));
    Strg(Qt::Key_V);
    EXPECT_EQ(Text(kName), "BonnKöln"); // the text ends at the line break, as typing leaves the field there
    EXPECT_EQ(dienste.beeps, 1);        // and what it drops is heard
    QGuiApplication::clipboard()->setText(QString(150, QChar('z')));
    DoppelKlick(kName);
    Strg(Qt::Key_V);
    EXPECT_EQ(Text(kName), std::string(25, 'z'));
    EXPECT_EQ(dienste.beeps, 2); // the cut text is signalled as the refused one is
}

// The case: "123456789" into an amount of the Anlage KAP (capacity 8) is refused whole
// with the beep, as typing beeps at its ninth digit; the field and the total stay.
TEST_F(BearbeitenTest, NineDigitsPastedIntoAKapAmountOfEightAreRefusedWithTheBeep) {
    Starte();
    STRUCT_TABLE* kap = &ZeigeKap();
    const int betrag = kap->FindFeldNummerByKenn("1030040101", kap->AnzahlFelder);
    ASSERT_EQ(kap->Felder[betrag].Kapazitaet, 8);
    Klick(FeldPunkt(betrag));
    Tippe("12");
    Taste(Qt::Key_Home);
    AktuellesProjekt->SetModified(false);
    QGuiApplication::clipboard()->setText(QStringLiteral("123456789"));
    Strg(Qt::Key_V);
    EXPECT_EQ(Text(betrag), "12");
    EXPECT_EQ(dienste.beeps, 1);
    EXPECT_TRUE(dienste.messages.empty());
    EXPECT_FALSE(AktuellesProjekt->IsModified());
    EXPECT_EQ(wnd->Zwischenspeicher().GetLetzteAktion(), kAktionKeine);
    // Into the emptied field as well: the whole paste or nothing.
    DoppelKlick(betrag);
    Strg(Qt::Key_V);
    EXPECT_EQ(Text(betrag), "12");
    EXPECT_EQ(dienste.beeps, 2);
    // Typing the same beeps at the ninth digit.
    Taste(Qt::Key_End);
    Tippe("3456789");
    EXPECT_EQ(Text(betrag), "12345678");
    EXPECT_EQ(dienste.beeps, 3);
}

// --- a selection belongs to the field that was double-clicked

enum class Ausweg { Tab, Return, NaechsteSeite, NaechstesFormular, FormularMenue, Formularauswahl, Klick };

struct AuswegFall {
    const char* name;
    Ausweg weg;
};

void PrintTo(const AuswegFall& fall, std::ostream* os) {
    *os << fall.name;
}

class AuswahlVerlassen : public BearbeitenTest, public ::testing::WithParamInterface<AuswegFall> {};

// Name double-clicked on the Mantelbogen, then left by one road: the mark and the highlight are gone
// (on every form), so Home and Entf in the field reached delete one character and Ctrl+V inserts
// at the caret; the Name keeps its text.
TEST_P(AuswahlVerlassen, LeavingTheFieldEndsItsSelection) {
    Starte();
    STRUCT_TABLE* kinder = AktuellesProjekt->NewFormular(6);
    ++KatalogZeile(6).OffeneExemplare;
    wnd->EntferneFormularMenue();
    wnd->BaueFormularMenue();
    kinder->SetFeldText(kKindName, "Anna");
    Form().SetFeldText(kVorname, "Erika");
    Form().SetFeldText(kSeite2Betrag, "1234");
    ASSERT_EQ(Feld(), kName);
    Tippe("Maier");
    DoppelKlick(kName);
    ASSERT_EQ(wnd->Zwischenspeicher().IsMarkiert(), 1);
    ASSERT_EQ(Form().SelektiertesFeld, kName);

    switch (GetParam().weg) {
    case Ausweg::Tab:
        Taste(Qt::Key_Tab);
        break;
    case Ausweg::Return:
        Taste(Qt::Key_Return);
        break;
    case Ausweg::NaechsteSeite:
        Taste(Qt::Key_Right, Qt::AltModifier);
        break;
    case Ausweg::NaechstesFormular:
        Taste(Qt::Key_Right, Qt::ControlModifier);
        break;
    case Ausweg::FormularMenue:
        // The Mantelbogen chosen again: the caret goes back into its first input field, the Name.
        wnd->EvCommand(Project::GetFormularKommando(0, 0, 0));
        break;
    case Ausweg::Formularauswahl:
        wnd->EvCommand(befehl::FormularAuswahl); // closed at once, the caret back into the Name
        break;
    case Ausweg::Klick:
        Klick(FeldPunkt(kVorname));
        break;
    }
    const int feld = Feld();
    const std::string vorher = Text(feld);
    ASSERT_GT(vorher.size(), 1u);
    EXPECT_EQ(wnd->Zwischenspeicher().IsMarkiert(), 0);
    for (const STRUCT_TABLE* form : AktuellesProjekt->Formulare()) {
        EXPECT_EQ(form->SelektiertesFeld, 0) << form->Name;
    }
    EXPECT_FALSE(wnd->IstAktiv(befehl::Loeschen));
    EXPECT_FALSE(wnd->IstAktiv(befehl::Ausschneiden));

    Taste(Qt::Key_Home);
    Taste(Qt::Key_Delete);
    EXPECT_EQ(Text(feld), vorher.substr(1));
    QGuiApplication::clipboard()->setText(QStringLiteral("5"));
    Strg(Qt::Key_V);
    EXPECT_EQ(Text(feld), "5" + vorher.substr(1));
    EXPECT_EQ(AktuellesProjekt->Kopf->GetFeldText(kName), feld == kName ? "5aier" : "Maier");
}

INSTANTIATE_TEST_SUITE_P(Wege, AuswahlVerlassen,
                         ::testing::Values(AuswegFall{"Tab", Ausweg::Tab},
                                           AuswegFall{"Return", Ausweg::Return},
                                           AuswegFall{"NaechsteSeite", Ausweg::NaechsteSeite},
                                           AuswegFall{"NaechstesFormular", Ausweg::NaechstesFormular},
                                           AuswegFall{"FormularMenue", Ausweg::FormularMenue},
                                           AuswegFall{"Formularauswahl", Ausweg::Formularauswahl},
                                           AuswegFall{"Klick", Ausweg::Klick}),
                         [](const ::testing::TestParamInfo<AuswegFall>& info) {
                             return std::string(info.param.name);
                         });

// Tab in the form's last field neither checks nor leaves it, but its highlight goes: the selection
// ends with it, so that no cut or delete takes the whole text of a field that shows no selection.
TEST_F(BearbeitenTest, TabInTheFormsLastFieldEndsItsSelection) {
    Starte();
    const int letztes = Form().GetLetztesFeld();
    for (int i = 0; i < 3; ++i) {
        wnd->EvCommand(befehl::NaechsteSeite);
    }
    Form().SetFeldText(letztes, "123");
    Klick(FeldPunkt(letztes));
    DoppelKlick(letztes);
    ASSERT_EQ(wnd->Zwischenspeicher().IsMarkiert(), 1);
    Taste(Qt::Key_Tab);
    EXPECT_EQ(dienste.texts(), std::vector<std::string>{"Ende des Formulars erreicht"});
    EXPECT_EQ(Feld(), letztes);
    PruefeAuswahlVorbei();
    EXPECT_EQ(Text(letztes), "23");
}

// The error bar's jump enters the error's field anew: a selection ends there, on another field as
// on the selected field itself.
TEST_F(BearbeitenTest, TheErrorBarsJumpEndsTheSelection) {
    ModuleBereitstellen();
    Skript("REKON2000=-1\nREKON2000.text=Fehler|x|1|1010030101|Vorname unplausibel|");
    for (const bool aufDieAuswahl : {false, true}) {
        SCOPED_TRACE(aufDieAuswahl ? "onto the selected field" : "onto another field");
        Starte();
        if (aufDieAuswahl) {
            Vollstaendig(); // the library names the Vorname
        }
        Form().SetFeldText(kVorname, "Erika");
        Klick(FeldPunkt(kVorname));
        DoppelKlick(kVorname);
        ASSERT_EQ(wnd->Zwischenspeicher().IsMarkiert(), 1);
        wnd->EvCommand(befehl::Plausi);
        ASSERT_TRUE(wnd->FehleranzeigeOffen);
        EXPECT_EQ(Feld(), aufDieAuswahl ? kVorname : kName); // the program's own check: no name
        PruefeAuswahlVorbei();
        AktuellesProjekt->SetModified(false);
        app.reset();
    }
}

// Typing over the selection, or a cursor key in it, ends it too: the next Entf deletes one character.
TEST_F(BearbeitenTest, TypingOrACursorKeyInTheSelectedFieldEndsTheSelection) {
    Starte();
    Tippe("Maier");
    for (const Qt::Key taste : {Qt::Key_Left, Qt::Key_M}) {
        SCOPED_TRACE(taste);
        Form().SetFeldText(kName, "Maier");
        DoppelKlick(kName);
        ASSERT_EQ(wnd->Zwischenspeicher().IsMarkiert(), 1);
        Taste(taste);
        EXPECT_EQ(wnd->Zwischenspeicher().IsMarkiert(), 0);
        const std::string vorher = Text(kName);
        Taste(Qt::Key_Home);
        Taste(Qt::Key_Delete);
        EXPECT_EQ(Text(kName), vorher.substr(1));
    }
}

// --- undo belongs to its action

// The case: Wohnort "Bonn" cut, "Koeln" typed, Tab, on page 2 a character typed and Ctrl+Z:
// nothing is restored anywhere, and the enabler said so since the typing.
TEST_F(BearbeitenTest, AnUndoEndsWithTheTypingAfterIt) {
    Starte();
    WohnortAusschneiden();
    EXPECT_TRUE(wnd->IstAktiv(befehl::Rueckgaengig));
    Tippe("Koeln");
    EXPECT_FALSE(wnd->IstAktiv(befehl::Rueckgaengig));
    Taste(Qt::Key_Tab);
    Taste(Qt::Key_Right, Qt::AltModifier);
    ASSERT_EQ(Form().AktuelleSeite, 1);
    ASSERT_EQ(Feld(), kSeite2Betrag);
    Tippe("7");
    Strg(Qt::Key_Z);
    EXPECT_EQ(Text(kWohnort), "Koeln");
    EXPECT_EQ(Text(kSeite2Betrag), "7");
    EXPECT_EQ(Form().AktuelleSeite, 1);
    EXPECT_EQ(Feld(), kSeite2Betrag);
    EXPECT_NE(AktuellesProjekt->ProjektText("x").find("\n1010060201 Koeln\n"), std::string::npos);
}

// Ctrl+Backspace (the undo key) in a field being typed into does not undo another field's cut: in
// the Anlage KAP the cut amount and its total stay as they are.
TEST_F(BearbeitenTest, CtrlBackspaceWhileTypingDoesNotUndoAnotherFieldsCut) {
    Starte();
    STRUCT_TABLE* kap = &ZeigeKap();
    const int a = kap->FindFeldNummerByKenn("1030040101", kap->AnzahlFelder);
    const int b = kap->FindFeldNummerByKenn("1030050101", kap->AnzahlFelder);
    const int summe = kap->FindFeldNummerByKenn("1030170101", kap->AnzahlFelder);
    Klick(FeldPunkt(a));
    Tippe("1000");
    Taste(Qt::Key_Tab);
    ASSERT_EQ(Text(summe), "1000");
    DoppelKlick(a);
    Strg(Qt::Key_X);
    ASSERT_EQ(Text(summe), "");
    Klick(FeldPunkt(b));
    Tippe("5");
    Strg(Qt::Key_Backspace);
    EXPECT_EQ(Text(a), "");
    EXPECT_EQ(Text(summe), "");
    EXPECT_EQ(Text(b), "5");
    EXPECT_EQ(Feld(), b);
}

// An undo shows what it changes: the Wohnort cut on page 1, the field left and page 2 shown, Ctrl+Z
// brings page 1 back with the caret in the Wohnort, whose text is back.
TEST_F(BearbeitenTest, AnUndoShowsThePageAndFieldItChanges) {
    Starte();
    WohnortAusschneiden();
    Taste(Qt::Key_Tab);
    Taste(Qt::Key_Right, Qt::AltModifier);
    ASSERT_EQ(Form().AktuelleSeite, 1);
    Strg(Qt::Key_Z);
    EXPECT_EQ(Form().AktuelleSeite, 0);
    EXPECT_EQ(Feld(), kWohnort);
    EXPECT_EQ(Text(kWohnort), "Bonn");
    EXPECT_TRUE(CaretAktiv);
    EXPECT_FALSE(wnd->IstAktiv(befehl::Rueckgaengig));
}

// The undo of a field left with an entry its check refuses goes nowhere: the check keeps the user
// in that field, and the undo stays to be done.
TEST_F(BearbeitenTest, AnUndoWaitsForTheCheckOfTheFieldBeingLeft) {
    Starte();
    WohnortAusschneiden();
    const int plz = 12; // 1010060101, the postcode: five digits
    Klick(FeldPunkt(plz));
    ASSERT_EQ(Feld(), plz);
    Form().SetFeldText(plz, "123");
    Strg(Qt::Key_Z);
    EXPECT_EQ(Feld(), plz);
    EXPECT_EQ(Text(kWohnort), "");
    ASSERT_EQ(dienste.messages.size(), 1u);
    EXPECT_TRUE(wnd->IstAktiv(befehl::Rueckgaengig));
}

// Line 68 of page 3 (two amounts without sign and their difference): an amount copied with its
// separators is refused with the message typing its first separator gives, and the line's result
// stays empty; the same amount in plain digits, copied with a line end, is taken and reckoned.
TEST_F(BearbeitenTest, APastedAmountIsHeldToTheTypingRules) {
    Starte();
    while (Form().AktuelleSeite != 2) {
        wnd->EvCommand(befehl::NaechsteSeite);
    }
    const int betrag = Form().FindFeldNummerByKenn("1010680101", Form().AnzahlFelder);
    const int ergebnis = Form().FindFeldNummerByKenn("1010680301", Form().AnzahlFelder);
    Klick(FeldPunkt(betrag));
    Tippe("77");
    DoppelKlick(betrag);
    ASSERT_EQ(wnd->Zwischenspeicher().IsMarkiert(), 1);
    AktuellesProjekt->SetModified(false);

    QGuiApplication::clipboard()->setText(QStringLiteral("1.250,80"));
    Strg(Qt::Key_V);
    ASSERT_EQ(dienste.messages.size(), 1u);
    EXPECT_EQ(dienste.messages[0].text,
              "Das von Ihnen eingegebene Zeichen '.' ist nicht zulässig.\n\nBitte geben Sie nur ganzzahlige "
              "Werte ohne Vorzeichen ein!\n(Beispiel: 17, 400 oder 6397)");
    EXPECT_EQ(dienste.messages[0].caption, "Kalventorianum 2000 - Hinweis");
    EXPECT_EQ(Text(betrag), "77");
    EXPECT_EQ(Form().SelektiertesFeld, betrag); // the selection stays for the next try
    EXPECT_FALSE(AktuellesProjekt->IsModified());
    Taste(Qt::Key_Tab);
    EXPECT_EQ(Text(ergebnis), "77");

    dienste.messages.clear();
    Klick(FeldPunkt(betrag));
    DoppelKlick(betrag);
    QGuiApplication::clipboard()->setText(QStringLiteral("125080\r\n"));
    Strg(Qt::Key_V);
    EXPECT_TRUE(dienste.messages.empty());
    EXPECT_EQ(Text(betrag), "125080");
    Taste(Qt::Key_Tab);
    EXPECT_EQ(Text(ergebnis), "125080");
}

// Page 4 of the Mantelbogen, line 13: the birth date of a supported person (a date TT.MM.JJJJ). A
// paste never pushes its characters out: before a full date and before a nearly full one it is
// refused as typing there is refused, with the beep of a full field and no message, and the field,
// its caret, the last action and the modified flag stay. Over the selected date a valid date
// replaces it; into the empty date field and into an amount a paste goes as before.
TEST_F(BearbeitenTest, APasteNeverWritesIntoAFullDate) {
    Starte();
    while (Form().AktuelleSeite != 3) {
        wnd->EvCommand(befehl::NaechsteSeite);
    }
    const int datum = Form().FindFeldNummerByKenn("1011080401", Form().AnzahlFelder);
    const int betrag = Form().FindFeldNummerByKenn("1011090301", Form().AnzahlFelder);
    ASSERT_EQ(Form().Felder[datum].Typ, "D");
    ASSERT_EQ(Form().Felder[betrag].Typ, "N");
    Klick(FeldPunkt(datum));
    ASSERT_EQ(Feld(), datum);
    Tippe("01.02.1962");
    ASSERT_EQ(Text(datum), "01.02.1962");

    // The caret before the full date, as a click and Home put it.
    Klick(FeldPunkt(datum));
    Taste(Qt::Key_Home);
    ASSERT_EQ(Form().GetCaretIndex(datum), 0);
    const auto einfuegen = [&](const char* ablage) {
        dienste.beeps = 0;
        dienste.messages.clear();
        AktuellesProjekt->SetModified(false);
        QGuiApplication::clipboard()->setText(QString::fromUtf8(ablage));
        Strg(Qt::Key_V);
    };
    einfuegen("ab");
    EXPECT_EQ(Text(datum), "01.02.1962");
    EXPECT_EQ(dienste.beeps, 1);
    EXPECT_TRUE(dienste.messages.empty());
    EXPECT_EQ(Form().GetCaretIndex(datum), 0);
    EXPECT_FALSE(AktuellesProjekt->IsModified());
    EXPECT_EQ(wnd->Zwischenspeicher().GetLetzteAktion(), kAktionKeine);
    // Typing there is refused the same way.
    dienste.beeps = 0;
    Tippe("a");
    EXPECT_EQ(Text(datum), "01.02.1962");
    EXPECT_EQ(dienste.beeps, 1);
    EXPECT_TRUE(dienste.messages.empty());

    // Nearly full: one digit has room, the letter after it has none.
    Klick(FeldPunkt(datum));
    Taste(Qt::Key_End);
    Taste(Qt::Key_Backspace);
    Taste(Qt::Key_Home);
    ASSERT_EQ(Text(datum), "01.02.196");
    einfuegen("1x");
    EXPECT_EQ(Text(datum), "01.02.196");
    EXPECT_EQ(dienste.beeps, 1);
    EXPECT_TRUE(dienste.messages.empty());
    EXPECT_FALSE(AktuellesProjekt->IsModified());
    EXPECT_EQ(wnd->Zwischenspeicher().GetLetzteAktion(), kAktionKeine);

    // The missing digit at the end is taken.
    Taste(Qt::Key_End);
    einfuegen("2");
    EXPECT_EQ(Text(datum), "01.02.1962");
    EXPECT_EQ(dienste.beeps, 0);
    EXPECT_TRUE(AktuellesProjekt->IsModified());

    // Over the selected date, a valid date replaces it; letters are refused with the date message.
    DoppelKlick(datum);
    ASSERT_EQ(wnd->Zwischenspeicher().IsMarkiert(), 1);
    einfuegen("ab");
    EXPECT_EQ(Text(datum), "01.02.1962");
    ASSERT_EQ(dienste.messages.size(), 1u);
    EXPECT_EQ(
        dienste.messages[0].text,
        "Das von Ihnen eingegebene Zeichen 'a' ist nicht zulässig. \n\nBitte geben Sie das Datum in der "
        "Form TT.MM.JJJJ ein!\n(Beispiel: 01.02.1962 oder 10.03.1972)");
    EXPECT_EQ(Form().SelektiertesFeld, datum);
    einfuegen("10.03.1972");
    EXPECT_EQ(Text(datum), "10.03.1972");
    EXPECT_EQ(dienste.beeps, 0);
    EXPECT_TRUE(dienste.messages.empty());

    // The empty date field of line 1 takes a copied date.
    const int leer = Form().FindFeldNummerByKenn("1010970201", Form().AnzahlFelder);
    Klick(FeldPunkt(leer));
    ASSERT_EQ(Feld(), leer);
    einfuegen(" 01.02.1962\r\n");
    EXPECT_EQ(Text(leer), "01.02.1962");
    EXPECT_EQ(dienste.beeps, 0);
    EXPECT_TRUE(dienste.messages.empty());

    // An amount takes its digits and sign, and refuses a separator with the number message.
    Klick(FeldPunkt(betrag));
    ASSERT_EQ(Feld(), betrag);
    einfuegen("-1250");
    EXPECT_EQ(Text(betrag), "-1250");
    EXPECT_TRUE(dienste.messages.empty());
    einfuegen("1.000");
    EXPECT_EQ(Text(betrag), "-1250");
    ASSERT_EQ(dienste.messages.size(), 1u);
    EXPECT_NE(dienste.messages[0].text.find("Zeichen '.'"), std::string::npos);
}

// A field that a module's answer made longer than its capacity keeps its whole text through cut and undo.
TEST_F(BearbeitenTest, ASixHundredCharacterFieldCutAndUndoneComesBackWhole) {
    Starte();
    std::string lang;
    for (int i = 0; i < 600; ++i) {
        lang += static_cast<char>('A' + i % 26);
    }
    Form().SetFeldTextLang(kFinanzamt, lang);
    DoppelKlick(kFinanzamt);
    ASSERT_EQ(wnd->Zwischenspeicher().IsMarkiert(), 1);
    Strg(Qt::Key_X);
    EXPECT_EQ(Text(kFinanzamt), "");
    EXPECT_EQ(Ablage(), lang);
    Strg(Qt::Key_Z);
    EXPECT_EQ(Text(kFinanzamt), lang);
}

TEST_F(BearbeitenTest, UndoAfterSwitchingFormDoesNothing) {
    Starte();
    STRUCT_TABLE* n = AktuellesProjekt->NewFormular(7);
    ++KatalogZeile(7).OffeneExemplare;
    ASSERT_NE(n, nullptr);
    Tippe("Maier");
    DoppelKlick(kName);
    Strg(Qt::Key_X);
    ASSERT_EQ(Text(kName), "");
    Taste(Qt::Key_Right, Qt::ControlModifier);
    ASSERT_EQ(AktuellesProjekt->Aktuell, n);
    Taste(Qt::Key_Left, Qt::ControlModifier);
    ASSERT_EQ(Form().Art, 0);
    Form().AktuellesFeld = kName;
    Strg(Qt::Key_Z);
    EXPECT_EQ(Text(kName), "");
    // The last action lives on across forms: Paste stays enabled until the undo.
    EXPECT_EQ(wnd->Zwischenspeicher().GetLetzteAktion(), kAktionKeine);
}

TEST_F(BearbeitenTest, UndoAfterANewProjectDoesNothing) {
    Starte();
    Tippe("Maier");
    DoppelKlick(kName);
    Strg(Qt::Key_X);
    dienste.queueAnswer(platform::Answer::No);
    wnd->EvCommand(befehl::Neu);
    ASSERT_EQ(Feld(), kName);
    Strg(Qt::Key_Z);
    EXPECT_EQ(Text(kName), "");
}

// --- help

TEST_F(BearbeitenTest, FieldHelpOpensTheInstructionsAtTheFieldsTopic) {
    Starte();
    Klick(FeldPunkt(kFinanzamt));
    ASSERT_EQ(Feld(), kFinanzamt);
    Taste(Qt::Key_F1);
    const QTextBrowser* browser = wnd->Hilfe().browser();
    ASSERT_NE(browser, nullptr);
    EXPECT_TRUE(browser->isVisible());
    EXPECT_EQ(browser->source().fileName(), QStringLiteral("Anleitung2000.html"));
    EXPECT_EQ(browser->source().fragment(), QStringLiteral("thema257"));

    Form().AktuellesFeld = kMitwirkung;
    wnd->EvCommand(befehl::FeldHilfe);
    EXPECT_EQ(browser->source().fragment(), QStringLiteral("thema256"));
    EXPECT_TRUE(dienste.messages.empty());
}

// The help window closes with Esc, as the program's dialogs do; F1 brings it back.
TEST_F(BearbeitenTest, EscClosesTheHelpWindow) {
    Starte();
    Klick(FeldPunkt(kFinanzamt));
    Taste(Qt::Key_F1);
    QWidget* hilfe = wnd->Hilfe().window();
    ASSERT_NE(hilfe, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(hilfe));
    QTest::keyClick(wnd->Hilfe().browser(), Qt::Key_Escape);
    EXPECT_FALSE(hilfe->isVisible());
    EXPECT_TRUE(rahmen->isVisible());
    Taste(Qt::Key_F1);
    EXPECT_TRUE(hilfe->isVisible());
}

TEST_F(BearbeitenTest, FieldHelpOnAnAnlageVLDoesNothing) {
    Starte();
    STRUCT_TABLE* vl = AktuellesProjekt->NewFormular(13);
    ++KatalogZeile(13).OffeneExemplare;
    AktuellesProjekt->Aktuell = vl;
    wnd->EvCommand(befehl::FeldHilfe);
    EXPECT_EQ(wnd->Hilfe().browser(), nullptr);
}

TEST_F(BearbeitenTest, HelpCommandsOpenTheInstructionsAndTheManual) {
    Starte();
    const struct {
        Qt::Key taste;
        Qt::KeyboardModifiers mods;
        int befehl;
        const char* datei;
        const char* anker;
    } faelle[] = {{Qt::Key_F1, Qt::AltModifier, 0, "Anleitung2000.html", ""},
                  {Qt::Key_F1, Qt::ShiftModifier, 0, "Bedienung2000.html", ""},
                  {Qt::Key_unknown, Qt::NoModifier, befehl::HilfeWindows, "Bedienung2000.html", "hilfe"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.datei);
        if (f.befehl != 0) {
            wnd->EvCommand(f.befehl);
        } else {
            Taste(f.taste, f.mods);
        }
        ASSERT_NE(wnd->Hilfe().browser(), nullptr);
        EXPECT_EQ(wnd->Hilfe().browser()->source().fileName(), QString::fromUtf8(f.datei));
        EXPECT_EQ(wnd->Hilfe().browser()->source().fragment(), QString::fromUtf8(f.anker));
        EXPECT_FALSE(wnd->Hilfe().browser()->toPlainText().isEmpty());
    }
}

TEST_F(BearbeitenTest, AMissingHelpFileGetsAMessage) {
    Starte();
    std::filesystem::remove(programm.path() / "Anleitung2000.html");
    wnd->EvCommand(befehl::FeldHilfe);
    ASSERT_EQ(dienste.messages.size(), 1u);
    EXPECT_NE(dienste.messages[0].text.find("Anleitung2000.html"), std::string::npos);
    EXPECT_NE(dienste.messages[0].text.find("nicht gefunden"), std::string::npos);
    EXPECT_EQ(dienste.messages[0].caption, "Kalventorianum 2000");
}

// Presses a button of the start dialog once it is shown.
void DrueckeImStartdialog(int knopf) {
    auto* takt = new QTimer;
    QObject::connect(takt, &QTimer::timeout, [takt, knopf] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<StartDialog*>(w);
            if (dialog && dialog->isVisible()) {
                takt->stop();
                takt->deleteLater();
                static_cast<QAbstractButton*>(dialog->Knopf(knopf))->click();
                return;
            }
        }
    });
    takt->start(10);
}

// The start dialog's update and help buttons, pressed in the real dialog.
TEST_F(BearbeitenTest, StartDialogButtonsRunTheHelpAndUpdateCommands) {
    app = std::make_unique<Vordruck_App>(0, nullptr);
    rahmen = &app->InitMainWindow(dienste);
    wnd = rahmen->Fenster();
    rahmen->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(rahmen));
    for (const auto& [knopf, datei] :
         {std::pair{108, "Bedienung2000.html"}, std::pair{109, "Anleitung2000.html"}}) {
        DrueckeImStartdialog(knopf);
        wnd->EvCommand(befehl::Startdialog);
        ASSERT_NE(wnd->Hilfe().browser(), nullptr);
        EXPECT_EQ(wnd->Hilfe().browser()->source().fileName(), QString::fromUtf8(datei));
        wnd->viewport()->repaint();
    }
    // The update button runs the update command with its own question.
    dienste.queueAnswer(platform::Answer::Cancel);
    DrueckeImStartdialog(102);
    wnd->EvCommand(befehl::Startdialog);
    ASSERT_EQ(dienste.messages.size(), 2u);
    EXPECT_EQ(dienste.messages[0].caption, "Kalventorianum 2000  - Update -");
    EXPECT_EQ(dienste.messages[1].text.rfind("ACHTUNG!\nAbbruch des Update!", 0), 0u);
}

} // namespace
} // namespace quastor_test
