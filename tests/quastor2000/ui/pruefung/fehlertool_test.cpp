/*
 * Checks how a result text becomes a list of errors, how each entry is led to its form and field
 * and marked there, how the list follows forms that are removed, and how long messages are cut
 * into lines. The list tests fill a FEHLERTOOL through ZerlegeFehlermeldung, often with text put
 * together by Gruppe, and then read its entries or let it mark one. Marking works on shared state:
 * the current project with its ring of forms, Kopf and Aktuell, and the global FehlerPunkt. The
 * fixture therefore sets this state up afresh for each test, and forms must be added before an
 * entry can lead to them.
 */
#include "platform/core/directories.h"
#include "platform/core/profile.h"
#include "quastor2000/engine/dienste.h"
#include "quastor2000/engine/globale.h"
#include "quastor2000/engine/katalog.h"
#include "quastor2000/engine/project.h"
#include "quastor2000/forms/formulare.h"
#include "quastor2000/ui/pruefung/fehlertool.h"
#include "tests/quastor2000/ui/pruefung/anlagen_testformulare.h"
#include "tests/support/recording_services.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using quastor::FehlermeldungTeilen;
using quastor::FEHLERTOOL;
using quastor::STRUCT_TABLE;
using quastor::ZerlegeFehlermeldung;

// A project whose forms are the real Mantelbogen and the stand-ins of the Anlagen.
class Fehlerliste : public ::testing::Test {
protected:
    // The reset comes first so that it cannot undo what follows. Services, form factory and user
    // directory are set before the project is made, so that the project and its forms find them in
    // place.
    void SetUp() override {
        quastor::ProgrammZustandZuruecksetzen();
        quastor::SetzeDienste(&dienste);
        quastor::SetzeFormularFabrik(testing_support::ErzeugeAnlagenTestformular);
        platform::setUserDirectoryOverride(benutzer.path());
        projekt = std::make_unique<quastor::Project>(1);
        quastor::AktuellesProjekt = projekt.get();
        // A value that marking does not produce in these tests: a test that still reads -1, -1
        // afterwards knows that FehlerPunkt was left alone.
        quastor::FehlerPunkt = {-1, -1};
    }
    // The project goes first, while the services and the globals it may use are still there.
    // AktuellesProjekt is a plain pointer to it and must not be used after that.
    void TearDown() override {
        projekt.reset();
        quastor::ProgrammZustandZuruecksetzen();
        platform::setUserDirectoryOverride(std::nullopt);
    }

    // Adds exemplars as the form-selection dialog does.
    void Neu(std::initializer_list<int> arten) {
        for (int art : arten) {
            projekt->NewFormular(art);
            // Raised by hand beside NewFormular, so that the catalogue's count of open exemplars
            // agrees with the forms in the project.
            ++quastor::KatalogZeile(art).OffeneExemplare;
        }
    }
    // Asked anew after each step, because marking an entry can change projekt->Aktuell; a
    // reference kept from before would still name the earlier form.
    STRUCT_TABLE& Aktuell() { return *projekt->Aktuell; }

    // SetUp hands out the address of this member, so it has to outlive the project. It is declared
    // before projekt and is therefore destroyed after it.
    testing_support::RecordingServices dienste;
    testing_support::TempDir benutzer;
    std::unique_ptr<quastor::Project> projekt;
};

// One error group of the result text.
std::string Gruppe(const std::string& exemplar, const std::string& kenn, const std::string& meldung) {
    // The first two tokens are filler that the list does not keep. The closing separator lets
    // groups be strung together: two calls in a row give ten tokens and so two errors.
    return "Fehler|x|" + exemplar + "|" + kenn + "|" + meldung + "|";
}

// What one entry must hold after the text is read; n counts from 1, as the getters do.
struct Eintrag {
    int n;
    std::string exemplar;
    std::string kenn;
    std::string meldung;
};

