#include "tests/quastor2000/ui/fenster_fixture.h"

#include "platform/core/directories.h"
#include "platform/core/encoding.h"
#include "platform/core/project_file_kind.h"
#include "platform/core/safe_file.h"
#include "platform/core/scrambling.h"
#include "platform/core/testing/safe_file_test_switches.h"
#include "platform/core/transfer_file.h"
#include "quastor2000/engine/globale.h"
#include "quastor2000/engine/katalog.h"
#include "quastor2000/forms/formulare.h"
#include "quastor2000/forms/v_zuv_kap.h"
#include "quastor2000/ui/befehle.h"
#include "quastor2000/ui/pruefung/fehlertool.h"
#include "quastor2000/ui/pruefung/gesamt_pruefung.h"
#include "tests/quastor2000/ui/pruefung/anlagen_testformulare.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QToolBar>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <ostream>
#include <string>
#include <vector>

// The whole road of the check, preview and send commands: the program's own check with the error
// bar and its navigation, "pit.vox", the calculation library and every code it may answer, against
// the scripted stand-in modules.
namespace quastor_test {
namespace {

namespace fs = std::filesystem;
using namespace quastor;

constexpr const char* kPlausiFehler =
    "Es wurden Plausibilitäts-Fehler festgestellt!\nEine Beschreibung finden Sie unterhalb der Menüleiste.";
constexpr const char* kKeinePlausiFehler = "Es wurden keine Plausibilitäts-Fehler festgestellt!";

// One error group of the library's result text.
std::string Gruppe(const std::string& exemplar, const std::string& kenn, const std::string& meldung) {
    return "Fehler|x|" + exemplar + "|" + kenn + "|" + meldung + "|";
}

// What lay on the disk at a message of the command: whether "pit.vox" was free (not there, and
// another run's claim on it succeeds), whether the safety copy was there, and the modified flag.
struct BeiMeldung {
    bool pitVoxFrei;
    bool sicherung;
    bool geaendert;
    bool operator==(const BeiMeldung&) const = default;
};

void PrintTo(const BeiMeldung& m, std::ostream* os) {
    *os << "{pit.vox frei " << m.pitVoxFrei << ", Sicherung " << m.sicherung << ", geändert " << m.geaendert
        << "}";
}

class Weg : public FensterTest {
protected:
    void SetUp() override {
        FensterTest::SetUp();
        ModuleBereitstellen();
    }

    STRUCT_TABLE& Kopf() const { return *AktuellesProjekt->Kopf; }
    int Index(const STRUCT_TABLE& form, const std::string& kenn) const {
        return form.FindFeldNummerByKenn(kenn, form.AnzahlFelder);
    }
    void SetzeKopf(const std::string& kenn, const std::string& text) {
        Kopf().SetFeldText(Index(Kopf(), kenn), text);
    }
    // A complete project saved under a name, then changed.
    void BenannteGeaenderteErklaerung() {
        Starte();
        Vollstaendig();
        dialoge.speichern = {dir.file("erkl.00")};
        wnd->EvCommand(befehl::SpeichernUnter);
        ASSERT_TRUE(fs::exists(dir.file("erkl.00")));
        Klick(FeldPunkt(7));
        Tippe(QStringLiteral("e"));
        ASSERT_TRUE(AktuellesProjekt->IsModified());
        dienste.messages.clear();
    }

    bool Sichtbar(std::size_t balken) const { return rahmen->FehlerBalken()[balken]->isVisible(); }
    std::string Zeile(int k) const { return rahmen->FehlerZeile(k)->text().toStdString(); }
    fs::path PitVox() const { return programm.file("pit.vox"); }
    bool Markiert(int n) const { return Form().Feld(n)->Fehlermarke; }
    std::string AktuellesKenn() const { return Form().GetFeldKenn(Feld()); }
    // The call of the calculation library as the stand-in logged it.
    std::string RekonZeile(int modus) const {
        return "REKON2000 modus=" + std::to_string(modus) +
               " kapazitaet=99999 verzeichnis=" + fs::current_path().string() +
               " datei=1 kopf=Kalventorianum 2000 pfad=" + PitVox().string() + " rechte=600";
    }
    bool Enthaelt(const std::string& text, const std::string& teil) const {
        return text.find(teil) != std::string::npos;
    }

    // Records that at every message shown from now on.
    void BeiJederMeldungAufzeichnen() {
        dienste.whileShown = [this](const testing_support::RecordingServices::Message&) {
            const bool frei = !fs::exists(PitVox()) && platform::TransferFileClaim(PitVox()).claimed();
            beiMeldungen.push_back(
                {frei, fs::exists(dir.file("erkl.00~")), AktuellesProjekt && AktuellesProjekt->IsModified()});
        };
    }
    void TearDown() override {
        dienste.whileShown = nullptr;
        FensterTest::TearDown();
    }

