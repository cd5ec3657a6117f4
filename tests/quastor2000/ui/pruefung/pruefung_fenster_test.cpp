/*
 * Exercises FeldPruefung, the check made when the user leaves a field or ticks a box. A test puts
 * the entry into the form, makes its field or box the current one and calls Plausi, whose result
 * says whether the user may move on. A failed field check shows a message, then marks the faulty
 * field and places the caret there; the marks last until the next check. The recording window and
 * services keep messages, caret moves and repaint requests for comparison.
 */
#include "quastor2000/engine/globale.h"
#include "quastor2000/ui/pruefung/pruefung.h"
#include "tests/quastor2000/ui/pruefung/pruefung_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using quastor::FeldPruefung;
using quastor::kKeinZielfeld;
using quastor::kPruefeBox;
using quastor::kPruefeFeld;
using testing_support::AufzeichnendesFenster;
using testing_support::PruefungTest;

// Adds the window and the object under test to the shared fixture, together with short forms for
// leaving a field and reading its mark.
class FeldPruefungTest : public PruefungTest {
protected:
    // Puts the text into the field and makes it the field being left.
    void Verlasse(const std::string& kenn, const std::string& text) {
        // Plausi takes no text; it reads the entry from the current field of the form, so both
        // must be set before the call.
        Setze(kenn, text);
        Form().AktuellesFeld = Feld(kenn);
    }
    // The target is the number of the field the user is going to, or kKeinZielfeld if there is
    // none. It can decide whether a check takes place at all.
    bool Plausi(int ziel) { return pruefung.Plausi(kPruefeFeld, ziel, 0, 0); }
    bool Markiert(const std::string& kenn) { return Form().Feld(Feld(kenn))->Fehlermarke; }

    // Must be declared before pruefung, which is constructed from it. It gets the services so that
    // it can note how many messages had been shown when the caret was placed.
    AufzeichnendesFenster fenster{dienste};
    FeldPruefung pruefung{fenster};
};

TEST_F(FeldPruefungTest, AFailedFieldKeepsTheCaretAndItsMarkUntilTheNextCheck) {
    Verlasse("1010070101", "31.02.2000");
    // The target is a different field whose id is not a neighbour, so the check really runs and
    // refuses the move.
    EXPECT_FALSE(Plausi(Feld("1010070201")));
    ASSERT_EQ(Meldungen(), (std::vector<std::string>{"Datumsfehler!\nUngültiger Tag!"}));
    EXPECT_EQ(dienste.messages[0].caption, "Kalventorianum 2000 - Hinweis");
    EXPECT_TRUE(Markiert("1010070101"));
    EXPECT_EQ(Form().AktuellesFeld, Feld("1010070101"));
    ASSERT_EQ(fenster.caretFelder, std::vector<int>{Feld("1010070101")});
    EXPECT_EQ(fenster.meldungenBeimCaret[0], 1u); // the message first, then mark and caret
    EXPECT_GE(fenster.neuZeichnen, 1);

    // corrected: the mark goes, the check passes
    Setze("1010070101", "28.02.2000");
    EXPECT_TRUE(Plausi(Feld("1010070201")));
    EXPECT_FALSE(Markiert("1010070101"));
    EXPECT_EQ(Meldungen().size(), 1u);
}

// The "9" is still in the first field when its mark disappears: a mark shows the result of the
// latest check, not the present content of the field.
TEST_F(FeldPruefungTest, TheMarkGoesWithTheNextCheckAlsoOfAnotherField) {
    Verlasse("1010830101", "9");
    EXPECT_FALSE(Plausi(kKeinZielfeld));
    EXPECT_TRUE(Markiert("1010830101"));
    Verlasse("1010020101", "Meier");
    EXPECT_TRUE(Plausi(kKeinZielfeld));
    EXPECT_FALSE(Markiert("1010830101"));
}

