/*
 * Checks the form made for art 5: its records, hit tests and header, and above all the
 * recalculation of its five totals. The fixture sets up services, master data and an empty form,
 * and its helpers write and read fields by id, with DM and Pf parts handled as pairs. The
 * calculation tests put operands into the form, call Berechne with a trigger id and read the
 * result fields. A trigger recalculates all five totals at once, so the id passed need not belong
 * to the total under test. Two parameterised suites cover the arithmetic, one for DM/Pf pairs and
 * one for whole DM amounts.
 */
#include "quastor2000/engine/dienste.h"
#include "quastor2000/engine/globale.h"
#include "quastor2000/engine/stammdaten.h"
#include "quastor2000/forms/formulare.h"
#include "quastor2000/forms/v_zuv_kap.h"
#include "tests/support/recording_services.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using quastor::STRUCT_TABLE;

class AnlageKapTest : public ::testing::Test {
protected:
    // The order counts: services and master data are installed before the form is created and
    // defines its records, so messages given on the way are recorded in dienste.
    void SetUp() override {
        quastor::SetzeDienste(&dienste);
        altStamm_ = quastor::AktuelleStammDaten;
        quastor::AktuelleStammDaten = &stamm;
        form = quastor::ErzeugeFormularKlasse(5);
        felderEnde = form->DefiniereFelder();
        boxenEnde = form->DefiniereBoxen();
    }
    // The globals must let go of dienste and stamm here, before the fixture and its members are
    // destroyed.
    void TearDown() override {
        quastor::AktuelleStammDaten = altStamm_;
        quastor::SetzeDienste(nullptr);
    }

    int Nummer(const std::string& kenn) const { return form->FindFeldNummerByKenn(kenn, form->AnzahlFelder); }
    void Setze(const std::string& kenn, const std::string& text) {
        // Records count from 1, so a number above 0 means that the id was found. The ASSERT leaves
        // just this helper: the test is marked as failed and runs on without the write.
        ASSERT_GT(Nummer(kenn), 0) << kenn;
        form->SetFeldTextLang(Nummer(kenn), text);
    }
    std::string Text(const std::string& kenn) const { return form->GetFeldText(Nummer(kenn)); }
    // A DM/Pf pair named by its DM part.
    void SetzePaar(const std::string& dm, const std::string& dmText, const std::string& pfText) {
        Setze(dm, dmText);
        // The two parts share the first eight characters of the id and end in 11 for DM and 12 for
        // Pf, so 1030040411 leads to 1030040412. The id passed must therefore be that of a DM
        // part.
        Setze(dm.substr(0, 8) + "12", pfText);
    }
    std::pair<std::string, std::string> Paar(const std::string& dm) const {
        return {Text(dm), Text(dm.substr(0, 8) + "12")};
    }

    testing_support::RecordingServices dienste;
    quastor::StammDaten stamm;
    std::unique_ptr<STRUCT_TABLE> form;
    int felderEnde = 0;
    int boxenEnde = 0;

private:
    quastor::StammDaten* altStamm_ = nullptr;
};

// The operands and results of the five totals, both parts of every DM/Pf pair, as the form's
// recalculation names them.
const char* const kKapTrigger[] = {
    "1030040101", "1030040201", "1030040301", "1030040411", "1030040412", "1030050101", "1030050201",
    "1030050301", "1030050411", "1030050412", "1030060101", "1030060201", "1030060301", "1030060411",
    "1030060412", "1030060511", "1030060512", "1030070101", "1030070201", "1030070311", "1030070312",
    "1030080101", "1030080201", "1030080301", "1030080411", "1030080412", "1030090101", "1030090201",
    "1030090301", "1030090411", "1030090412", "1030090511", "1030090512", "1030100101", "1030100201",
    "1030100301", "1030100411", "1030100412", "1030110101", "1030110201", "1030110301", "1030110411",
    "1030110412", "1030120101", "1030120201", "1030120301", "1030120411", "1030120412", "1030130201",
    "1030130301", "1030130411", "1030130412", "1030130511", "1030130512", "1030150101", "1030150201",
    "1030160101", "1030160201", "1030170101", "1030170201", "1030180311", "1030180312", "1030180411",
    "1030180412", "1030210401", "1030210511", "1030210512", "1030220111", "1030220112", "1030220211",
    "1030220212", "1030230101", "1030230211", "1030230212", "1030230311", "1030230312",
};

