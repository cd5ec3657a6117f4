#pragma once

#include "platform/core/canvas.h"
#include "quastor2000/engine/globale.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The error list of the 2000 program: the errors of a whole-declaration check, the program's own or
// the calculation library's, each mapped to a form kind, exemplar and field of the open project,
// with the moves to an entry's field and the message boxes for the outside modules' codes. No Qt.
namespace quastor {

// One error entry.
struct STRUCT_FEHLER {
    std::string Meldung;  // the message; an entry counts as filled when it has one
    std::string Exemplar; // the number the library gives (exemplar, or child 1..12); empty for own errors
    std::string Kenn;     // the ten-digit field or box id
    int Fach = 0;         // exemplar index of the form object
    int Formular = 0;     // form kind 0..14
};

// Array sizes of the lists: the shown list, and the lists that only carry a message box.
inline constexpr int kAngezeigteListe = 100;
inline constexpr int kMeldungsListe = 50;
// No list holds more entries; the library's errors beyond are dropped.
inline constexpr int kMaxFehler = 98;

// Message-box texts shared with the commands that call the outside modules.
inline constexpr const char* kKaptionFehler = "Kalventorianum 2000";
inline constexpr const char* kMeldungSteuernummer =
    "Die eingegebene Steuernummer ist fehlerhaft oder das Bundesland/Finanzamt mit der angegebenen Nummer "
    "nimmt am VARNEK-Verfahren noch nicht teil.";
inline constexpr const char* kMeldungZuVieleFehler =
    "Es sind so viele Fehler gefunden worden, daß nicht alle Fehler dargestellt werden können.\nBitte "
    "führen Sie nach Beseitigung der dargestellten Fehler erneut eine Plausibilitätsprüfung durch.\n";
inline constexpr const char* kMeldungNichtAuswertbar =
    "Rückgabewert VARNEK Telemodul kann nicht ausgewertet werden!";

// Return codes of the outside modules the list knows.
inline constexpr int kCodeFehlerliste = -1;
inline constexpr int kCodeZuVieleFehler = 107;
inline constexpr int kCodeSteuernummer = 404;
inline constexpr int kCodeInternet = 850;
inline constexpr int kCodeUpdateDaten = 851;
inline constexpr int kCodeAbbruch = 900;

class FEHLERTOOL {
public:
    // A list of `elemente` array elements; entry 0 is never used.
    explicit FEHLERTOOL(int elemente);

    // Plain access to the fields of entry n; an index outside the list reads empty and writes nothing.
    void SetMeldung(int n, std::string text);
    void SetExemplar(int n, std::string text);
    void SetKenn(int n, std::string text);
    void SetFach(int n, int fach);
    void SetFormular(int n, int art);
    std::string GetMeldung(int n) const;
    std::string GetExemplar(int n) const;
    std::string GetKenn(int n) const;
    int GetFach(int n) const;
    int GetFormular(int n) const;
    // The number of entries that can be filled (at most 98).
    int Kapazitaet() const;

    // Filled entries from 1 up to the first without a message.
    int Anzahl() const;
    int Aktuell() const { return aktuell_; }
    // Moves to the next (previous) entry and returns its index; 0 when there is none.
    int Naechster();
    int Vorheriger();
    // Lines of the error bar the longest message needs (1 to 4).
    int Zeilenzahl() const;

    // Sets `Fach` and `Formular` of every filled entry from its exemplar text and id, and puts the
    // child digit in front of the Anlage Kinder ids.
    void OrdneZu();
    static int FormularArt(const std::string& exemplar, const std::string& kenn);
    static int Seite(const std::string& exemplar, const std::string& kenn);
    // The id of entry n with the child digit of its exemplar text in front (Anlage Kinder).
    void Kindziffer(int n);

    // The form of that kind and exemplar index has left the project and the later exemplars of its
    // kind have moved down by one: its entries go, those of the later exemplars follow their new
    // index, and the entry shown stays shown. True when the entry shown went; the one that took its
    // place (or the last) is shown then.
    bool FormularEntfernt(int art, int fach);

    // Makes the form of that kind and exemplar index current; true when it is.
    static bool WaehleFormular(int fach, int art);
    // Goes to the field or box of the id on its form and page and sets or clears its mark. The
    // field index (> 0), minus the box index (< 0), or 0 when the id names neither.
    static int GeheZuFeld(int art, int fach, const std::string& kenn, bool markieren);
    int MarkiereFehler(int n) const;
    int DemarkiereFehler(int n) const;
    // The Mantelbogen on its first page; `FehlerPunkt` (0, 0).
    static void ZumMantelbogen();

    // The message box for a code of an outside module. False only for 851 (update data received);
    // 900 shows nothing.
    static bool ZeigeFehlercode(int code, const std::string& beschreibung);
    static void ZeigeFehler(const std::string& beschreibung);
    static std::string OhneEndBlanks(const std::string& text);

private:
    const STRUCT_FEHLER* Eintrag(int n) const;
    STRUCT_FEHLER* Eintrag(int n);

    std::vector<STRUCT_FEHLER> eintraege_;
    int aktuell_ = 1;
};

// The tokens of the library's result text: separated by "|", a run of separators counting as one.
std::vector<std::string> FehlerTokens(std::string_view text);

// Fills the list from the calculation library's code and result text (UTF-8), then maps the entries.
void ZerlegeFehlermeldung(FEHLERTOOL& liste, int code, const std::string& text);

// Steps the pages of the form until field `index` (box `index` when `boxen`) lies on its current
// page, by the page ends of fields or boxes.
void ZurSeiteVon(STRUCT_TABLE& form, int index, bool boxen);

// The integer value of an exemplar text: optional blanks and sign, then digits; 0 when there are no
// digits or more than fit.
int ExemplarZahl(const std::string& text);

// Line k (1 to 4) of a message as the error bar shows it: the lines are cut at the first blank at or
// after the characters 95, 205, 315 and 450 of the message, which is followed by blanks. Any other k
// gives "ERROR - FehlermeldungTeilen".
std::string FehlermeldungTeilen(int zeile, const std::string& meldung);

} // namespace quastor
