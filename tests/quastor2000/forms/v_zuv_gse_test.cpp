/*
 * Checks the form made for art 4 without drawing it: its field and box records, the hit tests, the
 * header fields and the absence of calculations. The fixture installs recording services and
 * master data of its own, then creates the form and defines its fields and boxes, so each test
 * starts with an empty form of two pages. Records are numbered from 1 across both pages, and an
 * end value is one past the last record. Some tests read the static tables beside the live
 * records, because a record may hold another capacity than its table row passes.
 */
#include "quastor2000/engine/dienste.h"
#include "quastor2000/engine/globale.h"
#include "quastor2000/engine/stammdaten.h"
#include "quastor2000/forms/formulare.h"
#include "quastor2000/forms/v_zuv_gse.h"
#include "tests/support/recording_services.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using quastor::STRUCT_TABLE;

class AnlageGseTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The services have to be in place before the records are defined, since a message given
        // while defining them must land in dienste, where the first test looks for it.
        quastor::SetzeDienste(&dienste);
        altStamm_ = quastor::AktuelleStammDaten;
        quastor::AktuelleStammDaten = &stamm;
        form = quastor::ErzeugeFormularKlasse(4);
        felderEnde = form->DefiniereFelder();
        boxenEnde = form->DefiniereBoxen();
    }
    // Both globals point to members of this fixture, which are destroyed after TearDown, so they
    // must be redirected here.
    void TearDown() override {
        quastor::AktuelleStammDaten = altStamm_;
        quastor::SetzeDienste(nullptr);
    }

    int Nummer(const std::string& kenn) const { return form->FindFeldNummerByKenn(kenn, form->AnzahlFelder); }

    testing_support::RecordingServices dienste;
    quastor::StammDaten stamm;
    std::unique_ptr<STRUCT_TABLE> form;
    int felderEnde = 0;
    int boxenEnde = 0;

private:
    quastor::StammDaten* altStamm_ = nullptr;
};

TEST_F(AnlageGseTest, DefinesItsRecordsOnTwoPages) {
    ASSERT_NE(dynamic_cast<quastor::V_ZUV_GSE*>(form.get()), nullptr);
    EXPECT_EQ(felderEnde, 104);
    EXPECT_EQ(boxenEnde, 9);
    // Each entry is the number after the last record of its page: page 1 holds fields 1 to 56,
    // page 2 holds 57 to 103. The box ends work alike, with boxes 1 to 5 and 6 to 8.
    EXPECT_EQ(form->FeldEnde, (std::vector<int>{57, 104}));
    EXPECT_EQ(form->BoxEnde, (std::vector<int>{6, 9}));
    EXPECT_EQ(form->AnzahlFelder, 104);
    EXPECT_EQ(form->AnzahlBoxen, 9);
    EXPECT_EQ(form->Seiten, 2);
    EXPECT_EQ(form->AktuelleSeite, 0);
    EXPECT_TRUE(dienste.messages.empty()) << "no page end beyond the catalog's counts";
    EXPECT_EQ(form->GetErstesFeldDerSeite(), 1);
    EXPECT_EQ(form->GetLetztesFeldDerSeite(), 56);
    EXPECT_EQ(form->GetLetzteBoxDerSeite(), 5);
    // From here on the first and last records must be those of page 2, as these getters follow the
    // current page while the numbering runs on.
    form->NextSeite();
    EXPECT_EQ(form->GetErstesFeldDerSeite(), 57);
    EXPECT_EQ(form->GetLetztesFeldDerSeite(), 103);
    EXPECT_EQ(form->GetErsteBoxDerSeite(), 6);
    EXPECT_EQ(form->GetLetzteBoxDerSeite(), 8);
    // A new exemplar: every field empty, every box clear.
    for (int n = 1; n <= 103; ++n) {
        EXPECT_TRUE(form->IsFeldLeer(n)) << n;
        EXPECT_FALSE(form->GetFeldKenn(n).empty()) << n;
    }
    for (int b = 1; b <= 8; ++b) {
        EXPECT_EQ(form->GetBoxWert(b), 0) << b;
    }
}

