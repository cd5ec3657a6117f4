/*
 * Runs the area check of TKalvoPlausi on one page at a time and pins what it leaves behind. A test
 * fills fields of the fake main window, calls PlausiBereich with kind, exemplar and page, then
 * reads the result from the window: the area error list, the panel and the message boxes. Date
 * formats have to be registered before the check, because a von/bis pair without a format is
 * itself reported as an error. Findings on the page make the check return false, whereas an
 * unknown kind or page only raises a message box and still returns true.
 */
#include "kalvo2001/checks/bereich_tabellen.h"
#include "kalvo2001/checks/fehler_anzeige.h"
#include "kalvo2001/checks/plausi.h"
#include "tests/kalvo2001/checks/fakes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>

namespace kalvo {
namespace {

using testing_support::FakePlausiHauptfenster;

// Shown for a kind the check doesn't know, whatever the page: kind 16 gets it on page 0, kind 99
// on page 1.
const std::string kFalscheId = "Interner Fehler! Falsche Formular-ID in <PlausiBereich>!";
// Shown for a known kind with a page it rejects, such as page 2 of kind 8, where 0 and 1 pass.
// Kinds 2, 5, 6, 9, 14 and 15 don't raise it for the odd pages listed below, for example -2 or 99.
const std::string kFalscheSeite = "Interner Fehler! Falsche Formular-Seite in <PlausiBereich>!";

// (first component name, message) of an error entry.
using Fehler = std::pair<std::string, std::string>;

// A main window with its checker, fresh for every case of a table.
struct Umgebung {
    // Declared before plausi, which is constructed from it: members are initialised in declaration
    // order, so swapping the two would hand over a window that isn't constructed yet.
    FakePlausiHauptfenster fenster;
    TKalvoPlausi plausi{fenster};

    // Flattens the window's area errors into pairs that one EXPECT_EQ can compare, order included.
    // Only the first component is kept, so further names in an entry go unchecked; front() needs
    // at least one component in the entry.
    std::vector<Fehler> BereichFehler() const {
        std::vector<Fehler> fehler;
        for (const FehlerSpeicher& eintrag : fenster.anzeige.GetBereichFehler()) {
            fehler.emplace_back(eintrag.GetKomponenten().front(), eintrag.GetMeldung());
        }
        return fehler;
    }

    // Registers the date format of both fields of every von/bis pair of the page, as showing the
    // page form does.
    void DatumsFormate(int formular, int exemplar, int seite, int format = 6) {
        // A null result means there is nothing to register. A prefix plus 11 is the von field and
        // plus 12 the bis field: 10107901 gives 1010790111 and 1010790112.
        if (const BereichSeite* regeln = BereichRegeln(formular, seite)) {
            for (const std::string& praefix : regeln->datumsBereiche) {
                fenster.projekt.par_FeldFormat(formular, exemplar, seite, praefix + "11", format);
                fenster.projekt.par_FeldFormat(formular, exemplar, seite, praefix + "12", format);
            }
        }
    }

