/*
 * Checks the base form: what its constructor takes over from the catalog, how page ends turn into
 * field and box ranges, how ids are looked up, how texts are cut to a field's capacity, and how
 * forms are chained in a ring. Records are numbered from 1; slot 0 exists but names no field or
 * box. A page end is the number after the page's last record, so a derived form reports its ends
 * page by page before a range can be asked for. Messages to the user are recorded in the fixture,
 * where the overflow tests read them.
 */
#include "quastor2000/engine/struct_table.h"

#include "tests/quastor2000/engine/engine_test.h"
#include "tests/quastor2000/engine/test_formulare.h"

#include <gtest/gtest.h>

using quastor::STRUCT_TABLE;
using testing_support::EngineTest;
using testing_support::TestFeld;
using testing_support::TestFormular;

namespace {

// A 2-page form (kind 3, Anlage FW: 82 fields, 24 boxes) that ends its pages where it is told.
class EndenFormular : public STRUCT_TABLE {
public:
    EndenFormular(int erstes, int zweites) : STRUCT_TABLE(3), erstes_(erstes), zweites_(zweites) {}
    int DefiniereFelder() override {
        // One call per page, in page order: the first end becomes FeldEnde[0], the second
        // FeldEnde[1].
        SetFeldSeitenende(erstes_);
        SetFeldSeitenende(zweites_);
        return zweites_;
    }
    int DefiniereBoxen() override {
        // End 1 leaves page 0 without boxes. End 30 exceeds the 24 boxes of the kind, so calling
        // this method produces one overflow message.
        SetBoxSeitenende(1);
        SetBoxSeitenende(30);
        return 1;
    }

private:
    int erstes_, zweites_;
};

using StructTable = EngineTest;

TEST_F(StructTable, ConstructionFromTheCatalogRow) {
    // Set by hand so that Exemplar has a recognisable source: the form takes over the count as it
    // stands.
    quastor::FormularKatalog[11].OffeneExemplare = 4;
    STRUCT_TABLE form(11);
    EXPECT_EQ(form.Name, "Anlage V");
    EXPECT_EQ(form.Art, 11);
    EXPECT_EQ(form.Exemplar, 4);
    EXPECT_EQ(form.Seiten, 2);
    EXPECT_EQ(form.AnzahlFelder, 198);
    EXPECT_EQ(form.AnzahlBoxen, 36);
    // One slot more than the count, for the spare index 0: 198 + 1 = 199.
    EXPECT_EQ(form.Felder.size(), 199u);
    EXPECT_EQ(form.Boxen.size(), 37u);
    // A new form is a ring of one: both links point to itself, not to null.
    EXPECT_EQ(form.Vorher, &form);
    EXPECT_EQ(form.Naechster, &form);
    EXPECT_EQ(form.GetPapierformat(), 1);
    EXPECT_FALSE(form.KopfdatenGefuellt);
    EXPECT_EQ(quastor::FormularKatalog[11].OffeneExemplare, 4) << "the constructor does not count";
}

TEST_F(StructTable, BaseSlotsDoNothing) {
    STRUCT_TABLE form(5);
    EXPECT_EQ(form.DefiniereFelder(), 0);
    EXPECT_EQ(form.DefiniereBoxen(), 0);
    EXPECT_EQ(form.SichereStammdaten(), 0);
    EXPECT_EQ(form.FuelleKopfdaten(), 0);
    EXPECT_EQ(form.AutoBerechnen(), 0);
    EXPECT_EQ(form.Berechne("1030000101"), 0);
}

TEST_F(StructTable, PageEndsGiveThePageRanges) {
    EndenFormular form(32, 82);
    form.DefiniereFelder();
    form.DefiniereBoxen();
    EXPECT_EQ(form.FeldEnde, (std::vector<int>{32, 82}));
    EXPECT_EQ(form.AktuelleSeite, 0);
    EXPECT_EQ(form.GetErstesFeldDerSeite(), 1);
    // Ends are exclusive: 32 gives fields 1 to 31 on page 0, and page 1 then runs from 32 to 82 -
    // 1 = 81.
    EXPECT_EQ(form.GetLetztesFeldDerSeite(), 31);
    EXPECT_TRUE(form.IsLetztesFeldDerSeite(31));
    form.NextSeite();
    EXPECT_EQ(form.GetErstesFeldDerSeite(), 32);
    EXPECT_EQ(form.GetLetztesFeldDerSeite(), 81);
    EXPECT_EQ(form.GetLetztesFeld(), 81);
    EXPECT_TRUE(form.IsLetztesFeld(81));
    EXPECT_TRUE(form.IsErstesFeld(1));
    // Page 1 is current here. Its first box is the end of page 0, which is 1, and the last box is
    // the cut end less one, 24 - 1 = 23.
    EXPECT_EQ(form.GetErsteBoxDerSeite(), 1);
    EXPECT_EQ(form.GetLetzteBox(), 23);
    EXPECT_TRUE(dienste.messages.size() == 1) << "only the box overflow is reported";
}

TEST_F(StructTable, OverflowIsReportedAndCut) {
    // 90 lies above the 82 fields of the kind. The message names the limit first and the request
    // second, and the stored end becomes 82, so later ranges stay inside the records.
    EndenFormular form(32, 90);
    form.DefiniereFelder();
    ASSERT_GE(dienste.messages.size(), 1u);
    EXPECT_EQ(dienste.messages[0].text, "Feld index overflow: 82 < 90");
    EXPECT_EQ(dienste.messages[0].caption, "Anlage FW");
    EXPECT_EQ(dienste.messages[0].buttons, platform::Buttons::Ok);
    EXPECT_EQ(form.FeldEnde[1], 82);
    form.DefiniereBoxen();
    EXPECT_EQ(dienste.messages.back().text, "Box index overflow: 24 < 30");
    EXPECT_EQ(form.BoxEnde[1], 24);
}

TEST_F(StructTable, PagesWrapRound) {
    STRUCT_TABLE zwei(3);
    zwei.SelektiertesFeld = 5;
    // One page back from page 0 leads to the last page, index 1. Changing the page also drops the
    // selection by setting it to 0.
    zwei.PrevSeite();
    EXPECT_EQ(zwei.AktuelleSeite, 1);
    EXPECT_EQ(zwei.SelektiertesFeld, 0);
    zwei.NextSeite();
    EXPECT_EQ(zwei.AktuelleSeite, 0);
    // With a single page the step wraps onto the same page.
    STRUCT_TABLE eine(5);
    eine.PrevSeite();
    EXPECT_EQ(eine.AktuelleSeite, 0);
}

TEST_F(StructTable, FindByIdTakesTheLowestAndRespectsTheLimit) {
    // The list entries become records 1 to 4. The id of record 2 is repeated in record 3 to show
    // that the search returns the lower number.
    TestFormular form(3,
                      {{"1", "C", 5}, {"1030000101", "C", 5}, {"1030000101", "C", 5}, {"1030000201", "C", 5}},
                      {"1039010101"});
    form.DefiniereFelder();
    form.DefiniereBoxen();
    EXPECT_EQ(form.FindFeldNummerByKenn("1030000101", form.AnzahlFelder), 2);
    EXPECT_EQ(form.FindFeldNummerByKenn("", form.AnzahlFelder), 0);
    // The limit is the last number searched, itself included: record 4 is missed with 3 and found
    // with 4. A limit beyond the records does no harm, a negative one finds nothing, and 0 means
    // not found.
    EXPECT_EQ(form.FindFeldNummerByKenn("1030000201", 3), 0);
    EXPECT_EQ(form.FindFeldNummerByKenn("1030000201", 4), 4);
    EXPECT_EQ(form.FindFeldNummerByKenn("1030000201", 100000), 4);
    EXPECT_EQ(form.FindFeldNummerByKenn("1030000201", -5), 0);
    EXPECT_EQ(form.FindFeldNummerByKenn("10300", form.AnzahlFelder), 0) << "ids are compared whole";
    EXPECT_EQ(form.FindBoxNummerByKenn("1039010101", form.AnzahlBoxen), 1);
    EXPECT_EQ(form.GetFeldKenn(4), "1030000201");
    EXPECT_EQ(form.GetFeldKenn(0), "");
    EXPECT_EQ(form.GetFeldKenn(5000), "");
}

class FeldText : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The constructor only stores the list. Ids and capacities enter the records with this
        // call, which the tests of this fixture rely on.
        form.DefiniereFelder();
    }
    TestFormular form{5, {{"1030000101", "N", 9}, {"1030000201", "C", 3}}, {}};
};