TEST_F(Fehlerliste, TheResultTextIsReadFiveTokensPerError) {
    const std::string lang(5000, '7');
    // anzahl is checked apart from eintraege, since an entry can hold data without being counted.
    struct Fall {
        const char* name;
        int code;
        std::string text;
        int anzahl;
        std::vector<Eintrag> eintraege;
        std::vector<std::string> boxen; // texts of the message boxes shown
    };
    const std::string keinToken =
        "Rückgabewert VARNEK Telemodul kann nicht ausgewertet werden!\n Ort: (tok == NULL)";
    // An error counts once its fifth token, the message, is read. Nine tokens thus give a count of
    // 1, although entry 2 already has its exemplar and id. A text without a single token is
    // reported in a box and as an entry of its own, while one made of blanks has tokens and raises
    // no box. Codes 404 and 5 do not take their entry from the text.
    const std::vector<Fall> faelle = {
        {"five tokens",
         -1,
         "Fehler|1|1|1010020101|Name fehlt",
         1,
         {{1, "1", "1010020101", "Name fehlt"}},
         {}},
        {"ten tokens",
         -1,
         "a|b|1|1010020101|M1|c|d|2|1020000201|M2",
         2,
         {{1, "1", "1010020101", "M1"}, {2, "2", "1020000201", "M2"}},
         {}},
        {"nine tokens: the second error has no message",
         -1,
         "a|b|1|1010020101|M1|c|d|2|1020000201",
         1,
         {{2, "2", "1020000201", ""}},
         {}},
        {"a group cut off after its exemplar", -1, "a|b|1|1010020101|M1|c|d|3", 1, {{2, "3", "", ""}}, {}},
        {"runs of separators count as one",
         -1,
         "||a|||b|1||1010020101|M1||||",
         1,
         {{1, "1", "1010020101", "M1"}},
         {}},
        {"overlong tokens are kept whole",
         -1,
         "a|b|" + lang + "|" + lang + "|" + lang,
         1,
         {{1, lang, lang, lang}},
         {}},
        {"short tokens", -1, "a|b|x|1|M1|c|d|e|10|M2", 2, {{1, "x", "1", "M1"}, {2, "e", "10", "M2"}}, {}},
        {"a blank is a token", -1, " | ||", 0, {{1, "", "", ""}}, {}},
        {"separators only", -1, "||||", 1, {{1, "1", "1", keinToken}}, {keinToken}},
        {"nothing", -1, "", 1, {{1, "1", "1", keinToken}}, {keinToken}},
        {"404: the tax number",
         quastor::kCodeSteuernummer,
         "",
         1,
         {{1, "1", "1019999901", quastor::kMeldungSteuernummer}},
         {}},
        {"107: the message, then the list",
         quastor::kCodeZuVieleFehler,
         Gruppe("1", "1010020101", "M1"),
         1,
         {{1, "1", "1010020101", "M1"}},
         {quastor::kMeldungZuVieleFehler}},
        {"another code",
         5,
         Gruppe("1", "1010020101", "M1"),
         1,
         {{1, "1", "0", "Rückgabewert VARNEK Telemodul kann nicht ausgewertet werden!"}},
         {"Rückgabewert VARNEK Telemodul kann nicht ausgewertet werden!\nOrt: Aufruf ZerlegeFehlermeldung, "
          "aber "
          "rc != 107, 404, -1"}},
    };
    for (const Fall& fall : faelle) {
        // The recorder is shared by all cases, so it is emptied before each one; the list itself
        // is new each time.
        dienste.messages.clear();
        FEHLERTOOL liste(quastor::kAngezeigteListe);
        ZerlegeFehlermeldung(liste, fall.code, fall.text);
        EXPECT_EQ(liste.Anzahl(), fall.anzahl) << fall.name;
        for (const Eintrag& e : fall.eintraege) {
            EXPECT_EQ(liste.GetExemplar(e.n), e.exemplar) << fall.name;
            EXPECT_EQ(liste.GetKenn(e.n), e.kenn) << fall.name;
            EXPECT_EQ(liste.GetMeldung(e.n), e.meldung) << fall.name;
        }
        // Stops the test on a wrong count, because the loop below indexes the recorded messages by
        // the expected ones.
        ASSERT_EQ(dienste.messages.size(), fall.boxen.size()) << fall.name;
        for (std::size_t i = 0; i < fall.boxen.size(); ++i) {
            // Looks for a part of the text only, so a box may say more than the table names.
            EXPECT_NE(dienste.messages[i].text.find(fall.boxen[i]), std::string::npos) << fall.name;
        }
    }
}

// Of 120 errors the list shown keeps M1 to M98 and the message list the first 49. The rest are
// dropped without disturbing the entries kept, and reading past the end, even at 1000, gives an
// empty text.
TEST_F(Fehlerliste, ErrorsBeyondThe98thAreDropped) {
    std::string text;
    for (int i = 1; i <= 120; ++i) {
        text += Gruppe("1", "1010020101", "M" + std::to_string(i));
    }
    FEHLERTOOL liste(quastor::kAngezeigteListe);
    ZerlegeFehlermeldung(liste, -1, text);
    EXPECT_EQ(liste.Anzahl(), 98);
    EXPECT_EQ(liste.GetMeldung(98), "M98");
    EXPECT_EQ(liste.GetMeldung(99), "");
    EXPECT_EQ(liste.GetMeldung(1000), "");

    FEHLERTOOL klein(quastor::kMeldungsListe);
    ZerlegeFehlermeldung(klein, -1, text);
    EXPECT_EQ(klein.Anzahl(), 49);
}

