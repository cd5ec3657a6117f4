/*
 * Calculates form results from field values and writes them back as text. Operands are combined
 * through Plus, Mal and Negiert, which stop at the 64-bit limits, and a target is emptied with
 * LeereErgebnisFeld before its new text is set. The list sums remember whether a term was nonzero,
 * so terms that cancel out give a written zero. DMPfWert and SchreibeDMPf are counterparts that
 * share one notation for negative amounts without whole DM.
 */
#include "quastor2000/engine/betrag.h"

#include "platform/core/encoding.h"
#include "quastor2000/engine/dienste.h"

#include <limits>
#include <string>

namespace quastor {

namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// Addition can only overflow when both operands have the same sign, so the sign of b alone tells
// which limit to return.
std::int64_t Plus(std::int64_t a, std::int64_t b) {
    std::int64_t r = 0;
    if (__builtin_add_overflow(a, b, &r)) {
        return b > 0 ? kMax : kMin;
    }
    return r;
}

// An overflowing product has no zero factor, so comparing the two signs is enough to choose the
// limit.
std::int64_t Mal(std::int64_t a, std::int64_t b) {
    std::int64_t r = 0;
    if (__builtin_mul_overflow(a, b, &r)) {
        return ((a < 0) != (b < 0)) ? kMin : kMax;
    }
    return r;
}

// kMin has no positive counterpart in 64 bits; negating it would overflow, so it becomes kMax.
std::int64_t Negiert(std::int64_t a) {
    return a == kMin ? kMax : -a;
}

std::string Zahl(std::int64_t wert) {
    return std::to_string(wert);
}

std::string ZweiStellig(std::int64_t wert) {
    return Format("%02lld", static_cast<long long>(wert));
}

void SchreibeErgebnis(STRUCT_TABLE& form, int n, const std::string& text) {
    form.LeereErgebnisFeld(n);
    form.SetFeldTextLang(n, text);
}

} // namespace

std::int64_t STRUCT_TABLE::GetWert(int n) const {
    const STRUCT_FELD* f = Feld(n);
    return f ? f->GetWert() : 0;
}

void STRUCT_TABLE::SchreibeZahl(bool flag, int n, std::int64_t wert) {
    if (!Feld(n)) {
        return;
    }
    LeereErgebnisFeld(n);
    if (wert != 0 || flag) {
        SetFeldTextLang(n, Zahl(wert));
    }
}

void STRUCT_TABLE::SummeAusListe(std::span<const int> liste, bool nichtNegativ) {
    std::int64_t summe = 0;
    bool flag = false;
    auto eintrag = liste.begin();
    for (; eintrag != liste.end() && *eintrag != kSummenEnde; ++eintrag) {
        const std::int64_t n = *eintrag;
        const std::int64_t term =
            n >= 0 ? GetWert(static_cast<int>(n)) : Negiert(GetWert(static_cast<int>(-n)));
        // One nonzero term sets it for good: 5 and -5 write "0" into the target, while terms that
        // are all 0 leave it empty.
        flag = flag || term != 0;
        summe = Plus(summe, term);
    }
    if (eintrag == liste.end() || eintrag + 1 == liste.end()) {
        return; // no target after the marker
    }
    if (nichtNegativ && summe < 1) {
        summe = 0;
    }
    SchreibeZahl(flag, *(eintrag + 1), summe);
}

void STRUCT_TABLE::Summe(std::initializer_list<int> liste) {
    SummeAusListe(std::span<const int>(liste.begin(), liste.size()), false);
}

void STRUCT_TABLE::SummeNichtNegativ(std::initializer_list<int> liste) {
    SummeAusListe(std::span<const int>(liste.begin(), liste.size()), true);
}

void Summe3Gewichtet(STRUCT_TABLE& form, int x, int y, int z, int d) {
    const std::int64_t r =
        Plus(Plus(Mal(form.GetWert(x), 10), Mal(form.GetWert(y), 20)), Mal(form.GetWert(z), 46));
    form.SchreibeZahl(r != 0, d, r);
}

