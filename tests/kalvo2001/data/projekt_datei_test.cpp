// Writer and reader of the "[Vordruck]" sections, on texts.
#include "kalvo2001/data/open_save.h"

#include "tests/support/fake_hauptfenster.h"

#include <gtest/gtest.h>
#include <map>

using namespace kalvo;

namespace {

// The text for an empty project must be exactly this header plus the end line, so its spelling and
// the path in it are fixed by the first test below. Sections go between it and "[Ende Projekt]".
const std::string kKopf = "Kalventorianum 2001\n[Projekt]\nProjektname=/p/a.01\nVersion=0.1.0.0\n[Optionen]\n"
                          "letztesFormular=0\n[Ende Optionen]\n";

// Tests fill projekt directly or read text into it, then compare the written sections or the
// stored fields. One Projekt serves a whole test, so a test that reads again calls Neu() first;
// otherwise earlier content could hide a faulty reading.
class ProjektDateiTest : public ::testing::Test {
protected:
    // Frames the sections with header and end line, so that Laden gets a whole project text. It
    // does not empty the project beforehand.
    void Lade(const std::string& abschnitte) {
        const std::string text = kKopf + abschnitte + "[Ende Projekt]\n";
        ZeilenLeser leser(text);
        projekt.Laden(leser);
    }

    // Speichern gives the sections alone, without header or end line, so the result can go
    // straight back into Lade.
    std::string Abschnitte() {
        std::string text;
        projekt.Speichern(text);
        return text;
    }

    std::size_t AnzahlSeiten() const { return projekt.Seiten().size(); }

    // Every non-empty field: page and id with its content.
    std::map<std::string, std::string> Felder() const {
        // Keys look like "10/0/0 1070010101": form kind, exemplar, page, then the id. The map
        // sorts by key, so a comparison says nothing about the order of the fields on their page.
        std::map<std::string, std::string> felder;
        for (const auto& seite : projekt.Seiten()) {
            for (const Feld& feld : seite->Felder()) {
                if (!feld.GetInhalt().empty()) {
                    felder[std::to_string(seite->GetFormularId()) + "/" +
                           std::to_string(seite->GetExemplar()) + "/" + std::to_string(seite->GetSeite()) +
                           " " + feld.GetId()] = feld.GetInhalt();
                }
            }
        }
        return felder;
    }

    // projekt is built from define and fenster, and openSave from projekt, so the declarations
    // must keep this order.
    Define define;
    testing_support::FakeHauptfenster fenster;
    Projekt projekt{define, fenster};
    OpenSave openSave{projekt};
};

std::string SchlechteZeile(const std::string& zeile) {
    return "Zeile: \n" + zeile + "\nkonnte nicht korrekt ausgewertet werden!";
}

} // namespace

TEST_F(ProjektDateiTest, NewProjectIsWrittenWithoutSections) {
    EXPECT_EQ(openSave.ProjektText("/p/a.01"), kKopf + "[Ende Projekt]\n");
}

// One filled page is enough for the whole exemplar to be written: pages 1 to 3 hold nothing and
// still get their "_Seite=" lines.
TEST_F(ProjektDateiTest, WritesEveryExistingPageOfAnExemplarWithContent) {
    for (int seite = 0; seite < 4; ++seite) {
        projekt.FormularSeiteVorhandenUndErzeugen(0, 0, seite);
    }
    projekt.SetFeldInhalt(0, 0, 0, "1010000401", "Meier");
    // A field with empty content gets no line, which is why this id does not appear in the
    // expected text.
    projekt.SetFeldInhalt(0, 0, 0, "1010000501", "");
    EXPECT_EQ(Abschnitte(),
              "[Vordruck]\nName=Mantelbogen\nFach=0\n_Seite=0\n1010000401 Meier\n_Seite=1\n_Seite=2\n"
              "_Seite=3\n[Ende Vordruck]\n");
}

TEST_F(ProjektDateiTest, ExemplarsWithoutContentAreLeftOut) {
    // An "_x" field alone does not count as content, so this exemplar is left out just like the
    // empty page created next.
    projekt.SetFeldInhalt(kAnlageV, 0, 0, "_xV_Name___N", "Meier");
    projekt.FormularSeiteVorhandenUndErzeugen(kAnlageGSE, 0, 0);
    EXPECT_EQ(Abschnitte(), "");
}