TEST_F(Fehlerliste, EveryIdMapsToItsFormKindExemplarAndChildDigit) {
    // fach is the exemplar counted from 0, so exemplar 25 of Anlage V has fach 24. kennDanach is
    // the id as the list keeps it, which differs from kenn only where the child digit is replaced.
    struct Fall {
        const char* exemplar;
        const char* kenn;
        int art;
        int fach;
        const char* kennDanach;
    };
    // The leading digits alone do not settle the kind: 1030610201 belongs to KAP but 1030610301 to
    // SO, and 1020230101 to N but 1020230601 to VL. For kinds that come in pairs the number picks
    // taxpayer or wife and fach stays 0. For Anlage Kinder it is the child: child 7 gives fach
    // (7-1)/4 = 1 and digit (7-1)%4+1 = 3, whatever digit the id had before. Outside 1 to 12 the
    // id stays as it was and fach is 0.
    const std::vector<Fall> faelle = {
        {"1", "1010020101", 0, 0, "1010020101"},    // Mantelbogen
        {"2", "1010020101", 0, 0, "1010020101"},    //
        {"1", "1060070101", 1, 0, "1060070101"},    // Anlage AUS, taxpayer
        {"2", "1060070101", 2, 0, "1060070101"},    // and wife
        {"3", "1060070101", 0, 0, "1060070101"},    // no third person
        {"1", "1040300101", 3, 0, "1040300101"},    // Anlage FW
        {"9", "1040300101", 3, 8, "1040300101"},    //
        {"1", "1080280101", 4, 0, "1080280101"},    // Anlage GSE
        {"1", "1030210101", 5, 0, "1030210101"},    // Anlage KAP
        {"2", "1030021101", 5, 0, "1030021101"},    //
        {"1", "1030610101", 5, 0, "1030610101"},    //
        {"1", "1030610201", 5, 0, "1030610201"},    //
        {"1", "1030370101", 9, 0, "1030370101"},    // Anlage SO, taxpayer
        {"2", "1030370101", 10, 0, "1030370101"},   // and wife: her one exemplar
        {"1", "1030610301", 9, 0, "1030610301"},    //
        {"1", "1020000201", 7, 0, "1020000201"},    // Anlage N, taxpayer
        {"2", "1020000201", 8, 0, "1020000201"},    // and wife
        {"0", "1020000201", 0, 0, "1020000201"},    //
        {"2", "1020230101", 8, 0, "1020230101"},    // N: the number of contracts
        {"1", "1020231001", 13, 0, "1020231001"},   // Anlage VL, taxpayer
        {"2", "1020231001", 14, 0, "1020231001"},   // and wife
        {"2", "1020230601", 14, 0, "1020230601"},   //
        {"1", "3020231001", 13, 0, "3020231001"},   // VL, third certificate row
        {"2", "4020231001", 14, 0, "4020231001"},   //
        {"3", "1020231001", 0, 0, "1020231001"},    //
        {"3", "1070020101", 11, 2, "1070020101"},   // Anlage V
        {"25", "1070020101", 11, 24, "1070020101"}, //
        {"1", "1120010101", 12, 0, "1120010101"},   // Anlage VA
        {"1", "1990000101", 0, 0, "1990000101"},    // no form
        {"1", "1", 0, 0, "1"},                      //
        {"1", "10", 0, 0, "10"},                    //
        {"x", "1040300101", 3, -1, "1040300101"},   // no number: no exemplar
        // Anlage Kinder: children 1 to 12, four to an exemplar, the child digit in front
        {"1", "1050130101", 6, 0, "1050130101"},
        {"2", "1050130101", 6, 0, "2050130101"},
        {"3", "1050130101", 6, 0, "3050130101"},
        {"4", "1050130101", 6, 0, "4050130101"},
        {"5", "1050130101", 6, 1, "1050130101"},
        {"6", "1050130101", 6, 1, "2050130101"},
        {"7", "4050130101", 6, 1, "3050130101"},
        {"8", "1050130101", 6, 1, "4050130101"},
        {"9", "2050130101", 6, 2, "1050130101"},
        {"10", "1050130101", 6, 2, "2050130101"},
        {"11", "1050130101", 6, 2, "3050130101"},
        {"12", "1050130101", 6, 2, "4050130101"},
        {"13", "3050130101", 6, 0, "3050130101"},
        {"0", "2050130101", 6, 0, "2050130101"},
    };
    for (const Fall& fall : faelle) {
        FEHLERTOOL liste(quastor::kAngezeigteListe);
        ZerlegeFehlermeldung(liste, -1, Gruppe(fall.exemplar, fall.kenn, "M"));
        const std::string name = std::string(fall.exemplar) + " " + fall.kenn;
        EXPECT_EQ(liste.GetFormular(1), fall.art) << name;
        EXPECT_EQ(liste.GetFach(1), fall.fach) << name;
        EXPECT_EQ(liste.GetKenn(1), fall.kennDanach) << name;
    }
}

