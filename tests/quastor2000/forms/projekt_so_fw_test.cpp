/*
 * Saves and reopens a project with an SO form for each spouse and three FW forms, first plain,
 * then under a password that the prompt has to supply. Fuelle enters the data and triggers the
 * calculations, Inhalt takes the project's text before saving and after opening, and
 * PruefeGeoeffnet checks forms, counts and single entries. Passwoerter stands in for the user at
 * the prompt. The kinds are created in mixed order and the entries differ between exemplars, so
 * swapped forms are noticed.
 */
#include "platform/core/scrambling.h"
#include "quastor2000/engine/globale.h"
#include "quastor2000/engine/katalog.h"
#include "quastor2000/engine/project.h"
#include "quastor2000/engine/stammdaten.h"
#include "quastor2000/forms/v_zuv_fw.h"
#include "quastor2000/forms/v_zuv_so.h"
#include "tests/quastor2000/forms/projekt_umgebung.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <deque>

namespace {

using quastor::FormularKatalog;
using quastor::Project;
using quastor::STRUCT_TABLE;

// Answers the password prompt from a list.
class Passwoerter : public quastor::PasswortAbfrage {
public:
    std::optional<std::string> FrageErneut(int versuch) override {
        versuche.push_back(versuch);
        // With the list used up there is no answer, so a prompt that comes once too often gets
        // nullopt and not a repeated password. The attempt is recorded all the same.
        if (antworten.empty()) {
            return std::nullopt;
        }
        std::string antwort = antworten.front();
        antworten.pop_front();
        return antwort;
    }
    std::deque<std::string> antworten;
    std::vector<int> versuche;
};

// A project of the program holding the Anlage SO of both persons and three exemplars of the Anlage
// FW besides the Mantelbogen.
class ProjektSoFwTest : public testing_support::ProjektUmgebung<> {
protected:
    void SetUp() override {
        ProjektUmgebung::SetUp();
        // Comes after the base's SetUp, which resets the program's state. The program keeps a
        // pointer to a member of the fixture, which therefore has to live as long as projects are
        // opened.
        quastor::SetzePasswortAbfrage(&passwoerter);
        projekt = std::make_unique<Project>(1);
        quastor::AktuellesProjekt = projekt.get();
    }
    void TearDown() override {
        projekt.reset();
        ProjektUmgebung::TearDown();
    }

    static void Setze(STRUCT_TABLE& f, const char* kenn, const std::string& text) {
        const int n = f.FindFeldNummerByKenn(kenn, f.AnzahlFelder);
        // Stops at an unknown id, but only this helper is left; the rest of Fuelle still runs.
        ASSERT_GT(n, 0) << kenn;
        f.SetFeldText(n, text);
    }
    static std::string Text(const STRUCT_TABLE& f, const char* kenn) {
        return f.GetFeldText(f.FindFeldNummerByKenn(kenn, f.AnzahlFelder));
    }

