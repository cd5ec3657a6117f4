// What the files the two programs write are, told from their bytes alone: every file either writer
// gives, plain or protected, and every piece of it a cut leaves, is taken for a file of its own
// program (or, cut before the lines that tell, of an unknown one), never for the other program's and
// never for a damaged one.
#include "kalvo2001/data/open_save.h"
#include "platform/core/project_file_kind.h"
#include "platform/core/scrambling.h"
#include "quastor2000/engine/globale.h"
#include "quastor2000/engine/project.h"
#include "tests/quastor2000/engine/engine_test.h"
#include "tests/support/fake_hauptfenster.h"

#include <gtest/gtest.h>

namespace {

using platform::ProjectFileClass;
using platform::ProjectFileKind;
using platform::ProjectFileProgram;

// Every piece of the file a cut may leave, from its first byte on, is what the whole file is, as far
// as its bytes tell.
void PruefeJedenSchnitt(const std::string& datei, ProjectFileKind art, ProjectFileProgram programm) {
    ASSERT_EQ(platform::classifyProjectBytes(datei), (ProjectFileClass{art, programm}));
    const std::size_t kopf =
        art == ProjectFileKind::Plain ? datei.find('\n') + 1 : platform::kKeyedLength + 1;
    for (std::size_t laenge = 1; laenge < datei.size(); ++laenge) {
        SCOPED_TRACE(laenge);
        const ProjectFileClass gefunden = platform::classifyProjectBytes(datei.substr(0, laenge));
        if (laenge < kopf) {
            const ProjectFileKind erwartet =
                art == ProjectFileKind::Plain ? ProjectFileKind::CutInFirstLine : ProjectFileKind::Damaged;
            ASSERT_EQ(gefunden.kind, erwartet);
            continue;
        }
        ASSERT_EQ(gefunden.kind, art);
        ASSERT_TRUE(gefunden.program == programm || gefunden.program == ProjectFileProgram::Unknown);
        if (art == ProjectFileKind::Plain) {
            ASSERT_EQ(gefunden.program, programm);
        }
    }
}

class DateiArt : public testing_support::EngineTest {};

} // namespace

TEST_F(DateiArt, TheFilesOfKalvo2001) {
    const kalvo::Define define;
    testing_support::FakeHauptfenster fenster;
    kalvo::Projekt projekt(define, fenster);
    projekt.SetFeldInhalt(kalvo::kMantelbogen, 0, 0, "1010020101", "Müller");
    kalvo::OpenSave openSave(projekt);
    const std::filesystem::path pfad = "/home/mueller/Steuer/Erklärung 2001.01";
    PruefeJedenSchnitt(openSave.DateiInhalt(pfad), ProjectFileKind::Plain, ProjectFileProgram::Kalvo2001);
    fenster.passwort = "geheim1";
    PruefeJedenSchnitt(openSave.DateiInhalt(pfad), ProjectFileKind::Protected, ProjectFileProgram::Kalvo2001);
}

TEST_F(DateiArt, TheFilesOfQuastor2000AndTheOlderOnes) {
    quastor::Project projekt(1);
    projekt.Kopf->SetFeldText(6, "Müller");
    const std::filesystem::path pfad = "/home/mueller/Steuer/Erklärung 2000.00";
    quastor::AktuellesPasswort.clear();
    const std::string klar = projekt.DateiInhalt(pfad);
    PruefeJedenSchnitt(klar, ProjectFileKind::Plain, ProjectFileProgram::Quastor2000);
    quastor::AktuellesPasswort = "geheim1";
    PruefeJedenSchnitt(projekt.DateiInhalt(pfad), ProjectFileKind::Protected,
                       ProjectFileProgram::Quastor2000);
    quastor::AktuellesPasswort.clear();

    // An older file: its own header and no "Version=" line, as the reader of Quastor2000 takes it.
    std::string alt = klar;
    alt.replace(0, platform::kQuastor2000Header.size(), platform::kQuastor32Header);
    const std::size_t version = alt.find("Version=2.2.0.0\r\n");
    ASSERT_NE(version, std::string::npos);
    alt.erase(version, 17);
    PruefeJedenSchnitt(alt, ProjectFileKind::Plain, ProjectFileProgram::Quastor32);
    std::erase(alt, '\r');
    PruefeJedenSchnitt(platform::scramble(alt, "geheim1"), ProjectFileKind::Protected,
                       ProjectFileProgram::Quastor32);
}