    std::vector<BeiMeldung> beiMeldungen;
};

TEST_F(Weg, OwnErrorsGoToTheErrorBarAndNoModuleIsCalled) {
    Starte();
    const std::string verzeichnis = AktuellesProjekt->GetVerzeichnis();
    wnd->EvCommand(befehl::Plausi);
    ASSERT_EQ(dienste.texts(), std::vector<std::string>{kPlausiFehler});
    EXPECT_EQ(dienste.messages[0].icon, platform::Icon::Warning);
    EXPECT_TRUE(Sichtbar(0));
    EXPECT_TRUE(Sichtbar(1));
    EXPECT_FALSE(Sichtbar(2));
    EXPECT_EQ(Zeile(1), "Name der steuerpflichtigen Person fehlt!");
    EXPECT_EQ(AktuellesKenn(), "1010020101");
    EXPECT_TRUE(Markiert(Feld()));
    EXPECT_TRUE(wnd->CaretSichtbar());
    EXPECT_TRUE(wnd->FehleranzeigeOffen);
    EXPECT_TRUE(wnd->IstAktiv(befehl::NaechsterFehler));
    EXPECT_FALSE(wnd->IstAktiv(befehl::VorherigerFehler));
    EXPECT_TRUE(Protokoll().empty()); // no module called
    EXPECT_FALSE(fs::exists(PitVox()));
    EXPECT_FALSE(AktuellesProjekt->IsModified());
    EXPECT_EQ(AktuellesProjekt->GetVerzeichnis(), verzeichnis);

    const int name = Feld();
    for (int i = 0; i < 9; ++i) {
        wnd->EvCommand(befehl::NaechsterFehler);
    }
    EXPECT_EQ(Zeile(1), "Geldinstitut fehlt!");
    EXPECT_EQ(AktuellesKenn(), "1010150101");
    EXPECT_FALSE(Markiert(name));
    // A box: its page, the caret in the page's first input field.
    wnd->EvCommand(befehl::NaechsterFehler);
    const int box = Kopf().FindBoxNummerByKenn("1010310101", Kopf().AnzahlBoxen);
    EXPECT_EQ(Form().AktuelleSeite, 1);
    EXPECT_EQ(Feld(), 42);
    EXPECT_TRUE(Kopf().Box(box)->Fehlermarke);
    wnd->EvCommand(befehl::NaechsterFehler);
    EXPECT_FALSE(Kopf().Box(box)->Fehlermarke);
    EXPECT_FALSE(wnd->IstAktiv(befehl::NaechsterFehler));
    EXPECT_TRUE(wnd->IstAktiv(befehl::VorherigerFehler));
    wnd->EvCommand(befehl::NaechsterFehler); // disabled: nothing
    EXPECT_EQ(wnd->AngezeigteFehler()->Aktuell(), 12);
    for (int i = 0; i < 11; ++i) {
        wnd->EvCommand(befehl::VorherigerFehler);
    }
    EXPECT_EQ(wnd->AngezeigteFehler()->Aktuell(), 1);
    EXPECT_FALSE(wnd->IstAktiv(befehl::VorherigerFehler));
    EXPECT_EQ(Feld(), name);
    EXPECT_TRUE(Markiert(name));

    wnd->EvCommand(befehl::FehleranzeigeSchliessen);
    EXPECT_FALSE(Markiert(name));
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_FALSE(Sichtbar(i)) << i;
    }
    EXPECT_EQ(wnd->AngezeigteFehler(), nullptr);
    EXPECT_FALSE(wnd->FehleranzeigeOffen || wnd->NaechsterFehlerMoeglich || wnd->VorherigerFehlerMoeglich);
    EXPECT_EQ(dienste.messages.size(), 1u);
}

TEST_F(Weg, ClosingWhileTheLastErrorIsShownClearsItsMark) {
    Starte();
    Vollstaendig();
    SetzeKopf("1010150101", "");
    SetzeKopf("1010140201", "");
    wnd->EvCommand(befehl::Plausi);
    wnd->EvCommand(befehl::NaechsterFehler);
    const int letzter = Feld();
    EXPECT_EQ(AktuellesKenn(), "1010150101");
    EXPECT_TRUE(Markiert(letzter));
    wnd->EvCommand(befehl::FehleranzeigeSchliessen);
    EXPECT_FALSE(Markiert(letzter));
}

TEST_F(Weg, WithTheErrorsFixedTheCheckGoesToTheLibraryAndBackToTheField) {
    Skript("REKON2000=0");
    Starte();
    wnd->EvCommand(befehl::Plausi);
    ASSERT_TRUE(wnd->FehleranzeigeOffen);
    Vollstaendig();
    Klick(FeldPunkt(12));
    dienste.messages.clear();
    wnd->EvCommand(befehl::Plausi);
    EXPECT_EQ(dienste.texts(), std::vector<std::string>{kKeinePlausiFehler});
    EXPECT_FALSE(wnd->FehleranzeigeOffen);
    EXPECT_FALSE(Sichtbar(0));
    EXPECT_EQ(&Form(), &Kopf());
    EXPECT_EQ(Feld(), 12);
    EXPECT_TRUE(wnd->CaretSichtbar());
    EXPECT_TRUE(Enthaelt(Protokoll(), RekonZeile(1))) << Protokoll();
    EXPECT_FALSE(fs::exists(PitVox()));
}

TEST_F(Weg, EachCodeOfEachCommand) {
    const std::string liste =
        Gruppe("1", "1010030101", "Vorname unplausibel") + Gruppe("1", "1010060201", "Ort");
    const std::string hinweis850 =
        "Bitte prüfen Sie, ob eine Internet-Verbindung besteht!\nVarnek Errorcode: 850";
    struct Fall {
        int befehl;
        int modus;
        std::string skript;
        std::vector<std::string> meldungen; // parts of the message boxes, in order
        int eintraege;                      // entries of the error bar; -1: no error bar
        std::string feld;                   // the id of the current field after an error list
    };
    const std::vector<Fall> faelle = {
        {befehl::Plausi, 1, "REKON2000=0", {kKeinePlausiFehler}, -1, ""},
        {befehl::Druckvorschau, 2, "REKON2000=0", {}, -1, ""},
        {befehl::Senden, 3, "REKON2000=0", {}, -1, ""},
        {befehl::Plausi, 1, "REKON2000=-1\nREKON2000.text=" + liste, {kPlausiFehler}, 2, "1010030101"},
        {befehl::Druckvorschau, 2, "REKON2000=-1\nREKON2000.text=" + liste, {kPlausiFehler}, 2, "1010030101"},
        {befehl::Senden, 3, "REKON2000=-1\nREKON2000.text=" + liste, {kPlausiFehler}, 2, "1010030101"},
        {befehl::Plausi,
         1,
         "REKON2000=107\nREKON2000.text=" + liste,
         {kPlausiFehler, kMeldungZuVieleFehler},
         2,
         "1010030101"},
        // the tax-number field: the caret goes to field 5, behind the three tax-number fields
        {befehl::Senden, 3, "REKON2000=404", {kPlausiFehler}, 1, "1010000801"},
        {befehl::Senden, 3, "REKON2000=850", {hinweis850}, -1, ""},
        {befehl::Plausi, 1, "REKON2000=851", {}, -1, ""},
        {befehl::Druckvorschau, 2, "REKON2000=851", {}, -1, ""},
        {befehl::Druckvorschau, 2, "REKON2000=900", {}, -1, ""},
        {befehl::Senden, 3, "REKON2000=9010", {"Die Übermittlung an die Steuerverwaltung"}, -1, ""},
        {befehl::Druckvorschau,
         2,
         "REKON2000=5\nVarnekErrorMessage.text=Eigene Beschreibung",
         {"Fehlerbeschreibung:\nEigene Beschreibung\nVarnek Errorcode: 5\n"},
         -1,
         ""},
    };
    BeiJederMeldungAufzeichnen();
    for (const Fall& fall : faelle) {
        const std::string name = std::to_string(fall.befehl) + " " + fall.skript.substr(0, 14);
        BenannteGeaenderteErklaerung();
        beiMeldungen.clear();
        const std::string datei = testing_support::readBytes(dir.file("erkl.00"));
        const std::string verzeichnis = AktuellesProjekt->GetVerzeichnis();
        const fs::path arbeitsverzeichnis = fs::current_path();
        Skript(fall.skript);
        wnd->EvCommand(fall.befehl);

        const std::vector<std::string> texte = dienste.texts();
        ASSERT_EQ(texte.size(), fall.meldungen.size()) << name;
        for (std::size_t i = 0; i < texte.size(); ++i) {
            EXPECT_TRUE(Enthaelt(texte[i], fall.meldungen[i])) << name << ": " << texte[i];
        }
        if (fall.eintraege < 0) {
            EXPECT_FALSE(wnd->FehleranzeigeOffen) << name;
        } else {
            ASSERT_NE(wnd->AngezeigteFehler(), nullptr) << name;
            EXPECT_EQ(wnd->AngezeigteFehler()->Anzahl(), fall.eintraege) << name;
            EXPECT_TRUE(Sichtbar(1)) << name;
            EXPECT_EQ(AktuellesKenn(), fall.feld) << name;
        }
        EXPECT_TRUE(Enthaelt(Protokoll(), RekonZeile(fall.modus))) << name << Protokoll();
        EXPECT_EQ(dialoge.sendenFragen, fall.befehl == befehl::Senden ? 1 : 0) << name;
        // As before: the modified flag, the project file, the working directories; no data left.
        EXPECT_TRUE(AktuellesProjekt->IsModified()) << name;
        EXPECT_EQ(testing_support::readBytes(dir.file("erkl.00")), datei) << name;
        EXPECT_FALSE(fs::exists(dir.file("erkl.00~"))) << name;
        EXPECT_FALSE(fs::exists(PitVox())) << name;
        EXPECT_EQ(AktuellesProjekt->GetVerzeichnis(), verzeichnis) << name;
        EXPECT_EQ(fs::current_path(), arbeitsverzeichnis) << name;
        EXPECT_TRUE(wnd->CaretSichtbar()) << name;
        EXPECT_TRUE(rahmen->isVisible()) << name;
        // The command's files were gone and the flag back before its first message.
        EXPECT_EQ(beiMeldungen, std::vector<BeiMeldung>(texte.size(), BeiMeldung{true, false, true})) << name;

        AktuellesProjekt->SetModified(false);
        app.reset();
        dienste.messages.clear();
        dialoge.sendenFragen = 0;
        fs::remove(dir.file("erkl.00"));
        fs::remove(skripte.file("protokoll.txt"));
    }
}

TEST_F(Weg, TheStandInChecksWhatItIsGivenAndCannotSend) {
    Skript(""); // the stand-in answers by itself, without windows
    Starte();
    Vollstaendig();
    SetzeKopf("1010000501", "");
    wnd->EvCommand(befehl::Plausi);
    ASSERT_NE(wnd->AngezeigteFehler(), nullptr);
    EXPECT_EQ(wnd->AngezeigteFehler()->GetKenn(1), "1019999901");
    EXPECT_EQ(Zeile(1) + " " + Zeile(2), kMeldungSteuernummer);
    EXPECT_TRUE(Markiert(3));

    SetzeKopf("1010000501", "2181508150");
    dienste.messages.clear();
    wnd->EvCommand(befehl::Plausi);
    EXPECT_EQ(dienste.texts(), std::vector<std::string>{kKeinePlausiFehler});
    EXPECT_FALSE(Markiert(3));

    dienste.messages.clear();
    wnd->EvCommand(befehl::Druckvorschau);
    EXPECT_TRUE(dienste.messages.empty());

    wnd->EvCommand(befehl::Senden);
    ASSERT_EQ(dienste.messages.size(), 1u);
    EXPECT_TRUE(Enthaelt(dienste.messages[0].text, "nicht verfügbar"));
    EXPECT_TRUE(Enthaelt(dienste.messages[0].text, "Varnek Errorcode: 9010"));
}

TEST_F(Weg, MappedErrorListsAreJumpedToOnEveryForm) {
    SetzeFormularFabrik(testing_support::ErzeugeAnlagenTestformular);
    Starte();
    for (int art : {7, 8, 6, 6, 10}) {
        AktuellesProjekt->NewFormular(art);
        ++KatalogZeile(art).OffeneExemplare;
    }
    wnd->EntferneFormularMenue();
    wnd->BaueFormularMenue();
    for (STRUCT_TABLE* form : AktuellesProjekt->Formulare()) {
        if (form->Art == 7 || form->Art == 8) {
            form->SetFeldText(Index(*form, "1020000201"), "1");
        }
    }
    Vollstaendig();
    Skript("REKON2000=-1\nREKON2000.text=" + Gruppe("2", "1020340101", "Anlage N der Ehefrau") +
           Gruppe("6", "1050070101", "Kind 6") + Gruppe("1", "1040300101", "Anlage FW") +
           Gruppe("1", "1030370101", "Anlage SO"));
    wnd->EvCommand(befehl::Plausi);
    struct Ziel {
        int art;
        int exemplar;
        int seite;
        std::string kenn;
    };
    const std::vector<Ziel> ziele = {
        {8, 0, 1, "1020340101"},
        {6, 1, 1, "2050070101"},
        {0, 0, 0, "1010020101"},  // no Anlage FW: the Mantelbogen's first input field, nothing marked
        {10, 0, 1, "1030370101"}, // no SO of the taxpayer: the wife's
    };
    for (std::size_t i = 0; i < ziele.size(); ++i) {
        if (i > 0) {
            wnd->EvCommand(befehl::NaechsterFehler);
        }
        EXPECT_EQ(Form().Art, ziele[i].art) << i;
        EXPECT_EQ(Form().Exemplar, ziele[i].exemplar) << i;
        EXPECT_EQ(Form().AktuelleSeite, ziele[i].seite) << i;
        EXPECT_EQ(AktuellesKenn(), ziele[i].kenn) << i;
        EXPECT_EQ(Markiert(Feld()), ziele[i].art != 0) << i;
        EXPECT_TRUE(wnd->CaretSichtbar()) << i;
    }
    for (int i = 0; i < 3; ++i) {
        wnd->EvCommand(befehl::VorherigerFehler);
    }
    EXPECT_EQ(Form().Art, 8);
    EXPECT_EQ(AktuellesKenn(), "1020340101");
}

TEST_F(Weg, BothAnlagenNWithoutSteuerklasseGiveTwoEntriesTheHusbandsFirst) {
    Skript("REKON2000=0");
    Starte();
    Vollstaendig();
    for (int art : {8, 7}) {
        AktuellesProjekt->NewFormular(art);
        ++KatalogZeile(art).OffeneExemplare;
    }
    wnd->EvCommand(befehl::Plausi);
    EXPECT_EQ(dienste.texts(), std::vector<std::string>{kPlausiFehler});
    ASSERT_NE(wnd->AngezeigteFehler(), nullptr);
    EXPECT_EQ(wnd->AngezeigteFehler()->Anzahl(), 2);
    EXPECT_EQ(Zeile(1), "Die Steuerklasse muss eingegeben werden!");
    EXPECT_EQ(Form().Art, 7);
    EXPECT_EQ(AktuellesKenn(), "1020000201");
    EXPECT_TRUE(Markiert(Feld()));
    wnd->EvCommand(befehl::NaechsterFehler);
    EXPECT_EQ(Form().Art, 8);
    EXPECT_EQ(AktuellesKenn(), "1020000201");
    EXPECT_TRUE(Protokoll().empty());
}

TEST_F(Weg, TheLibrarysErrorsReachTheFieldsOfTheRealAnlagen) {
    Starte();
    Vollstaendig();
    for (int art : {1, 2, 6, 6, 6, 7, 8, 10, 11, 11, 13, 14}) {
        STRUCT_TABLE* form = AktuellesProjekt->NewFormular(art);
        ++KatalogZeile(art).OffeneExemplare;
        if (art == 7 || art == 8) {
            form->SetFeldText(Index(*form, "1020000201"), "4");
        }
    }
    wnd->EntferneFormularMenue();
    wnd->BaueFormularMenue();
    struct Ziel {
        const char* exemplar;
        const char* kenn;
        int art;
        int fach;
        const char* feld; // the id on the form; empty: a box
        const char* box;
    };
    // The SO of the wife has ids of its own (her column of the printed form).
    const std::vector<Ziel> ziele = {
        {"2", "1020340101", 8, 0, "1020340101", ""},  {"6", "1050070101", 6, 1, "2050070101", ""},
        {"10", "1050130101", 6, 2, "", "2050130101"}, {"2", "1060070101", 2, 0, "1060070101", ""},
        {"2", "1030370301", 10, 0, "1030370301", ""}, {"1", "2020231001", 13, 0, "2020231001", ""},
        {"2", "1020231001", 14, 0, "1020231001", ""}, {"2", "1070020101", 11, 1, "1070020101", ""},
    };
    std::string liste;
    for (const Ziel& ziel : ziele) {
        liste += Gruppe(ziel.exemplar, ziel.kenn, std::string("Fehler in ") + ziel.kenn);
    }
    Skript("REKON2000=-1\nREKON2000.text=" + liste);
    wnd->EvCommand(befehl::Plausi);
    ASSERT_NE(wnd->AngezeigteFehler(), nullptr);
    ASSERT_EQ(wnd->AngezeigteFehler()->Anzahl(), static_cast<int>(ziele.size()));
    for (std::size_t i = 0; i < ziele.size(); ++i) {
        const Ziel& ziel = ziele[i];
        if (i > 0) {
            wnd->EvCommand(befehl::NaechsterFehler);
        }
        EXPECT_EQ(Form().Art, ziel.art) << ziel.kenn;
        EXPECT_EQ(Form().Exemplar, ziel.fach) << ziel.kenn;
        if (*ziel.feld != '\0') {
            const int f = Index(Form(), ziel.feld);
            ASSERT_GT(f, 0) << ziel.feld;
            EXPECT_TRUE(Markiert(f)) << ziel.kenn;
            EXPECT_GE(f, Form().GetErstesFeldDerSeite()) << ziel.kenn;
            EXPECT_LE(f, Form().GetLetztesFeldDerSeite()) << ziel.kenn;
            EXPECT_TRUE(Feld() == f || (Feld() == f + 1 && !Form().GetFeldHinweis(f).empty())) << ziel.kenn;
        } else {
            const int b = Form().FindBoxNummerByKenn(ziel.box, Form().AnzahlBoxen);
            ASSERT_GT(b, 0) << ziel.box;
            EXPECT_TRUE(Form().Box(b)->Fehlermarke) << ziel.kenn;
            EXPECT_GE(b, Form().GetErsteBoxDerSeite()) << ziel.kenn;
            EXPECT_LE(b, Form().GetLetzteBoxDerSeite()) << ziel.kenn;
        }
        EXPECT_TRUE(wnd->CaretSichtbar()) << ziel.kenn;
    }
}

// The errors shown follow their forms when the form selection removes Anlage V (1) while an error
// is shown: the removed form's error goes, those of the later exemplars lead to their own form,
// and closing leaves no mark.
class WegEntfernen : public Weg {
protected:
    static constexpr const char* kMiete = "1070020101";

