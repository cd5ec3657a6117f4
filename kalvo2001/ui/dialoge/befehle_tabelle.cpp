#include "kalvo2001/ui/dialoge/befehle_tabelle.h"

namespace kalvo {

// clang-format off
const std::array<AktionsEintrag, kAnzahlAktionen> kAktionen = {{
    {"FileNew1", "&Neu", "&Neu", "Ctrl+N", "Neu|Neue Datei erstellen"},
    {"FileOpen1", "Ö&ffnen", "Ö&ffnen", "Ctrl+O", "Öffnen|Eine Datei öffnen"},
    {"FileSave", "&Speichern", "&Speichern", "Ctrl+S", "Speichern|Aktuelle Datei speichern"},
    {"FileSaveAs", "Speichern &unter...", "Speichern &unter...", "",
     "Speichern unter|Eine Datei unter einem anderen Namen speichern"},
    {"actDatenuebernahme", "&Datenübernahme aus dem Vorjahr", "&Datenübernahme aus dem Vorjahr", "",
     "Datenübernahme|Eingabedaten aus dem Vorjahr übernehmen"},
    {"FileExit1", "&Beenden", "&Beenden", "", "Beenden|Das Programm beenden"},
    {"EditCut1", "&Ausschneiden", "&Ausschneiden", "Ctrl+X",
     "Ausschneiden|Das markierte Objekt in die Zwischenablage verschieben"},
    {"EditCopy1", "&Kopieren", "&Kopieren", "Ctrl+C", "Kopieren|Das markierte Objekt in die Zwischenablage kopieren"},
    {"EditPaste1", "&Einfügen", "&Einfügen", "Ctrl+V", "Einfügen|Den Inhalt der Zwischenablage einfügen"},
    {"Plausi", "Prüfung der Steuererklärung auf Plausibilität", "Prüfung der Steuererklärung auf Plausibilität", "",
     "Prüfung der Steuererklärung auf Plausibilität"},
    {"Druckvorschau", "Druckvorschau", "Druckvorschau", "", "Anzeige der Steuererklärung in einer Druckvorschau"},
    {"actSignSenden", "&Signieren und Übermitteln", "&Signieren und Übermitteln", "",
     "Digitale Signatur der Steuererklärung und Übertragung"},
    {"Senden", "Daten an das Finanzamt senden", "Senden", "",
     "Senden der verschlüsselten Steuererklärung an die Steuerverwaltung"},
    {"Steuerberechnung", "Steuerberechnung", "Steuerberechnung", "", "Steuerberechnung"},
    {"Update", "Update von Kalventorianum 2001", "Update von Kalventorianum 2001", "",
     "Update von Kalventorianum 2001"},
    {"actPassworteingabe", "&Passwort eingeben", "&Passwort eingeben", "",
     "Eingabe eines Passwortes zum Schutz der Eingabedaten vor unberechtigtem Zugriff"},
    {"actPasswortloeschen", "Passwort &löschen", "Passwort &löschen", "", ""},
    {"ZoomIn", "Vergrößern", "Vergrößern", "", "Vergrößern des angezeigten Formulars"},
    {"ZoomOut", "Verkleinern", "Verkleinern", "", "Verkleinern des angezeigten Formulars"},
    {"ZoomSeitenbreite", "&Seitenbreite", "&Seitenbreite", "", "Formular in Seitenbreite anzeigen"},
    {"ZoomSeitenhoehe", "&Ganzes Formular", "&Ganzes Formular", "", "Anzeige des gesamten Formulars"},
    {"actSymbolleisteAnzWechsel", "&Symbolleiste", "&Symbolleiste", "", "", true},
    {"FormularUebersichtAnzWechsel", "&Formularübersicht anzeigen", "&Formularübersicht anzeigen", "", "", true},
    {"actFormularAuswahlDialog", "&FormularAuswahl", "&FormularAuswahl", "",
     "Auswahl der zum Projekt gehörenden Formulare"},
    {"FormHinzufuegen", "Formular &hinzufügen", "Formular &hinzufügen", "", ""},
    {"FormEntfernen", "Formular &entfernen", "Formular &entfernen", "", ""},
    {"actHilfeBedienung", "&Bedienung des Programms", "&Bedienung des Programms", "", ""},
    {"actHilfeFachlich", "&Anleitungen zur Steuererklärung", "&Anleitungen zur Steuererklärung", "", ""},
    {"actDAOCheck", "&Test des Datenbankzugriffes (DAO)", "&Test des Datenbankzugriffes (DAO)", "", ""},
    {"HelpAbout1", "&Info über ...", "&Info...", "",
     "Info|Zeigt Informationen über das Programm und seine Versionsnummer an"},
}};

namespace {

constexpr MenueEintrag kDatei[] = {{"FileNew1"}, {"FileOpen1"}, {"FileSave"}, {"FileSaveAs"}, {kTrenner},
                                   {"actDatenuebernahme"}, {kTrenner}, {"FileExit1"}};
constexpr MenueEintrag kBearbeiten[] = {{"EditCut1"}, {"EditCopy1"}, {"EditPaste1"}};
constexpr MenueEintrag kAnsicht[] = {{"ZoomIn"}, {"ZoomOut"}, {"ZoomSeitenbreite"}, {"ZoomSeitenhoehe"}, {kTrenner},
                                     {"actSymbolleisteAnzWechsel"}, {"FormularUebersichtAnzWechsel"},
                                     {kMenuFehlerliste, "F&ehlerliste anzeigen"},
                                     {kMenuStartdialog, "Startdialog künftig anzeigen"}};
constexpr MenueEintrag kPlausi[] = {{"Plausi"}};
constexpr MenueEintrag kUebermittlung[] = {{"Druckvorschau"}, {"actSignSenden"}, {"Senden"}};
constexpr MenueEintrag kExtras[] = {{"Steuerberechnung"}, {kTrenner}, {"Update"}, {kTrenner},
                                    {"actPassworteingabe"}, {"actPasswortloeschen"}};
constexpr MenueEintrag kHilfe[] = {{"actHilfeBedienung"}, {"actHilfeFachlich"}, {kTrenner}, {"actDAOCheck"},
                                   {kTrenner}, {"HelpAbout1"}};

template <std::size_t N>
constexpr Menue M(std::string_view titel, const MenueEintrag (&e)[N]) {
    return {titel, e, N};
}

} // namespace

const std::array<Menue, kAnzahlMenues> kHauptmenue = {{
    M("&Datei", kDatei),
    M("&Bearbeiten", kBearbeiten),
    Menue{kFormularMenueTitel, nullptr, 0},
    M("&Ansicht", kAnsicht),
    M("&Plausibilitätsprüfung", kPlausi),
    M("D&atenübermittlung", kUebermittlung),
    M("&Extras", kExtras),
    M("&Hilfe", kHilfe),
}};

const std::array<SymbolEintrag, kAnzahlSymbolleiste> kSymbolleiste = {{
    {"FileNew1", "Neu"}, {"FileOpen1", "Öffnen"}, {"FileSave", "Speichern"}, {kTrenner},
    {"EditCut1", "Ausschneiden"}, {"EditCopy1", "Kopieren"}, {"EditPaste1", "Einfügen"}, {kTrenner},
    {"Plausi", "Prüfen"}, {kTrenner},
    {"Druckvorschau", "Vorschau"}, {"actSignSenden", "Signieren"}, {"Senden", "Senden"}, {kTrenner},
    {"ZoomSeitenbreite", "Seitenbreite"}, {"ZoomSeitenhoehe", "Ganze Seite"}, {"ZoomIn", "+"}, {"ZoomOut", "−"},
    {kTrenner},
    {"Steuerberechnung", "Steuer"}, {"Update", "Update"},
}};

const std::array<DateiDialogEintrag, kAnzahlDateiDialoge> kDateiDialoge = {{
    {DateiDialogArt::Oeffnen, "Datei öffnen", "Kalventorianum 2001 Dateien (*.01)|*.01", "01", false},
    {DateiDialogArt::Speichern, "Datei speichern", "Kalventorianum 2001 Dateien (*.01)|*.01", "01", true},
    {DateiDialogArt::SpeichernUnter, "Datei speichern unter", "Kalventorianum 2001 Dateien (*.01)|*.01", "01", true},
    {DateiDialogArt::Datenuebernahme, "Datenübernahme aus dem Vorjahr", "Kalventorianum 2000 Dateien (*.00)|*.00",
     "00", false},
}};
// clang-format on

const AktionsEintrag* AktionFinden(std::string_view name) {
    for (const AktionsEintrag& eintrag : kAktionen) {
        if (eintrag.name == name) {
            return &eintrag;
        }
    }
    return nullptr;
}

std::string_view KurzerHinweis(std::string_view hinweis) {
    return hinweis.substr(0, hinweis.find('|'));
}

std::string_view LangerHinweis(std::string_view hinweis) {
    const std::size_t trenner = hinweis.find('|');
    return trenner == std::string_view::npos ? hinweis : hinweis.substr(trenner + 1);
}

const DateiDialogEintrag& DateiDialog(DateiDialogArt art) {
    for (const DateiDialogEintrag& eintrag : kDateiDialoge) {
        if (eintrag.art == art) {
            return eintrag;
        }
    }
    return kDateiDialoge[0];
}

} // namespace kalvo
