/*
 * Checks the whole-declaration check: first the four tables of required entries, then the error
 * list that Plausi_Projekt builds from them. The fixture sets up a fresh project made of test
 * forms, with services that record message boxes instead of showing them. A test fills fields and
 * boxes, runs the check on a FEHLERTOOL list and compares ids, messages and form kinds in order.
 * The return value is the negated number of entries, so 0 means that nothing was listed. A table
 * row that names a field the form lacks gives a message box and no entry.
 */
#include "platform/core/directories.h"
#include "quastor2000/engine/dienste.h"
#include "quastor2000/engine/globale.h"
#include "quastor2000/engine/katalog.h"
#include "quastor2000/engine/project.h"
#include "quastor2000/ui/pruefung/gesamt_pruefung.h"
#include "quastor2000/ui/pruefung/pruefung.h"
#include "tests/quastor2000/ui/pruefung/anlagen_testformulare.h"
#include "tests/support/recording_services.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>
#include <tuple>
#include <vector>

namespace {

using quastor::FEHLERTOOL;
using quastor::STRUCT_TABLE;

const std::vector<std::string> kCheck1Meldungen = {
    "Name der steuerpflichtigen Person fehlt!",
    "Vorname der steuerpflichtigen Person fehlt!",
    "Geburtsdatum der steuerpflichtigen Person fehlt!",
    "Religion der steuerpflichtigen Person fehlt!",
    "Straße und Hausnummer der steuerpflichtigen Person fehlt!",
    "Postleitzahl der steuerpflichtigen Person fehlt!",
    "Wohnort der steuerpflichtigen Person fehlt!",
    "Konto-Nummer fehlt!",
    "Bankleitzahl fehlt!",
    "Geldinstitut fehlt!",
};
const std::string kZeile30 = "Ein Feld im Formular ESt 1A in Zeile 30 muss angekreuzt werden!";
const std::string kSteuerklasse = "Die Steuerklasse muss eingegeben werden!";

// A row as the whole-declaration check lists it: form kind, compartment, id, message.
using Zeile = std::tuple<int, int, std::string, std::string>;

// Copies the rows into tuples of strings so that EXPECT_EQ compares the texts and not the
// pointers. A null text becomes an empty string, because a std::string must not be built from a
// null pointer.
std::vector<Zeile> Gelesen(std::span<const quastor::PruefZeile> tabelle) {
    std::vector<Zeile> zeilen;
    for (const quastor::PruefZeile& z : tabelle) {
        // A row dropped from a table of fixed size leaves an empty one behind.
        zeilen.emplace_back(z.Formular, z.Fach, z.KalvoKZ != nullptr ? z.KalvoKZ : "",
                            z.Meldung != nullptr ? z.Meldung : "");
    }
    return zeilen;
}

// Comparing whole vectors pins the number and the order of the rows as well as their contents; a
// missing, additional or swapped row fails.
TEST(GesamtPruefung, TheFourTablesAreTranscribedWhole) {
    std::vector<Zeile> check1;
    // Paired by index with kCheck1Meldungen, so both lists need the same length and order.
    const char* const kennungen[] = {"1010020101", "1010030101", "1010040101", "1010040201", "1010050101",
                                     "1010060101", "1010060201", "1010140101", "1010140201", "1010150101"};
    for (std::size_t i = 0; i < std::size(kennungen); ++i) {
        check1.emplace_back(0, 0, kennungen[i], kCheck1Meldungen[i]);
    }
    EXPECT_EQ(Gelesen(quastor::Check_1), check1);
    EXPECT_EQ(Gelesen(quastor::Check_2), (std::vector<Zeile>{
                                             {0, 0, "1010080101", "Vorname der Ehefrau fehlt!"},
                                             {0, 0, "1010100101", "Geburtsdatum der Ehefrau fehlt!"},
                                             {0, 0, "1010100201", "Religion der Ehefrau fehlt!"},
                                         }));
    EXPECT_EQ(Gelesen(quastor::Check_3),
              (std::vector<Zeile>{{0, 0, "1010310101", kZeile30}, {0, 0, "1010310201", kZeile30}}));
    // Both rows have the same id and message; only the form kind, 7 or 8, tells them apart.
    EXPECT_EQ(Gelesen(quastor::Check_4),
              (std::vector<Zeile>{{7, 0, "1020000201", kSteuerklasse}, {8, 0, "1020000201", kSteuerklasse}}));
}

class GesamtPruefungTest : public ::testing::Test {
protected:
    // The reset comes first so that it cannot undo the settings that follow. The factory is
    // installed before the project is constructed, as the tests use projekt->Kopf straight
    // afterwards. AktuellesProjekt receives only a raw pointer; the fixture keeps the ownership.
    void SetUp() override {
        quastor::ProgrammZustandZuruecksetzen();
        quastor::SetzeDienste(&dienste);
        quastor::SetzeFormularFabrik(fabrik);
        platform::setUserDirectoryOverride(benutzer.path());
        projekt = std::make_unique<quastor::Project>(1);
        quastor::AktuellesProjekt = projekt.get();
    }
    // Destroys the project while services, factory and user directory are still set. Tests may
    // call TearDown and SetUp as a pair in mid-test, which leaves one SetUp for the final
    // TearDown.
    void TearDown() override {
        projekt.reset();
        quastor::ProgrammZustandZuruecksetzen();
        platform::setUserDirectoryOverride(std::nullopt);
    }

