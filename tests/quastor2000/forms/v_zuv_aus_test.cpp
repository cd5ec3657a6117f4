/*
 * Tests the data of the two persons' forms: field and box records, capacities, hit-testing, the
 * header, the eight sums of column 8, and saving and opening. The first fixture makes one form per
 * person through the factory and points the global master data at its own object, which the header
 * tests change before calling FuelleKopfdaten. For a sum, operands are written as text, Berechne
 * gets the id of the field being left, and the result field is read back. The second fixture fills
 * both forms of a project with different values under the same ids, saves it and opens it in a new
 * project.
 */
#include "platform/core/scrambling.h"
#include "quastor2000/engine/globale.h"
#include "quastor2000/engine/katalog.h"
#include "quastor2000/engine/project.h"
#include "quastor2000/engine/stammdaten.h"
#include "quastor2000/forms/formulare.h"
#include "quastor2000/forms/v_zuv_aus.h"
#include "tests/quastor2000/forms/projekt_umgebung.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using quastor::STRUCT_TABLE;

// Page pixels at zoom 1000, as the window hit-tests them.
int Px(int einheiten) {
    // Integer division cuts the fraction off: 5000 units give 235 pixels, and 600 give 28, not
    // 28.2. Test points should therefore keep some distance from the edges of a record.
    return einheiten * 47 / 1000;
}

// One Anlage AUS of each person, made by the factory as the project makes them.
class AusTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The master data hang on a global pointer. TearDown puts the old value back, even after a
        // failed ASSERT; otherwise the pointer would still refer to stamm once the fixture is
        // gone.
        altStamm_ = quastor::AktuelleStammDaten;
        quastor::AktuelleStammDaten = &stamm;
        for (int art : {1, 2}) {
            auto form = quastor::ErzeugeFormularKlasse(art);
            feldEnde[art] = form->DefiniereFelder();
            boxEnde[art] = form->DefiniereBoxen();
            formen[art] = std::move(form);
        }
    }
    void TearDown() override { quastor::AktuelleStammDaten = altStamm_; }

    STRUCT_TABLE& M() { return *formen[1]; }
    STRUCT_TABLE& F() { return *formen[2]; }
    static int Nummer(const STRUCT_TABLE& f, const std::string& kenn) {
        return f.FindFeldNummerByKenn(kenn, f.AnzahlFelder);
    }
    // SetFeldTextLang takes texts that SetFeldText would cut to the field's capacity; the sums
    // need this for the ten-digit operand 9876543210 in a field of capacity 9. The ASSERT ends
    // only this helper, so after an unknown id the calling test runs on.
    static void Setze(STRUCT_TABLE& f, const std::string& kenn, const std::string& text) {
        ASSERT_GT(Nummer(f, kenn), 0) << kenn;
        f.SetFeldTextLang(Nummer(f, kenn), text);
    }
    static std::string Text(const STRUCT_TABLE& f, const std::string& kenn) {
        return f.GetFeldText(Nummer(f, kenn));
    }

    quastor::StammDaten stamm;
    std::map<int, std::unique_ptr<STRUCT_TABLE>> formen;
    std::map<int, int> feldEnde;
    std::map<int, int> boxEnde;

private:
    quastor::StammDaten* altStamm_ = nullptr;
};

// Numbering starts at 1, so AnzahlFelder and AnzahlBoxen are one more than the last number.
// FeldEnde and BoxEnde hold the first number after each page: 54 and 136 put fields 1 to 53 on
// page 1 and 54 to 135 on page 2. A page without boxes reports first 1 and last 0, so a loop from
// first to last does not run.
TEST_F(AusTest, BothPersonsDefine135FieldsAndSixBoxesOnTwoPages) {
    const char* namen[] = {"", "Anlage AUS (Stpfl./Ehemann)", "Anlage AUS (Ehefrau)"};
    for (int art : {1, 2}) {
        STRUCT_TABLE& f = *formen[art];
        EXPECT_EQ(f.Art, art);
        EXPECT_EQ(f.Name, namen[art]);
        EXPECT_EQ(f.Seiten, 2);
        EXPECT_EQ(f.AnzahlFelder, 136);
        EXPECT_EQ(f.AnzahlBoxen, 7);
        EXPECT_EQ(feldEnde[art], 136);
        EXPECT_EQ(boxEnde[art], 7);
        EXPECT_EQ(f.FeldEnde, (std::vector<int>{54, 136}));
        EXPECT_EQ(f.BoxEnde, (std::vector<int>{1, 7}));
        EXPECT_EQ(f.AktuelleSeite, 0) << "the page ends bring the page back to the first";
        EXPECT_EQ(f.GetLetztesFeld(), 135);
        EXPECT_EQ(f.GetLetzteBox(), 6);
        EXPECT_EQ(f.GetErsteBoxDerSeite(), 1);
        EXPECT_EQ(f.GetLetzteBoxDerSeite(), 0) << "page 1 has no box";
        EXPECT_EQ(quastor::FormularKatalog[static_cast<std::size_t>(art)].MaxExemplare, 1);
    }
}

