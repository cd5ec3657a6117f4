#pragma once

#include "kalvo2001/checks/plausi.h"
#include "kalvo2001/data/berechnung.h"
#include "kalvo2001/ui/schnittstelle/schnittstellen_hauptfenster.h"
#include "tests/kalvo2001/checks/fakes.h"

#include <filesystem>
#include <string>

namespace testing_support {

// The main window as the outside-module interface sees it: the checks' fake with a real checker
// and calculation, a page gate that passes unless told otherwise, and counters for the window
// operations.
class FakeSchnittstellenFenster : public FakePlausiHauptfenster, public kalvo::SchnittstellenHauptfenster {
public:
    kalvo::TKalvoPlausi& GetPlausi() override { return plausi; }
    kalvo::Berechnung& GetBerechnung() override { return berechnung; }
    // As the window's page gate: the focused field is stored first, and its failed check stops it.
    bool SeitePruefen() override {
        ++seitenPruefungen;
        return AktivesFeldSpeichern() && seiteGut;
    }
    bool AktivesFeldSpeichern() override {
        ++feldGespeichert;
        return feldGut;
    }
    std::filesystem::path Programmverzeichnis() const override { return programmverzeichnis; }
    void UpdateDialogZeigen() override { ++updateDialoge; }
    void Schliessen() override { ++geschlossen; }

    // Fills what the whole-declaration check asks for, so that a run reaches the library.
    void VollstaendigeErklaerung() {
        Personendaten();
        // No Anlage KAP or SO: the boxes of the Anlagen follow the exemplars, the user ticks "none".
        projekt.SetFeldInhalt(kalvo::kMantelbogen, 0, 1, "1010310201", "1");
        projekt.SetFeldInhalt(kalvo::kMantelbogen, 0, 1, "1010320201", "1");
    }

    // The entries of Mantelbogen page 0 that the whole-declaration check asks for.
    void Personendaten() {
        const char* felder[][2] = {
            {"1010000101", "1"},           {"1010000401", "Finanzamt Musterstadt"},
            {"1010000501", "2181508150"},  {"_1010000501", "181/815/08150"},
            {"1010020101", "Muster"},      {"1010030101", "Erika"},
            {"1010040101", "01011970"},    {"1010040201", "EV"},
            {"1010050101", "Hauptstr. 1"}, {"1010060101", "12345"},
            {"1010060201", "Musterstadt"}, {"1010140101", "1234567"},
            {"1010140201", "10010010"},    {"1010150101", "Musterbank"},
        };
        for (const auto& feld : felder) {
            projekt.SetFeldInhalt(kalvo::kMantelbogen, 0, 0, feld[0], feld[1]);
        }
    }

    // An entry as the window stores it when the user leaves the field: the page is calculated.
    void Arbeiten(int formular, int exemplar, int seite, const std::string& id, const std::string& wert) {
        projekt.SetFeldInhalt(formular, exemplar, seite, id, wert);
        berechnung.Berechne(formular, exemplar, seite);
    }

    kalvo::TKalvoPlausi plausi{*this};
    kalvo::Berechnung berechnung{projekt, *this};
    bool seiteGut = true;
    bool feldGut = true;
    int seitenPruefungen = 0;
    int feldGespeichert = 0;
    int updateDialoge = 0;
    int geschlossen = 0;
    std::filesystem::path programmverzeichnis;
};

} // namespace testing_support