    // Counts the Zoom entries in the fake window's log, which tells one filling of the panel from
    // several.
    int Zooms() const {
        return static_cast<int>(std::count(fenster.protokoll.begin(), fenster.protokoll.end(), "Zoom"));
    }
};

// One call of the check on a page without field contents: kind and page go in, meldung is the
// internal error expected in the message box.
struct DispatchFall {
    int formular;
    int seite;
    std::string meldung; // empty: no internal error
};

// Rows with an empty text must pass silently, the others must raise exactly one message box. Both
// sorts return true and leave the area error list empty, so a caller can't tell a wrong kind or
// page from a page without findings by the return value.
TEST(PlausiBereich, DispatchByKindAndPage) {
    const DispatchFall faelle[] = {
        {0, 0, ""},
        {2, 7, ""},
        {5, 3, ""},
        {6, -2, ""},
        {9, 2, ""},
        {14, 99, ""},
        {15, -1, ""},
        {8, 0, ""},
        {8, 1, ""},
        {11, 0, ""},
        {13, 0, ""},
        {7, 1, ""},
        {10, 0, ""},
        {8, 2, kFalscheSeite},
        {0, 4, kFalscheSeite},
        {0, -1, kFalscheSeite},
        {3, 2, kFalscheSeite},
        {4, 2, kFalscheSeite},
        {7, 2, kFalscheSeite},
        {10, 2, kFalscheSeite},
        {11, 2, kFalscheSeite},
        {12, -1, kFalscheSeite},
        {13, 2, kFalscheSeite},
        {1, 26, kFalscheSeite},
        {1, -1, kFalscheSeite},
        {16, 0, kFalscheId},
        {-1, 0, kFalscheId},
        {-16, 1, kFalscheId},
        {99, 1, kFalscheId},
    };
    for (const DispatchFall& fall : faelle) {
        SCOPED_TRACE(testing::Message() << "kind " << fall.formular << " page " << fall.seite);
        // A new window per row, so the single message counted below can't come from an earlier
        // row.
        auto u = std::make_unique<Umgebung>();
        // Plants an old finding; the check has to remove it even when it then rejects the kind or
        // page.
        u->fenster.anzeige.BereichFehler(0, 0, 0, {"1010020101", "ENDE"}, "alt");

        EXPECT_TRUE(u->plausi.PlausiBereich(fall.formular, 2, fall.seite));

        EXPECT_FALSE(u->fenster.anzeige.HatBereichFehler());
        EXPECT_FALSE(u->fenster.panel.panelSichtbar);
        // HatRegelListe must be false once the check has returned, also after an internal error.
        EXPECT_FALSE(u->plausi.HatRegelListe());
        // The arguments of the call stay readable after the check, rejected ones included. The
        // field format reads -1, as no single field was checked.
        EXPECT_EQ(u->plausi.GetFormular(), fall.formular);
        EXPECT_EQ(u->plausi.GetExemplar(), 2);
        EXPECT_EQ(u->plausi.GetSeite(), fall.seite);
        EXPECT_EQ(u->plausi.GetFeldFormat(), -1);
        if (fall.meldung.empty()) {
            EXPECT_TRUE(u->fenster.dienste.messages.empty());
        } else {
            // ASSERT stops here if no message came, as messages[0] below would then be out of
            // range.
            ASSERT_EQ(u->fenster.dienste.messages.size(), 1u);
            EXPECT_EQ(u->fenster.dienste.messages[0].text, fall.meldung);
            EXPECT_EQ(u->fenster.dienste.messages[0].caption, "Kalventorianum 2001");
            EXPECT_EQ(u->fenster.dienste.messages[0].buttons, platform::Buttons::Ok);
            EXPECT_EQ(u->plausi.GetMeldung(), fall.meldung);
        }
    }
}

// Page 25 still belongs to the Anlage Kinder. The first run passes because its date pairs have
// formats but no contents. With 3112 in the bis field 4051300612 alone the pair fails, and the
// finding names the von field 4051300611.
TEST(PlausiBereich, LastPageOfTheAnlageKinderIsChecked) {
    Umgebung u;
    u.DatumsFormate(kAnlageKinder, 1, 25);
    EXPECT_TRUE(u.plausi.PlausiBereich(kAnlageKinder, 1, 25));
    EXPECT_TRUE(u.fenster.dienste.messages.empty());

    u.fenster.Feld(kAnlageKinder, 1, 25, "4051300612", "3112", 6);
    EXPECT_FALSE(u.plausi.PlausiBereich(kAnlageKinder, 1, 25));
    EXPECT_EQ(u.BereichFehler(),
              (std::vector<Fehler>{{"_4051300611", "Ungültiger Datumsbereich! Der von-Wert fehlt!"}}));
}

TEST(PlausiBereich, DateRangesComeBeforeGroupsAndThePanelIsFilledOnce) {
    Umgebung u;
    u.DatumsFormate(kMantelbogen, 0, 3);
    u.fenster.Feld(kMantelbogen, 0, 3, "1011020111", "1503", 6);
    u.fenster.Feld(kMantelbogen, 0, 3, "1011020112", "1403", 6);
    u.fenster.Feld(kMantelbogen, 0, 3, "1011160101", "Verein");

    EXPECT_FALSE(u.plausi.PlausiBereich(kMantelbogen, 0, 3));

    EXPECT_EQ(u.BereichFehler(),
              (std::vector<Fehler>{
                  {"_1011020111", "Ungültiger Datumsbereich! Der von-Wert ist größer als der bis-Wert!"},
                  {"_1011160201", "Mantelbogen, Zeile 117: 2. Eintrag fehlt!"}}));
    EXPECT_TRUE(u.fenster.panel.panelSichtbar);
    // Two findings give two rows but a single zoom; refreshing the panel per finding would count
    // 2.
    EXPECT_EQ(u.Zooms(), 1);
    ASSERT_EQ(u.fenster.panel.zeilen.size(), 2u);
    EXPECT_EQ(u.fenster.panel.zeilen[0].spalte1, "Fehler in Bereich: ");
    EXPECT_EQ(u.fenster.panel.zeilen[1].spalte2, "Mantelbogen, Zeile 117: 2. Eintrag fehlt!");
    EXPECT_FALSE(u.plausi.HatRegelListe());
}

TEST(PlausiBereich, DateRangeAndGroupOverlapAndBothReport) {
    Umgebung u;
    u.DatumsFormate(kMantelbogen, 0, 2);
    u.fenster.Feld(kMantelbogen, 0, 2, "1010790111", "0103", 6);

    EXPECT_FALSE(u.plausi.PlausiBereich(kMantelbogen, 0, 2));

    EXPECT_EQ(u.BereichFehler(), (std::vector<Fehler>{
                                     {"_1010790111", "Ungültiger Datumsbereich! Der bis-Wert fehlt!"},
                                     {"_1010790112", "Mantelbogen, Zeile 78: 2. Eintrag fehlt!"},
                                     {"_1010790201", "Mantelbogen, Zeile 78: 3. Eintrag fehlt!"},
                                 }));
}

// The two pairs are incomplete in opposite ways, 50306312 without von and 50306315 without bis. A
// check that stopped at the first would lose the second finding. Either way the component named is
// the von field, ending in 11.
TEST(PlausiBereich, EveryDateRangeOfAPageRunsAfterAFailure) {
    Umgebung u;
    u.DatumsFormate(kAnlageSOEhefrau, 0, 1, 5);
    u.fenster.Feld(kAnlageSOEhefrau, 0, 1, "5030631212", "31122001", 5);
    u.fenster.Feld(kAnlageSOEhefrau, 0, 1, "5030631511", "01012001", 5);

    EXPECT_FALSE(u.plausi.PlausiBereich(kAnlageSOEhefrau, 0, 1));

    EXPECT_EQ(u.BereichFehler(), (std::vector<Fehler>{
                                     {"_5030631211", "Ungültiger Datumsbereich! Der von-Wert fehlt!"},
                                     {"_5030631511", "Ungültiger Datumsbereich! Der bis-Wert fehlt!"},
                                 }));
}

// No field is filled, yet the page fails: a date pair needs its format even when it is empty. One
// finding is expected, on the von field, and only part of its message is compared.
TEST(PlausiBereich, DateFieldWithoutFormatIsAnAreaError) {
    Umgebung u;
    EXPECT_FALSE(u.plausi.PlausiBereich(kMantelbogen, 0, 1));
    ASSERT_EQ(u.BereichFehler().size(), 1u);
    EXPECT_EQ(u.BereichFehler()[0].first, "_1010500111");
    EXPECT_NE(u.BereichFehler()[0].second.find("Falsches Feld-Format im von-Datum!"), std::string::npos);
}

// Each Kinder page: a bis date alone in every pair of the page reports every pair, naming its von
// field; the first and last of them carry the child digit of the page.
TEST(PlausiBereich, KinderGeneratorFirstIdsAndCountsPerPage) {
    // anzahl equals the number of date pairs on the page, since each pair fails exactly once.
    struct Fall {
        int seite;
        std::size_t anzahl;
        const char* ersterVon;
        const char* letzterVon;
    };
    // Pages 0 and 1 run from child 1 to child 4, as the first digits of their ids show. In the
    // rows from page 2 on, six pages belong to one child: the digit is (page - 2) / 6 + 1 in whole
    // numbers, so page 18 gives 16 / 6 + 1 = 3. Pages at the same place in such a block share
    // their count, as 2, 8, 14 and 20 do with 24.
    const Fall faelle[] = {
        {0, 20, "1050070311", "4050261011"},  {1, 12, "1050390311", "4050480611"},
        {2, 24, "1051000111", "1051021211"},  {3, 12, "1051040111", "1051041211"},
        {4, 6, "1051200111", "1051200611"},   {5, 28, "1051100111", "1051181211"},
        {6, 22, "1051220111", "1051280611"},  {7, 6, "1051300111", "1051300611"},
        {8, 24, "2051000111", "2051021211"},  {11, 28, "2051100111", "2051181211"},
        {14, 24, "3051000111", "3051021211"}, {18, 22, "3051220111", "3051280611"},
        {20, 24, "4051000111", "4051021211"}, {25, 6, "4051300111", "4051300611"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.seite);
        Umgebung u;
        // The prefixes come from the generator itself; the fixed counts and ids in the table are
        // what would expose a wrong prefix list.
        for (const std::string& praefix : KinderDatumsBereiche(fall.seite)) {
            // The von field stays empty but still gets format 6, as a missing format would lead to
            // a different message.
            u.fenster.Feld(kAnlageKinder, 2, fall.seite, praefix + "11", "", 6);
            u.fenster.Feld(kAnlageKinder, 2, fall.seite, praefix + "12", "0101", 6);
        }

        EXPECT_FALSE(u.plausi.PlausiBereich(kAnlageKinder, 2, fall.seite));

        const std::vector<Fehler> fehler = u.BereichFehler();
        // front() and back() below need a list that isn't empty, so a wrong count ends the test
        // here.
        ASSERT_EQ(fehler.size(), fall.anzahl);
        EXPECT_EQ(fehler.front().first, std::string("_") + fall.ersterVon);
        EXPECT_EQ(fehler.back().first, std::string("_") + fall.letzterVon);
        for (const FehlerSpeicher& eintrag : u.fenster.anzeige.GetBereichFehler()) {
            EXPECT_EQ(eintrag.GetMeldung(), "Ungültiger Datumsbereich! Der von-Wert fehlt!");
            EXPECT_EQ(eintrag.GetExemplar(), 2);
            EXPECT_EQ(eintrag.GetSeite(), fall.seite);
        }
    }
}

// felder holds id and content of the filled fields, erwartet the findings in the order they must
// appear. An empty erwartet means that the page passes.
struct PlausiGruppenFall {
    const char* name;
    int formular;
    int exemplar;
    int seite;
    std::vector<std::pair<std::string, std::string>> felder;
    std::vector<Fehler> erwartet;
};

TEST(PlausiBereich, GroupMessagesNameThePrintedLines) {
    const std::vector<PlausiGruppenFall> faelle = {
        {"Mantelbogen line 78, third entry alone",
         kMantelbogen,
         0,
         2,
         {{"1010790201", "-5"}},
         {{"_1010790111", "Mantelbogen, Zeile 78: 1. Eintrag fehlt!"},
          {"_1010790112", "Mantelbogen, Zeile 78: 2. Eintrag fehlt!"}}},
        {"Mantelbogen group over lines 80 and 81",
         kMantelbogen,
         0,
         2,
         {{"1010810101", "Kind"}},
         {{"_1010820101", "Mantelbogen, Zeile 81: 1. Eintrag fehlt!"},
          {"_1010820201", "Mantelbogen, Zeile 81: 2. Eintrag fehlt!"}}},
        {"Mantelbogen group filled completely",
         kMantelbogen,
         0,
         2,
         {{"1010740101", "Name"}, {"1010740201", "12"}},
         {}},
        {"Mantelbogen line 107 alone",
         kMantelbogen,
         0,
         3,
         {{"1011070101", "Text"}},
         {{"_1011080401", "Mantelbogen, Zeile 108: 4. Eintrag fehlt!"},
          {"_1011100101", "Mantelbogen, Zeile 111: 1. Eintrag fehlt!"},
          {"_1011100211", "Mantelbogen, Zeile 111: 2. Eintrag fehlt!"},
          {"_1011100212", "Mantelbogen, Zeile 111: 3. Eintrag fehlt!"},
          {"_1011100301", "Mantelbogen, Zeile 111: 4. Eintrag fehlt!"}}},
        {"Mantelbogen list field of line 101 alone",
         kMantelbogen,
         0,
         3,
         {{"1011010101", "3"}},
         {{"_1011000111", "Mantelbogen, Zeile 100: 1. Eintrag fehlt!"},
          {"_1011000112", "Mantelbogen, Zeile 100: 2. Eintrag fehlt!"},
          {"_1011000201", "Mantelbogen, Zeile 100: 3. Eintrag fehlt!"},
          {"_1011010201", "Mantelbogen, Zeile 101: 2. Eintrag fehlt!"},
          {"_1011010301", "Mantelbogen, Zeile 101: 3. Eintrag fehlt!"}}},
        {"Anlage FW line 30 ticked without amount",
         kAnlageFW,
         4,
         1,
         {{"1040340101", "1"}},
         {{"_1040340201", "Anlage FW, Zeile 30: 2. Eintrag fehlt!"}}},
        {"Anlage FW line 30 amount without tick",
         kAnlageFW,
         4,
         1,
         {{"1040340201", "100"}},
         {{"_1040340101", "Anlage FW, Zeile 30: 1. Eintrag fehlt!"}}},
        {"Anlage FW line 35 whole part only",
         kAnlageFW,
         8,
         1,
         {{"1040390111", "12"}},
         {{"_1040390112", "Anlage FW, Zeile 35: Nachkommastellen fehlen!"}}},
        {"Anlage SO wife reads the wife's fields",
         kAnlageSOEhefrau,
         0,
         1,
         {{"5030611201", "Rente"}, {"1030620101", "01012001"}},
         {{"_5030621101", "Anlage SO (Ehefrau), Zeile 32: 1. Eintrag fehlt!"},
          {"_5030621201", "Anlage SO (Ehefrau), Zeile 32: 2. Eintrag fehlt!"},
          {"_5030640201", "Anlage SO (Ehefrau), Zeile 35: 1. Eintrag fehlt!"},
          {"_5030650201", "Anlage SO (Ehefrau), Zeile 36: 1. Eintrag fehlt!"}}},
        {"Anlage SO taxpayer amount of line 33",
         kAnlageSO,
         0,
         1,
         {{"1030630612", "50"}},
         {{"_1030630611", "Anlage SO (Stpfl./Ehemann), Zeile 33: Wert vor dem Komma fehlt!"}}},
        {"Anlage N wife",
         kAnlageNEhefrau,
         0,
         0,
         {{"5020030112", "50"}},
         {{"_5020030111", "Anlage N (Ehefrau), Zeile 3: Wert vor dem Komma fehlt!"}}},
        {"Anlage N taxpayer page 1",
         kAnlageN,
         0,
         1,
         {{"1020560411", "3"}},
         {{"_1020560412", "Anlage N (Stpfl./Ehemann), Zeile 54: Nachkommastellen fehlen!"}}},
        {"Anlage KAP line 9",
         kAnlageKAP,
         0,
         0,
         {{"1030080511", "7"}},
         {{"_1030080512", "Anlage KAP, Zeile 9: Nachkommastellen fehlen!"}}},
        {"Anlage KAP three amounts of line 49",
         kAnlageKAP,
         0,
         1,
         {{"1030490311", "1"}, {"1030490411", "2"}, {"1030490511", "3"}},
         {{"_1030490312", "Anlage KAP, Zeile 49: Nachkommastellen fehlen!"},
          {"_1030490412", "Anlage KAP, Zeile 49: Nachkommastellen fehlen!"},
          {"_1030490512", "Anlage KAP, Zeile 49: Nachkommastellen fehlen!"}}},
        {"Anlage KAP amount 10302401 on page 1",
         kAnlageKAP,
         0,
         1,
         {{"1030240112", "50"}},
         {{"_1030240111", "Anlage KAP, Zeile 52: Wert vor dem Komma fehlt!"}}},
        {"Anlage V line 3 first entry alone",
         kAnlageV,
         3,
         0,
         {{"1070020101", "1"}},
         {{"_1070030101", "Anlage V, Zeile 4: Eintrag fehlt!"},
          {"_1070030201", "Anlage V, Zeile 4: Eintrag fehlt!"}}},
        {"Anlage V line 3 second entry belongs to the third and fourth of line 4",
         kAnlageV,
         0,
         0,
         {{"1070020201", "1"}},
         {{"_1070030301", "Anlage V, Zeile 4: Eintrag fehlt!"},
          {"_1070030401", "Anlage V, Zeile 4: Eintrag fehlt!"}}},
        {"Anlage V line 4 filled, line 3 empty",
         kAnlageV,
         0,
         0,
         {{"1070030101", "1"},
          {"1070030201", "1"},
          {"1070030301", "1"},
          {"1070030401", "1"},
          {"1070030501", "1"},
          {"1070030601", "1"},
          {"1070030701", "1"},
          {"1070030801", "1"},
          {"1070030901", "1"},
          {"1070031001", "1"}},
         {{"_1070020101", "Anlage V, Zeile 3: Eintrag fehlt!"},
          {"_1070020201", "Anlage V, Zeile 3: Eintrag fehlt!"},
          {"_1070020301", "Anlage V, Zeile 3: Eintrag fehlt!"},
          {"_1070020401", "Anlage V, Zeile 3: Eintrag fehlt!"},
          {"_1070020501", "Anlage V, Zeile 3: Eintrag fehlt!"}}},
        {"Anlage V page 1 groups 20 and 3 report in table order",
         kAnlageV,
         7,
         1,
         {{"1070551312", "5"}, {"1070362411", "1"}},
         {{"_1070362412", "Anlage V, Zeile 35: Nachkommastellen fehlen!"},
          {"_1070551311", "Anlage V, Zeile 54: Wert vor dem Komma fehlt!"}}},
    };
    for (const PlausiGruppenFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Umgebung u;
        // Without formats, an empty date pair on the page would add a format finding that the row
        // doesn't expect.
        u.DatumsFormate(fall.formular, fall.exemplar, fall.seite, 5);
        for (const auto& [id, inhalt] : fall.felder) {
            u.fenster.Feld(fall.formular, fall.exemplar, fall.seite, id, inhalt);
        }

        // The return value has to agree with the list: true exactly when the row expects no
        // finding.
        EXPECT_EQ(u.plausi.PlausiBereich(fall.formular, fall.exemplar, fall.seite), fall.erwartet.empty());

        EXPECT_EQ(u.BereichFehler(), fall.erwartet);
        for (const FehlerSpeicher& eintrag : u.fenster.anzeige.GetBereichFehler()) {
            EXPECT_EQ(eintrag.GetFormular(), fall.formular);
            EXPECT_EQ(eintrag.GetExemplar(), fall.exemplar);
            EXPECT_EQ(eintrag.GetSeite(), fall.seite);
        }
        EXPECT_EQ(u.fenster.panel.panelSichtbar, !fall.erwartet.empty());
        EXPECT_TRUE(u.fenster.dienste.messages.empty());
    }
}

// Three runs on one window. The first misses the decimals 1040390112. Filling them and adding only
// the decimals 1040420312 must leave a single finding, for 1040420311, so the earlier one has been
// dropped. Once that field is filled too, the list is empty and the panel hidden again.
TEST(PlausiBereich, ASecondCheckShowsOnlyItsOwnFindings) {
    Umgebung u;
    u.fenster.Feld(kAnlageFW, 0, 1, "1040390111", "12");
    EXPECT_FALSE(u.plausi.PlausiBereich(kAnlageFW, 0, 1));
    ASSERT_EQ(u.BereichFehler().size(), 1u);

    u.fenster.Feld(kAnlageFW, 0, 1, "1040390112", "50");
    u.fenster.Feld(kAnlageFW, 0, 1, "1040420312", "01");
    EXPECT_FALSE(u.plausi.PlausiBereich(kAnlageFW, 0, 1));
    EXPECT_EQ(u.BereichFehler(),
              (std::vector<Fehler>{{"_1040420311", "Anlage FW, Zeile 38: Wert vor dem Komma fehlt!"}}));

    u.fenster.Feld(kAnlageFW, 0, 1, "1040420311", "3");
    EXPECT_TRUE(u.plausi.PlausiBereich(kAnlageFW, 0, 1));
    EXPECT_FALSE(u.fenster.anzeige.HatBereichFehler());
    EXPECT_FALSE(u.fenster.panel.panelSichtbar);
}

TEST(PlausiBereich, LeavesOtherListsAndOtherExemplarsAlone) {
    Umgebung u;
    u.fenster.anzeige.ProjektFehler(0, 0, 0, {"ENDE"}, "Projekt");
    u.fenster.Feld(kAnlageV, 1, 0, "1070020101", "1"); // another exemplar
    EXPECT_TRUE(u.plausi.PlausiBereich(kAnlageV, 0, 0));
    EXPECT_TRUE(u.fenster.anzeige.HatProjektFehler());
    EXPECT_FALSE(u.fenster.anzeige.HatBereichFehler());
}

} // namespace
} // namespace kalvo