    // Adds a form of the given kind and raises the count of open copies in its catalogue row, so
    // that project and catalogue agree.
    STRUCT_TABLE* Neu(int art) {
        STRUCT_TABLE* form = projekt->NewFormular(art);
        ++quastor::KatalogZeile(art).OffeneExemplare;
        return form;
    }
    // Field numbers start at 1, so a number of 0 or less means that the id was not found.
    // ASSERT_GT then leaves only this helper; the test is marked as failed but runs on.
    static void Setze(STRUCT_TABLE& form, const std::string& kenn, const std::string& text) {
        const int n = form.FindFeldNummerByKenn(kenn, form.AnzahlFelder);
        ASSERT_GT(n, 0) << kenn;
        form.SetFeldText(n, text);
    }
    void SetzeMantel(const std::string& kenn, const std::string& text) { Setze(*projekt->Kopf, kenn, text); }
    // The id must name a box of the Kopf form, since the number found is passed on without an
    // assertion. A zustand of 0 removes the tick.
    void Kreuz(const std::string& kenn, int zustand = 1) {
        STRUCT_TABLE& kopf = *projekt->Kopf;
        kopf.SetBoxWert(kopf.FindBoxNummerByKenn(kenn, kopf.AnzahlBoxen), zustand);
    }
    // Fills every required field of the taxpayer and ticks a box of line 30.
    void Vollstaendig() {
        // Walks the table itself, so a new row is filled too. The text "1" even serves as the date
        // of birth: this check asks only whether something was entered.
        for (const auto& zeile : quastor::Check_1) {
            SetzeMantel(zeile.KalvoKZ, "1");
        }
        Kreuz("1010310101");
    }
    // The ids and messages of the entries in order.
    static std::vector<std::pair<std::string, std::string>> Eintraege(const FEHLERTOOL& liste) {
        std::vector<std::pair<std::string, std::string>> ergebnis;
        // The list counts its entries from 1 to Anzahl() inclusive.
        for (int n = 1; n <= liste.Anzahl(); ++n) {
            ergebnis.emplace_back(liste.GetKenn(n), liste.GetMeldung(n));
        }
        return ergebnis;
    }

    // A member and not a constant, so that a test can replace it and run SetUp again to get other
    // forms.
    quastor::FormularFabrik fabrik = testing_support::ErzeugeAnlagenTestformular;
    testing_support::RecordingServices dienste;
    testing_support::TempDir benutzer;
    std::unique_ptr<quastor::Project> projekt;
};

// Ten rows of Check_1 and two of Check_3 give -12. Check_2 adds nothing while no field of the wife
// is filled, and Check_4 nothing while no form of kind 7 or 8 exists.
TEST_F(GesamtPruefungTest, AnEmptyMantelbogenGivesTenRequiredFieldsThenTwoBoxes) {
    FEHLERTOOL liste(quastor::kAngezeigteListe);
    EXPECT_EQ(quastor::Plausi_Projekt(liste), -12);
    const auto eintraege = Eintraege(liste);
    ASSERT_EQ(eintraege.size(), 12u);
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(eintraege[i],
                  std::make_pair(std::string(quastor::Check_1[i].KalvoKZ), kCheck1Meldungen[i]));
    }
    EXPECT_EQ(eintraege[10], std::make_pair(std::string("1010310101"), kZeile30));
    EXPECT_EQ(eintraege[11], std::make_pair(std::string("1010310201"), kZeile30));
    for (int n = 1; n <= 12; ++n) {
        EXPECT_EQ(liste.GetFormular(n), 0);
        EXPECT_EQ(liste.GetFach(n), 0);
        EXPECT_EQ(liste.GetExemplar(n), "");
    }
    EXPECT_TRUE(dienste.messages.empty());
}

