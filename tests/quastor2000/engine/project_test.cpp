/*
 * Exercises the ring of forms a Project holds: creating, deleting and renumbering forms, moving
 * between forms and pages, and turning kind, exemplar and page into command ids and back. The
 * constructor puts the head form into the ring; further forms are linked in behind it. The global
 * FormularKatalog keeps the count of open exemplars per kind beside the ring, so creating a form
 * and raising its count belong together. Messages to the user are collected in dienste.messages,
 * where the tests read them.
 */
#include "quastor2000/engine/project.h"

#include "tests/quastor2000/engine/engine_test.h"

#include <gtest/gtest.h>

#include <set>

using quastor::FormularKatalog;
using quastor::Project;
using quastor::STRUCT_TABLE;
using testing_support::EngineTest;
using testing_support::TestFormular;

namespace {

// Gives each test a fresh project. It is made after the base fixture is set up and destroyed
// before that is torn down, because the project's destructor still writes the settings file.
class ProjectTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        projekt = std::make_unique<Project>(1);
    }
    void TearDown() override {
        projekt.reset();
        EngineTest::TearDown();
    }
    // Creates one exemplar as the form-selection dialog does: create, then count.
    STRUCT_TABLE* Neu(int art) {
        STRUCT_TABLE* form = projekt->NewFormular(art);
        // NewFormular leaves the count alone. Without this step the catalogue would fall behind
        // the ring and the limits per kind would not be reached.
        ++FormularKatalog[static_cast<std::size_t>(art)].OffeneExemplare;
        return form;
    }
    // Kind and exemplar of every form in ring order.
    std::vector<std::pair<int, int>> Ring() const {
        std::vector<std::pair<int, int>> ring;
        for (const STRUCT_TABLE* f : projekt->Formulare()) {
            ring.emplace_back(f->Art, f->Exemplar);
        }
        return ring;
    }
    // Throws std::bad_cast if the form is not a TestFormular, so it is of use only while the
    // factory makes such forms.
    TestFormular& Test(STRUCT_TABLE* f) { return dynamic_cast<TestFormular&>(*f); }

    std::unique_ptr<Project> projekt;
};

TEST_F(ProjectTest, ANewProjectHoldsTheMantelbogenOnly) {
    EXPECT_EQ(projekt->AnzahlFormulare, 1);
    ASSERT_NE(projekt->Kopf, nullptr);
    EXPECT_EQ(projekt->Kopf, projekt->Aktuell);
    EXPECT_EQ(projekt->Kopf->Art, 0);
    EXPECT_EQ(projekt->Kopf->Exemplar, 0);
    // A ring of one: the head is its own successor, so moving on from it needs no special end.
    EXPECT_EQ(projekt->Kopf->Naechster, projekt->Kopf);
    EXPECT_EQ(FormularKatalog[0].OffeneExemplare, 1);
    EXPECT_EQ(Test(projekt->Kopf).kopfAufrufe, 1) << "the Mantelbogen shows the master data";
    EXPECT_EQ(projekt->Kopf->GetLetztesFeld(), 40) << "slots 1 and 2 ran";
    EXPECT_FALSE(projekt->IsModified());
    EXPECT_EQ(projekt->ProjektGruppe, 1);
    // The globals point into the objects this project owns; code that works through them reaches
    // the current project's data.
    EXPECT_EQ(quastor::AktuelleStammDaten, projekt->Stammdaten.get());
    EXPECT_EQ(quastor::AktuellerFileReader, projekt->Leser.get());
    EXPECT_TRUE(dienste.messages.empty());
}

TEST_F(ProjectTest, NewFormsAreAppendedAndNumberedPerKind) {
    Neu(11);
    Neu(6);
    STRUCT_TABLE* v2 = Neu(11);
    // Numbers count from 0 within a kind, whatever stands between: the second form of kind 11 gets
    // 1 although one of kind 6 precedes it.
    EXPECT_EQ(Ring(), (std::vector<std::pair<int, int>>{{0, 0}, {11, 0}, {6, 0}, {11, 1}}));
    EXPECT_EQ(projekt->AnzahlFormulare, 4);
    EXPECT_EQ(projekt->Aktuell, projekt->Kopf) << "a new form does not become current";
    // The last form and the head point at each other, so the ring is closed in both directions.
    EXPECT_EQ(v2->Naechster, projekt->Kopf);
    EXPECT_EQ(projekt->Kopf->Vorher, v2);
}

