/*
 * Tests a project with several copies of form 11 by filling them, saving to a temporary file,
 * opening that file in a new project and comparing. The project under test is also reachable
 * through a global pointer, and the password and the form catalog are global too. Replacing a
 * project therefore means destroying the old one, resetting the global state, creating the new one
 * and setting the pointer, in that order.
 */
#include "quastor2000/engine/globale.h"
#include "quastor2000/engine/katalog.h"
#include "quastor2000/engine/project.h"
#include "quastor2000/engine/stammdaten.h"
#include "quastor2000/forms/v_zuv_v.h"
#include "tests/quastor2000/forms/projekt_umgebung.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

namespace {

// A project of the program holding several properties, each on its own Anlage V.
class AnlageVProjektTest : public testing_support::ProjektUmgebung<> {
protected:
    void SetUp() override {
        ProjektUmgebung::SetUp();
        projekt = std::make_unique<quastor::Project>(1);
        quastor::AktuellesProjekt = projekt.get();
    }
    void TearDown() override {
        // The project goes first, while the environment set up by the base class still exists.
        projekt.reset();
        ProjektUmgebung::TearDown();
    }

    int Nummer(const quastor::STRUCT_TABLE& form, const char* kenn) const {
        return form.FindFeldNummerByKenn(kenn, form.AnzahlFelder);
    }

    // Three properties with entries, recalculated results, ticked boxes and the header.
    void Fuelle() {
        quastor::STRUCT_TABLE& mantel = *projekt->Kopf;
        mantel.SetFeldText(6, "Müller");
        mantel.SetFeldText(19, "Schäfer");
        mantel.SetFeldText(3, "123/456/78901");
        // Must come before the loop: it passes the names from the cover form to the master data,
        // from which FuelleKopfdaten fills each copy's header.
        mantel.SichereStammdaten();
        // The third text contains a line break, which comes back from the file as two underscores.
        const char* lagen[] = {"Bonn, Hauptstraße 1", "Köln, Ring 7", "Ahrweiler, Am Markt 3\r\nHinterhaus"};
        for (int i = 0; i < 3; ++i) {
            quastor::STRUCT_TABLE& v = *NeuesExemplar(*projekt, 11);
            v.FuelleKopfdaten();
            v.SetFeldText(4, lagen[i]);
            v.SetFeldText(5, "01.07.1995");
            v.SetFeldText(Nummer(v, "1070020101"), std::to_string(6000 * (i + 1)));
            v.SetFeldText(Nummer(v, "1070340201"), "4000");
            v.SetFeldText(Nummer(v, "1070340411"), "12");
            v.SetFeldText(Nummer(v, "1070340412"), "5");
            v.SetFeldText(Nummer(v, "1070560101"), std::string(400, 'x')); // a long free text
            // The tests later expect 482, which is 4000 at 12.05 percent, the 12 and the 5 being
            // entered in separate fields, and 3518, which is 4000 - 482. Fuelle types in neither
            // of them.
            v.Berechne("1070340201");
            v.SetBoxWert(1, 1);
            // A different box for each copy, so that values swapped between copies would be
            // noticed.
            v.SetBoxWert(2 + i, 1);
            v.SetBoxWert(35, 1);
        }
        projekt->SetModified(true);
    }
    // The project reopened from the file, in place of the open one.
    void Wiederoeffnen(const std::filesystem::path& pfad) {
        // Released explicitly, because assigning the new project directly would construct it while
        // the old one still existed.
        projekt.reset();
        quastor::ProjektZustandZuruecksetzen();
        projekt = std::make_unique<quastor::Project>(1);
        quastor::AktuellesProjekt = projekt.get();
        ASSERT_TRUE(projekt->Oeffne(pfad));
    }