std::int64_t SatzInPf(const STRUCT_TABLE& form, int dmFeld, int pfFeld) {
    std::string pf = form.GetFeldText(pfFeld);
    const std::size_t laenge = platform::utf8Length(pf);
    // Padding keeps the place value: DM "3" with Pf "5" is read as "305", with an empty Pf field
    // as "300".
    if (laenge == 0) {
        pf = "00";
    } else if (laenge == 1) {
        pf = "0" + pf;
    }
    return LeseGanzzahl(form.GetFeldText(dmFeld) + pf);
}

void BetragMalSatz(STRUCT_TABLE& form, int anzahlFeld, int dmFeld, int pfFeld, int ziel) {
    if (!form.Feld(ziel)) {
        return;
    }
    const std::int64_t produkt = Mal(form.GetWert(anzahlFeld), SatzInPf(form, dmFeld, pfFeld));
    // Integer division drops the remainder, so a positive one adds 1: 999 gives 10. For -250 the
    // truncated -2 is already the rounded-up value.
    const std::int64_t ergebnis = produkt / 100 + (produkt % 100 > 0 ? 1 : 0);
    if (ergebnis != 0) {
        SchreibeErgebnis(form, ziel, Zahl(ergebnis));
    }
}

void Prozentwert(STRUCT_TABLE& form, int wertFeld, int dmFeld, int pfFeld, int ziel) {
    if (!form.Feld(ziel)) {
        return;
    }
    const std::int64_t produkt = Mal(form.GetWert(wertFeld), SatzInPf(form, dmFeld, pfFeld));
    // Tests the product, not the quotient: a product of 5000 still writes "0".
    if (produkt != 0) {
        SchreibeErgebnis(form, ziel, Zahl(produkt / 10000));
    }
}

std::int64_t DMPfWert(const STRUCT_TABLE& form, int dmFeld, int pfFeld) {
    const std::int64_t dm = form.GetWert(dmFeld);
    const std::int64_t pf = form.GetWert(pfFeld);
    if (dm < 0) {
        return Plus(Mal(dm, 100), Negiert(pf));
    }
    if (dm > 0) {
        return Plus(Mal(dm, 100), pf);
    }
    // A DM value of 0 carries no sign, so its text is searched for a minus: "- " with "50" is -50.
    return form.GetFeldText(dmFeld).find('-') != std::string::npos ? Negiert(pf) : pf;
}

void SchreibeDMPf(STRUCT_TABLE& form, int dmFeld, int pfFeld, std::int64_t betrag) {
    if (!form.Feld(dmFeld) || !form.Feld(pfFeld)) {
        return;
    }
    const std::int64_t dm = betrag / 100;
    const std::int64_t pf = betrag % 100;
    if (betrag >= 0) {
        SchreibeErgebnis(form, dmFeld, Zahl(dm));
        SchreibeErgebnis(form, pfFeld, ZweiStellig(pf));
        return;
    }
    // The remainder of a negative amount is zero or negative, hence the sign change: -350 writes
    // "50" and "-3", -50 writes "50" and "- ".
    SchreibeErgebnis(form, pfFeld, ZweiStellig(-pf));
    SchreibeErgebnis(form, dmFeld, dm != 0 ? Zahl(dm) : std::string("- "));
}

void DMPfSumme(STRUCT_TABLE& form, std::span<const int> liste) {
    if (liste.empty()) {
        return;
    }
    const int ziel = liste.back();
    if (!form.Feld(ziel) || !form.Feld(ziel + 1)) {
        return;
    }
    // The target pair is emptied before the terms are read, so it must not be one of the terms
    // itself.
    form.LeereErgebnisFeld(ziel);
    form.LeereErgebnisFeld(ziel + 1);
    std::int64_t summe = 0;
    bool flag = false;
    for (std::size_t i = 0; i + 1 < liste.size(); ++i) {
        const std::int64_t e = liste[i];
        std::int64_t term = 0;
        if (e > 0) {
            term = DMPfWert(form, static_cast<int>(e), static_cast<int>(e + 1));
        } else if (e < 0) {
            term = Negiert(DMPfWert(form, static_cast<int>(-e), static_cast<int>(-e + 1)));
        }
        flag = flag || term != 0;
        summe = Plus(summe, term);
    }
    if (flag) {
        SchreibeDMPf(form, ziel, ziel + 1, summe);
    }
}

} // namespace quastor