// Both forms use one set of ids, so an id alone does not say whose value it is; code that looks up
// a field needs the form as well.
TEST_F(AusTest, TheWifesCopyHasTheVeryRecordsOfTheTaxpayers) {
    for (int n = 1; n <= 135; ++n) {
        const quastor::STRUCT_FELD* a = M().Feld(n);
        const quastor::STRUCT_FELD* b = F().Feld(n);
        EXPECT_EQ(a->Kenn, b->Kenn) << n;
        EXPECT_EQ(a->Typ, b->Typ) << n;
        EXPECT_EQ(a->Kapazitaet, b->Kapazitaet) << n;
        EXPECT_EQ(a->Hinweis, b->Hinweis) << n;
        EXPECT_EQ(a->Ausrichtung, b->Ausrichtung) << n;
        EXPECT_EQ(std::tie(a->Links, a->Oben, a->Rechts, a->Unten, a->x, a->y),
                  std::tie(b->Links, b->Oben, b->Rechts, b->Unten, b->x, b->y))
            << n;
    }
    for (int n = 1; n <= 6; ++n) {
        EXPECT_EQ(M().GetBoxKenn(n), F().GetBoxKenn(n)) << n;
        EXPECT_EQ(M().Box(n)->Links, F().Box(n)->Links) << n;
    }
    EXPECT_EQ(F().GetFeldKenn(56), "1060320301") << "the person digit stays 1";
}

TEST_F(AusTest, IdsAreUniqueAndTenCharacters) {
    // One set takes the ids of both tables, so an id shared by a field and a box would be found
    // too: 135 fields and 6 boxes make 141.
    std::set<std::string> ids;
    for (const auto& f : quastor::kAusFeldTabelle) {
        EXPECT_TRUE(ids.insert(f.kenn).second) << f.kenn;
        EXPECT_EQ(std::string(f.kenn).size(), 10u) << f.kenn;
    }
    for (const auto& b : quastor::kAusBoxTabelle) {
        EXPECT_TRUE(ids.insert(b.kenn).second) << b.kenn;
        EXPECT_EQ(std::string(b.kenn).substr(0, 3), "106") << b.kenn;
    }
    EXPECT_EQ(ids.size(), 141u);
    for (int n = 4; n <= 135; ++n) {
        const std::string kenn = M().GetFeldKenn(n);
        EXPECT_EQ(kenn.substr(0, 3), "106") << n;
        EXPECT_EQ(kenn.substr(8), "01") << n;
    }
    EXPECT_EQ(M().GetFeldKenn(1), "AUS_NaName");
    EXPECT_EQ(M().GetFeldKenn(2), "AUS_VoName");
    EXPECT_EQ(M().GetFeldKenn(3), "AUS_St.Nr.");
}