// Reading skips a leading blank, accepts a sign and stops at the first character that is no digit.
// No digits or far too many give 0, which is why the exemplar "x" of an Anlage FW ends up as fach
// -1: 0 minus 1.
TEST_F(Fehlerliste, TheNumberOfAnExemplarTextNeverOverflows) {
    EXPECT_EQ(quastor::ExemplarZahl(" 12"), 12);
    EXPECT_EQ(quastor::ExemplarZahl("-3x"), -3);
    EXPECT_EQ(quastor::ExemplarZahl("999999999"), 999999999);
    EXPECT_EQ(quastor::ExemplarZahl("99999999999999999999"), 0);
    EXPECT_EQ(quastor::ExemplarZahl("abc"), 0);
    EXPECT_EQ(quastor::ExemplarZahl(""), 0);
}

// Stand-ins of every kind of the Parts, with several exemplars where a kind may have them.
class Navigation : public Fehlerliste {
protected:
    // The base class must run first, since Neu needs its project. The mix matters to the tests:
    // two Anlagen FW, three Kinder and three V, and an Anlage SO of the wife (10) without one of
    // the taxpayer (9).
    void SetUp() override {
        Fehlerliste::SetUp();
        Neu({1, 2, 3, 3, 4, 5, 6, 6, 6, 7, 8, 10, 11, 11, 11, 12, 13, 14});
    }
};

TEST_F(Navigation, AnEntryLeadsToItsFieldOnItsPageMarkedAndBack) {
    // art, fach and seite describe the form that is current after marking; pages count from 0.
    // feld differs from kenn for Anlage Kinder: child 7 with 1050070101 is looked for as
    // 3050070101 on the second exemplar.
    struct Fall {
        const char* exemplar;
        const char* kenn;
        int art;
        int fach;
        int seite;
        const char* feld; // the id of the field marked
    };
    const std::vector<Fall> faelle = {
        {"1", "1010020101", 0, 0, 0, "1010020101"},
        {"1", "1010830101", 0, 0, 2, "1010830101"}, // Mantelbogen page 3
        {"2", "1060070201", 2, 0, 1, "1060070201"},
        {"2", "1040300301", 3, 1, 1, "1040300301"},
        {"1", "1080010101", 4, 0, 0, "1080010101"},
        {"1", "1030610101", 5, 0, 0, "1030610101"},
        {"7", "1050070101", 6, 1, 1, "3050070101"},
        {"12", "1050010101", 6, 2, 0, "4050010101"},
        {"1", "1020000201", 7, 0, 0, "1020000201"},
        {"2", "1020340101", 8, 0, 1, "1020340101"},
        {"2", "1030370101", 10, 0, 1, "1030370101"},
        {"1", "1030370101", 10, 0, 1, "1030370101"}, // no SO of the taxpayer: the wife's
        {"3", "1070310101", 11, 2, 1, "1070310101"},
        {"1", "1120010101", 12, 0, 0, "1120010101"},
        {"1", "2020231001", 13, 0, 0, "2020231001"},
        {"2", "1020231501", 14, 0, 0, "1020231501"},
    };
    for (const Fall& fall : faelle) {
        const std::string name = std::string(fall.exemplar) + " " + fall.kenn;
        FEHLERTOOL liste(quastor::kAngezeigteListe);
        ZerlegeFehlermeldung(liste, -1, Gruppe(fall.exemplar, fall.kenn, "M"));
        projekt->Aktuell = projekt->Kopf; // from wherever the user is
        const int n = liste.MarkiereFehler(1);
        EXPECT_EQ(Aktuell().Art, fall.art) << name;
        EXPECT_EQ(Aktuell().Exemplar, fall.fach) << name;
        EXPECT_EQ(Aktuell().AktuelleSeite, fall.seite) << name;
        // The index returned belongs to the form that marking has just made current, so it is
        // compared with a lookup in that form and not in the Mantelbogen the case started from.
        ASSERT_EQ(n, Aktuell().FindFeldNummerByKenn(fall.feld, Aktuell().AnzahlFelder)) << name;
        ASSERT_GT(n, 0) << name;
        EXPECT_TRUE(Aktuell().Feld(n)->Fehlermarke) << name;
        EXPECT_EQ(quastor::FehlerPunkt, Aktuell().GetFeldPoint(n)) << name;
        // Moves away once more, so that taking the mark off has to find the form again by itself.
        projekt->Aktuell = projekt->Kopf;
        EXPECT_EQ(liste.DemarkiereFehler(1), n) << name;
        EXPECT_FALSE(Aktuell().Feld(n)->Fehlermarke) << name;
    }
}

