/*
 * Runs a form made purely of tables through its life: the arrays below are gathered into one
 * definition, from which the form builds its records, fills its header, recalculates and draws.
 * Ids tie the tables together, since formulas and triggers name a field by id, while page ends and
 * header rows use its number. The fixture lends the form its own master data through a global
 * pointer and defines fields and boxes before a test sets, reads or hits them. Vertical positions
 * grow downwards in the tables but are stored negated in the records.
 */
#include "quastor2000/engine/globale.h"
#include "quastor2000/engine/stammdaten.h"
#include "quastor2000/engine/tabellen_formular.h"
#include "tests/support/recording_canvas.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>

// A form made of nothing but tables: two pages of fields, a box, a header and a formula of every
// kind, on the catalog row of the Anlage FW (2 pages, 82 field and 24 box slots).
namespace {

using quastor::BoxDefinition;
using quastor::FeldDefinition;
using quastor::Formel;
using quastor::FormelArt;
using quastor::KopfQuelle;
using quastor::KopfZeile;

// More than a label: a field with a hint keeps its listed capacity, so a result "N" with 0 stays
// at 0, where the same field without a hint would get 9.
constexpr const char* kErgebnis = "#Ergebnisfeld#";

// After the id come type and capacity. The fifth value aligns the text (2 right, 6 centred),
// followed by left, top, right and bottom in page units and the hint.
const FeldDefinition kFelder[] = {
    // page 1
    {"TST_NaName", 'C', 25, 0, 0, 1000, 200, 8000, 1020, kErgebnis},  // 1
    {"TST_St.Nr.", 'C', 15, 0, 0, 1000, 1020, 8000, 1840, kErgebnis}, // 2
    {"1040010101", 'N', 0, 0, 2, 1000, 2000, 4000, 2820, nullptr},    // 3
    {"1040010201", 'N', 7, 0, 2, 4000, 2000, 7000, 2820, nullptr},    // 4
    {"1040010301", 'N', 0, 0, 2, 7000, 2000, 10000, 2820, kErgebnis}, // 5 = 3 + 4
    {"1040020101", 'N', 0, 0, 2, 7000, 2820, 10000, 3640, kErgebnis}, // 6 = max(0, 3 - 4)
    // page 2
    {"1040030101", 'U', 0, 0, 2, 1000, 1000, 3000, 1820, nullptr},         // 7 count / value
    {"1040030211", 'U', 2, 0, 2, 3000, 1000, 4000, 1820, nullptr},         // 8 rate DM
    {"1040030212", 'U', 2, 0, 2, 4000, 1000, 5000, 1820, nullptr},         // 9 rate Pf
    {"1040030301", 'N', 0, 0, 2, 5000, 1000, 8000, 1820, kErgebnis},       // 10 count x rate
    {"1040040101", 'N', 0, 0, 2, 5000, 1820, 8000, 2640, nullptr},         // 11 value x rate
    {"1040050101", 'U', 3, 0, 2, 1000, 3000, 2000, 3820, nullptr},         // 12
    {"1040050201", 'U', 3, 0, 2, 2000, 3000, 3000, 3820, nullptr},         // 13
    {"1040050301", 'U', 3, 0, 2, 3000, 3000, 4000, 3820, nullptr},         // 14
    {"1040050401", 'N', 0, 0, 2, 4000, 3000, 7000, 3820, kErgebnis},       // 15 weighted
    {"1040060111", 'N', 7, 0, 2, 1000, 4000, 3000, 4820, nullptr},         // 16 DM
    {"1040060112", 'U', 2, 0, 2, 3000, 4000, 4000, 4820, nullptr},         // 17 Pf
    {"1040070111", 'N', 7, 0, 2, 1000, 4820, 3000, 5640, nullptr},         // 18 DM
    {"1040070112", 'U', 2, 0, 2, 3000, 4820, 4000, 5640, nullptr},         // 19 Pf
    {"1040080111", 'N', 0, 0, 2, 1000, 5640, 3000, 6460, kErgebnis},       // 20 DM total
    {"1040080112", 'U', 0, 0, 2, 3000, 5640, 4000, 6460, kErgebnis},       // 21 Pf total
    {"1040090101", 'C', 300, 0, 0, 1000, 7000, 9000, 7820, "Bemerkungen"}, // 22 copy of 3
    {"1040100101", 'D', 4, 0, 6, 1000, 8000, 4000, 8820, nullptr},         // 23 listed trigger
};
// An end is the number of the first record after the page: records 1 to 6 lie on page 1, 7 to 23
// on page 2. Adding a field means moving the end of its page and the ends behind it.
const int kFeldEnden[] = {7, 24};

// The position is the left and the bottom edge of the printed square. With the ends 1 and 2, page
// 1 has no box and page 2 has this one.
const BoxDefinition kBoxen[] = {{"1040110101", 725, 9000, 5}};
const int kBoxEnden[] = {1, 2};

// Header rows name the record by number, so inserting a field before record 2 would send the
// master data to the wrong field.
const KopfZeile kKopf[] = {{1, KopfQuelle::Nachnamen}, {2, KopfQuelle::Steuernummer}};

// A minus before an operand subtracts it. A DM/Pf sum lists just the DM ids; the Pf partner is the
// same id ending in 2, which is how "1040060112" gets among the triggers. Order matters: two rows
// share the target "1040010301", and the later one must not spoil the earlier result.
const Formel kFormeln[] = {
    {FormelArt::Summe, "1040010301", {"1040010101", "1040010201"}},
    {FormelArt::SummeNichtNegativ, "1040020101", {"1040010101", "-1040010201"}},
    {FormelArt::BetragMalSatz, "1040030301", {"1040030101", "1040030211", "1040030212"}},
    {FormelArt::Prozentwert, "1040040101", {"1040030101", "1040030211", "1040030212"}},
    {FormelArt::Summe3Gewichtet, "1040050401", {"1040050101", "1040050201", "1040050301"}},
    {FormelArt::DMPfSumme, "1040080111", {"1040060111", "-1040070111"}},
    {FormelArt::Kopie, "1040090101", {"1040010101"}},
    {FormelArt::Summe, "1049999901", {"1040010101"}}, // a target the form lacks
    {FormelArt::Summe, "1040010301", {"1049999801"}}, // operands the form lacks
};
// The derived trigger set can be corrected both ways: this id occurs in no formula but triggers,
// while the copy's target in the next list does not.
const char* const kZusatz[] = {"1040100101"};
const char* const kOhne[] = {"1040090101"};

// The page functions have no object to report to, so they note their last call here; -1 means that
// no page has been drawn yet.
int gezeichneteSeite = -1;
char gezeichnetePerson = 0;
void Seite1(platform::Canvas&, char person) {
    gezeichneteSeite = 0;
    gezeichnetePerson = person;
}
void Seite2(platform::Canvas&, char person) {
    gezeichneteSeite = 1;
    gezeichnetePerson = person;
}
const quastor::Seitenzeichnung kSeiten[] = {Seite1, Seite2};

quastor::FormularDefinition Definition() {
    quastor::FormularDefinition d;
    d.felder = kFelder;
    d.feldSeitenenden = kFeldEnden;
    d.boxen = kBoxen;
    d.boxSeitenenden = kBoxEnden;
    d.kopf = kKopf;
    d.formeln = kFormeln;
    d.zusatzTrigger = kZusatz;
    d.ohneTrigger = kOhne;
    d.seiten = kSeiten;
    d.person = 'F';
    return d;
}

class TabellenFormularTest : public ::testing::Test {
protected:
    void SetUp() override {
        altStamm_ = quastor::AktuelleStammDaten;
        quastor::AktuelleStammDaten = &stamm;
        felderEnde = form.DefiniereFelder();
        boxenEnde = form.DefiniereBoxen();
    }
    // Puts the old pointer back while stamm still exists; otherwise the global would point to a
    // destroyed object after the test.
    void TearDown() override { quastor::AktuelleStammDaten = altStamm_; }