// The rows give heights as they run down the page; the checks negate Oben and Unten because the
// records store them negative.
TEST_F(AusTest, SampledRows) {
    struct Fall {
        int n;
        const char* kenn;
        const char* typ;
        int kapazitaet;
        int ausrichtung;
        int links, oben, rechts, unten;
        const char* hinweis;
    };
    const Fall faelle[] = {
        {1, "AUS_NaName", "C", 999, 0, 1450, 200, 8555, 1020, "#Ergebnisfeld#"},
        {3, "AUS_St.Nr.", "C", 999, 0, 1450, 1640, 8555, 2460, "#Ergebnisfeld#"},
        {7, "1060030401", "C", 999, 0, 11590, 4920, 14125, 5740, "aus 4. Staat"},
        {11, "1060060401", "C", 999, 0, 11590, 6560, 14125, 7380, "Kapitalvermögen: Einkunftsquellen"},
        {25, "1060120101", "N", 9, 2, 14125, 12300, 16660, 13120, ""},
        {26, "1060150101", "C", 999, 0, 3985, 13940, 6520, 14760, "andere Einkunftsarten: Einkunftsquellen"},
        {42, "1060190501", "N", 9, 2, 14125, 18040, 16660, 18860, ""},
        {48, "1060260101", "C", 999, 0, 1450, 23780, 9055, 24600, "Finanzamt, Steuernummer"},
        {53, "1060290101", "N", 9, 2, 14125, 26240, 16660, 27060, ""},
        {54, "1060320101", "C", 999, 0, 1025, 3280, 4527, 4100, "aus dem Staat"},
        {55, "1060320201", "U", 1, 0, 4527, 3280, 5795, 4100, ""},
        {58, "1060320501", "C", 999, 0, 10865, 3280, 12132, 4100, "Spalte 5: enthalten in Anlage und Zeile"},
        {60, "1060320701", "C", 999, 0, 14667, 3280, 15935, 4100, "Spalte 7: enthalten in Anlage und Zeile"},
        {61, "1060320801", "N", 9, 2, 15935, 3280, 18500, 4100, ""},
        {85, "1060350801", "N", 9, 2, 15935, 5740, 18500, 6560, ""},
        {87, "1060390201", "C", 999, 0, 5795, 9020, 10865, 9840, "aus der Einkunftsquelle"},
        {104, "1060430301", "C", 999, 0, 10865, 12300, 13400, 13120, "Einkunftsart"},
        {107, "1060470101", "N", 9, 2, 13400, 14760, 15935, 15580, ""},
        {112, "1060510601", "U", 9, 2, 12132, 18860, 14667, 19680, ""},
        {114, "1060510901", "U", 1, 6, 17202, 18860, 18500, 19680, ""},
        {135, "1060540901", "U", 1, 6, 17202, 21320, 18500, 22140, ""},
    };
    for (const Fall& f : faelle) {
        const quastor::STRUCT_FELD* feld = M().Feld(f.n);
        EXPECT_EQ(feld->Kenn, f.kenn) << f.n;
        EXPECT_EQ(feld->Typ, f.typ) << f.n;
        EXPECT_EQ(feld->Kapazitaet, f.kapazitaet) << f.n;
        EXPECT_EQ(feld->Ausrichtung, f.ausrichtung) << f.n;
        EXPECT_EQ(feld->Raster, 0) << f.n;
        EXPECT_EQ(feld->Links, f.links) << f.n;
        EXPECT_EQ(-feld->Oben, f.oben) << f.n;
        EXPECT_EQ(feld->Rechts, f.rechts) << f.n;
        EXPECT_EQ(-feld->Unten, f.unten) << f.n;
        EXPECT_EQ(M().GetFeldHinweis(f.n), f.hinweis) << f.n;
        // The text origin: 1 mm above the bottom edge, 2 mm in from the aligned side.
        const int x = f.ausrichtung == 2   ? f.rechts - 200
                      : f.ausrichtung == 6 ? (f.links + f.rechts) / 2
                                           : f.links + 200;
        // Field 25, alignment 2, has its origin at 16660 - 200 = 16460 and 13120 - 100 = 13020.
        // Field 114, alignment 6, is centred at (17202 + 18500) / 2 = 17851, and field 1,
        // alignment 0, starts at 1450 + 200 = 1650.
        EXPECT_EQ(feld->x, x) << f.n;
        EXPECT_EQ(-feld->y, f.unten - 100) << f.n;
    }
    // The boxes of the reports on page 2: squares of 508 standing on their points, shrunk by 50.
    const struct {
        int n;
        const char* kenn;
        int x, y;
    } boxen[] = {{1, "1060570101", 725, 24600},   {2, "1060570201", 10865, 24600},
                 {3, "1060580101", 725, 25420},   {4, "1060600101", 8330, 27060},
                 {5, "1060600201", 10865, 27060}, {6, "1060600301", 13400, 27060}};
    // Here x and y are the lower left corner of the square. Box 4 at 8330, 27060 must span 8380 to
    // 8788 across and 26602 to 27010 down; its middle, 8584, 26806, is the point used in the hit
    // test.
    for (const auto& b : boxen) {
        const quastor::STRUCT_BOX* box = M().Box(b.n);
        EXPECT_EQ(box->Kenn, b.kenn) << b.n;
        EXPECT_EQ(box->Links, b.x + 50) << b.n;
        EXPECT_EQ(box->Rechts, b.x + 458) << b.n;
        EXPECT_EQ(-box->Oben, b.y - 458) << b.n;
        EXPECT_EQ(-box->Unten, b.y - 50) << b.n;
        EXPECT_EQ(box->Zustand, 0) << b.n;
    }
}

