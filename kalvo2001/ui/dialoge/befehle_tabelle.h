#pragma once

#include <array>
#include <string_view>

namespace kalvo {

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

inline constexpr std::size_t kAnzahlAktionen = 30;
extern const std::array<AktionsEintrag, kAnzahlAktionen> kAktionen;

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
    const MenueEintrag* eintraege;
    std::size_t anzahl;
};

inline constexpr std::size_t kAnzahlMenues = 8;
extern const std::array<Menue, kAnzahlMenues> kHauptmenue;
inline constexpr std::string_view kFormularMenueTitel = "&Formulare";

// The items of their own in the menus.
inline constexpr std::string_view kMenuFehlerliste = "mitBearbHinw";
inline constexpr std::string_view kMenuStartdialog = "mitStartDialogAnzeigen";

// The tool bar: action names, "-" between the groups, each button with its short text.
struct SymbolEintrag {
    std::string_view name;
    std::string_view text = {};
};
inline constexpr std::size_t kAnzahlSymbolleiste = 21;
extern const std::array<SymbolEintrag, kAnzahlSymbolleiste> kSymbolleiste;

// The popups of the two overview trees.
inline constexpr std::string_view kPopupVerwendet = "FormEntfernen";
inline constexpr std::string_view kPopupWeitere = "FormHinzufuegen";

// The actions that belong to no menu (field handlers) and the one hidden unless asked for.
inline constexpr std::string_view kAktionSignSenden = "actSignSenden";

// The file dialogs of the commands.
enum class DateiDialogArt { Oeffnen, Speichern, SpeichernUnter, Datenuebernahme };

struct DateiDialogEintrag {
    DateiDialogArt art;
    std::string_view titel;
    std::string_view filter;
    std::string_view endung;
    bool speichern;
};

inline constexpr std::size_t kAnzahlDateiDialoge = 4;
extern const std::array<DateiDialogEintrag, kAnzahlDateiDialoge> kDateiDialoge;
const DateiDialogEintrag& DateiDialog(DateiDialogArt art);

// The help file beside the program and its two topics.
inline constexpr const char* kHilfeDatei = "KALVO2001";
inline constexpr const char* kHilfeBedienung = "IDH_Startseite_0";
inline constexpr const char* kHilfeFachlich = "Title_Seite";

} // namespace kalvo
