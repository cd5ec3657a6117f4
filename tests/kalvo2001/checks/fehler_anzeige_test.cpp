/*
 * Checks how the error display keeps its field, area and project lists, which of them it puts into
 * the panel, and how it leads to the place of an entry. Most tests add entries, call Anzeigen and
 * then read the fake panel's rows and borders and the window's log; a jump shows up there as
 * "Uebersicht" followed by "Wechsel kind/exemplar/page". Showing a hidden panel jumps twice, so
 * tests that look at a single later action clear the log first. The last tests cover the list of
 * dialog fields and the entries themselves, without a window.
 */
#include "kalvo2001/checks/fehler_anzeige.h"
#include "tests/kalvo2001/checks/fakes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

using namespace kalvo;

namespace {

using Ids = std::vector<std::string>;

// Each test gets a new window, so lists, log and panel start empty and the panel hidden. The two
// references point into the window and therefore must be declared after it.
class FehlerAnzeigeTest : public ::testing::Test {
protected:
    // Passing 1 gives the first column; any other number gives the second, which holds the
    // messages.
    Ids Spalte(int spalte) const {
        Ids result;
        for (const auto& z : fenster.panel.zeilen) {
            result.push_back(spalte == 1 ? z.spalte1 : z.spalte2);
        }
        return result;
    }

    // rfind with start position 0 can match only at the beginning, so this counts the log lines
    // that start with "Wechsel" and leaves out "Zoom" and "Uebersicht".
    int Wechsel() const {
        return static_cast<int>(
            std::count_if(fenster.protokoll.begin(), fenster.protokoll.end(),
                          [](const std::string& s) { return s.rfind("Wechsel", 0) == 0; }));
    }

