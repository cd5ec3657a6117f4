/*
 * Describes one two-page form that exists in two copies, one per spouse, purely as tables. Both
 * copies share one row per field or box, with the values that may differ side by side; SoFelder
 * and SoBoxen pick one side and build the exported tables at start. SoDefinition then bundles the
 * tables for one person letter, and the two constructors at the end hand that bundle to
 * TabellenFormular. Page ends and heading entries refer to records by number counted from 1, while
 * the sums refer to them by id, so inserting a row shifts the former but not the latter.
 */
#include "quastor2000/forms/v_zuv_so.h"

namespace quastor {

namespace {

// Stands in the hint column of fields that are filled from elsewhere: rows 1 to 3, which the
// heading tables name, and rows 26, 47, 55 and 62, the targets of kSoFormeln in both copies. A new
// sum target needs this marker in its row to stay in line with them.
constexpr const char* kErgebnis = "#Ergebnisfeld#";

// One record in both copies: the taxpayer's id, column and hint, then the wife's. Rows whose
// place or hint is the same in both repeat it.
struct SoFeld {
    const char* kennM;
    // Equals kennM in rows 1 to 3 and differs from row 4 on, so an id in a sum there belongs to
    // one copy.
    const char* kennF;
    char typ;
    int kapazitaet;
    // Non-zero just in the 'E' rows 6, 7, 10 and 11. Eight pitches of 362 make 2896, which fits
    // their width of 2900.
    int raster;
    int ausrichtung;
    int x1M, x2M;
    // Stored in full because the distance to the taxpayer's column is not constant: 5800 in row 6
    // (4950 to 10750), 2900 in row 20 (10750 to 13650) and 2535 in row 43 (13400 to 15935).
    int x1F, x2F;
    // Shared by both copies; y grows down the page. A form line is 820 high, as in row 4 (9020 to
    // 9840), and rows 35 and 36 split one into halves of 410.
    int y1, y2;
    // Null where the row has no hint, so a reader of the finished table must accept null.
    const char* hinweisM;
    const char* hinweisF;
};

// id taxpayer, id wife, type, capacity, comb pitch, alignment, x taxpayer, x wife, y, hints
constexpr std::array<SoFeld, kSoFelder> kSoZeilen{{
    // page 1
    {"SO__NaName", "SO__NaName", 'C', 25, 0, 0, 1450, 8555, 1450, 8555, 200, 1020, kErgebnis, kErgebnis}, // 1
    {"SO__VoName", "SO__VoName", 'C', 25, 0, 0, 1450, 8555, 1450, 8555, 1020, 1640, kErgebnis,
     kErgebnis}, // 2
    {"SO__St.Nr.", "SO__St.Nr.", 'C', 15, 0, 0, 1450, 8555, 1450, 8555, 1640, 2460, kErgebnis,
     kErgebnis}, // 3
    {"1030361201", "1030361401", 'C', 300, 0, 0, 1450, 3200, 1450, 3200, 9020, 9840,
     "1. Rente aus (Stpfl. Person)", "1. Rente aus (Ehefrau)"}, // 4
    {"1030361301", "1030361501", 'C', 300, 0, 0, 3200, 4950, 3200, 4950, 9020, 9840,
     "2. Rente aus (Stpfl. Person)", "2. Rente aus (Ehefrau)"}, // 5
    {"1030370101", "1030370301", 'E', 0, 362, 0, 4950, 7850, 10750, 13650, 9840, 10660, nullptr,
     nullptr}, // 6
    {"1030370201", "1030370401", 'E', 0, 362, 0, 7850, 10750, 13650, 16550, 9840, 10660, nullptr,
     nullptr}, // 7
    {"1030380101", "1030380301", 'C', 300, 0, 0, 4950, 7850, 10750, 13650, 10660, 11480,
     "Die Rente erlischt mit dem Tod von (1. Rente der Stpfl. Person)",
     "Die Rente erlischt mit dem Tod von (1. Rente der Ehefrau)"}, // 8
    {"1030380201", "1030380401", 'C', 300, 0, 0, 7850, 10750, 13650, 16550, 10660, 11480,
     "Die Rente erlischt mit dem Tod von (2. Rente der Stpfl. Person)",
     "Die Rente erlischt mit dem Tod von (2. Rente der Ehefrau)"}, // 9
    {"1030390101", "1030390301", 'E', 0, 362, 0, 4950, 7850, 10750, 13650, 11480, 12300, nullptr,
     nullptr}, // 10
    {"1030390201", "1030390401", 'E', 0, 362, 0, 7850, 10750, 13650, 16550, 11480, 12300, nullptr,
     nullptr}, // 11
    {"1030400101", "1030400301", 'N', 0, 0, 2, 4950, 7350, 10750, 13150, 12300, 13120, nullptr,
     nullptr}, // 12
    {"1030400201", "1030400401", 'N', 0, 0, 2, 7850, 10250, 13650, 16050, 12300, 13120, nullptr,
     nullptr}, // 13
    {"1030410101", "1030410301", 'U', 2, 0, 2, 4950, 7350, 10750, 13150, 13120, 13940, nullptr,
     nullptr}, // 14
    {"1030410201", "1030410401", 'U', 2, 0, 2, 7850, 10250, 13650, 16050, 13120, 13940, nullptr,
     nullptr}, // 15
    {"1030420101", "1030420201", 'N', 0, 0, 2, 4950, 7350, 10750, 13150, 13940, 14760, nullptr,
     nullptr}, // 16
    {"1030430101", "1030430301", 'N', 0, 0, 2, 4950, 7350, 10750, 13150, 14760, 15580, nullptr,
     nullptr}, // 17
    {"1030430201", "1030430401", 'N', 0, 0, 2, 7850, 10250, 13650, 16050, 14760, 15580, nullptr,
     nullptr}, // 18
    {"1030450101", "1030451101", 'C', 300, 0, 0, 1450, 10750, 1450, 10750, 16400, 17220,
     "Zeile 17: Einnahmen aus", "Zeile 17: Einnahmen aus"}, // 19
    {"1030450201", "1030450301", 'N', 0, 0, 2, 10750, 13150, 13650, 16050, 16400, 17220, nullptr,
     nullptr}, // 20
    {"1030460101", "1030460201", 'N', 0, 0, 2, 10750, 13150, 13650, 16050, 17220, 18040, nullptr,
     nullptr}, // 21
    {"1030470101", "1030470201", 'N', 0, 0, 2, 10750, 13150, 13650, 16050, 18040, 18860, nullptr,
     nullptr}, // 22
    {"1030510301", "1030511301", 'C', 300, 0, 0, 1450, 10750, 1450, 10750, 19680, 20500,
     "Zeile 21: Einnahmen aus", "Zeile 21: Einnahmen aus"}, // 23
    {"1030510101", "1030510201", 'N', 8, 0, 2, 10750, 13150, 13650, 16050, 19680, 20500, nullptr,
     nullptr}, // 24
    {"1030520101", "1030520201", 'N', 8, 0, 2, 10750, 13150, 13650, 16050, 20500, 21320, nullptr,
     nullptr}, // 25
    {"1030530101", "1030530201", 'N', 0, 0, 2, 10750, 13150, 13650, 16050, 21320, 22140, kErgebnis,
     kErgebnis}, // 26
    {"1030550101", "1030550201", 'N', 0, 0, 2, 10750, 13150, 13650, 16050, 22960, 23780, nullptr,
     nullptr}, // 27
    {"1030560101", "1030560201", 'N', 0, 0, 2, 10750, 13150, 13650, 16050, 23780, 24600, nullptr,
     nullptr}, // 28
    {"1030570101", "1030570201", 'N', 0, 0, 2, 10750, 13150, 13650, 16050, 24600, 25420, nullptr,
     nullptr}, // 29
    {"1030580101", "1030580201", 'N', 0, 0, 2, 10750, 13150, 13650, 16050, 25420, 26240, nullptr,
     nullptr}, // 30
    {"1030590101", "1030590201", 'N', 0, 0, 2, 10750, 13150, 13650, 16050, 26240, 27060, nullptr,
     nullptr}, // 31
    // page 2
    {"1030611101", "1030611201", 'C', 50, 0, 0, 725, 18500, 725, 18500, 820, 1640, nullptr, nullptr}, // 32
    {"1030620101", "1030621101", 'D', 0, 0, 0, 7062, 9597, 7062, 9597, 1640, 2460, nullptr, nullptr}, // 33
    {"1030620201", "1030621201", 'D', 0, 0, 0, 15935, 18470, 15935, 18470, 1640, 2460, nullptr,
     nullptr},                                                                                          // 34
    {"1030630211", "1030631211", 'D', 0, 0, 2, 5795, 8330, 5795, 8330, 2460, 2870, nullptr, nullptr},   // 35
    {"1030630212", "1030631212", 'D', 0, 0, 2, 5795, 8330, 5795, 8330, 2870, 3280, nullptr, nullptr},   // 36
    {"1030630311", "1030631311", 'U', 6, 0, 2, 8330, 10104, 8330, 10104, 2460, 3280, nullptr, nullptr}, // 37
    {"1030630312", "1030631312", 'U', 2, 0, 2, 9851, 10611, 9851, 10611, 2460, 3280, nullptr, nullptr}, // 38
    {"1030630511", "1030631511", 'D', 0, 0, 2, 13400, 15935, 13400, 15935, 2460, 2870, nullptr,
     nullptr}, // 39
    {"1030630512", "1030631512", 'D', 0, 0, 2, 13400, 15935, 13400, 15935, 2870, 3280, nullptr,
     nullptr}, // 40
    {"1030630611", "1030631611", 'U', 6, 0, 2, 15935, 17709, 15935, 17709, 2460, 3280, nullptr,
     nullptr}, // 41
    {"1030630612", "1030631612", 'U', 2, 0, 2, 17456, 18216, 17456, 18216, 2460, 3280, nullptr,
     nullptr}, // 42
    {"1030640101", "1030640201", 'N', 8, 0, 2, 13400, 15935, 15935, 18470, 4100, 4920, nullptr,
     nullptr}, // 43
    {"1030650101", "1030650201", 'N', 8, 0, 2, 13400, 15935, 15935, 18470, 4920, 5740, nullptr,
     nullptr}, // 44
    {"1030660101", "1030660201", 'N', 8, 0, 2, 13400, 15935, 15935, 18470, 5740, 6560, nullptr,
     nullptr}, // 45
    {"1030670101", "1030670201", 'N', 8, 0, 2, 13400, 15935, 15935, 18470, 6560, 7380, nullptr,
     nullptr}, // 46
    {"1030680101", "1030680201", 'N', 0, 0, 2, 13400, 15935, 15935, 18470, 7380, 8200, kErgebnis,
     kErgebnis}, // 47
    {"1030690101", "1030690201", 'N', 0, 0, 2, 13400, 15935, 15935, 18470, 8200, 9020, nullptr,
     nullptr},                                                                                          // 48
    {"1030710101", "1030711101", 'C', 50, 0, 0, 725, 18500, 725, 18500, 9840, 10660, nullptr, nullptr}, // 49
    {"1030720101", "1030721101", 'D', 0, 0, 0, 7062, 9597, 7062, 9597, 10660, 11480, nullptr, nullptr}, // 50
    {"1030720201", "1030721201", 'D', 0, 0, 0, 15935, 18470, 15935, 18470, 10660, 11480, nullptr,
     nullptr}, // 51
    {"1030740101", "1030740201", 'N', 8, 0, 2, 13400, 15935, 15935, 18470, 12300, 13120, nullptr,
     nullptr}, // 52
    {"1030750101", "1030750201", 'N', 8, 0, 2, 13400, 15935, 15935, 18470, 13120, 13940, nullptr,
     nullptr}, // 53
    {"1030760101", "1030760201", 'N', 8, 0, 2, 13400, 15935, 15935, 18470, 13940, 14760, nullptr,
     nullptr}, // 54
    {"1030770101", "1030770201", 'N', 0, 0, 2, 13400, 15935, 15935, 18470, 14760, 15580, kErgebnis,
     kErgebnis}, // 55
    {"1030780101", "1030780201", 'N', 0, 0, 2, 13400, 15935, 15935, 18470, 15580, 16400, nullptr,
     nullptr},                                                                                           // 56
    {"1030800101", "1030801101", 'C', 50, 0, 0, 725, 18500, 725, 18500, 17220, 18040, nullptr, nullptr}, // 57
    {"1030810101", "1030811101", 'D', 0, 0, 0, 7062, 9597, 7062, 9597, 18040, 18860, nullptr, nullptr},  // 58
    {"1030810201", "1030811201", 'D', 0, 0, 0, 15935, 18470, 15935, 18470, 18040, 18860, nullptr,
     nullptr}, // 59
    {"1030830101", "1030830201", 'N', 8, 0, 2, 13400, 15935, 15935, 18470, 19680, 20500, nullptr,
     nullptr}, // 60
    {"1030840101", "1030840201", 'N', 8, 0, 2, 13400, 15935, 15935, 18470, 20500, 21320, nullptr,
     nullptr}, // 61
    {"1030850101", "1030850201", 'N', 0, 0, 2, 13400, 15935, 15935, 18470, 21320, 22140, kErgebnis,
     kErgebnis}, // 62
    {"1030860101", "1030860201", 'N', 0, 0, 2, 13400, 15935, 15935, 18470, 22140, 22960, nullptr,
     nullptr}, // 63
    {"1030880101", "1030881101", 'C', 300, 0, 0, 725, 13400, 725, 13400, 23780, 24600,
     "Zeile 59: Gemeinschaft, Finanzamt, Steuernummer",
     "Zeile 59: Gemeinschaft, Finanzamt, Steuernummer"}, // 64
    {"1030880201", "1030880301", 'N', 0, 0, 2, 13400, 15935, 15935, 18470, 23780, 24600, nullptr,
     nullptr}, // 65
}};

// A box in both copies: (x, y) is the bottom-left corner of its square, size code 5.
struct SoBox {
    const char* kennM;
    // The same id as kennM in rows 15 and 18, whose tick has one id for both copies.
    const char* kennF;
    int xM;
    // Equals xM from row 15 on; the pairs in rows 1 to 14 lie 5800 apart.
    int xF;
    int y;
};

// id taxpayer, id wife, x taxpayer, x wife, y
constexpr std::array<SoBox, kSoBoxen> kSoBoxZeilen{{
    // page 1: the kinds of the first and second pension, lines 2 to 8
    {"1030300101", "1030300301", 4950, 10750, 4920}, // 1
    {"1030300201", "1030300401", 7850, 13650, 4920}, // 2
    {"1030310101", "1030310301", 4950, 10750, 5740}, // 3
    {"1030310201", "1030310401", 7850, 13650, 5740}, // 4
    {"1030320101", "1030320301", 4950, 10750, 6560}, // 5
    {"1030320201", "1030320401", 7850, 13650, 6560}, // 6
    {"1030330101", "1030330301", 4950, 10750, 7380}, // 7
    {"1030330201", "1030330401", 7850, 13650, 7380}, // 8
    {"1030340101", "1030340301", 4950, 10750, 8200}, // 9
    {"1030340201", "1030340401", 7850, 13650, 8200}, // 10
    {"1030350101", "1030350301", 4950, 10750, 9020}, // 11
    {"1030350201", "1030350401", 7850, 13650, 9020}, // 12
    {"1030360201", "1030360401", 4950, 10750, 9840}, // 13
    {"1030360301", "1030360501", 7850, 13650, 9840}, // 14
    {"1030530301", "1030530301", 1450, 1450, 22960}, // 15 line 24: carry-back limited
    // page 2
    {"1030630101", "1030631101", 3260, 3260, 3280},   // 16 line 33: own dwelling
    {"1030630401", "1030631401", 10865, 10865, 3280}, // 17 other purposes
    {"1030900101", "1030900101", 725, 725, 25420},    // 18 line 60: carry-back limited
}};

// Builds one copy's field table in row order, so record n of the form sits at index n - 1 in both
// copies and the page ends and heading numbers suit either. Being constexpr, it lets the tables
// below be computed from constants. Fewer rows than kSoFelder would still compile and leave empty
// records at the end, so the constant must follow the table.
constexpr std::array<FeldDefinition, kSoFelder> SoFelder(bool frau) {
    std::array<FeldDefinition, kSoFelder> felder{};
    for (std::size_t i = 0; i < kSoFelder; ++i) {
        const SoFeld& z = kSoZeilen[i];
        // The row lists both x values before the y values, but the target takes x1, y1, x2, y2,
        // hence the mixed order. Row 6 for the wife becomes 10750, 9840, 13650, 10660, and for the
        // taxpayer 4950, 9840, 7850, 10660.
        felder[i] = FeldDefinition{
            frau ? z.kennF : z.kennM, z.typ, z.kapazitaet,         z.raster, z.ausrichtung,
            frau ? z.x1F : z.x1M,     z.y1,  frau ? z.x2F : z.x2M, z.y2,     frau ? z.hinweisF : z.hinweisM};
    }
    return felder;
}

// Works like SoFelder for the boxes: same order, one side picked. Row 1 gives x 4950 for the
// taxpayer and 10750 for the wife, both with y 4920 and size code 5.
constexpr std::array<BoxDefinition, kSoBoxen> SoBoxen(bool frau) {
    std::array<BoxDefinition, kSoBoxen> boxen{};
    for (std::size_t i = 0; i < kSoBoxen; ++i) {
        const SoBox& z = kSoBoxZeilen[i];
        boxen[i] = BoxDefinition{frau ? z.kennF : z.kennM, frau ? z.xF : z.xM, z.y, 5};
    }
    return boxen;
}

// The numbers are record numbers, so they must keep pointing at the name, first name and tax
// number rows if rows are moved.
constexpr std::array<KopfZeile, 3> kSoKopfM{{
    {1, KopfQuelle::Nachname},
    {2, KopfQuelle::Vorname},
    {3, KopfQuelle::Steuernummer},
}};

// Differs from kSoKopfM in the two name sources; the tax number comes from the same source in both
// copies.
constexpr std::array<KopfZeile, 3> kSoKopfF{{
    {1, KopfQuelle::EhefrauNachnameSonstNachname},
    {2, KopfQuelle::EhefrauVorname},
    {3, KopfQuelle::Steuernummer},
}};

// Listed in page order, matching the order of the page ends below.
const Seitenzeichnung kSoSeiten[] = {Draw_SO_Seite1, Draw_SO_Seite2};

} // namespace

const std::array<FeldDefinition, kSoFelder> kSoFeldTabelleM = SoFelder(false);
const std::array<FeldDefinition, kSoFelder> kSoFeldTabelleF = SoFelder(true);
const std::array<BoxDefinition, kSoBoxen> kSoBoxTabelleM = SoBoxen(false);
const std::array<BoxDefinition, kSoBoxen> kSoBoxTabelleF = SoBoxen(true);
// Each entry is the number after the page's last record: page 1 holds 1 to 31, page 2 holds 32 to
// 65. A row added to page 1 raises both numbers, a row added to page 2 just the second.
const std::array<int, 2> kSoFeldSeitenenden{32, 66};
// The same counting for boxes: 1 to 15 on page 1, 16 to 18 on page 2.
const std::array<int, 2> kSoBoxSeitenenden{16, 19};

const std::array<Formel, 8> kSoFormeln{{
    // line 23: receipts minus expenses of "Leistungen"
    {FormelArt::Summe, "1030530101", {"1030510101", "-1030520101"}},
    {FormelArt::Summe, "1030530201", {"1030510201", "-1030520201"}},
    // line 39: land — price, less costs, plus depreciation, less expenses
    {FormelArt::Summe, "1030680101", {"1030640101", "-1030650101", "1030660101", "-1030670101"}},
    {FormelArt::Summe, "1030680201", {"1030640201", "-1030650201", "1030660201", "-1030670201"}},
    // line 48: other assets
    {FormelArt::Summe, "1030770101", {"1030740101", "-1030750101", "-1030760101"}},
    {FormelArt::Summe, "1030770201", {"1030740201", "-1030750201", "-1030760201"}},
    // line 56: futures
    {FormelArt::Summe, "1030850101", {"1030830101", "-1030840101"}},
    {FormelArt::Summe, "1030850201", {"1030830201", "-1030840201"}},
}};

// Any letter other than 'F', a small 'f' included, selects the taxpayer's tables, and the result
// then carries 'M'. Tables and letter thus cannot disagree.
FormularDefinition SoDefinition(char person) {
    const bool frau = person == 'F';
    FormularDefinition d;
    d.felder = frau ? kSoFeldTabelleF : kSoFeldTabelleM;
    d.feldSeitenenden = kSoFeldSeitenenden;
    d.boxen = frau ? kSoBoxTabelleF : kSoBoxTabelleM;
    d.boxSeitenenden = kSoBoxSeitenenden;
    // The span refers to a table with static lifetime, so it stays valid after the definition is
    // returned.
    d.kopf = frau ? std::span<const KopfZeile>(kSoKopfF) : std::span<const KopfZeile>(kSoKopfM);
    d.formeln = kSoFormeln;
    d.seiten = kSoSeiten;
    d.person = frau ? 'F' : 'M';
    return d;
}

// SoDefinition is a free function that touches no member, so it can run before the base class is
// constructed.
V_ZUV_SO_M::V_ZUV_SO_M() : TabellenFormular(9, SoDefinition('M')) {}

// Differs from the taxpayer's form in the number and the letter alone; the letter decides which
// tables are used.
V_ZUV_SO_F::V_ZUV_SO_F() : TabellenFormular(10, SoDefinition('F')) {}

} // namespace quastor
