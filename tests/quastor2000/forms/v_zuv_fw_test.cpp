/*
 * Checks the records and the arithmetic of the form that the catalogue creates at index 3, without
 * drawing it. Each test gets a fresh form whose fields and boxes have been defined first, because
 * lookups, hit tests and sums work on those records. The sums are tested by writing texts into
 * fields by id, triggering a calculation with one id and reading the result texts back. Header
 * data takes another path: it comes through a global master-data pointer, which the fixture points
 * at its own object for the length of a test.
 */
#include "quastor2000/engine/globale.h"
#include "quastor2000/engine/katalog.h"
#include "quastor2000/engine/stammdaten.h"
#include "quastor2000/forms/formulare.h"
#include "quastor2000/forms/v_zuv_fw.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using quastor::STRUCT_TABLE;

// Builds a further exemplar in the same way as the fixture, so that a test can hold two at once.
// The header fields are not filled here.
std::unique_ptr<STRUCT_TABLE> NeueAnlageFw() {
    auto form = quastor::ErzeugeFormularKlasse(3);
    form->DefiniereFelder();
    form->DefiniereBoxen();
    return form;
}

// Owns one form and the master data it reads. The global pointer is shared by the whole process,
// so it is swapped before the form is created and put back after each test.
class AnlageFwTest : public ::testing::Test {
protected:
    void SetUp() override {
        altStamm_ = quastor::AktuelleStammDaten;
        quastor::AktuelleStammDaten = &stamm;
        form = quastor::ErzeugeFormularKlasse(3);
        felderEnde = form->DefiniereFelder();
        boxenEnde = form->DefiniereBoxen();
    }
    // stamm dies with the fixture, so without this step the global would point at a destroyed
    // object when the next test starts.
    void TearDown() override { quastor::AktuelleStammDaten = altStamm_; }

    // A result of 0 or less counts as not found; real fields start at 1.
    static int Nummer(const STRUCT_TABLE& f, const char* kenn) {
        return f.FindFeldNummerByKenn(kenn, f.AnzahlFelder);
    }
    // The assertion leaves only this helper, not the calling test. With an unknown id nothing is
    // written, the test is marked as failed and its remaining lines still run.
    static void Setze(STRUCT_TABLE& f, const char* kenn, const std::string& text) {
        const int n = Nummer(f, kenn);
        ASSERT_GT(n, 0) << kenn;
        f.SetFeldTextLang(n, text);
    }
    static std::string Text(const STRUCT_TABLE& f, const char* kenn) {
        return f.GetFeldText(Nummer(f, kenn));
    }
    // Takes the texts from index 0 up to and including the closing record, 83 strings for 82
    // fields, so that comparing two snapshots reveals a change in any field, not just the expected
    // ones.
    static std::vector<std::string> AlleTexte(const STRUCT_TABLE& f) {
        std::vector<std::string> texte;
        for (int n = 0; n <= f.AnzahlFelder; ++n) {
            texte.push_back(f.GetFeldText(n));
        }
        return texte;
    }

    // Declared before the form so that it is destroyed after it, as members go in reverse order.
    quastor::StammDaten stamm;
    std::unique_ptr<STRUCT_TABLE> form;
    // The return values of the two define calls, kept so that a test can compare them with the
    // form's own counts.
    int felderEnde = 0;
    int boxenEnde = 0;

private:
    quastor::StammDaten* altStamm_ = nullptr;
};

// The counts include one closing record, so 82 fields means 1 to 81 are usable and 24 boxes means
// 1 to 23. The page ends are exclusive in the same way: 32 and 82 put fields 1 to 31 on the first
// page and 32 to 81 on the second; 14 and 24 split the boxes into 1 to 13 and 14 to 23.
TEST_F(AnlageFwTest, TheClassWithTheCatalogsCountsAndPageEnds) {
    EXPECT_NE(dynamic_cast<quastor::V_ZUV_FW*>(form.get()), nullptr);
    EXPECT_EQ(form->Name, "Anlage FW");
    EXPECT_EQ(form->Seiten, 2);
    EXPECT_EQ(form->AnzahlFelder, 82);
    EXPECT_EQ(form->AnzahlBoxen, 24);
    EXPECT_EQ(felderEnde, 82);
    EXPECT_EQ(boxenEnde, 24);
    EXPECT_EQ(form->FeldEnde, (std::vector<int>{32, 82}));
    EXPECT_EQ(form->BoxEnde, (std::vector<int>{14, 24}));
    EXPECT_EQ(form->AktuelleSeite, 0);
    EXPECT_EQ(form->GetLetztesFeld(), 81);
    EXPECT_EQ(form->GetLetzteBox(), 23);
    for (int n = 1; n <= 81; ++n) {
        EXPECT_EQ(form->GetFeldKenn(n).size(), 10u) << n;
    }
    for (int n = 1; n <= 23; ++n) {
        EXPECT_EQ(form->GetBoxKenn(n).size(), 10u) << n;
    }
    // The closing records exist but carry an empty id.
    EXPECT_EQ(form->GetFeldKenn(82), "");
    EXPECT_EQ(form->GetBoxKenn(24), "");
    EXPECT_EQ(quastor::FormularKatalog[3].MaxExemplare, 9);
}