TEST_F(FeldText, SetFeldTextCutsAndKeepsTheCaretDistance) {
    form.SetFeldText(1, "12345");
    form.Felder[1].Caret = 3; // two characters before the end
    // The caret keeps its distance to the end: 5 - 3 = 2, so after the cut to 9 characters it
    // stands at 9 - 2 = 7. With the later text "1" the result 1 - 2 would be negative and is held
    // at 0.
    form.SetFeldText(1, "123456789012");
    EXPECT_EQ(form.GetFeldText(1), "123456789");
    EXPECT_EQ(form.Felder[1].Laenge, 9);
    EXPECT_EQ(form.GetCaretIndex(1), 7);
    form.SetFeldText(1, "1");
    EXPECT_EQ(form.GetCaretIndex(1), 0);
    EXPECT_FALSE(form.IsFeldLeer(1));
    EXPECT_TRUE(form.HatFeldPlatz(1));
}

TEST_F(FeldText, CapacityCountsCharactersNotBytes) {
    // Four characters, but eight bytes in UTF-8. Cutting at three bytes would split the second
    // letter.
    form.SetFeldText(2, "äöüß");
    EXPECT_EQ(form.GetFeldText(2), "äöü");
    EXPECT_EQ(form.Felder[2].Laenge, 3);
    EXPECT_FALSE(form.HatFeldPlatz(2));
}

