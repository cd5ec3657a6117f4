/*
 * Tests one entry by its id and type letter and turns it into an accepted value or a negative
 * error code. Plausi_BNO empties the two shared registers, has Plausi_check test the type and date
 * form, and then lets Plausi_checkInhalt apply the length, range, from/to and check-box rules. The
 * rules read partner fields and neighbouring boxes from the current form. They leave ids in
 * Fehlerliste (fields at fault) and Kreuzliste (boxes to untick), so the registers hold the result
 * of the latest run only.
 */
#include "platform/core/encoding.h"
#include "quastor2000/engine/dienste.h"
#include "quastor2000/engine/globale.h"
#include "quastor2000/engine/project.h"
#include "quastor2000/engine/records.h"
#include "quastor2000/ui/pruefung/pruefung.h"
#include "quastor2000/ui/pruefung/pruefung_regeln.h"

#include <string_view>
#include <vector>

namespace quastor {

namespace {

// The first letter of a type string; 0 for an empty one.
char TypBuchstabe(const std::string& typ) {
    return typ.empty() ? '\0' : typ.front();
}

// The test for 0 makes an empty type string fail every set, so such a field ends in the "wrong
// format" code.
bool IstEinerVon(char buchstabe, std::string_view menge) {
    return buchstabe != '\0' && menge.find(buchstabe) != std::string_view::npos;
}

// Counts characters, not bytes: "Köln" gives 4 although its UTF-8 form has 5 bytes. The length
// rules and the date lengths rely on this.
int Zeichenzahl(const std::string& text) {
    return static_cast<int>(platform::utf8Length(text));
}

// The characters of a UTF-8 text, one string each.
std::vector<std::string> Zeichen(const std::string& text) {
    std::vector<std::string> ergebnis;
    const std::size_t anzahl = platform::utf8Length(text);
    for (std::size_t i = 0; i < anzahl; ++i) {
        const std::size_t von = platform::utf8Offset(text, i);
        const std::size_t bis = platform::utf8Offset(text, i + 1);
        ergebnis.push_back(text.substr(von, bis - von));
    }
    return ergebnis;
}

// A ten-digit id as a register value; anything that is not a number of at most 32 bits gives 0
// (an empty slot).
std::uint32_t KennAlsZahl(const std::string& kenn) {
    if (kenn.empty() || kenn.size() > 10) {
        return 0;
    }
    std::uint64_t wert = 0;
    for (char c : kenn) {
        if (c < '0' || c > '9') {
            return 0;
        }
        // At most ten digits get here, so the 64-bit sum cannot overflow; the 32-bit limit is
        // tested once at the end.
        wert = wert * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return wert > 0xFFFFFFFFu ? 0 : static_cast<std::uint32_t>(wert);
}

// A negative slot empties the whole list and ignores the id. A slot past the end is dropped
// silently.
void Merke(PruefRegister& liste, int slot, const std::string& kenn) {
    if (slot < 0) {
        liste.fill(0);
        return;
    }
    if (slot < static_cast<int>(liste.size())) {
        liste[static_cast<std::size_t>(slot)] = KennAlsZahl(kenn);
    }
}

// The month must already be 1 to 12, because it indexes the table. February has 29 days in 2000
// (divisible by 400) but 28 in 1900.
int Monatslaenge(int monat, int jahr) {
    static constexpr int kTage[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool schaltjahr = (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0;
    return monat == 2 && schaltjahr ? 29 : kTage[monat - 1];
}

int ZweiZiffern(const std::string& ziffern, std::size_t ab) {
    return (ziffern[ab] - '0') * 10 + (ziffern[ab + 1] - '0');
}

// The eight digit characters TTMMJJJJ of a date entry of the expected length; empty when one
// of them is not a digit.
std::string DatumsZiffern(char typ, const std::string& text) {
    std::vector<std::string> zeichen = Zeichen(text);
    if (typ == 'D') { // the separators at positions 3 and 6 are not examined
        // The later separator goes first; erasing index 2 first would move it from index 5 to 4.
        // "31.12.1999" becomes "31121999". Both erases need the ten characters that Plausi_isDate
        // has already ensured.
        zeichen.erase(zeichen.begin() + 5);
        zeichen.erase(zeichen.begin() + 2);
    }
    std::string ziffern;
    for (const std::string& z : zeichen) {
        // A character of more than one byte, such as an umlaut, is no digit either.
        if (z.size() != 1 || z[0] < '0' || z[0] > '9') {
            return {};
        }
        ziffern += z;
    }
    if (typ == 'G') {
        // Entries of type G hold day and month only. They get the leap year 2000, so "2902" passes
        // as 20000229, and two of them compare by month and day.
        ziffern += "2000";
    }
    return ziffern;
}

// The partner id of a from/to half, empty when the id ends in neither 11 nor 12.
std::string PartnerKenn(const std::string& kenn, bool& vonHaelfte) {
    if (kenn.size() < 2) {
        return {};
    }
    const std::string ende = kenn.substr(kenn.size() - 2);
    const std::string stamm = kenn.substr(0, kenn.size() - 2);
    // The last two digits tell the halves apart: an id ending in 11 is the "from" field and its
    // partner has the same stem with 12. `vonHaelfte` stays untouched when the id is neither.
    if (ende == "11") {
        vonHaelfte = true;
        return stamm + "12";
    }
    if (ende == "12") {
        vonHaelfte = false;
        return stamm + "11";
    }
    return {};
}

} // namespace

std::string RegisterText(std::uint32_t slot) {
    return std::to_string(slot);
}

void Plausi_MerkeFeld(int slot, const std::string& kenn) {
    Merke(Fehlerliste, slot, kenn);
}

void Plausi_MerkeKreuz(int slot, const std::string& kenn) {
    Merke(Kreuzliste, slot, kenn);
}

int Plausi_isDate(char typ, const std::string& text) {
    // Zero lies below any real date number, so Plausi_checkVonBis can read it as "not filled in".
    if (text.empty()) {
        return 0;
    }
    const int erwartet = typ == 'D' ? 10 : typ == 'E' ? 8 : typ == 'G' ? 4 : 0;
    if (erwartet == 0) {
        return -11;
    }
    if (Zeichenzahl(text) != erwartet) {
        return -12;
    }
    const std::string ziffern = DatumsZiffern(typ, text);
    if (ziffern.empty()) {
        return -13;
    }
    const int tag = ZweiZiffern(ziffern, 0);
    const int monat = ZweiZiffern(ziffern, 2);
    const int jahr = ZweiZiffern(ziffern, 4) * 100 + ZweiZiffern(ziffern, 6);
    if (jahr < 1582 || jahr > 2222) {
        return -14;
    }
    if (monat < 1 || monat > 12) {
        return -15;
    }
    // Runs after the month test because Monatslaenge needs a valid month.
    if (tag < 1 || tag > Monatslaenge(monat, jahr)) {
        return -16;
    }
    // Year first makes the numbers sort like the calendar: 31.12.1999 gives 19991231, below
    // 20000101.
    return jahr * 10000 + monat * 100 + tag;
}

int Plausi_check(const std::string& kenn, const std::string& typ, const std::string& text) {
    if (text.empty()) {
        return 0;
    }
    const char buchstabe = TypBuchstabe(typ);
    // The code -1 stays for a type letter in neither set. An empty entry has already been
    // accepted, whatever its type.
    int r = -1;
    if (IstEinerVon(buchstabe, "CNUX")) {
        r = Zeichenzahl(text);
    } else if (IstEinerVon(buchstabe, "DEG")) {
        r = Plausi_isDate(buchstabe, text);
    }
    if (r < 0) {
        // The message is shown here because Plausi_BNO stops at this failure and never reaches
        // Plausi_checkInhalt, which reports the later ones.
        Plausi_Meldung(r);
        Plausi_MerkeFeld(0, kenn);
    }
    return r;
}

int Plausi_checkLaenge(const std::string& kenn, const std::string&, const std::string& text) {
    if (text.empty()) {
        return 0;
    }
    const LaengenRegel* regel = FindeLaengenRegel(kenn);
    if (!regel) {
        return 0;
    }
    const int laenge = Zeichenzahl(text);
    if (laenge != regel->laenge) {
        Plausi_MerkeFeld(0, kenn);
        return regel->code;
    }
    return laenge;
}

int Plausi_checkBereich(const std::string& kenn, const std::string& typ, const std::string& text) {
    if (text.empty()) {
        return 0;
    }
    // A range rule takes precedence: an id that has one is not looked up among the date fields.
    if (const BereichsRegel* regel = FindeBereichsRegel(kenn)) {
        const std::int64_t wert = LeseGanzzahl(text);
        if (wert < regel->von || wert > regel->bis) {
            Plausi_MerkeFeld(0, kenn);
            return regel->code;
        }
        return static_cast<int>(wert);
    }
    if (IstDatumsKennung(kenn)) {
        const int datum = Plausi_isDate(TypBuchstabe(typ), text);
        // The limits are no real dates but enclose whole years, so 18900101 and 20001231 both
        // pass. An empty field returned earlier, otherwise its 0 would count as too early.
        if (datum < 0 || datum < kFruehestesDatum || datum > kSpaetestesDatum) {
            Plausi_MerkeFeld(0, kenn);
            return datum < 0 ? datum : kDatumAusserhalb;
        }
        return datum;
    }
    return Zeichenzahl(text);
}

int Plausi_checkVonBis(const std::string& kenn, const std::string& typ, const std::string& text) {
    // Runs for empty text too, since an empty half beside a filled partner is an error that only
    // this step finds.
    const char buchstabe = TypBuchstabe(typ);
    if (!IstEinerVon(buchstabe, "DEG")) {
        return 0;
    }
    const int d1 = Plausi_isDate(buchstabe, text);
    if (d1 < 0) {
        Plausi_MerkeFeld(0, kenn);
        return d1;
    }
    bool vonHaelfte = false;
    const std::string partnerKenn = PartnerKenn(kenn, vonHaelfte);
    STRUCT_TABLE* form = AktuellesFormular();
    const int partner =
        form && !partnerKenn.empty() ? form->FindFeldNummerByKenn(partnerKenn, form->AnzahlFelder) : 0;
    if (partner == 0) { // no from/to half, or a half without its partner: a single date
        return d1;
    }
    // The partner is read with its own type letter, so the two halves may be written in different
    // date forms.
    const int d2 = Plausi_isDate(TypBuchstabe(form->GetFeldTyp(partner)), form->GetFeldText(partner));
    if (d2 < 0) {
        Plausi_MerkeFeld(0, partnerKenn);
        return d2;
    }
    if (d1 == 0 && d2 == 0) {
        return 0;
    }
    if (d1 == 0) { // this half empty, the partner filled
        Plausi_MerkeFeld(0, kenn);
        // The code names the missing half, not the field being left: an empty "from" gives -21, an
        // empty "bis" -22.
        return vonHaelfte ? -21 : -22;
    }
    if (d2 == 0) { // the partner empty
        Plausi_MerkeFeld(0, partnerKenn);
        return vonHaelfte ? -22 : -21;
    }
    // Puts the dates in order whichever half was left. Equal dates pass with 0.
    const int von = vonHaelfte ? d1 : d2;
    const int bis = vonHaelfte ? d2 : d1;
    if (bis < von) {
        Plausi_MerkeFeld(0, kenn);
        Plausi_MerkeFeld(1, partnerKenn);
        return -23;
    }
    // Only the sign matters to the caller; this is no count of days. From 31.01.2000 to 01.02.2000
    // gives 70.
    return bis - von;
}

int Plausi_checkKreuze(const std::string& kenn, const std::string&, const std::string& text) {
    if (text.empty() || text == "0") {
        return 0;
    }
    const KreuzGruppe* gruppe = FindeKreuzGruppe(kenn);
    if (!gruppe) {
        return 0;
    }
    STRUCT_TABLE* form = AktuellesFormular();
    int anzahl = 0;
    for (const std::string& mitglied : Mitglieder(*gruppe)) {
        // The box being ticked is itself a member and must not land in the list of boxes to
        // untick.
        if (mitglied == kenn) {
            continue;
        }
        const int box = form ? form->FindBoxNummerByKenn(mitglied, form->AnzahlBoxen) : 0;
        if (box <= 0) {
            return -70;
        }
        if (form->GetBoxWert(box) != 0) {
            // The counter moves only for ticked boxes, so the slots fill from 0 without gaps.
            Plausi_MerkeKreuz(anzahl, mitglied);
            ++anzahl;
        }
    }
    return anzahl;
}

int Plausi_checkInhalt(const std::string& kenn, const std::string& typ, const std::string& text) {
    const char buchstabe = TypBuchstabe(typ);
    int r = -1;
    if (IstEinerVon(buchstabe, "CDEGNU")) {
        r = Plausi_checkLaenge(kenn, typ, text);
        // Each step runs only if the one before accepted the entry, so the user gets one message,
        // for the first broken rule.
        if (r >= 0) {
            r = Plausi_checkBereich(kenn, typ, text);
        }
        if (r >= 0) {
            r = Plausi_checkVonBis(kenn, typ, text);
        }
    } else if (buchstabe == 'X') {
        r = Plausi_checkKreuze(kenn, typ, text);
    }
    if (r < 0) {
        Plausi_Meldung(r);
    }
    return r;
}

int Plausi_BNO(const std::string& kenn, const std::string& typ, const std::string& text) {
    // Both registers are emptied before any test, so ids from an earlier entry cannot be marked or
    // unticked now.
    Plausi_MerkeFeld(-1, "");
    Plausi_MerkeKreuz(-1, "");
    const int r = Plausi_check(kenn, typ, text);
    if (r < 0) {
        return r;
    }
    return Plausi_checkInhalt(kenn, typ, text);
}

} // namespace quastor
