/*
 * Checks the records and the arithmetic of both Anlage N copies without drawing them. The fixture
 * points the global master data at its own object before it creates the form, and puts the old
 * pointer back afterwards. Most calculation tests follow one path: write texts by id, call
 * Berechne with the id of the field being left, then read a result field. Record numbers run
 * through both pages, and the current page decides which of them a hit test sees. The header test
 * stands apart, because it needs its names in the master data before the form is filled.
 */
#include "quastor2000/engine/globale.h"
#include "quastor2000/engine/katalog.h"
#include "quastor2000/engine/stammdaten.h"
#include "quastor2000/forms/formulare.h"
#include "quastor2000/forms/v_zuv_n.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using quastor::STRUCT_TABLE;

// Both copies of the Anlage N, defined as a project defines them.
class AnlageNTest : public ::testing::TestWithParam<int> {
protected:
    // The global pointer is changed first, so the form is created and defined with this fixture's
    // master data in place. The old pointer is kept because stamm ends with the fixture and must
    // not stay reachable through the global.
    void SetUp() override {
        altStamm_ = quastor::AktuelleStammDaten;
        quastor::AktuelleStammDaten = &stamm;
        form = quastor::ErzeugeFormularKlasse(GetParam());
        felderEnde = form->DefiniereFelder();
        boxenEnde = form->DefiniereBoxen();
    }
    void TearDown() override { quastor::AktuelleStammDaten = altStamm_; }

    // A result above 0 is a record number; the callers treat anything else as not found.
    int Nummer(const char* kenn) const { return form->FindFeldNummerByKenn(kenn, form->AnzahlFelder); }
    // ASSERT_GT needs a void function and leaves only this helper, not the calling test. A wrong
    // id is thus reported with its name, the text is not written, and the test goes on. The text
    // is stored even where the capacity is 0, as with "alt" in 1020380301.
    void Setze(const char* kenn, const std::string& text) {
        ASSERT_GT(Nummer(kenn), 0) << kenn;
        form->SetFeldTextLang(Nummer(kenn), text);
    }
    std::string Text(const char* kenn) const { return form->GetFeldText(Nummer(kenn)); }

    // The record of the current page strictly inside whose rectangle a page point lies; 0 none.
    int FeldBei(int x, int y) const {
        for (int n = form->GetErstesFeldDerSeite(); n > 0 && n <= form->GetLetztesFeldDerSeite(); ++n) {
            const quastor::STRUCT_FELD* f = form->Feld(n);
            // Edges do not count, so a point on the line between two neighbouring cells belongs to
            // neither of them. Fields 1 and 2 share the edge at 820: y = 819 finds the first, 821
            // the second, 820 nothing.
            if (x > f->Links && x < f->Rechts && y > -f->Oben && y < -f->Unten) {
                return n;
            }
        }
        return 0;
    }
    // Works like FeldBei, but over box records. These lie 50 units inside the printed square, so a
    // point on the square's rim finds no box.
    int BoxBei(int x, int y) const {
        for (int n = form->GetErsteBoxDerSeite(); n > 0 && n <= form->GetLetzteBoxDerSeite(); ++n) {
            const quastor::STRUCT_BOX* b = form->Box(n);
            if (x > b->Links && x < b->Rechts && y > -b->Oben && y < -b->Unten) {
                return n;
            }
        }
        return 0;
    }

    quastor::StammDaten stamm;
    std::unique_ptr<STRUCT_TABLE> form;
    int felderEnde = 0;
    int boxenEnde = 0;

private:
    quastor::StammDaten* altStamm_ = nullptr;
};

INSTANTIATE_TEST_SUITE_P(BeideExemplare, AnlageNTest, ::testing::Values(7, 8));

