#include "tests/quastor2000/ui/fenster_fixture.h"

#include "quastor2000/engine/globale.h"
#include "quastor2000/engine/katalog.h"
#include "quastor2000/ui/befehle.h"

#include <QApplication>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

// The headers of the Anlagen (name and tax number) after the Mantelbogen was corrected: every way
// the declaration leaves the program carries the corrected data on every form, also on the Anlagen
// not shown since the correction.
namespace quastor_test {
namespace {

namespace fs = std::filesystem;
using namespace quastor;

constexpr const char* kAlterName = "Altmann";
constexpr const char* kNeuerName = "Neumann";
constexpr const char* kAlteSteuernummer = "11/111/11111";
constexpr const char* kNeueSteuernummer = "99/999/99999";

// The ways out of the program that write the declaration.
enum class Ausweg { Speichern, SpeichernUnter, Pruefen, Druckvorschau, Senden, SpeichernVorUpdate };

struct AuswegFall {
    const char* name;
    Ausweg weg;
    std::size_t dateien; // the written files: the project file, "pit.vox", the safety copy
};

void PrintTo(const AuswegFall& fall, std::ostream* os) {
    *os << fall.name;
}

// The "[Vordruck]" blocks of a written declaration, in file order.
std::vector<std::string> Vordrucke(const std::string& datei) {
    std::vector<std::string> bloecke;
    for (std::size_t anfang = datei.find("[Vordruck]"); anfang != std::string::npos;) {
        const std::size_t ende = datei.find("[Ende Vordruck]", anfang);
        bloecke.push_back(datei.substr(anfang, ende - anfang));
        anfang = ende == std::string::npos ? ende : datei.find("[Vordruck]", ende);
    }
    return bloecke;
}

bool Enthaelt(const std::string& text, const std::string& teil) {
    return text.find(teil) != std::string::npos;
}

// The forms (name and exemplar lines) that lack the corrected surname or tax number or still name
// the old ones.
std::vector<std::string> MitAltenDaten(const std::vector<std::string>& vordrucke) {
    std::vector<std::string> formulare;
    for (const std::string& vordruck : vordrucke) {
        if (!Enthaelt(vordruck, kNeuerName) || !Enthaelt(vordruck, kNeueSteuernummer) ||
            Enthaelt(vordruck, kAlterName) || Enthaelt(vordruck, kAlteSteuernummer)) {
            formulare.push_back(vordruck.substr(0, vordruck.find("\r\nNumFeld")));
        }
    }
    return formulare;
}

class Kopfdaten : public FensterTest, public ::testing::WithParamInterface<AuswegFall> {
protected:
    void SetUp() override {
        FensterTest::SetUp();
        ModuleBereitstellen();
    }

    STRUCT_TABLE& Kopf() const { return *AktuellesProjekt->Kopf; }
    static void Setze(STRUCT_TABLE& form, const std::string& kenn, const std::string& text) {
        const int n = form.FindFeldNummerByKenn(kenn, form.AnzahlFelder);
        ASSERT_GT(n, 0) << kenn;
        form.SetFeldText(n, text);
    }

    // A complete declaration with the Anlagen N of both spouses, Kinder, KAP, two V, AUS and SO,
    // saved as "erkl.00", every Anlage shown once (its header names the old surname and tax
    // number), then the Mantelbogen current again.
    void ErklaerungMitGezeigtenAnlagen() {
        Starte();
        const std::vector<std::pair<std::string, std::string>> felder = {{"1010000401", "Finanzamt Altstadt"},
                                                                         {"1010000501", "1111111111"},
                                                                         {"1019999901", kAlteSteuernummer},
                                                                         {"1010020101", kAlterName},
                                                                         {"1010030101", "Erich"},
                                                                         {"1010040101", "01011960"},
                                                                         {"1010040201", "03"},
                                                                         {"1010050101", "Weg 1"},
                                                                         {"1010060101", "12345"},
                                                                         {"1010060201", "Musterstadt"},
                                                                         {"1010080101", "Eva"},
                                                                         {"1010100101", "02021962"},
                                                                         {"1010100201", "03"},
                                                                         {"1010140101", "1234567"},
                                                                         {"1010140201", "10010010"},
                                                                         {"1010150101", "Musterbank"}};
        for (const auto& [kenn, text] : felder) {
            Setze(Kopf(), kenn, text);
        }
        Kopf().SetBoxWert(Kopf().FindBoxNummerByKenn("1010310101", Kopf().AnzahlBoxen), 1);
        for (int art : {7, 8, 6, 5, 11, 11, 1, 9}) {
            STRUCT_TABLE* form = AktuellesProjekt->NewFormular(art);
            ++KatalogZeile(art).OffeneExemplare;
            if (art == 7 || art == 8) {
                Setze(*form, "1020000201", "4");
            }
        }
        wnd->EntferneFormularMenue();
        wnd->BaueFormularMenue();
        for (int i = 0; i < AktuellesProjekt->AnzahlFormulare; ++i) {
            wnd->EvCommand(befehl::NaechstesFormular);
            if (&Form() != &Kopf()) {
                ASSERT_TRUE(Enthaelt(Form().GetFeldText(1), kAlterName)) << Form().Name;
            }
        }
        ASSERT_EQ(&Form(), &Kopf());
        dialoge.speichern = {dir.file("erkl.00")};
        wnd->EvCommand(befehl::SpeichernUnter);
        ASSERT_TRUE(fs::exists(dir.file("erkl.00")));
    }

