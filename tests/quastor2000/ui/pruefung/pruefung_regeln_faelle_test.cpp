/*
 * Runs the field check on a table of inputs and compares its return code, the message shown and
 * the ids left in the error register. A row picks a form, fills in the partner fields, sets the
 * text under test and then calls Plausi_BNO with the same text. Separate tests cover unknown type
 * letters and groups of tick boxes. The registers are global and the Mantelbogen form lives as
 * long as its test, so the table loop resets the messages and removes its texts around each row.
 */
#include "quastor2000/engine/globale.h"
#include "quastor2000/ui/pruefung/pruefung.h"
#include "tests/quastor2000/ui/pruefung/pruefung_fixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using testing_support::PruefFormular;
using testing_support::PruefungTest;

// The check messages, as the user reads them.
const std::map<int, std::string> kTexte = {
    {-12, "Datumsfehler!\nDas Datum ist unvollständig!"},
    {-13, "Datumsfehler!\nEingabe ungültiger Zeichen!"},
    {-16, "Datumsfehler!\nUngültiger Tag!"},
    {-21, "Fehler im Datumsbereich!\nDer von-Wert fehlt!"},
    {-22, "Fehler im Datumsbereich!\nDer bis-Wert fehlt!"},
    {-23, "Fehler im Datumsbereich!\nUngültiger Bereich! Der von-Wert ist größer als der bis-Wert!"},
    {-31, "Eingabe-Fehler!\nDas Datum muß zwischen 1890 und 2000 liegen!"},
    {-32, "Eingabe-Fehler!\nGeben Sie bitte eine Ziffer zwischen 1 und 4 ein!"},
    {-33, "Eingabe-Fehler!\nGeben Sie bitte eine Zahl zwischen 1 und 100 ein!"},
    {-34, "Eingabe-Fehler!\nGeben Sie bitte eine gültige Steuerklasse ein!"},
    {-35, "Eingabe-Fehler!\nEs werden max. 4 Verträge unterstützt!"},
    {-36, "Eingabe-Fehler!\nGeben Sie bitte eine Ziffer zwischen 1 und 7 ein!"},
    {-37, "Eingabe-Fehler!\nGeben Sie bitte eine Zahl zwischen 0 und 366 ein!"},
    {-38, "Eingabe-Fehler!\nGeben Sie bitte eine Zahl zwischen 1 und 366 ein!"},
    {-51, "Eingabe-Fehler!\nGeben Sie bitte eine 5-stellige Postleitzahl ein!"},
    {-52, "Eingabe-Fehler!\nGeben Sie bitte einen 7-stelligen Institutsschlüssel ein!"},
};

// Test forms of kinds whose classes are not built yet, with the fields the rules name.
const std::map<int, std::vector<PruefFormular::Feld>> kTestfelder = {
    {7, // Anlage N
     {{"1020000201", "N"},
      {"1020230101", "U"},
      {"1020340101", "U"},
      {"1020340201", "U"},
      {"1020510101", "U"},
      {"1020350301", "U"}}},
    {13, // Anlage VL
     {{"1020231501", "U"}, {"1020231001", "U"}, {"2020231001", "U"}, {"1020230601", "D"}}},
    {9, // Anlage SO
     {{"1030630211", "D"}, {"1030630212", "D"}, {"1030370101", "D"}}},
    {6, // Anlage Kinder
     {{"2050010601", "E"}, {"2050070101", "D"}}},
};

// One row of the rule table: the texts already on the form, the field to check and what must come
// out. A negative ergebnis is an error code and needs its text in kTexte. 0 is a plain pass, and a
// positive value is a number the check works out, either a date such as 20000229 or the distance
// between a from and a to date.
struct Fall {
    int art; // 0: the Mantelbogen
    // Partner texts, set before the field under test. An empty text spells out that the partner is
    // blank.
    std::vector<std::pair<const char*, const char*>> vorher;
    const char* kenn;
    const char* text;
    // For a from/to pair this is the difference of the two dates written as yyyymmdd, not a count
    // of days. 0301 to 0502 gives 20000205 - 20000103 = 102, and 01.01.2000 to 31.12.2000 gives
    // 20001231 - 20000101 = 1130. Equal dates therefore give 0.
    int ergebnis;
    // The field at fault, which need not be the field checked: with 0101 in 1010500111 and nothing
    // in 1010500112, checking the first returns -22 and registers the second.
    const char* slot0; // nullptr: empty
    // Filled in the -23 rows, where from is later than to: the checked field takes slot 0 and its
    // partner slot 1.
    const char* slot1;
};

