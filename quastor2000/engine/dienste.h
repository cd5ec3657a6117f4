#pragma once

#include "platform/core/services.h"

#include <string>

// Message boxes of the form engine. The engine shows them without an owner window; the program
// installs its desktop services at start, tests install a recording fake.
namespace quastor {

inline constexpr const char* kInternerFehler = "Kalventorianum 2000 - Interner Fehler";
// Caption of the check messages and the per-key hints.
inline constexpr const char* kHinweisTitel = "Kalventorianum 2000 - Hinweis";

// Installs the services the engine shows its messages through; nullptr shows nothing.
void SetzeDienste(platform::Services* dienste);

// An OK box without icon.
void ZeigeHinweis(const std::string& text, const std::string& caption);

// An OK box captioned as internal error, with the stop icon (the file readers' messages).
void InternerFehler(const std::string& text);

// An OK box with the information icon under a caption of the caller's (the field editor's hints).
void ZeigeInformation(const std::string& text, const std::string& caption);

// The platform's default beep (a key the field editor refuses).
void Piep();

// An OK box with the stop icon under a caption of the caller's.
void ZeigeStopp(const std::string& text, const std::string& caption);

// printf-style formatting of one message (GCC 12 has no std::format).
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

} // namespace quastor
