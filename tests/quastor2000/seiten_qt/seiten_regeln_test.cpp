// The rules of the page check on small pages: what they report and what they let pass.
#include "quastor2000/engine/drawproc.h"
#include "quastor2000/engine/tabellen_formular.h"
#include "tests/quastor2000/seiten_qt/seiten_lesbar.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

using testing_support::lesbar::Befund;
using Bild = std::function<void(platform::Canvas&)>;

// One right-aligned amount of five digits; its entry is written at the right of the rectangle.
const quastor::FeldDefinition kFelder[] = {
    {"1000000001", 'N', 5, 0, 2, 1000, 12000, 4000, 12820, nullptr},
};
// The page has one field and this end is 2; it has no box and the end below is 1. Both thus stand
// one past the last number on the page, counted from 1.
const int kFeldEnden[] = {2};
const int kBoxEnden[] = {1};

// The drawing of the running case. ProbeSeite has the fixed signature of a page function and
// cannot be handed the case, so Pruefe leaves it here. It must be set before the page is drawn, as
// calling an empty std::function throws.
Bild gBild;

// A grey page with a white cell under the field, then the case's drawing.
void ProbeSeite(platform::Canvas& dc, char /*person*/) {
    // Reaches from x 0 to 19200 and so also sets the right edge, which the check takes from the
    // largest x of all lines and rectangles.
    quastor::Draw_Rechteck(dc, 2, 2, 0, 0, 0, 19200, 27060);
    // Covers exactly the field's rectangle. Without it the entry would lie on grey and each case
    // would report an entry off white.
    quastor::Draw_Rechteck(dc, 0, 0, 0, 1000, 12000, 4000, 12820);
    // Comes last so that the case draws on top: EntryOnGrey has to cover the white cell, and an
    // area drawn after a rule would hide that rule from the check.
    gBild(dc);
}

const quastor::Seitenzeichnung kSeiten[] = {ProbeSeite};

// What was found, with the name of the finding, the text and what it met.
using Erwartet = std::set<std::tuple<std::string, std::string, std::string>>;

// A drawing and the complete set of findings it must give; an empty set means that nothing at all
// may be reported.
struct Fall {
    // Becomes part of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char* name;
    Bild bild;
    Erwartet erwartet;
};

// Builds a form of one page and one field, draws the case on it and returns what was found. The
// set drops the order, repeated findings and the measured boxes, so the expectations do not depend
// on exact font metrics.
Erwartet Pruefe(const Bild& bild) {
    quastor::FormularDefinition definition;
    definition.felder = kFelder;
    definition.feldSeitenenden = kFeldEnden;
    definition.boxSeitenenden = kBoxEnden;
    definition.seiten = kSeiten;
    quastor::TabellenFormular form(1, definition);
    form.DefiniereFelder();
    form.DefiniereBoxen();
    gBild = bild;
    Erwartet gefunden;
    for (const auto& f : testing_support::lesbar::PruefeSeite(form)) {
        gefunden.insert({testing_support::lesbar::Name(f.was), f.text, f.anderes});
    }
    return gefunden;
}

using namespace quastor;

// Expected and found names come from the same function, so rewording a finding breaks no case.
std::string N(Befund befund) {
    return testing_support::lesbar::Name(befund);
}

