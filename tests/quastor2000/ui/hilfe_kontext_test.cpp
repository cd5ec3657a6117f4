#include "quastor2000/ui/hilfe_kontext.h"

#include "platform/core/directories.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace quastor;

struct Fall {
    int art;
    const char* kenn;
    int thema;
};

void PrintTo(const Fall& f, std::ostream* os) {
    *os << f.art << " " << f.kenn << " -> " << f.thema;
}

class HilfeKontextFall : public ::testing::TestWithParam<Fall> {};

TEST_P(HilfeKontextFall, GivesTheTopic) {
    EXPECT_EQ(HilfeKontext(GetParam().art, GetParam().kenn), GetParam().thema);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, HilfeKontextFall,
    ::testing::Values(Fall{0, "1010000401", 257}, Fall{0, "1010000601", 257}, Fall{0, "1010240101", 256},
                      Fall{0, "1010380201", 256}, Fall{0, "9999999999", 256}, Fall{0, "", 256},
                      Fall{0, "1010930401", 324}, Fall{0, "1010070301", 259}, Fall{1, "1060070301", 1539},
                      Fall{2, "1060070301", 1539}, Fall{2, "1060320801", 1536}, Fall{3, "1040010101", 1792},
                      Fall{4, "1080020101", 18193}, Fall{4, "1010000401", 18193}, Fall{5, "1030040101", 6149},
                      Fall{5, "KAP_NaName", 6144}, Fall{6, "4050480612", 837}, Fall{7, "1020000201", 1029},
                      Fall{8, "1020000201", 1029}, Fall{8, "1020230101", 1072}, Fall{9, "1090010101", 8960},
                      Fall{10, "1090010101", 8960}, Fall{11, "1070020101", 2306}, Fall{12, "1120010101", 324},
                      Fall{13, "1020010101", 0}, Fall{14, "1020010101", 0}, Fall{15, "1010000401", 0},
                      Fall{-1, "1010000401", 0}),
    [](const ::testing::TestParamInfo<Fall>& info) {
        return "Art" + std::to_string(info.param.art + 1) + "_" + std::to_string(info.index);
    });

// Rows per kind and the topics a kind's rows may name, as the instructions were written for them.
struct Art {
    int art;
    int standard;
    int zeilen;
    std::set<int> themen;
};

const std::vector<Art> kArten = {
    {0, 256, 143, {257, 258, 259, 261, 262, 274, 275, 277, 278, 279, 280, 288, 290, 292, 294,
                   296, 304, 306, 308, 310, 312, 320, 322, 324, 328, 336, 338, 340, 342, 344}},
    {1, 1536, 17, {1538, 1539, 1540}},
    {2, 1536, 17, {1538, 1539, 1540}},
    {3, 1792, 0, {}},
    {4, 18193, 0, {}},
    {5, 6144, 94, {6149, 6160, 6176, 6181, 6192, 6197, 6208, 6213, 6224, 6229, 6240, 6245, 6256, 6261}},
    {6, 768, 164, {773, 784, 800, 805, 821, 832, 837}},
    {7,
     1024,
     120,
     {1029, 1031, 1040, 1043, 1045, 1047, 1056, 1059, 1061, 1063, 1072, 1075, 1077, 1079, 1088, 1091, 1093,
      1095}},
    {8,
     1024,
     120,
     {1029, 1031, 1040, 1043, 1045, 1047, 1056, 1059, 1061, 1063, 1072, 1075, 1077, 1079, 1088, 1091, 1093,
      1095}},
    {9, 8960, 0, {}},
    {10, 8960, 0, {}},
    {11, 2304, 193, {2306, 2307, 2308, 2309, 2310, 2311, 2312, 2313, 2320, 2321, 2322, 2323}},
    {12, 324, 0, {}},
};

TEST(HilfeKontext, EveryKindHasItsRowsDefaultAndTopics) {
    int alle = 0;
    for (const Art& a : kArten) {
        SCOPED_TRACE("Art " + std::to_string(a.art));
        const std::vector<HilfeZeile>& zeilen = HilfeZeilen(a.art);
        EXPECT_EQ(static_cast<int>(zeilen.size()), a.zeilen);
        if (a.art != 2 && a.art != 8 && a.art != 10) {
            alle += static_cast<int>(zeilen.size());
        }
        std::set<std::string> kennungen;
        std::set<int> benutzt;
        for (const HilfeZeile& z : zeilen) {
            EXPECT_TRUE(kennungen.insert(z.kenn).second) << z.kenn;
            EXPECT_TRUE(a.themen.count(z.thema)) << z.kenn << " " << z.thema;
            EXPECT_EQ(HilfeKontext(a.art, z.kenn), z.thema);
            benutzt.insert(z.thema);
        }
        EXPECT_EQ(benutzt, a.themen);
        EXPECT_EQ(HilfeKontext(a.art, "0000000000"), a.standard);
    }
    EXPECT_EQ(alle, 731);
    EXPECT_TRUE(HilfeZeilen(13).empty());
    EXPECT_TRUE(HilfeZeilen(14).empty());
}

