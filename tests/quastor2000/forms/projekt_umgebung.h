#pragma once

#include "platform/core/directories.h"
#include "quastor2000/engine/dienste.h"
#include "quastor2000/engine/globale.h"
#include "quastor2000/engine/katalog.h"
#include "quastor2000/engine/project.h"
#include "quastor2000/engine/struct_table.h"
#include "quastor2000/forms/formulare.h"
#include "tests/support/recording_services.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

namespace testing_support {

// The program around a test of its projects: its messages recorded, the registered form classes,
// the settings file in a fresh folder, and the program's state fresh before and after the test.
// Basis is ::testing::Test or a ::testing::TestWithParam<...>.
template <typename Basis = ::testing::Test> class ProjektUmgebung : public Basis {
protected:
    void SetUp() override {
        quastor::ProgrammZustandZuruecksetzen();
        quastor::SetzeDienste(&dienste);
        quastor::RegistriereFormulare();
        platform::setUserDirectoryOverride(benutzer.path());
    }
    void TearDown() override { quastor::ProgrammZustandZuruecksetzen(); }

    // A new exemplar of the kind in the project, counted among the open exemplars of its kind as
    // the program counts it.
    static quastor::STRUCT_TABLE* NeuesExemplar(quastor::Project& projekt, int art) {
        quastor::STRUCT_TABLE* form = projekt.NewFormular(art);
        ++quastor::KatalogZeile(art).OffeneExemplare;
        return form;
    }

    RecordingServices dienste;
    TempDir benutzer;
};

} // namespace testing_support
