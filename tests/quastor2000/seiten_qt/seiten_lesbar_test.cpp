// Every printed page of every form reads like the paper form: measured with the real metrics of the
// font the program draws in, no text stands on another text, on the place of a field's entry, on a
// check-box square or against a rule, none runs past the page's right edge, and every entry is
// written on white. Where the printed form itself puts a text so, the finding is listed below with
// the reason; a listed finding that no longer occurs fails as well.
#include "quastor2000/engine/katalog.h"
#include "quastor2000/forms/formulare.h"
#include "tests/quastor2000/seiten_qt/seiten_lesbar.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using testing_support::lesbar::Befund;
using testing_support::lesbar::Fund;

// One finding that is accepted because the printed form itself looks that way. An entry matches by
// form kind, page, kind of finding and the two texts. The boxes in genau are not part of it, so a
// slightly different measurement does not break an entry, while a changed caption or a moved rule
// does.
struct Erlaubt {
    // An entry with {1, 2} must be found on form 1 and on form 2, each checked on its own. The
    // list does not own its numbers: they live as long as the entry it was initialised in, which
    // is the whole run for the table below.
    std::initializer_list<int> arten; // the kinds (both copies of a per-person form)
    // The forms themselves count from 0; AlleFunde adds the 1 before anything is compared with
    // this.
    int seite;                        // counted from 1
    Befund was;
    // Compared character by character, so leading, trailing and double blanks count, as in
    // "Angehöriger beteiligt ist " with its blank at the end. When two texts meet, this is the one
    // that comes first in the list of measured boxes, and swapping the two would match nothing.
    const char* text;
    // Spelled exactly as the check builds it: the second text, the field's id, "x 3990" for an
    // upright rule or the right edge, "y 6560" for a level rule, or "(9055, 820)" for a square's
    // left x and its second y. Moving a rule or square on the page therefore means changing the
    // entry too.
    const char* anderes;
    // For the reader of the table: neither the comparison nor the failure messages use it.
    const char* grund;
};

