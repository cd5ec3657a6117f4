#pragma once

#include "kalvo2001/data/hauptfenster.h"
#include "tests/support/recording_services.h"

namespace testing_support {

// A main window for the declaration code: recorded messages, a settable password and page forms.
class FakeHauptfenster : public kalvo::Hauptfenster {
public:
    platform::Services& Dienste() override { return dienste; }
    const std::string& Passwort() const override { return passwort; }
    std::vector<kalvo::SeitenContainer> GezeigteSeiten() const override { return seiten; }

    RecordingServices dienste;
    std::string passwort;
    std::vector<kalvo::SeitenContainer> seiten;
};

} // namespace testing_support
