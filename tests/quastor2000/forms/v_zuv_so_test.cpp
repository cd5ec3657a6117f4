/*
 * Checks the two copies of one form, kinds 9 and 10, through layout, ids, hit tests, sums and
 * header filling. The fixture builds both copies anew for each test and points the global master
 * data at its own object. Tests write field texts or master data, call Berechne or
 * FuelleKopfdaten, and read the texts back. Records are addressed by number, starting at 1, or by
 * an id that is first turned into a number. Sums need a call with a trigger id, and hit tests
 * depend on the page held in AktuelleSeite.
 */
#include "quastor2000/engine/globale.h"
#include "quastor2000/engine/katalog.h"
#include "quastor2000/engine/stammdaten.h"
#include "quastor2000/forms/formulare.h"
#include "quastor2000/forms/v_zuv_so.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using quastor::STRUCT_TABLE;

// Both copies of the Anlage SO: kind 9 is the taxpayer's, kind 10 the wife's.
class AnlageSoTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The previous pointer is kept so that TearDown can restore it. Otherwise the global would
        // still point into this fixture after it is destroyed, and the next user would read freed
        // memory.
        altStamm_ = quastor::AktuelleStammDaten;
        quastor::AktuelleStammDaten = &stamm;
        for (const int art : {9, 10}) {
            // The comparison serves as the index: kind 9 gives false, slot 0, and kind 10 gives
            // true, slot 1. The other two arrays use the same index.
            auto& f = form[art == 10];
            f = quastor::ErzeugeFormularKlasse(art);
            // The returned numbers are kept so that a test can compare them with the counts the
            // form itself reports.
            felderEnde[art == 10] = f->DefiniereFelder();
            boxenEnde[art == 10] = f->DefiniereBoxen();
        }
    }
    void TearDown() override { quastor::AktuelleStammDaten = altStamm_; }

    STRUCT_TABLE& M() { return *form[0]; }
    STRUCT_TABLE& F() { return *form[1]; }
    static int Nummer(const STRUCT_TABLE& f, const char* kenn) {
        return f.FindFeldNummerByKenn(kenn, f.AnzahlFelder);
    }
    // Sets a text by id. The fatal assertion leaves only this helper, so after an unknown id the
    // calling test goes on with that field unset, although it is already marked as failed.
    static void Setze(STRUCT_TABLE& f, const char* kenn, const std::string& text) {
        const int n = Nummer(f, kenn);
        ASSERT_GT(n, 0) << kenn;
        f.SetFeldTextLang(n, text);
    }
    static std::string Text(const STRUCT_TABLE& f, const char* kenn) {
        return f.GetFeldText(Nummer(f, kenn));
    }
    // Takes a snapshot of the texts, from slot 0 up to and including AnzahlFelder. Starting at 0
    // makes the vector index equal the field number, which the sum tests use to replace single
    // entries by number.
    static std::vector<std::string> AlleTexte(const STRUCT_TABLE& f) {
        std::vector<std::string> texte;
        for (int n = 0; n <= f.AnzahlFelder; ++n) {
            texte.push_back(f.GetFeldText(n));
        }
        return texte;
    }

    // Declared before the forms and so destroyed after them, because members go in reverse order.
    quastor::StammDaten stamm;
    std::unique_ptr<STRUCT_TABLE> form[2];
    int felderEnde[2] = {0, 0};
    int boxenEnde[2] = {0, 0};

private:
    quastor::StammDaten* altStamm_ = nullptr;
};