TEST_F(AusTest, CapacitiesInEffect) {
    // Free texts with a hint take 999 whatever was passed; amounts defined with 0 take 9; the
    // one-digit keys keep 1; the results of column 8 are amounts like the others.
    std::map<int, int> nachKapazitaet;
    for (int n = 1; n <= 135; ++n) {
        ++nachKapazitaet[M().Feld(n)->Kapazitaet];
    }
    // The three groups add up to the 135 fields, so no other capacity occurs.
    EXPECT_EQ(nachKapazitaet, (std::map<int, int>{{1, 12}, {9, 75}, {999, 48}}));
    for (const char* kenn : {"1060320801", "1060330801", "1060340801", "1060350801", "1060510801",
                             "1060520801", "1060530801", "1060540801"}) {
        const int n = Nummer(M(), kenn);
        EXPECT_EQ(M().Feld(n)->Kapazitaet, 9) << kenn;
        // Header fields 1 and 3 carry the hint "#Ergebnisfeld#". The results of column 8 must not,
        // because the empty hint leaves them open to typing.
        EXPECT_EQ(M().GetFeldHinweis(n), "") << kenn << " stays editable";
    }
    // The edge: nine digits fit, the tenth is refused; one key digit fits, a second does not.
    const int betrag = Nummer(M(), "1060320601");
    // A text that is too long is cut, not turned down as a whole: of ten digits the first nine
    // stay. HatFeldPlatz is false as soon as the field is full, as the single key digit below
    // shows.
    M().SetFeldText(betrag, "1234567890");
    EXPECT_EQ(M().GetFeldText(betrag), "123456789");
    EXPECT_FALSE(M().HatFeldPlatz(betrag));
    const int schluessel = Nummer(M(), "1060320201");
    M().SetFeldText(schluessel, "7");
    EXPECT_FALSE(M().HatFeldPlatz(schluessel));
    M().SetFeldText(schluessel, "78");
    EXPECT_EQ(M().GetFeldText(schluessel), "7");
    const int staat = Nummer(M(), "1060390101");
    M().SetFeldText(staat, std::string(999, 'x'));
    EXPECT_EQ(M().GetFeldText(staat).size(), 999u);
    M().SetFeldText(staat, std::string(1000, 'x'));
    EXPECT_EQ(M().GetFeldText(staat).size(), 999u);
}

// Only records of AktuelleSeite are found: the point 5000, 600 is field 1 on page 1 and nothing on
// page 2. The result 0 means no hit and can't be mistaken for a record, because numbering starts
// at 1.
TEST_F(AusTest, HitTestsFindTheRecordsOfTheCurrentPage) {
    struct Fall {
        int seite, x, y, feld, box;
    };
    const Fall faelle[] = {
        {0, 5000, 600, 1, 0},    {0, 5000, 2000, 3, 0},     {0, 5000, 5300, 4, 0},
        {0, 13000, 5300, 7, 0},  {0, 15000, 12000, 24, 0},  {0, 15000, 18500, 42, 0},
        {0, 5000, 24200, 48, 0}, {0, 15000, 26600, 53, 0},  {0, 2000, 8000, 0, 0},
        {0, 18000, 10000, 0, 0}, {1, 3000, 3700, 54, 0},    {1, 17000, 3700, 61, 0},
        {1, 17000, 6200, 85, 0}, {1, 14000, 15000, 107, 0}, {1, 17800, 21700, 135, 0},
        {1, 5000, 600, 0, 0},    {1, 979, 24346, 0, 1},     {1, 11119, 24346, 0, 2},
        {1, 979, 25166, 0, 3},   {1, 8584, 26806, 0, 4},    {1, 13654, 26806, 0, 6},
        {1, 5000, 26806, 0, 0},
    };
    for (STRUCT_TABLE* f : {&M(), &F()}) {
        for (const Fall& fall : faelle) {
            f->AktuelleSeite = fall.seite;
            EXPECT_EQ(f->FindFeldByPoint(Px(fall.x), Px(fall.y)), fall.feld) << fall.x << "," << fall.y;
            EXPECT_EQ(f->FindBoxByPoint(Px(fall.x), Px(fall.y)), fall.box) << fall.x << "," << fall.y;
        }
    }
}