const Fall kFaelle[] = {
    // dates on the Mantelbogen
    {0, {}, "1010070101", "31.02.2000", -16, "1010070101", nullptr},
    {0, {}, "1010070101", "29.02.2000", 20000229, nullptr, nullptr},
    {0, {}, "1010070101", "12-05-1999", 19990512, nullptr, nullptr},
    {0, {}, "1010070201", "1.1.2000", -12, "1010070201", nullptr},
    {0, {}, "1010070301", "01.01.1889", -31, "1010070301", nullptr},
    {0, {}, "1010070401", "01.01.2001", -31, "1010070401", nullptr},
    {0, {}, "1011080401", "01.01.1890", 18900101, nullptr, nullptr},
    {0, {}, "1010040101", "15061950", 19500615, nullptr, nullptr},
    {0, {}, "1010100101", "1506195", -12, "1010100101", nullptr},
    {0, {}, "1010100101", "15.06.50", -13, "1010100101", nullptr},
    {0, {}, "1010070101", "", 0, nullptr, nullptr},
    // lengths
    {0, {}, "1010060101", "1234", -51, "1010060101", nullptr},
    {0, {}, "1010060101", "abcde", 0, nullptr, nullptr}, // the length only
    {0, {}, "1010060101", "12345", 0, nullptr, nullptr},
    {0, {}, "1010210111", "123456", -51, "1010210111", nullptr},
    {0, {}, "1010210111", "", 0, nullptr, nullptr},
    // ranges
    {0, {}, "1010830101", "5", -32, "1010830101", nullptr},
    {0, {}, "1010830101", "0", -32, "1010830101", nullptr},
    {0, {}, "1010830101", "x", -32, "1010830101", nullptr},
    {0, {}, "1010830101", "4", 0, nullptr, nullptr},
    {0, {}, "1010970801", "20", -33, "1010970801", nullptr}, // the bound is 25
    {0, {}, "1010970801", "25", 0, nullptr, nullptr},
    {0, {}, "1010980801", "100", 0, nullptr, nullptr},
    {0, {}, "1010980801", "101", -33, "1010980801", nullptr},
    // from/to rows (day and month, line 50 of the Mantelbogen)
    {0, {{"1010500112", ""}}, "1010500111", "0101", -22, "1010500112", nullptr},
    {0, {{"1010500111", "0101"}}, "1010500112", "", -22, "1010500112", nullptr},
    {0, {{"1010500112", "0101"}}, "1010500111", "", -21, "1010500111", nullptr},
    {0, {{"1010500111", ""}}, "1010500112", "0101", -21, "1010500111", nullptr},
    {0, {{"1010500112", "0301"}}, "1010500111", "0502", -23, "1010500111", "1010500112"},
    {0, {{"1010500111", "0502"}}, "1010500112", "0301", -23, "1010500112", "1010500111"},
    {0, {{"1010500112", "0502"}}, "1010500111", "0301", 102, nullptr, nullptr},
    {0, {{"1010500112", "0301"}}, "1010500111", "0301", 0, nullptr, nullptr},
    {0, {{"1010500112", ""}}, "1010500111", "", 0, nullptr, nullptr},
    {0, {{"1010500112", "3202"}}, "1010500111", "0101", -16, "1010500112", nullptr},
    {0, {{"1010500112", "0101"}}, "1010500111", "3102", -16, "1010500111", nullptr},
    {0, {{"1011100211", "1212"}}, "1011100212", "0101", -23, "1011100212", "1011100211"},
    // Anlage N
    {7, {}, "1020000201", "A", -34, "1020000201", nullptr}, // a letter reads as 0
    {7, {}, "1020000201", "7", -34, "1020000201", nullptr},
    {7, {}, "1020000201", "3", 0, nullptr, nullptr},
    {7, {}, "1020230101", "5", -35, "1020230101", nullptr},
    {7, {}, "1020230101", "0", 0, nullptr, nullptr},
    {7, {}, "1020340101", "8", -36, "1020340101", nullptr},
    {7, {}, "1020340201", "367", -37, "1020340201", nullptr},
    {7, {}, "1020510101", "366", 0, nullptr, nullptr},
    {7, {}, "1020350301", "0", -38, "1020350301", nullptr},
    {7, {}, "1020350301", "-1", -38, "1020350301", nullptr},
    // Anlage VL
    {13, {}, "1020231501", "1234", -51, "1020231501", nullptr},
    {13, {}, "1020231001", "123456", -52, "1020231001", nullptr},
    {13, {}, "2020231001", "12345678", -52, "2020231001", nullptr},
    {13, {}, "1020231001", "1234567", 0, nullptr, nullptr},
    {13, {}, "1020230601", "01.01.2001", -31, "1020230601", nullptr},
    // Anlage SO: a date pair that is also a date of the range rule
    {9, {{"1030630212", "01.03.2000"}}, "1030630211", "01.05.2000", -23, "1030630211", "1030630212"},
    {9, {{"1030630212", "01.03.2000"}}, "1030630211", "01.01.1850", -31, "1030630211", nullptr},
    {9, {{"1030630211", "01.01.2000"}}, "1030630212", "", -22, "1030630212", nullptr},
    {9, {{"1030630211", "01.01.2000"}}, "1030630212", "31.12.2000", 1130, nullptr, nullptr},
    // Anlage Kinder
    {6, {}, "2050010601", "01011889", -31, "2050010601", nullptr},
    {6, {}, "2050070101", "01.01.1995", 19950101, nullptr, nullptr},
};

