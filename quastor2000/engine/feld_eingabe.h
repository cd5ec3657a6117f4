#pragma once

#include "quastor2000/engine/dienste.h"
#include "quastor2000/engine/records.h"

#include <limits>
#include <optional>
#include <string>
#include <string_view>

// The field editor: which characters a field accepts, and how one key changes its text and caret.
namespace quastor {

// Virtual keys the window forwards to the field editor.
inline constexpr int kTasteEnde = 35;
inline constexpr int kTastePos1 = 36;
inline constexpr int kTasteLinks = 37;
inline constexpr int kTasteRechts = 39;
inline constexpr int kTasteEntf = 46;
// The character of the backspace key.
inline constexpr char32_t kZeichenRueckschritt = 8;

// One key as the window hands it to the field editor. A typed character and a cursor key are
// different kinds, so '#', '$', '%', ''' and '.' are always characters and End, Home, Left, Right
// and Delete always keys, whether pressed once or held, on the main block or on the keypad.
struct Tastendruck {
    enum class Art {
        Keine,   // no key: the field is only redrawn and the caret point reported
        Zeichen, // a typed character (a Unicode code point; 8 is backspace)
        Taste,   // a virtual key (kTasteEnde, kTastePos1, kTasteLinks, kTasteRechts, kTasteEntf)
    };

    Art art = Art::Keine;
    char32_t zeichen = 0;
    int taste = 0;
    bool wiederholt = false; // held down (auto-repeat); changes nothing for the editor

    static Tastendruck Keine() { return {}; }
    static Tastendruck Zeichen(char32_t z, bool wiederholt = false) {
        return {Art::Zeichen, z, 0, wiederholt};
    }
    static Tastendruck Taste(int t, bool wiederholt = false) { return {Art::Taste, 0, t, wiederholt}; }

    bool IstZeichen(char32_t z) const { return art == Art::Zeichen && zeichen == z; }
    bool IstTaste(int t) const { return art == Art::Taste && taste == t; }
};

// Whether the field's type accepts the character at the place it would take when appended
// (text length + 1), wherever the caret stands. Shows no message.
bool IstZeichenZulaessig(const STRUCT_FELD& feld, char32_t zeichen);
// Whether the field's type accepts the character at the place p (1 is the first character).
bool IstZeichenZulaessigAn(const STRUCT_FELD& feld, char32_t zeichen, int p);
// The message for a refused character of this field's type; empty for the free types.
std::string ZeichenMeldung(const STRUCT_FELD& feld, char32_t zeichen);
// The check with its message (information icon, "Kalventorianum 2000 - Hinweis") when refused.
bool PruefeZeichen(const STRUCT_FELD& feld, char32_t zeichen);

// Inserts a character at the caret: refused (false, text unchanged) when input checking is on and
// the type refuses it; control characters and characters the project file cannot hold are never
// inserted (beep). A full field beeps. Returns whether the field still has room.
bool Einfuegen(STRUCT_FELD& feld, char32_t zeichen);

// What a field takes of a pasted text (its first `hoechstens` characters), inserted at its caret
// (into the emptied field when `ersetzt`, as over a selection); nothing when it refuses the paste.
// Every refusal beeps, as does a text that is taken cut; the field's text is never shortened:
// - a tab or line break inside a text: the text ends there, as typing the Tab key would leave the
//   field (a text cut so beeps);
// - a character no field can hold (a control character, a tab or line break in a number or a date,
//   one the project file cannot hold, invalid UTF-8) among them: refused;
// - room: a number or a date (types D, E, G, N and U) is taken whole or not at all, so a paste
//   longer than the room left, or than what a paste brings, is refused; a text takes its first
//   characters up to the room left and drops the rest, as typing on in a full field drops it; a
//   field without room refuses;
// - with input checking on, a pasted character that its field's type refuses at the place it
//   takes after the insertion, or a character of the field after the caret that stood where its
//   type allows it and would be pushed to a place where it does not (for the pasted character in
//   front of it): refused with the message typing that character gives.
// The pasted characters are looked at in their order, each for room and then for its type; the
// first one refused ends the check.
std::optional<std::string> AngenommenerText(const STRUCT_FELD& feld, std::string_view text, bool ersetzt,
                                            int hoechstens = std::numeric_limits<int>::max());

// The editing keys; each returns true when it changed something and beeps otherwise (`CaretEnde`
// at the end returns false without a beep).
bool Rueckschritt(STRUCT_TEXT& text);
bool Entfernen(STRUCT_TEXT& text);
bool CaretLinks(STRUCT_TEXT& text);
bool CaretRechts(STRUCT_TEXT& text);
bool CaretAnfang(STRUCT_TEXT& text);
bool CaretEnde(STRUCT_TEXT& text);

// One key into the field: the virtual keys move the caret or delete; backspace deletes before the
// caret; other characters are inserted; a key of kind `Keine` changes nothing.
void Taste(STRUCT_FELD& feld, const Tastendruck& taste);

// Whether input checking (option 1) of the open project is on; on without a project.
bool EingabeUeberwachen();

} // namespace quastor