TEST_F(AnlageFwTest, SampledRowsAndTheRowsThatLeaveThePattern) {
    // Positions are written as positive distances down the page. The form stores vertical values
    // as negatives, which is why the checks below negate Oben and Unten.
    struct Fall {
        int n;
        const char* kenn;
        const char* typ;
        int kapazitaet;
        int ausrichtung;
        int links, oben, rechts, unten;
        const char* hinweis;
    };
    // A normal row is 820 units high, for example 820 to 1640. Field 13 is 870 high, and fields 74
    // and 75 overlap between 11625 and 11879; the hit tests depend on both exceptions.
    const Fall faelle[] = {
        {2, "FW__VoName", "C", 999, 0, 1450, 820, 8555, 1640, "#Ergebnisfeld#"},
        {4, "1040010101", "C", 999, 0, 1450, 4100, 14125, 4920, "Lage der Wohnung (Ort, Straße, Hausnummer)"},
        {6, "1040300301", "U", 4, 6, 6520, 5740, 7787, 6560, ""},
        {13, "1040310601", "D", 10, 0, 14125, 6560, 16660, 7430, ""}, // ends at 7430
        {14, "1040310701", "U", 4, 0, 17927, 6560, 19200, 7380, ""},
        {17, "1040330101", "C", 999, 0, 1450, 8200, 19200, 9020, "Zeile 6: Für folgende Objekte ..."},
        {19, "1040050201", "N", 9, 2, 9055, 13120, 11336, 13940, ""},
        {30, "1040280101", "C", 999, 0, 1450, 22960, 16660, 23780, "Gemeinschaft, Finanzamt, Steuernummer"},
        {31, "1040290101", "N", 9, 2, 14125, 23780, 16660, 24600, ""},
        {32, "1040340201", "N", 9, 2, 13400, 1640, 15935, 2460, ""},
        {38, "1040370301", "N", 8, 2, 10865, 4100, 13400, 4920, ""},
        {41, "1040380301", "N", 0, 2, 13400, 4920, 15935, 5740, "#Ergebnisfeld#"},
        {43, "1040390112", "U", 2, 2, 11625, 5740, 12386, 6560, ""},
        {45, "1040400101", "C", 999, 0, 5795, 6560, 10865, 7380, "Art der Nutzung"},
        {49, "1040410101", "N", 10, 2, 13400, 7380, 15935, 8200, "#Ergebnisfeld#"},
        {54, "1040430201", "U", 2, 6, 8330, 9020, 10865, 9840, ""},
        {72, "1040530301", "N", 8, 2, 10865, 17220, 13400, 18040, "#Ergebnisfeld#"},
        {74, "1040522311", "U", 3, 2, 10865, 19680, 11879, 20500, ""}, // the co-ownership share
        {75, "1040522312", "U", 2, 2, 11625, 19680, 12386, 20500, ""},
        {77, "1040552101", "N", 9, 2, 13400, 22140, 15935, 22960, ""}, // line 55
        {78, "1040590101", "U", 2, 6, 13400, 23780, 14667, 24600, ""},
        {81, "1040610301", "N", 9, 2, 13400, 25420, 15935, 26240, ""},
    };
    for (const Fall& f : faelle) {
        const quastor::STRUCT_FELD* feld = form->Feld(f.n);
        ASSERT_NE(feld, nullptr);
        EXPECT_EQ(feld->Kenn, f.kenn) << f.n;
        EXPECT_EQ(feld->Typ, f.typ) << f.n;
        EXPECT_EQ(feld->Kapazitaet, f.kapazitaet) << f.n;
        EXPECT_EQ(feld->Raster, 0) << f.n;
        EXPECT_EQ(feld->Ausrichtung, f.ausrichtung) << f.n;
        EXPECT_EQ(feld->Links, f.links) << f.n;
        EXPECT_EQ(-feld->Oben, f.oben) << f.n;
        EXPECT_EQ(feld->Rechts, f.rechts) << f.n;
        EXPECT_EQ(-feld->Unten, f.unten) << f.n;
        EXPECT_EQ(feld->Hinweis, f.hinweis) << f.n;
    }
    // A centred field starts its text in the middle, a right-aligned one 200 before its end.
    EXPECT_EQ(form->Feld(6)->x, (6520 + 7787) / 2);
    // Field 6 has alignment 6 and field 31 alignment 2 in the table above, giving x values of 7153
    // (halves are cut off) and 16460.
    EXPECT_EQ(form->Feld(31)->x, 16660 - 200);
    // x and y are the left and bottom edges of the box's cell. The square sits 50 units inside
    // both and is 408 wide: box 1 at 14125, 4920 runs from 14175 to 14583 and ends at 4870.
    struct BoxFall {
        int n;
        const char* kenn;
        int x, y;
    };
    // The sample includes the first and last box of each page: 1 and 13, then 14 and 23.
    const BoxFall boxen[] = {{1, "1040010201", 14125, 4920},  {9, "1040330201", 1450, 9840},
                             {13, "1040230101", 6520, 21320}, {14, "1040340101", 10865, 2460},
                             {18, "1040420101", 3260, 9020},  {23, "1040560101", 725, 21320}};
    for (const BoxFall& b : boxen) {
        const quastor::STRUCT_BOX* box = form->Box(b.n);
        EXPECT_EQ(box->Kenn, b.kenn) << b.n;
        EXPECT_EQ(box->Links, b.x + 50) << b.n;
        EXPECT_EQ(-box->Unten, b.y - 50) << b.n;
        EXPECT_EQ(box->Rechts - box->Links, 408) << b.n;
    }
}

