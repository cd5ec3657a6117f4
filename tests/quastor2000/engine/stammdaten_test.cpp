/*
 * Follows the master data on its two ways: between the head form's fields and a StammDaten record,
 * and between the record and its block in the project file. SichereStammdaten collects fields into
 * the record and FuelleKopfdaten puts them back; Schreibe produces the block and Lese takes it in
 * through a FileReader. The member's index, its width and its place in the writing order tie these
 * ways together. A table written out here serves as the reference for all three.
 */
#include "quastor2000/engine/stammdaten.h"

#include "quastor2000/engine/file_reader.h"
#include "quastor2000/engine/project.h"
#include "tests/quastor2000/engine/engine_test.h"

#include <gtest/gtest.h>

using quastor::Stamm;
using quastor::StammDaten;
using testing_support::EngineTest;

namespace {

// One expected row. breite is one more than the number of characters a member keeps: 26 holds 25.
struct Mitglied {
    const char* name;
    std::size_t breite;
    int mantelFeld; // 0: no Mantelbogen field
};

// The 70 members in their order with their widths and Mantelbogen fields. Finanzamt,
// Steuernummer and KontoinhaberName are widened to the fields they hold (999, 999, 21 characters).
const Mitglied kMitglieder[] = {
    {"Finanzamt", 1000, 1},
    {"Steuernummer", 1000, 3},
    {"FinVorher", 26, 4},
    {"Telefonnummer", 26, 5},
    {"Nachname", 26, 6},
    {"Vorname", 26, 7},
    {"Geburtsdatum", 9, 8},
    {"Religion", 26, 9},
    {"Beruf", 26, 10},
    {"Strasse", 26, 11},
    {"Postleitzahl", 6, 12},
    {"PostleitzahlB", 6, 0},
    {"Postfach", 9, 0},
    {"Wohnort", 21, 13},
    {"HeiratsDatum", 11, 14},
    {"VerwitwetDatum", 11, 15},
    {"GeschiedenDatum", 11, 16},
    {"GetrenntLebenDatum", 11, 17},
    {"EhefrauVorname", 26, 18},
    {"EhefrauNachname", 26, 19},
    {"EhefrauGeburtsdatum", 9, 20},
    {"EhefrauReligion", 26, 21},
    {"EhefrauBeruf", 26, 22},
    {"EhefrauAnschrift", 101, 23},
    {"Kontonummer", 11, 24},
    {"Bankleitzahl", 9, 25},
    {"GeldinstitutUndOrt", 26, 26},
    {"KontoinhaberName", 22, 27},
    {"SteuerBescheiderName", 26, 28},
    {"SteuerBescheiderVorName", 26, 29},
    {"SteuerBescheiderStrasse", 26, 30},
    {"SteuerBescheiderPostleitzahl", 6, 31},
    {"SteuerBescheiderWohnort", 21, 32},
    {"SteuerBeraterInfo0", 51, 33},
    {"SteuerBeraterInfo1", 51, 34},
    {"SteuerBeraterInfo2", 51, 35},
    {"SteuerBeraterInfo3", 51, 36},
    {"SteuerBeraterInfo4", 51, 37},
    {"Kind1Name", 20, 0},
    {"Kind1Geb", 20, 0},
    {"Kind1Staat", 20, 0},
    {"Kind2Name", 20, 0},
    {"Kind2Geb", 20, 0},
    {"Kind2Staat", 20, 0},
    {"Kind3Name", 20, 0},
    {"Kind3Geb", 20, 0},
    {"Kind3Staat", 20, 0},
    {"Kind4Name", 20, 0},
    {"Kind4Geb", 20, 0},
    {"Kind4Staat", 20, 0},
    {"FiStrasse", 51, 0},
    {"FiPLZ", 6, 0},
    {"FiOrt", 51, 0},
    {"UntName", 101, 0},
    {"UntFirma", 101, 0},
    {"UntStrasse", 51, 0},
    {"UntPLZ", 6, 0},
    {"UntOrt", 51, 0},
    {"Bezeichnung1", 101, 0},
    {"Bezeichnung2", 101, 0},
    {"Rechtsform", 26, 0},
    {"Staatsangeh", 26, 0},
    {"WohnsitzStaat", 51, 0},
    {"GeschaeftsleitungsOrt", 51, 0},
    {"SitzOrt", 51, 0},
    {"VorsitzenderMitAnschrift", 101, 0},
    {"VorsitzenderMitAnschrift2", 101, 0},
    {"VorsitzenderTelfon", 18, 0},
    {"UnternehmenGegenstand", 101, 0},
    {"UnternehmenGegenstand2", 101, 0},
};

TEST(StammDatenTabelle, SeventyMembersInOrderWithTheirWidths) {
    // Both sizes are asserted before the loop, which uses one index for both tables.
    ASSERT_EQ(std::size(kMitglieder), 70u);
    ASSERT_EQ(quastor::kAnzahlStammDaten, 70u);
    for (std::size_t i = 0; i < std::size(kMitglieder); ++i) {
        SCOPED_TRACE(kMitglieder[i].name);
        EXPECT_STREQ(quastor::kStammDatenMitglieder[i].Name, kMitglieder[i].name);
        EXPECT_EQ(quastor::kStammDatenMitglieder[i].Breite, kMitglieder[i].breite);
    }
}

TEST(StammDatenTabelle, WriterOrderEndsWith68_69_67_70) {
    // Up to here the writing order is the order of the members; only the last four places differ.
    for (std::size_t i = 0; i < 66; ++i) {
        EXPECT_EQ(static_cast<std::size_t>(quastor::kStammDatenSchreibfolge[i]), i);
    }
    // Counted from 0, the order ends with 67, 68, 66, 69. Lese expects the keys in the order they
    // were written, so a change here would make existing files unreadable from that place on.
    EXPECT_EQ(quastor::kStammDatenSchreibfolge[66], Stamm::VorsitzenderTelfon);
    EXPECT_EQ(quastor::kStammDatenSchreibfolge[67], Stamm::UnternehmenGegenstand);
    EXPECT_EQ(quastor::kStammDatenSchreibfolge[68], Stamm::VorsitzenderMitAnschrift2);
    EXPECT_EQ(quastor::kStammDatenSchreibfolge[69], Stamm::UnternehmenGegenstand2);
}

// Like the other project fixture, it keeps the project's life inside that of the base fixture. Its
// tests use the project's own head form and record rather than separate ones.
class StammDatenTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        projekt = std::make_unique<quastor::Project>(1);
    }
    void TearDown() override {
        projekt.reset();
        EngineTest::TearDown();
    }
    quastor::STRUCT_TABLE& mantel() { return *projekt->Kopf; }
    StammDaten& stamm() { return *projekt->Stammdaten; }

    std::unique_ptr<quastor::Project> projekt;
};

