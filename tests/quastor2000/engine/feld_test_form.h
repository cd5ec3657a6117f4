#pragma once

#include "quastor2000/engine/drawproc_farben.h"
#include "quastor2000/engine/feld_eingabe.h"
#include "quastor2000/engine/project.h"
#include "quastor2000/engine/struct_table.h"
#include "tests/quastor2000/engine/engine_test.h"
#include "tests/support/recording_canvas.h"

#include <memory>
#include <string>

namespace testing_support {

// A form of kind 3 (2 pages, 81 fields, 23 boxes) whose records the test defines one by one; all
// of them stand on page 0 until `SeitenEnden` says otherwise.
class FeldTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        form = std::make_unique<quastor::STRUCT_TABLE>(3);
        SeitenEnden(1, 1);
    }
    void TearDown() override {
        projekt.reset();
        EngineTest::TearDown();
    }

    // Defines the next field (page units, y downwards) and returns its index.
    int Feld(const std::string& typ, int kapazitaet, int raster = 0, int ausrichtung = 0, int x1 = 1000,
             int y1 = 2000, int x2 = 5000, int y2 = 2600) {
        const int n = ++felder_;
        form->Felder[n].Definiere("10300" + std::to_string(100 + n) + "01", typ, raster, kapazitaet,
                                  ausrichtung, x1, y1, x2, y2);
        SeitenEnden(felder_ + 1, boxen_ + 1);
        return n;
    }
    int Box(int x, int y, int groesse = 5) {
        const int n = ++boxen_;
        form->Boxen[n].Definiere("10300" + std::to_string(100 + n) + "01", x, y, groesse);
        SeitenEnden(felder_ + 1, boxen_ + 1);
        return n;
    }
    void SeitenEnden(int feldEnde, int boxEnde) {
        form->FeldEnde = {feldEnde, feldEnde};
        form->BoxEnde = {boxEnde, boxEnde};
    }
    void Text(int n, const std::string& text) {
        form->SetFeldText(n, text);
        form->Felder[n].Caret = form->Felder[n].Laenge;
    }
    // A project whose options the test can change; it becomes the open project.
    quastor::Option& Optionen() {
        if (!projekt) {
            projekt = std::make_unique<quastor::Project>(1);
            quastor::AktuellesProjekt = projekt.get();
        }
        return *projekt->Optionen;
    }
    bool Eingabe(int n, const quastor::Tastendruck& taste) {
        platform::Point p;
        return form->Eingabe(pixel, n, 0, 0, taste, p);
    }
    bool Tippe(int n, const std::string& zeichen) {
        bool ergebnis = true;
        for (char c : zeichen) {
            ergebnis = Eingabe(n, quastor::Tastendruck::Zeichen(static_cast<unsigned char>(c)));
        }
        return ergebnis;
    }

    std::unique_ptr<quastor::STRUCT_TABLE> form;
    std::unique_ptr<quastor::Project> projekt;
    RecordingCanvas pixel;
    RecordingCanvas seite;

private:
    int felder_ = 0;
    int boxen_ = 0;
};

} // namespace testing_support