    int Nummer(const char* kenn) const { return form.FindFeldNummerByKenn(kenn, form.AnzahlFelder); }
    void Setze(const char* kenn, const std::string& text) { form.SetFeldTextLang(Nummer(kenn), text); }
    std::string Text(const char* kenn) const { return form.GetFeldText(Nummer(kenn)); }

    quastor::StammDaten stamm;
    // The 3 selects the catalog row. Its 82 field slots exceed the 23 records of the table, and
    // slot 24 shows that an unused one has an empty id.
    quastor::TabellenFormular form{3, Definition()};
    int felderEnde = 0;
    int boxenEnde = 0;

private:
    quastor::StammDaten* altStamm_ = nullptr;
};

TEST_F(TabellenFormularTest, DefinesTheRecordsPageByPageWithTheCapacityRules) {
    EXPECT_EQ(felderEnde, 24);
    EXPECT_EQ(boxenEnde, 2);
    EXPECT_EQ(form.FeldEnde, (std::vector<int>{7, 24}));
    EXPECT_EQ(form.BoxEnde, (std::vector<int>{1, 2}));
    EXPECT_EQ(form.AktuelleSeite, 0);
    EXPECT_EQ(form.GetFeldKenn(23), "1040100101");
    EXPECT_EQ(form.GetFeldKenn(24), "");
    EXPECT_EQ(form.GetBoxKenn(1), "1040110101");
    struct Fall {
        int n;
        int kapazitaet;
    };
    // A hint makes "C" 999 and keeps any other type's capacity; without one "N"/"U" with 0 get 9
    // and "D" always 10.
    for (const Fall f :
         {Fall{1, 999}, Fall{3, 9}, Fall{4, 7}, Fall{5, 0}, Fall{7, 9}, Fall{22, 999}, Fall{23, 10}}) {
        // Record 4 keeps its 7, record 5 keeps 0 because of its hint, record 22 rises from 300 to
        // 999 and record 23 from 4 to 10.
        EXPECT_EQ(form.Feld(f.n)->Kapazitaet, f.kapazitaet) << f.n;
    }
    // Right-aligned text 200 units inside the right edge, centred in the middle, 100 above the bottom.
    EXPECT_EQ(form.Feld(3)->x, 3800);
    // The middle between the edges 1000 and 4000.
    EXPECT_EQ(form.Feld(23)->x, 2500);
    EXPECT_EQ(-form.Feld(3)->y, 2720);
    const quastor::STRUCT_BOX* box = form.Box(1);
    EXPECT_EQ(box->Links, 775);
    // The square's top is 9000 - 508 = 8492; the record lies 50 units inside it, at 8542.
    EXPECT_EQ(-box->Oben, 9000 - 508 + 50);
}

// The spouses' surnames are joined with " + ". The flag starts out false because the fixture does
// not fill the header itself.
TEST_F(TabellenFormularTest, TheHeaderComesFromTheMasterData) {
    stamm.Set(quastor::Stamm::Nachname, "Muster");
    stamm.Set(quastor::Stamm::EhefrauNachname, "Beispiel");
    stamm.Set(quastor::Stamm::Steuernummer, "123/456/78901");
    EXPECT_FALSE(form.KopfdatenGefuellt);
    EXPECT_EQ(form.FuelleKopfdaten(), 0);
    EXPECT_EQ(form.GetFeldText(1), "Muster + Beispiel");
    EXPECT_EQ(form.GetFeldText(2), "123/456/78901");
    EXPECT_TRUE(form.KopfdatenGefuellt);
}

TEST_F(TabellenFormularTest, TriggersAreOperandsAndTargetsWithTheTablesChanges) {
    const std::vector<std::string> ids = form.TriggerIds();
    const std::set<std::string> erwartet = {
        "1040010101", "1040010201", "1040010301", "1040020101", "1040030101", "1040030211",
        "1040030212", "1040030301", "1040040101", "1040050101", "1040050201", "1040050301",
        "1040050401", "1040060111", "1040060112", "1040070111", "1040070112", "1040080111",
        "1040080112", "1040100101", "1049999901", "1049999801"};
    // Ids without a field in the form still count as triggers, and the minus sign is stripped. The
    // set hides repeats, so the size is compared as well: "1040010101" is an operand of four
    // formulas but may be listed just once.
    EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()), erwartet);
    EXPECT_EQ(ids.size(), erwartet.size());      // each once
    EXPECT_FALSE(form.IstTrigger("1040090101")); // left out by the table
    EXPECT_TRUE(form.IstTrigger("1040100101"));  // added by the table
    EXPECT_FALSE(form.IstTrigger("TST_NaName"));
    EXPECT_FALSE(form.IstTrigger(""));
}

