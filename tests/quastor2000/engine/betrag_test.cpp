/*
 * Checks the arithmetic on form fields: signed sums, rate products, percentages and amounts split
 * into a DM and a Pf field. A test fills the eight fields with text, calls one function with field
 * numbers, and reads the result back as text from the target field. Sum lists hold signed field
 * numbers, where a minus subtracts the field, then an end mark and the target. The old text "alt"
 * in a target shows whether a function wrote, cleared or left it.
 */
#include "quastor2000/engine/betrag.h"

#include "tests/quastor2000/engine/engine_test.h"
#include "tests/quastor2000/engine/test_formulare.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

using testing_support::EngineTest;
using testing_support::TestFormular;

namespace {

// Fields 1..8 of a one-page test form: amounts of capacity 9 and result fields of capacity 0.
class Betrag : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        form.DefiniereFelder();
    }
    // Entry i goes to field i + 1. All eight fields are cleared and rewritten, so nothing from an
    // earlier case survives.
    void Setze(std::array<const char*, 8> texte) {
        for (int i = 0; i < 8; ++i) {
            form.LoescheFeldText(i + 1);
            form.SetFeldText(i + 1, texte[static_cast<std::size_t>(i)]);
        }
    }
    std::string T(int n) const { return form.GetFeldText(n); }

    // Fields 1/2, 3/4 and 5/6 serve as DM/Pf pairs in the tests below; fields 7 and 8 take the
    // count and the result.
    TestFormular form{5,
                      {{"1030000111", "N", 9},
                       {"1030000112", "N", 2},
                       {"1030000211", "N", 9},
                       {"1030000212", "N", 2},
                       {"1030000311", "N", 9},
                       {"1030000312", "N", 2},
                       {"1030000401", "C", 20},
                       {"1030000501", "C", 20}},
                      {}};
};

struct SummenFall {
    const char* name;
    std::array<const char*, 8> texte;
    bool nichtNegativ;
    const char* ergebnis; // field 8 afterwards
};

TEST_F(Betrag, SignedSumsIntoTheTarget) {
    // Subtracting a negative adds: 100 - (-40) = 140. Dots and letters are skipped, so "1.234"
    // less "12 DM" is 1234 - 12 = 1222. With the lower limit, 100 - 300 gives 0 instead of -200.
    // Terms that are all empty clear the target, while filled terms that cancel write "0".
    const SummenFall faelle[] = {
        {"add and subtract", {"100", "", "-40", "", "", "", "", "x"}, false, "140"},
        {"all empty stays empty", {"", "", "", "", "", "", "", "alt"}, false, ""},
        {"terms that cancel show 0", {"5", "", "5", "", "", "", "", ""}, false, "0"},
        {"digits and signs", {"1.234", "", "12 DM", "", "", "", "", ""}, false, "1222"},
        {"not negative clamps", {"100", "", "300", "", "", "", "", ""}, true, "0"},
        {"not negative, all empty", {"", "", "", "", "", "", "", "alt"}, true, ""},
        {"not negative positive", {"300", "", "100", "", "", "", "", ""}, true, "200"},
    };
    for (const SummenFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Setze(fall.texte);
        if (fall.nichtNegativ) {
            // Reads as field 1 minus field 3 into field 8; the 0 names no field and adds nothing.
            form.SummeNichtNegativ({1, -3, 0, quastor::kSummenEnde, 8});
        } else {
            form.Summe({1, -3, 0, quastor::kSummenEnde, 8});
        }
        EXPECT_EQ(T(8), fall.ergebnis);
    }
}

TEST_F(Betrag, ResultsLongerThanTheCapacityAreKeptWhole) {
    // 999999999 + 99999999 = 1099999998 has ten digits, one more than either amount field holds.
    // The target's capacity grows to 10 so that no digit is cut off.
    Setze({"999999999", "", "-99999999", "", "", "", "", ""});
    form.Summe({1, -3, quastor::kSummenEnde, 2});
    EXPECT_EQ(T(2), "1099999998");
    EXPECT_EQ(form.Felder[2].Kapazitaet, 10);
}

TEST_F(Betrag, MissingTargetChangesNothing) {
    Setze({"5", "", "", "", "", "", "", "alt"});
    // Three ways to have no target: a 0 after the end mark, nothing after it, and no end mark at
    // all.
    form.Summe({1, quastor::kSummenEnde, 0});
    form.Summe({1, quastor::kSummenEnde});
    form.Summe({1});
    quastor::BetragMalSatz(form, 1, 1, 2, 0);
    quastor::DMPfSumme(form, std::array{1, 0});
    // Fields count from 1, so slot 0 belongs to none of them. Its empty text shows that a target
    // of 0 was not taken as an index.
    EXPECT_EQ(form.Felder[0].Text, "");
    EXPECT_EQ(form.Felder[1].Text, "5");
    EXPECT_EQ(T(8), "alt");
}

TEST_F(Betrag, WeightedSum) {
    Setze({"2", "0", "1", "", "", "", "", "x"});
    quastor::Summe3Gewichtet(form, 1, 2, 3, 8);
    EXPECT_EQ(T(8), "66");
    // With all three terms empty the old target text is cleared, not replaced by "0".
    Setze({"", "", "", "", "", "", "", "x"});
    quastor::Summe3Gewichtet(form, 1, 2, 3, 8);
    EXPECT_EQ(T(8), "");
}

