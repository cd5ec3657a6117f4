#pragma once

#include "kalvo2001/data/berechnung_tabellen.h"
#include "kalvo2001/data/hauptfenster.h"
#include "kalvo2001/data/projekt.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace kalvo {

// Fills the derived fields of one page of one exemplar (a run): sums, differences, amount pairs,
// weighted counts, products, percentages, copies and the header fields taken from the
// Mantelbogen. It reads and writes only through the project, reports nothing, and ends every run
// by asking the main window to refill the page.
class Berechnung {
public:
    Berechnung(Projekt& projekt, Hauptfenster& hauptfenster);
    Berechnung(const Berechnung&) = delete;
    Berechnung& operator=(const Berechnung&) = delete;

    // One run on (form kind, exemplar, page).
    void Berechne(int formular, int exemplar, int seite);

    // Brings every derived field that can reach a file, a check or an outside module up to date
    // with its operands, wherever they were entered: a run on every page of every exemplar that has
    // content, and on page 1 of the Mantelbogen and of Anlage Kinder, which gather from other pages,
    // also before they exist. The shown pages are refilled afterwards, each with its own exemplar.
    void ErklaerungBerechnen();

    // Primitives; they work on the page of the current run.
    void Summe(const FeldListe& liste, bool leeren);
    void SummeNichtNegativ(const FeldListe& liste);
    void SummeEuroCent(const FeldListe& liste);
    void Summe3Gewichtet(const std::string& ziel, const std::string& a, const std::string& b,
                         const std::string& c);
    void BetragMalSatz(const std::string& ziel, const std::string& anzahl, const std::string& ganz,
                       const std::string& hundertstel);
    void ProduktAchtzigProzent(const std::string& ziel, const std::string& a, const std::string& b);
    void Prozentwert(const std::string& ziel, const std::string& ganz, const std::string& hundertstel,
                     const std::string& betrag);
    void ProzentAnteil(const std::string& ziel, const std::string& betrag, const std::string& prozent);
    void KopiereFeld(const std::string& ziel, const std::string& quelle);
    void KopiereFeldNach(const std::string& ziel, int formular, int exemplar, int seite,
                         const std::string& quelle);

    // Header fillers: they read Mantelbogen page 0 and write the page of the run.
    void KopfSteuernummer(const std::string& ziel);
    void KopfFinanzamt(const std::string& ziel);
    void KopfNameStpfl(const std::string& ziel);
    void KopfNameEhefrau(const std::string& ziel);
    void KopfNummer(const std::string& ziel);
    void KopfGeburtsdatumStpfl(const std::string& ziel);
    void KopfGeburtsdatumEhefrau(const std::string& ziel);
    void KopfAnschrift(const std::string& zielStrasse, const std::string& zielOrt);

    // The Anlage boxes of Mantelbogen page 1 and the page marks of Anlage Kinder page 1.
    void AnlagenAnkreuzen();
    void KinderSeitenMarkieren();

    // The value of a content: a decimal whole number in the signed 32-bit range with an optional
    // sign; anything else is 0.
    static std::int64_t Wert(const std::string& inhalt);
    // A hundredths text completed to two characters ("5" -> "05", "" -> "00").
    static std::string Hundertstel(const std::string& text);
    // The amount of a pair in hundredths: the whole text followed by the completed hundredths.
    static std::int64_t Betrag(const std::string& ganz, const std::string& hundertstel);

    // The routine of each form kind, indexed by form kind.
    using Routine = void (Berechnung::*)();
    static const std::vector<Routine>& Routinen();

private:
    void BerechneMantelbogen();
    void BerechneKinder();
    void BerechneGSE();
    void BerechneN();
    void BerechneVL();
    void BerechneKAP();
    void BerechneAUS();
    void BerechneV();
    void BerechneSO();
    void BerechneFW();
    void BerechneVA();
    void BerechneSt();

    int ExemplareMitInhalt(int formular);

    // A run without the refill of its page.
    void SeiteRechnen(int formular, int exemplar, int seite);
    void ExemplarRechnen(int formular, int exemplar);

    void KopfFelderSchreiben(const std::vector<KopfFeld>& felder);
    void KopfFelderDerSeite0();
    void Ausfuehren(const std::vector<Formel>& formeln, char platzhalter = 0, char ziffer = 0);
    void Ausfuehren(const Formel& formel);
    void Aufteilen(const FeldListe& ids);
    bool IstEhefrau() const;

    std::string Lesen(const std::string& id);
    void Schreiben(const std::string& id, const std::string& inhalt);
    // Field ids with the contents to write into them.
    using FeldInhalte = std::vector<std::pair<std::string, std::string>>;
    // Writes fields of any page in the order given. A page that does not exist is not created for
    // contents that are all empty: the fields of a missing page read as empty already.
    void SchreibenNach(int formular, int exemplar, int seite, const FeldInhalte& felder);
    std::string LeseMantelbogen(const std::string& id);

    Projekt& projekt_;
    Hauptfenster& hauptfenster_;
    int formular_ = 0;
    int exemplar_ = 0;
    int seite_ = 0;
};

// The formula with every placeholder character in its ids replaced by `ziffer`.
Formel MitZiffer(const Formel& formel, char platzhalter, char ziffer);

} // namespace kalvo