std::vector<std::string> KennungenMit(int art, int thema) {
    std::vector<std::string> k;
    for (const HilfeZeile& z : HilfeZeilen(art)) {
        if (z.thema == thema) {
            k.push_back(z.kenn);
        }
    }
    return k;
}

// The rows that tell what a topic is about.
TEST(HilfeKontext, TellingRows) {
    using V = std::vector<std::string>;
    EXPECT_EQ(KennungenMit(0, 259), (V{"1010070101", "1010070201", "1010070301", "1010070401"}));
    EXPECT_EQ(KennungenMit(0, 261), (V{"1010140101", "1010140201", "1010150101", "1010160201"}));
    EXPECT_EQ(KennungenMit(0, 262), (V{"1010360201"}));
    EXPECT_EQ(KennungenMit(0, 324), (V{"1010930301", "1010930401"}));
    EXPECT_EQ(KennungenMit(1, 1539), (V{"1060070101", "1060070201", "1060070301", "1060070401"}));
    EXPECT_EQ(KennungenMit(8, 1072), (V{"1020230101"}));
    for (const char* k : {"1010000401", "1010000501", "1010000601"}) {
        EXPECT_EQ(HilfeKontext(0, k), 257) << k;
    }
    for (const char* k :
         {"1010020101", "1010030101", "1010040101", "1010040201", "1010040301", "1010050101", "1010060101",
          "1010060201", "1010080101", "1010090101", "1010100101", "1010100201", "1010100301", "1010110101"}) {
        EXPECT_EQ(HilfeKontext(0, k), 258) << k;
    }
    // Topic, count, first id, lines of the id (digits 4 to 6).
    const struct {
        int art;
        int thema;
        std::size_t anzahl;
        const char* erste;
        int von;
        int bis;
    } bloecke[] = {{5, 6149, 56, "1030040101", 4, 23},
                   {6, 773, 44, "1050010101", 1, 10},
                   {7, 1029, 19, "1020000201", 0, 6},
                   {11, 2306, 25, "1070020101", 2, 6}};
    for (const auto& b : bloecke) {
        const V k = KennungenMit(b.art, b.thema);
        ASSERT_EQ(k.size(), b.anzahl) << b.thema;
        EXPECT_EQ(k.front(), b.erste);
        for (const std::string& kenn : k) {
            const int zeile = std::stoi(kenn.substr(3, 3));
            EXPECT_TRUE(zeile >= b.von && zeile <= b.bis) << kenn;
        }
    }
    // The four children's columns: each child's row has the same number of ids.
    std::map<char, int> kinder;
    for (const std::string& k : KennungenMit(6, 773)) {
        ++kinder[k[0]];
    }
    EXPECT_EQ(kinder, (std::map<char, int>{{'1', 11}, {'2', 11}, {'3', 11}, {'4', 11}}));
}

std::string Lies(const std::filesystem::path& datei) {
    std::ifstream ein(datei);
    std::stringstream s;
    s << ein.rdbuf();
    return s.str();
}

// The heading at an anchor of the instructions.
std::string Ueberschrift(const std::string& seite, const std::string& anker) {
    const std::size_t a = seite.find("name=\"" + anker + "\"");
    if (a == std::string::npos) {
        return {};
    }
    const std::size_t start = seite.find("</a>", a);
    const std::size_t ende = seite.find("</h", start);
    return seite.substr(start + 4, ende - start - 4);
}

// F1 lands where the table says: every topic has its anchor, titled with its form and section.
TEST(HilfeKontext, TheInstructionsHoldEveryTopicUnderItsTitle) {
    const std::string seite = Lies(platform::programDirectory() / "Anleitung2000.html");
    ASSERT_FALSE(seite.empty());
    int anker = 0;
    for (const HilfeFormular& f : HilfeFormulare()) {
        const std::string standard = Ueberschrift(seite, HilfeAnker(f.standard));
        EXPECT_NE(standard.find(f.name), std::string::npos) << f.standard << ": " << standard;
        EXPECT_NE(standard.find(f.standardTitel), std::string::npos) << f.standard << ": " << standard;
        for (const HilfeThema& t : f.themen) {
            const std::string titel = Ueberschrift(seite, HilfeAnker(t.thema));
            EXPECT_EQ(titel.rfind(f.name, 0), 0u) << t.thema << ": " << titel;
            EXPECT_NE(titel.find(std::string(" – ") + t.titel), std::string::npos)
                << t.thema << ": " << titel;
        }
        anker += 1 + static_cast<int>(f.themen.size());
    }
    // The Anlage VA shares its topic with the Mantelbogen's section on the loss deduction.
    EXPECT_EQ(anker - 1, 93);
    std::size_t gefunden = 0;
    for (std::size_t p = seite.find("name=\"thema"); p != std::string::npos;
         p = seite.find("name=\"thema", p + 1)) {
        ++gefunden;
    }
    EXPECT_EQ(gefunden, 93u);
}

} // namespace
