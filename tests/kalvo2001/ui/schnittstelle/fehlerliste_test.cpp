/*
 * Checks how a module's result text is cut into tokens, how a token becomes a number, and how the
 * number and field id of an entry lead to a form, an exemplar, a page and a field. The free
 * functions are tested alone. The fixture tests run a Schnittstelle over a fake window: they place
 * pages in its project, hand over a code and a text or a single number and id, and then read the
 * window's error list and messages. Part of the mapping depends on which pages the project holds,
 * so the pages come before the call.
 */
#include "kalvo2001/ui/schnittstelle/schnittstelle.h"
#include "tests/kalvo2001/ui/schnittstelle/fake_schnittstellen_fenster.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <random>
#include <set>
#include <string_view>
#include <vector>

namespace {

using kalvo::Schnittstelle;
using testing_support::FakeSchnittstellenFenster;

// Bars at the start, at the end or in a row yield no empty token, so "|a||||b|" reads like "a|b".
// A blank between two bars does count as a token.
TEST(ErgebnisTokens, SplitsAtBarsCountingARunAsOne) {
    struct Fall {
        const char* text;
        std::vector<std::string> tokens;
    };
    const std::vector<Fall> faelle = {
        {"", {}},
        {"|||", {}},
        {"a", {"a"}},
        {"a|b", {"a", "b"}},
        {"|a||||b|", {"a", "b"}},
        {"a| |b", {"a", " ", "b"}},
        {"x|y|1|1010000401|Meldung mit Leerzeichen|",
         {"x", "y", "1", "1010000401", "Meldung mit Leerzeichen"}},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(kalvo::ErgebnisTokens(fall.text), fall.tokens) << fall.text;
    }
}

// There is no length limit per token, and the token behind the long one is still found.
TEST(ErgebnisTokens, OverlongTokensStayWhole) {
    const std::string lang(100000, 'm');
    const auto tokens = kalvo::ErgebnisTokens("a|" + lang + "|b");
    ASSERT_EQ(tokens.size(), 3u);
    EXPECT_EQ(tokens[1], lang);
}

// The whole token, apart from blanks around it, must be a number from -999999 to 999999. "3x"
// therefore gives 0 and not 3, and "1000000" gives 0 and not a clipped value. A caller cannot tell
// such a token from a real "0".
TEST(TokenZahl, ReadsDecimalWholeNumbersAndCountsEverythingElseAsZero) {
    struct Fall {
        const char* token;
        int zahl;
    };
    for (const Fall& fall : std::vector<Fall>{{"1", 1},
                                              {"12", 12},
                                              {" 3 ", 3},
                                              {"-2", -2},
                                              {"+4", 4},
                                              {"", 0},
                                              {" ", 0},
                                              {"x", 0},
                                              {"3x", 0},
                                              {"1.5", 0},
                                              {"999999", 999999},
                                              {"-999999", -999999},
                                              {"1000000", 0},
                                              {"-1000000", 0},
                                              {"2147483647", 0},
                                              {"-2147483648", 0},
                                              {"99999999999999999999", 0}}) {
        EXPECT_EQ(kalvo::TokenZahl(fall.token), fall.zahl) << fall.token;
    }
}

TEST(KapPraefixe, TheTableHoldsEveryPrefix) {
    EXPECT_EQ(std::vector<std::string_view>(kalvo::kKapPraefixeKurz.begin(), kalvo::kKapPraefixeKurz.end()),
              (std::vector<std::string_view>{"10300", "10301", "10302"}));
    // The 49 eight-character prefixes of the Anlage KAP.
    const std::vector<std::string_view> lang = {
        "10303305", "10303306", "10303307", "10303308", "10303405", "10303406", "10303407",
        "10303408", "10303505", "10303506", "10303805", "10303815", "10303905", "10303915",
        "10304005", "10304006", "10304105", "10304106", "10304203", "10304204", "10304305",
        "10304306", "10304401", "10304402", "10304504", "10304505", "10304603", "10304604",
        "10304903", "10304904", "10304905", "10305603", "10305604", "10305605", "10305703",
        "10305704", "10305705", "10305803", "10305804", "10305805", "10305903", "10305904",
        "10305905", "10306003", "10306004", "10306005", "10306103", "10306104", "10306105"};
    // Checks the list above rather than the table: a prefix dropped from both would otherwise go
    // unnoticed.
    EXPECT_EQ(lang.size(), 49u);
    EXPECT_EQ(std::vector<std::string_view>(kalvo::kKapPraefixeLang.begin(), kalvo::kKapPraefixeLang.end()),
              lang);
}

class Fehlerliste : public ::testing::Test {
protected:
    // Has to stand before schnittstelle, which is constructed from it.
    FakeSchnittstellenFenster fenster;
    // The entry points stay empty because these tests pass codes and texts in directly and call no
    // module.
    Schnittstelle schnittstelle{fenster, fenster, kalvo::Einstiegspunkte{}};

