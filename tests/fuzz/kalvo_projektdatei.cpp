// Kalvo2001's project-file reader, plain and protected: nothing lands outside the pages the
// form-kind table allows, and what was read comes back identically after a save and an open. What
// the bytes of a file are is told for any input, and the file the writer gives is told for its own.
#include "kalvo2001/data/open_save.h"
#include "platform/core/project_file_kind.h"
#include "platform/core/scrambling.h"
#include "tests/fuzz/pruefung.h"
#include "tests/support/fake_hauptfenster.h"
#include "tests/support/kalvo_lesen.h"

#include <cstdint>
#include <map>

namespace {

constexpr const char* kPasswort = "geheim1";
constexpr const char* kPfad = "/fuzz/projekt.01";

const kalvo::Define& Tabelle() {
    static const kalvo::Define tabelle;
    return tabelle;
}

// The fields the writer writes: the non-empty ones of every exemplar that has content.
std::map<std::string, std::string> GeschriebeneFelder(kalvo::Projekt& projekt) {
    std::map<std::pair<int, int>, bool> mitInhalt;
    for (const auto& seite : projekt.Seiten()) {
        bool& inhalt = mitInhalt[{seite->GetFormularId(), seite->GetExemplar()}];
        inhalt = seite->HatInhalt() || inhalt;
    }
    std::map<std::string, std::string> felder;
    for (const auto& seite : projekt.Seiten()) {
        if (!mitInhalt[{seite->GetFormularId(), seite->GetExemplar()}]) {
            continue;
        }
        for (const kalvo::Feld& feld : seite->Felder()) {
            if (!feld.GetInhalt().empty()) {
                felder[std::to_string(seite->GetFormularId()) + "/" + std::to_string(seite->GetExemplar()) +
                       "/" + std::to_string(seite->GetSeite()) + " " + feld.GetId()] = feld.GetInhalt();
            }
        }
    }
    return felder;
}

void LadenSpeichernLaden(std::string_view bytes, bool verschluesselt) {
    testing_support::FakeHauptfenster fenster;
    fenster.passwort = verschluesselt ? kPasswort : "";
    kalvo::Projekt projekt(Tabelle(), fenster);
    kalvo::OpenSave openSave(projekt);
    // A protected file is the scrambled plain text: scrambling the input reaches every one.
    const std::string datei = verschluesselt ? platform::scramble(bytes, kPasswort) : std::string(bytes);
    platform::classifyProjectBytes(datei);
    if (!testing_support::KalvoLaden(openSave, fuzz::AlsDatei(datei), verschluesselt)) {
        PRUEFE(projekt.Seiten().size() == 1);
        return;
    }
    for (const auto& seite : projekt.Seiten()) {
        PRUEFE(Tabelle().IstGueltig(seite->GetFormularId(), seite->GetExemplar(), seite->GetSeite()));
    }
    const auto felder = GeschriebeneFelder(projekt);
    const std::string gespeichert = openSave.DateiInhalt(kPfad);
    PRUEFE(platform::classifyProjectBytes(gespeichert) ==
           (platform::ProjectFileClass{verschluesselt ? platform::ProjectFileKind::Protected
                                                      : platform::ProjectFileKind::Plain,
                                       platform::ProjectFileProgram::Kalvo2001}));

    kalvo::Projekt wieder(Tabelle(), fenster);
    kalvo::OpenSave leser(wieder);
    PRUEFE(testing_support::KalvoLaden(leser, fuzz::AlsDatei(gespeichert), verschluesselt));
    PRUEFE(GeschriebeneFelder(wieder) == felder);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string_view bytes(reinterpret_cast<const char*>(daten), groesse);
    LadenSpeichernLaden(bytes, false);
    LadenSpeichernLaden(bytes, true);
    return 0;
}
