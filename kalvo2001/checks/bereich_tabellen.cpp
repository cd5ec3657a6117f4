// The table of the page-area check: which pages each form kind accepts and the rules of each page.
#include "kalvo2001/checks/bereich_tabellen.h"
#include "kalvo2001/data/define.h"

#include <algorithm>
#include <array>
#include <utility>

namespace kalvo {
namespace {

constexpr BereichFormular kOhneTest{BereichSeitenArt::kOhneSeitenTest, -1};

constexpr BereichFormular MitTest(int letzteSeite) {
    return {BereichSeitenArt::kMitSeitenTest, letzteSeite};
}

// Indexed by form kind 0 to 15.
constexpr std::array<BereichFormular, kAnzahlFormulare> kFormulare = {
    MitTest(3),  // Mantelbogen
    MitTest(25), // Anlage Kinder
    kOhneTest,   // Anlage GSE
    MitTest(1),  // Anlage N (taxpayer)
    MitTest(1),  // Anlage N (wife)
    kOhneTest,   // Anlage VL (taxpayer)
    kOhneTest,   // Anlage VL (wife)
    MitTest(1),  // Anlage KAP
    MitTest(1),  // Anlage AUS (taxpayer)
    kOhneTest,   // Anlage AUS (wife)
    MitTest(1),  // Anlage V
    MitTest(1),  // Anlage SO (taxpayer)
    MitTest(1),  // Anlage SO (wife)
    MitTest(1),  // Anlage FW
    kOhneTest,   // Anlage VA
    kOhneTest,   // Anlage St
};

std::vector<BereichSeite> TabelleAufbauen() {
    std::vector<BereichSeite> tabelle;
    for (auto teil : {BereichSeitenMantelbogenSoFw(), BereichSeitenKinder(), BereichSeitenNKapV()}) {
        for (BereichSeite& seite : teil) {
            tabelle.push_back(std::move(seite));
        }
    }
    std::stable_sort(tabelle.begin(), tabelle.end(), [](const BereichSeite& a, const BereichSeite& b) {
        return std::pair(a.formular, a.seite) < std::pair(b.formular, b.seite);
    });
    return tabelle;
}

} // namespace

BereichFormular BereichFormularArt(int formular) {
    if (!IstFormularArt(formular)) {
        return kOhneTest;
    }
    return kFormulare[static_cast<std::size_t>(formular)];
}

const std::vector<BereichSeite>& BereichTabelle() {
    static const std::vector<BereichSeite> tabelle = TabelleAufbauen();
    return tabelle;
}

const BereichSeite* BereichRegeln(int formular, int seite) {
    for (const BereichSeite& regeln : BereichTabelle()) {
        if (regeln.formular == formular && regeln.seite == seite) {
            return &regeln;
        }
    }
    return nullptr;
}

BereichGruppe BetragsGruppe(const std::string& label, int zeile, const std::string& praefix) {
    const std::string anfang = label + ", Zeile " + std::to_string(zeile);
    return {{praefix + "11", anfang + ": Wert vor dem Komma fehlt!"},
            {praefix + "12", anfang + ": Nachkommastellen fehlen!"}};
}

void GruppeEinfuegen(std::vector<BereichGruppe>& gruppen, int nummer, BereichEintrag eintrag) {
    if (nummer < 1) {
        return;
    }
    if (static_cast<int>(gruppen.size()) < nummer) {
        gruppen.resize(static_cast<std::size_t>(nummer));
    }
    gruppen[static_cast<std::size_t>(nummer - 1)].push_back(std::move(eintrag));
}

} // namespace kalvo