TEST_F(ProjectTest, DeletingClosesTheGapInTheExemplarNumbers) {
    Neu(11);
    STRUCT_TABLE* mitte = Neu(11);
    Neu(6);
    Neu(11);
    // Makes the form to be deleted the current one, so that Aktuell has to move away from it.
    projekt->Aktuell = mitte;
    projekt->DeleteFormular(mitte);
    // Before, the ring was 0/0, 11/0, 11/1, 6/0, 11/2. With 11/1 gone, 11/2 moves down to 11/1 and
    // keeps its place in the ring.
    EXPECT_EQ(Ring(), (std::vector<std::pair<int, int>>{{0, 0}, {11, 0}, {6, 0}, {11, 1}}));
    EXPECT_EQ(FormularKatalog[11].OffeneExemplare, 2);
    EXPECT_EQ(projekt->AnzahlFormulare, 4);
    EXPECT_EQ(projekt->Aktuell->Art, 11);
    EXPECT_EQ(projekt->Aktuell->Exemplar, 0) << "the previous form becomes current";
    // Two are left, numbered 0 and 1, so the next one gets 2 without a gap or a duplicate.
    EXPECT_EQ(Neu(11)->Exemplar, 2);
}

TEST_F(ProjectTest, TheHeadAndFormsOutsideTheRingAreNeverDeleted) {
    projekt->DeleteFormular(projekt->Kopf);
    projekt->DeleteFormular(nullptr);
    // Has a valid kind but was never linked into the ring. Its kind alone must not be enough to
    // change the ring or the count.
    STRUCT_TABLE fremd(11);
    projekt->DeleteFormular(&fremd);
    EXPECT_EQ(projekt->AnzahlFormulare, 1);
    EXPECT_EQ(FormularKatalog[0].OffeneExemplare, 1);
}

TEST_F(ProjectTest, KindsThatCannotBeCreatedGiveAMessageAndTheCurrentForm) {
    // Kind 0 exists as the head only, 15 is the first number after the kinds, and -3 and 40 lie
    // outside the catalogue on either side.
    for (int art : {0, 15, -3, 40}) {
        SCOPED_TRACE(art);
        dienste.messages.clear();
        // A refusal returns the current form, not null, so a caller cannot tell it from success by
        // a null check.
        EXPECT_EQ(projekt->NewFormular(art), projekt->Aktuell);
        ASSERT_EQ(dienste.messages.size(), 1u);
        EXPECT_EQ(dienste.messages[0].text, art == 0 ? "ESt 1 A" : "MAXFORM");
        EXPECT_EQ(dienste.messages[0].caption, "Dieses Formular ist noch nicht verfügbar.");
    }
    EXPECT_EQ(projekt->AnzahlFormulare, 1);
}

TEST_F(ProjectTest, ExemplarLimitsPerKind) {
    struct Fall {
        int art;
        int max;
    };
    for (const Fall& fall : {Fall{11, 25}, Fall{6, 3}, Fall{3, 9}, Fall{7, 1}, Fall{13, 1}}) {
        const std::string name = FormularKatalog[static_cast<std::size_t>(fall.art)].Name;
        SCOPED_TRACE(name);
        for (int i = 0; i < fall.max; ++i) {
            // The lookup succeeds as long as a place is free. For kind 11 it does so 25 times,
            // each followed by one new form; the 26th lookup gives 15, the value for "not found",
            // and a message with the form's name.
            ASSERT_EQ(projekt->FindFormularArtByName(name), fall.art);
            Neu(fall.art);
        }
        dienste.messages.clear();
        EXPECT_EQ(projekt->FindFormularArtByName(name), 15);
        ASSERT_EQ(dienste.messages.size(), 1u);
        EXPECT_EQ(dienste.messages[0].text, name);
        EXPECT_EQ(dienste.messages[0].caption, "Formular nicht gefunden.");
    }
    // The head took the single place of kind 0 when the project was made.
    EXPECT_EQ(projekt->FindFormularArtByName("ESt 1 A"), 15) << "the Mantelbogen exists once";
    EXPECT_EQ(projekt->FindFormularArtByName("anlage v"), 15) << "names are compared exactly";
    EXPECT_EQ(projekt->FindFormularArtByName("MAXFORM"), 15);
}