    testing_support::FakePlausiHauptfenster fenster;
    FehlerAnzeige& anzeige = fenster.anzeige;
    testing_support::FakePanel& panel = fenster.panel;
};

// Positions are counted per list: the project entry gets 0 although two area entries exist
// already. Adding alone leaves the panel untouched until Anzeigen is called.
TEST_F(FehlerAnzeigeTest, HinzufuegenGibtDiePositionUndZeigtNichts) {
    EXPECT_EQ(anzeige.BereichFehler(0, 0, 0, {"ENDE"}, "a"), 0);
    EXPECT_EQ(anzeige.BereichFehler(0, 0, 0, {"ENDE"}, "b"), 1);
    EXPECT_EQ(anzeige.ProjektFehler(0, 0, 0, {"ENDE"}, "c"), 0);
    EXPECT_TRUE(anzeige.HatBereichFehler());
    EXPECT_FALSE(anzeige.HatFeldFehler());
    EXPECT_FALSE(panel.panelSichtbar);
    EXPECT_TRUE(panel.zeilen.empty());
}

// Only one list is shown at a time: field errors before area errors before project errors,
// whatever the order in which they were added.
TEST_F(FehlerAnzeigeTest, FeldfehlerHabenVorrang) {
    anzeige.ProjektFehler(0, 0, 0, {"1010020101", "ENDE"}, "projekt");
    anzeige.BereichFehler(0, 0, 2, {"1010830101", "ENDE"}, "bereich 1");
    anzeige.BereichFehler(0, 0, 2, {"1010830101", "ENDE"}, "bereich 2");
    anzeige.Anzeigen();
    EXPECT_EQ(Spalte(1), (Ids{"Fehler in Bereich: ", "Fehler in Bereich: "}));
    EXPECT_EQ(Spalte(2), (Ids{"bereich 1", "bereich 2"}));
    EXPECT_EQ(panel.zeilen[0].bild, 27);
    EXPECT_EQ(panel.angepassteSpalte, 1);

    anzeige.FeldFehler(0, 0, 0, {"1010060101", "ENDE"}, "feld");
    anzeige.Anzeigen();
    EXPECT_EQ(Spalte(1), (Ids{"Fehler in Feld: "}));
    EXPECT_EQ(Spalte(2), (Ids{"feld"}));

    // Emptying a list refills the panel by itself. With the field and area lists gone, the project
    // entry added first comes up without another call of Anzeigen.
    anzeige.FeldFehlerLoeschen();
    anzeige.BereichFehlerLoeschen();
    EXPECT_EQ(Spalte(1), (Ids{"Fehler in Projekt: "}));
    EXPECT_TRUE(panel.panelSichtbar);
}

TEST_F(FehlerAnzeigeTest, GescheiterteFeldpruefungVerdecktBereichUndProjekt) {
    // The field check fails while area errors are listed.
    anzeige.BereichFehler(0, 0, 2, {"1010830101", "ENDE"}, "bereich");
    anzeige.Anzeigen();
    // The window's flag for a failed field check is set by hand here, since the fake window does
    // not work it out itself.
    fenster.feldFehler = true;
    anzeige.FeldFehlerLoeschen();
    anzeige.FeldFehler(0, 0, 2, {"1010830101", "ENDE"}, "feld");
    anzeige.Anzeigen();
    EXPECT_EQ(Spalte(2), (Ids{"feld"}));

    // Corrected: the field list is emptied while the flag is still set; nothing is listed.
    anzeige.FeldFehlerLoeschen();
    // The area entry is still stored at this point. The set flag keeps it from being listed, so an
    // empty field list hides the panel instead of falling back to the area list.
    EXPECT_FALSE(panel.panelSichtbar);
    EXPECT_TRUE(panel.zeilen.empty());
    EXPECT_FALSE(panel.splitterSichtbar);
    EXPECT_FALSE(panel.menuHaken);

    // The field storing clears the flag and shows the lists again.
    fenster.feldFehler = false;
    anzeige.Anzeigen();
    EXPECT_TRUE(panel.panelSichtbar);
    EXPECT_EQ(Spalte(2), (Ids{"bereich"}));
}

TEST_F(FehlerAnzeigeTest, EinzigerFeldfehlerBehobenBleibtVerborgen) {
    anzeige.FeldFehler(0, 0, 0, {"1010060101", "ENDE"}, "feld");
    anzeige.Anzeigen();
    EXPECT_TRUE(panel.panelSichtbar);
    // Removing the last entry of all lists hides the panel at once; the Anzeigen below finds
    // nothing to show and must not bring it back.
    anzeige.FeldFehlerLoeschen();
    EXPECT_FALSE(panel.panelSichtbar);
    anzeige.Anzeigen();
    EXPECT_FALSE(panel.panelSichtbar);
}

TEST_F(FehlerAnzeigeTest, PanelHoeheNachZeilenzahl) {
    // Pairs of row count and expected height, chosen on both sides of each step: up to 6 rows give
    // 100, 7 to 11 give 150 and from 12 on it is 250.
    const std::pair<int, int> faelle[] = {{1, 100}, {6, 100}, {7, 150}, {11, 150}, {12, 250}, {30, 250}};
    for (const auto& [zeilen, hoehe] : faelle) {
        // Without emptying the list the rows of the earlier cases would add up, and the second
        // case would have 7 rows instead of 6.
        anzeige.ProjektFehlerLoeschen();
        for (int i = 0; i < zeilen; ++i) {
            anzeige.ProjektFehler(0, 0, 0, {"ENDE"}, "m" + std::to_string(i));
        }
        anzeige.Anzeigen();
        EXPECT_EQ(panel.hoehe, hoehe) << zeilen << " rows";
        EXPECT_EQ(static_cast<int>(panel.zeilen.size()), zeilen);
        // Showing the list writes the row index into each entry, so with 30 rows the last entry
        // carries 29.
        EXPECT_EQ(anzeige.GetProjektFehler().back().GetZeile(), zeilen - 1);
    }
}

TEST_F(FehlerAnzeigeTest, ZeigenEinesVerborgenenPanelsSpringtZweimal) {
    // Exemplar 0 has to exist, because an entry creates a missing exemplar only if it is the next
    // one; without it, exemplar 1 would leave a gap and there would be no jump.
    fenster.projekt.FormularSeiteVorhandenUndErzeugen(kAnlageV, 0, 0);
    anzeige.BereichFehler(kAnlageV, 1, 1, {"1070340411", "ENDE"}, "bereich");
    anzeige.Anzeigen();
    EXPECT_TRUE(panel.panelSichtbar);
    EXPECT_TRUE(panel.splitterSichtbar);
    EXPECT_TRUE(panel.menuHaken);
    EXPECT_EQ(panel.gewaehlt, 0);
    // The fill selects row 0 and jumps for the first time, showing the panel adds the zoom, and
    // then comes the second jump. The entry's kind, exemplar 1 and page 1 give "10/1/1".
    EXPECT_EQ(fenster.protokoll,
              (Ids{"Uebersicht", "Wechsel 10/1/1", "Zoom", "Uebersicht", "Wechsel 10/1/1"}));
    // The page of the entry was created, and its exemplar's first page with it.
    EXPECT_TRUE(fenster.projekt.FormularSeiteVorhanden(kAnlageV, 1, 1));
    EXPECT_TRUE(fenster.projekt.FormularSeiteVorhanden(kAnlageV, 1, 0));

    // Shown already: one more jump, from the fill, and no zoom.
    fenster.protokoll.clear();
    anzeige.Anzeigen();
    EXPECT_EQ(fenster.protokoll, (Ids{"Uebersicht", "Wechsel 10/1/1"}));
}

TEST_F(FehlerAnzeigeTest, SprungZurGewaehltenZeile) {
    anzeige.ProjektFehler(kMantelbogen, 0, 0, {"1010020101", "ENDE"}, "erster");
    anzeige.ProjektFehler(kAnlageN, 0, 1, {"1020340101", "ENDE"}, "zweiter");
    anzeige.Anzeigen();
    fenster.protokoll.clear();
    // Selecting only stores the index. ZumFehler then reads it and goes to the second entry,
    // exemplar 0 and page 1 of kind 3, although the fill had selected the first row.
    panel.ZeileWaehlen(1);
    anzeige.ZumFehler();
    EXPECT_EQ(fenster.protokoll, (Ids{"Uebersicht", "Wechsel 3/0/1"}));
}

TEST_F(FehlerAnzeigeTest, RoteRahmenAufAllenSeitenDesExemplars) {
    panel.ContainerHinzufuegen(kAnlageN, 0, true, {"_1020340101", "_1020340201"});
    panel.ContainerHinzufuegen(kAnlageN, 0, false, {"_1020340101"}); // another tab, same exemplar
    panel.ContainerHinzufuegen(kAnlageN, 1, false, {"_1020340101"}); // another exemplar
    auto& gezeigt = *panel.container[0];
    auto& andererTab = *panel.container[1];
    auto& anderesExemplar = *panel.container[2];

    // The id "1020340101" gets an underscore in front and then matches the component
    // "_1020340101". The entry names page 1, but borders go by kind and exemplar: both containers
    // of exemplar 0 turn red, while exemplar 1 and the component with another name stay white.
    anzeige.BereichFehler(kAnlageN, 0, 1, {"1020340101", "ENDE"}, "bereich");
    anzeige.Anzeigen();
    EXPECT_EQ(gezeigt.komponenten[0]->farbe, kRahmenRot);
    EXPECT_EQ(gezeigt.komponenten[0]->breite, 5);
    EXPECT_GE(gezeigt.komponenten[0]->gezeigt, 1);
    EXPECT_EQ(gezeigt.komponenten[1]->farbe, kRahmenWeiss);
    EXPECT_EQ(andererTab.komponenten[0]->farbe, kRahmenRot);
    EXPECT_EQ(andererTab.komponenten[0]->fokusAufrufe, 0); // cannot take the focus
    EXPECT_EQ(anderesExemplar.komponenten[0]->farbe, kRahmenWeiss);

    // The next fill resets the red borders to white and keeps their width.
    gezeigt.farbe = kRahmenRot;
    anzeige.BereichFehlerLoeschen();
    EXPECT_EQ(gezeigt.komponenten[0]->farbe, kRahmenWeiss);
    EXPECT_EQ(gezeigt.komponenten[0]->breite, 5);
    EXPECT_EQ(gezeigt.farbe, kRahmenWeiss);
    EXPECT_EQ(andererTab.komponenten[0]->farbe, kRahmenWeiss);
}

TEST_F(FehlerAnzeigeTest, RahmenZuruecksetzenNurBeiRot) {
    panel.ContainerHinzufuegen(kAnlageN, 0, true, {"_1020340101"});
    // A colour that is neither the error red nor the default white. The reset may touch only red
    // borders, so this one has to survive the hiding.
    panel.container[0]->komponenten[0]->farbe = 0x00FF00;
    anzeige.Verbergen();
    EXPECT_EQ(panel.container[0]->komponenten[0]->farbe, 0x00FF00);
}

// One focus rule to check. fokusAufrufe counts the focus calls of a single jump. If fokusBleibt is
// false, a count of 1 means focused and then cleared, and 0 means not focused at all.
struct FokusFall {
    const char* name;
    int liste; // 0 field, 1 area, 2 project
    const char* id;
    const char* komponente; // "#" in front: a check box
    bool fokusBleibt;
    int fokusAufrufe;
};

// Input fields keep the focus when they come from the area or project list, but lose it again when
// they come from the field list; check boxes lose it in both lists tried here. Components named in
// DialogFelder() are not focused at all: "3050010401" becomes "_3050010401", which is in that
// list, while "_1060030501" is not and so keeps the focus.
const FokusFall kFokusFaelle[] = {
    {"BereichEingabefeld", 1, "1020340101", "_1020340101", true, 2},
    {"ProjektEingabefeld", 2, "1020340101", "_1020340101", true, 2},
    {"FeldEingabefeld", 0, "1020340101", "_1020340101", false, 1},
    {"BereichCheckbox", 1, "1020280101", "#_1020280101", false, 1},
    {"FeldCheckbox", 0, "1020280101", "#_1020280101", false, 1},
    {"Steuernummer", 1, "_1010000501", "__1010000501", false, 0},
    {"Finanzamt", 2, "1010000401", "_1010000401", false, 0},
    {"KinderLand", 1, "3050010401", "_3050010401", false, 0},
    {"AusDialogEhefrau", 2, "5060540101", "_5060540101", false, 0},
    {"AusDialogStpfl", 0, "1060030101", "_1060030101", false, 0},
    {"AusKeinDialog", 2, "1060030501", "_1060030501", true, 2},
    {"Religion", 1, "1010040201", "__1010040201", true, 2},
};

class FokusTest : public ::testing::TestWithParam<FokusFall> {};

TEST_P(FokusTest, FokusRegeln) {
    const FokusFall& fall = GetParam();
    testing_support::FakePlausiHauptfenster fenster;
    // The first component is not named by the entry. It only holds the focus beforehand, so the
    // test can see whether a jump leaves the focus alone; the second component is the one under
    // test.
    fenster.panel.ContainerHinzufuegen(kAnlageN, 0, true, {"_1020000201", fall.komponente});
    const Ids ids = {fall.id, "ENDE"};
    switch (fall.liste) {
    case 0:
        fenster.anzeige.FeldFehler(kAnlageN, 0, 0, ids, "m");
        break;
    case 1:
        fenster.anzeige.BereichFehler(kAnlageN, 0, 0, ids, "m");
        break;
    default:
        fenster.anzeige.ProjektFehler(kAnlageN, 0, 0, ids, "m");
        break;
    }
    // Set directly and not through FokusSetzen, so no focus call is counted for it.
    fenster.panel.fokus = fenster.panel.container[0]->komponenten[0].get();
    fenster.anzeige.Anzeigen();

    auto* k = fenster.panel.container[0]->komponenten[1].get();
    EXPECT_EQ(k->farbe, kRahmenRot);
    EXPECT_EQ(k->breite, 5);
    // Shown panel: the fill's jump and the jump after showing it.
    EXPECT_EQ(k->fokusAufrufe, 2 * fall.fokusAufrufe);
    if (fall.fokusBleibt) {
        EXPECT_EQ(fenster.panel.fokus, k);
    } else if (fall.fokusAufrufe > 0) {
        // The component was focused and the focus then taken away, so nobody holds it, not even
        // the component that had it before the jump.
        EXPECT_EQ(fenster.panel.fokus, nullptr);
    } else {
        // A dialog field is not focused and the focus is left where it was.
        EXPECT_EQ(fenster.panel.fokus, fenster.panel.container[0]->komponenten[0].get());
    }
}

// The name of each row becomes part of the test name, so names must be unique and may hold only
// characters that GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(Faelle, FokusTest, ::testing::ValuesIn(kFokusFaelle),
                         [](const ::testing::TestParamInfo<FokusFall>& info) { return info.param.name; });

