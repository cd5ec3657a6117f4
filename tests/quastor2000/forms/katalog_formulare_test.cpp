#include "quastor2000/engine/katalog.h"
#include "quastor2000/engine/tabellen_formular.h"
#include "quastor2000/forms/formulare.h"

#include <gtest/gtest.h>

#include <memory>

// The catalog sizes every form object's field and box arrays and its pages; each form's tables must
// fill exactly that, or fields go missing (too small) or hang empty (too large).
namespace {

using quastor::FormularDefinition;
using quastor::FormularKatalogZeile;
using quastor::TabellenFormular;

TEST(KatalogUndFormulare, EveryKindsTablesFillTheCatalogsArraysAndPages) {
    for (int art = 0; art < quastor::kAnzahlFormularArten; ++art) {
        SCOPED_TRACE(art);
        const std::unique_ptr<quastor::STRUCT_TABLE> form = quastor::ErzeugeFormularKlasse(art);
        const auto* tabellen = dynamic_cast<const TabellenFormular*>(form.get());
        ASSERT_NE(tabellen, nullptr);
        const FormularDefinition& d = tabellen->Definition();
        const FormularKatalogZeile& zeile = quastor::KatalogZeile(art);

        EXPECT_EQ(static_cast<int>(d.felder.size()) + 1, zeile.NumFeld);
        // The Mantelbogen's catalog row keeps one box more than its form defines.
        const int freieBoxen = art == 0 ? 1 : 0;
        EXPECT_EQ(static_cast<int>(d.boxen.size()) + 1 + freieBoxen, zeile.NumBox);
        EXPECT_EQ(static_cast<int>(d.seiten.size()), zeile.Seiten);
        ASSERT_EQ(static_cast<int>(d.feldSeitenenden.size()), zeile.Seiten);
        EXPECT_EQ(d.feldSeitenenden.back(), zeile.NumFeld);
        if (!d.boxSeitenenden.empty()) {
            EXPECT_EQ(static_cast<int>(d.boxSeitenenden.size()), zeile.Seiten);
            EXPECT_EQ(d.boxSeitenenden.back() + freieBoxen, zeile.NumBox);
        }
    }
}

} // namespace
