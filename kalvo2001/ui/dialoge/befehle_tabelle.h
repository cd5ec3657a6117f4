#pragma once

#include <span>
#include <string_view>

namespace kalvo {

// The names of the main window's actions: the commands as the menus, the tool bar, the handlers
// and the tests know them.
namespace aktion {
inline constexpr std::string_view FileNew1 = "FileNew1";
inline constexpr std::string_view FileOpen1 = "FileOpen1";
inline constexpr std::string_view FileSave = "FileSave";
inline constexpr std::string_view FileSaveAs = "FileSaveAs";
inline constexpr std::string_view actDatenuebernahme = "actDatenuebernahme";
inline constexpr std::string_view FileExit1 = "FileExit1";
inline constexpr std::string_view EditCut1 = "EditCut1";
inline constexpr std::string_view EditCopy1 = "EditCopy1";
inline constexpr std::string_view EditPaste1 = "EditPaste1";
inline constexpr std::string_view Plausi = "Plausi";
inline constexpr std::string_view Druckvorschau = "Druckvorschau";
inline constexpr std::string_view actSignSenden = "actSignSenden";
inline constexpr std::string_view Senden = "Senden";
inline constexpr std::string_view Steuerberechnung = "Steuerberechnung";
inline constexpr std::string_view Update = "Update";
inline constexpr std::string_view actPassworteingabe = "actPassworteingabe";
inline constexpr std::string_view actPasswortloeschen = "actPasswortloeschen";
inline constexpr std::string_view ZoomIn = "ZoomIn";
inline constexpr std::string_view ZoomOut = "ZoomOut";
inline constexpr std::string_view ZoomSeitenbreite = "ZoomSeitenbreite";
inline constexpr std::string_view ZoomSeitenhoehe = "ZoomSeitenhoehe";
inline constexpr std::string_view actSymbolleisteAnzWechsel = "actSymbolleisteAnzWechsel";
inline constexpr std::string_view FormularUebersichtAnzWechsel = "FormularUebersichtAnzWechsel";
inline constexpr std::string_view actFormularAuswahlDialog = "actFormularAuswahlDialog";
inline constexpr std::string_view FormHinzufuegen = "FormHinzufuegen";
inline constexpr std::string_view FormEntfernen = "FormEntfernen";
inline constexpr std::string_view actHilfeBedienung = "actHilfeBedienung";
inline constexpr std::string_view actHilfeFachlich = "actHilfeFachlich";
inline constexpr std::string_view actDAOCheck = "actDAOCheck";
inline constexpr std::string_view HelpAbout1 = "HelpAbout1";
// The buttons that close the error panel and hide the form overview (see `kPanelKnoepfe`).
inline constexpr std::string_view ToolButton22 = "ToolButton22";
inline constexpr std::string_view FormularUebersichtAusblenden = "FormularUebersichtAusblenden";
} // namespace aktion

// One action of the main window: its name, the caption of its menu item and of the action itself
// (the tool-bar button), its shortcut ("" for none), its hint ("short|long", "" for none), and
// whether it is a checkable item ticked at start.
struct AktionsEintrag {
    std::string_view name;
    std::string_view menuText;
    std::string_view aktionsText;
    std::string_view kurzwahl;
    std::string_view hinweis;
    bool abhakbar = false;
};

extern const std::span<const AktionsEintrag> kAktionen;

// The action of that name; null when there is none.
const AktionsEintrag* AktionFinden(std::string_view name);

// The two halves of a hint: the short one (before "|") and the long one (after it; the short one
// again when there is no "|").
std::string_view KurzerHinweis(std::string_view hinweis);
std::string_view LangerHinweis(std::string_view hinweis);

// A menu item: an action's name, "-" for a separator, or an item of its own (`eigenerText` set).
struct MenueEintrag {
    std::string_view name;
    std::string_view eigenerText = {};
};

inline constexpr std::string_view kTrenner = "-";

// A menu of the main menu. "&Formulare" has no fixed items: the form overview builds it.
struct Menue {
    std::string_view titel;
    std::span<const MenueEintrag> eintraege;
};

extern const std::span<const Menue> kHauptmenue;
inline constexpr std::string_view kFormularMenueTitel = "&Formulare";
// The menus whose opening the main window handles.
inline constexpr std::string_view kBearbeitenMenueTitel = "&Bearbeiten";
inline constexpr std::string_view kAnsichtMenueTitel = "&Ansicht";
inline constexpr std::string_view kExtrasMenueTitel = "&Extras";

// The items of their own in the menus.
inline constexpr std::string_view kMenuFehlerliste = "mitBearbHinw";
inline constexpr std::string_view kMenuStartdialog = "mitStartDialogAnzeigen";

// The tool bar: action names, "-" between the groups, each button with its short text.
struct SymbolEintrag {
    std::string_view name;
    std::string_view text = {};
};
extern const std::span<const SymbolEintrag> kSymbolleiste;

// The popups of the two overview trees.
inline constexpr std::string_view kPopupVerwendet = aktion::FormEntfernen;
inline constexpr std::string_view kPopupWeitere = aktion::FormHinzufuegen;

// The buttons with the close symbol on the small tool bars of the two panels: `ToolButton22` on
// the error panel's `ToolBar3`, and on the overview's `ToolBar2` the button that hides the
// overview as `FormularUebersichtAnzWechsel` does. Each carries its caption (also its hint).
struct PanelKnopf {
    std::string_view name;
    std::string_view text;
};
extern const std::span<const PanelKnopf> kPanelKnoepfe;

// The file dialogs of the commands.
enum class DateiDialogArt { Oeffnen, Speichern, SpeichernUnter, Datenuebernahme };

struct DateiDialogEintrag {
    DateiDialogArt art;
    std::string_view titel;
    std::string_view filter;
    std::string_view endung;
    bool speichern;
};

extern const std::span<const DateiDialogEintrag> kDateiDialoge;
const DateiDialogEintrag& DateiDialog(DateiDialogArt art);

// The help file beside the program and its two topics.
inline constexpr const char* kHilfeDatei = "KALVO2001";
inline constexpr const char* kHilfeBedienung = "IDH_Startseite_0";
inline constexpr const char* kHilfeFachlich = "Title_Seite";

} // namespace kalvo
