#include "quastor2000/engine/dienste.h"
#include "quastor2000/engine/globale.h"
#include "quastor2000/engine/katalog.h"
#include "quastor2000/engine/stammdaten.h"
#include "quastor2000/forms/formulare.h"
#include "quastor2000/forms/v_zuv_v.h"
#include "tests/support/recording_services.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <span>

namespace {

using quastor::STRUCT_TABLE;

// Services and master data are reached through globals, so the fixture installs its own for the
// length of one test. The form is declared after both and is therefore destroyed before them.
class AnlageVTest : public ::testing::Test {
protected:
    // Services and master data are in place before the form is created and its records are
    // defined. The end numbers returned by the two definitions are kept for
    // DefinesItsRecordsPageByPage.
    void SetUp() override {
        quastor::SetzeDienste(&dienste);
        altStamm_ = quastor::AktuelleStammDaten;
        quastor::AktuelleStammDaten = &stamm;
        form = quastor::ErzeugeFormularKlasse(11);
        felderEnde = form->DefiniereFelder();
        boxenEnde = form->DefiniereBoxen();
    }
    // Runs before the members are destroyed, so the globals do not keep pointing at objects of a
    // finished test. The master data pointer goes back to its earlier value, the services to none.
    void TearDown() override {
        quastor::AktuelleStammDaten = altStamm_;
        quastor::SetzeDienste(nullptr);
    }

    int Nummer(const std::string& kenn) const { return form->FindFeldNummerByKenn(kenn, form->AnzahlFelder); }
    void Setze(const std::string& kenn, const std::string& text) {
        // Stops at an id the form does not have, before the number is used for writing. A fatal
        // check in a helper leaves only the helper, so the calling test goes on.
        ASSERT_GT(Nummer(kenn), 0) << kenn;
        form->SetFeldTextLang(Nummer(kenn), text);
    }
    std::string Text(const std::string& kenn) const { return form->GetFeldText(Nummer(kenn)); }
    // Every field's text, by id.
    std::map<std::string, std::string> Inhalte() const {
        // A copy of the contents keyed by id, which lets a test compare the whole form before and
        // after a call in one step.
        std::map<std::string, std::string> inhalte;
        for (int n = 1; n <= form->GetLetztesFeld(); ++n) {
            inhalte[form->GetFeldKenn(n)] = form->GetFeldText(n);
        }
        return inhalte;
    }
    const quastor::TabellenFormular& Tabellen() const {
        // The cast is to a reference, so a form of another type throws std::bad_cast instead of
        // giving a null pointer.
        return dynamic_cast<const quastor::TabellenFormular&>(*form);
    }

