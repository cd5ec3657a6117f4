#pragma once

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
