/*
 * Tests the parts the input check is built from, mostly without a form: the rule tables, the
 * lookups into them, the date parser, the message texts and the two registers. The tables are
 * checked first for row counts and unique ids, then against a second full listing kept here, and
 * finally against the field and box tables of the Mantelbogen. A changed rule therefore has to be
 * changed in this listing too, and a new or removed one also alters the counts. The register test
 * writes to global state and clears it again at its end.
 */
#include "quastor2000/forms/v_zuv_1a.h"
#include "quastor2000/ui/pruefung/pruefung.h"
#include "quastor2000/ui/pruefung/pruefung_regeln.h"
#include "tests/quastor2000/ui/pruefung/pruefung_fixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

using quastor::Plausi_isDate;

// An id is exactly ten characters, all of them digits. The length test also rules out the empty
// string, in which find_first_not_of would find nothing wrong.
bool IstKenn(const std::string& kenn) {
    return kenn.size() == 10 && kenn.find_first_not_of("0123456789") == std::string::npos;
}

// Rows that carry an id: a row dropped from a table of fixed size leaves an empty one behind.
template <typename Tabelle, typename Kenn> int Belegt(const Tabelle& tabelle, Kenn kenn) {
    // The callable kenn fetches the id from a row, since the tables have different row types. A
    // null pointer and an empty string both count as unused, and the null test has to come first
    // because the second one reads the character.
    int anzahl = 0;
    for (const auto& zeile : tabelle) {
        anzahl += kenn(zeile) != nullptr && kenn(zeile)[0] != '\0' ? 1 : 0;
    }
    return anzahl;
}

// Counts the filled rows, then collects the ids in sets. A set drops duplicates, so its size
// matches the number of rows only if no id occurs twice.
TEST(PruefRegeln, EveryTableHasItsRowsAndEveryIdTenDigits) {
    EXPECT_EQ(Belegt(quastor::kLaengenTabelle, [](const auto& r) { return r.kenn; }), 7);
    EXPECT_EQ(Belegt(quastor::kBereichsTabelle, [](const auto& r) { return r.kenn; }), 16);
    EXPECT_EQ(Belegt(quastor::kDatumsTabelle, [](const char* k) { return k; }), 32);
    // A group counts as filled when its first member is set.
    EXPECT_EQ(Belegt(quastor::kKreuzTabelle, [](const auto& g) { return g.mitglieder[0]; }), 40);
    std::set<std::string> kennungen;
    for (const auto& regel : quastor::kLaengenTabelle) {
        EXPECT_TRUE(IstKenn(regel.kenn)) << regel.kenn;
        kennungen.insert(regel.kenn);
    }
    for (const auto& regel : quastor::kBereichsTabelle) {
        EXPECT_TRUE(IstKenn(regel.kenn)) << regel.kenn;
        kennungen.insert(regel.kenn);
    }
    for (const char* kenn : quastor::kDatumsTabelle) {
        EXPECT_TRUE(IstKenn(kenn)) << kenn;
        kennungen.insert(kenn);
    }
    // The three tables share one set, so an id may not stand in two of them either: 7 + 16 + 32 =
    // 55.
    EXPECT_EQ(kennungen.size(), 7u + 16u + 32u); // no id twice
    std::set<std::string> mitglieder;
    std::size_t anzahl = 0;
    for (const auto& gruppe : quastor::kKreuzTabelle) {
        const auto liste = quastor::Mitglieder(gruppe);
        // A group of one would have no other box to compare with.
        EXPECT_GE(liste.size(), 2u);
        for (const std::string& kenn : liste) {
            EXPECT_TRUE(IstKenn(kenn)) << kenn;
            mitglieder.insert(kenn);
            ++anzahl;
        }
    }
    // anzahl counts members as they come and mitglieder counts them without repeats. Both being
    // 118 means that no box is listed twice, within a group or across groups.
    EXPECT_EQ(anzahl, 118u);
    EXPECT_EQ(mitglieder.size(), 118u); // every box in one group only
}