// An entry whose id begins with "?" is listed like the others but leads nowhere: there is no page
// change, and the form it names is not created in the project.
TEST_F(FehlerAnzeigeTest, FragezeichenEintraegeSindNichtAnsteuerbar) {
    panel.ContainerHinzufuegen(kAnlageN, 0, true, {"_1020340101"});
    // Coloured beforehand to show that the fill still resets old red borders although this entry
    // cannot be gone to.
    panel.container[0]->komponenten[0]->farbe = kRahmenRot;
    anzeige.ProjektFehler(kAnlageN, 0, 0, {"?102034010", "ENDE"}, "von außen");
    anzeige.Anzeigen();
    EXPECT_EQ(Spalte(2), (Ids{"von außen"}));
    EXPECT_EQ(Wechsel(), 0);
    EXPECT_EQ(panel.container[0]->komponenten[0]->farbe, kRahmenWeiss);
    EXPECT_FALSE(fenster.projekt.FormularVorhanden(kAnlageN, 0));
}

TEST_F(FehlerAnzeigeTest, PlausiAktivWaehrendDesSprungsAusDanachWieVorher) {
    anzeige.ProjektFehler(kAnlageN, 0, 0, {"1020340101", "ENDE"}, "m");
    anzeige.Anzeigen();
    EXPECT_EQ(fenster.plausiAktiv, true);
    // Two values because showing the hidden panel jumps twice. Both page changes must see the
    // checks off, and after them the flag is on again.
    EXPECT_EQ(fenster.plausiAktivBeiWechsel, (std::vector<bool>{false, false}));

    // While a file is opened the checks are off; a jump must not switch them on.
    fenster.plausiAktiv = false;
    // The jump has to put back the value it found, here false. Setting the flag to true in every
    // case would switch the checks on while a file is still being opened.
    anzeige.ZumFehler();
    EXPECT_FALSE(fenster.plausiAktiv);
}