    // Entries, results, ticked boxes and headers in every form.
    void Fuelle() {
        STRUCT_TABLE& mantel = *projekt->Kopf;
        mantel.SetFeldText(6, "Müller");
        mantel.SetFeldText(7, "Jürgen");
        mantel.SetFeldText(18, "Anna");
        // Hands surname, first name and the wife's first name to the master data. Without this
        // step the FuelleKopfdaten calls below would have nothing to copy into the headers.
        mantel.SichereStammdaten();
        // SO and FW alternate on purpose of the order check: PruefeGeoeffnet expects the kinds 0,
        // 9, 3, 10, 3, 3 in just this sequence.
        STRUCT_TABLE* soM = NeuesExemplar(*projekt, 9);
        STRUCT_TABLE* fw1 = NeuesExemplar(*projekt, 3);
        STRUCT_TABLE* soF = NeuesExemplar(*projekt, 10);
        STRUCT_TABLE* fw2 = NeuesExemplar(*projekt, 3);
        STRUCT_TABLE* fw3 = NeuesExemplar(*projekt, 3);
        for (STRUCT_TABLE* f : {soM, soF, fw1, fw2, fw3}) {
            f->FuelleKopfdaten();
        }
        Setze(*soM, "1030361201", "Rentenversicherung Süd, Vertrag über 30 Jahre mit Zusatz");
        Setze(*soM, "1030370101", "01071995");
        Setze(*soM, "1030510101", "5000");
        Setze(*soM, "1030520101", "7000");
        // 5000 less 7000 gives -2000 in 1030530101, a negative result that has to keep its sign in
        // the file.
        soM->Berechne("1030520101");
        soM->SetBoxWert(1, 1);
        soM->SetBoxWert(15, 1);
        Setze(*soF, "1030361401", "Witwenrente");
        Setze(*soF, "1030370301", "15032000");
        Setze(*soF, "1030640201", "250000");
        Setze(*soF, "1030650201", "200000");
        // 250000 less 200000 gives the 50000 expected in 1030680201.
        soF->Berechne("1030640201");
        Setze(*soF, "1030611201", "Grundstück Lindenallee 3");
        soF->SetBoxWert(14, 1);
        soF->SetBoxWert(15, 1); // the same id as in his copy
        soF->SetBoxWert(18, 1);
        int i = 1;
        // The amounts grow with i so that each exemplar can be told apart. For i = 2 they are
        // 2000, 14 and 1000, from which 1040380101 becomes 2014 and 1040410101 becomes -1000; box
        // 2 is ticked.
        for (STRUCT_TABLE* fw : {fw1, fw2, fw3}) {
            Setze(*fw, "1040010101", "Wohnung " + std::to_string(i) + ", Straße der Einheit");
            Setze(*fw, "1040360201", std::to_string(1000 * i));
            Setze(*fw, "1040370201", std::to_string(7 * i));
            Setze(*fw, "1040400301", std::to_string(500 * i));
            fw->Berechne("1040360201");
            fw->SetBoxWert(i, 1);
            ++i;
        }
        // Pages count from 0, so the third FW is saved while it stands on its second page.
        fw3->AktuelleSeite = 1;
        projekt->SetModified(true);
    }
    std::string Inhalt() const { return projekt->ProjektText("x"); }
    // Ends the old project before resetting the state, so that the reopened one cannot lean on its
    // forms or counts.
    void NeuesProjekt() {
        projekt.reset();
        quastor::ProjektZustandZuruecksetzen();
        projekt = std::make_unique<Project>(1);
        quastor::AktuellesProjekt = projekt.get();
    }
    // What the reopened project must hold beyond the file text: the kinds and exemplars in ring
    // order, the counts and some contents.
    void PruefeGeoeffnet() {
        const auto formulare = projekt->Formulare();
        ASSERT_EQ(formulare.size(), 6u);
        const int arten[6] = {0, 9, 3, 10, 3, 3};
        // Exemplars count from 0 within a kind, so the three FW forms carry 0, 1 and 2 although
        // the wife's SO stands between the first two.
        const int exemplare[6] = {0, 0, 0, 0, 1, 2};
        for (int k = 0; k < 6; ++k) {
            EXPECT_EQ(formulare[k]->Art, arten[k]) << k;
            EXPECT_EQ(formulare[k]->Exemplar, exemplare[k]) << k;
        }
        EXPECT_NE(dynamic_cast<quastor::V_ZUV_SO_M*>(formulare[1]), nullptr);
        EXPECT_NE(dynamic_cast<quastor::V_ZUV_SO_F*>(formulare[3]), nullptr);
        EXPECT_NE(dynamic_cast<quastor::V_ZUV_FW*>(formulare[5]), nullptr);
        EXPECT_EQ(FormularKatalog[9].OffeneExemplare, 1);
        EXPECT_EQ(FormularKatalog[10].OffeneExemplare, 1);
        EXPECT_EQ(FormularKatalog[3].OffeneExemplare, 3);
        EXPECT_EQ(Text(*formulare[1], "1030530101"), "-2000");
        EXPECT_EQ(Text(*formulare[1], "1030361201"),
                  "Rentenversicherung Süd, Vertrag über 30 Jahre mit Zusatz");
        EXPECT_EQ(Text(*formulare[1], "SO__VoName"), "Jürgen");
        EXPECT_EQ(Text(*formulare[3], "1030680201"), "50000");
        EXPECT_EQ(Text(*formulare[3], "SO__NaName"), "Müller");
        EXPECT_EQ(Text(*formulare[3], "SO__VoName"), "Anna");
        EXPECT_EQ(formulare[3]->GetBoxWert(15), 1);
        EXPECT_EQ(formulare[3]->GetBoxWert(18), 1);
        // Box 1 was ticked only in the husband's copy; a tick here would mean that the two SO
        // forms had been mixed up.
        EXPECT_EQ(formulare[3]->GetBoxWert(1), 0);
        // k walks over the positions and i counts only the FW forms: positions 2, 4 and 5 give i =
        // 1, 2 and 3, and position 3, the wife's SO, is passed over.
        for (int k = 2, i = 1; k < 6; ++k) {
            if (formulare[k]->Art != 3) {
                continue;
            }
            EXPECT_EQ(Text(*formulare[k], "1040380101"), std::to_string(1000 * i + 7 * i)) << i;
            EXPECT_EQ(Text(*formulare[k], "1040410101"), "-" + std::to_string(500 * i)) << i;
            EXPECT_EQ(Text(*formulare[k], "FW__VoName"), "") << "no wife's surname";
            EXPECT_EQ(formulare[k]->GetBoxWert(i), 1) << i;
            ++i;
        }
        EXPECT_TRUE(dienste.messages.empty());
    }

