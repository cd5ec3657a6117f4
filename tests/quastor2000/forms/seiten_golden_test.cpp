#include "quastor2000/engine/katalog.h"
#include "tests/quastor2000/forms/seiten_protokoll.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using namespace testing_support;

std::string Lies(const std::string& pfad) {
    std::ifstream datei(pfad, std::ios::binary);
    std::ostringstream text;
    text << datei.rdbuf();
    return datei ? text.str() : std::string();
}

// The first line where the two logs part, for the failure message.
std::string ErsterUnterschied(const std::string& erwartet, const std::string& ist) {
    std::istringstream a(erwartet);
    std::istringstream b(ist);
    std::string zeileA;
    std::string zeileB;
    for (int n = 1;; ++n) {
        const bool hatA = static_cast<bool>(std::getline(a, zeileA));
        const bool hatB = static_cast<bool>(std::getline(b, zeileB));
        if (!hatA && !hatB) {
            return "identical";
        }
        if (!hatA || !hatB || zeileA != zeileB) {
            return "line " + std::to_string(n) + ":\n  stored: " + (hatA ? zeileA : "(end)") +
                   "\n  drawn:  " + (hatB ? zeileB : "(end)");
        }
    }
}

// Every page of every form class draws exactly what is stored; a moved line, a lost text or a
// changed colour shows here. After a deliberate change of a drawing, write the logs anew with
// `render_quastor --golden tests/quastor2000/forms/golden` and look at the difference.
TEST(SeitenGolden, EveryPageDrawsAsStored) {
    int gepruefteSeiten = 0;
    for (int art = 0; art < quastor::kAnzahlFormularArten; ++art) {
        if (!HatTabellen(art)) {
            continue;
        }
        for (int seite = 0; seite < SeitenZahl(art); ++seite) {
            const std::string name = ProtokollDateiName(art, seite);
            const std::string gespeichert = Lies(std::string(KALVENTORIANUM_GOLDEN_DIR) + "/" + name);
            ASSERT_FALSE(gespeichert.empty()) << "no stored drawing " << name;
            const std::string gezeichnet = SeitenProtokoll(art, seite);
            EXPECT_TRUE(gespeichert == gezeichnet)
                << name << " differs at " << ErsterUnterschied(gespeichert, gezeichnet);
            ++gepruefteSeiten;
        }
    }
    // ESt 1 A 4 pages; AUS, GSE, Kinder, N, SO (each copy), FW, V and VA 2; KAP and VL (each copy) 1.
    EXPECT_EQ(gepruefteSeiten, 29);
}

} // namespace
