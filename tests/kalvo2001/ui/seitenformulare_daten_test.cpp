/*
 * Checks the static description of the page forms: which pages exist, which components each one
 * has, and how every component is set up. Most tests walk Seitenformulare() or pick a page with
 * FindeSeitenformular(), then compare names, order, formats and flags with tables written out
 * here. Pages that repeat another page under changed digits are compared component by component
 * with their model. Two tests parse short field lists directly, and the last two run the
 * descriptions through a Projekt with a fake main window, once to register each page and once to
 * take over a text in the previous year's format.
 */
#include "kalvo2001/ui/seitenformulare_daten.h"

#include "tests/kalvo2001/ui/erwartete_felder.h"

#include "kalvo2001/data/berechnung_tabellen.h"
#include "kalvo2001/data/define.h"
#include "kalvo2001/data/projekt.h"
#include "kalvo2001/data/uebernahme_tabellen.h"
#include "tests/support/fake_hauptfenster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace kalvo {
namespace {

// Row i has to describe element i of Seitenformulare(), because the count test compares by index.
// Rows run by formular and then by seite, both from 0. In form 1 the pages S21 to S71 sit at 2 to
// 7, the next six, S22 to S72, at 8 to 13, and so on up to 25.
struct Golden {
    const char* klasse;
    int formular;
    int seite;
    int anzahl;
};

// Every page form with its number of field components.
const Golden kGolden[] = {
    {"TfrmEST1A_S1", 0, 0, 48},     {"TfrmEST1A_S2", 0, 1, 34},    {"TfrmEST1A_S3", 0, 2, 60},
    {"TfrmEST1A_S4", 0, 3, 77},     {"TfrmKINDER_S1", 1, 0, 140},  {"TfrmKINDER_S2", 1, 1, 93},
    {"TfrmKINDER_S21", 1, 2, 73},   {"TfrmKINDER_S31", 1, 3, 37},  {"TfrmKINDER_S41", 1, 4, 19},
    {"TfrmKINDER_S51", 1, 5, 101},  {"TfrmKINDER_S61", 1, 6, 67},  {"TfrmKINDER_S71", 1, 7, 19},
    {"TfrmKINDER_S22", 1, 8, 73},   {"TfrmKINDER_S32", 1, 9, 37},  {"TfrmKINDER_S42", 1, 10, 19},
    {"TfrmKINDER_S52", 1, 11, 101}, {"TfrmKINDER_S62", 1, 12, 67}, {"TfrmKINDER_S72", 1, 13, 19},
    {"TfrmKINDER_S23", 1, 14, 73},  {"TfrmKINDER_S33", 1, 15, 37}, {"TfrmKINDER_S43", 1, 16, 19},
    {"TfrmKINDER_S53", 1, 17, 101}, {"TfrmKINDER_S63", 1, 18, 67}, {"TfrmKINDER_S73", 1, 19, 19},
    {"TfrmKINDER_S24", 1, 20, 73},  {"TfrmKINDER_S34", 1, 21, 37}, {"TfrmKINDER_S44", 1, 22, 19},
    {"TfrmKINDER_S54", 1, 23, 101}, {"TfrmKINDER_S64", 1, 24, 67}, {"TfrmKINDER_S74", 1, 25, 19},
    {"TfrmGSE_S1", 2, 0, 57},       {"TfrmGSE_S2", 2, 1, 50},      {"TfrmN_M_S1", 3, 0, 59},
    {"TfrmN_M_S2", 3, 1, 73},       {"TfrmN_F_S1", 4, 0, 59},      {"TfrmN_F_S2", 4, 1, 73},
    {"TfrmVL_M", 5, 0, 29},         {"TfrmVL_F", 6, 0, 29},        {"TfrmKAP_S1", 7, 0, 98},
    {"TfrmKAP_S2", 7, 1, 59},       {"TfrmAUS_M_S1", 8, 0, 66},    {"TfrmAUS_M_S2", 8, 1, 87},
    {"TfrmAUS_F_S1", 9, 0, 66},     {"TfrmAUS_F_S2", 9, 1, 87},    {"TfrmV_S1", 10, 0, 69},
    {"TfrmV_S2", 10, 1, 157},       {"TfrmSO_M_S1", 11, 0, 45},    {"TfrmSO_M_S2", 11, 1, 38},
    {"TfrmSO_F_S1", 12, 0, 45},     {"TfrmSO_F_S2", 12, 1, 38},    {"TfrmFW_S1", 13, 0, 43},
    {"TfrmFW_S2", 13, 1, 60},       {"TfrmVA_S1", 14, 0, 31},      {"TfrmVA_S2", 14, 1, 34},
    {"TfrmST_S1", 15, 0, 23},       {"TfrmST_S2", 15, 1, 9},
};

// Returns the first component whose full name matches, leading underscores included, or nullptr.
// The pointer leads into s.komponenten, so it is valid only while s is. Tests that dereference the
// result at once rely on the name being on that page.
const KomponentenBeschreibung* Finde(const SeitenformularBeschreibung& s, const std::string& name) {
    for (const KomponentenBeschreibung& k : s.komponenten) {
        if (k.name == name) {
            return &k;
        }
    }
    return nullptr;
}

// Copies the names in list order, so a test can compare the order itself and not just whether a
// name is present.
std::vector<std::string> Namen(const SeitenformularBeschreibung& s) {
    std::vector<std::string> namen;
    for (const KomponentenBeschreibung& k : s.komponenten) {
        namen.push_back(k.name);
    }
    return namen;
}

// Ties three things together: the order of the list, the lookup by form and page, and the number
// of components. A page added to the descriptions needs a row in kGolden, and both the 56 and the
// total of 3200 have to follow.
TEST(Seitenformulare, EveryPageFormHasItsComponentCount) {
    const auto& alle = Seitenformulare();
    static_assert(std::size(kGolden) == 56);
    // Has to stop the test on a mismatch, since the loop below uses i for both lists and would
    // read past the end of kGolden if there were more pages than rows.
    ASSERT_EQ(alle.size(), 56u);
    int summe = 0;
    for (std::size_t i = 0; i < alle.size(); ++i) {
        SCOPED_TRACE(kGolden[i].klasse);
        EXPECT_EQ(alle[i].klasse, kGolden[i].klasse);
        EXPECT_EQ(alle[i].formular, kGolden[i].formular);
        EXPECT_EQ(alle[i].seite, kGolden[i].seite);
        EXPECT_EQ(static_cast<int>(alle[i].komponenten.size()), kGolden[i].anzahl);
        // Compares addresses, not contents: the lookup must hand out the element of the one shared
        // list, so Seitenformulare() has to return the same objects on each call.
        EXPECT_EQ(FindeSeitenformular(kGolden[i].formular, kGolden[i].seite), &alle[i]);
        summe += static_cast<int>(alle[i].komponenten.size());
    }
    EXPECT_EQ(summe, 3200);
}

// Per listed page form, what its components are, as the form's field list gives them: how many
// there are; check boxes, texts, numbers (of them signed), dates (of them with the year), memos
// and lists; read-only, ticked, centred and right-aligned ones; and the sum of the entry fields'
// MaxLength (the usual length where the list gives none). A changed code, length or flag of any
// component changes its page's row.
TEST(Seitenformulare, EveryListedPageFormHasItsKindsOfComponents) {
    // vorzeichen is a part of zahlen and mitJahr a part of daten, so neither adds to the total.
    // For TfrmEST1A_S2 the 20 check boxes, 12 numbers and 2 dates make up the 34 components, and 7
    // of the 12 numbers are signed. The last five columns cut across the kinds.
    struct Zeile {
        const char* klasse;
        int anzahl, kaestchen, texte, zahlen, vorzeichen, daten, mitJahr, memos, listen;
        int nurLesen, angekreuzt, zentriert, rechts, laengen;
        // The defaulted comparison covers all members, and for klasse it compares the pointer, not
        // the text. It holds because ist takes its klasse straight from e.
        bool operator==(const Zeile&) const = default;
    };
    // The 23 pages without a row are the 18 child pages for children 2 to 4 and the five pages of
    // forms 4, 6 and 9. Those are compared with their model page in later tests, so a change to a
    // model page is caught here and its copies there.
    const Zeile erwartet[] = {
        {"TfrmEST1A_S1", 48, 10, 19, 4, 0, 7, 7, 6, 2, 2, 1, 0, 4, 5738},
        {"TfrmEST1A_S2", 34, 20, 0, 12, 7, 2, 0, 0, 0, 14, 0, 0, 12, 79},
        {"TfrmEST1A_S3", 60, 3, 0, 50, 14, 2, 0, 5, 0, 5, 0, 0, 50, 5339},
        {"TfrmEST1A_S4", 77, 26, 2, 20, 18, 9, 3, 18, 2, 2, 0, 0, 20, 17339},
        {"TfrmKINDER_S1", 140, 56, 12, 8, 8, 52, 20, 12, 0, 4, 0, 0, 9, 12528},
        {"TfrmKINDER_S2", 93, 33, 24, 4, 4, 24, 0, 8, 0, 0, 0, 24, 4, 8124},
        {"TfrmKINDER_S21", 73, 0, 1, 24, 24, 48, 0, 0, 0, 1, 0, 0, 24, 408},
        {"TfrmKINDER_S31", 37, 0, 1, 12, 0, 24, 0, 0, 0, 1, 0, 0, 12, 204},
        {"TfrmKINDER_S41", 19, 0, 1, 6, 6, 12, 0, 0, 0, 1, 0, 0, 6, 102},
        {"TfrmKINDER_S51", 101, 0, 1, 36, 16, 64, 0, 0, 0, 13, 0, 0, 36, 512},
        {"TfrmKINDER_S61", 67, 0, 1, 22, 12, 44, 0, 0, 0, 1, 0, 0, 22, 374},
        {"TfrmKINDER_S71", 19, 0, 1, 6, 0, 12, 0, 0, 0, 1, 0, 0, 6, 102},
        {"TfrmGSE_S1", 57, 3, 3, 44, 44, 0, 0, 7, 0, 3, 0, 0, 44, 7389},
        {"TfrmGSE_S2", 50, 1, 13, 35, 34, 0, 0, 1, 0, 0, 0, 0, 35, 1827},
        {"TfrmN_M_S1", 59, 9, 8, 42, 27, 0, 0, 0, 0, 2, 0, 0, 42, 626},
        {"TfrmN_M_S2", 73, 11, 12, 45, 5, 4, 4, 1, 0, 7, 0, 0, 45, 1749},
        {"TfrmVL_M", 29, 0, 9, 13, 4, 5, 5, 2, 0, 6, 0, 0, 17, 2657},
        {"TfrmKAP_S1", 98, 0, 3, 95, 38, 0, 0, 0, 0, 19, 0, 0, 95, 481},
        {"TfrmKAP_S2", 59, 0, 0, 55, 20, 0, 0, 4, 0, 0, 0, 0, 55, 4437},
        {"TfrmAUS_M_S1", 66, 0, 2, 52, 23, 0, 0, 12, 0, 8, 0, 0, 52, 12345},
        {"TfrmAUS_M_S2", 87, 6, 0, 54, 10, 0, 0, 27, 0, 0, 0, 0, 54, 27271},
        {"TfrmV_S1", 69, 0, 4, 56, 43, 2, 2, 7, 0, 10, 0, 0, 57, 7369},
        {"TfrmV_S2", 157, 33, 0, 114, 72, 0, 0, 10, 0, 4, 0, 0, 114, 10575},
        {"TfrmSO_M_S1", 45, 15, 2, 18, 15, 4, 4, 6, 0, 3, 0, 0, 18, 6163},
        {"TfrmSO_M_S2", 38, 3, 3, 21, 16, 10, 10, 1, 0, 3, 0, 0, 21, 1362},
        {"TfrmSO_F_S1", 45, 15, 2, 18, 15, 4, 4, 6, 0, 3, 0, 0, 18, 6163},
        {"TfrmSO_F_S2", 38, 3, 3, 21, 16, 10, 10, 1, 0, 3, 0, 0, 21, 1362},
        {"TfrmFW_S1", 43, 13, 4, 16, 11, 6, 6, 4, 0, 4, 0, 0, 17, 4163},
        {"TfrmFW_S2", 60, 10, 0, 48, 36, 0, 0, 2, 0, 9, 0, 0, 48, 2258},
        {"TfrmVA_S1", 31, 0, 3, 26, 0, 0, 0, 2, 0, 3, 0, 0, 26, 2232},
        {"TfrmVA_S2", 34, 0, 2, 28, 0, 2, 2, 2, 0, 0, 0, 0, 28, 2366},
        {"TfrmST_S1", 23, 0, 2, 21, 21, 0, 0, 0, 0, 2, 0, 0, 21, 189},
        {"TfrmST_S2", 9, 0, 0, 9, 9, 0, 0, 0, 0, 0, 0, 0, 9, 81},
    };
    static_assert(std::size(erwartet) == 33);
    for (const Zeile& e : erwartet) {
        SCOPED_TRACE(e.klasse);
        const auto& alle = Seitenformulare();
        const auto s = std::find_if(alle.begin(), alle.end(), [&e](const SeitenformularBeschreibung& b) {
            return b.klasse == e.klasse;
        });
        ASSERT_NE(s, alle.end());
        // Sets the name and the component count and starts the other 13 columns at 0. The
        // initialiser goes by position, so a new member in Zeile has to be added here, in the
        // table rows and in the failure output below.
        Zeile ist{e.klasse, static_cast<int>(s->komponenten.size()), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        for (const KomponentenBeschreibung& k : s->komponenten) {
            ist.kaestchen += k.istCheckbox ? 1 : 0;
            // The format and length of a check box are left out of the sums, while the read-only,
            // ticked and alignment columns below count check boxes too.
            if (!k.istCheckbox) {
                ist.texte += k.editFormat == kEditText ? 1 : 0;
                ist.zahlen += k.editFormat == kEditUnsigned || k.editFormat == kEditSigned ? 1 : 0;
                ist.vorzeichen += k.editFormat == kEditSigned ? 1 : 0;
                ist.daten += k.editFormat == kEditDatumTTMM || k.editFormat == kEditDatumTTMMJJJJ ? 1 : 0;
                ist.mitJahr += k.editFormat == kEditDatumTTMMJJJJ ? 1 : 0;
                ist.memos += k.editFormat == kEditMemo ? 1 : 0;
                ist.listen += k.editFormat == kEditListe ? 1 : 0;
                ist.laengen += k.maxLength;
            }
            ist.nurLesen += k.readOnly ? 1 : 0;
            ist.angekreuzt += k.angekreuzt ? 1 : 0;
            ist.zentriert += k.ausrichtung == Ausrichtung::Zentriert ? 1 : 0;
            ist.rechts += k.ausrichtung == Ausrichtung::Rechts ? 1 : 0;
        }
        // Prints the counted values in the column order of the table, so a failing row can be
        // compared with the output from left to right.
        EXPECT_TRUE(ist == e) << ist.anzahl << " " << ist.kaestchen << " " << ist.texte << " " << ist.zahlen
                              << " " << ist.vorzeichen << " " << ist.daten << " " << ist.mitJahr << " "
                              << ist.memos << " " << ist.listen << " " << ist.nurLesen << " "
                              << ist.angekreuzt << " " << ist.zentriert << " " << ist.rechts << " "
                              << ist.laengen;
    }
}

// Names are the keys by which Finde and the field ids work, so a duplicate on a page would hide
// the second component. Each name must end in a ten-digit id or start with "_x". The container and
// resource names follow from the class: TfrmEST1A_S1 gives "__EST1A_S1" by dropping four
// characters and "frmEST1A_S1" by dropping one.
TEST(Seitenformulare, NamesAreUniquePerPageAndWellFormed) {
    for (const auto& s : Seitenformulare()) {
        SCOPED_TRACE(s.klasse);
        std::set<std::string> namen;
        for (const auto& k : s.komponenten) {
            EXPECT_TRUE(namen.insert(k.name).second) << k.name;
            const bool zehn = !ZehnStellen(k.name).empty();
            EXPECT_TRUE(zehn || k.name.rfind("_x", 0) == 0) << k.name;
        }
        EXPECT_EQ(s.container, "__" + s.klasse.substr(4));
        EXPECT_EQ(s.ressource(), s.klasse.substr(1));
    }
}

// Probes just past the edges: form 0 ends at page 3, form 1 at page 25, form 5 has page 0 only,
// and the last form is 15. A negative form number must also give nullptr.
TEST(Seitenformulare, UnknownPagesHaveNoForm) {
    EXPECT_EQ(FindeSeitenformular(0, 4), nullptr);
    EXPECT_EQ(FindeSeitenformular(1, 26), nullptr);
    EXPECT_EQ(FindeSeitenformular(5, 1), nullptr);
    EXPECT_EQ(FindeSeitenformular(16, 0), nullptr);
    EXPECT_EQ(FindeSeitenformular(-1, 0), nullptr);
}

// Sizes are set page by page and can't be carried over from a related one: __AUS_F_S1 is 905 wide
// while its counterpart __AUS_M_S1 is 862, and __KAP_S2 is 963 against 862 for __KAP_S1.
TEST(Seitenformulare, ContainerSizes) {
    struct Fall {
        const char* container;
        int breite;
        int hoehe;
    };
    const Fall faelle[] = {{"__EST1A_S1", 862, 613}, {"__GSE_S1", 862, 609},    {"__KAP_S1", 862, 612},
                           {"__KAP_S2", 963, 610},   {"__KINDER_S2", 862, 622}, {"__AUS_F_S1", 905, 613},
                           {"__AUS_M_S1", 862, 613}, {"__KINDER_S74", 862, 613}};
    for (const Fall& f : faelle) {
        const auto& alle = Seitenformulare();
        const auto it =
            std::find_if(alle.begin(), alle.end(), [&](const auto& s) { return s.container == f.container; });
        ASSERT_NE(it, alle.end()) << f.container;
        EXPECT_EQ(it->containerBreite, f.breite) << f.container;
        EXPECT_EQ(it->containerHoehe, f.hoehe) << f.container;
    }
}

// Expected settings of one component. For a check box the format, maxLength and ausrichtung are
// not compared, so the values in those rows are only fillers.
struct Probe {
    int formular;
    int seite;
    const char* name;
    bool checkbox;
    int format;
    int maxLength;
    bool readOnly;
    Ausrichtung ausrichtung;
    bool angekreuzt;
};

// Picks out single components to pin down exact values, where the table of kinds above only checks
// sums: two lengths that change by opposite amounts on a page would leave its row the same.
TEST(Seitenformulare, SampleComponents) {
    using A = Ausrichtung;
    const Probe proben[] = {
        {0, 0, "_1010000301", true, 0, 0, false, A::Links, true},
        {0, 0, "_1010000101", true, 0, 0, false, A::Links, false},
        {0, 0, "_1010000401", false, kEditText, 50, false, A::Links, false},
        {0, 0, "__1010000501", false, kEditText, 15, false, A::Links, false},
        {0, 0, "__1010040201", false, kEditListe, 0, true, A::Links, false},
        {0, 0, "_1010040101", false, kEditDatumTTMMJJJJ, 8, false, A::Links, false},
        {0, 0, "_1010060101", false, kEditUnsigned, 5, false, A::Rechts, false},
        {0, 0, "_1010080301", false, kEditMemo, 150, false, A::Links, false},
        {0, 0, "_1010240101", false, kEditMemo, 999, false, A::Links, false},
        {0, 0, "_1010210112", false, kEditText, 20, false, A::Links, false},
        {0, 1, "_1010360201", false, kEditUnsigned, 2, true, A::Rechts, false},
        {0, 1, "_1010500111", false, kEditDatumTTMM, 4, false, A::Links, false},
        {0, 2, "_1010680301", false, kEditUnsigned, 0, false, A::Rechts, false},
        {0, 2, "_1010790401", false, kEditSigned, 0, true, A::Rechts, false},
        {0, 3, "_1011010101", false, kEditListe, 0, true, A::Links, false},
        {0, 3, "_1011040101", false, kEditMemo, 100, false, A::Links, false},
        {1, 0, "_xKINDER__NR", false, kEditText, 0, true, A::Rechts, false},
        {1, 1, "_x00jump_tbsKINDER_S74", false, kEditText, 0, false, A::Zentriert, false},
        {1, 5, "_x1051130101", false, kEditUnsigned, 2, false, A::Rechts, false},
        {1, 5, "_1051130101", false, kEditUnsigned, 0, true, A::Rechts, false},
        {5, 0, "_1020231101", false, kEditText, 99, false, A::Rechts, false},
        {5, 0, "_1020230701", false, kEditText, 50, true, A::Links, false},
        {7, 0, "_1030170101", false, kEditSigned, 0, true, A::Rechts, false},
        {10, 1, "_1070350311", false, kEditUnsigned, 2, false, A::Rechts, false},
        {10, 1, "_1070351001", false, kEditSigned, 8, false, A::Rechts, false},
        {15, 0, "_xST______FA", false, kEditText, 0, true, A::Links, false},
    };
    for (const Probe& p : proben) {
        SCOPED_TRACE(p.name);
        const auto* s = FindeSeitenformular(p.formular, p.seite);
        // A failed ASSERT leaves the whole test, not just this round of the loop, so the probes
        // after it are not run.
        ASSERT_NE(s, nullptr);
        const auto* k = Finde(*s, p.name);
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(k->istCheckbox, p.checkbox);
        EXPECT_EQ(k->readOnly, p.readOnly);
        // In these samples a component is reachable by the tab key exactly when it accepts entry.
        EXPECT_EQ(k->tabStop, !p.readOnly);
        EXPECT_EQ(k->angekreuzt, p.angekreuzt);
        if (!p.checkbox) {
            EXPECT_EQ(k->editFormat, p.format);
            EXPECT_EQ(k->maxLength, p.maxLength);
            EXPECT_EQ(k->ausrichtung, p.ausrichtung);
        }
    }
}

// The order is that of the listing and not a sorted one: "__1010000501" comes after "_1010000801"
// although its number is lower. Sorting the components by name or id would break this test.
TEST(Seitenformulare, ListingOrderIsKept) {
    const auto* s = FindeSeitenformular(0, 0);
    ASSERT_NE(s, nullptr);
    const std::vector<std::string> anfang = {"_1010000101", "_1010000201", "_1010000301", "_1010000401",
                                             "_1010000601", "_1010000701", "_1010000801", "__1010000501"};
    const auto namen = Namen(*s);
    EXPECT_TRUE(std::equal(anfang.begin(), anfang.end(), namen.begin()));
    EXPECT_EQ(namen.back(), "_1010270101");
    const auto* kinder = FindeSeitenformular(1, 0);
    EXPECT_EQ(Namen(*kinder).back(), "_xKINDER__NR");
}

// Compares forms 3 with 4 and 8 with 9 by position, so both lists need the same order as well as
// the same names. Only the name, the edit format and the read-only flag are compared; a page may
// differ in other ways, as the status bar at the end shows.
TEST(Seitenformulare, WifesPagesAreTheHusbandsWithPersonDigitFive) {
    const std::pair<int, int> paare[] = {{3, 4}, {8, 9}};
    for (const auto& [m, f] : paare) {
        for (int seite = 0; seite <= 1; ++seite) {
            const auto* mann = FindeSeitenformular(m, seite);
            const auto* frau = FindeSeitenformular(f, seite);
            ASSERT_EQ(mann->komponenten.size(), frau->komponenten.size());
            for (std::size_t i = 0; i < mann->komponenten.size(); ++i) {
                std::string erwartet = mann->komponenten[i].name;
                if (!ZehnStellen(erwartet).empty()) {
                    // The tenth character from the end is the first of the ten digits, whatever
                    // prefix stands before it, "_", "__" or "_x".
                    erwartet[erwartet.size() - 10] = '5';
                } else {
                    // Names without ten digits carry the person as a letter: "_xN_M______N" has
                    // "_M_" at position 3, so position 4 becomes 'F' and gives "_xN_F______N".
                    const auto pos = erwartet.find("_M_");
                    erwartet[pos + 1] = 'F';
                }
                EXPECT_EQ(frau->komponenten[i].name, erwartet);
                EXPECT_EQ(frau->komponenten[i].editFormat, mann->komponenten[i].editFormat);
                EXPECT_EQ(frau->komponenten[i].readOnly, mann->komponenten[i].readOnly);
            }
        }
    }
    EXPECT_TRUE(Finde(*FindeSeitenformular(4, 0), "_xN_F______N"));
    EXPECT_TRUE(Finde(*FindeSeitenformular(9, 0), "_xAUS_F____S"));
    EXPECT_TRUE(FindeSeitenformular(4, 1)->statusBar);
    EXPECT_FALSE(FindeSeitenformular(3, 1)->statusBar);
}

// Here the first digit is raised by 4 instead of being set to 5, because the form uses more than
// one leading digit: "_1020230701" becomes "_5020230701", and "_8020231301" comes from a name with
// a leading 4.
TEST(Seitenformulare, WifesVlShiftsTheContractDigitsWithTwoExceptions) {
    const auto* m = FindeSeitenformular(5, 0);
    const auto* f = FindeSeitenformular(6, 0);
    ASSERT_EQ(m->komponenten.size(), f->komponenten.size());
    for (std::size_t i = 0; i < m->komponenten.size(); ++i) {
        const auto& km = m->komponenten[i];
        const auto& kf = f->komponenten[i];
        std::string erwartet = km.name;
        if (!ZehnStellen(erwartet).empty()) {
            erwartet[erwartet.size() - 10] = static_cast<char>(erwartet[erwartet.size() - 10] + 4);
        } else {
            erwartet.replace(erwartet.find("VL_M"), 4, "VL_F");
        }
        EXPECT_EQ(kf.name, erwartet);
        // These two fields must be open for entry and have a tab stop on form 6, whatever their
        // counterparts on form 5 have. "_1020230701" is read-only there, so copying the flags
        // across unchanged would lock a field that has to be typed in.
        const bool ausnahme = kf.name == "_5020230701" || kf.name == "_5020230801";
        EXPECT_EQ(kf.readOnly, ausnahme ? false : km.readOnly) << kf.name;
        EXPECT_EQ(kf.tabStop, ausnahme ? true : km.tabStop) << kf.name;
    }
    EXPECT_TRUE(Finde(*m, "_1020230701")->readOnly);
    EXPECT_TRUE(Finde(*f, "_8020231301"));
}

// A field whose value the calculation always takes from another form or page is shown as the
// program's own (read-only, no tab stop): the headers from the Mantelbogen, line 23 of the Anlage
// VL, the Anlage boxes and counts of the Mantelbogen, line 15 of the Anlage V from its page 2.
TEST(Seitenformulare, FieldsFilledFromAnotherFormTakeNoEntry) {
    namespace tabellen = berechnungstabellen;
    // A field the calculation fills, by form, page and id. The id is the calculation's own
    // spelling, which lacks the leading underscore of the component name unless it starts with
    // "_x".
    struct Ziel {
        int formular;
        int seite;
        std::string id;
    };
    std::vector<Ziel> ziele;
    // Collects both targets of each entry, always for page 0. An entry may have an empty target,
    // which stands for no field and is skipped.
    auto kopf = [&](int formular, const std::vector<KopfFeld>& felder) {
        for (const KopfFeld& k : felder) {
            for (const std::string& id : {k.ziel, k.ziel2}) {
                if (!id.empty()) {
                    ziele.push_back({formular, 0, id});
                }
            }
        }
    };
    // The position in KopfFelder() is the form number, so the order of that table matters.
    for (int formular = 0; formular < static_cast<int>(tabellen::KopfFelder().size()); ++formular) {
        kopf(formular, tabellen::KopfFelder()[static_cast<std::size_t>(formular)]);
    }
    kopf(kAnlageVL, tabellen::VLZeile23Stpfl());
    kopf(kAnlageVLEhefrau, tabellen::VLZeile23Ehefrau());
    for (const AnlagenKreuz& kreuz : tabellen::MantelbogenKreuze()) {
        for (const std::string& id : {kreuz.kreuz, kreuz.anzahl}) {
            if (!id.empty()) {
                ziele.push_back({kMantelbogen, 1, id});
            }
        }
    }
    ziele.push_back({kAnlageV, 0, tabellen::kVZeile15Seite0});
    // Fixes how many targets were collected, since a table that came back empty would leave the
    // loop below with nothing to check and the test would pass. A target added to one of the
    // tables changes this number.
    EXPECT_EQ(ziele.size(), 59u);
    for (const Ziel& z : ziele) {
        SCOPED_TRACE(z.id);
        const auto* s = FindeSeitenformular(z.formular, z.seite);
        ASSERT_NE(s, nullptr);
        // Turns the field id back into a component name, the reverse of FeldIdDerKomponente:
        // "1010330201" becomes "_1010330201", and an id starting with "_x" stays as it is.
        const auto* k = Finde(*s, z.id.rfind("_x", 0) == 0 ? z.id : "_" + z.id);
        ASSERT_NE(k, nullptr);
        EXPECT_TRUE(k->readOnly);
        EXPECT_FALSE(k->tabStop);
    }
}

// In KinderZusatzSeite(x, y), x from 2 to 7 is the kind of page and y from 1 to 4 the child. The
// pages of one child lie together, six at a time after the first two pages, so the index is x + 6
// * (y - 1): 2 for (2, 1), 17 for (5, 3) and 25 for (7, 4). Child 1 is the model, so the
// comparison starts at y = 2.
TEST(Seitenformulare, ChildPagesRepeatChildOneWithTheChildDigit) {
    for (int x = 2; x <= 7; ++x) {
        const auto* eins = FindeSeitenformular(1, KinderZusatzSeite(x, 1));
        for (int y = 2; y <= 4; ++y) {
            const auto* kind = FindeSeitenformular(1, KinderZusatzSeite(x, y));
            ASSERT_NE(kind, nullptr);
            EXPECT_EQ(kind->klasse, "TfrmKINDER_S" + std::to_string(x) + std::to_string(y));
            ASSERT_EQ(kind->komponenten.size(), eins->komponenten.size());
            for (std::size_t i = 0; i < eins->komponenten.size(); ++i) {
                std::string erwartet = eins->komponenten[i].name;
                if (!ZehnStellen(erwartet).empty()) {
                    erwartet[erwartet.size() - 10] = static_cast<char>('0' + y);
                } else {
                    // Names without ten digits end in the child's digit, so
                    // "_x00back_tbsKINDER_S21" becomes "_x00back_tbsKINDER_S22" on the page of
                    // child 2.
                    erwartet.back() = static_cast<char>('0' + y);
                }
                EXPECT_EQ(kind->komponenten[i].name, erwartet);
            }
            EXPECT_TRUE(Finde(*kind, "_x00back_tbsKINDER_S" + std::to_string(x) + std::to_string(y)));
        }
    }
    const auto* s53 = FindeSeitenformular(1, KinderZusatzSeite(5, 3));
    // The same ten digits can occur twice on this page, with "_x" and with "_" in front. They are
    // separate components: for child 1 the "_x" one takes two digits and the other is read-only.
    // Looking up by digits alone would mix them up.
    for (const char* name : {"_x3051130101", "_x3051130201", "_x3051130301", "_x3051130401", "_3051130401"}) {
        EXPECT_TRUE(Finde(*s53, name)) << name;
    }
    EXPECT_EQ(KinderZusatzSeite(2, 1), 2);
    EXPECT_EQ(KinderZusatzSeite(7, 4), 25);
    EXPECT_EQ(KinderZusatzWort(4), "öff. Ausbildungsbeihilfen");
    EXPECT_EQ(KinderZusatzWort(8), "");
}

// Entries are kept as raw text with up to three parts divided by "#". Parts at the end may be
// absent, as in "Eintrag2#Abk.2" and "Eintrag3", and an empty entry in the middle keeps its place,
// so the position of the later ones doesn't shift.
TEST(Seitenformulare, ListItems) {
    const auto* s0 = FindeSeitenformular(0, 0);
    for (const char* name : {"__1010040201", "__1010100201"}) {
        const auto& items = Finde(*s0, name)->items;
        ASSERT_EQ(items.size(), 20u) << name;
        EXPECT_EQ(items.front(), "<leer>##");
        EXPECT_EQ(items[4], "römisch- katholisch#röm.-kath.#03");
        EXPECT_EQ(items.back(), "sonstige#sonst.#10");
    }
    EXPECT_EQ(Finde(*s0, "__1010000501")->items,
              (std::vector<std::string>{"Eintrag1#Abk.1#01", "Eintrag2#Abk.2", "Eintrag3", "",
                                        "Eintrag4#Abk.4#4"}));
    const auto* s3 = FindeSeitenformular(0, 3);
    EXPECT_EQ(Finde(*s3, "_1011010101")->items,
              (std::vector<std::string>{"<leer>##", "Alter", "Behinderung", "Krankheit"}));
    EXPECT_EQ(Finde(*s3, "_1011010301")->items.size(), 5u);
    int mitItems = 0;
    for (const auto& s : Seitenformulare()) {
        mitItems += static_cast<int>(std::count_if(s.komponenten.begin(), s.komponenten.end(),
                                                   [](const auto& k) { return !k.items.empty(); }));
    }
    // The five are the two lists and the text field "__1010000501" on page 0 and the two lists on
    // page 3. Having items therefore doesn't make a component a list; the edit format decides
    // that.
    EXPECT_EQ(mitItems, 5);
}

// The 14 bound components are all read-only, and the table of kinds gives TfrmEST1A_S2 exactly 14
// read-only components. On that page the two groups are therefore the same, and adding a read-only
// field that isn't bound changes the table but not this count.
TEST(Seitenformulare, FormSelectionIsBoundOnMantelbogenPageTwoOnly) {
    int gebunden = 0;
    for (const auto& s : Seitenformulare()) {
        for (const auto& k : s.komponenten) {
            if (k.formularAuswahl) {
                ++gebunden;
                EXPECT_EQ(s.klasse, "TfrmEST1A_S2");
                EXPECT_TRUE(k.readOnly) << k.name;
            }
        }
    }
    EXPECT_EQ(gebunden, 14);
    EXPECT_TRUE(Finde(*FindeSeitenformular(0, 1), "_1010330201")->formularAuswahl);
    EXPECT_FALSE(Finde(*FindeSeitenformular(0, 1), "_1010310201")->formularAuswahl);
}

// Works in both directions: a component with "back" in its name must have no help context, and one
// without it must have a value above 0. A new field therefore needs a help context from the start.
TEST(Seitenformulare, HelpContextOnEveryFieldButTheReturnFields) {
    for (const auto& s : Seitenformulare()) {
        for (const auto& k : s.komponenten) {
            const bool ruecksprung = k.name.find("back") != std::string::npos;
            EXPECT_EQ(k.helpContext > 0, !ruecksprung) << k.name;
        }
    }
}

// Each refused string breaks a different point of the notation: an unknown kind letter, five
// digits before the colon, two after it, no fields at all, an unknown flag at the end. The special
// list wants a name starting with "_x", then a slash and a kind it knows.
TEST(KomponentenParser, RefusesWhatItCannotRead) {
    std::vector<KomponentenBeschreibung> ziel;
    EXPECT_FALSE(KomponentenLesen("101000:0101Q", ziel));
    EXPECT_FALSE(KomponentenLesen("10100:0101B", ziel));
    EXPECT_FALSE(KomponentenLesen("101000:01B", ziel));
    EXPECT_FALSE(KomponentenLesen("101000", ziel));
    EXPECT_FALSE(KomponentenLesen("101000:0101Tz", ziel));
    EXPECT_FALSE(BesondereKomponentenLesen("_xA/B", ziel));
    EXPECT_FALSE(BesondereKomponentenLesen("xA/T", ziel));
    EXPECT_FALSE(BesondereKomponentenLesen("_xA", ziel));
    // Empties the target so that the count and the positions below don't depend on anything the
    // refused calls may have left in it.
    ziel.clear();
    // Spaces separate groups and commas the fields within a group, which share the six digits
    // before the colon. "_101000" with "0501" gives "__1010000501", as one more underscore goes in
    // front. In "S0r" the 0 is an explicit length and r makes the field read-only. The D entry has
    // no number and still gets 4 visible characters.
    ASSERT_TRUE(KomponentenLesen("_101000:0501T15 101079:0401S0r,0111D", ziel));
    ASSERT_EQ(ziel.size(), 3u);
    EXPECT_EQ(ziel[0].name, "__1010000501");
    EXPECT_EQ(ziel[1].maxLength, 0);
    EXPECT_TRUE(ziel[1].readOnly);
    EXPECT_EQ(ziel[2].visibleChars, 4);
}

// The field id is the component name without its first underscore, so a double one leaves a single
// one. Names starting with "_x" keep it. ZehnStellen returns only the ten digits at the end, or an
// empty string if the name doesn't end in them, which the tests here use to tell the two sorts of
// names apart.
TEST(KomponentenParser, FieldIdOfAComponent) {
    EXPECT_EQ(FeldIdDerKomponente("_1010000401"), "1010000401");
    EXPECT_EQ(FeldIdDerKomponente("__1010040201"), "_1010040201");
    EXPECT_EQ(FeldIdDerKomponente("_xN_M______N"), "_xN_M______N");
    EXPECT_EQ(ZehnStellen("_x1051130101"), "1051130101");
    EXPECT_EQ(ZehnStellen("_x00jump_tbsKINDER_S21"), "");
}

// Builds the page as the fake window offers it, with the components in their list order. Check
// boxes have no edit format and get 99999 in its place, the value the registration test expects
// back from GetFeldFormat.
SeitenContainer AlsContainer(const SeitenformularBeschreibung& s) {
    SeitenContainer c;
    c.formular = s.formular;
    c.seite = s.seite;
    for (const auto& k : s.komponenten) {
        c.komponenten.push_back({k.name, k.istCheckbox, k.istCheckbox ? 99999 : k.editFormat});
    }
    return c;
}

// Each page gets its own window, Define and Projekt, so fields registered for one page can't show
// up in the result of the next.
TEST(Seitenformulare, RegisteringEveryPageGivesTheListingOrder) {
    for (const auto& s : Seitenformulare()) {
        SCOPED_TRACE(s.klasse);
        testing_support::FakeHauptfenster fenster;
        Define define;
        Projekt projekt(define, fenster);
        fenster.seiten = {AlsContainer(s)};
        // Comes before the format checks because the registration is what they look at. The
        // comparison covers the order of the fields as well as their content.
        EXPECT_EQ(AngemeldeteFelder(projekt, fenster, s), ErwarteteFelder(s));
        for (const auto& k : s.komponenten) {
            const int format = projekt.GetFeldFormat(s.formular, 0, s.seite, FeldIdDerKomponente(k.name));
            EXPECT_EQ(format, k.istCheckbox ? 99999 : k.editFormat) << k.name;
        }
    }
}

// The take-over of a previous-year file copies dates written with full stops ("15.08.1999"); a
// 2001 date field takes digits only, so every copied field that is a date field here must arrive
// without them.
TEST(SeitenformulareDaten, EveryDateFieldTheTakeOverFillsGetsDigitsOnly) {
    // Looks at pages 0 and 1 only and expects the form to have both, which holds for the two forms
    // used here. An id found on neither counts as no date, so copied fields from elsewhere are
    // left out.
    auto istDatum = [](int formular, const std::string& id) {
        for (int seite = 0; seite <= 1; ++seite) {
            const SeitenformularBeschreibung* s = FindeSeitenformular(formular, seite);
            for (const auto& k : s->komponenten) {
                if (k.name == "_" + id) {
                    return k.editFormat == kEditDatumTTMMJJJJ || k.editFormat == kEditDatumTTMM;
                }
            }
        }
        return false;
    };
    std::string mantel;
    std::string kinder;
    std::vector<std::pair<int, std::string>> daten;
    for (std::string_view id : uebernahme::kKopierteMantelbogenFelder) {
        if (istDatum(kMantelbogen, std::string(id))) {
            mantel += std::string(id) + " 15.08.1999\n";
            daten.emplace_back(kMantelbogen, std::string(id));
        }
    }
    // These entries lack the leading child digit, so each is tried with '1' to '4' in front. The
    // two blocks are collected in separate strings because every field has to stand under its own
    // form in the text.
    for (std::string_view rest : uebernahme::kKinderFelderOhneKind) {
        for (char kind = '1'; kind <= '4'; ++kind) {
            const std::string id = kind + std::string(rest);
            if (istDatum(kAnlageKinder, id)) {
                kinder += id + " 15.08.1999\n";
                daten.emplace_back(kAnlageKinder, id);
            }
        }
    }
    // Also keeps the test from passing on nothing: with no date found, the loop at the end would
    // have no field to check.
    EXPECT_EQ(daten.size(), 2u + 4u * 2u); // the two dates of birth; per child birth and end of relation
    // A small project in the old layout: a header line, one [Vordruck] block per form with its
    // name and Fach, then a line per field with id and value, and the end marks.
    const std::string text = "Kalventorianum 2000\n[Vordruck]\nName=ESt 1 A\nFach=0\n" + mantel +
                             "[Ende Vordruck]\n[Vordruck]\nName=Anlage Kinder\nFach=0\n" + kinder +
                             "[Ende Vordruck]\n[Ende Projekt]\n";
    Define define;
    testing_support::FakeHauptfenster fenster;
    Projekt projekt(define, fenster);
    ZeilenLeser leser(text);
    projekt.Datenuebernahme(leser);
    for (const auto& [formular, id] : daten) {
        // The day, month and year must come through in the same order with only the full stops
        // gone, which gives the 8 characters that the date field with year in the samples above
        // has as its length.
        EXPECT_EQ(projekt.GetFeldInhaltOhneErzeugen(formular, 0, 0, id), "15081999") << id;
    }
}

} // namespace
} // namespace kalvo
