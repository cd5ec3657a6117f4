/*
 * Finds the printed line label of a form field by reading it out of the check messages. The first
 * lookup walks the page-area and whole-declaration tables and keeps the labels in a map under form
 * kind and field id; later lookups only search that map. The message parser is shared between this
 * build and outside callers.
 */
#include "kalvo2001/checks/gedruckte_zeilen.h"

#include "kalvo2001/checks/bereich_tabellen.h"
#include "kalvo2001/checks/gesamt_regeln.h"

#include <map>
#include <utility>

namespace kalvo {
namespace {

// The digits at `ab`; empty when there is none.
std::string Ziffern(const std::string& text, std::size_t ab) {
    // `ab` may be at most the text length, because substr throws beyond it; the callers pass
    // positions directly behind a matched piece.
    std::size_t ende = ab;
    while (ende < text.size() && text[ende] >= '0' && text[ende] <= '9') {
        ++ende;
    }
    return text.substr(ab, ende - ab);
}

using Schluessel = std::pair<int, std::string>; // form kind, field id

void Eintragen(std::map<Schluessel, std::string>& zeilen, int formular, const std::string& feldId,
               const std::string& meldung) {
    const std::string zeile = ZeileAusMeldung(meldung);
    // A message without a line leaves no entry, so a later message for the same field can still
    // supply the label.
    if (!zeile.empty()) {
        zeilen.emplace(Schluessel{formular, feldId}, zeile); // the first message that names one
    }
}

// The page-area table is read first, so its label wins where both tables name a line for the same
// field.
std::map<Schluessel, std::string> ZeilenAufbauen() {
    std::map<Schluessel, std::string> zeilen;
    for (const BereichSeite& seite : BereichTabelle()) {
        for (const BereichGruppe& gruppe : seite.gruppen) {
            for (const BereichEintrag& eintrag : gruppe) {
                Eintragen(zeilen, seite.formular, eintrag.feldId, eintrag.meldung);
            }
        }
    }
    for (const GesamtRegel& regel : GesamtRegeln()) {
        for (const GesamtEintrag& eintrag : regel.eintraege) {
            Eintragen(zeilen, eintrag.formular, eintrag.feldId, eintrag.meldung);
        }
    }
    return zeilen;
}

} // namespace

std::string ZeileAusMeldung(const std::string& meldung) {
    const std::string einzahl = "Zeile ";
    const std::string mehrzahl = "Zeilen ";
    // The plural takes precedence. "in den Zeilen 29 und 30 im" gives 29, then " und ", then 30,
    // and so "Zeilen 29/30"; a plural without two such numbers gives an empty label and does not
    // fall back to the singular.
    const std::size_t zeilen = meldung.find(mehrzahl);
    if (zeilen != std::string::npos) {
        const std::size_t ab = zeilen + mehrzahl.size();
        const std::string erste = Ziffern(meldung, ab);
        const std::string und = " und ";
        const std::size_t zweiteAb = ab + erste.size() + und.size();
        if (!erste.empty() && meldung.compare(ab + erste.size(), und.size(), und) == 0) {
            const std::string zweite = Ziffern(meldung, zweiteAb);
            if (!zweite.empty()) {
                return "Zeilen " + erste + "/" + zweite;
            }
        }
        return {};
    }
    const std::size_t zeile = meldung.find(einzahl);
    if (zeile == std::string::npos) {
        return {};
    }
    // "Anlage FW, Zeile 1: Der 1. Eintrag" gives "Zeile 1", as the digits end at the colon.
    const std::string nummer = Ziffern(meldung, zeile + einzahl.size());
    return nummer.empty() ? std::string() : "Zeile " + nummer;
}

std::string GedruckteZeile(int formular, const std::string& feldId) {
    static const std::map<Schluessel, std::string> kZeilen = ZeilenAufbauen();
    const auto it = kZeilen.find(Schluessel{formular, feldId});
    return it != kZeilen.end() ? it->second : std::string();
}

} // namespace kalvo