// Every rule as the check lists it.
TEST(PruefRegeln, EveryRowAsTheCheckListsIt) {
    using Laenge = std::tuple<std::string, int, int>;
    // The columns are id, required length and error code.
    const std::set<Laenge> laengen = {
        {"1010060101", 5, -51}, {"1010210111", 5, -51}, {"1020231501", 5, -51}, {"1020231001", 7, -52},
        {"2020231001", 7, -52}, {"3020231001", 7, -52}, {"4020231001", 7, -52},
    };
    std::set<Laenge> gelesen;
    for (const auto& r : quastor::kLaengenTabelle) {
        // A std::string must not be built from a null pointer. An unused row becomes an empty id
        // instead, which is not in the expected set and so shows up as a difference.
        gelesen.insert({r.kenn != nullptr ? r.kenn : "", r.laenge, r.code});
    }
    EXPECT_EQ(gelesen, laengen);

    using Bereich = std::tuple<std::string, int, int, int>;
    // The columns are id, lowest value, highest value and error code. Both limits are themselves
    // allowed.
    const std::set<Bereich> bereiche = {
        {"1010830101", 1, 4, -32},   {"1010970801", 25, 100, -33}, {"1010980801", 25, 100, -33},
        {"1020000201", 1, 6, -34},   {"1020230101", 0, 4, -35},    {"1020340101", 1, 7, -36},
        {"1020340201", 0, 366, -37}, {"1020510101", 0, 366, -37},  {"1020510201", 0, 366, -37},
        {"1020510301", 0, 366, -37}, {"1020600101", 0, 366, -37},  {"1020600201", 0, 366, -37},
        {"1020600301", 0, 366, -37}, {"1020350301", 1, 366, -38},  {"1020360301", 1, 366, -38},
        {"1020370301", 1, 366, -38},
    };
    std::set<Bereich> bereicheGelesen;
    for (const auto& r : quastor::kBereichsTabelle) {
        bereicheGelesen.insert({r.kenn != nullptr ? r.kenn : "", r.von, r.bis, r.code});
    }
    // Sets ignore the order of the rows and would hide a repeated one; the row counts and the test
    // for unique ids cover repeats.
    EXPECT_EQ(bereicheGelesen, bereiche);

    const std::set<std::string> daten = {
        "1010040101", "1010070101", "1010070201", "1010070301", "1010070401", "1010100101", "1011080401",
        "1020230601", "1030370101", "1030370201", "1030370301", "1030370401", "1030620101", "1030620201",
        "1030621101", "1030621201", "1030630211", "1030630212", "1030630511", "1030630512", "1030631211",
        "1030631212", "1030631511", "1030631512", "1050010601", "1050070101", "2050010601", "2050070101",
        "3050010601", "3050070101", "4050010601", "4050070101",
    };
    std::set<std::string> datenGelesen;
    for (const char* kenn : quastor::kDatumsTabelle) {
        datenGelesen.insert(kenn != nullptr ? kenn : "");
    }
    EXPECT_EQ(datenGelesen, daten);

    // The groups with their members in order (the order decides the slots of the unticked boxes).
    std::set<std::vector<std::string>> gruppen = {
        {"1010120101", "1010120201", "1010120301"},
        {"1010120401", "1010120501"},
        {"1010950101", "1010950201"},
        {"1010952101", "1010952201"},
        {"1011030101", "1011030201"},
        {"1011050101", "1011050201"},
        {"1011080101", "1011080201"},
        {"1011130101", "1011130201"},
        {"1020280101", "1020280201"},
        {"1020290501", "1020290601"},
        {"1020330101", "1020330201", "1020330301", "1020330501", "1020330601"},
        {"1020330701", "1020330801", "1020330901", "1020331101", "1020331201"},
        {"1020331301", "1020331401", "1020331501", "1020331701", "1020331801"},
        {"1020340301", "1020340401"},
        {"1020341301", "1020341401"},
        {"1020342301", "1020342401"},
        {"1020550301", "1020550401"},
        {"1030300101", "1030310101", "1030320101", "1030330101", "1030340101", "1030350101", "1030360201"},
        {"1030300201", "1030310201", "1030320201", "1030330201", "1030340201", "1030350201", "1030360301"},
        {"1030300301", "1030310301", "1030320301", "1030330301", "1030340301", "1030350301", "1030360401"},
        {"1030300401", "1030310401", "1030320401", "1030330401", "1030340401", "1030350401", "1030360501"},
        {"1040300101", "1040300201"},
        {"1040360401", "1040370401"},
        {"1040522101", "1040522201"},
        {"1060600101", "1060600201"},
        {"1070610101", "1070610201"},
        {"1080280101", "1080280201"},
        {"1080560101", "1080560201"},
    };
    // These groups exist four times and differ in the first digit alone: '2' gives 2050130101,
    // 2050130201 and 2050130301, for example. The loop adds 4 * 3 = 12 groups to the 28 above,
    // which makes the 40 rows of the table.
    for (const char kind : {'1', '2', '3', '4'}) {
        const std::string c(1, kind);
        gruppen.insert({c + "050130101", c + "050130201", c + "050130301"});
        gruppen.insert({c + "050130401", c + "050130501", c + "050130601"});
        gruppen.insert({c + "050440401", c + "050450401"});
    }
    std::set<std::vector<std::string>> gruppenGelesen;
    for (const auto& gruppe : quastor::kKreuzTabelle) {
        // The members stay in a vector, so their order within a group is compared, while the order
        // of the groups is not.
        gruppenGelesen.insert(quastor::Mitglieder(gruppe));
    }
    EXPECT_EQ(gruppenGelesen, gruppen);
}