TEST_F(AusTest, TheHeaderHoldsSurnameFirstNameAndTaxNumber) {
    stamm.Set(quastor::Stamm::Nachname, "Müller");
    stamm.Set(quastor::Stamm::Vorname, "Jürgen");
    stamm.Set(quastor::Stamm::EhefrauNachname, "Schäfer");
    stamm.Set(quastor::Stamm::EhefrauVorname, "Anna");
    stamm.Set(quastor::Stamm::Steuernummer, "12/345/67890");
    for (STRUCT_TABLE* f : {&M(), &F()}) {
        // The flag turns true with the first filling but does not block later ones: the calls
        // further down must fill the header again after the master data have changed.
        EXPECT_FALSE(f->KopfdatenGefuellt);
        EXPECT_EQ(f->FuelleKopfdaten(), 0);
        EXPECT_TRUE(f->KopfdatenGefuellt);
        EXPECT_EQ(f->GetFeldText(3), "12/345/67890");
    }
    EXPECT_EQ(M().GetFeldText(1), "Müller");
    EXPECT_EQ(M().GetFeldText(2), "Jürgen");
    EXPECT_EQ(F().GetFeldText(1), "Schäfer");
    EXPECT_EQ(F().GetFeldText(2), "Anna");

    // Without a surname of her own the wife's copy shows his surname and her first name.
    stamm.Set(quastor::Stamm::EhefrauNachname, "");
    F().FuelleKopfdaten();
    EXPECT_EQ(F().GetFeldText(1), "Müller");
    EXPECT_EQ(F().GetFeldText(2), "Anna");

    // Emptied master data empty the header again; nothing else of the form changes.
    Setze(M(), "1060320601", "5000");
    M().FuelleKopfdaten();
    // Assigning a new object keeps the address, so AktuelleStammDaten still points at stamm and
    // the next filling reads the emptied data.
    stamm = quastor::StammDaten();
    M().FuelleKopfdaten();
    for (int n = 1; n <= 3; ++n) {
        EXPECT_TRUE(M().IsFeldLeer(n)) << n;
    }
    EXPECT_EQ(Text(M(), "1060320601"), "5000");
}

// Missing master data differ from empty ones: empty data clear the header, while a null pointer
// leaves a name typed by hand in place. Saving back and calculating must accept the null pointer
// as well and return 0.
TEST_F(AusTest, WithoutMasterDataTheHeaderStaysAsItWas) {
    quastor::AktuelleStammDaten = nullptr;
    M().SetFeldText(1, "von Hand");
    EXPECT_EQ(M().FuelleKopfdaten(), 0);
    EXPECT_EQ(M().GetFeldText(1), "von Hand");
    EXPECT_EQ(M().SichereStammdaten(), 0);
    EXPECT_EQ(M().AutoBerechnen(), 0);
}

// The 32 operands and results of the eight sums.
const char* const kAusTrigger[] = {
    "1060320301", "1060320401", "1060320601", "1060320801", "1060330301", "1060330401", "1060330601",
    "1060330801", "1060340301", "1060340401", "1060340601", "1060340801", "1060350301", "1060350401",
    "1060350601", "1060350801", "1060510301", "1060510401", "1060510601", "1060510801", "1060520301",
    "1060520401", "1060520601", "1060520801", "1060530301", "1060530401", "1060530601", "1060530801",
    "1060540301", "1060540401", "1060540601", "1060540801",
};

// The list must have 32 entries and, as a set, equal the 32 distinct ids above. Together the two
// checks rule out a repeated or missing id and leave the order free.
TEST_F(AusTest, TheTriggersAreTheOperandsAndResultsOfTheEightSums) {
    for (STRUCT_TABLE* f : {&M(), &F()}) {
        const auto* tabelle = dynamic_cast<const quastor::TabellenFormular*>(f);
        ASSERT_NE(tabelle, nullptr);
        const std::vector<std::string> ids = tabelle->TriggerIds();
        EXPECT_EQ(ids.size(), 32u);
        EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()),
                  std::set<std::string>(std::begin(kAusTrigger), std::end(kAusTrigger)));
    }
}

// The eight lines of column 8 with the fields of columns 3, 4 and 6 (printed as 5 in the second
// block) whose difference it shows.
struct Zeile {
    std::string spalte3, spalte4, spalte6, ergebnis;
};
// Both sum tests run over this table; a line added here also needs its four ids in kAusTrigger.
const Zeile kZeilen[] = {
    {"1060320301", "1060320401", "1060320601", "1060320801"},
    {"1060330301", "1060330401", "1060330601", "1060330801"},
    {"1060340301", "1060340401", "1060340601", "1060340801"},
    {"1060350301", "1060350401", "1060350601", "1060350801"},
    {"1060510301", "1060510401", "1060510601", "1060510801"},
    {"1060520301", "1060520401", "1060520601", "1060520801"},
    {"1060530301", "1060530401", "1060530601", "1060530801"},
    {"1060540301", "1060540401", "1060540601", "1060540801"},
};