    Passwoerter passwoerter;
    testing_support::TempDir ordner;
    std::unique_ptr<Project> projekt;
};

TEST_F(ProjektSoFwTest, PlainFileOpensBackUnchanged) {
    Fuelle();
    const std::string vorher = Inhalt();
    const auto pfad = ordner.path() / "Anlagen.00";
    ASSERT_TRUE(projekt->Speichere(pfad));
    const std::string bytes = testing_support::readBytes(pfad);
    // Raw bytes pin the file's format, which the comparison of two project texts cannot do. An FW
    // with Fach=2 fits the exemplar numbers 0 to 2.
    EXPECT_NE(bytes.find("Name=Anlage SO (Ehefrau)\r\nFach=0\r\nNumFeld=66\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("Name=Anlage FW\r\nFach=2\r\nNumFeld=82\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("\r\n1030530101 -2000\r\n"), std::string::npos);
    EXPECT_EQ(bytes.find("\r\n1030530201 "), std::string::npos) << "her empty result is not written";
    EXPECT_NE(bytes.find("\r\n1030530301 1\r\n"), std::string::npos);

    NeuesProjekt();
    ASSERT_TRUE(projekt->Oeffne(pfad));
    EXPECT_EQ(Inhalt(), vorher);
    PruefeGeoeffnet();
}

TEST_F(ProjektSoFwTest, ProtectedFileOpensBackUnchangedAfterThePasswordIsGiven) {
    Fuelle();
    const std::string vorher = Inhalt();
    quastor::AktuellesPasswort = "geheim1";
    const auto pfad = ordner.path() / "Anlagen.00";
    ASSERT_TRUE(projekt->Speichere(pfad));
    const std::string bytes = testing_support::readBytes(pfad);
    EXPECT_EQ(bytes.find("Lindenallee"), std::string::npos);
    EXPECT_EQ(bytes.find("Anlage SO"), std::string::npos);
    // Scrambling the bytes once more with the same password makes the entry readable, which shows
    // that the file holds the contents and was saved under this password.
    EXPECT_NE(platform::scramble(bytes, "geheim1").find("Lindenallee 3"), std::string::npos);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ordner.path()), {}), 1) << "no plain copy";

    NeuesProjekt();
    // With the password still set, opening could succeed without a question and the prompt would
    // go untested.
    quastor::AktuellesPasswort.clear();
    passwoerter.antworten = {"falsch1", "geheim1"};
    ASSERT_TRUE(projekt->Oeffne(pfad));
    // The wrong first answer leads to a second question, and attempts are numbered from 1.
    EXPECT_EQ(passwoerter.versuche, (std::vector<int>{1, 2}));
    EXPECT_EQ(Inhalt(), vorher);
    PruefeGeoeffnet();
}

} // namespace
