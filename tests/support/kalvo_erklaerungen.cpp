/*
 * Supplies named test declarations, each as a function that fills a project. The functions type
 * lists of entries, take over a previous-year file or load an existing one; some calculate single
 * pages afterwards. Typed entries pass through Eintragen, which does not call the calculation, so
 * a case that wants calculated pages calls Berechne itself, after its entries. Nothing runs while
 * the list is built; the caller runs a case by passing in the project, the calculation and the
 * file access.
 */
#include "tests/support/kalvo_erklaerungen.h"

#include "tests/support/kalvo_lesen.h"

namespace testing_support {
namespace {

using namespace kalvo;

// Shorthand for an entry on page 0 of the Mantelbogen's exemplar 0; entries on its other pages are
// written out in full.
Eintrag M(const std::string& id, const std::string& inhalt) {
    return {kMantelbogen, 0, 0, id, inhalt};
}

// An Anlage added in the overview and shown, nothing typed: its page 0 with what its calculation
// writes there (the header, from the Mantelbogen).
void LeerHinzufuegen(Projekt& projekt, Berechnung& berechnung, int formular, int exemplar) {
    // Created first, so that the calculation finds the page it writes to.
    projekt.FormularSeiteVorhandenUndErzeugen(formular, exemplar, 0);
    berechnung.Berechne(formular, exemplar, 0);
}

void VollstaendigMitLeerenAnlagen(Projekt& projekt, Berechnung& berechnung, OpenSave&) {
    // The personal data go in first, so that the headers calculated below can draw on them.
    Eintragen(projekt, VollstaendigePersonendaten());
    // Three Anlagen V, the second left empty.
    Eintragen(projekt, {{kAnlageNEhefrau, 0, 0, "5020000201", "4"},
                        {kAnlageV, 0, 0, "1070020101", "1000"},
                        {kAnlageV, 2, 1, "1070340201", "3900"}});
    LeerHinzufuegen(projekt, berechnung, kAnlageN, 0);
    LeerHinzufuegen(projekt, berechnung, kAnlageFW, 0);
    // Exemplar 1 stands between two filled ones: the entries above went to exemplars 0 and 2.
    LeerHinzufuegen(projekt, berechnung, kAnlageV, 1);
    LeerHinzufuegen(projekt, berechnung, kAnlageKAP, 0);
}

// Anlage VL line 23 with neither postcode nor place, headers of names without first names, an
// entry typed with blanks at its ends.
void OhnePostleitzahlUndOrt(Projekt& projekt, Berechnung& berechnung, OpenSave&) {
    Eintragen(projekt, {M("1010020101", "Muster"),
                        M("1010090101", "Beispiel"),
                        M("1010050101", "  Hauptstr. 1 "),
                        {kAnlageVL, 0, 0, "1020230101", "x"},
                        {kAnlageVLEhefrau, 0, 0, "5020230701", " Nebenweg 2"},
                        {kAnlageN, 0, 1, "1020510101", "2"}});
    // Calculated only after all entries are in. For Anlage N the entry is on page 1, while page 0
    // is the one calculated.
    berechnung.Berechne(kAnlageVL, 0, 0);
    berechnung.Berechne(kAnlageN, 0, 0);
}

void Uebernahme(const std::filesystem::path& vorjahresDatei, OpenSave& openSave) {
    KalvoUebernehmen(openSave, vorjahresDatei, false);
}

} // namespace

// Rows give form kind, exemplar, page, field id and content. The kinds run from 0 to 15 without a
// gap, and some have a further exemplar: kind 10 has rows for exemplars 0 and 3, so Eintragen asks
// for exemplars up to 3. The list is built on the first call and then shared, so the reference
// stays valid.
const std::vector<Eintrag>& JedeFormularartAusgefuellt() {
    static const std::vector<Eintrag> eintraege = {
        M("_1010000501", "12/345/67890"), M("1010000401", "Musterstadt"),   M("1010020101", "Muster"),
        M("1010030101", "Max"),           M("1010080101", "Erika"),         M("1010040101", "01021960"),
        M("1010060101", "12345"),         {0, 0, 2, "1010680101", "100"},   {0, 0, 2, "1010850201", "7"},
        {1, 0, 5, "1051110101", "1234"},  {1, 0, 5, "_x1051130101", "50"},  {1, 0, 5, "1051100111", "0101"},
        {1, 1, 9, "2030000101", "5"},     {2, 0, 0, "1000000101", "1"},     {3, 0, 1, "1020560301", "3"},
        {3, 0, 1, "1020560412", "58"},    {3, 0, 1, "1020510101", "2"},     {4, 0, 1, "5020550501", "3"},
        {4, 0, 1, "5020550601", "7"},     {5, 0, 0, "1020230101", "x"},     {6, 0, 0, "5020230701", "Weg 2"},
        {7, 0, 0, "1030100511", "-0"},    {7, 0, 0, "1030100512", "50"},    {7, 0, 0, "1030040101", "9"},
        {8, 0, 0, "1060050101", "4"},     {8, 0, 1, "1060320301", "6"},     {9, 0, 0, "5060081101", "-3"},
        {10, 0, 0, "1070020101", "1000"}, {10, 0, 1, "1070350601", "1000"}, {10, 0, 1, "1070350811", "25"},
        {10, 0, 1, "1070350812", "5"},    {10, 0, 1, "1070470201", "800"},  {10, 3, 1, "1070362501", "4"},
        {11, 0, 0, "1030510101", "10"},   {12, 0, 1, "5030640201", "20"},   {13, 0, 1, "1040390201", "300"},
        {13, 1, 0, "1040000101", "x"},    {14, 0, 0, "1000000101", "x"},    {15, 0, 0, "1000000101", "x"},
    };
    return eintraege;
}

const std::vector<Eintrag>& VollstaendigePersonendaten() {
    static const std::vector<Eintrag> eintraege = {
        M("1010000101", "1"),
        M("1010000401", "Finanzamt Musterstadt"),
        M("1010000501", "2181508150"),
        M("_1010000501", "181/815/08150"),
        M("1010020101", "Muster"),
        M("1010030101", "Erika"),
        M("1010040101", "01011970"),
        M("1010040201", "EV"),
        M("1010050101", "Hauptstr. 1"),
        M("1010060101", "12345"),
        M("1010060201", "Musterstadt"),
        M("1010140101", "1234567"),
        M("1010140201", "10010010"),
        M("1010150101", "Musterbank"),
        // No Anlage KAP or SO: the boxes of the Anlagen follow the exemplars, the user ticks "none".
        {kMantelbogen, 0, 1, "1010310201", "1"},
        {kMantelbogen, 0, 1, "1010320201", "1"},
    };
    return eintraege;
}

// Entries are applied in list order. The exemplars up to the one named are requested first, so a
// row for exemplar 2 needs no row for exemplar 1.
void Eintragen(Projekt& projekt, const std::vector<Eintrag>& eintraege) {
    for (const Eintrag& e : eintraege) {
        projekt.ExemplareBisErzeugen(e.formular, e.exemplar);
        projekt.SetFeldInhalt(e.formular, e.exemplar, e.seite, e.id, e.inhalt);
    }
}

// The lambdas that use a path capture it by value, because they run after this function has
// returned and its reference parameters may be gone by then.
std::vector<TestErklaerung> TestErklaerungen(const std::filesystem::path& vorjahresDatei,
                                             const std::filesystem::path& aeltereDatei) {
    return {
        {"every form kind filled",
         [](Projekt& projekt, Berechnung&, OpenSave&) { Eintragen(projekt, JedeFormularartAusgefuellt()); }},
        {"complete, with Anlagen added and left empty", VollstaendigMitLeerenAnlagen},
        {"Anlage VL without postcode and place", OhnePostleitzahlUndOrt},
        {"take-over of a previous-year file",
         [vorjahresDatei](Projekt&, Berechnung&, OpenSave& openSave) {
             Uebernahme(vorjahresDatei, openSave);
         }},
        {"take-over, then entries in its Anlagen",
         [vorjahresDatei](Projekt& projekt, Berechnung& berechnung, OpenSave& openSave) {
             Uebernahme(vorjahresDatei, openSave);
             // Typed after the take-over, so that the entries land in the project it has filled.
             Eintragen(projekt, {{kAnlageV, 0, 1, "1070340201", "3900"},
                                 {kAnlageNEhefrau, 0, 1, "5020510101", "3"},
                                 {kAnlageKinder, 1, 9, "2030000101", "5"}});
             berechnung.Berechne(kAnlageKinder, 0, 1);
         }},
        {"a file of an older build",
         [aeltereDatei](Projekt&, Berechnung&, OpenSave& openSave) {
             KalvoLaden(openSave, aeltereDatei, false);
         }},
    };
}

} // namespace testing_support