// The result is column 6 less columns 3 and 4, 5000 - 1000 - 500 = 3500, with an empty operand
// counting as 0. Three operands that are empty or zero empty the result, but 500 - 300 - 200
// writes "0". Dots are skipped on reading and not written back: 12.500 - 1.000 gives 11500.
TEST_F(AusTest, ColumnEightIsThePositiveIncomeLessBothLossColumns) {
    struct Fall {
        const char* name;
        std::string spalte3, spalte4, spalte6, ergebnis;
    };
    const Fall faelle[] = {
        {"income less both losses", "1000", "500", "5000", "3500"},
        {"losses only", "1000", "", "", "-1000"},
        {"losses beyond the income", "4000", "2000", "5000", "-1000"},
        {"all empty", "", "", "", ""},
        {"all zero", "0", "0", "0", ""},
        {"cancelling to zero", "300", "200", "500", "0"},
        {"thousands dots", "1.000", "", "12.500", "11500"},
        {"beyond 32 bits", "1", "", "9876543210", "9876543209"},
        {"losses beyond 32 bits", "3000000000", "3000000000", "", "-6000000000"},
    };
    for (STRUCT_TABLE* f : {&M(), &F()}) {
        for (const Zeile& z : kZeilen) {
            for (const Fall& fall : faelle) {
                Setze(*f, z.spalte3, fall.spalte3);
                Setze(*f, z.spalte4, fall.spalte4);
                Setze(*f, z.spalte6, fall.spalte6);
                // The marker shows that Berechne really wrote the result; without it, the empty
                // result expected for empty operands could be a field that was never touched.
                Setze(*f, z.ergebnis, "alt");
                EXPECT_EQ(f->Berechne(z.spalte6), 1) << fall.name;
                // Results such as 9876543209 and -6000000000 must arrive whole, so the arithmetic
                // has to be wider than 32 bits and a calculated result must not be cut to the nine
                // places of the field.
                EXPECT_EQ(Text(*f, z.ergebnis), fall.ergebnis) << fall.name << " in " << z.ergebnis;
            }
        }
    }
}

TEST_F(AusTest, LeavingAnyTriggerRecalculatesAllEightLinesOverTypedResults) {
    for (const char* trigger : kAusTrigger) {
        // Each line gets its own expected value, from 100 - 1 = 99 in the first to 100 - 8 = 92 in
        // the eighth, so a result written into the wrong line is noticed.
        for (std::size_t i = 0; i < std::size(kZeilen); ++i) {
            const Zeile& z = kZeilen[i];
            Setze(M(), z.spalte3, std::to_string(i + 1));
            Setze(M(), z.spalte4, "");
            Setze(M(), z.spalte6, "100");
            Setze(M(), z.ergebnis, "12345"); // typed by hand into the editable result
        }
        EXPECT_EQ(M().Berechne(trigger), 1) << trigger;
        for (std::size_t i = 0; i < std::size(kZeilen); ++i) {
            EXPECT_EQ(Text(M(), kZeilen[i].ergebnis), std::to_string(100 - static_cast<int>(i) - 1))
                << trigger << " line " << i;
        }
    }
    // An id is read by its leading digits.
    Setze(M(), "1060320801", "12345");
    // The trailing blank ends the number, so this still counts as 1060320301. A further digit is
    // not ignored: 10603208011 in the next test triggers nothing. The operands are left over from
    // the loop, hence 100 - 1 = 99.
    EXPECT_EQ(M().Berechne("1060320301 "), 1);
    EXPECT_EQ(Text(M(), "1060320801"), "99");
}

// The prepared values do not agree with the sums, so an unwanted recalculation would show: it
// would turn "von Hand" into 5000 and put -70 into 1060510801.
TEST_F(AusTest, LeavingAnyOtherFieldChangesNothing) {
    Setze(M(), "1060320601", "5000");
    Setze(M(), "1060320801", "von Hand");
    Setze(M(), "1060510301", "70");
    const std::string vorher = [&] {
        std::string alles;
        for (int n = 1; n <= 135; ++n) {
            alles += M().GetFeldText(n) + "|";
        }
        return alles;
    }();
    for (const char* kenn :
         {"1060070101", "1060190501", "1060290101", "1060320201", "1060320501", "1060320701", "1060390401",
          "1060470101", "1060510901", "1060570101", "AUS_NaName", "", "abc", "106032080", "10603208011"}) {
        EXPECT_EQ(M().Berechne(kenn), 0) << kenn;
    }
    std::string nachher;
    for (int n = 1; n <= 135; ++n) {
        nachher += M().GetFeldText(n) + "|";
    }
    EXPECT_EQ(nachher, vorher);
}