TEST_P(AnlageNTest, TheClassOfTheKindDefinesItsRecordsPageByPage) {
    if (GetParam() == 7) {
        EXPECT_NE(dynamic_cast<quastor::V_ZUV_N_M*>(form.get()), nullptr);
    } else {
        EXPECT_NE(dynamic_cast<quastor::V_ZUV_N_F*>(form.get()), nullptr);
    }
    // Both calls return the number after the last record, so 127 stands for records 1 to 126 and
    // 40 for boxes 1 to 39.
    EXPECT_EQ(felderEnde, 127);
    EXPECT_EQ(boxenEnde, 40);
    // Each entry is the first number that no longer belongs to the page: fields 1 to 50 are on
    // page 1 and 51 to 126 on page 2, boxes 1 to 9 on page 1 and 10 to 39 on page 2.
    EXPECT_EQ(form->FeldEnde, (std::vector<int>{51, 127}));
    EXPECT_EQ(form->BoxEnde, (std::vector<int>{10, 40}));
    EXPECT_EQ(form->AnzahlFelder, 127); // the catalog's counts, one more than the records
    EXPECT_EQ(form->AnzahlBoxen, 40);
    EXPECT_EQ(form->Seiten, 2);
    EXPECT_EQ(quastor::FormularKatalog[static_cast<std::size_t>(GetParam())].MaxExemplare, 1);
    for (int n = 1; n <= 126; ++n) {
        EXPECT_FALSE(form->GetFeldKenn(n).empty()) << n;
    }
    for (int n = 1; n <= 39; ++n) {
        EXPECT_EQ(form->GetBoxKenn(n).size(), 10u) << n;
    }
    // The slot after the last record can be read and has an empty id.
    EXPECT_EQ(form->GetFeldKenn(127), "");
    EXPECT_EQ(form->GetBoxKenn(40), "");
}

TEST_P(AnlageNTest, SampledRecords) {
    struct Fall {
        int n;
        const char* kenn;
        const char* typ;
        int kapazitaet;
        int raster;
        int ausrichtung;
        int links, oben, rechts, unten;
        const char* hinweis;
    };
    // The sample includes the first and last field of each page (1, 50, 51, 126), so a record
    // added or lost on either page shifts a number that is checked here. The y values are written
    // as positive page units, while the records hold them negated.
    const Fall faelle[] = {
        {1, "N___NaName", "C", 999, 0, 0, 1450, 0, 9055, 820, "#Ergebnisfeld#"},
        {2, "N___St.Nr.", "C", 999, 0, 0, 1450, 820, 9055, 1640, "#Ergebnisfeld#"},
        {3, "1020000201", "U", 1, 0, 6, 12157, 2760, 12857, 3280, ""},
        {7, "1020030112", "U", 2, 0, 2, 12057, 4100, 12857, 4920, ""},
        {36, "1020150101", "C", 999, 0, 0, 9055, 13940, 12857, 14760, "Staat/Organisation"},
        {40, "1020170101", "C", 25, 0, 0, 3985, 16400, 9055, 17220, ""},
        {43, "1020180112", "U", 2, 0, 2, 15860, 17220, 16660, 18040, ""},
        {49, "1020230101", "U", 1, 0, 6, 14125, 21320, 15392, 22140, ""},
        {50, "1020270501", "C", 80, 0, 0, 1450, 23780, 16660, 24600, ""},
        {51, "1020340101", "U", 1, 0, 2, 1992, 1640, 3260, 2460, ""},
        {55, "1020331601", "C", 11, 0, 0, 7569, 2705, 10104, 3115, ""},
        {56, "1020350101", "C", 999, 0, 0, 825, 3280, 8330, 4100,
         "Arbeitstätte in (Ort und Straße) - ggf. nach besonderer Aufstellung"},
        {68, "1020370212", "G", 4, 316, 0, 9597, 4920, 10865, 5740, ""},
        {70, "1020370401", "N", 3, 508, 0, 13400, 4920, 14924, 5740, ""},
        {73, "1020380301", "N", 0, 0, 2, 13400, 5740, 15935, 6560, "#Ergebnisfeld#"},
        {84, "1020440201", "U", 8, 0, 2, 10865, 10660, 13146, 11480, ""},
        {98, "1020510401", "U", 8, 0, 2, 8330, 16400, 10611, 17220, "#Ergebnisfeld#"},
        {104, "1020540301", "D", 10, 0, 6, 5795, 19270, 8330, 19680, ""},
        {107, "1020550201", "C", 999, 0, 6, 3260, 19680, 8330, 20500,
         "(Eigener Hausstand) Ja, in ... seit ...."},
        {110, "1020560412", "U", 2, 0, 2, 7316, 20992, 8076, 21402, ""},
        {115, "1020570501", "U", 3, 0, 6, 7316, 21812, 8330, 22222, ""},
        {122, "1020610101", "C", 50, 0, 0, 825, 24600, 8330, 25420, ""},
        {126, "1020620301", "U", 0, 0, 2, 13400, 25420, 15935, 26240, "#Ergebnisfeld#"},
    };
    for (const Fall& f : faelle) {
        const quastor::STRUCT_FELD* feld = form->Feld(f.n);
        // The pointer is used right below, so a missing record has to stop the test here.
        ASSERT_NE(feld, nullptr);
        EXPECT_EQ(feld->Kenn, f.kenn) << f.n;
        EXPECT_EQ(feld->Typ, f.typ) << f.n;
        EXPECT_EQ(feld->Kapazitaet, f.kapazitaet) << f.n;
        EXPECT_EQ(feld->Raster, f.raster) << f.n;
        EXPECT_EQ(feld->Ausrichtung, f.ausrichtung) << f.n;
        EXPECT_EQ(feld->Links, f.links) << f.n;
        EXPECT_EQ(-feld->Oben, f.oben) << f.n;
        EXPECT_EQ(feld->Rechts, f.rechts) << f.n;
        EXPECT_EQ(-feld->Unten, f.unten) << f.n;
        EXPECT_EQ(feld->Hinweis, f.hinweis) << f.n;
    }
    // x and y name the lower left corner of the printed square, and seite is its edge length.
    struct BoxFall {
        int n;
        const char* kenn;
        int x, y, seite;
    };
    const BoxFall boxen[] = {{1, "1020260101", 1450, 23780, 508},  {9, "1020300201", 9055, 27060, 508},
                             {10, "1020330101", 5034, 2131, 406},  {22, "1020341301", 12893, 2624, 406},
                             {30, "1020342401", 14667, 3115, 406}, {31, "1020500101", 725, 16400, 508},
                             {39, "1020570201", 3260, 22140, 508}};
    for (const BoxFall& b : boxen) {
        const quastor::STRUCT_BOX* box = form->Box(b.n);
        EXPECT_EQ(box->Kenn, b.kenn) << b.n;
        // The record is the square drawn in by 50 on all sides. Box 10, with corner 5034, 2131 and
        // edge 406, gives 5084 to 5390 across and 1775 to 2081 down.
        EXPECT_EQ(box->Links, b.x + 50) << b.n;
        EXPECT_EQ(box->Rechts, b.x + b.seite - 50) << b.n;
        EXPECT_EQ(-box->Unten, b.y - 50) << b.n;
        EXPECT_EQ(-box->Oben, b.y - b.seite + 50) << b.n;
    }
}

