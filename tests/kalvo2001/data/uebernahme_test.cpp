// Take-over of a previous-year file ("*.00"): tables, plain and protected files, bad lines.
#include "kalvo2001/data/open_save.h"
#include "kalvo2001/data/uebernahme_tabellen.h"
#include "platform/core/encoding.h"
#include "platform/core/project_file_kind.h"
#include "platform/core/scrambling.h"

#include "tests/support/fake_hauptfenster.h"
#include "tests/support/kalvo_lesen.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

using namespace kalvo;
using platform::ProjectFileClass;
using platform::ProjectFileKind;
using platform::ProjectFileProgram;
using testing_support::KalvoUebernehmen;
namespace uebernahmeTabellen = kalvo::uebernahme;

namespace {

// What a file is, as the take-over asks before it reads it.
ProjectFileClass Art(const std::filesystem::path& pfad) {
    // Takes the kind from the file's bytes, not from its name; a path without a file does not
    // count as a plain file of the previous year.
    return platform::classifyProjectFile(platform::readWholeFileWithStamp(pfad));
}

using SeitenSchluessel = std::tuple<int, int, int>;
using Felder = std::map<std::string, std::string>;
// Every page with every field it holds.
using Abbild = std::map<SeitenSchluessel, Felder>;

std::filesystem::path Fixture(const std::string& name) {
    return std::filesystem::path(FIXTURES_DIR) / name;
}

// This is the same wording that the reader of the current project files uses for a bad line.
std::string SchlechteZeileMeldung(const std::string& zeile) {
    return "Zeile: \n" + zeile + "\nkonnte nicht korrekt ausgewertet werden!";
}

// The header of a previous-year file. Its first line is what the file test looks at; the texts
// given to Uebernimm go to the reader without that test.
const std::string kUebernahmeKopf =
    "Kalventorianum 2000\n[Projekt]\nProjektname=a.00\nVersion=2.2.0.0\nProjektGruppe=1\n";

// Builds one block as the previous year's program wrote it. The count lines and the two "-1" lines
// belong to the old format and must be read over without a message. Fach is a string so that tests
// can pass values that are no number.
std::string Block(const std::string& name, const std::string& fach, const std::string& zeilen) {
    return "[Vordruck]\nName=" + name + "\nFach=" + fach + "\nNumFeld=10\n" + zeilen +
           "-1 Ende Feld\nNumBox=1\n-1 Ende Box\n[Ende Vordruck]\n";
}

// Small texts go straight to Projekt::Datenuebernahme; whole files go through OpenSave, which also
// tests the header and asks for a password. Either way the result is compared as a full picture of
// the project.
class UebernahmeTest : public ::testing::Test {
protected:
    // Does not empty the project first, so loops over several cases call Neu() before each one.
    void Uebernimm(const std::string& bloecke) {
        const std::string text = kUebernahmeKopf + bloecke + "[Ende Projekt]\n";
        ZeilenLeser leser(text);
        projekt.Datenuebernahme(leser);
    }

    Abbild Inhalt() const {
        Abbild abbild;
        for (const auto& seite : projekt.Seiten()) {
            // The access by key makes an entry even for a page without fields. Empty pages and
            // empty fields are therefore part of the comparison, and one page too many fails a
            // test.
            Felder& felder = abbild[{seite->GetFormularId(), seite->GetExemplar(), seite->GetSeite()}];
            for (const Feld& feld : seite->Felder()) {
                felder[feld.GetId()] = feld.GetInhalt();
            }
        }
        return abbild;
    }

    // at() throws if the page is not there, but a new or emptied project always holds page 0 of
    // the Mantelbogen.
    Felder Mantelbogen() const { return Inhalt().at({kMantelbogen, 0, 0}); }

    // A copy of a fixture in a fresh folder, so that nothing else may appear beside it.
    std::filesystem::path Kopie(const std::string& name) const {
        return ordner.write(name, testing_support::readBytes(Fixture(name)));
    }

    std::vector<std::string> Ordnerinhalt() const {
        std::vector<std::string> namen;
        for (const auto& eintrag : std::filesystem::directory_iterator(ordner.path())) {
            namen.push_back(eintrag.path().filename().string());
        }
        // The order of a directory listing is not fixed, so the names are sorted before they are
        // compared.
        std::sort(namen.begin(), namen.end());
        return namen;
    }

    // A project that already holds something, marked saved, to show that it stays untouched.
    Abbild VorbelegtesProjekt() {
        projekt.SetFeldInhalt(kMantelbogen, 0, 0, "1010020101", "Vorher");
        projekt.SetFeldInhalt(kAnlageV, 1, 0, "1070010101", "Miete");
        // Set after the writes, which clear the flag. A take-over that changed anything would then
        // show in the flag as well as in the contents.
        projekt.SetGespeichert(true);
        return Inhalt();
    }