TEST_F(ProjectTest, AGroupSharingNoBitFindsNothing) {
    // The constructor set group 1, under which this name is found. Changing the group alone makes
    // the lookup fail.
    projekt->ProjektGruppe = 2;
    EXPECT_EQ(projekt->FindFormularArtByName("Anlage V"), 15);
}

TEST_F(ProjectTest, PrevAndNextFormWrapAndExchangeTheMasterData) {
    STRUCT_TABLE* n = Neu(7);
    STRUCT_TABLE* kap = Neu(5);
    TestFormular& kopf = Test(projekt->Kopf);
    projekt->NextFormular();
    EXPECT_EQ(projekt->Aktuell, n);
    // The ring is head, n, kap, and each step forward or back is counted from there.
    EXPECT_EQ(kopf.sichereAufrufe, 1) << "leaving the head stores the master data";
    EXPECT_EQ(Test(n).kopfAufrufe, 1);
    projekt->PrevFormular();
    projekt->NextFormular();
    EXPECT_EQ(Test(n).kopfAufrufe, 1) << "a filled header is not filled again";
    projekt->NextFormular();
    EXPECT_EQ(projekt->Aktuell, kap);
    projekt->NextFormular();
    EXPECT_EQ(projekt->Aktuell, projekt->Kopf);
    // The one call dates from the constructor.
    EXPECT_EQ(kopf.kopfAufrufe, 1) << "reaching the head does not fill it";
    projekt->PrevFormular();
    EXPECT_EQ(projekt->Aktuell, kap);
    // The head was left three times: by the first NextFormular, by the one after PrevFormular, and
    // by the last PrevFormular, which wraps round to kap.
    EXPECT_EQ(kopf.sichereAufrufe, 3);
}

TEST_F(ProjectTest, ASingleFormStaysCurrent) {
    projekt->NextFormular();
    EXPECT_EQ(projekt->Aktuell, projekt->Kopf);
    projekt->NextSeite();
    projekt->NextSeite();
    projekt->PrevSeite();
    // Pages count from 0: two steps forward and one back go 0, 1, 2, 1.
    EXPECT_EQ(projekt->Kopf->AktuelleSeite, 1);
}

// One command id, whether it is accepted, and where the project must stand afterwards.
struct KommandoFall {
    int id;
    bool istKommando;
    int art, exemplar, seite;
};

TEST_F(ProjectTest, CommandIdsDecodeToKindExemplarAndPage) {
    // Gives kind 11 the exemplars 0 to 6, so that 6 is the last one present and 7 is missing.
    for (int i = 0; i < 7; ++i) {
        Neu(11);
    }
    Neu(1);
    Neu(5);
    // Each kind has 50 ids from 2000 + 50 * kind on. 2563 is 2550 + 6 * 2 + 1: kind 11 with two
    // pages per exemplar, exemplar 6, page 1. The 15 kinds end at 2749. An id in the range whose
    // form is missing is still accepted and leads to the head.
    const KommandoFall faelle[] = {
        {2563, true, 11, 6, 1},
        {2051, true, 1, 0, 1},
        {2000, true, 0, 0, 0},
        {2003, true, 0, 0, 3},
        {2250, true, 5, 0, 0},
        {2550, true, 11, 0, 0},
        {2749, true, 0, 0, 0}, // VL of the wife missing: the
                               // head
        {2564, true, 0, 0, 0}, // V exemplar 7 missing
        {1999, false, 0, 0, 0},
        {2750, false, 0, 0, 0},
    };
    for (const KommandoFall& fall : faelle) {
        SCOPED_TRACE(fall.id);
        // The selection outlasts a case. Starting from the head's page 0 also shows that a
        // rejected id changes nothing.
        projekt->Aktuell = projekt->Kopf;
        projekt->Kopf->AktuelleSeite = 0;
        EXPECT_EQ(Project::IsFormularKommando(fall.id), fall.istKommando);
        EXPECT_EQ(projekt->SelectFormularByKommando(fall.id), fall.istKommando);
        EXPECT_EQ(projekt->Aktuell->Art, fall.art);
        EXPECT_EQ(projekt->Aktuell->Exemplar, fall.exemplar);
        EXPECT_EQ(projekt->Aktuell->AktuelleSeite, fall.seite);
    }
}

