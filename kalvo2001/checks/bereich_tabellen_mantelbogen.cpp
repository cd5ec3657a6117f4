// Page-area rules of the Mantelbogen and the Anlagen SO and FW.
#include "kalvo2001/checks/bereich_tabellen.h"
#include "kalvo2001/data/define.h"

#include <utility>

namespace kalvo {
namespace {

// One printed entry of a group: group number (from 1), field id and message.
struct GruppenZeile {
    // Counted from 1; `GruppeEinfuegen` drops numbers below 1, and a skipped number would leave an
    // empty group.
    int gruppe;
    const char* feldId;
    const char* meldung;
};

// An entry of the Anlage SO: the taxpayer's and the wife's field, and the message after the label.
struct SoZeile {
    int gruppe;
    const char* feldIdStpfl;
    const char* feldIdEhefrau;
    // Begins with the comma, since the label of the taxpayer's or wife's copy is put in front.
    const char* meldungNachLabel;
};

// An amount group of the Anlage SO on both copies.
struct SoBetrag {
    int gruppe;
    // Goes into the messages only; the fields come from the prefixes.
    int zeile;
    const char* praefixStpfl;
    const char* praefixEhefrau;
};

// An amount group: group number, printed line and eight-digit prefix.
struct BetragsZeile {
    int gruppe;
    int zeile;
    const char* praefix;
};

// The line in a message is the printed one and can differ from the digits in the id: 1010790111
// reports Zeile 78. In group 3 the fields ending in 11 and 12 are also the date pair 10107901 of
// this page, so the two dates are needed together with 1010790201.
constexpr GruppenZeile kMantelbogenSeite2[] = {
    {1, "1010730101", "Mantelbogen, Zeile 73: 1. Eintrag fehlt!"},
    {1, "1010730201", "Mantelbogen, Zeile 73: 2. Eintrag fehlt!"},
    {1, "1010730301", "Mantelbogen, Zeile 73: 3. Eintrag fehlt!"},
    {2, "1010740101", "Mantelbogen, Zeile 74: 1. Eintrag fehlt!"},
    {2, "1010740201", "Mantelbogen, Zeile 74: 2. Eintrag fehlt!"},
    {3, "1010790111", "Mantelbogen, Zeile 78: 1. Eintrag fehlt!"},
    {3, "1010790112", "Mantelbogen, Zeile 78: 2. Eintrag fehlt!"},
    {3, "1010790201", "Mantelbogen, Zeile 78: 3. Eintrag fehlt!"},
    {4, "1010810101", "Mantelbogen, Zeile 80: 1. Eintrag fehlt!"},
    {4, "1010820101", "Mantelbogen, Zeile 81: 1. Eintrag fehlt!"},
    {4, "1010820201", "Mantelbogen, Zeile 81: 2. Eintrag fehlt!"},
    {5, "1010830101", "Mantelbogen, Zeile 82: 1. Eintrag fehlt!"},
    {5, "1010830201", "Mantelbogen, Zeile 82: 2. Eintrag fehlt!"},
    {5, "1010830301", "Mantelbogen, Zeile 82: 3. Eintrag fehlt!"},
};

constexpr GruppenZeile kMantelbogenSeite3[] = {
    {1, "1011000111", "Mantelbogen, Zeile 100: 1. Eintrag fehlt!"},
    {1, "1011000112", "Mantelbogen, Zeile 100: 2. Eintrag fehlt!"},
    {1, "1011000201", "Mantelbogen, Zeile 100: 3. Eintrag fehlt!"},
    {1, "1011010101", "Mantelbogen, Zeile 101: 1. Eintrag fehlt!"},
    {1, "1011010201", "Mantelbogen, Zeile 101: 2. Eintrag fehlt!"},
    {1, "1011010301", "Mantelbogen, Zeile 101: 3. Eintrag fehlt!"},
    {2, "1011070101", "Mantelbogen, Zeile 107: 1. Eintrag fehlt!"},
    {2, "1011080401", "Mantelbogen, Zeile 108: 4. Eintrag fehlt!"},
    {2, "1011100101", "Mantelbogen, Zeile 111: 1. Eintrag fehlt!"},
    {2, "1011100211", "Mantelbogen, Zeile 111: 2. Eintrag fehlt!"},
    {2, "1011100212", "Mantelbogen, Zeile 111: 3. Eintrag fehlt!"},
    {2, "1011100301", "Mantelbogen, Zeile 111: 4. Eintrag fehlt!"},
    {3, "1011160101", "Mantelbogen, Zeile 117: 1. Eintrag fehlt!"},
    {3, "1011160201", "Mantelbogen, Zeile 117: 2. Eintrag fehlt!"},
    {4, "1011170101", "Mantelbogen, Zeile 118: 1. Eintrag fehlt!"},
    {4, "1011170201", "Mantelbogen, Zeile 118: 2. Eintrag fehlt!"},
    {5, "1011180101", "Mantelbogen, Zeile 119: 1. Eintrag fehlt!"},
    {5, "1011180201", "Mantelbogen, Zeile 119: 2. Eintrag fehlt!"},
};

// Both ids are written out because the wife's cannot be derived by one rule: 1030611101 pairs with
// 5030611201, but 1030620101 with 5030621101. Groups 4 and 5 of the page come from the amounts
// below.
constexpr SoZeile kSoSeite1[] = {
    {1, "1030611101", "5030611201", ", Zeile 31: 1. Eintrag fehlt!"},
    {1, "1030620101", "5030621101", ", Zeile 32: 1. Eintrag fehlt!"},
    {1, "1030620201", "5030621201", ", Zeile 32: 2. Eintrag fehlt!"},
    {1, "1030640101", "5030640201", ", Zeile 35: 1. Eintrag fehlt!"},
    {1, "1030650101", "5030650201", ", Zeile 36: 1. Eintrag fehlt!"},
    {2, "1030710101", "5030711101", ", Zeile 42: 1. Eintrag fehlt!"},
    {2, "1030720101", "5030721101", ", Zeile 43: 1. Eintrag fehlt!"},
    {2, "1030720201", "5030721201", ", Zeile 43: 2. Eintrag fehlt!"},
    {2, "1030740101", "5030740201", ", Zeile 46: 1. Eintrag fehlt!"},
    {2, "1030750101", "5030750201", ", Zeile 47: 1. Eintrag fehlt!"},
    {3, "1030800101", "5030801101", ", Zeile 52: 1. Eintrag fehlt!"},
    {3, "1030810101", "5030811101", ", Zeile 53: 1. Eintrag fehlt!"},
    {3, "1030810201", "5030811201", ", Zeile 53: 2. Eintrag fehlt!"},
    {3, "1030830101", "5030830201", ", Zeile 55: 1. Eintrag fehlt!"},
};

constexpr SoBetrag kSoSeite1Betraege[] = {
    {4, 33, "10306303", "50306313"},
    {5, 33, "10306306", "50306316"},
};

constexpr GruppenZeile kFwSeite1[] = {
    {1, "1040340101", "Anlage FW, Zeile 30: 1. Eintrag fehlt!"},
    {1, "1040340201", "Anlage FW, Zeile 30: 2. Eintrag fehlt!"},
};

// The numbers continue after group 1 of `kFwSeite1`; reusing 1 would merge an amount into that
// all-or-nothing group. The first row yields 1040390111 for the whole part and 1040390112 for the
// fractional part, both reported under Zeile 35.
constexpr BetragsZeile kFwSeite1Betraege[] = {
    {2, 35, "10403901"},
    {3, 36, "10404002"},
    {4, 38, "10404203"},
    {5, 52, "10405223"},
};

// Taking the array by reference keeps its length N, so a new table row needs no count to be
// adjusted. Rows of one group keep their table order.
template <std::size_t N> std::vector<BereichGruppe> Gruppen(const GruppenZeile (&zeilen)[N]) {
    std::vector<BereichGruppe> gruppen;
    for (const GruppenZeile& zeile : zeilen) {
        GruppeEinfuegen(gruppen, zeile.gruppe, {zeile.feldId, zeile.meldung});
    }
    return gruppen;
}

template <std::size_t N>
void BetragsGruppenAnhaengen(std::vector<BereichGruppe>& gruppen, const std::string& label,
                             const BetragsZeile (&zeilen)[N]) {
    for (const BetragsZeile& zeile : zeilen) {
        // The group is a temporary that lives until the loop ends, so its entries can be moved
        // out.
        for (BereichEintrag& eintrag : BetragsGruppe(label, zeile.zeile, zeile.praefix)) {
            GruppeEinfuegen(gruppen, zeile.gruppe, std::move(eintrag));
        }
    }
}

// Both copies share groups, printed lines and message endings; the flag picks label, form kind,
// date prefixes and field ids. A rule added to the shared tables therefore applies to both and
// needs an id for each.
BereichSeite SoSeite1(bool ehefrau) {
    const std::string label = ehefrau ? "Anlage SO (Ehefrau)" : "Anlage SO (Stpfl./Ehemann)";
    BereichSeite seite;
    seite.formular = ehefrau ? kAnlageSOEhefrau : kAnlageSO;
    seite.seite = 1;
    // Each prefix stands for two fields: 10306302 means 1030630211 (von) and 1030630212 (bis).
    seite.datumsBereiche = ehefrau ? std::vector<std::string>{"50306312", "50306315"}
                                   : std::vector<std::string>{"10306302", "10306305"};
    for (const SoZeile& zeile : kSoSeite1) {
        GruppeEinfuegen(seite.gruppen, zeile.gruppe,
                        {ehefrau ? zeile.feldIdEhefrau : zeile.feldIdStpfl, label + zeile.meldungNachLabel});
    }
    for (const SoBetrag& betrag : kSoSeite1Betraege) {
        for (BereichEintrag& eintrag :
             BetragsGruppe(label, betrag.zeile, ehefrau ? betrag.praefixEhefrau : betrag.praefixStpfl)) {
            GruppeEinfuegen(seite.gruppen, betrag.gruppe, std::move(eintrag));
        }
    }
    return seite;
}

BereichSeite FwSeite1() {
    BereichSeite seite{kAnlageFW, 1, {}, Gruppen(kFwSeite1)};
    // Adds to the groups already there; `GruppeEinfuegen` extends the list from one group to five.
    BetragsGruppenAnhaengen(seite.gruppen, "Anlage FW", kFwSeite1Betraege);
    return seite;
}

} // namespace

// The order of the pages here is free, since `TabelleAufbauen` sorts the joined parts by form kind
// and page. A page must appear just once, as `BereichRegeln` returns the first match and would
// ignore a second entry.
std::vector<BereichSeite> BereichSeitenMantelbogenSoFw() {
    std::vector<BereichSeite> seiten;
    // This page has one date pair and no groups.
    seiten.push_back({kMantelbogen, 1, {"10105001"}, {}});
    seiten.push_back({kMantelbogen, 2, {"10107901"}, Gruppen(kMantelbogenSeite2)});
    seiten.push_back({kMantelbogen, 3, {"10110001", "10110201", "10111002"}, Gruppen(kMantelbogenSeite3)});
    seiten.push_back(SoSeite1(false));
    seiten.push_back(SoSeite1(true));
    seiten.push_back(FwSeite1());
    return seiten;
}

} // namespace kalvo