TEST_F(AnlageKapTest, DefinesItsRecordsOnOnePage) {
    ASSERT_NE(dynamic_cast<quastor::V_ZUV_KAP*>(form.get()), nullptr);
    EXPECT_EQ(felderEnde, 100);
    EXPECT_EQ(boxenEnde, 1);
    EXPECT_EQ(form->FeldEnde, (std::vector<int>{100}));
    // An end of 1 with numbering from 1 means that there are no boxes, which is why the last box
    // is 0 further down.
    EXPECT_EQ(form->BoxEnde, (std::vector<int>{1}));
    EXPECT_EQ(form->AnzahlFelder, 100);
    EXPECT_EQ(form->AnzahlBoxen, 1);
    EXPECT_EQ(form->Seiten, 1);
    EXPECT_EQ(form->AktuelleSeite, 0);
    EXPECT_TRUE(dienste.messages.empty()) << "no page end beyond the catalog's counts";
    EXPECT_EQ(form->GetLetztesFeldDerSeite(), 99);
    EXPECT_EQ(form->GetLetzteBox(), 0);
    for (int n = 1; n <= 99; ++n) {
        EXPECT_TRUE(form->IsFeldLeer(n)) << n;
    }
}

TEST_F(AnlageKapTest, SampledRecords) {
    struct Fall {
        int n;
        const char* kenn;
        const char* typ;
        int kapazitaet;
        int links, oben, rechts, unten;
        const char* hinweis;
    };
    const Fall faelle[] = {
        {1, "KAP_NaName", "C", 999, 1450, 200, 8450, 1020, "#Ergebnisfeld#"},
        {3, "KAP_St.Nr.", "C", 999, 1450, 1640, 8450, 2460, "#Ergebnisfeld#"},
        {4, "1030040101", "N", 8, 6520, 5740, 9055, 6560, ""},
        {7, "1030040411", "N", 5, 14125, 5740, 15899, 6560, ""},
        {8, "1030040412", "U", 2, 15899, 5740, 16660, 6560, ""},
        {19, "1030060511", "N", 5, 16660, 7380, 18500, 8200, ""},
        {20, "1030060512", "U", 2, 18400, 7380, 19200, 8200, ""},
        {23, "1030070311", "N", 5, 14125, 8200, 15899, 9020, ""},
        {52, "1030130101", "C", 999, 1450, 13120, 6520, 13940,
         "aus Beteiligung (Gemeinschaft, Finanzamt, St.Nr.)"},
        {58, "1030130512", "N", 2, 18400, 13120, 19200, 13940, ""},
        {63, "1030170101", "N", 10, 6520, 15580, 9055, 16400, "#Ergebnisfeld#"},
        {65, "1030180101", "N", 9, 6520, 16400, 9055, 17220, ""},
        {71, "1030210101", "C", 999, 1450, 18860, 6520, 19680, "Bezeichnung"},
        {81, "1030230101", "N", 10, 11590, 20500, 14125, 21320, "#Ergebnisfeld#"},
        {82, "1030230211", "N", 7, 14125, 20500, 15899, 21320, "#Ergebnisfeld#"},
        {85, "1030230312", "U", 2, 18400, 20500, 19200, 21320, "#Ergebnisfeld#"},
        {86, "1030230411", "N", 7, 14125, 21320, 15899, 22140, ""},
        {90, "1030250111", "N", 7, 9055, 22960, 10829, 23780, ""},
        {91, "1030250112", "U", 2, 10829, 22960, 11590, 23780, ""},
        {94, "1030280301", "N", 9, 14125, 24600, 16660, 25420, ""},
        {98, "1030610101", "N", 9, 6520, 26240, 9055, 27060, ""},
        {99, "1030610201", "N", 9, 9055, 26240, 11590, 27060, ""},
    };
    for (const Fall& f : faelle) {
        const quastor::STRUCT_FELD* feld = form->Feld(f.n);
        ASSERT_NE(feld, nullptr);
        EXPECT_EQ(feld->Kenn, f.kenn) << f.n;
        EXPECT_EQ(feld->Typ, f.typ) << f.n;
        EXPECT_EQ(feld->Kapazitaet, f.kapazitaet) << f.n;
        EXPECT_EQ(feld->Raster, 0) << f.n;
        // Here the alignment follows from the type, 0 for text and 2 for amounts, so the rows need
        // no column for it.
        EXPECT_EQ(feld->Ausrichtung, f.typ[0] == 'C' ? 0 : 2) << f.n;
        EXPECT_EQ(feld->Links, f.links) << f.n;
        EXPECT_EQ(-feld->Oben, f.oben) << f.n;
        EXPECT_EQ(feld->Rechts, f.rechts) << f.n;
        EXPECT_EQ(-feld->Unten, f.unten) << f.n;
        EXPECT_EQ(feld->Hinweis, f.hinweis) << f.n;
    }
}