// clang-format off
const Erlaubt kErlaubt[] = {
    {{0}, 1, Befund::AufLinie, "Postleitzahl, derzeitiger Wohnort", "x 3990", "the 500-unit tick between postcode and town of line 6 reaches the 8-pt caption at the row's top"},
    {{0}, 1, Befund::AufLinie, "Postleitzahl, Wohnort", "x 3990", "the same tick and caption in line 21"},
    {{0}, 2, Befund::AufKaestchen, "Förderung des Wohneigentums", "(5795, 11480)", "the section bar of line 42 covers the top of the square beside it; its title, 200 right of the bar's edge, runs over the square"},
    {{0}, 4, Befund::AufFeld, "(Art)", "1011110301", "line 112 holds the 6.5-pt column heads, the 5.5-pt \"(Art)\" and the 10-pt entry: one row has no room for all three"},
    {{0}, 4, Befund::AufFeld, "DM", "1011110401", "line 112: the head fills the top of the last cell and the office column bounds its right end; the unit stands over the end of the entry line"},
    {{0}, 4, Befund::AufLinie, "Anerkannte außer-", "x 17600", "four 6-pt lines fill office row 114; the cell ticks of the row above end on its top rule"},
    {{0}, 4, Befund::AufLinie, "Anerkannte außer-", "y 15580", "four 6-pt lines fill office row 114 from its top rule"},
    {{0}, 4, Befund::AufLinie, "baren Belastung -", "y 16400", "four 6-pt lines fill office row 114 down to its heavy frame"},
    {{1, 2}, 1, Befund::AufText, "- Ausländische Einkünfte -", "Aug. 2000", "the edition stands at x 6025, before the footer's title ends"},
    {{1, 2}, 1, Befund::UeberRand, "Ehem. = 1", "x 19200", "the 5-pt office legend starts at x 18460 and runs past the page edge"},
    {{1, 2}, 1, Befund::UeberRand, "Ehefr. = 2", "x 19200", "the same legend"},
    {{1, 2}, 1, Befund::AufLinie, "Ehem. = 1", "x 19200", "the same legend crosses the edge of the office area"},
    {{1, 2}, 1, Befund::AufLinie, "Ehefr. = 2", "x 19200", "the same legend crosses the edge of the office area"},
    {{3}, 1, Befund::AufText, "zur Förderung des Wohneigentums -", "Aug. 2000", "the edition stands at x 7225, where the footer's title ends"},
    {{3}, 1, Befund::AufFeld, "m", "1040320301", "the square-metre mark at x 15092 stands at the end of the entry line of the area before it"},
    {{3}, 1, Befund::AufLinie, "genutzt:", "y 6560", "the caption at y 6240 reaches the rule at the end of line 3"},
    {{3}, 1, Befund::AufLinie, "nutzten Wohnung", "y 6560", "the 6.5-pt caption at y 6290 reaches the rule at the end of line 3"},
    {{3}, 1, Befund::AufLinie, "des Wohnsitzes in das Beitrittsgebiet.", "y 8200", "the 6.5-pt caption at y 7930 reaches the rule at the end of line 5"},
    {{3}, 1, Befund::AufLinie, "(z. B. aus Zeile 45 Spalte 4 der Anlage V)", "y 20500", "the 5.5-pt note at y 20280 sits on the rule below it"},
    {{3}, 1, Befund::AufLinie, "(z. B. für 2000 Zeile 40 Spalte 4 Anlage V)", "y 21320", "the 5.5-pt note at y 21100 sits on the rule below it"},
    {{3}, 1, Befund::AufLinie, "Eigengenutzte Wohnung im Beitrittsgebiet bei Anschaffung oder Herstellung vor  dem 1. 1. 1991", "y 11480", "the 10-pt heading runs to x 17707, into the office block that starts at x 16660 right below it"},
    {{3}, 1, Befund::AufLinie, "Eigengenutzte Wohnung im Beitrittsgebiet bei Anschaffung oder Herstellung vor  dem 1. 1. 1991", "x 16660", "the same heading over the office block"},
    {{3}, 1, Befund::AufLinie, "Eigengenutzte Wohnung im Beitrittsgebiet bei Anschaffung oder Herstellung vor  dem 1. 1. 1991", "x 17610", "the same heading over the office block"},
    {{3}, 2, Befund::AufFeld, "=", "1040520301", "the \"=\" at x 10565 stands at the end of the entry line of the field before it"},
    {{3}, 2, Befund::AufLinie, "bei Inanspruchnahme eines Abzugsbetrags nach § 10 e Abs. 1 bis 5 EStG /", "y 22960", "the bold heading at y 22960 runs under the heavy frame of the amount above it"},
    {{4}, 1, Befund::AufText, "in den Zeilen 3 bis 10 enthaltene begünstigte sonstige Gewinne", "i. S. d. § 34 Abs. 2 Nr. 2 bis 5 EStG", "two 8-pt lines 250 apart"},
    {{4}, 1, Befund::AufLinie, "Angehöriger beteiligt ist ", "y 18040", "the 8-pt line at y 17720 reaches the heavy rule on top of the bar \"Sonstiges\""},
    {{4}, 2, Befund::AufFeld, "aus allen weiteren Beteiligungen", "1080370101", "the 8-pt caption at y 7480 stands in the entry line of the text field of its row"},
    {{4}, 2, Befund::AufLinie, "Bitte nur volle DM-Beträge eintragen.", "x 13400", "the note centred on x 13400 at y 1740 meets the column rule rising from y 1940"},
    {{4}, 2, Befund::AufLinie, "Angehöriger beteiligt ist ", "y 18040", "the 8-pt line at y 17720 reaches the heavy rule on top of the bar \"Sonstiges\""},
    {{5}, 1, Befund::AufText, "aus Beteiligung an Gesellschaften /", "Gemeinschaften / ähnlichen Modellen", "two 8-pt lines 250 apart"},
    {{5}, 1, Befund::AufText, "Zinsen aus Sparguthaben, Dividenden ggf. einschl. Avoir fiscal, Erträge aus ausl. Invest-", "mentanteilen, Erträge aus Beteiligungen, Hinzurechnungsbetrag nach § 10 AStG u. a.", "two 6.5-pt lines 200 apart"},
    {{5}, 1, Befund::AufText, "zu den ausländischen Kapitalerträgen,", "ggf. einschließlich abzuziehender", "two 8-pt lines 250 apart"},
    {{5}, 1, Befund::AufText, "ggf. einschließlich abzuziehender", "ausländischer Quellensteuer", "two 8-pt lines 250 apart"},
    {{5}, 1, Befund::AufText, "zu den Beteiligungen", "an Gesellschaften / Gemeinschaften /", "two 8-pt lines 250 apart"},
    {{5}, 1, Befund::AufText, " für Einkünfte aus Kapitalvermögen –", "Aug. 2000", "the edition stands at x 7425, where the footer's title ends"},
    {{5}, 1, Befund::AufLinie, "(z. B. Darlehen zwischen Privatpersonen)", "y 14760", "the 6-pt note at y 14510 sits on the row rule below it"},
    {{5}, 1, Befund::AufLinie, "ausländischer Quellensteuer", "y 26240", "the third 8-pt line from y 25420 reaches the rule at y 26240"},
    {{7, 8}, 1, Befund::AufLinie, "DM", "y 3280", "the amount heads at y 3280 stand right under the heavy top of the amount columns"},
    {{7, 8}, 1, Befund::AufLinie, "Pf", "y 3280", "the amount heads at y 3280 stand right under the heavy top of the amount columns"},
    {{7, 8}, 2, Befund::AufLinie, "Einsatzwechseltätigkeit", "x 9597", "the comb of line 35 rises 600 units in its middle, leaving 220 units above it for both captions of the column"},
    {{7, 8}, 2, Befund::AufLinie, "vom - bis", "x 9597", "the same comb: its middle tick runs up to the centred caption"},
    {{9, 10}, 1, Befund::AufText, "Nachzahlungen", "für mehrere Jahre", "two 8-pt lines 250 apart"},
    {{9, 10}, 1, Befund::AufLinie, "Steuerpflichtige Person", "y 15580", "the column head at y 15580 stands right under the heavy rule on top of line 16"},
    {{9, 10}, 2, Befund::AufText, "Nutzung des", "Grundstücks bis", "two 8-pt lines 246 apart"},
    {{9, 10}, 2, Befund::AufLinie, "zur Veräußerung", "y 3280", "the third 8-pt line at y 2952 reaches the rule at the end of line 33"},
    {{9, 10}, 2, Befund::AufText, "zu eigenen", "Wohnzwecken", "two 8-pt lines 246 apart"},
    {{9, 10}, 2, Befund::AufText, "Stpfl. / Ehemann", "Gemeinschaft", "the column heads at y 3280, 11480 and 18860: two 8-pt lines 246 apart"},
    {{11}, 1, Befund::AufText, "für Einkünfte aus Vermietung und Verpachtung - ", "Aug. 2000", "the edition stands at x 8325, where the footer's title ends"},
    {{11}, 1, Befund::AufLinie, "Öffentliche Zuschüsse nach § 88 d II. WoBauG oder zu", "y 12300", "the 6-pt caption at y 12300 stands on the rule on top of line 11"},
    {{11}, 1, Befund::AufKaestchen, "Anlage V", "(9055, 820)", "the 16-pt title at (9055, -300) stands on the first of the three squares, the one printed crossed"},
    {{11}, 2, Befund::AufLinie, "(Zeilen 61 und 62 beachten)", "y 5740", "the 6-pt note at y 5520 sits on the rule at the end of line 36"},
    {{11}, 2, Befund::AufLinie, "Absetzung für Abnutzung nach den §§ 7, 7b Abs. 1 S. 2 EStG", "x 3260", "the divider of line 35 rises from y 4400 to the 7-pt heading above it"},
    {{11}, 2, Befund::AufLinie, "degressiv", "x 3260", "the 5-pt \"degressiv\" at x 2542 runs over the divider at x 3260"},
};
// clang-format on