TEST_F(StammDatenTest, EveryPairedMemberIsCollectedAndFilledWithItsField) {
    // SichereStammdaten and FuelleKopfdaten take no record as argument. If the global pointed
    // elsewhere, the checks below would look at the wrong one.
    ASSERT_EQ(quastor::AktuelleStammDaten, &stamm());
    for (int n = 1; n <= 37; ++n) {
        // A different text per field makes a swapped pair of field and member visible.
        mantel().SetFeldText(n, "F" + std::to_string(n));
    }
    mantel().SichereStammdaten();
    for (std::size_t i = 0; i < std::size(kMitglieder); ++i) {
        SCOPED_TRACE(kMitglieder[i].name);
        const int feld = kMitglieder[i].mantelFeld;
        // Members without a field must stay empty, and the text of field 2 must turn up in none of
        // them.
        EXPECT_EQ(stamm().Get(static_cast<Stamm>(i)), feld ? "F" + std::to_string(feld) : "");
    }
    for (int n = 1; n <= 37; ++n) {
        // Empties the form, so that what stands there after FuelleKopfdaten can only have come
        // from the record.
        mantel().LoescheFeldText(n);
    }
    mantel().FuelleKopfdaten();
    for (int n = 1; n <= 37; ++n) {
        // No member belongs to field 2, so nothing brings its text back.
        EXPECT_EQ(mantel().GetFeldText(n), n == 2 ? "" : "F" + std::to_string(n)) << n;
    }
}

TEST_F(StammDatenTest, CollectingCutsToTheMemberWidthButKeepsTheWidenedMembersWhole) {
    const std::string lang(30, 'x');
    const std::string amt(120, 'a');
    mantel().SetFeldText(6, lang);
    mantel().SetFeldText(1, amt);
    mantel().SetFeldText(27, std::string(21, 'k'));
    mantel().SetFeldText(23, std::string(25, 'e'));
    mantel().SichereStammdaten();
    // 30 characters go in and 25 stay, one less than the width of 26.
    EXPECT_EQ(stamm().Nachname(), std::string(25, 'x'));
    EXPECT_EQ(stamm().Finanzamt(), amt);
    EXPECT_EQ(stamm().KontoinhaberName(), std::string(21, 'k'));
    stamm().Set(Stamm::Vorname, "Jürgenäöüßabcdefghijklmnopqrstu");
    // The first ten letters hold five that take two bytes in UTF-8. Counted in bytes, the cut
    // would come after "j" instead of "o".
    EXPECT_EQ(stamm().Vorname(), "Jürgenäöüßabcdefghijklmno") << "25 characters, not bytes";
}

