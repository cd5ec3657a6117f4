/*
 * Checks the main form's data side: the class made for its kind, its field and box tables, hit
 * tests, the nine formulas and the exchange with the master data. The fixture creates the form
 * through the factory, points the global master-data pointer at an empty object of its own,
 * defines the records and fills the header. Tests then address fields by id or by record number.
 * Records 1 to 37 form page 1 and, except record 2, travel to the master data and back.
 */
#include "quastor2000/engine/globale.h"
#include "quastor2000/engine/stammdaten.h"
#include "quastor2000/forms/formulare.h"
#include "quastor2000/forms/v_zuv_1a.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using quastor::STRUCT_TABLE;

class MantelbogenTest : public ::testing::Test {
protected:
    // The order counts: the pointer must be set and the records defined before FuelleKopfdaten,
    // which reads the one and writes into the other.
    void SetUp() override {
        altStamm_ = quastor::AktuelleStammDaten;
        quastor::AktuelleStammDaten = &stamm;
        form = quastor::ErzeugeFormularKlasse(0);
        felderEnde = form->DefiniereFelder();
        boxenEnde = form->DefiniereBoxen();
        form->FuelleKopfdaten();
    }
    // Runs before stamm is destroyed, so the global does not keep pointing at it. It also undoes a
    // test that set the pointer to null.
    void TearDown() override { quastor::AktuelleStammDaten = altStamm_; }

    int Nummer(const char* kenn) const { return form->FindFeldNummerByKenn(kenn, form->AnzahlFelder); }
    void Setze(const char* kenn, const std::string& text) { form->SetFeldTextLang(Nummer(kenn), text); }
    std::string Text(const char* kenn) const { return form->GetFeldText(Nummer(kenn)); }