// Results not listed in a case are not checked by it.
struct Rechenfall {
    const char* name;
    std::vector<std::pair<const char*, std::string>> eingaben;
    std::vector<std::pair<const char*, std::string>> ergebnisse;
};

// Worked values: 3 x 0.07 = 0.21 rounds up to 1, while 12.05 % of 1000 = 120.5 is cut to 120. In
// DM and Pf, 1.50 - 2.25 = -0.75 leaves no whole DM, so the sign stands alone in the DM field as
// "- " beside 75. A DM of "-1" with 50 Pf means -1.50, hence 1.75 + 1.50 = 3.25.
const Rechenfall kRechenfaelle[] = {
    {"sum and difference",
     {{"1040010101", "500"}, {"1040010201", "200"}},
     {{"1040010301", "700"}, {"1040020101", "300"}, {"1040090101", "500"}}},
    {"difference kept at 0",
     {{"1040010101", "200"}, {"1040010201", "500"}},
     {{"1040010301", "700"}, {"1040020101", "0"}}},
    {"all empty leaves the sums empty", {}, {{"1040010301", ""}, {"1040020101", ""}, {"1040050401", ""}}},
    {"10 km at 0,70 are 7",
     {{"1040030101", "10"}, {"1040030211", "0"}, {"1040030212", "70"}},
     {{"1040030301", "7"}, {"1040040101", "0"}}},
    {"rate rounded up",
     {{"1040030101", "3"}, {"1040030211", "0"}, {"1040030212", "7"}},
     {{"1040030301", "1"}}},
    {"percentage truncated",
     {{"1040030101", "1000"}, {"1040030211", "12"}, {"1040030212", "5"}},
     {{"1040040101", "120"}, {"1040030301", "12050"}}},
    {"weighted", {{"1040050101", "2"}, {"1040050201", "0"}, {"1040050301", "1"}}, {{"1040050401", "66"}}},
    {"DM/Pf difference below one DM",
     {{"1040060111", "1"}, {"1040060112", "50"}, {"1040070111", "2"}, {"1040070112", "25"}},
     {{"1040080111", "- "}, {"1040080112", "75"}}},
    {"DM/Pf carried",
     {{"1040060111", "1"}, {"1040060112", "75"}, {"1040070111", "-1"}, {"1040070112", "50"}},
     {{"1040080111", "3"}, {"1040080112", "25"}}},
};