    // Errors on Anlage N, three Anlagen V and the Mantelbogen; V (1) goes while `gezeigt` is shown.
    void AnlageVEntfernenWaehrend(const std::string& gezeigt) {
        AnlageVEntfernenWaehrend(gezeigt, Gruppe("1", "1020340101", "N") + Gruppe("1", kMiete, "V1") +
                                              Gruppe("2", kMiete, "V2") + Gruppe("3", kMiete, "V3") +
                                              Gruppe("1", "1010020101", "M"));
    }

    // The same with the library's errors given.
    void AnlageVEntfernenWaehrend(const std::string& gezeigt, const std::string& fehler) {
        Starte();
        Vollstaendig();
        for (int art : {7, 11, 11, 11}) {
            STRUCT_TABLE* form = AktuellesProjekt->NewFormular(art);
            ++KatalogZeile(art).OffeneExemplare;
            if (art == 7) {
                form->SetFeldText(Index(*form, "1020000201"), "4");
            }
            formulare.push_back(form);
        }
        wnd->EntferneFormularMenue();
        wnd->BaueFormularMenue();
        Skript("REKON2000=-1\nREKON2000.text=" + fehler);
        wnd->EvCommand(befehl::Plausi);
        ASSERT_NE(wnd->AngezeigteFehler(), nullptr);
        ASSERT_EQ(wnd->AngezeigteFehler()->Anzahl(), static_cast<int>(FehlerTokens(fehler).size() / 5));
        while (Zeile(1) != gezeigt && wnd->IstAktiv(befehl::NaechsterFehler)) {
            wnd->EvCommand(befehl::NaechsterFehler);
        }
        dialoge.beiAuswahl = [this](FormularAuswahlFenster& fenster) {
            EinfDialog dialog(wnd, dienste, fenster);
            dialog.Ausgewaehlt()->findItems(QStringLiteral("Anlage V:1"), Qt::MatchExactly)[0]->setSelected(
                true);
            dienste.queueAnswer(platform::Answer::Yes);
            dialog.CmEntfernen();
        };
        wnd->EvCommand(befehl::FormularAuswahl);
        ASSERT_EQ(KatalogZeile(11).OffeneExemplare, 2);
    }