TEST_F(AnlageFwTest, CapacitiesInEffectAndIdsUnique) {
    int ergebnisse = 0;
    int freieTexte = 0;
    for (int n = 1; n <= 81; ++n) {
        const quastor::STRUCT_FELD* f = form->Feld(n);
        // The order of these branches matters. Result fields carry a marker in the same member
        // that holds the notes of free texts, so they must be taken out before the test for a
        // non-empty note.
        if (f->Hinweis == "#Ergebnisfeld#") {
            ++ergebnisse;
        } else if (!f->Hinweis.empty()) {
            EXPECT_EQ(f->Kapazitaet, 999) << n;
            ++freieTexte;
        } else if (f->Typ == "D") {
            EXPECT_EQ(f->Kapazitaet, 10) << n;
        } else if (f->Typ == "N") {
            EXPECT_TRUE(f->Kapazitaet == 8 || f->Kapazitaet == 9 || f->Kapazitaet == 10) << n;
        }
    }
    // Three header fields and nine calculated amounts.
    EXPECT_EQ(ergebnisse, 3 + 9);
    EXPECT_EQ(freieTexte, 6);
    EXPECT_EQ(form->Feld(39)->Kapazitaet, 0); // a result defined with 0 takes no typed character
    EXPECT_EQ(form->Feld(1)->Kapazitaet, 999);
    // An amount defined with 0 takes 9 characters, one defined with 8 or 10 keeps them.
    EXPECT_EQ(form->Feld(18)->Kapazitaet, 9);
    EXPECT_EQ(form->Feld(33)->Kapazitaet, 8);
    EXPECT_EQ(form->Feld(49)->Kapazitaet, 10);

    // Fields and boxes share one set, so an id used by both a field and a box fails too.
    std::set<std::string> ids;
    for (int n = 1; n <= 81; ++n) {
        EXPECT_TRUE(ids.insert(form->GetFeldKenn(n)).second) << form->GetFeldKenn(n);
    }
    for (int n = 1; n <= 23; ++n) {
        EXPECT_TRUE(ids.insert(form->GetBoxKenn(n)).second) << form->GetBoxKenn(n);
    }
    EXPECT_EQ(ids.size(), 81u + 23u);
}