    testing_support::RecordingServices dienste;
    quastor::StammDaten stamm;
    std::unique_ptr<STRUCT_TABLE> form;
    int felderEnde = 0;
    int boxenEnde = 0;

private:
    // Holds the pointer found at the start, whatever it was, until TearDown puts it back.
    quastor::StammDaten* altStamm_ = nullptr;
};

TEST_F(AnlageVTest, TheCatalogRowAndTheFactory) {
    EXPECT_NE(dynamic_cast<quastor::V_ZUV_V*>(form.get()), nullptr);
    // The catalog is indexed with the same number, 11, that SetUp passes to the factory, so row
    // and class must stay at matching places.
    const quastor::FormularKatalogZeile& zeile = quastor::FormularKatalog[11];
    EXPECT_STREQ(zeile.Name, "Anlage V");
    EXPECT_EQ(zeile.Seiten, 2);
    EXPECT_EQ(zeile.MaxExemplare, 25);
    EXPECT_EQ(form->Name, "Anlage V");
    EXPECT_EQ(form->Seiten, 2);
}

TEST_F(AnlageVTest, DefinesItsRecordsPageByPage) {
    // The definitions return the number after the last record: fields are numbered 1 to 197 and
    // boxes 1 to 35. AnzahlFelder and AnzahlBoxen hold the same end numbers, not the counts.
    EXPECT_EQ(felderEnde, 198);
    EXPECT_EQ(boxenEnde, 36);
    EXPECT_EQ(form->AnzahlFelder, 198);
    EXPECT_EQ(form->AnzahlBoxen, 36);
    // Each entry is the first number behind a page. Page 1 has the fields 1 to 68 and page 2 those
    // from 69 to 197; for the boxes an end of 1 leaves page 1 without any.
    EXPECT_EQ(form->FeldEnde, (std::vector<int>{69, 198}));
    EXPECT_EQ(form->BoxEnde, (std::vector<int>{1, 36}));
    EXPECT_EQ(form->AktuelleSeite, 0);
    EXPECT_EQ(form->GetErstesFeldDerSeite(), 1);
    EXPECT_EQ(form->GetLetztesFeldDerSeite(), 68);
    EXPECT_EQ(form->GetLetzteBoxDerSeite(), 0); // page 1 has no boxes
    form->NextSeite();
    EXPECT_EQ(form->GetErstesFeldDerSeite(), 69);
    EXPECT_EQ(form->GetLetztesFeldDerSeite(), 197);
    EXPECT_EQ(form->GetErsteBoxDerSeite(), 1);
    EXPECT_EQ(form->GetLetzteBoxDerSeite(), 35);
    for (int n = 1; n <= 197; ++n) {
        // The pair test cuts ids at fixed places, which works only with ten characters throughout.
        EXPECT_EQ(form->GetFeldKenn(n).size(), 10u) << n;
    }
    for (int n = 1; n <= 35; ++n) {
        EXPECT_EQ(form->GetBoxKenn(n).size(), 10u) << n;
    }
    EXPECT_EQ(form->GetFeldKenn(198), "");
    EXPECT_EQ(form->GetBoxKenn(36), "");
    EXPECT_TRUE(dienste.messages.empty()); // no page end beyond the catalog's counts
}

TEST_F(AnlageVTest, SampledRows) {
    struct Fall {
        int n;
        const char* kenn;
        const char* typ;
        int ausrichtung;
        int links, oben, rechts, unten;
        const char* hinweis;
    };
    // The expected edges are written as positive distances from the top; the comparison negates
    // the record's y values to match them.
    const Fall faelle[] = {
        {1, "V___NaName", "C", 0, 1450, 200, 8450, 1020, "#Ergebnisfeld#"},
        {3, "V___St.Nr.", "C", 0, 1450, 1640, 8450, 2460, "#Ergebnisfeld#"},
        {4, "1070010101", "C", 0, 1450, 4100, 11590, 4920, "Lage des Grundstücks / der Eigentumswohnung"},
        {7, "1070010401", "U", 2, 14125, 4920, 16406, 5740, ""},
        {14, "1070030101", "U", 6, 3985, 6560, 5252, 7380, ""},
        {37, "1070130101", "N", 2, 7787, 12300, 10069, 13120, ""},
        {41, "1070150101", "N", 2, 16660, 13940, 19200, 14760, "#Ergebnisfeld#"},
        {50, "1070220101", "C", 0, 1450, 19680, 11590, 20500, "geschlossenen Immibilienfonds"},
        {62, "1070280101", "C", 0, 1450, 22960, 11590, 23780,
         "Gesellschaften / Gemeinschaften / ähnlichen Modellen i. S. d. § 2 b EStG"},
        {68, "1070270201", "N", 2, 14125, 25420, 16660, 26240, ""},
        {69, "1070340101", "C", 0, 725, 3280, 8330, 4100, ""},
        {72, "1070340412", "U", 2, 11879, 3280, 13400, 4100, ""},
        {76, "1070350312", "U", 2, 2879, 4100, 4527, 4920, ""},
        {125, "1070441101", "N", 2, 13400, 11480, 15935, 12300, ""},
        {134, "1070470301", "N", 2, 8330, 13940, 10865, 14760, "#Ergebnisfeld#"},
        {183, "1070551001", "C", 0, 725, 20500, 8330, 21320, "Verwaltungskosten"},
        {195, "1070570101", "N", 2, 15935, 22140, 18500, 22960, "#Ergebnisfeld#"},
        {197, "1070600201", "N", 2, 15935, 24600, 18100, 25420, ""},
    };
    for (const Fall& f : faelle) {
        const quastor::STRUCT_FELD* feld = form->Feld(f.n);
        // Fatal, since the pointer is used in the lines that follow.
        ASSERT_NE(feld, nullptr);
        EXPECT_EQ(feld->Kenn, f.kenn) << f.n;
        EXPECT_EQ(feld->Typ, f.typ) << f.n;
        EXPECT_EQ(feld->Ausrichtung, f.ausrichtung) << f.n;
        EXPECT_EQ(feld->Raster, 0) << f.n;
        EXPECT_EQ(feld->Links, f.links) << f.n;
        EXPECT_EQ(-feld->Oben, f.oben) << f.n;
        EXPECT_EQ(feld->Rechts, f.rechts) << f.n;
        EXPECT_EQ(-feld->Unten, f.unten) << f.n;
        EXPECT_EQ(feld->Hinweis, f.hinweis) << f.n;
        // The text's base line lies 100 units above the lower edge of the field. Field 4 ends at
        // 4920 and writes at 4820.
        EXPECT_EQ(-feld->y, f.unten - 100) << f.n;
    }
    // Text origins by alignment: left 200 in, right 200 before the edge, centred in the middle.
    EXPECT_EQ(form->Feld(4)->x, 1650);
    // The field ends at 16406, and 16406 - 200 = 16206.
    EXPECT_EQ(form->Feld(7)->x, 16206);
    // The sum 9237 is odd and integer division drops the half, so the centre is 4618.
    EXPECT_EQ(form->Feld(14)->x, (3985 + 5252) / 2);

    struct BoxFall {
        int n;
        const char* kenn;
        int x, y;
    };
    // x and y give the lower left corner of the printed square, not of the record. The record is
    // smaller by 50 on each side: box 2 at 725, 4920 spans 775 to 1183 across and 4462 to 4870
    // down.
    const BoxFall boxen[] = {{1, "1070340301", 10865, 4100},   {2, "1070350101", 725, 4920},
                             {16, "1070400201", 7062, 9020},   {31, "1070551201", 10865, 21320},
                             {33, "1070610101", 13400, 26240}, {35, "1070620101", 13400, 27060}};
    for (const BoxFall& b : boxen) {
        const quastor::STRUCT_BOX* box = form->Box(b.n);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->Kenn, b.kenn) << b.n;
        EXPECT_EQ(box->Links, b.x + 50) << b.n;
        EXPECT_EQ(box->Rechts, b.x + 508 - 50) << b.n;
        EXPECT_EQ(-box->Oben, b.y - 508 + 50) << b.n;
        EXPECT_EQ(-box->Unten, b.y - 50) << b.n;
        EXPECT_EQ(box->Zustand, 0) << b.n;
    }
}

