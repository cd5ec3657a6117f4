#include "quastor2000/engine/globale.h"
#include "quastor2000/engine/katalog.h"
#include "quastor2000/engine/project.h"
#include "tests/quastor2000/forms/projekt_umgebung.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>

// A project holding every form class at the most exemplars its kind allows (three at most), every
// field filled and every second box ticked, comes back from its file exactly, plain and protected.
namespace {

using Inhalt = std::map<std::tuple<int, int, std::string>, std::string>;

class ProjektFormulareTest : public testing_support::ProjektUmgebung<::testing::TestWithParam<std::string>> {
protected:
    void SetUp() override {
        ProjektUmgebung::SetUp();
        quastor::AktuellesPasswort = GetParam();
    }

    // A text for field n of a form: digits for number and date fields, letters otherwise, as long
    // as the field takes (at most 12 characters).
    static std::string Text(const quastor::STRUCT_TABLE& form, int n) {
        const quastor::STRUCT_FELD* f = form.Feld(n);
        const char typ = f->Typ.empty() ? 'C' : f->Typ[0];
        const int laenge = std::min(f->Kapazitaet > 0 ? f->Kapazitaet : 12, 12);
        std::string text;
        for (int i = 0; i < laenge; ++i) {
            const int z = (form.Art * 7 + form.Exemplar * 3 + n + i) % 10;
            text += typ == 'C' ? (i == 1 ? std::string("ü") : std::string(1, static_cast<char>('a' + z)))
                               : std::string(1, static_cast<char>('0' + z));
        }
        return text;
    }

    static Inhalt Lies(const quastor::Project& projekt) {
        Inhalt inhalt;
        for (const quastor::STRUCT_TABLE* form : projekt.Formulare()) {
            for (int n = 1; n <= form->GetLetztesFeld(); ++n) {
                inhalt[{form->Art, form->Exemplar, form->GetFeldKenn(n)}] = form->GetFeldText(n);
            }
            for (int n = 1; n <= form->GetLetzteBox(); ++n) {
                inhalt[{form->Art, form->Exemplar, "box " + form->GetBoxKenn(n)}] =
                    std::to_string(form->GetBoxWert(n));
            }
        }
        return inhalt;
    }

    testing_support::TempDir ordner;
};

TEST_P(ProjektFormulareTest, EveryFormComesBackFromItsFile) {
    const std::string pfad = (ordner.path() / "alle.00").string();
    Inhalt vorher;
    {
        quastor::Project projekt(1);
        quastor::AktuellesProjekt = &projekt;
        for (int art = 1; art < quastor::kAnzahlFormularArten; ++art) {
            const int anzahl = std::min(quastor::KatalogZeile(art).MaxExemplare, 3);
            for (int e = 0; e < anzahl; ++e) {
                ASSERT_NE(NeuesExemplar(projekt, art), nullptr);
            }
        }
        for (quastor::STRUCT_TABLE* form : projekt.Formulare()) {
            for (int n = 1; n <= form->GetLetztesFeld(); ++n) {
                form->SetFeldText(n, Text(*form, n));
            }
            for (int n = 1; n <= form->GetLetzteBox(); n += 2) {
                form->SetBoxWert(n, 1);
            }
        }
        // A write brings every header in line with the master data of the Mantelbogen and every
        // derived field up to date with the entries.
        projekt.Kopf->SichereStammdaten();
        for (quastor::STRUCT_TABLE* form : projekt.Formulare()) {
            if (form != projekt.Kopf) {
                form->FuelleKopfdaten();
            }
        }
        projekt.ErklaerungBerechnen();
        vorher = Lies(projekt);
        EXPECT_GE(vorher.size(), 157u + 58u + 29u * 2 + 65u); // at least the forms of today
        ASSERT_TRUE(projekt.Speichere(pfad)) << projekt.LetzterFehler();
    }
    quastor::ProjektZustandZuruecksetzen();
    quastor::Project projekt(1);
    quastor::AktuellesProjekt = &projekt;
    ASSERT_TRUE(projekt.Oeffne(pfad));
    EXPECT_EQ(Lies(projekt), vorher);
    EXPECT_EQ(dienste.texts(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(KlarUndGeschuetzt, ProjektFormulareTest, ::testing::Values("", "geheim7"),
                         [](const auto& info) { return info.param.empty() ? "Plain" : "Protected"; });

} // namespace