struct SatzFall {
    const char* name;
    std::array<const char*, 8> texte; // count in 7, DM/Pf in 1/2, previous target in 8
    const char* betragMalSatz;
    const char* prozentwert;
};

TEST_F(Betrag, RateProductsInExactIntegers) {
    // The product is rounded up to whole DM: 3 x 0.07 = 0.21 gives 1, and -1.25 x 2 = -2.50 gives
    // -2. The percentage drops its fraction instead: 1% of 294 is 2.94 and gives 2. A zero amount
    // leaves the target alone, whereas a percentage below 1 still writes "0".
    const SatzFall faelle[] = {
        {"7 Pf three times rounds up", {"0", "7", "", "", "", "", "3", "alt"}, "1", "0"},
        {"whole product unchanged", {"1", "50", "", "", "", "", "2", "alt"}, "3", "0"},
        {"negative rounds up toward zero", {"-1", "25", "", "", "", "", "2", "alt"}, "-2", "0"},
        {"percent of DM 16 and empty Pf", {"16", "", "", "", "", "", "250", "alt"}, "4000", "40"},
        {"one-character Pf gets a leading 0", {"12", "5", "", "", "", "", "1", "alt"}, "13", "0"},
        {"small percent writes 0", {"0", "50", "", "", "", "", "100", "alt"}, "50", "0"},
        {"zero leaves the target", {"", "", "", "", "", "", "5", "alt"}, "alt", "alt"},
        // 0.07 x 4200 = 294 exactly; a rate taken as 0.07 in floating point gives 295 after rounding up.
        {"no floating-point rounding error", {"0", "07", "", "", "", "", "4200", "alt"}, "294", "2"},
    };
    for (const SatzFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Setze(fall.texte);
        quastor::BetragMalSatz(form, 7, 1, 2, 8);
        EXPECT_EQ(T(8), fall.betragMalSatz);
        // The first call may have overwritten field 8, so the fields are set again to give the
        // second function the same start.
        Setze(fall.texte);
        quastor::Prozentwert(form, 7, 1, 2, 8);
        EXPECT_EQ(T(8), fall.prozentwert);
    }
}

struct DMPfFall {
    const char* dm;
    const char* pf;
    // The whole amount in Pf, so DM 1 and Pf 50 make 150.
    std::int64_t wert;
};

TEST_F(Betrag, DMPfWertOfAPair) {
    // The sign stands in the DM text but covers both parts: "-1" and "05" make -105. A bare "-"
    // counts as minus zero DM, so "-" and "50" make -50. A single Pf digit means units: "5" is 5
    // Pf, not 50.
    const DMPfFall faelle[] = {
        {"1", "50", 150}, {"-1", "05", -105},     {"-", "50", -50}, {"0", "50", 50},
        {"", "", 0},      {"1.234", "5", 123405}, {"- ", "05", -5},
    };
    for (const DMPfFall& fall : faelle) {
        SCOPED_TRACE(std::string(fall.dm) + "," + fall.pf);
        Setze({fall.dm, fall.pf, "", "", "", "", "", ""});
        EXPECT_EQ(quastor::DMPfWert(form, 1, 2), fall.wert);
    }
}

TEST_F(Betrag, SchreibeDMPfCarriesAndSigns) {
    // An amount between -1 DM and 0 has no DM digit to carry its sign, so -5 is written as "- "
    // and "05". Pf always has two digits, and zero is written as "0" and "00" instead of empty
    // fields.
    const DMPfFall faelle[] = {{"- ", "05", -5}, {"-1", "05", -105}, {"2", "50", 250},
                               {"0", "07", 7},   {"0", "00", 0},     {"-12", "99", -1299}};
    for (const DMPfFall& fall : faelle) {
        SCOPED_TRACE(fall.wert);
        Setze({"alt", "alt", "", "", "", "", "", ""});
        quastor::SchreibeDMPf(form, 1, 2, fall.wert);
        EXPECT_EQ(T(1), fall.dm);
        EXPECT_EQ(T(2), fall.pf);
        EXPECT_EQ(quastor::DMPfWert(form, 1, 2), fall.wert) << "a written pair reads back";
    }
}

TEST_F(Betrag, DMPfSummeOfPairs) {
    Setze({"1", "50", "2", "75", "alt", "alt", "", ""});
    // Each number names the DM field of a pair, with Pf in the next field, and the last one is the
    // target: 1.50 + 2.75 = 4.25 goes to fields 5 and 6.
    quastor::DMPfSumme(form, std::array{1, 3, 5});
    EXPECT_EQ(T(5), "4");
    EXPECT_EQ(T(6), "25");

    Setze({"1", "50", "2", "75", "", "", "", ""});
    // 1.50 - 2.75 = -1.25, with the sign on the DM part alone.
    quastor::DMPfSumme(form, std::array{1, -3, 5});
    EXPECT_EQ(T(5), "-1");
    EXPECT_EQ(T(6), "25");

    Setze({"", "", "", "", "alt", "alt", "", ""});
    // The 0 is skipped as in the other sums, and empty pairs clear both target fields.
    quastor::DMPfSumme(form, std::array{1, 3, 0, 5});
    EXPECT_EQ(T(5), "");
    EXPECT_EQ(T(6), "");
}

} // namespace