    // From the first error to the last: each leads to its own form and marks its field there.
    void JederFehlerAufSeinemFormular() {
        while (wnd->AngezeigteFehler()->Aktuell() > 1) {
            wnd->EvCommand(befehl::VorherigerFehler);
        }
        const char* weg[] = {"N", "V2", "V3", "M"};
        for (std::size_t i = 0; i < std::size(weg); ++i) {
            if (i > 0) {
                wnd->EvCommand(befehl::NaechsterFehler);
            }
            FehlerAufSeinemFormular(weg[i]);
        }
    }

    // The bar shows the error of that message over its own form, its field marked with the caret
    // in it.
    void FehlerAufSeinemFormular(const std::string& meldung) {
        const std::map<std::string, std::pair<const STRUCT_TABLE*, std::string>> ziele = {
            {"N", {formulare[0], "1020340101"}},
            {"V2", {formulare[2], kMiete}},
            {"V3", {formulare[3], kMiete}},
            {"M", {&Kopf(), "1010020101"}}};
        const auto& [form, kenn] = ziele.at(meldung);
        EXPECT_EQ(Zeile(1), meldung);
        EXPECT_EQ(&Form(), form) << meldung;
        EXPECT_EQ(AktuellesKenn(), kenn) << meldung;
        EXPECT_TRUE(Markiert(Feld())) << meldung;
        EXPECT_TRUE(wnd->CaretSichtbar()) << meldung;
    }

    // Closes the error display; no form keeps a mark.
    void SchliessenOhneMarke() {
        wnd->EvCommand(befehl::FehleranzeigeSchliessen);
        KeineMarke();
    }

    void KeineMarke() const {
        for (const STRUCT_TABLE* form : AktuellesProjekt->Formulare()) {
            for (int f = 1; f <= form->GetLetztesFeld(); ++f) {
                EXPECT_FALSE(form->Feld(f)->Fehlermarke) << form->Name << ":" << form->Exemplar << " " << f;
            }
            for (int b = 1; b <= form->GetLetzteBox(); ++b) {
                EXPECT_FALSE(form->Box(b)->Fehlermarke)
                    << form->Name << ":" << form->Exemplar << " box " << b;
            }
        }
    }

    // The forms added: Anlage N and the three Anlagen V.
    std::vector<const STRUCT_TABLE*> formulare;
};

// The error that takes the removed one's place is gone to: the bar never names it over another form.
TEST_F(WegEntfernen, TheRemovedFormsOwnErrorGoesAndTheNextTakesItsPlace) {
    AnlageVEntfernenWaehrend("V1");
    ASSERT_EQ(wnd->AngezeigteFehler()->Anzahl(), 4);
    FehlerAufSeinemFormular("V2");
    EXPECT_TRUE(wnd->IstAktiv(befehl::NaechsterFehler));
    EXPECT_TRUE(wnd->IstAktiv(befehl::VorherigerFehler));
    JederFehlerAufSeinemFormular();
    SchliessenOhneMarke();
}

TEST_F(WegEntfernen, TheErrorOfALaterExemplarStaysShownAndClosingClearsItsMark) {
    AnlageVEntfernenWaehrend("V3");
    EXPECT_EQ(wnd->AngezeigteFehler()->Anzahl(), 4);
    EXPECT_EQ(Zeile(1), "V3");
    const STRUCT_TABLE& v3 = *formulare[3];
    EXPECT_TRUE(v3.Feld(v3.FindFeldNummerByKenn(kMiete, v3.AnzahlFelder))->Fehlermarke);
    SchliessenOhneMarke();
}

TEST_F(WegEntfernen, EveryErrorLeadsToItsOwnFormAfterALowerExemplarWent) {
    AnlageVEntfernenWaehrend("V3");
    JederFehlerAufSeinemFormular();
    SchliessenOhneMarke();
}

// The removed form held every error: nothing is left to show, and the display closes.
TEST_F(WegEntfernen, TheDisplayClosesWhenTheRemovedFormHeldEveryError) {
    AnlageVEntfernenWaehrend("V1b", Gruppe("1", kMiete, "V1a") + Gruppe("1", kMiete, "V1b"));
    EXPECT_EQ(wnd->AngezeigteFehler(), nullptr);
    EXPECT_FALSE(wnd->FehleranzeigeOffen);
    EXPECT_FALSE(wnd->IstAktiv(befehl::NaechsterFehler));
    EXPECT_FALSE(wnd->IstAktiv(befehl::VorherigerFehler));
    EXPECT_FALSE(wnd->IstAktiv(befehl::FehleranzeigeSchliessen));
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_FALSE(Sichtbar(i)) << i;
    }
    KeineMarke();
}