    Define define;
    testing_support::FakeHauptfenster fenster;
    Projekt projekt{define, fenster};
    OpenSave openSave{projekt};
    testing_support::TempDir ordner;
};

// What the plain fixture gives: exactly these pages and fields.
const Abbild kKlartextErgebnis = {
    {{kMantelbogen, 0, 0},
     {
         {"1010000101", "1"},
         {"1010000401", "Finanzamt Köln-Altstadt"},
         {"1010000501", "2150812345678"},
         {"_1010000501", "215/5812/3456"},
         {"1010000601", "0221 123456"},
         {"1010000701", "1"},
         {"1010020101", "Müller"},
         {"1010030101", "Hans"},
         {"1010040101", "12031960"},
         {"1010040201", "03"},
         {"_1010040201", "röm.-kath."},
         {"1010040301", "Schlosser"},
         {"1010050101", "Hauptstraße 5"},
         {"1010060101", "50667"},
         {"1010060201", "Köln"},
         {"1010070101", "14051985"},
         {"1010070401", "31121999"},
         {"1010080101", "Müller"},
         {"1010090101", "Erika"},
         {"1010100101", "24121962"},
         {"1010100201", "01"},
         {"_1010100201", "ev.-luth."},
         {"1010100301", "Lehrerin"},
         {"1010110101", "wie Ehemann"},
         {"1010120101", "1"},
         {"1010120401", "1"},
         {"1010140101", "1234567890"},
         {"1010140201", "37050198"},
         {"1010150101", "Sparkasse KölnBonn"},
         {"1010160101", "1"},
         {"1010160201", "Hans Müller"},
     }},
    {{kAnlageKinder, 0, 0},
     {
         {"1050010101", "Anna"},
         {"1050190101", "01021998"},
         {"1050190201", "Peter Schmidt, Bonn"},
         {"1050070101", "03041990"},
         {"2050010101", "Ben"},
         {"2050070101", "15061993"},
         {"1050130101", "1"},
         {"2050130201", "1"},
     }},
    {{kAnlageKinder, 1, 0}, {{"3050010101", "Clara"}, {"3050070101", "20071996"}, {"3050130101", "1"}}},
    {{kAnlageN, 0, 0}, {}},
    {{kAnlageNEhefrau, 0, 0}, {}},
    {{kAnlageVLEhefrau, 0, 0}, {}},
    {{kAnlageKAP, 0, 0}, {}},
    {{kAnlageV, 0, 0}, {}},
};

// The code 09 stays as it was and gets its text under the id with "_", the date has lost its full
// stops, and the Anlage GSE arrives as an empty first page.
const Abbild kGeschuetztErgebnis = {
    {{kMantelbogen, 0, 0},
     {
         {"1010020101", "Jürgens"},
         {"1010040201", "09"},
         {"_1010040201", "jüd."},
         {"1010070201", "01061990"},
         {"_1010000501", "21/815/08150"},
     }},
    {{kAnlageGSE, 0, 0}, {}},
};

// The set shrinks when an id occurs twice. A row left out of a fixed-size array is an empty string
// and fails the length check.
template <std::size_t N> void ErwarteZehnstelligeIds(const std::array<std::string_view, N>& ids) {
    const std::set<std::string_view> verschieden(ids.begin(), ids.end());
    EXPECT_EQ(verschieden.size(), N);
    for (std::string_view id : ids) {
        EXPECT_EQ(id.size(), 10u) << id;
        EXPECT_TRUE(std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; })) << id;
    }
}

} // namespace

// --- Tables: a dropped or duplicated row fails here (an array row left out stays empty).

TEST(UebernahmeTabellen, BlockKindsCoverEveryFormKindButAnlageSt) {
    std::set<std::string_view> namen;
    std::set<int> arten;
    // Counts the kinds that only give an empty first page: 13, which with the Mantelbogen and the
    // Kinder makes the 15 rows.
    int leereSeiten = 0;
    for (const auto& art : uebernahmeTabellen::kBlockarten) {
        namen.insert(art.name);
        arten.insert(art.formular);
        leereSeiten += art.ziel == uebernahmeTabellen::Blockziel::LeereErsteSeite ? 1 : 0;
    }
    EXPECT_EQ(namen.size(), 15u);
    EXPECT_EQ(leereSeiten, 13);
    EXPECT_EQ(arten.size(), 15u);
    EXPECT_EQ(arten.count(kAnlageSt), 0u);
    // The first two rows are the kinds whose fields are really taken over, each with a target of
    // its own.
    EXPECT_EQ(uebernahmeTabellen::kBlockarten[0].ziel, uebernahmeTabellen::Blockziel::Mantelbogen);
    EXPECT_EQ(uebernahmeTabellen::kBlockarten[1].ziel, uebernahmeTabellen::Blockziel::Kinder);
}