TEST_F(FehlerAnzeigeTest, OhneGewaehlteZeileAendertSichNichts) {
    fenster.plausiAktiv = true;
    // The panel has no rows and its selection is -1, so there is no entry to go to: the flag stays
    // as it was and the log stays empty.
    anzeige.ZumFehler();
    EXPECT_TRUE(fenster.plausiAktiv);
    EXPECT_TRUE(fenster.protokoll.empty());
}

TEST_F(FehlerAnzeigeTest, LoeschenLeertAllesUndVerbirgt) {
    anzeige.FeldFehler(0, 0, 0, {"ENDE"}, "f");
    anzeige.BereichFehler(0, 0, 0, {"ENDE"}, "b");
    anzeige.ProjektFehler(0, 0, 0, {"ENDE"}, "p");
    anzeige.Anzeigen();
    fenster.protokoll.clear();
    anzeige.Loeschen();
    EXPECT_FALSE(anzeige.HatFeldFehler() || anzeige.HatBereichFehler() || anzeige.HatProjektFehler());
    EXPECT_FALSE(panel.panelSichtbar);
    EXPECT_FALSE(panel.splitterSichtbar);
    EXPECT_FALSE(panel.menuHaken);
    EXPECT_TRUE(panel.zeilen.empty());
    // Hiding a shown panel causes one zoom and no jump, since no entry is left to go to.
    EXPECT_EQ(fenster.protokoll, (Ids{"Zoom"}));
}

