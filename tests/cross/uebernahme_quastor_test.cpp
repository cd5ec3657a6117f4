// A previous-year file written by Quastor2000 is taken over by Kalvo2001.
#include "kalvo2001/data/open_save.h"
#include "quastor2000/engine/katalog.h"
#include "quastor2000/engine/project.h"
#include "quastor2000/forms/formulare.h"
#include "tests/quastor2000/engine/engine_test.h"
#include "tests/support/fake_hauptfenster.h"

#include <gtest/gtest.h>

namespace {

class UebernahmeAusQuastor : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        quastor::RegistriereFormulare();
        vorjahr = std::make_unique<quastor::Project>(1);
    }
    void TearDown() override {
        vorjahr.reset();
        EngineTest::TearDown();
    }

    void SetzeMantelbogen(const std::string& kenn, const std::string& text) {
        quastor::STRUCT_TABLE& mantel = *vorjahr->Kopf;
        const int n = mantel.FindFeldNummerByKenn(kenn, mantel.GetLetztesFeld());
        ASSERT_GT(n, 0) << kenn;
        mantel.SetFeldText(n, text);
    }

    // A declaration of the 2000 program with personal data and an Anlage V.
    void FuelleVorjahr() {
        SetzeMantelbogen("1010020101", "Müller");
        SetzeMantelbogen("1010030101", "Jürgen");
        SetzeMantelbogen("1010040101", "01021960");
        SetzeMantelbogen("1010040201", "03");
        SetzeMantelbogen("1010050101", "Hauptstraße 1");
        SetzeMantelbogen("1019999901", "12/345/67890");
        vorjahr->NewFormular(11);
        ++quastor::FormularKatalog[11].OffeneExemplare;
    }

    void PruefeUebernahme(const kalvo::Projekt& projekt) {
        auto inhalt = [&](const std::string& id) {
            return const_cast<kalvo::Projekt&>(projekt).GetFeldInhaltOhneErzeugen(kalvo::kMantelbogen, 0, 0,
                                                                                  id);
        };
        EXPECT_EQ(inhalt("1010020101"), "Müller");
        EXPECT_EQ(inhalt("1010030101"), "Jürgen");
        EXPECT_EQ(inhalt("1010040101"), "01021960");
        EXPECT_EQ(inhalt("1010040201"), "03");
        EXPECT_EQ(inhalt("_1010040201"), "röm.-kath.");
        EXPECT_EQ(inhalt("1010050101"), "Hauptstraße 1");
        EXPECT_EQ(inhalt("_1010000501"), "12/345/67890");
        EXPECT_TRUE(projekt.FormularSeiteVorhanden(kalvo::kAnlageV, 0, 0));
        EXPECT_FALSE(projekt.FormularSeiteVorhanden(kalvo::kAnlageKAP, 0, 0));
    }

    std::unique_ptr<quastor::Project> vorjahr;
    kalvo::Define define;
    testing_support::FakeHauptfenster fenster;
    kalvo::Projekt projekt{define, fenster};
    kalvo::OpenSave openSave{projekt};
};

} // namespace

TEST_F(UebernahmeAusQuastor, PlainFile) {
    FuelleVorjahr();
    const auto pfad = ordner.file("vorjahr.00");
    ASSERT_TRUE(vorjahr->Speichere(pfad));
    ASSERT_TRUE(openSave.IstVorjahresDatei(pfad));
    ASSERT_TRUE(openSave.Uebernehmen(pfad));
    PruefeUebernahme(projekt);
    EXPECT_TRUE(fenster.dienste.messages.empty());
}

TEST_F(UebernahmeAusQuastor, ProtectedFileWithTheSamePassword) {
    FuelleVorjahr();
    quastor::AktuellesPasswort = "geheimä1";
    const auto pfad = ordner.file("vorjahr.00");
    ASSERT_TRUE(vorjahr->Speichere(pfad));
    EXPECT_FALSE(openSave.IstVorjahresDatei(pfad));

    fenster.passwort = "geheimä2";
    EXPECT_FALSE(openSave.VorjahresPasswortPruefen(pfad));
    EXPECT_FALSE(openSave.UebernehmenVerschluesselt(pfad));
    EXPECT_EQ(projekt.Seiten().size(), 1u);

    fenster.passwort = "geheimä1";
    ASSERT_TRUE(openSave.VorjahresPasswortPruefen(pfad));
    ASSERT_TRUE(openSave.UebernehmenVerschluesselt(pfad));
    PruefeUebernahme(projekt);
}
