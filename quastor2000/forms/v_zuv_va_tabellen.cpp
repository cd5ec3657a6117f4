/*
 * Describes a two-page form entirely as constant tables and hands them to the table-driven base
 * class. VaDefinition gathers the field records, the page ends, the head lines and the two page
 * drawing functions into one FormularDefinition, and the V_ZUV_VA constructor passes it on, so no
 * drawing or input code stands here. The tables refer to each other by position alone: page ends
 * and head lines count the records of kVAFeldTabelle from 1. Inserting or removing a record
 * therefore means checking kVAFelder, kVAFeldSeitenenden and kVAKopf together.
 */
#include "quastor2000/forms/v_zuv_va.h"

#include <array>

namespace quastor {

namespace {

// Stands in the hint column of the first three records, the same three for which kVAKopf names a
// source; the other records carry a readable hint or nullptr. To stay in that pattern, a new head
// field gets both this marker and a line in kVAKopf.
constexpr const char* kErgebnis = "#Ergebnisfeld#";
constexpr int kLinks = 0;
constexpr int kRechts = 2;

// id, type, capacity, comb pitch, alignment, x1, y1, x2, y2, hint; the taxpayer's or husband's
// amount left of the wife's in every line.
const std::array<FeldDefinition, kVAFelder> kVAFeldTabelle{{
    {"VA__NaName", 'C', 25, 0, kLinks, 1450, 200, 9055, 1020, kErgebnis},    // 1, header
    {"VA__VoName", 'C', 25, 0, kLinks, 1450, 1020, 9055, 1640, kErgebnis},   // 2, header
    {"VA__St.Nr.", 'C', 15, 0, kLinks, 1450, 1640, 9055, 2460, kErgebnis},   // 3, header
    {"1120010101", 'N', 0, 0, kRechts, 11590, 10660, 14125, 11480, nullptr}, // 4, line 1
    {"1120010201", 'N', 0, 0, kRechts, 14125, 10660, 16660, 11480, nullptr}, // 5, line 1
    {"1120020101", 'N', 0, 0, kRechts, 11590, 11480, 14125, 12300, nullptr}, // 6, line 2
    {"1120020201", 'N', 0, 0, kRechts, 14125, 11480, 16660, 12300, nullptr}, // 7, line 2
    {"1120030101", 'N', 0, 0, kRechts, 11590, 12300, 14125, 13120, nullptr}, // 8, line 3
    {"1120030201", 'N', 0, 0, kRechts, 14125, 12300, 16660, 13120, nullptr}, // 9, line 3
    {"1120040101", 'N', 0, 0, kRechts, 11590, 13120, 14125, 13940, nullptr}, // 10, line 4
    {"1120040201", 'N', 0, 0, kRechts, 14125, 13120, 16660, 13940, nullptr}, // 11, line 4
    {"1120050101", 'N', 0, 0, kRechts, 11590, 13940, 14125, 14760, nullptr}, // 12, line 5
    {"1120050201", 'N', 0, 0, kRechts, 14125, 13940, 16660, 14760, nullptr}, // 13, line 5
    {"1120060101", 'N', 0, 0, kRechts, 11590, 14760, 14125, 15580, nullptr}, // 14, line 6
    {"1120060201", 'N', 0, 0, kRechts, 14125, 14760, 16660, 15580, nullptr}, // 15, line 6
    {"1120070101", 'N', 0, 0, kRechts, 11590, 15580, 14125, 16400, nullptr}, // 16, line 7
    {"1120070201", 'N', 0, 0, kRechts, 14125, 15580, 16660, 16400, nullptr}, // 17, line 7
    {"1120090101", 'N', 0, 0, kRechts, 11590, 17220, 14125, 18040, nullptr}, // 18, line 9
    {"1120090201", 'N', 0, 0, kRechts, 14125, 17220, 16660, 18040, nullptr}, // 19, line 9
    {"1120100101", 'N', 0, 0, kRechts, 11590, 18040, 14125, 18860, nullptr}, // 20, line 10
    {"1120100201", 'N', 0, 0, kRechts, 14125, 18040, 16660, 18860, nullptr}, // 21, line 10
    {"1120120101", 'N', 0, 0, kRechts, 11590, 19680, 14125, 20500, nullptr}, // 22, line 12
    {"1120120201", 'N', 0, 0, kRechts, 14125, 19680, 16660, 20500, nullptr}, // 23, line 12
    {"1120130101", 'N', 0, 0, kRechts, 11590, 20500, 14125, 21320, nullptr}, // 24, line 13
    {"1120130201", 'N', 0, 0, kRechts, 14125, 20500, 16660, 21320, nullptr}, // 25, line 13
    {"1120141101", 'C', 300, 0, kLinks, 1450, 23780, 11590, 24600,
     "Objekt, Finanzamt, Steuernummer"},                                     // 26, line 14
    {"1120141201", 'U', 0, 0, kRechts, 11590, 23780, 14125, 24600, nullptr}, // 27, line 14
    {"1120141301", 'U', 0, 0, kRechts, 14125, 23780, 16660, 24600, nullptr}, // 28, line 14
    {"1120151101", 'C', 300, 0, kLinks, 1450, 24600, 11590, 25420,
     "Objekt, Finanzamt, Steuernummer"},                                                    // 29, line 15
    {"1120151201", 'U', 0, 0, kRechts, 11590, 24600, 14125, 25420, nullptr},                // 30, line 15
    {"1120151301", 'U', 0, 0, kRechts, 14125, 24600, 16660, 25420, nullptr},                // 31, line 15
    {"1120140101", 'C', 50, 0, kLinks, 3260, 3280, 15935, 4100, nullptr},                   // 32, line 16
    {"1120140201", 'D', 0, 0, kLinks, 15935, 3280, 18500, 4100, nullptr},                   // 33, line 16
    {"1120150101", 'C', 50, 0, kLinks, 3260, 4100, 15935, 4920, nullptr},                   // 34, line 17
    {"1120150201", 'D', 0, 0, kLinks, 15935, 4100, 18500, 4920, nullptr},                   // 35, line 17
    {"1120160101", 'N', 0, 0, kRechts, 10865, 6560, 13400, 7380, nullptr},                  // 36, line 18
    {"1120160201", 'N', 0, 0, kRechts, 13400, 6560, 15935, 7380, nullptr},                  // 37, line 18
    {"1120170101", 'N', 0, 0, kRechts, 10865, 7380, 13400, 8200, nullptr},                  // 38, line 19
    {"1120170201", 'N', 0, 0, kRechts, 13400, 7380, 15935, 8200, nullptr},                  // 39, line 19
    {"1120180101", 'N', 0, 0, kRechts, 10865, 8200, 13400, 9020, nullptr},                  // 40, line 20
    {"1120180201", 'N', 0, 0, kRechts, 13400, 8200, 15935, 9020, nullptr},                  // 41, line 20
    {"1120190101", 'N', 0, 0, kRechts, 10865, 9020, 13400, 9840, nullptr},                  // 42, line 21
    {"1120190201", 'N', 0, 0, kRechts, 13400, 9020, 15935, 9840, nullptr},                  // 43, line 21
    {"1120200101", 'N', 0, 0, kRechts, 10865, 9840, 13400, 10660, nullptr},                 // 44, line 22
    {"1120200201", 'N', 0, 0, kRechts, 13400, 9840, 15935, 10660, nullptr},                 // 45, line 22
    {"1120210101", 'N', 0, 0, kRechts, 10865, 10660, 13400, 11480, nullptr},                // 46, line 23
    {"1120210201", 'N', 0, 0, kRechts, 13400, 10660, 15935, 11480, nullptr},                // 47, line 23
    {"1120220101", 'N', 0, 0, kRechts, 10865, 11480, 13400, 12300, nullptr},                // 48, line 24
    {"1120220201", 'N', 0, 0, kRechts, 13400, 11480, 15935, 12300, nullptr},                // 49, line 24
    {"1120240101", 'N', 0, 0, kRechts, 10865, 13120, 13400, 13940, nullptr},                // 50, line 26
    {"1120240201", 'N', 0, 0, kRechts, 13400, 13120, 15935, 13940, nullptr},                // 51, line 26
    {"1120250101", 'N', 0, 0, kRechts, 10865, 13940, 13400, 14760, nullptr},                // 52, line 27
    {"1120250201", 'N', 0, 0, kRechts, 13400, 13940, 15935, 14760, nullptr},                // 53, line 27
    {"1120270101", 'N', 0, 0, kRechts, 10865, 15580, 13400, 16400, nullptr},                // 54, line 29
    {"1120270201", 'N', 0, 0, kRechts, 13400, 15580, 15935, 16400, nullptr},                // 55, line 29
    {"1120280101", 'N', 0, 0, kRechts, 10865, 16400, 13400, 17220, nullptr},                // 56, line 30
    {"1120280201", 'N', 0, 0, kRechts, 13400, 16400, 15935, 17220, nullptr},                // 57, line 30
    {"1120320101", 'C', 300, 0, kLinks, 5795, 18040, 10865, 18860, "Einkunftsart, Objekt"}, // 58, line 32
    {"1120320201", 'N', 0, 0, kRechts, 10865, 18040, 13400, 18860, nullptr},                // 59, line 32
    {"1120320301", 'N', 0, 0, kRechts, 13400, 18040, 15935, 18860, nullptr},                // 60, line 32
    {"1120330101", 'C', 300, 0, kLinks, 5795, 18860, 10865, 19680, "Einkunftsart, Objekt"}, // 61, line 33
    {"1120330201", 'N', 0, 0, kRechts, 10865, 18860, 13400, 19680, nullptr},                // 62, line 33
    {"1120330301", 'N', 0, 0, kRechts, 13400, 18860, 15935, 19680, nullptr},                // 63, line 33
    {"1120300101", 'U', 0, 0, kRechts, 10865, 20500, 13400, 21320, nullptr},                // 64, line 35
    {"1120300201", 'U', 0, 0, kRechts, 13400, 20500, 15935, 21320, nullptr},                // 65, line 35
}};

const int kVAFeldSeitenenden[] = {32, 66};
// Counted in the same way as the field ends, so an end of 1 leaves a page without boxes. The list
// still has one number for each page.
const int kVABoxSeitenenden[] = {1, 1};

// Both spouses' surnames stand under the printed label "Name(n)".
const KopfZeile kVAKopf[] = {
    {1, KopfQuelle::Nachname}, {2, KopfQuelle::EhefrauNachname}, {3, KopfQuelle::Steuernummer}};

// In page order: the first function belongs to the first number in both lists of page ends, the
// second to the second.
const Seitenzeichnung kVASeiten[] = {Draw_VA_Seite1, Draw_VA_Seite2};

} // namespace

std::span<const FeldDefinition> VAFeldTabelle() {
    return kVAFeldTabelle;
}

// Builds a new definition on every call from constants that live as long as the program. Unlike
// VlDefinition it sets no person, since one copy of the form holds both spouses in two columns.
FormularDefinition VaDefinition() {
    FormularDefinition d;
    d.felder = kVAFeldTabelle;
    d.feldSeitenenden = kVAFeldSeitenenden;
    d.boxSeitenenden = kVABoxSeitenenden;
    // The source in kVAKopf decides what a head field shows, not the id: record 2 is called
    // VA__VoName but takes the wife's surname.
    d.kopf = kVAKopf;
    d.seiten = kVASeiten;
    return d;
}

// The constructor adds nothing after the base class has received the definition, so a change to
// the form belongs in the tables. The first argument differs between the forms: 12 here, 13 and 14
// for the two VL forms.
V_ZUV_VA::V_ZUV_VA() : TabellenFormular(12, VaDefinition()) {}

} // namespace quastor
