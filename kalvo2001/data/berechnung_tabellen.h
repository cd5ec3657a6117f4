#pragma once

#include <string>
#include <vector>

namespace kalvo {

// A field-id list of one formula. Signed list: target, then "+id" or "-id" per source, then
// "ENDE". Amount-pair list: the target's whole and hundredths ids, then whole and hundredths id
// of each source, then "ENDE". The other kinds of formula take their field ids in a fixed order.
using FeldListe = std::vector<std::string>;

inline const std::string kListenEnde = "ENDE";

// Stand-ins for the first digit of an id in tables that serve several persons or children: the
// person digit (1 taxpayer, 5 wife) and the child digit (1 to 4).
inline constexpr char kPersonPlatzhalter = 'P';
inline constexpr char kKindPlatzhalter = 'C';

enum class Rechenart {
    Summe,                 // signed list; the target keeps its content when nothing is entered
    SummeLeeren,           // signed list; the target is emptied when nothing is entered
    SummeNichtNegativ,     // signed list
    SummeEuroCent,         // amount-pair list
    Summe3Gewichtet,       // target, a, b, c
    BetragMalSatz,         // target, count, whole, hundredths
    ProduktAchtzigProzent, // target, a, b
    Prozentwert,           // target, whole, hundredths, amount
    ProzentAnteil,         // target, amount, percent
    KopiereFeld,           // target, source
    Aufteilung, // amount, whole, hundredths, share, rest: share by percentage, rest = amount - share
};

struct Formel {
    Rechenart art;
    FeldListe ids;
};

// The header fillers.
enum class Kopfart {
    Steuernummer,
    Finanzamt,
    NameStpfl,
    NameEhefrau,
    Nummer,
    GeburtsdatumStpfl,
    GeburtsdatumEhefrau,
    Anschrift, // two targets: street, postcode and place
};

struct KopfFeld {
    Kopfart art;
    std::string ziel;
    std::string ziel2; // the place target of Kopfart::Anschrift, empty otherwise
};

// A check box of Mantelbogen page 1, its count field (empty when it has none) and the form kinds
// whose exemplars it counts.
struct AnlagenKreuz {
    std::string kreuz;
    std::string anzahl;
    std::vector<int> formulare;
};

namespace berechnungstabellen {

// Header fields per form kind (index 0 to 15), in the order they are written.
const std::vector<std::vector<KopfFeld>>& KopfFelder();

// Mantelbogen: the Anlage boxes of page 1 and the differences and sums of page 2.
const std::vector<AnlagenKreuz>& MantelbogenKreuze();
const std::vector<Formel>& MantelbogenSeite2();

// Anlage Kinder: sheet 5 of a child (ids with the child placeholder).
const std::vector<Formel>& KinderBlatt5();

// Anlage N page 1 (ids with the person placeholder); Anlage VL line 23 per person.
const std::vector<Formel>& NSeite1();
const std::vector<KopfFeld>& VLZeile23Stpfl();
const std::vector<KopfFeld>& VLZeile23Ehefrau();

// Anlage KAP page 0; Anlage SO per person and page.
const std::vector<Formel>& KAPSeite0();
const std::vector<Formel>& SOSeite0Stpfl();
const std::vector<Formel>& SOSeite0Ehefrau();
const std::vector<Formel>& SOSeite1Stpfl();
const std::vector<Formel>& SOSeite1Ehefrau();

// Anlage AUS (ids with the person placeholder) and Anlage FW page 1.
const std::vector<Formel>& AUSSeite0();
const std::vector<Formel>& AUSSeite1();
const std::vector<Formel>& FWSeite1();

// Anlage V: the totals of page 0, the split rows and totals of page 1, and the copy of the
// page-1 total into line 15 of page 0.
const std::vector<Formel>& VSeite0();
const std::vector<Formel>& VSeite1();
inline const std::string kVSummeSeite1 = "1070570101";
inline const std::string kVZeile15Seite0 = "1070150101";

} // namespace berechnungstabellen
} // namespace kalvo
