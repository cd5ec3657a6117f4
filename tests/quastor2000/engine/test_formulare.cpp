/*
 * Builds the small forms that the engine's tests work with. A list of fields and boxes is stored
 * on construction and copied into the records when the two define methods run, which also split
 * the records over the pages of the kind. The general form merely counts the calls that collect
 * and fill master data, while the form of kind 0 also passes its fields to the current master data
 * record and back. A factory picks the form by kind and keeps its lists within the catalog's
 * limits.
 */
#include "tests/quastor2000/engine/test_formulare.h"

#include "quastor2000/engine/globale.h"
#include "quastor2000/engine/katalog.h"
#include "quastor2000/engine/stammdaten.h"

#include <cstdio>

namespace testing_support {

// The base constructor runs first and sizes Felder and Boxen for the kind. The lists must fit into
// them: at most AnzahlFelder - 1 fields and AnzahlBoxen - 1 boxes, since record 0 stays free.
TestFormular::TestFormular(int art, std::vector<TestFeld> felder, std::vector<std::string> boxen)
    : STRUCT_TABLE(art), felder_(std::move(felder)), boxen_(std::move(boxen)) {}

namespace {

// The index after the last record of page p when `anzahl` records are split over the pages.
int TeilEnde(int anzahl, int seiten, int p) {
    // Integer division leaves the remainder to the last page: 5 records on 2 pages give 2 per page
    // and the ends 3 and 6. With fewer records than pages the earlier pages stay empty: 1 record
    // on 2 pages gives the ends 1 and 2.
    const int proSeite = anzahl / seiten;
    return p == seiten - 1 ? anzahl + 1 : (p + 1) * proSeite + 1;
}

} // namespace

int TestFormular::DefiniereFelder() {
    const int anzahl = static_cast<int>(felder_.size());
    for (int i = 0; i < anzahl; ++i) {
        const TestFeld& f = felder_[static_cast<std::size_t>(i)];
        // Entry i goes to record i + 1. The rows are 500 apart, 1000 to 1400 and then 1500 to
        // 1900, so they do not overlap; the count runs on across the pages.
        Felder[static_cast<std::size_t>(i) + 1].Definiere(f.kenn, f.typ, 0, f.kapazitaet, 0, 1000,
                                                          1000 + 500 * i, 5000, 1400 + 500 * i);
    }
    for (int p = 0; p < Seiten; ++p) {
        SetFeldSeitenende(TeilEnde(anzahl, Seiten, p));
    }
    // The number after the last record, the same value as the end of the last page.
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
    // A form of kind 0 counts the call but is not marked as filled.
    if (Art != 0) {
        KopfdatenGefuellt = true;
    }
    return 0;
}

std::vector<TestFeld> TestFelder(int art, int anzahl) {
    std::vector<TestFeld> felder;
    for (int i = 1; i <= anzahl; ++i) {
        char kenn[16];
        // Kind 3 and number 1 give "1030010001". From 1000 on the thousands go into the next two
        // digits, so 1234 gives "1032340101". The remainders hold each part to its width, so ten
        // characters and the terminator fit the buffer.
        std::snprintf(kenn, sizeof kenn, "1%02d%03d%02d01", art % 100, i % 1000, (i / 1000) % 100);
        felder.push_back({kenn, "C", 30});
    }
    return felder;
}

std::vector<std::string> TestBoxen(int art, int anzahl) {
    std::vector<std::string> boxen;
    for (int i = 1; i <= anzahl; ++i) {
        char kenn[16];
        // Kind 3 and box 1 give "1039010101". Two digits carry the number, so the ids repeat after
        // 100 boxes.
        std::snprintf(kenn, sizeof kenn, "1%02d9%02d0101", art % 100, i % 100);
        boxen.push_back(kenn);
    }
    return boxen;
}

namespace {

std::vector<TestFeld> MantelFelder() {
    std::vector<TestFeld> felder = TestFelder(0, 40);
    for (std::size_t i = 0; i < felder.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        // n is the record number, one above the list index. These capacities replace the 30 that
        // TestFelder sets.
        felder[i].kapazitaet = n <= 3 ? 999 : (n == 27 ? 21 : 25);
    }
    return felder;
}

} // namespace

TestMantelbogen::TestMantelbogen() : TestFormular(0, MantelFelder(), TestBoxen(0, 4)) {}

int TestMantelbogen::SichereStammdaten() {
    ++sichereAufrufe;
    // A current master data record must exist before this runs. The field numbers below have to
    // match those in FuelleKopfdaten, or a value collected from one field would come back in
    // another.
    quastor::StammDaten& s = *quastor::AktuelleStammDaten;
    s.SammleFinanzamt(*this, 1);
    s.SammleSteuernummer(*this, 3);
    s.SammleFinVorher(*this, 4);
    s.SammleTelefonnummer(*this, 5);
    s.SammleNachname(*this, 6);
    s.SammleVorname(*this, 7);
    s.SammleGeburtsdatum(*this, 8);
    s.SammleReligion(*this, 9);
    s.SammleBeruf(*this, 10);
    s.SammleStrasse(*this, 11);
    s.SammlePostleitzahl(*this, 12);
    s.SammleWohnort(*this, 13);
    s.SammleHeiratsDatum(*this, 14);
    s.SammleVerwitwetDatum(*this, 15);
    s.SammleGeschiedenDatum(*this, 16);
    s.SammleGetrenntLebenDatum(*this, 17);
    s.SammleEhefrauVorname(*this, 18);
    s.SammleEhefrauNachname(*this, 19);
    s.SammleEhefrauGeburtsdatum(*this, 20);
    s.SammleEhefrauReligion(*this, 21);
    s.SammleEhefrauBeruf(*this, 22);
    s.SammleEhefrauAnschrift(*this, 23);
    s.SammleKontonummer(*this, 24);
    s.SammleBankleitzahl(*this, 25);
    s.SammleGeldinstitutUndOrt(*this, 26);
    s.SammleKontoinhaberName(*this, 27);
    s.SammleSteuerBescheiderName(*this, 28);
    s.SammleSteuerBescheiderVorName(*this, 29);
    s.SammleSteuerBescheiderStrasse(*this, 30);
    s.SammleSteuerBescheiderPostleitzahl(*this, 31);
    s.SammleSteuerBescheiderWohnort(*this, 32);
    s.SammleSteuerBeraterInfo(*this, 33);
    return 0;
}

int TestMantelbogen::FuelleKopfdaten() {
    ++kopfAufrufe;
    // Filling only reads the record, hence the const. The inherited method is not called, so the
    // count is raised here and KopfdatenGefuellt stays as it was.
    const quastor::StammDaten& s = *quastor::AktuelleStammDaten;
    s.FuelleFinanzamt(*this, 1);
    s.FuelleSteuernummer(*this, 3);
    s.FuelleFinVorher(*this, 4);
    s.FuelleTelefonnummer(*this, 5);
    s.FuelleNachname(*this, 6);
    s.FuelleVorname(*this, 7);
    s.FuelleGeburtsdatum(*this, 8);
    s.FuelleReligion(*this, 9);
    s.FuelleBeruf(*this, 10);
    s.FuelleStrasse(*this, 11);
    s.FuellePostleitzahl(*this, 12);
    s.FuelleWohnort(*this, 13);
    s.FuelleHeiratsDatum(*this, 14);
    s.FuelleVerwitwetDatum(*this, 15);
    s.FuelleGeschiedenDatum(*this, 16);
    s.FuelleGetrenntLebenDatum(*this, 17);
    s.FuelleEhefrauVorname(*this, 18);
    s.FuelleEhefrauNachname(*this, 19);
    s.FuelleEhefrauGeburtsdatum(*this, 20);
    s.FuelleEhefrauReligion(*this, 21);
    s.FuelleEhefrauBeruf(*this, 22);
    s.FuelleEhefrauAnschrift(*this, 23);
    s.FuelleKontonummer(*this, 24);
    s.FuelleBankleitzahl(*this, 25);
    s.FuelleGeldinstitutUndOrt(*this, 26);
    s.FuelleKontoinhaberName(*this, 27);
    s.FuelleSteuerBescheiderName(*this, 28);
    s.FuelleSteuerBescheiderVorName(*this, 29);
    s.FuelleSteuerBescheiderStrasse(*this, 30);
    s.FuelleSteuerBescheiderPostleitzahl(*this, 31);
    s.FuelleSteuerBescheiderWohnort(*this, 32);
    s.FuelleSteuerBeraterInfo(*this, 33);
    return 0;
}

std::unique_ptr<quastor::STRUCT_TABLE> ErzeugeTestFormular(int art) {
    if (art == 0) {
        return std::make_unique<TestMantelbogen>();
    }
    const quastor::FormularKatalogZeile& zeile = quastor::KatalogZeile(art);
    // The catalog's counts are one above the highest usable record number, hence the - 1. Kind 3,
    // with 82 and 24, gets 8 fields and 3 boxes; its two pages then end at 5 and 9 for the fields
    // and at 2 and 4 for the boxes.
    const int felder = std::min(8, zeile.NumFeld - 1);
    const int boxen = std::min(3, zeile.NumBox - 1);
    return std::make_unique<TestFormular>(art, TestFelder(art, felder), TestBoxen(art, boxen));
}

} // namespace testing_support
