#pragma once

#include <string>

// The plain windows of the stand-ins (Qt). They open only inside a program that has a
// QApplication; without one the stand-in answers with kKeineOberflaeche.
namespace standin {

bool OberflaecheVorhanden();

// A modal window that shows a text (UTF-8) read-only, with a close button.
void TextFenster(const std::string& titel, const std::string& text);

// A modal information box.
void Hinweis(const std::string& titel, const std::string& text);

} // namespace standin
