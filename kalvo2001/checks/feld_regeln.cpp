/*
 * Supplies the rule tables for single fields and groups of fields: bounds for numbers and dates,
 * lengths, lists of permitted numbers, and groups of fields that exclude one another. The
 * functions only hand out data; no value is checked here. Each table is a local static, built on
 * the first call and unchanged afterwards, so the returned reference stays valid while the program
 * runs. The functions share no state and can be called in any order. The first three tables use
 * nine-digit ids, the last one ten-digit ids.
 */
#include "kalvo2001/checks/feld_regeln.h"

namespace kalvo {
namespace {

using A = BereichsRegel::Art;

// Dates are compared as YYYYMMDD: from the year 1890 to the year 2001.
constexpr long long kDatumVon = 18900000;
// Neither bound is a real day; they enclose whole years. 18900101 lies above the lower bound and
// 20011231 below this one, while 20020101 is already beyond it. As year, month and day follow in
// that order, comparing the numbers compares the dates.
constexpr long long kDatumBis = 20019999;

} // namespace

// A row holds the id, the kind of value, and the lower and upper bound. The kind decides how the
// bounds are to be read: 1 and 365 are plain numbers under Zahl, whereas Datum needs the YYYYMMDD
// form, so a new date row should take the two constants above.
const std::vector<BereichsRegel>& BereichsRegeln() {
    // The lower bounds differ on purpose between similar rows: "020340201" allows 0 to 365, but
    // "020350301" starts at 1.
    static const std::vector<BereichsRegel> kRegeln = {
        // Mantelbogen page 2
        {"010830101", A::Zahl, 1, 4},
        // Mantelbogen page 3
        {"010970801", A::Zahl, 25, 100},
        {"010980801", A::Zahl, 25, 100},
        // Anlage N page 0
        {"020000201", A::Zahl, 1, 6},
        {"020230101", A::Zahl, 0, 4},
        // Anlage N page 1
        {"020340101", A::Zahl, 1, 7},
        {"020350801", A::Zahl, 1, 7},
        {"020340201", A::Zahl, 0, 365},
        {"020350901", A::Zahl, 0, 365},
        {"020510101", A::Zahl, 0, 365},
        {"020510201", A::Zahl, 0, 365},
        {"020510301", A::Zahl, 0, 365},
        {"020600101", A::Zahl, 0, 365},
        {"020600201", A::Zahl, 0, 365},
        {"020600301", A::Zahl, 0, 365},
        {"020350301", A::Zahl, 1, 365},
        {"020360301", A::Zahl, 1, 365},
        {"020370301", A::Zahl, 1, 365},
        {"020390301", A::Zahl, 1, 365},
        // Dates: Mantelbogen pages 0 and 3, Anlage VL, Anlage SO pages 0 and 1, Anlage Kinder page 0
        {"010040101", A::Datum, kDatumVon, kDatumBis},
        {"010070101", A::Datum, kDatumVon, kDatumBis},
        {"010070201", A::Datum, kDatumVon, kDatumBis},
        {"010070301", A::Datum, kDatumVon, kDatumBis},
        {"010070401", A::Datum, kDatumVon, kDatumBis},
        {"010080201", A::Datum, kDatumVon, kDatumBis},
        {"010100101", A::Datum, kDatumVon, kDatumBis},
        {"010970201", A::Datum, kDatumVon, kDatumBis},
        {"010980201", A::Datum, kDatumVon, kDatumBis},
        {"011080401", A::Datum, kDatumVon, kDatumBis},
        {"020230601", A::Datum, kDatumVon, kDatumBis},
        {"030370101", A::Datum, kDatumVon, kDatumBis},
        {"030370201", A::Datum, kDatumVon, kDatumBis},
        {"030370301", A::Datum, kDatumVon, kDatumBis},
        {"030370401", A::Datum, kDatumVon, kDatumBis},
        {"030620101", A::Datum, kDatumVon, kDatumBis},
        {"030620201", A::Datum, kDatumVon, kDatumBis},
        {"030621101", A::Datum, kDatumVon, kDatumBis},
        {"030621201", A::Datum, kDatumVon, kDatumBis},
        {"030630211", A::Datum, kDatumVon, kDatumBis},
        {"030630212", A::Datum, kDatumVon, kDatumBis},
        {"030630511", A::Datum, kDatumVon, kDatumBis},
        {"030630512", A::Datum, kDatumVon, kDatumBis},
        {"030631211", A::Datum, kDatumVon, kDatumBis},
        {"030631212", A::Datum, kDatumVon, kDatumBis},
        {"030631511", A::Datum, kDatumVon, kDatumBis},
        {"030631512", A::Datum, kDatumVon, kDatumBis},
        {"050010601", A::Datum, kDatumVon, kDatumBis},
        {"050070101", A::Datum, kDatumVon, kDatumBis},
    };
    return kRegeln;
}

// Pairs an id with a single length, 5 or 7; the ids have nine digits, as in BereichsRegeln.
const std::vector<LaengenRegel>& LaengenRegeln() {
    static const std::vector<LaengenRegel> kRegeln = {
        {"010060101", 5}, // Mantelbogen page 0
        {"010210111", 5}, // Mantelbogen page 0
        {"020231501", 5}, // Anlage VL
        {"020231001", 7}, // Anlage VL, one per contract
    };
    return kRegeln;
}

// For values that no pair of bounds can describe: 6 and 7 are missing between 5 and 8, so a range
// from 1 to 8 would let them through.
const std::vector<ListenRegel>& ListenRegeln() {
    static const std::vector<ListenRegel> kRegeln = {
        {"020230901", {1, 2, 3, 4, 5, 8}}, // Anlage VL, one per contract
    };
    return kRegeln;
}

// The ids are complete here, including the first digit that tells persons or children apart, so
// each copy of a form needs its own groups. A group has from two to seven members, and no id
// stands in more than one group.
const std::vector<ExklusivGruppe>& ExklusivGruppen() {
    // The wife's groups cannot always be had by changing the first digit. That works for the
    // Anlage N, where "1020280101" becomes "5020280101", but in the Anlage SO the counterpart of
    // "1030300101" is "5030300301", with other final digits too. In the Anlage Kinder the first
    // digit runs from 1 to 4, one for each child.
    static const std::vector<ExklusivGruppe> kGruppen = {
        // Mantelbogen page 0
        {"1010120101", "1010120201", "1010120301"},
        {"1010120401", "1010120501"},
        {"1010160101", "1010160201"},
        // Mantelbogen page 1
        {"1010320301", "1010320201"},
        // Mantelbogen page 3
        {"1010950101", "1010950201"},
        {"1010952101", "1010952201"},
        {"1011030101", "1011030201"},
        {"1011050101", "1011050201"},
        {"1011080101", "1011080201"},
        {"1011130101", "1011130201"},
        // Anlage N (taxpayer)
        {"1020280101", "1020280201"},
        {"1020290501", "1020290601"},
        {"1020550301", "1020550401"},
        // Anlage N (wife)
        {"5020280101", "5020280201"},
        {"5020290501", "5020290601"},
        {"5020550301", "5020550401"},
        // Anlage SO (taxpayer) page 0
        {"1030300101", "1030310101", "1030320101", "1030330101", "1030340101", "1030350101", "1030360201"},
        {"1030300201", "1030310201", "1030320201", "1030330201", "1030340201", "1030350201", "1030360301"},
        // Anlage SO (wife) page 0
        {"5030300301", "5030310301", "5030320301", "5030330301", "5030340301", "5030350301", "5030360401"},
        {"5030300401", "5030310401", "5030320401", "5030330401", "5030340401", "5030350401", "5030360501"},
        // Anlage FW
        {"1040300101", "1040300201"},
        {"1040360401", "1040370401"},
        {"1040522101", "1040522201"},
        // Anlage Kinder page 0, each child
        {"1050130101", "1050130201", "1050130301"},
        {"2050130101", "2050130201", "2050130301"},
        {"3050130101", "3050130201", "3050130301"},
        {"4050130101", "4050130201", "4050130301"},
        {"1050130401", "1050130501", "1050130601"},
        {"2050130401", "2050130501", "2050130601"},
        {"3050130401", "3050130501", "3050130601"},
        {"4050130401", "4050130501", "4050130601"},
        // Anlage Kinder page 1, each child
        {"1050440401", "1050450401"},
        {"2050440401", "2050450401"},
        {"3050440401", "3050450401"},
        {"4050440401", "4050450401"},
        // Anlage AUS (taxpayer) page 1
        {"1060600101", "1060600201"},
        // Anlage V page 1
        {"1070610101", "1070610201"},
    };
    return kGruppen;
}

} // namespace kalvo