TEST_F(AnlageVTest, CapacitiesInEffect) {
    struct Fall {
        const char* kenn;
        int kapazitaet;
    };
    // Capacities as they stand after DefiniereFelder, which can differ from the value in the
    // table: 0 becomes 9 for a plain number but stays 0 for a result, and a free text with a hint
    // is raised to 999.
    const Fall faelle[] = {
        {"V___NaName", 999}, // free text with a hint
        {"V___St.Nr.", 999}, {"1070010101", 999},
        {"1070551001", 999}, {"1070340101", 25}, // free text without a hint keeps its capacity
        {"1070010201", 10},                      // dates
        {"1070010301", 10},  {"1070210201", 9},  // numbers defined with 0
        {"1070600201", 9},   {"1070150101", 0},  // a result defined with 0 takes no typed character
        {"1070570101", 0},   {"1070020601", 8},  // a result keeps the capacity given
        {"1070140101", 9},   {"1070160101", 10},
        {"1070340411", 2},   {"1070020101", 7},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(form->Feld(Nummer(f.kenn))->Kapazitaet, f.kapazitaet) << f.kenn;
    }
    // Counts how many fields share a capacity, so that a change in a field not sampled above shows
    // up as well.
    std::map<int, int> anzahl;
    for (int n = 1; n <= 197; ++n) {
        ++anzahl[form->Feld(n)->Kapazitaet];
    }
    EXPECT_EQ(anzahl[999], 19); // the three header fields and sixteen free texts
    EXPECT_EQ(anzahl[9], 19);   // eighteen numbers defined with 0 and the total income
    // The two dates and five other fields, among them the final result 1070160101.
    EXPECT_EQ(anzahl[10], 2 + 5);
    EXPECT_EQ(anzahl[0], 2);
}