TEST_F(AnlageSoTest, BothCopiesAreTheirClassesWithTheCatalogsCountsAndPageEnds) {
    EXPECT_NE(dynamic_cast<quastor::V_ZUV_SO_M*>(form[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<quastor::V_ZUV_SO_F*>(form[1].get()), nullptr);
    for (int p = 0; p < 2; ++p) {
        STRUCT_TABLE& f = *form[p];
        EXPECT_EQ(f.Name, p == 0 ? "Anlage SO (Stpfl./Ehemann)" : "Anlage SO (Ehefrau)");
        EXPECT_EQ(f.Seiten, 2);
        EXPECT_EQ(f.AnzahlFelder, 66);
        EXPECT_EQ(f.AnzahlBoxen, 19);
        // The count is one above the last usable number: 66 is reported, while fields 1 to 65
        // carry ids and slot 66 has an empty one. Boxes follow the same pattern with 19 and 18.
        EXPECT_EQ(felderEnde[p], 66);
        EXPECT_EQ(boxenEnde[p], 19);
        // Each entry is one past the last record of its page. Field 31 lies at the bottom of page
        // 1 (26240 to 27060) and field 32 at the top of page 2 (820 to 1640), so page 1 ends at
        // 32.
        EXPECT_EQ(f.FeldEnde, (std::vector<int>{32, 66}));
        EXPECT_EQ(f.BoxEnde, (std::vector<int>{16, 19}));
        EXPECT_EQ(f.AktuelleSeite, 0);
        EXPECT_EQ(f.GetLetztesFeld(), 65);
        EXPECT_EQ(f.GetLetzteBox(), 18);
        // The header ids obey the length rule too: SO__NaName has ten characters, just like
        // 1030510101.
        for (int n = 1; n <= 65; ++n) {
            EXPECT_EQ(f.GetFeldKenn(n).size(), 10u) << p << " " << n;
        }
        for (int n = 1; n <= 18; ++n) {
            EXPECT_EQ(f.GetBoxKenn(n).size(), 10u) << p << " " << n;
        }
        EXPECT_EQ(f.GetFeldKenn(66), "");
        EXPECT_EQ(f.GetBoxKenn(19), "");
    }
    EXPECT_EQ(quastor::FormularKatalog[9].MaxExemplare, 1);
    EXPECT_EQ(quastor::FormularKatalog[10].MaxExemplare, 1);
}

TEST_F(AnlageSoTest, SampledRowsOfBothCopies) {
    struct Fall {
        int person; // 0 taxpayer, 1 wife
        int n;
        const char* kenn;
        const char* typ;
        int kapazitaet;
        int raster;
        int ausrichtung;
        // Given as positive distances that grow down the page. The form stores the vertical ones
        // negated, hence the minus signs in the comparisons below.
        int links, oben, rechts, unten;
        const char* hinweis;
    };
    const Fall faelle[] = {
        {0, 1, "SO__NaName", "C", 999, 0, 0, 1450, 200, 8555, 1020, "#Ergebnisfeld#"},
        {1, 3, "SO__St.Nr.", "C", 999, 0, 0, 1450, 1640, 8555, 2460, "#Ergebnisfeld#"},
        {0, 4, "1030361201", "C", 999, 0, 0, 1450, 9020, 3200, 9840, "1. Rente aus (Stpfl. Person)"},
        {1, 5, "1030361501", "C", 999, 0, 0, 3200, 9020, 4950, 9840, "2. Rente aus (Ehefrau)"},
        {0, 6, "1030370101", "E", 8, 362, 0, 4950, 9840, 7850, 10660, ""},
        {1, 6, "1030370301", "E", 8, 362, 0, 10750, 9840, 13650, 10660, ""},
        {1, 9, "1030380401", "C", 999, 0, 0, 13650, 10660, 16550, 11480,
         "Die Rente erlischt mit dem Tod von (2. Rente der Ehefrau)"},
        {1, 11, "1030390401", "E", 8, 362, 0, 13650, 11480, 16550, 12300, ""},
        {0, 15, "1030410201", "U", 2, 0, 2, 7850, 13120, 10250, 13940, ""},
        {1, 16, "1030420201", "N", 9, 0, 2, 10750, 13940, 13150, 14760, ""},
        {1, 19, "1030451101", "C", 999, 0, 0, 1450, 16400, 10750, 17220, "Zeile 17: Einnahmen aus"},
        {0, 24, "1030510101", "N", 8, 0, 2, 10750, 19680, 13150, 20500, ""},
        {1, 26, "1030530201", "N", 0, 0, 2, 13650, 21320, 16050, 22140, "#Ergebnisfeld#"},
        {0, 31, "1030590101", "N", 9, 0, 2, 10750, 26240, 13150, 27060, ""},
        {1, 32, "1030611201", "C", 50, 0, 0, 725, 820, 18500, 1640, ""},
        {0, 33, "1030620101", "D", 10, 0, 0, 7062, 1640, 9597, 2460, ""},
        {1, 36, "1030631212", "D", 10, 0, 2, 5795, 2870, 8330, 3280, ""},
        {0, 37, "1030630311", "U", 6, 0, 2, 8330, 2460, 10104, 3280, ""},
        {1, 42, "1030631612", "U", 2, 0, 2, 17456, 2460, 18216, 3280, ""},
        {0, 43, "1030640101", "N", 8, 0, 2, 13400, 4100, 15935, 4920, ""},
        {1, 47, "1030680201", "N", 0, 0, 2, 15935, 7380, 18470, 8200, "#Ergebnisfeld#"},
        {1, 57, "1030801101", "C", 50, 0, 0, 725, 17220, 18500, 18040, ""},
        {0, 64, "1030880101", "C", 999, 0, 0, 725, 23780, 13400, 24600,
         "Zeile 59: Gemeinschaft, Finanzamt, Steuernummer"},
        {1, 65, "1030880301", "N", 9, 0, 2, 15935, 23780, 18470, 24600, ""},
    };
    for (const Fall& f : faelle) {
        const quastor::STRUCT_FELD* feld = form[f.person]->Feld(f.n);
        // A fatal check, because the lines below dereference the pointer.
        ASSERT_NE(feld, nullptr);
        // Names the failing row as person/number, so 1/6 is field 6 of the wife's copy.
        const std::string was = std::to_string(f.person) + "/" + std::to_string(f.n);
        EXPECT_EQ(feld->Kenn, f.kenn) << was;
        EXPECT_EQ(feld->Typ, f.typ) << was;
        EXPECT_EQ(feld->Kapazitaet, f.kapazitaet) << was;
        EXPECT_EQ(feld->Raster, f.raster) << was;
        EXPECT_EQ(feld->Ausrichtung, f.ausrichtung) << was;
        EXPECT_EQ(feld->Links, f.links) << was;
        EXPECT_EQ(-feld->Oben, f.oben) << was;
        EXPECT_EQ(feld->Rechts, f.rechts) << was;
        EXPECT_EQ(-feld->Unten, f.unten) << was;
        EXPECT_EQ(feld->Hinweis, f.hinweis) << was;
    }
    struct BoxFall {
        int person;
        int n;
        const char* kenn;
        // The lower left corner of a square with sides of 508, before the inset of 50 on each
        // side.
        int x, y;
    };
    const BoxFall boxen[] = {
        {0, 1, "1030300101", 4950, 4920},   {1, 1, "1030300301", 10750, 4920},
        {1, 14, "1030360501", 13650, 9840}, {0, 13, "1030360201", 4950, 9840},
        {1, 15, "1030530301", 1450, 22960}, {1, 16, "1030631101", 3260, 3280},
        {0, 17, "1030630401", 10865, 3280}, {1, 18, "1030900101", 725, 25420},
    };
    for (const BoxFall& b : boxen) {
        const quastor::STRUCT_BOX* box = form[b.person]->Box(b.n);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->Kenn, b.kenn) << b.person << "/" << b.n;
        // For box 1 of the taxpayer, x 4950 and y 4920 give 5000 to 5408 across and 4462 to 4870
        // down. The square grows upwards from y, so the top edge subtracts 508 before the inset is
        // added.
        EXPECT_EQ(box->Links, b.x + 50);
        EXPECT_EQ(box->Rechts, b.x + 508 - 50);
        EXPECT_EQ(-box->Oben, b.y - 508 + 50);
        EXPECT_EQ(-box->Unten, b.y - 50);
    }
}

TEST_F(AnlageSoTest, CapacitiesInEffectAtTheEdgeValues) {
    // type and capacity passed (with or without a hint) -> capacity in effect
    struct Fall {
        int n;
        int kapazitaet;
    };
    const Fall faelle[] = {
        {1, 999}, {3, 999},  // header: free text with a hint
        {4, 999}, {19, 999}, // free text with a hint, 300 passed
        {6, 8},   {11, 8},   // E: fixed 8
        {12, 9},  {31, 9},   // N without hint, 0 passed
        {24, 8},  {61, 8},   // N, 8 passed
        {26, 0},  {62, 0},   // result: N with a hint, 0 passed
        {14, 2},  {41, 6},   // U as passed
        {33, 10}, {40, 10},  // D: fixed 10
        {32, 50}, {57, 50},  // free text without hint keeps 50
    };
    // One table serves both copies, since the capacity depends on the type, the value passed and
    // the hint, not on the person.
    for (const STRUCT_TABLE* f : {form[0].get(), form[1].get()}) {
        for (const Fall& fall : faelle) {
            EXPECT_EQ(f->Feld(fall.n)->Kapazitaet, fall.kapazitaet) << f->Art << "/" << fall.n;
        }
        int ergebnisse = 0;
        for (int n = 1; n <= 65; ++n) {
            // The comparison adds 1 for a match and 0 otherwise.
            ergebnisse += f->GetFeldHinweis(n) == "#Ergebnisfeld#";
        }
        EXPECT_EQ(ergebnisse, 3 + 4); // header and the four results of each person
    }
}

TEST_F(AnlageSoTest, IdsAreUniqueInEachCopy) {
    for (const STRUCT_TABLE* f : {form[0].get(), form[1].get()}) {
        // Fields and boxes go into one set, so an id shared between a field and a box fails as
        // well as one repeated among the fields.
        std::set<std::string> ids;
        for (int n = 1; n <= 65; ++n) {
            EXPECT_TRUE(ids.insert(f->GetFeldKenn(n)).second) << f->GetFeldKenn(n);
        }
        for (int n = 1; n <= 18; ++n) {
            EXPECT_TRUE(ids.insert(f->GetBoxKenn(n)).second) << f->GetBoxKenn(n);
        }
        EXPECT_EQ(ids.size(), 65u + 18u);
    }
}

TEST_F(AnlageSoTest, TheWifesIdsDifferExceptTheHeaderAndTwoBoxes) {
    std::set<std::string> gleich;
    // Holds the taxpayer's field and box ids together, so that the loop at the end can also catch
    // a field of the wife's that carries the id of one of his boxes.
    std::set<std::string> idsM;
    for (int n = 1; n <= 65; ++n) {
        idsM.insert(M().GetFeldKenn(n));
        // Compares the records that have the same number in both copies, which works because the
        // two layouts run in parallel.
        if (M().GetFeldKenn(n) == F().GetFeldKenn(n)) {
            gleich.insert(M().GetFeldKenn(n));
        }
    }
    for (int n = 1; n <= 18; ++n) {
        idsM.insert(M().GetBoxKenn(n));
        if (M().GetBoxKenn(n) == F().GetBoxKenn(n)) {
            gleich.insert(M().GetBoxKenn(n));
        }
    }
    EXPECT_EQ(gleich,
              (std::set<std::string>{"SO__NaName", "SO__VoName", "SO__St.Nr.", "1030530301", "1030900101"}));
    // No id of the wife's copy names another record of the taxpayer's.
    for (int n = 1; n <= 65; ++n) {
        const std::string kenn = F().GetFeldKenn(n);
        // An id of hers may occur in his copy only at the same number, as the header ids do.
        // Anywhere else it would let one id mean two different records.
        EXPECT_TRUE(kenn == M().GetFeldKenn(n) || idsM.count(kenn) == 0) << kenn;
        // The rfind call with position 0 tests whether the id starts with SO_. The remaining ids
        // start with 103 in her copy too; the persons differ further back, as in 1030510101 and
        // 1030510201.
        EXPECT_EQ(kenn.substr(0, 3), kenn.rfind("SO_", 0) == 0 ? "SO_" : "103") << "person digit 1, form 03";
    }
}

TEST_F(AnlageSoTest, TheWifesRecordsLieInHerColumnAndTheSharedOnesStay) {
    // Field 6 of the wife's copy: her first pension's start date.
    EXPECT_EQ(F().Feld(6)->Links, 10750);
    EXPECT_EQ(F().Feld(6)->Rechts, 13650);
    std::map<int, int> verschoben; // x shift of the wife's record against the taxpayer's
    for (int n = 1; n <= 65; ++n) {
        // Field 6 starts at 4950 in his copy and at 10750 in hers, a shift of 5800. The right edge
        // must move by the same amount, which keeps the width, and the vertical edges must not
        // move at all.
        const int dx = F().Feld(n)->Links - M().Feld(n)->Links;
        EXPECT_EQ(F().Feld(n)->Rechts - M().Feld(n)->Rechts, dx) << n;
        EXPECT_EQ(F().Feld(n)->Oben, M().Feld(n)->Oben) << n;
        EXPECT_EQ(F().Feld(n)->Unten, M().Feld(n)->Unten) << n;
        ++verschoben[dx];
    }
    // Page 1: the pension columns move by 5800, the amounts of lines 17 to 29 by 2900; page 2:
    // the amount columns by 2535; the header, the text and the date records stay.
    EXPECT_EQ(verschoben,
              (std::map<int, int>{{0, 3 + 2 + 2 + 18}, {5800, 13}, {2900, 11}, {2535, 6 + 5 + 4 + 1}}));
}

TEST_F(AnlageSoTest, HitTestsFindTheRecordsOfTheCurrentPage) {
    // Converts layout units to the pixels the hit tests take, at 47 per 1000 and rounded down:
    // 6000 becomes 282 and 10200 becomes 479. The points lie well inside the records, so the
    // rounding cannot push them over an edge.
    auto px = [](int v) { return v * 47 / 1000; };
    EXPECT_EQ(M().FindFeldByPoint(px(6000), px(10200)), 6);
    EXPECT_EQ(F().FindFeldByPoint(px(6000), px(10200)), 0); // her copy has nothing in his column
    EXPECT_EQ(F().FindFeldByPoint(px(12000), px(10200)), 6);
    // Her field 31 is his, at 10750 to 13150, moved by 2900. It therefore covers 13650 to 16050,
    // and 15000 falls inside.
    EXPECT_EQ(F().FindFeldByPoint(px(15000), px(26600)), 31);
    EXPECT_EQ(M().FindBoxByPoint(px(5200), px(4700)), 1);
    EXPECT_EQ(F().FindBoxByPoint(px(14000), px(9600)), 14);
    EXPECT_EQ(F().FindBoxByPoint(px(1700), px(22700)), 15);
    // From here on the same kind of lookup must search page 2. The point at 6000, 10200, which
    // found field 6 on page 1, finds field 49 below.
    M().AktuelleSeite = 1;
    F().AktuelleSeite = 1;
    EXPECT_EQ(M().FindFeldByPoint(px(14000), px(7800)), 47);
    EXPECT_EQ(F().FindFeldByPoint(px(14000), px(7800)), 0);
    EXPECT_EQ(F().FindFeldByPoint(px(17000), px(7800)), 47);
    EXPECT_EQ(M().FindFeldByPoint(px(6000), px(10200)), 49); // page 2's description line
    EXPECT_EQ(F().FindBoxByPoint(px(1000), px(25200)), 18);
}

// The 30 operands and results of the eight sums, both persons together.
const char* const kSoTrigger[] = {
    "1030510101", "1030510201", "1030520101", "1030520201", "1030530101", "1030530201",
    "1030640101", "1030640201", "1030650101", "1030650201", "1030660101", "1030660201",
    "1030670101", "1030670201", "1030680101", "1030680201", "1030740101", "1030740201",
    "1030750101", "1030750201", "1030760101", "1030760201", "1030770101", "1030770201",
    "1030830101", "1030830201", "1030840101", "1030840201", "1030850101", "1030850201",
};

TEST_F(AnlageSoTest, BothCopiesHaveTheSameThirtyTriggers) {
    for (const STRUCT_TABLE* f : {form[0].get(), form[1].get()}) {
        const auto* tabelle = dynamic_cast<const quastor::TabellenFormular*>(f);
        ASSERT_NE(tabelle, nullptr);
        const std::vector<std::string> ids = tabelle->TriggerIds();
        // Checked apart from the set, which would swallow a duplicate id without a trace.
        EXPECT_EQ(ids.size(), 30u);
        EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()),
                  std::set<std::string>(std::begin(kSoTrigger), std::end(kSoTrigger)));
    }
}

