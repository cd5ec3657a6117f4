#include "quastor2000/ui/befehle.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace quastor;

TEST(Befehle, TablesHaveEveryRow) {
    EXPECT_EQ(Befehle().size(), 37u);
    EXPECT_EQ(VordruckMenu().size(), 7u);
    EXPECT_EQ(Werkzeugleiste().size(), 24u);
    EXPECT_EQ(Beschleuniger().size(), 16u);
    int hinweise = 0;
    std::set<int> ids;
    for (const BefehlsEintrag& e : Befehle()) {
        hinweise += e.hinweis ? 1 : 0;
        EXPECT_TRUE(ids.insert(e.id).second) << e.id;
    }
    EXPECT_EQ(hinweise, 34);
}

TEST(Befehle, MenuItemsAndToolBarNameKnownCommands) {
    std::size_t eintraege = 0;
    for (const MenueEintrag& m : VordruckMenu()) {
        for (int id : m.befehle) {
            eintraege += id != 0 ? 1 : 0;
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

TEST(Befehle, GatedCommandsAreTheFormMovesChecksAndErrorNavigation) {
    const std::set<int> gesperrt = {1210, 1220, 1230, 1240, 1250, 6003, 6004, 6005, 6007, 6009, 11843};
    for (const BefehlsEintrag& e : Befehle()) {
        EXPECT_EQ(IstGesperrterBefehl(e.id), gesperrt.count(e.id) == 1) << e.id;
    }
    EXPECT_TRUE(IstGesperrterBefehl(2000));
    EXPECT_TRUE(IstGesperrterBefehl(2749));
    EXPECT_FALSE(IstGesperrterBefehl(2750));
}

TEST(Befehle, HintsAreTheSystemTexts) {
    const struct {
        int id;
        const char* text;
    } faelle[] = {
        {1001, "Eine neue Steuererklärung anlegen"},
        {1250, "Zur nächsten Seite des Formulars wechseln"},
        {1500, "Leere Felder andersfarbig anzeigen lassen"},
        {6002, "Die bearbeitete Steuererklärung speichern unter einem Dateinamen z.B. \"Musterdatei.00\", "
               "Voreinstellung \"unbenannt.00\""},
        {11844, "Den bei Programmstart erscheinenden Dialog erneut anzeigen"},
        {11842, ""},
        {2000, ""},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(BefehlsHinweis(f.id), f.text) << f.id;
    }
}

} // namespace
