/*
 * Tests the single rule evaluators and the date range check against a fake main window. The
 * evaluators work on a rule list that must be created first and then filled with RegelAnhaengen;
 * they return 0 or a negative count of the fields at fault. For allOrNone and atLeastOne the bool
 * argument picks the error list: true for area errors, false for project errors. The date check
 * uses no rule list but the page chosen with SetSeite, and returns a difference or an error code.
 */
#include "kalvo2001/checks/plausi.h"
#include "tests/kalvo2001/checks/fakes.h"

#include <gtest/gtest.h>

#include <cstdio>

using namespace kalvo;

namespace {

using Ids = std::vector<std::string>;

class RegelTest : public ::testing::Test {
protected:
    void SetUp() override { plausi.RegelListeErzeugen(); }

    // (message, kind/exemplar/page, component names) of the entries of a list.
    static std::vector<std::string> Meldungen(const FehlerAnzeige::Liste& liste) {
        // Keeps the message texts in list order; tests that care about page or components read the
        // list itself.
        std::vector<std::string> result;
        for (const FehlerSpeicher& f : liste) {
            result.push_back(f.GetMeldung());
        }
        return result;
    }

    testing_support::FakePlausiHauptfenster fenster;
    TKalvoPlausi plausi{fenster};
};

TEST_F(RegelTest, IsFilledUebergehtFehlendeFormulare) {
    plausi.RegelAnhaengen(kAnlageN, 0, 0, "1020000201", "fehlt");
    EXPECT_EQ(plausi.Plausi_isFilled(), 0);
    EXPECT_FALSE(fenster.anzeige.HatProjektFehler());
    EXPECT_FALSE(fenster.projekt.FormularVorhanden(kAnlageN, 0)); // nothing was created
}

// A missing page differs from a missing form: the Mantelbogen exists, so field C on its absent
// page 1 counts as empty and is reported. B and C together give -2.
TEST_F(RegelTest, IsFilledMeldetJedesLeereFeld) {
    fenster.Feld(kMantelbogen, 0, 0, "1010020101", "Name");
    plausi.RegelAnhaengen(kMantelbogen, 0, 0, "1010020101", "A");
    plausi.RegelAnhaengen(kMantelbogen, 0, 0, "1010030101", "B");
    plausi.RegelAnhaengen(kMantelbogen, 0, 1, "1010310101", "C"); // page 1 missing: reads as empty
    EXPECT_EQ(plausi.Plausi_isFilled(), -2);
    ASSERT_EQ(Meldungen(fenster.anzeige.GetProjektFehler()), (Ids{"B", "C"}));
    EXPECT_EQ(fenster.anzeige.GetProjektFehler()[1].GetKomponenten(), (Ids{"_1010310101", "ENDE"}));
    EXPECT_EQ(fenster.anzeige.GetProjektFehler()[1].GetSeite(), 1);
    EXPECT_FALSE(fenster.projekt.FormularSeiteVorhanden(kMantelbogen, 0, 1));
}

// One filled field makes the other two an error. Each gets its own entry with its own message, and
// the result is minus their number.
TEST_F(RegelTest, AllOrNoneMeldetDieLeerenEinzeln) {
    fenster.Feld(kAnlageV, 0, 1, "1070340411", "12");
    plausi.RegelAnhaengen(kAnlageV, 0, 1, "1070340311", "erstes");
    plausi.RegelAnhaengen(kAnlageV, 0, 1, "1070340411", "zweites");
    plausi.RegelAnhaengen(kAnlageV, 0, 1, "1070340412", "drittes");
    EXPECT_EQ(plausi.Plausi_allOrNone(true), -2);
    EXPECT_EQ(Meldungen(fenster.anzeige.GetBereichFehler()), (Ids{"erstes", "drittes"}));
    EXPECT_EQ(fenster.anzeige.GetBereichFehler()[0].GetKomponenten(), (Ids{"_1070340311", "ENDE"}));
    EXPECT_EQ(fenster.anzeige.GetBereichFehler()[1].GetKomponenten(), (Ids{"_1070340412", "ENDE"}));
    EXPECT_FALSE(fenster.anzeige.HatProjektFehler());

    // Evaluating does not use up the rule list: the same three entries give the same result again,
    // this time as project errors.
    EXPECT_EQ(plausi.Plausi_allOrNone(false), -2);
    EXPECT_EQ(Meldungen(fenster.anzeige.GetProjektFehler()), (Ids{"erstes", "drittes"}));
}

TEST_F(RegelTest, AllOrNoneAllesLeerMeldetNichts) {
    plausi.RegelAnhaengen(kAnlageV, 0, 1, "1070340311", "erstes");
    plausi.RegelAnhaengen(kAnlageV, 0, 1, "1070340411", "zweites");
    EXPECT_EQ(plausi.Plausi_allOrNone(true), 0);
    EXPECT_FALSE(fenster.anzeige.HatBereichFehler());
}

TEST_F(RegelTest, AtLeastOneMeldetEinmalMitAllenFeldern) {
    fenster.Feld(kMantelbogen, 0, 1, "1010990101", "x"); // pages 0 and 1 exist
    plausi.RegelAnhaengen(kMantelbogen, 0, 0, "1010000101", "eins");
    plausi.RegelAnhaengen(kMantelbogen, 0, 0, "1010000201", "zwei");
    plausi.RegelAnhaengen(kMantelbogen, 0, 1, "1010310101", "drei");
    // The result counts the three empty fields, although a single error is recorded. That error
    // takes message and page from the last appended entry and the component names from all three.
    EXPECT_EQ(plausi.Plausi_atLeastOne(false), -3);
    ASSERT_EQ(fenster.anzeige.GetProjektFehler().size(), 1u);
    const FehlerSpeicher& f = fenster.anzeige.GetProjektFehler()[0];
    EXPECT_EQ(f.GetMeldung(), "drei");
    EXPECT_EQ(f.GetSeite(), 1);
    EXPECT_EQ(f.GetKomponenten(), (Ids{"_1010000101", "_1010000201", "_1010310101", "ENDE"}));
}

TEST_F(RegelTest, AtLeastOneMitEinemGefuelltenMeldetNichts) {
    fenster.Feld(kMantelbogen, 0, 0, "1010000201", "1", 99999);
    plausi.RegelAnhaengen(kMantelbogen, 0, 0, "1010000101", "eins");
    plausi.RegelAnhaengen(kMantelbogen, 0, 0, "1010000201", "zwei");
    EXPECT_EQ(plausi.Plausi_atLeastOne(true), 0);
    EXPECT_FALSE(fenster.anzeige.HatBereichFehler());
}

// Without the form there is nothing to fill in, so the result is 0 and not -1.
TEST_F(RegelTest, AtLeastOneOhneFormulareMeldetNichts) {
    plausi.RegelAnhaengen(kAnlageFW, 0, 0, "1040040301", "fw");
    EXPECT_EQ(plausi.Plausi_atLeastOne(false), 0);
    EXPECT_FALSE(fenster.anzeige.HatProjektFehler());
}

TEST_F(RegelTest, AtLeastOneMitMehrAls98FeldernLaeuftNichtUeber) {
    for (int i = 0; i < 150; ++i) {
        char id[32];
        // Builds a different id in each round; i = 7 gives 101100701.
        std::snprintf(id, sizeof id, "1011%03d01", i);
        plausi.RegelAnhaengen(kMantelbogen, 0, 0, id, "viele");
    }
    EXPECT_EQ(plausi.Plausi_atLeastOne(true), -150);
    ASSERT_EQ(fenster.anzeige.GetBereichFehler().size(), 1u);
    // 150 field names plus the end marker.
    EXPECT_EQ(fenster.anzeige.GetBereichFehler()[0].GetKomponenten().size(), 151u);
    EXPECT_EQ(fenster.anzeige.GetBereichFehler()[0].GetKomponenten().back(), "ENDE");
}

// The first entry names the needed form, and its own message "nie" is not reported. Of the two
// references one is filled and one is empty, so the result is -1.
TEST_F(RegelTest, NeedsFormNurSolangeDasBenoetigteFormularLeerIst) {
    fenster.Feld(kAnlageSO, 0, 0, "1030530301", "1", 99999);
    plausi.RegelAnhaengen(kAnlageVA, 0, 0, "1120010101", "nie");
    plausi.RegelAnhaengen(kAnlageSO, 0, 0, "1030530301", "verweist");
    plausi.RegelAnhaengen(kAnlageSO, 0, 1, "1030900101", "leer");
    EXPECT_EQ(plausi.Plausi_needsForm(), -1);
    EXPECT_EQ(Meldungen(fenster.anzeige.GetProjektFehler()), (Ids{"verweist"}));

    fenster.anzeige.ProjektFehlerLoeschen();
    // This is not the field named in the first entry; other content in the form is enough to meet
    // the rule.
    fenster.Feld(kAnlageVA, 0, 0, "1120990101", "irgendwas");
    EXPECT_EQ(plausi.Plausi_needsForm(), 0);
    EXPECT_FALSE(fenster.anzeige.HatProjektFehler());
}

TEST_F(RegelTest, NeedsFormZaehltNurFormulareMitInhalt) {
    // The SO page exists but holds only an "_x" field: no content, so nothing is reported.
    fenster.Feld(kAnlageSO, 0, 0, "_x1030000101", "Kopf");
    plausi.RegelAnhaengen(kAnlageVA, 0, 0, "1120010101", "nie");
    plausi.RegelAnhaengen(kAnlageSO, 0, 0, "1030530301", "verweist");
    EXPECT_EQ(plausi.Plausi_needsForm(), 0);
}

// --- von/bis date pairs ---

struct BereichFall {
    const char* name;
    // Field format number: in the cases below 5 goes with eight digits (day, month, year) and 6
    // with four (day, month), which are taken as dates in 2001.
    int vonFormat;
    const char* von;
    int bisFormat;
    const char* bis;
    int code; // the result; below 0 also the message
    // nullptr where code is 0 or more; the test reads it for negative codes alone.
    const char* meldung;
};

constexpr const char* kVonFormat =
    "Interner Fehler in <Plausi_isDateRange>: Falsches Feld-Format im von-Datum!";
constexpr const char* kBisFormat =
    "Interner Fehler in <Plausi_isDateRange>: Falsches Feld-Format im bis-Datum!";

// A valid range returns the difference of the dates written as yyyymmdd numbers, not a number of
// days: 31.12.2001 to 01.01.2002 gives 8870. Equal dates and two empty fields both give 0. An
// impossible date such as 3102 counts as empty, so it gives 0 with an empty bis and -9021 with a
// filled one. Formats 0 and 99999 give -9002 even for empty values, and two wrong formats join
// their messages with a space.
const BereichFall kBereichFaelle[] = {
    {"BeideLeer", 6, "", 6, "", 0, nullptr},
    {"NurBis", 6, "", 6, "0503", -9021, "Ungültiger Datumsbereich! Der von-Wert fehlt!"},
    {"NurVon", 5, "01012001", 5, "", -9022, "Ungültiger Datumsbereich! Der bis-Wert fehlt!"},
    {"VonNachBis", 5, "15032001", 5, "14032001", -9023,
     "Ungültiger Datumsbereich! Der von-Wert ist größer als der bis-Wert!"},
    {"Gleich", 5, "15032001", 5, "15032001", 0, nullptr},
    {"Abstand", 6, "0101", 6, "0201", 1, nullptr},
    {"UngueltigesVonMitLeeremBis", 6, "3102", 6, "", 0, nullptr},
    {"UngueltigesVonMitBis", 6, "3102", 6, "0103", -9021, "Ungültiger Datumsbereich! Der von-Wert fehlt!"},
    {"GemischteFormate", 6, "3112", 5, "01012002", 20020101 - 20011231, nullptr},
    {"VonFormatFalsch", 0, "", 6, "", -9002, kVonFormat},
    {"BisFormatFalsch", 6, "", 99999, "", -9002, kBisFormat},
    {"BeideFormateFalsch", 0, "", 0, "", -9002,
     "Interner Fehler in <Plausi_isDateRange>: Falsches Feld-Format im von-Datum! Interner Fehler in "
     "<Plausi_isDateRange>: Falsches Feld-Format im bis-Datum!"},
};

class DatumsbereichTest : public ::testing::TestWithParam<BereichFall> {};

TEST_P(DatumsbereichTest, ErgebnisUndMeldung) {
    const BereichFall& fall = GetParam();
    testing_support::FakePlausiHauptfenster fenster;
    TKalvoPlausi plausi(fenster);
    fenster.Feld(kMantelbogen, 0, 3, "1011020111", fall.von, fall.vonFormat);
    fenster.Feld(kMantelbogen, 0, 3, "1011020112", fall.bis, fall.bisFormat);
    // The check is given just the first eight digits of the id and appends 11 for von and 12 for
    // bis; form, exemplar and page come from this call.
    plausi.SetSeite(kMantelbogen, 0, 3);

    EXPECT_EQ(plausi.Plausi_isDateRange("10110201"), fall.code);
    if (fall.code < 0) {
        EXPECT_EQ(plausi.GetMeldung(), fall.meldung);
        ASSERT_EQ(fenster.anzeige.GetBereichFehler().size(), 1u);
        const FehlerSpeicher& f = fenster.anzeige.GetBereichFehler()[0];
        EXPECT_EQ(f.GetMeldung(), fall.meldung);
        // The error marks the von field even when the bis value is the one at fault.
        EXPECT_EQ(f.GetKomponenten(), (Ids{"_1011020111", "ENDE"}));
        EXPECT_EQ(f.GetSeite(), 3);
    } else {
        EXPECT_FALSE(fenster.anzeige.HatBereichFehler());
    }
    EXPECT_TRUE(fenster.dienste.messages.empty());
}

// The case name becomes part of the test name, so it must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Faelle, DatumsbereichTest, ::testing::ValuesIn(kBereichFaelle),
                         [](const ::testing::TestParamInfo<BereichFall>& info) { return info.param.name; });

