/*
 * Holds the rule table of the whole-declaration check and runs it. For each rule the entries go
 * into the shared rule list, the evaluator named by the rule works on that list, and the list is
 * cleared for the next one. The evaluators return minus the number of fields they reported, which
 * the run adds up to decide whether the declaration passes. The table is also a source for the
 * printed line labels, so the wording of its messages matters beyond the display.
 */
#include "kalvo2001/checks/fehler_anzeige.h"
#include "kalvo2001/checks/gesamt_regeln.h"
#include "kalvo2001/checks/plausi.h"
#include "kalvo2001/data/define.h"
#include "kalvo2001/data/projekt.h"

namespace kalvo {
namespace {

using A = GesamtRegel::Auswerter;

// Shared by the three fields of its AtLeastOne rule, so the same text stands whichever of them is
// reported.
constexpr const char* kAngekreuzt =
    "Es wurde weder Einkommensteuererklärung, noch Antrag auf Festsetzung der Arbeitnehmer-Sparzulage, noch "
    "Erklärung zur Feststellung des verbleibenden Verlustvortrags angekreuzt!";
// ZeileAusMeldung reads "Zeilen 29/30" out of this text for the fields 1010310101 and 1010310201.
// Rewording the "Zeilen 29 und 30" part changes or loses that label.
constexpr const char* kZeilen29 =
    "Wenigstens eines der Felder in den Zeilen 29 und 30 im Mantelbogen muss angekreuzt werden!";
// Read in the same way, this gives "Zeilen 31/32" for all three fields of its rule, although one
// label covers two lines.
constexpr const char* kZeilen31 =
    "Wenigstens eines der Felder in den Zeilen 31 und 32 im Mantelbogen muss angekreuzt werden!";
// Names no line, so this table yields no printed line for the two fields that use it.
constexpr const char* kSteuerklasse = "Anlage N: Die Steuerklasse muss eingegeben werden!";
constexpr const char* kFw = "Anlage FW: Mindestens ein Feld muss ausgefüllt werden!";
constexpr const char* kFwSeite1 = "Anlage FW, Seite 1: Mindestens ein Feld muss ausgefüllt werden!";
constexpr const char* kFwSeite2 = "Anlage FW, Seite 2: Mindestens ein Feld muss ausgefüllt werden!";

} // namespace

// The table is built at the first call and then stays, so references into it remain valid. Each
// entry gives form kind, page, field id and message; pages count from 0, so the entries with the
// text "Seite 2" carry page 1. Exemplars are not stored, because the run supplies them. The order
// of the rules is the order in which they are evaluated. In the NeedsForm rule the entry on Anlage
// VA stands first, followed by the fields of Anlage SO whose messages refer to that form.
const std::vector<GesamtRegel>& GesamtRegeln() {
    static const std::vector<GesamtRegel> kRegeln = {
        {A::IsFilled,
         false,
         {
             {kMantelbogen, 0, "1010020101", "Name der steuerpflichtigen Person fehlt!"},
             {kMantelbogen, 0, "1010030101", "Vorname der steuerpflichtigen Person fehlt!"},
             {kMantelbogen, 0, "1010040101", "Geburtsdatum der steuerpflichtigen Person fehlt!"},
             {kMantelbogen, 0, "1010040201", "Religion der steuerpflichtigen Person fehlt!"},
             {kMantelbogen, 0, "1010050101", "Straße und Hausnummer der steuerpflichtigen Person fehlt!"},
             {kMantelbogen, 0, "1010060101", "Postleitzahl der steuerpflichtigen Person fehlt!"},
             {kMantelbogen, 0, "1010060201", "Wohnort der steuerpflichtigen Person fehlt!"},
             {kMantelbogen, 0, "1010140101", "Konto-Nummer fehlt!"},
             {kMantelbogen, 0, "1010140201", "Bankleitzahl fehlt!"},
             {kMantelbogen, 0, "1010150101", "Geldinstitut fehlt!"},
         }},
        {A::AllOrNone,
         false,
         {
             {kMantelbogen, 0, "1010080101", "Name der Ehefrau fehlt!"},
             {kMantelbogen, 0, "1010100101", "Geburtsdatum der Ehefrau fehlt!"},
             {kMantelbogen, 0, "1010100201", "Religion der Ehefrau fehlt!"},
         }},
        {A::AtLeastOne,
         false,
         {
             {kMantelbogen, 0, "1010000101", kAngekreuzt},
             {kMantelbogen, 0, "1010000201", kAngekreuzt},
             {kMantelbogen, 0, "1010000301", kAngekreuzt},
         }},
        {A::AtLeastOne,
         false,
         {
             {kMantelbogen, 1, "1010310101", kZeilen29},
             {kMantelbogen, 1, "1010310201", kZeilen29},
         }},
        {A::AtLeastOne,
         false,
         {
             {kMantelbogen, 1, "1010320101", kZeilen31},
             {kMantelbogen, 1, "1010320201", kZeilen31},
             {kMantelbogen, 1, "1010320301", kZeilen31},
         }},
        {A::IsFilled,
         false,
         {
             {kAnlageN, 0, "1020000201", kSteuerklasse},
             {kAnlageNEhefrau, 0, "5020000201", kSteuerklasse},
         }},
        {A::IsFilled,
         true,
         {
             {kAnlageFW, 0, "1040010101", "Anlage FW, Zeile 1: Der 1. Eintrag fehlt!"},
             {kAnlageFW, 0, "1040020101", "Anlage FW, Zeile 2: Der 1. Eintrag fehlt!"},
         }},
        {A::AtLeastOne,
         true,
         {
             {kAnlageFW, 0, "1040040301", kFw},
             {kAnlageFW, 0, "1040050301", kFwSeite1},
             {kAnlageFW, 0, "1040060301", kFwSeite1},
             {kAnlageFW, 0, "1040200201", kFwSeite1},
             {kAnlageFW, 0, "1040220301", kFwSeite1},
             {kAnlageFW, 0, "1040230301", kFwSeite1},
             {kAnlageFW, 0, "1040290101", kFwSeite1},
             {kAnlageFW, 1, "1040340201", kFwSeite2},
             {kAnlageFW, 1, "1040450101", kFwSeite2},
             {kAnlageFW, 1, "1040480301", kFwSeite2},
             {kAnlageFW, 1, "1040490301", kFwSeite2},
             {kAnlageFW, 1, "1040530401", kFwSeite2},
             {kAnlageFW, 1, "1040570101", kFwSeite2},
             {kAnlageFW, 1, "1040552101", kFwSeite2},
             {kAnlageFW, 1, "1040610301", kFwSeite2},
         }},
        {A::NeedsForm,
         false,
         {
             {kAnlageVA, 0, "1120010101",
              "Es wird in Anlage SO auf Eintragungen in Anlage VA verwiesen, obwohl die Steuererklärung "
              "keine "
              "Anlage VA beinhaltet!"},
             {kAnlageSO, 0, "1030530301",
              "Es wird in Seite 1 der Anlage SO (Stpfl./Ehemann) auf Eintragungen in Anlage VA verwiesen, "
              "obwohl "
              "die Steuererklärung keine Anlage VA beinhaltet."},
             {kAnlageSO, 1, "1030900101",
              "Es wird in Seite 2 der Anlage SO (Stpfl./Ehemann) auf Eintragungen in Anlage VA verwiesen, "
              "obwohl "
              "die Steuererklärung keine Anlage VA beinhaltet."},
             {kAnlageSOEhefrau, 0, "5030530301",
              "Es wird in Seite 1 der Anlage SO (Ehefrau) auf Eintragungen in Anlage VA verwiesen, obwohl "
              "die "
              "Steuererklärung keine Anlage VA beinhaltet."},
             {kAnlageSOEhefrau, 1, "5030900101",
              "Es wird in Seite 2 der Anlage SO (Ehefrau) auf Eintragungen in Anlage VA verwiesen, obwohl "
              "die "
              "Steuererklärung keine Anlage VA beinhaltet."},
         }},
    };
    return kRegeln;
}

bool TKalvoPlausi::PlausiGesamt() {
    RegelListeErzeugen();
    // Findings of an earlier run are removed before the first rule, so the error list reflects
    // this run alone.
    fenster_.GetFehlerAnzeige().ProjektFehlerLoeschen();
    int fehler = 0;
    const int letztesFw = fenster_.GetProjekt().LetztesExemplar(kAnlageFW);
    for (const GesamtRegel& regel : GesamtRegeln()) {
        // With 2 as the last exemplar of Anlage FW, a rule marked for each exemplar runs three
        // times, for 0, 1 and 2; the others run once, for 0.
        const int bisExemplar = regel.jeFwExemplar ? letztesFw : 0;
        for (int exemplar = 0; exemplar <= bisExemplar; ++exemplar) {
            // The result is zero or negative, so subtracting it counts upwards: -2 raises the
            // count by 2. A failing rule does not stop the loop, so one run collects the findings
            // of the whole table.
            fehler -= GesamtRegelAusfuehren(regel, exemplar);
        }
    }
    // Done before either return, so that the list does not outlive the check.
    RegelListeZerstoeren();
    if (fehler > 0) {
        fenster_.GetFehlerAnzeige().Anzeigen();
        return false;
    }
    return true;
}

// Expects an empty rule list, since the evaluators work on whatever it holds. The exemplar is
// applied to all entries of the rule.
int TKalvoPlausi::GesamtRegelAusfuehren(const GesamtRegel& regel, int exemplar) {
    for (const GesamtEintrag& eintrag : regel.eintraege) {
        RegelAnhaengen(eintrag.formular, exemplar, eintrag.seite, eintrag.feldId, eintrag.meldung);
    }
    int ergebnis = 0;
    // There is no default branch: a new evaluator without a case here would leave the result at 0
    // and count as passed.
    switch (regel.auswerter) {
    case GesamtRegel::Auswerter::IsFilled:
        ergebnis = Plausi_isFilled();
        break;
    case GesamtRegel::Auswerter::NeedsForm:
        ergebnis = Plausi_needsForm();
        break;
    case GesamtRegel::Auswerter::AllOrNone:
        // False marks the call as coming from the whole-declaration check; the page-area check
        // uses the same evaluator with true.
        ergebnis = Plausi_allOrNone(false);
        break;
    case GesamtRegel::Auswerter::AtLeastOne:
        ergebnis = Plausi_atLeastOne(false);
        break;
    }
    // Without this the next rule would be evaluated together with the entries of this one.
    RegelListeLeeren();
    return ergebnis;
}

} // namespace kalvo
