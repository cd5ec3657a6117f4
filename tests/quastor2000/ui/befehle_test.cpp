/*
 * Checks the command tables behind the menus, tool bar and accelerators by comparing them with
 * literal numbers and texts. Menus, tool bar and accelerators hold command ids, which FindeBefehl
 * resolves to a row of the command table, so the tests cover both the sizes of the lists and that
 * their ids resolve. An id of 0 in a menu or tool bar list is no command and is skipped or allowed
 * throughout. The remaining tests pin sampled rows and positions, the glyphs of the buttons, and
 * which ids IstGesperrterBefehl gates.
 */
#include "quastor2000/ui/befehle.h"

#include "quastor2000/engine/project.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using namespace quastor;

// Counts the ids that are not 0. The File menu's ten entries hold two zeros, so it gives 8.
std::size_t Zeilen(const std::vector<int>& ids) {
    std::size_t n = 0;
    for (int id : ids) {
        n += id != 0 ? 1 : 0;
    }
    return n;
}

TEST(Befehle, TablesHaveEveryRowAndUniqueIds) {
    EXPECT_EQ(Befehle().size(), 37u);
    EXPECT_EQ(VordruckMenu().size(), 7u);
    EXPECT_EQ(Werkzeugleiste().size(), 24u);
    // 24 entries with 19 commands leave five zeros.
    EXPECT_EQ(Zeilen(Werkzeugleiste()), 19u);
    EXPECT_EQ(Beschleuniger().size(), 16u);
    int hinweise = 0;
    std::set<int> ids;
    for (const BefehlsEintrag& e : Befehle()) {
        hinweise += e.hinweis ? 1 : 0;
        // insert reports false for an id already in the set, so a duplicate fails here and its id
        // is printed.
        EXPECT_TRUE(ids.insert(e.id).second) << e.id;
        EXPECT_FALSE(Project::IsFormularKommando(e.id)) << e.id;
    }
    // Three of the 37 rows have no hint; 11842 is one of them.
    EXPECT_EQ(hinweise, 34);
}

// Rows of the command table as printed: id, menu item, hint, gated.
TEST(Befehle, SampledRowsAsPrinted) {
    const struct {
        int befehl;
        int id;
        const char* menuText;
        const char* hinweis;
        bool gesperrt;
    } faelle[] = {
        {befehl::Neu, 1001, "&Neu ", "Eine neue Steuererklärung anlegen", false},
        {befehl::SpeichernUnter, 6002, "Speichern &unter...",
         "Die bearbeitete Steuererklärung speichern unter einem Dateinamen z.B. \"Musterdatei.00\", "
         "Voreinstellung \"unbenannt.00\"",
         false},
        {befehl::Senden, 6003, "Senden und &Drucken",
         "Die Steuererklärung über das Internet senden und anschließend komprimierte Steuererklärung drucken",
         true},
        {befehl::Loeschen, 1104, "&Löschen\tEntf", "Markierten Feldeintrag löschen, Zwischenablage leer",
         false},
        {befehl::NaechsteSeite, 1250, "Näch&ste Seite\tAlt+Rechts",
         "Zur nächsten Seite des Formulars wechseln", true},
        {befehl::FehleranzeigeSchliessen, 11843, "&Fehleranzeige schließen", "Die Fehleranzeige schließen",
         true},
        {befehl::Passworteingabe, 11842, "&Passwort eingeben / ändern", nullptr, false},
        {befehl::Update, 6013, "&Update von Kalventorianum 2000",
         "Update von Kalventorianum 2000 über das Internet", false},
        {befehl::HilfeWindows, 1620, "&Hilfe zu Windows", "Windows Hilfe", false},
        {befehl::LeereFelder, 1500, nullptr, "Leere Felder andersfarbig anzeigen lassen", false},
        {befehl::StammdatenAusDatei, 1440, nullptr, "Stammdaten aus einer Datei (z.B. Vorjahr) übernehmen",
         false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.id);
        // Pins the constant to its number, so changing constant and row together still fails.
        EXPECT_EQ(f.befehl, f.id);
        const BefehlsEintrag* e = FindeBefehl(f.id);
        // Must stop the test on a missing row, since the next check dereferences e.
        ASSERT_NE(e, nullptr);
        // The substitute text keeps a null pointer out of std::string and tells a missing menu
        // text from an empty one.
        EXPECT_EQ(e->menuText ? std::string(e->menuText) : std::string("(none)"),
                  f.menuText ? std::string(f.menuText) : std::string("(none)"));
        // A row without a hint yields an empty string, as an id without one does below.
        EXPECT_EQ(BefehlsHinweis(f.id), f.hinweis ? f.hinweis : "");
        EXPECT_EQ(IstGesperrterBefehl(f.id), f.gesperrt);
    }
    EXPECT_EQ(BefehlsHinweis(kErstesKommando), "");
}

