/*
 * Checks the calculation primitives of Berechnung by writing texts into the fields of a project,
 * calling one primitive and comparing the text it leaves in its target field. Most tests walk a
 * table of cases over one shared project, so sources and target are written anew for each case;
 * what an earlier case left behind would otherwise leak into the next. The primitives take field
 * ids without a page, so a run of Berechne has to come first and decides where they read and
 * write. The last tests look at the run itself, through the counters and messages that the fake
 * main window records.
 */
#include "kalvo2001/data/berechnung.h"

#include "tests/support/fake_hauptfenster.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

using namespace kalvo;

namespace {

// The primitives work on the page of the last run; Anlage St page 1 has no formulas of its own,
// so a run there only sets the page.
constexpr int kArt = kAnlageSt;
constexpr int kSeite = 1;

const std::string kZiel = "1000000101";
const std::string kA = "1000000201";
const std::string kB = "1000000301";
const std::string kC = "1000000401";
// Ids ending in 11 and 12 are used as pairs here: the first field holds the whole part, the second
// the hundredths.
const std::string kZiel11 = "1000000511";
const std::string kZiel12 = "1000000512";
const std::string kA11 = "1000000611";
const std::string kA12 = "1000000612";
const std::string kB11 = "1000000711";
const std::string kB12 = "1000000712";

class BerechnungTest : public ::testing::Test {
protected:
    // This run also counts as one refill in the fake window, so a test that counts refills has to
    // note or reset the counter first.
    void SetUp() override { berechnung.Berechne(kArt, 0, kSeite); }

    // Form, copy and page must match the run in SetUp, or the primitives would look at other
    // fields than the test has written.
    void Setzen(const std::string& id, const std::string& inhalt) {
        projekt.SetFeldInhalt(kArt, 0, kSeite, id, inhalt);
    }
    // Sees the page of SetUp only. Tests that write to another page ask projekt directly.
    std::string Inhalt(const std::string& id) {
        return projekt.GetFeldInhaltOhneErzeugen(kArt, 0, kSeite, id);
    }
    // The header fillers take their sources from this fixed page, whichever page they fill.
    void Mantelbogen(const std::string& id, const std::string& inhalt) {
        projekt.SetFeldInhalt(kMantelbogen, 0, 0, id, inhalt);
    }

