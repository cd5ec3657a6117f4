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

struct HilfeFall {
    int art;
    const char* kenn;
    int thema;
};

void PrintTo(const HilfeFall& f, std::ostream* os) {
    *os << f.art << " " << f.kenn << " -> " << f.thema;
}

class HilfeKontextFall : public ::testing::TestWithParam<HilfeFall> {};

TEST_P(HilfeKontextFall, GivesTheTopic) {
    EXPECT_EQ(HilfeKontext(GetParam().art, GetParam().kenn), GetParam().thema);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, HilfeKontextFall,
    ::testing::Values(
        HilfeFall{0, "1010000401", 257}, HilfeFall{0, "1010000601", 257}, HilfeFall{0, "1010240101", 256},
        HilfeFall{0, "1010380201", 256}, HilfeFall{0, "9999999999", 256}, HilfeFall{0, "", 256},
        HilfeFall{0, "1010930401", 324}, HilfeFall{0, "1010070301", 259}, HilfeFall{1, "1060070301", 1539},
        HilfeFall{2, "1060070301", 1539}, HilfeFall{2, "1060320801", 1536}, HilfeFall{3, "1040010101", 1792},
        HilfeFall{4, "1080020101", 18193}, HilfeFall{4, "1010000401", 18193},
        HilfeFall{5, "1030040101", 6149}, HilfeFall{5, "KAP_NaName", 6144}, HilfeFall{6, "4050480612", 837},
        HilfeFall{7, "1020000201", 1029}, HilfeFall{8, "1020000201", 1029}, HilfeFall{8, "1020230101", 1072},
        HilfeFall{9, "1090010101", 8960}, HilfeFall{10, "1090010101", 8960},
        HilfeFall{11, "1070020101", 2306}, HilfeFall{12, "1120010101", 324}, HilfeFall{13, "1020010101", 0},
        HilfeFall{14, "1020010101", 0}, HilfeFall{15, "1010000401", 0}, HilfeFall{-1, "1010000401", 0}),
    [](const ::testing::TestParamInfo<HilfeFall>& info) {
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

// One field of every section: the first field of the section's first line leads to its topic. A
// line given to another section moves its field to another topic.
TEST(HilfeKontext, EverySectionHoldsAFieldOfItsLine) {
    const HilfeFall faelle[] = {
        {0, "1010000401", 257}, // Steuernummer und Finanzamt
        {0, "1010000801", 258}, // Allgemeine Angaben zur steuerpflichtigen Person und zur Ehefrau
        {0, "1010070101", 259}, // Familienstand
        {0, "1010140101", 261}, // Bankverbindung
        {0, "1010360201", 262}, // Einkünfte und Anlagen
        {0, "1010440201", 274}, // Steuerfreier Arbeitslohn aus geringfügiger Beschäftigung
        {0, "1010450201", 275}, // Getrennte Veranlagung: Aufteilung der Aufwendungen
        {0, "1010480101", 277}, // Einkommensersatzleistungen
        {0, "1010500111", 278}, // Zeitweise unbeschränkte Steuerpflicht
        {0, "1010510101", 279}, // Ausländische Einkünfte außerhalb der unbeschränkten Steuerpflicht
        {0, "1010530101", 280}, // Im Ausland ansässige Personen
        {0, "1010640101",
         288}, // Vorsorgeaufwendungen: Arbeitnehmeranteil am Gesamtsozialversicherungsbeitrag
        {0, "1010670101", 290}, // Vorsorgeaufwendungen: Freiwillige Renten- und Höherversicherung
        {0, "1010680101",
         292}, // Vorsorgeaufwendungen: Kranken-, Pflege-, Unfall-, Lebens- und Haftpflichtversicherung
        {0, "1010730101", 294},   // Sonderausgaben: Renten und dauernde Lasten
        {0, "1010750101", 296},   // Sonderausgaben: Unterhaltsleistungen an den geschiedenen Ehegatten
        {0, "1010760101", 304},   // Sonderausgaben: Kirchensteuer
        {0, "1010790111", 306},   // Sonderausgaben: Beschäftigte in der Hauswirtschaft
        {0, "1010800101", 308},   // Sonderausgaben: Steuerberatungskosten
        {0, "1010810101", 310},   // Sonderausgaben: Berufsausbildung und Weiterbildung
        {0, "1010830101", 312},   // Sonderausgaben: Schulgeld
        {0, "1010840101", 320},   // Sonderausgaben: Spenden an Stiftungen
        {0, "1010860101", 322},   // Sonderausgaben: Spenden und Mitgliedsbeiträge
        {0, "1010930301", 324},   // Verlustabzug
        {0, "1010970101", 328},   // Außergewöhnliche Belastungen: Behinderte und Hinterbliebene
        {0, "1011000111", 336},   // Außergewöhnliche Belastungen: Beschäftigung einer Hilfe im Haushalt
        {0, "1011020111", 338},   // Außergewöhnliche Belastungen: Heimunterbringung
        {0, "1011060101", 340},   // Außergewöhnliche Belastungen: Pflege-Pauschbetrag
        {0, "1011070101", 342},   // Außergewöhnliche Belastungen: Unterhalt für bedürftige Personen
        {0, "1011160101", 344},   // Andere außergewöhnliche Belastungen
        {1, "1060030101", 1538},  // Kapitalvermögen: Staaten und Einkunftsquellen
        {2, "1060030101", 1538},  // Kapitalvermögen: Staaten und Einkunftsquellen
        {1, "1060070101", 1539},  // Kapitalvermögen: Einnahmen
        {2, "1060070101", 1539},  // Kapitalvermögen: Einnahmen
        {1, "1060080101", 1540},  // Kapitalvermögen: Werbungskosten
        {2, "1060080101", 1540},  // Kapitalvermögen: Werbungskosten
        {5, "1030040101", 6149},  // Inländische Kapitalerträge
        {5, "1030160101", 6160},  // Vom Finanzamt erhaltene Zinsen für Steuererstattungen
        {5, "1030170101", 6176},  // Summe der inländischen Kapitalerträge
        {5, "1030180101", 6181},  // Beteiligungen an Gesellschaften und Gemeinschaften nach § 2 b EStG
        {5, "1030210201", 6192},  // Ausländische Kapitalerträge
        {5, "1030220111", 6197},  // Anzurechnende Steuern aus anderen Einkunftsarten
        {5, "1030230101", 6208},  // Summe der Einnahmen
        {5, "1030230211", 6213},  // Summe der anzurechnenden Steuern
        {5, "1030230411", 6224},  // Enthaltener Zinsabschlag
        {5, "1030240111", 6229},  // Solidaritätszuschläge
        {5, "1030250111", 6240},  // Vergütete Körperschaftsteuer
        {5, "1030280101", 6245},  // Werbungskosten zu den inländischen Kapitalerträgen
        {5, "1030290101", 6256},  // Werbungskosten zu den ausländischen Kapitalerträgen
        {5, "1030610101", 6261},  // Werbungskosten zu den Beteiligungen nach § 2 b EStG
        {6, "1050010101", 773},   // Kinder: Name, Anschrift, Geburt, Kindergeld und Kindschaftsverhältnis
        {6, "1050130701", 784},   // Unterhaltsleistungen und Pflegegelder für Pflegekinder
        {6, "1050190101", 800},   // Kindschaftsverhältnis zu weiteren Personen
        {6, "1050260911", 805},   // Kinder ab 18 Jahren
        {6, "1050310201", 821},   // Einkünfte und Bezüge der Kinder ab 18 Jahren
        {6, "1050390311", 832},   // Übertragung der Freibeträge und Haushaltsfreibetrag
        {6, "1050480311", 837},   // Ausbildungsfreibetrag
        {7, "1020000201", 1029},  // Angaben zum Arbeitslohn
        {8, "1020000201", 1029},  // Angaben zum Arbeitslohn
        {7, "1020070101", 1031},  // Nachträgliche Steuerbefreiung für geringfügige Beschäftigung
        {8, "1020070101", 1031},  // Nachträgliche Steuerbefreiung für geringfügige Beschäftigung
        {7, "1020080101", 1040},  // Versorgungsbezüge
        {8, "1020080101", 1040},  // Versorgungsbezüge
        {7, "1020090101", 1043},  // Außerordentliche Einkünfte und ihre Steuerabzugsbeträge
        {8, "1020090101", 1043},  // Außerordentliche Einkünfte und ihre Steuerabzugsbeträge
        {7, "1020140101", 1045},  // Arbeitslohn ohne Steuerabzug
        {8, "1020140101", 1045},  // Arbeitslohn ohne Steuerabzug
        {7, "1020150101", 1047},  // Steuerfreier Arbeitslohn nach Abkommen und Erlass
        {8, "1020150101", 1047},  // Steuerfreier Arbeitslohn nach Abkommen und Erlass
        {7, "1020170101", 1056},  // Grenzgänger
        {8, "1020170101", 1056},  // Grenzgänger
        {7, "1020190101", 1059},  // Steuerfreie Aufwandsentschädigungen
        {8, "1020190101", 1059},  // Steuerfreie Aufwandsentschädigungen
        {7, "1020200101", 1061},  // Lohnersatzleistungen
        {8, "1020200101", 1061},  // Lohnersatzleistungen
        {7, "1020220101", 1063},  // Zeiten und Gründe der Nichtbeschäftigung
        {8, "1020220101", 1063},  // Zeiten und Gründe der Nichtbeschäftigung
        {7, "1020230101", 1072},  // Angaben zur Arbeitnehmer-Sparzulage
        {8, "1020230101", 1072},  // Angaben zur Arbeitnehmer-Sparzulage
        {7, "1020270501", 1075},  // Ergänzende Angaben zu den Vorsorgeaufwendungen
        {8, "1020270501", 1075},  // Ergänzende Angaben zu den Vorsorgeaufwendungen
        {7, "1020330401", 1077},  // Werbungskosten: Fahrten zwischen Wohnung und Arbeitsstätte
        {8, "1020330401", 1077},  // Werbungskosten: Fahrten zwischen Wohnung und Arbeitsstätte
        {7, "1020400101", 1079},  // Werbungskosten: Beiträge zu Berufsverbänden
        {8, "1020400101", 1079},  // Werbungskosten: Beiträge zu Berufsverbänden
        {7, "1020410101", 1088},  // Werbungskosten: Arbeitsmittel
        {8, "1020410101", 1088},  // Werbungskosten: Arbeitsmittel
        {7, "1020450101", 1091},  // Weitere Werbungskosten
        {8, "1020450101", 1091},  // Weitere Werbungskosten
        {7, "1020510101", 1093},  // Werbungskosten: Mehraufwendungen für Verpflegung
        {8, "1020510101", 1093},  // Werbungskosten: Mehraufwendungen für Verpflegung
        {7, "1020530101", 1095},  // Werbungskosten: Doppelte Haushaltsführung
        {8, "1020530101", 1095},  // Werbungskosten: Doppelte Haushaltsführung
        {11, "1070020101", 2306}, // Mieteinnahmen für Wohnungen
        {11, "1070010101", 2307}, // Lage, Anschaffung und Fertigstellung des Grundstücks
        {11, "1070050101", 2308}, // Umlagen, Mieten für frühere Jahre und andere Einnahmen
        {11, "1070130101", 2309}, // Zuschüsse, Summe der Einnahmen und Überschuss
        {11, "1070180101", 2310}, // Zurechnung des Überschusses
        {11, "1070210101", 2311}, // Anteile an Einkünften
        {11, "1070260101", 2312}, // Andere Einkünfte aus Vermietung und Verpachtung
        {11, "1070340101", 2313}, // Werbungskosten: Schuldzinsen und Absetzung für Abnutzung
        {11, "1070362201", 2320}, // Werbungskosten: Erhöhte Absetzungen und Sonderabschreibungen
        {11, "1070440101", 2321}, // Werbungskosten: Geldbeschaffungskosten, Renten und Erhaltungsaufwendungen
        {11, "1070510101", 2322}, // Werbungskosten: Laufende Kosten des Grundstücks
        {11, "1070600101", 2323}, // Zusätzliche Angaben: Zuschüsse aus öffentlichen Mitteln
    };
    for (const HilfeFall& f : faelle) {
        EXPECT_EQ(HilfeKontext(f.art, f.kenn), f.thema) << f.art << " " << f.kenn;
    }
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