TEST_F(AnlageVTest, IdsAreUniqueAndPairsStayTogether) {
    std::set<std::string> ids;
    // Fields and boxes go into one set. The second member of insert's result is false for an id
    // already present, so a clash between a field and a box is found too.
    for (const auto& f : quastor::kVFeldTabelle) {
        EXPECT_TRUE(ids.insert(f.kenn).second) << f.kenn;
    }
    for (const auto& b : quastor::kVBoxTabelle) {
        EXPECT_TRUE(ids.insert(b.kenn).second) << b.kenn;
        EXPECT_EQ(b.groesse, 5) << b.kenn;
    }
    EXPECT_EQ(ids.size(), 197u + 35u);
    int paare = 0;
    // Starts at 4 because the three header fields have ids of another form, without the prefix and
    // ending checked here.
    for (int n = 4; n <= 197; ++n) {
        const std::string kenn = form->GetFeldKenn(n);
        // The last two characters of the id. For 1070340411 this is 11, and the next field must be
        // 1070340412; both keep the first eight characters 10703404.
        const std::string ende = kenn.substr(8);
        if (ende == "11") {
            EXPECT_EQ(form->GetFeldKenn(n + 1), kenn.substr(0, 8) + "12") << n;
            ++paare;
        } else if (ende == "12") {
            EXPECT_EQ(form->GetFeldKenn(n - 1), kenn.substr(0, 8) + "11") << n;
        } else {
            // Outside the pairs, 01 is the only ending allowed, so a half of a pair cannot stand
            // alone under another number.
            EXPECT_EQ(ende, "01") << n;
        }
        EXPECT_EQ(kenn.substr(0, 3), "107") << n;
    }
    EXPECT_EQ(paare, 22);
}

TEST_F(AnlageVTest, TheTriggersAreEveryOperandAndResultButTheSumOfLine57) {
    // The set built below has as many members as the list, which rules out a trigger entered
    // twice. The loop then makes sure that each one names a field that exists, as a mistyped id
    // would simply be of no effect.
    const std::vector<std::string> ids = Tabellen().TriggerIds();
    EXPECT_EQ(ids.size(), 136u);
    EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), 136u);
    for (const std::string& id : ids) {
        EXPECT_GT(Nummer(id), 0) << id;
    }
    for (const char* kenn :
         {"1070020101", "1070020601", "1070130201", "1070340412", "1070470201", "1070470301", "1070480511",
          "1070560601", "1070150101", "1070060401", "1070070101", "1070140101", "1070160101"}) {
        EXPECT_TRUE(Tabellen().IstTrigger(kenn)) << kenn;
    }
    for (const char* kenn :
         {"1070570101", "V___NaName", "1070010101", "1070010401", "1070030101", "1070060201", "1070180101",
          "1070210201", "1070600101", "1070340101", "1070340301", ""}) {
        EXPECT_FALSE(Tabellen().IstTrigger(kenn)) << kenn;
    }
}