// A project of the program holding the Anlage AUS of both persons.
class AusProjektTest : public testing_support::ProjektUmgebung<> {
protected:
    void SetUp() override {
        ProjektUmgebung::SetUp();
        NeuesProjekt();
    }
    void TearDown() override {
        // The project is destroyed before the environment it was made in is taken down.
        projekt.reset();
        ProjektUmgebung::TearDown();
    }
    void NeuesProjekt() {
        // The order counts: the old project goes first, then the program-wide state is reset, then
        // the new project is made and entered as the current one. AktuellesProjekt only refers to
        // the object; projekt owns it.
        projekt.reset();
        quastor::ProjektZustandZuruecksetzen();
        projekt = std::make_unique<quastor::Project>(1);
        quastor::AktuellesProjekt = projekt.get();
    }
    void Setze(STRUCT_TABLE& f, const char* kenn, const std::string& text) {
        const int n = f.FindFeldNummerByKenn(kenn, f.AnzahlFelder);
        ASSERT_GT(n, 0) << kenn;
        // Unlike the helper of AusTest, this one is bound by the field's capacity, so operands
        // must fit to be kept whole: 999999999 has just the nine digits allowed.
        f.SetFeldText(n, text);
    }
    static std::string Text(const STRUCT_TABLE& f, const char* kenn) {
        return f.GetFeldText(f.FindFeldNummerByKenn(kenn, f.AnzahlFelder));
    }
    // Both copies filled on both pages, each with its own values under the same ids; the
    // results computed as leaving the fields computes them.
    void Fuelle() {
        // Names and tax number go in through the project's first form. SichereStammdaten must run
        // before the new forms call FuelleKopfdaten, since they take their header from the master
        // data.
        STRUCT_TABLE& mantel = *projekt->Kopf;
        mantel.SetFeldText(6, "Müller");
        mantel.SetFeldText(7, "Jürgen");
        mantel.SetFeldText(18, "Anna");
        mantel.SetFeldText(3, "12/345/67890");
        mantel.SichereStammdaten();
        STRUCT_TABLE* m = NeuesExemplar(*projekt, 1);
        STRUCT_TABLE* f = NeuesExemplar(*projekt, 2);
        for (STRUCT_TABLE* form : {m, f}) {
            form->FuelleKopfdaten();
        }
        Setze(*m, "1060030101", "Frankreich");
        Setze(*m, "1060070101", "1.250");
        Setze(*m, "1060260101", "Finanzamt Köln-Süd, 214/5678/9012");
        // The umlaut takes two bytes in UTF-8, so this is 999 characters in 1000 bytes. It fills
        // the field exactly, and a capacity counted in bytes would lose the last letter.
        Setze(*m, "1060320101", "ä" + std::string(998, 'a'));
        Setze(*m, "1060320201", "3");
        Setze(*m, "1060320301", "1000");
        Setze(*m, "1060320401", "500");
        Setze(*m, "1060320601", "5000");
        // Setting a text calculates nothing; Berechne stands in for leaving the field and puts
        // 5000 - 1000 - 500 = 3500 into the result.
        m->Berechne("1060320601");
        Setze(*m, "1060540301", "1000");
        m->Berechne("1060540301");
        m->SetBoxWert(1, 1);
        m->SetBoxWert(4, 1);
        m->SetBoxWert(6, 1);

        Setze(*f, "1060030101", "Österreich");
        Setze(*f, "1060320601", "7000");
        Setze(*f, "1060320301", "999999999");
        Setze(*f, "1060320401", "999999999");
        // Here 7000 - 999999999 - 999999999 gives -1999992998, eleven characters in a field of
        // capacity 9, so neither saving nor opening may cut it.
        f->Berechne("1060320401"); // a result longer than the field holds
        Setze(*f, "1060390301", "Gewerbebetrieb");
        Setze(*f, "1060540901", "1");
        // These boxes differ from the ones set in the other form (1, 4 and 6), so states that land
        // in the wrong form show up.
        f->SetBoxWert(2, 1);
        f->SetBoxWert(5, 1);
        projekt->SetModified(true);
    }
    void PruefeGeoeffnet() {
        // The project's first form stands at 0 and the two Anlagen at 1 and 2. The ASSERT protects
        // these indexes but ends only this helper.
        const auto formulare = projekt->Formulare();
        ASSERT_EQ(formulare.size(), 3u);
        STRUCT_TABLE& m = *formulare[1];
        STRUCT_TABLE& f = *formulare[2];
        EXPECT_NE(dynamic_cast<quastor::V_ZUV_AUS_M*>(&m), nullptr);
        EXPECT_NE(dynamic_cast<quastor::V_ZUV_AUS_F*>(&f), nullptr);
        EXPECT_EQ(quastor::FormularKatalog[1].OffeneExemplare, 1);
        EXPECT_EQ(quastor::FormularKatalog[2].OffeneExemplare, 1);
        EXPECT_EQ(m.GetFeldText(1), "Müller");
        EXPECT_EQ(m.GetFeldText(2), "Jürgen");
        EXPECT_EQ(f.GetFeldText(2), "Anna");
        EXPECT_EQ(Text(m, "1060320801"), "3500");
        EXPECT_EQ(Text(m, "1060540801"), "-1000");
        EXPECT_EQ(Text(f, "1060320801"), "-1999992998");
        EXPECT_EQ(Text(m, "1060320601"), "5000");
        EXPECT_EQ(Text(f, "1060320601"), "7000");
        EXPECT_EQ(Text(m, "1060320101").size(), 999u + 1u) << "999 characters, one of them two bytes";
        EXPECT_EQ(Text(f, "1060390301"), "Gewerbebetrieb");
        EXPECT_EQ((std::vector<int>{m.GetBoxWert(1), m.GetBoxWert(2), m.GetBoxWert(4), m.GetBoxWert(6)}),
                  (std::vector<int>{1, 0, 1, 1}));
        EXPECT_EQ((std::vector<int>{f.GetBoxWert(1), f.GetBoxWert(2), f.GetBoxWert(5)}),
                  (std::vector<int>{0, 1, 1}));
        EXPECT_TRUE(dienste.messages.empty());
    }