TEST_F(StammDatenTest, CollectingFromNoFieldChangesNothing) {
    stamm().Set(Stamm::Nachname, "Meier");
    // Neither 0 nor 5000 is a field of the form. Collecting from them must leave the old name, not
    // replace it by an empty one.
    stamm().SammleNachname(mantel(), 0);
    stamm().SammleNachname(mantel(), 5000);
    EXPECT_EQ(stamm().Nachname(), "Meier");
    stamm().FuelleNachname(mantel(), 0);
    // Felder[0] does exist, so a fill without a check of the number would have put the name there.
    EXPECT_EQ(mantel().Felder[0].Text, "");
}

TEST_F(StammDatenTest, CompositeNames) {
    struct Fall {
        const char* nach;
        const char* vor;
        const char* ehefrauNach;
        const char* ehefrauVor;
        const char* nachVor;
        const char* ehefrauNachVor;
        const char* nachEhefrauVor;
        const char* nachnamen;
    };
    // The comma appears only if the first name is not empty, and the plus only if the wife's
    // surname is not. An empty surname in front does not suppress the plus: the third row gives "
    // + Schulz".
    const Fall faelle[] = {
        {"Meier", "", "", "", "Meier", "", "Meier", "Meier"},
        {"Meier", "Hans", "Schulz", "Eva", "Meier, Hans", "Schulz, Eva", "Meier, Eva", "Meier + Schulz"},
        {"", "", "Schulz", "", "", "Schulz", "", " + Schulz"},
    };
    for (const Fall& fall : faelle) {
        stamm().Set(Stamm::Nachname, fall.nach);
        stamm().Set(Stamm::Vorname, fall.vor);
        stamm().Set(Stamm::EhefrauNachname, fall.ehefrauNach);
        stamm().Set(Stamm::EhefrauVorname, fall.ehefrauVor);
        stamm().FuelleNachnameVorname(mantel(), 38);
        EXPECT_EQ(mantel().GetFeldText(38), fall.nachVor);
        // Field 38 is used again without being cleared, so each fill has to replace the previous
        // text, also by an empty one.
        stamm().FuelleEhefrauNachnameVorname(mantel(), 38);
        EXPECT_EQ(mantel().GetFeldText(38), fall.ehefrauNachVor);
        stamm().FuelleNachnameEhefrauVorname(mantel(), 38);
        EXPECT_EQ(mantel().GetFeldText(38), fall.nachEhefrauVor);
        stamm().FuelleNachnamen(mantel(), 38);
        EXPECT_EQ(mantel().GetFeldText(38), fall.nachnamen);
    }
    stamm().Set(Stamm::Nachname, std::string(20, 'n'));
    stamm().Set(Stamm::Vorname, std::string(20, 'v'));
    stamm().FuelleNachnameVorname(mantel(), 38);
    // 20 + 2 + 20 = 42 characters for "n..., v...", of which 25 fit.
    EXPECT_EQ(mantel().GetFeldText(38).size(), 25u) << "cut to the field's capacity";
}

std::string Block(const StammDaten& s) {
    std::string text;
    s.Schreibe(text);
    return text;
}

TEST_F(StammDatenTest, BlockLinesAndLineBreaksInValues) {
    stamm().Set(Stamm::Nachname, "Meier");
    stamm().Set(Stamm::EhefrauAnschrift, "Weg 1\r\nOrt");
    const std::string text = Block(stamm());
    // rfind from position 0 can match at the very beginning only, so this tests how the block
    // starts.
    EXPECT_EQ(text.rfind("[StammDaten]\nFinanzamt=\nSteuernummer=\n", 0), 0u);
    EXPECT_NE(text.find("\nNachname=Meier\n"), std::string::npos);
    // Each character of the line break becomes an underscore, two for "\r\n". A raw break would
    // split the value into a second line that the reader would take for the next key.
    EXPECT_NE(text.find("\nEhefrauAnschrift=Weg 1__Ort\n"), std::string::npos);
    EXPECT_NE(text.find("\nSitzOrt=\nVorsitzenderMitAnschrift=\nVorsitzenderTelfon=\nUnternehmenGegenstand=\n"
                        "VorsitzenderMitAnschrift2=\nUnternehmenGegenstand2=\n[Ende Stammdaten]\n"),
              std::string::npos);
}