TEST_F(AnlageGseTest, SampledRecords) {
    struct Fall {
        int n;
        const char* kenn;
        const char* typ;
        int kapazitaet;
        int ausrichtung;
        int links, oben, rechts, unten;
        const char* hinweis;
    };
    // The rows give y as a positive distance down the page. The alignment is listed for each row
    // because it does not follow from the type: record 97 is a "U" field with 2, record 98 one
    // with 6.
    const Fall faelle[] = {
        {1, "GSE_NaName", "C", 999, 0, 1450, 200, 8450, 1020, "#Ergebnisfeld#"},
        {2, "GSE_VoName", "C", 999, 0, 1450, 820, 8450, 1640, "#Ergebnisfeld#"},
        {3, "GSE_St.Nr.", "C", 999, 0, 1450, 1640, 8450, 2460, "#Ergebnisfeld#"},
        {4, "1080030101", "C", 999, 0, 1450, 4920, 11590, 5740,
         "als Einzelunternehmer/ der Gesellschaft (Art des Gewerbes, ...)"},
        {16, "1080070101", "C", 999, 0, 1703, 8200, 11590, 9020,
         "Zeile 7: als Mitunternehmer (Gesellschaft, Finanzamt, Steuernummer)"},
        {28, "1080190101", "N", 9, 2, 11590, 11480, 14125, 12300, ""},
        {30, "1080130101", "N", 9, 2, 11590, 14760, 14125, 15580, ""},
        {38, "1080200101", "C", 999, 0, 1450, 18860, 11590, 19680,
         "Zuzurechn. Einkommen d. Organges. (Gesellschaft, Finanzamt, Steuer-Nr.)"},
        {46, "1080240201", "N", 9, 2, 10322, 22140, 12857, 22960, ""},
        {50, "1080250701", "N", 9, 2, 14125, 22960, 16660, 23780, ""},
        {53, "1080270301", "U", 2, 6, 15392, 24600, 16660, 25420, ""},
        {54, "1080280301", "N", 6, 2, 14125, 25420, 16153, 26240, ""},
        {56, "1080290201", "N", 6, 2, 12857, 26240, 16153, 27060, ""},
        {57, "1080310101", "C", 40, 0, 725, 2460, 10865, 3280, ""},
        {73, "1080390501", "C", 40, 0, 725, 9020, 10865, 9840, ""},
        {76, "1080390101", "C", 40, 0, 725, 9840, 10865, 10660, ""},
        {88, "1080490101", "N", 9, 2, 10865, 18860, 13400, 19680, ""},
        {94, "1080530101", "C", 999, 0, 725, 21320, 8330, 22140,
         "Aufwandsentschädigung aus der Tätigkeit als"},
        {97, "1080530401", "U", 2, 2, 14667, 21320, 15935, 22140, ""},
        {98, "1080550101", "U", 2, 6, 8330, 22140, 9597, 22960, ""},
        {101, "1080560301", "N", 6, 2, 13400, 22960, 15428, 23780, ""},
        {103, "1080570201", "N", 6, 2, 12132, 23780, 15428, 24600, ""},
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
        // The records hold y with the opposite sign, so top and bottom are negated before they are
        // compared.
        EXPECT_EQ(-feld->Oben, f.oben) << f.n;
        EXPECT_EQ(feld->Rechts, f.rechts) << f.n;
        EXPECT_EQ(-feld->Unten, f.unten) << f.n;
        EXPECT_EQ(feld->Hinweis, f.hinweis) << f.n;
    }
    struct BoxFall {
        int b;
        const char* kenn;
        int x, y;
    };
    const BoxFall boxen[] = {{1, "1080160101", 1450, 18040},
                             {4, "1080280101", 5252, 26240},
                             {5, "1080280201", 7787, 26240},
                             {6, "1080470101", 725, 18040},
                             {8, "1080560201", 7062, 23780}};
    for (const BoxFall& f : boxen) {
        const quastor::STRUCT_BOX* box = form->Box(f.b);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->Kenn, f.kenn) << f.b;
        // The row gives the left and bottom edge of a square with sides of 508, and the record
        // lies 50 inside it on each side. Box 1 at 1450, 18040 thus runs from 1500 to 1908 across
        // and from 17582 to 17990 down.
        EXPECT_EQ(box->Links, f.x + 50) << f.b;
        EXPECT_EQ(box->Rechts, f.x + 508 - 50) << f.b;
        EXPECT_EQ(-box->Oben, f.y - 508 + 50) << f.b;
        EXPECT_EQ(-box->Unten, f.y - 50) << f.b;
    }
}