struct SeitenFund {
    // The number the form was created with, from 0 up to kAnzahlFormularArten - 1; the same
    // numbers stand in Erlaubt::arten.
    int art;
    int seite; // counted from 1
    // Holds its own strings, so it stays valid after the form it was found on is gone.
    Fund fund;
};

// One entry may cover several findings, because positions are not compared: "Stpfl. / Ehemann"
// against "Gemeinschaft" stands at three heights on page 2 of forms 9 and 10 and needs one line in
// the table.
bool Passt(const Erlaubt& e, const SeitenFund& f) {
    bool art = false;
    for (int a : e.arten) {
        // True as soon as one listed kind fits; an empty list would match no form at all.
        art = art || a == f.art;
    }
    // The left sides are std::string, so == compares the characters and not the pointers. Neither
    // text of an entry may be null; an entry off white, which meets no second text, would need ""
    // there.
    return art && e.seite == f.seite && e.was == f.fund.was && f.fund.text == e.text &&
           f.fund.anderes == e.anderes;
}

// Draws and checks each page of each form kind and returns the findings ordered by kind, then by
// page. Nothing is filtered here: listed and unlisted findings both come back, since the test
// needs both.
std::vector<SeitenFund> AlleFunde() {
    std::vector<SeitenFund> funde;
    for (int art = 0; art < quastor::kAnzahlFormularArten; ++art) {
        // A fresh form for each kind, freed at the end of the round, so no page setting or table
        // carries over to the next kind.
        std::unique_ptr<quastor::STRUCT_TABLE> form = quastor::ErzeugeFormularKlasse(art);
        // Fields and boxes are defined before the test below asks for their last numbers, and
        // before a page is drawn and its fields are looked up.
        form->DefiniereFelder();
        form->DefiniereBoxen();
        // Both must be missing: a form with boxes but no fields is still checked. A skipped kind
        // yields no findings, so an entry naming it would fail as not found.
        if (form->GetLetztesFeld() <= 0 && form->GetLetzteBox() <= 0) {
            continue; // a form without tables draws nothing
        }
        for (int seite = 0; seite < form->Seiten; ++seite) {
            // Must be set before PruefeSeite, which takes no page number: it draws the form's
            // current page and asks the form for the fields of that page.
            form->AktuelleSeite = seite;
            for (const Fund& f : testing_support::lesbar::PruefeSeite(*form)) {
                // Turns the page index into the printed page number, so index 0 is stored as page
                // 1, as the table and the messages count.
                funde.push_back({art, seite + 1, f});
            }
        }
    }
    return funde;
}

