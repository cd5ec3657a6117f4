/*
 * Builds and removes the program state that the tests of the input check run in. SetUp installs
 * the recording services and makes a fresh project the current one; the helpers then change fields
 * and boxes by id on whichever form is current. A test form can take that place, but it belongs to
 * the fixture and not to the project, which decides the order in TearDown.
 */
#include "tests/quastor2000/ui/pruefung/pruefung_fixture.h"

#include "platform/core/directories.h"
#include "quastor2000/engine/dienste.h"
#include "quastor2000/engine/globale.h"
#include "quastor2000/engine/katalog.h"
#include "quastor2000/forms/formulare.h"

namespace testing_support {

PruefFormular::PruefFormular(int art, std::vector<Feld> felder, std::vector<std::string> boxen)
    : STRUCT_TABLE(art), felder_(std::move(felder)), boxen_(std::move(boxen)) {}

int PruefFormular::DefiniereFelder() {
    for (std::size_t i = 0; i < felder_.size(); ++i) {
        // Rows are 820 high and touch: field 0 spans 1000 to 1820, field 1 spans 1820 to 2640.
        // They are stored at i + 1 because index 0 means "not found" in the lookups below.
        const int y = 1000 + 820 * static_cast<int>(i);
        Felder[i + 1].Definiere(felder_[i].kenn, felder_[i].typ, 0, 20, 0, 1450, y, 9000, y + 820);
    }
    const int ende = static_cast<int>(felder_.size()) + 1;
    for (int p = 0; p < Seiten; ++p) {
        SetFeldSeitenende(ende);
    }
    return ende;
}

int PruefFormular::DefiniereBoxen() {
    for (std::size_t i = 0; i < boxen_.size(); ++i) {
        Boxen[i + 1].Definiere(boxen_[i], 10000, 1820 + 820 * static_cast<int>(i), 5);
    }
    const int ende = static_cast<int>(boxen_.size()) + 1;
    for (int p = 0; p < Seiten; ++p) {
        SetBoxSeitenende(ende);
    }
    return ende;
}

void PruefungTest::SetUp() {
    quastor::ProgrammZustandZuruecksetzen();
    quastor::SetzeDienste(&dienste);
    quastor::RegistriereFormulare();
    platform::setUserDirectoryOverride(benutzer.path());
    projekt = std::make_unique<quastor::Project>(1);
    quastor::AktuellesProjekt = projekt.get();
    dienste.messages.clear();
}

void PruefungTest::TearDown() {
    // Aktuell may still point at the test form, which the project does not own, so it returns to
    // the head before the project is destroyed.
    projekt->Aktuell = projekt->Kopf;
    projekt.reset();
    testformular.reset();
    quastor::ProgrammZustandZuruecksetzen();
    platform::setUserDirectoryOverride(std::nullopt);
}

int PruefungTest::Feld(const std::string& kenn) {
    const int n = Form().FindFeldNummerByKenn(kenn, Form().AnzahlFelder);
    // EXPECT records the failure but lets the test go on, so the caller then works with index 0.
    EXPECT_NE(n, 0) << kenn;
    return n;
}

int PruefungTest::Box(const std::string& kenn) {
    const int n = Form().FindBoxNummerByKenn(kenn, Form().AnzahlBoxen);
    EXPECT_NE(n, 0) << kenn;
    return n;
}

void PruefungTest::Setze(const std::string& kenn, const std::string& text) {
    Form().SetFeldText(Feld(kenn), text);
}

void PruefungTest::Kreuz(const std::string& kenn, int zustand) {
    Form().SetBoxWert(Box(kenn), zustand);
}

void PruefungTest::NimmTestformular(int art, std::vector<PruefFormular::Feld> felder,
                                    std::vector<std::string> boxen) {
    testformular = std::make_unique<PruefFormular>(art, std::move(felder), std::move(boxen));
    testformular->DefiniereFelder();
    testformular->DefiniereBoxen();
    projekt->Aktuell = testformular.get();
}

} // namespace testing_support
