/*
 * Holds the arithmetic and header layout of the tax forms as data: which field is computed from
 * which others, and which header field or check box belongs to which form. Each public function
 * returns one constant table by reference, built on the first call and kept until the program
 * ends. A formula row pairs a kind of calculation with field ids, and that kind decides what each
 * position in the list means. Some rows read targets of earlier rows, and Anlage V also links its
 * two pages, so the order of rows is part of the meaning.
 */
#include "kalvo2001/data/berechnung_tabellen.h"

#include "kalvo2001/data/define.h"

namespace kalvo::berechnungstabellen {
namespace {

using enum Rechenart;

// One split row of Anlage V page 1: amount, percentage whole and hundredths, share, rest.
Formel Aufteilen(const char* betrag, const char* ganz, const char* hundertstel, const char* anteil,
                 const char* rest) {
    // The ids keep the fixed order of `Aufteilung`; a swap would still compile, since they are all
    // strings. Amount 1000 with whole 25 and hundredths 50 means 25.50 percent, so the share is
    // 255 and the rest 745. The length is fixed, so no `kListenEnde` follows.
    return {Aufteilung, {betrag, ganz, hundertstel, anteil, rest}};
}

} // namespace

// The outer position is the form kind, so `kAnlageKAP` reads row 7. Inserting, dropping or moving
// a row breaks the match with `FormularArt`; kind 0 has an empty row to hold its place.
const std::vector<std::vector<KopfFeld>>& KopfFelder() {
    using enum Kopfart;
    // The targets start with "_x", which `Formular::HatInhalt` skips, so a form with nothing but
    // its header filled does not count as having content.
    static const std::vector<std::vector<KopfFeld>> tabelle = {
        /* 0 Mantelbogen */ {},
        /* 1 Anlage Kinder */
        {{Steuernummer, "_xKINDER___S", ""},
         {NameStpfl, "_xKINDER_M_N", ""},
         {NameEhefrau, "_xKINDER_F_N", ""},
         {Nummer, "_xKINDER__NR", ""}},
        /* 2 Anlage GSE */
        {{Steuernummer, "_xGSE______S", ""},
         {NameStpfl, "_xGSE_M____N", ""},
         {NameEhefrau, "_xGSE_F____N", ""}},
        /* 3 Anlage N, taxpayer */ {{Steuernummer, "_xN_M______S", ""}, {NameStpfl, "_xN_M______N", ""}},
        /* 4 Anlage N, wife */ {{Steuernummer, "_xN_F______S", ""}, {NameEhefrau, "_xN_F______N", ""}},
        /* 5 Anlage VL, taxpayer */ {{Steuernummer, "_xVL_M_____S", ""}, {NameStpfl, "_xVL_M_____N", ""}},
        /* 6 Anlage VL, wife */ {{Steuernummer, "_xVL_F_____S", ""}, {NameEhefrau, "_xVL_F_____N", ""}},
        /* 7 Anlage KAP */
        {{Steuernummer, "_xKAP______S", ""},
         {NameStpfl, "_xKAP_M____N", ""},
         {NameEhefrau, "_xKAP_F____N", ""}},
        /* 8 Anlage AUS, taxpayer */ {{Steuernummer, "_xAUS_M____S", ""}, {NameStpfl, "_xAUS_M____N", ""}},
        /* 9 Anlage AUS, wife */ {{Steuernummer, "_xAUS_F____S", ""}, {NameEhefrau, "_xAUS_F____N", ""}},
        /* 10 Anlage V */
        {{Steuernummer, "_xV________S", ""},
         {NameStpfl, "_xV_M______N", ""},
         {NameEhefrau, "_xV_F______N", ""},
         {Nummer, "_xV_______NR", ""}},
        /* 11 Anlage SO, taxpayer */ {{Steuernummer, "_xSO_M_____S", ""}, {NameStpfl, "_xSO_M_____N", ""}},
        /* 12 Anlage SO, wife */ {{Steuernummer, "_xSO_F_____S", ""}, {NameEhefrau, "_xSO_F_____N", ""}},
        /* 13 Anlage FW */
        {{Steuernummer, "_xFW_______S", ""},
         {NameStpfl, "_xFW_M_____N", ""},
         {NameEhefrau, "_xFW_F_____N", ""},
         {Nummer, "_xFW______NR", ""}},
        /* 14 Anlage VA */
        {{Steuernummer, "_xVA_______S", ""},
         {NameStpfl, "_xVA_M_____N", ""},
         {NameEhefrau, "_xVA_F_____N", ""}},
        /* 15 Anlage St */ {{Steuernummer, "_xST_______S", ""}, {Finanzamt, "_xST______FA", ""}},
    };
    return tabelle;
}

// A box covers the exemplars of all kinds in its list together: one Anlage AUS for each person
// makes the count in 1010380201 equal 2. Where the second id is empty, it must be tested before
// use, because `Formular::FindeFeld` would create a field with an empty id.
const std::vector<AnlagenKreuz>& MantelbogenKreuze() {
    static const std::vector<AnlagenKreuz> tabelle = {
        {"1010310101", "", {kAnlageKAP}},
        {"1010320101", "", {kAnlageSO, kAnlageSOEhefrau}},
        {"1010330101", "", {kAnlageN}},
        {"1010330201", "", {kAnlageNEhefrau}},
        {"1010340101", "", {kAnlageGSE}},
        {"1010360101", "1010360201", {kAnlageV}},
        {"1010380101", "1010380201", {kAnlageAUS, kAnlageAUSEhefrau}},
        {"1010400101", "1010400201", {kAnlageKinder}},
        {"1010420101", "1010420201", {kAnlageFW}},
    };
    return tabelle;
}

// The first five rows subtract, the last four add. In the fifth row the columns sit one place
// further right: 1010790401 is 1010790201 minus 1010790301, so 900 and 250 give 650.
const std::vector<Formel>& MantelbogenSeite2() {
    static const std::vector<Formel> tabelle = {
        {SummeNichtNegativ, {"1010680301", "+1010680101", "-1010680201", kListenEnde}},
        {SummeNichtNegativ, {"1010690301", "+1010690101", "-1010690201", kListenEnde}},
        {SummeNichtNegativ, {"1010700301", "+1010700101", "-1010700201", kListenEnde}},
        {SummeNichtNegativ, {"1010710301", "+1010710101", "-1010710201", kListenEnde}},
        {SummeNichtNegativ, {"1010790401", "+1010790201", "-1010790301", kListenEnde}},
        {SummeNichtNegativ, {"1010850301", "+1010850101", "+1010850201", kListenEnde}},
        {SummeNichtNegativ, {"1010860301", "+1010860101", "+1010860201", kListenEnde}},
        {SummeNichtNegativ, {"1010870301", "+1010870101", "+1010870201", kListenEnde}},
        {SummeNichtNegativ, {"1010880301", "+1010880101", "+1010880201", kListenEnde}},
    };
    return tabelle;
}

// The 'C' must be replaced before a field is looked up; child 2 turns C051120111 into 2051120111.
// In the ids starting with "_x" it stands at index 2, so replacing only the first character would
// miss it.
const std::vector<Formel>& KinderBlatt5() {
    static const std::vector<Formel> tabelle = {
        {KopiereFeld, {"C051120111", "C051100111"}},
        {KopiereFeld, {"C051120112", "C051100112"}},
        {KopiereFeld, {"C051120211", "C051100211"}},
        {KopiereFeld, {"C051120212", "C051100212"}},
        {KopiereFeld, {"C051120311", "C051100311"}},
        {KopiereFeld, {"C051120312", "C051100312"}},
        {KopiereFeld, {"C051120411", "C051100411"}},
        {KopiereFeld, {"C051120412", "C051100412"}},
        {ProzentAnteil, {"C051130101", "C051110101", "_xC051130101"}},
        {ProzentAnteil, {"C051130201", "C051110201", "_xC051130201"}},
        {ProzentAnteil, {"C051130301", "C051110301", "_xC051130301"}},
        {ProzentAnteil, {"C051130401", "C051110401", "_xC051130401"}},
    };
    return tabelle;
}

// With its 'P' filled in, P020440301 becomes 1020440301 for the taxpayer and 5020440301 for the
// wife.
const std::vector<Formel>& NSeite1() {
    // Row order matters: P020510401 is computed before the row that subtracts P020510501 from it,
    // and the last row reads P020560501 and P020600401 from rows above. Moved up, it would add
    // values left from an earlier calculation.
    static const std::vector<Formel> tabelle = {
        {SummeLeeren, {"P020440301", "+P020440202", "+P020440201", kListenEnde}},
        {SummeLeeren, {"P020480301", "+P020480202", "+P020480203", "+P020480201", kListenEnde}},
        {Summe3Gewichtet, {"P020510401", "P020510101", "P020510201", "P020510301"}},
        {SummeNichtNegativ, {"P020510601", "+P020510401", "-P020510501", kListenEnde}},
        {BetragMalSatz, {"P020560501", "P020560301", "P020560411", "P020560412"}},
        {ProduktAchtzigProzent, {"P020550701", "P020550501", "P020550601"}},
        {Summe3Gewichtet, {"P020600401", "P020600101", "P020600201", "P020600301"}},
        {SummeLeeren,
         {"P020620301", "+P020560501", "+P020570701", "+P020580601", "+P020580101", "+P020600401",
          "+P020610201", "-P020620201", kListenEnde}},
    };
    return tabelle;
}

// The address row needs both targets, the street in 1020230701 and the postcode and place in
// 1020230801. The wife's table has no address row.
const std::vector<KopfFeld>& VLZeile23Stpfl() {
    using enum Kopfart;
    static const std::vector<KopfFeld> tabelle = {
        {NameStpfl, "1020230501", ""},
        {GeburtsdatumStpfl, "1020230601", ""},
        {Anschrift, "1020230701", "1020230801"},
    };
    return tabelle;
}

const std::vector<KopfFeld>& VLZeile23Ehefrau() {
    using enum Kopfart;
    static const std::vector<KopfFeld> tabelle = {
        {NameEhefrau, "5020230501", ""},
        {GeburtsdatumEhefrau, "5020230601", ""},
    };
    return tabelle;
}

// The first two rows match source by source, one column apart, as with 1030040101 and 1030040201.
// A source added to one needs its partner in the other.
const std::vector<Formel>& KAPSeite0() {
    // A `SummeEuroCent` list runs in steps of two and has no signs. For 1030150311 and 1030150312,
    // sources of 12.60, 7.50 and 0.00 give 20 and 10. Leaving out a single id would shift the
    // following whole parts into the places of hundredths.
    static const std::vector<Formel> tabelle = {
        {SummeLeeren,
         {"1030170101", "+1030040101", "+1030050101", "+1030060601", "+1030070101", "+1030080601",
          "+1030080101", "+1030100101", "+1030110101", "+1030120101", "+1030160101", "+1030150101",
          kListenEnde}},
        {SummeLeeren,
         {"1030170201", "+1030040201", "+1030050201", "+1030060701", "+1030070201", "+1030080701",
          "+1030080201", "+1030100201", "+1030110201", "+1030120201", "+1030160201", "+1030150201",
          kListenEnde}},
        {SummeEuroCent,
         {"1030150311", "1030150312", "1030100511", "1030100512", "1030110511", "1030110512", "1030120511",
          "1030120512", kListenEnde}},
        {SummeEuroCent,
         {"1030150411", "1030150412", "1030040511", "1030040512", "1030050511", "1030050512", "1030060911",
          "1030060912", "1030070411", "1030070412", "1030080911", "1030080912", "1030080511", "1030080512",
          kListenEnde}},
        {SummeLeeren, {"1030200101", "+1030180501", "+1030190101", kListenEnde}},
        {SummeLeeren, {"1030200201", "+1030180601", "+1030190201", kListenEnde}},
        {SummeEuroCent,
         {"1030200311", "1030200312", "1030180811", "1030180812", "1030190411", "1030190412", kListenEnde}},
        {SummeEuroCent,
         {"1030230311", "1030230312", "1030180911", "1030180912", "1030190511", "1030190512", kListenEnde}},
        {SummeLeeren, {"1030270101", "+1030240201", "+1030250201", "+1030260101", kListenEnde}},
        {SummeLeeren, {"1030270201", "+1030240301", "+1030250301", "+1030260201", kListenEnde}},
        {SummeEuroCent,
         {"1030270311", "1030270312", "1030240511", "1030240512", "1030250511", "1030250512", "1030260411",
          "1030260412", kListenEnde}},
    };
    return tabelle;
}

// Changing the first digit does not give the wife's table, since the column changes too:
// 1030530101 here is 5030530201 there. A changed row has to be changed in both functions.
const std::vector<Formel>& SOSeite0Stpfl() {
    static const std::vector<Formel> tabelle = {
        {SummeLeeren, {"1030530101", "+1030510101", "-1030520101", kListenEnde}},
    };
    return tabelle;
}

const std::vector<Formel>& SOSeite0Ehefrau() {
    static const std::vector<Formel> tabelle = {
        {SummeLeeren, {"5030530201", "+5030510201", "-5030520201", kListenEnde}},
    };
    return tabelle;
}

// 1030680101 nets two pairs at once: 500 minus 200 plus 100 minus 50 gives 350.
const std::vector<Formel>& SOSeite1Stpfl() {
    static const std::vector<Formel> tabelle = {
        {SummeLeeren,
         {"1030680101", "+1030640101", "-1030650101", "+1030660101", "-1030670101", kListenEnde}},
        {SummeLeeren, {"1030770101", "+1030740101", "-1030750101", "-1030760101", kListenEnde}},
        {SummeLeeren, {"1030850101", "+1030830101", "-1030840101", kListenEnde}},
    };
    return tabelle;
}

const std::vector<Formel>& SOSeite1Ehefrau() {
    static const std::vector<Formel> tabelle = {
        {SummeLeeren,
         {"5030680201", "+5030640201", "-5030650201", "+5030660201", "-5030670201", kListenEnde}},
        {SummeLeeren, {"5030770201", "+5030740201", "-5030750201", "-5030760201", kListenEnde}},
        {SummeLeeren, {"5030850201", "+5030830201", "-5030840201", kListenEnde}},
    };
    return tabelle;
}

// P060120101 and P060121101 are different fields: the last row writes the first, the row above it
// reads the second. No row here reads another row's target.
const std::vector<Formel>& AUSSeite0() {
    static const std::vector<Formel> tabelle = {
        {SummeLeeren, {"P060070101", "+P060050101", "+P060061101", kListenEnde}},
        {SummeLeeren, {"P060070201", "+P060050201", "+P060061201", kListenEnde}},
        {SummeLeeren, {"P060070301", "+P060050301", "+P060061301", kListenEnde}},
        {SummeLeeren, {"P060070401", "+P060050401", "+P060061401", kListenEnde}},
        {SummeNichtNegativ, {"P060080101", "+P060081101", "+P060091101", kListenEnde}},
        {SummeNichtNegativ, {"P060080201", "+P060081201", "+P060091201", kListenEnde}},
        {SummeNichtNegativ, {"P060080301", "+P060081301", "+P060091301", kListenEnde}},
        {SummeNichtNegativ, {"P060080401", "+P060081401", "+P060091401", kListenEnde}},
        {SummeLeeren, {"P060110101", "+P060121101", "+P060130101", kListenEnde}},
        {SummeNichtNegativ, {"P060120101", "+P060151101", "+P060161101", "+P060171101", kListenEnde}},
    };
    return tabelle;
}

// The deductions are listed first, but the result is the field ending in 0601 less those ending in
// 0301 and 0401: 400 minus 100 minus 50 gives 250.
const std::vector<Formel>& AUSSeite1() {
    static const std::vector<Formel> tabelle = {
        {SummeLeeren, {"P060320801", "-P060320301", "-P060320401", "+P060320601", kListenEnde}},
        {SummeLeeren, {"P060330801", "-P060330301", "-P060330401", "+P060330601", kListenEnde}},
        {SummeLeeren, {"P060340801", "-P060340301", "-P060340401", "+P060340601", kListenEnde}},
        {SummeLeeren, {"P060350801", "-P060350301", "-P060350401", "+P060350601", kListenEnde}},
        {SummeLeeren, {"P060510801", "-P060510301", "-P060510401", "+P060510601", kListenEnde}},
        {SummeLeeren, {"P060520801", "-P060520301", "-P060520401", "+P060520601", kListenEnde}},
        {SummeLeeren, {"P060530801", "-P060530301", "-P060530401", "+P060530601", kListenEnde}},
        {SummeLeeren, {"P060540801", "-P060540301", "-P060540401", "+P060540601", kListenEnde}},
    };
    return tabelle;
}

// 1040380301 and 1040530401 add the single fields again instead of reading the partial totals.
// With 10 and 20 in one column and 30 and 40 in the other, the totals are 30, 70 and 100. A source
// added to a partial total must also go into the grand total.
const std::vector<Formel>& FWSeite1() {
    static const std::vector<Formel> tabelle = {
        {SummeLeeren, {"1040380101", "+1040360201", "+1040370201", kListenEnde}},
        {SummeLeeren, {"1040380201", "+1040360301", "+1040370301", kListenEnde}},
        {SummeLeeren,
         {"1040380301", "+1040360201", "+1040370201", "+1040360301", "+1040370301", kListenEnde}},
        {SummeLeeren, {"1040410101", "+1040390201", "-1040400301", kListenEnde}},
        {SummeLeeren, {"1040440201", "+1040420401", "+1040430301", "+1040440101", kListenEnde}},
        {SummeLeeren, {"1040480301", "+1040470401", "+1040480201", kListenEnde}},
        {SummeLeeren, {"1040520401", "+1040520101", "+1040520201", "+1040520301", kListenEnde}},
        {SummeLeeren, {"1040530301", "+1040530101", "+1040530201", kListenEnde}},
        {SummeLeeren,
         {"1040530401", "+1040530101", "+1040530201", "+1040520101", "+1040520201", "+1040520301",
          kListenEnde}},
    };
    return tabelle;
}

// 1070160101 subtracts `kVZeile15Seite0`, which takes the total of page 1. `VSeite1` and that copy
// have to come first, otherwise the result rests on an old total.
const std::vector<Formel>& VSeite0() {
    // The first three rows must stay ahead of the last two, which read their targets. Those two
    // share eight sources: if they add up to 20000 and 1070150101 is 12000, 1070160101 is 8000 and
    // 1070140101 is 20000.
    static const std::vector<Formel> tabelle = {
        {SummeLeeren,
         {"1070020601", "+1070020101", "+1070020201", "+1070020301", "+1070020401", "+1070020501",
          kListenEnde}},
        {SummeLeeren,
         {"1070040601", "+1070040101", "+1070040201", "+1070040301", "+1070040401", "+1070040501",
          kListenEnde}},
        {SummeLeeren, {"1070130301", "+1070130101", "-1070130201", kListenEnde}},
        {SummeLeeren,
         {"1070160101", "+1070020601", "+1070040601", "+1070060401", "+1070050101", "+1070050201",
          "+1070060101", "+1070070101", "+1070130301", "-1070150101", kListenEnde}},
        {SummeLeeren,
         {"1070140101", "+1070020601", "+1070040601", "+1070060401", "+1070050101", "+1070050201",
          "+1070060101", "+1070070101", "+1070130301", kListenEnde}},
    };
    return tabelle;
}

// Rows that feed others come first: 1070470301 is copied before it is split, and 1070480301 is
// summed before its percentage is taken. With 800 and 200 at 40.00 percent, 1070480301 is 1000,
// 1070480601 is 400 and 1070480701 is 600.
const std::vector<Formel>& VSeite1() {
    // The last row adds the rest of every split row, which is the last id of each `Aufteilen`
    // call, plus 1070441201, 1070480701 and 1070490701. It has to stay last, and a new split row
    // needs its rest added there.
    static const std::vector<Formel> tabelle = {
        Aufteilen("1070350601", "1070350811", "1070350812", "1070350901", "1070351001"),
        Aufteilen("1070362201", "1070362411", "1070362412", "1070362501", "1070362601"),
        Aufteilen("1070370201", "1070370411", "1070370412", "1070370501", "1070370601"),
        Aufteilen("1070382201", "1070382411", "1070382412", "1070382501", "1070382601"),
        Aufteilen("1070400301", "1070400511", "1070400512", "1070400601", "1070400701"),
        Aufteilen("1070410301", "1070410511", "1070410512", "1070410601", "1070410701"),
        Aufteilen("1070340201", "1070340411", "1070340412", "1070340501", "1070340601"),
        Aufteilen("1070440201", "1070440411", "1070440412", "1070440501", "1070440601"),
        Aufteilen("1070450201", "1070450411", "1070450412", "1070450501", "1070450601"),
        {Summe, {"1070441201", "+1070441001", "-1070441101", kListenEnde}},
        Aufteilen("1070451001", "1070451111", "1070451112", "1070451201", "1070451301"),
        {KopiereFeld, {"1070470301", "1070470201"}},
        Aufteilen("1070470301", "1070470511", "1070470512", "1070470601", "1070470701"),
        {SummeLeeren, {"1070480301", "+1070480101", "+1070480201", kListenEnde}},
        {Prozentwert, {"1070480601", "1070480511", "1070480512", "1070480301"}},
        {Summe, {"1070480701", "+1070480101", "+1070480201", "-1070480601", kListenEnde}},
        {SummeLeeren, {"1070490301", "+1070490101", "+1070490201", kListenEnde}},
        {Prozentwert, {"1070490601", "1070490511", "1070490512", "1070490301"}},
        {Summe, {"1070490701", "+1070490101", "+1070490201", "-1070490601", kListenEnde}},
        Aufteilen("1070510201", "1070510411", "1070510412", "1070510501", "1070510601"),
        Aufteilen("1070520201", "1070520411", "1070520412", "1070520501", "1070520601"),
        Aufteilen("1070530201", "1070530411", "1070530412", "1070530501", "1070530601"),
        Aufteilen("1070540201", "1070540411", "1070540412", "1070540501", "1070540601"),
        Aufteilen("1070550201", "1070550411", "1070550412", "1070550501", "1070550601"),
        Aufteilen("1070551101", "1070551311", "1070551312", "1070551401", "1070551501"),
        Aufteilen("1070560201", "1070560411", "1070560412", "1070560501", "1070560601"),
        {SummeLeeren,
         {kVSummeSeite1, "+1070351001", "+1070362601", "+1070370601", "+1070382601", "+1070400701",
          "+1070410701", "+1070340601", "+1070440601", "+1070450601", "+1070441201", "+1070451301",
          "+1070470701", "+1070480701", "+1070490701", "+1070510601", "+1070520601", "+1070530601",
          "+1070540601", "+1070550601", "+1070551501", "+1070560601", kListenEnde}},
    };
    return tabelle;
}

} // namespace kalvo::berechnungstabellen