TEST_F(AnlageFwTest, HitTests) {
    // Converts form units to the pixels the hit tests expect, cutting off fractions: 7400 becomes
    // 347 and 7450 becomes 350, which still fall on either side of field 13's lower edge at 7430.
    auto px = [](int v) { return v * 47 / 1000; };
    EXPECT_EQ(form->FindFeldByPoint(px(5000), px(4500)), 4);
    EXPECT_EQ(form->FindFeldByPoint(px(15000), px(7400)), 13); // the 50 units below its row
    EXPECT_EQ(form->FindFeldByPoint(px(15000), px(7450)), 15);
    EXPECT_EQ(form->FindBoxByPoint(px(14300), px(4700)), 1);
    EXPECT_EQ(form->FindBoxByPoint(px(6700), px(21100)), 13);
    // Only the current page is searched. The point 5000, 4500 gave field 4 on the first page and
    // gives 0, no field, on this one.
    form->AktuelleSeite = 1;
    EXPECT_EQ(form->FindFeldByPoint(px(11000), px(20000)), 74);
    EXPECT_EQ(form->FindFeldByPoint(px(11700), px(20000)), 74); // 74 comes before its overlapping partner
    // 12100 lies past the end of field 74 at 11879, so only 75 is left.
    EXPECT_EQ(form->FindFeldByPoint(px(12100), px(20000)), 75);
    EXPECT_EQ(form->FindFeldByPoint(px(5000), px(4500)), 0);
    EXPECT_EQ(form->FindBoxByPoint(px(1000), px(21100)), 23);
}

// The 25 operands and results of the nine sums.
const char* const kFwTrigger[] = {
    "1040360201", "1040360301", "1040370201", "1040370301", "1040380101", "1040380201", "1040380301",
    "1040390201", "1040400301", "1040410101", "1040420401", "1040430301", "1040440101", "1040440201",
    "1040470201", "1040480201", "1040480301", "1040520101", "1040520201", "1040520301", "1040520401",
    "1040530101", "1040530201", "1040530301", "1040530401",
};

TEST_F(AnlageFwTest, TheTriggersAreTheTwentyFiveOperandsAndResults) {
    const auto* tabelle = dynamic_cast<const quastor::TabellenFormular*>(form.get());
    ASSERT_NE(tabelle, nullptr);
    const std::vector<std::string> ids = tabelle->TriggerIds();
    // The set comparison below ignores order but would also hide duplicates; the size check
    // catches those. The 25 are 16 operands and 9 results.
    EXPECT_EQ(ids.size(), 25u);
    EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()),
              std::set<std::string>(std::begin(kFwTrigger), std::end(kFwTrigger)));
}

TEST_F(AnlageFwTest, TheNineSums) {
    struct Fall {
        const char* name;
        std::vector<std::pair<const char*, std::string>> eingaben;
        const char* ausloeser;
        std::vector<std::pair<const char*, std::string>> ergebnisse;
    };
    const Fall faelle[] = {
        {"line 34 from line 32",
         {{"1040360201", "100000"}, {"1040360301", "200000"}},
         "1040360201",
         {{"1040380101", "100000"}, {"1040380201", "200000"}, {"1040380301", "300000"}}},
        {"leaving the building column",
         {{"1040360201", "100000"}, {"1040360301", "200000"}},
         "1040360301",
         {{"1040380101", "100000"}, {"1040380201", "200000"}, {"1040380301", "300000"}}},
        {"line 33 added",
         {{"1040370201", "1.000"}, {"1040370301", "5"}},
         "1040370301",
         {{"1040380101", "101000"}, {"1040380201", "200005"}, {"1040380301", "301005"}}},
        {"line 37 not clamped",
         {{"1040390201", ""}, {"1040400301", "5000"}},
         "1040400301",
         {{"1040410101", "-5000"}}},
        {"lines 38 to 40",
         {{"1040420401", "10"}, {"1040430301", "20"}, {"1040440101", "30"}},
         "1040440201",
         {{"1040440201", "60"}}},
        {"line 44", {{"1040470201", "7"}, {"1040480201", "-9"}}, "1040480201", {{"1040480301", "-2"}}},
        {"lines 48 and 49",
         {{"1040520101", "100"},
          {"1040520201", "20"},
          {"1040520301", "3"},
          {"1040530101", "4000"},
          {"1040530201", "500"}},
         "1040530401",
         {{"1040520401", "123"}, {"1040530301", "4500"}, {"1040530401", "4623"}}},
        {"beyond 32 bits",
         {{"1040530101", "4000000000"}, {"1040530201", "4000000000"}},
         "1040530101",
         {{"1040530301", "8000000000"}, {"1040530401", "8000000123"}}},
        {"all empty",
         {{"1040520101", ""}, {"1040520201", ""}, {"1040520301", ""}, {"1040530101", ""}, {"1040530201", ""}},
         "1040520101",
         {{"1040520401", ""}, {"1040530301", ""}, {"1040530401", ""}}},
    };
    for (const Fall& f : faelle) {
        for (const auto& [kenn, text] : f.eingaben) {
            Setze(*form, kenn, text);
        }
        // Stale text goes into every expected result first, so a sum that is not written shows up,
        // even where the right answer equals the previous case's or is empty.
        for (const auto& [kenn, text] : f.ergebnisse) {
            Setze(*form, kenn, "alt");
        }
        EXPECT_TRUE(form->Berechne(f.ausloeser)) << f.name;
        for (const auto& [kenn, text] : f.ergebnisse) {
            EXPECT_EQ(Text(*form, kenn), text) << f.name << " " << kenn;
        }
    }
}