// Covers the four sums of one person. With the middle digits as row names they are 53 = 51 - 52,
// 68 = 64 - 65 + 66 - 67, 77 = 74 - 75 - 76 and 85 = 83 - 84.
TEST_F(AnlageSoTest, TheTaxpayersSums) {
    struct Fall {
        const char* name;
        std::vector<std::pair<const char*, std::string>> eingaben;
        const char* ausloeser;
        const char* ziel;
        std::string ergebnis;
    };
    // The land case gives 100000 - 60000 + 5000 - 2000 = 43000, with the dot in 5.000 read as a
    // thousands separator. In 1 200 DM the space and the unit are skipped. Empty operands give an
    // empty result, while operands that cancel out give 0. The trigger may be an operand or the
    // result field itself.
    const Fall faelle[] = {
        {"lines 21/22",
         {{"1030510101", "5000"}, {"1030520101", "7000"}},
         "1030510101",
         "1030530101",
         "-2000"},
        {"leaving line 22",
         {{"1030510101", "5000"}, {"1030520101", "7000"}},
         "1030520101",
         "1030530101",
         "-2000"},
        {"both empty", {{"1030510101", ""}, {"1030520101", ""}}, "1030510101", "1030530101", ""},
        {"cancelling", {{"1030510101", "300"}, {"1030520101", "300"}}, "1030520101", "1030530101", "0"},
        {"beyond 32 bits",
         {{"1030510101", "5000000000"}, {"1030520101", "-1"}},
         "1030530101",
         "1030530101",
         "5000000001"},
        {"land",
         {{"1030640101", "100000"}, {"1030650101", "60000"}, {"1030660101", "5.000"}, {"1030670101", "2000"}},
         "1030660101",
         "1030680101",
         "43000"},
        {"other assets",
         {{"1030740101", "900"}, {"1030750101", "1000"}, {"1030760101", "50"}},
         "1030770101",
         "1030770101",
         "-150"},
        {"futures", {{"1030830101", "1 200 DM"}, {"1030840101", "200"}}, "1030840101", "1030850101", "1000"},
    };
    for (const Fall& f : faelle) {
        for (const auto& [kenn, text] : f.eingaben) {
            Setze(M(), kenn, text);
        }
        // A stale text goes in first, so the case passes only if the call really writes the
        // result, including the one expected to be empty.
        Setze(M(), f.ziel, "alt");
        EXPECT_TRUE(M().Berechne(f.ausloeser)) << f.name;
        EXPECT_EQ(Text(M(), f.ziel), f.ergebnis) << f.name;
    }
}

