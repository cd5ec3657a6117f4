/*
 * Checks the rule tables for date ranges and for groups of entries against expected values written
 * out here. The tests come at the same data from several sides: totals over all pages, counts per
 * page, the form of the ids, chosen single entries, and at last the full content of the groups.
 * Pages are reached either by walking BereichTabelle() or by looking one up with
 * BereichRegeln(kind, page), which gives a null pointer for a page without rules. The Anlage
 * Kinder has only date prefixes, and its own tests ask KinderDatumsBereiche(page) for them. The
 * tests change no shared state and can run in any order, but their numbers hang together, so a new
 * rule usually means changing several of them.
 */
#include "kalvo2001/checks/bereich_tabellen.h"
#include "kalvo2001/data/define.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace kalvo {
namespace {

// Adds up the entries over the groups of one page. A page without groups, such as Mantelbogen page
// 1, gives 0.
std::size_t Eintraege(const BereichSeite& seite) {
    std::size_t anzahl = 0;
    for (const BereichGruppe& gruppe : seite.gruppen) {
        anzahl += gruppe.size();
    }
    return anzahl;
}

// An empty text passes, because all_of is true for an empty range; the callers check the length
// beside it.
bool NurZiffern(const std::string& text) {
    // The parameter is an unsigned char because isdigit is undefined for negative values, which a
    // plain char above 127 can have.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

// The totals follow from the finer tests below: 435 date prefixes are the 424 of the Anlage Kinder
// and 11 on other pages, 102 groups are 80 amounts and 22 line groups, and 237 entries are 2 * 80
// = 160 in the amounts and 77 in the line groups. Whoever adds a rule has to change the total and
// the matching finer number together.
TEST(BereichTabelle, HoldsTheCountedChecksGroupsAndEntries) {
    std::size_t datumsBereiche = 0;
    std::size_t gruppen = 0;
    std::size_t eintraege = 0;
    for (const BereichSeite& seite : BereichTabelle()) {
        datumsBereiche += seite.datumsBereiche.size();
        gruppen += seite.gruppen.size();
        eintraege += Eintraege(seite);
    }
    EXPECT_EQ(datumsBereiche, 435u);
    EXPECT_EQ(gruppen, 102u);
    EXPECT_EQ(eintraege, 237u);
}

// One expected row holds a page and its sizes only; the contents are compared further down. The
// initializers rely on the order of the fields: {kMantelbogen, 2, 1, 5, 14} is page 2 with 1 date
// prefix, 5 groups and 14 entries.
struct SeitenZahl {
    int formular;
    int seite;
    std::size_t datumsBereiche;
    std::size_t gruppen;
    std::size_t eintraege;
};

// The rows add up to 11 date prefixes, 102 groups and 237 entries. These are already all the
// groups and entries of the whole table, so the Anlage Kinder pages left out here add date
// prefixes and nothing else.
TEST(BereichTabelle, CountsPerPageOutsideTheAnlageKinder) {
    const SeitenZahl erwartet[] = {
        {kMantelbogen, 1, 1, 0, 0},      {kMantelbogen, 2, 1, 5, 14}, {kMantelbogen, 3, 3, 5, 18},
        {kAnlageN, 0, 0, 13, 26},        {kAnlageN, 1, 1, 1, 2},      {kAnlageNEhefrau, 0, 0, 13, 26},
        {kAnlageNEhefrau, 1, 1, 1, 2},   {kAnlageKAP, 0, 0, 17, 34},  {kAnlageKAP, 1, 0, 6, 12},
        {kAnlageV, 0, 0, 5, 15},         {kAnlageV, 1, 0, 21, 42},    {kAnlageSO, 1, 2, 5, 18},
        {kAnlageSOEhefrau, 1, 2, 5, 18}, {kAnlageFW, 1, 0, 5, 10},
    };
    // Counting the pages in the table catches a page that has no row here; the lookups further
    // down catch the opposite, a row whose page is not in the table.
    std::size_t seitenAusserKinder = 0;
    for (const BereichSeite& seite : BereichTabelle()) {
        if (seite.formular != kAnlageKinder) {
            ++seitenAusserKinder;
        }
    }
    EXPECT_EQ(seitenAusserKinder, std::size(erwartet));
    for (const SeitenZahl& zahl : erwartet) {
        SCOPED_TRACE(testing::Message() << "kind " << zahl.formular << " page " << zahl.seite);
        const BereichSeite* seite = BereichRegeln(zahl.formular, zahl.seite);
        // ASSERT and not EXPECT, since the next lines go through the pointer. A failure leaves the
        // whole test, so the rows after it are not checked in that run.
        ASSERT_NE(seite, nullptr);
        EXPECT_EQ(seite->datumsBereiche.size(), zahl.datumsBereiche);
        EXPECT_EQ(seite->gruppen.size(), zahl.gruppen);
        EXPECT_EQ(Eintraege(*seite), zahl.eintraege);
    }
}

// A null pointer stands for "no rules here", both for a page of a kind that has rules elsewhere
// (Anlage SO page 0, while page 1 has some) and for the pages of Anlage AUS asked here. Page 26 is
// the first one after the last page of the Anlage Kinder, which is 25.
TEST(BereichTabelle, PagesWithoutRulesHaveNoEntry) {
    EXPECT_EQ(BereichRegeln(kMantelbogen, 0), nullptr);
    EXPECT_EQ(BereichRegeln(kAnlageSO, 0), nullptr);
    EXPECT_EQ(BereichRegeln(kAnlageFW, 0), nullptr);
    EXPECT_EQ(BereichRegeln(kAnlageAUS, 0), nullptr);
    EXPECT_EQ(BereichRegeln(kAnlageAUS, 1), nullptr);
    EXPECT_EQ(BereichRegeln(kAnlageKinder, 26), nullptr);
}

// A date prefix is as long as a field id without its last two digits: "10107901" on Mantelbogen
// page 2 is the beginning of both "1010790111" and "1010790112" in that page's third group.
TEST(BereichTabelle, IdsArePrefixesOfEightAndFieldsOfTenDigitsUniqueOnTheirPage) {
    for (const BereichSeite& seite : BereichTabelle()) {
        SCOPED_TRACE(testing::Message() << "kind " << seite.formular << " page " << seite.seite);
        // Made anew for each page, so a prefix may come again on another page but not twice on the
        // same one.
        std::set<std::string> praefixe;
        for (const std::string& praefix : seite.datumsBereiche) {
            EXPECT_EQ(praefix.size(), 8u) << praefix;
            EXPECT_TRUE(NurZiffern(praefix)) << praefix;
            // insert() gives false in second when the value was already in the set, so the first
            // repeated prefix fails and is named in the message.
            EXPECT_TRUE(praefixe.insert(praefix).second) << praefix;
        }
        // One set for all groups of the page: an id may stand neither twice in a group nor in two
        // groups of the same page.
        std::set<std::string> ids;
        for (const BereichGruppe& gruppe : seite.gruppen) {
            EXPECT_GE(gruppe.size(), 2u);
            for (const BereichEintrag& eintrag : gruppe) {
                EXPECT_EQ(eintrag.feldId.size(), 10u) << eintrag.feldId;
                EXPECT_TRUE(NurZiffern(eintrag.feldId)) << eintrag.feldId;
                EXPECT_TRUE(ids.insert(eintrag.feldId).second) << eintrag.feldId;
                EXPECT_FALSE(eintrag.meldung.empty());
            }
        }
    }
}

// Amount groups are the whole and the fractional part of one amount; 22 groups hold printed lines.
TEST(BereichTabelle, EightyAmountGroupsAndTwentyTwoLineGroups) {
    // The two counters split the groups completely, so together they must give the 102 groups of
    // the total.
    std::size_t betraege = 0;
    std::size_t andere = 0;
    for (const BereichSeite& seite : BereichTabelle()) {
        for (const BereichGruppe& gruppe : seite.gruppen) {
            // The size is tested first, which keeps the two index accesses within the group. It
            // also decides cases: the third group of Mantelbogen page 2 begins with "1010790111"
            // and "1010790112", but has a third entry and therefore counts as a line group. In a
            // true amount, "1030630311" gives "10306303" + "12" = "1030630312", which must be the
            // second id.
            const bool betrag = gruppe.size() == 2 && gruppe[0].feldId.ends_with("11") &&
                                gruppe[1].feldId == gruppe[0].feldId.substr(0, 8) + "12";
            if (betrag) {
                ++betraege;
                // Only the end of the message is compared, because the form name and the line
                // before it differ from group to group.
                EXPECT_TRUE(gruppe[0].meldung.ends_with(": Wert vor dem Komma fehlt!")) << gruppe[0].meldung;
                EXPECT_TRUE(gruppe[1].meldung.ends_with(": Nachkommastellen fehlen!")) << gruppe[1].meldung;
            } else {
                ++andere;
            }
        }
    }
    EXPECT_EQ(betraege, 80u);
    EXPECT_EQ(andere, 22u);
}

// A single entry picked by its position. Group and entry count from 1, unlike the page, which
// counts from 0, so {kMantelbogen, 2, 5, 3, ...} is read as gruppen[4][2].
struct GruppenFall {
    int formular;
    int seite;
    std::size_t gruppe;  // from 1
    std::size_t eintrag; // from 1
    const char* feldId;
    const char* meldung;
};

TEST(BereichTabelle, EntriesNameThePrintedLine) {
    const GruppenFall faelle[] = {
        {kMantelbogen, 2, 1, 1, "1010730101", "Mantelbogen, Zeile 73: 1. Eintrag fehlt!"},
        {kMantelbogen, 2, 5, 3, "1010830301", "Mantelbogen, Zeile 82: 3. Eintrag fehlt!"},
        {kMantelbogen, 3, 2, 2, "1011080401", "Mantelbogen, Zeile 108: 4. Eintrag fehlt!"},
        {kMantelbogen, 3, 5, 2, "1011180201", "Mantelbogen, Zeile 119: 2. Eintrag fehlt!"},
        {kAnlageSO, 1, 1, 1, "1030611101", "Anlage SO (Stpfl./Ehemann), Zeile 31: 1. Eintrag fehlt!"},
        {kAnlageSOEhefrau, 1, 1, 1, "5030611201", "Anlage SO (Ehefrau), Zeile 31: 1. Eintrag fehlt!"},
        {kAnlageSOEhefrau, 1, 3, 4, "5030830201", "Anlage SO (Ehefrau), Zeile 55: 1. Eintrag fehlt!"},
        {kAnlageSO, 1, 5, 2, "1030630612", "Anlage SO (Stpfl./Ehemann), Zeile 33: Nachkommastellen fehlen!"},
        {kAnlageSOEhefrau, 1, 4, 1, "5030631311", "Anlage SO (Ehefrau), Zeile 33: Wert vor dem Komma fehlt!"},
        {kAnlageFW, 1, 1, 2, "1040340201", "Anlage FW, Zeile 30: 2. Eintrag fehlt!"},
        {kAnlageFW, 1, 2, 1, "1040390111", "Anlage FW, Zeile 35: Wert vor dem Komma fehlt!"},
        {kAnlageFW, 1, 5, 2, "1040522312", "Anlage FW, Zeile 52: Nachkommastellen fehlen!"},
        {kAnlageN, 0, 1, 1, "1020030111", "Anlage N (Stpfl./Ehemann), Zeile 3: Wert vor dem Komma fehlt!"},
        {kAnlageNEhefrau, 0, 1, 1, "5020030111", "Anlage N (Ehefrau), Zeile 3: Wert vor dem Komma fehlt!"},
        {kAnlageNEhefrau, 0, 13, 2, "5020180112", "Anlage N (Ehefrau), Zeile 19: Nachkommastellen fehlen!"},
        {kAnlageN, 1, 1, 1, "1020560411", "Anlage N (Stpfl./Ehemann), Zeile 54: Wert vor dem Komma fehlt!"},
        {kAnlageKAP, 0, 1, 2, "1030040512", "Anlage KAP, Zeile 4: Nachkommastellen fehlen!"},
        {kAnlageKAP, 0, 6, 2, "1030080512", "Anlage KAP, Zeile 9: Nachkommastellen fehlen!"},
        {kAnlageKAP, 0, 5, 1, "1030080911", "Anlage KAP, Zeile 8: Wert vor dem Komma fehlt!"},
        {kAnlageKAP, 0, 17, 1, "1030260411", "Anlage KAP, Zeile 26: Wert vor dem Komma fehlt!"},
        {kAnlageKAP, 1, 6, 1, "1030240111", "Anlage KAP, Zeile 52: Wert vor dem Komma fehlt!"},
        {kAnlageV, 0, 2, 1, "1070020201", "Anlage V, Zeile 3: Eintrag fehlt!"},
        {kAnlageV, 0, 2, 3, "1070030401", "Anlage V, Zeile 4: Eintrag fehlt!"},
        {kAnlageV, 0, 5, 3, "1070031001", "Anlage V, Zeile 4: Eintrag fehlt!"},
        {kAnlageV, 1, 8, 1, "1070340411", "Anlage V, Zeile 40: Wert vor dem Komma fehlt!"},
        {kAnlageV, 1, 21, 2, "1070560412", "Anlage V, Zeile 55: Nachkommastellen fehlen!"},
    };
    for (const GruppenFall& fall : faelle) {
        SCOPED_TRACE(fall.feldId);
        const BereichSeite* seite = BereichRegeln(fall.formular, fall.seite);
        ASSERT_NE(seite, nullptr);
        // The upper ends are asserted before the indexing here and below, as operator[] of a
        // vector does not check them. Only the upper end is tested, so a case has to number from
        // 1.
        ASSERT_LE(fall.gruppe, seite->gruppen.size());
        const BereichGruppe& gruppe = seite->gruppen[fall.gruppe - 1];
        ASSERT_LE(fall.eintrag, gruppe.size());
        // The table side is a std::string, so this compares the characters and not the addresses
        // of the literals.
        EXPECT_EQ(gruppe[fall.eintrag - 1].feldId, fall.feldId);
        EXPECT_EQ(gruppe[fall.eintrag - 1].meldung, fall.meldung);
    }
}

// Every group of every page outside the Anlage Kinder, as the checks list them: the entries with
// their messages, and the amounts by printed line and whole and fractional part.
struct EintragsZeile {
    // Counted from 1 within the page and shared by both lists: on Anlage SO page 1 the entries
    // fill groups 1 to 3 and the amounts go on with 4 and 5.
    int gruppe;
    const char* feldId;
    const char* meldung;
};

// An amount in short form. It carries no messages, because Erwartet() builds both of them from the
// label of the page and the line.
struct BetragsZeile {
    int gruppe;
    int zeile;
    // The field before the comma, ending in 11; the field after it has the same first eight digits
    // and ends in 12.
    const char* ganz;
    const char* bruch;
};

struct GruppenSeite {
    int formular;
    int seite;
    // Goes into the amount messages exactly as written, so it must match the form name in the
    // table to the character. The messages in eintraege already contain it in full.
    const char* label;
    std::vector<EintragsZeile> eintraege;
    std::vector<BetragsZeile> betraege;
};

// Mantelbogen page 1 is left out because it has a date prefix but no groups. The order of the
// pages is free, since they are looked up by kind and page, but the order of the entries within a
// group counts. On Anlage V page 0 several entries share one message, so only the ids tell them
// apart there.
const GruppenSeite kGruppenSeiten[] = {
    {kMantelbogen,
     2,
     "Mantelbogen",
     {{1, "1010730101", "Mantelbogen, Zeile 73: 1. Eintrag fehlt!"},
      {1, "1010730201", "Mantelbogen, Zeile 73: 2. Eintrag fehlt!"},
      {1, "1010730301", "Mantelbogen, Zeile 73: 3. Eintrag fehlt!"},
      {2, "1010740101", "Mantelbogen, Zeile 74: 1. Eintrag fehlt!"},
      {2, "1010740201", "Mantelbogen, Zeile 74: 2. Eintrag fehlt!"},
      {3, "1010790111", "Mantelbogen, Zeile 78: 1. Eintrag fehlt!"},
      {3, "1010790112", "Mantelbogen, Zeile 78: 2. Eintrag fehlt!"},
      {3, "1010790201", "Mantelbogen, Zeile 78: 3. Eintrag fehlt!"},
      {4, "1010810101", "Mantelbogen, Zeile 80: 1. Eintrag fehlt!"},
      {4, "1010820101", "Mantelbogen, Zeile 81: 1. Eintrag fehlt!"},
      {4, "1010820201", "Mantelbogen, Zeile 81: 2. Eintrag fehlt!"},
      {5, "1010830101", "Mantelbogen, Zeile 82: 1. Eintrag fehlt!"},
      {5, "1010830201", "Mantelbogen, Zeile 82: 2. Eintrag fehlt!"},
      {5, "1010830301", "Mantelbogen, Zeile 82: 3. Eintrag fehlt!"}},
     {}},
    {kMantelbogen,
     3,
     "Mantelbogen",
     {{1, "1011000111", "Mantelbogen, Zeile 100: 1. Eintrag fehlt!"},
      {1, "1011000112", "Mantelbogen, Zeile 100: 2. Eintrag fehlt!"},
      {1, "1011000201", "Mantelbogen, Zeile 100: 3. Eintrag fehlt!"},
      {1, "1011010101", "Mantelbogen, Zeile 101: 1. Eintrag fehlt!"},
      {1, "1011010201", "Mantelbogen, Zeile 101: 2. Eintrag fehlt!"},
      {1, "1011010301", "Mantelbogen, Zeile 101: 3. Eintrag fehlt!"},
      {2, "1011070101", "Mantelbogen, Zeile 107: 1. Eintrag fehlt!"},
      {2, "1011080401", "Mantelbogen, Zeile 108: 4. Eintrag fehlt!"},
      {2, "1011100101", "Mantelbogen, Zeile 111: 1. Eintrag fehlt!"},
      {2, "1011100211", "Mantelbogen, Zeile 111: 2. Eintrag fehlt!"},
      {2, "1011100212", "Mantelbogen, Zeile 111: 3. Eintrag fehlt!"},
      {2, "1011100301", "Mantelbogen, Zeile 111: 4. Eintrag fehlt!"},
      {3, "1011160101", "Mantelbogen, Zeile 117: 1. Eintrag fehlt!"},
      {3, "1011160201", "Mantelbogen, Zeile 117: 2. Eintrag fehlt!"},
      {4, "1011170101", "Mantelbogen, Zeile 118: 1. Eintrag fehlt!"},
      {4, "1011170201", "Mantelbogen, Zeile 118: 2. Eintrag fehlt!"},
      {5, "1011180101", "Mantelbogen, Zeile 119: 1. Eintrag fehlt!"},
      {5, "1011180201", "Mantelbogen, Zeile 119: 2. Eintrag fehlt!"}},
     {}},
    {kAnlageSO,
     1,
     "Anlage SO (Stpfl./Ehemann)",
     {{1, "1030611101", "Anlage SO (Stpfl./Ehemann), Zeile 31: 1. Eintrag fehlt!"},
      {1, "1030620101", "Anlage SO (Stpfl./Ehemann), Zeile 32: 1. Eintrag fehlt!"},
      {1, "1030620201", "Anlage SO (Stpfl./Ehemann), Zeile 32: 2. Eintrag fehlt!"},
      {1, "1030640101", "Anlage SO (Stpfl./Ehemann), Zeile 35: 1. Eintrag fehlt!"},
      {1, "1030650101", "Anlage SO (Stpfl./Ehemann), Zeile 36: 1. Eintrag fehlt!"},
      {2, "1030710101", "Anlage SO (Stpfl./Ehemann), Zeile 42: 1. Eintrag fehlt!"},
      {2, "1030720101", "Anlage SO (Stpfl./Ehemann), Zeile 43: 1. Eintrag fehlt!"},
      {2, "1030720201", "Anlage SO (Stpfl./Ehemann), Zeile 43: 2. Eintrag fehlt!"},
      {2, "1030740101", "Anlage SO (Stpfl./Ehemann), Zeile 46: 1. Eintrag fehlt!"},
      {2, "1030750101", "Anlage SO (Stpfl./Ehemann), Zeile 47: 1. Eintrag fehlt!"},
      {3, "1030800101", "Anlage SO (Stpfl./Ehemann), Zeile 52: 1. Eintrag fehlt!"},
      {3, "1030810101", "Anlage SO (Stpfl./Ehemann), Zeile 53: 1. Eintrag fehlt!"},
      {3, "1030810201", "Anlage SO (Stpfl./Ehemann), Zeile 53: 2. Eintrag fehlt!"},
      {3, "1030830101", "Anlage SO (Stpfl./Ehemann), Zeile 55: 1. Eintrag fehlt!"}},
     {{4, 33, "1030630311", "1030630312"}, {5, 33, "1030630611", "1030630612"}}},
    {kAnlageSOEhefrau,
     1,
     "Anlage SO (Ehefrau)",
     {{1, "5030611201", "Anlage SO (Ehefrau), Zeile 31: 1. Eintrag fehlt!"},
      {1, "5030621101", "Anlage SO (Ehefrau), Zeile 32: 1. Eintrag fehlt!"},
      {1, "5030621201", "Anlage SO (Ehefrau), Zeile 32: 2. Eintrag fehlt!"},
      {1, "5030640201", "Anlage SO (Ehefrau), Zeile 35: 1. Eintrag fehlt!"},
      {1, "5030650201", "Anlage SO (Ehefrau), Zeile 36: 1. Eintrag fehlt!"},
      {2, "5030711101", "Anlage SO (Ehefrau), Zeile 42: 1. Eintrag fehlt!"},
      {2, "5030721101", "Anlage SO (Ehefrau), Zeile 43: 1. Eintrag fehlt!"},
      {2, "5030721201", "Anlage SO (Ehefrau), Zeile 43: 2. Eintrag fehlt!"},
      {2, "5030740201", "Anlage SO (Ehefrau), Zeile 46: 1. Eintrag fehlt!"},
      {2, "5030750201", "Anlage SO (Ehefrau), Zeile 47: 1. Eintrag fehlt!"},
      {3, "5030801101", "Anlage SO (Ehefrau), Zeile 52: 1. Eintrag fehlt!"},
      {3, "5030811101", "Anlage SO (Ehefrau), Zeile 53: 1. Eintrag fehlt!"},
      {3, "5030811201", "Anlage SO (Ehefrau), Zeile 53: 2. Eintrag fehlt!"},
      {3, "5030830201", "Anlage SO (Ehefrau), Zeile 55: 1. Eintrag fehlt!"}},
     {{4, 33, "5030631311", "5030631312"}, {5, 33, "5030631611", "5030631612"}}},
    {kAnlageFW,
     1,
     "Anlage FW",
     {{1, "1040340101", "Anlage FW, Zeile 30: 1. Eintrag fehlt!"},
      {1, "1040340201", "Anlage FW, Zeile 30: 2. Eintrag fehlt!"}},
     {{2, 35, "1040390111", "1040390112"},
      {3, 36, "1040400211", "1040400212"},
      {4, 38, "1040420311", "1040420312"},
      {5, 52, "1040522311", "1040522312"}}},
    {kAnlageN,
     0,
     "Anlage N (Stpfl./Ehemann)",
     {},
     {{1, 3, "1020030111", "1020030112"},
      {2, 3, "1020030211", "1020030212"},
      {3, 4, "1020040111", "1020040112"},
      {4, 4, "1020040211", "1020040212"},
      {5, 5, "1020050111", "1020050112"},
      {6, 5, "1020050211", "1020050212"},
      {7, 6, "1020060111", "1020060112"},
      {8, 6, "1020060211", "1020060212"},
      {9, 12, "1020120111", "1020120112"},
      {10, 12, "1020120211", "1020120212"},
      {11, 13, "1020130111", "1020130112"},
      {12, 13, "1020130211", "1020130212"},
      {13, 19, "1020180111", "1020180112"}}},
    {kAnlageNEhefrau,
     0,
     "Anlage N (Ehefrau)",
     {},
     {{1, 3, "5020030111", "5020030112"},
      {2, 3, "5020030211", "5020030212"},
      {3, 4, "5020040111", "5020040112"},
      {4, 4, "5020040211", "5020040212"},
      {5, 5, "5020050111", "5020050112"},
      {6, 5, "5020050211", "5020050212"},
      {7, 6, "5020060111", "5020060112"},
      {8, 6, "5020060211", "5020060212"},
      {9, 12, "5020120111", "5020120112"},
      {10, 12, "5020120211", "5020120212"},
      {11, 13, "5020130111", "5020130112"},
      {12, 13, "5020130211", "5020130212"},
      {13, 19, "5020180111", "5020180112"}}},
    {kAnlageN, 1, "Anlage N (Stpfl./Ehemann)", {}, {{1, 54, "1020560411", "1020560412"}}},
    {kAnlageNEhefrau, 1, "Anlage N (Ehefrau)", {}, {{1, 54, "5020560411", "5020560412"}}},
    {kAnlageKAP,
     0,
     "Anlage KAP",
     {},
     {{1, 4, "1030040511", "1030040512"},
      {2, 5, "1030050511", "1030050512"},
      {3, 6, "1030060911", "1030060912"},
      {4, 7, "1030070411", "1030070412"},
      {5, 8, "1030080911", "1030080912"},
      {6, 9, "1030080511", "1030080512"},
      {7, 10, "1030100511", "1030100512"},
      {8, 11, "1030110511", "1030110512"},
      {9, 12, "1030120511", "1030120512"},
      {10, 18, "1030180811", "1030180812"},
      {11, 18, "1030180911", "1030180912"},
      {12, 19, "1030190411", "1030190412"},
      {13, 19, "1030190511", "1030190512"},
      {14, 21, "1030250111", "1030250112"},
      {15, 24, "1030240511", "1030240512"},
      {16, 25, "1030250511", "1030250512"},
      {17, 26, "1030260411", "1030260412"}}},
    {kAnlageKAP,
     1,
     "Anlage KAP",
     {},
     {{1, 33, "1030330811", "1030330812"},
      {2, 34, "1030340811", "1030340812"},
      {3, 49, "1030490311", "1030490312"},
      {4, 49, "1030490411", "1030490412"},
      {5, 49, "1030490511", "1030490512"},
      {6, 52, "1030240111", "1030240112"}}},
    {kAnlageV,
     0,
     "Anlage V",
     {{1, "1070020101", "Anlage V, Zeile 3: Eintrag fehlt!"},
      {1, "1070030101", "Anlage V, Zeile 4: Eintrag fehlt!"},
      {1, "1070030201", "Anlage V, Zeile 4: Eintrag fehlt!"},
      {2, "1070020201", "Anlage V, Zeile 3: Eintrag fehlt!"},
      {2, "1070030301", "Anlage V, Zeile 4: Eintrag fehlt!"},
      {2, "1070030401", "Anlage V, Zeile 4: Eintrag fehlt!"},
      {3, "1070020301", "Anlage V, Zeile 3: Eintrag fehlt!"},
      {3, "1070030501", "Anlage V, Zeile 4: Eintrag fehlt!"},
      {3, "1070030601", "Anlage V, Zeile 4: Eintrag fehlt!"},
      {4, "1070020401", "Anlage V, Zeile 3: Eintrag fehlt!"},
      {4, "1070030701", "Anlage V, Zeile 4: Eintrag fehlt!"},
      {4, "1070030801", "Anlage V, Zeile 4: Eintrag fehlt!"},
      {5, "1070020501", "Anlage V, Zeile 3: Eintrag fehlt!"},
      {5, "1070030901", "Anlage V, Zeile 4: Eintrag fehlt!"},
      {5, "1070031001", "Anlage V, Zeile 4: Eintrag fehlt!"}},
     {}},
    {kAnlageV, 1, "Anlage V", {}, {{1, 34, "1070350311", "1070350312"},  {2, 34, "1070350811", "1070350812"},
                                   {3, 35, "1070362411", "1070362412"},  {4, 36, "1070370411", "1070370412"},
                                   {5, 37, "1070382411", "1070382412"},  {6, 38, "1070400511", "1070400512"},
                                   {7, 39, "1070410511", "1070410512"},  {8, 40, "1070340411", "1070340412"},
                                   {9, 41, "1070440411", "1070440412"},  {10, 42, "1070450411", "1070450412"},
                                   {11, 44, "1070451111", "1070451112"}, {12, 46, "1070470511", "1070470512"},
                                   {13, 47, "1070480511", "1070480512"}, {14, 48, "1070490511", "1070490512"},
                                   {15, 49, "1070510411", "1070510412"}, {16, 50, "1070520411", "1070520412"},
                                   {17, 51, "1070530411", "1070530412"}, {18, 52, "1070540411", "1070540412"},
                                   {19, 53, "1070550411", "1070550412"}, {20, 54, "1070551311", "1070551312"},
                                   {21, 55, "1070560411", "1070560412"}}},
};

// Turns both short lists into the shape the test reads from the table: a vector of groups, each
// with its pairs of id and message. On Anlage SO page 1 the row {4, 33, "1030630311",
// "1030630312"} becomes two pairs in gruppen[3], with the messages "Anlage SO (Stpfl./Ehemann),
// Zeile 33: Wert vor dem Komma fehlt!" and "Anlage SO (Stpfl./Ehemann), Zeile 33: Nachkommastellen
// fehlen!".
std::vector<std::vector<std::pair<std::string, std::string>>> Erwartet(const GruppenSeite& seite) {
    std::vector<std::vector<std::pair<std::string, std::string>>> gruppen;
    // Returns the group itself by reference; a plain auto would return a copy, and the added pairs
    // would be lost. The reference is used up at once, because the next call may enlarge the
    // vector and move its groups.
    auto gruppe = [&gruppen](int nummer) -> auto& {
        if (gruppen.size() < static_cast<std::size_t>(nummer)) {
            // Enlarges only as far as the number asks. A number skipped in the short lists stays
            // behind as an empty group, which then shows up as a difference in the comparison.
            gruppen.resize(static_cast<std::size_t>(nummer));
        }
        return gruppen[static_cast<std::size_t>(nummer) - 1];
    };
    for (const EintragsZeile& e : seite.eintraege) {
        gruppe(e.gruppe).emplace_back(e.feldId, e.meldung);
    }
    for (const BetragsZeile& b : seite.betraege) {
        const std::string zeile = std::string(seite.label) + ", Zeile " + std::to_string(b.zeile);
        // Whole part first, then the fraction: the comparison depends on this order, and the test
        // for amount groups expects it too.
        gruppe(b.gruppe).emplace_back(b.ganz, zeile + ": Wert vor dem Komma fehlt!");
        gruppe(b.gruppe).emplace_back(b.bruch, zeile + ": Nachkommastellen fehlen!");
    }
    return gruppen;
}

TEST(BereichTabelle, EveryGroupOfEveryPageAsTheChecksListIt) {
    // The 14 pages with rules outside the Anlage Kinder, less Mantelbogen page 1. A row dropped
    // from the table by mistake stops the build instead of quietly testing less.
    static_assert(std::size(kGruppenSeiten) == 13);
    for (const GruppenSeite& seite : kGruppenSeiten) {
        // The page number is needed in the trace, as labels repeat: "Anlage KAP" stands for both
        // page 0 and page 1.
        SCOPED_TRACE(std::string(seite.label) + " page " + std::to_string(seite.seite));
        const BereichSeite* regeln = BereichRegeln(seite.formular, seite.seite);
        ASSERT_NE(regeln, nullptr);
        std::vector<std::vector<std::pair<std::string, std::string>>> gelesen;
        for (const BereichGruppe& gruppe : regeln->gruppen) {
            // The group is added before its entries are read, so that a group without entries
            // would still be seen and the later groups would keep their numbers.
            gelesen.emplace_back();
            for (const BereichEintrag& eintrag : gruppe) {
                gelesen.back().emplace_back(eintrag.feldId, eintrag.meldung);
            }
        }
        // Compares number and order of the groups, and ids, messages and order of the entries, all
        // in one step.
        EXPECT_EQ(gelesen, Erwartet(seite));
    }
}

// These seven pages hold 1 + 1 + 3 + 1 + 1 + 2 + 2 = 11 prefixes, the part of the total of 435
// that does not come from the Anlage Kinder. The vectors are compared in order.
TEST(BereichTabelle, DateRangePrefixesOutsideTheAnlageKinder) {
    EXPECT_EQ(BereichRegeln(kMantelbogen, 1)->datumsBereiche, std::vector<std::string>{"10105001"});
    EXPECT_EQ(BereichRegeln(kMantelbogen, 2)->datumsBereiche, std::vector<std::string>{"10107901"});
    EXPECT_EQ(BereichRegeln(kMantelbogen, 3)->datumsBereiche,
              (std::vector<std::string>{"10110001", "10110201", "10111002"}));
    EXPECT_EQ(BereichRegeln(kAnlageN, 1)->datumsBereiche, std::vector<std::string>{"10205404"});
    EXPECT_EQ(BereichRegeln(kAnlageNEhefrau, 1)->datumsBereiche, std::vector<std::string>{"50205404"});
    EXPECT_EQ(BereichRegeln(kAnlageSO, 1)->datumsBereiche,
              (std::vector<std::string>{"10306302", "10306305"}));
    EXPECT_EQ(BereichRegeln(kAnlageSOEhefrau, 1)->datumsBereiche,
              (std::vector<std::string>{"50306312", "50306315"}));
}

// Pages 2 to 25 are four children with six section pages each. One child has 24 + 12 + 6 + 28 + 22
// + 6 = 98 prefixes, four have 392, and with the 20 and 12 of the first two pages this gives 424.
TEST(BereichKinder, CountsPerPageAndInAll) {
    const std::size_t sektion[] = {24, 12, 6, 28, 22, 6}; // sections 2 to 7
    EXPECT_EQ(KinderDatumsBereiche(0).size(), 20u);
    EXPECT_EQ(KinderDatumsBereiche(1).size(), 12u);
    // Starts with the 20 + 12 prefixes of pages 0 and 1, which the loop leaves out.
    std::size_t summe = 32;
    for (int seite = 2; seite <= 25; ++seite) {
        SCOPED_TRACE(seite);
        // The sections repeat every six pages: page 23 gives (23 - 2) % 6 = 3 and so 28 prefixes,
        // the same as page 5.
        EXPECT_EQ(KinderDatumsBereiche(seite).size(), sektion[(seite - 2) % 6]);
        summe += KinderDatumsBereiche(seite).size();
    }
    EXPECT_EQ(summe, 424u);
    // Outside 0 to 25 the answer is an empty list, on both sides of the range, where
    // BereichRegeln() gives a null pointer for page 26.
    EXPECT_TRUE(KinderDatumsBereiche(26).empty());
    EXPECT_TRUE(KinderDatumsBereiche(-1).empty());
}

// Pages 0 and 1 hold all four children next to each other, so the child changes fastest: "00703"
// gives "10500703", "20500703", "30500703", "40500703", and only then comes "00704". Five codes
// make the 20 prefixes of page 0, three make the 12 of page 1.
TEST(BereichKinder, SideBySidePagesRunTheChildrenPerField) {
    // For each line and field in order, the children 1 to 4.
    auto jeKind = [](std::initializer_list<const char*> codes) {
        std::vector<std::string> praefixe;
        for (const char* code : codes) {
            for (const char kind : {'1', '2', '3', '4'}) {
                praefixe.push_back(std::string(1, kind) + "05" + code);
            }
        }
        return praefixe;
    };
    EXPECT_EQ(KinderDatumsBereiche(0), jeKind({"00703", "00704", "01903", "02609", "02610"}));
    EXPECT_EQ(KinderDatumsBereiche(1), jeKind({"03903", "04803", "04806"}));
}

// On the section pages the first digit is (page - 2) / 6 + 1 in whole numbers: page 8 gives 2 and
// page 25 gives 4. The remaining digits depend on the section alone, so pages 2, 8, 14 and 20
// differ only in that digit.
TEST(BereichKinder, SectionPagesCarryTheChildDigit) {
    struct Fall {
        int seite;
        const char* erster;
        const char* letzter;
    };
    const Fall faelle[] = {
        {2, "10510001", "10510212"},  {8, "20510001", "20510212"},  {14, "30510001", "30510212"},
        {20, "40510001", "40510212"}, {3, "10510401", "10510412"},  {4, "10512001", "10512006"},
        {5, "10511001", "10511812"},  {6, "10512201", "10512806"},  {7, "10513001", "10513006"},
        {25, "40513001", "40513006"}, {23, "40511001", "40511812"}, {12, "20512201", "20512806"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.seite);
        const std::vector<std::string> praefixe = KinderDatumsBereiche(fall.seite);
        // front() and back() are undefined on an empty vector, so an empty page has to end the
        // test here.
        ASSERT_FALSE(praefixe.empty());
        EXPECT_EQ(praefixe.front(), fall.erster);
        EXPECT_EQ(praefixe.back(), fall.letzter);
    }
}

// The lines are not in rising order: after 110 and 114 come 106 and 108, then 118. Sorting the
// table would break this test.
TEST(BereichKinder, SectionFiveRunsItsLinesInTableOrderWithoutLine112) {
    const std::vector<std::string> praefixe = KinderDatumsBereiche(5);
    const std::vector<std::string> anfaenge = {"10511001", "10511401", "10510601", "10510801", "10511801"};
    for (std::size_t i = 0; i < anfaenge.size(); ++i) {
        EXPECT_EQ(praefixe[i * 4], anfaenge[i]);
    }
    for (const std::string& praefix : praefixe) {
        // Characters 3 to 5 are the line, after the child digit and "05": "10511401" gives "114".
        EXPECT_NE(praefix.substr(3, 3), "112") << praefix;
    }
}

// The kinds are written as plain numbers from 0 to 15, so the test also fails when the numbering
// of the kinds shifts. In these cases a last page of -1 goes together with kOhneSeitenTest, and a
// real page number with kMitSeitenTest.
TEST(BereichFormularArt, AcceptedPagesPerKind) {
    struct Fall {
        int formular;
        BereichSeitenArt art;
        int letzteSeite;
    };
    const Fall faelle[] = {
        {0, BereichSeitenArt::kMitSeitenTest, 3},    {1, BereichSeitenArt::kMitSeitenTest, 25},
        {2, BereichSeitenArt::kOhneSeitenTest, -1},  {3, BereichSeitenArt::kMitSeitenTest, 1},
        {4, BereichSeitenArt::kMitSeitenTest, 1},    {5, BereichSeitenArt::kOhneSeitenTest, -1},
        {6, BereichSeitenArt::kOhneSeitenTest, -1},  {7, BereichSeitenArt::kMitSeitenTest, 1},
        {8, BereichSeitenArt::kMitSeitenTest, 1},    {9, BereichSeitenArt::kOhneSeitenTest, -1},
        {10, BereichSeitenArt::kMitSeitenTest, 1},   {11, BereichSeitenArt::kMitSeitenTest, 1},
        {12, BereichSeitenArt::kMitSeitenTest, 1},   {13, BereichSeitenArt::kMitSeitenTest, 1},
        {14, BereichSeitenArt::kOhneSeitenTest, -1}, {15, BereichSeitenArt::kOhneSeitenTest, -1},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.formular);
        EXPECT_EQ(BereichFormularArt(fall.formular).art, fall.art);
        EXPECT_EQ(BereichFormularArt(fall.formular).letzteSeite, fall.letzteSeite);
    }
}

} // namespace
} // namespace kalvo