TEST_F(AnlageVTest, TheHeaderHoldsBothSurnamesAndTheTaxNumber) {
    // Goes into the fixture's own master data, which the form reaches through the global pointer.
    // Setting it after the form was created is early enough, because the header is filled only on
    // request.
    stamm.Set(quastor::Stamm::Nachname, "Müller");
    // First names are set as well to show that they stay out of the header: fields 1 and 2 are
    // expected to hold surnames only.
    stamm.Set(quastor::Stamm::Vorname, "Hans");
    stamm.Set(quastor::Stamm::EhefrauNachname, "Schäfer-Müller");
    stamm.Set(quastor::Stamm::EhefrauVorname, "Eva");
    stamm.Set(quastor::Stamm::Steuernummer, "123/456/78901");
    form->SetFeldText(4, "Bonn, Hauptstr. 1");
    EXPECT_FALSE(form->KopfdatenGefuellt);
    EXPECT_EQ(form->FuelleKopfdaten(), 0);
    EXPECT_EQ(form->GetFeldText(1), "Müller");
    EXPECT_EQ(form->GetFeldText(2), "Schäfer-Müller");
    EXPECT_EQ(form->GetFeldText(3), "123/456/78901");
    EXPECT_EQ(form->GetFeldText(4), "Bonn, Hauptstr. 1");
    EXPECT_TRUE(form->KopfdatenGefuellt);
    // Filled again from changed master data: the new names replace the old.
    stamm.Set(quastor::Stamm::EhefrauNachname, "");
    form->FuelleKopfdaten();
    EXPECT_EQ(form->GetFeldText(2), "");
    // Saving is called after the header was filled and must leave the surname in the master data
    // as it was.
    EXPECT_EQ(form->SichereStammdaten(), 0);
    EXPECT_EQ(stamm.Nachname(), "Müller");
    EXPECT_EQ(form->AutoBerechnen(), 0);
}

TEST_F(AnlageVTest, HitTestsFindTheRecordsOfTheCurrentPage) {
    // Converts form units to the pixels the hit tests expect, 47 for 1000 units, and drops the
    // fraction: 5000 becomes 235 and 600 becomes 28.
    auto px = [](int v) { return v * 47 / 1000; };
    EXPECT_EQ(form->FindFeldByPoint(px(5000), px(600)), 1);
    EXPECT_EQ(form->FindFeldByPoint(px(5000), px(1300)), 2);
    EXPECT_EQ(form->FindFeldByPoint(px(5000), px(2000)), 3);
    EXPECT_EQ(form->FindFeldByPoint(px(5000), px(4500)), 4);
    EXPECT_EQ(form->FindFeldByPoint(px(18000), px(6100)), 13);
    EXPECT_EQ(form->FindFeldByPoint(px(15000), px(25800)), 68);
    EXPECT_EQ(form->FindFeldByPoint(px(18000), px(20000)), 0); // the office's code column
    EXPECT_EQ(form->FindBoxByPoint(px(11100), px(3800)), 0);   // no boxes on page 1
    // The hit tests look only at the current page. The point 11100, 3800 found no box before this
    // line and finds box 1 after it.
    form->AktuelleSeite = 1;
    EXPECT_EQ(form->FindFeldByPoint(px(5000), px(3700)), 69);
    EXPECT_EQ(form->FindFeldByPoint(px(12100), px(3700)), 71); // the whole percent before the hundredths
    // The two parts of a rate overlap: field 72 runs from 11879 to 13400 and so contains the point
    // at 12100 as well, yet that one belongs to 71. Changing the order of the pair would make the
    // whole percent impossible to hit there.
    EXPECT_EQ(form->FindFeldByPoint(px(13000), px(3700)), 72);
    EXPECT_EQ(form->FindFeldByPoint(px(17000), px(22500)), 195);
    EXPECT_EQ(form->FindFeldByPoint(px(17000), px(25000)), 197);
    EXPECT_EQ(form->FindFeldByPoint(px(11100), px(3800)), 0);
    EXPECT_EQ(form->FindBoxByPoint(px(11100), px(3800)), 1);
    EXPECT_EQ(form->FindBoxByPoint(px(900), px(4700)), 2);
    EXPECT_EQ(form->FindBoxByPoint(px(13650), px(26800)), 35);
    EXPECT_EQ(form->FindBoxByPoint(px(11100), px(12050)), 0); // the square printed crossed
}