TEST_F(Navigation, ABoxIsMarkedOnItsPageAndGivenAsMinusItsIndex) {
    FEHLERTOOL liste(quastor::kAngezeigteListe);
    ZerlegeFehlermeldung(liste, -1, Gruppe("6", "4050440401", "M"));
    const int n = liste.MarkiereFehler(1);
    EXPECT_EQ(Aktuell().Art, 6);
    EXPECT_EQ(Aktuell().Exemplar, 1);
    const int b = Aktuell().FindBoxNummerByKenn("2050440401", Aktuell().AnzahlBoxen);
    EXPECT_EQ(b, 0); // the child digit of exemplar 6 is 2, and that box does not exist
    EXPECT_EQ(n, 0);

    FEHLERTOOL box(quastor::kAngezeigteListe);
    ZerlegeFehlermeldung(box, -1, Gruppe("8", "1050440401", "M"));
    const int m = box.MarkiereFehler(1);
    ASSERT_EQ(Aktuell().Art, 6);
    EXPECT_EQ(Aktuell().Exemplar, 1);
    const int b4 = Aktuell().FindBoxNummerByKenn("4050440401", Aktuell().AnzahlBoxen);
    ASSERT_GT(b4, 0);
    // Fields and boxes are both numbered from 1, so the sign tells a caller which of the two was
    // marked; 0 means neither.
    EXPECT_EQ(m, -b4);
    EXPECT_TRUE(Aktuell().Box(b4)->Fehlermarke);
    EXPECT_EQ(Aktuell().AktuelleSeite, 1);
    EXPECT_EQ(quastor::FehlerPunkt, Aktuell().GetBoxPoint(b4));
}

TEST_F(Navigation, AnEntryWhoseFormIsMissingLeadsToTheFirstPageOfTheMantelbogen) {
    FEHLERTOOL liste(quastor::kAngezeigteListe);
    // Number 5 asks for fach 4, while the project only has 0 and 1.
    ZerlegeFehlermeldung(liste, -1, Gruppe("5", "1040300301", "M")); // there are two Anlagen FW
    // Starts on the last form of the ring with the Mantelbogen on its third page, so that both the
    // change of form and the return to page 0 can be seen.
    projekt->Aktuell = projekt->Kopf->Vorher;
    projekt->Kopf->AktuelleSeite = 2;
    EXPECT_EQ(liste.MarkiereFehler(1), 0);
    EXPECT_EQ(projekt->Aktuell, projekt->Kopf);
    EXPECT_EQ(Aktuell().AktuelleSeite, 0);
    EXPECT_EQ(quastor::FehlerPunkt, (platform::Point{0, 0}));
}

// The form exists and becomes current, but without the field there is nothing to point at.
// FehlerPunkt keeps the value from SetUp, unlike the case of a missing form, which sets it to 0,
// 0.
TEST_F(Navigation, AnIdTheFormDoesNotHoldMarksNothing) {
    FEHLERTOOL liste(quastor::kAngezeigteListe);
    ZerlegeFehlermeldung(liste, -1, Gruppe("2", "1040999901", "M"));
    EXPECT_EQ(liste.MarkiereFehler(1), 0);
    EXPECT_EQ(Aktuell().Art, 3);
    EXPECT_EQ(Aktuell().Exemplar, 1);
    EXPECT_EQ(quastor::FehlerPunkt, (platform::Point{-1, -1}));
}

// The Mantelbogen, 25 Anlagen V, 9 FW and 10 others make the 45. From the form after Kopf, a walk
// onward through Naechster takes 44 steps to come back to Kopf.
TEST_F(Fehlerliste, EveryFormOfAFullRingIsReachedAndTheWayBackIsBoundedByTheRing) {
    // 45 forms: more than the 40 steps the way back to the Mantelbogen was once limited to.
    for (int i = 0; i < 25; ++i) {
        Neu({11});
    }
    for (int i = 0; i < 9; ++i) {
        Neu({3});
    }
    Neu({6, 6, 6, 1, 2, 7, 8, 9, 10, 4});
    ASSERT_EQ(projekt->Formulare().size(), 45u);
    projekt->Aktuell = projekt->Kopf->Naechster;
    projekt->Kopf->AktuelleSeite = 3;
    FEHLERTOOL::ZumMantelbogen();
    EXPECT_EQ(projekt->Aktuell, projekt->Kopf);
    EXPECT_EQ(Aktuell().AktuelleSeite, 0);
    EXPECT_TRUE(FEHLERTOOL::WaehleFormular(0, 4)); // the last form of the ring
    EXPECT_EQ(Aktuell().Art, 4);
    // The exemplar, counted from 0, comes before the kind. Of 25 Anlagen V the last is 24; asking
    // for 25 must end with false and not go round the ring for ever.
    EXPECT_TRUE(FEHLERTOOL::WaehleFormular(24, 11));
    EXPECT_FALSE(FEHLERTOOL::WaehleFormular(25, 11));
}

// At either end the step returns 0 and the current entry stays where it is, so 0 means "no
// further" and is not an entry number.
TEST_F(Fehlerliste, NextAndPreviousStopAtTheEnds) {
    FEHLERTOOL liste(quastor::kAngezeigteListe);
    ZerlegeFehlermeldung(liste, -1,
                         Gruppe("1", "1010020101", "A") + Gruppe("1", "1010030101", "B") +
                             Gruppe("1", "1010040101", "C"));
    EXPECT_EQ(liste.Aktuell(), 1);
    EXPECT_EQ(liste.Vorheriger(), 0);
    EXPECT_EQ(liste.Naechster(), 2);
    EXPECT_EQ(liste.Naechster(), 3);
    EXPECT_EQ(liste.Naechster(), 0);
    EXPECT_EQ(liste.Aktuell(), 3);
    EXPECT_EQ(liste.Vorheriger(), 2);
    EXPECT_EQ(liste.Vorheriger(), 1);
    EXPECT_EQ(liste.Vorheriger(), 0);
    EXPECT_EQ(liste.Aktuell(), 1);
}