TEST(UebernahmeTabellen, FieldListsHoldTheirIdsOnce) {
    ErwarteZehnstelligeIds(uebernahmeTabellen::kKopierteMantelbogenFelder);
    ErwarteZehnstelligeIds(uebernahmeTabellen::kReligionsFelder);
    ErwarteZehnstelligeIds(uebernahmeTabellen::kDatumsFelder);
    std::set<std::string_view> alle(uebernahmeTabellen::kKopierteMantelbogenFelder.begin(),
                                    uebernahmeTabellen::kKopierteMantelbogenFelder.end());
    alle.insert(uebernahmeTabellen::kReligionsFelder.begin(), uebernahmeTabellen::kReligionsFelder.end());
    alle.insert(uebernahmeTabellen::kDatumsFelder.begin(), uebernahmeTabellen::kDatumsFelder.end());
    alle.insert(uebernahmeTabellen::kSteuernummerAnzeigeAlt);
    // The sum is reached only if no id stands in two of the lists, so each id has exactly one rule
    // for its value.
    EXPECT_EQ(alle.size(), 27u + 2u + 4u + 1u);

    const std::set<std::string_view> kinder(uebernahmeTabellen::kKinderFelderOhneKind.begin(),
                                            uebernahmeTabellen::kKinderFelderOhneKind.end());
    EXPECT_EQ(kinder.size(), 11u);
    for (std::string_view id : kinder) {
        // These ids come without the first digit, which names the child: "050010101" stands for
        // 1050010101, 2050010101 and so on.
        EXPECT_EQ(id.size(), 9u) << id;
        EXPECT_EQ(id.substr(0, 3), "050") << id;
    }
}

TEST(UebernahmeTabellen, ReligionTableHoldsTheSixteenCodes) {
    const char* const erwartet[] = {"ev.-luth.",   "ev.",        "röm.-kath.",  "altkath.",
                                    "ev.-ref.",    "ev.-un.",    "franz. ref.", "israel.",
                                    "jüd.",        "sonst.",     "keine",       "isr.-würt.",
                                    "freir.-bad.", "freir.-Pf.", "freir.-Ma.",  "unit."};
    static_assert(std::size(erwartet) == 16);
    ASSERT_EQ(uebernahmeTabellen::kReligionen.size(), 16u);
    for (std::size_t i = 0; i < std::size(erwartet); ++i) {
        // The codes run from 1 without gaps, so the row at index i holds code i + 1. A swapped
        // pair of rows fails here even if both texts are present.
        EXPECT_EQ(uebernahmeTabellen::kReligionen[i].code, static_cast<int>(i) + 1);
        EXPECT_EQ(uebernahmeTabellen::kReligionen[i].text, erwartet[i]);
    }
}

// --- The reading rules, on small texts.

TEST_F(UebernahmeTest, EveryCopiedMantelbogenFieldArrivesUnderItsId) {
    // The 26 fields copied unchanged and the tax number.
    const char* const kopiert[] = {
        "1010000101", "1010000201", "1010000401", "1010000601", "1010000701", "1010020101", "1010030101",
        "1010040101", "1010040301", "1010050101", "1010060101", "1010060201", "1010080101", "1010090101",
        "1010100101", "1010100301", "1010110101", "1010120101", "1010120201", "1010120401", "1010120501",
        "1010140101", "1010140201", "1010150101", "1010160101", "1010160201", "1010000501",
    };
    std::string zeilen;
    Felder erwartet;
    for (const std::string id : kopiert) {
        // Each value contains its own id, so a value that lands in the wrong field is noticed.
        zeilen += id + " W" + id + "\n";
        erwartet[id] = "W" + id;
    }
    // Four old fields that are not taken over. As the whole project is compared, a trace of them
    // would fail the test.
    zeilen += "1010000301 1\n1010000801 Telefon\n1010180101 Bescheid\n1010440201 12000\n";
    Uebernimm(Block("ESt 1 A", "0", zeilen));
    EXPECT_EQ(Inhalt(), (Abbild{{{kMantelbogen, 0, 0}, erwartet}}));
}

// The code is copied as written, "9" without a zero in front, and its text goes to the field with
// "_" before the id. Numbers outside the table, such as 00, 17 and -3, are copied without a text;
// code 16 leaves neither field.
TEST_F(UebernahmeTest, ReligionCodesGiveTheTextsOfThe2001List) {
    struct Fall {
        const char* code;
        Felder erwartet;
    };
    const Fall faelle[] = {
        {"01", {{"1010040201", "01"}, {"_1010040201", "ev.-luth."}}},
        {"03", {{"1010040201", "03"}, {"_1010040201", "röm.-kath."}}},
        {"9", {{"1010040201", "9"}, {"_1010040201", "jüd."}}},
        {"15", {{"1010040201", "15"}, {"_1010040201", "freir.-Ma."}}},
        {"00", {{"1010040201", "00"}}},
        {"17", {{"1010040201", "17"}}},
        {"-3", {{"1010040201", "-3"}}},
        // 16 names another denomination in 2001: the 2001 check asks the user instead.
        {"16", {}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.code);
        projekt.Neu();
        Uebernimm(Block("ESt 1 A", "0", std::string("1010040201 ") + fall.code + "\n"));
        EXPECT_EQ(Mantelbogen(), fall.erwartet);
    }
}

