/*
 * Decides what an input field takes, both for typed text and for pastes, and finds the list entry
 * that belongs to a stored value. EingabeAnnehmbar is the common gate for characters, and
 * LaengeAnnehmbar checks the length separately; EinfuegungFuer builds on the gate and either
 * refuses a paste or shortens it. List entries are strings of up to three parts separated by '#',
 * and the lookups compare one part at a time.
 */
#include "kalvo2001/ui/eingabe_regeln.h"

#include "kalvo2001/ui/seitenformulare_daten.h"
#include "platform/core/encoding.h"

#include <algorithm>

namespace kalvo {

static_assert(kEditSigned == kFormatMitVorzeichen, "the edit format is the field format the project stores");

namespace {

bool IstZiffer(char c) {
    return c >= '0' && c <= '9';
}

bool HatSteuerzeichen(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        // Bytes of UTF-8 umlauts are negative where char is signed and would count as control
        // characters without this cast.
        const auto b = static_cast<unsigned char>(c);
        return b < 0x20 || b == 0x7f;
    });
}

} // namespace

// Also accepts unfinished input, since a number is typed digit by digit: empty text passes, and so
// does a lone "-" in a signed field. Dates are checked for digits only, not for a real day or
// month.
bool EingabeAnnehmbar(int editFormat, std::string_view text) {
    if (HatSteuerzeichen(text) || !platform::isCp1252Representable(text)) {
        return false;
    }
    switch (editFormat) {
    case kEditUnsigned:
    case kEditDatumTTMM:
    case kEditDatumTTMMJJJJ:
        return std::all_of(text.begin(), text.end(), IstZiffer);
    case kEditSigned:
        if (!text.empty() && text[0] == '-') {
            text.remove_prefix(1);
        }
        return std::all_of(text.begin(), text.end(), IstZiffer);
    default:
        return true;
    }
}

bool LaengeAnnehmbar(std::string_view text, int maxLength) {
    // A limit of zero or less means no limit. Characters count, not bytes: "Bäcker" has 6, though
    // it takes 7 bytes in UTF-8.
    return maxLength <= 0 || platform::utf8Length(text) <= static_cast<std::size_t>(maxLength);
}

namespace {

bool IstTabOderZeilenende(char c) {
    return c == '\t' || c == '\r' || c == '\n';
}

// Whether the format holds a number or a date: a paste into it is whole or nothing.
bool IstZahlOderDatum(int editFormat) {
    // A format not listed here counts as a number or date, while EingabeAnnehmbar lets unlisted
    // formats take any printable text; a new format needs a look at both.
    return editFormat != kEditText && editFormat != kEditMemo && editFormat != kEditListe;
}

std::string_view OhneRand(std::string_view text, bool blanks) {
    const auto rand = [blanks](char c) { return IstTabOderZeilenende(c) || (blanks && c == ' '); };
    while (!text.empty() && rand(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && rand(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

} // namespace

Einfuegung EinfuegungFuer(int editFormat, std::string_view vorher, std::string_view nachher, int maxLength,
                          std::string_view text) {
    Einfuegung e;
    std::string_view rein = OhneRand(text, IstZahlOderDatum(editFormat));
    if (IstZahlOderDatum(editFormat)) {
        // The complete future content is tested, because a fragment can be fine alone and wrong in
        // place: "-5" pasted after "1" gives "1-5" and is refused.
        const std::string ganz = std::string(vorher) + std::string(rein) + std::string(nachher);
        e.angenommen = EingabeAnnehmbar(editFormat, ganz) && LaengeAnnehmbar(ganz, maxLength);
        e.text = e.angenommen ? std::string(rein) : std::string();
        return e;
    }
    // Edge breaks are already gone, so a break found here lies inside the text, and the part
    // before it is not empty.
    const std::size_t bruch = rein.find_first_of("\t\r\n");
    if (bruch != std::string_view::npos) {
        rein = rein.substr(0, bruch);
        e.gekuerzt = true;
    }
    if (!EingabeAnnehmbar(editFormat, rein)) {
        e.gekuerzt = false;
        return e;
    }
    std::size_t platz = platform::utf8Length(rein);
    if (maxLength > 0) {
        const std::size_t belegt = platform::utf8Length(vorher) + platform::utf8Length(nachher);
        // The comparison keeps the unsigned subtraction from wrapping when the field is already
        // overfull. With a limit of 10 and 7 characters in place, 3 are free and "Straße" becomes
        // "Str".
        const std::size_t frei = belegt < static_cast<std::size_t>(maxLength) ? maxLength - belegt : 0;
        if (frei < platz) {
            platz = frei;
            e.gekuerzt = true;
        }
    }
    e.text = platform::utf8Left(rein, platz);
    // A paste that was empty after trimming counts as accepted; one that found no room at all is
    // refused, and a refusal is not reported as shortened.
    e.angenommen = !e.text.empty() || rein.empty();
    if (!e.angenommen) {
        e.gekuerzt = false;
    }
    return e;
}

ListenEintrag ListenEintragZerlegen(std::string_view eintrag) {
    ListenEintrag teile;
    std::string* ziele[] = {&teile.text, &teile.kurz, &teile.code};
    std::size_t teil = 0;
    for (char c : eintrag) {
        // Only the first two '#' separate, which also keeps the index inside the array: "Ja#J#1#x"
        // gives "Ja", "J" and "1#x". Absent parts stay empty.
        if (c == '#' && teil < 2) {
            ++teil;
        } else {
            ziele[teil]->push_back(c);
        }
    }
    return teile;
}

std::string ListenAnzeigeText(std::string_view eintrag) {
    std::string text = ListenEintragZerlegen(eintrag).text;
    return text == "<leer>" ? std::string() : text;
}

namespace {

std::string ListenKurzText(std::string_view eintrag) {
    return ListenEintragZerlegen(eintrag).kurz;
}

std::string ListenEintragCode(std::string_view eintrag) {
    return ListenEintragZerlegen(eintrag).code;
}

// The first entry whose part `teil` equals `wert`; -1 when none does.
int ErsterEintragMit(const std::vector<std::string>& eintraege, std::string_view wert,
                     std::string (*teil)(std::string_view)) {
    for (std::size_t i = 0; i < eintraege.size(); ++i) {
        if (teil(eintraege[i]) == wert) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace

int ListenEintragDesWerts(const std::vector<std::string>& eintraege, std::string_view text,
                          std::string_view code) {
    if (text.empty()) {
        // The empty entry shows nothing and has no code: a stored code is the value, placed or not.
        return code.empty() ? ErsterEintragMit(eintraege, text, ListenAnzeigeText)
                            : ErsterEintragMit(eintraege, code, ListenEintragCode);
    }
    const int eintrag = ErsterEintragMit(eintraege, text, ListenAnzeigeText);
    // Short texts are tried only after no display text in the whole list matched, so a full match
    // further down wins over an earlier short one. The code plays no part once there is a text.
    return eintrag >= 0 ? eintrag : ErsterEintragMit(eintraege, text, ListenKurzText);
}

} // namespace kalvo
