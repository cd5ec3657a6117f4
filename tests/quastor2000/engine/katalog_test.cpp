/*
 * Pins the table of form kinds: its size, the rules its rows keep and the figures of sampled rows.
 * A row's index is its kind, and the row named MAXFORM both closes the table and answers for kinds
 * outside it.
 */
#include "quastor2000/engine/katalog.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using quastor::FormularKatalog;

namespace {

// The rows up to and including the end row "MAXFORM", counted by walking the table.
std::size_t ZeilenBisEndzeile() {
    std::size_t n = 0;
    for (const auto& z : FormularKatalog) {
        ++n;
        // The null test comes first because a std::string must not be built from a null pointer.
        // Without an end row the walk would run through and n would be the table size.
        if (z.Name && std::string(z.Name) == "MAXFORM") {
            break;
        }
    }
    return n;
}

TEST(FormularKatalog, HasFifteenKindsAndTheEndRow) {
    EXPECT_EQ(ZeilenBisEndzeile(), 16u);
    EXPECT_EQ(quastor::kMaxForm, 15);
    EXPECT_EQ(quastor::kAnzahlFormularArten, 15);
}

TEST(FormularKatalog, EveryRowHoldsItsOwnKindAUniqueNameAndFitsTheCommandRange) {
    std::set<std::string> namen;
    for (std::size_t i = 0; i < FormularKatalog.size(); ++i) {
        const auto& z = FormularKatalog[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(z.FormID, static_cast<int>(i));
        ASSERT_NE(z.Name, nullptr);
        // insert reports false for a name already in the set, so a duplicate name fails here.
        EXPECT_TRUE(namen.insert(z.Name).second) << z.Name;
        EXPECT_GE(z.Seiten, 1);
        EXPECT_GE(z.NumFeld, 1);
        EXPECT_GE(z.NumBox, 1);
        // Kind 11 reaches the limit exactly: 2 pages times 25 exemplars make 50.
        EXPECT_LE(z.Seiten * z.MaxExemplare, 50) << "every page of every exemplar has a command id";
        EXPECT_EQ(z.GruppenMaske, 1);
    }
}

// Rows as the printed table gives them: kind, name, pages, fields, boxes, maximum exemplars.
TEST(FormularKatalog, SampledRowsAsPrinted) {
    const struct {
        int art;
        const char* name;
        int seiten, felder, boxen, max;
    } faelle[] = {
        {0, "ESt 1 A", 4, 158, 60, 1},       {2, "Anlage AUS (Ehefrau)", 2, 136, 7, 1},
        {3, "Anlage FW", 2, 82, 24, 9},      {5, "Anlage KAP", 1, 100, 1, 1},
        {6, "Anlage Kinder", 2, 167, 90, 3}, {9, "Anlage SO (Stpfl./Ehemann)", 2, 66, 19, 1},
        {11, "Anlage V", 2, 198, 36, 25},    {14, "Anlage VL (Ehefrau)", 1, 30, 1, 1},
        {15, "MAXFORM", 2, 100, 99, 1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const auto& z = FormularKatalog[static_cast<std::size_t>(f.art)];
        EXPECT_EQ(std::string(z.Name), f.name);
        EXPECT_EQ(z.Seiten, f.seiten);
        EXPECT_EQ(z.NumFeld, f.felder);
        EXPECT_EQ(z.NumBox, f.boxen);
        EXPECT_EQ(z.MaxExemplare, f.max);
    }
}

TEST(FormularKatalog, KindsOutsideTheTableGiveTheEndRow) {
    // One value below the first row and one far above the last; the plain cast used in the sampled
    // test would index out of range for both.
    EXPECT_EQ(quastor::KatalogZeile(-1).FormID, 15);
    EXPECT_EQ(quastor::KatalogZeile(99).FormID, 15);
    EXPECT_EQ(quastor::KatalogZeile(11).FormID, 11);
}

} // namespace
