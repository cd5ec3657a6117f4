/*
 * Drives a form window with clicks, typed text and Tab, and checks what leaving a field or
 * clicking a box does to the values, the error marks, the current field and the message boxes.
 * Each test starts the program, finds its fields or boxes by id, acts on them and then reads the
 * form and the recorded messages. Those messages pile up until a test clears them, so a count
 * holds for everything since the last clear.
 */
#include "tests/quastor2000/ui/fenster_fixture.h"

#include "quastor2000/engine/globale.h"
#include "quastor2000/ui/befehle.h"

#include <QTest>

namespace quastor_test {
namespace {

using namespace quastor;

class PlausiTest : public FensterTest {
protected:
    // Turns to the page of the field with this id and clicks into it; its index.
    int GeheZu(const std::string& kenn) {
        const int n = Form().FindFeldNummerByKenn(kenn, Form().AnzahlFelder);
        // An id on the page shown needs no turn. Four turns are the limit, so an id that no page
        // holds ends the loop instead of hanging the test.
        for (int i = 0; i < 4 && (n < Form().GetErstesFeldDerSeite() || n > Form().GetLetztesFeldDerSeite());
             ++i) {
            wnd->EvCommand(befehl::NaechsteSeite);
        }
        Klick(FeldPunkt(n));
        return n;
    }
    int Box(const std::string& kenn) { return Form().FindBoxNummerByKenn(kenn, Form().AnzahlBoxen); }
};

constexpr const char* kHinweis = "Kalventorianum 2000 - Hinweis";

// A rejected entry keeps the caret in its field and marks it; an accepted one lets Tab move on.
// 3102196 has one digit too few, 31131965 names month 13 and 30021965 a 30 February, while
// 29021964 is a real leap day.
TEST_F(PlausiTest, LeavingAFieldChecksItWithMessageMarkAndCaret) {
    const struct {
        const char* kenn;
        const char* eingabe;
        const char* meldung; // nullptr: accepted
    } faelle[] = {
        {"1010040101", "3102196", "Datumsfehler!\nDas Datum ist unvollständig!"},
        {"1010040101", "31131965", "Datumsfehler!\nUngültiger Monat!"},
        {"1010040101", "30021965", "Datumsfehler!\nUngültiger Tag!"},
        {"1010040101", "01011850", "Eingabe-Fehler!\nDas Datum muß zwischen 1890 und 2000 liegen!"},
        {"1010040101", "29021964", nullptr},
        {"1010060101", "1234", "Eingabe-Fehler!\nGeben Sie bitte eine 5-stellige Postleitzahl ein!"},
        {"1010060101", "12345", nullptr},
        {"1010830101", "5", "Eingabe-Fehler!\nGeben Sie bitte eine Ziffer zwischen 1 und 4 ein!"},
        {"1010830101", "4", nullptr},
    };
    Starte();
    for (const auto& f : faelle) {
        wnd->EvCommand(befehl::Neu);
        const int n = GeheZu(f.kenn);
        ASSERT_EQ(Feld(), n) << f.kenn;
        Tippe(QString::fromUtf8(f.eingabe));
        // Only what Tab raises is to count, not what paging or typing did before.
        dienste.messages.clear();
        Form().AktuellesFeld = n; // a full field may have moved on by itself
        Taste(Qt::Key_Tab);
        if (f.meldung) {
            ASSERT_EQ(dienste.messages.size(), 1u) << f.kenn << " " << f.eingabe;
            EXPECT_EQ(dienste.messages[0].text, f.meldung);
            EXPECT_EQ(dienste.messages[0].caption, kHinweis);
            EXPECT_EQ(Feld(), n);
            EXPECT_TRUE(Form().Feld(n)->Fehlermarke);
            EXPECT_TRUE(wnd->CaretSichtbar());
        } else {
            EXPECT_TRUE(dienste.messages.empty()) << f.kenn << " " << f.eingabe;
            EXPECT_NE(Feld(), n);
            EXPECT_FALSE(Form().Feld(n)->Fehlermarke);
        }
        // The next case opens with Neu, which then finds no unsaved input from this one.
        AktuellesProjekt->SetModified(false);
    }
}

TEST_F(PlausiTest, FromToRowsMarkBothHalves) {
    Starte();
    const int von = GeheZu("1010500111");
    const int bis = von + 1;
    // 1 April, as day and month. The fourth digit fills the field, and the caret goes on to the
    // bis field.
    Tippe(QStringLiteral("0104"));
    ASSERT_EQ(Feld(), bis); // carried over without a check
    EXPECT_TRUE(dienste.messages.empty());
    Taste(Qt::Key_Tab);
    ASSERT_EQ(dienste.messages.size(), 1u);
    EXPECT_EQ(dienste.messages[0].text, "Fehler im Datumsbereich!\nDer bis-Wert fehlt!");
    EXPECT_EQ(Feld(), bis);
    // 1 January, which lies before 1 April. These four digits fill the field too, so the current
    // field is set back to bis before Tab leaves it.
    Tippe(QStringLiteral("0101"));
    dienste.messages.clear();
    Form().AktuellesFeld = bis;
    Taste(Qt::Key_Tab);
    ASSERT_EQ(dienste.messages.size(), 1u);
    EXPECT_EQ(dienste.messages[0].text,
              "Fehler im Datumsbereich!\nUngültiger Bereich! Der von-Wert ist größer als der bis-Wert!");
    EXPECT_TRUE(Form().Feld(von)->Fehlermarke);
    EXPECT_TRUE(Form().Feld(bis)->Fehlermarke);
    EXPECT_EQ(Feld(), bis);
    // A command that leaves the field is dropped while the entry is wrong.
    wnd->EvCommand(befehl::NaechsteSeite);
    EXPECT_EQ(Form().AktuelleSeite, 1);
    // Corrected, the move goes on and the marks go.
    for (int i = 0; i < 4; ++i) {
        // Takes out the four digits of 0101, so that 3012, 30 December, stands alone and lies
        // after 1 April.
        Taste(Qt::Key_Backspace);
    }
    Tippe(QStringLiteral("3012"));
    Form().AktuellesFeld = bis;
    dienste.messages.clear();
    Taste(Qt::Key_Tab);
    EXPECT_TRUE(dienste.messages.empty());
    EXPECT_FALSE(Form().Feld(von)->Fehlermarke);
    EXPECT_FALSE(Form().Feld(bis)->Fehlermarke);
}

// Ticking b clears a, but a second click on b clears b as well, so the group may end up with no
// tick at all.
TEST_F(PlausiTest, ATickInAnExclusiveGroupUnticksTheOthers) {
    Starte();
    const int a = Box("1010120101");
    const int b = Box("1010120201");
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);
    Klick(BoxPunkt(a));
    EXPECT_EQ(Form().GetBoxWert(a), 1);
    EXPECT_TRUE(AktuellesProjekt->IsModified());
    Klick(BoxPunkt(b));
    EXPECT_EQ(Form().GetBoxWert(b), 1);
    EXPECT_EQ(Form().GetBoxWert(a), 0);
    Klick(BoxPunkt(b));
    EXPECT_EQ(Form().GetBoxWert(b), 0);
    EXPECT_TRUE(dienste.messages.empty());
}

TEST_F(PlausiTest, TheAnnexBoxOfAnlageLOnlyShowsItsMessage) {
    Starte();
    // The lookup is given all boxes of the form, so the index can be taken before the page is
    // turned.
    const int l = Box("1010350101");
    wnd->EvCommand(befehl::NaechsteSeite);
    ASSERT_GT(l, 0);
    Klick(BoxPunkt(l));
    EXPECT_EQ(Form().GetBoxWert(l), 0);
    ASSERT_EQ(dienste.messages.size(), 1u);
    EXPECT_EQ(dienste.messages[0].text,
              "Die Anlage L ist in dieser Version von\nKalventorianum 2000\nleider noch nicht verfügbar.");
    EXPECT_FALSE(AktuellesProjekt->IsModified());
}

TEST_F(PlausiTest, LeavingAFieldRecalculates) {
    Starte();
    const int plus = GeheZu("1010850101");
    const int ziel = Form().FindFeldNummerByKenn("1010850301", Form().AnzahlFelder);
    ASSERT_EQ(Feld(), plus);
    Tippe(QStringLiteral("120"));
    // Typing alone does not calculate; the result appears when Tab leaves the field.
    EXPECT_EQ(Form().GetFeldText(ziel), "");
    Taste(Qt::Key_Tab);
    EXPECT_EQ(Form().GetFeldText(ziel), "120");
    EXPECT_EQ(Feld(), plus + 1);
    // The result field after it is passed over by the keyboard.
    ASSERT_EQ(ziel, plus + 2);
    Taste(Qt::Key_Tab);
    EXPECT_EQ(Feld(), ziel + 1);
}

} // namespace
} // namespace quastor_test