    // The surname typed anew on page 1 and the tax number taken from the module's dialog, the
    // Anlagen left as they are.
    void MantelbogenBerichtigen(const std::string& skript) {
        Skript("VarnekDialog=0\nVarnekDialog.1=9999999999\nVarnekDialog.2=Finanzamt Neustadt\n"
               "VarnekDialog.3=" +
               std::string(kNeueSteuernummer) + "\n" + skript);
        Klick(FeldPunkt(6));
        Taste(Qt::Key_End);
        for (std::size_t i = 0; i < std::string(kAlterName).size(); ++i) {
            Taste(Qt::Key_Backspace);
        }
        Tippe(QString::fromUtf8(kNeuerName));
        Klick(FeldPunkt(1));
        ASSERT_EQ(Kopf().GetFeldText(6), kNeuerName);
        ASSERT_EQ(Kopf().GetFeldText(3), kNeueSteuernummer);
        ASSERT_TRUE(AktuellesProjekt->IsModified());
        dienste.messages.clear();
    }

    // The library answers with an error list; for the update's save it reports update data. Its
    // stand-in keeps "pit.vox" and the safety copy as they lay on the disk while it ran.
    std::string ModulSkript(Ausweg weg) const {
        return std::string(
                   weg == Ausweg::SpeichernVorUpdate
                       ? "REKON2000=851\n"
                       : "REKON2000=-1\nREKON2000.text=Fehler|x|1|1010030101|Vorname unplausibel|\n") +
               Festhalten(1, programm.file("pit.vox"), skripte.file("pit.vox")) +
               Festhalten(2, dir.file("erkl.00~"), skripte.file("erkl.00~"));
    }

    // Takes the way out; the files the declaration went into.
    std::vector<std::string> Gehe(Ausweg weg) {
        std::vector<std::string> dateien;
        auto lese = [&dateien](const fs::path& pfad) {
            if (fs::exists(pfad)) {
                dateien.push_back(testing_support::readBytes(pfad));
            }
        };
        switch (weg) {
        case Ausweg::Speichern:
            wnd->EvCommand(befehl::Speichern);
            lese(dir.file("erkl.00"));
            break;
        case Ausweg::SpeichernUnter:
            dialoge.speichern = {dir.file("neu.00")};
            wnd->EvCommand(befehl::SpeichernUnter);
            lese(dir.file("neu.00"));
            break;
        case Ausweg::Pruefen:
            wnd->EvCommand(befehl::Plausi);
            break;
        case Ausweg::Druckvorschau:
            wnd->EvCommand(befehl::Druckvorschau);
            break;
        case Ausweg::Senden:
            wnd->EvCommand(befehl::Senden);
            break;
        case Ausweg::SpeichernVorUpdate:
            dialoge.updateWahl = UpdateWahl::Speichern;
            dialoge.speichern = {dir.file("vor_update.00")};
            wnd->EvCommand(befehl::Senden);
            lese(dir.file("vor_update.00"));
            break;
        }
        lese(skripte.file("pit.vox"));
        lese(skripte.file("erkl.00~"));
        return dateien;
    }
};

TEST_P(Kopfdaten, EveryAnlageOfTheWrittenDeclarationNamesTheCorrectedTaxpayer) {
    ErklaerungMitGezeigtenAnlagen();
    MantelbogenBerichtigen(ModulSkript(GetParam().weg));
    const std::vector<std::string> dateien = Gehe(GetParam().weg);
    ASSERT_EQ(dateien.size(), GetParam().dateien);
    for (const std::string& datei : dateien) {
        const std::vector<std::string> vordrucke = Vordrucke(datei);
        ASSERT_EQ(vordrucke.size(), 9u);
        EXPECT_EQ(MitAltenDaten(vordrucke), std::vector<std::string>{});
    }
}

INSTANTIATE_TEST_SUITE_P(Auswege, Kopfdaten,
                         ::testing::Values(AuswegFall{"Speichern", Ausweg::Speichern, 1},
                                           AuswegFall{"SpeichernUnter", Ausweg::SpeichernUnter, 1},
                                           AuswegFall{"Pruefen", Ausweg::Pruefen, 2},
                                           AuswegFall{"Druckvorschau", Ausweg::Druckvorschau, 2},
                                           AuswegFall{"Senden", Ausweg::Senden, 2},
                                           AuswegFall{"SpeichernVorUpdate", Ausweg::SpeichernVorUpdate, 3}),
                         [](const ::testing::TestParamInfo<AuswegFall>& info) {
                             return std::string(info.param.name);
                         });

// A file whose Anlagen still name an earlier taxpayer and tax number than its Mantelbogen (as an
// earlier version wrote them, or an edit left them), opened and not changed: no safety copy is
// written before the declaration goes to the library, and still every form of "pit.vox" names the
// Mantelbogen's taxpayer.
class KopfdatenUngeaendert : public Kopfdaten {
protected:
    static void Ersetze(std::string& text, const std::string& alt, const std::string& neu) {
        for (std::size_t pos = text.find(alt); pos != std::string::npos;
             pos = text.find(alt, pos + neu.size())) {
            text.replace(pos, alt.size(), neu);
        }
    }

