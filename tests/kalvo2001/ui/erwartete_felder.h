#pragma once

#include "kalvo2001/data/projekt.h"
#include "kalvo2001/ui/seitenformulare_daten.h"
#include "tests/support/fake_hauptfenster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace kalvo {

// The ids a page registers, in order: each component's id, a "11" id with its "12" partner right
// after it (and a "12" id preceded by its partner when that is still missing).
inline std::vector<std::string> ErwarteteFelder(const SeitenformularBeschreibung& s) {
    std::vector<std::string> ids;
    auto neu = [&](const std::string& id) {
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) {
            ids.push_back(id);
            return true;
        }
        return false;
    };
    for (const auto& k : s.komponenten) {
        const std::string id = FeldIdDerKomponente(k.name);
        const std::string ende = id.substr(id.size() - 2);
        if (ende == "12") {
            neu(id.substr(0, id.size() - 1) + "1");
        }
        if (neu(id) && ende == "11") {
            neu(id.substr(0, id.size() - 1) + "2");
        }
    }
    return ids;
}

// Registers the page shown by the fake window and returns the ids of the page in project order.
inline std::vector<std::string> AngemeldeteFelder(Projekt& projekt,
                                                  testing_support::FakeHauptfenster& fenster,
                                                  const SeitenformularBeschreibung& s) {
    projekt.FeldFormateAnmelden(s.formular, 0, s.seite);
    EXPECT_TRUE(fenster.dienste.messages.empty());
    std::vector<std::string> ids;
    for (const auto& seite : projekt.Seiten()) {
        if (seite->GetFormularId() == s.formular && seite->GetSeite() == s.seite) {
            for (const auto& feld : seite->Felder()) {
                ids.push_back(feld.GetId());
            }
        }
    }
    return ids;
}

} // namespace kalvo