TEST_P(AnlageNTest, CapacitiesInEffect) {
    int hinweise = 0;
    int ergebnisse = 0;
    for (int n = 1; n <= 126; ++n) {
        const quastor::STRUCT_FELD* f = form->Feld(n);
        // Four cells of 316 make 1264, which fits the 1268 units between the edges of field 68.
        if (f->Typ == "G") {
            EXPECT_EQ(f->Kapazitaet, 4) << n;
            EXPECT_EQ(f->Raster, 316) << n;
        }
        if (f->Typ == "D") {
            EXPECT_EQ(f->Kapazitaet, 10) << n;
        }
        // The marker "#Ergebnisfeld#" sets result fields apart from those with a real hint. Only
        // the latter must have capacity 999; result fields may start at 0.
        if (f->Hinweis == "#Ergebnisfeld#") {
            ++ergebnisse;
        } else if (!f->Hinweis.empty()) {
            EXPECT_EQ(f->Kapazitaet, 999) << n;
            ++hinweise;
        }
    }
    EXPECT_EQ(ergebnisse, 10);
    EXPECT_EQ(hinweise, 14);
    // A result field that starts without room grows to take its result.
    Setze("1020380101", "123456789012");
    // The target starts with capacity 0, yet all twelve digits must arrive. A result cut to the
    // starting capacity would come back empty.
    EXPECT_TRUE(form->Berechne("1020380101"));
    EXPECT_EQ(Text("1020380301"), "123456789012");
    // A plain field keeps its capacity: the Pf field of the wage tax takes two characters.
    const int pf = Nummer("1020030112");
    // SetFeldText cuts the text to the capacity of 2, so the third digit is lost and the field
    // then reports no room left.
    form->SetFeldText(pf, "123");
    EXPECT_EQ(form->GetFeldText(pf), "12");
    EXPECT_FALSE(form->HatFeldPlatz(pf));
}

