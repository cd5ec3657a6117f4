/*
 * Exercises the check of a single field. PlausiFeld takes the field's id, format and value and
 * works through PlausiFeldIdFormat and PlausiFeldRegeln; a negative code ends the check and puts
 * its message into the field error list and the panel. A table of cases covers formats, dates,
 * ranges, allowed values and lengths. Further tests cover the exclusive groups, where filling one
 * field empties the other members in the project, and compare the rule tables row by row.
 */
#include "kalvo2001/checks/feld_regeln.h"
#include "kalvo2001/checks/plausi.h"
#include "tests/kalvo2001/checks/fakes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

using namespace kalvo;

namespace {

// One field, one value and the expected outcome. code and meldung belong together: a code below 0
// needs a message, while code 0 goes with nullptr, which the test then doesn't read.
struct FeldFall {
    const char* name;
    const char* id;
    int format;
    const char* wert;
    int code; // below 0: the check fails with this code and message
    const char* meldung;
};

// Given when the number of characters doesn't fit the format: eight for format 5, four for format
// 6. The row with ää expects it too, although these two letters take four bytes in UTF-8, so
// characters count and not bytes.
constexpr const char* kUnvollstaendig = "Datumsfehler! Das Datum ist unvollständig!";
// Both limits are valid: 1582 and 2222 pass, 1581 and 2223 fail. A year that isn't a number, as in
// 0101abcd, gets the same message.
constexpr const char* kJahr = "Datumsfehler! Das Jahr muss zwischen 1582 und 2222 liegen!";
// Format 6 puts the month last, so 0113 is the first day of a month 13.
constexpr const char* kMonat = "Datumsfehler! Ungültiger Monat!";
// The day is checked against the length of the month, leap years included: 29022000 passes, but
// 29021900 fails because 1900 isn't divisible by 400. Format 6 has no year and is checked as 2001,
// therefore 2902 fails.
constexpr const char* kTag = "Datumsfehler! Ungültiger Tag!";
// The date is compared as the number year * 10000 + month * 100 + day. 31121889 becomes 18891231
// and lies below 18900000, while 31122001 becomes 20011231 and still fits under 20019999.
constexpr const char* kDatumBereich = "Das Datum muß zwischen 1890 und 2001 liegen!";
// Formats -1 and 9 are refused even for a field without rules, and -1 also when the value is
// empty.
constexpr const char* kFormat = "Interner Fehler: Falsches Feld-Format!";
// The numbers in the text must match the values of the one entry in ListenRegeln. Both 6 and -1
// are refused with this message, while a value that isn't a number gives -9031 and an internal
// error instead.
constexpr const char* kListe = "Geben Sie bitte eine der folgenden Zahlen ein: 1, 2, 3, 4, 5, 8 !";

// 1010040101: date of birth on the Mantelbogen (range 1890 to 2001); 1030630211: an Anlage SO date;
// 1011090101: a Mantelbogen field without rules.
const FeldFall kFaelle[] = {
    {"IdNeunStellig", "101004010", 5, "", -9001, "Interner Fehler: Feld-ID ist nicht 10-stellig!"},
    {"IdElfStellig", "10100401011", 0, "1", -9001, "Interner Fehler: Feld-ID ist nicht 10-stellig!"},
    {"LeerOhneFormat", "1011090101", -1, "", -9002, kFormat},
    {"WertOhneFormat", "1011090101", -1, "x", -9002, kFormat},
    {"Format9", "1011090101", 9, "x", -9002, kFormat},
    {"LeeresDatum", "1010040101", 5, "", 0, nullptr},
    {"Format8Frei", "1011090101", 8, "irgendwas", 0, nullptr},
    {"CheckboxAngekreuzt", "1011090101", 99999, "1", 0, nullptr},
    // Day and month (format 6): the year is 2001
    {"TTMM2902", "1011090101", 6, "2902", -9014, kTag},
    {"TTMM3104", "1011090101", 6, "3104", -9014, kTag},
    {"TTMM0113", "1011090101", 6, "0113", -9013, kMonat},
    {"TTMMDreiZiffern", "1011090101", 6, "311", -9011, kUnvollstaendig},
    {"TTMMGueltig", "1011090101", 6, "3112", 0, nullptr},
    {"TTMMBuchstaben", "1011090101", 6, "ab12", -9014, kTag},
    // Full dates (format 5)
    {"Schaltjahr2000", "1011090101", 5, "29022000", 0, nullptr},
    {"Kein Schaltjahr1900", "1011090101", 5, "29021900", -9014, kTag},
    {"Schaltjahr1996", "1011090101", 5, "29021996", 0, nullptr},
    {"KeinSchaltjahr2001", "1011090101", 5, "29022001", -9014, kTag},
    {"Jahr1581", "1011090101", 5, "01011581", -9012, kJahr},
    {"Jahr2223", "1011090101", 5, "01012223", -9012, kJahr},
    {"Jahr2222", "1011090101", 5, "31122222", 0, nullptr},
    {"Jahr1582", "1011090101", 5, "01011582", 0, nullptr},
    {"SiebenZiffern", "1011090101", 5, "0101200", -9011, kUnvollstaendig},
    {"TagNull", "1011090101", 5, "00012001", -9014, kTag},
    {"JahrKeineZahl", "1011090101", 5, "0101abcd", -9012, kJahr},
    {"Umlaute", "1011090101", 6, "ää", -9011, kUnvollstaendig},
    // Range of dates: date of birth
    {"Geburt1889", "1010040101", 5, "31121889", -9033, kDatumBereich},
    {"Geburt2002", "1010040101", 5, "01012002", -9033, kDatumBereich},
    {"Geburt1890", "1010040101", 5, "01011890", 0, nullptr},
    {"Geburt2001", "1010040101", 5, "31122001", 0, nullptr},
    {"GeburtEhefrau1889", "1010100101", 5, "01011889", -9033, kDatumBereich},
    {"SoDatum", "1030630211", 6, "0101", 0, nullptr},
    // Number ranges
    {"Steuerklasse7", "1020000201", 0, "7", -9032, "Geben Sie bitte eine Zahl zwischen 1 und 6 ein!"},
    {"Steuerklasse0", "1020000201", 0, "0", -9032, "Geben Sie bitte eine Zahl zwischen 1 und 6 ein!"},
    {"Steuerklasse6Ehefrau", "5020000201", 0, "6", 0, nullptr},
    {"SteuerklasseMinusEins", "1020000201", 0, "-1", -9032,
     "Geben Sie bitte eine Zahl zwischen 1 und 6 ein!"},
    {"SteuerklasseText", "1020000201", 0, "x", -9031,
     "Interner Fehler: ToIntDef-Konvertierung (2) in Plausi_inRange!"},
    {"Tage366", "1020340201", 0, "366", -9032, "Geben Sie bitte eine Zahl zwischen 0 und 365 ein!"},
    {"Tage0Erlaubt", "1020340201", 0, "0", 0, nullptr},
    {"Tage0Nicht", "1020350301", 0, "0", -9032, "Geben Sie bitte eine Zahl zwischen 1 und 365 ein!"},
    {"Prozent24", "1010970801", 0, "24", -9032, "Geben Sie bitte eine Zahl zwischen 25 und 100 ein!"},
    {"Kinder5", "1010830101", 0, "5", -9032, "Geben Sie bitte eine Zahl zwischen 1 und 4 ein!"},
    {"Arbeitstage0", "1020230101", 0, "0", 0, nullptr},
    // Allowed values (Anlage VL, every contract)
    {"Liste6", "1020230901", 0, "6", -9034, kListe},
    {"Liste8", "3020230901", 0, "8", 0, nullptr},
    {"ListeMinusEins", "1020230901", 0, "-1", -9034, kListe},
    {"ListeText", "1020230901", 0, "a", -9031,
     "Interner Fehler: ToIntDef-Konvertierung (2) in Plausi_inList!"},
    // Lengths
    {"Postleitzahl4", "1010060101", 0, "1234", -9052, "Kennzahl muss 5-stellig sein!"},
    {"Postleitzahl5", "1010060101", 0, "12345", 0, nullptr},
    {"Kennzahl021", "1010210111", 0, "123456", -9052, "Kennzahl muss 5-stellig sein!"},
    {"VlInstitut", "2020231501", 0, "1234", -9052, "Kennzahl muss 5-stellig sein!"},
    {"VlVertrag6", "4020231001", 0, "123456", -9053, "Kennzahl muss 7-stellig sein!"},
    {"VlVertrag7", "4020231001", 0, "1234567", 0, nullptr},
    // Wrong key characters
    {"SchluesselKeineZahl", "1a20000201", 0, "3", -9041,
     "Interner Fehler: ToIntDef-Konvertierung in Plausi_xorField!"},
    {"SchluesselHinten", "10200002x1", 0, "3", -9051,
     "Interner Fehler: ToIntDef-Konvertierung in Plausi_hasLength!"},
};

// Holds no state of its own; it ties the test below to the rows of kFaelle.
class FeldFallTest : public ::testing::TestWithParam<FeldFall> {};

// PlausiFeld only returns a bool, so the test repeats the two steps on the field it has stored in
// order to read the code. The second step runs only if the first didn't fail, which keeps a
// negative id or format code from being overwritten. The repeats must not add findings, since
// exactly one is expected below.
TEST_P(FeldFallTest, MeldungUndCode) {
    const FeldFall& fall = GetParam();
    testing_support::FakePlausiHauptfenster fenster;
    TKalvoPlausi plausi(fenster);

    // The Mantelbogen is passed for fields of other forms too. Their rows still meet their rules,
    // which depend on the id and not on the form.
    const bool ok = plausi.PlausiFeld(kMantelbogen, 0, 0, fall.id, fall.format, fall.wert);
    int code = plausi.PlausiFeldIdFormat();
    if (code >= 0) {
        code = plausi.PlausiFeldRegeln();
    }

    if (fall.code < 0) {
        EXPECT_FALSE(ok);
        EXPECT_EQ(code, fall.code);
        EXPECT_EQ(plausi.GetMeldung(), fall.meldung);
        ASSERT_EQ(fenster.anzeige.GetFeldFehler().size(), 1u);
        const FehlerSpeicher& fehler = fenster.anzeige.GetFeldFehler()[0];
        EXPECT_EQ(fehler.GetMeldung(), fall.meldung);
        // The entry holds the component name with its underscore, GetFeldIds the plain id; both
        // lists end with ENDE.
        EXPECT_EQ(fehler.GetKomponenten(), (std::vector<std::string>{"_" + std::string(fall.id), "ENDE"}));
        EXPECT_EQ(plausi.GetFeldIds(), (std::vector<std::string>{fall.id, "ENDE"}));
        EXPECT_TRUE(fenster.panel.panelSichtbar);
        ASSERT_EQ(fenster.panel.zeilen.size(), 1u);
        EXPECT_EQ(fenster.panel.zeilen[0].spalte1, "Fehler in Feld: ");
    } else {
        EXPECT_TRUE(ok);
        // Success isn't always 0: a rule can return a positive number, such as the 2 of
        // Plausi_xorField further down.
        EXPECT_GE(code, 0);
        EXPECT_TRUE(fenster.anzeige.GetFeldFehler().empty());
        EXPECT_FALSE(fenster.panel.panelSichtbar);
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, FeldFallTest, ::testing::ValuesIn(kFaelle),
                         [](const ::testing::TestParamInfo<FeldFall>& info) {
                             std::string name = info.param.name;
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, and one row is called Kein Schaltjahr1900. Names have to
                             // stay unique once the spaces are gone.
                             name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
                             return name;
                         });

// A valid date comes back as a number that sorts by time: 15032001 gives 2001 * 10000 + 3 * 100 +
// 15 = 20010315. Format 6 takes 2001 as the year and reaches the same number from 1503. An empty
// value gives 0, which is neither a date nor an error.
TEST(PlausiIsDate, GibtDatumsZahl) {
    testing_support::FakePlausiHauptfenster fenster;
    TKalvoPlausi plausi(fenster);
    EXPECT_EQ(plausi.Plausi_isDate(5, "15032001"), 20010315);
    EXPECT_EQ(plausi.Plausi_isDate(6, "1503"), 20010315);
    EXPECT_EQ(plausi.Plausi_isDate(6, ""), 0);
    // Format 0 is no date format. The code -9001 also stands for an id of the wrong length, so
    // only the message tells the two apart.
    EXPECT_EQ(plausi.Plausi_isDate(0, "1503"), -9001);
    EXPECT_EQ(plausi.GetMeldung(), "Interner Fehler: Ungültiges Feld-Format!");
}

// Both 9 and 8 lie outside 1 to 6. The second finding replaces the first, and the valid 3 then
// empties the list and hides the panel. Since the message isn't reset, a caller has to go by the
// return value and not by GetMeldung.
TEST(PlausiFeld, FehlerlisteHaeltNurDenLetztenFehler) {
    testing_support::FakePlausiHauptfenster fenster;
    TKalvoPlausi plausi(fenster);
    EXPECT_FALSE(plausi.PlausiFeld(kAnlageN, 0, 0, "1020000201", 0, "9"));
    EXPECT_FALSE(plausi.PlausiFeld(kAnlageN, 0, 0, "1020000201", 0, "8"));
    ASSERT_EQ(fenster.anzeige.GetFeldFehler().size(), 1u);
    EXPECT_EQ(fenster.anzeige.GetFeldFehler()[0].GetFormular(), kAnlageN);
    EXPECT_TRUE(plausi.PlausiFeld(kAnlageN, 0, 0, "1020000201", 0, "3"));
    EXPECT_TRUE(fenster.anzeige.GetFeldFehler().empty());
    EXPECT_FALSE(fenster.panel.panelSichtbar);
    // The message of the last finding stays.
    EXPECT_EQ(plausi.GetMeldung(), "Geben Sie bitte eine Zahl zwischen 1 und 6 ein!");
}

TEST(PlausiFeld, NachDemErstenFehlerLaufenKeineWeiterenRegeln) {
    // A four-character postcode fails the length rule before any other rule is asked.
    testing_support::FakePlausiHauptfenster fenster;
    TKalvoPlausi plausi(fenster);
    EXPECT_FALSE(plausi.PlausiFeld(kMantelbogen, 0, 0, "1010060101", 0, "12a4"));
    EXPECT_EQ(plausi.GetMeldung(), "Kennzahl muss 5-stellig sein!");
}

// --- exclusive groups ---

class ExklusivTest : public ::testing::Test {
protected:
    // Reads back the stored content, so that the tests see what a check has changed in the
    // project.
    std::string Inhalt(int formular, int exemplar, int seite, const std::string& id) {
        return fenster.projekt.GetFeldInhaltOhneErzeugen(formular, exemplar, seite, id);
    }

    // Has to stand before plausi, which is constructed from it and is initialised second.
    testing_support::FakePlausiHauptfenster fenster;
    TKalvoPlausi plausi{fenster};
};

// Ticking 1010120201 empties 1010120101 and 1010120301 on the same page, while the same group on
// page 1 isn't touched. Emptying fields changes the project, so its saved flag has to drop to
// false.
TEST_F(ExklusivTest, AnkreuzenLeertDieAnderenAufDerselbenSeite) {
    fenster.Feld(kMantelbogen, 0, 0, "1010120101", "1", 99999);
    fenster.Feld(kMantelbogen, 0, 0, "1010120301", "1", 99999);
    fenster.Feld(kMantelbogen, 0, 0, "1010120201", "1", 99999);
    fenster.Feld(kMantelbogen, 0, 1, "1010120101", "1", 99999); // another page keeps its tick
    // Set after the fields are filled, so that the flag read at the end shows only what the check
    // did.
    fenster.projekt.SetGespeichert(true);

    EXPECT_TRUE(plausi.PlausiFeld(kMantelbogen, 0, 0, "1010120201", 99999, "1"));
    // The other members are already empty by now and the result is still 2, so it doesn't tell how
    // many contents changed.
    EXPECT_EQ(plausi.Plausi_xorField(), 2);
    EXPECT_EQ(Inhalt(kMantelbogen, 0, 0, "1010120101"), "");
    EXPECT_EQ(Inhalt(kMantelbogen, 0, 0, "1010120201"), "1");
    EXPECT_EQ(Inhalt(kMantelbogen, 0, 0, "1010120301"), "");
    EXPECT_EQ(Inhalt(kMantelbogen, 0, 1, "1010120101"), "1");
    EXPECT_FALSE(fenster.projekt.GetGespeichert());
}

// The ticked field belongs to a group, but its other two members are empty already. Nothing
// changes, and the project must not turn into an unsaved one.
TEST_F(ExklusivTest, GespeichertBleibtWennKeinMitgliedSichAendert) {
    fenster.Feld(kMantelbogen, 0, 0, "1010120201", "1", 99999);
    fenster.projekt.SetGespeichert(true);
    EXPECT_TRUE(plausi.PlausiFeld(kMantelbogen, 0, 0, "1010120201", 99999, "1"));
    EXPECT_TRUE(fenster.projekt.GetGespeichert());
}

// An empty value means that the field was unticked. The rule must then leave the other members
// alone, or unticking one box would erase the answer in another.
TEST_F(ExklusivTest, AbwaehlenLeertNichts) {
    fenster.Feld(kMantelbogen, 0, 0, "1010120101", "1", 99999);
    fenster.projekt.SetGespeichert(true);
    EXPECT_TRUE(plausi.PlausiFeld(kMantelbogen, 0, 0, "1010120201", 99999, ""));
    EXPECT_EQ(Inhalt(kMantelbogen, 0, 0, "1010120101"), "1");
    EXPECT_TRUE(fenster.projekt.GetGespeichert());
}

// A group isn't limited to check boxes: 1010160101 is a tick, 1010160201 a text field. Entering
// text removes the tick and ticking erases the text, so the rule has to work in both directions
// and with both formats, 0 and 99999.
TEST_F(ExklusivTest, EingabefeldUndKontrollkaestchenSchliessenSichAus) {
    fenster.Feld(kMantelbogen, 0, 0, "1010160101", "1", 99999);
    EXPECT_TRUE(plausi.PlausiFeld(kMantelbogen, 0, 0, "1010160201", 0, "Text"));
    EXPECT_EQ(Inhalt(kMantelbogen, 0, 0, "1010160101"), "");

    fenster.Feld(kMantelbogen, 0, 0, "1010160201", "Text", 0);
    EXPECT_TRUE(plausi.PlausiFeld(kMantelbogen, 0, 0, "1010160101", 99999, "1"));
    EXPECT_EQ(Inhalt(kMantelbogen, 0, 0, "1010160201"), "");
}

// The first digit of the id is the child, so a group has to be matched by the full id. Looking
// only at the nine digits after it would make 1050130101 and 2050130101 the same field and empty
// the wrong child's tick.
TEST_F(ExklusivTest, KinderGruppeJeKindUndExemplar) {
    fenster.Feld(kAnlageKinder, 1, 0, "2050130101", "1", 99999);
    fenster.Feld(kAnlageKinder, 1, 0, "1050130101", "1", 99999);
    fenster.Feld(kAnlageKinder, 0, 0, "2050130101", "1", 99999);
    EXPECT_TRUE(plausi.PlausiFeld(kAnlageKinder, 1, 0, "2050130301", 99999, "1"));
    EXPECT_EQ(Inhalt(kAnlageKinder, 1, 0, "2050130101"), "");
    EXPECT_EQ(Inhalt(kAnlageKinder, 1, 0, "1050130101"), "1"); // child 1 is another group
    EXPECT_EQ(Inhalt(kAnlageKinder, 0, 0, "2050130101"), "1"); // another exemplar
}

// The 48 ranges split into 29 for dates and 19 for numbers. These counts back up the set
// comparisons in the next test, which wouldn't notice a row listed twice.
TEST(FeldRegelTabellen, Anzahlen) {
    EXPECT_EQ(BereichsRegeln().size(), 48u);
    EXPECT_EQ(std::count_if(BereichsRegeln().begin(), BereichsRegeln().end(),
                            [](const BereichsRegel& r) { return r.art == BereichsRegel::Art::Datum; }),
              29);
    EXPECT_EQ(LaengenRegeln().size(), 4u);
    ASSERT_EQ(ListenRegeln().size(), 1u);
    EXPECT_EQ(ListenRegeln()[0].werte, (std::vector<int>{1, 2, 3, 4, 5, 8}));
    EXPECT_EQ(ExklusivGruppen().size(), 37u);
    // The sum, 103, catches a member lost from or added to a group while the number of groups
    // stays at 37.
    std::size_t mitglieder = 0;
    for (const ExklusivGruppe& gruppe : ExklusivGruppen()) {
        mitglieder += gruppe.size();
        // Groups list full ids of ten characters, unlike the nine-character keys of the other
        // tables.
        for (const char* id : gruppe) {
            EXPECT_EQ(std::string(id).size(), 10u) << id;
        }
    }
    // Mantelbogen 3 + 9 * 2, Anlage N 6 * 2, Anlage SO 4 * 7, Anlage FW 3 * 2, Kinder 8 * 3 + 4 * 2, AUS and
    // V 2 each.
    EXPECT_EQ(mitglieder, 3u + 9 * 2 + 6 * 2 + 4 * 7 + 3 * 2 + 8 * 3 + 4 * 2 + 2 + 2);
}

// Every rule as the field check lists it: the ranges by key (dates as numbers from 1890 to 2001),
// the lengths, the one list and the exclusive groups with their members in order.
TEST(FeldRegelTabellen, EveryRowAsTheCheckListsIt) {
    // The columns are key, whether it is a date, lower and upper limit. The key leaves out the
    // first digit of the id, so 020000201 covers 1020000201 and 5020000201 alike. The date limits
    // 18900000 and 20019999 enclose the whole years without being real dates themselves.
    const std::set<std::tuple<std::string, bool, long long, long long>> bereiche = {
        {"010830101", false, 1, 4},
        {"010970801", false, 25, 100},
        {"010980801", false, 25, 100},
        {"020000201", false, 1, 6},
        {"020230101", false, 0, 4},
        {"020340101", false, 1, 7},
        {"020350801", false, 1, 7},
        {"020340201", false, 0, 365},
        {"020350901", false, 0, 365},
        {"020510101", false, 0, 365},
        {"020510201", false, 0, 365},
        {"020510301", false, 0, 365},
        {"020600101", false, 0, 365},
        {"020600201", false, 0, 365},
        {"020600301", false, 0, 365},
        {"020350301", false, 1, 365},
        {"020360301", false, 1, 365},
        {"020370301", false, 1, 365},
        {"020390301", false, 1, 365},
        {"010040101", true, 18900000, 20019999},
        {"010070101", true, 18900000, 20019999},
        {"010070201", true, 18900000, 20019999},
        {"010070301", true, 18900000, 20019999},
        {"010070401", true, 18900000, 20019999},
        {"010080201", true, 18900000, 20019999},
        {"010100101", true, 18900000, 20019999},
        {"010970201", true, 18900000, 20019999},
        {"010980201", true, 18900000, 20019999},
        {"011080401", true, 18900000, 20019999},
        {"020230601", true, 18900000, 20019999},
        {"030370101", true, 18900000, 20019999},
        {"030370201", true, 18900000, 20019999},
        {"030370301", true, 18900000, 20019999},
        {"030370401", true, 18900000, 20019999},
        {"030620101", true, 18900000, 20019999},
        {"030620201", true, 18900000, 20019999},
        {"030621101", true, 18900000, 20019999},
        {"030621201", true, 18900000, 20019999},
        {"030630211", true, 18900000, 20019999},
        {"030630212", true, 18900000, 20019999},
        {"030630511", true, 18900000, 20019999},
        {"030630512", true, 18900000, 20019999},
        {"030631211", true, 18900000, 20019999},
        {"030631212", true, 18900000, 20019999},
        {"030631511", true, 18900000, 20019999},
        {"030631512", true, 18900000, 20019999},
        {"050010601", true, 18900000, 20019999},
        {"050070101", true, 18900000, 20019999},
    };
    // Here the first digit counts: 1020280101 and 5020280101 sit in separate groups, so a tick on
    // one form doesn't touch the other. The order of members matters in the comparison, the order
    // of groups doesn't.
    const std::vector<std::vector<std::string>> gruppen = {
        {"1010120101", "1010120201", "1010120301"},
        {"1010120401", "1010120501"},
        {"1010160101", "1010160201"},
        {"1010320301", "1010320201"},
        {"1010950101", "1010950201"},
        {"1010952101", "1010952201"},
        {"1011030101", "1011030201"},
        {"1011050101", "1011050201"},
        {"1011080101", "1011080201"},
        {"1011130101", "1011130201"},
        {"1020280101", "1020280201"},
        {"1020290501", "1020290601"},
        {"1020550301", "1020550401"},
        {"5020280101", "5020280201"},
        {"5020290501", "5020290601"},
        {"5020550301", "5020550401"},
        {"1030300101", "1030310101", "1030320101", "1030330101", "1030340101", "1030350101", "1030360201"},
        {"1030300201", "1030310201", "1030320201", "1030330201", "1030340201", "1030350201", "1030360301"},
        {"5030300301", "5030310301", "5030320301", "5030330301", "5030340301", "5030350301", "5030360401"},
        {"5030300401", "5030310401", "5030320401", "5030330401", "5030340401", "5030350401", "5030360501"},
        {"1040300101", "1040300201"},
        {"1040360401", "1040370401"},
        {"1040522101", "1040522201"},
        {"1050130101", "1050130201", "1050130301"},
        {"2050130101", "2050130201", "2050130301"},
        {"3050130101", "3050130201", "3050130301"},
        {"4050130101", "4050130201", "4050130301"},
        {"1050130401", "1050130501", "1050130601"},
        {"2050130401", "2050130501", "2050130601"},
        {"3050130401", "3050130501", "3050130601"},
        {"4050130401", "4050130501", "4050130601"},
        {"1050440401", "1050450401"},
        {"2050440401", "2050450401"},
        {"3050440401", "3050450401"},
        {"4050440401", "4050450401"},
        {"1060600101", "1060600201"},
        {"1070610101", "1070610201"},
    };
    // Reading the rules into a set makes the comparison independent of their order in the table.
    std::set<std::tuple<std::string, bool, long long, long long>> bereicheGelesen;
    for (const BereichsRegel& r : BereichsRegeln()) {
        bereicheGelesen.emplace(r.schluessel, r.art == BereichsRegel::Art::Datum, r.von, r.bis);
    }
    EXPECT_EQ(bereicheGelesen, bereiche);

    std::set<std::pair<std::string, std::size_t>> laengen;
    for (const LaengenRegel& r : LaengenRegeln()) {
        laengen.emplace(r.schluessel, r.laenge);
    }
    EXPECT_EQ(laengen, (std::set<std::pair<std::string, std::size_t>>{
                           {"010060101", 5}, {"010210111", 5}, {"020231501", 5}, {"020231001", 7}}));

    ASSERT_EQ(ListenRegeln().size(), 1u);
    // Compares the characters; EXPECT_EQ on two C strings would compare their addresses.
    EXPECT_STREQ(ListenRegeln()[0].schluessel, "020230901");
    EXPECT_EQ(ListenRegeln()[0].werte, (std::vector<int>{1, 2, 3, 4, 5, 8}));

    // The members are copied into std::string, so groups are compared by text and not by pointer.
    std::set<std::vector<std::string>> gruppenGelesen;
    for (const ExklusivGruppe& gruppe : ExklusivGruppen()) {
        gruppenGelesen.emplace(gruppe.begin(), gruppe.end());
    }
    EXPECT_EQ(gruppenGelesen, std::set<std::vector<std::string>>(gruppen.begin(), gruppen.end()));
}

} // namespace
