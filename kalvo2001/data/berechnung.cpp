#include "kalvo2001/data/berechnung.h"

#include "kalvo2001/data/zahl.h"

#include <algorithm>
#include <limits>
#include <string_view>

namespace kalvo {
namespace {

// Products of a count and an amount in hundredths can exceed 64 bits before they are divided.
__extension__ typedef __int128 Breit;

constexpr std::int64_t kMinWert = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kMaxWert = std::numeric_limits<std::int32_t>::max();

// Division rounded toward plus infinity, for a positive divisor.
std::int64_t Aufgerundet(Breit zaehler, std::int64_t nenner) {
    Breit quotient = zaehler / nenner;
    if (zaehler % nenner > 0) {
        ++quotient;
    }
    return static_cast<std::int64_t>(quotient);
}

// Division truncated toward zero.
std::int64_t Abgeschnitten(Breit zaehler, std::int64_t nenner) {
    return static_cast<std::int64_t>(zaehler / nenner);
}

// Mantelbogen page 1 counts the exemplars with entries and Anlage Kinder page 1 marks the child
// pages with content; both change while the page is not shown (the take-over adds exemplars). They
// are calculated also before they exist, and come into being only for a ticked box or a mark.
bool ZaehltExemplare(int formular, int seite) {
    return formular == kMantelbogen && seite == 1;
}

bool MarkiertKinderSeiten(int formular, int seite) {
    return formular == kAnlageKinder && seite == 1;
}

std::string Text(std::int64_t wert) {
    return std::to_string(wert);
}

// The field id of a source entry of a signed list ("+id" or "-id"); empty for any other entry.
std::string_view QuellId(const std::string& eintrag) {
    if (eintrag.size() < 2 || (eintrag.front() != '+' && eintrag.front() != '-')) {
        return {};
    }
    return std::string_view(eintrag).substr(1);
}

} // namespace

Formel MitZiffer(const Formel& formel, char platzhalter, char ziffer) {
    Formel ergebnis = formel;
    for (std::string& id : ergebnis.ids) {
        std::replace(id.begin(), id.end(), platzhalter, ziffer);
    }
    return ergebnis;
}

Berechnung::Berechnung(Projekt& projekt, Hauptfenster& hauptfenster)
    : projekt_(projekt), hauptfenster_(hauptfenster) {}

const std::vector<Berechnung::Routine>& Berechnung::Routinen() {
    static const std::vector<Routine> routinen = {
        &Berechnung::BerechneMantelbogen, // 0
        &Berechnung::BerechneKinder,      // 1
        &Berechnung::BerechneGSE,         // 2
        &Berechnung::BerechneN,           // 3 taxpayer
        &Berechnung::BerechneN,           // 4 wife
        &Berechnung::BerechneVL,          // 5 taxpayer
        &Berechnung::BerechneVL,          // 6 wife
        &Berechnung::BerechneKAP,         // 7
        &Berechnung::BerechneAUS,         // 8 taxpayer
        &Berechnung::BerechneAUS,         // 9 wife
        &Berechnung::BerechneV,           // 10
        &Berechnung::BerechneSO,          // 11 taxpayer
        &Berechnung::BerechneSO,          // 12 wife
        &Berechnung::BerechneFW,          // 13
        &Berechnung::BerechneVA,          // 14
        &Berechnung::BerechneSt,          // 15
    };
    return routinen;
}

void Berechnung::Berechne(int formular, int exemplar, int seite) {
    SeiteRechnen(formular, exemplar, seite);
    hauptfenster_.FormularFelderFuellen(formular, exemplar, seite);
}

void Berechnung::SeiteRechnen(int formular, int exemplar, int seite) {
    formular_ = formular;
    exemplar_ = exemplar;
    seite_ = seite;
    const auto& routinen = Routinen();
    if (formular >= 0 && static_cast<std::size_t>(formular) < routinen.size()) {
        (this->*routinen[static_cast<std::size_t>(formular)])();
    }
}

// A run on one page writes its own derived fields when the user works on that page; a few of them
// take their operands from other pages (the headers and Anlage VL line 23 from the Mantelbogen,
// Anlage V line 15 from page 1, the Anlage Kinder marks from the child pages, the Mantelbogen boxes
// from the exemplars), which may have changed since. Exemplars without content reach no file and no
// module: they are left as they are, so that no run gives them content the user never entered.
// Mantelbogen page 1 comes last: it counts the exemplars that have entries as the runs before it
// leave them, which are the exemplars the file then holds.
void Berechnung::ErklaerungBerechnen() {
    for (int formular = 0; formular < kAnzahlFormulare; ++formular) {
        const int letztesExemplar = projekt_.LetztesExemplar(formular);
        for (int exemplar = 0; exemplar <= letztesExemplar; ++exemplar) {
            if (formular == kMantelbogen || projekt_.FormularHatInhalt(formular, exemplar)) {
                ExemplarRechnen(formular, exemplar);
            }
        }
    }
    SeiteRechnen(kMantelbogen, 0, 1);
    // Each shown page with its own exemplar: a run's refill would show its exemplar instead.
    for (const SeitenContainer& container : hauptfenster_.GezeigteSeiten()) {
        hauptfenster_.FormularFelderFuellen(container.formular, container.exemplar, container.seite);
    }
}

// The pages that exist, the higher ones first: a page may write an operand of a lower page of its
// exemplar (page 1 of Anlage V writes line 15 of page 0), never of a higher one.
void Berechnung::ExemplarRechnen(int formular, int exemplar) {
    for (int seite = projekt_.GetDefine().GetLetzteSeite(formular); seite >= 0; --seite) {
        if (ZaehltExemplare(formular, seite)) {
            continue; // after every other page, by `ErklaerungBerechnen`
        }
        if (projekt_.FormularSeiteVorhanden(formular, exemplar, seite) ||
            MarkiertKinderSeiten(formular, seite)) {
            SeiteRechnen(formular, exemplar, seite);
        }
    }
}

// ---- values ----

std::int64_t Berechnung::Wert(const std::string& inhalt) {
    return GanzeZahl(inhalt, kMinWert, kMaxWert).value_or(0);
}

std::string Berechnung::Hundertstel(const std::string& text) {
    if (text.empty()) {
        return "00";
    }
    if (text.size() == 1) {
        return "0" + text;
    }
    return text;
}

std::int64_t Berechnung::Betrag(const std::string& ganz, const std::string& hundertstel) {
    return GanzeZahl(ganz + Hundertstel(hundertstel), kMinWert * 100 - 99, kMaxWert * 100 + 99).value_or(0);
}

std::string Berechnung::Lesen(const std::string& id) {
    return projekt_.GetFeldInhalt(formular_, exemplar_, seite_, id);
}

void Berechnung::Schreiben(const std::string& id, const std::string& inhalt) {
    projekt_.SetFeldInhalt(formular_, exemplar_, seite_, id, inhalt);
}

void Berechnung::SchreibenNach(int formular, int exemplar, int seite, const FeldInhalte& felder) {
    const bool alleLeer =
        std::all_of(felder.begin(), felder.end(), [](const auto& feld) { return feld.second.empty(); });
    if (alleLeer && !projekt_.FormularSeiteVorhanden(formular, exemplar, seite)) {
        return;
    }
    for (const auto& [id, inhalt] : felder) {
        projekt_.SetFeldInhalt(formular, exemplar, seite, id, inhalt);
    }
}

std::string Berechnung::LeseMantelbogen(const std::string& id) {
    return projekt_.GetFeldInhalt(kMantelbogen, 0, 0, id);
}

// ---- primitives ----

void Berechnung::Summe(const FeldListe& liste, bool leeren) {
    if (liste.empty()) {
        return;
    }
    std::int64_t summe = 0;
    bool eingegeben = false;
    for (std::size_t i = 1; i < liste.size() && liste[i] != kListenEnde; ++i) {
        const std::string_view id = QuellId(liste[i]);
        if (id.empty()) {
            continue;
        }
        const std::int64_t wert = Wert(Lesen(std::string(id)));
        eingegeben = eingegeben || wert != 0;
        summe += liste[i].front() == '+' ? wert : -wert;
    }
    if (eingegeben) {
        Schreiben(liste[0], Text(summe));
    } else if (leeren) {
        Schreiben(liste[0], "");
    }
}

void Berechnung::SummeNichtNegativ(const FeldListe& liste) {
    if (liste.empty()) {
        return;
    }
    std::int64_t summe = 0;
    bool eingegeben = false;
    for (std::size_t i = 1; i < liste.size() && liste[i] != kListenEnde; ++i) {
        const std::string_view id = QuellId(liste[i]);
        if (id.empty()) {
            continue;
        }
        const std::int64_t wert = Wert(Lesen(std::string(id)));
        eingegeben = eingegeben || wert != 0;
        summe += liste[i].front() == '+' ? wert : -wert;
    }
    if (!eingegeben) {
        Schreiben(liste[0], "");
    } else {
        Schreiben(liste[0], summe < 1 ? "0" : Text(summe));
    }
}

void Berechnung::SummeEuroCent(const FeldListe& liste) {
    if (liste.size() < 2) {
        return;
    }
    std::int64_t gesamt = 0;
    bool eingegeben = false;
    for (std::size_t i = 2; i + 1 < liste.size() && liste[i] != kListenEnde; i += 2) {
        const std::int64_t betrag = Betrag(Lesen(liste[i]), Lesen(liste[i + 1]));
        eingegeben = eingegeben || betrag != 0;
        gesamt += betrag;
    }
    if (!eingegeben) {
        Schreiben(liste[0], "");
        Schreiben(liste[1], "");
        return;
    }
    // The sign stands on the whole part, also when that part is 0 ("-0" and "50" for -0.50).
    const std::int64_t ganz = gesamt / 100;
    const std::int64_t rest = gesamt < 0 ? -(gesamt % 100) : gesamt % 100;
    const std::string ganzText = gesamt < 0 && ganz == 0 ? "-0" : Text(ganz);
    std::string hundertstel = (rest < 10 ? "0" : "") + Text(rest);
    if (hundertstel == "00" && gesamt == 0) {
        hundertstel.clear();
    }
    Schreiben(liste[0], ganzText);
    Schreiben(liste[1], hundertstel);
}

void Berechnung::Summe3Gewichtet(const std::string& ziel, const std::string& a, const std::string& b,
                                 const std::string& c) {
    const std::int64_t wertA = Wert(Lesen(a));
    const std::int64_t wertB = Wert(Lesen(b));
    const std::int64_t wertC = Wert(Lesen(c));
    if (wertA == 0 && wertB == 0 && wertC == 0) {
        Schreiben(ziel, "");
        return;
    }
    Schreiben(ziel, Text(10 * wertA + 20 * wertB + 46 * wertC));
}

void Berechnung::BetragMalSatz(const std::string& ziel, const std::string& anzahl, const std::string& ganz,
                               const std::string& hundertstel) {
    const std::int64_t wertA = Wert(Lesen(anzahl));
    const std::int64_t wertB = Betrag(Lesen(ganz), Lesen(hundertstel));
    if (wertA == 0 && wertB == 0) {
        return;
    }
    Schreiben(ziel, Text(Aufgerundet(static_cast<Breit>(wertA) * wertB, 100)));
}

void Berechnung::ProduktAchtzigProzent(const std::string& ziel, const std::string& a, const std::string& b) {
    const std::int64_t wertA = Wert(Lesen(a));
    const std::int64_t wertB = Wert(Lesen(b));
    if (wertA == 0 && wertB == 0) {
        Schreiben(ziel, "");
        return;
    }
    Schreiben(ziel, Text(Aufgerundet(static_cast<Breit>(wertA) * wertB * 80, 100)));
}

void Berechnung::Prozentwert(const std::string& ziel, const std::string& ganz, const std::string& hundertstel,
                             const std::string& betrag) {
    const std::string ganzText = Lesen(ganz);
    const std::string hundertstelText = Lesen(hundertstel);
    const std::string betragText = Lesen(betrag);
    if ((ganzText.empty() && hundertstelText.empty()) || betragText.empty()) {
        return;
    }
    const std::int64_t prozent = Betrag(ganzText, hundertstelText);
    Schreiben(ziel, Text(Abgeschnitten(static_cast<Breit>(Wert(betragText)) * prozent, 10000)));
}

void Berechnung::ProzentAnteil(const std::string& ziel, const std::string& betrag,
                               const std::string& prozent) {
    const std::string betragText = Lesen(betrag);
    const std::string prozentText = Lesen(prozent);
    if (betragText.empty() || prozentText.empty()) {
        Schreiben(ziel, "");
        return;
    }
    Schreiben(ziel, Text(Abgeschnitten(static_cast<Breit>(Wert(betragText)) * Wert(prozentText), 100)));
}

void Berechnung::KopiereFeld(const std::string& ziel, const std::string& quelle) {
    Schreiben(ziel, Lesen(quelle));
}

void Berechnung::KopiereFeldNach(const std::string& ziel, int formular, int exemplar, int seite,
                                 const std::string& quelle) {
    SchreibenNach(formular, exemplar, seite, {{ziel, Lesen(quelle)}});
}

// ---- header fillers ----

void Berechnung::KopfSteuernummer(const std::string& ziel) {
    Schreiben(ziel, LeseMantelbogen("_1010000501"));
}

void Berechnung::KopfFinanzamt(const std::string& ziel) {
    Schreiben(ziel, LeseMantelbogen("1010000401"));
}

void Berechnung::KopfNameStpfl(const std::string& ziel) {
    const std::string name = LeseMantelbogen("1010020101");
    const std::string vorname = LeseMantelbogen("1010030101");
    Schreiben(ziel, name.empty() && vorname.empty() ? "" : name + ", " + vorname);
}

void Berechnung::KopfNameEhefrau(const std::string& ziel) {
    const std::string name = LeseMantelbogen("1010090101");
    const std::string vorname = LeseMantelbogen("1010080101");
    if (name.empty() && vorname.empty()) {
        Schreiben(ziel, "");
        return;
    }
    Schreiben(ziel, (name.empty() ? LeseMantelbogen("1010020101") : name) + ", " + vorname);
}

void Berechnung::KopfNummer(const std::string& ziel) {
    const std::string nummer = Text(static_cast<std::int64_t>(exemplar_) + 1);
    const bool inKlammern = formular_ == kAnlageKinder || formular_ == kAnlageFW;
    Schreiben(ziel, inKlammern ? "(" + nummer + ")" : nummer);
}

void Berechnung::KopfGeburtsdatumStpfl(const std::string& ziel) {
    Schreiben(ziel, LeseMantelbogen("1010040101"));
}

void Berechnung::KopfGeburtsdatumEhefrau(const std::string& ziel) {
    Schreiben(ziel, LeseMantelbogen("1010100101"));
}

// With the postcode or the place missing the blank between them stands at an end, where the
// project, as a file, keeps none (`Projekt::SetFeldInhalt`).
void Berechnung::KopfAnschrift(const std::string& zielStrasse, const std::string& zielOrt) {
    Schreiben(zielStrasse, LeseMantelbogen("1010050101"));
    Schreiben(zielOrt, LeseMantelbogen("1010060101") + " " + LeseMantelbogen("1010060201"));
}

void Berechnung::KopfFelderSchreiben(const std::vector<KopfFeld>& felder) {
    for (const KopfFeld& feld : felder) {
        switch (feld.art) {
        case Kopfart::Steuernummer:
            KopfSteuernummer(feld.ziel);
            break;
        case Kopfart::Finanzamt:
            KopfFinanzamt(feld.ziel);
            break;
        case Kopfart::NameStpfl:
            KopfNameStpfl(feld.ziel);
            break;
        case Kopfart::NameEhefrau:
            KopfNameEhefrau(feld.ziel);
            break;
        case Kopfart::Nummer:
            KopfNummer(feld.ziel);
            break;
        case Kopfart::GeburtsdatumStpfl:
            KopfGeburtsdatumStpfl(feld.ziel);
            break;
        case Kopfart::GeburtsdatumEhefrau:
            KopfGeburtsdatumEhefrau(feld.ziel);
            break;
        case Kopfart::Anschrift:
            KopfAnschrift(feld.ziel, feld.ziel2);
            break;
        }
    }
}

void Berechnung::KopfFelderDerSeite0() {
    const auto& tabelle = berechnungstabellen::KopfFelder();
    if (seite_ == 0 && formular_ >= 0 && static_cast<std::size_t>(formular_) < tabelle.size()) {
        KopfFelderSchreiben(tabelle[static_cast<std::size_t>(formular_)]);
    }
}

// ---- formula tables ----

void Berechnung::Ausfuehren(const std::vector<Formel>& formeln, char platzhalter, char ziffer) {
    for (const Formel& formel : formeln) {
        Ausfuehren(platzhalter != 0 ? MitZiffer(formel, platzhalter, ziffer) : formel);
    }
}

void Berechnung::Ausfuehren(const Formel& formel) {
    const FeldListe& ids = formel.ids;
    const auto hat = [&](std::size_t anzahl) { return ids.size() >= anzahl; };
    switch (formel.art) {
    case Rechenart::Summe:
        Summe(ids, false);
        break;
    case Rechenart::SummeLeeren:
        Summe(ids, true);
        break;
    case Rechenart::SummeNichtNegativ:
        SummeNichtNegativ(ids);
        break;
    case Rechenart::SummeEuroCent:
        SummeEuroCent(ids);
        break;
    case Rechenart::Summe3Gewichtet:
        if (hat(4)) {
            Summe3Gewichtet(ids[0], ids[1], ids[2], ids[3]);
        }
        break;
    case Rechenart::BetragMalSatz:
        if (hat(4)) {
            BetragMalSatz(ids[0], ids[1], ids[2], ids[3]);
        }
        break;
    case Rechenart::ProduktAchtzigProzent:
        if (hat(3)) {
            ProduktAchtzigProzent(ids[0], ids[1], ids[2]);
        }
        break;
    case Rechenart::Prozentwert:
        if (hat(4)) {
            Prozentwert(ids[0], ids[1], ids[2], ids[3]);
        }
        break;
    case Rechenart::ProzentAnteil:
        if (hat(3)) {
            ProzentAnteil(ids[0], ids[1], ids[2]);
        }
        break;
    case Rechenart::KopiereFeld:
        if (hat(2)) {
            KopiereFeld(ids[0], ids[1]);
        }
        break;
    case Rechenart::Aufteilung:
        if (hat(5)) {
            Aufteilen(ids);
        }
        break;
    }
}

// A split row: amount, percentage whole and hundredths, share, rest.
void Berechnung::Aufteilen(const FeldListe& ids) {
    const std::string& betrag = ids[0];
    const std::string& anteil = ids[3];
    Prozentwert(anteil, ids[1], ids[2], betrag);
    Summe({ids[4], "+" + betrag, "-" + anteil, kListenEnde}, false);
}

bool Berechnung::IstEhefrau() const {
    return formular_ == kAnlageNEhefrau || formular_ == kAnlageVLEhefrau || formular_ == kAnlageAUSEhefrau ||
           formular_ == kAnlageSOEhefrau;
}

} // namespace kalvo
