#pragma once

#include "quastor2000/engine/dienste.h"
#include "quastor2000/engine/katalog.h"
#include "tests/support/recording_services.h"

#include <gtest/gtest.h>

namespace testing_support {

// Installs recording services for the engine's messages and starts with a fresh catalog.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        quastor::SetzeDienste(&dienste);
        for (auto& zeile : quastor::FormularKatalog) {
            zeile.OffeneExemplare = 0;
        }
    }
    void TearDown() override { quastor::SetzeDienste(nullptr); }

    RecordingServices dienste;
};

} // namespace testing_support