TEST_P(AnlageNTest, IdsAreUniqueAndEveryFormulaFindsItsFields) {
    // One set takes the ids of both tables, so a box sharing its id with a field is caught as well
    // as a duplicate within one table.
    std::set<std::string> ids;
    for (const auto& f : quastor::kNFeldTabelle) {
        EXPECT_TRUE(ids.insert(f.kenn).second) << f.kenn;
    }
    for (const auto& b : quastor::kNBoxTabelle) {
        EXPECT_TRUE(ids.insert(b.kenn).second) << b.kenn;
    }
    EXPECT_EQ(ids.size(), 126u + 39u);
    for (const auto& formel : quastor::kNFormeln) {
        // The bound is stricter than a mere hit. Page 1 ends with record 50, so a formula that
        // wrote to a page 1 field would fail, and the operands are held to the same bound.
        EXPECT_GT(Nummer(formel.ziel), 50) << formel.ziel; // page 2
        for (const char* operand : formel.operanden) {
            // A leading minus belongs to the formula and not to the id, so it is skipped before
            // the lookup.
            EXPECT_GT(Nummer(operand[0] == '-' ? operand + 1 : operand), 50) << operand;
        }
    }
}

// The ids whose leaving recalculates the form, as the printed form's recalculation lists them.
const char* const kNTrigger[] = {
    "1020380101", "1020380201", "1020380301", "1020410201", "1020420201", "1020430201", "1020440201",
    "1020450201", "1020460201", "1020470201", "1020480201", "1020510101", "1020510201", "1020510301",
    "1020510401", "1020510501", "1020510601", "1020560301", "1020560411", "1020560412", "1020560501",
    "1020570301", "1020570411", "1020570412", "1020570501", "1020570601", "1020580101", "1020600101",
    "1020600201", "1020600301", "1020600401", "1020610201", "1020620101", "1020620201", "1020620301",
};

TEST_P(AnlageNTest, TheTriggersAreTheListedIds) {
    const auto* tabelle = dynamic_cast<const quastor::TabellenFormular*>(form.get());
    ASSERT_NE(tabelle, nullptr);
    const std::vector<std::string> ids = tabelle->TriggerIds();
    // Compared as sets, so the order of the list does not matter. The size check below works on
    // the vector and catches an id listed twice, which the set would swallow.
    EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()),
              std::set<std::string>(std::begin(kNTrigger), std::end(kNTrigger)));
    EXPECT_EQ(ids.size(), 35u);
    for (const char* trigger : kNTrigger) {
        Setze("1020620201", "5");
        Setze("1020620301", "");
        EXPECT_TRUE(form->Berechne(trigger)) << trigger;
        EXPECT_EQ(Text("1020620301"), "-5") << trigger;
    }
}