// Looks up single rows through the functions the check can use, including ids that must not be
// found.
TEST(PruefRegeln, RowsAsTheRulesGiveThem) {
    const auto* plz = quastor::FindeLaengenRegel("1010210111");
    ASSERT_NE(plz, nullptr);
    EXPECT_EQ(plz->laenge, 5);
    EXPECT_EQ(plz->code, -51);
    const auto* institut = quastor::FindeLaengenRegel("4020231001");
    ASSERT_NE(institut, nullptr);
    EXPECT_EQ(institut->laenge, 7);
    EXPECT_EQ(institut->code, -52);
    const auto* prozent = quastor::FindeBereichsRegel("1010980801");
    ASSERT_NE(prozent, nullptr);
    EXPECT_EQ(prozent->von, 25);
    EXPECT_EQ(prozent->bis, 100);
    const auto* tage = quastor::FindeBereichsRegel("1020600301");
    ASSERT_NE(tage, nullptr);
    EXPECT_EQ(tage->code, -37);
    // This id has a length rule, and the search for range rules must not return it.
    EXPECT_EQ(quastor::FindeBereichsRegel("1010060101"), nullptr);
    EXPECT_TRUE(quastor::IstDatumsKennung("4050070101"));
    EXPECT_FALSE(quastor::IstDatumsKennung("1010970201"));
    // Asked for the second member, the lookup returns the whole group, so a group is found by any
    // member and not just by its first.
    const auto* kind3 = quastor::FindeKreuzGruppe("3050450401");
    ASSERT_NE(kind3, nullptr);
    EXPECT_EQ(quastor::Mitglieder(*kind3), (std::vector<std::string>{"3050440401", "3050450401"}));
    const auto* so = quastor::FindeKreuzGruppe("1030360501");
    // Here the id is the last of seven members, and the group still starts with its first.
    ASSERT_NE(so, nullptr);
    EXPECT_EQ(quastor::Mitglieder(*so).front(), "1030300401");
    EXPECT_EQ(quastor::FindeKreuzGruppe("1010160101"), nullptr);
}

