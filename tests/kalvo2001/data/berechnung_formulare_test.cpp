/*
 * Tests the form calculation at three levels: the formula tables as data, one run on a single
 * page, and a recalculation of the whole declaration. The table tests check the layout of the id
 * lists without calculating anything. The parameterized cases write input fields into a fresh
 * project, call Berechne for one page and compare chosen fields, the number of window refills and
 * the messages. The later fixture tests follow effects that cross pages and exemplars, and the
 * saved flag; they call Berechne page by page or ErklaerungBerechnen once. The last test goes on
 * to the project text and compares the Anlage boxes written there with the form sections in the
 * same text. Throughout, entries are set first, the calculation runs next, and values are read
 * without creating fields.
 */
#include "kalvo2001/data/berechnung.h"

#include "kalvo2001/data/open_save.h"
#include "tests/support/fake_hauptfenster.h"
#include "tests/support/kalvo_erklaerungen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <map>
#include <set>

using namespace kalvo;
namespace tabellen = kalvo::berechnungstabellen;
namespace fs = std::filesystem;

namespace {

// ---- the tables ----

struct Tabelle {
    // Used in failure messages alone, so that a failing row can be traced back to its table.
    const char* name;
    // Points at the table that the accessor returns by reference. Nothing is copied, so the table
    // has to outlive the Tabelle entry.
    const std::vector<Formel>* formeln;
    std::size_t zeilen; // formulas as the calculation lists them
    std::size_t ids;    // all entries of all lists, "ENDE" included
    char platzhalter;   // 0: the ids are complete
};

// The two counts in an entry are fixed by hand and have to be changed together with the table. A
// sum with two operands takes four entries: target, two signed operands and the end mark. That is
// how the SO page 0 tables come to one row and four ids.
std::vector<Tabelle> AlleTabellen() {
    return {
        {"Mantelbogen page 2", &tabellen::MantelbogenSeite2(), 9, 36, 0},
        {"Kinder sheet 5", &tabellen::KinderBlatt5(), 12, 28, kKindPlatzhalter},
        {"N page 1", &tabellen::NSeite1(), 8, 37, kPersonPlatzhalter},
        {"KAP page 0", &tabellen::KAPSeite0(), 11, 91, 0},
        {"SO page 0 taxpayer", &tabellen::SOSeite0Stpfl(), 1, 4, 0},
        {"SO page 0 wife", &tabellen::SOSeite0Ehefrau(), 1, 4, 0},
        {"SO page 1 taxpayer", &tabellen::SOSeite1Stpfl(), 3, 15, 0},
        {"SO page 1 wife", &tabellen::SOSeite1Ehefrau(), 3, 15, 0},
        {"AUS page 0", &tabellen::AUSSeite0(), 10, 41, kPersonPlatzhalter},
        {"AUS page 1", &tabellen::AUSSeite1(), 8, 40, kPersonPlatzhalter},
        {"FW page 1", &tabellen::FWSeite1(), 9, 43, 0},
        {"V page 0", &tabellen::VSeite0(), 5, 39, 0},
        {"V page 1", &tabellen::VSeite1(), 27, 145, 0},
    };
}

// Counting entries as well as rows catches an operand that was dropped or added inside a list,
// since the number of rows stays the same in that case.
TEST(BerechnungTabellen, EveryTableHasItsRowsAndEntries) {
    for (const Tabelle& tabelle : AlleTabellen()) {
        std::size_t ids = 0;
        for (const Formel& formel : *tabelle.formeln) {
            ids += formel.ids.size();
        }
        EXPECT_EQ(tabelle.formeln->size(), tabelle.zeilen) << tabelle.name;
        EXPECT_EQ(ids, tabelle.ids) << tabelle.name;
    }
}

// Accepts exactly ten digits, with or without "_x" in front: "1051130101" and "_x1051130101" both
// pass. Header ids such as "_xKINDER___S" fail because of their letters. The search with rfind at
// position 0 is a plain prefix test, so "_x" further inside the id is not stripped and fails the
// digit check.
bool IstFeldId(const std::string& id) {
    const std::string ziffern = id.rfind("_x", 0) == 0 ? id.substr(2) : id;
    return ziffern.size() == 10 &&
           std::all_of(ziffern.begin(), ziffern.end(), [](char z) { return z >= '0' && z <= '9'; });
}

// Gives the number of ids for the kinds with a fixed layout, which carry no end mark. A kind that
// is not listed here gets 0. If such a kind also has no case of its own in PruefeFormel, its row
// fails there, because an empty list has already been refused. A new Rechenart therefore needs an
// entry in one of the two switches.
std::size_t Stelligkeit(Rechenart art) {
    switch (art) {
    case Rechenart::Summe3Gewichtet:
    case Rechenart::BetragMalSatz:
    case Rechenart::Prozentwert:
        return 4;
    case Rechenart::ProduktAchtzigProzent:
    case Rechenart::ProzentAnteil:
        return 3;
    case Rechenart::KopiereFeld:
        return 2;
    case Rechenart::Aufteilung:
        return 5;
    default:
        return 0; // lists
    }
}

// Expects complete ids, so rows with a placeholder have to go through MitZiffer first. The
// function returns void because the ASSERT macros leave it with a plain return. That ends the
// check of this one row, and the caller's loop carries on with the next.
void PruefeFormel(const Formel& formel, const std::string& wo) {
    const FeldListe& ids = formel.ids;
    ASSERT_FALSE(ids.empty()) << wo;
    switch (formel.art) {
    case Rechenart::Summe:
    case Rechenart::SummeLeeren:
    case Rechenart::SummeNichtNegativ:
        // Three entries are the least a sum can have: target, one operand, end mark. This has to
        // be an ASSERT because the lines below rely on the list having this shape.
        ASSERT_GE(ids.size(), 3u) << wo;
        EXPECT_TRUE(IstFeldId(ids[0])) << wo << " target " << ids[0];
        // Skips the target in front and the end mark at the back. Writing i + 1 < size instead of
        // i < size - 1 avoids an unsigned wrap-around on an empty list.
        for (std::size_t i = 1; i + 1 < ids.size(); ++i) {
            // Each operand carries its sign as the first character, so the id to check starts at
            // the second one. An operand without a sign fails here even when its digits are right.
            EXPECT_TRUE((ids[i][0] == '+' || ids[i][0] == '-') && IstFeldId(ids[i].substr(1)))
                << wo << " " << ids[i];
        }
        EXPECT_EQ(ids.back(), kListenEnde) << wo;
        break;
    case Rechenart::SummeEuroCent:
        // Fields come in pairs of euro and cent followed by one end mark, which makes the count
        // odd. The minimum of five is the target pair, one operand pair and the end mark.
        ASSERT_EQ(ids.size() % 2, 1u) << wo;
        ASSERT_GE(ids.size(), 5u) << wo;
        // Steps through the pairs, the target pair included. These entries carry no sign, so the
        // whole string is tested as an id.
        for (std::size_t i = 0; i + 1 < ids.size(); i += 2) {
            EXPECT_TRUE(IstFeldId(ids[i]) && ids[i].ends_with("11")) << wo << " " << ids[i];
            // The cent field has the same first nine digits as its euro field and ends in 2. For
            // "1030100511" the expected partner is "103010051" + "2", which is "1030100512".
            EXPECT_EQ(ids[i + 1], ids[i].substr(0, 9) + "2") << wo;
        }
        EXPECT_EQ(ids.back(), kListenEnde) << wo;
        break;
    default:
        // In the fixed layouts the position alone gives an id its role. An end mark or a sign is
        // an error here and fails the id check below.
        EXPECT_EQ(ids.size(), Stelligkeit(formel.art)) << wo;
        for (const std::string& id : ids) {
            EXPECT_TRUE(IstFeldId(id)) << wo << " " << id;
        }
    }
}

// Checks the form of the ids, not whether they name the right fields; the calculation cases
// further down cover that.
TEST(BerechnungTabellen, EveryListHasTheLayoutOfItsKindAndTenDigitIds) {
    for (const Tabelle& tabelle : AlleTabellen()) {
        for (std::size_t i = 0; i < tabelle.formeln->size(); ++i) {
            const Formel& formel = (*tabelle.formeln)[i];
            // Rows are numbered from 1 in the messages, while the index into the table starts at
            // 0.
            const std::string wo = std::string(tabelle.name) + " row " + std::to_string(i + 1);
            if (tabelle.platzhalter != 0) {
                for (const std::string& id : formel.ids) {
                    if (id != kListenEnde) {
                        // Every id in a placeholder table must contain the placeholder exactly
                        // once. An id without it would name the same field for every child or
                        // person.
                        EXPECT_EQ(std::count(id.begin(), id.end(), tabelle.platzhalter), 1)
                            << wo << " " << id;
                    }
                }
                // With the placeholder replaced by '1' the ids are those of the first child or of
                // the taxpayer, so they can pass the same ten-digit check as the complete ids.
                PruefeFormel(MitZiffer(formel, tabelle.platzhalter, '1'), wo);
            } else {
                PruefeFormel(formel, wo);
            }
        }
    }
}

// Covers the tables that the taxpayer and the wife share through the person placeholder. SO is
// absent here because it has a separate table for the wife.
TEST(BerechnungTabellen, PersonTablesGiveTheWifeIdsBeginningWithFive) {
    for (const auto* tabelle : {&tabellen::NSeite1(), &tabellen::AUSSeite0(), &tabellen::AUSSeite1()}) {
        for (const Formel& formel : *tabelle) {
            for (const std::string& id : MitZiffer(formel, kPersonPlatzhalter, '5').ids) {
                if (id != kListenEnde) {
                    // Operands of a sum begin with their sign, so the digit to test is the second
                    // character there and the first one elsewhere.
                    const char erste = id[0] == '+' || id[0] == '-' ? id[1] : id[0];
                    EXPECT_EQ(erste, '5') << id;
                }
            }
        }
    }
}

// Collects the rest fields from the rows that produce them and the operands from the row of the
// page total, then compares the two sets. A new split row whose rest is missing from the total
// fails here, and so does a total that adds a field no row produces.
TEST(BerechnungTabellen, VPage1TotalAddsEveryRestOnce) {
    std::set<std::string> reste;
    const FeldListe* summe = nullptr;
    for (const Formel& formel : tabellen::VSeite1()) {
        if (formel.art == Rechenart::Aufteilung) {
            // A split row has five ids and the last one is its rest. In the page 1 case below, an
            // amount of 1000 with a share of 250 leaves 750 in that field.
            reste.insert(formel.ids[4]);
        } else if (formel.art == Rechenart::Summe) {
            reste.insert(formel.ids[0]); // line 44 rest and the rests of lines 48 and 49
        } else if (formel.ids[0] == tabellen::kVSummeSeite1) {
            // The total row is recognised by its target and must be of a kind other than Summe. As
            // a Summe it would be caught by the branch above, its target would count as a rest,
            // and this pointer would stay null.
            summe = &formel.ids;
        }
    }
    ASSERT_NE(summe, nullptr);
    std::set<std::string> quellen;
    for (std::size_t i = 1; i + 1 < summe->size(); ++i) {
        // Rests are added and none is subtracted, so a minus sign in the total is an error.
        EXPECT_EQ((*summe)[i][0], '+');
        quellen.insert((*summe)[i].substr(1));
    }
    // The sets would hide a duplicate, so the length is checked too. 23 entries are the target, 21
    // operands and the end mark. With 21 distinct rests and equal sets, none of the operands can
    // occur twice.
    EXPECT_EQ(summe->size(), 23u);
    EXPECT_EQ(reste.size(), 21u);
    EXPECT_EQ(quellen, reste);
}

TEST(BerechnungTabellen, HeaderTableHasItsFieldsPerFormKind) {
    const auto& kopf = tabellen::KopfFelder();
    // The outer index is the number of the form kind, from 0 to 15. The ASSERT protects the access
    // to anzahl below, which has exactly 16 elements.
    ASSERT_EQ(kopf.size(), 16u);
    // Expected number of header fields, in the order of the form kind numbers. The Mantelbogen at
    // 0 has none. Kind 1, Kinder, has four: tax number, two names and the exemplar number. The
    // values add up to the 39 checked after the loop.
    const std::vector<std::size_t> anzahl = {0, 4, 3, 2, 2, 2, 2, 3, 2, 2, 4, 2, 2, 4, 3, 2};
    std::size_t gesamt = 0;
    for (std::size_t art = 0; art < kopf.size(); ++art) {
        EXPECT_EQ(kopf[art].size(), anzahl[art]) << art;
        gesamt += kopf[art].size();
        for (const KopfFeld& feld : kopf[art]) {
            // Header targets are "_x" followed by ten characters, here letters and underscores
            // instead of digits, as in "_xKAP______S".
            EXPECT_EQ(feld.ziel.size(), 12u) << feld.ziel;
            EXPECT_TRUE(feld.ziel.starts_with("_x")) << feld.ziel;
        }
    }
    EXPECT_EQ(gesamt, 39u);
    EXPECT_EQ(tabellen::VLZeile23Stpfl().size(), 3u);
    EXPECT_EQ(tabellen::VLZeile23Ehefrau().size(), 2u);
    EXPECT_EQ(tabellen::MantelbogenKreuze().size(), 9u);
}

// ---- calculation cases per form kind ----

struct Wert {
    // Form kind, exemplar, page and id together address one field. The cases fill this struct by
    // position, and the three integers could be swapped without a compiler error, so their order
    // has to stay.
    int formular;
    int exemplar;
    int seite;
    std::string id;
    // As an expected value, "" is met by a field that the run emptied and also by one that was
    // never filled.
    std::string inhalt;
};

struct Fall {
    // The name becomes part of the test name through FallName. It has to differ from the other
    // names of its array even after blanks and punctuation have turned into underscores.
    const char* name;
    // Form, exemplar and page that are calculated. The fields in vorher and erwartet may lie on
    // other pages, as with the Mantelbogen entries that the header cases read.
    int formular;
    int exemplar;
    int seite;
    std::vector<Wert> vorher;
    // Fields not listed here are not checked, so an unwanted write shows up only if a case names
    // the field. Mantelbogen page 2 shows the pattern: 100 and 150 expect "0" instead of -50, 500
    // and 200 expect "300", and an old "9" without any operands expects "".
    std::vector<Wert> erwartet;
};

// Lets GoogleTest print a failing parameter by its name instead of dumping its bytes. The operator
// has to stay in the namespace of Fall, where argument-dependent lookup finds it.
std::ostream& operator<<(std::ostream& os, const Fall& fall) {
    return os << fall.name;
}

// Shorthands: a field of the Mantelbogen page 0, and a field of the page (kind, exemplar, page).
Wert M(const std::string& id, const std::string& inhalt) {
    return {kMantelbogen, 0, 0, id, inhalt};
}

// GoogleTest builds a new fixture for each case, so no field or counter carries over from one to
// the next. The members depend on each other in the order of their declaration: the project needs
// define and the window, and the calculation needs the project.
class BerechnungFall : public ::testing::TestWithParam<Fall> {
protected:
    Define define;
    testing_support::FakeHauptfenster fenster;
    Projekt projekt{define, fenster};
    Berechnung berechnung{projekt, fenster};
};

// One body serves all the form kinds. The inputs go straight into the project without a
// calculation, so everything in erwartet comes from the single Berechne call or was left untouched
// by it.
TEST_P(BerechnungFall, WritesTheExpectedFields) {
    const Fall& fall = GetParam();
    for (const Wert& wert : fall.vorher) {
        projekt.SetFeldInhalt(wert.formular, wert.exemplar, wert.seite, wert.id, wert.inhalt);
    }
    berechnung.Berechne(fall.formular, fall.exemplar, fall.seite);
    for (const Wert& wert : fall.erwartet) {
        // Reads without creating the field, so that the check itself cannot change the project it
        // is looking at.
        EXPECT_EQ(projekt.GetFeldInhaltOhneErzeugen(wert.formular, wert.exemplar, wert.seite, wert.id),
                  wert.inhalt)
            << wert.id << " on (" << wert.formular << ", " << wert.exemplar << ", " << wert.seite << ")";
    }
    // A run refills the window exactly once, with the page it was called for, and gives no
    // message. This also holds for pages that calculate nothing and for V page 1, which writes to
    // page 0 as well.
    EXPECT_EQ(fenster.felderFuellen, 1);
    EXPECT_EQ(fenster.gefuellteSeite, (std::array<int, 3>{fall.formular, fall.exemplar, fall.seite}));
    EXPECT_TRUE(fenster.dienste.messages.empty());
}

std::string FallName(const ::testing::TestParamInfo<Fall>& info) {
    std::string name = info.param.name;
    // GoogleTest accepts letters, digits and underscores in parameter names and requires them to
    // be unique. The cast to unsigned char matters because isalnum is undefined for negative char
    // values.
    std::replace_if(
        name.begin(), name.end(), [](char z) { return !std::isalnum(static_cast<unsigned char>(z)); }, '_');
    return name;
}

// Several cases pick single entries by index: 0 is the tax number, 2 the surname, 3 the first name
// of the taxpayer and 4 that of the wife. New entries therefore belong at the end. The definition
// must also stay above the case arrays, since objects in one source file are initialized in the
// order they are written.
const std::vector<Wert> kStammdaten = {
    M("_1010000501", "12/345/67890"), M("1010000401", "Musterstadt"), M("1010020101", "Muster"),
    M("1010030101", "Max"),           M("1010080101", "Erika"),       M("1010040101", "01021960"),
    M("1010100101", "03041962"),      M("1010050101", "Hauptstr. 1"), M("1010060101", "12345"),
    M("1010060201", "Musterstadt"),
};

// Mantelbogen page 1: every box and count empty.
std::vector<Wert> LeereKreuze() {
    std::vector<Wert> werte;
    for (const AnlagenKreuz& kreuz : tabellen::MantelbogenKreuze()) {
        werte.push_back({kMantelbogen, 0, 1, kreuz.kreuz, ""});
        // Some boxes have no count field beside them; their anzahl id is empty and must not become
        // an expected field.
        if (!kreuz.anzahl.empty()) {
            werte.push_back({kMantelbogen, 0, 1, kreuz.anzahl, ""});
        }
    }
    return werte;
}

// clang-format off
const Fall kMantelbogenFaelle[] = {
    {"Mantelbogen new project has no boxes", kMantelbogen, 0, 1, {}, LeereKreuze()},
    {"Mantelbogen boxes follow the Anlagen", kMantelbogen, 0, 1,
     {{kAnlageKAP, 0, 0, "1", "1"}, {kAnlageSOEhefrau, 0, 0, "1", "1"}, {kAnlageN, 0, 0, "1", "1"},
      {kAnlageNEhefrau, 0, 0, "1", "1"}, {kAnlageGSE, 0, 0, "1", "1"}, {kAnlageV, 0, 0, "1", "1"},
      {kAnlageV, 1, 0, "1", "1"}, {kAnlageAUS, 0, 0, "1", "1"}, {kAnlageAUSEhefrau, 0, 0, "1", "1"},
      {kAnlageKinder, 0, 0, "1", "1"}, {kAnlageKinder, 1, 0, "1", "1"}, {kAnlageKinder, 2, 0, "1", "1"},
      {kAnlageFW, 0, 0, "1", "1"}, {kAnlageVL, 0, 0, "1", "1"}, {kAnlageVA, 0, 0, "1", "1"},
      {kMantelbogen, 0, 1, "1010350101", "1"}},
     {{kMantelbogen, 0, 1, "1010310101", "1"}, {kMantelbogen, 0, 1, "1010320101", "1"},
      {kMantelbogen, 0, 1, "1010330101", "1"}, {kMantelbogen, 0, 1, "1010330201", "1"},
      {kMantelbogen, 0, 1, "1010340101", "1"}, {kMantelbogen, 0, 1, "1010360101", "1"},
      {kMantelbogen, 0, 1, "1010360201", "2"}, {kMantelbogen, 0, 1, "1010380101", "1"},
      {kMantelbogen, 0, 1, "1010380201", "2"}, {kMantelbogen, 0, 1, "1010400101", "1"},
      {kMantelbogen, 0, 1, "1010400201", "3"}, {kMantelbogen, 0, 1, "1010420101", "1"},
      {kMantelbogen, 0, 1, "1010420201", "1"}, {kMantelbogen, 0, 1, "1010350101", "1"}}},
    {"Mantelbogen SO of the taxpayer alone", kMantelbogen, 0, 1, {{kAnlageSO, 0, 0, "1", "1"}},
     {{kMantelbogen, 0, 1, "1010320101", "1"}, {kMantelbogen, 0, 1, "1010330101", ""}}},
    {"Mantelbogen page 2 differences and sums", kMantelbogen, 0, 2,
     {{0, 0, 2, "1010680101", "100"}, {0, 0, 2, "1010680201", "150"},
      {0, 0, 2, "1010690301", "9"},
      {0, 0, 2, "1010700101", "500"}, {0, 0, 2, "1010700201", "200"},
      {0, 0, 2, "1010710201", "0"}, {0, 0, 2, "1010710301", "9"},
      {0, 0, 2, "1010790201", "80"}, {0, 0, 2, "1010790301", "30"},
      {0, 0, 2, "1010850101", "120"},
      {0, 0, 2, "1010860201", "-5"},
      {0, 0, 2, "1010870101", "1"}, {0, 0, 2, "1010870201", "2"},
      {0, 0, 2, "1010880101", "7"}, {0, 0, 2, "1010880201", "8"}},
     {{0, 0, 2, "1010680301", "0"}, {0, 0, 2, "1010690301", ""}, {0, 0, 2, "1010700301", "300"},
      {0, 0, 2, "1010710301", ""}, {0, 0, 2, "1010790401", "50"}, {0, 0, 2, "1010850301", "120"},
      {0, 0, 2, "1010860301", "0"}, {0, 0, 2, "1010870301", "3"}, {0, 0, 2, "1010880301", "15"}}},
    {"Mantelbogen pages 0 and 3 compute nothing", kMantelbogen, 0, 3,
     {{0, 0, 3, "1010680301", "9"}}, {{0, 0, 3, "1010680301", "9"}}},
};

// Page 5 + 6 * (child - 1) holds sheet 5 of a child, so child 3 is on page 17 and its ids begin
// with 3. 50 percent of 1234 gives 617, and 25 percent of -801 is -200.25 and gives -200. A
// percentage of "0" writes "0", but a missing one empties the result. Copied fields follow an
// empty source too, which is why "alt" disappears. Exemplar 1 is shown as "(2)" because exemplars
// count from 0.
const Fall kKinderFaelle[] = {
    {"Kinder header on the second exemplar", kAnlageKinder, 1, 0, kStammdaten,
     {{kAnlageKinder, 1, 0, "_xKINDER___S", "12/345/67890"}, {kAnlageKinder, 1, 0, "_xKINDER_M_N", "Muster, Max"},
      {kAnlageKinder, 1, 0, "_xKINDER_F_N", "Muster, Erika"}, {kAnlageKinder, 1, 0, "_xKINDER__NR", "(2)"}}},
    {"Kinder sheet 5 of child 1", kAnlageKinder, 0, 5,
     {{1, 0, 5, "1051100111", "01012001"}, {1, 0, 5, "1051100112", "30062001"},
      {1, 0, 5, "1051100411", "0107"}, {1, 0, 5, "1051100412", "3112"},
      {1, 0, 5, "1051120211", "alt"},
      {1, 0, 5, "1051110101", "1234"}, {1, 0, 5, "_x1051130101", "50"},
      {1, 0, 5, "1051110201", "1234"}, {1, 0, 5, "1051130201", "9"},
      {1, 0, 5, "1051110301", "1000"}, {1, 0, 5, "_x1051130301", "0"}},
     {{1, 0, 5, "1051120111", "01012001"}, {1, 0, 5, "1051120112", "30062001"},
      {1, 0, 5, "1051120211", ""}, {1, 0, 5, "1051120212", ""},
      {1, 0, 5, "1051120411", "0107"}, {1, 0, 5, "1051120412", "3112"},
      {1, 0, 5, "1051130101", "617"}, {1, 0, 5, "1051130201", ""}, {1, 0, 5, "1051130301", "0"},
      {1, 0, 5, "1051130401", ""}}},
    {"Kinder sheet 5 of child 3 uses its own ids", kAnlageKinder, 2, 17,
     {{1, 2, 17, "3051100311", "0101"}, {1, 2, 17, "3051110401", "-801"}, {1, 2, 17, "_x3051130401", "25"},
      {1, 2, 17, "1051110101", "1234"}, {1, 2, 17, "_x1051130101", "50"}},
     {{1, 2, 17, "3051120311", "0101"}, {1, 2, 17, "3051130401", "-200"}, {1, 2, 17, "1051130101", ""}}},
    {"Kinder other child pages compute nothing", kAnlageKinder, 0, 4,
     {{1, 0, 4, "1051110101", "1234"}, {1, 0, 4, "_x1051130101", "50"}}, {{1, 0, 4, "1051130101", ""}}},
};

const Fall kNFaelle[] = {
    {"N header of the taxpayer", kAnlageN, 0, 0, kStammdaten,
     {{3, 0, 0, "_xN_M______S", "12/345/67890"}, {3, 0, 0, "_xN_M______N", "Muster, Max"}}},
    {"N header of the wife", kAnlageNEhefrau, 0, 0, kStammdaten,
     {{4, 0, 0, "_xN_F______S", "12/345/67890"}, {4, 0, 0, "_xN_F______N", "Muster, Erika"}}},
    {"N page 1 of the taxpayer", kAnlageN, 0, 1,
     {{3, 0, 1, "1020440202", "5"}, {3, 0, 1, "1020440201", "7"},
      {3, 0, 1, "1020480202", "1"}, {3, 0, 1, "1020480203", "2"}, {3, 0, 1, "1020480201", "3"},
      {3, 0, 1, "1020510101", "2"}, {3, 0, 1, "1020510201", "1"}, {3, 0, 1, "1020510301", "3"},
      {3, 0, 1, "1020510501", "200"},
      {3, 0, 1, "1020560301", "220"}, {3, 0, 1, "1020560411", "0"}, {3, 0, 1, "1020560412", "58"},
      {3, 0, 1, "1020550501", "220"}, {3, 0, 1, "1020550601", "15"},
      {3, 0, 1, "1020600101", "1"},
      {3, 0, 1, "1020570701", "10"}, {3, 0, 1, "1020580601", "20"}, {3, 0, 1, "1020580101", "30"},
      {3, 0, 1, "1020610201", "40"}, {3, 0, 1, "1020620201", "1"}},
     {{3, 0, 1, "1020440301", "12"}, {3, 0, 1, "1020480301", "6"}, {3, 0, 1, "1020510401", "178"},
      {3, 0, 1, "1020510601", "0"}, {3, 0, 1, "1020560501", "128"}, {3, 0, 1, "1020550701", "2640"},
      {3, 0, 1, "1020600401", "10"},
      // 128 + 10 + 20 + 30 + 10 + 40 - 1; the product of line 55 is not part of it
      {3, 0, 1, "1020620301", "237"}}},
    {"N page 1 total alone is negative", kAnlageN, 0, 1,
     {{3, 0, 1, "1020620201", "300"}}, {{3, 0, 1, "1020620301", "-300"}, {3, 0, 1, "1020560501", ""}}},
    {"N line 56 typed by the user stays and counts", kAnlageN, 0, 1,
     {{3, 0, 1, "1020560501", "40"}}, {{3, 0, 1, "1020560501", "40"}, {3, 0, 1, "1020620301", "40"}}},
    {"N page 1 of the wife uses ids with 5", kAnlageNEhefrau, 0, 1,
     {{4, 0, 1, "5020510101", "2"}, {4, 0, 1, "5020510201", "1"}, {4, 0, 1, "5020510301", "3"},
      {4, 0, 1, "1020510101", "50"}, {4, 0, 1, "1020510401", "9"}},
     {{4, 0, 1, "5020510401", "178"}, {4, 0, 1, "5020510601", "178"}, {4, 0, 1, "5020620301", ""},
      {4, 0, 1, "1020510401", "9"}}},
};

// The name is joined as surname, comma and first name; without a first name "Muster," remains,
// with no blank at the end. Postcode and place are joined with a blank and give "" when both are
// missing. The street and place of the wife are not copied from the Mantelbogen, so her typed
// address and even her empty place field stay as they are.
const Fall kVLFaelle[] = {
    {"VL of the taxpayer follows the Mantelbogen", kAnlageVL, 0, 0, kStammdaten,
     {{5, 0, 0, "_xVL_M_____S", "12/345/67890"}, {5, 0, 0, "_xVL_M_____N", "Muster, Max"},
      {5, 0, 0, "1020230501", "Muster, Max"}, {5, 0, 0, "1020230601", "01021960"},
      {5, 0, 0, "1020230701", "Hauptstr. 1"}, {5, 0, 0, "1020230801", "12345 Musterstadt"}}},
    {"VL of the taxpayer without postcode and place", kAnlageVL, 0, 0, {M("1010020101", "Muster")},
     {{5, 0, 0, "1020230801", ""}, {5, 0, 0, "1020230701", ""}, {5, 0, 0, "1020230501", "Muster,"}}},
    {"VL of the wife keeps her typed address", kAnlageVLEhefrau, 0, 0,
     {M("1010020101", "Muster"), M("1010080101", "Erika"), M("1010100101", "03041962"),
      M("1010050101", "Hauptstr. 1"), {6, 0, 0, "5020230701", "Nebenweg 2"}, {6, 0, 0, "5020230801", ""}},
     {{6, 0, 0, "_xVL_F_____S", ""}, {6, 0, 0, "_xVL_F_____N", "Muster, Erika"},
      {6, 0, 0, "5020230501", "Muster, Erika"}, {6, 0, 0, "5020230601", "03041962"},
      {6, 0, 0, "5020230701", "Nebenweg 2"}, {6, 0, 0, "5020230801", ""}}},
};

// The first column adds 100 + 20 + 3 - 1 + 1000 = 1122. Amount pairs are added as one number:
// 100.50 + 20.75 gives "121" and "25", and 0.07 gives "0" and "07". For 0.30 - 0.80 the euro field
// has to be "-0", as the cent field "50" cannot show the sign. Operands that are all zero empty
// the total instead of writing "0", even over an old value.
const Fall kKAPFaelle[] = {
    {"KAP header and column totals", kAnlageKAP, 0, 0,
     {kStammdaten[0], kStammdaten[2], kStammdaten[3], kStammdaten[4],
      {7, 0, 0, "1030040101", "100"}, {7, 0, 0, "1030060601", "20"}, {7, 0, 0, "1030080601", "3"},
      {7, 0, 0, "1030150101", "-1"}, {7, 0, 0, "1030160101", "1000"},
      {7, 0, 0, "1030060701", "5"}, {7, 0, 0, "1030150201", "6"},
      {7, 0, 0, "1030180501", "7"}, {7, 0, 0, "1030190201", "8"},
      {7, 0, 0, "1030240201", "1"}, {7, 0, 0, "1030250201", "2"}, {7, 0, 0, "1030260101", "3"},
      {7, 0, 0, "1030260201", "0"}},
     {{7, 0, 0, "_xKAP______S", "12/345/67890"}, {7, 0, 0, "_xKAP_M____N", "Muster, Max"},
      {7, 0, 0, "_xKAP_F____N", "Muster, Erika"},
      {7, 0, 0, "1030170101", "1122"}, {7, 0, 0, "1030170201", "11"},
      {7, 0, 0, "1030200101", "7"}, {7, 0, 0, "1030200201", "8"},
      {7, 0, 0, "1030270101", "6"}, {7, 0, 0, "1030270201", ""}}},
    {"KAP amount pairs", kAnlageKAP, 0, 0,
     {{7, 0, 0, "1030100511", "100"}, {7, 0, 0, "1030100512", "50"},
      {7, 0, 0, "1030120511", "20"}, {7, 0, 0, "1030120512", "75"},
      {7, 0, 0, "1030080512", "7"},
      {7, 0, 0, "1030180811", "1"}, {7, 0, 0, "1030190411", "-2"}, {7, 0, 0, "1030190412", "50"},
      {7, 0, 0, "1030180912", "30"}, {7, 0, 0, "1030190511", "-0"}, {7, 0, 0, "1030190512", "80"},
      {7, 0, 0, "1030270311", "9"}, {7, 0, 0, "1030270312", "9"},
      {7, 0, 0, "1030240511", "0"}, {7, 0, 0, "1030260412", "00"}},
     {{7, 0, 0, "1030150311", "121"}, {7, 0, 0, "1030150312", "25"},
      {7, 0, 0, "1030150411", "0"}, {7, 0, 0, "1030150412", "07"},
      {7, 0, 0, "1030200311", "-1"}, {7, 0, 0, "1030200312", "50"},
      {7, 0, 0, "1030230311", "-0"}, {7, 0, 0, "1030230312", "50"},
      {7, 0, 0, "1030270311", ""}, {7, 0, 0, "1030270312", ""}}},
    {"KAP zeros leave the totals empty", kAnlageKAP, 0, 0,
     {{7, 0, 0, "1030170101", "9"}, {7, 0, 0, "1030050101", "0"}},
     {{7, 0, 0, "1030170101", ""}, {7, 0, 0, "1030170201", ""}}},
    {"KAP page 1 computes nothing", kAnlageKAP, 0, 1,
     {{7, 0, 1, "1030170101", "9"}, {7, 0, 1, "1030040101", "5"}}, {{7, 0, 1, "1030170101", "9"}}},
};

const Fall kSOFaelle[] = {
    {"SO page 0 of the taxpayer", kAnlageSO, 0, 0,
     {kStammdaten[0], kStammdaten[2], kStammdaten[3],
      {11, 0, 0, "1030510101", "1000"}, {11, 0, 0, "1030520101", "1500"}, {11, 0, 0, "1030510201", "77"}},
     {{11, 0, 0, "_xSO_M_____S", "12/345/67890"}, {11, 0, 0, "_xSO_M_____N", "Muster, Max"},
      {11, 0, 0, "1030530101", "-500"}, {11, 0, 0, "1030530201", ""}}},
    {"SO page 0 of the wife reads column 02", kAnlageSOEhefrau, 0, 0,
     {kStammdaten[0], kStammdaten[2], kStammdaten[4],
      {12, 0, 0, "5030510201", "300"}, {12, 0, 0, "5030520201", "100"},
      {12, 0, 0, "5030510101", "9999"}, {12, 0, 0, "1030510101", "9999"}},
     {{12, 0, 0, "_xSO_F_____S", "12/345/67890"}, {12, 0, 0, "_xSO_F_____N", "Muster, Erika"},
      {12, 0, 0, "5030530201", "200"}, {12, 0, 0, "1030530101", ""}, {12, 0, 0, "5030530101", ""}}},
    {"SO page 1 of the taxpayer", kAnlageSO, 0, 1,
     {{11, 0, 1, "1030640101", "100"}, {11, 0, 1, "1030650101", "10"}, {11, 0, 1, "1030660101", "1"},
      {11, 0, 1, "1030670101", "2"}, {11, 0, 1, "1030740101", "50"}, {11, 0, 1, "1030750101", "20"},
      {11, 0, 1, "1030760101", "40"}, {11, 0, 1, "1030850101", "9"}},
     {{11, 0, 1, "1030680101", "89"}, {11, 0, 1, "1030770101", "-10"}, {11, 0, 1, "1030850101", ""}}},
    {"SO page 1 of the wife", kAnlageSOEhefrau, 0, 1,
     {{12, 0, 1, "5030640201", "100"}, {12, 0, 1, "5030670201", "2"}, {12, 0, 1, "5030830201", "5"},
      {12, 0, 1, "5030840201", "8"}, {12, 0, 1, "1030640101", "100"}},
     {{12, 0, 1, "5030680201", "98"}, {12, 0, 1, "5030770201", ""}, {12, 0, 1, "5030850201", "-3"},
      {12, 0, 1, "1030680101", ""}}},
};

const Fall kAUSFaelle[] = {
    {"AUS page 0 of the taxpayer", kAnlageAUS, 0, 0,
     {kStammdaten[0], kStammdaten[2], kStammdaten[3],
      {8, 0, 0, "1060050201", "500"},
      {8, 0, 0, "1060050101", "1"}, {8, 0, 0, "1060061101", "2"},
      {8, 0, 0, "1060050401", "-1"}, {8, 0, 0, "1060061401", "1"},
      {8, 0, 0, "1060080101", "9"},
      {8, 0, 0, "1060081201", "0"}, {8, 0, 0, "1060091201", "0"}, {8, 0, 0, "1060080201", "9"},
      {8, 0, 0, "1060081301", "10"}, {8, 0, 0, "1060091301", "-20"},
      {8, 0, 0, "1060081401", "10"}, {8, 0, 0, "1060091401", "20"},
      {8, 0, 0, "1060121101", "4"}, {8, 0, 0, "1060130101", "5"},
      {8, 0, 0, "1060151101", "1"}, {8, 0, 0, "1060161101", "2"}, {8, 0, 0, "1060171101", "3"}},
     {{8, 0, 0, "_xAUS_M____S", "12/345/67890"}, {8, 0, 0, "_xAUS_M____N", "Muster, Max"},
      {8, 0, 0, "1060070101", "3"}, {8, 0, 0, "1060070201", "500"}, {8, 0, 0, "1060070301", ""},
      {8, 0, 0, "1060070401", "0"},
      {8, 0, 0, "1060080101", ""}, {8, 0, 0, "1060080201", ""}, {8, 0, 0, "1060080301", "0"},
      {8, 0, 0, "1060080401", "30"},
      {8, 0, 0, "1060110101", "9"}, {8, 0, 0, "1060120101", "6"}}},
    {"AUS page 1 of the taxpayer", kAnlageAUS, 0, 1,
     {{8, 0, 1, "1060510301", "100"}, {8, 0, 1, "1060510401", "50"}, {8, 0, 1, "1060510601", "120"},
      {8, 0, 1, "1060320601", "10"}, {8, 0, 1, "1060330301", "5"}, {8, 0, 1, "1060540401", "1"},
      {8, 0, 1, "1060350801", "9"}},
     {{8, 0, 1, "1060510801", "-30"}, {8, 0, 1, "1060320801", "10"}, {8, 0, 1, "1060330801", "-5"},
      {8, 0, 1, "1060540801", "-1"}, {8, 0, 1, "1060350801", ""}, {8, 0, 1, "1060340801", ""},
      {8, 0, 1, "1060520801", ""}, {8, 0, 1, "1060530801", ""}}},
    {"AUS of the wife computes on ids with 5", kAnlageAUSEhefrau, 0, 0,
     {kStammdaten[2], kStammdaten[4],
      {9, 0, 0, "5060050201", "500"}, {9, 0, 0, "1060050201", "700"}},
     {{9, 0, 0, "_xAUS_F____S", ""}, {9, 0, 0, "_xAUS_F____N", "Muster, Erika"},
      {9, 0, 0, "5060070201", "500"}, {9, 0, 0, "1060070201", ""}}},
    {"AUS page 1 of the wife", kAnlageAUSEhefrau, 0, 1,
     {{9, 0, 1, "5060510301", "100"}, {9, 0, 1, "1060510601", "100"}},
     {{9, 0, 1, "5060510801", "-100"}, {9, 0, 1, "1060510801", ""}}},
};

const Fall kFWFaelle[] = {
    {"FW header on the third exemplar", kAnlageFW, 2, 0, kStammdaten,
     {{13, 2, 0, "_xFW_______S", "12/345/67890"}, {13, 2, 0, "_xFW_M_____N", "Muster, Max"},
      {13, 2, 0, "_xFW_F_____N", "Muster, Erika"}, {13, 2, 0, "_xFW______NR", "(3)"}}},
    {"FW page 1", kAnlageFW, 1, 1,
     {{13, 1, 1, "1040360201", "1"}, {13, 1, 1, "1040370201", "2"}, {13, 1, 1, "1040360301", "10"},
      {13, 1, 1, "1040390201", "300"}, {13, 1, 1, "1040400301", "500"},
      {13, 1, 1, "1040420401", "1"}, {13, 1, 1, "1040430301", "2"}, {13, 1, 1, "1040440101", "3"},
      {13, 1, 1, "1040470401", "4"},
      {13, 1, 1, "1040520101", "1"}, {13, 1, 1, "1040520301", "2"}, {13, 1, 1, "1040530201", "10"},
      {13, 1, 1, "1040480301", "9"}, {13, 1, 1, "1040480201", "-4"}},
     {{13, 1, 1, "1040380101", "3"}, {13, 1, 1, "1040380201", "10"}, {13, 1, 1, "1040380301", "13"},
      {13, 1, 1, "1040410101", "-200"}, {13, 1, 1, "1040440201", "6"}, {13, 1, 1, "1040480301", "0"},
      {13, 1, 1, "1040520401", "3"}, {13, 1, 1, "1040530301", "10"}, {13, 1, 1, "1040530401", "13"}}},
    {"FW page 1 with nothing entered", kAnlageFW, 0, 1,
     {{13, 0, 1, "1040380301", "5"}, {13, 0, 1, "1040530401", "5"}},
     {{13, 0, 1, "1040380301", ""}, {13, 0, 1, "1040530401", ""}}},
};

const Fall kVFaelle[] = {
    {"V header and totals of page 0", kAnlageV, 2, 0,
     {kStammdaten[0], kStammdaten[2], kStammdaten[3], kStammdaten[4],
      {10, 2, 0, "1070020101", "100"}, {10, 2, 0, "1070020501", "5"},
      {10, 2, 0, "1070040301", "7"},
      {10, 2, 0, "1070130101", "50"}, {10, 2, 0, "1070130201", "80"},
      {10, 2, 0, "1070060401", "1000"}, {10, 2, 0, "1070070101", "3"},
      {10, 2, 0, "1070150101", "400"}},
     {{10, 2, 0, "_xV________S", "12/345/67890"}, {10, 2, 0, "_xV_M______N", "Muster, Max"},
      {10, 2, 0, "_xV_F______N", "Muster, Erika"}, {10, 2, 0, "_xV_______NR", "3"},
      {10, 2, 0, "1070020601", "105"}, {10, 2, 0, "1070040601", "7"}, {10, 2, 0, "1070130301", "-30"},
      {10, 2, 0, "1070160101", "685"}, {10, 2, 0, "1070140101", "1085"}}},
    {"V split rows of page 1", kAnlageV, 0, 1,
     // line 35: 25.05 percent of 1000
     {{10, 0, 1, "1070350601", "1000"}, {10, 0, 1, "1070350811", "25"}, {10, 0, 1, "1070350812", "5"},
      // line 36: no percentage, share typed by the user
      {10, 0, 1, "1070362201", "1000"}, {10, 0, 1, "1070362501", "100"},
      // line 37: amount only
      {10, 0, 1, "1070370201", "1000"},
      // line 38: amount, percentage and share empty, rest typed
      {10, 0, 1, "1070382601", "8"},
      // line 44: the rest-only row
      {10, 0, 1, "1070441001", "60"}, {10, 0, 1, "1070441101", "10"},
      // line 47: copied amount, 50 percent
      {10, 0, 1, "1070470201", "800"}, {10, 0, 1, "1070470511", "50"},
      // line 48: two sources, 10 percent; the rest is taken from the sources
      {10, 0, 1, "1070480101", "100"}, {10, 0, 1, "1070480201", "200"}, {10, 0, 1, "1070480511", "10"},
      // line 55, second row: 33.33 percent of 100
      {10, 0, 1, "1070551101", "100"}, {10, 0, 1, "1070551311", "33"}, {10, 0, 1, "1070551312", "33"}},
     {{10, 0, 1, "1070350901", "250"}, {10, 0, 1, "1070351001", "750"},
      {10, 0, 1, "1070362501", "100"}, {10, 0, 1, "1070362601", "900"},
      {10, 0, 1, "1070370501", ""}, {10, 0, 1, "1070370601", "1000"},
      {10, 0, 1, "1070382501", ""}, {10, 0, 1, "1070382601", "8"},
      {10, 0, 1, "1070441201", "50"},
      {10, 0, 1, "1070470301", "800"}, {10, 0, 1, "1070470601", "400"}, {10, 0, 1, "1070470701", "400"},
      {10, 0, 1, "1070480301", "300"}, {10, 0, 1, "1070480601", "30"}, {10, 0, 1, "1070480701", "270"},
      {10, 0, 1, "1070490301", ""}, {10, 0, 1, "1070490701", ""},
      {10, 0, 1, "1070551401", "33"}, {10, 0, 1, "1070551501", "67"},
      // 750 + 900 + 1000 + 8 + 50 + 400 + 270 + 67
      {10, 0, 1, "1070570101", "3445"}, {10, 0, 0, "1070150101", "3445"}}},
    {"V page 1 total reaches page 0 of its own exemplar only", kAnlageV, 1, 1,
     {{10, 1, 1, "1070560201", "10"}, {10, 0, 0, "1070150101", "5"}, {10, 1, 0, "1070160101", "0"}},
     {{10, 1, 1, "1070560601", "10"}, {10, 1, 0, "1070150101", "10"}, {10, 0, 0, "1070150101", "5"},
      // line 16 follows only when page 0 is calculated
      {10, 1, 0, "1070160101", "0"}}},
    {"V page 1 without rests empties both totals", kAnlageV, 0, 1,
     {{10, 0, 1, "1070570101", "9"}, {10, 0, 0, "1070150101", "9"}, {10, 0, 1, "1070350901", "0"}},
     {{10, 0, 1, "1070570101", ""}, {10, 0, 0, "1070150101", ""}, {10, 0, 1, "1070351001", ""}}},
};

// Forms for which these cases expect nothing but a header. It is written on page 0 alone: the GSE
// case for page 1 finds the field still empty. St shows the tax office, taken from the
// Mantelbogen, where the other headers have a name.
const Fall kKopfFaelle[] = {
    {"GSE header", kAnlageGSE, 0, 0, kStammdaten,
     {{2, 0, 0, "_xGSE______S", "12/345/67890"}, {2, 0, 0, "_xGSE_M____N", "Muster, Max"},
      {2, 0, 0, "_xGSE_F____N", "Muster, Erika"}}},
    {"GSE page 1 writes nothing", kAnlageGSE, 0, 1, kStammdaten, {{2, 0, 1, "_xGSE______S", ""}}},
    {"VA header", kAnlageVA, 0, 0, kStammdaten,
     {{14, 0, 0, "_xVA_______S", "12/345/67890"}, {14, 0, 0, "_xVA_M_____N", "Muster, Max"},
      {14, 0, 0, "_xVA_F_____N", "Muster, Erika"}}},
    {"St header with the tax office", kAnlageSt, 0, 0, kStammdaten,
     {{15, 0, 0, "_xST_______S", "12/345/67890"}, {15, 0, 0, "_xST______FA", "Musterstadt"}}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Mantelbogen, BerechnungFall, ::testing::ValuesIn(kMantelbogenFaelle), FallName);
// The first argument is a prefix that keeps the instantiations of the one test body apart, so it
// has to be unique. Case names need to differ only within their own array.
INSTANTIATE_TEST_SUITE_P(Kinder, BerechnungFall, ::testing::ValuesIn(kKinderFaelle), FallName);
INSTANTIATE_TEST_SUITE_P(N, BerechnungFall, ::testing::ValuesIn(kNFaelle), FallName);
INSTANTIATE_TEST_SUITE_P(VL, BerechnungFall, ::testing::ValuesIn(kVLFaelle), FallName);
INSTANTIATE_TEST_SUITE_P(KAP, BerechnungFall, ::testing::ValuesIn(kKAPFaelle), FallName);
INSTANTIATE_TEST_SUITE_P(SO, BerechnungFall, ::testing::ValuesIn(kSOFaelle), FallName);
INSTANTIATE_TEST_SUITE_P(AUS, BerechnungFall, ::testing::ValuesIn(kAUSFaelle), FallName);
INSTANTIATE_TEST_SUITE_P(FW, BerechnungFall, ::testing::ValuesIn(kFWFaelle), FallName);
INSTANTIATE_TEST_SUITE_P(V, BerechnungFall, ::testing::ValuesIn(kVFaelle), FallName);
INSTANTIATE_TEST_SUITE_P(Kopf, BerechnungFall, ::testing::ValuesIn(kKopfFaelle), FallName);

} // namespace

// ---- what reaches beyond the page of the run ----

class BerechnungProjekt : public ::testing::Test {
protected:
    // Sets a field without calculating, so a test decides for itself when a derived field may
    // change.
    void Setzen(int formular, int exemplar, int seite, const std::string& id, const std::string& inhalt) {
        projekt.SetFeldInhalt(formular, exemplar, seite, id, inhalt);
    }
    std::string Inhalt(int formular, int exemplar, int seite, const std::string& id) {
        // Several tests compare the list of pages before and after a run; a read that created
        // pages would spoil that comparison.
        return projekt.GetFeldInhaltOhneErzeugen(formular, exemplar, seite, id);
    }

