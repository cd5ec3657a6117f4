#include "quastor2000/ui/befehle.h"

#include <Qt>

namespace quastor {

namespace {

using F = Freigabe;

// The response table: id, menu item, hint, enabler, gated.
const std::vector<BefehlsEintrag> kBefehle = {
    {1001, "&Neu ", "Eine neue Steuererklärung anlegen", F::Immer, false},
    {6001, "&Öffnen...", "Eine vorhandene Steuererklärung öffnen", F::Immer, false},
    {6000, "&Speichern",
     "Die bearbeitete bzw. geänderte Steuererklärung unter dem vorgegebenen Dateinamen speichern",
     F::ProjektGeaendert, false},
    {6002, "Speichern &unter...",
     "Die bearbeitete Steuererklärung speichern unter einem Dateinamen z.B. \"Musterdatei.00\", "
     "Voreinstellung \"unbenannt.00\"",
     F::Immer, false},
    {6005, "&Plausibilitätsprüfung", "Prüfung der Eingaben auf Fehler", F::Immer, true},
    {6004, "Druck&vorschau", "Druckvorschau der komprimierten Steuererklärung", F::Immer, true},
    {6003, "Senden und &Drucken",
     "Die Steuererklärung über das Internet senden und anschließend komprimierte Steuererklärung drucken",
     F::Immer, true},
    {1010, "&Beenden", "Das Programm beenden", F::Immer, false},
    {1100, "&Rückgängig\tStrg+Z", "Ausschneiden oder Einfügen rückgängig machen, Zwischenablage leer",
     F::Bearbeiten, false},
    {1101, "&Ausschneiden\tStrg+X", "Markierten Feldeintrag ausschneiden, bleibt in der Zwischenablage",
     F::Bearbeiten, false},
    {1102, "&Kopieren\tStrg+C", "Markierten Feldeintrag in die Zwischenablage kopieren", F::Bearbeiten,
     false},
    {1103, "&Einfügen\tStrg+V", "Aus der Zwischenablage in das Feld kopieren", F::Bearbeiten, false},
    {1104, "&Löschen\tEntf", "Markierten Feldeintrag löschen, Zwischenablage leer", F::Bearbeiten, false},
    {1210, "&Formular hinzufügen/ entfernen", "Formulare hinzufügen oder entfernen", F::Immer, true},
    {1220, "&Vorheriges Formular\tStrg+Links", "Zum vorherigen Formular wechseln", F::Immer, true},
    {1230, "&Nächstes Formular\tStrg+Rechts", "Zum nächsten Formular wechseln", F::Immer, true},
    {1240, "Vor&herige Seite\tAlt+Links", "Zur vorherigen Seite des Formulars wechseln", F::Immer, true},
    {1250, "Näch&ste Seite\tAlt+Rechts", "Zur nächsten Seite des Formulars wechseln", F::Immer, true},
    {1310, "Ver&größern", "Bildschirmansicht vergrößern", F::Immer, false},
    {1320, "Ver&kleinern", "Bildschirmansicht verkleinern", F::Immer, false},
    {6009, "&Vorheriger Fehler", "Den vorherigen Fehler aus der Fehlerliste anzeigen", F::VorherigerFehler,
     true},
    {6007, "&Nächster Fehler", "Den nächsten Fehler aus der Fehlerliste anzeigen", F::NaechsterFehler, true},
    {11843, "Fehleranzeige &schließen", "Die Fehleranzeige schließen", F::FehleranzeigeOffen, true},
    {11844, "&Startdialog", "Den bei Programmstart erscheinenden Dialog erneut anzeigen", F::Immer, false},
    {11842, "&Passwort eingeben / ändern", nullptr, F::Immer, false},
    {11845, "Passwort &löschen", nullptr, F::PasswortGesetzt, false},
    {6013, "&Update von Kalventorianum 2000", "Update von Kalventorianum 2000 über das Internet", F::Immer,
     false},
    {1105, "&Feldbezogene Hilfe\tF1", "Feldbezogene (kontext-sensitive) Hilfe", F::Immer, false},
    {1610, "&Anleitungen zur Steuererklärung\tAlt+F1", "Anleitungen zu den Steuerformularen", F::Immer,
     false},
    {1600, "&Bedienung des Programms\tShift+F1", "Bedienungsanleitung zum Programm", F::Immer, false},
    {1620, "&Hilfe zu Windows", "Windows Hilfe", F::Immer, false},
    {1630, "&Info über...", "Kurz-Information über das Produkt", F::Immer, false},
    {1500, nullptr, "Leere Felder andersfarbig anzeigen lassen", F::Immer, false},
    {1540, nullptr, nullptr, F::Immer, false},
    {1420, nullptr, "Die Stammdaten sammeln (speichern)", F::Immer, false},
    {1430, nullptr, "Stammdaten aus dem Hauptvordruck (Mantelbogen) in aktuellen Vordruck übernehmen",
     F::Immer, false},
    {1440, nullptr, "Stammdaten aus einer Datei (z.B. Vorjahr) übernehmen", F::Immer, false},
};

const std::vector<MenueEintrag> kMenue = {
    {"&Datei", {1001, 6001, 6000, 6002, 0, 6005, 6004, 6003, 0, 1010}},
    {"&Bearbeiten", {1100, 0, 1101, 1102, 1103, 1104}},
    {"&Formulare", {1210, 1220, 1230, 1240, 1250, 0}},
    {"&Ansicht", {1310, 1320, 0, 6009, 6007, 11843, 0, 11844}},
    {"&Passwort", {11842, 11845}},
    {"&Update", {6013}},
    {"\b&Hilfe ", {1105, 1610, 1600, 0, 1620, 0, 1630}},
};

const std::vector<int> kWerkzeuge = {1001, 6001, 6000, 0,    6005, 6004, 6003, 0, 1101, 1102, 1103, 1104,
                                     1100, 0,    1210, 1220, 1230, 1240, 1250, 0, 1310, 1320, 0,    6013};

constexpr int kKeine = Qt::NoModifier;
constexpr int kStrg = Qt::ControlModifier;
constexpr int kAlt = Qt::AltModifier;
constexpr int kUmschalt = Qt::ShiftModifier;

// Accelerator table 32584.
const std::vector<Tastenkuerzel> kBeschleuniger = {
    {Qt::Key_Backspace, kStrg, 1100}, {Qt::Key_Delete, kKeine, 1104}, {Qt::Key_Backtab, kUmschalt, 1540},
    {Qt::Key_Left, kStrg, 1220},      {Qt::Key_Right, kStrg, 1230},   {Qt::Key_Left, kAlt, 1240},
    {Qt::Key_Right, kAlt, 1250},      {Qt::Key_F1, kKeine, 1105},     {Qt::Key_F1, kUmschalt, 1600},
    {Qt::Key_F1, kAlt, 1610},         {Qt::Key_F, kStrg, 1500},       {Qt::Key_Z, kStrg, 1100},
    {Qt::Key_X, kStrg, 1101},         {Qt::Key_C, kStrg, 1102},       {Qt::Key_V, kStrg, 1103},
    {Qt::Key_N, kStrg, 1250},
};

} // namespace

const std::vector<BefehlsEintrag>& Befehle() {
    return kBefehle;
}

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

const std::vector<Tastenkuerzel>& Beschleuniger() {
    return kBeschleuniger;
}

std::string BefehlsHinweis(int id) {
    const BefehlsEintrag* e = FindeBefehl(id);
    return (e && e->hinweis) ? std::string(e->hinweis) : std::string();
}

bool IstGesperrterBefehl(int id) {
    if (id >= 2000 && id < 2750) {
        return true;
    }
    const BefehlsEintrag* e = FindeBefehl(id);
    return e && e->gesperrt;
}

} // namespace quastor