class TabellenRechnung : public TabellenFormularTest, public ::testing::WithParamInterface<Rechenfall> {};

TEST_P(TabellenRechnung, ResultsFollowTheFormulas) {
    for (const auto& [kenn, text] : GetParam().eingaben) {
        Setze(kenn, text);
    }
    // The same trigger serves all cases, even those whose inputs lie elsewhere, because one
    // trigger recalculates the whole table.
    EXPECT_EQ(form.Berechne("1040010101"), 1);
    for (const auto& [kenn, text] : GetParam().ergebnisse) {
        EXPECT_EQ(Text(kenn), text) << kenn;
    }
}

// GoogleTest accepts only letters, digits and underscores in these names, so "rate rounded up"
// becomes "rate_rounded_up". Two case names that differ only in punctuation would collide.
INSTANTIATE_TEST_SUITE_P(Faelle, TabellenRechnung, ::testing::ValuesIn(kRechenfaelle), [](const auto& info) {
    std::string name;
    for (const char c : std::string(info.param.name)) {
        // The cast is needed because isalnum is undefined for negative char values.
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    }
    return name;
});

// The count is 0 and the rates are empty, so both products are 0 and the typed 55 and 66 must
// survive, although the call still reports a recalculation.
TEST_F(TabellenFormularTest, ZeroProductsKeepATypedAmount) {
    Setze("1040030301", "55");
    Setze("1040040101", "66");
    Setze("1040030101", "0");
    EXPECT_EQ(form.Berechne("1040030101"), 1);
    EXPECT_EQ(Text("1040030301"), "55");
    EXPECT_EQ(Text("1040040101"), "66");
}

// Covers an id removed from the triggers, a header field, a box, an empty id and an unknown one.
// The added trigger then recalculates everything although no formula uses it: 5 plus an empty
// operand replaces "alt" by 5.
TEST_F(TabellenFormularTest, ANonTriggerChangesNothing) {
    Setze("1040010101", "5");
    Setze("1040010301", "alt");
    for (const char* kenn : {"1040090101", "TST_NaName", "1040110101", "", "1049999701"}) {
        EXPECT_EQ(form.Berechne(kenn), 0) << kenn;
    }
    EXPECT_EQ(Text("1040010301"), "alt");
    // The formula whose operands the form lacks runs last and leaves its target alone.
    EXPECT_EQ(form.Berechne("1040100101"), 1);
    EXPECT_EQ(Text("1040010301"), "5");
}

TEST_F(TabellenFormularTest, HitTestsAndDrawingFollowTheCurrentPage) {
    // Page units to pixels at zoom 1000, truncated: 2400 becomes 112.
    auto px = [](int v) { return v * 47 / 1000; };
    EXPECT_EQ(form.FindFeldByPoint(px(2000), px(2400)), 3);
    EXPECT_EQ(form.FindFeldByPoint(px(2000), px(8400)), 0); // a page-2 field
    // The box belongs to page 2, so page 1 must not find it at the very point that hits it after
    // NextSeite.
    EXPECT_EQ(form.FindBoxByPoint(px(975), px(8700)), 0);
    testing_support::RecordingCanvas dc;
    form.ZeichneSeite(dc);
    EXPECT_EQ(gezeichneteSeite, 0);
    EXPECT_EQ(gezeichnetePerson, 'F');
    form.NextSeite();
    EXPECT_EQ(form.FindFeldByPoint(px(2000), px(8400)), 23);
    EXPECT_EQ(form.FindFeldByPoint(px(2000), px(2400)), 0);
    EXPECT_EQ(form.FindBoxByPoint(px(975), px(8700)), 1);
    form.ZeichneSeite(dc);
    EXPECT_EQ(gezeichneteSeite, 1);
    form.AktuelleSeite = 7; // a page index from outside draws the first page
    form.ZeichneSeite(dc);
    EXPECT_EQ(gezeichneteSeite, 0);
}

} // namespace
