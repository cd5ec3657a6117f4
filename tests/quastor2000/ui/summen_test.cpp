#include "tests/quastor2000/ui/fenster_fixture.h"

#include "quastor2000/engine/globale.h"
#include "quastor2000/engine/katalog.h"
#include "quastor2000/ui/befehle.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

// The totals the declaration carries when it leaves the program: what is written (the project file,
// the save of closing and of New, "pit.vox") is what a user who left every field would see, also
// while an entry is still being typed, after an edit command and for a file whose totals an
// earlier run left behind; a recalculation that changes a value is a change of the project.
namespace quastor_test {
namespace {

namespace fs = std::filesystem;
using namespace quastor;

// The library answers with an error list.
constexpr const char* kSummenModulSkript =
    "REKON2000=-1\nREKON2000.text=Fehler|x|1|1010030101|Vorname unplausibel|";

// The value of the field line "id value" of a written declaration; "(fehlt)" without such a line.
std::string FeldZeile(const std::string& datei, const std::string& kenn) {
    const std::size_t anfang = datei.find("\n" + kenn + " ");
    if (anfang == std::string::npos) {
        return "(fehlt)";
    }
    const std::size_t wert = anfang + kenn.size() + 2;
    std::string text = datei.substr(wert, datei.find('\n', wert) - wert);
    if (!text.empty() && text.back() == '\r') {
        text.pop_back();
    }
    return text;
}

class SummenTest : public FensterTest {
protected:
    void SetUp() override {
        FensterTest::SetUp();
        ModuleBereitstellen();
        Skript(kSummenModulSkript);
    }

    fs::path Erklaerung() const { return dir.file("erkl.00"); }

    // The program started with a complete Mantelbogen, its declaration saved as "erkl.00", an Anlage
    // of the kind added and shown.
    void StarteMitAnlage(int art) {
        Starte();
        Vollstaendig();
        dialoge.speichern = {Erklaerung()};
        wnd->EvCommand(befehl::SpeichernUnter);
        ASSERT_TRUE(fs::exists(Erklaerung()));
        AktuellesProjekt->NewFormular(art);
        ++KatalogZeile(art).OffeneExemplare;
        wnd->EntferneFormularMenue();
        wnd->BaueFormularMenue();
        ZeigeAnlage(art);
    }
    void ZeigeAnlage(int art) {
        wnd->EvCommand(Project::GetFormularKommando(art, 0, 0));
        ASSERT_EQ(Form().Art, art);
    }

    int Nr(const char* kenn) const {
        const int n = Form().FindFeldNummerByKenn(kenn, Form().AnzahlFelder);
        EXPECT_GT(n, 0) << kenn;
        return n;
    }
    std::string Wert(const char* kenn) const { return Form().GetFeldText(Nr(kenn)); }
    // A click into the field, then the text typed; the field is not left.
    void Eintippen(const char* kenn, const QString& text) {
        Klick(FeldPunkt(Nr(kenn)));
        ASSERT_EQ(Feld(), Nr(kenn));
        Tippe(text);
    }

