/*
 * Runs the overall check PlausiGesamt against a fake main window and compares the project errors
 * it leaves behind. A test fills fields through the window, runs the check and reads the errors
 * back as plain values, so their order, page and component names count as much as the message.
 * Tests aimed at later rules satisfy the Mantelbogen rules first, because those errors would
 * otherwise show up in the list too. The two table tests at the end need no window and read
 * GesamtRegeln() directly.
 */
#include "kalvo2001/checks/gesamt_regeln.h"
#include "kalvo2001/checks/plausi.h"
#include "tests/kalvo2001/checks/fakes.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

using namespace kalvo;

namespace {

using Ids = std::vector<std::string>;

// The table test further down spells this text out again, so a new wording has to be entered in
// both places.
constexpr const char* kAngekreuzt =
    "Es wurde weder Einkommensteuererklärung, noch Antrag auf Festsetzung der Arbeitnehmer-Sparzulage, noch "
    "Erklärung zur Feststellung des verbleibenden Verlustvortrags angekreuzt!";
constexpr const char* kZeilen29 =
    "Wenigstens eines der Felder in den Zeilen 29 und 30 im Mantelbogen muss angekreuzt werden!";
constexpr const char* kZeilen31 =
    "Wenigstens eines der Felder in den Zeilen 31 und 32 im Mantelbogen muss angekreuzt werden!";
constexpr const char* kFwSeite2 = "Anlage FW, Seite 2: Mindestens ein Feld muss ausgefüllt werden!";

// One project error as (message, kind, exemplar, page, component names).
struct Fehler {
    std::string meldung;
    int formular;
    int exemplar;
    int seite;
    Ids komponenten;
    bool operator==(const Fehler&) const = default;
};

// Lets GoogleTest print a readable error when a comparison fails, for example "... @13/1/0
// [_1040010101 ENDE ]" for exemplar 1 of form 13 on page 0.
std::ostream& operator<<(std::ostream& os, const Fehler& f) {
    os << f.meldung << " @" << f.formular << "/" << f.exemplar << "/" << f.seite << " [";
    for (const auto& k : f.komponenten) {
        os << k << " ";
    }
    return os << "]";
}

class GesamtTest : public ::testing::Test {
protected:
    // Keeps the order of the error list, so the tests also pin the order in which the rules
    // report.
    std::vector<Fehler> ProjektFehler() const {
        std::vector<Fehler> result;
        for (const FehlerSpeicher& f : fenster.anzeige.GetProjektFehler()) {
            result.push_back(
                {f.GetMeldung(), f.GetFormular(), f.GetExemplar(), f.GetSeite(), f.GetKomponenten()});
        }
        return result;
    }

    // Fills everything the Mantelbogen rules ask for.
    void MantelbogenAusfuellen() {
        // The first ten ids are the fields rule 1 requires; 1010000101 is one of the three boxes
        // of which rule 3 needs at least one. The Ehefrau fields stay empty, which rule 2 accepts
        // because it asks for all or none.
        for (const char* id :
             {"1010020101", "1010030101", "1010040101", "1010040201", "1010050101", "1010060101",
              "1010060201", "1010140101", "1010140201", "1010150101", "1010000101"}) {
            fenster.Feld(kMantelbogen, 0, 0, id, "x");
        }
        // Rules 4 and 5 look at page 1 and are met by one field apiece. The last argument is the
        // field format.
        fenster.Feld(kMantelbogen, 0, 1, "1010310101", "1", 99999);
        fenster.Feld(kMantelbogen, 0, 1, "1010320101", "1", 99999);
    }