// The capacity in effect where the one passed differs: the header and prompt fields pass 25, 15
// and 300 and hold 999, the whole-DM fields pass 0 and hold 9.
TEST_F(AnlageGseTest, CapacitiesInEffect) {
    const std::pair<int, int> erwartet[] = {{1, 999}, {3, 999}, {4, 999}, {94, 999}, {5, 9},
                                            {103, 6}, {51, 2},  {100, 2}, {57, 40},  {83, 9}};
    for (const auto& [n, kapazitaet] : erwartet) {
        EXPECT_EQ(form->Feld(n)->Kapazitaet, kapazitaet) << n;
    }
    // The table counts from 0 and the records from 1, so entry 0 belongs to record 1 and entry 4
    // to record 5. Record 5 passes 0 here and holds 9 above.
    EXPECT_EQ(quastor::kGseFeldTabelle[0].kapazitaet, 25);
    EXPECT_EQ(quastor::kGseFeldTabelle[2].kapazitaet, 15);
    EXPECT_EQ(quastor::kGseFeldTabelle[3].kapazitaet, 300);
    EXPECT_EQ(quastor::kGseFeldTabelle[4].kapazitaet, 0);
    std::map<std::string, int> nachArt; // type and capacity -> count
    int mitHinweis = 0;
    for (int n = 1; n <= 103; ++n) {
        const quastor::STRUCT_FELD* f = form->Feld(n);
        // The key joins type and capacity, so an "N" field holding 9 is counted under "N9". The
        // five expected counts add up to 103, which leaves no record unaccounted for.
        ++nachArt[f->Typ + std::to_string(f->Kapazitaet)];
        mitHinweis += f->Hinweis.empty() ? 0 : 1;
        EXPECT_EQ(f->Raster, 0) << n;
    }
    EXPECT_EQ(nachArt,
              (std::map<std::string, int>{{"C40", 13}, {"C999", 13}, {"N6", 6}, {"N9", 64}, {"U2", 7}}));
    EXPECT_EQ(mitHinweis, 13);
}

// Every record fills one printed line of its page (page 1 lines from y 3280, page 2 from y 1640),
// and 32 ids name another line than the one they stand on.
TEST_F(AnlageGseTest, RecordsStandOnTheirLines) {
    int andereZeile = 0;
    // Starts after the three header records. They do not stand on the line grid, and their ids
    // have no digits where the line number is read below, so std::stoi would throw.
    for (int n = 4; n <= 103; ++n) {
        const quastor::STRUCT_FELD* f = form->Feld(n);
        const int oben = -f->Oben;
        EXPECT_EQ(-f->Unten - oben, 820) << n;
        EXPECT_EQ(oben % 820, 0) << n;
        const int zeile = n <= 56 ? oben / 820 - 3 : oben / 820 + 28;
        EXPECT_TRUE(n <= 56 ? zeile >= 3 && zeile <= 29 : zeile >= 31 && zeile <= 57) << n;
        EXPECT_LE(f->Rechts, n <= 56 ? 16660 : 15935) << n;
        EXPECT_GE(f->Links, n <= 56 ? 1450 : 725) << n;
        andereZeile += std::stoi(f->Kenn.substr(3, 3)) != zeile ? 1 : 0;
    }
    EXPECT_EQ(andereZeile, 32);
}

TEST_F(AnlageGseTest, IdsAreUniqueAndBelongToTheForm) {
    std::set<std::string> ids;
    // Fields and boxes go into one set, so an id used for both a field and a box is caught as
    // well.
    for (const auto& f : quastor::kGseFeldTabelle) {
        EXPECT_TRUE(ids.insert(f.kenn).second) << f.kenn;
    }
    for (const auto& b : quastor::kGseBoxTabelle) {
        EXPECT_TRUE(ids.insert(b.kenn).second) << b.kenn;
    }
    EXPECT_EQ(ids.size(), 103u + 8u);
    for (const std::string& kenn : ids) {
        // The header ids begin with "GSE_" and are left out; the others must have ten characters
        // and begin with 108.
        if (kenn.rfind("GSE_", 0) != 0) {
            EXPECT_EQ(kenn.size(), 10u) << kenn;
            EXPECT_EQ(kenn.rfind("108", 0), 0u) << kenn;
        }
    }
}