    // Keep this order of members: the project is built from the first two and the calculation from
    // the project.
    Define define;
    testing_support::FakeHauptfenster fenster;
    Projekt projekt{define, fenster};
    Berechnung berechnung{projekt, fenster};
};

// The 24 child pages 2 to 25 are six sheets, 2 to 7, for each of four children. A mark id ends in
// sheet and child digit, at index 6 * (child - 1) + sheet - 2. S71 is therefore at 5, S22 at 6 and
// S74 at 23.
TEST_F(BerechnungProjekt, KinderMarksNameEveryChildPageInPageOrder) {
    for (int seite = 2; seite <= 25; ++seite) {
        Setzen(kAnlageKinder, 0, seite, "1000000001", "x");
    }
    berechnung.Berechne(kAnlageKinder, 0, 1);
    std::vector<std::string> sprungFelder;
    // Walks through the fields themselves, because a read by id would show neither their order nor
    // an additional field on the page.
    for (const auto& seite : projekt.Seiten()) {
        if (seite->GetFormularId() == kAnlageKinder && seite->GetExemplar() == 0 && seite->GetSeite() == 1) {
            for (const Feld& feld : seite->Felder()) {
                EXPECT_EQ(feld.GetInhalt(), "<Inhalt>") << feld.GetId();
                sprungFelder.push_back(feld.GetId());
            }
        }
    }
    // Has to stop the test when marks are missing, since the lines below index up to 23.
    ASSERT_EQ(sprungFelder.size(), 24u);
    EXPECT_EQ(sprungFelder[0], "_x00jump_tbsKINDER_S21");
    EXPECT_EQ(sprungFelder[1], "_x00jump_tbsKINDER_S31");
    EXPECT_EQ(sprungFelder[5], "_x00jump_tbsKINDER_S71");
    EXPECT_EQ(sprungFelder[6], "_x00jump_tbsKINDER_S22");
    EXPECT_EQ(sprungFelder[23], "_x00jump_tbsKINDER_S74");
}

// A run on page 1 of one exemplar also brings the marks of the other existing exemplars up to
// date. Each exemplar is marked for its own child pages alone, and an exemplar that does not exist
// gets no page 1.
TEST_F(BerechnungProjekt, KinderMarksAreWrittenOnEveryExemplar) {
    const std::string s32 = "_x00jump_tbsKINDER_S32"; // sheet 3 of child 2: page 9
    const std::string s21 = "_x00jump_tbsKINDER_S21";
    Setzen(kAnlageKinder, 0, 0, "1000000001", "x");
    Setzen(kAnlageKinder, 1, 9, "2030000101", "500");
    // A child page with only a percentage field filled has no content.
    Setzen(kAnlageKinder, 1, 5, "_x1051130101", "50");
    Setzen(kAnlageKinder, 0, 2, "1020000101", "7");

    berechnung.Berechne(kAnlageKinder, 0, 1);
    EXPECT_EQ(Inhalt(kAnlageKinder, 1, 1, s32), "<Inhalt>");
    EXPECT_EQ(Inhalt(kAnlageKinder, 1, 1, "_x00jump_tbsKINDER_S51"), "");
    EXPECT_EQ(Inhalt(kAnlageKinder, 0, 1, s21), "<Inhalt>");
    // The entry on page 9 belongs to exemplar 1 and the one on page 2 to exemplar 0, so neither
    // mark may appear on the other exemplar.
    EXPECT_EQ(Inhalt(kAnlageKinder, 0, 1, s32), "");
    EXPECT_EQ(Inhalt(kAnlageKinder, 1, 1, s21), "");
    EXPECT_FALSE(projekt.FormularSeiteVorhanden(kAnlageKinder, 2, 1));
    // Only the page of the run is refilled.
    EXPECT_EQ(fenster.felderFuellen, 1);
    EXPECT_EQ(fenster.gefuellteSeite, (std::array<int, 3>{kAnlageKinder, 0, 1}));

    // Emptying every field of the page clears its mark at the next run on page 1.
    Setzen(kAnlageKinder, 1, 9, "2030000101", "");
    berechnung.Berechne(kAnlageKinder, 1, 1);
    EXPECT_EQ(Inhalt(kAnlageKinder, 1, 1, s32), "");
}

TEST_F(BerechnungProjekt, MantelbogenBoxesFollowAddedAndRemovedExemplars) {
    Setzen(kAnlageV, 0, 0, "1070020101", "1");
    berechnung.Berechne(kMantelbogen, 0, 1);
    EXPECT_EQ(Inhalt(kMantelbogen, 0, 1, "1010360101"), "1");
    EXPECT_EQ(Inhalt(kMantelbogen, 0, 1, "1010360201"), "1");

    // An exemplar counts once it has entries, as the file then holds it.
    projekt.FormularSeiteVorhandenUndErzeugen(kAnlageV, 1, 0);
    berechnung.Berechne(kMantelbogen, 0, 1);
    EXPECT_EQ(Inhalt(kMantelbogen, 0, 1, "1010360201"), "1");
    // An entry on page 1 is enough for the exemplar to count; its page 0 is still empty.
    Setzen(kAnlageV, 1, 1, "1070340201", "50");
    berechnung.Berechne(kMantelbogen, 0, 1);
    EXPECT_EQ(Inhalt(kMantelbogen, 0, 1, "1010360201"), "2");

    // Removes the higher exemplar first. Taking out exemplar 0 moves the later ones down by one,
    // and index 1 would then no longer exist.
    projekt.FormularEntfernen(kAnlageV, 1);
    projekt.FormularEntfernen(kAnlageV, 0);
    berechnung.Berechne(kMantelbogen, 0, 1);
    EXPECT_EQ(Inhalt(kMantelbogen, 0, 1, "1010360101"), "");
    EXPECT_EQ(Inhalt(kMantelbogen, 0, 1, "1010360201"), "");
}

TEST_F(BerechnungProjekt, VLine16FollowsTheCopiedLine15WhenPage0IsCalculated) {
    Setzen(kAnlageV, 0, 0, "1070020101", "1000");
    Setzen(kAnlageV, 0, 1, "1070560201", "300");
    berechnung.Berechne(kAnlageV, 0, 0);
    EXPECT_EQ(Inhalt(kAnlageV, 0, 0, "1070160101"), "1000");
    berechnung.Berechne(kAnlageV, 0, 1);
    EXPECT_EQ(Inhalt(kAnlageV, 0, 0, "1070150101"), "300");
    EXPECT_EQ(Inhalt(kAnlageV, 0, 0, "1070160101"), "1000");
    berechnung.Berechne(kAnlageV, 0, 0);
    EXPECT_EQ(Inhalt(kAnlageV, 0, 0, "1070160101"), "700");
}

// A declaration with entries on every calculated page.
void Ausfuellen(Projekt& projekt) {
    testing_support::Eintragen(projekt, testing_support::JedeFormularartAusgefuellt());
}

// Every page of every exemplar the project holds, in list order.
std::vector<std::array<int, 3>> AlleSeiten(const Projekt& projekt) {
    std::vector<std::array<int, 3>> seiten;
    for (const auto& seite : projekt.Seiten()) {
        seiten.push_back({seite->GetFormularId(), seite->GetExemplar(), seite->GetSeite()});
    }
    return seiten;
}

// Form, exemplar, page and id go into one key per field, in list order. Comparing two results
// therefore detects added, missing and moved fields as well as changed contents.
std::vector<std::pair<std::string, std::string>> AlleInhalte(const Projekt& projekt) {
    std::vector<std::pair<std::string, std::string>> inhalte;
    for (const auto& seite : projekt.Seiten()) {
        for (const Feld& feld : seite->Felder()) {
            inhalte.emplace_back(std::to_string(seite->GetFormularId()) + "/" +
                                     std::to_string(seite->GetExemplar()) + "/" +
                                     std::to_string(seite->GetSeite()) + "/" + feld.GetId(),
                                 feld.GetInhalt());
        }
    }
    return inhalte;
}

TEST_F(BerechnungProjekt, ASecondRunChangesNothingAndKeepsTheSavedFlag) {
    Ausfuellen(projekt);
    // Run every page twice (page 1 of V writes page 0, so page 0 follows only on the second pass).
    for (int durchgang = 0; durchgang < 2; ++durchgang) {
        // AlleSeiten returns a copy. A run may add pages to the project, which would disturb a
        // loop over the project's own list; pages added in the first pass are visited in the
        // second.
        for (const auto& [formular, exemplar, seite] : AlleSeiten(projekt)) {
            berechnung.Berechne(formular, exemplar, seite);
        }
    }
    const auto seitenVorher = AlleSeiten(projekt);
    const auto inhalteVorher = AlleInhalte(projekt);
    EXPECT_EQ(Inhalt(kAnlageV, 0, 1, "1070570101"), "1550"); // rests 750 and 800
    EXPECT_EQ(Inhalt(kAnlageKAP, 0, 0, "1030150311"), "-0");
    // The flag is set after the filling and the first runs, because changes to the project clear
    // it. From here on, a cleared flag means that a run has written something.
    projekt.SetGespeichert(true);
    fenster.felderFuellen = 0;

    for (const auto& [formular, exemplar, seite] : seitenVorher) {
        berechnung.Berechne(formular, exemplar, seite);
    }
    EXPECT_TRUE(projekt.GetGespeichert());
    EXPECT_EQ(AlleSeiten(projekt), seitenVorher);
    EXPECT_EQ(AlleInhalte(projekt), inhalteVorher);
    // The window is refilled once per run even when no field has changed.
    EXPECT_EQ(fenster.felderFuellen, static_cast<int>(seitenVorher.size()));
    EXPECT_TRUE(fenster.dienste.messages.empty());

    // A changed entry does clear the flag at the next run.
    Setzen(kAnlageN, 0, 1, "1020560301", "4");
    // Set again after the entry, so that the cleared flag below comes from the run writing its new
    // result and not from the entry.
    projekt.SetGespeichert(true);
    berechnung.Berechne(kAnlageN, 0, 1);
    EXPECT_FALSE(projekt.GetGespeichert());
    // The product is rounded up: 2.32 becomes 3, just as 127.6 becomes 128 in the N case above.
    EXPECT_EQ(Inhalt(kAnlageN, 0, 1, "1020560501"), "3"); // 4 times 0.58 = 2.32
}

// ---- the whole declaration, before a save, a check or a hand-over ----

// A derived field whose operands lie on another page, as the user leaves it: each page calculated
// when it was worked on, then an entry elsewhere that the page did not see.
struct VeralteterFall {
    const char* name;
    // Works on the project and calculation of the fixture and leaves them in the out-of-date
    // state. The caller then runs ErklaerungBerechnen, so this step must not do it itself.
    std::function<void(Projekt&, Berechnung&)> arbeiten;
    std::vector<Wert> erwartet;
};

// Unlike Setzen, this calculates the page right after the entry, as when a user works on it. Other
// pages that depend on the field are not calculated, and that is what leaves their values behind.
void Eintragen(Projekt& projekt, Berechnung& berechnung, const Wert& wert) {
    projekt.SetFeldInhalt(wert.formular, wert.exemplar, wert.seite, wert.id, wert.inhalt);
    berechnung.Berechne(wert.formular, wert.exemplar, wert.seite);
}

const std::vector<VeralteterFall>& VeralteteFaelle() {
    static const std::vector<VeralteterFall> faelle = {
        {"V line 16 takes the page-1 total that line 15 holds",
         [](Projekt& p, Berechnung& b) {
             Eintragen(p, b, {kAnlageV, 0, 0, "1070020301", "8700"});
             Eintragen(p, b, {kAnlageV, 0, 1, "1070340201", "3900"});
         },
         {{kAnlageV, 0, 0, "1070150101", "3900"},
          {kAnlageV, 0, 0, "1070160101", "4800"},
          {kAnlageV, 0, 0, "1070140101", "8700"},
          {kAnlageV, 0, 1, "1070570101", "3900"}}},
        {"V header follows a name changed on the Mantelbogen",
         [](Projekt& p, Berechnung& b) {
             Eintragen(p, b, M("1010030101", "Max"));
             Eintragen(p, b, M("1010020101", "Muster"));
             Eintragen(p, b, {kAnlageV, 0, 0, "1070020101", "100"});
             // The header of V was written with the old surname, and this run covers the
             // Mantelbogen page alone.
             Eintragen(p, b, M("1010020101", "Schmidt"));
         },
         {{kAnlageV, 0, 0, "_xV_M______N", "Schmidt, Max"}}},
        {"VL line 23 follows the Mantelbogen",
         [](Projekt& p, Berechnung& b) {
             Eintragen(p, b, M("1010030101", "Max"));
             Eintragen(p, b, M("1010020101", "Muster"));
             Eintragen(p, b, {kAnlageVL, 0, 0, "1020230101", "x"});
             Eintragen(p, b, M("1010020101", "Schmidt"));
             Eintragen(p, b, M("1010040101", "02031961"));
         },
         {{kAnlageVL, 0, 0, "1020230501", "Schmidt, Max"}, {kAnlageVL, 0, 0, "1020230601", "02031961"}}},
        {"V exemplar number follows the removal of an earlier exemplar",
         [](Projekt& p, Berechnung& b) {
             Eintragen(p, b, {kAnlageV, 0, 0, "1070020101", "100"});
             Eintragen(p, b, {kAnlageV, 1, 0, "1070020101", "200"});
             // Exemplar 1 moves to index 0 and brings along the number written when it was the
             // second one. The expected 200 proves that the remaining exemplar is the one being
             // read, and its number has to become 1.
             p.FormularEntfernen(kAnlageV, 0);
         },
         {{kAnlageV, 0, 0, "_xV_______NR", "1"}, {kAnlageV, 0, 0, "1070020101", "200"}}},
        {"Kinder marks follow an entry on a child page",
         [](Projekt& p, Berechnung& b) {
             Eintragen(p, b, {kAnlageKinder, 0, 0, "1050100101", "Anna"});
             // Page 1 is calculated before page 9 has an entry, so the mark for sheet 3 of child 2
             // cannot be there yet.
             b.Berechne(kAnlageKinder, 0, 1);
             Eintragen(p, b, {kAnlageKinder, 0, 9, "2030000101", "500"});
         },
         {{kAnlageKinder, 0, 1, "_x00jump_tbsKINDER_S32", "<Inhalt>"}}},
        {"Mantelbogen boxes count exemplars before page 1 was shown",
         [](Projekt& p, Berechnung& b) {
             Eintragen(p, b, M("1010020101", "Muster"));
             Eintragen(p, b, {kAnlageV, 0, 0, "1070020101", "100"});
         },
         {{kMantelbogen, 0, 1, "1010360101", "1"}, {kMantelbogen, 0, 1, "1010360201", "1"}}},
        {"V line 16 takes a page-1 total that only the file holds",
         [](Projekt& p, Berechnung&) {
             // Read from a file: neither page calculated, line 15 not yet copied.
             p.SetFeldInhalt(kAnlageV, 0, 0, "1070020301", "8700");
             p.SetFeldInhalt(kAnlageV, 0, 1, "1070340201", "3900");
         },
         {{kAnlageV, 0, 1, "1070570101", "3900"},
          {kAnlageV, 0, 0, "1070150101", "3900"},
          {kAnlageV, 0, 0, "1070160101", "4800"}}},
        {"A total read from a file out of date with its own page",
         [](Projekt& p, Berechnung&) {
             p.SetFeldInhalt(kAnlageKAP, 0, 0, "1030040101", "100");
             p.SetFeldInhalt(kAnlageKAP, 0, 0, "1030050101", "50");
             // The stored total disagrees with its operands and has to be replaced by 100 + 50 =
             // 150.
             p.SetFeldInhalt(kAnlageKAP, 0, 0, "1030170101", "999");
         },
         {{kAnlageKAP, 0, 0, "1030170101", "150"}}},
    };
    return faelle;
}

TEST_F(BerechnungProjekt, TheWholeDeclarationBringsEveryDerivedFieldUpToDate) {
    for (const VeralteterFall& fall : VeralteteFaelle()) {
        SCOPED_TRACE(fall.name);
        // The cases share one fixture, so the project is emptied before each of them.
        projekt.Neu();
        fall.arbeiten(projekt, berechnung);
        // Messages from the preparation are dropped, so that the check at the end covers the whole
        // calculation alone.
        fenster.dienste.messages.clear();
        berechnung.ErklaerungBerechnen();
        for (const Wert& wert : fall.erwartet) {
            EXPECT_EQ(Inhalt(wert.formular, wert.exemplar, wert.seite, wert.id), wert.inhalt)
                << wert.id << " on (" << wert.formular << ", " << wert.exemplar << ", " << wert.seite << ")";
        }
        EXPECT_TRUE(fenster.dienste.messages.empty());
    }
}

TEST_F(BerechnungProjekt, TheWholeDeclarationGivesNoContentToExemplarsWithoutIt) {
    Setzen(kMantelbogen, 0, 0, "1010020101", "Muster");
    Setzen(kMantelbogen, 0, 0, "1010030101", "Max");
    // Empty exemplars, as the take-over or the overview leaves them: they reach no file.
    for (int formular : {kAnlageVL, kAnlageN, kAnlageV}) {
        projekt.FormularSeiteVorhandenUndErzeugen(formular, 0, 0);
    }
    berechnung.ErklaerungBerechnen();
    for (int formular : {kAnlageVL, kAnlageN, kAnlageV}) {
        // A name or number written into the header of such an exemplar would count as content and
        // bring the empty form into the file. The derived fields have to stay out of it.
        EXPECT_FALSE(projekt.FormularHatInhalt(formular, 0)) << formular;
    }
    EXPECT_EQ(Inhalt(kAnlageVL, 0, 0, "1020230501"), "");
    EXPECT_EQ(Inhalt(kAnlageV, 0, 0, "_xV_M______N"), "");
    // Nor do the boxes count them: the file will not hold them.
    EXPECT_EQ(Inhalt(kMantelbogen, 0, 1, "1010330101"), "");
    EXPECT_EQ(Inhalt(kMantelbogen, 0, 1, "1010360101"), "");
    EXPECT_EQ(Inhalt(kMantelbogen, 0, 1, "1010360201"), "");
}

TEST_F(BerechnungProjekt, TheWholeDeclarationCreatesNoPageForEmptyResults) {
    Setzen(kMantelbogen, 0, 0, "1010020101", "Muster");
    Setzen(kAnlageKinder, 0, 0, "1050100101", "Anna");
    berechnung.Berechne(kAnlageKinder, 0, 1);
    // The second exemplar is added after the run on Kinder page 1, so that run could not give it
    // any marks.
    Setzen(kAnlageKinder, 1, 0, "1050100101", "Ben");
    Setzen(kAnlageVL, 0, 0, "1020230101", "x");
    const auto vorher = AlleSeiten(projekt);
    ASSERT_FALSE(projekt.FormularSeiteVorhanden(kMantelbogen, 0, 1));

    // Mantelbogen page 1 only for the Kinder box, no page 1 for the second Kinder exemplar.
    berechnung.ErklaerungBerechnen();
    std::vector<std::array<int, 3>> erwartet = vorher;
    // The new page belongs directly behind Mantelbogen page 0, which is the first page in the
    // list. The comparison checks this position as well as the absence of further pages.
    erwartet.insert(erwartet.begin() + 1, {kMantelbogen, 0, 1});
    EXPECT_EQ(AlleSeiten(projekt), erwartet);
    EXPECT_EQ(Inhalt(kMantelbogen, 0, 1, "1010400201"), "2");

    // Without an Anlage that has a box, Mantelbogen page 1 does not come into being.
    projekt.Neu();
    Setzen(kMantelbogen, 0, 0, "1010020101", "Muster");
    berechnung.ErklaerungBerechnen();
    EXPECT_EQ(AlleSeiten(projekt), (std::vector<std::array<int, 3>>{{kMantelbogen, 0, 0}}));
}

TEST_F(BerechnungProjekt, AnUpToDateDeclarationStaysAsItIsAndKeepsItsSavedFlag) {
    Ausfuellen(projekt);
    // As the program leaves it: the boxes after the Anlagen were added, a child page reached from
    // Kinder page 1, every page calculated when shown (page 0 of V after its page 1).
    berechnung.Berechne(kMantelbogen, 0, 1);
    // Gives both Kinder exemplars a page 1, so that the marks are already in place before the
    // state is recorded.
    projekt.FormularSeiteVorhandenUndErzeugen(kAnlageKinder, 0, 1);
    projekt.FormularSeiteVorhandenUndErzeugen(kAnlageKinder, 1, 1);
    for (int durchgang = 0; durchgang < 2; ++durchgang) {
        for (const auto& [formular, exemplar, seite] : AlleSeiten(projekt)) {
            berechnung.Berechne(formular, exemplar, seite);
        }
    }
    const auto seitenVorher = AlleSeiten(projekt);
    const auto inhalteVorher = AlleInhalte(projekt);
    // Set directly before the call: if the whole calculation rewrote a field with a different
    // value, the flag would show it.
    projekt.SetGespeichert(true);

    berechnung.ErklaerungBerechnen();
    EXPECT_TRUE(projekt.GetGespeichert());
    EXPECT_EQ(AlleSeiten(projekt), seitenVorher);
    EXPECT_EQ(AlleInhalte(projekt), inhalteVorher);
    EXPECT_TRUE(fenster.dienste.messages.empty());
}

TEST_F(BerechnungProjekt, TheWholeDeclarationRefillsTheShownPagesEachWithItsOwnExemplar) {
    Setzen(kAnlageV, 0, 0, "1070020101", "100");
    Setzen(kAnlageV, 1, 0, "1070020101", "200");
    Setzen(kAnlageV, 1, 1, "1070340201", "50");
    SeitenContainer gezeigt;
    gezeigt.formular = kAnlageV;
    gezeigt.seite = 0;
    gezeigt.exemplar = 1;
    // Tells the fake window that it shows page 0 of the second V exemplar. This is the page that
    // the refill has to use after the whole calculation.
    fenster.seiten = {gezeigt};
    berechnung.ErklaerungBerechnen();
    // One refill, of the shown exemplar: a run's own refill would have shown the last exemplar run.
    EXPECT_EQ(fenster.felderFuellen, 1);
    EXPECT_EQ(fenster.gefuellteSeite, (std::array<int, 3>{kAnlageV, 1, 0}));
    EXPECT_EQ(Inhalt(kAnlageV, 1, 0, "1070160101"), "150");
}

// ---- the Anlage boxes and the file ----

// How many sections of each form name a project text holds.
std::map<std::string, int> Abschnitte(const std::string& text) {
    std::map<std::string, int> anzahl;
    for (std::size_t pos = text.find("\nName="); pos != std::string::npos;
         pos = text.find("\nName=", pos + 1)) {
        // The search text has six characters including the line break, so the form name starts six
        // places further on and runs to the end of that line.
        const std::size_t anfang = pos + 6;
        ++anzahl[text.substr(anfang, text.find('\n', anfang) - anfang)];
    }
    return anzahl;
}

// The Mantelbogen field line of a project text, "" when the field is not written.
std::string Zeile(const std::string& text, const std::string& id) {
    // The line break in front and the blank behind make the id match as a whole at the start of a
    // line, not as part of a longer one. The returned line has no line break.
    const std::size_t pos = text.find("\n" + id + " ");
    return pos == std::string::npos ? "" : text.substr(pos + 1, text.find('\n', pos + 1) - pos - 1);
}

// Whatever the user left empty, the boxes and counts of Mantelbogen page 1 in the file name the
// Anlagen that the same file holds, and no other.
TEST_F(BerechnungProjekt, TheAnlageBoxesInTheFileCountTheAnlagenTheFileHolds) {
    // Adds up, over all declarations and boxes, the exemplars that the project holds and the text
    // leaves out. The check at the end needs some of them, as otherwise the comparison would never
    // meet an empty Anlage.
    int weggelassen = 0;
    for (const auto& erklaerung :
         testing_support::TestErklaerungen(fs::path(FIXTURES_DIR) / "vorjahr_klartext.00",
                                           fs::path(FIXTURES_DIR) / "leere_anlagen_angekreuzt.01")) {
        SCOPED_TRACE(erklaerung.name);
        projekt.Neu();
        OpenSave openSave(projekt);
        erklaerung.aufbauen(projekt, berechnung, openSave);
        // The boxes have to be calculated before the text is built, because the text is compared
        // with them below.
        berechnung.ErklaerungBerechnen();
        const std::string text = openSave.ProjektText("erklaerung.01");
        std::map<std::string, int> abschnitte = Abschnitte(text);
        for (const AnlagenKreuz& kreuz : tabellen::MantelbogenKreuze()) {
            int anzahl = 0;
            for (int formular : kreuz.formulare) {
                // A box can stand for more than one form kind, so the sections of its kinds are
                // added up. Indexing the map gives 0 for a form that the text does not contain.
                anzahl += abschnitte[define.GetName(formular)];
                // Exemplars are numbered from 0, so the last number plus one is how many the
                // project holds. Less the sections in the text, this leaves the exemplars that
                // were not written.
                weggelassen += projekt.LetztesExemplar(formular) + 1 - abschnitte[define.GetName(formular)];
            }
            // A box without a matching section must have no line at all in the text; a line with
            // an empty value or a 0 would fail. With two V sections the count line reads
            // "1010360201 2".
            EXPECT_EQ(Zeile(text, kreuz.kreuz), anzahl > 0 ? kreuz.kreuz + " 1" : "");
            if (!kreuz.anzahl.empty()) {
                EXPECT_EQ(Zeile(text, kreuz.anzahl),
                          anzahl > 0 ? kreuz.anzahl + " " + std::to_string(anzahl) : "");
            }
        }
    }
    // The declarations hold Anlagen added and left empty, which no file holds.
    EXPECT_GE(weggelassen, 5);
}