// After a removal the buttons tell where the entry shown stands: no previous error at the first
// entry, no next one at the last; the moves from there keep to the same rule.
struct RandFall {
    const char* name;
    std::vector<std::string> fehler; // messages in list order: "N", "V1", "V2", "V3", "M"
    const char* gezeigt;             // shown while Anlage V (1) goes
    const char* danach;              // shown afterwards
    int stelle;                      // its place in the list afterwards
    int anzahl;                      // entries left
};

void PrintTo(const RandFall& fall, std::ostream* os) {
    *os << fall.name;
}

class WegEntfernenRand : public WegEntfernen, public ::testing::WithParamInterface<RandFall> {
protected:
    // The library's error group of a message: its form is named by the message.
    static std::string GruppeZu(const std::string& meldung) {
        if (meldung == "N") {
            return Gruppe("1", "1020340101", meldung);
        }
        if (meldung == "M") {
            return Gruppe("1", "1010020101", meldung);
        }
        return Gruppe(meldung.substr(1), kMiete, meldung);
    }
    void KnoepfeAn(int stelle, int anzahl) const {
        EXPECT_EQ(wnd->AngezeigteFehler()->Aktuell(), stelle);
        EXPECT_EQ(wnd->IstAktiv(befehl::VorherigerFehler), stelle > 1) << "at " << stelle;
        EXPECT_EQ(wnd->IstAktiv(befehl::NaechsterFehler), stelle < anzahl) << "at " << stelle;
    }
};

