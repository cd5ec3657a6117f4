/*
 * Holds the data of a two-page form and hands it to the generic TabellenFormular base: entry
 * fields, tick boxes, header sources, sums and page drawing functions. The V_ZUV_FW constructor
 * calls FwDefinition, which collects the tables into one FormularDefinition. Fields are pointed at
 * in two ways: header rows and page ends go by a record's position in the table, counted from 1,
 * while the formulas go by its id string. Inserting a record therefore shifts positions but leaves
 * the formulas intact, and renaming an id does the reverse.
 */
#include "quastor2000/forms/v_zuv_fw.h"

namespace quastor {

namespace {

// Twelve records carry this hint: the three header fields at positions 1 to 3 and the nine fields
// that are targets in kFwFormeln, such as 1040380101 and 1040530401. A field that gains or loses a
// formula needs its hint changed with it, because nothing here derives one from the other.
constexpr const char* kErgebnis = "#Ergebnisfeld#";
// Shared by records 30 and 79, one on each page, which take the same kind of entry. An edit here
// changes the hint of both.
constexpr const char* kGemeinschaft = "Gemeinschaft, Finanzamt, Steuernummer";

// The header: the taxpayer's surname, the wife's surname (the name box holds both) and the tax
// number.
constexpr std::array<KopfZeile, 3> kFwKopf{{
    {1, KopfQuelle::Nachname},
    {2, KopfQuelle::EhefrauNachname},
    {3, KopfQuelle::Steuernummer},
}};

// The order is the page order and goes with the two entries in each page end table: the first
// function belongs to fields 1 to 31 and boxes 1 to 13, the second to fields 32 to 81 and boxes 14
// to 23.
const Seitenzeichnung kFwSeiten[] = {Draw_FW_Seite1, Draw_FW_Seite2};

} // namespace

// id, type, capacity, comb pitch, alignment, x1, y1, x2, y2, hint
const std::array<FeldDefinition, kFwFelder> kFwFeldTabelle{{
    // page 1
    {"FW__NaName", 'C', 25, 0, 0, 1450, 200, 8555, 1020, kErgebnis},  // 1
    {"FW__VoName", 'C', 25, 0, 0, 1450, 820, 8555, 1640, kErgebnis},  // 2
    {"FW__St.Nr.", 'C', 15, 0, 0, 1450, 1640, 8555, 2460, kErgebnis}, // 3
    {"1040010101", 'C', 300, 0, 0, 1450, 4100, 14125, 4920,
     "Lage der Wohnung (Ort, Straße, Hausnummer)"}, // 4
    {"1040020101", 'C', 300, 0, 0, 1450, 4920, 19200, 5740,
     "Eigentümer (Namen, ggf. Miteigentumsanteile)"},                                             // 5
    {"1040300301", 'U', 4, 0, 6, 6520, 5740, 7787, 6560, nullptr},                                // 6
    {"1040300401", 'U', 4, 0, 6, 10322, 5740, 11590, 6560, nullptr},                              // 7
    {"1040310101", 'D', 0, 0, 0, 1450, 6560, 3985, 7380, nullptr},                                // 8
    {"1040310201", 'D', 0, 0, 0, 3985, 6560, 6520, 7380, nullptr},                                // 9
    {"1040310301", 'D', 0, 0, 0, 6520, 6560, 9055, 7380, nullptr},                                // 10
    {"1040310401", 'D', 0, 0, 0, 9055, 6560, 11590, 7380, nullptr},                               // 11
    {"1040310501", 'D', 0, 0, 0, 11590, 6560, 14125, 7380, nullptr},                              // 12
    {"1040310601", 'D', 0, 0, 0, 14125, 6560, 16660, 7430, nullptr},                              // 13
    {"1040310701", 'U', 4, 0, 0, 17927, 6560, 19200, 7380, nullptr},                              // 14
    {"1040320301", 'U', 4, 0, 0, 14125, 7380, 15392, 8200, nullptr},                              // 15
    {"1040320401", 'U', 4, 0, 0, 17927, 7380, 19200, 8200, nullptr},                              // 16
    {"1040330101", 'C', 300, 0, 0, 1450, 8200, 19200, 9020, "Zeile 6: Für folgende Objekte ..."}, // 17
    {"1040040301", 'N', 0, 0, 2, 14125, 12300, 16660, 13120, nullptr},                            // 18
    {"1040050201", 'N', 0, 0, 2, 9055, 13120, 11336, 13940, nullptr},                             // 19
    {"1040050301", 'N', 0, 0, 2, 14125, 13120, 16660, 13940, nullptr},                            // 20
    {"1040060201", 'N', 0, 0, 2, 9055, 13940, 11336, 14760, nullptr},                             // 21
    {"1040060301", 'N', 0, 0, 2, 14125, 13940, 16660, 14760, nullptr},                            // 22
    {"1040070101", 'N', 0, 0, 2, 14125, 14760, 16660, 15580, nullptr},                            // 23
    {"1040200201", 'N', 0, 0, 2, 14125, 18040, 16660, 18860, nullptr},                            // 24
    {"1040210201", 'N', 0, 0, 2, 14125, 18860, 16660, 19680, nullptr},                            // 25
    {"1040220201", 'N', 0, 0, 2, 9055, 19680, 11336, 20500, nullptr},                             // 26
    {"1040220301", 'N', 0, 0, 2, 14125, 19680, 16660, 20500, nullptr},                            // 27
    {"1040230201", 'N', 0, 0, 2, 9055, 20500, 11336, 21320, nullptr},                             // 28
    {"1040230301", 'N', 0, 0, 2, 14125, 20500, 16660, 21320, nullptr},                            // 29
    {"1040280101", 'C', 300, 0, 0, 1450, 22960, 16660, 23780, kGemeinschaft},                     // 30
    {"1040290101", 'N', 0, 0, 2, 14125, 23780, 16660, 24600, nullptr},                            // 31
    // page 2
    {"1040340201", 'N', 0, 0, 2, 13400, 1640, 15935, 2460, nullptr},            // 32
    {"1040360101", 'N', 8, 0, 2, 5795, 3280, 8330, 4100, nullptr},              // 33
    {"1040360201", 'N', 8, 0, 2, 8330, 3280, 10865, 4100, nullptr},             // 34
    {"1040360301", 'N', 8, 0, 2, 10865, 3280, 13400, 4100, nullptr},            // 35
    {"1040370101", 'N', 8, 0, 2, 5795, 4100, 8330, 4920, nullptr},              // 36
    {"1040370201", 'N', 8, 0, 2, 8330, 4100, 10865, 4920, nullptr},             // 37
    {"1040370301", 'N', 8, 0, 2, 10865, 4100, 13400, 4920, nullptr},            // 38
    {"1040380101", 'N', 0, 0, 2, 8330, 4920, 10865, 5740, kErgebnis},           // 39
    {"1040380201", 'N', 0, 0, 2, 10865, 4920, 13400, 5740, kErgebnis},          // 40
    {"1040380301", 'N', 0, 0, 2, 13400, 4920, 15935, 5740, kErgebnis},          // 41
    {"1040390111", 'U', 3, 0, 2, 10865, 5740, 11879, 6560, nullptr},            // 42
    {"1040390112", 'U', 2, 0, 2, 11625, 5740, 12386, 6560, nullptr},            // 43
    {"1040390201", 'N', 0, 0, 2, 13400, 5740, 15935, 6560, nullptr},            // 44
    {"1040400101", 'C', 300, 0, 0, 5795, 6560, 10865, 7380, "Art der Nutzung"}, // 45
    {"1040400211", 'U', 3, 0, 2, 10865, 6560, 11879, 7380, nullptr},            // 46
    {"1040400212", 'U', 2, 0, 2, 11625, 6560, 12386, 7380, nullptr},            // 47
    {"1040400301", 'N', 0, 0, 2, 13400, 6560, 15935, 7380, nullptr},            // 48
    {"1040410101", 'N', 10, 0, 2, 13400, 7380, 15935, 8200, kErgebnis},         // 49
    {"1040420311", 'U', 3, 0, 2, 8330, 8200, 9344, 9020, nullptr},              // 50
    {"1040420312", 'U', 2, 0, 2, 9090, 8200, 9851, 9020, nullptr},              // 51
    {"1040420401", 'N', 8, 0, 2, 10865, 8200, 13400, 9020, nullptr},            // 52
    {"1040430101", 'N', 0, 0, 2, 5795, 9020, 8330, 9840, nullptr},              // 53
    {"1040430201", 'U', 2, 0, 6, 8330, 9020, 10865, 9840, nullptr},             // 54
    {"1040430301", 'N', 8, 0, 2, 10865, 9020, 13400, 9840, nullptr},            // 55
    {"1040440101", 'N', 8, 0, 2, 10865, 9840, 13400, 10660, nullptr},           // 56
    {"1040440201", 'N', 0, 0, 2, 13400, 9840, 15935, 10660, kErgebnis},         // 57
    {"1040450101", 'N', 0, 0, 2, 13400, 10660, 15935, 11480, nullptr},          // 58
    {"1040470201", 'N', 8, 0, 2, 10865, 12300, 13400, 13120, nullptr},          // 59
    {"1040480101", 'N', 0, 0, 2, 5795, 13120, 8330, 13940, nullptr},            // 60
    {"1040480201", 'N', 8, 0, 2, 10865, 13120, 13400, 13940, nullptr},          // 61
    {"1040480301", 'N', 0, 0, 2, 13400, 13120, 15935, 13940, kErgebnis},        // 62
    {"1040490101", 'N', 0, 0, 2, 8330, 13940, 10865, 14760, nullptr},           // 63
    {"1040490201", 'U', 2, 0, 6, 10865, 13940, 13400, 14760, nullptr},          // 64
    {"1040490301", 'N', 0, 0, 2, 13400, 13940, 15935, 14760, nullptr},          // 65
    {"1040520101", 'N', 8, 0, 2, 725, 16400, 4527, 17220, nullptr},             // 66
    {"1040520201", 'N', 8, 0, 2, 4527, 16400, 8330, 17220, nullptr},            // 67
    {"1040520301", 'N', 8, 0, 2, 8330, 16400, 10865, 17220, nullptr},           // 68
    {"1040520401", 'N', 0, 0, 2, 10865, 16400, 13400, 17220, kErgebnis},        // 69
    {"1040530101", 'N', 8, 0, 2, 725, 17220, 4527, 18040, nullptr},             // 70
    {"1040530201", 'N', 8, 0, 2, 4527, 17220, 8330, 18040, nullptr},            // 71
    {"1040530301", 'N', 8, 0, 2, 10865, 17220, 13400, 18040, kErgebnis},        // 72
    {"1040530401", 'N', 0, 0, 2, 13400, 17220, 15935, 18040, kErgebnis},        // 73
    {"1040522311", 'U', 3, 0, 2, 10865, 19680, 11879, 20500, nullptr},          // 74
    {"1040522312", 'U', 2, 0, 2, 11625, 19680, 12386, 20500, nullptr},          // 75
    {"1040570101", 'N', 0, 0, 2, 13400, 21320, 15935, 22140, nullptr},          // 76
    {"1040552101", 'N', 0, 0, 2, 13400, 22140, 15935, 22960, nullptr},          // 77
    {"1040590101", 'U', 2, 0, 6, 13400, 23780, 14667, 24600, nullptr},          // 78
    {"1040610101", 'C', 300, 0, 0, 725, 25420, 10865, 26240, kGemeinschaft},    // 79
    {"1040610201", 'N', 0, 0, 2, 10865, 25420, 13400, 26240, nullptr},          // 80
    {"1040610301", 'N', 0, 0, 2, 13400, 25420, 15935, 26240, nullptr},          // 81
}};

// id, x, y (bottom-left corner of the square), size code
const std::array<BoxDefinition, kFwBoxen> kFwBoxTabelle{{
    // page 1
    {"1040010201", 14125, 4920, 5}, // 1 holiday or weekend area
    {"1040010301", 16660, 4920, 5}, // 2 permitted for permanent living
    {"1040300101", 1450, 6560, 5},  // 3 one-family house or flat
    {"1040300201", 3985, 6560, 5},  // 4 other house
    {"1040300501", 11590, 6560, 5}, // 5 extension of an owner-occupied flat
    {"1040300601", 14125, 6560, 5}, // 6 flat let free of charge in the own house
    {"1040320101", 1450, 8200, 5},  // 7 claimed for a follow-up object
    {"1040320201", 6520, 8200, 5},  // 8 acquired when moving into the accession area
    {"1040330201", 1450, 9840, 5},  // 9 home-owner allowance applied for
    {"1040050101", 6520, 13940, 5}, // 10 as in the previous year
    {"1040060101", 6520, 14760, 5}, // 11 as in the previous year
    {"1040220101", 6520, 20500, 5}, // 12 as in the previous year
    {"1040230101", 6520, 21320, 5}, // 13 as in the previous year
    // page 2
    {"1040340101", 10865, 2460, 5}, // 14 deduction as in 1999
    {"1040350101", 725, 3280, 5},   // 15 by separate calculation
    {"1040360401", 13400, 4100, 5}, // 16 list of costs was presented
    {"1040370401", 13400, 4920, 5}, // 17 list of costs is attached
    {"1040420101", 3260, 9020, 5},  // 18 6 % in years 1 to 4
    {"1040420201", 5795, 9020, 5},  // 19 deduction at 5 %
    {"1040470101", 8330, 13120, 5}, // 20 deduction as in the previous year
    {"1040522101", 4527, 20500, 5}, // 21 sole ownership
    {"1040522201", 8330, 20500, 5}, // 22 co-ownership
    {"1040560101", 725, 21320, 5},  // 23 flat-rate pre-occupancy costs
}};

// Each entry is the position after a page's last field, counted from 1, so page 1 covers 1 to 31
// and page 2 covers 32 to 81. Adding a field to page 1 raises both numbers; adding one to page 2
// raises just the last. The count kFwFelder has to grow as well: a surplus record does not
// compile, whereas a count that is too high leaves empty records at the end.
const std::array<int, 2> kFwFeldSeitenenden{32, 82};
// The same scheme for the tick boxes: 13 on page 1 and 10 on page 2 give 13 + 1 = 14 and 23 + 1 =
// 24.
const std::array<int, 2> kFwBoxSeitenenden{14, 24};

const std::array<Formel, 9> kFwFormeln{{
    // line 34: the land's "davon 50 %" column, the building column, and their total
    {FormelArt::Summe, "1040380101", {"1040360201", "1040370201"}},
    {FormelArt::Summe, "1040380201", {"1040360301", "1040370301"}},
    {FormelArt::Summe, "1040380301", {"1040360201", "1040370201", "1040360301", "1040370301"}},
    // line 37: assessment basis, the owner-occupied share less the share used otherwise
    {FormelArt::Summe, "1040410101", {"1040390201", "-1040400301"}},
    // line 40: lines 38 to 40
    {FormelArt::Summe, "1040440201", {"1040420401", "1040430301", "1040440101"}},
    // line 44: as in the previous year plus ten per cent
    {FormelArt::Summe, "1040480301", {"1040470201", "1040480201"}},
    // line 48: debt interest, discount and financing costs
    {FormelArt::Summe, "1040520401", {"1040520101", "1040520201", "1040520301"}},
    // line 49: maintenance and other costs, and the total of lines 48 and 49
    {FormelArt::Summe, "1040530301", {"1040530101", "1040530201"}},
    {FormelArt::Summe, "1040530401", {"1040530101", "1040530201", "1040520101", "1040520201", "1040520301"}},
}};

// Builds a fresh definition on each call from the constant tables above and reads no state of a
// form, so it can run before one exists. Each end table must go with its own record table: both
// are std::array<int, 2>, so their type would not reveal a swap.
FormularDefinition FwDefinition() {
    FormularDefinition d;
    d.felder = kFwFeldTabelle;
    d.feldSeitenenden = kFwFeldSeitenenden;
    d.boxen = kFwBoxTabelle;
    d.boxSeitenenden = kFwBoxSeitenenden;
    // Header row numbers are positions in the field table: 1, 2 and 3 point at FW__NaName,
    // FW__VoName and FW__St.Nr., so these three records have to stay in front.
    d.kopf = kFwKopf;
    d.formeln = kFwFormeln;
    d.seiten = kFwSeiten;
    return d;
}

// The definition is an argument to the base constructor, so it is complete before any part of the
// form is set up. This constructor adds nothing else of its own.
V_ZUV_FW::V_ZUV_FW() : TabellenFormular(3, FwDefinition()) {}

} // namespace quastor