    // A page of an exemplar with one field, so that the project holds it.
    void Seite(int formular, int exemplar, int seite, const std::string& id) {
        fenster.projekt.SetFeldInhalt(formular, exemplar, seite, id, "x");
    }
    const kalvo::FehlerAnzeige::Liste& Eintraege() { return fenster.anzeige.GetProjektFehler(); }
};

// For the Anlagen AUS and VL the number picks the person: "2" with "1060030101" gives the wife's
// form, and the id becomes "5060030101". For Anlage V it counts exemplars from one, so "3" gives
// exemplar 2. For Anlage Kinder "6" gives exemplar 1.
TEST_F(Fehlerliste, MapsTheExamplesOfTheInterface) {
    Seite(kalvo::kAnlageAUS, 0, 0, "1060030101");
    Seite(kalvo::kAnlageAUSEhefrau, 0, 0, "5060030101");
    Seite(kalvo::kAnlageKinder, 1, 0, "2050010101");
    Seite(kalvo::kAnlageV, 2, 0, "1070010101");
    Seite(kalvo::kAnlageVL, 0, 0, "1020230501");
    Seite(kalvo::kAnlageVLEhefrau, 0, 0, "5020230501");
    Seite(kalvo::kAnlageN, 0, 0, "1020230101");
    struct Fall {
        const char* nummer;
        const char* id;
        int formular;
        int exemplar;
        const char* feldId;
    };
    const std::vector<Fall> faelle = {
        {"2", "1060030101", kalvo::kAnlageAUSEhefrau, 0, "5060030101"},
        {"1", "1060030101", kalvo::kAnlageAUS, 0, "1060030101"},
        {"6", "2050010101", kalvo::kAnlageKinder, 1, "2050010101"},
        {"3", "1070010101", kalvo::kAnlageV, 2, "1070010101"},
        {"1", "1020230501", kalvo::kAnlageVL, 0, "1020230501"},
        {"2", "1020230501", kalvo::kAnlageVLEhefrau, 0, "5020230501"},
        {"1", "1020230101", kalvo::kAnlageN, 0, "1020230101"},
        {"1", "1020220101", kalvo::kAnlageN, 0, "1020220101"},
        {"1", "1010000401", kalvo::kMantelbogen, 0, "1010000401"},
    };
    // The page is left unchecked here, since some of these fields, such as "1020220101", were not
    // placed in the project.
    for (const Fall& fall : faelle) {
        const kalvo::FehlerZiel ziel = schnittstelle.FehlerZuordnen(fall.nummer, fall.id);
        EXPECT_EQ(ziel.formular, fall.formular) << fall.nummer << " " << fall.id;
        EXPECT_EQ(ziel.exemplar, fall.exemplar) << fall.nummer << " " << fall.id;
        EXPECT_EQ(ziel.feldId, fall.feldId) << fall.nummer << " " << fall.id;
    }
}

// Number 1 names the taxpayer, but the project holds only the wife's Anlage. Form and id must
// change together, or the entry would name a field that its form does not have.
TEST_F(Fehlerliste, WithoutTheTaxpayersAnlageAnAusErrorGoesToTheWife) {
    Seite(kalvo::kAnlageAUSEhefrau, 0, 0, "5060030101");
    const kalvo::FehlerZiel ziel = schnittstelle.FehlerZuordnen("1", "1060030101");
    EXPECT_EQ(ziel.formular, kalvo::kAnlageAUSEhefrau);
    EXPECT_EQ(ziel.feldId, "5060030101");
}

// Four characters are not enough to tell the forms apart: "1030330501" begins with 10303305 from
// the long KAP table and gives Anlage KAP, while "1030530301" matches neither table and gives
// Anlage SO. An unknown or empty id falls to the Mantelbogen.
TEST_F(Fehlerliste, FormKindsByPrefix) {
    Seite(kalvo::kAnlageSO, 0, 0, "1030530301");
    struct Fall {
        int nummer;
        const char* id;
        int formular;
    };
    for (const Fall& fall : std::vector<Fall>{{1, "1040010101", kalvo::kAnlageFW},
                                              {1, "1080010101", kalvo::kAnlageGSE},
                                              {1, "1030010101", kalvo::kAnlageKAP},
                                              {1, "1030330501", kalvo::kAnlageKAP},
                                              {1, "1030530301", kalvo::kAnlageSO},
                                              {2, "1030530301", kalvo::kAnlageSOEhefrau},
                                              {1, "1120010101", kalvo::kAnlageVA},
                                              {1, "1100010101", kalvo::kAnlageSt},
                                              {1, "9990000000", kalvo::kMantelbogen},
                                              {1, "", kalvo::kMantelbogen}}) {
        EXPECT_EQ(schnittstelle.ErmittleFormularId(fall.nummer, fall.id), fall.formular) << fall.id;
    }
}

// A first digit of 2 to 4 does not change the form by itself. The later digits still separate
// Anlage VL (…230501) from Anlage N (…230101), and the number still picks the person.
TEST_F(Fehlerliste, AContractTwoToFourOfAnlageVlStaysOnAnlageVl) {
    EXPECT_EQ(schnittstelle.ErmittleFormularId(1, "2020230501"), kalvo::kAnlageVL);
    EXPECT_EQ(schnittstelle.ErmittleFormularId(2, "4020230501"), kalvo::kAnlageVLEhefrau);
    EXPECT_EQ(schnittstelle.ErmittleFormularId(1, "2020230101"), kalvo::kAnlageN);
}

// Ids starting with 1010, 1060 or 1020 ignore the number, and those with 1040 or 1080 use the
// number minus one. For 1050 and 4050 the numbers 1 and 4 give 0, 5 gives 1 and 12 gives 2. The 13
// comes back unchanged, so a caller still has to check the result against the project.
TEST_F(Fehlerliste, ExemplarsByPrefix) {
    struct Fall {
        int nummer;
        const char* id;
        int exemplar;
    };
    for (const Fall& fall : std::vector<Fall>{{5, "1010000401", 0},
                                              {5, "1060030101", 0},
                                              {5, "1020010101", 0},
                                              {2, "1040010101", 1},
                                              {3, "1080010101", 2},
                                              {1, "1050010101", 0},
                                              {4, "4050010101", 0},
                                              {5, "1050010101", 1},
                                              {12, "4050010101", 2},
                                              {13, "1050010101", 13},
                                              {2, "1030010101", 1},
                                              {2, "1030610101", 1},
                                              {2, "1030530301", 0}}) {
        EXPECT_EQ(schnittstelle.ErmittleExemplar(fall.nummer, fall.id), fall.exemplar) << fall.id;
    }
}

// The fallback belongs to FehlerZuordnen: "3" means exemplar 2, which is not in the project, so
// the entry goes to exemplar 0 instead of being dropped.
TEST_F(Fehlerliste, AnExemplarOutsideTheTableOrTheProjectFallsBackToTheFirst) {
    Seite(kalvo::kAnlageKinder, 0, 0, "1050010101");
    Seite(kalvo::kAnlageV, 0, 0, "1070010101");
    EXPECT_EQ(schnittstelle.FehlerZuordnen("13", "1050010101").exemplar, 0); // no exemplar 13
    EXPECT_EQ(schnittstelle.FehlerZuordnen("3", "1070010101").exemplar, 0);  // project holds only one
    EXPECT_EQ(schnittstelle.FehlerZuordnen("-4", "1070010101").exemplar, 0);
    EXPECT_EQ(schnittstelle.FehlerZuordnen("x", "1070010101").exemplar, 0);
}

TEST_F(Fehlerliste, ExtremeNumbersNeverOverflow) {
    Seite(kalvo::kAnlageV, 0, 0, "1070010101");
    for (const char* nummer : {"-2147483648", "2147483647", "-2147483647"}) {
        for (const char* id : {"1040010101", "1080010101", "1070010101", "1120010101", "1030010101",
                               "1050010101", "1010000401", "9990000000"}) {
            const kalvo::FehlerZiel ziel = schnittstelle.FehlerZuordnen(nummer, id);
            EXPECT_EQ(ziel.exemplar, 0) << nummer << " " << id;
        }
    }
    // These values skip the token reading and its limit. Subtracting one from INT_MIN would
    // overflow, which is undefined for a signed int, so both extremes must act like 0.
    for (const int n : {INT_MIN, INT_MAX}) {
        for (const char* id : {"1070010101", "1030010101", "1050010101"}) {
            EXPECT_EQ(schnittstelle.ErmittleExemplar(n, id), schnittstelle.ErmittleExemplar(0, id))
                << n << " " << id;
        }
    }
}

// A field found on no page still gets page 0, together with an internal error message.
TEST_F(Fehlerliste, ThePageIsTheFirstThatHoldsTheField) {
    Seite(kalvo::kMantelbogen, 0, 1, "1010310101");
    EXPECT_EQ(schnittstelle.FehlerZuordnen("1", "1010310101").seite, 1);
    EXPECT_EQ(schnittstelle.FehlerZuordnen("1", "1019999999").seite, 0);
    EXPECT_NE(fenster.dienste.texts().back().find("interner Fehler"), std::string::npos);
}

TEST_F(Fehlerliste, OneEvaluationReportsAPageThatCannotBeFoundOnlyOnce) {
    Seite(kalvo::kMantelbogen, 0, 0, "1010020101");
    Seite(kalvo::kAnlageSO, 0, 0, "1030510101");
    // First an entry whose missing page is never reported (Anlage SO of the taxpayer), then a
    // thousand entries that name Mantelbogen fields the project holds nowhere, and a known one.
    std::string text = "a|b|1|1039999901|SO|";
    for (int i = 0; i < 1000; ++i) {
        // Ten characters and the closing NUL: i = 0 gives "1019900000".
        char id[11];
        std::snprintf(id, sizeof id, "10199%05d", i);
        text += "a|b|1|" + std::string(id) + "|Meldung " + std::to_string(i) + "|";
    }
    text += "a|b|1|1010020101|Name|";
    // The messages are not cleared between the rounds, so their count must be 1 and then 2: the
    // limit holds per evaluation, not for the life of the object.
    for (int auswertung = 1; auswertung <= 2; ++auswertung) {
        schnittstelle.Fehlerliste(kalvo::kCodeFehlerliste, text);
        ASSERT_EQ(Eintraege().size(), 1002u);
        for (const auto& eintrag : Eintraege()) {
            EXPECT_EQ(eintrag.GetSeite(), 0);
        }
        // Index 0 is the Anlage SO entry, so the loop's entry i sits at index i + 1.
        EXPECT_EQ(Eintraege()[1].GetKomponenten(), (std::vector<std::string>{"_1019900000", "ENDE"}));
        EXPECT_EQ(Eintraege()[1000].GetMeldung(), "Meldung 999");
        // One message per evaluation, naming the first field whose page was not found.
        ASSERT_EQ(fenster.dienste.messages.size(), static_cast<std::size_t>(auswertung));
        EXPECT_EQ(fenster.dienste.messages.back().text,
                  "interner Fehler: in Projekt::GetFormularSeite konnte Seite nicht ermittelt werden\n"
                  "                  FormularId: 0\n"
                  "                  FeldId:     1019900000");
        fenster.anzeige.ProjektFehlerLoeschen();
    }
}

// The text is a complete group for Anlage V. If it were read, the entry would not land on form 0.
TEST_F(Fehlerliste, Code404GivesOneEntryOnTheMantelbogenWithoutReadingTheText) {
    schnittstelle.Fehlerliste(404, "a|b|1|1070010101|wird nicht gelesen|");
    ASSERT_EQ(Eintraege().size(), 1u);
    const kalvo::FehlerSpeicher& eintrag = Eintraege()[0];
    EXPECT_EQ(eintrag.GetFormular(), 0);
    EXPECT_EQ(eintrag.GetExemplar(), 0);
    EXPECT_EQ(eintrag.GetSeite(), 0);
    EXPECT_EQ(eintrag.GetKomponenten(), (std::vector<std::string>{"_1010000401", "__1010000501", "ENDE"}));
    EXPECT_NE(eintrag.GetMeldung().find("Die eingegebene Steuernummer ist fehlerhaft"), std::string::npos);
    EXPECT_TRUE(fenster.panel.panelSichtbar);
}

// The twelve tokens make two groups of five and a rest of "e" and "f", which is dropped. The
// double bar after "c" counts as one, so "d" is the second token of its group.
TEST_F(Fehlerliste, GroupsOfFiveMakeEntriesAndACutOffGroupNone) {
    Seite(kalvo::kMantelbogen, 0, 0, "1010020101");
    schnittstelle.Fehlerliste(-1, "a|b|1|1010020101|Erste|c||d|1|1010020101|Zweite|e|f");
    ASSERT_EQ(Eintraege().size(), 2u);
    EXPECT_EQ(Eintraege()[0].GetMeldung(), "Erste");
    EXPECT_EQ(Eintraege()[1].GetMeldung(), "Zweite");
    EXPECT_EQ(Eintraege()[0].GetKomponenten(), (std::vector<std::string>{"_1010020101", "ENDE"}));
    EXPECT_TRUE(fenster.panel.panelSichtbar);
}

TEST_F(Fehlerliste, SevenTokensGiveOneEntry) {
    Seite(kalvo::kMantelbogen, 0, 0, "1010020101");
    schnittstelle.Fehlerliste(1010, "a|b|1|1010020101|Meldung|x|y");
    EXPECT_EQ(Eintraege().size(), 1u);
}

// Having no token at all is an error of its own, unlike a group that is cut off: a message appears
// and the error panel stays hidden.
TEST_F(Fehlerliste, ATextWithoutATokenGivesTheInternalErrorAndNoList) {
    for (const char* text : {"", "|||"}) {
        schnittstelle.Fehlerliste(-1, text);
        EXPECT_TRUE(Eintraege().empty());
        EXPECT_EQ(
            fenster.dienste.texts().back(),
            "interner Fehler: Rückgabewert VARNEK Telemodul kann nicht ausgewertet werden!\n Ort: (tok == "
            "NULL)");
        EXPECT_FALSE(fenster.panel.panelSichtbar);
    }
}

TEST_F(Fehlerliste, Code107ShowsItsMessageBeforeTheEntries) {
    Seite(kalvo::kMantelbogen, 0, 0, "1010020101");
    schnittstelle.Fehlerliste(107, "a|b|1|1010020101|Meldung|");
    ASSERT_FALSE(fenster.dienste.messages.empty());
    // rfind with position 0 matches only at the start, so this tests how the message begins.
    EXPECT_EQ(fenster.dienste.messages[0].text.rfind("Es sind so viele Fehler gefunden worden", 0), 0u);
    EXPECT_EQ(Eintraege().size(), 1u);
}

// The number is beyond the limit of TokenZahl and the id has no known prefix, so both fall back:
// Mantelbogen, exemplar 0, page 0. The group still makes one entry.
TEST_F(Fehlerliste, OverlongTokensNeitherCrashNorLandOutsideTheProject) {
    const std::string lang(100000, '7');
    schnittstelle.Fehlerliste(-1, "a|b|" + lang + "|" + lang + "|" + std::string(50000, 'M') + "|");
    ASSERT_EQ(Eintraege().size(), 1u);
    EXPECT_EQ(Eintraege()[0].GetFormular(), kalvo::kMantelbogen);
    EXPECT_EQ(Eintraege()[0].GetExemplar(), 0);
    EXPECT_EQ(Eintraege()[0].GetSeite(), 0);
}

// The two directions swap a leading 5 and 1. An id that starts with anything else, or is empty,
// comes back as it is.
TEST(PersonenZiffer, ConvertsOnlyTheFirstDigit) {
    EXPECT_EQ(Schnittstelle::ErmittleExterneFeldId("5060030101"), "1060030101");
    EXPECT_EQ(Schnittstelle::ErmittleInterneFeldId("1060030101"), "5060030101");
    for (const char* id : {"_1010000501", "", "9010000101", "0010000101"}) {
        EXPECT_EQ(Schnittstelle::ErmittleExterneFeldId(id), id);
        EXPECT_EQ(Schnittstelle::ErmittleInterneFeldId(id), id);
    }
}

} // namespace