// Every code of the table is tried on the wife's field except the one without a counterpart, which
// the test above covers.
TEST_F(UebernahmeTest, TheWifesReligionTakesTheSameRoad) {
    for (const auto& religion : uebernahmeTabellen::kReligionen) {
        if (religion.code == uebernahmeTabellen::kReligionOhneGegenstueck) {
            continue;
        }
        SCOPED_TRACE(religion.code);
        projekt.Neu();
        // Two digits, as the old files write them: 3 becomes "03", 12 stays "12".
        const std::string code = (religion.code < 10 ? "0" : "") + std::to_string(religion.code);
        Uebernimm(Block("ESt 1 A", "0", "1010100201 " + code + "\n"));
        EXPECT_EQ(Mantelbogen(), (Felder{{"1010100201", code}, {"_1010100201", std::string(religion.text)}}));
    }
}

// Only the full stops go; nothing is checked or padded. "1.5.85" becomes "1585", and in
// "14.05.1985." the third stop stays.
TEST_F(UebernahmeTest, DatesLoseTheirFirstTwoFullStops) {
    const std::pair<const char*, const char*> faelle[] = {
        {"14.05.1985", "14051985"},   {"14051985", "14051985"}, {"1.5.85", "1585"},
        {"14.05.1985.", "14051985."}, {"14.05", "1405"},
    };
    for (const std::string id : {"1010070101", "1010070201", "1010070301", "1010070401"}) {
        // These four ids have a date rule of their own; the other dates are covered by the next
        // test.
        for (const auto& [alt, neu] : faelle) {
            SCOPED_TRACE(id + " " + alt);
            projekt.Neu();
            Uebernimm(Block("ESt 1 A", "0", id + " " + alt + "\n"));
            EXPECT_EQ(Mantelbogen(), (Felder{{id, neu}}));
        }
    }
}

// What counts is the field and not the look of the value: the dates of birth lose their stops,
// while the name "Dr. A. Meier" and the child's name "A." keep theirs.
TEST_F(UebernahmeTest, EveryDateCopiedIntoADateFieldLosesItsFullStops) {
    Uebernimm(
        Block("ESt 1 A", "0", "1010040101 12.03.1960\n1010100101 24.12.1962\n1010020101 Dr. A. Meier\n") +
        Block("Anlage Kinder", "0",
              "1050070101 15.08.1999\n2050190101 01.02.1998\n2050190301 01.98\n1050010101 A.\n"));
    EXPECT_EQ(
        Mantelbogen(),
        (Felder{{"1010040101", "12031960"}, {"1010100101", "24121962"}, {"1010020101", "Dr. A. Meier"}}));
    // 2050190301 has no field on the 2001 page: it stays as it was.
    EXPECT_EQ(Inhalt().at({kAnlageKinder, 0, 0}), (Felder{{"1050070101", "15081999"},
                                                          {"2050190101", "01021998"},
                                                          {"2050190301", "01.98"},
                                                          {"1050010101", "A."}}));
}

// Cut at 999 characters and kept, as every content, without blanks at either end: as a saved
// file gives it back.
TEST_F(UebernahmeTest, ValuesStartAtTheTwelfthCharacterAndAreCutAt999Characters) {
    // "ü" takes two bytes in UTF-8, so the cut must count characters: 999 of them are 1998 bytes.
    // A cut by bytes would give a shorter text.
    std::string lang;
    for (int i = 0; i < 1200; ++i) {
        lang += "ü";
    }
    std::string erwartet;
    for (int i = 0; i < 999; ++i) {
        erwartet += "ü";
    }
    // The id fills characters 1 to 10, and character 11 is passed over whatever it is. So
    // "1010050101x" gives an empty field and "1010080101_Ab" gives "Ab", while a line with the
    // bare id still creates its field.
    Uebernimm(
        Block("ESt 1 A", "0",
              "1010020101   Meier  \n1010030101\n1010050101x\n1010060201 " + lang + "\n1010080101_Ab\n"));
    EXPECT_EQ(Mantelbogen(), (Felder{{"1010020101", "Meier"},
                                     {"1010030101", ""},
                                     {"1010050101", ""},
                                     {"1010060201", erwartet},
                                     {"1010080101", "Ab"}}));
}