// RegisterText turns an empty slot into "0", so 0 is mapped to an empty string here and compares
// equal to a nullptr in the table.
std::string Slot(std::uint32_t wert) {
    return wert == 0 ? std::string() : quastor::RegisterText(wert);
}

TEST_F(PruefungTest, EveryRuleCaseGivesItsCodeMessageAndRegisteredFields) {
    for (const Fall& fall : kFaelle) {
        // One test runs the whole table; the trace tells which id and text a failure belongs to.
        SCOPED_TRACE(std::string(fall.kenn) + " \"" + fall.text + "\"");
        if (fall.art == 0) {
            // An earlier row may have left a test form current, so the Mantelbogen has to be put
            // back.
            projekt->Aktuell = projekt->Kopf;
        } else {
            // The form is built anew for the row and has no boxes. at() throws for a kind without
            // an entry in kTestfelder, so a row for a new kind needs its fields listed there
            // first.
            NimmTestformular(fall.art, kTestfelder.at(fall.art), {});
        }
        for (const auto& [kenn, text] : fall.vorher) {
            Setze(kenn, text);
        }
        // The form and the call get the same text, as they would disagree about the field
        // otherwise.
        Setze(fall.kenn, fall.text);
        quastor::Fehlerliste.fill(77); // the check clears what an earlier one left
        // Setting up the row must not count: the message checks below expect exactly one message
        // on an error and none on a pass.
        dienste.messages.clear();
        const int r = quastor::Plausi_BNO(fall.kenn, Form().GetFeldTyp(Feld(fall.kenn)), fall.text);
        EXPECT_EQ(r, fall.ergebnis);
        if (fall.ergebnis < 0) {
            // ASSERT leaves the test here, so messages[0] is not read from an empty list. The rows
            // after a failing one are then not run.
            ASSERT_EQ(dienste.messages.size(), 1u);
            EXPECT_EQ(dienste.messages[0].text, kTexte.at(fall.ergebnis));
            EXPECT_EQ(dienste.messages[0].caption, "Kalventorianum 2000 - Hinweis");
            EXPECT_EQ(dienste.messages[0].icon, platform::Icon::Information);
            EXPECT_EQ(dienste.messages[0].buttons, platform::Buttons::Ok);
        } else {
            EXPECT_TRUE(dienste.messages.empty());
        }
        EXPECT_EQ(Slot(quastor::Fehlerliste[0]), fall.slot0 ? fall.slot0 : "");
        EXPECT_EQ(Slot(quastor::Fehlerliste[1]), fall.slot1 ? fall.slot1 : "");
        // No row expects more than two ids. The remaining slots must have gone from 77 back to 0.
        for (std::size_t i = 2; i < quastor::Fehlerliste.size(); ++i) {
            EXPECT_EQ(quastor::Fehlerliste[i], 0u);
        }
        // Mantelbogen rows share one form, and a leftover text could act as the partner of a later
        // row.
        Form().LoescheFeldText(Feld(fall.kenn));
        for (const auto& [kenn, text] : fall.vorher) {
            Form().LoescheFeldText(Feld(kenn));
        }
    }
}

