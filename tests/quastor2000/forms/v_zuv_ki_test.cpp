/*
 * Checks the records, ids, capacities, hit areas and header of the form that the factory creates
 * for index 6, without drawing it. The fixture points the global AktuelleStammDaten at its own
 * data, creates the form and defines fields, then boxes. Record numbers start at 1, a lookup
 * returns 0 for not found, and a record with an empty id closes both tables. The same block of
 * records repeats for four children, told apart by the first digit of the id.
 */
#include "quastor2000/engine/globale.h"
#include "quastor2000/engine/katalog.h"
#include "quastor2000/engine/stammdaten.h"
#include "quastor2000/forms/formulare.h"
#include "quastor2000/forms/v_zuv_ki.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>

namespace {

using quastor::STRUCT_TABLE;

class AnlageKinderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The old pointer is kept for TearDown, and the global is redirected before the form is
        // created, so the form starts with the data of this fixture.
        altStamm_ = quastor::AktuelleStammDaten;
        quastor::AktuelleStammDaten = &stamm;
        form = quastor::ErzeugeFormularKlasse(6);
        felderEnde = form->DefiniereFelder();
        boxenEnde = form->DefiniereBoxen();
    }
    // Runs before the members are destroyed; without it the global would go on pointing at the
    // dead stamm.
    void TearDown() override { quastor::AktuelleStammDaten = altStamm_; }

    int Nummer(const std::string& kenn) const { return form->FindFeldNummerByKenn(kenn, form->AnzahlFelder); }

    // Searches the current page and returns the first hit or 0, so the result depends on
    // AktuelleSeite. The comparisons are strict: x 5252, the edge shared by fields 3 and 4, hits
    // neither. A first number of 0 ends the loop at once.
    int FeldBei(int x, int y) const {
        for (int n = form->GetErstesFeldDerSeite(); n > 0 && n <= form->GetLetztesFeldDerSeite(); ++n) {
            const quastor::STRUCT_FELD* f = form->Feld(n);
            if (x > f->Links && x < f->Rechts && y > -f->Oben && y < -f->Unten) {
                return n;
            }
        }
        return 0;
    }
    // Same search as FeldBei. Boxes are inset by 50 from the drawn square, so a click on the rim
    // of the square finds nothing.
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

TEST_F(AnlageKinderTest, DefinesItsRecordsPageByPage) {
    EXPECT_NE(dynamic_cast<quastor::V_ZUV_KI*>(form.get()), nullptr);
    EXPECT_EQ(felderEnde, 167);
    EXPECT_EQ(boxenEnde, 90);
    // Page ends are exclusive: fields 1 to 82 are on page 1, 83 to 166 on page 2. The total of 167
    // includes the closing record.
    EXPECT_EQ(form->FeldEnde, (std::vector<int>{83, 167}));
    EXPECT_EQ(form->BoxEnde, (std::vector<int>{57, 90}));
    EXPECT_EQ(form->AnzahlFelder, 167);
    EXPECT_EQ(form->AnzahlBoxen, 90);
    EXPECT_EQ(form->Seiten, 2);
    EXPECT_EQ(quastor::FormularKatalog[6].MaxExemplare, 3);
    EXPECT_EQ(form->GetFeldKenn(167), "");
    EXPECT_EQ(form->GetBoxKenn(90), "");
}