    // Has to be declared before plausi: members are initialised in declaration order, and plausi
    // is constructed from this window.
    testing_support::FakePlausiHauptfenster fenster;
    TKalvoPlausi plausi{fenster};
};

// Rule 1 gives ten errors and rules 3, 4 and 5 one each, 13 in total. Rule 2 is silent because its
// three fields are all empty, rules 6 to 9 because the forms they look at do not exist. Page 1 of
// the Mantelbogen does not exist either, but the form does, so its fields count as empty and rules
// 4 and 5 report them.
TEST_F(GesamtTest, NeuesProjektGibtDieFehlerInRegelreihenfolge) {
    EXPECT_FALSE(plausi.PlausiGesamt());
    // A component name is the bare id from the rule table with an underscore in front; the
    // Religion field takes two.
    const std::vector<Fehler> erwartet = {
        {"Name der steuerpflichtigen Person fehlt!", 0, 0, 0, {"_1010020101", "ENDE"}},
        {"Vorname der steuerpflichtigen Person fehlt!", 0, 0, 0, {"_1010030101", "ENDE"}},
        {"Geburtsdatum der steuerpflichtigen Person fehlt!", 0, 0, 0, {"_1010040101", "ENDE"}},
        {"Religion der steuerpflichtigen Person fehlt!", 0, 0, 0, {"__1010040201", "ENDE"}},
        {"Straße und Hausnummer der steuerpflichtigen Person fehlt!", 0, 0, 0, {"_1010050101", "ENDE"}},
        {"Postleitzahl der steuerpflichtigen Person fehlt!", 0, 0, 0, {"_1010060101", "ENDE"}},
        {"Wohnort der steuerpflichtigen Person fehlt!", 0, 0, 0, {"_1010060201", "ENDE"}},
        {"Konto-Nummer fehlt!", 0, 0, 0, {"_1010140101", "ENDE"}},
        {"Bankleitzahl fehlt!", 0, 0, 0, {"_1010140201", "ENDE"}},
        {"Geldinstitut fehlt!", 0, 0, 0, {"_1010150101", "ENDE"}},
        {kAngekreuzt, 0, 0, 0, {"_1010000101", "_1010000201", "_1010000301", "ENDE"}},
        {kZeilen29, 0, 0, 1, {"_1010310101", "_1010310201", "ENDE"}},
        {kZeilen31, 0, 0, 1, {"_1010320101", "_1010320201", "_1010320301", "ENDE"}},
    };
    EXPECT_EQ(ProjektFehler(), erwartet);
    EXPECT_FALSE(fenster.anzeige.HatBereichFehler());
    EXPECT_FALSE(plausi.HatRegelListe());
    // The panel lists the project errors: 13 rows, so 250 pixels.
    EXPECT_TRUE(fenster.panel.panelSichtbar);
    ASSERT_EQ(fenster.panel.zeilen.size(), 13u);
    EXPECT_EQ(fenster.panel.zeilen[0].spalte1, "Fehler in Projekt: ");
    EXPECT_EQ(fenster.panel.hoehe, 250);
    // Only reads: the check created no page.
    EXPECT_EQ(fenster.projekt.Seiten().size(), 1u);
}

TEST_F(GesamtTest, AllesErfuelltGibtTrueOhnePanel) {
    MantelbogenAusfuellen();
    // A leftover error from before the run. The check has to drop it, or the list would not be
    // empty although the rules are met.
    fenster.anzeige.ProjektFehler(0, 0, 0, {"ENDE"}, "alt");
    EXPECT_TRUE(plausi.PlausiGesamt());
    EXPECT_FALSE(fenster.anzeige.HatProjektFehler());
    EXPECT_FALSE(fenster.panel.panelSichtbar);
}

// With one of the three Ehefrau fields filled, rule 2 reports the two empty ones separately, in
// table order.
TEST_F(GesamtTest, EhefrauNurGeburtsdatum) {
    MantelbogenAusfuellen();
    fenster.Feld(kMantelbogen, 0, 0, "1010100101", "01011970", 5);
    EXPECT_FALSE(plausi.PlausiGesamt());
    EXPECT_EQ(ProjektFehler(), (std::vector<Fehler>{
                                   {"Name der Ehefrau fehlt!", 0, 0, 0, {"_1010080101", "ENDE"}},
                                   {"Religion der Ehefrau fehlt!", 0, 0, 0, {"__1010100201", "ENDE"}},
                               }));
}

// Rule 6 lists one field for each of two forms, but a form that does not exist is passed over, so
// the other Anlage N gives no error. The value that makes this form exist is on page 1, while the
// error points to page 0, where the rule looks for the Steuerklasse.
TEST_F(GesamtTest, SteuerklasseNurFuerVorhandeneAnlagenN) {
    MantelbogenAusfuellen();
    fenster.Feld(kAnlageNEhefrau, 0, 1, "5020550301", "1", 99999);
    EXPECT_FALSE(plausi.PlausiGesamt());
    EXPECT_EQ(ProjektFehler(), (std::vector<Fehler>{{"Anlage N: Die Steuerklasse muss eingegeben werden!",
                                                     kAnlageNEhefrau,
                                                     0,
                                                     0,
                                                     {"_5020000201", "ENDE"}}}));
}

// Rules 7 and 8 run once per exemplar of Anlage FW. For each empty exemplar rule 7 reports its two
// fields separately and rule 8 its 15 fields together, which makes six errors. Creating page 0 is
// enough for that; the fields on page 1 count as empty.
TEST_F(GesamtTest, ZweiLeereAnlagenFw) {
    MantelbogenAusfuellen();
    fenster.projekt.FormularSeiteVorhandenUndErzeugen(kAnlageFW, 0, 0);
    fenster.projekt.FormularSeiteVorhandenUndErzeugen(kAnlageFW, 1, 0);
    EXPECT_FALSE(plausi.PlausiGesamt());
    // Fifteen names in table order plus the end marker. The order is not numeric: _1040570101
    // stands before _1040552101.
    const Ids alleFw = {"_1040040301", "_1040050301", "_1040060301", "_1040200201",
                        "_1040220301", "_1040230301", "_1040290101", "_1040340201",
                        "_1040450101", "_1040480301", "_1040490301", "_1040530401",
                        "_1040570101", "_1040552101", "_1040610301", "ENDE"};
    // The rule is the outer loop and the exemplar the inner one: rule 7 handles exemplars 0 and 1
    // before rule 8 starts again with exemplar 0.
    EXPECT_EQ(ProjektFehler(),
              (std::vector<Fehler>{
                  {"Anlage FW, Zeile 1: Der 1. Eintrag fehlt!", 13, 0, 0, {"_1040010101", "ENDE"}},
                  {"Anlage FW, Zeile 2: Der 1. Eintrag fehlt!", 13, 0, 0, {"_1040020101", "ENDE"}},
                  {"Anlage FW, Zeile 1: Der 1. Eintrag fehlt!", 13, 1, 0, {"_1040010101", "ENDE"}},
                  {"Anlage FW, Zeile 2: Der 1. Eintrag fehlt!", 13, 1, 0, {"_1040020101", "ENDE"}},
                  {kFwSeite2, 13, 0, 1, alleFw},
                  {kFwSeite2, 13, 1, 1, alleFw},
              }));
}

// The two fields rule 7 demands are not in the list of rule 8, so they alone would still leave an
// error. The value on page 1, last of the 15 fields, settles rule 8 for both pages.
TEST_F(GesamtTest, EinFeldDerAnlageFwGenuegtFuerRegel8) {
    MantelbogenAusfuellen();
    fenster.Feld(kAnlageFW, 0, 0, "1040010101", "a");
    fenster.Feld(kAnlageFW, 0, 0, "1040020101", "b");
    fenster.Feld(kAnlageFW, 0, 1, "1040610301", "c");
    EXPECT_TRUE(plausi.PlausiGesamt());
}

// In rule 9 the first entry names the form that is needed, Anlage VA, and the other entries are
// fields that refer to it. Each filled reference gets its own error while that form is missing.
TEST_F(GesamtTest, VerweisAufAnlageVa) {
    MantelbogenAusfuellen();
    fenster.Feld(kAnlageSO, 0, 0, "1030530301", "1", 99999);
    fenster.Feld(kAnlageSOEhefrau, 0, 1, "5030900101", "1", 99999);
    EXPECT_FALSE(plausi.PlausiGesamt());
    EXPECT_EQ(
        ProjektFehler(),
        (std::vector<Fehler>{
            {"Es wird in Seite 1 der Anlage SO (Stpfl./Ehemann) auf Eintragungen in Anlage VA verwiesen, "
             "obwohl "
             "die Steuererklärung keine Anlage VA beinhaltet.",
             kAnlageSO,
             0,
             0,
             {"_1030530301", "ENDE"}},
            {"Es wird in Seite 2 der Anlage SO (Ehefrau) auf Eintragungen in Anlage VA verwiesen, obwohl die "
             "Steuererklärung keine Anlage VA beinhaltet.",
             kAnlageSOEhefrau,
             0,
             1,
             {"_5030900101", "ENDE"}},
        }));

    // The first entry of rule 9 names page 0 and a different field, yet this value on page 1 is
    // enough. The second run must also remove the two errors of the first.
    fenster.Feld(kAnlageVA, 0, 1, "1121000101", "5");
    EXPECT_TRUE(plausi.PlausiGesamt());
    EXPECT_FALSE(fenster.anzeige.HatProjektFehler());
}

TEST_F(GesamtTest, FeldUndBereichsfehlerBleibenUnberuehrt) {
    fenster.anzeige.FeldFehler(0, 0, 0, {"1010020101", "ENDE"}, "feld");
    fenster.anzeige.BereichFehler(0, 0, 0, {"1010020101", "ENDE"}, "bereich");
    // The new project fails the check, so project errors are recorded here; the other two lists
    // must keep their one entry.
    plausi.PlausiGesamt();
    EXPECT_EQ(fenster.anzeige.GetFeldFehler().size(), 1u);
    EXPECT_EQ(fenster.anzeige.GetBereichFehler().size(), 1u);
}

TEST(GesamtRegelTabelle, NeunRegelnMit45Eintraegen) {
    ASSERT_EQ(GesamtRegeln().size(), 9u);
    std::size_t eintraege = 0;
    std::vector<std::size_t> jeRegel;
    for (const GesamtRegel& regel : GesamtRegeln()) {
        eintraege += regel.eintraege.size();
        jeRegel.push_back(regel.eintraege.size());
    }
    EXPECT_EQ(eintraege, 45u);
    // Counting per rule catches an entry moved from one rule to another, which would leave the
    // total at 45.
    EXPECT_EQ(jeRegel, (std::vector<std::size_t>{10, 3, 3, 2, 3, 2, 2, 15, 5}));
}

// Every rule with its evaluator and every entry (form kind, page, field id, message) in order.
TEST(GesamtRegelTabelle, EveryRuleAsTheCheckListsIt) {
    using A = GesamtRegel::Auswerter;
    using Eintrag = std::tuple<int, int, std::string, std::string>;
    const std::string angekreuzt =
        "Es wurde weder Einkommensteuererklärung, noch Antrag auf Festsetzung der "
        "Arbeitnehmer-Sparzulage, noch Erklärung zur Feststellung des verbleibenden "
        "Verlustvortrags angekreuzt!";
    const std::string zeilen29 =
        "Wenigstens eines der Felder in den Zeilen 29 und 30 im Mantelbogen muss angekreuzt werden!";
    const std::string zeilen31 =
        "Wenigstens eines der Felder in den Zeilen 31 und 32 im Mantelbogen muss angekreuzt werden!";
    const std::string steuerklasse = "Anlage N: Die Steuerklasse muss eingegeben werden!";
    const std::string fw1 = "Anlage FW, Seite 1: Mindestens ein Feld muss ausgefüllt werden!";
    // Rule 8 carries three texts, but AtLeastOne reports the text and page of its last entry, so
    // this is the one seen in a run.
    const std::string fw2 = "Anlage FW, Seite 2: Mindestens ein Feld muss ausgefüllt werden!";
    // The ending is a parameter because the entry for Anlage VA itself closes with "!" and the
    // four references with ".".
    auto va = [](const std::string& wo, const char* ende) {
        return "Es wird in " + wo +
               " auf Eintragungen in Anlage VA verwiesen, obwohl die Steuererklärung keine "
               "Anlage VA beinhaltet" +
               ende;
    };
    // Each tuple holds the evaluator, whether the rule runs per exemplar of Anlage FW, and the
    // entries. Order matters: it sets the order of the errors, the entry whose text AtLeastOne
    // reports and the form NeedsForm requires. The forms are plain numbers: 0 is kMantelbogen, 13
    // kAnlageFW and 14 kAnlageVA.
    const std::vector<std::tuple<A, bool, std::vector<Eintrag>>> erwartet = {
        {A::IsFilled,
         false,
         {{0, 0, "1010020101", "Name der steuerpflichtigen Person fehlt!"},
          {0, 0, "1010030101", "Vorname der steuerpflichtigen Person fehlt!"},
          {0, 0, "1010040101", "Geburtsdatum der steuerpflichtigen Person fehlt!"},
          {0, 0, "1010040201", "Religion der steuerpflichtigen Person fehlt!"},
          {0, 0, "1010050101", "Straße und Hausnummer der steuerpflichtigen Person fehlt!"},
          {0, 0, "1010060101", "Postleitzahl der steuerpflichtigen Person fehlt!"},
          {0, 0, "1010060201", "Wohnort der steuerpflichtigen Person fehlt!"},
          {0, 0, "1010140101", "Konto-Nummer fehlt!"},
          {0, 0, "1010140201", "Bankleitzahl fehlt!"},
          {0, 0, "1010150101", "Geldinstitut fehlt!"}}},
        {A::AllOrNone,
         false,
         {{0, 0, "1010080101", "Name der Ehefrau fehlt!"},
          {0, 0, "1010100101", "Geburtsdatum der Ehefrau fehlt!"},
          {0, 0, "1010100201", "Religion der Ehefrau fehlt!"}}},
        {A::AtLeastOne,
         false,
         {{0, 0, "1010000101", angekreuzt},
          {0, 0, "1010000201", angekreuzt},
          {0, 0, "1010000301", angekreuzt}}},
        {A::AtLeastOne, false, {{0, 1, "1010310101", zeilen29}, {0, 1, "1010310201", zeilen29}}},
        {A::AtLeastOne,
         false,
         {{0, 1, "1010320101", zeilen31}, {0, 1, "1010320201", zeilen31}, {0, 1, "1010320301", zeilen31}}},
        {A::IsFilled, false, {{3, 0, "1020000201", steuerklasse}, {4, 0, "5020000201", steuerklasse}}},
        {A::IsFilled,
         true,
         {{13, 0, "1040010101", "Anlage FW, Zeile 1: Der 1. Eintrag fehlt!"},
          {13, 0, "1040020101", "Anlage FW, Zeile 2: Der 1. Eintrag fehlt!"}}},
        {A::AtLeastOne,
         true,
         {{13, 0, "1040040301", "Anlage FW: Mindestens ein Feld muss ausgefüllt werden!"},
          {13, 0, "1040050301", fw1},
          {13, 0, "1040060301", fw1},
          {13, 0, "1040200201", fw1},
          {13, 0, "1040220301", fw1},
          {13, 0, "1040230301", fw1},
          {13, 0, "1040290101", fw1},
          {13, 1, "1040340201", fw2},
          {13, 1, "1040450101", fw2},
          {13, 1, "1040480301", fw2},
          {13, 1, "1040490301", fw2},
          {13, 1, "1040530401", fw2},
          {13, 1, "1040570101", fw2},
          {13, 1, "1040552101", fw2},
          {13, 1, "1040610301", fw2}}},
        {A::NeedsForm,
         false,
         {{14, 0, "1120010101", va("Anlage SO", "!")},
          {11, 0, "1030530301", va("Seite 1 der Anlage SO (Stpfl./Ehemann)", ".")},
          {11, 1, "1030900101", va("Seite 2 der Anlage SO (Stpfl./Ehemann)", ".")},
          {12, 0, "5030530301", va("Seite 1 der Anlage SO (Ehefrau)", ".")},
          {12, 1, "5030900101", va("Seite 2 der Anlage SO (Ehefrau)", ".")}}},
    };
    std::vector<std::tuple<A, bool, std::vector<Eintrag>>> gelesen;
    for (const GesamtRegel& regel : GesamtRegeln()) {
        std::vector<Eintrag> eintraege;
        for (const GesamtEintrag& e : regel.eintraege) {
            eintraege.emplace_back(e.formular, e.seite, e.feldId, e.meldung);
        }
        gelesen.emplace_back(regel.auswerter, regel.jeFwExemplar, eintraege);
    }
    EXPECT_EQ(gelesen, erwartet);
}

} // namespace