TEST_F(StammDatenTest, ReadingBackWhatWasWritten) {
    for (std::size_t i = 0; i < quastor::kAnzahlStammDaten; ++i) {
        // A value of its own for each member shows up any two that change places between writing
        // and reading.
        stamm().Set(static_cast<Stamm>(i), "W" + std::to_string(i));
    }
    // The line before the block must be passed over to reach its heading, and the line after it
    // must still be there for the next reader.
    quastor::TextDatei datei("x\n" + Block(stamm()) + "[Optionen]\n");
    StammDaten gelesen;
    quastor::FileReader leser;
    gelesen.Lese(leser, datei);
    EXPECT_EQ(gelesen, stamm());
    EXPECT_TRUE(dienste.messages.empty());
    std::string zeile;
    ASSERT_TRUE(datei.NaechsteZeile(zeile));
    EXPECT_EQ(zeile, "[Optionen]");
}

// A block without its last lines from `ab` on (in writer order), then the block's end.
std::string GekuerzterBlock(const StammDaten& s, const std::string& ohneZeile) {
    std::string text = Block(s);
    const std::size_t pos = text.find(ohneZeile);
    // Takes out the first match and nothing else. The text must occur in the block and include its
    // line break: erase throws std::out_of_range when find has returned npos.
    return text.erase(pos, ohneZeile.size());
}

TEST_F(StammDatenTest, OldBlockWithoutTheLastKeysIsReadWithoutMessage) {
    stamm().Set(Stamm::UnternehmenGegenstand, "Handel");
    std::string text = Block(stamm());
    text.erase(text.find("VorsitzenderMitAnschrift2="), std::string("VorsitzenderMitAnschrift2=\n").size());
    text.erase(text.find("UnternehmenGegenstand2="), std::string("UnternehmenGegenstand2=\n").size());
    StammDaten gelesen;
    // Old values tell a member that is set to empty from one that is not touched.
    gelesen.Set(Stamm::VorsitzenderMitAnschrift2, "alt2");
    gelesen.Set(Stamm::UnternehmenGegenstand2, "alt");
    quastor::TextDatei datei(text);
    quastor::FileReader leser;
    gelesen.Lese(leser, datei);
    EXPECT_EQ(gelesen.UnternehmenGegenstand(), "Handel");
    // The first missing key finds the end of the block and its member is emptied. The last member
    // is then left as it was, so "alt" remains.
    EXPECT_EQ(gelesen.VorsitzenderMitAnschrift2(), "");
    EXPECT_EQ(gelesen.UnternehmenGegenstand2(), "alt");
    EXPECT_TRUE(dienste.messages.empty());
}

TEST_F(StammDatenTest, AMissingKeyShiftsTheReadingOfEveryLaterKey) {
    for (std::size_t i = 0; i < quastor::kAnzahlStammDaten; ++i) {
        stamm().Set(static_cast<Stamm>(i), "W" + std::to_string(i));
    }
    // Drop the line of member 64 (SitzOrt): members 65, 66 and 68 read the line before them.
    const std::string text = GekuerzterBlock(stamm(), "SitzOrt=W64\n");
    // SitzOrt gets the line of VorsitzenderMitAnschrift, that member gets the line of
    // VorsitzenderTelfon, and so on. A line with another key gives an empty value, while
    // GeschaeftsleitungsOrt, read before the gap, still gets W63.
    StammDaten gelesen;
    quastor::TextDatei datei(text);
    quastor::FileReader leser;
    gelesen.Lese(leser, datei);
    EXPECT_EQ(gelesen.GeschaeftsleitungsOrt(), "W63");
    EXPECT_EQ(gelesen.SitzOrt(), "");
    EXPECT_EQ(gelesen.VorsitzenderMitAnschrift(), "");
    EXPECT_EQ(gelesen.VorsitzenderTelfon(), "");
    ASSERT_EQ(dienste.messages.size(), 1u) << "one reader is one file: its first mismatch is shown";
    EXPECT_EQ(dienste.messages[0].text,
              "Fehler beim Lesen der Projektdatei!\nArt: FileReader::LeseEineString\n"
              "Erwartet: SitzOrt=\nGelesen : VorsitzenderMitAnschrift=W65");
    EXPECT_EQ(dienste.messages[0].caption, "Kalventorianum 2000 - Interner Fehler");
    EXPECT_EQ(dienste.messages[0].icon, platform::Icon::Error);
    // The count goes on after the one message shown: SitzOrt, VorsitzenderMitAnschrift and
    // VorsitzenderTelfon make three.
    EXPECT_EQ(leser.Fehler, 3);
}

} // namespace