// For these kinds only the fact that the form was used is taken over. The fields are ignored, even
// one with a Mantelbogen id, and two blocks with Fach 3 and 4 still give the single page 0 of
// exemplar 0.
TEST_F(UebernahmeTest, EachOtherAnlageGivesOneEmptyFirstPage) {
    for (const auto& art : uebernahmeTabellen::kBlockarten) {
        if (art.ziel != uebernahmeTabellen::Blockziel::LeereErsteSeite) {
            continue;
        }
        SCOPED_TRACE(std::string(art.name));
        projekt.Neu();
        Uebernimm(Block(std::string(art.name), "3", "1070010101 1000\n1010020101 Meier\n") +
                  Block(std::string(art.name), "4", "1070010101 2000\n"));
        EXPECT_EQ(Inhalt(), (Abbild{{{kMantelbogen, 0, 0}, {}}, {{art.formular, 0, 0}, {}}}));
    }
}

// The name must match exactly, with capitals and blanks. "Mantelbogen" is the name in the current
// files, while the old ones call the form "ESt 1 A", so it is unknown here.
TEST_F(UebernahmeTest, BlocksOfOtherNamesAreReadOverSilently) {
    for (const char* name : {"Anlage St", "ESt 1 a", "Anlage V ", "Mantelbogen", ""}) {
        SCOPED_TRACE(name);
        projekt.Neu();
        Uebernimm(Block(name, "0", "1010020101 Meier\n1050010101 Anna\n"));
        EXPECT_EQ(Inhalt(), (Abbild{{{kMantelbogen, 0, 0}, {}}}));
    }
    EXPECT_TRUE(fenster.dienste.messages.empty());
}

// Fach picks the exemplar, and the first digit of the id only names the child, so child 3 may
// stand in exemplar 1. Exemplars before the target are created empty, which keeps the numbering
// without gaps.
TEST_F(UebernahmeTest, ChildrensFieldsGoToTheExemplarNamedByFach) {
    struct Fall {
        const char* fach;
        const char* zeilen;
        Abbild erwartet;
    };
    const Felder leer;
    const Fall faelle[] = {
        {"1",
         "3050010101 Clara\n",
         {{{0, 0, 0}, leer}, {{1, 0, 0}, leer}, {{1, 1, 0}, {{"3050010101", "Clara"}}}}},
        {"2",
         "4050070101 01012000\n",
         {{{0, 0, 0}, leer},
          {{1, 0, 0}, leer},
          {{1, 1, 0}, leer},
          {{1, 2, 0}, {{"4050070101", "01012000"}}}}},
        {"0",
         "1050190301 0198\n1050190311 0198\n1050260101 1\n5050010101 Eva\n1010020101 Meier\n",
         {{{0, 0, 0}, leer}, {{1, 0, 0}, {{"1050190301", "0198"}}}}},
        // Outside the 2001 range, or none at all: the block is ignored.
        {"3", "1050010101 Dora\n", {{{0, 0, 0}, leer}}},
        {"-1", "1050010101 Dora\n", {{{0, 0, 0}, leer}}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.fach);
        projekt.Neu();
        Uebernimm(Block("Anlage Kinder", fall.fach, fall.zeilen));
        EXPECT_EQ(Inhalt(), fall.erwartet);
    }
    projekt.Neu();
    // A block without any "Fach=" line has no target, so its fields are dropped without a message.
    Uebernimm("[Vordruck]\nName=Anlage Kinder\n1050010101 Dora\n[Ende Vordruck]\n");
    EXPECT_EQ(Inhalt(), (Abbild{{{0, 0, 0}, leer}}));
    EXPECT_TRUE(fenster.dienste.messages.empty());
}

TEST_F(UebernahmeTest, EveryChildsFieldIsTakenOver) {
    std::string zeilen;
    Felder erwartet;
    // Four children with eleven fields each give the 44 fields; all of them fit on one page, as
    // the child's digit keeps the ids apart.
    for (int kind = 1; kind <= 4; ++kind) {
        for (const std::string rest :
             {"050010101", "050130101", "050130201", "050130301", "050130401", "050130501", "050130601",
              "050190101", "050190201", "050190301", "050070101"}) {
            const std::string id = std::to_string(kind) + rest;
            zeilen += id + " K" + id + "\n";
            erwartet[id] = "K" + id;
        }
    }
    Uebernimm(Block("Anlage Kinder", "0", zeilen));
    EXPECT_EQ(erwartet.size(), 44u);
    EXPECT_EQ(Inhalt().at({kAnlageKinder, 0, 0}), erwartet);
}

