#include "quastor2000/engine/dienste.h"
#include "quastor2000/engine/globale.h"
#include "quastor2000/engine/katalog.h"
#include "quastor2000/engine/project.h"
#include "quastor2000/forms/formulare.h"
#include "tests/quastor2000/forms/projekt_umgebung.h"
#include "tests/support/recording_services.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

// The whole recalculation of a form and of the declaration: every derived field brought up to
// date from the entries, as leaving each field would, before the declaration is written.
namespace {

using quastor::STRUCT_TABLE;

constexpr const char* kErgebnisHinweis = "#Ergebnisfeld#";

// Every field of a defined form filled: the fields the user types into with a number of their own
// (cut to the field), the result fields with a stale value.
void FuelleMitEintraegen(STRUCT_TABLE& form) {
    for (int n = 1; n < form.AnzahlFelder; ++n) {
        const quastor::STRUCT_FELD* feld = form.Feld(n);
        if (feld == nullptr || feld->Kenn.empty()) {
            continue;
        }
        const std::string zahl = std::to_string(100 + (37 * n) % 900);
        if (feld->Hinweis == kErgebnisHinweis || feld->Kapazitaet == 0) {
            form.SetFeldTextLang(n, "7");
        } else {
            form.SetFeldText(n, zahl);
        }
    }
}

class GanzeFormRechnung : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        quastor::ProgrammZustandZuruecksetzen();
        quastor::SetzeDienste(&dienste);
    }
    void TearDown() override { quastor::ProgrammZustandZuruecksetzen(); }

    testing_support::RecordingServices dienste;
};

// One run leaves every result where leaving any field would leave it: the formulas stand in the
// order their results feed one another, so no later run, and no field left afterwards, changes a
// text. The forms without formulas change nothing.
TEST_P(GanzeFormRechnung, OneRunLeavesWhatLeavingEveryFieldLeaves) {
    const std::unique_ptr<STRUCT_TABLE> form = quastor::ErzeugeFormularKlasse(GetParam());
    form->DefiniereFelder();
    form->DefiniereBoxen();
    FuelleMitEintraegen(*form);
    const std::vector<std::string> gefuellt = form->FeldTexte();
    const bool hatFormeln = GetParam() != 4 && GetParam() != 6 && GetParam() < 12;
    EXPECT_EQ(form->BerechneAlles(), hatFormeln);
    EXPECT_EQ(form->FeldTexte() != gefuellt, hatFormeln);
    const std::vector<std::string> berechnet = form->FeldTexte();
    for (int n = 1; n < form->AnzahlFelder; ++n) {
        form->Berechne(form->GetFeldKenn(n));
        ASSERT_EQ(form->FeldTexte(), berechnet) << "leaving " << form->GetFeldKenn(n);
    }
    EXPECT_FALSE(form->BerechneAlles());
}

INSTANTIATE_TEST_SUITE_P(JedeArt, GanzeFormRechnung, ::testing::Range(0, quastor::kAnzahlFormularArten),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Art" + std::to_string(info.param);
                         });

// A declaration whose results were left behind by its entries: written, it carries every result
// of a chain in which totals feed further totals, and the recalculation counts as a change of the
// project only when it changed a value.
class ErklaerungRechnung : public testing_support::ProjektUmgebung<> {
protected:
    void SetUp() override {
        ProjektUmgebung::SetUp();
        projekt = std::make_unique<quastor::Project>(1);
        quastor::AktuellesProjekt = projekt.get();
        v = NeuesExemplar(*projekt, 11);
    }
    void TearDown() override {
        projekt.reset();
        ProjektUmgebung::TearDown();
    }

    void Setze(const char* kenn, const std::string& text) {
        const int n = v->FindFeldNummerByKenn(kenn, v->AnzahlFelder);
        ASSERT_GT(n, 0) << kenn;
        v->SetFeldText(n, text);
    }
    std::string Wert(const char* kenn) const {
        return v->GetFeldText(v->FindFeldNummerByKenn(kenn, v->AnzahlFelder));
    }
    // The field lines "id value" of the Anlage V's block of a written file.
    static std::map<std::string, std::string> FelderDerAnlageV(const std::string& datei) {
        std::map<std::string, std::string> felder;
        const std::size_t anfang = datei.find("Name=Anlage V");
        for (std::size_t pos = datei.find('\n', anfang);
             pos != std::string::npos && pos + 1 < datei.size();) {
            const std::size_t ende = datei.find('\n', pos + 1);
            std::string zeile = datei.substr(pos + 1, ende - pos - 1);
            if (!zeile.empty() && zeile.back() == '\r') {
                zeile.pop_back();
            }
            if (zeile == "[Ende Vordruck]") {
                break;
            }
            const std::size_t blank = zeile.find(' ');
            if (blank != std::string::npos) {
                felder[zeile.substr(0, blank)] = zeile.substr(blank + 1);
            }
            pos = ende;
        }
        return felder;
    }