TEST_P(AnlageNTest, RecalculationFollowsTheFormulas) {
    struct Eingabe {
        const char* kenn;
        const char* text;
    };
    struct Fall {
        const char* name;
        // The first entry is also the field reported as left, so it has to be one of the triggers.
        std::vector<Eingabe> eingaben;
        const char* ziel;
        const char* ergebnis;
    };
    const Fall faelle[] = {
        {"line 38 difference", {{"1020380101", "500"}, {"1020380201", "200"}}, "1020380301", "300"},
        {"line 38 negative", {{"1020380101", "200"}, {"1020380201", "500"}}, "1020380301", "-300"},
        {"line 38 both empty", {{"1020380101", ""}, {"1020380201", ""}}, "1020380301", ""},
        {"line 38 cancels", {{"1020380101", "200"}, {"1020380201", "200"}}, "1020380301", "0"},
        {"line 44 sum", {{"1020410201", "100"}, {"1020430201", "1.250"}}, "1020440301", "1350"},
        {"line 48 sum", {{"1020450201", "7"}, {"1020480201", "3"}}, "1020480301", "10"},
        {"line 51 three days of 8 h", {{"1020510101", "3"}}, "1020510401", "30"},
        {"line 51 weights 10, 20, 46",
         {{"1020510101", "1"}, {"1020510201", "2"}, {"1020510301", "3"}},
         "1020510401",
         "188"},
        {"line 51 less reimbursed", {{"1020510101", "3"}, {"1020510501", "50"}}, "1020510601", "-20"},
        {"line 51 no days", {{"1020510501", "50"}}, "1020510401", ""},
        {"line 51 no days, reimbursed", {{"1020510501", "50"}}, "1020510601", "-50"},
        {"line 60 weights", {{"1020600101", "2"}, {"1020600301", "1"}}, "1020600401", "66"},
        {"line 56 rounded up",
         {{"1020560301", "120"}, {"1020560411", "0"}, {"1020560412", "52"}},
         "1020560501",
         "63"},
        {"line 56 one Pf digit",
         {{"1020560301", "30"}, {"1020560411", "0"}, {"1020560412", "5"}},
         "1020560501",
         "2"},
        {"line 56 exact",
         {{"1020560301", "10"}, {"1020560411", "0"}, {"1020560412", "70"}},
         "1020560501",
         "7"},
        {"line 56 no Pf text",
         {{"1020560301", "3"}, {"1020560411", "1"}, {"1020560412", ""}},
         "1020560501",
         "3"},
        {"line 56 typed amount kept",
         {{"1020560501", "85"}, {"1020560411", "0"}, {"1020560412", "52"}},
         "1020560501",
         "85"},
        {"line 57 trips",
         {{"1020570501", "12"}, {"1020570411", "25"}, {"1020570412", "50"}},
         "1020570601",
         "306"},
        {"line 57 typed amount kept", {{"1020570601", "40"}, {"1020570411", "25"}}, "1020570601", "40"},
        {"line 62 sums 56 to 61",
         {{"1020560501", "10"},
          {"1020570601", "20"},
          {"1020580101", "300"},
          {"1020600101", "1"},
          {"1020610201", "5"}},
         "1020620101",
         "345"},
        {"line 62 less reimbursed", {{"1020580101", "300"}, {"1020620201", "400"}}, "1020620301", "-100"},
    };
    for (const Fall& f : faelle) {
        // All cases share one form, so leftovers of the previous case would enter the sums.
        // Clearing page 2 is enough, because the formulas read and write only there.
        for (int n = 51; n <= 126; ++n) {
            form->LoescheFeldText(n);
        }
        for (const Eingabe& e : f.eingaben) {
            Setze(e.kenn, e.text);
        }
        EXPECT_TRUE(form->Berechne(f.eingaben.front().kenn)) << f.name;
        EXPECT_EQ(Text(f.ziel), f.ergebnis) << f.name;
    }
}

TEST_P(AnlageNTest, OneTripCountUpdatesLines57And62InOnePass) {
    Setze("1020580101", "100");
    Setze("1020570411", "10");
    Setze("1020570412", "");
    EXPECT_TRUE(form->Berechne("1020580101"));
    EXPECT_EQ(Text("1020620101"), "100");
    Setze("1020570501", "4");
    EXPECT_TRUE(form->Berechne("1020570501"));
    EXPECT_EQ(Text("1020570601"), "40");
    EXPECT_EQ(Text("1020620101"), "140");
    EXPECT_EQ(Text("1020620301"), "140");
    // The distance of line 57 is read by no formula, yet leaving it recalculates.
    Setze("1020620301", "");
    EXPECT_TRUE(form->Berechne("1020570301"));
    EXPECT_EQ(Text("1020620301"), "140");
}

TEST_P(AnlageNTest, ANonTriggerChangesNothing) {
    Setze("1020380101", "500");
    Setze("1020380301", "alt");
    Setze("1020020101", "45000");
    // The list mixes page 1 fields, a header field, unknown ids and the empty id. 1020440301 and
    // 1020480301 are formula targets and still no triggers, so leaving them must not start a
    // calculation.
    for (const char* kenn : {"1020020101", "1020030111", "N___NaName", "1010680101", "1020440301",
                             "1020480301", "1020350101", "", "abc"}) {
        EXPECT_FALSE(form->Berechne(kenn)) << kenn;
    }
    EXPECT_EQ(Text("1020380301"), "alt");
    EXPECT_EQ(form->AutoBerechnen(), 0);
    EXPECT_EQ(form->SichereStammdaten(), 0);
    EXPECT_EQ(Text("1020380301"), "alt");
}