// One case of the recalculation: the entries, the field left, and the results expected.
struct AnlageVRechenfall {
    const char* name;
    // Pairs of field id and text, entered in this order before the single call of Berechne.
    std::vector<std::pair<const char*, const char*>> eingaben;
    // The id handed to Berechne. It has to be a trigger, but it does not limit which results are
    // computed.
    const char* verlassen;
    // Only the fields listed here are compared; others may change without being noticed by the
    // case.
    std::vector<std::pair<const char*, const char*>> ergebnisse;
};

TEST_F(AnlageVTest, RecalculationCases) {
    // A rate is made of whole percent and hundredths. 12 and 50 on 1000 give 125, leaving 875; 12
    // and 5 mean 12.05 %, so 120.5 becomes 120. -999 at 12.50 % is -124.875, cut to -124, which
    // leaves -875. In the last case the income is 12000 + 3000 + 500 + 400 + 100 - 50 + 50 =
    // 16000, the costs 4000 + 2500 + 900 = 7400, and the result 8600.
    const AnlageVRechenfall faelle[] = {
        {"rents of two floors",
         {{"1070020101", "1000"}, {"1070020201", "500"}},
         "1070020201",
         {{"1070020601", "1500"}, {"1070140101", "1500"}, {"1070160101", "1500"}, {"1070040601", ""}}},
        {"line 34 at 12.50 %",
         {{"1070340201", "1000"}, {"1070340411", "12"}, {"1070340412", "50"}},
         "1070340412",
         {{"1070340501", "125"},
          {"1070340601", "875"},
          {"1070570101", "875"},
          {"1070150101", "875"},
          {"1070160101", "-875"},
          {"1070140101", ""}}},
        {"line 34 at 12 and 5: the hundredths count as 05",
         {{"1070340201", "1000"}, {"1070340411", "12"}, {"1070340412", "5"}},
         "1070340201",
         {{"1070340501", "120"}, {"1070340601", "880"}}},
        {"whole percent only",
         {{"1070340201", "1000"}, {"1070340411", "12"}},
         "1070340411",
         {{"1070340501", "120"}, {"1070340601", "880"}}},
        {"a part below one mark is written as 0",
         {{"1070510201", "1"}, {"1070510411", "50"}},
         "1070510201",
         {{"1070510501", "0"}, {"1070510601", "1"}}},
        {"a negative amount truncates toward zero",
         {{"1070560201", "-999"}, {"1070560411", "12"}, {"1070560412", "50"}},
         "1070560201",
         {{"1070560501", "-124"}, {"1070560601", "-875"}, {"1070570101", "-875"}}},
        {"no rate keeps the typed non-deductible part",
         {{"1070550201", "1000"}, {"1070550501", "300"}},
         "1070550201",
         {{"1070550501", "300"}, {"1070550601", "700"}, {"1070570101", "700"}}},
        {"a negative difference in line 44",
         {{"1070441001", "100"}, {"1070441101", "300"}},
         "1070441101",
         {{"1070441201", "-200"}, {"1070570101", "-200"}}},
        {"subsidies never below 0",
         {{"1070130101", "100"}, {"1070130201", "300"}},
         "1070130101",
         {{"1070130301", "0"}, {"1070140101", ""}, {"1070160101", ""}}},
        {"subsidies less the part for line 2",
         {{"1070130101", "1.000"}, {"1070130201", "400"}},
         "1070130201",
         {{"1070130301", "600"}, {"1070140101", "600"}}},
        {"line 47 takes its amount from the share of 2000",
         {{"1070470201", "2000"}, {"1070470511", "50"}},
         "1070470201",
         {{"1070470301", "2000"}, {"1070470601", "1000"}, {"1070470701", "1000"}, {"1070570101", "1000"}}},
        {"line 48 adds both years",
         {{"1070480101", "300"}, {"1070480201", "700"}, {"1070480511", "10"}},
         "1070480101",
         {{"1070480301", "1000"}, {"1070480601", "100"}, {"1070480701", "900"}, {"1070570101", "900"}}},
        {"line 49 without a rate",
         {{"1070490101", "250"}, {"1070490201", "250"}},
         "1070490201",
         {{"1070490301", "500"}, {"1070490601", ""}, {"1070490701", "500"}}},
        {"income less advertising costs",
         {{"1070020101", "12000"},
          {"1070040501", "3000"},
          {"1070060401", "500"},
          {"1070050101", "400"},
          {"1070050201", "100"},
          {"1070060101", "-50"},
          {"1070070101", "50"},
          {"1070340201", "4000"},
          {"1070362201", "2500"},
          {"1070510201", "1000"},
          {"1070510411", "10"}},
         "1070070101",
         {{"1070020601", "12000"},
          {"1070040601", "3000"},
          {"1070140101", "16000"},
          {"1070510501", "100"},
          {"1070570101", "7400"},
          {"1070150101", "7400"},
          {"1070160101", "8600"}}},
    };
    for (const AnlageVRechenfall& f : faelle) {
        // Each case gets a new form, because results and entries of the case before would
        // otherwise flow into its sums.
        form = quastor::ErzeugeFormularKlasse(11);
        form->DefiniereFelder();
        form->DefiniereBoxen();
        for (const auto& [kenn, text] : f.eingaben) {
            Setze(kenn, text);
        }
        // 1 reports that a recalculation took place; LeavingANonTriggerChangesNothing covers the
        // answer 0.
        EXPECT_EQ(form->Berechne(f.verlassen), 1) << f.name;
        for (const auto& [kenn, text] : f.ergebnisse) {
            // Texts are compared and not numbers, so a written 0 and an empty field count as
            // different. In the subsidies case, 100 less 300 is written as 0, while the totals
            // that depend on it stay empty.
            EXPECT_EQ(Text(kenn), text) << f.name << ": " << kenn;
        }
    }
}