// Neither field exists beforehand, so the format query fails once for von and once for bis. That
// makes two messages from the main window and the result -9002.
TEST(Datumsbereich, FeldOhneFormatMeldetDasHauptfenster) {
    testing_support::FakePlausiHauptfenster fenster;
    TKalvoPlausi plausi(fenster);
    plausi.SetSeite(kAnlageN, 0, 1);
    EXPECT_EQ(plausi.Plausi_isDateRange("10205404"), -9002);
    EXPECT_EQ(fenster.dienste.texts(),
              (Ids{"interner Fehler in 'TKalvoAppForm::GetFeldFormat', Feld wurde nicht gefunden",
                   "interner Fehler in 'TKalvoAppForm::GetFeldFormat', Feld wurde nicht gefunden"}));
    // The format query creates the page and both fields.
    EXPECT_TRUE(fenster.projekt.FormularSeiteVorhanden(kAnlageN, 0, 1));
}

TEST(Datumsbereich, FalscheIdLaenge) {
    testing_support::FakePlausiHauptfenster fenster;
    TKalvoPlausi plausi(fenster);
    plausi.SetSeite(kMantelbogen, 0, 3);
    // Seven digits plus the appended 11 make a nine-digit id, 101102011, which is rejected with
    // -9001.
    EXPECT_EQ(plausi.Plausi_isDateRange("1011020"), -9001);
    EXPECT_EQ(plausi.GetMeldung(), "Interner Fehler: Feld-ID ist nicht 10-stellig!");
    ASSERT_EQ(fenster.anzeige.GetBereichFehler().size(), 1u);
    EXPECT_EQ(fenster.anzeige.GetBereichFehler()[0].GetKomponenten(), (Ids{"_101102011", "ENDE"}));
}

} // namespace