TEST(Befehle, MenuItemsAndToolBarNameKnownCommands) {
    std::size_t eintraege = 0;
    for (const MenueEintrag& m : VordruckMenu()) {
        eintraege += Zeilen(m.befehle);
        for (int id : m.befehle) {
            // The lookup comes first, so an unknown id fails the check instead of dereferencing
            // null.
            EXPECT_TRUE(id == 0 || (FindeBefehl(id) && FindeBefehl(id)->menuText)) << id;
        }
    }
    EXPECT_EQ(eintraege, 32u);
    for (int id : Werkzeugleiste()) {
        EXPECT_TRUE(id == 0 || FindeBefehl(id)) << id;
    }
    for (const Tastenkuerzel& k : Beschleuniger()) {
        EXPECT_TRUE(FindeBefehl(k.befehl)) << k.befehl;
    }
}

TEST(Befehle, SampledMenuToolBarAndAcceleratorPlaces) {
    const MenueEintrag& datei = VordruckMenu()[0];
    EXPECT_STREQ(datei.titel, "&Datei");
    EXPECT_EQ(datei.befehle, (std::vector<int>{1001, 6001, 6000, 6002, 0, 6005, 6004, 6003, 0, 1010}));
    EXPECT_STREQ(VordruckMenu()[kFormularMenueIndex].titel, "&Formulare");
    // The table holds just the fixed head of this menu; with two forms open, datei_test.cpp finds
    // kFormularMenueKopf + 2 actions.
    EXPECT_EQ(VordruckMenu()[kFormularMenueIndex].befehle.size(),
              static_cast<std::size_t>(kFormularMenueKopf));
    EXPECT_STREQ(VordruckMenu()[kBearbeitenMenueIndex].titel, "&Bearbeiten");
    EXPECT_STREQ(VordruckMenu()[6].titel, "\b&Hilfe ");
    EXPECT_EQ(VordruckMenu()[6].befehle.back(), 1630);
    EXPECT_EQ(Werkzeugleiste().front(), 1001);
    EXPECT_EQ(Werkzeugleiste()[8], 1101);
    EXPECT_EQ(Werkzeugleiste().back(), 6013);
    EXPECT_EQ(Beschleuniger()[2].befehl, 1540);
    EXPECT_EQ(Beschleuniger().back().befehl, 1250);
}

TEST(Befehle, EveryButtonHasAGlyph) {
    std::set<int> knoepfe(Werkzeugleiste().begin(), Werkzeugleiste().end());
    // 0 has no row to look up, and the loop dereferences each result.
    knoepfe.erase(0);
    knoepfe.insert({befehl::VorherigerFehler, befehl::NaechsterFehler}); // the error bar's buttons
    for (int id : knoepfe) {
        const Glyphe& g = FindeBefehl(id)->glyphe;
        // Comparing the two conditions with != demands exactly one of picture and short text: both
        // or neither fails.
        EXPECT_TRUE((g.bild != kKeinBild) != (g.kurzText != nullptr)) << id;
    }
}

TEST(Befehle, GatedCommandsAreTheFormMovesChecksAndErrorNavigation) {
    const std::set<int> gesperrt = {1210, 1220, 1230, 1240, 1250, 6003, 6004, 6005, 6007, 6009, 11843};
    for (const BefehlsEintrag& e : Befehle()) {
        // Works in both directions: a listed row that is not gated fails, and so does a gated row
        // that is not listed.
        EXPECT_EQ(IstGesperrterBefehl(e.id), gesperrt.count(e.id) == 1) << e.id;
    }
    // Both edges of a gated range, 2000 to 2749. These ids cannot be table rows, because the loop
    // above would then expect them ungated.
    EXPECT_TRUE(IstGesperrterBefehl(2000));
    EXPECT_TRUE(IstGesperrterBefehl(2749));
    EXPECT_FALSE(IstGesperrterBefehl(2750));
    EXPECT_FALSE(IstGesperrterBefehl(1999));
}

} // namespace
