/*
 * Holds the fixed wording and layout of the main window's commands as constant tables, with small
 * lookups over them. The action table carries the captions, shortcuts and hints, while the menus
 * and the tool bar refer to its rows by name, so that name is the key that joins the tables. The
 * arrays stay private to this unit and are reached through the spans defined below them. Nothing
 * is changed at run time, so pointers, references and views into the tables stay valid for the
 * whole program.
 */
#include "kalvo2001/ui/dialoge/befehle_tabelle.h"

namespace kalvo {

// clang-format off
namespace {

// Names must stay unique, because AktionFinden returns the first match and a second row of the
// same name would never be found. The two caption columns may differ: Senden has a long menu text
// but the short action text "Senden". Rows that leave out the last value are not checkable.
constexpr AktionsEintrag kAktionsTabelle[] = {
    {aktion::FileNew1, "&Neu", "&Neu", "Ctrl+N", "Neu|Neue Datei erstellen"},
    {aktion::FileOpen1, "Ö&ffnen", "Ö&ffnen", "Ctrl+O", "Öffnen|Eine Datei öffnen"},
    {aktion::FileSave, "&Speichern", "&Speichern", "Ctrl+S", "Speichern|Aktuelle Datei speichern"},
    {aktion::FileSaveAs, "Speichern &unter...", "Speichern &unter...", "",
     "Speichern unter|Eine Datei unter einem anderen Namen speichern"},
    {aktion::actDatenuebernahme, "&Datenübernahme aus dem Vorjahr", "&Datenübernahme aus dem Vorjahr", "",
     "Datenübernahme|Eingabedaten aus dem Vorjahr übernehmen"},
    {aktion::FileExit1, "&Beenden", "&Beenden", "", "Beenden|Das Programm beenden"},
    {aktion::EditCut1, "&Ausschneiden", "&Ausschneiden", "Ctrl+X",
     "Ausschneiden|Das markierte Objekt in die Zwischenablage verschieben"},
    {aktion::EditCopy1, "&Kopieren", "&Kopieren", "Ctrl+C",
     "Kopieren|Das markierte Objekt in die Zwischenablage kopieren"},
    {aktion::EditPaste1, "&Einfügen", "&Einfügen", "Ctrl+V", "Einfügen|Den Inhalt der Zwischenablage einfügen"},
    {aktion::Plausi, "Prüfung der Steuererklärung auf Plausibilität",
     "Prüfung der Steuererklärung auf Plausibilität", "", "Prüfung der Steuererklärung auf Plausibilität"},
    {aktion::Druckvorschau, "Druckvorschau", "Druckvorschau", "",
     "Anzeige der Steuererklärung in einer Druckvorschau"},
    {aktion::actSignSenden, "&Signieren und Übermitteln", "&Signieren und Übermitteln", "",
     "Digitale Signatur der Steuererklärung und Übertragung"},
    {aktion::Senden, "Daten an das Finanzamt senden", "Senden", "",
     "Senden der verschlüsselten Steuererklärung an die Steuerverwaltung"},
    {aktion::Steuerberechnung, "Steuerberechnung", "Steuerberechnung", "", "Steuerberechnung"},
    {aktion::Update, "Update von Kalventorianum 2001", "Update von Kalventorianum 2001", "",
     "Update von Kalventorianum 2001"},
    {aktion::actPassworteingabe, "&Passwort eingeben", "&Passwort eingeben", "",
     "Eingabe eines Passwortes zum Schutz der Eingabedaten vor unberechtigtem Zugriff"},
    {aktion::actPasswortloeschen, "Passwort &löschen", "Passwort &löschen", "", ""},
    {aktion::ZoomIn, "Vergrößern", "Vergrößern", "", "Vergrößern des angezeigten Formulars"},
    {aktion::ZoomOut, "Verkleinern", "Verkleinern", "", "Verkleinern des angezeigten Formulars"},
    {aktion::ZoomSeitenbreite, "&Seitenbreite", "&Seitenbreite", "", "Formular in Seitenbreite anzeigen"},
    {aktion::ZoomSeitenhoehe, "&Ganzes Formular", "&Ganzes Formular", "", "Anzeige des gesamten Formulars"},
    {aktion::actSymbolleisteAnzWechsel, "S&ymbolleiste", "S&ymbolleiste", "", "", true},
    {aktion::FormularUebersichtAnzWechsel, "&Formularübersicht anzeigen", "&Formularübersicht anzeigen", "", "",
     true},
    {aktion::actFormularAuswahlDialog, "&FormularAuswahl", "&FormularAuswahl", "",
     "Auswahl der zum Projekt gehörenden Formulare"},
    {aktion::FormHinzufuegen, "Formular &hinzufügen", "Formular &hinzufügen", "", ""},
    {aktion::FormEntfernen, "Formular &entfernen", "Formular &entfernen", "", ""},
    {aktion::actHilfeBedienung, "&Bedienung des Programms", "&Bedienung des Programms", "", ""},
    {aktion::actHilfeFachlich, "&Anleitungen zur Steuererklärung", "&Anleitungen zur Steuererklärung", "",
     ""},
    {aktion::actDAOCheck, "&Test des Datenbankzugriffes (DAO)", "&Test des Datenbankzugriffes (DAO)", "",
     ""},
    {aktion::HelpAbout1, "&Info über ...", "&Info...", "",
     "Info|Zeigt Informationen über das Programm und seine Versionsnummer an"},
};

// An entry with only a name leaves eigenerText empty. kTrenner has no row in kAktionsTabelle, so
// AktionFinden gives null for it and separators have to be recognised before a lookup.
constexpr MenueEintrag kDatei[] = {
    {aktion::FileNew1}, {aktion::FileOpen1}, {aktion::FileSave}, {aktion::FileSaveAs}, {kTrenner},
    {aktion::actDatenuebernahme}, {kTrenner}, {aktion::FileExit1},
};
constexpr MenueEintrag kBearbeiten[] = {{aktion::EditCut1}, {aktion::EditCopy1}, {aktion::EditPaste1}};
// The last two entries bring their own text because their names have no row in kAktionsTabelle to
// take a caption from.
constexpr MenueEintrag kAnsicht[] = {
    {aktion::ZoomIn}, {aktion::ZoomOut}, {aktion::ZoomSeitenbreite}, {aktion::ZoomSeitenhoehe}, {kTrenner},
    {aktion::actSymbolleisteAnzWechsel}, {aktion::FormularUebersichtAnzWechsel},
    {kMenuFehlerliste, "F&ehlerliste anzeigen"},
    {kMenuStartdialog, "Startdialog künftig anzeigen"},
};
constexpr MenueEintrag kPlausi[] = {{aktion::Plausi}};
constexpr MenueEintrag kUebermittlung[] = {
    {aktion::Druckvorschau}, {aktion::actSignSenden}, {aktion::Senden},
};
constexpr MenueEintrag kExtras[] = {
    {aktion::Steuerberechnung}, {kTrenner}, {aktion::Update}, {kTrenner},
    {aktion::actPassworteingabe}, {aktion::actPasswortloeschen},
};
constexpr MenueEintrag kHilfe[] = {
    {aktion::actHilfeBedienung}, {aktion::actHilfeFachlich}, {kTrenner}, {aktion::actDAOCheck}, {kTrenner},
    {aktion::HelpAbout1},
};

// Each menu holds only a view of its array above, so those arrays need static lifetime. The empty
// braces give the forms menu a span of length zero.
constexpr Menue kMenues[] = {
    {"&Datei", kDatei},
    {kBearbeitenMenueTitel, kBearbeiten},
    {kFormularMenueTitel, {}},
    {kAnsichtMenueTitel, kAnsicht},
    {"&Plausibilitätsprüfung", kPlausi},
    {"Da&tenübermittlung", kUebermittlung},
    {kExtrasMenueTitel, kExtras},
    {"&Hilfe", kHilfe},
};

// The button texts are stated here and are independent of aktionsText: Plausi shows "Prüfen", not
// its long caption.
constexpr SymbolEintrag kSymbolTabelle[] = {
    {aktion::FileNew1, "Neu"}, {aktion::FileOpen1, "Öffnen"}, {aktion::FileSave, "Speichern"},
    {kTrenner},
    {aktion::EditCut1, "Ausschneiden"}, {aktion::EditCopy1, "Kopieren"}, {aktion::EditPaste1, "Einfügen"},
    {kTrenner},
    {aktion::Plausi, "Prüfen"},
    {kTrenner},
    {aktion::Druckvorschau, "Vorschau"}, {aktion::actSignSenden, "Signieren"}, {aktion::Senden, "Senden"},
    {kTrenner},
    {aktion::ZoomSeitenbreite, "Seitenbreite"}, {aktion::ZoomSeitenhoehe, "Ganze Seite"},
    {aktion::ZoomIn, "+"}, {aktion::ZoomOut, "−"},
    {kTrenner},
    {aktion::Steuerberechnung, "Steuer"}, {aktion::Update, "Update"},
};

// Neither name has a row in kAktionsTabelle, so the caption has to come from here.
constexpr PanelKnopf kPanelTabelle[] = {
    {aktion::ToolButton22, "Fehlerliste schließen"},
    {aktion::FormularUebersichtAusblenden, "Formularübersicht ausblenden"},
};

// The first row is also the fallback of DateiDialog, so moving it changes that result. The
// take-over reads files ending in "00", the other three dialogs use "01".
constexpr DateiDialogEintrag kDateiDialogTabelle[] = {
    {DateiDialogArt::Oeffnen, "Datei öffnen", "Kalventorianum 2001 Dateien (*.01)|*.01", "01", false},
    {DateiDialogArt::Speichern, "Datei speichern", "Kalventorianum 2001 Dateien (*.01)|*.01", "01", true},
    {DateiDialogArt::SpeichernUnter, "Datei speichern unter", "Kalventorianum 2001 Dateien (*.01)|*.01", "01", true},
    {DateiDialogArt::Datenuebernahme, "Datenübernahme aus dem Vorjahr", "Kalventorianum 2000 Dateien (*.00)|*.00",
     "00", false},
};
// clang-format on

} // namespace

// The extern declarations in the header give these const objects external linkage; without them
// they would be local to this unit. The lengths come from the arrays, so a new row needs no count
// changed.
const std::span<const AktionsEintrag> kAktionen = kAktionsTabelle;
const std::span<const Menue> kHauptmenue = kMenues;
const std::span<const SymbolEintrag> kSymbolleiste = kSymbolTabelle;
const std::span<const PanelKnopf> kPanelKnoepfe = kPanelTabelle;
const std::span<const DateiDialogEintrag> kDateiDialoge = kDateiDialogTabelle;

// Compares the whole name, case included; an unknown or empty name ends in null, which callers
// must check.
const AktionsEintrag* AktionFinden(std::string_view name) {
    for (const AktionsEintrag& eintrag : kAktionen) {
        if (eintrag.name == name) {
            return &eintrag;
        }
    }
    return nullptr;
}

std::string_view KurzerHinweis(std::string_view hinweis) {
    // Without a bar, find gives npos and substr returns the whole hint. The result is a view into
    // the argument's characters and must not outlive them.
    return hinweis.substr(0, hinweis.find('|'));
}

std::string_view LangerHinweis(std::string_view hinweis) {
    const std::size_t trenner = hinweis.find('|');
    // For "Neu|Neue Datei erstellen" the bar is at 3, so the text from 4 on is returned. Only the
    // first bar splits, and a hint ending in its bar gives an empty long half.
    return trenner == std::string_view::npos ? hinweis : hinweis.substr(trenner + 1);
}

const DateiDialogEintrag& DateiDialog(DateiDialogArt art) {
    for (const DateiDialogEintrag& eintrag : kDateiDialoge) {
        if (eintrag.art == art) {
            return eintrag;
        }
    }
    // Each enumerator has a row today, so this serves only a value outside them. A new enumerator
    // without a row would silently get the open dialog.
    return kDateiDialoge[0];
}

} // namespace kalvo