TEST_F(AnlageVTest, AnEmptyFormStaysEmptyWhateverTriggerIsLeft) {
    // The triggers run one after another on the same form, so a 0 written by one of them would
    // still be there when the fields are checked at the end.
    for (const std::string& trigger : Tabellen().TriggerIds()) {
        EXPECT_EQ(form->Berechne(trigger), 1) << trigger;
    }
    for (int n = 1; n <= 197; ++n) {
        EXPECT_TRUE(form->IsFeldLeer(n)) << form->GetFeldKenn(n);
    }
}

TEST_F(AnlageVTest, ResultsFollowAChangeAndEmptyAgain) {
    Setze("1070020101", "900");
    form->Berechne("1070020101");
    EXPECT_EQ(Text("1070140101"), "900");
    // The results of the first calculation are still in the form at this point. The second call
    // has to clear them, not just skip them for lack of an operand.
    Setze("1070020101", "");
    form->Berechne("1070020101");
    EXPECT_EQ(Text("1070020601"), "");
    EXPECT_EQ(Text("1070140101"), "");
    EXPECT_EQ(Text("1070160101"), "");
}

TEST_F(AnlageVTest, LeavingANonTriggerChangesNothing) {
    Setze("1070020101", "1000");
    Setze("1070340201", "500");
    // Text planted in three result fields. A calculation would replace it with 1000 and 500, so
    // its survival proves that none took place.
    Setze("1070020601", "alt");
    Setze("1070570101", "alt");
    Setze("1070150101", "alt");
    const auto vorher = Inhalte();
    // Besides fields that are no triggers, the list has a box id, strings that are no ids, and two
    // that differ from the trigger 1070020101 in a single digit, the last or the first. Matching
    // only part of an id would let these through.
    for (const char* kenn : {"V___NaName", "V___St.Nr.", "1070010101", "1070060201", "1070570101",
                             "1070600201", "1070340301", "", "abc", "1070020102", "2070020101"}) {
        EXPECT_EQ(form->Berechne(kenn), 0) << kenn;
    }
    EXPECT_EQ(Inhalte(), vorher);
    // One of the sum's operands recalculates everything.
    EXPECT_EQ(form->Berechne("1070340201"), 1);
    EXPECT_EQ(Text("1070020601"), "1000");
    EXPECT_EQ(Text("1070570101"), "500");
    EXPECT_EQ(Text("1070150101"), "500");
}