// "rk" is no number, so neither the code nor the name after it arrives, while "Meier" from before
// it stays. An empty Fach is no number either, which is why no page of the Anlage KAP appears. The
// last block shows that reading goes on.
TEST_F(UebernahmeTest, NonNumericFachOrReligionCodeSkipsTheRestOfItsBlockOnly) {
    Uebernimm(Block("ESt 1 A", "0", "1010020101 Meier\n1010040201 rk\n1010030101 Hans\n") +
              Block("Anlage Kinder", "1x", "1050010101 Anna\n") +
              Block("Anlage Kinder", "0", "1050010101 Ben\n") + Block("Anlage KAP", "", "") +
              Block("Anlage SO (Ehefrau)", "0", ""));
    // The message is shown for the first bad line of the take-over only.
    EXPECT_EQ(fenster.dienste.texts(), std::vector<std::string>{SchlechteZeileMeldung("1010040201 rk")});
    EXPECT_EQ(Inhalt(), (Abbild{{{kMantelbogen, 0, 0}, {{"1010020101", "Meier"}}},
                                {{kAnlageKinder, 0, 0}, {{"1050010101", "Ben"}}},
                                {{kAnlageSOEhefrau, 0, 0}, {}}}));
}

// A damaged file of a thousand bad blocks: the good blocks before, between and after them are
// taken over as always. One take-over shows the bad-line message once, for the first bad line;
// the next take-over of the file shows it again.
TEST_F(UebernahmeTest, AFileOfManyBadBlocksShowsTheBadLineMessageOncePerTakeOver) {
    std::string bloecke = Block("Anlage Kinder", "0", "1050010101 Anna\n");
    // Bad numbers in Fach and bad religion codes take turns. The first bad block has i = 0, so the
    // one message names "Fach=eins".
    for (int i = 0; i < 1000; ++i) {
        bloecke += i % 2 == 0 ? Block("Anlage Kinder", "eins", "2050010101 weg\n")
                              : Block("ESt 1 A", "0", "1010040201 rk\n1010030101 weg\n");
        if (i == 500) {
            bloecke += Block("ESt 1 A", "0", "1010020101 Meier\n");
        }
    }
    bloecke += Block("Anlage Kinder", "2", "2050010101 Emil\n") + Block("Anlage V", "0", "");
    // Written with CR LF and read as a real file, so the path through OpenSave is covered and not
    // just the reader.
    const auto pfad = ordner.write("beschaedigt.00", MitCrLf(kUebernahmeKopf + bloecke + "[Ende Projekt]\n"));
    const Abbild erwartet = {{{kMantelbogen, 0, 0}, {{"1010020101", "Meier"}}},
                             {{kAnlageKinder, 0, 0}, {{"1050010101", "Anna"}}},
                             {{kAnlageKinder, 1, 0}, {}},
                             {{kAnlageKinder, 2, 0}, {{"2050010101", "Emil"}}},
                             {{kAnlageV, 0, 0}, {}}};
    // The second round finds the message again, so the memory of having shown it does not outlive
    // one take-over.
    for (int uebernahme = 1; uebernahme <= 2; ++uebernahme) {
        SCOPED_TRACE(uebernahme);
        projekt.Neu();
        fenster.dienste.messages.clear();
        EXPECT_TRUE(KalvoUebernehmen(openSave, pfad, false));
        EXPECT_EQ(fenster.dienste.texts(), std::vector<std::string>{SchlechteZeileMeldung("Fach=eins")});
        EXPECT_EQ(Inhalt(), erwartet);
    }
}

TEST_F(UebernahmeTest, BlocksCutOffEndWhereTheNextBeginsOrTheTextEnds) {
    // Uebernimm would add an end line, so the reader gets this text directly. The second "ESt 1 A"
    // block adds to the first instead of replacing it, and the last line counts although no line
    // break follows.
    const std::string text = kUebernahmeKopf + "[Vordruck]\nName=ESt 1 A\nFach=0\n1010020101 Meier\n" +
                             "[Vordruck]\nName=Anlage KAP\nFach=0\nNumFeld=100\n" +
                             "[Vordruck]\nName=ESt 1 A\nFach=0\n1010030101 Hans";
    ZeilenLeser leser(text);
    projekt.Datenuebernahme(leser);
    EXPECT_EQ(Inhalt(), (Abbild{{{kMantelbogen, 0, 0}, {{"1010020101", "Meier"}, {"1010030101", "Hans"}}},
                                {{kAnlageKAP, 0, 0}, {}}}));
}

