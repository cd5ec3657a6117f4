#include "tests/quastor2000/engine/test_formulare.h"

#include "quastor2000/engine/katalog.h"

#include <cstdio>

namespace testing_support {

TestFormular::TestFormular(int art, std::vector<TestFeld> felder, std::vector<std::string> boxen)
    : STRUCT_TABLE(art), felder_(std::move(felder)), boxen_(std::move(boxen)) {}

namespace {

// The index after the last record of page p when `anzahl` records are split over the pages.
int TeilEnde(int anzahl, int seiten, int p) {
    const int proSeite = anzahl / seiten;
    return p == seiten - 1 ? anzahl + 1 : (p + 1) * proSeite + 1;
}

} // namespace

int TestFormular::DefiniereFelder() {
    const int anzahl = static_cast<int>(felder_.size());
    for (int i = 0; i < anzahl; ++i) {
        const TestFeld& f = felder_[static_cast<std::size_t>(i)];
        Felder[static_cast<std::size_t>(i) + 1].Definiere(f.kenn, f.typ, 0, f.kapazitaet, 0, 1000,
                                                          1000 + 500 * i, 5000, 1400 + 500 * i);
    }
    for (int p = 0; p < Seiten; ++p) {
        SetFeldSeitenende(TeilEnde(anzahl, Seiten, p));
    }
    return anzahl + 1;
}

int TestFormular::DefiniereBoxen() {
    const int anzahl = static_cast<int>(boxen_.size());
    for (int i = 0; i < anzahl; ++i) {
        Boxen[static_cast<std::size_t>(i) + 1].Definiere(boxen_[static_cast<std::size_t>(i)], 725,
                                                         5000 + 600 * i, 5);
    }
    for (int p = 0; p < Seiten; ++p) {
        SetBoxSeitenende(TeilEnde(anzahl, Seiten, p));
    }
    return anzahl + 1;
}

int TestFormular::SichereStammdaten() {
    ++sichereAufrufe;
    return 0;
}

int TestFormular::FuelleKopfdaten() {
    ++kopfAufrufe;
    if (Art != 0) {
        KopfdatenGefuellt = true;
    }
    return 0;
}

std::vector<TestFeld> TestFelder(int art, int anzahl) {
    std::vector<TestFeld> felder;
    for (int i = 1; i <= anzahl; ++i) {
        char kenn[16];
        std::snprintf(kenn, sizeof kenn, "1%02d%03d%02d01", art % 100, i % 1000, (i / 1000) % 100);
        felder.push_back({kenn, "C", 30});
    }
    return felder;
}

std::vector<std::string> TestBoxen(int art, int anzahl) {
    std::vector<std::string> boxen;
    for (int i = 1; i <= anzahl; ++i) {
        char kenn[16];
        std::snprintf(kenn, sizeof kenn, "1%02d9%02d0101", art % 100, i % 100);
        boxen.push_back(kenn);
    }
    return boxen;
}

std::unique_ptr<quastor::STRUCT_TABLE> ErzeugeTestFormular(int art) {
    const quastor::FormularKatalogZeile& zeile = quastor::KatalogZeile(art);
    const int felder = std::min(8, zeile.NumFeld - 1);
    const int boxen = std::min(3, zeile.NumBox - 1);
    return std::make_unique<TestFormular>(art, TestFelder(art, felder), TestBoxen(art, boxen));
}

} // namespace testing_support