// Each case starts from a complete project, makes one change and names the ids that must then be
// listed, in order.
TEST_F(GesamtPruefungTest, DescribedProjects) {
    struct Fall {
        const char* name;
        std::function<void()> projekt;
        std::vector<std::string> kennungen; // ids of the entries beyond those of Check_1
    };
    const std::vector<Fall> faelle = {
        {"complete", [] {}, {}},
        {"only the wife's religion",
         [this] { SetzeMantel("1010100201", "03"); },
         {"1010080101", "1010100101"}},
        {"the wife's data complete",
         [this] {
             // With all three fields filled nothing is missing. The case before fills only the
             // religion and gets the other two listed.
             SetzeMantel("1010080101", "Erika");
             SetzeMantel("1010100101", "01.01.1960");
             SetzeMantel("1010100201", "03");
         },
         {}},
        {"the other box of line 30",
         [this] {
             // Vollstaendig has ticked this box; it must be cleared first to show that the second
             // box is enough alone.
             Kreuz("1010310101", 0);
             Kreuz("1010310201");
         },
         {}},
        {"no box of line 30", [this] { Kreuz("1010310101", 0); }, {"1010310101", "1010310201"}},
        {"both Anlagen N empty",
         [this] {
             // One entry for each form kind, both with the same id.
             Neu(7);
             Neu(8);
         },
         {"1020000201", "1020000201"}},
        {"both Anlagen N with the Steuerklasse",
         [this] {
             Setze(*Neu(8), "1020000201", "4");
             Setze(*Neu(7), "1020000201", "4");
         },
         {}},
        {"only the wife's Anlage N empty",
         [this] {
             // The kind 7 form is satisfied and the kind 8 form is not, so one row of Check_4
             // remains.
             Setze(*Neu(7), "1020000201", "3");
             Neu(8);
         },
         {"1020000201"}},
    };
    for (const Fall& fall : faelle) {
        // The framework has already run SetUp once, so each case first takes down the previous
        // state.
        TearDown();
        SetUp();
        Vollstaendig();
        fall.projekt();
        FEHLERTOOL liste(quastor::kAngezeigteListe);
        const int r = quastor::Plausi_Projekt(liste);
        // The size is cast before the minus sign, because negating an unsigned value would wrap
        // around.
        EXPECT_EQ(r, -static_cast<int>(fall.kennungen.size())) << fall.name;
        std::vector<std::string> kennungen;
        for (int n = 1; n <= liste.Anzahl(); ++n) {
            kennungen.push_back(liste.GetKenn(n));
        }
        EXPECT_EQ(kennungen, fall.kennungen) << fall.name;
        EXPECT_TRUE(dienste.messages.empty()) << fall.name;
    }
}

// The forms are created in the order 8, 7 but listed as 7, 8: the order follows the rows of
// Check_4 and not the creation.
TEST_F(GesamtPruefungTest, TheSteuerklasseOfTheHusbandComesFirstAndNamesItsForm) {
    Vollstaendig();
    Neu(8);
    Neu(7);
    FEHLERTOOL liste(quastor::kAngezeigteListe);
    EXPECT_EQ(quastor::Plausi_Projekt(liste), -2);
    EXPECT_EQ(liste.GetFormular(1), 7);
    EXPECT_EQ(liste.GetFormular(2), 8);
    EXPECT_EQ(liste.GetMeldung(2), kSteuerklasse);
    EXPECT_EQ(liste.GetFach(2), 0);
}

TEST_F(GesamtPruefungTest, ARowWhoseFieldTheFormLacksGivesTheInternalErrorAndNoEntry) {
    // The old project must go before the factory is exchanged, and SetUp must follow, as it
    // installs the factory and builds the new project with it.
    TearDown();
    fabrik = [](int art) -> std::unique_ptr<STRUCT_TABLE> {
        return std::make_unique<testing_support::TestFormular>(art, testing_support::TestFelder(art, 4),
                                                               testing_support::TestBoxen(art, 2));
    };
    SetUp();
    Neu(7);
    FEHLERTOOL liste(quastor::kAngezeigteListe);
    EXPECT_EQ(quastor::Plausi_Projekt(liste), 0);
    ASSERT_EQ(dienste.messages.size(), 13u); // 10 fields, 2 boxes, the Steuerklasse of one Anlage N
    EXPECT_EQ(dienste.messages[0].text, "Es ist ein interner Fehler aufgetreten!\nCheck_1.Formular[0]: 0\n"
                                        "Check_1.Fach[0]    : 0\nCheck_1.KalvoKZ[0]  : 1010020101\n"
                                        "Check_1.Meldung[0] : Name der steuerpflichtigen Person fehlt!");
    EXPECT_EQ(dienste.messages[0].caption, "Kalventorianum 2000 - Interner Fehler");
    EXPECT_EQ(dienste.messages[0].icon, platform::Icon::Error);
    // Messages 0 to 9 come from Check_1, 10 and 11 from Check_3 and 12 from Check_4. The index
    // inside the text counts the rows of one table from 0.
    EXPECT_NE(dienste.messages[11].text.find("Check_3.KalvoKZ[1]  : 1010310201"), std::string::npos);
    EXPECT_NE(dienste.messages[12].text.find("Check_4.Formular[0]: 7"), std::string::npos);
}

TEST_F(GesamtPruefungTest, TheWholeCheckStartsWithEmptyRegisters) {
    // Leaves an entry in each register beforehand. As the declaration is complete, the check adds
    // none of its own, and an empty first slot shows that the old entries were cleared.
    quastor::Plausi_MerkeFeld(0, "1010020101");
    quastor::Plausi_MerkeKreuz(0, "1010120101");
    Vollstaendig();
    FEHLERTOOL liste(quastor::kAngezeigteListe);
    EXPECT_EQ(quastor::Plausi_Alle(liste), 0);
    EXPECT_EQ(quastor::Fehlerliste[0], 0u);
    EXPECT_EQ(quastor::Kreuzliste[0], 0u);
}

} // namespace