    testing_support::TempDir ordner;
    std::unique_ptr<quastor::Project> projekt;
    STRUCT_TABLE* v = nullptr;
};

// The rent of line 3 goes into its total and into the totals of lines 12 and 14; the expense of
// line 34 less its non-deductible half goes into line 57, which is copied into line 13, which is
// taken off in line 14. Nothing was recalculated when the entries were made.
TEST_F(ErklaerungRechnung, AWrittenDeclarationCarriesEveryResultOfAChain) {
    Setze("1070020101", "6000");
    Setze("1070340201", "1000");
    Setze("1070340411", "50");
    Setze("1070340412", "00");
    projekt->SetModified(true);
    const std::filesystem::path pfad = ordner.path() / "v.00";
    ASSERT_TRUE(projekt->Speichere(pfad)) << projekt->LetzterFehler();
    const std::map<std::string, std::string> felder = FelderDerAnlageV(testing_support::readBytes(pfad));
    const std::map<std::string, std::string> erwartet = {
        {"1070020601", "6000"}, // line 3
        {"1070340501", "500"},  // line 34, the non-deductible part
        {"1070340601", "500"},  // line 34, the rest
        {"1070570101", "500"},  // line 57
        {"1070150101", "500"},  // line 13, from line 57
        {"1070140101", "6000"}, // line 12
        {"1070160101", "5500"}, // line 14
    };
    for (const auto& [kenn, wert] : erwartet) {
        EXPECT_EQ(felder.count(kenn) ? felder.at(kenn) : std::string("(fehlt)"), wert) << kenn;
    }
    EXPECT_EQ(Wert("1070160101"), "5500"); // what the window shows is what was written
    EXPECT_FALSE(projekt->IsModified());
}

// A command that writes the declaration twice brings it up to date once: its writes carry that
// state, and once it is over every write brings the declaration up to date again.
TEST_F(ErklaerungRechnung, AStateForSeveralWritesIsUpToDateAndEndsWithTheCommand) {
    Setze("1070020101", "6000");
    projekt->SetModified(false);
    const std::filesystem::path sicherung = ordner.path() / "v.00~";
    {
        const quastor::Project::Schreibstand stand(*projekt);
        EXPECT_TRUE(projekt->IsModified()); // the total it wrote is a change
        EXPECT_EQ(Wert("1070020601"), "6000");
        ASSERT_TRUE(projekt->Speichere(sicherung)) << projekt->LetzterFehler();
        EXPECT_EQ(FelderDerAnlageV(testing_support::readBytes(sicherung))["1070020601"], "6000");
        EXPECT_EQ(FelderDerAnlageV(projekt->KlartextInhalt(ordner.path() / "pit.vox"))["1070020601"], "6000");
    }
    Setze("1070020101", "7000");
    const std::filesystem::path pfad = ordner.path() / "v.00";
    ASSERT_TRUE(projekt->Speichere(pfad)) << projekt->LetzterFehler();
    EXPECT_EQ(FelderDerAnlageV(testing_support::readBytes(pfad))["1070020601"], "7000");
    Setze("1070020101", "8000");
    EXPECT_EQ(FelderDerAnlageV(projekt->KlartextInhalt(ordner.path() / "pit.vox"))["1070020601"], "8000");
}

TEST_F(ErklaerungRechnung, TheRecalculationMarksTheProjectModifiedOnlyWhenItChangedAValue) {
    Setze("1070020101", "6000");
    projekt->SetModified(false);
    EXPECT_TRUE(projekt->ErklaerungBerechnen());
    EXPECT_EQ(Wert("1070020601"), "6000");
    EXPECT_TRUE(projekt->IsModified());
    projekt->SetModified(false);
    EXPECT_FALSE(projekt->ErklaerungBerechnen());
    EXPECT_FALSE(projekt->IsModified());
}

} // namespace