TEST_P(WegEntfernenRand, PreviousIsOffAtTheFirstEntryAndNextAtTheLast) {
    const RandFall& fall = GetParam();
    std::string fehler;
    for (const std::string& meldung : fall.fehler) {
        fehler += GruppeZu(meldung);
    }
    AnlageVEntfernenWaehrend(fall.gezeigt, fehler);
    ASSERT_NE(wnd->AngezeigteFehler(), nullptr);
    ASSERT_EQ(wnd->AngezeigteFehler()->Anzahl(), fall.anzahl);
    FehlerAufSeinemFormular(fall.danach);
    KnoepfeAn(fall.stelle, fall.anzahl);
    for (int stelle = fall.stelle + 1; stelle <= fall.anzahl; ++stelle) {
        wnd->EvCommand(befehl::NaechsterFehler);
        KnoepfeAn(stelle, fall.anzahl);
    }
    for (int stelle = fall.anzahl - 1; stelle >= 1; --stelle) {
        wnd->EvCommand(befehl::VorherigerFehler);
        KnoepfeAn(stelle, fall.anzahl);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Raender, WegEntfernenRand,
    ::testing::Values(RandFall{"FirstShownAnotherGoes", {"N", "V1", "V2", "M"}, "N", "N", 1, 3},
                      RandFall{"LastShownAnotherGoes", {"N", "V1", "V2", "M"}, "M", "M", 3, 3},
                      RandFall{"FirstShownGoes", {"V1", "N", "M"}, "V1", "N", 1, 2},
                      RandFall{"LastShownGoes", {"N", "M", "V1"}, "V1", "M", 2, 2},
                      RandFall{"OneLeft", {"V1", "M"}, "V1", "M", 1, 1}),
    [](const ::testing::TestParamInfo<RandFall>& info) { return std::string(info.param.name); });

TEST_F(Weg, ACheckWithoutErrorsLeavesTheFormAndFieldThatWereCurrent) {
    SetzeFormularFabrik(testing_support::ErzeugeAnlagenTestformular);
    Skript("REKON2000=0");
    Starte();
    Vollstaendig();
    for (int art : {7, 8}) {
        STRUCT_TABLE* n = AktuellesProjekt->NewFormular(art);
        ++KatalogZeile(art).OffeneExemplare;
        n->SetFeldText(Index(*n, "1020000201"), "3");
    }
    wnd->EntferneFormularMenue();
    wnd->BaueFormularMenue();
    wnd->EvCommand(Project::GetFormularKommando(7, 0, 0));
    ASSERT_EQ(Form().Art, 7);
    Klick(FeldPunkt(2));
    ASSERT_EQ(Feld(), 2);
    wnd->EvCommand(befehl::Plausi);
    EXPECT_EQ(dienste.texts(), std::vector<std::string>{kKeinePlausiFehler});
    EXPECT_EQ(Form().Art, 7);
    EXPECT_EQ(Feld(), 2);
    EXPECT_EQ(wnd->AngezeigteFehler(), nullptr);
}

// The working folder comes back from the settings file whole after the call, however long its
// path: the file dialogs open in it, not in a parent folder where Speichern unter would write a
// second copy.
TEST_F(Weg, ALongWorkingFolderIsTheWorkingFolderAgainAfterTheCall) {
    Skript("REKON2000=0");
    for (const std::size_t laenge : {118u, 400u}) {
        SCOPED_TRACE(laenge);
        fs::path ordner = dir.path();
        while (ordner.string().size() < laenge) {
            ordner /= std::string(std::min<std::size_t>(100, laenge - ordner.string().size() - 1), 'o');
        }
        ASSERT_EQ(ordner.string().size(), laenge);
        fs::create_directories(ordner);
        Starte();
        Vollstaendig();
        dialoge.speichern = {ordner / "erkl.00"};
        wnd->EvCommand(befehl::SpeichernUnter);
        ASSERT_TRUE(fs::exists(ordner / "erkl.00"));
        Klick(FeldPunkt(7));
        Tippe(QStringLiteral("e"));
        dienste.messages.clear();

        wnd->EvCommand(befehl::Plausi);
        EXPECT_EQ(dienste.texts(), std::vector<std::string>{kKeinePlausiFehler});
        EXPECT_EQ(AktuellesProjekt->GetVerzeichnis(), ordner.string());
        dialoge.oeffnenStart.clear();
        dialoge.speichernStart.clear();
        wnd->EvCommand(befehl::SpeichernUnter);
        AktuellesProjekt->SetModified(false);
        wnd->EvCommand(befehl::Oeffnen);
        EXPECT_EQ(dialoge.speichernStart, std::vector<std::string>{ordner.string()});
        EXPECT_EQ(dialoge.oeffnenStart, std::vector<std::string>{ordner.string()});
        app.reset();
        dienste.messages.clear();
    }
}

TEST_F(Weg, LongMessagesTakeUpToFourLines) {
    std::string worte;
    for (int i = 0; i < 60; ++i) {
        worte += "abcd ";
    }
    struct Fall {
        std::vector<std::string> meldungen;
        int zeilen;
    };
    const std::vector<Fall> faelle = {
        {{std::string(109, 'a')}, 1},
        {{std::string(110, 'b')}, 2},
        {{std::string(109, 'a'), std::string(110, 'b'), worte}, 3},
        {{"kurz", std::string(400, 'c')}, 4},
    };
    for (const Fall& fall : faelle) {
        std::string text;
        for (const std::string& m : fall.meldungen) {
            text += Gruppe("1", "1010020101", m);
        }
        Skript("REKON2000=-1\nREKON2000.text=" + text);
        Starte();
        Vollstaendig();
        wnd->EvCommand(befehl::Plausi);
        EXPECT_EQ(wnd->FehlerZeilen(), fall.zeilen);
        for (int k = 1; k <= 4; ++k) {
            EXPECT_EQ(Sichtbar(static_cast<std::size_t>(k)), k <= fall.zeilen) << fall.zeilen << " " << k;
        }
        EXPECT_EQ(Zeile(1), FehlermeldungTeilen(1, fall.meldungen[0]).substr(0, 110));
        AktuellesProjekt->SetModified(false);
        app.reset();
    }
    // The three messages one after the other in three lines.
    Skript("REKON2000=-1\nREKON2000.text=" + Gruppe("1", "1010020101", std::string(109, 'a')) +
           Gruppe("1", "1010020101", std::string(110, 'b')) + Gruppe("1", "1010020101", worte));
    Starte();
    Vollstaendig();
    wnd->EvCommand(befehl::Plausi);
    EXPECT_EQ(Zeile(1), std::string(109, 'a'));
    EXPECT_EQ(Zeile(2), std::string(95, ' ')); // blanks past the first message
    wnd->EvCommand(befehl::NaechsterFehler);
    EXPECT_EQ(Zeile(1), std::string(110, 'b'));
    wnd->EvCommand(befehl::NaechsterFehler);
    EXPECT_EQ(Zeile(1), worte.substr(0, 99));
    EXPECT_EQ(Zeile(2), worte.substr(100, 109));
    EXPECT_EQ(Zeile(3), worte.substr(210, 90));
    EXPECT_FALSE(Sichtbar(4));
}

TEST_F(Weg, CancellingTheSendConfirmationTouchesNothing) {
    BenannteGeaenderteErklaerung();
    Skript("REKON2000=0");
    dialoge.senden = false;
    wnd->EvCommand(befehl::Senden);
    EXPECT_EQ(dialoge.sendenFragen, 1);
    EXPECT_TRUE(dienste.messages.empty());
    EXPECT_TRUE(Protokoll().empty());
    EXPECT_TRUE(AktuellesProjekt->IsModified());
}

TEST_F(Weg, UpdateDataWhileSendingCloseTheWindowAfterTheCommand) {
    BenannteGeaenderteErklaerung();
    Skript("REKON2000=851");
    dialoge.updateWahl = UpdateWahl::Speichern;
    dialoge.speichern = {dir.file("vor_update.00")};
    wnd->EvCommand(befehl::Senden);
    EXPECT_EQ(dialoge.updateSpeichernFragen, 1);
    EXPECT_TRUE(fs::exists(dir.file("vor_update.00")));
    EXPECT_FALSE(AktuellesProjekt->IsModified());
    EXPECT_FALSE(fs::exists(PitVox()));
    EXPECT_FALSE(fs::exists(dir.file("erkl.00~")));
    EXPECT_TRUE(rahmen->isVisible()); // the command ran to its end first
    QApplication::processEvents();
    EXPECT_FALSE(rahmen->isVisible());
    EXPECT_TRUE(dienste.messages.empty());
}

TEST_F(Weg, UpdateDataWithNothingToSaveShowTheNoticeAndClose) {
    Starte();
    Vollstaendig();
    Skript("REKON2000=851");
    wnd->EvCommand(befehl::Senden);
    EXPECT_EQ(dialoge.updateHinweise, 1);
    QApplication::processEvents();
    EXPECT_FALSE(rahmen->isVisible());
    EXPECT_TRUE(dienste.messages.empty());
}

TEST_F(Weg, DroppingTheEntriesForTheUpdateClosesWithoutAQuestion) {
    BenannteGeaenderteErklaerung();
    Skript("REKON2000=851");
    dialoge.updateWahl = UpdateWahl::OhneSpeichern;
    wnd->EvCommand(befehl::Senden);
    EXPECT_FALSE(AktuellesProjekt->IsModified());
    QApplication::processEvents();
    EXPECT_FALSE(rahmen->isVisible());
    EXPECT_TRUE(dienste.messages.empty());
}

TEST_F(Weg, AFailedWriteOfTheDataFileStopsTheCommandWithoutAModule) {
    Skript("REKON2000=0");
    Starte();
    Vollstaendig();
    {
        platform::InjectedWriteFailure fehler(platform::WriteStep::Write);
        wnd->EvCommand(befehl::Plausi);
    }
    ASSERT_EQ(dienste.messages.size(), 1u);
    EXPECT_TRUE(Enthaelt(dienste.messages[0].text,
                         "Die Übergabedatei " + PitVox().string() + " konnte nicht geschrieben werden."));
    EXPECT_TRUE(Protokoll().empty());
    EXPECT_FALSE(fs::exists(PitVox()));
    EXPECT_TRUE(wnd->CaretSichtbar());
}

// With the program folder not writable and no per-user folder of the user's own, "pit.vox" has
// no place: each command says why and calls no module.
TEST_F(Weg, WithoutAPrivatePlaceForTheDataFileEachCommandSaysWhyAndCallsNoModule) {
    const fs::path fuerAlle = dir.path() / "für alle";
    fs::create_directory(fuerAlle);
    fs::permissions(fuerAlle, fs::perms::all);
    platform::setUserDirectoryOverride(fuerAlle);
    platform::setProgramDirectoryOverride(dir.path() / "schreibgeschützt");
    BenannteGeaenderteErklaerung();
    const std::string datei = testing_support::readBytes(dir.file("erkl.00"));
    for (const int befehl : {befehl::Plausi, befehl::Druckvorschau, befehl::Senden}) {
        SCOPED_TRACE(befehl);
        wnd->EvCommand(befehl);
        ASSERT_EQ(dienste.messages.size(), 1u);
        EXPECT_EQ(dienste.messages[0].text, "Die Übergabedatei pit.vox konnte nicht geschrieben werden. Die "
                                            "Module wurden nicht aufgerufen.\n" +
                                                platform::noPrivateFolderMessage());
        EXPECT_NE(dienste.messages[0].text.find(fuerAlle.string()), std::string::npos);
        EXPECT_TRUE(Protokoll().empty());
        EXPECT_TRUE(AktuellesProjekt->IsModified());
        EXPECT_EQ(testing_support::readBytes(dir.file("erkl.00")), datei);
        EXPECT_FALSE(fs::exists(dir.file("erkl.00~")));
        EXPECT_TRUE(fs::is_empty(fuerAlle));
        dienste.messages.clear();
    }
}

TEST_F(Weg, AMissingLibraryOrEntryPointIsReportedAndTheDataFileGoes) {
    for (bool eintragFehlt : {false, true}) {
        fs::remove(programm.file("librekon2000.so"));
        if (eintragFehlt) {
            fs::create_symlink(StandinPfad("librekon2001.so"), programm.file("librekon2000.so"));
        }
        Skript("REKON2000=0");
        Starte();
        Vollstaendig();
        BeiJederMeldungAufzeichnen();
        beiMeldungen.clear();
        wnd->EvCommand(befehl::Plausi);
        ASSERT_EQ(dienste.messages.size(), 1u) << eintragFehlt;
        EXPECT_TRUE(beiMeldungen.at(0).pitVoxFrei) << eintragFehlt;
        EXPECT_TRUE(Enthaelt(dienste.messages[0].text, "Die Datei rekon2000.dll wurde nicht gefunden."));
        EXPECT_FALSE(fs::exists(PitVox()));
        EXPECT_TRUE(wnd->CaretSichtbar());
        app.reset();
        dienste.messages.clear();
    }
}

// A damaged library (cut short, or empty) is named with the loader's reason; the command ends as for
// a missing one: "pit.vox" and the safety copy gone, the project still modified, the caret back.
TEST_F(Weg, ADamagedLibraryIsNamedWithTheReasonAndTheCommandEndsWithNothingLost) {
    const std::string bibliothek = testing_support::readBytes(StandinPfad("librekon2000.so"));
    for (const std::size_t laenge : {std::size_t{1000}, std::size_t{0}}) {
        SCOPED_TRACE(laenge);
        fs::remove(programm.file("librekon2000.so"));
        programm.write("librekon2000.so", bibliothek.substr(0, laenge));
        Skript("REKON2000=0");
        BenannteGeaenderteErklaerung();
        const std::string gespeichert = testing_support::readBytes(dir.file("erkl.00"));
        BeiJederMeldungAufzeichnen();
        beiMeldungen.clear();
        wnd->EvCommand(befehl::Plausi);
        ASSERT_EQ(dienste.messages.size(), 1u);
        const std::string& text = dienste.messages[0].text;
        EXPECT_TRUE(Enthaelt(text, "Die Datei rekon2000.dll ist beschädigt und kann nicht geladen werden.\n" +
                                       programm.file("librekon2000.so").string() + ": "))
            << text;
        EXPECT_TRUE(Enthaelt(text, laenge == 0 ? "leer" : "abgeschnitten")) << text;
        EXPECT_EQ(beiMeldungen, (std::vector<BeiMeldung>{{true, false, true}}));
        EXPECT_FALSE(fs::exists(PitVox()));
        EXPECT_FALSE(fs::exists(dir.file("erkl.00~")));
        EXPECT_EQ(testing_support::readBytes(dir.file("erkl.00")), gespeichert);
        EXPECT_TRUE(AktuellesProjekt->IsModified());
        EXPECT_TRUE(wnd->CaretSichtbar());
        EXPECT_TRUE(Protokoll().empty());
        AktuellesProjekt->SetModified(false);
        app.reset();
        dienste.messages.clear();
    }
}

TEST_F(Weg, OnlyTheSafetyCopyTheCommandWroteIsDeleted) {
    Starte();
    Vollstaendig();
    dialoge.speichern = {dir.file("erkl.00")};
    wnd->EvCommand(befehl::SpeichernUnter);
    ASSERT_FALSE(AktuellesProjekt->IsModified());
    const fs::path fremd = dir.write("erkl.00~", "eine eigene Datei");
    Skript("REKON2000=0");
    wnd->EvCommand(befehl::Plausi);
    EXPECT_EQ(testing_support::readBytes(fremd), "eine eigene Datei");
}

// The safety copy is only ever a file the command writes anew. Whatever stands under its name (an
// editor's backup, the copy of a run that ended during its module call, a link) stays as it is, and
// the command goes on without a copy; so does a file that takes the name between the command's look
// and its rename. A file put in the copy's place during the call stays after it.
TEST_F(Weg, TheSafetyCopyNeverReplacesNorRemovesAFileTheCommandDidNotWrite) {
    const fs::path kopie = dir.file("erkl.00~");
    const fs::path ziel = dir.write("ziel.txt", "bleibt");
    struct Fall {
        const char* name;
        std::function<void()> vorher;       // what stands under the name before the command
        std::function<void()> waehrend;     // what happens during its safe write of the copy
        std::string skript;                 // the library's script
        std::function<bool()> unveraendert; // whether what stood there stays
        bool kopieGeschrieben;
    };
    const auto inhaltBleibt = [&] { return testing_support::readBytes(kopie) == "eine eigene Datei"; };
    const auto verknuepfungBleibt = [&] {
        return fs::is_symlink(kopie) && fs::read_symlink(kopie) == ziel &&
               testing_support::readBytes(ziel) == "bleibt";
    };
    const fs::path festgehalten = skripte.file("kopie beim Aufruf");
    const std::vector<Fall> faelle = {
        {"a file", [&] { dir.write("erkl.00~", "eine eigene Datei"); }, nullptr, "REKON2000=0", inhaltBleibt,
         false},
        {"a link", [&] { fs::create_symlink(ziel, kopie); }, nullptr, "REKON2000=0", verknuepfungBleibt,
         false},
        {"a file at the rename", nullptr, [&] { dir.write("erkl.00~", "eine eigene Datei"); }, "REKON2000=0",
         inhaltBleibt, false},
        {"a file during the call", nullptr, nullptr,
         "REKON2000=0\n" + Festhalten(1, kopie, festgehalten) + "\n" + Festhalten(2, ziel, kopie),
         [&] { return testing_support::readBytes(kopie) == "bleibt"; }, true},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        BenannteGeaenderteErklaerung();
        if (fall.vorher) {
            fall.vorher();
        }
        Skript(fall.skript);
        bool eingesetzt = false;
        const platform::WriteMomentHook zwischen([&](platform::WriteMoment moment) {
            // The copy's own write: its temporary file lies beside it, named after it.
            const bool kopieWirdGeschrieben =
                std::any_of(fs::directory_iterator(dir.path()), fs::directory_iterator(), [](const auto& e) {
                    return e.path().filename().string().rfind(".erkl.00~.", 0) == 0;
                });
            if (fall.waehrend && moment == platform::WriteMoment::BeforeRename && kopieWirdGeschrieben &&
                !eingesetzt) {
                eingesetzt = true;
                fall.waehrend();
            }
        });
        wnd->EvCommand(befehl::Plausi);
        EXPECT_EQ(dienste.texts(), std::vector<std::string>{kKeinePlausiFehler});
        EXPECT_TRUE(fall.unveraendert());
        EXPECT_EQ(fs::exists(festgehalten), fall.kopieGeschrieben);
        if (fall.kopieGeschrieben) {
            EXPECT_NE(testing_support::readBytes(festgehalten).find("[Ende Projekt]"), std::string::npos);
        }
        EXPECT_TRUE(AktuellesProjekt->IsModified());
        EXPECT_FALSE(fs::exists(PitVox()));
        EXPECT_EQ(eingesetzt, fall.waehrend != nullptr);
        AktuellesProjekt->SetModified(false);
        app.reset();
        dienste.messages.clear();
        fs::remove(kopie);
        fs::remove(festgehalten);
    }
}

// The program's own check finds errors: its message stands with "pit.vox" free for other runs, and
// neither "pit.vox" nor the safety copy was written (a write would fail here, and say so).
TEST_F(Weg, OwnErrorsWriteNothingAndLeavePitVoxFreeWhileTheirMessageStands) {
    Skript("REKON2000=0");
    Starte();
    dialoge.speichern = {dir.file("erkl.00")};
    wnd->EvCommand(befehl::SpeichernUnter);
    Klick(FeldPunkt(7));
    Tippe(QStringLiteral("e"));
    ASSERT_TRUE(AktuellesProjekt->IsModified());
    BeiJederMeldungAufzeichnen();
    for (int befehl : {befehl::Plausi, befehl::Druckvorschau, befehl::Senden}) {
        SCOPED_TRACE(befehl);
        dienste.messages.clear();
        beiMeldungen.clear();
        {
            const platform::InjectedWriteFailure fehler(platform::WriteStep::Write);
            wnd->EvCommand(befehl);
        }
        EXPECT_EQ(dienste.texts(), std::vector<std::string>{kPlausiFehler});
        EXPECT_EQ(beiMeldungen, (std::vector<BeiMeldung>{{true, false, true}}));
        EXPECT_TRUE(wnd->FehleranzeigeOffen);
        EXPECT_FALSE(fs::exists(PitVox()));
        EXPECT_FALSE(fs::exists(dir.file("erkl.00~")));
    }
    EXPECT_TRUE(Protokoll().empty());
}

// The safety copy of a changed project lies beside its file while the library runs: the
// declaration as the command hands it over, with every total up to date (and scrambled like the
// file when a password is set); afterwards it is gone and the file is as it was.
TEST_F(Weg, TheSafetyCopyHoldsTheUpToDateDeclarationWhileTheLibraryRuns) {
    for (const std::string passwort : {"", "geheim1"}) {
        SCOPED_TRACE(passwort);
        BenannteGeaenderteErklaerung();
        STRUCT_TABLE* kap = AktuellesProjekt->NewFormular(5);
        ++KatalogZeile(5).OffeneExemplare;
        kap->SetFeldText(Index(*kap, "1030040101"), "1000"); // typed, never left: no total yet
        kap->SetFeldText(Index(*kap, "1030050101"), "500");
        const std::string datei = testing_support::readBytes(dir.file("erkl.00"));
        AktuellesPasswort = passwort;
        Skript("REKON2000=0\n" + Festhalten(1, dir.file("erkl.00~"), skripte.file("sicherung")) +
               Festhalten(2, PitVox(), skripte.file("pit.vox")));
        wnd->EvCommand(befehl::Druckvorschau);
        ASSERT_TRUE(Enthaelt(Protokoll(), RekonZeile(2))) << Protokoll();
        ASSERT_TRUE(fs::exists(skripte.file("sicherung")));
        const std::string sicherung = testing_support::readBytes(skripte.file("sicherung"));
        const platform::ProjectFileClass art = platform::classifyProjectBytes(sicherung);
        EXPECT_EQ(art.kind,
                  passwort.empty() ? platform::ProjectFileKind::Plain : platform::ProjectFileKind::Protected);
        const std::string klartext =
            passwort.empty() ? sicherung : platform::scramble(sicherung, platform::utf8ToCp1252(passwort));
        EXPECT_TRUE(Enthaelt(klartext, "\n1030170101 1500")) << klartext; // the total of line 16
        EXPECT_TRUE(Enthaelt(testing_support::readBytes(skripte.file("pit.vox")), "\r\n1030170101 1500\r\n"));
        EXPECT_EQ(kap->GetFeldText(Index(*kap, "1030170101")), "1500");
        EXPECT_FALSE(fs::exists(dir.file("erkl.00~")));
        EXPECT_EQ(testing_support::readBytes(dir.file("erkl.00")), datei);
        EXPECT_TRUE(AktuellesProjekt->IsModified());

        AktuellesPasswort.clear();
        AktuellesProjekt->SetModified(false);
        app.reset();
        Project::ResetExemplarZaehler();
        dienste.messages.clear();
        fs::remove(dir.file("erkl.00"));
        fs::remove(skripte.file("protokoll.txt"));
    }
}

// An Anlage KAP that counts its whole recalculations.
class ZaehlendeKap : public V_ZUV_KAP {
public:
    explicit ZaehlendeKap(int& zaehler) : zaehler_(zaehler) {}
    bool BerechneAlles() override {
        ++zaehler_;
        return V_ZUV_KAP::BerechneAlles();
    }

private:
    int& zaehler_;
};

// The check, preview and send commands bring the declaration up to date once and write "pit.vox"
// and the safety copy from that state, on a project with and without changes.
TEST_F(Weg, EachCommandRecalculatesTheDeclarationOnce) {
    int rechnungen = 0;
    SetzeFormularFabrik([&rechnungen](int art) -> std::unique_ptr<STRUCT_TABLE> {
        if (art == 5) {
            return std::make_unique<ZaehlendeKap>(rechnungen);
        }
        return ErzeugeFormularKlasse(art);
    });
    Skript("REKON2000=0");
    BenannteGeaenderteErklaerung();
    AktuellesProjekt->NewFormular(5);
    ++KatalogZeile(5).OffeneExemplare;
    for (int befehl : {befehl::Plausi, befehl::Druckvorschau, befehl::Senden}) {
        for (bool geaendert : {false, true}) {
            SCOPED_TRACE(std::to_string(befehl) + (geaendert ? " geändert" : " unverändert"));
            AktuellesProjekt->SetModified(geaendert);
            rechnungen = 0;
            wnd->EvCommand(befehl);
            EXPECT_EQ(rechnungen, 1);
            EXPECT_EQ(AktuellesProjekt->IsModified(), geaendert);
        }
    }
}

// Another run (of either program) holds "pit.vox" for its call: each command tells the user to wait,
// calls no module and leaves that run's declaration as it is; the project and its file stay as
// they were.
TEST_F(Weg, WhileAnotherRunUsesTheDataFileEachCommandSaysWaitAndCallsNoModule) {
    Skript("REKON2000=0");
    BenannteGeaenderteErklaerung();
    const std::string andere = "Kalventorianum 2001\r\n[Projekt]\r\nProjektname=eine andere Person\r\n";
    platform::TransferFileClaim andererLauf(PitVox());
    ASSERT_TRUE(andererLauf.claimed());
    ASSERT_TRUE(andererLauf.write(andere));
    for (int befehl : {befehl::Plausi, befehl::Druckvorschau, befehl::Senden}) {
        SCOPED_TRACE(befehl);
        dienste.messages.clear();
        wnd->EvCommand(befehl);
        ASSERT_EQ(dienste.texts(), std::vector<std::string>{platform::kTransferFileInUseMessage});
        EXPECT_EQ(dienste.messages[0].caption, kKaption);
        EXPECT_EQ(testing_support::readBytes(PitVox()), andere);
        EXPECT_TRUE(AktuellesProjekt->IsModified());
        EXPECT_FALSE(fs::exists(dir.file("erkl.00~")));
        EXPECT_TRUE(wnd->CaretSichtbar());
    }
    EXPECT_TRUE(Protokoll().empty());
}

// Another run on the same file is in its preview: its safety copy of that file, written for its
// call, stays as it is when this run is told to wait (neither overwritten with this run's
// declaration nor deleted). An unnamed project is asked to be saved before "pit.vox" is claimed,
// so that no question stands while this run would hold it; saved, it is told to wait, and nothing
// else is written.
TEST_F(Weg, ARunToldToWaitLeavesTheSafetyCopyOfTheRunUsingTheDataFile) {
    Skript("REKON2000=0");
    BenannteGeaenderteErklaerung();
    const fs::path sicherung = dir.write("erkl.00~", "die Sicherung des anderen Laufs");
    platform::TransferFileClaim andererLauf(PitVox());
    ASSERT_TRUE(andererLauf.claimed());
    for (int befehl : {befehl::Plausi, befehl::Druckvorschau, befehl::Senden}) {
        SCOPED_TRACE(befehl);
        dienste.messages.clear();
        wnd->EvCommand(befehl);
        ASSERT_EQ(dienste.texts(), std::vector<std::string>{platform::kTransferFileInUseMessage});
        ASSERT_TRUE(fs::exists(sicherung));
        EXPECT_EQ(testing_support::readBytes(sicherung), "die Sicherung des anderen Laufs");
        EXPECT_TRUE(AktuellesProjekt->IsModified());
    }

    dienste.queueAnswer(platform::Answer::No); // the changes of the named project are dropped
    wnd->EvCommand(befehl::Neu);
    Vollstaendig();
    AktuellesProjekt->SetModified(true);
    dienste.messages.clear();
    dienste.queueAnswer(platform::Answer::Yes);
    dialoge.speichern = {dir.file("neu.00")};
    wnd->EvCommand(befehl::Druckvorschau);
    EXPECT_EQ(dienste.texts(), (std::vector<std::string>{"Diese Funktion kann ohne vorheriges Speichern der "
                                                         "Daten nicht durchgeführt werden.\nMöchten Sie Ihre "
                                                         "Daten jetzt speichern?",
                                                         platform::kTransferFileInUseMessage}));
    EXPECT_TRUE(fs::exists(dir.file("neu.00")));
    EXPECT_FALSE(fs::exists(dir.file("neu.00~")));
    EXPECT_EQ(testing_support::readBytes(sicherung), "die Sicherung des anderen Laufs");
    EXPECT_TRUE(Protokoll().empty());
}

TEST_F(Weg, AStaleDataFileIsReplacedAndRemoved) {
    const fs::path alt = programm.write("pit.vox", "alter Inhalt");
    Skript("REKON2000=0");
    Starte();
    Vollstaendig();
    wnd->EvCommand(befehl::Druckvorschau);
    EXPECT_TRUE(Enthaelt(Protokoll(), RekonZeile(2)));
    EXPECT_FALSE(fs::exists(alt));
}

} // namespace
} // namespace quastor_test