    // "pit.vox" as the command hands it over, as it lay on the disk while the library ran.
    std::string UebergabeBei(int befehl) {
        const fs::path kopie = skripte.file("uebergabe");
        Skript(kSummenModulSkript + std::string("\n") + Festhalten(1, programm.file("pit.vox"), kopie));
        wnd->EvCommand(befehl);
        Skript(kSummenModulSkript);
        EXPECT_TRUE(fs::exists(kopie)) << "no pit.vox while the library ran";
        return fs::exists(kopie) ? testing_support::readBytes(kopie) : std::string();
    }
};

// --- the KAP total while its second summand is still being typed

enum class SummenAusweg { Speichern, SpeichernUnter, SchliessenMitJa, NeuMitJa, DruckvorschauDannBeenden };

struct SummenAuswegFall {
    const char* name;
    SummenAusweg weg;
};

void PrintTo(const SummenAuswegFall& fall, std::ostream* os) {
    *os << fall.name;
}

class KapSummeBeimSchreiben : public SummenTest, public ::testing::WithParamInterface<SummenAuswegFall> {
protected:
    // Takes the way out; the file it wrote, and "pit.vox" when the way went through a module.
    std::pair<std::string, std::string> Gehe(SummenAusweg weg) {
        fs::path datei = Erklaerung();
        std::string uebergabe;
        switch (weg) {
        case SummenAusweg::Speichern:
            wnd->EvCommand(befehl::Speichern);
            break;
        case SummenAusweg::SpeichernUnter:
            datei = dir.file("neu.00");
            dialoge.speichern = {datei};
            wnd->EvCommand(befehl::SpeichernUnter);
            break;
        case SummenAusweg::SchliessenMitJa:
            dienste.queueAnswer(platform::Answer::Yes);
            EXPECT_TRUE(rahmen->close());
            break;
        case SummenAusweg::NeuMitJa:
            dienste.queueAnswer(platform::Answer::Yes);
            wnd->EvCommand(befehl::Neu);
            break;
        case SummenAusweg::DruckvorschauDannBeenden:
            // Saved, previewed, and closed: the program asks when the file is not what it shows.
            wnd->EvCommand(befehl::Speichern);
            uebergabe = UebergabeBei(befehl::Druckvorschau);
            dienste.queueAnswer(platform::Answer::Yes);
            EXPECT_TRUE(rahmen->close());
            break;
        }
        return {testing_support::readBytes(datei), uebergabe};
    }
};

TEST_P(KapSummeBeimSchreiben, TheFileHoldsTheTotalOfWhatWasTyped) {
    StarteMitAnlage(5);
    Eintippen("1030040101", QStringLiteral("1000"));
    Taste(Qt::Key_Tab);
    ASSERT_EQ(Wert("1030170101"), "1000"); // line 16, column 2
    Eintippen("1030050101", QStringLiteral("500"));
    const auto [datei, uebergabe] = Gehe(GetParam().weg);
    EXPECT_EQ(FeldZeile(datei, "1030040101"), "1000");
    EXPECT_EQ(FeldZeile(datei, "1030050101"), "500");
    EXPECT_EQ(FeldZeile(datei, "1030170101"), "1500");
    if (GetParam().weg == SummenAusweg::DruckvorschauDannBeenden) {
        EXPECT_EQ(FeldZeile(uebergabe, "1030170101"), "1500");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Auswege, KapSummeBeimSchreiben,
    ::testing::Values(SummenAuswegFall{"Speichern", SummenAusweg::Speichern},
                      SummenAuswegFall{"SpeichernUnter", SummenAusweg::SpeichernUnter},
                      SummenAuswegFall{"SchliessenMitJa", SummenAusweg::SchliessenMitJa},
                      SummenAuswegFall{"NeuMitJa", SummenAusweg::NeuMitJa},
                      SummenAuswegFall{"DruckvorschauDannBeenden", SummenAusweg::DruckvorschauDannBeenden}),
    [](const ::testing::TestParamInfo<SummenAuswegFall>& info) { return std::string(info.param.name); });

// --- a file whose KAP total an earlier run left behind its summands

class KapSummeAusDatei : public SummenTest {
protected:
    // "kap.00" with 1000 and 500 in lines 4 and 5 and `summe` in line 16, opened; the Mantelbogen
    // is current and the project unchanged.
    void OeffneMitSumme(const std::string& summe) {
        StarteMitAnlage(5);
        Form().SetFeldText(Nr("1030040101"), "1000");
        Form().SetFeldText(Nr("1030050101"), "500");
        Form().SetFeldText(Nr("1030170101"), summe);
        const fs::path pfad = dir.write("kap.00", AktuellesProjekt->ProjektText(dir.file("kap.00").string()));
        AktuellesProjekt->SetModified(false);
        dialoge.oeffnen = {pfad};
        wnd->EvCommand(befehl::Oeffnen);
        ASSERT_TRUE(ProjektGespeichert);
        ASSERT_EQ(&Form(), AktuellesProjekt->Kopf);
        ASSERT_FALSE(AktuellesProjekt->IsModified());
    }
};

TEST_F(KapSummeAusDatei, ThePreviewGetsTheTotalOfTheSummandsAndTheProjectCountsAsChanged) {
    OeffneMitSumme("1000");
    const std::string uebergabe = UebergabeBei(befehl::Druckvorschau);
    EXPECT_EQ(FeldZeile(uebergabe, "1030170101"), "1500");
    // Its own file still holds the old total: closing asks.
    EXPECT_TRUE(AktuellesProjekt->IsModified());
    dienste.messages.clear();
    dienste.queueAnswer(platform::Answer::Cancel);
    EXPECT_FALSE(rahmen->close());
    ASSERT_EQ(dienste.messages.size(), 1u);
    EXPECT_EQ(dienste.messages[0].text, kSpeicherFrage);
}

struct VerlassenFall {
    const char* name;
    const char* summeInDatei;
    bool geaendert;
};

void PrintTo(const VerlassenFall& fall, std::ostream* os) {
    *os << fall.name;
}

class KapFeldVerlassen : public KapSummeAusDatei, public ::testing::WithParamInterface<VerlassenFall> {};

// Leaving a summand of the Anlage KAP recalculates its totals; only a total that changed makes the
// project changed.
TEST_P(KapFeldVerlassen, ARecalculationChangesTheProjectOnlyWhenItChangesAValue) {
    OeffneMitSumme(GetParam().summeInDatei);
    ZeigeAnlage(5);
    ASSERT_EQ(Form().GetFeldKenn(Feld()), "1030040101");
    ASSERT_FALSE(AktuellesProjekt->IsModified());
    Taste(Qt::Key_Tab);
    EXPECT_EQ(Wert("1030170101"), "1500");
    EXPECT_EQ(AktuellesProjekt->IsModified(), GetParam().geaendert);
}

INSTANTIATE_TEST_SUITE_P(Faelle, KapFeldVerlassen,
                         ::testing::Values(VerlassenFall{"StaleTotal", "1000", true},
                                           VerlassenFall{"TotalUpToDate", "1500", false}),
                         [](const ::testing::TestParamInfo<VerlassenFall>& info) {
                             return std::string(info.param.name);
                         });

// --- the KAP total after each edit command, while its field is still the current one

TEST_F(SummenTest, TheKapTotalFollowsEachEditCommandBeforeTheFieldIsLeft) {
    StarteMitAnlage(5);
    Eintippen("1030050101", QStringLiteral("500"));
    Taste(Qt::Key_Tab);
    Eintippen("1030040101", QStringLiteral("1000"));
    Taste(Qt::Key_Tab);
    ASSERT_EQ(Wert("1030170101"), "1500"); // line 16, column 2
    const int a = Nr("1030040101");
    Klick(FeldPunkt(a));
    const auto auswaehlen = [&] {
        QTest::mouseDClick(wnd->viewport(), Qt::LeftButton, Qt::NoModifier, FeldPunkt(a));
        ASSERT_EQ(wnd->Zwischenspeicher().IsMarkiert(), 1);
    };
    const auto ablage = [](const char* text) {
        QGuiApplication::clipboard()->setText(QString::fromUtf8(text));
    };
    const struct {
        const char* name;
        std::function<void()> schritt;
        const char* betrag;
        const char* summe;
    } schritte[] = {
        {"cut",
         [&] {
             auswaehlen();
             wnd->EvCommand(befehl::Ausschneiden);
         },
         "", "500"},
        {"paste into the empty field",
         [&] {
             ablage("1000");
             wnd->EvCommand(befehl::Einfuegen);
         },
         "1000", "1500"},
        {"delete",
         [&] {
             auswaehlen();
             wnd->EvCommand(befehl::Loeschen);
         },
         "", "500"},
        {"undo of the delete", [&] { wnd->EvCommand(befehl::Rueckgaengig); }, "1000", "1500"},
        {"paste over the selection",
         [&] {
             auswaehlen();
             ablage("700");
             wnd->EvCommand(befehl::Einfuegen);
         },
         "700", "1200"},
        {"undo of the paste", [&] { wnd->EvCommand(befehl::Rueckgaengig); }, "1000", "1500"},
    };
    for (const auto& s : schritte) {
        SCOPED_TRACE(s.name);
        s.schritt();
        EXPECT_EQ(Feld(), a); // not left
        EXPECT_EQ(Wert("1030040101"), s.betrag);
        EXPECT_EQ(Wert("1030170101"), s.summe);
    }
}

// --- a sign without digits is no amount

// A sign alone, "-" or "+" (both may stand at the first place of an amount).
class VorzeichenAllein : public SummenTest, public ::testing::WithParamInterface<const char*> {};

// Left, a lone sign in an amount of the Anlage KAP is emptied; still being typed, it reaches neither
// the file nor "pit.vox". In the DM part of a DM/Pf pair it is the sign of an amount below one DM
// while the Pf part holds digits, and goes when the pair is left without them.
TEST_P(VorzeichenAllein, IsNoAmount) {
    const std::string zeichen = GetParam();
    const QString getippt = QString::fromStdString(zeichen);
    StarteMitAnlage(5);
    Eintippen("1030040101", getippt);
    Taste(Qt::Key_Tab);
    EXPECT_EQ(Wert("1030040101"), "");

    Eintippen("1030040411", getippt);
    Taste(Qt::Key_Tab);
    ASSERT_EQ(Form().GetFeldKenn(Feld()), "1030040412");
    EXPECT_EQ(Wert("1030040411"), zeichen);
    Tippe(QStringLiteral("40"));
    Taste(Qt::Key_Tab);
    EXPECT_EQ(Wert("1030040411"), zeichen);
    EXPECT_EQ(Wert("1030040412"), "40");

    Eintippen("1030050411", getippt);
    Taste(Qt::Key_Tab);
    Taste(Qt::Key_Tab);
    EXPECT_EQ(Wert("1030050411"), "");

    Eintippen("1030060101", getippt);
    wnd->EvCommand(befehl::Speichern);
    const std::string datei = testing_support::readBytes(Erklaerung());
    EXPECT_EQ(FeldZeile(datei, "1030060101"), "(fehlt)");
    EXPECT_EQ(FeldZeile(datei, "1030040101"), "(fehlt)");
    EXPECT_EQ(FeldZeile(datei, "1030040411"), zeichen);
    EXPECT_EQ(FeldZeile(datei, "1030040412"), "40");
    EXPECT_EQ(Wert("1030060101"), "");

    Eintippen("1030070101", getippt);
    const std::string uebergabe = UebergabeBei(befehl::Druckvorschau);
    EXPECT_EQ(FeldZeile(uebergabe, "1030070101"), "(fehlt)");
    EXPECT_EQ(FeldZeile(uebergabe, "1030040411"), zeichen);
}

// A lone sign that a file already holds (an older version wrote it) goes before the check writes
// anything: neither the safety copy nor "pit.vox" holds it. The project no longer is what its file
// holds, so the emptying is a change: the project is modified after the command, and closing asks.
TEST_P(VorzeichenAllein, FromAFileIsEmptiedBeforeACheckWritesAndThatIsAChange) {
    const std::string zeichen = GetParam();
    StarteMitAnlage(5);
    Eintippen("1030060101", QStringLiteral("123"));
    Taste(Qt::Key_Tab);
    wnd->EvCommand(befehl::Speichern);
    std::string datei = testing_support::readBytes(Erklaerung());
    for (const char* zeile : {"1030060101 123\r\n", "1030170101 123\r\n"}) {
        const std::size_t stelle = datei.find(zeile);
        ASSERT_NE(stelle, std::string::npos) << zeile << datei;
        datei.erase(stelle, std::string(zeile).size());
    }
    datei.insert(datei.find("-1 Ende Feld", datei.find("Name=Anlage KAP")), "1030060101 " + zeichen + "\r\n");
    dir.write("erkl.00", datei); // as an older version wrote it
    dialoge.oeffnen = {Erklaerung()};
    wnd->EvCommand(befehl::Oeffnen);
    ZeigeAnlage(5);
    ASSERT_EQ(Wert("1030060101"), zeichen);
    ASSERT_NE(Feld(), Nr("1030060101")); // not left by the command: the check's own writes empty it
    ASSERT_FALSE(AktuellesProjekt->IsModified());

    const fs::path uebergabe = skripte.file("uebergabe");
    const fs::path sicherung = skripte.file("sicherung");
    Skript(kSummenModulSkript + std::string("\n") + Festhalten(1, programm.file("pit.vox"), uebergabe) +
           "\n" + Festhalten(2, dir.file("erkl.00~"), sicherung));
    wnd->EvCommand(befehl::Plausi);
    ASSERT_TRUE(fs::exists(uebergabe)) << "no pit.vox while the library ran";
    EXPECT_EQ(FeldZeile(testing_support::readBytes(uebergabe), "1030060101"), "(fehlt)");
    ASSERT_TRUE(fs::exists(sicherung)) << "no safety copy while the library ran";
    EXPECT_EQ(FeldZeile(testing_support::readBytes(sicherung), "1030060101"), "(fehlt)");
    EXPECT_FALSE(fs::exists(dir.file("erkl.00~")));
    ZeigeAnlage(5); // the library's error list went to the Mantelbogen
    EXPECT_EQ(Wert("1030060101"), "");
    EXPECT_TRUE(AktuellesProjekt->IsModified());
    EXPECT_EQ(FeldZeile(testing_support::readBytes(Erklaerung()), "1030060101"), zeichen);
}

INSTANTIATE_TEST_SUITE_P(Zeichen, VorzeichenAllein, ::testing::Values("-", "+"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(*info.param == '-' ? "Minus" : "Plus");
                         });

// --- the Anlage V: the rent cut, the field left, the cut undone

TEST_F(SummenTest, TheTotalsOfARentCutAndUndoneComeBackOnScreenInThePreviewAndInTheFile) {
    StarteMitAnlage(11);
    const char* const summen[] = {"1070020601", "1070140101", "1070160101"}; // lines 3, 12 and 14
    Eintippen("1070020101", QStringLiteral("6000"));                         // the rent of the ground floor
    Taste(Qt::Key_Tab);
    for (const char* kenn : summen) {
        ASSERT_EQ(Wert(kenn), "6000") << kenn;
    }
    const int miete = Nr("1070020101");
    QTest::mouseDClick(wnd->viewport(), Qt::LeftButton, Qt::NoModifier, FeldPunkt(miete));
    ASSERT_EQ(wnd->Zwischenspeicher().IsMarkiert(), 1);
    wnd->EvCommand(befehl::Ausschneiden);
    Klick(FeldPunkt(Nr("1070010401"))); // a field no total reads
    for (const char* kenn : summen) {
        ASSERT_EQ(Wert(kenn), "") << kenn;
    }
    wnd->EvCommand(befehl::Rueckgaengig);
    ASSERT_EQ(Form().GetFeldText(miete), "6000");
    for (const char* kenn : summen) {
        EXPECT_EQ(Wert(kenn), "6000") << "on screen " << kenn;
    }
    const std::string uebergabe = UebergabeBei(befehl::Druckvorschau);
    wnd->EvCommand(befehl::Speichern);
    const std::string datei = testing_support::readBytes(Erklaerung());
    for (const char* kenn : summen) {
        EXPECT_EQ(FeldZeile(uebergabe, kenn), "6000") << "pit.vox " << kenn;
        EXPECT_EQ(FeldZeile(datei, kenn), "6000") << "file " << kenn;
    }
}

} // namespace
} // namespace quastor_test