TEST_P(AnlageNTest, HitTestsFindTheRecordsOfTheCurrentPage) {
    EXPECT_EQ(FeldBei(5000, 400), 1);
    EXPECT_EQ(FeldBei(12500, 3000), 3);
    EXPECT_EQ(FeldBei(10000, 3700), 4);
    EXPECT_EQ(FeldBei(16200, 4500), 9);
    EXPECT_EQ(FeldBei(5000, 3700), 0); // the text column
    EXPECT_EQ(FeldBei(14700, 21700), 49);
    EXPECT_EQ(BoxBei(1700, 23500), 1);
    EXPECT_EQ(BoxBei(9300, 26800), 9);
    EXPECT_EQ(BoxBei(5000, 23500), 0);
    // Both searches take their range from the current page, so this assignment alone switches them
    // to the other records.
    form->AktuelleSeite = 1;
    EXPECT_EQ(FeldBei(5000, 400), 0); // a page-1 point finds nothing on page 2
    EXPECT_EQ(FeldBei(8800, 1900), 53);
    EXPECT_EQ(FeldBei(9000, 3900), 57);
    EXPECT_EQ(FeldBei(14000, 25800), 126);
    EXPECT_EQ(BoxBei(5200, 1900), 10);
    EXPECT_EQ(BoxBei(14850, 2900), 30);
    EXPECT_EQ(BoxBei(3500, 21900), 39);
}

// One set of master data with the expected text of the name field. The name also becomes part of
// the test's name, so it must be unique and consist of letters, digits or underscores.
struct KopfFall {
    const char* name;
    int art;
    const char* nachname;
    const char* vorname;
    const char* ehefrauNachname;
    const char* ehefrauVorname;
    const char* erwartet;
};

class AnlageNKopfTest : public ::testing::TestWithParam<KopfFall> {};

TEST_P(AnlageNKopfTest, TheHeaderNamesTheSpouseOfTheCopy) {
    const KopfFall& f = GetParam();
    quastor::StammDaten stamm;
    stamm.Set(quastor::Stamm::Nachname, f.nachname);
    stamm.Set(quastor::Stamm::Vorname, f.vorname);
    stamm.Set(quastor::Stamm::EhefrauNachname, f.ehefrauNachname);
    stamm.Set(quastor::Stamm::EhefrauVorname, f.ehefrauVorname);
    stamm.Set(quastor::Stamm::Steuernummer, "12/345/67890");
    quastor::StammDaten* alt = quastor::AktuelleStammDaten;
    // From here the global points at a local object. It is put back right after FuelleKopfdaten,
    // before the remaining checks, and no ASSERT stands in between that could leave early.
    quastor::AktuelleStammDaten = &stamm;
    auto form = quastor::ErzeugeFormularKlasse(f.art);
    form->DefiniereFelder();
    form->DefiniereBoxen();
    // A stale text goes in first, so that the case without master data proves that the field is
    // emptied and not merely left alone.
    form->SetFeldText(1, "alt");
    EXPECT_EQ(form->FuelleKopfdaten(), 0);
    quastor::AktuelleStammDaten = alt;
    // The comma appears only when there is a first name. An empty surname of the wife is replaced
    // by the taxpayer's, her first name never by his: with neither name of her own the result is
    // "Muster", not "Muster, Max".
    EXPECT_EQ(form->GetFeldText(1), f.erwartet);
    EXPECT_EQ(form->GetFeldText(2), "12/345/67890");
    EXPECT_TRUE(form->KopfdatenGefuellt);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, AnlageNKopfTest,
    ::testing::Values(KopfFall{"Taxpayer", 7, "Muster", "Max", "Beispiel", "Erika", "Muster, Max"},
                      KopfFall{"TaxpayerWithoutFirstName", 7, "Muster", "", "Beispiel", "Erika", "Muster"},
                      KopfFall{"Wife", 8, "Muster", "Max", "Beispiel", "Erika", "Beispiel, Erika"},
                      KopfFall{"WifeWithoutOwnSurname", 8, "Muster", "Max", "", "Erika", "Muster, Erika"},
                      KopfFall{"WifeWithoutAnyOwnName", 8, "Muster", "Max", "", "", "Muster"},
                      KopfFall{"WifeWithoutFirstName", 8, "Muster", "Max", "Beispiel", "", "Beispiel"},
                      KopfFall{"NoMasterData", 7, "", "", "", "", ""}),
    [](const ::testing::TestParamInfo<KopfFall>& info) { return std::string(info.param.name); });

} // namespace