// The rules that name Mantelbogen ids find them on the real form, with a type they can test.
TEST(PruefRegeln, MantelbogenIdsOfTheRulesExistOnTheForm) {
    // Returns the type letter of a field on the Mantelbogen. The '?' for an unknown id equals none
    // of the types expected below, so a missing field fails the same comparison as one with a
    // wrong type.
    auto typVon = [](const std::string& kenn) -> char {
        for (const auto& feld : quastor::kMantelFeldTabelle) {
            if (kenn == feld.kenn) {
                return feld.typ;
            }
        }
        return '?';
    };
    // rfind with position 0 can match at the start only, which makes this a prefix test. Rules for
    // other forms, such as 1020000201, are skipped.
    auto istMantel = [](const std::string& kenn) { return kenn.rfind("101", 0) == 0; };
    for (const auto& regel : quastor::kLaengenTabelle) {
        if (istMantel(regel.kenn)) {
            EXPECT_EQ(typVon(regel.kenn), 'U') << regel.kenn;
        }
    }
    for (const auto& regel : quastor::kBereichsTabelle) {
        if (istMantel(regel.kenn)) {
            EXPECT_EQ(typVon(regel.kenn), 'U') << regel.kenn;
        }
    }
    for (const char* kenn : quastor::kDatumsTabelle) {
        if (istMantel(kenn)) {
            const char typ = typVon(kenn);
            // Both kinds hold a full date with a year: D with separators, E as eight digits.
            EXPECT_TRUE(typ == 'D' || typ == 'E') << kenn;
        }
    }
    int mantelGruppen = 0;
    for (const auto& gruppe : quastor::kKreuzTabelle) {
        const auto liste = quastor::Mitglieder(gruppe);
        // The first member decides for the whole group.
        if (!istMantel(liste.front())) {
            continue;
        }
        ++mantelGruppen;
        for (const std::string& kenn : liste) {
            bool gefunden = false;
            for (const auto& box : quastor::kMantelBoxTabelle) {
                gefunden = gefunden || kenn == box.kenn;
            }
            EXPECT_TRUE(gefunden) << kenn;
        }
    }
    // Guards against a loop that skips everything and passes without having tested a box.
    EXPECT_EQ(mantelGruppen, 8);
}

// One input for the date parser: the type letter, the text and the expected result, which is
// either yyyymmdd as a number or a negative code.
struct DatumsFall {
    char typ;
    const char* text;
    int erwartet;
};

// D takes ten characters as dd.mm.yyyy, E eight digits as ddmmyyyy and G four digits as ddmm. A
// valid date comes back as year * 10000 + month * 100 + day, so 31.12.2000 gives 20001231. An
// empty D text gives 0 and is no error.
TEST(PruefDatum, DatesOfTheThreeKinds) {
    // The rows also show the order of the tests. "1.1.2000" has eight characters and fails by
    // length with -12, before its digits matter; "01.01.50" has the eight characters of an E date,
    // passes the length and fails on the points with -13. The years 1582 and 2222 are still
    // accepted, 1581 and 2223 give -14. Type letters other than D, E and G give -11.
    const DatumsFall faelle[] = {
        {'D', "", 0},
        {'D', "31.02.2000", -16},
        {'D', "29.02.2000", 20000229}, // 2000 is divisible by 400
        {'D', "29.02.1900", -16},      // 1900 is not a leap year
        {'D', "29.02.1996", 19960229},
        {'D', "29.02.1999", -16},
        {'D', "12-05-1999", 19990512}, // separators are not examined
        {'D', "12ä05ß1999", 19990512}, // nor when they are not ASCII
        {'D', "1.1.2000", -12},
        {'D', "01.01.20000", -12},
        {'D', "0a.01.2000", -13},
        {'D', "01.01.1581", -14},
        {'D', "01.01.1582", 15820101},
        {'D', "31.12.2222", 22221231},
        {'D', "01.01.2223", -14},
        {'D', "01.00.2000", -15},
        {'D', "01.13.2000", -15},
        {'D', "00.01.2000", -16},
        {'D', "31.04.2000", -16},
        {'D', "31.12.2000", 20001231},
        {'E', "01011950", 19500101},
        {'E', "0101195", -12},
        {'E', "01.01.50", -13},
        {'E', "3104 2000", -12},
        {'G', "3102", -16}, // the year 2000 is appended
        {'G', "2902", 20000229},
        {'G', "0113", -15},
        {'G', "01-1", -13},
        {'G', "011", -12},
        {'N', "01.01.2000", -11},
        {'C', "x", -11},
    };
    for (const auto& fall : faelle) {
        // The type and text are added to the output because the rows run without a trace.
        EXPECT_EQ(Plausi_isDate(fall.typ, fall.text), fall.erwartet) << fall.typ << " " << fall.text;
    }
}

