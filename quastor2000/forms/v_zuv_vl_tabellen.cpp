/*
 * Describes the one-page certificate once as constant tables and derives two forms from them, one
 * for the taxpayer and one for the wife. Both share the field records, the page ends and the
 * drawing function; VlDefinition chooses the head lines by the person letter and stores that
 * letter with them. The two constructors differ only in the letter and the number they pass to the
 * base class. Page ends and head lines refer to records by their position, counted from 1.
 */
#include "quastor2000/forms/v_zuv_vl.h"

#include <array>

namespace quastor {

namespace {

constexpr const char* kErgebnis = "#Ergebnisfeld#";
constexpr int kLinks = 0;
// Used for the 'U' and 'N' cells of the contract columns. The 'E' dates stay left-aligned, because
// their characters have to start at the cell edge to fall between the printed comb ticks.
constexpr int kMitte = 6;

// id, type, capacity, comb pitch, alignment, x1, y1, x2, y2, hint
const std::array<FeldDefinition, kVLFelder> kVLFeldTabelle{{
    {"VL__NaName", 'C', 52, 0, kLinks, 978, 0, 11590, 820, kErgebnis},                             // 1
    {"VL__St.Nr.", 'C', 15, 0, kLinks, 11843, 0, 15392, 820, kErgebnis},                           // 2
    {"1020231401", 'C', 300, 0, kLinks, 978, 1230, 6520, 2050, "Straße, Haus-Nummer"},             // 3
    {"1020231501", 'U', 5, 0, kLinks, 6773, 1230, 9055, 2050, nullptr},                            // 4
    {"1020231601", 'C', 300, 0, kLinks, 9308, 1230, 15392, 2050, "Wohnort"},                       // 5
    {"1020230501", 'C', 50, 0, kLinks, 978, 8200, 14125, 9020, nullptr},                           // 6
    {"1020230601", 'D', 0, 0, kLinks, 14378, 8200, 19200, 9020, nullptr},                          // 7
    {"1020230701", 'C', 50, 0, kLinks, 978, 9020, 19200, 9840, nullptr},                           // 8
    {"1020230801", 'C', 50, 0, kLinks, 978, 9840, 19200, 10660, nullptr},                          // 9
    {"1020230901", 'U', 1, 0, kMitte, 4618, 16400, 7787, 17220, nullptr},                          // 10
    {"1020231001", 'U', 7, 0, kMitte, 4618, 17220, 7787, 18040, nullptr},                          // 11
    {"1020231101", 'C', 300, 0, kLinks, 4618, 18040, 7787, 18860, "1.Vertrag: Vertrags-Nummer"},   // 12
    {"1020231201", 'N', 0, 0, kMitte, 4618, 18860, 7787, 19680, nullptr},                          // 13
    {"1020231301", 'E', 0, 396, kLinks, 4618, 19680, 7787, 20500, nullptr},                        // 14
    {"2020230901", 'U', 1, 0, kMitte, 8421, 16400, 11590, 17220, nullptr},                         // 15
    {"2020231001", 'U', 7, 0, kMitte, 8421, 17220, 11590, 18040, nullptr},                         // 16
    {"2020231101", 'C', 300, 0, kLinks, 8421, 18040, 11590, 18860, "2.Vertrag: Vertrags-Nummer"},  // 17
    {"2020231201", 'N', 0, 0, kMitte, 8421, 18860, 11590, 19680, nullptr},                         // 18
    {"2020231301", 'E', 0, 396, kLinks, 8421, 19680, 11590, 20500, nullptr},                       // 19
    {"3020230901", 'U', 1, 0, kMitte, 12223, 16400, 15392, 17220, nullptr},                        // 20
    {"3020231001", 'U', 7, 0, kMitte, 12223, 17220, 15392, 18040, nullptr},                        // 21
    {"3020231101", 'C', 300, 0, kLinks, 12223, 18040, 15392, 18860, "3.Vertrag: Vertrags-Nummer"}, // 22
    {"3020231201", 'N', 0, 0, kMitte, 12223, 18860, 15392, 19680, nullptr},                        // 23
    {"3020231301", 'E', 0, 396, kLinks, 12223, 19680, 15392, 20500, nullptr},                      // 24
    {"4020230901", 'U', 1, 0, kMitte, 16026, 16400, 19200, 17220, nullptr},                        // 25
    {"4020231001", 'U', 7, 0, kMitte, 16026, 17220, 19200, 18040, nullptr},                        // 26
    {"4020231101", 'C', 300, 0, kLinks, 16026, 18040, 19200, 18860, "4.Vertrag: Vertrags-Nummer"}, // 27
    {"4020231201", 'N', 0, 0, kMitte, 16026, 18860, 19200, 19680, nullptr},                        // 28
    {"4020231301", 'E', 0, 396, kLinks, 16026, 19680, 19200, 20500, nullptr},                      // 29
}};

// One past the last record, so the single page holds records 1 to 29. The contracts take five
// records each from record 10 on, in the same order, and their ids differ only in the first digit:
// the second record of contract 3 is 9 + 2 * 5 + 2 = 21, id 3020231001.
const int kVLFeldSeitenenden[] = {30};
const int kVLBoxSeitenenden[] = {1};

// The taxpayer's name, or the wife's (her surname, else the husband's with her first name).
const KopfZeile kKopfM[] = {{1, KopfQuelle::NachnameVorname}, {2, KopfQuelle::Steuernummer}};
// Addresses the same two records as kKopfM; only the source of the name differs.
const KopfZeile kKopfF[] = {{1, KopfQuelle::EhefrauNachnameOderNachname}, {2, KopfQuelle::Steuernummer}};

const Seitenzeichnung kVLSeiten[] = {Draw_VL_Seite};

} // namespace

std::span<const FeldDefinition> VLFeldTabelle() {
    return kVLFeldTabelle;
}

// Both forms get the same field ids, so an id alone does not tell whose certificate is meant; the
// person letter has to go with it.
FormularDefinition VlDefinition(char person) {
    FormularDefinition d;
    d.felder = kVLFeldTabelle;
    d.feldSeitenenden = kVLFeldSeitenenden;
    d.boxSeitenenden = kVLBoxSeitenenden;
    // Letters other than 'F' fall to the taxpayer, just as in the name label of the page. Both
    // tests have to stay alike, or the label and the name below it could belong to different
    // persons.
    if (person == 'F') {
        d.kopf = kKopfF;
    } else {
        d.kopf = kKopfM;
    }
    d.seiten = kVLSeiten;
    // Kept in the definition because Draw_VL_Seite needs the letter as an argument.
    d.person = person;
    return d;
}

V_ZUV_VL_M::V_ZUV_VL_M() : TabellenFormular(13, VlDefinition('M')) {}

V_ZUV_VL_F::V_ZUV_VL_F() : TabellenFormular(14, VlDefinition('F')) {}

} // namespace quastor