// The take-over reads nothing after the first end line: the children of a block behind it do not
// come over those of the same exemplar, also when another end line follows or a whole file was
// joined to it; and the file counts as not whole.
TEST_F(UebernahmeTest, NothingAfterTheEndLineIsTakenOver) {
    const std::string text =
        kUebernahmeKopf + Block("Anlage Kinder", "0", "1050010101 Anna\n") + "[Ende Projekt]\n";
    // The whole file gives the reference: the same text with something behind its end line must
    // lead to the same project.
    const auto ganzerText = KalvoUebernehmen(openSave, ordner.write("ganz.00", text), false);
    ASSERT_TRUE(ganzerText);
    EXPECT_FALSE(ganzerText->unvollstaendig);
    const Abbild ganz = Inhalt();
    const std::string dahinter =
        Block("Anlage Kinder", "0", "1050010101 Fremd\n2050010101 Ben\n") + Block("Anlage V", "0", "");
    const std::string anderes =
        kUebernahmeKopf + Block("Anlage Kinder", "0", "1050010101 Fremd\n") + "[Ende Projekt]\n";
    for (const std::string& anhang :
         {dahinter, dahinter.substr(0, 60), dahinter + "[Ende Projekt]\n", anderes}) {
        SCOPED_TRACE(anhang);
        projekt.Neu();
        const auto gelesen = KalvoUebernehmen(openSave, ordner.write("weiter.00", text + anhang), false);
        ASSERT_TRUE(gelesen);
        // The file is still taken over; the two flags let the caller tell the user that something
        // stood behind the end line.
        EXPECT_TRUE(gelesen->unvollstaendig);
        EXPECT_TRUE(gelesen->hinterEndzeile);
        EXPECT_EQ(Inhalt(), ganz);
    }
}

// --- Files.

TEST_F(UebernahmeTest, PlainFileOfThePreviousYearIsTakenOver) {
    ASSERT_EQ(Art(Fixture("vorjahr_klartext.00")),
              (ProjectFileClass{ProjectFileKind::Plain, ProjectFileProgram::Quastor2000}));
    const auto text = KalvoUebernehmen(openSave, Fixture("vorjahr_klartext.00"), false);
    ASSERT_TRUE(text);
    EXPECT_FALSE(text->unvollstaendig);
    EXPECT_EQ(Inhalt(), kKlartextErgebnis);
    // A take-over fills a project that has not been saved anywhere yet, so it counts as changed.
    EXPECT_FALSE(projekt.GetGespeichert());
    EXPECT_TRUE(fenster.dienste.messages.empty());
}

TEST_F(UebernahmeTest, ProtectedFixtureIsTakenOverInMemoryWithTheRightPassword) {
    // The fixture was scrambled with the default key string, so a build with another one cannot
    // read it. Skipping keeps that from looking like a failure.
    if (platform::scramblingKeyString() != "lqmvtse") {
        GTEST_SKIP() << "the fixture is scrambled with the default key string";
    }
    const auto pfad = Kopie("vorjahr_geschuetzt.00");
    EXPECT_EQ(Art(pfad).kind, ProjectFileKind::Protected);
    // Without a password the content cannot be read, so both the question for the program and the
    // take-over itself must refuse.
    EXPECT_EQ(openSave.ProgrammMitPasswort(testing_support::readBytes(pfad)), std::nullopt); // no password
    EXPECT_FALSE(KalvoUebernehmen(openSave, pfad, true));
    fenster.passwort = "geheim1";
    ASSERT_EQ(openSave.ProgrammMitPasswort(testing_support::readBytes(pfad)),
              ProjectFileProgram::Quastor2000);
    EXPECT_TRUE(KalvoUebernehmen(openSave, pfad, true));
    EXPECT_EQ(Inhalt(), kGeschuetztErgebnis);
    // The readable text stays in memory: no unscrambled copy may appear beside the protected file.
    EXPECT_EQ(Ordnerinhalt(), std::vector<std::string>{"vorjahr_geschuetzt.00"});
}

// Scrambles the text of the plain fixture and expects the same result as from the plain file, so
// both roads are held to one set of expected values.
TEST_F(UebernahmeTest, ProtectedFileGivesWhatThePlainOneGives) {
    const std::string klartext = MitLf(testing_support::readBytes(Fixture("vorjahr_klartext.00")));
    // The key is made of the password's Windows-1252 bytes, as the 2000 program writes it.
    const auto pfad =
        ordner.write("mueller.00", platform::scramble(klartext, platform::utf8ToCp1252("Müller7")));
    fenster.passwort = "Müller7";
    ASSERT_EQ(Art(pfad), (ProjectFileClass{ProjectFileKind::Protected, ProjectFileProgram::Quastor2000}));
    // With a password set, plain text must not pass for a scrambled file either.
    ASSERT_EQ(openSave.ProgrammMitPasswort(klartext), std::nullopt) << "the plain text is no scrambled one";
    ASSERT_EQ(openSave.ProgrammMitPasswort(testing_support::readBytes(pfad)),
              ProjectFileProgram::Quastor2000);
    EXPECT_TRUE(KalvoUebernehmen(openSave, pfad, true));
    EXPECT_EQ(Inhalt(), kKlartextErgebnis);
    EXPECT_EQ(Ordnerinhalt(), std::vector<std::string>{"mueller.00"});
}

