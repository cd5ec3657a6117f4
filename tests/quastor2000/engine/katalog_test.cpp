#include "quastor2000/engine/katalog.h"

#include <gtest/gtest.h>

#include <string>

using quastor::FormularKatalog;

namespace {

struct Zeile {
    const char* name;
    int seiten, felder, boxen, max;
};

// The catalog as the printed table gives it, row by row.
const Zeile kErwartet[] = {
    {"ESt 1 A", 4, 158, 60, 1},
    {"Anlage AUS (Stpfl./Ehemann)", 2, 136, 7, 1},
    {"Anlage AUS (Ehefrau)", 2, 136, 7, 1},
    {"Anlage FW", 2, 82, 24, 9},
    {"Anlage GSE", 2, 104, 9, 1},
    {"Anlage KAP", 1, 100, 1, 1},
    {"Anlage Kinder", 2, 167, 90, 3},
    {"Anlage N (Stpfl./Ehemann)", 2, 127, 40, 1},
    {"Anlage N (Ehefrau)", 2, 127, 40, 1},
    {"Anlage SO (Stpfl./Ehemann)", 2, 66, 19, 1},
    {"Anlage SO (Ehefrau)", 2, 66, 19, 1},
    {"Anlage V", 2, 198, 36, 25},
    {"Anlage VA", 2, 66, 1, 1},
    {"Anlage VL (Stpfl./Ehemann)", 1, 30, 1, 1},
    {"Anlage VL (Ehefrau)", 1, 30, 1, 1},
    {"MAXFORM", 2, 100, 99, 1},
};

TEST(FormularKatalog, HasFifteenKindsAndTheEndRow) {
    ASSERT_EQ(FormularKatalog.size(), std::size(kErwartet));
    EXPECT_EQ(quastor::kMaxForm, 15);
    EXPECT_EQ(quastor::kAnzahlFormularArten, 15);
}

TEST(FormularKatalog, EveryRowAsPrinted) {
    for (std::size_t i = 0; i < std::size(kErwartet); ++i) {
        SCOPED_TRACE(kErwartet[i].name);
        const auto& z = FormularKatalog[i];
        EXPECT_EQ(z.FormID, static_cast<int>(i));
        EXPECT_EQ(std::string(z.Name), kErwartet[i].name);
        EXPECT_EQ(z.Seiten, kErwartet[i].seiten);
        EXPECT_EQ(z.NumFeld, kErwartet[i].felder);
        EXPECT_EQ(z.NumBox, kErwartet[i].boxen);
        EXPECT_EQ(z.MaxExemplare, kErwartet[i].max);
        EXPECT_EQ(z.GruppenMaske, 1);
    }
}

TEST(FormularKatalog, KindsOutsideTheTableGiveTheEndRow) {
    EXPECT_EQ(quastor::KatalogZeile(-1).FormID, 15);
    EXPECT_EQ(quastor::KatalogZeile(99).FormID, 15);
    EXPECT_EQ(quastor::KatalogZeile(11).FormID, 11);
}

} // namespace