TEST_F(FehlerAnzeigeTest, AnzeigenMitLeerenListenVerbirgt) {
    // Set by hand, so that there is a shown panel to hide while all lists are empty.
    panel.panelSichtbar = true;
    anzeige.Anzeigen();
    EXPECT_FALSE(panel.panelSichtbar);
    EXPECT_EQ(fenster.protokoll, (Ids{"Zoom"}));
}

TEST_F(FehlerAnzeigeTest, VerbergenWennLeerLaesstVolleListenStehen) {
    anzeige.ProjektFehler(0, 0, 0, {"ENDE"}, "p");
    anzeige.Anzeigen();
    anzeige.VerbergenWennLeer();
    EXPECT_TRUE(panel.panelSichtbar);
    // In contrast to VerbergenWennLeer, this hides the panel even if entries exist. They stay
    // stored, so a later Anzeigen can list them again.
    anzeige.Verbergen();
    EXPECT_FALSE(panel.panelSichtbar);
    EXPECT_TRUE(anzeige.HatProjektFehler());
}

// Where the entries of a list point: kind/exemplar/page and message.
Ids Ziele(const FehlerAnzeige::Liste& liste) {
    Ids ziele;
    for (const FehlerSpeicher& e : liste) {
        // Gives for example "13/2/0 feld fw4" for exemplar 2, page 0, so one comparison covers the
        // place, the message and the order of a whole list.
        ziele.push_back(std::to_string(e.GetFormular()) + "/" + std::to_string(e.GetExemplar()) + "/" +
                        std::to_string(e.GetSeite()) + " " + e.GetMeldung());
    }
    return ziele;
}

