/*
 * Holds the commands of the user interface as constant tables and answers questions about them.
 * The command id is the link between them: menus, tool bar and key table store only ids, while
 * text, hint, enabling rule, gating and glyph stand once in kBefehle and are found through
 * FindeBefehl. The tables are filled during static initialisation, so the functions must not be
 * called from the initialisers of static objects in other source files. A new command needs its
 * entry in kBefehle first and then its id wherever it should be reachable.
 */
#include "quastor2000/ui/befehle.h"

#include "quastor2000/engine/project.h"

#include <QStyle>
#include <Qt>

namespace quastor {

namespace {

namespace B = befehl;
using F = Freigabe;

// A glyph has either a picture or a short text, and the other half says that it is absent. Qt
// numbers its standard pixmaps from 0, so 0 could not mean "no picture"; kKeinBild does that.
constexpr Glyphe Bild(QStyle::StandardPixmap bild) {
    return {static_cast<int>(bild), nullptr};
}
constexpr Glyphe Kurz(const char* text) {
    return {kKeinBild, text};
}
// For commands outside the tool bar. Every command listed in kWerkzeuge has a picture or a short
// text, and one added there needs the same.
constexpr Glyphe kOhneGlyphe{kKeinBild, nullptr};

// The response table: id, menu item, hint, enabler, gated, tool-bar glyph.
const std::vector<BefehlsEintrag> kBefehle = {
    {B::Neu, "&Neu ", "Eine neue Steuererklärung anlegen", F::Immer, false, Bild(QStyle::SP_FileIcon)},
    {B::Oeffnen, "&Öffnen...", "Eine vorhandene Steuererklärung öffnen", F::Immer, false,
     Bild(QStyle::SP_DialogOpenButton)},
    {B::Speichern, "&Speichern",
     "Die bearbeitete bzw. geänderte Steuererklärung unter dem vorgegebenen Dateinamen speichern",
     F::ProjektGeaendert, false, Bild(QStyle::SP_DialogSaveButton)},
    {B::SpeichernUnter, "Speichern &unter...",
     "Die bearbeitete Steuererklärung speichern unter einem Dateinamen z.B. \"Musterdatei.00\", "
     "Voreinstellung \"unbenannt.00\"",
     F::Immer, false, kOhneGlyphe},
    {B::Plausi, "&Plausibilitätsprüfung", "Prüfung der Eingaben auf Fehler", F::Immer, true,
     Bild(QStyle::SP_DialogApplyButton)},
    {B::Druckvorschau, "Druck&vorschau", "Druckvorschau der komprimierten Steuererklärung", F::Immer, true,
     Bild(QStyle::SP_FileDialogContentsView)},
    {B::Senden, "Senden und &Drucken",
     "Die Steuererklärung über das Internet senden und anschließend komprimierte Steuererklärung drucken",
     F::Immer, true, Bild(QStyle::SP_DriveNetIcon)},
    {B::Beenden, "&Beenden", "Das Programm beenden", F::Immer, false, kOhneGlyphe},
    {B::Rueckgaengig, "&Rückgängig\tStrg+Z",
     "Ausschneiden oder Einfügen rückgängig machen, Zwischenablage leer", F::Bearbeiten, false,
     Bild(QStyle::SP_ArrowBack)},
    {B::Ausschneiden, "&Ausschneiden\tStrg+X",
     "Markierten Feldeintrag ausschneiden, bleibt in der Zwischenablage", F::Bearbeiten, false, Kurz("Aus")},
    {B::Kopieren, "&Kopieren\tStrg+C", "Markierten Feldeintrag in die Zwischenablage kopieren", F::Bearbeiten,
     false, Kurz("Kop")},
    {B::Einfuegen, "&Einfügen\tStrg+V", "Aus der Zwischenablage in das Feld kopieren", F::Bearbeiten, false,
     Kurz("Ein")},
    {B::Loeschen, "&Löschen\tEntf", "Markierten Feldeintrag löschen, Zwischenablage leer", F::Bearbeiten,
     false, Bild(QStyle::SP_DialogDiscardButton)},
    {B::FormularAuswahl, "&Formular hinzufügen/ entfernen", "Formulare hinzufügen oder entfernen", F::Immer,
     true, Bild(QStyle::SP_FileDialogNewFolder)},
    {B::VorherigesFormular, "&Vorheriges Formular\tStrg+Links", "Zum vorherigen Formular wechseln", F::Immer,
     true, Bild(QStyle::SP_MediaSkipBackward)},
    {B::NaechstesFormular, "&Nächstes Formular\tStrg+Rechts", "Zum nächsten Formular wechseln", F::Immer,
     true, Bild(QStyle::SP_MediaSkipForward)},
    {B::VorherigeSeite, "Vor&herige Seite\tAlt+Links", "Zur vorherigen Seite des Formulars wechseln",
     F::Immer, true, Bild(QStyle::SP_ArrowLeft)},
    {B::NaechsteSeite, "Näch&ste Seite\tAlt+Rechts", "Zur nächsten Seite des Formulars wechseln", F::Immer,
     true, Bild(QStyle::SP_ArrowRight)},
    {B::ZoomIn, "Ver&größern", "Bildschirmansicht vergrößern", F::Immer, false, Kurz("+")},
    {B::ZoomOut, "Ver&kleinern", "Bildschirmansicht verkleinern", F::Immer, false, Kurz("−")},
    {B::VorherigerFehler, "&Vorheriger Fehler", "Den vorherigen Fehler aus der Fehlerliste anzeigen",
     F::VorherigerFehler, true, Bild(QStyle::SP_ArrowUp)},
    {B::NaechsterFehler, "&Nächster Fehler", "Den nächsten Fehler aus der Fehlerliste anzeigen",
     F::NaechsterFehler, true, Bild(QStyle::SP_ArrowDown)},
    {B::FehleranzeigeSchliessen, "&Fehleranzeige schließen", "Die Fehleranzeige schließen",
     F::FehleranzeigeOffen, true, kOhneGlyphe},
    {B::Startdialog, "&Startdialog", "Den bei Programmstart erscheinenden Dialog erneut anzeigen", F::Immer,
     false, kOhneGlyphe},
    {B::Passworteingabe, "&Passwort eingeben / ändern", nullptr, F::Immer, false, kOhneGlyphe},
    {B::Passwortloeschen, "Passwort &löschen", nullptr, F::PasswortGesetzt, false, kOhneGlyphe},
    {B::Update, "&Update von Kalventorianum 2000", "Update von Kalventorianum 2000 über das Internet",
     F::Immer, false, Bild(QStyle::SP_BrowserReload)},
    {B::FeldHilfe, "&Feldbezogene Hilfe\tF1", "Feldbezogene (kontext-sensitive) Hilfe", F::Immer, false,
     kOhneGlyphe},
    {B::HilfeAnleitung, "&Anleitungen zur Steuererklärung\tAlt+F1", "Anleitungen zu den Steuerformularen",
     F::Immer, false, kOhneGlyphe},
    {B::HilfeBedienung, "&Bedienung des Programms\tShift+F1", "Bedienungsanleitung zum Programm", F::Immer,
     false, kOhneGlyphe},
    {B::HilfeWindows, "&Hilfe zu Windows", "Windows Hilfe", F::Immer, false, kOhneGlyphe},
    {B::Info, "&Info über...", "Kurz-Information über das Produkt", F::Immer, false, kOhneGlyphe},
    {B::LeereFelder, nullptr, "Leere Felder andersfarbig anzeigen lassen", F::Immer, false, kOhneGlyphe},
    {B::VorherigesFeld, nullptr, nullptr, F::Immer, false, kOhneGlyphe},
    {B::StammdatenSammeln, nullptr, "Die Stammdaten sammeln (speichern)", F::Immer, false, kOhneGlyphe},
    {B::StammdatenUebernehmen, nullptr,
     "Stammdaten aus dem Hauptvordruck (Mantelbogen) in aktuellen Vordruck übernehmen", F::Immer, false,
     kOhneGlyphe},
    {B::StammdatenAusDatei, nullptr, "Stammdaten aus einer Datei (z.B. Vorjahr) übernehmen", F::Immer, false,
     kOhneGlyphe},
};

// The order here is the order on screen. A 0 is no command but a break between groups; under
// "&Formulare" it comes last, so code that walks a list must cope with a 0 that nothing follows.
// Every id listed has a menu text in kBefehle; entries whose text is nullptr, such as
// B::LeereFelder, do not appear. The last title begins with the control character \b, which is not
// part of the visible word.
const std::vector<MenueEintrag> kMenue = {
    {"&Datei",
     {B::Neu, B::Oeffnen, B::Speichern, B::SpeichernUnter, 0, B::Plausi, B::Druckvorschau, B::Senden, 0,
      B::Beenden}},
    {"&Bearbeiten", {B::Rueckgaengig, 0, B::Ausschneiden, B::Kopieren, B::Einfuegen, B::Loeschen}},
    {"&Formulare",
     {B::FormularAuswahl, B::VorherigesFormular, B::NaechstesFormular, B::VorherigeSeite, B::NaechsteSeite,
      0}},
    {"&Ansicht",
     {B::ZoomIn, B::ZoomOut, 0, B::VorherigerFehler, B::NaechsterFehler, B::FehleranzeigeSchliessen, 0,
      B::Startdialog}},
    {"&Passwort", {B::Passworteingabe, B::Passwortloeschen}},
    {"&Update", {B::Update}},
    {"\b&Hilfe ", {B::FeldHilfe, B::HilfeAnleitung, B::HilfeBedienung, 0, B::HilfeWindows, 0, B::Info}},
};

// Uses 0 for a break as the menus do, so it has to be tested before an id is looked up.
const std::vector<int> kWerkzeuge = {B::Neu,
                                     B::Oeffnen,
                                     B::Speichern,
                                     0,
                                     B::Plausi,
                                     B::Druckvorschau,
                                     B::Senden,
                                     0,
                                     B::Ausschneiden,
                                     B::Kopieren,
                                     B::Einfuegen,
                                     B::Loeschen,
                                     B::Rueckgaengig,
                                     0,
                                     B::FormularAuswahl,
                                     B::VorherigesFormular,
                                     B::NaechstesFormular,
                                     B::VorherigeSeite,
                                     B::NaechsteSeite,
                                     0,
                                     B::ZoomIn,
                                     B::ZoomOut,
                                     0,
                                     B::Update};

// As the value is 0, it can't be found with a bit test: a key without modifiers has to be compared
// for equality. F1 shows why this matters, since its three rows differ only in the modifier.
constexpr int kKeine = Qt::NoModifier;
constexpr int kStrg = Qt::ControlModifier;
constexpr int kAlt = Qt::AltModifier;
// Goes with Qt::Key_Backtab in the table below, because Qt reports Shift+Tab as that key with the
// shift modifier still set, not as Qt::Key_Tab.
constexpr int kUmschalt = Qt::ShiftModifier;

// Accelerator table 32584.
const std::vector<Tastenkuerzel> kBeschleuniger = {
    {Qt::Key_Backspace, kStrg, B::Rueckgaengig},
    {Qt::Key_Delete, kKeine, B::Loeschen},
    {Qt::Key_Backtab, kUmschalt, B::VorherigesFeld},
    {Qt::Key_Left, kStrg, B::VorherigesFormular},
    {Qt::Key_Right, kStrg, B::NaechstesFormular},
    {Qt::Key_Left, kAlt, B::VorherigeSeite},
    {Qt::Key_Right, kAlt, B::NaechsteSeite},
    {Qt::Key_F1, kKeine, B::FeldHilfe},
    {Qt::Key_F1, kUmschalt, B::HilfeBedienung},
    {Qt::Key_F1, kAlt, B::HilfeAnleitung},
    {Qt::Key_F, kStrg, B::LeereFelder},
    {Qt::Key_Z, kStrg, B::Rueckgaengig},
    {Qt::Key_X, kStrg, B::Ausschneiden},
    {Qt::Key_C, kStrg, B::Kopieren},
    {Qt::Key_V, kStrg, B::Einfuegen},
    {Qt::Key_N, kStrg, B::NaechsteSeite},
};

} // namespace

const std::vector<BefehlsEintrag>& Befehle() {
    return kBefehle;
}

// Searches from the front, so of two entries with the same id the first would win. The pointer
// leads into the constant table and stays valid until the program ends; the caller must not free
// it. An unknown id gives nullptr, which every caller has to check.
const BefehlsEintrag* FindeBefehl(int id) {
    for (const BefehlsEintrag& e : kBefehle) {
        if (e.id == id) {
            return &e;
        }
    }
    return nullptr;
}

const std::vector<MenueEintrag>& VordruckMenu() {
    return kMenue;
}

const std::vector<int>& Werkzeugleiste() {
    return kWerkzeuge;
}

// These rows alone bind the keys; the "Strg+Z" after the tab in a menu text is only a label, so
// both have to be changed together. A command may have several rows: B::Rueckgaengig has
// Ctrl+Backspace and Ctrl+Z, and B::NaechsteSeite has Alt+Right and Ctrl+N.
const std::vector<Tastenkuerzel>& Beschleuniger() {
    return kBeschleuniger;
}

std::string BefehlsHinweis(int id) {
    const BefehlsEintrag* e = FindeBefehl(id);
    // Two cases end in an empty string: an id without an entry, and an entry without a hint, such
    // as B::Passworteingabe. The second test is needed because a std::string must not be built
    // from a null pointer.
    return (e && e->hinweis) ? std::string(e->hinweis) : std::string();
}

// Tells whether a command is gated. Unknown ids count as not gated, so a new command that should
// be gated needs an entry with true in the fifth column.
bool IstGesperrterBefehl(int id) {
    // Form commands are settled here, before the table is searched, so they are gated with or
    // without an entry in kBefehle.
    if (Project::IsFormularKommando(id)) {
        return true;
    }
    const BefehlsEintrag* e = FindeBefehl(id);
    // The null test has to come first, as it keeps an unknown id from being dereferenced.
    return e && e->gesperrt;
}

} // namespace quastor
