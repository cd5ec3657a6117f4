#pragma once

// The value an entry field stores of its text (`GespeicherterWert`, `GanzerTeilDesPaares`) is the
// declaration's rule for what a content stands for.
#include "kalvo2001/data/feld.h"

#include <string>
#include <string_view>
#include <vector>

// What an entry field can hold, by edit format; kept apart from the field check of a stored value.
namespace kalvo {

// Whether the text (UTF-8) may stand in a field of this edit format: every character can be written
// in Windows-1252, no control character (so no line break can split a line of the project file),
// digits only in the number and date formats, a signed number with at most one leading "-".
bool EingabeAnnehmbar(int editFormat, std::string_view text);

// Whether the text fits the maximum length in characters (0: no limit).
bool LaengeAnnehmbar(std::string_view text, int maxLength);

// What a paste into an entry field takes, as typing the same characters there would take them.
// The pasted text goes in at the cursor, between `vorher` and `nachher` (the field's text before and
// after the cursor, a selection left out).
// - Tabs and line breaks at either end of the text are dropped (a copied cell or line ends with
//   one; typed there, they would leave the field or do nothing), in a number or date field blanks
//   too.
// - A number or a date (the formats other than text, memo and list) is taken whole or not at all:
//   refused when the field with the text would not be a value typing can give (a character its
//   format refuses, a tab or line break inside, more characters than the maximum length).
// - A text takes what typing takes: the characters before a tab or line break inside it (typing the
//   Tab key leaves the field there), of them as many as the maximum length leaves room for; the
//   rest is dropped. Refused when it holds a character no field can hold, or nothing has room.
// A refused paste leaves the field as it is; a refused or cut one is signalled with the beep.
struct Einfuegung {
    bool angenommen = false;
    std::string text;      // what goes in at the cursor
    bool gekuerzt = false; // part of the paste was dropped
};
Einfuegung EinfuegungFuer(int editFormat, std::string_view vorher, std::string_view nachher, int maxLength,
                          std::string_view text);

// An entry of a list field: text, short text and code joined by "#"; missing parts are empty.
struct ListenEintrag {
    std::string text;
    std::string kurz;
    std::string code;
};
ListenEintrag ListenEintragZerlegen(std::string_view eintrag);

// The text a list field shows when the entry is chosen ("<leer>" shows as the empty text).
std::string ListenAnzeigeText(std::string_view eintrag);

// The entry that holds the value of a list field, which shows `text` and whose stored code is
// `code`; -1 when the value is none of the entries. A text is an entry's shown text or, as a
// take-over stores it, its short text (shown texts first); a field that shows nothing holds the
// entry of its stored code, or the empty entry when it has none.
int ListenEintragDesWerts(const std::vector<std::string>& eintraege, std::string_view text,
                          std::string_view code);

} // namespace kalvo