// A form goes: its entries go, those of the later exemplars of its kind follow their form, and the
// entry shown stays shown (or the one that takes its place is).
TEST_F(Fehlerliste, EntriesFollowTheirFormWhenAFormGoes) {
    // danach lists the entries left as message, kind and fach, so "V3 11/1" is V3 on the second
    // Anlage V. gezeigterWeg is the expected return value: true only when the entry shown was
    // itself removed.
    struct Fall {
        const char* name;
        int art;
        int fach;
        int gezeigt; // the entry shown before
        std::vector<std::string> danach;
        int gezeigtDanach;
        bool gezeigterWeg;
    };
    // In the first case the list is N, V1, V2, M, V3 with V2 shown as entry 3. Removing fach 0
    // drops V1, moves V2 from fach 1 to 0 and V3 from 2 to 1, and V2 is now entry 2. When the last
    // entry was shown and goes, as in the third case, the one before it is shown: 5 becomes 4.
    const std::vector<Fall> faelle = {
        {"a lower V, the later one shown", 11, 0, 3, {"N 7/0", "V2 11/0", "M 0/0", "V3 11/1"}, 2, false},
        {"its own V, shown", 11, 0, 2, {"N 7/0", "V2 11/0", "M 0/0", "V3 11/1"}, 2, true},
        {"the last V, shown last", 11, 2, 5, {"N 7/0", "V1 11/0", "V2 11/1", "M 0/0"}, 4, true},
        {"another kind before the one shown", 7, 0, 4, {"V1 11/0", "V2 11/1", "M 0/0", "V3 11/2"}, 3, false},
        {"a form without entries", 12, 0, 3, {"N 7/0", "V1 11/0", "V2 11/1", "M 0/0", "V3 11/2"}, 3, false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        FEHLERTOOL liste(quastor::kAngezeigteListe);
        ZerlegeFehlermeldung(liste, -1,
                             Gruppe("1", "1020340101", "N") + Gruppe("1", "1070020101", "V1") +
                                 Gruppe("2", "1070020101", "V2") + Gruppe("1", "1010020101", "M") +
                                 Gruppe("3", "1070020101", "V3"));
        // A new list shows entry 1, so it is moved on to the entry the case starts from before the
        // form is removed.
        while (liste.Aktuell() < fall.gezeigt) {
            liste.Naechster();
        }
        EXPECT_EQ(liste.FormularEntfernt(fall.art, fall.fach), fall.gezeigterWeg);
        std::vector<std::string> danach;
        for (int n = 1; n <= liste.Anzahl(); ++n) {
            danach.push_back(liste.GetMeldung(n) + " " + std::to_string(liste.GetFormular(n)) + "/" +
                             std::to_string(liste.GetFach(n)));
        }
        EXPECT_EQ(danach, fall.danach);
        EXPECT_EQ(liste.Aktuell(), fall.gezeigtDanach);
        // The place behind the last entry must be empty; closing the gap may not leave a copy of
        // the old last entry there.
        EXPECT_TRUE(liste.GetMeldung(static_cast<int>(fall.danach.size()) + 1).empty());
    }
    FEHLERTOOL einer(quastor::kAngezeigteListe);
    ZerlegeFehlermeldung(einer, -1, Gruppe("1", "1070020101", "V1"));
    // Even with the list empty the current entry stays 1, so Anzahl has to be asked before the
    // current entry is used.
    EXPECT_TRUE(einer.FormularEntfernt(11, 0));
    EXPECT_EQ(einer.Anzahl(), 0);
    EXPECT_EQ(einer.Aktuell(), 1);
}

// The library gives the wife's ids of Anlage SO with the taxpayer's number; their entries lead to
// the wife's Anlage SO and go with it, not with the taxpayer's.
TEST_F(Fehlerliste, AnEntryOfTheWifesAnlageSoGoesWithHerForm) {
    quastor::RegistriereFormulare();
    struct Fall {
        const char* name;
        int art;
        std::vector<std::string> danach;
    };
    // The first "Frau" entry is stored under kind 9 because of its number 1, yet removing form 9
    // leaves it and removing form 10 takes it. The id decides here, not the kind that GetFormular
    // returns.
    const std::vector<Fall> faelle = {
        {"the taxpayer's SO", 9, {"Frau 9/0", "Frau 10/0", "M 0/0"}},
        {"the wife's SO", 10, {"Stpfl 9/0", "M 0/0"}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        FEHLERTOOL liste(quastor::kAngezeigteListe);
        ZerlegeFehlermeldung(liste, -1,
                             Gruppe("1", "1030361201", "Stpfl") + Gruppe("1", "1030361401", "Frau") +
                                 Gruppe("2", "1030370301", "Frau") + Gruppe("1", "1010020101", "M"));
        liste.FormularEntfernt(fall.art, 0);
        std::vector<std::string> danach;
        for (int n = 1; n <= liste.Anzahl(); ++n) {
            danach.push_back(liste.GetMeldung(n) + " " + std::to_string(liste.GetFormular(n)) + "/" +
                             std::to_string(liste.GetFach(n)));
        }
        EXPECT_EQ(danach, fall.danach);
    }
}

// With both Anlagen SO in the project, an error the library gives to the taxpayer's with an id of
// the wife's is marked on hers, one with an id of his own on his.
TEST_F(Fehlerliste, AnIdOfTheWifesAnlageSoLeadsToHerFormWhenBothArePresent) {
    quastor::RegistriereFormulare();
    Neu({9, 10});
    struct Fall {
        const char* kenn;
        int art;
    };
    for (const Fall& fall : {Fall{"1030361201", 9}, Fall{"1030361401", 10}}) {
        SCOPED_TRACE(fall.kenn);
        FEHLERTOOL liste(quastor::kAngezeigteListe);
        ZerlegeFehlermeldung(liste, -1, Gruppe("1", fall.kenn, "M"));
        // The list keeps kind 9 for both ids, as both come with number 1. The change to the wife's
        // form happens only when the entry is marked.
        ASSERT_EQ(liste.GetFormular(1), 9);
        projekt->Aktuell = projekt->Kopf;
        const int n = liste.MarkiereFehler(1);
        EXPECT_EQ(Aktuell().Art, fall.art);
        ASSERT_GT(n, 0);
        EXPECT_EQ(Aktuell().GetFeldKenn(n), fall.kenn);
        EXPECT_TRUE(Aktuell().Feld(n)->Fehlermarke);
    }
}

// One line takes up to 109 characters and each further one 110 more: 110 needs two lines, 220
// three and 330 four. Four is the limit, even for 2000 characters.
TEST(FehlerZeilen, TheLongestMessageDecidesTheNumberOfLines) {
    struct Fall {
        std::size_t laenge;
        int zeilen;
    };
    for (const Fall fall :
         std::vector<Fall>{{1, 1}, {109, 1}, {110, 2}, {219, 2}, {220, 3}, {329, 3}, {330, 4}, {2000, 4}}) {
        FEHLERTOOL liste(quastor::kAngezeigteListe);
        liste.SetMeldung(1, "kurz");
        // Put second, behind a short message, so that a count taken from the first entry alone
        // would show up.
        liste.SetMeldung(2, std::string(fall.laenge, 'x'));
        EXPECT_EQ(liste.Zeilenzahl(), fall.zeilen) << fall.laenge;
    }
    FEHLERTOOL umlaute(quastor::kAngezeigteListe);
    std::string ae;
    for (int i = 0; i < 109; ++i) {
        ae += "ä";
    }
    umlaute.SetMeldung(1, ae);
    // In UTF-8 the 109 letters take 218 bytes, which would give two lines if bytes were counted.
    EXPECT_EQ(umlaute.Zeilenzahl(), 1); // characters, not bytes
}

TEST(FehlerZeilen, LinesAreCutAtTheFirstBlankAfterTheirThreshold) {
    std::string worte; // blanks everywhere: "abcd " sixty times
    for (int i = 0; i < 60; ++i) {
        worte += "abcd ";
    }
    ASSERT_EQ(worte.size(), 300u);
    EXPECT_EQ(FehlermeldungTeilen(1, worte), worte.substr(0, 99));
    EXPECT_EQ(FehlermeldungTeilen(2, worte), worte.substr(100, 109));
    EXPECT_EQ(FehlermeldungTeilen(3, worte), worte.substr(210, 90)); // the message ends
    EXPECT_EQ(FehlermeldungTeilen(4, worte), std::string(134, ' ')); // the blank fill from 316 to 450

    const std::string x109(109, 'x');
    EXPECT_EQ(FehlermeldungTeilen(1, x109), x109);
    // A line behind the end of the message can come back as a run of blanks, so an empty result is
    // no test for "no more text".
    EXPECT_EQ(FehlermeldungTeilen(2, x109), std::string(95, ' '));

    // A short first message while another needs two lines: its line 2 shows blanks.
    EXPECT_EQ(FehlermeldungTeilen(1, "Kurz"), "Kurz");
    EXPECT_EQ(FehlermeldungTeilen(2, "Kurz"), std::string(109, ' '));

    // No blank until far beyond the threshold: the next line starts after that cut.
    const std::string ohne = std::string(250, 'y') + " " + std::string(100, 'z');
    EXPECT_EQ(FehlermeldungTeilen(1, ohne), std::string(250, 'y'));
    EXPECT_EQ(FehlermeldungTeilen(2, ohne), std::string(100, 'z'));
    EXPECT_EQ(FehlermeldungTeilen(3, ohne), "");

    std::string ae;
    for (int i = 0; i < 100; ++i) {
        ae += "ä";
    }
    // The blank is character 100 but byte 200; both parts must come back as whole UTF-8 text.
    EXPECT_EQ(FehlermeldungTeilen(1, ae + " Rest"), ae);
    EXPECT_EQ(FehlermeldungTeilen(2, ae + " Rest"), "Rest");

    // Lines count from 1 to 4. Any other number gives a fixed error text, whatever the message is.
    for (int k : {0, 5, -1}) {
        EXPECT_EQ(FehlermeldungTeilen(k, worte), "ERROR - FehlermeldungTeilen");
    }
}

// The boxes end with the hotline sentence; the telephone part only when a number is set.
TEST_F(Fehlerliste, TheCodesOfTheOutsideModulesGetTheirBoxes) {
    // An absent setting and an empty one must give the same sentence. The absent one has to stay
    // first, because a value written by a later pass remains in the file for the rest of the test.
    const struct {
        const char* nummer; // nullptr: no setting at all
        std::string telefon;
    } hotlines[] = {
        {nullptr, "\n\nWenden Sie sich gegebenenfalls an die Hotline."},
        {"", "\n\nWenden Sie sich gegebenenfalls an die Hotline."},
        {"0800 1234567", "\n\nWenden Sie sich gegebenenfalls an die Hotline,\nTelefon: 0800 1234567."},
    };
    for (const auto& hotline : hotlines) {
        SCOPED_TRACE(hotline.nummer ? hotline.nummer : "(none)");
        if (hotline.nummer) {
            // The user directory is the fixture's temporary one, so no real settings are touched
            // and each number written replaces the one before.
            platform::writePrivateProfileString("Support", "Hotline", hotline.nummer,
                                                *platform::userDirectory() / "kalventorianum.ini");
        }
        const std::string& telefon = hotline.telefon;
        // ergebnis says nothing about whether a box was shown: kCodeAbbruch returns true without
        // one, and kCodeUpdateDaten returns false without one.
        struct Fall {
            int code;
            bool ergebnis;
            std::string box; // empty: none
        };
        // Code 850 adds the line about the connection; the other codes with a box differ only in
        // the number at the end.
        const std::vector<Fall> faelle = {
            {quastor::kCodeUpdateDaten, false, ""},
            {quastor::kCodeAbbruch, true, ""},
            {quastor::kCodeInternet, true,
             "Es ist ein Fehler aufgetreten!\n\nFehlerbeschreibung:\nText\nBitte prüfen Sie, ob eine "
             "Internet-Verbindung besteht!\nVarnek Errorcode: 850" +
                 telefon},
            {-1, true,
             "Es ist ein Fehler aufgetreten!\n\nFehlerbeschreibung:\nText\nVarnek Errorcode: -1" + telefon},
            {quastor::kCodeSteuernummer, true,
             "Es ist ein Fehler aufgetreten!\n\nFehlerbeschreibung:\nText\nVarnek Errorcode: 404" + telefon},
            {9010, true,
             "Es ist ein Fehler aufgetreten!\n\nFehlerbeschreibung:\nText\nVarnek Errorcode: 9010" + telefon},
        };
        for (const Fall& fall : faelle) {
            dienste.messages.clear();
            EXPECT_EQ(FEHLERTOOL::ZeigeFehlercode(fall.code, "Text"), fall.ergebnis) << fall.code;
            if (fall.box.empty()) {
                EXPECT_TRUE(dienste.messages.empty()) << fall.code;
                continue;
            }
            ASSERT_EQ(dienste.messages.size(), 1u) << fall.code;
            EXPECT_EQ(dienste.messages[0].text, fall.box) << fall.code;
            EXPECT_EQ(dienste.messages[0].caption, "Kalventorianum 2000");
            EXPECT_EQ(dienste.messages[0].icon, platform::Icon::Error);
        }
        // Without a code the box says "keine Angabe" in its place, and the hotline sentence still
        // closes it.
        dienste.messages.clear();
        FEHLERTOOL::ZeigeFehler("Beschreibung");
        ASSERT_EQ(dienste.messages.size(), 1u);
        EXPECT_EQ(dienste.messages[0].text,
                  "Es ist ein Fehler aufgetreten!\n\nFehlerbeschreibung:\nBeschreibung\n\n"
                  "Kalventorianum Errorcode: keine Angabe" +
                      telefon);
    }
    // Only blanks at the end go; the one between the letters stays, and a text of nothing but
    // blanks becomes empty.
    EXPECT_EQ(FEHLERTOOL::OhneEndBlanks("a b  "), "a b");
    EXPECT_EQ(FEHLERTOOL::OhneEndBlanks("   "), "");
}

} // namespace