// Checks sample texts word for word, including the line break after the heading, and the number of
// texts in all.
TEST(PruefMeldungen, EveryCodeHasItsTextAndOthersTheNumberedOne) {
    EXPECT_EQ(quastor::AnzahlMeldungen(), 21u);
    EXPECT_EQ(quastor::Plausi_MeldungsText(-1), "Interner Fehler!\nFalsches Feld-Format in <Plausi_check>!");
    EXPECT_EQ(quastor::Plausi_MeldungsText(-14),
              "Datumsfehler!\nDas Jahr muß zwischen 1582 und 2222 liegen!");
    EXPECT_EQ(quastor::Plausi_MeldungsText(-23),
              "Fehler im Datumsbereich!\nUngültiger Bereich! Der von-Wert ist größer als der bis-Wert!");
    EXPECT_EQ(quastor::Plausi_MeldungsText(-35), "Eingabe-Fehler!\nEs werden max. 4 Verträge unterstützt!");
    EXPECT_EQ(quastor::Plausi_MeldungsText(-52),
              "Eingabe-Fehler!\nGeben Sie bitte einen 7-stelligen Institutsschlüssel ein!");
    EXPECT_EQ(quastor::Plausi_MeldungsText(-70),
              "Interner Fehler!\nDie Funktion <FindBoxNummerByKenn> hat einen "
              "nicht positiven Wert zurück gegeben!");
    // Codes without a text of their own, here -40 and -2, get a general text with the number put
    // in.
    EXPECT_EQ(quastor::Plausi_MeldungsText(-40), "Interner Fehler!\nFehler-Nummer: -40");
    EXPECT_EQ(quastor::Plausi_MeldungsText(-2), "Interner Fehler!\nFehler-Nummer: -2");
}

// Covers storing, refused slots, unreadable ids and clearing. It runs without the fixture, so
// nothing resets the registers beforehand, and the calls at the end leave them empty for later
// tests.
TEST(PruefRegister, SlotsHoldIdsAsNumbersAndClearTogether) {
    // The id lies between 2^31 = 2147483648 and 2^32 = 4294967296, so it fits an unsigned 32-bit
    // slot but would overflow a signed one.
    quastor::Plausi_MerkeFeld(0, "4050440401"); // above 2^31: still one slot
    quastor::Plausi_MerkeFeld(9, "1010020101");
    quastor::Plausi_MerkeFeld(10, "1010030101"); // no such slot
    quastor::Plausi_MerkeFeld(1, "10100x0101");  // not a number: empty slot
    EXPECT_EQ(quastor::RegisterText(quastor::Fehlerliste[0]), "4050440401");
    EXPECT_EQ(quastor::RegisterText(quastor::Fehlerliste[9]), "1010020101");
    // An empty slot reads as "0" and not as an empty text.
    EXPECT_EQ(quastor::RegisterText(quastor::Fehlerliste[1]), "0");
    quastor::Plausi_MerkeKreuz(2, "1010120101");
    EXPECT_EQ(quastor::Kreuzliste[2], 1010120101u);
    // A negative slot number clears the whole register and the id is ignored. The exact number
    // does not matter: -1 is used here and -3 for the other register.
    quastor::Plausi_MerkeFeld(-1, "");
    quastor::Plausi_MerkeKreuz(-3, "");
    // A value-initialised register is all zeros, so these two lines compare every slot at once.
    EXPECT_EQ(quastor::Fehlerliste, quastor::PruefRegister{});
    EXPECT_EQ(quastor::Kreuzliste, quastor::PruefRegister{});
}

} // namespace
