/*
 * Checks how a Projekt keeps its pages and fields: what gets created, in which order, and when the
 * project counts as changed. Pages lie in one list sorted by form kind, exemplar and page; writes
 * and the creating reads insert into it within the ranges that Define allows. The fake main window
 * takes the place of the user interface: it records messages and supplies the components and
 * formats of the pages. The tests act through the public calls of Projekt and then compare the
 * whole list, so an unexpected page or field shows up as well.
 */
#include "kalvo2001/data/projekt.h"

#include "tests/support/fake_hauptfenster.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace kalvo;

namespace {

// The helpers walk projekt.Seiten() and never ask for a field by its id, because GetFeldInhalt
// would create the page and field it is asked for.
class ProjektTest : public ::testing::Test {
protected:
    // (kind, exemplar, page) of every page in list order.
    std::vector<std::tuple<int, int, int>> Seiten() const {
        // The order of the list is kept and not sorted here, so a page inserted at the wrong place
        // makes the comparison fail.
        std::vector<std::tuple<int, int, int>> result;
        for (const auto& f : projekt.Seiten()) {
            result.emplace_back(f->GetFormularId(), f->GetExemplar(), f->GetSeite());
        }
        return result;
    }

    // Gives the ids in the order the page holds them. A page that does not exist gives an empty
    // list, the same as a page without fields.
    std::vector<std::string> FeldIds(int art, int exemplar, int seite) const {
        std::vector<std::string> ids;
        for (const auto& f : projekt.Seiten()) {
            if (f->GetFormularId() == art && f->GetExemplar() == exemplar && f->GetSeite() == seite) {
                for (const Feld& feld : f->Felder()) {
                    ids.push_back(feld.GetId());
                }
            }
        }
        return ids;
    }

    Define define;
    testing_support::FakeHauptfenster fenster;
    Projekt projekt{define, fenster};
};

using Seite = std::tuple<int, int, int>;

} // namespace

// Page 0 of the Mantelbogen exists from the start and does not make the project unsaved. Both
// "last" lookups answer -1 when there is nothing, since 0 is a real number of an exemplar or page.
TEST_F(ProjektTest, NewProjectHoldsOnlyTheMantelbogenPage) {
    EXPECT_EQ(Seiten(), (std::vector<Seite>{{0, 0, 0}}));
    EXPECT_TRUE(projekt.GetGespeichert());
    EXPECT_EQ(projekt.LetztesExemplar(kAnlageV), -1);
    EXPECT_EQ(projekt.LetzteSeite(kAnlageV, 0), -1);
}