// Header and prompt fields pass 25, 15 and 300 and hold 999; whole-DM fields passing 0 hold 9;
// the result fields keep what they pass although they have a hint.
TEST_F(AnlageKapTest, CapacitiesInEffect) {
    // Table entries count from 0, so entry 51 belongs to record 52 and entry 64 to record 65,
    // which passes 0 and holds 9.
    EXPECT_EQ(quastor::kKapFeldTabelle[0].kapazitaet, 25);
    EXPECT_EQ(quastor::kKapFeldTabelle[2].kapazitaet, 15);
    EXPECT_EQ(quastor::kKapFeldTabelle[51].kapazitaet, 300);
    EXPECT_EQ(quastor::kKapFeldTabelle[64].kapazitaet, 0);
    std::map<std::string, int> nachArt; // type and capacity -> count
    int mitHinweis = 0;
    for (int n = 1; n <= 99; ++n) {
        const quastor::STRUCT_FELD* f = form->Feld(n);
        ++nachArt[f->Typ + std::to_string(f->Kapazitaet)];
        mitHinweis += f->Hinweis.empty() ? 0 : 1;
    }
    EXPECT_EQ(
        nachArt,
        (std::map<std::string, int>{
            {"C999", 5}, {"N2", 1}, {"N5", 18}, {"N7", 5}, {"N8", 33}, {"N9", 12}, {"N10", 3}, {"U2", 22}}));
    // The number fits the five text fields plus the seven parts of the five totals, three of them
    // whole DM amounts and two of them DM/Pf pairs.
    EXPECT_EQ(mitHinweis, 12);
}

// Every record fills one printed line; every Pf part follows its DM part; the ids are unique and
// the error list's rule for this form covers each of them.
TEST_F(AnlageKapTest, RecordsLinesPairsAndIds) {
    std::set<std::string> ids;
    int pfTeile = 0;
    for (int n = 1; n <= 99; ++n) {
        const quastor::STRUCT_FELD* f = form->Feld(n);
        EXPECT_TRUE(ids.insert(f->Kenn).second) << f->Kenn;
        // The header records take part in the check for duplicate ids but do not stand on the line
        // grid.
        if (n <= 3) {
            continue;
        }
        EXPECT_EQ(-f->Unten + f->Oben, 820) << n;
        EXPECT_EQ(-f->Oben % 820, 0) << n;
        EXPECT_GE(-f->Oben, 820 * 7) << n; // line 4 or below
        EXPECT_LE(-f->Unten, 27060) << n;
        const std::string kenn = f->Kenn;
        EXPECT_TRUE(kenn.rfind("10300", 0) == 0 || kenn.rfind("10301", 0) == 0 ||
                    kenn.rfind("10302", 0) == 0 || kenn == "1030610101" || kenn == "1030610201")
            << kenn;
        if (kenn.substr(8) == "12") {
            ++pfTeile;
            // A Pf part must come directly after its DM part, so n - 1 has to be the record with
            // the same first eight characters and the ending 11, on the same line.
            const quastor::STRUCT_FELD* dm = form->Feld(n - 1);
            EXPECT_EQ(dm->Kenn, kenn.substr(0, 8) + "11") << n;
            EXPECT_EQ(dm->Oben, f->Oben) << n;
            // One Pf field has the type "N" instead of "U". It is the single "N2" in the capacity
            // counts, and with the 22 "U2" fields it makes up the 23 Pf parts.
            EXPECT_EQ(f->Typ, kenn == "1030130512" ? "N" : "U") << n;
        }
    }
    EXPECT_EQ(pfTeile, 23);
}