// Many cases come in pairs, one just inside a limit and one outside it, with the same text.
// Coordinates are hundredths of a millimetre, with y growing downwards.
const Fall kFaelle[] = {
    {"TextsThatTouchOnALine",
     [](platform::Canvas& dc) {
         Draw_Text(dc, 5175, 24240, 'N', 5.5, "x 20 DM");
         Draw_Text(dc, 5895, 24240, 'N', 5.5, "der Tage");
     },
     {{N(Befund::AufText), "x 20 DM", "der Tage"}}},
    {"TextsAWordApart",
     [](platform::Canvas& dc) {
         // The first text starts 305 further left than in the case above, so the gap is 305 wider
         // and well past kLuecke.
         Draw_Text(dc, 4870, 24240, 'N', 5.5, "x 20 DM");
         Draw_Text(dc, 5895, 24240, 'N', 5.5, "der Tage");
     },
     {}},
    {"TextsDrawnBehindEachOther",
     [](platform::Canvas& dc) {
         // The second piece follows the first more closely than kLuecke allows between separate
         // texts; it passes because its box directly follows the first and is marked as a
         // continuation.
         Draw_TextFettNormal(dc, 1000, 1000, 8, 8, "Anlage N", " für Ehefrau");
         Draw_ZweiTexte(dc, 1000, 2000, 'N', 8, 'N', 6, "Lage des Grundstücks ", "(Ort, Straße, Hausnummer)");
         Draw_Quadratmeter(dc, 8000, 1000, 8);
     },
     {}},
    {"LinesStackedAsPrinted",
     [](platform::Canvas& dc) {
         Draw_Text(dc, 1000, 3000, 'N', 8, "Mieteinnahmen für Wohnungen");
         Draw_Text(dc, 1000, 3300, 'N', 8, "(ohne Umlagen)");
     },
     {}},
    {"TextsOnTopOfEachOther",
     [](platform::Canvas& dc) {
         Draw_Text(dc, 1000, 3000, 'N', 8, "Mieteinnahmen für Wohnungen");
         Draw_Text(dc, 1200, 3150, 'N', 8, "(ohne Umlagen)");
     },
     {{N(Befund::AufText), "Mieteinnahmen für Wohnungen", "(ohne Umlagen)"}}},
    {"RuleThroughAText",
     [](platform::Canvas& dc) {
         Draw_Text(dc, 1000, 5000, 'N', 8, "Beispieltext");
         Draw_Linie(dc, 1, 1, 1500, 4900, 1500, 5600);
     },
     {{N(Befund::AufLinie), "Beispieltext", "x 1500"}}},
    {"RuleEndingRightBelowAText",
     [](platform::Canvas& dc) {
         Draw_Text(dc, 1000, 5000, 'N', 8, "Beispieltext");
         // Starts below the letters without touching them. It is reported while the text's bottom
         // plus kLuecke lies below the rule's start, so the letters must reach past 5330 - 30 =
         // 5300.
         Draw_Linie(dc, 1, 1, 1500, 5330, 1500, 6000);
     },
     {{N(Befund::AufLinie), "Beispieltext", "x 1500"}}},
    {"RuleEndingWellBelowAText",
     [](platform::Canvas& dc) {
         Draw_Text(dc, 1000, 5000, 'N', 8, "Beispieltext");
         Draw_Linie(dc, 1, 1, 1500, 5400, 1500, 6000);
     },
     {}},
    {"RuleUnderTheDescenders",
     [](platform::Canvas& dc) {
         Draw_Text(dc, 1000, 5000, 'N', 8, "Beispieltext");
         Draw_Linie(dc, 1, 1, 900, 5300, 5000, 5300);
     },
     {{N(Befund::AufLinie), "Beispieltext", "y 5300"}}},
    {"RuleJustBelowTheDescenders",
     [](platform::Canvas& dc) {
         Draw_Text(dc, 1000, 5000, 'N', 8, "Beispieltext");
         // A rule along the text is measured with the smaller kSpiel of 10 and half its pen width,
         // not with kLuecke, which is why 5320 still counts and 5360 does not.
         Draw_Linie(dc, 1, 1, 900, 5320, 5000, 5320);
     },
     {{N(Befund::AufLinie), "Beispieltext", "y 5320"}}},
    {"RuleWellBelowTheDescenders",
     [](platform::Canvas& dc) {
         Draw_Text(dc, 1000, 5000, 'N', 8, "Beispieltext");
         Draw_Linie(dc, 1, 1, 900, 5360, 5000, 5360);
     },
     {}},
    {"UnitFlushAgainstItsColumnLine",
     [](platform::Canvas& dc) {
         Draw_Linie(dc, 1, 1, 8000, 4000, 8000, 6000);
         // The rule passes beside the last letter and not through the box, which is allowed
         // however small the gap.
         Draw_Text(dc, 7550, 4100, 'N', 8, "DM");
     },
     {}},
    {"WhiteTitleOverTheRulesOfItsBar",
     [](platform::Canvas& dc) {
         Draw_Rechteck(dc, 1, 1, 0, 725, 7000, 8625, 7410);
         // Reaches into the bar, which ends at 7410, and under the title. It is black and drawn
         // before the white letters, so it is skipped; the next case changes just this order.
         Draw_Linie(dc, 1, 1, 1992, 7320, 1992, 9000);
         Draw_TextWeiss(dc, 925, 7000, 'F', 9.5, "Einkünfte und Bezüge der Kinder ab 18 Jahren");
     },
     {}},
    {"RuleDrawnOverAWhiteTitle",
     [](platform::Canvas& dc) {
         Draw_Rechteck(dc, 1, 1, 0, 725, 7000, 8625, 7410);
         Draw_TextWeiss(dc, 925, 7000, 'F', 9.5, "Einkünfte und Bezüge der Kinder ab 18 Jahren");
         Draw_Linie(dc, 1, 1, 1992, 7320, 1992, 9000);
     },
     {{N(Befund::AufLinie), "Einkünfte und Bezüge der Kinder ab 18 Jahren", "x 1992"}}},
    {"RulePaintedOverByALaterArea",
     [](platform::Canvas& dc) {
         Draw_Text(dc, 1000, 5000, 'N', 8, "Beispieltext");
         Draw_Linie(dc, 1, 1, 1500, 4900, 1500, 5600);
         // Same text and rule as in RuleThroughAText; this later area covers the whole stretch of
         // the rule near the text.
         Draw_Rechteck(dc, 3, 3, 0, 1400, 4800, 1600, 5700);
     },
     {}},
    {"TextOnASquare",
     [](platform::Canvas& dc) {
         // The y given is the square's lower edge, as the expected corner (2000, 9000) shows.
         Draw_Kaestchen(dc, 0, 2000, 9000);
         Draw_Text(dc, 2100, 8300, 'N', 8, "Nein");
     },
     {{N(Befund::AufKaestchen), "Nein", "(2000, 9000)"}}},
    {"TextBesideASquare",
     [](platform::Canvas& dc) {
         Draw_Kaestchen(dc, 0, 2000, 9000);
         Draw_Text(dc, 2608, 8600, 'N', 8, "Nein");
     },
     {}},
    {"TextPastTheRightEdge",
     [](platform::Canvas& dc) { Draw_Text(dc, 18900, 20000, 'N', 8, "Randtext"); },
     {{N(Befund::UeberRand), "Randtext", "x 19200"}}},
    {"UnitOnTheEntryLine",
     [](platform::Canvas& dc) { Draw_Text(dc, 3300, 12450, 'N', 8, "DM"); },
     {{N(Befund::AufFeld), "DM", "1000000001"}}},
    {"CaptionAboveTheEntryLine",
     [](platform::Canvas& dc) {
         // Lies above the entry's letters. The next text is level with them but far to the left:
         // the five digits are right-aligned and end at 4000 - 200 = 3800.
         Draw_Text(dc, 1100, 12020, 'N', 6, "Betrag");
         Draw_Text(dc, 1100, 12450, 'N', 8, "Summe");
     },
     {}},
    {"EntryOnGrey",
     [](platform::Canvas& dc) { Draw_Rechteck(dc, 2, 0, 0, 3500, 12000, 4000, 12820); },
     {{N(Befund::FeldNichtWeiss), "1000000001", ""}}},
};

// GoogleTest finds this through the namespace of Fall; otherwise it would print the raw bytes of
// the struct in its messages.
void PrintTo(const Fall& fall, std::ostream* os) {
    *os << fall.name;
}

class SeitenRegeln : public ::testing::TestWithParam<Fall> {};

TEST_P(SeitenRegeln, ReportWhatDoesNotReadLikeAPrintedForm) {
    // Compares whole sets, so an extra finding fails a case just as a missing one does.
    EXPECT_EQ(Pruefe(GetParam().bild), GetParam().erwartet);
}

INSTANTIATE_TEST_SUITE_P(Faelle, SeitenRegeln, ::testing::ValuesIn(kFaelle),
                         [](const ::testing::TestParamInfo<Fall>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