namespace {

// A result text of random tokens: digits, bars, ids of every shape, huge and negative numbers,
// control characters and bytes of any value.
std::string ZufallsErgebnis(std::mt19937& zufall) {
    const std::string teile[] = {"|",
                                 "||",
                                 "1",
                                 "2",
                                 "9",
                                 "-7",
                                 "99999999999",
                                 "1060030101",
                                 "5060030101",
                                 "2050010101",
                                 "4020230501",
                                 "1070010101",
                                 "?",
                                 "",
                                 "\x01\x7F\xFF",
                                 "Meldung",
                                 std::string(500, 'm'),
                                 "0000000000",
                                 "107",
                                 " "};
    std::string text;
    // Taking the remainder of the engine's own output keeps the texts the same with every standard
    // library, which the standard's distributions would not promise. A count of 0 gives an empty
    // text.
    const int anzahl = static_cast<int>(zufall() % 40);
    for (int i = 0; i < anzahl; ++i) {
        text += teile[zufall() % std::size(teile)];
        // A bar follows about one piece in three, so pieces often run together into ids and
        // numbers of odd lengths.
        if (zufall() % 3 == 0) {
            text += '|';
        }
    }
    return text;
}

} // namespace

TEST_F(Fehlerliste, RandomResultTextsMapOnlyToPagesThatCanExist) {
    // Two of the pages lie in higher exemplars and one is a second page, so the mapping has more
    // to find than index 0.
    Seite(kalvo::kAnlageAUS, 0, 0, "1060030101");
    Seite(kalvo::kAnlageKinder, 2, 0, "2050010101");
    Seite(kalvo::kAnlageV, 3, 1, "1070010101");
    const kalvo::Define define;
    std::mt19937 zufall(121);
    std::size_t eintraege = 0;
    for (int runde = 0; runde < 500; ++runde) {
        schnittstelle.Fehlerliste(kalvo::kCodeFehlerliste, ZufallsErgebnis(zufall));
        eintraege += Eintraege().size();
        for (const auto& eintrag : Eintraege()) {
            // Asks whether such a page can exist at all, not whether this project holds it.
            ASSERT_TRUE(define.IstGueltig(eintrag.GetFormular(), eintrag.GetExemplar(), eintrag.GetSeite()))
                << eintrag.GetFormular() << " " << eintrag.GetExemplar() << " " << eintrag.GetSeite();
        }
    }
    // Without entries the loop above would check nothing and the test would pass empty.
    EXPECT_GT(eintraege, 100u);
}