// The messages are not cleared between the calls, so the expected count grows from 1 to 2 and then
// has to stay there.
TEST_F(PruefungTest, ATypeLetterOutsideTheTablesIsAnInternalError) {
    EXPECT_EQ(quastor::Plausi_BNO("1010000001", "Q", "x"), -1);
    ASSERT_EQ(Meldungen().size(), 1u);
    EXPECT_EQ(Meldungen()[0], "Interner Fehler!\nFalsches Feld-Format in <Plausi_check>!");
    EXPECT_EQ(quastor::RegisterText(quastor::Fehlerliste[0]), "1010000001");
    // empty, the first stage lets it pass and the second refuses it without a field
    EXPECT_EQ(quastor::Plausi_BNO("1010000001", "", ""), -1);
    EXPECT_EQ(Meldungen().size(), 2u);
    EXPECT_EQ(quastor::Fehlerliste[0], 0u);
    // C, N, U pass whatever they hold where no rule names the id
    EXPECT_EQ(quastor::Plausi_BNO("1010020101", "C", "Müller"), 0);
    EXPECT_EQ(quastor::Plausi_BNO("1010440201", "N", "12a"), 0);
    // Unchanged since the last refusal: neither "Müller" nor the "12a" in an N field raised a
    // message.
    EXPECT_EQ(Meldungen().size(), 2u);
}

TEST_F(PruefungTest, ATickedBoxRegistersTheOtherTickedMembersOfItsGroup) {
    Kreuz("1010120101", 1);
    Kreuz("1010120301", 1);
    Kreuz("1010120201", 1);
    // The result is the number of other ticked boxes in the group. With 1010120101 and 1010120301
    // also ticked it is 2, and the box being checked is not registered itself.
    EXPECT_EQ(quastor::Plausi_BNO("1010120201", "X", "1"), 2);
    EXPECT_EQ(quastor::Kreuzliste[0], 1010120101u);
    EXPECT_EQ(quastor::Kreuzliste[1], 1010120301u);
    EXPECT_EQ(quastor::Kreuzliste[2], 0u);
    // unticked: always accepted, nothing registered
    EXPECT_EQ(quastor::Plausi_BNO("1010120201", "X", "0"), 0);
    EXPECT_EQ(quastor::Kreuzliste[0], 0u);
    // a box in no group
    EXPECT_EQ(quastor::Plausi_BNO("1010160101", "X", "1"), 0);
    EXPECT_TRUE(Meldungen().empty());
}

TEST_F(PruefungTest, AGroupMemberMissingFromTheFormIsReported) {
    // The form gets one box and no fields, so the lookup of the other group member has nothing to
    // find.
    NimmTestformular(6, {}, {"2050440401"}); // its partner 2050450401 is not defined
    // The failed lookup ends the check with -70 instead of passing over the absent box.
    EXPECT_EQ(quastor::Plausi_BNO("2050440401", "X", "1"), -70);
    ASSERT_EQ(Meldungen().size(), 1u);
    EXPECT_EQ(Meldungen()[0],
              "Interner Fehler!\nDie Funktion <FindBoxNummerByKenn> hat einen nicht positiven "
              "Wert zurück gegeben!");
    // This is an internal error and not a wrong entry, so no field is registered.
    EXPECT_EQ(quastor::Fehlerliste[0], 0u);
}

} // namespace
