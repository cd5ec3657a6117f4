#pragma once

#include <string>
#include <vector>

namespace kalvo {

// One entry of a rule group: a field of the page and the message that names it when it is missing.
struct BereichEintrag {
    std::string feldId;
    std::string meldung;
};

// Fields that belong together: they must be filled all or not at all.
using BereichGruppe = std::vector<BereichEintrag>;

// The rules of one page of a form kind, in the order they run: first the von/bis date pairs
// (eight-digit prefixes; von is the prefix with "11", bis the prefix with "12"), then the groups.
struct BereichSeite {
    int formular = 0;
    int seite = 0;
    std::vector<std::string> datumsBereiche;
    std::vector<BereichGruppe> gruppen;
};

// How the page-area check treats the pages of a form kind.
enum class BereichSeitenArt {
    kOhneSeitenTest, // every page passes without rules
    kMitSeitenTest,  // pages 0 to the last accepted page are checked, others are an internal error
};

struct BereichFormular {
    BereichSeitenArt art = BereichSeitenArt::kOhneSeitenTest;
    int letzteSeite = -1;
};

// The page test of a form kind 0 to 15.
BereichFormular BereichFormularArt(int formular);

// Every page that has rules, sorted by form kind and page.
const std::vector<BereichSeite>& BereichTabelle();

// The rules of one page, or null when the page has none.
const BereichSeite* BereichRegeln(int formular, int seite);

// The parts of the table, one function per group of forms.
std::vector<BereichSeite> BereichSeitenMantelbogenSoFw();
std::vector<BereichSeite> BereichSeitenNKapV();
std::vector<BereichSeite> BereichSeitenKinder();

// The date-range prefixes of one page (0 to 25) of the Anlage Kinder, in the order they run.
std::vector<std::string> KinderDatumsBereiche(int seite);

// The two entries of an amount: the whole part (prefix + "11") and the fractional part
// (prefix + "12"), with messages naming the label and the printed line.
BereichGruppe BetragsGruppe(const std::string& label, int zeile, const std::string& praefix);

// Puts an entry into group `nummer` (counted from 1), creating the groups up to it.
void GruppeEinfuegen(std::vector<BereichGruppe>& gruppen, int nummer, BereichEintrag eintrag);

} // namespace kalvo