TEST_F(ProjectTest, EveryPageOfEveryExemplarHasItsOwnCommandId) {
    std::set<int> ids;
    for (int art = 0; art < quastor::kAnzahlFormularArten; ++art) {
        const auto& zeile = FormularKatalog[static_cast<std::size_t>(art)];
        for (int ex = 0; ex < zeile.MaxExemplare; ++ex) {
            for (int seite = 0; seite < zeile.Seiten; ++seite) {
                const int id = Project::GetFormularKommando(art, ex, seite);
                EXPECT_TRUE(Project::IsFormularKommando(id)) << id;
                // insert reports false for an id already in the set, which would mean two pages
                // share one command.
                EXPECT_TRUE(ids.insert(id).second) << id;
            }
        }
    }
    // 2550 + 24 * 2 + 1 = 2599, the last id before kind 12 begins at 2600.
    EXPECT_EQ(Project::GetFormularKommando(11, 24, 1), 2599) << "25 Anlagen V fill their range";
    EXPECT_EQ(Project::GetFormularKommando(11, 6, 1), 2563);
}

TEST_F(ProjectTest, StatusText) {
    Neu(11);
    Neu(11);
    Neu(11);
    ASSERT_TRUE(projekt->SelectFormularByKommando(Project::GetFormularKommando(11, 2, 1)));
    // Exemplar and page count from 0 inside but from 1 in the text: 2 and 1 become "3. Exemplar"
    // and "Seite 2".
    EXPECT_EQ(projekt->GetStatusText(), "Formular Anlage V - 3. Exemplar - Seite 2 von 2");
    projekt->Aktuell = projekt->Kopf;
    EXPECT_EQ(projekt->GetStatusText(), "Formular ESt 1 A - 1. Exemplar - Seite 1 von 4");
}

TEST_F(ProjectTest, ACatalogRowWithAWrongIdIsReportedAndCreationGoesOn) {
    // The catalogue is checked while a project is being made, so the fixture's project must give
    // way to one made with the wrong row.
    projekt.reset();
    quastor::ProjektZustandZuruecksetzen();
    FormularKatalog[4].FormID = 7;
    projekt = std::make_unique<Project>(1);
    // The catalogue is global and outlives this project. It is put right before the ASSERT, which
    // would leave the function on failure.
    FormularKatalog[4].FormID = 4;
    ASSERT_EQ(dienste.messages.size(), 1u);
    EXPECT_EQ(dienste.messages[0].text, "Anlage GSE");
    EXPECT_EQ(dienste.messages[0].caption, "FormID stimmt nicht, bitte drawproc prüfen.");
    EXPECT_EQ(projekt->AnzahlFormulare, 1);
}

TEST_F(ProjectTest, ResetClearsTheCountsOfTheFifteenKinds) {
    Neu(11);
    FormularKatalog[15].OffeneExemplare = 0;
    // Clears the count of kind 0 as well, though the head is still in the ring; the ring itself is
    // not what is counted here.
    Project::ResetExemplarZaehler();
    for (int art = 0; art < 15; ++art) {
        EXPECT_EQ(FormularKatalog[static_cast<std::size_t>(art)].OffeneExemplare, 0);
    }
}

TEST_F(ProjectTest, WithoutAFactoryPlainFormsAreMade) {
    projekt.reset();
    quastor::SetzeFormularFabrik(nullptr);
    quastor::ProjektZustandZuruecksetzen();
    projekt = std::make_unique<Project>(1);
    EXPECT_EQ(projekt->Kopf->Art, 0);
    // Checks the kind only. Test() would need a TestFormular, and that comes from the factory just
    // taken away.
    EXPECT_EQ(projekt->NewFormular(12)->Art, 12);
}

} // namespace