TEST_F(FehlerAnzeigeTest, EintraegeFolgenIhremExemplarWennEinExemplarGeht) {
    anzeige.FeldFehler(kAnlageFW, 3, 0, {"1040010101", "ENDE"}, "feld fw4");
    anzeige.BereichFehler(kAnlageFW, 1, 1, {"1040340201", "ENDE"}, "bereich fw2");
    anzeige.BereichFehler(kAnlageV, 3, 0, {"1070020101", "ENDE"}, "bereich v4");
    anzeige.ProjektFehler(kMantelbogen, 0, 0, {"1010020101", "ENDE"}, "mantel");
    anzeige.ProjektFehler(kAnlageFW, 0, 0, {"1040020101", "ENDE"}, "fw1");
    anzeige.ProjektFehler(kAnlageFW, 1, 0, {"1040020101", "ENDE"}, "fw2");
    anzeige.ProjektFehler(kAnlageFW, 6, 1, {"1040340201", "ENDE"}, "fw7");

    // Entries of the removed exemplar go from every list, here "bereich fw2" and "fw2". Higher
    // exemplars of the same kind move down by one, 3 to 2 and 6 to 5, while exemplar 0 and the
    // other kinds keep their numbers.
    anzeige.ExemplarEntfernt(kAnlageFW, 1);
    EXPECT_EQ(Ziele(anzeige.GetFeldFehler()), (Ids{"13/2/0 feld fw4"}));
    EXPECT_EQ(Ziele(anzeige.GetBereichFehler()), (Ids{"10/3/0 bereich v4"}));
    EXPECT_EQ(Ziele(anzeige.GetProjektFehler()), (Ids{"0/0/0 mantel", "13/0/0 fw1", "13/5/1 fw7"}));
    // The panel was hidden and stays so; nothing was gone to.
    EXPECT_FALSE(panel.panelSichtbar);
    EXPECT_TRUE(fenster.protokoll.empty());
}