    testing_support::TempDir ordner;
    std::unique_ptr<quastor::Project> projekt;
};

TEST_F(AnlageVProjektTest, SeveralExemplarsSaveAndOpenBackUnchanged) {
    for (const char* passwort : {"", "geheim1"}) {
        SCOPED_TRACE(*passwort ? "protected" : "plain");
        Fuelle();
        const std::string vorher = projekt->ProjektText("x");
        // Set before saving and left in place for reopening, since neither call takes a password
        // as an argument.
        quastor::AktuellesPasswort = passwort;
        const auto pfad = ordner.file(std::string(*passwort ? "geschuetzt" : "klar") + ".00");
        ASSERT_TRUE(projekt->Speichere(pfad));
        const std::string bytes = testing_support::readBytes(pfad);
        // The street name must be readable in the plain file and absent from the protected one.
        // The literal is split because the e would otherwise be read as another hex digit of the
        // escape.
        EXPECT_EQ(bytes.find("Hauptstra\xDF"
                             "e") == std::string::npos,
                  *passwort != 0);
        Wiederoeffnen(pfad);
        EXPECT_EQ(projekt->ProjektText("x"), vorher);
        EXPECT_EQ(quastor::FormularKatalog[11].OffeneExemplare, 3);
        const auto formulare = projekt->Formulare();
        ASSERT_EQ(formulare.size(), 4u);
        for (int i = 0; i < 3; ++i) {
            // Slot 0 is the cover form, so copy i is found at i + 1, while Exemplar itself counts
            // from 0.
            quastor::STRUCT_TABLE& v = *formulare[static_cast<std::size_t>(i) + 1];
            EXPECT_NE(dynamic_cast<quastor::V_ZUV_V*>(&v), nullptr);
            EXPECT_EQ(v.Exemplar, i);
            EXPECT_EQ(v.GetFeldText(1), "Müller");
            EXPECT_EQ(v.GetFeldText(2), "Schäfer");
            EXPECT_EQ(v.GetFeldText(Nummer(v, "1070020601")), std::to_string(6000 * (i + 1)));
            EXPECT_EQ(v.GetFeldText(Nummer(v, "1070340501")), "482");
            EXPECT_EQ(v.GetFeldText(Nummer(v, "1070150101")), "3518");
            EXPECT_EQ(v.GetFeldText(Nummer(v, "1070560101")), std::string(400, 'x'));
            EXPECT_EQ(v.GetBoxWert(2 + i), 1);
            EXPECT_EQ(v.GetBoxWert(35), 1);
        }
        EXPECT_EQ(formulare[3]->GetFeldText(4), "Ahrweiler, Am Markt 3__Hinterhaus");
        EXPECT_TRUE(dienste.messages.empty());
        // A fresh project for the next round.
        quastor::AktuellesPasswort.clear();
        // Without a new project the next round would add its three copies to those just opened,
        // and the counts of 3 and 4 would no longer hold.
        projekt.reset();
        quastor::ProjektZustandZuruecksetzen();
        projekt = std::make_unique<quastor::Project>(1);
        quastor::AktuellesProjekt = projekt.get();
    }
}

TEST_F(AnlageVProjektTest, TwentyFiveExemplarsEachWithItsOwnPages) {
    for (int i = 0; i < 25; ++i) {
        quastor::STRUCT_TABLE& v = *NeuesExemplar(*projekt, 11);
        v.SetFeldText(4, "Objekt " + std::to_string(i + 1));
    }
    const auto pfad = ordner.file("viele.00");
    ASSERT_TRUE(projekt->Speichere(pfad));
    Wiederoeffnen(pfad);
    const auto formulare = projekt->Formulare();
    ASSERT_EQ(formulare.size(), 26u);
    EXPECT_EQ(quastor::FormularKatalog[11].OffeneExemplare, 25);
    for (int i = 0; i < 25; ++i) {
        EXPECT_EQ(formulare[static_cast<std::size_t>(i) + 1]->GetFeldText(4),
                  "Objekt " + std::to_string(i + 1));
    }
    // The form menu reaches page 2 of the last exemplar.
    const int kommando = quastor::Project::GetFormularKommando(11, 24, 1);
    EXPECT_TRUE(quastor::Project::IsFormularKommando(kommando));
    ASSERT_TRUE(projekt->SelectFormularByKommando(kommando));
    EXPECT_EQ(projekt->Aktuell, formulare[25]);
    EXPECT_EQ(projekt->Aktuell->AktuelleSeite, 1);
    EXPECT_EQ(projekt->GetStatusText(), "Formular Anlage V - 25. Exemplar - Seite 2 von 2");
}

} // namespace
