/*
 * Builds a project with one GSE and one KAP form, saves it and opens the file in a second project,
 * once without and once with a password. Fuelle makes the contents, ProjektText gives a snapshot
 * before saving, NeuesProjekt throws the first project away, and PruefeGelesen compares what
 * Oeffne brought back with the snapshot. The raw bytes of the file are searched as well, so that a
 * mistake made alike in writing and reading still shows.
 */
#include "platform/core/scrambling.h"
#include "quastor2000/engine/globale.h"
#include "quastor2000/engine/katalog.h"
#include "quastor2000/engine/project.h"
#include "quastor2000/engine/stammdaten.h"
#include "quastor2000/forms/v_zuv_gse.h"
#include "quastor2000/forms/v_zuv_kap.h"
#include "tests/quastor2000/forms/projekt_umgebung.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

// A project holding the Anlagen GSE and KAP, written to a file and read back, plain and with a
// password.
namespace {

class ProjektGseKapTest : public testing_support::ProjektUmgebung<> {
protected:
    void SetUp() override {
        ProjektUmgebung::SetUp();
        projekt = std::make_unique<quastor::Project>(1);
        quastor::AktuellesProjekt = projekt.get();
    }
    void TearDown() override {
        projekt.reset();
        ProjektUmgebung::TearDown();
    }

    // The old project goes before the state is reset and the new one is made, so nothing entered
    // by Fuelle is left in memory and equal contents have to come from the file.
    void NeuesProjekt() {
        projekt.reset();
        quastor::ProjektZustandZuruecksetzen();
        projekt = std::make_unique<quastor::Project>(1);
        quastor::AktuellesProjekt = projekt.get();
    }
    // The number found is passed on unchecked, so the id must be one of this form.
    static void SetzeKenn(quastor::STRUCT_TABLE& form, const std::string& kenn, const std::string& text) {
        form.SetFeldTextLang(form.FindFeldNummerByKenn(kenn, form.AnzahlFelder), text);
    }
    static std::string TextVon(const quastor::STRUCT_TABLE& form, const std::string& kenn) {
        return form.GetFeldText(form.FindFeldNummerByKenn(kenn, form.AnzahlFelder));
    }

    // Both forms with the header, every GSE entry at full length, three ticked boxes and KAP's
    // entries with their totals, one of them a negative amount below one DM.
    void Fuelle() {
        // The master data are set first because the header calls below draw on them; entry 2 of
        // GSE gets "Weiß" this way.
        projekt->Stammdaten->Set(quastor::Stamm::Nachname, "Müller");
        projekt->Stammdaten->Set(quastor::Stamm::EhefrauNachname, "Weiß");
        projekt->Stammdaten->Set(quastor::Stamm::Steuernummer, "21/815/08150");
        projekt->Kopf->FuelleKopfdaten(); // the Mantelbogen shows what its master data hold
        quastor::STRUCT_TABLE& gse = *NeuesExemplar(*projekt, 4);
        quastor::STRUCT_TABLE& kap = *NeuesExemplar(*projekt, 5);
        gse.FuelleKopfdaten();
        kap.FuelleKopfdaten();
        // Starting at 4 leaves the header entries filled above untouched.
        for (int n = 4; n <= 103; ++n) {
            const int kapazitaet = std::min(gse.Feld(n)->Kapazitaet, 60);
            std::string text;
            for (int i = 0; i < kapazitaet; ++i) {
                // An umlaut counts as one character of the capacity. A text entry of capacity 6
                // becomes "äbcdäf"; any other entry gets digits that start at its own number, so
                // entry 8 with capacity 4 becomes "8901" and neighbours differ.
                text += gse.GetFeldTyp(n)[0] == 'C'
                            ? (i % 4 == 0 ? std::string("ä") : std::string(1, 'a' + i % 26))
                            : std::string(1, static_cast<char>('0' + (n + i) % 10));
            }
            gse.SetFeldText(n, text);
        }
        for (int b : {1, 4, 8}) {
            gse.SetBoxWert(b, 1);
        }
        SetzeKenn(kap, "1030040101", "1.200");
        SetzeKenn(kap, "1030130101", "Erbengemeinschaft Müller, FA Köln, 214/5678/0912");
        // The sign stands in the DM part because a plain 0 could not carry it: -0.40 plus 0.15
        // gives -0.25, expected below as "- " and "25".
        SetzeKenn(kap, "1030040411", "-");
        SetzeKenn(kap, "1030040412", "40");
        SetzeKenn(kap, "1030050411", "0");
        SetzeKenn(kap, "1030050412", "15");
        SetzeKenn(kap, "1030060511", "12");
        SetzeKenn(kap, "1030060512", "5");
        // One call has to bring all the totals up to date, not just the one fed by the id passed.
        // The totals drop the grouping dot of "1.200" and pad 5 Pf to "05".
        kap.Berechne("1030040101");
        ASSERT_EQ(TextVon(kap, "1030170101"), "1200");
        ASSERT_EQ(TextVon(kap, "1030230211"), "- ");
        ASSERT_EQ(TextVon(kap, "1030230212"), "25");
        ASSERT_EQ(TextVon(kap, "1030230311"), "12");
        ASSERT_EQ(TextVon(kap, "1030230312"), "05");
    }