TEST_F(AnlageKapTest, HitTests) {
    auto px = [](int v) { return v * 47 / 1000; }; // page pixels at zoom 1000
    const std::pair<std::pair<int, int>, int> faelle[] = {
        {{3000, 600}, 1},     {{3000, 2000}, 3},    {{7000, 6100}, 4},
        {{16200, 6100}, 8},   {{18450, 7800}, 19}, // the DM part comes first where the Pf cell overlaps it
        {{18800, 7800}, 20},  {{3000, 13500}, 52},  {{8000, 16000}, 63},
        {{10000, 26650}, 99}, {{3000, 6100}, 0}, // the text of line 4
        {{17500, 6100}, 0},                      // column 6 of line 4
        {{12000, 19300}, 74}, {{15000, 22500}, 88}, {{17000, 22500}, 0},
    };
    // Cells 19 and 20 share the strip from x 18400 to 18500. The point at 18450 lies in it and
    // must find 19, the lower number, while 18800 lies in cell 20 alone.
    for (const auto& [punkt, feld] : faelle) {
        EXPECT_EQ(form->FindFeldByPoint(px(punkt.first), px(punkt.second)), feld)
            << punkt.first << "," << punkt.second;
        // The form has no boxes, so the box search has to return 0 at each of these points.
        EXPECT_EQ(form->FindBoxByPoint(px(punkt.first), px(punkt.second)), 0);
    }
}

TEST_F(AnlageKapTest, TheHeaderHoldsBothSurnamesAndTheTaxNumber) {
    stamm.Set(quastor::Stamm::Nachname, "Öztürk");
    stamm.Set(quastor::Stamm::EhefrauNachname, "Weiß");
    stamm.Set(quastor::Stamm::EhefrauVorname, "Eva");
    stamm.Set(quastor::Stamm::Steuernummer, "123/456/78901");
    EXPECT_EQ(form->FuelleKopfdaten(), 0);
    EXPECT_TRUE(form->KopfdatenGefuellt);
    EXPECT_EQ(Text("KAP_NaName"), "Öztürk");
    EXPECT_EQ(Text("KAP_VoName"), "Weiß");
    EXPECT_EQ(Text("KAP_St.Nr."), "123/456/78901");
    // The wife's surname is emptied while her first name stays set, which shows that the second
    // filling clears the field and does not put the first name in its place.
    stamm.Set(quastor::Stamm::EhefrauNachname, "");
    form->FuelleKopfdaten();
    EXPECT_EQ(Text("KAP_VoName"), "") << "no fallback to another name";
    EXPECT_EQ(Text("KAP_NaName"), "Öztürk");
}

TEST_F(AnlageKapTest, TheTriggersAreTheOperandsAndResultsOfTheFiveTotals) {
    const auto* tabelle = dynamic_cast<const quastor::TabellenFormular*>(form.get());
    ASSERT_NE(tabelle, nullptr);
    const std::vector<std::string> ids = tabelle->TriggerIds();
    // The comparison of sets below cannot see an id listed twice, so the size is checked as well:
    // 76 ids in the list and 76 different ones in kKapTrigger.
    EXPECT_EQ(ids.size(), 76u);
    EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()),
              std::set<std::string>(std::begin(kKapTrigger), std::end(kKapTrigger)));
    // Pf parts and result fields are triggers as well, not just the DM operands: 1030230312 is the
    // Pf part of a total.
    for (const char* kenn : {"1030060512", "1030130512", "1030220212", "1030230312", "1030160201"}) {
        EXPECT_TRUE(tabelle->IstTrigger(kenn)) << kenn;
    }
    for (const char* kenn :
         {"1030180101", "1030180201", "1030210201", "1030230411", "1030250111", "1030070301"}) {
        EXPECT_FALSE(tabelle->IstTrigger(kenn)) << kenn;
    }
}

// One operand as typed into the form: the id of the DM part with the texts of both parts. A minus
// stands in the DM text and applies to the Pf as well, so "-1" with "05" means -1.05, and "-" with
// "30" means -0.30.
struct Betrag {
    const char* dm;
    const char* dmText;
    const char* pfText;
};

