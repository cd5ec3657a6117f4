/*
 * Holds the fields of one form page and writes them out as lines of a project file. Fields come
 * into being on first access: `FindeFeld` looks in the index and otherwise appends the field, and
 * the setters and getters for content and format go through it, so even reading can create one.
 * `HatFeld` and `VorhandenesFeld` only look. Saving and `FeldInhaltWieInDatei` trim and join a
 * content with the same helpers, so a change to one path must keep the other in step.
 */
#include "kalvo2001/data/formular.h"

#include "kalvo2001/data/feld_id.h"
#include "kalvo2001/data/meldung.h"
#include "platform/core/project_file_layout.h"

#include <cstddef>

namespace kalvo {
namespace {

// The last two characters of an id as a number; 0 when they are not one.
int Endung(const std::string& id) {
    if (id.size() < 2) {
        return 0;
    }
    const char a = id[id.size() - 2];
    const char b = id[id.size() - 1];
    if (a < '0' || a > '9' || b < '0' || b > '9') {
        return 0;
    }
    return (a - '0') * 10 + (b - '0');
}

std::string MitLetztemZeichen(std::string id, char zeichen) {
    // Needs a non-empty id; `FindeFeld` calls it only after `Endung` has found two digits.
    id.back() = zeichen;
    return id;
}

bool IstLeerOderSteuerzeichen(char c) {
    // `char` may be signed; without the cast, bytes from 0x80 up would be negative and pass as
    // control characters.
    const auto u = static_cast<unsigned char>(c);
    return u <= 0x20 || u == 0x7F;
}

// `inhalt` without the blanks and control characters at either end.
std::string_view OhneRandzeichen(std::string_view inhalt) {
    std::size_t anfang = 0;
    std::size_t ende = inhalt.size();
    while (anfang < ende && IstLeerOderSteuerzeichen(inhalt[anfang])) {
        ++anfang;
    }
    while (ende > anfang && IstLeerOderSteuerzeichen(inhalt[ende - 1])) {
        --ende;
    }
    return inhalt.substr(anfang, ende - anfang);
}

// Appends the line "id content" of a field, unless its content as the file keeps it
// (`FeldInhaltWieInDatei`) is empty. Made in place: a save writes every field of every page.
void FeldZeileAnhaengen(std::string& ausgabe, const std::string& id, bool externeId,
                        std::string_view inhalt) {
    const std::string_view wert = OhneRandzeichen(inhalt);
    if (wert.empty()) {
        return;
    }
    if (externeId) {
        ausgabe += ErmittleExterneFeldId(id);
    } else {
        ausgabe += id;
    }
    ausgabe += ' ';
    platform::appendOnItsLine(ausgabe, wert, ' ');
    ausgabe += '\n';
}

} // namespace

std::string FeldInhaltWieInDatei(std::string_view inhalt) {
    std::string result;
    platform::appendOnItsLine(result, OhneRandzeichen(inhalt), ' ');
    return result;
}

namespace {

bool IstLosesVorzeichen(const std::string& inhalt) {
    return inhalt == "-" || inhalt == "+";
}

} // namespace

std::string GespeicherterWert(int format, const std::string& inhalt) {
    return format == kFormatMitVorzeichen && IstLosesVorzeichen(inhalt) ? std::string() : inhalt;
}

std::string GanzerTeilDesPaares(int format, const std::string& ganz, const std::string& hundertstel) {
    if (format != kFormatMitVorzeichen || !IstLosesVorzeichen(ganz)) {
        return ganz;
    }
    // A lone sign counts only beside a digit: "-" with "50" gives "-0", so the pair still reads as
    // minus 0.50.
    if (hundertstel.find_first_of("0123456789") == std::string::npos) {
        return std::string();
    }
    return ganz == "-" ? "-0" : "0";
}

// Only the address of `dienste` is kept, so the services must outlive this object.
Formular::Formular(int formular, int exemplar, int seite, const Define& define, platform::Services& dienste)
    : formular_(formular), exemplar_(exemplar), seite_(seite), name_(define.GetName(formular)),
      dienste_(&dienste) {}

Feld& Formular::Anhaengen(const std::string& id) {
    Feld& feld = felder_.emplace_back(id, kFormatUnbekannt, "");
    // The index keeps the field's address, so `felder_` must be a container that does not move its
    // elements as it grows.
    index_.emplace(id, &feld);
    return feld;
}

bool Formular::HatFeld(const std::string& id) const {
    return index_.count(id) != 0;
}

const Feld* Formular::VorhandenesFeld(const std::string& id) const {
    const auto it = index_.find(id);
    return it != index_.end() ? it->second : nullptr;
}

Feld* Formular::FindeFeld(const std::string& id) {
    if (const auto it = index_.find(id); it != index_.end()) {
        return it->second;
    }
    switch (Endung(id)) {
    case 11: {
        Feld& feld = Anhaengen(id);
        const std::string partner = MitLetztemZeichen(id, '2');
        if (HatFeld(partner)) {
            Meldung(*dienste_,
                    "Interner Fehler in Formular::FindeFeld, 12'er schon vor 11'er angelegt worden:" +
                        partner);
        }
        Anhaengen(partner);
        return &feld;
    }
    case 12: {
        // Asked for the 12 first, the pair is still created with the 11 in front: 1030150312
        // creates 1030150311 and then itself. `Speichern` writes the fields in this order.
        const std::string partner = MitLetztemZeichen(id, '1');
        if (HatFeld(partner)) {
            Meldung(*dienste_, "Interner Fehler in Formular::FindeFeld, 11'er vorhanden aber kein folgendes "
                               "12'er angelegt worden:" +
                                   partner);
            // Callers have to expect null here; the setters then do nothing, and the getters
            // return an empty string or `kFormatUnbekannt`.
            return nullptr;
        }
        Anhaengen(partner);
        return &Anhaengen(id);
    }
    default:
        return &Anhaengen(id);
    }
}

void Formular::SetFeldInhalt(const std::string& id, const std::string& inhalt) {
    if (Feld* feld = FindeFeld(id)) {
        feld->SetInhalt(inhalt);
    }
}

void Formular::SetFeldFormat(const std::string& id, int format) {
    if (Feld* feld = FindeFeld(id)) {
        feld->SetFormat(format);
    }
}

std::string Formular::GetFeldInhalt(const std::string& id) {
    const Feld* feld = FindeFeld(id);
    return feld != nullptr ? feld->GetInhalt() : std::string();
}

int Formular::GetFeldFormat(const std::string& id) {
    const Feld* feld = FindeFeld(id);
    return feld != nullptr ? feld->GetFormat() : kFormatUnbekannt;
}

bool Formular::HatInhalt() {
    hatInhalt_ = false;
    for (const Feld& feld : felder_) {
        // Ids starting with "_x", such as the targets in `KopfFelder`, do not count as content.
        if (!feld.GetInhalt().empty() && feld.GetId().rfind("_x", 0) != 0) {
            hatInhalt_ = true;
            break;
        }
    }
    return hatInhalt_;
}

void Formular::Speichern(std::string& ausgabe, bool externeIds, const FeldWertVon& inhaltVon) const {
    if (!inhaltVon) {
        for (const Feld& feld : felder_) {
            FeldZeileAnhaengen(ausgabe, feld.GetId(), externeIds, feld.GetInhalt());
        }
        return;
    }
    // The value from the callback replaces the stored content in the output only; the field itself
    // stays unchanged.
    for (const Feld& feld : felder_) {
        FeldZeileAnhaengen(ausgabe, feld.GetId(), externeIds, inhaltVon(*this, feld));
    }
}

} // namespace kalvo