    // The order of these members matters: they are constructed from top to bottom, projekt needs
    // define and fenster, and berechnung needs projekt and fenster.
    Define define;
    testing_support::FakeHauptfenster fenster;
    Projekt projekt{define, fenster};
    Berechnung berechnung{projekt, fenster};
};

// ---- values ----

TEST(BerechnungWert, ReadsSignedWholeNumbersInThe32BitRangeAndCountsAnythingElseAsZero) {
    // The whole text must be a number with at most one sign; "12a" gives 0, not 12. A value
    // outside the range gives 0 as well and is not clamped, so 0 as a result does not tell whether
    // a number was entered.
    const std::vector<std::pair<std::string, std::int64_t>> faelle = {
        {"", 0},
        {"0", 0},
        {"-0", 0},
        {"17", 17},
        {"+5", 5},
        {"-42", -42},
        {"007", 7},
        {"1.234", 0},
        {"1,5", 0},
        {" 5", 0},
        {"5 ", 0},
        {"--5", 0},
        {"+-5", 0},
        {"-", 0},
        {"+", 0},
        {"12a", 0},
        {"2147483647", 2147483647},
        {"2147483648", 0},
        {"-2147483648", -2147483648LL},
        {"-2147483649", 0},
        {"99999999999999999999999999", 0},
    };
    for (const auto& [text, wert] : faelle) {
        // The quotes in the message make the blanks of cases such as " 5" and "5 " visible.
        EXPECT_EQ(Berechnung::Wert(text), wert) << '"' << text << '"';
    }
}

TEST(BerechnungWert, CompletesHundredthsAndJoinsThemToTheWholePart) {
    EXPECT_EQ(Berechnung::Hundertstel(""), "00");
    // One digit is filled up on the left: "5" means 5 hundredths, not 50.
    EXPECT_EQ(Berechnung::Hundertstel("5"), "05");
    EXPECT_EQ(Berechnung::Hundertstel("50"), "50");
    EXPECT_EQ(Berechnung::Betrag("12", "5"), 1205);
    EXPECT_EQ(Berechnung::Betrag("", "50"), 50);
    EXPECT_EQ(Berechnung::Betrag("", ""), 0);
    // The sign of the whole part covers the hundredths too: -(300 + 50) is -350, not -250.
    EXPECT_EQ(Berechnung::Betrag("-3", "50"), -350);
    // The number 0 has no sign, so the minus has to come from the text. Without that, amounts
    // between -1 and 0 would turn positive.
    EXPECT_EQ(Berechnung::Betrag("-0", "50"), -50);
    EXPECT_EQ(Berechnung::Betrag("1.5", "00"), 0);
    // Hundredths that are no number void the whole amount; the 12 does not survive as 1200.
    EXPECT_EQ(Berechnung::Betrag("12", "x"), 0);
    // The largest whole part still gives an exact amount.
    EXPECT_EQ(Berechnung::Betrag("2147483647", "99"), 214748364799LL);
    // The 32-bit limit applies to the whole part, not to the amount in hundredths, which may be
    // far larger.
    EXPECT_EQ(Berechnung::Betrag("2147483648", "00"), 0);
}

// ---- signed sums ----

struct SummenFall {
    const char* name;
    std::string a;
    std::string b;
    // Written again before each of the three calls. "x" shows that a result replaces the old
    // content, "77" shows whether it is kept or emptied when nothing was entered.
    std::string zielVorher;
    std::string mitLeeren;  // Summe with clear
    std::string ohneLeeren; // Summe without clear
    // With nothing entered the target is emptied, as by Summe with clear; only a negative result
    // becomes "0".
    std::string nichtNegativ;
};

// "Nothing entered" means that no source has a value other than zero, so "0" and "1.234" count as
// nothing. It is not the same as a zero result: 5 - 5 writes "0". The sign in the list and the
// sign in the content combine, so -3 and -4 give -3 - (-4) = 1.
TEST_F(BerechnungTest, SignedSumsClearKeepOrClampTheirTarget) {
    const std::vector<SummenFall> faelle = {
        {"a minus b", "8", "5", "x", "3", "3", "3"},
        {"equal values give zero", "5", "5", "x", "0", "0", "0"},
        {"negative result", "3", "5", "x", "-2", "-2", "0"},
        {"nothing entered", "", "", "77", "", "77", ""},
        {"zeros are nothing", "0", "0", "77", "", "77", ""},
        {"not a number is nothing", "1.234", "", "77", "", "77", ""},
        {"signs in the content", "-3", "-4", "x", "1", "1", "1"},
        {"plus sign in the content", "+12", "", "x", "12", "12", "12"},
        {"only the subtracted source", "", "300", "x", "-300", "-300", "0"},
        {"64-bit sum", "2147483647", "-2147483648", "x", "4294967295", "4294967295", "4294967295"},
    };
    // The target comes first without a sign, then each source with the sign it is counted with,
    // then the end marker.
    const FeldListe liste = {kZiel, "+" + kA, "-" + kB, kListenEnde};
    for (const SummenFall& fall : faelle) {
        Setzen(kA, fall.a);
        Setzen(kB, fall.b);
        Setzen(kZiel, fall.zielVorher);
        berechnung.Summe(liste, true);
        EXPECT_EQ(Inhalt(kZiel), fall.mitLeeren) << fall.name << " (Summe, clear)";
        Setzen(kZiel, fall.zielVorher);
        berechnung.Summe(liste, false);
        EXPECT_EQ(Inhalt(kZiel), fall.ohneLeeren) << fall.name << " (Summe)";
        Setzen(kZiel, fall.zielVorher);
        berechnung.SummeNichtNegativ(liste);
        EXPECT_EQ(Inhalt(kZiel), fall.nichtNegativ) << fall.name << " (SummeNichtNegativ)";
    }
}

TEST_F(BerechnungTest, SignedListStopsAtEndeAndSkipsEntriesWithoutSign) {
    Setzen(kA, "4");
    Setzen(kB, "100");
    Setzen(kC, "1000");
    // kB has no sign and kC stands behind the end marker, so their 100 and 1000 are left out and
    // only the 4 remains.
    berechnung.Summe({kZiel, "+" + kA, kB, kListenEnde, "+" + kC}, true);
    EXPECT_EQ(Inhalt(kZiel), "4");
    // A list without its end marker ends with the list.
    berechnung.Summe({kZiel, "+" + kA, "+" + kB}, true);
    EXPECT_EQ(Inhalt(kZiel), "104");
    // An empty list does not even name a target. Both calls only have to return.
    berechnung.Summe({}, true);
    berechnung.SummeNichtNegativ({});
}

// ---- amount pairs ----

struct EuroCentFall {
    const char* name;
    std::array<std::string, 4> quellen; // whole and hundredths of source a, then of source b
    // Carries the sign of the pair, so -0.50 is expected as "-0" and "50".
    std::string ganz;
    std::string hundertstel;
};

// The sum is carried over the pair: 12.05 + 0.95 gives "13" and "00", and 5.50 - 6.00 gives "-0"
// and "50". Amounts that cancel out write "0" with empty hundredths, while sources without any
// value empty both targets.
TEST_F(BerechnungTest, SummeEuroCentCarriesHundredthsAndKeepsTheSign) {
    const std::vector<EuroCentFall> faelle = {
        {"carry", {"12", "5", "0", "95"}, "13", "00"},
        {"hundredths only", {"", "50", "", ""}, "0", "50"},
        {"one-digit hundredths", {"", "7", "", ""}, "0", "07"},
        {"two sources", {"100", "50", "20", "75"}, "121", "25"},
        {"nothing entered", {"", "", "", ""}, "", ""},
        {"zeros are nothing", {"0", "00", "0", "0"}, "", ""},
        {"entered, total zero", {"1", "", "-1", ""}, "0", ""},
        {"negative whole euros", {"-1", "", "", ""}, "-1", "00"},
        {"negative below one euro", {"-0", "50", "", ""}, "-0", "50"},
        {"negative sum below one euro", {"5", "50", "-6", ""}, "-0", "50"},
        {"negative few cents", {"-0", "05", "", ""}, "-0", "05"},
        {"negative with euros", {"-1", "50", "", ""}, "-1", "50"},
        {"negative past a euro", {"-2", "5", "1", "0"}, "-1", "05"},
        {"not a number", {"1.5", "00", "", "3"}, "0", "03"},
    };
    // Works in pairs, target pair first, and the sources carry no list sign; a subtraction comes
    // from a minus in the content.
    const FeldListe liste = {kZiel11, kZiel12, kA11, kA12, kB11, kB12, kListenEnde};
    for (const EuroCentFall& fall : faelle) {
        Setzen(kA11, fall.quellen[0]);
        Setzen(kA12, fall.quellen[1]);
        Setzen(kB11, fall.quellen[2]);
        Setzen(kB12, fall.quellen[3]);
        // Old content in both targets, so that a field the sum fails to write or empty shows up.
        Setzen(kZiel11, "9");
        Setzen(kZiel12, "9");
        berechnung.SummeEuroCent(liste);
        EXPECT_EQ(Inhalt(kZiel11), fall.ganz) << fall.name;
        EXPECT_EQ(Inhalt(kZiel12), fall.hundertstel) << fall.name;
        // The written pair reads back as the total.
        if (!fall.ganz.empty()) {
            // Checks the written pair against Betrag: for 5.50 and -6 the total is 550 - 600 =
            // -50, and "-0" with "50" must read back as -50.
            const std::int64_t gesamt = Berechnung::Betrag(fall.quellen[0], fall.quellen[1]) +
                                        Berechnung::Betrag(fall.quellen[2], fall.quellen[3]);
            EXPECT_EQ(Berechnung::Betrag(fall.ganz, fall.hundertstel), gesamt) << fall.name;
        }
    }
}

// ---- weighted sums, products and percentages ----

struct DreiFall {
    const char* name;
    // What a, b and c stand for is set by each test that uses the table. Tests with two sources
    // leave c empty and do not write it.
    std::string a;
    std::string b;
    std::string c;
    std::string zielVorher;
    std::string erwartet;
};

// 2, 1 and 3 give 2 * 10 + 1 * 20 + 3 * 46 = 178. Three zeros empty the target instead of writing
// "0".
TEST_F(BerechnungTest, Summe3GewichtetWeightsTenTwentyFortySix) {
    const std::vector<DreiFall> faelle = {
        {"1, 0, 2", "1", "0", "2", "x", "102"},       {"2, 1, 3", "2", "1", "3", "x", "178"},
        {"all zero empties", "0", "0", "0", "5", ""}, {"all empty empties", "", "", "", "5", ""},
        {"negative", "-1", "", "", "5", "-10"},
    };
    for (const DreiFall& fall : faelle) {
        Setzen(kA, fall.a);
        Setzen(kB, fall.b);
        Setzen(kC, fall.c);
        Setzen(kZiel, fall.zielVorher);
        berechnung.Summe3Gewichtet(kZiel, kA, kB, kC);
        EXPECT_EQ(Inhalt(kZiel), fall.erwartet) << fall.name;
    }
}

// Counts in hundredths and rounds up to whole units: 3 * 58 = 174 becomes 2, and -174 becomes -1.
// An exact 50 must stay 50, which a small floating-point error would lift to 51. With nothing
// entered the target keeps its content, while a count alone writes "0".
TEST_F(BerechnungTest, BetragMalSatzRoundsUpExactly) {
    // count, amount whole, amount hundredths
    const std::vector<DreiFall> faelle = {
        {"3 times 0.58 is 1.74", "3", "0", "58", "x", "2"},
        {"220 times 0.58 is 127.6", "220", "0", "58", "x", "128"},
        {"100 times 0.50 stays 50", "100", "0", "50", "x", "50"},
        {"2 times 1.05 is 2.1", "2", "1", "5", "x", "3"},
        {"negative rounds toward plus infinity", "-3", "0", "58", "x", "-1"},
        {"count without amount", "5", "", "", "x", "0"},
        {"nothing entered keeps the typed value", "0", "", "", "99", "99"},
        {"large values stay exact", "2147483647", "2147483647", "99", "x", "4611686016258429420"},
    };
    for (const DreiFall& fall : faelle) {
        Setzen(kA, fall.a);
        Setzen(kB11, fall.b);
        Setzen(kB12, fall.c);
        Setzen(kZiel, fall.zielVorher);
        // In the largest case the product in hundredths is about 4.6e20 and no longer fits 64
        // bits, although the result does. A plain 64-bit multiplication before the division by 100
        // would overflow.
        berechnung.BetragMalSatz(kZiel, kA, kB11, kB12);
        EXPECT_EQ(Inhalt(kZiel), fall.erwartet) << fall.name;
    }
}

// 3 * 7 = 21, of which 80 percent is 16.8, rounded up to 17; -16.8 becomes -16. Unlike
// BetragMalSatz, nothing entered empties the target. In the largest case the product fits 64 bits,
// but multiplying it by 80 before dividing would not.
TEST_F(BerechnungTest, ProduktAchtzigProzentRoundsUpExactly) {
    const std::vector<DreiFall> faelle = {
        {"220 and 15", "220", "15", "", "x", "2640"},
        {"3 and 7 is 16.8", "3", "7", "", "x", "17"},
        {"negative rounds toward plus infinity", "-3", "7", "", "x", "-16"},
        {"one side only", "5", "", "", "x", "0"},
        {"nothing entered empties", "", "0", "", "9", ""},
        {"largest values stay exact", "2147483647", "2147483647", "", "x", "3689348811305936488"},
    };
    for (const DreiFall& fall : faelle) {
        Setzen(kA, fall.a);
        Setzen(kB, fall.b);
        Setzen(kZiel, fall.zielVorher);
        berechnung.ProduktAchtzigProzent(kZiel, kA, kB);
        EXPECT_EQ(Inhalt(kZiel), fall.erwartet) << fall.name;
    }
}

// 25.05 percent of 1000 is 250.5 and is cut to 250. Here the presence of a text decides, not its
// value: a percentage of "0" writes "0", while a missing amount or percentage leaves the target as
// it was.
TEST_F(BerechnungTest, ProzentwertTruncatesAndNeedsPercentageAndAmountTexts) {
    // percentage whole, percentage hundredths, amount
    const std::vector<DreiFall> faelle = {
        {"25.05 percent of 1000", "25", "5", "1000", "x", "250"},
        {"33.33 percent of -1000 truncates toward zero", "33", "33", "-1000", "x", "-333"},
        {"whole percentage only", "100", "", "-999", "x", "-999"},
        {"hundredths only", "", "50", "1000", "x", "5"},
        {"zero texts count as present", "0", "", "1000", "x", "0"},
        {"empty amount writes nothing", "25", "5", "", "7", "7"},
        {"empty percentage writes nothing", "", "", "1000", "7", "7"},
    };
    for (const DreiFall& fall : faelle) {
        Setzen(kA11, fall.a);
        Setzen(kA12, fall.b);
        Setzen(kB, fall.c);
        Setzen(kZiel, fall.zielVorher);
        berechnung.Prozentwert(kZiel, kA11, kA12, kB);
        EXPECT_EQ(Inhalt(kZiel), fall.erwartet) << fall.name;
    }
}

// -1235 at 50 percent is -617.5, cut to -617. A missing text empties the target, where Prozentwert
// would keep it; a text that is no number is present and gives "0".
TEST_F(BerechnungTest, ProzentAnteilTruncatesAndEmptiesWithoutBothTexts) {
    const std::vector<DreiFall> faelle = {
        {"1234 at 50", "1234", "50", "", "x", "617"},
        {"negative truncates toward zero", "-1235", "50", "", "x", "-617"},
        {"empty percent empties", "1234", "", "", "9", ""},
        {"empty amount empties", "", "50", "", "9", ""},
        {"not a number counts 0", "1.5", "50", "", "9", "0"},
    };
    for (const DreiFall& fall : faelle) {
        Setzen(kA, fall.a);
        Setzen(kB, fall.b);
        Setzen(kZiel, fall.zielVorher);
        berechnung.ProzentAnteil(kZiel, kA, kB);
        EXPECT_EQ(Inhalt(kZiel), fall.erwartet) << fall.name;
    }
}

// ---- copies ----

TEST_F(BerechnungTest, KopiereFeldCopiesAnyContentAlsoEmpty) {
    // Not a number for Wert, so a copy that went through the value would arrive as 0.
    Setzen(kA, "Text 1.5");
    berechnung.KopiereFeld(kZiel, kA);
    EXPECT_EQ(Inhalt(kZiel), "Text 1.5");
    // The empty source must overwrite the text from the first copy, not be skipped.
    Setzen(kA, "");
    berechnung.KopiereFeld(kZiel, kA);
    EXPECT_EQ(Inhalt(kZiel), "");
}

TEST_F(BerechnungTest, KopiereFeldNachWritesAnotherPageWithoutRefillingIt) {
    Setzen(kA, "800");
    const int vorher = fenster.felderFuellen;
    // The source is read from the page of the last run; form, copy and page in the call apply to
    // the target only.
    berechnung.KopiereFeldNach(kZiel, kAnlageV, 3, 0, kA);
    EXPECT_EQ(projekt.GetFeldInhaltOhneErzeugen(kAnlageV, 3, 0, kZiel), "800");
    EXPECT_EQ(fenster.felderFuellen, vorher);
}

// ---- header fillers ----

struct NamensFall {
    const char* name;
    std::string nachname;
    std::string vorname;
    std::string ehefrauNachname;
    std::string ehefrauVorname;
    std::string stpfl;
    std::string ehefrau;
};

// The wife takes the taxpayer's surname only when she has a first name but no surname. With
// neither entered her field stays empty, so the borrowed surname does not appear alone as
// "Muster,".
TEST_F(BerechnungTest, NameFillersJoinNameAndFirstName) {
    const std::vector<NamensFall> faelle = {
        {"both entered", "Muster", "Max", "Beispiel", "Erika", "Muster, Max", "Beispiel, Erika"},
        {"wife without a name of her own", "Muster", "Max", "", "Erika", "Muster, Max", "Muster, Erika"},
        // The blank after the comma stands at the end, where a file keeps none.
        {"only names", "Muster", "", "Beispiel", "", "Muster,", "Beispiel,"},
        {"only first names", "", "Max", "", "Erika", ", Max", ", Erika"},
        {"nothing entered", "", "", "", "", "", ""},
        {"wife nothing, taxpayer entered", "Muster", "Max", "", "", "Muster, Max", ""},
    };
    for (const NamensFall& fall : faelle) {
        Mantelbogen("1010020101", fall.nachname);
        Mantelbogen("1010030101", fall.vorname);
        // The order of the ids is swapped for the wife: her surname has the higher number, while
        // the taxpayer's surname has the lower one.
        Mantelbogen("1010090101", fall.ehefrauNachname);
        Mantelbogen("1010080101", fall.ehefrauVorname);
        Setzen(kA, "alt");
        Setzen(kB, "alt");
        berechnung.KopfNameStpfl(kA);
        berechnung.KopfNameEhefrau(kB);
        EXPECT_EQ(Inhalt(kA), fall.stpfl) << fall.name;
        EXPECT_EQ(Inhalt(kB), fall.ehefrau) << fall.name;
    }
}

TEST_F(BerechnungTest, CopyingFillersTakeTheirMantelbogenField) {
    // The next two ids differ only in the leading underscore. The tax number in the header must
    // come from the one with the underscore; the other holds a different text so that a mix-up is
    // noticed.
    Mantelbogen("_1010000501", "12/345/67890");
    Mantelbogen("1010000501", "2112345067890");
    Mantelbogen("1010000401", "Finanzamt Musterstadt");
    Mantelbogen("1010040101", "01021960");
    Mantelbogen("1010100101", "03041962");
    Mantelbogen("1010050101", "Hauptstr. 1");
    Mantelbogen("1010060101", "12345");
    Mantelbogen("1010060201", "Musterstadt");
    berechnung.KopfSteuernummer("_xA");
    berechnung.KopfFinanzamt("_xB");
    berechnung.KopfGeburtsdatumStpfl("_xC");
    berechnung.KopfGeburtsdatumEhefrau("_xD");
    // Fills two targets: the street, and the postcode and place joined by a blank.
    berechnung.KopfAnschrift("_xE", "_xF");
    EXPECT_EQ(Inhalt("_xA"), "12/345/67890");
    EXPECT_EQ(Inhalt("_xB"), "Finanzamt Musterstadt");
    EXPECT_EQ(Inhalt("_xC"), "01021960");
    EXPECT_EQ(Inhalt("_xD"), "03041962");
    EXPECT_EQ(Inhalt("_xE"), "Hauptstr. 1");
    EXPECT_EQ(Inhalt("_xF"), "12345 Musterstadt");

    // Empty Mantelbogen fields empty the targets, the place line too: a file keeps no lone blank.
    for (const char* id :
         {"_1010000501", "1010000401", "1010040101", "1010050101", "1010060101", "1010060201"}) {
        Mantelbogen(id, "");
    }
    // The targets still hold the texts of the first round, so these calls must actively empty
    // them.
    berechnung.KopfSteuernummer("_xA");
    berechnung.KopfFinanzamt("_xB");
    berechnung.KopfGeburtsdatumStpfl("_xC");
    berechnung.KopfAnschrift("_xE", "_xF");
    EXPECT_EQ(Inhalt("_xA"), "");
    EXPECT_EQ(Inhalt("_xB"), "");
    EXPECT_EQ(Inhalt("_xC"), "");
    EXPECT_EQ(Inhalt("_xE"), "");
    EXPECT_EQ(Inhalt("_xF"), "");
    // The postcode or the place alone, without the blank between them.
    Mantelbogen("1010060101", "12345");
    berechnung.KopfAnschrift("_xE", "_xF");
    EXPECT_EQ(Inhalt("_xF"), "12345");
    Mantelbogen("1010060101", "");
    Mantelbogen("1010060201", "Musterstadt");
    berechnung.KopfAnschrift("_xE", "_xF");
    EXPECT_EQ(Inhalt("_xF"), "Musterstadt");
}

// The copy is counted from 0 in the project and from 1 in the header, so copy 24 shows "25".
TEST_F(BerechnungTest, KopfNummerCountsFromOneWithParenthesesOnKinderAndFW) {
    struct Fall {
        int formular;
        int exemplar;
        std::string erwartet;
    };
    const std::vector<Fall> faelle = {
        {kAnlageKinder, 1, "(2)"}, {kAnlageFW, 2, "(3)"}, {kAnlageV, 2, "3"},
        {kAnlageV, 24, "25"},      {kAnlageV, 0, "1"},
    };
    for (const Fall& fall : faelle) {
        // KopfNummer gets no copy as an argument; it takes form and copy from this run, which also
        // moves the target to that page.
        berechnung.Berechne(fall.formular, fall.exemplar, 1);
        berechnung.KopfNummer("_xNR");
        EXPECT_EQ(projekt.GetFeldInhaltOhneErzeugen(fall.formular, fall.exemplar, 1, "_xNR"), fall.erwartet)
            << fall.formular << "/" << fall.exemplar;
    }
}

// ---- the run ----

TEST_F(BerechnungTest, EveryRunAsksForOneRefillOfItsPageWhateverTheFormKind) {
    // Drops the refill from SetUp, so that the counter and laeufe start level.
    fenster.felderFuellen = 0;
    int laeufe = 0;
    // Starts one below the first form kind and ends one past the last, so both invalid ends must
    // ask for their refill too.
    for (int formular = -1; formular <= kAnzahlFormulare; ++formular) {
        berechnung.Berechne(formular, 0, 0);
        ++laeufe;
        EXPECT_EQ(fenster.felderFuellen, laeufe) << formular;
        // Holds form, copy and page of the latest refill. The outer parentheses keep the macro
        // from splitting its argument at the commas in the braces.
        EXPECT_EQ(fenster.gefuellteSeite, (std::array<int, 3>{formular, 0, 0}));
    }
    berechnung.Berechne(kAnlageV, 4, 1);
    EXPECT_EQ(fenster.felderFuellen, laeufe + 1);
    EXPECT_EQ(fenster.gefuellteSeite, (std::array<int, 3>{kAnlageV, 4, 1}));
}

TEST_F(BerechnungTest, FormKindsOutsideTheTableRunNothing) {
    // Taken after the run in SetUp, so the comparison covers only the two calls below: they must
    // add no page to the project.
    const std::size_t seiten = projekt.Seiten().size();
    berechnung.Berechne(-1, 0, 0);
    berechnung.Berechne(kAnzahlFormulare, 0, 0);
    EXPECT_EQ(projekt.Seiten().size(), seiten);
    EXPECT_TRUE(fenster.dienste.messages.empty());
}

TEST(BerechnungRoutinen, OneRoutinePerFormKind) {
    // The size of the table is fixed here by hand; adding or removing a routine means changing
    // this number as well.
    EXPECT_EQ(Berechnung::Routinen().size(), 16u);
}

} // namespace
