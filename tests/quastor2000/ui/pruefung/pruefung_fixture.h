#pragma once

#include "quastor2000/engine/project.h"
#include "quastor2000/engine/struct_table.h"
#include "quastor2000/ui/pruefung/pruefung.h"
#include "tests/support/recording_services.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace testing_support {

// A form of a kind whose class is not built yet: the given fields (id, type) and boxes on its
// first page.
class PruefFormular : public quastor::STRUCT_TABLE {
public:
    struct Feld {
        std::string kenn;
        std::string typ;
    };
    PruefFormular(int art, std::vector<Feld> felder, std::vector<std::string> boxen);
    int DefiniereFelder() override;
    int DefiniereBoxen() override;
    // Slot 6 runs the installed recalculation, if any.
    int Berechne(const std::string& kenn) override { return berechne ? berechne(kenn) : 0; }

    std::function<int(const std::string&)> berechne;

private:
    std::vector<Feld> felder_;
    std::vector<std::string> boxen_;
};

// What the check asked of the window, with the number of messages shown by then.
class AufzeichnendesFenster : public quastor::PruefungsFenster {
public:
    explicit AufzeichnendesFenster(const RecordingServices& dienste) : dienste_(dienste) {}
    void NeuZeichnen() override { ++neuZeichnen; }
    void CaretAnsFeldende(int n) override {
        caretFelder.push_back(n);
        meldungenBeimCaret.push_back(dienste_.messages.size());
    }

    int neuZeichnen = 0;
    std::vector<int> caretFelder;
    std::vector<std::size_t> meldungenBeimCaret;

private:
    const RecordingServices& dienste_;
};

// A new project of the program (the real Mantelbogen as head and current form), its messages
// recorded, both check registers empty.
class PruefungTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The current form.
    quastor::STRUCT_TABLE& Form() { return *projekt->Aktuell; }
    // The index of a field (box) of the current form; the test fails when there is none.
    int Feld(const std::string& kenn);
    int Box(const std::string& kenn);
    void Setze(const std::string& kenn, const std::string& text);
    void Kreuz(const std::string& kenn, int zustand);
    // Makes a test form current (the project keeps its own ring).
    void NimmTestformular(int art, std::vector<PruefFormular::Feld> felder, std::vector<std::string> boxen);
    // The texts of the messages shown so far.
    std::vector<std::string> Meldungen() const { return dienste.texts(); }

    RecordingServices dienste;
    TempDir benutzer;
    std::unique_ptr<quastor::Project> projekt;
    std::unique_ptr<PruefFormular> testformular;
};

} // namespace testing_support
