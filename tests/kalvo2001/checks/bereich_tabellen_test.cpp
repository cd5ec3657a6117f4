#include "kalvo2001/checks/bereich_tabellen.h"
#include "kalvo2001/data/define.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>

namespace kalvo {
namespace {

std::size_t Eintraege(const BereichSeite& seite) {
    std::size_t anzahl = 0;
    for (const BereichGruppe& gruppe : seite.gruppen) {
        anzahl += gruppe.size();
    }
    return anzahl;
}

bool NurZiffern(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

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

struct SeitenZahl {
    int formular;
    int seite;
    std::size_t datumsBereiche;
    std::size_t gruppen;
    std::size_t eintraege;
};

TEST(BereichTabelle, CountsPerPageOutsideTheAnlageKinder) {
    const SeitenZahl erwartet[] = {
        {kMantelbogen, 1, 1, 0, 0},      {kMantelbogen, 2, 1, 5, 14}, {kMantelbogen, 3, 3, 5, 18},
        {kAnlageN, 0, 0, 13, 26},        {kAnlageN, 1, 1, 1, 2},      {kAnlageNEhefrau, 0, 0, 13, 26},
        {kAnlageNEhefrau, 1, 1, 1, 2},   {kAnlageKAP, 0, 0, 17, 34},  {kAnlageKAP, 1, 0, 6, 12},
        {kAnlageV, 0, 0, 5, 15},         {kAnlageV, 1, 0, 21, 42},    {kAnlageSO, 1, 2, 5, 18},
        {kAnlageSOEhefrau, 1, 2, 5, 18}, {kAnlageFW, 1, 0, 5, 10},
    };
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
        ASSERT_NE(seite, nullptr);
        EXPECT_EQ(seite->datumsBereiche.size(), zahl.datumsBereiche);
        EXPECT_EQ(seite->gruppen.size(), zahl.gruppen);
        EXPECT_EQ(Eintraege(*seite), zahl.eintraege);
    }
}

TEST(BereichTabelle, PagesWithoutRulesHaveNoEntry) {
    EXPECT_EQ(BereichRegeln(kMantelbogen, 0), nullptr);
    EXPECT_EQ(BereichRegeln(kAnlageSO, 0), nullptr);
    EXPECT_EQ(BereichRegeln(kAnlageFW, 0), nullptr);
    EXPECT_EQ(BereichRegeln(kAnlageAUS, 0), nullptr);
    EXPECT_EQ(BereichRegeln(kAnlageAUS, 1), nullptr);
    EXPECT_EQ(BereichRegeln(kAnlageKinder, 26), nullptr);
}

TEST(BereichTabelle, IdsArePrefixesOfEightAndFieldsOfTenDigitsUniqueOnTheirPage) {
    for (const BereichSeite& seite : BereichTabelle()) {
        SCOPED_TRACE(testing::Message() << "kind " << seite.formular << " page " << seite.seite);
        std::set<std::string> praefixe;
        for (const std::string& praefix : seite.datumsBereiche) {
            EXPECT_EQ(praefix.size(), 8u) << praefix;
            EXPECT_TRUE(NurZiffern(praefix)) << praefix;
            EXPECT_TRUE(praefixe.insert(praefix).second) << praefix;
        }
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
    std::size_t betraege = 0;
    std::size_t andere = 0;
    for (const BereichSeite& seite : BereichTabelle()) {
        for (const BereichGruppe& gruppe : seite.gruppen) {
            const bool betrag = gruppe.size() == 2 && gruppe[0].feldId.ends_with("11") &&
                                gruppe[1].feldId == gruppe[0].feldId.substr(0, 8) + "12";
            if (betrag) {
                ++betraege;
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
        ASSERT_LE(fall.gruppe, seite->gruppen.size());
        const BereichGruppe& gruppe = seite->gruppen[fall.gruppe - 1];
        ASSERT_LE(fall.eintrag, gruppe.size());
        EXPECT_EQ(gruppe[fall.eintrag - 1].feldId, fall.feldId);
        EXPECT_EQ(gruppe[fall.eintrag - 1].meldung, fall.meldung);
    }
}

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

TEST(BereichKinder, CountsPerPageAndInAll) {
    const std::size_t sektion[] = {24, 12, 6, 28, 22, 6}; // sections 2 to 7
    EXPECT_EQ(KinderDatumsBereiche(0).size(), 20u);
    EXPECT_EQ(KinderDatumsBereiche(1).size(), 12u);
    std::size_t summe = 32;
    for (int seite = 2; seite <= 25; ++seite) {
        SCOPED_TRACE(seite);
        EXPECT_EQ(KinderDatumsBereiche(seite).size(), sektion[(seite - 2) % 6]);
        summe += KinderDatumsBereiche(seite).size();
    }
    EXPECT_EQ(summe, 424u);
    EXPECT_TRUE(KinderDatumsBereiche(26).empty());
    EXPECT_TRUE(KinderDatumsBereiche(-1).empty());
}

TEST(BereichKinder, SideBySidePagesRunTheChildrenPerField) {
    const std::vector<std::string> seite0 = KinderDatumsBereiche(0);
    EXPECT_EQ(std::vector<std::string>(seite0.begin(), seite0.begin() + 5),
              (std::vector<std::string>{"10500703", "20500703", "30500703", "40500703", "10500704"}));
    EXPECT_EQ(seite0.back(), "40502610");
    EXPECT_EQ(seite0[12], "10502609");
    const std::vector<std::string> seite1 = KinderDatumsBereiche(1);
    EXPECT_EQ(seite1.front(), "10503903");
    EXPECT_EQ(seite1[4], "10504803");
    EXPECT_EQ(seite1.back(), "40504806");
}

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
        ASSERT_FALSE(praefixe.empty());
        EXPECT_EQ(praefixe.front(), fall.erster);
        EXPECT_EQ(praefixe.back(), fall.letzter);
    }
}

TEST(BereichKinder, SectionFiveRunsItsLinesInTableOrderWithoutLine112) {
    const std::vector<std::string> praefixe = KinderDatumsBereiche(5);
    const std::vector<std::string> anfaenge = {"10511001", "10511401", "10510601", "10510801", "10511801"};
    for (std::size_t i = 0; i < anfaenge.size(); ++i) {
        EXPECT_EQ(praefixe[i * 4], anfaenge[i]);
    }
    for (const std::string& praefix : praefixe) {
        EXPECT_NE(praefix.substr(3, 3), "112") << praefix;
    }
}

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