TEST_F(FehlerAnzeigeTest, EinGezeigtesPanelListetDasUebrigeOhneSprungOderVerschwindet) {
    fenster.projekt.ExemplareBisErzeugen(kAnlageFW, 2);
    anzeige.ProjektFehler(kMantelbogen, 0, 0, {"1010020101", "ENDE"}, "mantel");
    anzeige.ProjektFehler(kAnlageFW, 1, 0, {"1040020101", "ENDE"}, "fw2");
    anzeige.ProjektFehler(kAnlageFW, 2, 0, {"1040020101", "ENDE"}, "fw3");
    anzeige.Anzeigen();
    panel.ZeileWaehlen(2);
    fenster.protokoll.clear();

    fenster.projekt.FormularEntfernen(kAnlageFW, 1);
    // Called after the project has dropped the exemplar, so both use the same numbering again.
    // "fw2" goes and "fw3" moves from exemplar 2 to 1; the rows are filled anew without a
    // selection, so that the user is not taken to another page.
    anzeige.ExemplarEntfernt(kAnlageFW, 1);
    EXPECT_TRUE(panel.panelSichtbar);
    EXPECT_EQ(Spalte(2), (Ids{"mantel", "fw3"}));
    EXPECT_EQ(panel.gewaehlt, -1);
    EXPECT_TRUE(fenster.protokoll.empty());
    // Each row leads to its entry, at the exemplar's new number.
    panel.ZeileWaehlen(1);
    anzeige.ZumFehler();
    EXPECT_EQ(fenster.protokoll, (Ids{"Uebersicht", "Wechsel 13/1/0"}));

    // Only renumbered: the rows stay as they are.
    panel.ZeileWaehlen(0);
    // No entry belongs to exemplar 0, so none is dropped; "fw3" only moves from exemplar 1 to 0.
    // The texts in the rows do not change, and the selection made just before has to survive.
    anzeige.ExemplarEntfernt(kAnlageFW, 0);
    EXPECT_EQ(panel.gewaehlt, 0);

    anzeige.ExemplarEntfernt(kAnlageV, 0); // another kind: nothing
    EXPECT_EQ(Spalte(2), (Ids{"mantel", "fw3"}));
    anzeige.ProjektFehlerLoeschen();
    anzeige.ProjektFehler(kAnlageFW, 0, 0, {"1040020101", "ENDE"}, "fw1");
    anzeige.Anzeigen();
    // The only entry belongs to the removed exemplar, so the lists become empty and the panel is
    // hidden instead of being shown without rows.
    anzeige.ExemplarEntfernt(kAnlageFW, 0);
    EXPECT_FALSE(anzeige.HatProjektFehler());
    EXPECT_FALSE(panel.panelSichtbar);
    EXPECT_TRUE(panel.zeilen.empty());
}