// A trigger id of either person makes a copy recompute its own four results, and no other text may
// change.
TEST_F(AnlageSoTest, TheWifesCopyChangesOnlyHerResultsWhateverTriggers) {
    const std::pair<const char*, const char*> eingaben[] = {
        {"1030510201", "5000"}, {"1030520201", "7000"}, {"1030640201", "10"}, {"1030650201", "3"},
        {"1030660201", "1"},    {"1030670201", "2"},    {"1030740201", "40"}, {"1030750201", "50"},
        {"1030760201", "5"},    {"1030830201", "-7"},   {"1030840201", "3"},  {"1030400301", "800"},
        {"1030611201", "Haus"}, {"1030530201", "alt"},
    };
    // Worked out from the inputs above: 5000 - 7000 = -2000, 10 - 3 + 1 - 2 = 6, 40 - 50 - 5 = -15
    // and -7 - 3 = -10.
    const std::map<std::string, std::string> ergebnisse = {
        {"1030530201", "-2000"}, {"1030680201", "6"}, {"1030770201", "-15"}, {"1030850201", "-10"}};
    // Two ids of the taxpayer's, which are not fields of this copy, and one of her own results.
    for (const char* ausloeser : {"1030510101", "1030850101", "1030680201"}) {
        for (const auto& [kenn, text] : eingaben) {
            Setze(F(), kenn, text);
        }
        // The snapshot is taken after the inputs are set, and then only the four results are
        // replaced. Comparing whole snapshots later shows up a change in any other field.
        std::vector<std::string> erwartet = AlleTexte(F());
        for (const auto& [kenn, text] : ergebnisse) {
            erwartet[static_cast<std::size_t>(Nummer(F(), kenn.c_str()))] = text;
        }
        EXPECT_TRUE(F().Berechne(ausloeser)) << ausloeser;
        EXPECT_EQ(AlleTexte(F()), erwartet) << ausloeser;
    }
    // The taxpayer's copy, the other way round: the wife's ids trigger, nothing of hers is there.
    Setze(M(), "1030510101", "1");
    const std::vector<std::string> vorher = AlleTexte(M());
    EXPECT_TRUE(M().Berechne("1030510201"));
    std::vector<std::string> erwartet = vorher;
    // An empty operand counts as zero once the other one is filled, so 1 less nothing gives 1. The
    // other three sums have only empty operands and stay empty.
    erwartet[static_cast<std::size_t>(Nummer(M(), "1030530101"))] = "1";
    EXPECT_EQ(AlleTexte(M()), erwartet);
}