// In memory the ids of the wife's form start with 5, in the file with 1: 5060030101 is written as
// 1060030101. Both sections then carry the same id, and only the "Name=" line tells the reader
// whether to turn the digit back.
TEST_F(ProjektDateiTest, WifesIdsAreWrittenWithTheOutsidePersonDigit) {
    projekt.SetFeldInhalt(kAnlageAUSEhefrau, 0, 0, "5060030101", "x");
    projekt.SetFeldInhalt(kAnlageAUS, 0, 0, "1060030101", "y");
    const std::string text = Abschnitte();
    EXPECT_NE(text.find("Name=Anlage AUS (Ehefrau)\nFach=0\n_Seite=0\n1060030101 x\n"), std::string::npos);
    EXPECT_NE(text.find("Name=Anlage AUS (Stpfl./Ehemann)\nFach=0\n_Seite=0\n1060030101 y\n"),
              std::string::npos);

    projekt.Neu();
    Lade(text);
    EXPECT_EQ(projekt.GetFeldInhalt(kAnlageAUSEhefrau, 0, 0, "5060030101"), "x");
    EXPECT_EQ(projekt.GetFeldInhalt(kAnlageAUS, 0, 0, "1060030101"), "y");
}

// Covers plain ten-digit ids, the same with "_" or "_x" before them, and a jump id of 22
// characters. Each shape has its own length, so the reader must know the shape before it can tell
// where the content starts.
TEST_F(ProjektDateiTest, FieldLinesOfEveryIdShape) {
    Lade("[Vordruck]\nName=Anlage Kinder\nFach=1\n_Seite=0\n"
         "_x00jump_tbsKINDER_S21 <Inhalt>\n"
         "1050100101    Anna  \t\n"
         "_x1051130101 50\n"
         "[Ende Vordruck]\n"
         "[Vordruck]\nName=Mantelbogen\nFach=0\n_Seite=0\n_1010040201 ev.\n_1010000501 12/345/67890\n"
         "[Ende Vordruck]\n");
    EXPECT_EQ(projekt.GetFeldInhalt(kAnlageKinder, 1, 0, "_x00jump_tbsKINDER_S21"), "<Inhalt>");
    // The blanks before the content and the blanks and tab after it are dropped.
    EXPECT_EQ(projekt.GetFeldInhalt(kAnlageKinder, 1, 0, "1050100101"), "Anna");
    EXPECT_EQ(projekt.GetFeldInhalt(kAnlageKinder, 1, 0, "_x1051130101"), "50");
    EXPECT_EQ(projekt.GetFeldInhalt(0, 0, 0, "_1010040201"), "ev.");
    EXPECT_EQ(projekt.GetFeldInhalt(0, 0, 0, "_1010000501"), "12/345/67890");
    // Exemplar 0 of the Kinder was created empty, so the exemplars run without gaps.
    EXPECT_TRUE(projekt.FormularSeiteVorhanden(kAnlageKinder, 0, 0));
    EXPECT_TRUE(fenster.dienste.messages.empty());
}

// A line break inside a content would split its line in the file. After the round trip
// "zwei\nZeilen\r\n" is "zwei Zeilen": the inner break has become one blank and the one at the end
// is gone.
TEST_F(ProjektDateiTest, ContentsComeBackWholeWithoutLeadingBlanks) {
    const std::string lang(5000, 'x');
    projekt.SetFeldInhalt(kAnlageSO, 0, 1, "1030300101", "   links");
    projekt.SetFeldInhalt(kAnlageSO, 0, 1, "1030400101", lang);
    projekt.SetFeldInhalt(kAnlageSO, 0, 1, "1030500101", "zwei\nZeilen\r\n");
    const std::string text = Abschnitte();
    projekt.Neu();
    Lade(text);
    EXPECT_EQ(projekt.GetFeldInhalt(kAnlageSO, 0, 1, "1030300101"), "links");
    EXPECT_EQ(projekt.GetFeldInhalt(kAnlageSO, 0, 1, "1030400101"), lang);
    EXPECT_EQ(projekt.GetFeldInhalt(kAnlageSO, 0, 1, "1030500101"), "zwei Zeilen");
    // The line break never became a field of its own.
    EXPECT_FALSE(projekt.Seiten().back()->HatFeld("Zeilen"));
    // Only page 1 was filled; reading it also creates page 0 of the exemplar.
    EXPECT_TRUE(projekt.FormularSeiteVorhanden(kAnlageSO, 0, 0));
}