// ziel is the id of the DM part of the total; dm and pf are the exact texts expected there. A
// negative total below one DM keeps its sign in the DM part: 2.50 - 3.25 = -0.75 becomes "- " and
// "75". Pf always have two places when there is a total, so 12 DM and "5" Pf give "12" and "05".
// Operands that cancel out give "0" and "00", but operands that are all zero or empty leave both
// parts empty.
struct PaarFall {
    const char* name;
    std::vector<Betrag> betraege;
    const char* ziel;
    const char* dm;
    const char* pf;
};

// Column 5 (line 22) and column 6 totals of DM/Pf pairs.
const PaarFall kPaarFaelle[] = {
    {"carried", {{"1030040411", "12", "50"}, {"1030050411", "0", "75"}}, "1030230211", "13", "25"},
    {"carried over several",
     {{"1030040411", "", "60"}, {"1030070311", "", "70"}, {"1030220111", "1", "99"}},
     "1030230211",
     "3",
     "29"},
    {"minus below one DM", {{"1030060411", "-", "30"}}, "1030230211", "- ", "30"},
    {"cancelling", {{"1030040411", "5", "00"}, {"1030050411", "-5", "00"}}, "1030230211", "0", "00"},
    {"Pf as written", {{"1030120411", "12", "5"}}, "1030230211", "12", "05"},
    {"minus five Pf", {{"1030130411", "-", "05"}}, "1030230211", "- ", "05"},
    {"minus one DM five", {{"1030180311", "-1", "05"}}, "1030230211", "-1", "05"},
    {"negative total of mixed signs",
     {{"1030210511", "2", "50"}, {"1030110411", "-3", "25"}},
     "1030230211",
     "- ",
     "75"},
    {"negative whole DM", {{"1030210511", "-10", "40"}, {"1030100411", "2", "15"}}, "1030230211", "-8", "25"},
    {"all empty", {}, "1030230211", "", ""},
    {"all zero", {{"1030040411", "0", "00"}, {"1030090411", "", "0"}}, "1030230211", "", ""},
    {"column 6",
     {{"1030060511", "100", "10"}, {"1030130511", "", "95"}, {"1030220211", "-0", "5"}},
     "1030230311",
     "101",
     "00"},
    {"column 6 negative", {{"1030090511", "-", "99"}, {"1030180411", "-", "2"}}, "1030230311", "-1", "01"},
};

// The fixture already derives from the Test class, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class KapPaarRechnung : public AnlageKapTest, public ::testing::WithParamInterface<PaarFall> {};

TEST_P(KapPaarRechnung, TotalsOfPairs) {
    const PaarFall& f = GetParam();
    SetzePaar(f.ziel, "99", "99"); // an old result is replaced
    for (const Betrag& b : f.betraege) {
        SetzePaar(b.dm, b.dmText, b.pfText);
    }
    // The id passed is an operand of column 2, although the totals read here are those of columns
    // 5 and 6. The 1 returned says that a recalculation took place.
    EXPECT_EQ(form->Berechne("1030040101"), 1);
    EXPECT_EQ(Paar(f.ziel), (std::pair<std::string, std::string>{f.dm, f.pf}));
}

INSTANTIATE_TEST_SUITE_P(Faelle, KapPaarRechnung, ::testing::ValuesIn(kPaarFaelle), [](const auto& info) {
    std::string name;
    for (const char c : std::string(info.param.name)) {
        // Test names may hold no blanks, so "carried over several" becomes carried_over_several.
        // Two names that differ just in such characters would collide. The cast is needed because
        // isalnum is undefined for negative char values.
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    }
    return name;
});

struct SummenFall {
    const char* name;
    std::vector<std::pair<const char*, const char*>> werte;
    const char* ziel;
    const char* ergebnis;
};