TEST_F(AnlageSoTest, ANonTriggerChangesNothing) {
    for (STRUCT_TABLE* f : {form[0].get(), form[1].get()}) {
        // Each copy gets an operand of its own and a stale result. A sum that ran by mistake would
        // turn the result into 500 and show up in the snapshot.
        Setze(*f, f->Art == 9 ? "1030510101" : "1030510201", "500");
        Setze(*f, f->Art == 9 ? "1030530101" : "1030530201", "alt");
        const std::vector<std::string> vorher = AlleTexte(*f);
        // Ids of ordinary fields, boxes and the header, plus texts that are no id. The last one
        // differs from the trigger 1030510101 in its final digit alone, so a match on part of an
        // id would be noticed.
        for (const char* kenn : {"1030400101", "1030400301", "1030450201", "1030530301", "1030900101",
                                 "SO__NaName", "", "abc", "1030510100"}) {
            EXPECT_FALSE(f->Berechne(kenn)) << f->Art << " " << kenn;
        }
        // These two calls report 0 and must leave the texts alone as well, so the comparison comes
        // after them.
        EXPECT_EQ(f->AutoBerechnen(), 0);
        EXPECT_EQ(f->SichereStammdaten(), 0);
        EXPECT_EQ(AlleTexte(*f), vorher) << f->Art;
    }
}