    // "erkl.00" with the corrected name and tax number in its master data and on its Mantelbogen,
    // the old ones in the headers of its Anlagen; opened, unchanged.
    void VeralteteAnlagenGeoeffnet() {
        ErklaerungMitGezeigtenAnlagen();
        const std::string datei = testing_support::readBytes(dir.file("erkl.00"));
        const std::size_t anlagen = datei.find("[Vordruck]", datei.find("[Vordruck]") + 1);
        ASSERT_NE(anlagen, std::string::npos);
        std::string mantelbogen = datei.substr(0, anlagen);
        Ersetze(mantelbogen, kAlterName, kNeuerName);
        Ersetze(mantelbogen, kAlteSteuernummer, kNeueSteuernummer);
        Ersetze(mantelbogen, "1111111111", "9999999999");
        dir.write("erkl.00", mantelbogen + datei.substr(anlagen));
        ASSERT_EQ(MitAltenDaten(Vordrucke(testing_support::readBytes(dir.file("erkl.00")))).size(), 8u);
        dialoge.oeffnen.push_back(dir.file("erkl.00"));
        wnd->EvCommand(befehl::Oeffnen);
        ASSERT_EQ(Kopf().GetFeldText(6), kNeuerName);
        ASSERT_TRUE(Enthaelt(Kopf().Naechster->GetFeldText(1), kAlterName));
        ASSERT_FALSE(AktuellesProjekt->IsModified());
        dienste.messages.clear();
    }
};

TEST_P(KopfdatenUngeaendert, EveryFormOfPitVoxNamesTheMantelbogensTaxpayer) {
    VeralteteAnlagenGeoeffnet();
    Skript(ModulSkript(GetParam().weg));
    const std::vector<std::string> dateien = Gehe(GetParam().weg);
    ASSERT_EQ(dateien.size(), GetParam().dateien); // "pit.vox" alone: no safety copy
    const std::vector<std::string> vordrucke = Vordrucke(dateien.front());
    ASSERT_EQ(vordrucke.size(), 9u);
    EXPECT_EQ(MitAltenDaten(vordrucke), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Auswege, KopfdatenUngeaendert,
                         ::testing::Values(AuswegFall{"Pruefen", Ausweg::Pruefen, 1},
                                           AuswegFall{"Druckvorschau", Ausweg::Druckvorschau, 1},
                                           AuswegFall{"Senden", Ausweg::Senden, 1}),
                         [](const ::testing::TestParamInfo<AuswegFall>& info) {
                             return std::string(info.param.name);
                         });

// An Anlage never shown is filled for the file, and the navigation still counts it as not reached:
// its header-filled flag stays clear, and the form shows what was written when it is reached.
TEST_F(Kopfdaten, AnAnlageNeverShownIsWrittenWithTheHeaderItShowsLater) {
    ErklaerungMitGezeigtenAnlagen();
    MantelbogenBerichtigen("");
    STRUCT_TABLE* vl = AktuellesProjekt->NewFormular(13);
    ++KatalogZeile(13).OffeneExemplare;
    wnd->EntferneFormularMenue();
    wnd->BaueFormularMenue();
    wnd->EvCommand(befehl::Speichern);
    const std::vector<std::string> vordrucke = Vordrucke(testing_support::readBytes(dir.file("erkl.00")));
    ASSERT_EQ(vordrucke.size(), 10u);
    EXPECT_TRUE(Enthaelt(vordrucke.back(), std::string(kNeuerName) + ", Erich"));
    EXPECT_TRUE(Enthaelt(vordrucke.back(), kNeueSteuernummer));
    EXPECT_FALSE(vl->KopfdatenGefuellt);
    const std::string geschrieben = vl->GetFeldText(1);
    wnd->EvCommand(Project::GetFormularKommando(13, 0, 0));
    ASSERT_EQ(&Form(), vl);
    EXPECT_EQ(vl->GetFeldText(1), geschrieben);
    EXPECT_TRUE(vl->KopfdatenGefuellt);
}

} // namespace
} // namespace quastor_test