TEST_F(AnlageFwTest, ANonTriggerChangesNothing) {
    Setze(*form, "1040360201", "100000");
    // Leaves an operand and an outdated result side by side: any calculation of this column would
    // replace the text with 100000 and break the snapshot.
    Setze(*form, "1040380101", "alt");
    const std::vector<std::string> vorher = AlleTexte(*form);
    // Besides ordinary fields, the list has a box id, a header field, an empty id and an unknown
    // one; all must be refused with false.
    for (const char* kenn :
         {"1040360101", "1040370101", "1040390111", "1040522311", "1040340101", "FW__NaName", "", "x"}) {
        EXPECT_FALSE(form->Berechne(kenn)) << kenn;
    }
    EXPECT_EQ(form->AutoBerechnen(), 0);
    EXPECT_EQ(form->SichereStammdaten(), 0);
    EXPECT_EQ(AlleTexte(*form), vorher);
}

TEST_F(AnlageFwTest, TwoExemplarsRecalculateIndependently) {
    auto zweites = NeueAnlageFw();
    Setze(*form, "1040360201", "100");
    Setze(*zweites, "1040360201", "7");
    Setze(*zweites, "1040370201", "8");
    // Taken after the second form's inputs but before the first calculation, so its sum is still
    // empty here and must stay so until its own call yields 7 + 8 = 15.
    const std::vector<std::string> zweitesVorher = AlleTexte(*zweites);
    EXPECT_TRUE(form->Berechne("1040360201"));
    EXPECT_EQ(Text(*form, "1040380101"), "100");
    EXPECT_EQ(AlleTexte(*zweites), zweitesVorher) << "the other exemplar is untouched";
    EXPECT_TRUE(zweites->Berechne("1040370201"));
    EXPECT_EQ(Text(*zweites, "1040380101"), "15");
    EXPECT_EQ(Text(*form, "1040380101"), "100");
    EXPECT_EQ(Text(*form, "1040370201"), "");
}

// Field 2 takes the spouse's surname although its id suggests a first name. The first name is set
// as well, to show that it does not end up there.
TEST_F(AnlageFwTest, TheHeaderHoldsBothSurnamesAndTheTaxNumber) {
    stamm.Set(quastor::Stamm::Nachname, "Müller");
    stamm.Set(quastor::Stamm::Vorname, "Jürgen");
    stamm.Set(quastor::Stamm::EhefrauNachname, "Schmidt");
    stamm.Set(quastor::Stamm::Steuernummer, "12/345/67890");
    EXPECT_EQ(form->FuelleKopfdaten(), 0);
    EXPECT_TRUE(form->KopfdatenGefuellt);
    EXPECT_EQ(form->GetFeldText(1), "Müller");
    EXPECT_EQ(form->GetFeldText(2), "Schmidt");
    EXPECT_EQ(form->GetFeldText(3), "12/345/67890");
    stamm.Set(quastor::Stamm::EhefrauNachname, "");
    // A second call fills the header again even though KopfdatenGefuellt is already set, and an
    // empty source clears the old text instead of leaving it.
    form->FuelleKopfdaten();
    EXPECT_EQ(form->GetFeldText(2), "") << "emptied when her surname is empty";
    EXPECT_EQ(form->GetFeldText(1), "Müller");
}

} // namespace
