#pragma once

// The tables of the take-over of a previous-year file ("*.00", written by Quastor2000): which
// blocks it reads, and which fields of them arrive in the 2001 declaration.
#include "kalvo2001/data/define.h"
#include "platform/core/project_file_kind.h"

#include <array>
#include <string_view>

namespace kalvo::uebernahme {

inline constexpr std::string_view kVorjahresKopfzeile = platform::kQuastor2000Header;

// What a "[Vordruck]" block of the old file gives.
enum class Blockziel {
    Mantelbogen,    // the personal data, into Mantelbogen page 0
    Kinder,         // the children's data, into page 0 of the exemplar named by "Fach="
    LeereErsteSeite // an empty page 0 of exemplar 0 of the form kind
};

struct Blockart {
    std::string_view name; // the 2000 program's form name, compared as a whole text
    int formular;          // the 2001 form kind
    Blockziel ziel;
};

// Blocks of other names (the 2000 program has no Anlage St) are read over.
inline constexpr std::array<Blockart, 15> kBlockarten = {{
    {"ESt 1 A", kMantelbogen, Blockziel::Mantelbogen},
    {"Anlage Kinder", kAnlageKinder, Blockziel::Kinder},
    {"Anlage AUS (Stpfl./Ehemann)", kAnlageAUS, Blockziel::LeereErsteSeite},
    {"Anlage AUS (Ehefrau)", kAnlageAUSEhefrau, Blockziel::LeereErsteSeite},
    {"Anlage FW", kAnlageFW, Blockziel::LeereErsteSeite},
    {"Anlage N (Stpfl./Ehemann)", kAnlageN, Blockziel::LeereErsteSeite},
    {"Anlage N (Ehefrau)", kAnlageNEhefrau, Blockziel::LeereErsteSeite},
    {"Anlage GSE", kAnlageGSE, Blockziel::LeereErsteSeite},
    {"Anlage VL (Stpfl./Ehemann)", kAnlageVL, Blockziel::LeereErsteSeite},
    {"Anlage VL (Ehefrau)", kAnlageVLEhefrau, Blockziel::LeereErsteSeite},
    {"Anlage KAP", kAnlageKAP, Blockziel::LeereErsteSeite},
    {"Anlage SO (Stpfl./Ehemann)", kAnlageSO, Blockziel::LeereErsteSeite},
    {"Anlage SO (Ehefrau)", kAnlageSOEhefrau, Blockziel::LeereErsteSeite},
    {"Anlage V", kAnlageV, Blockziel::LeereErsteSeite},
    {"Anlage VA", kAnlageVA, Blockziel::LeereErsteSeite},
}};

// Mantelbogen fields copied into the same id (dates without their full stops, below); the last
// one is the tax number.
inline constexpr std::array<std::string_view, 27> kKopierteMantelbogenFelder = {
    "1010000101", "1010000201", "1010000401", "1010000601", "1010000701", "1010020101", "1010030101",
    "1010040101", "1010040301", "1010050101", "1010060101", "1010060201", "1010080101", "1010090101",
    "1010100101", "1010100301", "1010110101", "1010120101", "1010120201", "1010120401", "1010120501",
    "1010140101", "1010140201", "1010150101", "1010160101", "1010160201", "1010000501",
};

// The taxpayer's and the wife's religion: the code is copied, its text goes under "_" + id.
inline constexpr std::array<std::string_view, 2> kReligionsFelder = {"1010040201", "1010100201"};

// The tax number as the field shows it: the old field's value goes under the 2001 "_" id.
inline constexpr std::string_view kSteuernummerAnzeigeAlt = "1019999901";
inline constexpr std::string_view kSteuernummerAnzeigeNeu = "_1010000501";

// Dates stored without their first two full stops.
inline constexpr std::array<std::string_view, 4> kDatumsFelder = {"1010070101", "1010070201", "1010070301",
                                                                  "1010070401"};

// Copied fields that land in a date field of the 2001 page forms, which takes digits only: their
// full stops go as those of the four dates above, so that "15.08.1999" arrives as "15081999".
inline constexpr std::array<std::string_view, 2> kKopierteDatumsFelder = {"1010040101", "1010100101"};

// The children's fields without their child digit (1 to 4 in front), copied into the same id.
inline constexpr std::array<std::string_view, 11> kKinderFelderOhneKind = {
    "050010101", "050130101", "050130201", "050130301", "050130401", "050130501",
    "050130601", "050190101", "050190201", "050190301", "050070101",
};
inline constexpr int kKinderJeExemplar = 4;
// Those of them that are dates (date of birth; end of the relation to another person): copied
// without their first two full stops.
inline constexpr std::array<std::string_view, 2> kKinderDatumsFelderOhneKind = {"050070101", "050190101"};

// The 2000 program's religion codes with the short texts of the 2001 religion list.
struct Religion {
    int code;
    std::string_view text;
};
inline constexpr std::array<Religion, 16> kReligionen = {{
    {1, "ev.-luth."},
    {2, "ev."},
    {3, "röm.-kath."},
    {4, "altkath."},
    {5, "ev.-ref."},
    {6, "ev.-un."},
    {7, "franz. ref."},
    {8, "israel."},
    {9, "jüd."},
    {10, "sonst."},
    {11, "keine"},
    {12, "isr.-würt."},
    {13, "freir.-bad."},
    {14, "freir.-Pf."},
    {15, "freir.-Ma."},
    {16, "unit."},
}};

// Code 16 names a denomination in 2000 that the 2001 list does not have (its 16 is another
// one): neither code nor text is taken over, so the 2001 check asks the user for it.
inline constexpr int kReligionOhneGegenstueck = 16;

} // namespace kalvo::uebernahme
