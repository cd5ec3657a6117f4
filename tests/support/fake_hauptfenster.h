#pragma once

#include "kalvo2001/data/feld.h"
#include "kalvo2001/data/hauptfenster.h"
#include "tests/support/recording_services.h"

#include <array>
#include <map>
#include <string>

namespace testing_support {

// A main window for the declaration code: recorded messages, a settable password and page forms.
class FakeHauptfenster : public kalvo::Hauptfenster {
public:
    platform::Services& Dienste() override { return dienste; }
    const std::string& Passwort() const override { return passwort; }
    std::vector<kalvo::SeitenContainer> GezeigteSeiten() const override { return seiten; }
    int SeitenformFeldFormat(int, int, const std::string& id) const override {
        const auto it = formate.find(id);
        return it != formate.end() ? it->second : kalvo::kFormatUnbekannt;
    }
    void FormularFelderFuellen(int formular, int exemplar, int seite) override {
        ++felderFuellen;
        gefuellteSeite = {formular, exemplar, seite};
    }

    RecordingServices dienste;
    std::string passwort;
    std::vector<kalvo::SeitenContainer> seiten;
    // The edit formats of the page forms' fields, by id (unknown for any other).
    std::map<std::string, int> formate;
    // How often a page refill was asked for, and the page of the last one.
    int felderFuellen = 0;
    std::array<int, 3> gefuellteSeite{-1, -1, -1};
};

} // namespace testing_support
