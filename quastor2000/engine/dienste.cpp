/*
 * Passes the engine's messages and beeps on to one shared services pointer, and builds message
 * texts in printf style. While no services are installed, the message functions and the beep
 * return without doing anything.
 */
#include "quastor2000/engine/dienste.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace quastor {

namespace {
// Not owned here: the object must stay alive until another pointer or nullptr is installed.
platform::Services* gDienste = nullptr;
}

void SetzeDienste(platform::Services* dienste) {
    gDienste = dienste;
}

void ZeigeHinweis(const std::string& text, const std::string& caption) {
    if (gDienste) {
        gDienste->messageBox(text, caption, platform::Buttons::Ok, platform::Icon::None);
    }
}

void InternerFehler(const std::string& text) {
    if (gDienste) {
        gDienste->messageBox(text, kInternerFehler, platform::Buttons::Ok, platform::Icon::Error);
    }
}

void ZeigeStopp(const std::string& text, const std::string& caption) {
    if (gDienste) {
        gDienste->messageBox(text, caption, platform::Buttons::Ok, platform::Icon::Error);
    }
}

void ZeigeInformation(const std::string& text, const std::string& caption) {
    if (gDienste) {
        gDienste->messageBox(text, caption, platform::Buttons::Ok, platform::Icon::Information);
    }
}

void Piep() {
    if (gDienste) {
        gDienste->beep();
    }
}

std::string Format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    // The measuring pass uses up its argument list, so it gets a copy and leaves args for the pass
    // that writes.
    va_list kopie;
    va_copy(kopie, args);
    const int laenge = std::vsnprintf(nullptr, 0, format, kopie);
    va_end(kopie);
    std::string ergebnis;
    // A negative length reports a formatting error; like a length of 0 it yields an empty string.
    if (laenge > 0) {
        std::vector<char> puffer(static_cast<std::size_t>(laenge) + 1);
        std::vsnprintf(puffer.data(), puffer.size(), format, args);
        ergebnis.assign(puffer.data(), static_cast<std::size_t>(laenge));
    }
    va_end(args);
    return ergebnis;
}

} // namespace quastor