TEST_F(AnlageSoTest, HeadersHoldEachPersonsNames) {
    // Reaches the forms through the global pointer set in SetUp, so the master data must be filled
    // before FuelleKopfdaten is called.
    stamm.Set(quastor::Stamm::Nachname, "Müller");
    stamm.Set(quastor::Stamm::Vorname, "Jürgen");
    stamm.Set(quastor::Stamm::EhefrauVorname, "Anna");
    stamm.Set(quastor::Stamm::Steuernummer, "12/345/67890");
    EXPECT_EQ(M().FuelleKopfdaten(), 0);
    EXPECT_EQ(F().FuelleKopfdaten(), 0);
    EXPECT_TRUE(M().KopfdatenGefuellt);
    EXPECT_TRUE(F().KopfdatenGefuellt);
    EXPECT_EQ(M().GetFeldText(1), "Müller");
    EXPECT_EQ(M().GetFeldText(2), "Jürgen");
    EXPECT_EQ(M().GetFeldText(3), "12/345/67890");
    EXPECT_EQ(F().GetFeldText(1), "Müller") << "her surname is empty: his";
    EXPECT_EQ(F().GetFeldText(2), "Anna");
    EXPECT_EQ(F().GetFeldText(3), "12/345/67890");
    stamm.Set(quastor::Stamm::EhefrauNachname, "Schmidt");
    // The header was already marked as filled, yet a second call must take over the changed master
    // data.
    F().FuelleKopfdaten();
    EXPECT_EQ(F().GetFeldText(1), "Schmidt");
    // Unlike the surname, an empty first name does not fall back to the taxpayer's: the field ends
    // up empty and loses the earlier Anna.
    stamm.Set(quastor::Stamm::EhefrauVorname, "");
    F().FuelleKopfdaten();
    EXPECT_EQ(F().GetFeldText(2), "");
}

} // namespace