    // The forms read back are the classes of their kinds with the same entries.
    void PruefeGelesen(const std::string& vorher) {
        EXPECT_EQ(projekt->ProjektText("x"), vorher);
        EXPECT_FALSE(projekt->IsModified());
        const auto formulare = projekt->Formulare();
        ASSERT_EQ(formulare.size(), 3u);
        ASSERT_NE(dynamic_cast<quastor::V_ZUV_GSE*>(formulare[1]), nullptr);
        ASSERT_NE(dynamic_cast<quastor::V_ZUV_KAP*>(formulare[2]), nullptr);
        // One, not two: the exemplar counted in Fuelle must not add to the one counted while
        // opening.
        EXPECT_EQ(quastor::FormularKatalog[4].OffeneExemplare, 1);
        EXPECT_EQ(quastor::FormularKatalog[5].OffeneExemplare, 1);
        EXPECT_EQ(formulare[1]->GetFeldText(2), "Weiß");
        EXPECT_EQ(formulare[1]->GetBoxWert(8), 1);
        EXPECT_EQ(formulare[1]->GetBoxWert(2), 0);
        EXPECT_EQ(TextVon(*formulare[2], "1030230211"), "- ") << "the blank of the sign is kept";
        EXPECT_EQ(TextVon(*formulare[2], "1030130101"), "Erbengemeinschaft Müller, FA Köln, 214/5678/0912");
        EXPECT_EQ(formulare[2]->FeldEnde, (std::vector<int>{100}));
        EXPECT_TRUE(dienste.messages.empty());
    }

    testing_support::TempDir ordner;
    std::unique_ptr<quastor::Project> projekt;
};

TEST_F(ProjektGseKapTest, PlainRoundTrip) {
    Fuelle();
    const std::string vorher = projekt->ProjektText("x");
    const auto pfad = ordner.path() / "Anlagen.00";
    ASSERT_TRUE(projekt->Speichere(pfad));
    const std::string bytes = testing_support::readBytes(pfad);
    // The plain file has CRLF line ends and one byte for an umlaut, hence \xFC where the text in
    // memory has "ü".
    EXPECT_NE(bytes.find("\r\nName=Anlage GSE\r\nFach=0\r\nNumFeld=104\r\nGSE_NaName M\xFCller\r\n"),
              std::string::npos);
    // Boxes 1, 4 and 8 follow each other directly, so boxes left blank take no line.
    EXPECT_NE(bytes.find("\r\nNumBox=9\r\n1080160101 1\r\n1080280101 1\r\n1080560201 1\r\n-1 Ende Box\r\n"),
              std::string::npos);
    EXPECT_NE(bytes.find("\r\nName=Anlage KAP\r\nFach=0\r\nNumFeld=100\r\nKAP_NaName M\xFCller\r\n"),
              std::string::npos);
    // The first blank parts the id from the value; the one after the minus belongs to the value.
    EXPECT_NE(bytes.find("\r\n1030230211 - \r\n1030230212 25\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("\r\n-1 Ende Feld\r\nNumBox=1\r\n-1 Ende Box\r\n"), std::string::npos);

    NeuesProjekt();
    ASSERT_TRUE(projekt->Oeffne(pfad));
    PruefeGelesen(vorher);
}

TEST_F(ProjektGseKapTest, ProtectedRoundTrip) {
    Fuelle();
    const std::string vorher = projekt->ProjektText("x");
    quastor::AktuellesPasswort = "Kap1tal";
    const auto pfad = ordner.path() / "Geheim.00";
    ASSERT_TRUE(projekt->Speichere(pfad));
    const std::string bytes = testing_support::readBytes(pfad);
    EXPECT_EQ(bytes.find("Anlage GSE"), std::string::npos);
    EXPECT_EQ(bytes.find("M\xFCller"), std::string::npos);
    // Scrambling the file's bytes again with the same password gives back the text. Its lines end
    // in a bare \n here, unlike those of the plain file.
    EXPECT_NE(platform::scramble(bytes, "Kap1tal").find("\nName=Anlage KAP\n"), std::string::npos);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ordner.path()), {}), 1)
        << "no plain copy left";

    NeuesProjekt();
    ASSERT_TRUE(projekt->Oeffne(pfad));
    PruefeGelesen(vorher);
}

} // namespace
