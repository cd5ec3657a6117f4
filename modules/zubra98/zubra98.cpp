/*
 * Exports the three entry points of the transmission module: a dialog, a database check and a code
 * description. Each call loads the script afresh and logs itself before it answers. An active
 * script supplies the answer in place of windows; otherwise Dialog opens the window for the
 * requested action. Text reaches the caller's buffers as Windows-1252, limited by the capacity
 * measured at the start of the call.
 */
#include "modules/zubra98/zubra98.h"

#include "modules/common/ausgabe.h"
#include "modules/common/codes.h"
#include "modules/common/fenster.h"
#include "modules/common/skript.h"
#include "modules/zubra98/dialoge.h"

#include <array>
#include <cctype>
#include <filesystem>

#define STANDIN_EXPORT extern "C" __attribute__((visibility("default")))

namespace standin {
namespace {

// Pairs a caller's buffer with its capacity, so later writes use the size found before the blanks
// were overwritten.
struct Puffer {
    char* daten;
    std::size_t kapazitaet;

    void Schreibe(std::string_view bytes) const { Schreiben(daten, kapazitaet, bytes); }
};

// The error code overload does not throw on a failed lookup; the log then shows an empty folder.
std::string Verzeichnis() {
    std::error_code fehler;
    return std::filesystem::current_path(fehler).string();
}

// The tax number as it is passed on: its digits.
std::string Ziffern(const std::string& text) {
    std::string ziffern;
    for (char c : text) {
        if (std::isdigit(static_cast<unsigned char>(c)) != 0) {
            ziffern += c;
        }
    }
    return ziffern;
}

int SteuernummerAktion(const std::array<Puffer, 3>& puffer) {
    const auto eingabe = SteuernummerDialog();
    if (!eingabe) {
        return kAbbruch;
    }
    // An entry of "12/345" puts "12345" here, while the third buffer receives it as typed.
    puffer[0].Schreibe(AlsWindowsText(Ziffern(eingabe->nummer)));
    puffer[1].Schreibe(AlsWindowsText(eingabe->finanzamt));
    puffer[2].Schreibe(AlsWindowsText(eingabe->nummer));
    return kErfolg;
}

// The dialog has already run when this is called, as its result is the argument. A missing text
// means cancelled and leaves the buffer untouched.
int TextAktion(const Puffer& puffer, const std::optional<std::string>& text) {
    if (!text) {
        return kAbbruch;
    }
    puffer.Schreibe(AlsWindowsText(*text));
    return kErfolg;
}

int DialogZeigen(const std::array<Puffer, 3>& puffer, int aktion) {
    switch (aktion) {
    case 1:
        return SteuernummerAktion(puffer);
    case 2:
        return TextAktion(puffer[0], LandDialog("Land des Kindes"));
    case 3:
        return TextAktion(puffer[0], TextDialog("Haushaltsfreibetrag", "Grund für den Haushaltsfreibetrag:"));
    case 4:
        return TextAktion(puffer[0], TextDialog("Haushaltsfreibetrag", "Für welche Person:"));
    case 5:
        return TextAktion(puffer[0], LandDialog("Land"));
    case 9:
        Hinweis("Update", "Sie arbeiten mit der aktuellen Programmversion. Ein Update ist nicht nötig.");
        return kErfolg;
    default:
        return kUnbekannteAktion;
    }
}

// Answers from the script alone, whatever the action. Without a VarnekDialog key the result is a
// cancel and no text is written; with one, the texts are written even if the code reports an
// error.
int Skriptantwort(const Skript& skript, const std::array<Puffer, 3>& puffer) {
    if (!skript.Lesbar()) {
        return kSkriptFehler;
    }
    const auto code = skript.Code("VarnekDialog");
    if (!code) {
        return kAbbruch;
    }
    for (std::size_t i = 0; i < puffer.size(); ++i) {
        if (const auto text = skript.Text("VarnekDialog." + std::to_string(i + 1))) {
            // Text already returns Windows-1252 bytes, so no further conversion is applied.
            puffer[i].Schreibe(*text);
        }
    }
    return *code;
}

int Dialog(char* puffer1, char* puffer2, char* puffer3, int aktion) {
    // Measured before anything is written: a caller may pass one buffer twice.
    const std::array<Puffer, 3> puffer{
        {{puffer1, Kapazitaet(puffer1)}, {puffer2, Kapazitaet(puffer2)}, {puffer3, Kapazitaet(puffer3)}}};
    const Skript skript = Skript::Laden();
    // Logged ahead of any window or answer, so cancelled and failed calls leave a line too.
    skript.Protokollieren("VarnekDialog aktion=" + std::to_string(aktion) + " kapazitaet=" +
                          std::to_string(puffer[0].kapazitaet) + "," + std::to_string(puffer[1].kapazitaet) +
                          "," + std::to_string(puffer[2].kapazitaet) + " verzeichnis=" + Verzeichnis());
    if (skript.Aktiv()) {
        return Skriptantwort(skript, puffer);
    }
    // The check for a user interface comes first, as the Qt dialogs need one.
    const int code = OberflaecheVorhanden() ? DialogZeigen(puffer, aktion) : kKeineOberflaeche;
    if (code != kErfolg && code != kAbbruch) {
        // An empty first buffer tells the 2000 program to fetch the description of the code.
        puffer[0].Schreibe("");
    }
    return code;
}

} // namespace
} // namespace standin

STANDIN_EXPORT int VarnekDialog(char* puffer1, char* puffer2, char* puffer3, int aktion) {
    return standin::Dialog(puffer1, puffer2, puffer3, aktion);
}

// Succeeds without a script and also when the script lacks the key, unlike VarnekDialog, where a
// missing key means cancel.
STANDIN_EXPORT std::int16_t VarnekDAOCheck(std::int16_t a, std::int16_t b) {
    const standin::Skript skript = standin::Skript::Laden();
    skript.Protokollieren("VarnekDAOCheck a=" + std::to_string(a) + " b=" + std::to_string(b) +
                          " verzeichnis=" + standin::Verzeichnis());
    if (!skript.Aktiv()) {
        return standin::kErfolg;
    }
    if (!skript.Lesbar()) {
        return standin::kSkriptFehler;
    }
    // The cast loses nothing from a parsed value, since Code accepts only the 16-bit range.
    return static_cast<std::int16_t>(skript.Code("VarnekDAOCheck").value_or(standin::kErfolg));
}

// A text from a readable script wins, whatever the code; otherwise the built-in description is
// converted and written.
STANDIN_EXPORT void VarnekErrorMessage(std::int16_t code, char* puffer) {
    const std::size_t kapazitaet = standin::Kapazitaet(puffer);
    const standin::Skript skript = standin::Skript::Laden();
    skript.Protokollieren("VarnekErrorMessage code=" + std::to_string(code) + " kapazitaet=" +
                          std::to_string(kapazitaet) + " verzeichnis=" + standin::Verzeichnis());
    if (skript.Aktiv() && skript.Lesbar()) {
        if (const auto text = skript.Text("VarnekErrorMessage.text")) {
            standin::Schreiben(puffer, kapazitaet, *text);
            return;
        }
    }
    standin::Schreiben(puffer, kapazitaet, standin::AlsWindowsText(standin::Beschreibung(code)));
}