TEST_F(AnlageGseTest, HitTestsFindTheRecordsOfTheCurrentPage) {
    // The integer division drops less than one pixel, about 21 page units, so the sample points
    // must not lie that close to a cell border. x 3000 becomes 141 and y 600 becomes 28.
    auto px = [](int v) { return v * 47 / 1000; }; // page pixels at zoom 1000
    struct Fall {
        int seite, x, y, feld, box;
    };
    const Fall faelle[] = {
        {0, 3000, 600, 1, 0}, // the header: the first of the overlapping records
        {0, 3000, 1300, 2, 0},  {0, 3000, 2000, 3, 0},    {0, 5000, 5300, 4, 0},
        {0, 1600, 7800, 0, 0}, // before the field of line 6, where "1." stands
        {0, 12000, 5300, 5, 0}, {0, 15000, 5300, 6, 0},   {0, 8000, 26650, 55, 0},
        {0, 1700, 17800, 0, 1}, {0, 5500, 26000, 0, 4},   {0, 8000, 26000, 0, 5},
        {0, 14000, 3600, 0, 0}, // the column headings
        {1, 5000, 2900, 57, 0}, {1, 14000, 19300, 89, 0}, {1, 15000, 21700, 97, 0},
        {1, 1000, 17800, 0, 6}, {1, 4800, 23500, 0, 7},   {1, 5000, 5300, 62, 0}, // line 34
    };
    for (const Fall& f : faelle) {
        // The hit test looks at the current page alone: the point 5000, 5300 finds record 4 on
        // page 1 and record 62 on page 2.
        form->AktuelleSeite = f.seite;
        EXPECT_EQ(form->FindFeldByPoint(px(f.x), px(f.y)), f.feld) << f.seite << " " << f.x << "," << f.y;
        EXPECT_EQ(form->FindBoxByPoint(px(f.x), px(f.y)), f.box) << f.seite << " " << f.x << "," << f.y;
    }
}

TEST_F(AnlageGseTest, TheHeaderHoldsBothSurnamesAndTheTaxNumber) {
    stamm.Set(quastor::Stamm::Nachname, "Müller");
    stamm.Set(quastor::Stamm::Vorname, "Jürgen");
    stamm.Set(quastor::Stamm::EhefrauNachname, "Schmidt-Müller");
    stamm.Set(quastor::Stamm::EhefrauVorname, "Anna");
    stamm.Set(quastor::Stamm::Steuernummer, "21/815/08150");
    EXPECT_FALSE(form->KopfdatenGefuellt);
    EXPECT_EQ(form->FuelleKopfdaten(), 0);
    EXPECT_TRUE(form->KopfdatenGefuellt);
    EXPECT_EQ(form->GetFeldText(1), "Müller");
    // Despite its id GSE_VoName, field 2 receives the wife's surname. The two first names set
    // above appear in none of the three fields.
    EXPECT_EQ(form->GetFeldText(2), "Schmidt-Müller");
    EXPECT_EQ(form->GetFeldText(3), "21/815/08150");
    // Every call fills anew; empty master data leave empty fields.
    stamm = quastor::StammDaten();
    form->FuelleKopfdaten();
    // The assignment above replaced the contents of stamm, not the object, so the global pointer
    // still leads to it and the second filling reads the emptied data.
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(form->GetFeldText(n), "") << n;
    }
    // With empty header fields this returns 0 and leaves the surname in the master data empty.
    EXPECT_EQ(form->SichereStammdaten(), 0);
    EXPECT_EQ(stamm.Nachname(), "");
}

TEST_F(AnlageGseTest, CalculatesNothing) {
    // Each field gets its own number as text, so a value that was changed or moved shows up in the
    // last loop. SetFeldTextLang does not cut to the capacity: record 100 holds 2 characters by
    // its capacity and still has to return "100".
    for (int n = 4; n <= 103; ++n) {
        form->SetFeldTextLang(n, std::to_string(n));
    }
    std::vector<std::string> kennungen;
    for (const auto& f : quastor::kGseFeldTabelle) {
        kennungen.push_back(f.kenn);
    }
    // Ids of other forms, an empty one and one without digits must be ignored like the form's own.
    // 1030040101 starts a recalculation in the KAP.
    for (const char* fremd : {"1030040101", "1010680101", "", "abc"}) {
        kennungen.push_back(fremd);
    }
    for (const std::string& kenn : kennungen) {
        EXPECT_EQ(form->Berechne(kenn), 0) << kenn;
    }
    EXPECT_EQ(form->AutoBerechnen(), 0);
    for (int n = 4; n <= 103; ++n) {
        EXPECT_EQ(form->GetFeldText(n), std::to_string(n)) << n;
    }
    // The trigger list belongs to the class TabellenFormular, not to the interface the factory
    // returns, hence the cast. An empty list agrees with the zero results above.
    const auto* tabelle = dynamic_cast<const quastor::TabellenFormular*>(form.get());
    ASSERT_NE(tabelle, nullptr);
    EXPECT_TRUE(tabelle->TriggerIds().empty());
}

} // namespace
