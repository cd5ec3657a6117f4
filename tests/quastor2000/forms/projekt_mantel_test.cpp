/*
 * Checks the Mantelbogen as the head of a project and the pen option that a project carries. One
 * test looks at the head the constructor makes, one sends its entries through the master data and
 * a file and back, and one draws on a recording canvas and reads the pens from its calls. The
 * global pointer to the current project is set wherever saving, opening or drawing may depend on
 * it.
 */
#include "quastor2000/engine/drawproc.h"
#include "quastor2000/engine/drawproc_farben.h"
#include "quastor2000/engine/globale.h"
#include "quastor2000/engine/katalog.h"
#include "quastor2000/engine/option.h"
#include "quastor2000/engine/project.h"
#include "quastor2000/engine/stammdaten.h"
#include "quastor2000/forms/v_zuv_1a.h"
#include "tests/quastor2000/forms/projekt_umgebung.h"
#include "tests/support/recording_canvas.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

namespace {

// A project of the program: the registered form classes, the settings file in a fresh folder.
class ProjektMitFormularenTest : public testing_support::ProjektUmgebung<> {
protected:
    testing_support::TempDir ordner;
};

TEST_F(ProjektMitFormularenTest, TheHeadOfANewProjectIsTheDefinedMantelbogen) {
    quastor::Project projekt(1);
    quastor::STRUCT_TABLE* kopf = projekt.Kopf;
    ASSERT_NE(dynamic_cast<quastor::V_ZUV_1A*>(kopf), nullptr);
    // One entry for each page, so both lists have four, in step with "Seite 1 von 4" below.
    EXPECT_EQ(kopf->FeldEnde, (std::vector<int>{38, 51, 107, 158}));
    EXPECT_EQ(kopf->BoxEnde, (std::vector<int>{11, 30, 33, 59}));
    for (int n = 1; n <= 37; ++n) {
        EXPECT_TRUE(kopf->IsFeldLeer(n)) << n;
    }
    EXPECT_TRUE(dienste.messages.empty()); // no page end exceeds the catalog's counts
    EXPECT_EQ(projekt.GetStatusText(), "Formular ESt 1 A - 1. Exemplar - Seite 1 von 4");
}

TEST_F(ProjektMitFormularenTest, FullLengthMasterDataSurviveSavingAndOpening) {
    const std::string pfad = (ordner.path() / "voll.00").string();
    // Indexed by entry number, so slot 0 stays unused, as does slot 2, which both loops skip.
    std::vector<std::string> texte(38);
    {
        // The inner scope ends the first project before the state is reset and the second one is
        // made.
        quastor::Project projekt(1);
        quastor::AktuellesProjekt = &projekt;
        quastor::STRUCT_TABLE& kopf = *projekt.Kopf;
        for (int n = 1; n <= 37; ++n) {
            if (n == 2) {
                continue;
            }
            const int kapazitaet = kopf.Feld(n)->Kapazitaet;
            std::string text;
            for (int i = 0; i < kapazitaet; ++i) {
                // The letters shift with the entry number: entry 3 begins "äefghä", entry 4
                // "äfghiä". An entry that came back in its neighbour's place would therefore show.
                text += i % 5 == 0 ? std::string("ä") : std::string(1, static_cast<char>('a' + (n + i) % 26));
            }
            kopf.SetFeldText(n, text);
            texte[static_cast<std::size_t>(n)] = text;
        }
        kopf.SichereStammdaten(); // leaving the Mantelbogen
        ASSERT_TRUE(projekt.Speichere(pfad));
    }
    quastor::ProjektZustandZuruecksetzen();
    quastor::Project projekt(1);
    quastor::AktuellesProjekt = &projekt;
    ASSERT_TRUE(projekt.Oeffne(pfad));
    // Fills the entries from the opened master data, so a text cut short there would fail the
    // comparison even if the file held the form's own entry in full.
    projekt.Kopf->FuelleKopfdaten(); // returning to it
    for (int n = 1; n <= 37; ++n) {
        if (n != 2) {
            EXPECT_EQ(projekt.Kopf->GetFeldText(n), texte[static_cast<std::size_t>(n)]) << n;
        }
    }
    EXPECT_EQ(projekt.Stammdaten->Finanzamt(), texte[1]);
    EXPECT_EQ(projekt.Stammdaten->KontoinhaberName(), texte[27]);
}

TEST_F(ProjektMitFormularenTest, ThePenOffsetOfTheOptionsNarrowsPensAndLeavesThePalette) {
    quastor::Project projekt(1);
    // The draw calls are given no project, so this one has to be the current one for its option to
    // reach them.
    quastor::AktuellesProjekt = &projekt;
    (*projekt.Optionen)[quastor::Option::StiftVersatz] = 1;
    testing_support::RecordingCanvas dc;
    quastor::Draw_Linie(dc, 1, 2, 0, 0, 10, 10);
    quastor::Draw_Linie(dc, 1, 0, 0, 0, 10, 10); // never a negative width
    quastor::Draw_Rechteck(dc, 5, 1, 4, 0, 0, 10, 10);
    quastor::Draw_Dreieck(dc, 0, 0, 1, 100, 1);
    ASSERT_EQ(dc.calls.size(), 4u);
    // One step of thickness is 22 units and the offset takes one step off: 2 becomes 1, which is
    // 22, and the rectangle's 4 becomes 3, which is 66. A thickness of 0 stays 0.
    EXPECT_EQ(dc.calls[0].pen.width, 22);
    EXPECT_EQ(dc.calls[1].pen.width, 0);
    EXPECT_EQ(dc.calls[2].pen.width, 66);
    EXPECT_EQ(dc.calls[2].brush.color, quastor::Farbe(5));
    EXPECT_EQ(dc.calls[3].pen.width, 22); // triangles have no offset
}

} // namespace