TEST_F(AnlageVTest, ResultsLongerThanTheirCapacityAreKeptWhole) {
    Setze("1070020101", "9999999");
    Setze("1070020201", "9999999");
    Setze("1070020301", "9999999");
    Setze("1070020401", "9999999");
    Setze("1070020501", "9999999");
    form->Berechne("1070020101");
    // 5 x 9999999 = 49999995, eight digits, which just fill the capacity of 8 given to this
    // result.
    EXPECT_EQ(Text("1070020601"), "49999995");
    Setze("1070040101", "9999999");
    Setze("1070060401", "999999999");
    form->Berechne("1070040101");
    // 49999995 + 9999999 + 999999999 = 1059999993. That is ten digits in a field defined for 9, so
    // the capacity grows to 10 instead of the number being cut.
    EXPECT_EQ(Text("1070140101"), "1059999993");
    EXPECT_EQ(form->Feld(Nummer("1070140101"))->Kapazitaet, 10);
    Setze("1070340201", "9999999");
    form->Berechne("1070340201");
    EXPECT_EQ(Text("1070150101"), "9999999"); // a copy grows the result defined with capacity 0
    EXPECT_GE(form->Feld(Nummer("1070150101"))->Kapazitaet, 7);
}

TEST_F(AnlageVTest, AFormLackingTheExpensePageKeepsWhatItsSumsCannotReach) {
    // The same formulas over the first page's records only: every step whose target or operands are
    // missing changes nothing, the others still run.
    quastor::FormularDefinition d = quastor::VDefinition();
    // Keeps the fields 1 to 68, those of the first page; formulas and boxes stay as in the full
    // definition.
    d.felder = std::span(quastor::kVFeldTabelle).first(68);
    // Equal ends leave the second page without fields while the form still has two pages.
    static const int enden[] = {69, 69};
    d.feldSeitenenden = enden;
    quastor::TabellenFormular teil(11, d);
    teil.DefiniereFelder();
    teil.DefiniereBoxen();
    // The fixture's helpers work on its own form, so this partial one needs its own pair for
    // writing and reading by id.
    auto setze = [&](const char* kenn, const char* text) {
        teil.SetFeldTextLang(teil.FindFeldNummerByKenn(kenn, teil.AnzahlFelder), text);
    };
    auto text = [&](const char* kenn) {
        return teil.GetFeldText(teil.FindFeldNummerByKenn(kenn, teil.AnzahlFelder));
    };
    setze("1070020101", "1000");
    setze("1070150101", "400");
    EXPECT_EQ(teil.Berechne("1070020101"), 1);
    EXPECT_EQ(text("1070150101"), "400"); // its source, line 57, is missing
    EXPECT_EQ(text("1070160101"), "600");
    EXPECT_EQ(text("1070140101"), "1000");
}

} // namespace