// These moves are accepted before anything is examined, so the impossible date 31.02. raises no
// message, no sum is recalculated and no repaint is requested. Halves of a split value are
// recognised by ids that differ by one, such as 1010500111 and 1010500112.
TEST_F(FeldPruefungTest, TheSameFieldOrTheOtherHalfOfASplitValueIsNotChecked) {
    Verlasse("1010070101", "31.02.2000");
    EXPECT_TRUE(Plausi(Feld("1010070101"))); // clicked into again
    Verlasse("1010500111", "3102");
    EXPECT_TRUE(Plausi(Feld("1010500112"))); // tab to the to half of a day-month pair
    Verlasse("1010500112", "3102");
    EXPECT_TRUE(Plausi(Feld("1010500111"))); // and back
    Verlasse("1010680101", "500");
    EXPECT_TRUE(Plausi(Feld("1010680101")));
    // 1010680101 is an operand of this field, which would be filled if the recalculation had run.
    EXPECT_TRUE(Form().GetFeldText(Feld("1010680301")).empty()); // nor the recalculation
    EXPECT_TRUE(Meldungen().empty());
    EXPECT_EQ(fenster.neuZeichnen, 0);
}

TEST_F(FeldPruefungTest, IdsOneApartAreCheckedWhenTheTargetIsAFreeTextField) {
    Verlasse("1010210111", "123"); // postcode of the former address; its town is a C field
    // These ids are one apart as well, but the target holds free text, so the two are not treated
    // as halves of one value and the postcode is checked.
    EXPECT_FALSE(Plausi(Feld("1010210112")));
    EXPECT_EQ(Meldungen(), (std::vector<std::string>{"Eingabe-Fehler!\nGeben Sie bitte eine 5-stellige "
                                                     "Postleitzahl ein!"}));
    // the other way round the target is the number half: passed over
    Verlasse("1010210112", "Berlin");
    EXPECT_TRUE(Plausi(Feld("1010210111")));
    EXPECT_EQ(Meldungen().size(), 1u);
}

// The result field receives 500 - 200 = 300 and exactly one repaint is requested. Neuberechnen
// called directly tells by its result whether the id takes part in a calculation: true for the
// second operand, false for the name.
TEST_F(FeldPruefungTest, LeavingAnOperandRecalculatesAndAsksForARepaint) {
    Verlasse("1010680101", "500");
    Setze("1010680201", "200");
    EXPECT_TRUE(Plausi(kKeinZielfeld));
    EXPECT_EQ(Form().GetFeldText(Feld("1010680301")), "300");
    EXPECT_EQ(fenster.neuZeichnen, 1);
    EXPECT_TRUE(quastor::Neuberechnen(Form(), "1010680201"));
    EXPECT_FALSE(quastor::Neuberechnen(Form(), "1010020101"));
}

TEST_F(FeldPruefungTest, AnEmptyHalfMarksItsPartnerAndTheCaretGoesThere) {
    Verlasse("1010500111", "0101");
    // The target is kKeinZielfeld because going to the other half would skip the check. The half
    // that was left is in order; the empty partner is the one to be completed, so mark, current
    // field and caret all go to it.
    EXPECT_FALSE(Plausi(kKeinZielfeld));
    EXPECT_EQ(Meldungen(), (std::vector<std::string>{"Fehler im Datumsbereich!\nDer bis-Wert fehlt!"}));
    EXPECT_FALSE(Markiert("1010500111"));
    EXPECT_TRUE(Markiert("1010500112"));
    EXPECT_EQ(Form().AktuellesFeld, Feld("1010500112"));
    EXPECT_EQ(fenster.caretFelder.back(), Feld("1010500112"));
}

// From 2 February to 1 January runs backwards. Either half could be the wrong one, so both are
// marked, while the current field stays the one being left. With 0101 in both halves the range
// covers a single day and is accepted.
TEST_F(FeldPruefungTest, AnInvertedRangeMarksBothHalves) {
    Setze("1011000112", "0101");
    Verlasse("1011000111", "0202");
    EXPECT_FALSE(Plausi(kKeinZielfeld));
    EXPECT_TRUE(Markiert("1011000111"));
    EXPECT_TRUE(Markiert("1011000112"));
    EXPECT_EQ(Form().AktuellesFeld, Feld("1011000111"));
    Setze("1011000111", "0101");
    EXPECT_TRUE(Plausi(kKeinZielfeld));
    EXPECT_FALSE(Markiert("1011000111"));
    EXPECT_FALSE(Markiert("1011000112"));
}

