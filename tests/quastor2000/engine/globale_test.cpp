/*
 * Checks which program-wide variables survive the closing of a project and which a full program
 * reset clears. Verstelle first moves the state away from its fresh values and publishes a
 * project; the tests then close or reset something and compare. PruefeProjektZustandFrisch covers
 * the project's share of that state and serves both the close and the reset, while the program's
 * own share is checked in the tests themselves.
 */
#include "quastor2000/engine/globale.h"

#include "quastor2000/engine/dienste.h"
#include "quastor2000/engine/drawproc_farben.h"
#include "quastor2000/engine/katalog.h"
#include "quastor2000/engine/project.h"
#include "tests/quastor2000/engine/engine_test.h"

#include <gtest/gtest.h>

namespace {

using namespace quastor;

class GlobaleTest : public testing_support::EngineTest {
protected:
    // Every piece of program-wide state away from its fresh value, as a run leaves it.
    void Verstelle() {
        projekt = std::make_unique<Project>(1);
        AktuellesProjekt = projekt.get();
        projekt->NewFormular(11);
        // NewFormular leaves the count of open exemplars to its caller, so one increment here
        // makes it 1 for kind 11.
        ++KatalogZeile(11).OffeneExemplare;
        AktuellesPasswort = "geheim1";
        PasswortAbbruch = true;
        StartdialogAus = 1;
        StartAktion = 99;
        CaretAktiv = true;
        ProjektGespeichert = true;
        Fehlerliste.fill(1010060101);
        Kreuzliste.fill(1010310101);
        FehlerPunkt = {120, 340};
        ZoomWerte.ZoomX = 2500;
        ZoomWerte.OriginY = 7;
    }
    static void PruefeProjektZustandFrisch() {
        EXPECT_EQ(AktuellesProjekt, nullptr);
        EXPECT_EQ(AktuelleStammDaten, nullptr);
        EXPECT_EQ(AktuellerFileReader, nullptr);
        // The bound is inclusive, so the end row, kind 15, is checked along with kinds 0 to 14.
        for (int art = 0; art <= kMaxForm; ++art) {
            EXPECT_EQ(KatalogZeile(art).OffeneExemplare, 0) << art;
        }
        EXPECT_EQ(Fehlerliste, PruefRegister{});
        EXPECT_EQ(Kreuzliste, PruefRegister{});
        EXPECT_EQ(FehlerPunkt, platform::Point{});
    }

    std::unique_ptr<Project> projekt;
};

TEST_F(GlobaleTest, ClosingTheOpenProjectLeavesNothingOfIt) {
    Verstelle();
    projekt.reset();
    PruefeProjektZustandFrisch();
    // The program's own state stays.
    EXPECT_EQ(AktuellesPasswort, "geheim1");
    EXPECT_TRUE(PasswortAbbruch);
    EXPECT_EQ(StartdialogAus, 1);
    EXPECT_EQ(StartAktion, 99);
    EXPECT_TRUE(CaretAktiv);
    EXPECT_TRUE(ProjektGespeichert);
    EXPECT_EQ(ZoomWerte.ZoomX, 2500);
}

TEST_F(GlobaleTest, ClosingAProjectOfWhichNothingIsPublishedTouchesNothing) {
    Verstelle();
    {
        // Its destructor runs at the closing brace, before the expectations, while the globals
        // point at the other project.
        auto anderes = std::make_unique<Project>(1);
        // The open project's master data and reader are the published ones again.
        AktuelleStammDaten = projekt->Stammdaten.get();
        AktuellerFileReader = projekt->Leser.get();
    }
    EXPECT_EQ(AktuellesProjekt, projekt.get());
    EXPECT_EQ(KatalogZeile(11).OffeneExemplare, 1);
    EXPECT_EQ(Fehlerliste[0], 1010060101u);
}

TEST_F(GlobaleTest, ResettingTheProgramGivesTheStateOfAProgramJustStarted) {
    Verstelle();
    projekt->Stammdaten->Set(Stamm::Nachname, "Müller");
    // The project object is still alive here, so the reset itself has to clear the globals; no
    // destructor has done it.
    ProgrammZustandZuruecksetzen();
    PruefeProjektZustandFrisch();
    EXPECT_EQ(AktuellesPasswort, "");
    EXPECT_FALSE(PasswortAbbruch);
    EXPECT_EQ(StartdialogAus, 0);
    EXPECT_EQ(StartAktion, 0);
    EXPECT_FALSE(CaretAktiv);
    EXPECT_FALSE(ProjektGespeichert);
    // Compared with a fresh ZoomWerteTyp instead of literals, so a changed default needs no edit
    // here.
    EXPECT_EQ(ZoomWerte.ZoomX, ZoomWerteTyp{}.ZoomX);
    EXPECT_EQ(ZoomWerte.OriginY, ZoomWerteTyp{}.OriginY);
    // No password prompt, form factory or services are left installed.
    FragePasswortErneut(1);
    // The flag was false a few lines above: with no prompt installed, asking counts as a cancelled
    // question.
    EXPECT_TRUE(PasswortAbbruch);
    EXPECT_EQ(passwort.versuche.size(), 0u);
    EXPECT_EQ(ErzeugeFormularObjekt(11)->Art, 11);
    EXPECT_EQ(dynamic_cast<testing_support::TestFormular*>(ErzeugeFormularObjekt(11).get()), nullptr);
    ZeigeHinweis("Text", "Titel");
    EXPECT_TRUE(dienste.messages.empty());
}

} // namespace