TEST_F(AnlageKinderTest, SampledRecords) {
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
    // Positions are positive distances from the top of the page, while the records hold them
    // negated.
    const Fall faelle[] = {
        {1, "KI__NaName", "C", 999, 0, 0, 1450, 0, 9055, 820, "#Ergebnisfeld#"},
        {3, "1050010101", "C", 20, 0, 0, 1450, 3280, 5252, 4100, ""},
        {4, "1050010601", "D", 10, 0, 0, 5252, 3280, 7787, 4100, ""},
        {7, "1050010401", "C", 999, 0, 0, 14125, 3280, 16660, 4100, "<QZ_Land_Kinder>"},
        {21, "4050010301", "C", 999, 0, 0, 11590, 5740, 14125, 6560, "Anschrift im Ausland"},
        {23, "1050070101", "E", 8, 316, 0, 2717, 8200, 5252, 9020, ""},
        {46, "4050070412", "G", 4, 316, 0, 11590, 10660, 12857, 11480, ""},
        {50, "4050130701", "N", 9, 0, 2, 12857, 15580, 16660, 16400, ""},
        {52, "1050190201", "C", 999, 0, 0, 5252, 18040, 16660, 18860,
         "(Name, letztbekannte Anschrift und Geburtsdatum dieser Personen, Art des...)"},
        {66, "4050190312", "G", 4, 316, 0, 17927, 20500, 19200, 21320, ""},
        {67, "1050260911", "D", 10, 0, 2, 14125, 23780, 16660, 24190, ""},
        {80, "4050260912", "D", 10, 0, 2, 14125, 26650, 16660, 27060, ""},
        {82, "4050261012", "G", 4, 316, 0, 17927, 26240, 19195, 27060, ""},
        {83, "1050310201", "N", 9, 0, 2, 4527, 820, 7062, 1640, ""},
        {93, "1050320401", "C", 999, 0, 0, 14667, 1640, 15935, 2460, "andere Einkünfte/Bezüge (Art)"},
        {130, "4050320501", "N", 9, 0, 2, 15935, 6560, 18470, 7380, ""},
        {131, "1050390311", "G", 4, 316, 0, 6428, 13120, 7696, 13940, ""},
        {142, "4050440301", "C", 999, 0, 0, 4527, 20500, 13400, 21320,
         "(Name und Anschrift, ggf. Verwandtschaftsverhältnis zum Kind)oder(Anschrift)"},
        {146, "1050480501", "C", 999, 0, 0, 7062, 22960, 15935, 23780,
         "Bei auswärtiger Unterbringung: Anschrift des Kindes"},
        {166, "4050480612", "G", 4, 316, 0, 17202, 25420, 18470, 26240, ""},
    };
    for (const Fall& f : faelle) {
        const quastor::STRUCT_FELD* feld = form->Feld(f.n);
        // Stops the test here, as the checks below would read through a null pointer.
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
    struct BoxFall {
        int n;
        const char* kenn;
        int x, y;
    };
    const BoxFall boxen[] = {{1, "1050130101", 2717, 13940},   {24, "4050130601", 11590, 16400},
                             {32, "1050260801", 12857, 24600}, {56, "4050260801", 12857, 27060},
                             {57, "1050401001", 1992, 9020},   {64, "1050390501", 15935, 13940},
                             {79, "1050450401", 15935, 18860}, {89, "1050620101", 725, 27060}};
    for (const BoxFall& b : boxen) {
        const quastor::STRUCT_BOX* box = form->Box(b.n);
        EXPECT_EQ(box->Kenn, b.kenn) << b.n;
        // x and y are the lower left corner of the square, 508 on a side. Box 1 at 2717,13940 gets
        // Links 2767, Unten 13890 and Oben 13940 - 508 + 50 = 13482.
        EXPECT_EQ(box->Links, b.x + 50) << b.n;
        EXPECT_EQ(-box->Unten, b.y - 50) << b.n;
        EXPECT_EQ(-box->Oben, b.y - 508 + 50) << b.n;
    }
}

TEST_F(AnlageKinderTest, CapacitiesInEffect) {
    std::map<std::string, int> hinweise;
    for (int n = 1; n <= 166; ++n) {
        const quastor::STRUCT_FELD* f = form->Feld(n);
        // Built anew per field, because the limit for C depends on Hinweis: 20 without a hint, 999
        // with one. A type not listed makes at() throw, which fails the test.
        const std::map<std::string, int> erwartet{
            {"C", f->Hinweis.empty() ? 20 : 999}, {"D", 10}, {"E", 8}, {"G", 4}, {"N", 9}};
        EXPECT_EQ(f->Kapazitaet, erwartet.at(f->Typ)) << n;
        if (!f->Hinweis.empty()) {
            ++hinweise[f->Hinweis];
        }
    }
    // The size is checked first, since operator[] would add an entry for a missing hint.
    EXPECT_EQ(hinweise.size(), 8u);
    EXPECT_EQ(hinweise["#Ergebnisfeld#"], 2);
    EXPECT_EQ(hinweise["<QZ_Land_Kinder>"], 4);
    EXPECT_EQ(hinweise["andere Einkünfte/Bezüge (Art)"], 8);
    // The first name takes 20 characters, the country 999.
    const std::string zwanzig(20, 'x');
    // Of 21 characters the last is cut off, and the full field then reports no room.
    form->SetFeldText(3, zwanzig + "y");
    EXPECT_EQ(form->GetFeldText(3), zwanzig);
    EXPECT_FALSE(form->HatFeldPlatz(3));
    form->SetFeldText(7, std::string(500, 'L'));
    EXPECT_EQ(form->GetFeldText(7).size(), 500u);
}

TEST_F(AnlageKinderTest, IdsAreUniqueAndCarryTheChildDigit) {
    std::set<std::string> ids;
    std::map<char, int> kinder;
    for (const auto& f : quastor::kKiFeldTabelle) {
        // One set takes the ids of both tables, so a box that repeats the id of a field fails too.
        EXPECT_TRUE(ids.insert(f.kenn).second) << f.kenn;
        ++kinder[f.kenn[0]];
    }
    for (const auto& b : quastor::kKiBoxTabelle) {
        EXPECT_TRUE(ids.insert(b.kenn).second) << b.kenn;
        ++kinder[b.kenn[0]];
    }
    // 2 header fields + 4 * 41 = 166 fields, and 4 * 22 + 1 = 89 boxes.
    EXPECT_EQ(ids.size(), 166u + 89u);
    // The same fields and boxes for each of the four children; line 62's box belongs to the exemplar.
    EXPECT_EQ(kinder['1'], 41 + 22 + 1);
    EXPECT_EQ(kinder['2'], 41 + 22);
    EXPECT_EQ(kinder['3'], 41 + 22);
    EXPECT_EQ(kinder['4'], 41 + 22);
    EXPECT_EQ(kinder['K'], 2);
}

TEST_F(AnlageKinderTest, IdsOfTheThirdAndFourthChildFindTheirRecords) {
    // "3050..." and "4050..." are beyond 32-bit integers.
    EXPECT_GT(std::int64_t{3050010101}, std::int64_t{INT32_MAX});
    // An id like 2050010101 still fits below 2147483647, so a lookup by way of 32-bit integers
    // would go wrong only from the third child on.
    EXPECT_EQ(Nummer("3050010101"), 13);
    EXPECT_EQ(Nummer("4050480612"), 166);
    EXPECT_EQ(form->FindBoxNummerByKenn("4050450401", form->AnzahlBoxen), 88);
    EXPECT_EQ(Nummer("4050480613"), 0);
}

TEST_F(AnlageKinderTest, CalculatesNothing) {
    // Begins after the two header fields. One character fits even the smallest capacity of 4, so
    // the texts can be compared unshortened afterwards.
    for (int n = 3; n <= 166; ++n) {
        form->SetFeldText(n, "1");
    }
    for (int n = 1; n <= 166; ++n) {
        EXPECT_EQ(form->Berechne(form->GetFeldKenn(n)), 0) << n;
    }
    for (const char* kenn : {"1020380101", "", "4050480612"}) {
        EXPECT_EQ(form->Berechne(kenn), 0) << kenn;
    }
    for (int n = 3; n <= 166; ++n) {
        EXPECT_EQ(form->GetFeldText(n), "1") << n;
    }
    EXPECT_EQ(form->AutoBerechnen(), 0);
    EXPECT_EQ(form->SichereStammdaten(), 0);
    const auto* tabelle = dynamic_cast<const quastor::TabellenFormular*>(form.get());
    ASSERT_NE(tabelle, nullptr);
    EXPECT_TRUE(tabelle->TriggerIds().empty());
}

TEST_F(AnlageKinderTest, TheHeaderNamesBothSurnames) {
    struct Fall {
        const char* nachname;
        const char* ehefrau;
        const char* erwartet;
    };
    // The separator depends on the second name alone: an empty surname still gives " + Beispiel"
    // with its leading blank.
    const Fall faelle[] = {{"Muster", "", "Muster"},
                           {"Muster", "Beispiel", "Muster + Beispiel"},
                           {"", "Beispiel", " + Beispiel"},
                           {"", "", ""}};
    for (const Fall& f : faelle) {
        stamm.Set(quastor::Stamm::Nachname, f.nachname);
        stamm.Set(quastor::Stamm::EhefrauNachname, f.ehefrau);
        // nachname[0] is the null character for an empty name, so those rows also test an empty
        // tax number.
        stamm.Set(quastor::Stamm::Steuernummer, f.nachname[0] ? "12/345/67890" : "");
        // Cleared in each pass, so the check below shows that this call set the flag and not an
        // earlier one.
        form->KopfdatenGefuellt = false;
        EXPECT_EQ(form->FuelleKopfdaten(), 0);
        EXPECT_EQ(form->GetFeldText(1), f.erwartet);
        EXPECT_EQ(form->GetFeldText(2), f.nachname[0] ? "12/345/67890" : "");
        EXPECT_TRUE(form->KopfdatenGefuellt);
    }
}

TEST_F(AnlageKinderTest, HitTestsFindTheRecordsOfTheCurrentPage) {
    EXPECT_EQ(FeldBei(3000, 3700), 3);
    EXPECT_EQ(FeldBei(15000, 6000), 22);
    EXPECT_EQ(FeldBei(4000, 11000), 41);
    EXPECT_EQ(FeldBei(15000, 24000), 67);
    // The row is split at half height: field 67 ends at y 24190, so 24400 falls into the field
    // below it.
    EXPECT_EQ(FeldBei(15000, 24400), 68);
    EXPECT_EQ(FeldBei(2000, 10000), 0); // the child numbers
    EXPECT_EQ(BoxBei(2970, 13700), 1);
    EXPECT_EQ(BoxBei(13100, 26800), 56);
    EXPECT_EQ(BoxBei(4000, 13700), 0);
    form->AktuelleSeite = 1;
    // The point that hit field 3 on page 1 finds nothing here, because the search covers the
    // records of page 2.
    EXPECT_EQ(FeldBei(3000, 3700), 0);
    EXPECT_EQ(FeldBei(5000, 1200), 83);
    EXPECT_EQ(FeldBei(18000, 25800), 166);
    EXPECT_EQ(BoxBei(2200, 8800), 57);
    EXPECT_EQ(BoxBei(1000, 26800), 89);
}

} // namespace