    // The field of the current page under a point given in page pixels at zoom 1000, strictly
    // inside its rectangle; 0 for none.
    int FeldBeiPunkt(int px, int py) const {
        // A first record of 0 ends the loop at once through n > 0. Edges are scaled with the same
        // truncating division as the test points, and the stored vertical edges are negated back.
        // A point on an edge shared by two fields hits neither.
        for (int n = form->GetErstesFeldDerSeite(); n > 0 && n <= form->GetLetztesFeldDerSeite(); ++n) {
            const quastor::STRUCT_FELD* f = form->Feld(n);
            if (f != nullptr && !f->Kenn.empty() && px > f->Links * 47 / 1000 && px < f->Rechts * 47 / 1000 &&
                py > -f->Oben * 47 / 1000 && py < -f->Unten * 47 / 1000) {
                return n;
            }
        }
        return 0;
    }
    int BoxBeiPunkt(int px, int py) const {
        for (int n = form->GetErsteBoxDerSeite(); n > 0 && n <= form->GetLetzteBoxDerSeite(); ++n) {
            const quastor::STRUCT_BOX* b = form->Box(n);
            // The record's edges lie 50 units inside the printed square, so a point near the
            // square's border finds no box.
            if (b != nullptr && !b->Kenn.empty() && px > b->Links * 47 / 1000 && px < b->Rechts * 47 / 1000 &&
                py > -b->Oben * 47 / 1000 && py < -b->Unten * 47 / 1000) {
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

// The main form is itself a table form, so for the other kinds the cast to TabellenFormular alone
// would not prove that they are not the main form.
TEST_F(MantelbogenTest, TheFactoryMakesTheFormClassOfEveryKind) {
    EXPECT_NE(dynamic_cast<quastor::V_ZUV_1A*>(form.get()), nullptr);
    for (int art = 1; art < 15; ++art) {
        const auto anlage = quastor::ErzeugeFormularKlasse(art);
        EXPECT_EQ(dynamic_cast<quastor::V_ZUV_1A*>(anlage.get()), nullptr) << art;
        EXPECT_NE(dynamic_cast<quastor::TabellenFormular*>(anlage.get()), nullptr) << art;
        EXPECT_EQ(anlage->Art, art);
    }
    EXPECT_EQ(quastor::ErzeugeFormularKlasse(15)->Art, 15); // the end row: a plain form
    // After registration the general creation function must deliver the same class.
    quastor::RegistriereFormulare();
    EXPECT_NE(dynamic_cast<quastor::V_ZUV_1A*>(quastor::ErzeugeFormularObjekt(0).get()), nullptr);
    // The factory is global; clearing it keeps the registration from reaching other tests.
    quastor::SetzeFormularFabrik(nullptr);
}

TEST_F(MantelbogenTest, DefinesItsRecordsPageByPage) {
    EXPECT_EQ(felderEnde, 158);
    EXPECT_EQ(boxenEnde, 59);
    // Ends are the first number after a page, so the pages hold records 1 to 37, 38 to 50, 51 to
    // 106 and 107 to 157. For the boxes that means 10, 19, 3 and 26.
    EXPECT_EQ(form->FeldEnde, (std::vector<int>{38, 51, 107, 158}));
    EXPECT_EQ(form->BoxEnde, (std::vector<int>{11, 30, 33, 59}));
    EXPECT_EQ(form->AktuelleSeite, 0);
    EXPECT_EQ(form->AnzahlFelder, 158);
    EXPECT_EQ(form->AnzahlBoxen, 60);
    for (int n = 1; n <= 157; ++n) {
        EXPECT_EQ(form->GetFeldKenn(n).size(), 10u) << n;
    }
    for (int n = 1; n <= 58; ++n) {
        EXPECT_EQ(form->GetBoxKenn(n).size(), 10u) << n;
    }
    // The records after the last defined one stay empty.
    EXPECT_EQ(form->GetFeldKenn(158), "");
    EXPECT_EQ(form->GetBoxKenn(59), "");
    EXPECT_EQ(form->GetBoxKenn(60), "");
    // Unused slots have an empty id, yet a search for the empty id must not return one of them.
    EXPECT_EQ(form->FindFeldNummerByKenn("", form->AnzahlFelder), 0);
}

TEST_F(MantelbogenTest, SpotChecksOfTheTable) {
    struct Fall {
        int n;
        const char* kenn;
        const char* typ;
        int kapazitaet;
        int raster;
        int links, oben, rechts, unten;
    };
    // Records with a raster are as wide as their cells: record 8 spans 7546 - 3482 = 4064 = 8 x
    // 508, matching its capacity of 8. Record 2 has no width or height and holds text without ever
    // being hit.
    const Fall faelle[] = {
        {1, "1010000401", "C", 999, 0, 1450, 3280, 14150, 4100},
        {2, "1010000501", "C", 999, 0, 1450, 4100, 1450, 4100},
        {8, "1010040101", "E", 8, 508, 3482, 7380, 7546, 8200},
        {27, "1010160201", "C", 21, 508, 3482, 17220, 14150, 18040},
        {35, "1010280101", "C", 15, 0, 15166, 24600, 19200, 25420},
        {48, "1010500112", "G", 4, 316, 8330, 18040, 9597, 18860},
        {58, "1010680301", "U", 0, 0, 14125, 4920, 16660, 5740},
        {70, "1010730301", "U", 2, 508, 14885, 9020, 15899, 9840},
        {118, "1011010101", "C", 999, 0, 725, 5070, 5795, 5890},
        {124, "1011040101", "C", 100, 0, 725, 7380, 15935, 8200},
        {157, "1011180301", "N", 9, 0, 10865, 19680, 15935, 20500},
    };
    for (const Fall& f : faelle) {
        const quastor::STRUCT_FELD* feld = form->Feld(f.n);
        ASSERT_NE(feld, nullptr);
        EXPECT_EQ(feld->Kenn, f.kenn) << f.n;
        EXPECT_EQ(feld->Typ, f.typ) << f.n;
        EXPECT_EQ(feld->Kapazitaet, f.kapazitaet) << f.n;
        EXPECT_EQ(feld->Raster, f.raster) << f.n;
        EXPECT_EQ(feld->Links, f.links) << f.n;
        EXPECT_EQ(-feld->Oben, f.oben) << f.n;
        EXPECT_EQ(feld->Rechts, f.rechts) << f.n;
        EXPECT_EQ(-feld->Unten, f.unten) << f.n;
    }
    const quastor::STRUCT_BOX* box = form->Box(33);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Kenn, "1010950101");
    // This box has the smaller side of 406. Its bottom edge at 420 puts the top at 14, and the
    // inset of 50 gives 64 to 370.
    EXPECT_EQ(box->Links, 10865 + 50);
    EXPECT_EQ(-box->Unten, 420 - 50);
    EXPECT_EQ(-box->Oben, 420 - 406 + 50);
}

TEST_F(MantelbogenTest, CapacitiesInEffect) {
    // Result fields keep a capacity of 0 because they have a hint; without one, a numeric field
    // listed with 0 would get 9.
    for (int n : {58, 61, 64, 67, 80, 95, 98, 101, 104}) {
        EXPECT_EQ(form->Feld(n)->Kapazitaet, 0) << n;
        EXPECT_EQ(form->GetFeldHinweis(n), "#Ergebnisfeld#") << n;
    }
    EXPECT_EQ(form->Feld(38)->Kapazitaet, 2);
    for (int n : {39, 40, 41}) {
        EXPECT_EQ(form->Feld(n)->Kapazitaet, 1) << n;
    }
    int freieTexte = 0;
    for (int n = 1; n <= 157; ++n) {
        const std::string hinweis = form->Feld(n)->Hinweis;
        // Leaves the hints that count as free text: those in angle brackets, the religion and the
        // result marker are excluded.
        if (!hinweis.empty() && hinweis[0] != '<' && hinweis != "Religion" && hinweis != "#Ergebnisfeld#") {
            EXPECT_EQ(form->Feld(n)->Kapazitaet, 999) << n;
            ++freieTexte;
        }
    }
    // The count makes sure the loop did not pass merely because the condition let nothing through.
    EXPECT_EQ(freieTexte, 21);
    EXPECT_EQ(form->GetFeldHinweis(9), "Religion");
    EXPECT_EQ(form->GetFeldHinweis(118), "<QZ_HH_Grund>");
    EXPECT_EQ(form->GetFeldHinweis(120), "<QZ_HH_für_wen>");
    EXPECT_EQ(form->GetFeldHinweis(128), "<QZ_Land>");
}

// Fields and boxes share one set of ids, since lookups and formulas go by id alone and a duplicate
// would make the match ambiguous. The tables are read directly, without the fixture's records.
TEST_F(MantelbogenTest, IdsAreUniqueAcrossFieldsAndBoxes) {
    std::set<std::string> ids;
    for (const auto& f : quastor::kMantelFeldTabelle) {
        EXPECT_TRUE(ids.insert(f.kenn).second) << f.kenn;
    }
    for (const auto& b : quastor::kMantelBoxTabelle) {
        EXPECT_TRUE(ids.insert(b.kenn).second) << b.kenn;
    }
    EXPECT_EQ(ids.size(), 157u + 58u);
    for (const auto& formel : quastor::kMantelFormeln) {
        EXPECT_GT(Nummer(formel.ziel), 0) << formel.ziel;
        for (const char* operand : formel.operanden) {
            // Skips the minus sign of a subtracted operand. An id that is missing from the form
            // does not make a recalculation fail, so a typing error in the formula table would
            // show up here first.
            EXPECT_GT(Nummer(operand[0] == '-' ? operand + 1 : operand), 0) << operand;
        }
    }
}

// The 27 operands and results of the nine formulas, as the printed form's recalculation names them.
const char* const kMantelTrigger[] = {
    "1010680101", "1010680201", "1010680301", "1010690101", "1010690201", "1010690301", "1010700101",
    "1010700201", "1010700301", "1010710101", "1010710201", "1010710301", "1010790201", "1010790301",
    "1010790401", "1010850101", "1010850201", "1010850301", "1010860101", "1010860201", "1010860301",
    "1010870101", "1010870201", "1010870301", "1010880101", "1010880201", "1010880301",
};

TEST_F(MantelbogenTest, TheTriggersAreTheOperandsAndResults) {
    const auto* tabelle = dynamic_cast<const quastor::TabellenFormular*>(form.get());
    ASSERT_NE(tabelle, nullptr);
    const std::vector<std::string> ids = tabelle->TriggerIds();
    // Nine formulas with two operands and one result make 27 ids. Comparing sets ignores repeats,
    // so the length is checked separately.
    EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()),
              std::set<std::string>(std::begin(kMantelTrigger), std::end(kMantelTrigger)));
    EXPECT_EQ(ids.size(), 27u);
}

TEST_F(MantelbogenTest, HitTestsFindTheRecordsOfTheCurrentPage) {
    // Page pixels at zoom 1000: page unit × 47 / 1000.
    auto px = [](int v) { return v * 47 / 1000; };
    // The point is the corner of record 2 itself, which a strict comparison with equal edges
    // cannot match.
    EXPECT_EQ(FeldBeiPunkt(px(1450), px(4100)), 0); // record 2 has no area
    // 5000 and 3700 become pixels 235 and 173, inside record 1, which runs from 68 to 665 and from
    // 154 to 192.
    EXPECT_EQ(FeldBeiPunkt(px(5000), px(3700)), 1);
    EXPECT_EQ(FeldBeiPunkt(px(3000), px(4500)), 3);
    EXPECT_EQ(FeldBeiPunkt(px(16000), px(24000)), 33);
    EXPECT_EQ(FeldBeiPunkt(px(10000), px(15000)), 0); // the grey spouses band
    EXPECT_EQ(BoxBeiPunkt(px(1700), px(2200)), 1);
    EXPECT_EQ(BoxBeiPunkt(px(13130), px(14500)), 9);
    EXPECT_EQ(BoxBeiPunkt(px(5000), px(2200)), 0);
    form->AktuelleSeite = 1;
    EXPECT_EQ(FeldBeiPunkt(px(10200), px(6100)), 38);
    EXPECT_EQ(FeldBeiPunkt(px(5000), px(3700)), 0); // a page-1 point finds nothing on page 2
    EXPECT_EQ(BoxBeiPunkt(px(6050), px(1400)), 11);
    form->AktuelleSeite = 3;
    EXPECT_EQ(FeldBeiPunkt(px(8000), px(5500)), 119);
    // 11070 and 220 become pixels 520 and 10; the box starts at 513 and reaches from 3 to 17
    // vertically.
    EXPECT_EQ(BoxBeiPunkt(px(11070), px(220)), 33);
}

TEST_F(MantelbogenTest, RecalculationFollowsTheFormulas) {
    struct Fall {
        const char* name;
        const char* a;
        const char* b;
        const char* ziel;
        std::string wertA;
        std::string wertB;
        std::string ergebnis;
    };
    // 200 - 500 is kept at 0, while the signed sum may fall to -200. Operands that are both 0
    // leave the result empty, but 100 and -100 cancel to a written "0". Dots and blanks between
    // thousands are dropped, so "1.000" and "2 500" give 3500.
    const Fall faelle[] = {
        {"paid less refunded", "1010690101", "1010690201", "1010690301", "500", "200", "300"},
        {"refunds above payments", "1010690101", "1010690201", "1010690301", "200", "500", "0"},
        {"both empty", "1010690101", "1010690201", "1010690301", "", "", ""},
        {"both zero", "1010680101", "1010680201", "1010680301", "0", "0", ""},
        {"thousands dot", "1010790201", "1010790301", "1010790401", "1.234", "", "1234"},
        {"donations", "1010850101", "1010850201", "1010850301", "100", "", "100"},
        {"donations cancel", "1010860101", "1010860201", "1010860301", "100", "-100", "0"},
        {"signed sum", "1010870101", "1010870201", "1010870301", "-300", "100", "-200"},
        {"sum of two", "1010880101", "1010880201", "1010880301", "1.000", "2 500", "3500"},
    };
    for (const Fall& f : faelle) {
        Setze(f.a, f.wertA);
        Setze(f.b, f.wertB);
        // A stale text in the result proves that it was rewritten, even where the expected result
        // is empty. The cases share one form, so each sets its own operands first.
        Setze(f.ziel, "alt");
        EXPECT_TRUE(form->Berechne(f.a)) << f.name;
        EXPECT_EQ(Text(f.ziel), f.ergebnis) << f.name;
    }
}

TEST_F(MantelbogenTest, EveryTriggerRecomputesAllNineResults) {
    Setze("1010700101", "70");
    Setze("1010880101", "5");
    for (const char* trigger : kMantelTrigger) {
        // Cleared in every round; otherwise the results of the previous trigger would satisfy the
        // check.
        Setze("1010700301", "");
        Setze("1010880301", "");
        EXPECT_TRUE(form->Berechne(trigger)) << trigger;
        EXPECT_EQ(Text("1010700301"), "70") << trigger;
        EXPECT_EQ(Text("1010880301"), "5") << trigger;
    }
}

TEST_F(MantelbogenTest, ANonTriggerChangesNothing) {
    Setze("1010690101", "500");
    Setze("1010690301", "alt");
    // Includes a header field, malformed ids and "1010690401", which differs from a real trigger
    // only in its last digits.
    for (const char* kenn : {"1010670101", "1010000401", "", "abc", "1010690401"}) {
        EXPECT_FALSE(form->Berechne(kenn)) << kenn;
    }
    EXPECT_EQ(Text("1010690301"), "alt");
    // The automatic recalculation reports 0 for this form and leaves the old result as well.
    EXPECT_EQ(form->AutoBerechnen(), 0);
    EXPECT_EQ(Text("1010690301"), "alt");
}

// A text of n characters, not all of them one byte.
std::string Voll(int n, char c) {
    std::string s;
    for (int i = 0; i < n; ++i) {
        // Places a multi-byte character at positions 3, 10, 17 and so on. A text of 8 characters
        // is then 9 bytes long in UTF-8, so cutting at the capacity in bytes would lose its end.
        s += (i % 7 == 3) ? std::string("ß") : std::string(1, c);
    }
    return s;
}

TEST_F(MantelbogenTest, FullLengthMasterDataSurviveLeavingAndReturning) {
    // One element more than the last number, so that index and record number agree; element 0
    // stays unused.
    std::vector<std::string> erwartet(38);
    for (int n = 1; n <= 37; ++n) {
        if (n == 2) {
            continue;
        }
        // The letter changes with the record number, so values swapped between neighbouring fields
        // are noticed.
        erwartet[static_cast<std::size_t>(n)] =
            Voll(form->Feld(n)->Kapazitaet, static_cast<char>('A' + n % 26));
        form->SetFeldText(n, erwartet[static_cast<std::size_t>(n)]);
        ASSERT_EQ(form->GetFeldText(n), erwartet[static_cast<std::size_t>(n)]) << n;
    }
    // Record 2 has no counterpart in the master data: its text is not saved, and it must still be
    // empty after the refill.
    form->SetFeldText(2, "zweite Form");
    EXPECT_EQ(form->SichereStammdaten(), 0);
    EXPECT_EQ(stamm.Finanzamt(), erwartet[1]);
    EXPECT_EQ(stamm.Steuernummer(), erwartet[3]);
    EXPECT_EQ(stamm.KontoinhaberName(), erwartet[27]);
    EXPECT_EQ(stamm.SteuerBeraterInfo2(), erwartet[35]);
    // Clearing the fields leaves the master data as the only source for the values expected below.
    for (int n = 1; n <= 37; ++n) {
        form->LoescheFeldText(n);
    }
    EXPECT_EQ(form->FuelleKopfdaten(), 0);
    for (int n = 1; n <= 37; ++n) {
        EXPECT_EQ(form->GetFeldText(n), n == 2 ? "" : erwartet[static_cast<std::size_t>(n)]) << n;
    }
    // Unlike the form built purely from tables, this one does not set the flag after filling.
    EXPECT_FALSE(form->KopfdatenGefuellt);
}

TEST_F(MantelbogenTest, FillingFromEmptyMasterDataEmptiesThePersonalFields) {
    for (int n = 1; n <= 40; ++n) {
        form->SetFeldText(n, "x");
    }
    // The master data are empty here, and empty values overwrite as well: the 36 personal fields
    // lose their "x", while record 2 and record 38 on the next page keep theirs.
    form->FuelleKopfdaten();
    for (int n = 1; n <= 37; ++n) {
        EXPECT_EQ(form->GetFeldText(n), n == 2 ? "x" : "") << n;
    }
    EXPECT_EQ(form->GetFeldText(38), "x");
}

TEST_F(MantelbogenTest, WithoutMasterDataTheExchangeDoesNothing) {
    // With no master data, saving and filling both report 0 and leave the fields as they are,
    // rather than emptying them.
    quastor::AktuelleStammDaten = nullptr;
    form->SetFeldText(6, "Muster");
    EXPECT_EQ(form->SichereStammdaten(), 0);
    EXPECT_EQ(form->FuelleKopfdaten(), 0);
    EXPECT_EQ(form->GetFeldText(6), "Muster");
}

} // namespace
