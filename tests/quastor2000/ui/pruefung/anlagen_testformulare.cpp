/*
 * Builds small forms for tests from fixed lists of field and box ids chosen by form kind. The
 * factory function hands kind 0 to the program's own form class and puts any other kind together
 * from the two lists, so their contents decide which records a test can find.
 */
#include "tests/quastor2000/ui/pruefung/anlagen_testformulare.h"

#include "quastor2000/forms/formulare.h"

namespace testing_support {

// Kinds 1 and 2, for one, share a list, so only the kind number tells such forms apart. In kind 6
// the first digit is the child's column: 3050010101 belongs to the third child. An unknown kind
// gives an empty list.
std::vector<std::string> AnlagenFeldKennungen(int art) {
    switch (art) {
    case 1:
    case 2: // Anlage AUS
        return {"1060010101", "1060020101", "1060070101", "1060070201"};
    case 3: // Anlage FW
        return {"1040010101", "1040020101", "1040300301", "1040310101"};
    case 4: // Anlage GSE
        return {"1080010101", "1080020101", "1080280301", "1080300101"};
    case 5: // Anlage KAP (one page)
        return {"1030010101", "1030040101", "1030210101", "1030610101"};
    case 6: // Anlage Kinder: the four children's columns
        return {"1050010101", "2050010101", "3050010101", "4050010101",
                "1050070101", "2050070101", "3050070101", "4050070101"};
    case 7:
    case 8: // Anlage N
        return {"1020000101", "1020000201", "1020230101", "1020340101"};
    case 9:
    case 10: // Anlage SO
        return {"1030010101", "1030020101", "1030370101", "1030620101"};
    case 11: // Anlage V
        return {"1070010101", "1070020101", "1070300101", "1070310101"};
    case 12: // Anlage VA
        return {"1120010101", "1120020101", "1120300101", "1120310101"};
    case 13:
    case 14: // Anlage VL (one page): the rows of the certificate
        return {"1020230601", "1020231001", "2020231001", "3020231001", "4020231001", "1020231501"};
    default:
        return {};
    }
}

// In kind 6 the id ending in 050440401 exists for child 4 alone, so a lookup of it for child 2
// finds nothing.
std::vector<std::string> AnlagenBoxKennungen(int art) {
    switch (art) {
    case 6:
        return {"1050130101", "2050130101", "3050130101", "4050440401"};
    case 7:
    case 8:
        return {"1020280101", "1020280201", "1020550301", "1020550401"};
    case 11:
        return {"1070610101", "1070610201"};
    default:
        return {};
    }
}

std::unique_ptr<quastor::STRUCT_TABLE> ErzeugeAnlagenTestformular(int art) {
    if (art == 0) {
        return quastor::ErzeugeFormularKlasse(0);
    }
    std::vector<TestFeld> felder;
    for (const std::string& kenn : AnlagenFeldKennungen(art)) {
        felder.push_back({kenn, "C", 30});
    }
    return std::make_unique<TestFormular>(art, std::move(felder), AnlagenBoxKennungen(art));
}

} // namespace testing_support