// An entry never makes a gap among the exemplars of its kind, nor an exemplar without its first page.
TEST_F(FehlerAnzeigeTest, EinEintragErzeugtKeineLueckeUndKeinExemplarOhneErsteSeite) {
    // Creates exemplars 0 to 3 with their first page, so 4 is the next one that can be added
    // without a gap.
    for (int ex = 0; ex < 4; ++ex) {
        fenster.projekt.FormularSeiteVorhandenUndErzeugen(kAnlageFW, ex, 0);
    }
    struct Fall {
        const char* name;
        int exemplar;
        int seite;
        int letztesExemplar; // afterwards
        const char* wechsel; // "" when not gone to
    };
    // The cases share one project, so their order counts. The last one really adds exemplar 4; if
    // it ran earlier, exemplar 5 would be the next one and would no longer be refused.
    const Fall faelle[] = {
        {"a page of an exemplar present", 2, 1, 3, "Wechsel 13/2/1"},
        {"beyond the last exemplar", 6, 1, 3, ""},
        {"two beyond the last exemplar", 5, 1, 3, ""},
        {"the next exemplar, with its first page", 4, 1, 4, "Wechsel 13/4/1"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Also hides the panel, so each case starts by showing a hidden panel; this is why a
        // reachable entry gives two page changes below and not one.
        anzeige.Loeschen();
        anzeige.ProjektFehler(kAnlageFW, fall.exemplar, fall.seite, {"1040340201", "ENDE"}, "fw");
        fenster.protokoll.clear();
        anzeige.Anzeigen();
        const std::string wechsel = fall.wechsel;
        EXPECT_EQ(Wechsel(), wechsel.empty() ? 0 : 2);
        if (!wechsel.empty()) {
            EXPECT_EQ(fenster.protokoll.back(), wechsel);
        }
        EXPECT_EQ(fenster.projekt.LetztesExemplar(kAnlageFW), fall.letztesExemplar);
        // Goes through all exemplars up to the last one, so it finds a gap as well as an exemplar
        // that was created with only the page the entry asked for.
        for (int ex = 0; ex <= fall.letztesExemplar; ++ex) {
            EXPECT_TRUE(fenster.projekt.FormularSeiteVorhanden(kAnlageFW, ex, 0)) << ex;
        }
    }
}

TEST(DialogFelder, Anzahl) {
    // Seven single names, then 16 endings for each of the two prefixes: 7 + 2 * 16 = 39. The
    // vectors are compared as a whole, so the order counts too.
    std::vector<std::string> erwartet = {"_1010000401", "__1010000501", "_1011070201", "_1050010401",
                                         "_2050010401", "_3050010401",  "_4050010401"};
    for (const char* person : {"_1", "_5"}) {
        for (const char* aus : {"060030101", "060030201", "060030301", "060030401", "060260201", "060320101",
                                "060330101", "060340101", "060350101", "060390101", "060400101", "060410101",
                                "060510101", "060520101", "060530101", "060540101"}) {
            erwartet.push_back(std::string(person) + aus);
        }
    }
    EXPECT_EQ(DialogFelder().size(), 39u);
    EXPECT_EQ(DialogFelder(), erwartet);
}

// --- entries ---

TEST(FehlerSpeicher, KomponentenNamen) {
    EXPECT_EQ(FehlerSpeicher::KomponentenName("1020000201"), "_1020000201");
    // Some ids, such as this one and the next, get two underscores instead of one. An id that
    // already begins with an underscore gets one more, which also makes two.
    EXPECT_EQ(FehlerSpeicher::KomponentenName("1010040201"), "__1010040201");
    EXPECT_EQ(FehlerSpeicher::KomponentenName("1010100201"), "__1010100201");
    EXPECT_EQ(FehlerSpeicher::KomponentenName("_1010000501"), "__1010000501");
}

TEST(FehlerSpeicher, NamenBisEnde) {
    // Reading stops at "ENDE", so the id after it is dropped. The stored list always closes with
    // "ENDE", even if the ids passed in are empty, as the next test shows.
    const FehlerSpeicher f(3, 1, 2, "m", {"1020000201", "1010040201", "ENDE", "1030000101"});
    EXPECT_EQ(f.GetKomponenten(), (Ids{"_1020000201", "__1010040201", "ENDE"}));
    EXPECT_EQ(f.GetFormular(), 3);
    EXPECT_EQ(f.GetExemplar(), 1);
    EXPECT_EQ(f.GetSeite(), 2);
    EXPECT_EQ(f.GetZeile(), 0);
    EXPECT_EQ(f.GetMeldung(), "m");
}

TEST(FehlerSpeicher, LeereUndLangeListen) {
    EXPECT_EQ(FehlerSpeicher(0, 0, 0, "m", {"ENDE"}).GetKomponenten(), (Ids{"ENDE"}));
    EXPECT_EQ(FehlerSpeicher(0, 0, 0, "m", {}).GetKomponenten(), (Ids{"ENDE"}));
    // Long lists must be kept in full: 98 ids give 99 names and 150 give 151, with "ENDE" counted.
    for (int anzahl : {98, 150}) {
        Ids ids;
        for (int i = 0; i < anzahl; ++i) {
            char id[32];
            // Three digits keep the ids apart and equally long; the last of 98 is "101109701" and
            // is expected back as "_101109701".
            std::snprintf(id, sizeof id, "1011%03d01", i);
            ids.push_back(id);
        }
        const Ids ohneEnde = ids;
        ids.push_back("ENDE");
        const FehlerSpeicher f(0, 0, 0, "m", ids);
        ASSERT_EQ(f.GetKomponenten().size(), static_cast<std::size_t>(anzahl) + 1);
        EXPECT_EQ(f.GetKomponenten().back(), "ENDE");
        EXPECT_EQ(f.GetKomponenten()[static_cast<std::size_t>(anzahl) - 1], "_" + ohneEnde.back());
        // A list without "ENDE" is read to its end.
        EXPECT_EQ(FehlerSpeicher(0, 0, 0, "m", ohneEnde).GetKomponenten().size(),
                  static_cast<std::size_t>(anzahl) + 1);
    }
}

} // namespace