// The message for an unlisted finding. It shows the values an entry needs, in the order kind,
// page, finding, text and counterpart, and then the boxes in genau, which help to judge the
// distance but do not belong in the table.
std::string Zeile(const SeitenFund& f) {
    std::ostringstream s;
    s << "form " << f.art << " page " << f.seite << ": " << testing_support::lesbar::Name(f.fund.was)
      << ": \"" << f.fund.text << "\" / \"" << f.fund.anderes << "\" " << f.fund.genau;
    return s.str();
}

// Compares findings and table in both directions: each finding must be listed, and each listed one
// must still occur. The second half keeps the table from collecting entries that would later hide
// a new fault in the same place.
TEST(SeitenLesbar, EveryPageReadsLikeThePrintedForm) {
    // Collected once for both halves, as drawing and measuring all pages is the costly part.
    const std::vector<SeitenFund> funde = AlleFunde();
    for (const SeitenFund& f : funde) {
        bool erlaubt = false;
        for (const Erlaubt& e : kErlaubt) {
            erlaubt = erlaubt || Passt(e, f);
        }
        // EXPECT and not ASSERT, so that one run names every unlisted finding instead of stopping
        // at the first.
        EXPECT_TRUE(erlaubt) << Zeile(f);
    }
    for (const Erlaubt& e : kErlaubt) {
        // Each kind of an entry is looked for separately: if {7, 8} occurs on form 7 but no longer
        // on form 8, the test fails for form 8.
        for (int art : e.arten) {
            bool gefunden = false;
            for (const SeitenFund& f : funde) {
                // Passt alone is not enough here, as it accepts any of the entry's kinds; without
                // the comparison with art, a finding on form 7 would also count for form 8.
                gefunden = gefunden || (f.art == art && Passt(e, f));
            }
            EXPECT_TRUE(gefunden) << "listed but not found: form " << art << " page " << e.seite << " \""
                                  << e.text << "\" / \"" << e.anderes << "\"";
        }
    }
}

} // namespace