TEST_F(FeldPruefungTest, TickingABoxUnticksTheOtherMembersOfItsGroup) {
    Kreuz("1010120101", 1);
    Kreuz("1010120301", 1);
    Kreuz("1010120201", 1); // toggled by the caller
    // The check takes the current box as the one just clicked: it keeps its tick and the others of
    // the group lose theirs.
    Form().AktuelleBox = Box("1010120201");
    EXPECT_TRUE(pruefung.Plausi(kPruefeBox, kKeinZielfeld, 0, 0));
    EXPECT_EQ(Form().GetBoxWert(Box("1010120101")), 0);
    EXPECT_EQ(Form().GetBoxWert(Box("1010120201")), 1);
    EXPECT_EQ(Form().GetBoxWert(Box("1010120301")), 0);
    EXPECT_GE(fenster.neuZeichnen, 1);
    // unticking is always accepted and changes no other box
    Kreuz("1010120101", 1);
    // The current box is still 1010120201, now without a tick, so the tick in 1010120101 survives.
    Kreuz("1010120201", 0);
    EXPECT_TRUE(pruefung.Plausi(kPruefeBox, kKeinZielfeld, 0, 0));
    EXPECT_EQ(Form().GetBoxWert(Box("1010120101")), 1);
    EXPECT_TRUE(Meldungen().empty());
}

// Ticking 1020330201 clears 1020330101 and 1020330601. The tick in 1020330701 stays, which shows
// that the ids alone, although so similar, do not make a group.
TEST_F(FeldPruefungTest, TickingAnAnlageNBoxUnticksTwoOthers) {
    NimmTestformular(7, {{"1020000201", "N"}},
                     {"1020330101", "1020330201", "1020330301", "1020330501", "1020330601", "1020330701"});
    Kreuz("1020330101", 1);
    Kreuz("1020330601", 1);
    Kreuz("1020330701", 1); // another group
    Kreuz("1020330201", 1);
    Form().AktuelleBox = Box("1020330201");
    EXPECT_TRUE(pruefung.Plausi(kPruefeBox, kKeinZielfeld, 0, 0));
    EXPECT_EQ(Form().GetBoxWert(Box("1020330101")), 0);
    EXPECT_EQ(Form().GetBoxWert(Box("1020330601")), 0);
    EXPECT_EQ(Form().GetBoxWert(Box("1020330201")), 1);
    EXPECT_EQ(Form().GetBoxWert(Box("1020330701")), 1);
}

// The field check fails on "7" and leaves a mark. The box check that follows removes it, although
// it examines a box and not that field.
TEST_F(FeldPruefungTest, ABoxCheckClearsThePreviousMarksAndMarksNothing) {
    Verlasse("1010830101", "7");
    EXPECT_FALSE(Plausi(kKeinZielfeld));
    Setze("1010830101", "2");
    Form().AktuelleBox = Box("1010950101");
    Kreuz("1010950101", 1);
    EXPECT_TRUE(pruefung.Plausi(kPruefeBox, kKeinZielfeld, 0, 0));
    EXPECT_FALSE(Markiert("1010830101"));
    EXPECT_FALSE(Form().Box(Box("1010950101"))->Fehlermarke);
}

TEST_F(FeldPruefungTest, AGroupMemberMissingFromTheFormGivesTheInternalErrorAndGoesOn) {
    // The form has only these two boxes, while the group of 3050130101 has a further member. Its
    // failed lookup gives one message, and the clicked box keeps its tick.
    NimmTestformular(6, {}, {"3050130101", "3050130301"});
    Kreuz("3050130101", 1);
    Form().AktuelleBox = Box("3050130101");
    EXPECT_TRUE(pruefung.Plausi(kPruefeBox, kKeinZielfeld, 0, 0));
    ASSERT_EQ(Meldungen().size(), 1u);
    EXPECT_EQ(dienste.messages[0].caption, "Kalventorianum 2000 - Hinweis");
    EXPECT_EQ(Form().GetBoxWert(Box("3050130101")), 1);
}

