#pragma once

#include "platform/core/services.h"
#include "quastor2000/engine/katalog.h"
#include "quastor2000/engine/project.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The largest 2000 declaration, built through the engine's API: every form kind that has a form
// class, at the catalog's most exemplars, every field and box of every page filled with a
// plausible value, the header fields and derived fields filled.
namespace bench {

// Answers every message box with its first button and counts them.
class StilleDienste : public platform::Services {
public:
    platform::Answer messageBox(const std::string&, const std::string&, platform::Buttons buttons,
                                platform::Icon, std::optional<platform::Answer>) override;
    void beep() override {}
    void pushWaitCursor() override {}
    void popCursor() override {}

    int meldungen = 0;
};

// Whether the form class of a kind has tables (kinds still without one are plain forms).
bool QuastorHatFormular(int art);

// The value a field of this type letter and capacity plausibly holds; `kenn` tells a from-date
// ("..11") from a to-date ("..12").
std::string QuastorWert(const std::string& typ, int kapazitaet, const std::string& kenn);

// The catalog's limits of the kinds that allow more than one exemplar widened to `exemplare` while
// the object lives (0: the program's own limits), so that a declaration of the growth benchmarks is
// built and read back whole; the limits the catalog had before come back at the end.
class KatalogGrenzen {
public:
    explicit KatalogGrenzen(int exemplare);
    ~KatalogGrenzen();
    KatalogGrenzen(const KatalogGrenzen&) = delete;
    KatalogGrenzen& operator=(const KatalogGrenzen&) = delete;

private:
    std::array<int, quastor::kAnzahlFormularArten> vorher_{};
};

// The project with its forms filled; every kind with a form class at its most exemplars, or at
// `exemplare` exemplars for the kinds that allow more than one (for the growth benchmarks). The
// project is the open project (`AktuellesProjekt`) when it is given back.
std::unique_ptr<quastor::Project> QuastorMaximal(int exemplare = 0);

// Fills every field and box of one form and runs its header and its recalculation. The
// Mantelbogen's entries are collected into the master data first, so that its header, filled from
// them, keeps them.
void QuastorFormularFuellen(quastor::STRUCT_TABLE& form);

// What keeps the open project from passing the program's checks, one line per finding: the
// one-field check of every filled field of every form, as the window runs it when the field is
// left, and the whole-declaration check. Empty when the declaration passes both.
std::vector<std::string> QuastorPruefungsBefunde(quastor::Project& projekt);

int QuastorSeitenZahl(const quastor::Project& projekt);

} // namespace bench