TEST_F(FeldText, SetFeldTextLangKeepsEverything) {
    form.SetFeldTextLang(1, "123456789012");
    EXPECT_EQ(form.GetFeldText(1), "123456789012");
    // The capacity grows with the text, from 9 to 12. It does not shrink again: field 2 still has
    // 3 after a text of one character.
    EXPECT_EQ(form.Felder[1].Kapazitaet, 12);
    EXPECT_EQ(form.GetCaretIndex(1), 12);
    form.SetFeldTextLang(2, "abc");
    EXPECT_EQ(form.Felder[2].Kapazitaet, 3);
    EXPECT_EQ(form.GetCaretIndex(2), 3);
    form.SetFeldTextLang(2, "x");
    EXPECT_EQ(form.GetFeldText(2), "x");
    EXPECT_EQ(form.Felder[2].Kapazitaet, 3);
}

TEST_F(FeldText, ClearingAndCopying) {
    form.SetFeldText(2, "ab");
    form.KopiereFeld(1, 2);
    EXPECT_EQ(form.GetFeldText(1), "ab");
    form.LoescheFeldText(2);
    EXPECT_TRUE(form.IsFeldLeer(2));
    EXPECT_EQ(form.GetCaretIndex(2), 0);
    form.LeereErgebnisFeld(1);
    EXPECT_TRUE(form.IsFeldLeer(1));
}

TEST_F(FeldText, IndexesThatNameNoRecordChangeNothing) {
    // Writes to these numbers are dropped and reads give empty values. 0 must be refused although
    // its slot exists, which the two checks after the loop confirm.
    for (int n : {0, -1, 100, 101, 1000}) {
        form.SetFeldText(n, "x");
        form.SetFeldTextLang(n, "x");
        form.LeereErgebnisFeld(n);
        form.SetBoxWert(n, 1);
        form.SetFehlerMarkePaar(n, true);
        EXPECT_EQ(form.GetFeldText(n), "");
        EXPECT_TRUE(form.IsFeldLeer(n));
        EXPECT_FALSE(form.HatFeldPlatz(n));
        EXPECT_EQ(form.GetBoxWert(n), 0);
    }
    EXPECT_EQ(form.Felder[0].Text, "");
    EXPECT_EQ(form.Boxen[0].Zustand, 0);
}

TEST_F(StructTable, PairMarks) {
    TestFormular form(5,
                      {{"1030120411", "N", 9},
                       {"1030120412", "N", 2},
                       {"1020000201", "C", 5},
                       {"1030120511", "N", 9},
                       {"1030000199", "C", 5}},
                      {});
    form.DefiniereFelder();
    struct Fall {
        int n;
        std::vector<int> markiert;
    };
    // Ids that differ only in ending 11 or 12 form a pair, and either one marks both. Field 4 ends
    // in 11 but has no partner, so it is marked alone, as is field 3. Field 5, ending in 99, is
    // not marked at all.
    const Fall faelle[] = {{1, {1, 2}}, {2, {1, 2}}, {3, {3}}, {4, {4}}, {5, {}}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.n);
        for (int i = 1; i <= 5; ++i) {
            // Marks stay set until they are cleared, so those of the previous case have to go
            // first.
            form.SetFehlerMarke(i, false);
        }
        form.SetFehlerMarkePaar(fall.n, true);
        for (int i = 1; i <= 5; ++i) {
            const bool erwartet =
                std::find(fall.markiert.begin(), fall.markiert.end(), i) != fall.markiert.end();
            EXPECT_EQ(form.Felder[static_cast<std::size_t>(i)].Fehlermarke, erwartet) << i;
        }
    }
}

TEST_F(StructTable, RingInsertAndUnlink) {
    STRUCT_TABLE kopf(0), a(3), b(3);
    // Inserting before the head means appending at the end: the ring runs kopf, a, b and back to
    // kopf.
    kopf.InsertVor(&a);
    kopf.InsertVor(&b);
    EXPECT_EQ(kopf.Naechster, &a);
    EXPECT_EQ(a.Naechster, &b);
    EXPECT_EQ(b.Naechster, &kopf);
    EXPECT_EQ(kopf.Vorher, &b);
    // The neighbours close up over the removed form, while its own links stay, so a loop standing
    // on it can still step on to b.
    a.Unlink();
    EXPECT_EQ(kopf.Naechster, &b);
    EXPECT_EQ(b.Vorher, &kopf);
    EXPECT_EQ(a.Naechster, &b) << "the unlinked form keeps its links";
}

} // namespace

namespace {

TEST_F(StructTable, APageSetFromOutsideNeverIndexesPastThePages) {
    STRUCT_TABLE form(3);
    // The form has pages 0 and 1, so these values lie below, just above and far above the range.
    for (int seite : {-4, 2, 99}) {
        form.AktuelleSeite = seite;
        form.SetPapierformat(2);
        EXPECT_EQ(form.GetPapierformat(), 2);
        EXPECT_GE(form.GetErstesFeldDerSeite(), 0);
        // -1 is allowed because this form has defined no fields: the last field is an end minus
        // one, and the end may still be 0.
        EXPECT_GE(form.GetLetztesFeldDerSeite(), -1);
        form.NextSeite();
        EXPECT_GE(form.AktuelleSeite, 0);
        EXPECT_LT(form.AktuelleSeite, 2);
    }
}

} // namespace