TEST_F(FeldPruefungTest, InternalInconsistenciesAreReportedAndWorkGoesOn) {
    // A first argument that is neither kPruefeFeld nor kPruefeBox is reported, yet the result is
    // true, so the user is not held back.
    EXPECT_TRUE(pruefung.Plausi(3, kKeinZielfeld, 0, 0));
    ASSERT_EQ(Meldungen().size(), 1u);
    EXPECT_EQ(Meldungen()[0],
              "interner Fehler: Parameter in Aufruf FormularWnd::Plausi(int feld_or_box) unbekannt");

    // an error without a registered field
    NimmTestformular(7, {{"1020990101", "Q"}}, {});
    Form().AktuellesFeld = 1;
    // Emptied so that the indexes below count only the messages of the next step.
    dienste.messages.clear();
    EXPECT_TRUE(Plausi(kKeinZielfeld));
    ASSERT_EQ(Meldungen().size(), 2u);
    EXPECT_EQ(Meldungen()[0], "Interner Fehler!\nFalsches Feld-Format in <Plausi_check>!");
    EXPECT_EQ(Meldungen()[1], "INTERNER FEHLER,\nRückgabewert Plausi_BNO < 0, aber kein Eintrag in "
                              "Fehlerliste!\n Rückgabewert: -1");
    EXPECT_EQ(dienste.messages[1].caption, "Kalventorianum 2000");

    // a registered id that names no field of the current form
    dienste.messages.clear();
    // Written into the register directly, as the form now in use has only the field 1020990101.
    // The lookup must fail, and the caret must not be moved.
    quastor::Plausi_MerkeFeld(0, "3020231001");
    EXPECT_FALSE(pruefung.ZumFehlerfeld(true));
    ASSERT_EQ(Meldungen().size(), 1u);
    EXPECT_EQ(Meldungen()[0], "Es konnte keine Feldnummer aus FehlerListen - Eintrag ermittelt werden!\n "
                              "Fehlerliste[0] = 3020231001\n fehlerChar = 3020231001");
    EXPECT_EQ(dienste.messages[0].caption, "Kalventorianum 2000 - interner Fehler");
    EXPECT_TRUE(fenster.caretFelder.empty());
}

TEST_F(FeldPruefungTest, StaleMarksOfAnotherFormAreClearedSilently) {
    NimmTestformular(7, {{"1020000201", "N"}, {"1020230101", "U"}}, {});
    Verlasse("1020000201", "9");
    EXPECT_FALSE(Plausi(kKeinZielfeld));
    // The mark belongs to a field of the kind 7 form, whose id the new current form lacks.
    // Clearing the marks must pass over it without the internal error message.
    projekt->Aktuell = projekt->Kopf; // say the project was replaced meanwhile
    Verlasse("1010020101", "Meier");
    EXPECT_TRUE(Plausi(kKeinZielfeld));
    EXPECT_EQ(Meldungen().size(), 1u); // only the first check's message
    EXPECT_EQ(Form().AktuellesFeld, Feld("1010020101"));
}

// Numbers start at 1, so 0 stands for no current field or box, and both kinds of check then
// succeed at once.
TEST_F(FeldPruefungTest, WithoutACurrentFieldOrBoxThereIsNothingToCheck) {
    Form().AktuellesFeld = 0;
    Form().AktuelleBox = 0;
    EXPECT_TRUE(Plausi(kKeinZielfeld));
    EXPECT_TRUE(pruefung.Plausi(kPruefeBox, kKeinZielfeld, 0, 0));
    EXPECT_TRUE(Meldungen().empty());
}

TEST_F(FeldPruefungTest, TheEntryCheckedIsTheCopyTakenBeforeTheRecalculation) {
    NimmTestformular(7, {{"1020000201", "N"}}, {});
    // Returning 1 reports a recalculation, hence the one repaint expected below.
    testformular->berechne = [this](const std::string& kenn) {
        Setze(kenn, "9"); // a recalculation that rewrites the field being left
        return 1;
    };
    Verlasse("1020000201", "3");
    // The field now holds "9", which the previous form test shows to be refused as a Steuerklasse.
    // The check still passes because it judges the "3" copied beforehand.
    EXPECT_TRUE(Plausi(kKeinZielfeld));
    EXPECT_EQ(fenster.neuZeichnen, 1);
    EXPECT_TRUE(Meldungen().empty());
    Verlasse("1020000201", "8");
    EXPECT_FALSE(Plausi(kKeinZielfeld)); // the copy taken before, not the rewritten text
    EXPECT_EQ(Meldungen(), (std::vector<std::string>{"Eingabe-Fehler!\nGeben Sie bitte eine gültige "
                                                     "Steuerklasse ein!"}));
}

} // namespace