// The whole-DM totals of line 16 (columns 2 and 3) and line 22 (column 4).
const SummenFall kSummenFaelle[] = {
    {"column 2 of lines 4 to 15",
     {{"1030040101", "100"}, {"1030130201", "20"}, {"1030160101", "3"}},
     "1030170101",
     "123"},
    {"line 17 is no part", {{"1030040101", "100"}, {"1030180101", "900"}}, "1030170101", "100"},
    {"cancelling", {{"1030050101", "7"}, {"1030150101", "-7"}}, "1030170101", "0"},
    {"negative", {{"1030050201", "-50"}, {"1030110201", "20"}}, "1030170201", "-30"},
    {"thousands dots", {{"1030120201", "1.500"}, {"1030130301", "2.500"}}, "1030170201", "4000"},
    {"empty column", {}, "1030170201", ""},
    {"column 4 with line 20", {{"1030040301", "10"}, {"1030210401", "5"}}, "1030230101", "15"},
    {"line 20 columns 2 and 3 are no part", {{"1030210201", "10"}, {"1030210301", "5"}}, "1030170101", ""},
};

class KapSummenRechnung : public AnlageKapTest, public ::testing::WithParamInterface<SummenFall> {};

TEST_P(KapSummenRechnung, WholeDmTotals) {
    const SummenFall& f = GetParam();
    // A text that no calculation yields stands in the result beforehand, so the case with an empty
    // column proves that the field is really cleared.
    Setze(f.ziel, "alt");
    for (const auto& [kenn, wert] : f.werte) {
        Setze(kenn, wert);
    }
    // The trigger here is itself a result, the Pf part of the column 6 total, and it still starts
    // the whole DM totals.
    EXPECT_EQ(form->Berechne("1030230312"), 1);
    EXPECT_EQ(Text(f.ziel), f.ergebnis);
}

INSTANTIATE_TEST_SUITE_P(Faelle, KapSummenRechnung, ::testing::ValuesIn(kSummenFaelle), [](const auto& info) {
    std::string name;
    for (const char c : std::string(info.param.name)) {
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    }
    return name;
});

TEST_F(AnlageKapTest, EveryTriggerRecalculatesAllFiveTotals) {
    // One line with a different amount in each column: a total that picked up the wrong column
    // would show the wrong figure.
    Setze("1030090101", "11");
    Setze("1030090201", "22");
    Setze("1030090301", "33");
    SetzePaar("1030090411", "4", "44");
    SetzePaar("1030090511", "5", "55");
    for (const char* trigger : kKapTrigger) {
        // The seven result parts are emptied before each trigger. Otherwise the figures of the
        // round before would still stand there and hide a trigger that calculates nothing.
        for (const char* ergebnis : {"1030170101", "1030170201", "1030230101", "1030230211", "1030230212",
                                     "1030230311", "1030230312"}) {
            Setze(ergebnis, "");
        }
        EXPECT_EQ(form->Berechne(trigger), 1) << trigger;
        EXPECT_EQ(Text("1030170101"), "11") << trigger;
        EXPECT_EQ(Text("1030170201"), "22") << trigger;
        EXPECT_EQ(Text("1030230101"), "33") << trigger;
        EXPECT_EQ(Paar("1030230211"), (std::pair<std::string, std::string>{"4", "44"})) << trigger;
        EXPECT_EQ(Paar("1030230311"), (std::pair<std::string, std::string>{"5", "55"})) << trigger;
    }
}

TEST_F(AnlageKapTest, ANonTriggerChangesNothing) {
    Setze("1030040101", "500");
    SetzePaar("1030040411", "7", "70");
    // The marks in the result fields differ from what the operands above would give, 500 and 7.70,
    // so a recalculation could not go unnoticed.
    Setze("1030170101", "alt");
    SetzePaar("1030230211", "alt", "alt");
    // The list mixes amount fields that enter no total, a header and a text field, an empty id,
    // one without digits and an id of the GSE.
    for (const char* kenn : {"1030180101", "1030180201", "1030210201", "1030230411", "1030280101",
                             "1030610201", "KAP_NaName", "1030130101", "", "abc", "1080030201"}) {
        EXPECT_EQ(form->Berechne(kenn), 0) << kenn;
    }
    EXPECT_EQ(form->AutoBerechnen(), 0);
    EXPECT_EQ(Text("1030170101"), "alt");
    EXPECT_EQ(Paar("1030230211"), (std::pair<std::string, std::string>{"alt", "alt"}));
    // An id is read as a number up to its first other character.
    EXPECT_EQ(form->Berechne("1030040101 "), 1);
    EXPECT_EQ(Text("1030170101"), "500");
    EXPECT_EQ(Paar("1030230211"), (std::pair<std::string, std::string>{"7", "70"}));
}

} // namespace
