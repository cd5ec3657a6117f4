// A declaration holding both copies of the Anlage N and three Anlagen Kinder goes to its project
// file and comes back the same, plain and protected.
#include "quastor2000/engine/globale.h"
#include "quastor2000/engine/katalog.h"
#include "quastor2000/engine/project.h"
#include "quastor2000/forms/v_zuv_ki.h"
#include "quastor2000/forms/v_zuv_n.h"
#include "tests/quastor2000/forms/projekt_umgebung.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

namespace {

// The parameter is the password under which the project is saved. The helpers address entries and
// boxes by id, since the Kinder ids carry the child's number as their first digit.
class ProjektMitAnlagenNUndKinder
    : public testing_support::ProjektUmgebung<::testing::TestWithParam<const char*>> {
protected:
    static void Setze(quastor::STRUCT_TABLE& form, const std::string& kenn, const std::string& text) {
        const int n = form.FindFeldNummerByKenn(kenn, form.AnzahlFelder);
        // A number of 0 or less means that the form lacks the id. The assertion leaves only this
        // helper, so the test fails but runs on with the entry unset.
        ASSERT_GT(n, 0) << kenn;
        form.SetFeldTextLang(n, text);
    }
    static void Kreuze(quastor::STRUCT_TABLE& form, const std::string& kenn) {
        const int b = form.FindBoxNummerByKenn(kenn, form.AnzahlBoxen);
        ASSERT_GT(b, 0) << kenn;
        form.SetBoxWert(b, 1);
    }
    static std::string Text(const quastor::STRUCT_TABLE& form, const std::string& kenn) {
        return form.GetFeldText(form.FindFeldNummerByKenn(kenn, form.AnzahlFelder));
    }

    testing_support::TempDir ordner;
};

// The test runs once for each value. The umlaut in the second takes a password beyond ASCII
// through both saving and opening.
INSTANTIATE_TEST_SUITE_P(OhneUndMitPasswort, ProjektMitAnlagenNUndKinder, ::testing::Values("", "geheimä1"));

TEST_P(ProjektMitAnlagenNUndKinder, SavedAndOpenedWithTheSameContents) {
    const auto pfad = ordner.path() / "familie.00";
    std::string vorher;
    {
        // The scope destroys this project before the state is reset, so the second project gets
        // its contents from the file alone.
        quastor::Project projekt(1);
        quastor::AktuellesProjekt = &projekt;
        // The order of creation is the order expected after opening: the Mantelbogen at 0, his N
        // at 1, the three Kinder at 2 to 4, her N at 5. It does not follow the kind numbers, so a
        // file read back sorted by kind would fail.
        quastor::STRUCT_TABLE* nMann = NeuesExemplar(projekt, 7);
        quastor::STRUCT_TABLE* kinder[3] = {NeuesExemplar(projekt, 6), NeuesExemplar(projekt, 6),
                                            NeuesExemplar(projekt, 6)};
        quastor::STRUCT_TABLE* nFrau = NeuesExemplar(projekt, 8);
        Setze(*nMann, "1020020101", "45000");
        Setze(*nMann, "1020350101", "Musterstadt, Hauptstraße 1");
        Setze(*nMann, "1020350211", "0101");
        Setze(*nMann, "1020560301", "120");
        Setze(*nMann, "1020560412", "52");
        // The result expected in 1020560501 is 63, which fits 120 times 0.52, or 62.40, taken up
        // to the next whole number.
        nMann->Berechne("1020560412");
        Kreuze(*nMann, "1020330101");
        Kreuze(*nMann, "1020570201");
        Setze(*nFrau, "1020020101", "30000");
        Setze(*nFrau, "1020220101", "Elternzeit vom 1.3. bis 31.12.");
        Kreuze(*nFrau, "1020280201");
        const char* const vornamen[3][4] = {
            {"Anna", "Ben", "Clara", "David"}, {"Emil", "Frieda", "Gustav", "Hanna"}, {"Ida", "", "", ""}};
        for (int e = 0; e < 3; ++e) {
            for (int kind = 1; kind <= 4; ++kind) {
                const std::string ziffer(1, static_cast<char>('0' + kind));
                // An empty name leaves the child's whole block blank, so the third exemplar holds
                // one child and three untouched blocks.
                if (vornamen[e][kind - 1][0] == '\0') {
                    continue;
                }
                Setze(*kinder[e], ziffer + "050010101", vornamen[e][kind - 1]);
                // Day and month are made from child and exemplar, so that no two children share a
                // date: child 3 of the second exemplar (e = 1) gets "03021995".
                Setze(*kinder[e], ziffer + "050070101",
                      "0" + std::to_string(kind) + "0" + std::to_string(e + 1) + "1995");
                Setze(*kinder[e], ziffer + "050480612", "3112");
                Kreuze(*kinder[e], ziffer + "050130101");
                Kreuze(*kinder[e], ziffer + "050450401");
            }
        }
        Kreuze(*kinder[1], "1050620101");
        // Checks the result before saving, so that a wrong calculation is not taken for a fault of
        // the file.
        EXPECT_EQ(Text(*nMann, "1020560501"), "63");
        vorher = projekt.ProjektText("x");
        // Set after the snapshot and just before saving; it is not set again before opening.
        quastor::AktuellesPasswort = GetParam();
        ASSERT_TRUE(projekt.Speichere(pfad));
    }
    quastor::ProjektZustandZuruecksetzen();
    quastor::Project projekt(1);
    quastor::AktuellesProjekt = &projekt;
    ASSERT_TRUE(projekt.Oeffne(pfad));
    EXPECT_EQ(projekt.ProjektText("x"), vorher);
    EXPECT_TRUE(dienste.messages.empty());
    EXPECT_EQ(projekt.AnzahlFormulare, 6);
    // These counts have to come from opening the file, since only the first project's forms were
    // counted by NeuesExemplar.
    EXPECT_EQ(quastor::FormularKatalog[6].OffeneExemplare, 3);
    EXPECT_EQ(quastor::FormularKatalog[7].OffeneExemplare, 1);
    EXPECT_EQ(quastor::FormularKatalog[8].OffeneExemplare, 1);
    const auto formulare = projekt.Formulare();
    ASSERT_EQ(formulare.size(), 6u);
    ASSERT_NE(dynamic_cast<quastor::V_ZUV_N_M*>(formulare[1]), nullptr);
    ASSERT_NE(dynamic_cast<quastor::V_ZUV_N_F*>(formulare[5]), nullptr);
    for (int e = 0; e < 3; ++e) {
        ASSERT_NE(dynamic_cast<quastor::V_ZUV_KI*>(formulare[static_cast<std::size_t>(e) + 2]), nullptr);
        // Exemplars are numbered from 0 within their kind, while the position in the list starts
        // at 2 for the first of them.
        EXPECT_EQ(formulare[static_cast<std::size_t>(e) + 2]->Exemplar, e);
    }
    EXPECT_EQ(Text(*formulare[1], "1020560501"), "63");
    EXPECT_EQ(Text(*formulare[1], "1020350101"), "Musterstadt, Hauptstraße 1");
    EXPECT_EQ(Text(*formulare[5], "1020020101"), "30000");
    // Position 3 is the second Kinder exemplar, the only one with the extra box 1050620101 ticked.
    const quastor::STRUCT_TABLE& zweite = *formulare[3];
    EXPECT_EQ(Text(zweite, "4050010101"), "Hanna");
    EXPECT_EQ(Text(zweite, "3050070101"), "03021995");
    EXPECT_EQ(Text(zweite, "4050480612"), "3112");
    EXPECT_EQ(zweite.GetBoxWert(zweite.FindBoxNummerByKenn("4050450401", zweite.AnzahlBoxen)), 1);
    EXPECT_EQ(zweite.GetBoxWert(zweite.FindBoxNummerByKenn("1050620101", zweite.AnzahlBoxen)), 1);
    // The third exemplar had no second child, so the entry must come back empty and not with a
    // name from another exemplar.
    EXPECT_EQ(Text(*formulare[4], "2050010101"), "");
}

} // namespace