TEST_F(ProjektTest, PagesAreInsertedInSortOrder) {
    projekt.SetFeldInhalt(10, 0, 0, "1070010101", "a");
    EXPECT_EQ(Seiten(), (std::vector<Seite>{{0, 0, 0}, {10, 0, 0}}));
    projekt.SetFeldInhalt(2, 0, 0, "1080010101", "b");
    EXPECT_EQ(Seiten(), (std::vector<Seite>{{0, 0, 0}, {2, 0, 0}, {10, 0, 0}}));
    projekt.SetFeldInhalt(0, 0, 2, "1010010101", "c");
    EXPECT_EQ(Seiten(), (std::vector<Seite>{{0, 0, 0}, {0, 0, 2}, {2, 0, 0}, {10, 0, 0}}));
    // Reading with GetFeldInhalt creates pages too. Exemplar 1 gets its page 1 without a page 0,
    // so the list may have gaps and code must not take a page's number for its position.
    projekt.GetFeldInhalt(10, 1, 1, "1070010101");
    projekt.GetFeldInhalt(10, 0, 1, "1070010101");
    projekt.GetFeldInhalt(0, 0, 1, "1070010101");
    EXPECT_EQ(Seiten(), (std::vector<Seite>{
                            {0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {2, 0, 0}, {10, 0, 0}, {10, 0, 1}, {10, 1, 1}}));
    EXPECT_EQ(projekt.LetztesExemplar(kAnlageV), 1);
    EXPECT_EQ(projekt.LetzteSeite(kMantelbogen, 0), 2);
}

// The values lie just past the ends: Anlage V allows exemplar 24 but not 25, the Mantelbogen page
// 3 but not 4. Such calls answer with an empty content or the unknown format, and neither the page
// list nor the saved flag changes.
TEST_F(ProjektTest, CoordinatesOutsideTheTableCreateNothing) {
    projekt.SetFeldInhalt(16, 0, 0, "1010000101", "x");
    projekt.SetFeldInhalt(kAnlageV, 25, 0, "1070010101", "x");
    projekt.SetFeldInhalt(kAnlageVL, 0, 1, "1020010101", "x");
    EXPECT_EQ(projekt.GetFeldInhalt(-1, 0, 0, "1010000101"), "");
    EXPECT_EQ(projekt.GetFeldFormat(kMantelbogen, 0, 4, "1010000101"), kFormatUnbekannt);
    EXPECT_EQ(Seiten(), (std::vector<Seite>{{0, 0, 0}}));
    EXPECT_TRUE(projekt.GetGespeichert());
}

// Ids ending in 11 and 12 form a pair. Asking for either one creates both with 11 first, as the
// request for 1010600112 shows; an id ending in 01 comes alone.
TEST_F(ProjektTest, PairsAreCreatedTogetherElevenFirst) {
    EXPECT_EQ(projekt.GetFeldInhalt(0, 0, 1, "1010500111"), "");
    EXPECT_EQ(FeldIds(0, 0, 1), (std::vector<std::string>{"1010500111", "1010500112"}));
    projekt.GetFeldInhalt(0, 0, 1, "1010600112");
    projekt.GetFeldInhalt(0, 0, 1, "1010700101");
    EXPECT_EQ(FeldIds(0, 0, 1), (std::vector<std::string>{"1010500111", "1010500112", "1010600111",
                                                          "1010600112", "1010700101"}));
    EXPECT_TRUE(fenster.dienste.messages.empty());
}

// "Without creating" holds for pages only. On a page that exists the field itself is added, so
// FeldIds finds 1010000401 after the second read.
TEST_F(ProjektTest, ReadsWithoutCreatingLeaveThePageListAlone) {
    EXPECT_EQ(projekt.GetFeldInhaltOhneErzeugen(kAnlageKAP, 0, 0, "1030010101"), "");
    EXPECT_EQ(Seiten(), (std::vector<Seite>{{0, 0, 0}}));
    EXPECT_EQ(projekt.GetFeldInhaltOhneErzeugen(0, 0, 0, "1010000401"), "");
    EXPECT_EQ(FeldIds(0, 0, 0), (std::vector<std::string>{"1010000401"}));
}

// The flag falls only when a content really differs. Writing "" to a field that did not exist,
// writing "Meier" a second time or setting a format leaves the project saved.
TEST_F(ProjektTest, SavedFlagFollowsRealChanges) {
    projekt.SetFeldInhalt(0, 0, 0, "1010000401", "");
    EXPECT_TRUE(projekt.GetGespeichert());
    projekt.SetFeldInhalt(0, 0, 0, "1010000401", "Meier");
    EXPECT_FALSE(projekt.GetGespeichert());
    projekt.SetGespeichert(true);
    projekt.SetFeldInhalt(0, 0, 0, "1010000401", "Meier");
    EXPECT_TRUE(projekt.GetGespeichert());
    projekt.par_FeldFormat(0, 0, 0, "1010000501", 3);
    EXPECT_TRUE(projekt.GetGespeichert());
    EXPECT_EQ(projekt.GetFeldFormat(0, 0, 0, "1010000501"), 3);
    EXPECT_EQ(projekt.GetFeldFormat(0, 0, 0, "1010000601"), kFormatUnbekannt);
}

TEST_F(ProjektTest, ContentIgnoresUnderscoreXFields) {
    projekt.SetFeldInhalt(kAnlageV, 0, 0, "_xV_Name___N", "Meier");
    EXPECT_FALSE(projekt.FormularSeiteHatInhalt(kAnlageV, 0, 0));
    EXPECT_FALSE(projekt.FormularHatInhalt(kAnlageV, 0));
    // The content is on page 1 while page 0 holds only the "_x" field: one page with content is
    // enough for the exemplar.
    projekt.SetFeldInhalt(kAnlageV, 0, 1, "1070400101", "1");
    EXPECT_TRUE(projekt.FormularHatInhalt(kAnlageV, 0));
    EXPECT_FALSE(projekt.FormularSeiteHatInhalt(kAnlageV, 1, 0));
}

TEST_F(ProjektTest, RemovingAnExemplarRenumbersTheLaterOnes) {
    for (int e = 0; e < 3; ++e) {
        // Each exemplar carries its own old number as content, so after the removal "2" must be
        // found in exemplar 1.
        projekt.SetFeldInhalt(kAnlageV, e, 0, "1070010101", std::to_string(e));
        projekt.SetFeldInhalt(kAnlageV, e, 1, "1070400101", std::to_string(e));
    }
    projekt.SetGespeichert(true);
    EXPECT_TRUE(projekt.FormularEntfernen(kAnlageV, 1));
    EXPECT_FALSE(projekt.GetGespeichert());
    EXPECT_EQ(Seiten(), (std::vector<Seite>{{0, 0, 0}, {10, 0, 0}, {10, 0, 1}, {10, 1, 0}, {10, 1, 1}}));
    EXPECT_EQ(projekt.GetFeldInhalt(kAnlageV, 1, 0, "1070010101"), "2");

    projekt.SetGespeichert(true);
    // Removing an exemplar that does not exist returns false but still marks the project as
    // changed.
    EXPECT_FALSE(projekt.FormularEntfernen(kAnlageV, 5));
    EXPECT_FALSE(projekt.GetGespeichert());

    // The Mantelbogen is the one form that cannot go: the call returns false, shows the message
    // and leaves the page in place.
    EXPECT_FALSE(projekt.FormularEntfernen(kMantelbogen, 0));
    EXPECT_EQ(fenster.dienste.texts(),
              std::vector<std::string>{"Der Mantelbogen darf nicht entfernt werden!"});
    EXPECT_TRUE(projekt.FormularSeiteVorhanden(0, 0, 0));
}

// The page lookups search the sorted page list; after insertions in any order and a removal they
// answer as a walk over the whole list does.
TEST_F(ProjektTest, LookupsAgreeWithTheWholePageList) {
    // The order is mixed on purpose, with pages at the front, in the middle and at the end of
    // their form kind. Exemplar 1 of Anlage V has just one page, so the count works out: 12
    // created, plus the Mantelbogen page 0, minus the removed one, gives 12 again.
    const std::vector<Seite> angelegt = {{kAnlageV, 3, 1},      {kAnlageKinder, 2, 25}, {kAnlageFW, 0, 1},
                                         {kAnlageV, 0, 0},      {kAnlageKinder, 0, 7},  {kAnlageV, 3, 0},
                                         {kAnlageSt, 0, 1},     {kAnlageV, 1, 1},       {kAnlageFW, 8, 0},
                                         {kAnlageKinder, 2, 1}, {kMantelbogen, 0, 3},   {kAnlageV, 24, 1}};
    for (const auto& [art, exemplar, seite] : angelegt) {
        projekt.FormularSeiteVorhandenUndErzeugen(art, exemplar, seite);
    }
    projekt.FormularEntfernen(kAnlageV, 1);
    const std::vector<Seite> seiten = Seiten();
    ASSERT_TRUE(std::is_sorted(seiten.begin(), seiten.end()));
    ASSERT_EQ(seiten.size(), angelegt.size()); // the Mantelbogen page 0 in, Anlage V (2) out

    for (int art = 0; art < kAnzahlFormulare; ++art) {
        int letztesExemplar = -1;
        for (int exemplar = 0; exemplar <= define.GetLetztesExemplar(art); ++exemplar) {
            int letzteSeite = -1;
            for (int seite = 0; seite <= define.GetLetzteSeite(art); ++seite) {
                // A plain search through the copied list gives the expected answer, independent of
                // the lookup under test.
                const bool da =
                    std::find(seiten.begin(), seiten.end(), Seite{art, exemplar, seite}) != seiten.end();
                EXPECT_EQ(projekt.FormularSeiteVorhanden(art, exemplar, seite), da)
                    << art << "/" << exemplar << "/" << seite;
                if (da) {
                    letzteSeite = seite;
                    letztesExemplar = exemplar;
                }
            }
            EXPECT_EQ(projekt.LetzteSeite(art, exemplar), letzteSeite) << art << "/" << exemplar;
            EXPECT_EQ(projekt.FormularVorhanden(art, exemplar), letzteSeite >= 0) << art << "/" << exemplar;
        }
        EXPECT_EQ(projekt.LetztesExemplar(art), letztesExemplar) << art;
    }
    // Exemplar 24 moved down to 23 when exemplar 1 was removed, so 24 must be free again.
    EXPECT_EQ(projekt.LetztesExemplar(kAnlageV), 23);
    EXPECT_FALSE(projekt.FormularVorhanden(kAnlageV, 24));
}

// The Mantelbogen page stays but loses its content, and the emptied project counts as saved.
TEST_F(ProjektTest, NeuKeepsOnlyAnEmptyMantelbogenPage) {
    projekt.SetFeldInhalt(0, 0, 0, "1010000401", "x");
    projekt.SetFeldInhalt(kAnlageN, 0, 1, "1020100101", "x");
    EXPECT_TRUE(projekt.Neu());
    EXPECT_EQ(Seiten(), (std::vector<Seite>{{0, 0, 0}}));
    EXPECT_EQ(projekt.GetFeldInhalt(0, 0, 0, "1010000401"), "");
    EXPECT_TRUE(projekt.GetGespeichert());
}

// "First" follows the list order, where the exemplar comes before the page: exemplar 1, page 1 is
// found ahead of exemplar 2, page 0, so the answer is 1. An id that is not found gives 0, which is
// also a real page number; only the message tells the two apart.
TEST_F(ProjektTest, GetFormularSeiteFindsTheFirstPageWithTheField) {
    projekt.GetFeldInhalt(kAnlageFW, 1, 1, "1040300101");
    projekt.GetFeldInhalt(kAnlageFW, 2, 0, "1040300101");
    EXPECT_EQ(projekt.GetFormularSeite(kAnlageFW, "1040300101"), 1);
    EXPECT_TRUE(fenster.dienste.messages.empty());

    EXPECT_EQ(projekt.GetFormularSeite(kAnlageFW, "1049999901"), 0);
    ASSERT_EQ(fenster.dienste.messages.size(), 1u);
    EXPECT_EQ(fenster.dienste.messages[0].text,
              "interner Fehler: in Projekt::GetFormularSeite konnte Seite nicht ermittelt werden\n"
              "                  FormularId: 13\n"
              "                  FeldId:     1049999901");
    EXPECT_EQ(fenster.dienste.messages[0].caption, "Kalventorianum 2001");

    // Unknown ids of these kinds and "?" ids are silent.
    EXPECT_EQ(projekt.GetFormularSeite(kAnlageAUS, "1060000101"), 0);
    EXPECT_EQ(projekt.GetFormularSeite(kAnlageSO, "1030000101"), 0);
    EXPECT_EQ(projekt.GetFormularSeite(kAnlageV, "?"), 0);
    EXPECT_EQ(fenster.dienste.messages.size(), 1u);
}

// A component's name is its field id with one more "_" in front: "_1010200111" becomes 1010200111
// and "__1010000501" becomes _1010000501. Names starting with "_x" are taken whole. The pair rule
// applies here too, so 1010200112 appears without a component and without a known format.
TEST_F(ProjektTest, RegistrationTakesTheComponentsOfTheShownPage) {
    projekt.SetFeldInhalt(0, 0, 1, "1010300101", "kept");
    fenster.seiten = {
        {0,
         1,
         {{"_1010200111", false, 1},
          {"_1010300101", false, 0},
          {"__1010000501", false, 0},
          {"_xAUS_M____N", false, 0},
          {"_1010400101", true, 0}}},
        {0, 2, {{"_1019999901", false, 0}}}, // another page: not registered
    };
    projekt.FeldFormateAnmelden(0, 0, 1);
    EXPECT_EQ(FeldIds(0, 0, 1), (std::vector<std::string>{"1010300101", "1010200111", "1010200112",
                                                          "_1010000501", "_xAUS_M____N", "1010400101"}));
    EXPECT_EQ(projekt.GetFeldFormat(0, 0, 1, "1010200111"), 1);
    EXPECT_EQ(projekt.GetFeldFormat(0, 0, 1, "1010200112"), kFormatUnbekannt);
    // The checkbox mark decides the format, whatever number the component gives.
    EXPECT_EQ(projekt.GetFeldFormat(0, 0, 1, "1010400101"), kFormatCheckbox);
    // A field that was already there keeps its place in the list and its content.
    EXPECT_EQ(projekt.GetFeldInhalt(0, 0, 1, "1010300101"), "kept");
    EXPECT_FALSE(projekt.FormularSeiteVorhanden(0, 0, 2));
}

// What a content stands for, as the checks and the outside library take it: only a lone sign in a
// signed field differs from the content, and in the whole part of a pair beside hundredths with
// digits it is their sign. The content itself stays as it was.
TEST_F(ProjektTest, ALoneSignInASignedFieldStandsForNoAmountOrTheSignOfItsHundredths) {
    // Only ids listed here have a format; 1030040101 is left out on purpose, so its lone "-" stays
    // as it is.
    fenster.formate = {{"1070020301", kFormatMitVorzeichen},
                       {"1020030111", kFormatMitVorzeichen},
                       {"1010020101", 0},
                       {"1020000201", 1}};
    struct Fall {
        const char* id;
        const char* inhalt;
        const char* hundertstel; // of a pair
        const char* wert;
    };
    const std::vector<Fall> faelle = {
        {"1070020301", "-", nullptr, ""},    {"1070020301", "+", nullptr, ""},
        {"1070020301", "-5", nullptr, "-5"}, {"1020030111", "-", "40", "-0"},
        {"1020030111", "+", "05", "0"},      {"1020030111", "-", "", ""},
        {"1020030111", "-3", "40", "-3"},    {"1010020101", "-", nullptr, "-"}, // a text
        {"1020000201", "+", nullptr, "+"},   {"1030040101", "-", nullptr, "-"}, // no page form holds it
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::string(fall.id) + " " + fall.inhalt);
        // All cases share one page, so hundredths stay from case to case. The third case of the
        // pair therefore writes "" to clear the "05" of the case before it.
        projekt.SetFeldInhalt(kAnlageV, 0, 0, fall.id, fall.inhalt);
        if (fall.hundertstel != nullptr) {
            // The partner's id has the same first eight characters and ends in 12: 1020030111
            // gives 1020030112.
            projekt.SetFeldInhalt(kAnlageV, 0, 0, std::string(fall.id).substr(0, 8) + "12", fall.hundertstel);
        }
        EXPECT_EQ(projekt.GetFeldWertOhneErzeugen(kAnlageV, 0, 0, fall.id), fall.wert);
        EXPECT_EQ(projekt.GetFeldInhalt(kAnlageV, 0, 0, fall.id), fall.inhalt);
    }
    // Exemplar 1 was never created, and the answer is then simply empty.
    EXPECT_EQ(projekt.GetFeldWertOhneErzeugen(kAnlageV, 1, 0, "1070020301"), "");
}
