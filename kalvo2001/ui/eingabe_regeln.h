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

// The code of the first entry whose shown text equals the text; empty when none does.
std::string ListenCode(const std::vector<std::string>& eintraege, std::string_view text);

} // namespace kalvo