// A wrong password, the right one without its last character and an empty one are all refused. The
// check comes before the project is emptied, so contents and saved flag must survive each attempt.
TEST_F(UebernahmeTest, WrongPasswordIsRefusedAndLeavesTheProjectUntouched) {
    const std::string klartext = MitLf(testing_support::readBytes(Fixture("vorjahr_klartext.00")));
    const auto pfad = ordner.write("mueller.00", platform::scramble(klartext, "richtig1"));
    const Abbild vorher = VorbelegtesProjekt();
    for (const char* passwort : {"falsch12", "richtig", ""}) {
        SCOPED_TRACE(passwort);
        fenster.passwort = passwort;
        EXPECT_EQ(openSave.ProgrammMitPasswort(testing_support::readBytes(pfad)), std::nullopt);
        EXPECT_FALSE(KalvoUebernehmen(openSave, pfad, true));
        EXPECT_EQ(Inhalt(), vorher);
        EXPECT_TRUE(projekt.GetGespeichert());
    }
    EXPECT_TRUE(fenster.dienste.messages.empty());
    EXPECT_EQ(Ordnerinhalt(), std::vector<std::string>{"mueller.00"});
}

// Four files that are no plain previous-year file: one of the current year, one without the header
// line, a protected one read as plain, and a path where no file exists. Each is refused before the
// filled project is touched.
TEST_F(UebernahmeTest, FileThatFailsTheTestIsNotTakenOver) {
    const std::string bloecke = Block("ESt 1 A", "0", "1010020101 Meier\n") + "[Ende Projekt]\n";
    const auto projekt2001 = ordner.write("a.01", "Kalventorianum 2001\r\n" + bloecke);
    const auto ohneKopf = ordner.write("b.00", "[Projekt]\r\n" + bloecke);
    const Abbild vorher = VorbelegtesProjekt();
    for (const auto& pfad :
         {projekt2001, ohneKopf, Fixture("vorjahr_geschuetzt.00"), ordner.file("fehlt.00")}) {
        SCOPED_TRACE(pfad.string());
        EXPECT_NE(Art(pfad), (ProjectFileClass{ProjectFileKind::Plain, ProjectFileProgram::Quastor2000}));
        EXPECT_FALSE(KalvoUebernehmen(openSave, pfad, false));
        EXPECT_EQ(Inhalt(), vorher);
        EXPECT_TRUE(projekt.GetGespeichert());
    }
}

// The header text is 19 characters long and what follows on the line does not matter. Capitals and
// a leading blank do, and "200" with the "0" on the next line does not count, because only the
// first line is looked at.
TEST_F(UebernahmeTest, HeaderTestTakesTheFirst19CharactersOfTheFirstLine) {
    const std::pair<const char*, bool> faelle[] = {
        {"Kalventorianum 2000\r\n[Projekt]\r\n", true},
        {"Kalventorianum 2000\n", true},
        {"Kalventorianum 2000", true},
        {"Kalventorianum 2000 und mehr\r\n", true},
        {"Kalventorianum 200\r\n0\r\n", false},
        {"kalventorianum 2000\r\n", false},
        {" Kalventorianum 2000\r\n", false},
        {"Kalventorianum 2001\r\n", false},
        {"", false},
    };
    for (const auto& [text, erwartet] : faelle) {
        SCOPED_TRACE(text);
        EXPECT_EQ(openSave.VorjahresTextAusBytes(text, false).has_value(), erwartet);
    }
    // A folder instead of a file is simply refused.
    EXPECT_FALSE(KalvoUebernehmen(openSave, ordner.path(), false));
}

// The message names the first bad line only. The name read before it, the other blocks and the
// good child of the Kinder block still arrive, so one damaged line does not cost the user the
// whole file.
TEST_F(UebernahmeTest, MalformedLinesGetTheMessageAndTheRestIsTakenOver) {
    EXPECT_TRUE(KalvoUebernehmen(openSave, Fixture("vorjahr_fehler.00"), false));
    EXPECT_EQ(fenster.dienste.texts(), std::vector<std::string>{SchlechteZeileMeldung("1010040201 rk")});
    // The Kinder block with "Fach=" 3 is ignored; the one with 2 also creates exemplars 0 and 1.
    EXPECT_EQ(Inhalt(), (Abbild{{{kMantelbogen, 0, 0}, {{"1010020101", "Müller"}}},
                                {{kAnlageKinder, 0, 0}, {}},
                                {{kAnlageKinder, 1, 0}, {}},
                                {{kAnlageKinder, 2, 0}, {{"2050010101", "Emil"}}},
                                {{kAnlageV, 0, 0}, {}}}));
}