// A bad name, exemplar or page leaves the target of the following fields unclear, so the rest of
// the section is skipped up to its end. Order matters too: "Fach=" needs a name before it, and a
// field needs a page.
TEST_F(ProjektDateiTest, BadLinesSkipTheRestOfTheirSection) {
    struct Fall {
        const char* name;
        std::string abschnitt;
        std::string schlechteZeile;
    };
    const Fall faelle[] = {
        {"unknown form", "Name=ESt 1 A\nFach=0\n_Seite=0\n1010000401 a\n", "Name=ESt 1 A"},
        {"exemplar too high", "Name=Anlage Kinder\nFach=3\n_Seite=0\n1050100101 a\n", "Fach=3"},
        {"negative exemplar", "Name=Anlage V\nFach=-1\n_Seite=0\n1070010101 a\n", "Fach=-1"},
        {"page too high", "Name=Anlage VL (Ehefrau)\nFach=0\n_Seite=1\n1020010101 a\n", "_Seite=1"},
        {"exemplar not a number", "Name=Anlage V\nFach=eins\n_Seite=0\n1070010101 a\n", "Fach=eins"},
        {"page not a number", "Name=Anlage V\nFach=0\n_Seite=1x\n1070010101 a\n", "_Seite=1x"},
        {"huge number", "Name=Anlage V\nFach=99999999999999\n_Seite=0\n", "Fach=99999999999999"},
        {"exemplar before name", "Fach=0\nName=Anlage V\n_Seite=0\n1070010101 a\n", "Fach=0"},
        {"field before page", "Name=Anlage V\nFach=0\n1070010101 a\n_Seite=0\n", "1070010101 a"},
        {"name changed below the page", "Name=Anlage V\nFach=5\n_Seite=1\nName=Mantelbogen\n1070010101 a\n",
         "1070010101 a"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        projekt.Neu();
        fenster.dienste.messages.clear();
        // The second section is correct and must arrive in each case, which shows that the
        // skipping stops at the section's end.
        Lade("[Vordruck]\n" + fall.abschnitt + "[Ende Vordruck]\n" +
             "[Vordruck]\nName=Anlage KAP\nFach=0\n_Seite=1\n1030100101 danach\n[Ende Vordruck]\n");
        EXPECT_EQ(fenster.dienste.texts(), std::vector<std::string>{SchlechteZeile(fall.schlechteZeile)});
        // The reading call that creates no page is used, so that the check itself cannot add the
        // page it looks for.
        EXPECT_EQ(projekt.GetFeldInhaltOhneErzeugen(kAnlageKAP, 0, 1, "1030100101"), "danach");
        for (const auto& seite : projekt.Seiten()) {
            EXPECT_TRUE(define.IstGueltig(seite->GetFormularId(), seite->GetExemplar(), seite->GetSeite()));
            // No page of Anlage V may remain, not even in the last case, where "Fach=5" and
            // "_Seite=1" were accepted before the name changed: those lines alone leave no page
            // behind.
            EXPECT_NE(seite->GetFormularId(), kAnlageV);
        }
    }
}

// Fields are stored as their lines are read and are not taken back: page 7 is refused, "vorher"
// stays, and "nachher" falls into the skipped rest.
TEST_F(ProjektDateiTest, WhatCameBeforeABadLineStays) {
    Lade("[Vordruck]\nName=Anlage V\nFach=0\n_Seite=0\n1070010101 vorher\n_Seite=7\n1070020101 nachher\n"
         "[Ende Vordruck]\n");
    EXPECT_EQ(projekt.GetFeldInhaltOhneErzeugen(kAnlageV, 0, 0, "1070010101"), "vorher");
    EXPECT_EQ(projekt.GetFeldInhaltOhneErzeugen(kAnlageV, 0, 0, "1070020101"), "");
    EXPECT_EQ(fenster.dienste.texts(), std::vector<std::string>{SchlechteZeile("_Seite=7")});
}

TEST_F(ProjektDateiTest, CutOffAndGarbageInputNeverLeavesTheRanges) {
    // A section cut off by the next one, by the end of the project and by the end of the text.
    Lade("[Vordruck]\nName=Anlage V\nFach=0\n_Seite=0\n1070010101 a\n"
         "[Vordruck]\nName=Anlage FW\nFach=8\n_Seite=1\n1040100101 b\n"
         "\n   \nkurz\n\x01\x02\xFF\n");
    EXPECT_EQ(projekt.GetFeldInhaltOhneErzeugen(kAnlageV, 0, 0, "1070010101"), "a");
    EXPECT_EQ(projekt.GetFeldInhaltOhneErzeugen(kAnlageFW, 8, 1, "1040100101"), "b");
    EXPECT_EQ(projekt.LetztesExemplar(kAnlageFW), 8);
    // "Fach=8" with "_Seite=1" must leave no gaps: exemplars 0 to 7 are created before it, and
    // page 0 in exemplar 8 as well.
    for (int e = 0; e <= 8; ++e) {
        EXPECT_TRUE(projekt.FormularSeiteVorhanden(kAnlageFW, e, 0)) << e;
    }

    projekt.Neu();
    // Lade would add the end line, so the reader is called directly on a text that stops in the
    // middle of a line. The last field still counts.
    const std::string text = "[Vordruck]\nName=Anlage KAP\nFach=0\n_Seite=0\n1030100101 x";
    ZeilenLeser leser(text);
    projekt.Laden(leser);
    EXPECT_EQ(projekt.GetFeldInhaltOhneErzeugen(kAnlageKAP, 0, 0, "1030100101"), "x");
}

// Length is limited only in what the user sees: the message about the bad name stays below 400
// characters, while the three million characters of the field are kept.
TEST_F(ProjektDateiTest, HugeLinesAreReadWholeAndShownCut) {
    const std::string riesig(3'000'000, 'A');
    Lade("[Vordruck]\nName=" + riesig +
         "\n[Ende Vordruck]\n[Vordruck]\nName=Anlage V\nFach=0\n_Seite=0\n1070010101 " + riesig +
         "\n[Ende Vordruck]\n");
    ASSERT_EQ(fenster.dienste.messages.size(), 1u);
    EXPECT_LT(fenster.dienste.messages[0].text.size(), 400u);
    EXPECT_EQ(projekt.GetFeldInhaltOhneErzeugen(kAnlageV, 0, 0, "1070010101").size(), riesig.size());
}

// Unlike a bad "Fach=" or "_Seite=", a bad id leaves the current page known. So only its own line
// is lost, and the fields after it, on this page and the next, still arrive.
TEST_F(ProjektDateiTest, AFieldIdOfNoShapeTheWriterGivesGetsTheMessageAndOnlyItsLineIsDropped) {
    const std::vector<std::string> schlechte = {
        "   1010000401 verschoben",    // nine digits in the id's place
        "12345 kurz",                  // a short id, with the content after a blank
        "1 2 3 4 5 6 mit Blanks",      // blanks inside
        "1070010101X angehaengt",      // eleven characters
        "[Ende      Vordruck]",        // would be written back as the section's end
        "_101000040 kurz",             // "_" and nine digits
        "_1010000401X zu lang",        // "_" and eleven characters
        "_xAB kurz",                   // "_x" and two
        "_x00jump_tbX zwoelf",         // a jump id must have 22 characters
        "_x00jump_tbsKINDER_S2  kurz", // 21
        "_xV_Name_N-  Strich",         // a character no name holds
        "           ohne Id",          // no id at all
        "ÄÖÜ1000401 Umlaute",          // letters in the id's place
    };
    for (const std::string& zeile : schlechte) {
        SCOPED_TRACE(zeile);
        projekt.Neu();
        fenster.dienste.messages.clear();
        // The empty line after the bad one must pass without a message of its own.
        Lade("[Vordruck]\nName=Anlage V\nFach=0\n_Seite=0\n1070010101 vorher\n" + zeile +
             "\n\n_xV_Name___N Kopf\n1070020101 nachher\n_Seite=1\n1070400111 1\n[Ende Vordruck]\n");
        EXPECT_EQ(fenster.dienste.texts(), std::vector<std::string>{SchlechteZeile(zeile)});
        EXPECT_EQ(Felder(), (std::map<std::string, std::string>{{"10/0/0 1070010101", "vorher"},
                                                                {"10/0/0 _xV_Name___N", "Kopf"},
                                                                {"10/0/0 1070020101", "nachher"},
                                                                {"10/0/1 1070400111", "1"}}));
    }
}

// The text has three bad lines: a short id, an id that is too long and an unknown form name. Only
// the first is reported, but the good fields a, b and c all arrive.
TEST_F(ProjektDateiTest, OneReadingShowsTheBadLineMessageForItsFirstBadLineOnly) {
    const std::string text = "[Vordruck]\nName=Anlage V\nFach=0\n_Seite=0\n12345 kurz\n1070010101 a\n"
                             "_1010000401X zu lang\n1070020101 b\n[Ende Vordruck]\n[Vordruck]\nName=ESt 1 A\n"
                             "[Ende Vordruck]\n[Vordruck]\nName=Anlage V\nFach=1\n_Seite=0\n1070010101 c\n"
                             "[Ende Vordruck]\n";
    // The second round shows that the limit of one message belongs to a single reading and starts
    // afresh with the next.
    for (int lesen = 1; lesen <= 2; ++lesen) {
        SCOPED_TRACE(lesen);
        projekt.Neu();
        fenster.dienste.messages.clear();
        Lade(text);
        EXPECT_EQ(fenster.dienste.texts(), std::vector<std::string>{SchlechteZeile("12345 kurz")});
        EXPECT_EQ(Felder(),
                  (std::map<std::string, std::string>{
                      {"10/0/0 1070010101", "a"}, {"10/0/0 1070020101", "b"}, {"10/1/0 1070010101", "c"}}));
    }
}

// The reader turns the file's person digit 1 into 5 and 2 into 6, and leaves 9 alone. A 5 in the
// file would land on the same field as a 1 and overwrite "aus der Datei", so that line is refused.
TEST_F(ProjektDateiTest, OnTheWifesFormsAnIdWithTheInsidePersonDigitIsNoFileId) {
    Lade("[Vordruck]\nName=Anlage AUS (Ehefrau)\nFach=0\n_Seite=0\n1060030101 aus der Datei\n"
         "5060030101 verdraengt sonst\n2060040101 zwei\n9060050101 neun\n[Ende Vordruck]\n");
    EXPECT_EQ(fenster.dienste.texts(),
              std::vector<std::string>{SchlechteZeile("5060030101 verdraengt sonst")});
    EXPECT_EQ(Felder(), (std::map<std::string, std::string>{{"9/0/0 5060030101", "aus der Datei"},
                                                            {"9/0/0 6060040101", "zwei"},
                                                            {"9/0/0 9060050101", "neun"}}));
}

TEST_F(ProjektDateiTest, EveryFieldThatIsReadIsWrittenBackIdentically) {
    Lade(
        "[Vordruck]\nName=Mantelbogen\nFach=0\n_Seite=0\n1010000401 Finanzamt\n_1010040201   ev. \n"
        "_1010000501 12/345/67890\n   1010000601 verschoben\n[Ende      Vordruck]\n1010020101 danach\n"
        "[Ende Vordruck]\n[Vordruck]\nName=Anlage Kinder\nFach=0\n_Seite=0\n_x00jump_tbsKINDER_S21 <Inhalt>\n"
        "_x1051130101 50\n1050010101 Anna\r=[Ende Vordruck]\n[Ende Vordruck]\n");
    const auto gelesen = Felder();
    // Four fields of the Mantelbogen and three of the Anlage Kinder. The shifted id and the "[Ende
    // Vordruck]" line are refused, the latter because writing it back could end the section early.
    EXPECT_EQ(gelesen.size(), 7u);
    // The lone "\r" has become a blank. Kept as a break, it could put "=[Ende Vordruck]" on a line
    // of its own.
    EXPECT_EQ(gelesen.at("1/0/0 1050010101"), "Anna =[Ende Vordruck]"); // as the writer gives it
    const std::string text = Abschnitte();
    projekt.Neu();
    Lade(text);
    EXPECT_EQ(Felder(), gelesen);
}
