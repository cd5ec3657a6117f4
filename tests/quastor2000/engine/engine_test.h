#pragma once

#include "platform/core/directories.h"
#include "quastor2000/engine/dienste.h"
#include "quastor2000/engine/globale.h"
#include "quastor2000/engine/katalog.h"
#include "tests/quastor2000/engine/test_formulare.h"
#include "tests/support/recording_services.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

// A password prompt that answers from a script and records the attempts it was asked after.
class ScriptedPasswort : public quastor::PasswortAbfrage {
public:
    std::optional<std::string> FrageErneut(int versuch) override {
        versuche.push_back(versuch);
        if (antworten.empty()) {
            return std::nullopt;
        }
        std::optional<std::string> antwort = antworten.front();
        antworten.pop_front();
        return antwort;
    }

    std::deque<std::optional<std::string>> antworten; // nullopt is Cancel
    std::vector<int> versuche;
};

// Installs recording services, a scripted password prompt and the test forms, points the
// per-user directory (the settings file) to a fresh folder and starts with a fresh catalog and
// fresh globals.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        quastor::ProgrammZustandZuruecksetzen();
        quastor::SetzeDienste(&dienste);
        quastor::SetzePasswortAbfrage(&passwort);
        quastor::SetzeFormularFabrik(ErzeugeTestFormular);
        platform::setUserDirectoryOverride(benutzer.path());
    }
    void TearDown() override { quastor::ProgrammZustandZuruecksetzen(); }

    RecordingServices dienste;
    ScriptedPasswort passwort;
    TempDir benutzer;
    TempDir ordner;
};

} // namespace testing_support