    testing_support::TempDir ordner;
    std::unique_ptr<quastor::Project> projekt;
};

TEST_F(AusProjektTest, BothPersonsSaveAndOpenBackUnchanged) {
    Fuelle();
    const std::string vorher = projekt->ProjektText("x");
    const auto pfad = ordner.path() / "Ausland.00";
    ASSERT_TRUE(projekt->Speichere(pfad));
    const std::string bytes = testing_support::readBytes(pfad);
    EXPECT_NE(bytes.find("Name=Anlage AUS (Stpfl./Ehemann)\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("Name=Anlage AUS (Ehefrau)\r\n"), std::string::npos);
    // In Windows-1252 the Ö is the single byte D6, and the escape ends before the s because s is
    // no hex digit. The line ends on both sides make sure that id and value form a complete line.
    EXPECT_NE(bytes.find("\r\n1060030101 \xD6sterreich\r\n"), std::string::npos)
        << "Windows-1252, the same ids";
    EXPECT_NE(bytes.find("\r\n1060030101 Frankreich\r\n"), std::string::npos);

    // Opening into a new project means that the values compared below can come only from the saved
    // file.
    NeuesProjekt();
    ASSERT_TRUE(projekt->Oeffne(pfad));
    EXPECT_EQ(projekt->ProjektText("x"), vorher);
    EXPECT_FALSE(projekt->IsModified());
    PruefeGeoeffnet();
}

TEST_F(AusProjektTest, BothPersonsSaveAndOpenBackUnchangedWhenProtected) {
    Fuelle();
    const std::string vorher = projekt->ProjektText("x");
    quastor::AktuellesPasswort = "geheim1";
    const auto pfad = ordner.path() / "Ausland.00";
    ASSERT_TRUE(projekt->Speichere(pfad));
    const std::string bytes = testing_support::readBytes(pfad);
    EXPECT_EQ(bytes.find("Frankreich"), std::string::npos) << "no plain text on disk";
    // Exactly one file may lie in the folder, so no second copy of the project stays beside the
    // protected one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ordner.path()), {}), 1);
    // Running scramble over the saved bytes with the same password gives the text back. Its lines
    // end in \n there, unlike the \r\n of the unprotected file, so the search text differs from
    // the one in the test above.
    EXPECT_NE(platform::scramble(bytes, "geheim1").find("\n1060030101 Frankreich\n"), std::string::npos);

    NeuesProjekt();
    ASSERT_TRUE(projekt->Oeffne(pfad));
    EXPECT_EQ(projekt->ProjektText("x"), vorher);
    PruefeGeoeffnet();
}

} // namespace
