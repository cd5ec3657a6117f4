#include "tests/quastor2000/ui/fenster_fixture.h"

#include "platform/core/file_read.h"
#include "platform/core/own_file.h"
#include "platform/core/profile.h"
#include "platform/core/project_file_end.h"
#include "platform/core/safe_file.h"
#include "platform/core/scrambling.h"
#include "platform/core/testing/safe_file_test_switches.h"
#include "quastor2000/engine/globale.h"
#include "quastor2000/engine/katalog.h"
#include "quastor2000/engine/stammdaten.h"
#include "quastor2000/ui/befehle.h"
#include "tests/support/write_child.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>

namespace quastor_test {
namespace {

using namespace quastor;
namespace fs = std::filesystem;

class DateiTest : public FensterTest {
protected:
    // Types a surname into field 6 and saves under `pfad` (through the save dialog).
    void SpeichereNeu(const fs::path& pfad, const std::string& passwort) {
        Tippe(QStringLiteral("Mustermann"));
        dialoge.beimPasswort = [passwort] { AktuellesPasswort = passwort; };
        dialoge.speichern.push_back(pfad);
        wnd->EvCommand(befehl::Speichern);
        dialoge.beimPasswort = nullptr;
    }
    // The Mantelbogen and an Anlage N with an entry, saved plain under `pfad`; the file's bytes.
    std::string SpeichereMitAnlageN(const fs::path& pfad) {
        AktuellesProjekt->NewFormular(7)->SetFeldText(40, "Fahrten");
        ++KatalogZeile(7).OffeneExemplare;
        SpeichereNeu(pfad, "");
        return testing_support::readBytes(pfad);
    }
};

TEST_F(DateiTest, SaveNewOpenRoundTripWithoutPassword) {
    Starte();
    const fs::path pfad = dir.file("erklaerung.00");
    SpeichereNeu(pfad, "");
    EXPECT_EQ(dialoge.passworte, 1);
    ASSERT_EQ(dialoge.speicherTitel.size(), 1u);
    EXPECT_EQ(dialoge.speicherTitel[0], "Datei speichern");
    ASSERT_TRUE(fs::exists(pfad));
    EXPECT_TRUE(ProjektGespeichert);
    EXPECT_FALSE(AktuellesProjekt->IsModified());
    EXPECT_EQ(wnd->Dateiname(), pfad.string());
    EXPECT_NE(testing_support::readBytes(pfad).find("Mustermann"), std::string::npos);

    wnd->EvCommand(befehl::Neu);
    EXPECT_EQ(wnd->Dateiname(), "Unbenannt.00");
    EXPECT_EQ(Form().GetFeldText(6), "");

    dialoge.oeffnen.push_back(pfad);
    wnd->EvCommand(befehl::Oeffnen);
    EXPECT_TRUE(ProjektGespeichert);
    EXPECT_EQ(wnd->Dateiname(), pfad.string());
    EXPECT_EQ(Form().GetFeldText(6), "Mustermann");
    EXPECT_EQ(Feld(), 6);
    // The settings file names the directory of the opened file at once.
    EXPECT_EQ(
        platform::getPrivateProfileString("Arbeit Verzeichnis", "Verzeichnis", "", 300, Project::IniPfad()),
        dir.path().string());
}

// New after an opened, protected and checked project: the program's project state is that of a
// fresh project; only the password stays, as it does across New and Open.
TEST_F(DateiTest, ANewProjectAfterAnOpenedOneKeepsNothingOfIt) {
    Starte();
    const fs::path pfad = dir.file("alt.00");
    SpeichereNeu(pfad, "geheim1");
    AktuellesProjekt->NewFormular(11);
    ++KatalogZeile(11).OffeneExemplare;
    AktuellesProjekt->SetModified(true);
    wnd->EvCommand(befehl::Speichern);
    wnd->EvCommand(befehl::Neu);
    dialoge.oeffnen.push_back(pfad);
    wnd->EvCommand(befehl::Oeffnen);
    ASSERT_TRUE(ProjektGespeichert);
    ASSERT_EQ(AktuellesProjekt->Formulare().size(), 2u);
    ASSERT_EQ(AktuelleStammDaten->Nachname(), "Mustermann");
    // What a failed check and the error list leave behind.
    Fehlerliste.fill(1010060101);
    Kreuzliste.fill(1010310101);
    FehlerPunkt = {120, 340};

    wnd->EvCommand(befehl::Neu);

    ASSERT_NE(AktuellesProjekt, nullptr);
    EXPECT_EQ(AktuellesProjekt->Formulare().size(), 1u);
    EXPECT_EQ(AktuellesProjekt->Kopf->Art, 0);
    EXPECT_FALSE(AktuellesProjekt->IsModified());
    EXPECT_EQ(AktuelleStammDaten, AktuellesProjekt->Stammdaten.get());
    EXPECT_EQ(*AktuelleStammDaten, StammDaten{});
    EXPECT_EQ(AktuellerFileReader, AktuellesProjekt->Leser.get());
    for (int art = 0; art <= kMaxForm; ++art) {
        EXPECT_EQ(KatalogZeile(art).OffeneExemplare, art == 0 ? 1 : 0) << art;
    }
    EXPECT_EQ(Fehlerliste, PruefRegister{});
    EXPECT_EQ(Kreuzliste, PruefRegister{});
    EXPECT_EQ(FehlerPunkt, platform::Point{});
    EXPECT_EQ(wnd->Dateiname(), "Unbenannt.00");
    EXPECT_EQ(Form().GetFeldText(6), "");
    EXPECT_EQ(rahmen->Popup(kFormularMenueIndex)->actions().size(), kFormularMenueKopf + 1);
    EXPECT_EQ(AktuellesPasswort, "geheim1");
}

TEST_F(DateiTest, SaveUnderAnExistingNameWritesWithoutADialog) {
    Starte();
    const fs::path pfad = dir.file("a.00");
    SpeichereNeu(pfad, "");
    Tippe(QStringLiteral("X"));
    wnd->EvCommand(befehl::Speichern);
    EXPECT_EQ(dialoge.speicherTitel.size(), 1u);
    EXPECT_EQ(dialoge.passworte, 2);
    EXPECT_FALSE(AktuellesProjekt->IsModified());
    // Save as always asks for the name, under the system's title.
    const fs::path anders = dir.file("b.00");
    dialoge.speichern.push_back(anders);
    wnd->EvCommand(befehl::SpeichernUnter);
    ASSERT_EQ(dialoge.speicherTitel.size(), 2u);
    EXPECT_EQ(dialoge.speicherTitel[1], "");
    EXPECT_TRUE(fs::exists(anders));
    EXPECT_EQ(wnd->Dateiname(), anders.string());
}

TEST_F(DateiTest, SavingOntoAReadOnlyFileIsRefusedWithAMessageNamingIt) {
    Starte();
    const fs::path pfad = dir.file("schreibgeschuetzt.00");
    SpeichereNeu(pfad, "");
    const std::string vorher = testing_support::readBytes(pfad);
    const auto nurLesen = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    fs::permissions(pfad, nurLesen);
    Tippe(QStringLiteral("X"));
    dienste.messages.clear();
    wnd->EvCommand(befehl::Speichern);
    ASSERT_EQ(dienste.messages.size(), 1u);
    EXPECT_EQ(dienste.messages[0].text, "Die Datei \"" + pfad.string() +
                                            "\" konnte nicht gespeichert werden.\nDie Datei " +
                                            pfad.string() + " kann nicht ersetzt werden: Permission denied");
    EXPECT_TRUE(AktuellesProjekt->IsModified());
    EXPECT_EQ(testing_support::readBytes(pfad), vorher);
    EXPECT_EQ(fs::status(pfad).permissions(), nurLesen);
}

// A Speichern unter that failed keeps the project's name: the next Speichern writes onto the file
// the project had, not onto the one the failed save was meant for.
TEST_F(DateiTest, AFailedSpeichernUnterKeepsTheOldName) {
    Starte();
    const fs::path pfad = dir.file("a.00");
    SpeichereNeu(pfad, "");
    Tippe(QStringLiteral("X"));
    const fs::path fehlt = dir.file("fehlt") / "b.00";
    dialoge.speichern.push_back(fehlt);
    dienste.messages.clear();
    wnd->EvCommand(befehl::SpeichernUnter);
    ASSERT_EQ(dienste.messages.size(), 1u);
    EXPECT_EQ(
        dienste.messages[0].text.rfind("Die Datei \"" + fehlt.string() + "\" konnte nicht gespeichert", 0),
        0u);
    EXPECT_FALSE(ProjektGespeichert);
    EXPECT_TRUE(AktuellesProjekt->IsModified());
    EXPECT_EQ(wnd->Dateiname(), pfad.string());
    const std::size_t dialogeVorher = dialoge.speicherTitel.size();
    wnd->EvCommand(befehl::Speichern);
    EXPECT_EQ(dialoge.speicherTitel.size(), dialogeVorher);
    EXPECT_TRUE(ProjektGespeichert);
    EXPECT_NE(testing_support::readBytes(pfad).find("MustermannX"), std::string::npos);
}

// Beyond the file-size limit (`ulimit -f 1`) Speichern fails with the write's message instead of
// ending the program: the file stays whole and the project modified.
TEST_F(DateiTest, ASaveBeyondTheFileSizeLimitIsReportedAndTheFileStaysWhole) {
    Starte();
    const fs::path pfad = dir.file("a.00");
    SpeichereNeu(pfad, "");
    const std::string vorher = testing_support::readBytes(pfad);
    ASSERT_GT(vorher.size(), 1024u);
    Tippe(QStringLiteral("X"));
    const testing_support::LimitedChild kind = testing_support::runWithFileSizeLimit(1024, [&] {
        wnd->EvCommand(befehl::Speichern);
        return std::string(ProjektGespeichert || !AktuellesProjekt->IsModified() ? "gespeichert"
                                                                                 : "geaendert") +
               "|" + dienste.texts().back();
    });
    EXPECT_EQ(kind.signal, 0) << "the save ended the program";
    EXPECT_EQ(kind.returned, "geaendert|Die Datei \"" + pfad.string() +
                                 "\" konnte nicht gespeichert werden.\nDie Datei " + pfad.string() +
                                 " kann nicht geschrieben werden: " + std::strerror(EFBIG));
    EXPECT_EQ(testing_support::readBytes(pfad), vorher);
}

// A cut file that was opened has no name, so Speichern asks for one; it is still the own file under
// its path: chosen again after another run replaced it, it is asked about before it is overwritten.
TEST_F(DateiTest, ACutFileThatWasOpenedIsTheOwnFileUnderItsPath) {
    Starte();
    const std::string bytes = SpeichereMitAnlageN(dir.file("ganz.00"));
    const fs::path datei = dir.write("abgeschnitten.00", bytes.substr(0, bytes.find("Fahrten")));
    dialoge.oeffnen.push_back(datei);
    wnd->EvCommand(befehl::Oeffnen);
    ASSERT_EQ(wnd->Dateiname(), "Unbenannt.00");
    ASSERT_TRUE(platform::writeFileSafely(datei, "eines anderen Laufs").ok());
    dienste.messages.clear();
    dialoge.speichern.push_back(datei);
    dienste.queueAnswer(platform::Answer::Cancel);
    wnd->EvCommand(befehl::Speichern);
    EXPECT_EQ(dienste.texts(), std::vector<std::string>{platform::changedOnDiskQuestion(datei)});
    EXPECT_EQ(testing_support::readBytes(datei), "eines anderen Laufs");
}

// After Neu the file opened before is none of the project's: saved onto it, after another run
// replaced it, it is written without the question whether to overwrite a changed own file (the
// save dialog asked).
TEST_F(DateiTest, AfterNeuTheFileOpenedBeforeIsNoLongerTheOwnFile) {
    Starte();
    const fs::path pfad = dir.file("alt.00");
    SpeichereNeu(pfad, "");
    wnd->EvCommand(befehl::Neu);
    dialoge.oeffnen.push_back(pfad);
    wnd->EvCommand(befehl::Oeffnen);
    ASSERT_EQ(wnd->Dateiname(), pfad.string());
    wnd->EvCommand(befehl::Neu);
    ASSERT_TRUE(platform::writeFileSafely(pfad, "eines anderen Laufs").ok());
    dienste.messages.clear();
    Tippe(QStringLiteral("Neumann"));
    dialoge.speichern.push_back(pfad);
    wnd->EvCommand(befehl::Speichern);
    EXPECT_TRUE(dienste.messages.empty());
    EXPECT_TRUE(ProjektGespeichert);
    EXPECT_NE(testing_support::readBytes(pfad).find("Neumann"), std::string::npos);
}

TEST_F(DateiTest, ProtectedRoundTripAndTheWrongPasswordLoop) {
    Starte();
    const fs::path pfad = dir.file("geschuetzt.00");
    SpeichereNeu(pfad, "geheim1");
    ASSERT_TRUE(fs::exists(pfad));
    EXPECT_EQ(testing_support::readBytes(pfad).find("Mustermann"), std::string::npos);

    wnd->EvCommand(befehl::Neu);
    AktuellesPasswort.clear();
    abfrage.antworten = {std::string("falsch1"), std::string("geheim1")};
    dialoge.oeffnen.push_back(pfad);
    wnd->EvCommand(befehl::Oeffnen);
    EXPECT_TRUE(ProjektGespeichert);
    EXPECT_EQ(abfrage.versuche, (std::vector<int>{1, 2}));
    EXPECT_EQ(Form().GetFeldText(6), "Mustermann");
    EXPECT_EQ(AktuellesPasswort, "geheim1");
}

// A declaration cut off part way, plain or protected (opened with its right password), opens with a
// message naming the file. What it held up to its last whole line is shown; the project counts as
// modified and has no name, so that closing asks and saving asks for a name. So does the cut file
// with the whole file joined after it. The whole file opens as ever, without a message.
TEST_F(DateiTest, ACutOffFileOpensAsFarAsItGoesWithAMessageAndCountsAsModified) {
    Starte();
    for (const std::string passwort : {"", "geheim1"}) {
        SCOPED_TRACE(passwort);
        STRUCT_TABLE* n = AktuellesProjekt->NewFormular(7);
        ++KatalogZeile(7).OffeneExemplare;
        n->SetFeldText(40, "Fahrten");
        n->SetFeldText(48, "Zeile am Schnitt");
        AktuellesProjekt->NewFormular(11)->SetFeldText(1, "Haus am See");
        ++KatalogZeile(11).OffeneExemplare;
        const fs::path ganz = dir.file("ganz.00");
        SpeichereNeu(ganz, passwort);
        const std::string bytes = testing_support::readBytes(ganz);
        const std::string klar = passwort.empty() ? bytes : platform::scramble(bytes, passwort);
        const std::size_t schnitt = klar.find("Zeile am Schnitt") + 8;
        // The cut file, and the same with the whole file joined after it, as an interrupted copy
        // followed by a complete one leaves it.
        const fs::path abgeschnitten = dir.write("abgeschnitten.00", bytes.substr(0, schnitt));
        const fs::path zusammen = dir.write("zusammen.00", bytes.substr(0, schnitt) + bytes);

        wnd->EvCommand(befehl::Neu);
        dienste.messages.clear();
        dialoge.oeffnen.push_back(ganz);
        wnd->EvCommand(befehl::Oeffnen);
        EXPECT_TRUE(dienste.messages.empty());
        EXPECT_FALSE(AktuellesProjekt->IsModified());
        EXPECT_EQ(wnd->Dateiname(), ganz.string());
        EXPECT_EQ(AktuellesProjekt->Formulare().size(), 3u);

        for (const fs::path& datei : {abgeschnitten, zusammen}) {
            SCOPED_TRACE(datei.filename().string());
            const std::string inhalt = testing_support::readBytes(datei);
            AktuellesPasswort.clear();
            abfrage.antworten = {passwort};
            abfrage.versuche.clear();
            dienste.messages.clear();
            dialoge.oeffnen.push_back(datei);
            wnd->EvCommand(befehl::Oeffnen);
            EXPECT_EQ(abfrage.versuche.size(), passwort.empty() ? 0u : 1u);
            ASSERT_EQ(dienste.messages.size(), 1u);
            EXPECT_EQ(dienste.messages[0].text,
                      "Die Datei \"" + datei.string() +
                          "\" endet vorzeitig und ist unvollständig: Formulare und Eingaben können fehlen.\n"
                          "Angezeigt wird, was gelesen werden konnte. Beim Speichern werden Sie nach einem "
                          "Dateinamen gefragt.");
            EXPECT_EQ(dienste.messages[0].caption, "Kalventorianum 2000");
            const auto formulare = AktuellesProjekt->Formulare();
            ASSERT_EQ(formulare.size(), 2u);
            EXPECT_EQ(formulare[0]->GetFeldText(6), "Mustermann");
            EXPECT_EQ(formulare[1]->Art, 7);
            EXPECT_EQ(formulare[1]->GetFeldText(40), "Fahrten");
            EXPECT_EQ(formulare[1]->GetFeldText(48), "") << "its line was cut";
            EXPECT_EQ(rahmen->Popup(kFormularMenueIndex)->actions().size(), kFormularMenueKopf + 2);
            EXPECT_TRUE(AktuellesProjekt->IsModified());
            EXPECT_EQ(wnd->Dateiname(), "Unbenannt.00");

            dienste.queueAnswer(platform::Answer::Cancel);
            EXPECT_FALSE(wnd->CanClose());
            EXPECT_EQ(dienste.messages.back().text, kSpeicherFrage);
            const std::size_t speicherDialoge = dialoge.speicherTitel.size();
            dialoge.speichern.push_back(std::nullopt);
            wnd->EvCommand(befehl::Speichern);
            EXPECT_EQ(dialoge.speicherTitel.size(), speicherDialoge + 1);
            EXPECT_EQ(testing_support::readBytes(datei), inhalt);

            dienste.queueAnswer(platform::Answer::No);
            wnd->EvCommand(befehl::Neu);
        }
    }
}

// A whole file opened after a cut one opens as ever: under its own name, unchanged, without a word.
// A cut inside a later form's "Name=" line, or right after its "[Vordruck]" line, gives the message
// of the cut file alone.
TEST_F(DateiTest, AWholeFileAfterACutOneOpensUnderItsOwnNameAndACutNameLineGivesOnlyTheWarning) {
    Starte();
    const fs::path ganz = dir.file("ganz.00");
    const std::string bytes = SpeichereMitAnlageN(ganz);
    const std::size_t block = bytes.find("[Vordruck]\r\nName=Anlage N");
    ASSERT_NE(block, std::string::npos);
    for (const std::size_t schnitt : {block + 12, block + 22}) {
        SCOPED_TRACE(schnitt);
        const fs::path datei = dir.write("abgeschnitten.00", bytes.substr(0, schnitt));
        if (AktuellesProjekt->IsModified()) {
            dienste.queueAnswer(platform::Answer::No);
        }
        dienste.messages.clear();
        dialoge.oeffnen.push_back(datei);
        wnd->EvCommand(befehl::Oeffnen);
        std::vector<std::string> texte = dienste.texts();
        std::erase(texte, std::string(kSpeicherFrage));
        EXPECT_EQ(texte, std::vector<std::string>{
                             platform::notWholeFileMessage(datei, platform::ProjectFileUse::Open, false)});
        EXPECT_EQ(AktuellesProjekt->Formulare().size(), 1u);
        EXPECT_EQ(wnd->Dateiname(), "Unbenannt.00");

        dienste.queueAnswer(platform::Answer::No);
        dienste.messages.clear();
        dialoge.oeffnen.push_back(ganz);
        wnd->EvCommand(befehl::Oeffnen);
        EXPECT_EQ(dienste.texts(), std::vector<std::string>{kSpeicherFrage}) << "no warning";
        EXPECT_TRUE(ProjektGespeichert);
        EXPECT_FALSE(AktuellesProjekt->IsModified());
        EXPECT_FALSE(AktuellesProjekt->Unvollstaendig());
        EXPECT_EQ(wnd->Dateiname(), ganz.string());
        EXPECT_EQ(AktuellesProjekt->Formulare().size(), 2u);
    }
}

// A file whose end line is followed by more lines (a form block appended after it, with or without
// a second end line, a whole file joined to it, or the end line of a shorter declaration in the
// middle of a file cut off later) is read up to its first end line, and the message says so: it is
// not a file that ended early. It counts as not whole: unnamed, changed, and Save asks for a name.
TEST_F(DateiTest, AFileThatGoesOnAfterItsEndLineIsReadUpToItAndTheMessageSaysSo) {
    Starte();
    const fs::path ganz = dir.file("ganz.00");
    const std::string bytes = SpeichereMitAnlageN(ganz);
    const std::size_t block = bytes.find("[Vordruck]\r\nName=Anlage N");
    ASSERT_NE(block, std::string::npos);
    const std::string nachEnde = "[Vordruck]\r\nName=Anlage KAP\r\nFach=0\r\nNumFeld=100\r\n"
                                 "1030040101 777\r\n-1 Ende Feld\r\nNumBox=1\r\n-1 Ende Box\r\n"
                                 "[Ende Vordruck]\r\n";
    std::string andere = bytes;
    andere.replace(andere.find("Mustermann"), 10, "Fremdmann");
    const struct {
        const char* name;
        std::string inhalt;
        std::size_t formulare;
    } faelle[] = {
        {"a form block after the end line", bytes + nachEnde, 2},
        {"a form block and a second end line after the end line", bytes + nachEnde + "[Ende Projekt]\r\n", 2},
        {"two whole files joined", bytes + andere, 2},
        {"the end line in the middle, cut later",
         bytes.substr(0, block) + "[Ende Projekt]\r\n" + bytes.substr(block, 40), 1},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const fs::path datei = dir.write("weiter.00", fall.inhalt);
        if (AktuellesProjekt->IsModified()) {
            dienste.queueAnswer(platform::Answer::No);
        }
        dienste.messages.clear();
        dialoge.oeffnen.push_back(datei);
        wnd->EvCommand(befehl::Oeffnen);
        std::vector<std::string> texte = dienste.texts();
        std::erase(texte, std::string(kSpeicherFrage));
        EXPECT_EQ(texte, std::vector<std::string>{
                             "Die Datei \"" + datei.string() +
                             "\" enthält hinter ihrer Endzeile \"[Ende Projekt]\" weitere Zeilen; sie "
                             "gehören nicht zum Projekt und wurden nicht gelesen.\nAngezeigt wird, was bis "
                             "zur Endzeile steht. Beim Speichern werden Sie nach einem Dateinamen gefragt."});
        EXPECT_TRUE(ProjektGespeichert);
        EXPECT_EQ(AktuellesProjekt->Formulare().size(), fall.formulare);
        EXPECT_EQ(KatalogZeile(5).OffeneExemplare, 0) << "the block after the end line is not read";
        EXPECT_EQ(Form().GetFeldText(6), "Mustermann");
        EXPECT_TRUE(AktuellesProjekt->IsModified());
        EXPECT_EQ(wnd->Dateiname(), "Unbenannt.00");

        const std::size_t speicherDialoge = dialoge.speicherTitel.size();
        dialoge.speichern.push_back(std::nullopt);
        wnd->EvCommand(befehl::Speichern);
        EXPECT_EQ(dialoge.speicherTitel.size(), speicherDialoge + 1);
        EXPECT_EQ(testing_support::readBytes(datei), fall.inhalt);
    }

    // A cut file is told as ever.
    const fs::path abgeschnitten = dir.write("abgeschnitten.00", bytes.substr(0, block + 40));
    dienste.queueAnswer(platform::Answer::No);
    dienste.messages.clear();
    dialoge.oeffnen.push_back(abgeschnitten);
    wnd->EvCommand(befehl::Oeffnen);
    EXPECT_EQ(dienste.texts(),
              (std::vector<std::string>{
                  kSpeicherFrage,
                  platform::notWholeFileMessage(abgeschnitten, platform::ProjectFileUse::Open, false)}));

    // Two protected files joined: the same once the password is given.
    const fs::path geschuetzt = dir.file("geschuetzt.00");
    AktuellesPasswort = "geheim1";
    dialoge.speichern.push_back(geschuetzt);
    wnd->EvCommand(befehl::SpeichernUnter);
    const std::string verschluesselt = testing_support::readBytes(geschuetzt);
    const fs::path zusammen = dir.write("zusammen.00", verschluesselt + verschluesselt);
    AktuellesPasswort.clear();
    abfrage.antworten = {std::string("geheim1")};
    abfrage.versuche.clear();
    dienste.messages.clear();
    dialoge.oeffnen.push_back(zusammen);
    wnd->EvCommand(befehl::Oeffnen);
    EXPECT_EQ(abfrage.versuche, std::vector<int>{1});
    EXPECT_EQ(dienste.texts(), std::vector<std::string>{platform::notWholeFileMessage(
                                   zusammen, platform::ProjectFileUse::Open, true)});
    EXPECT_TRUE(AktuellesProjekt->IsModified());
    EXPECT_EQ(wnd->Dateiname(), "Unbenannt.00");
    AktuellesPasswort.clear();
}

// A path may hold a line break. The file saved under it opens again without a word, with its data,
// under its name and unchanged, plain and protected.
TEST_F(DateiTest, AFileSavedUnderAPathWithALineBreakOpensAgainWithoutAWord) {
    Starte();
    for (const char* name : {"Erkl\n[Ende Projekt]\nx.00", "Voß\n2000.00"}) {
        for (const std::string passwort : {"", "geheim1"}) {
            SCOPED_TRACE(std::string(name) + " " + passwort);
            const fs::path pfad = dir.file(name);
            SpeichereNeu(pfad, passwort);
            ASSERT_TRUE(ProjektGespeichert);
            wnd->EvCommand(befehl::Neu);

            AktuellesPasswort.clear();
            abfrage.antworten = {passwort};
            dienste.messages.clear();
            dialoge.oeffnen.push_back(pfad);
            wnd->EvCommand(befehl::Oeffnen);
            EXPECT_EQ(dienste.texts(), std::vector<std::string>{});
            EXPECT_EQ(Form().GetFeldText(6), "Mustermann");
            EXPECT_FALSE(AktuellesProjekt->IsModified());
            EXPECT_EQ(wnd->Dateiname(), pfad.string());
            wnd->EvCommand(befehl::Neu);
            AktuellesPasswort.clear();
        }
    }
}

// A file that cannot be a project file of this program gets a message saying what it is, and no
// password question; the open project stays as it was. A protected declaration still asks, and one
// that lacks only its final line end opens like the plain one, without a word.
TEST_F(DateiTest, FilesThatCannotBeAProjectFileGetAMessageInsteadOfThePasswordQuestion) {
    Starte();
    const fs::path eigen = dir.file("eigen.00");
    SpeichereNeu(eigen, "");
    const std::string bytes = testing_support::readBytes(eigen);
    const std::string kalvo = "Kalventorianum 2001\r\n[Projekt]\r\nProjektname=a.01\r\nVersion=0.1.0.0\r\n"
                              "[Optionen]\r\nletztesFormular=0\r\n[Ende Optionen]\r\n[Ende Projekt]\r\n";
    std::string nurLf = kalvo;
    std::erase(nurLf, '\r');
    std::string nurCr = bytes;
    std::erase(nurCr, '\n');
    const fs::path gross = dir.write("gross.00", bytes);
    fs::resize_file(gross, platform::kMaxReadBytes + 1);
    const auto gelesen = [](const fs::path& datei, const std::string& warum) {
        return "Die Datei \"" + datei.string() + "\" konnte nicht gelesen werden" + warum;
    };
    const auto kalvoDatei = [](const fs::path& datei) {
        return "Die Datei \"" + datei.string() +
               "\" ist eine Datei von Kalventorianum 2001 und kann von Kalventorianum 2000 nicht gelesen "
               "werden.";
    };
    const struct {
        const char* name;
        fs::path datei;
        std::function<std::string(const fs::path&)> meldung;
    } faelle[] = {
        {"cut inside its first line", dir.write("kopf.00", bytes.substr(0, 15)),
         [](const fs::path& d) {
             return "Die Datei \"" + d.string() +
                    "\" endet vorzeitig, schon in ihrer ersten Zeile: Sie ist unvollständig und kann nicht "
                    "gelesen werden.";
         }},
        {"empty", dir.write("leer.00", ""), [&](const fs::path& d) { return gelesen(d, ": Sie ist leer."); }},
        {"too large", gross,
         [&](const fs::path& d) {
             return gelesen(d, ": Sie ist größer als 64 MB und kann keine Projektdatei sein.");
         }},
        {"carriage returns only", dir.write("cr.00", nurCr),
         [&](const fs::path& d) { return gelesen(d, "."); }},
        {"no project block",
         dir.write("ohne.00", "Kalventorianum 2000\r\n[StammDaten]\r\n[Ende Projekt]\r\n"),
         [&](const fs::path& d) { return gelesen(d, "."); }},
        {"a plain file of Kalvo2001", dir.write("a.01", kalvo), kalvoDatei},
        {"a protected file of Kalvo2001", dir.write("b.01", platform::scramble(nurLf, "geheim1")),
         kalvoDatei},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        dienste.messages.clear();
        abfrage.antworten = {std::string("geheim1")};
        abfrage.versuche.clear();
        dialoge.oeffnen.push_back(fall.datei);
        wnd->EvCommand(befehl::Oeffnen);
        ASSERT_EQ(dienste.texts(), std::vector<std::string>{fall.meldung(fall.datei)});
        EXPECT_EQ(dienste.messages.back().caption, "Kalventorianum 2000");
        EXPECT_TRUE(abfrage.versuche.empty());
        EXPECT_FALSE(ProjektGespeichert);
        EXPECT_EQ(wnd->Dateiname(), eigen.string());
        EXPECT_EQ(Form().GetFeldText(6), "Mustermann");
        EXPECT_FALSE(AktuellesProjekt->IsModified());
        EXPECT_EQ(AktuellesPasswort, "");
        EXPECT_EQ(rahmen->Popup(kFormularMenueIndex)->actions().size(), kFormularMenueKopf + 1);
    }

    const fs::path geschuetzt = dir.file("geschuetzt.00");
    AktuellesPasswort = "geheim1";
    dialoge.speichern.push_back(geschuetzt);
    wnd->EvCommand(befehl::SpeichernUnter);
    const std::string verschluesselt = testing_support::readBytes(geschuetzt);
    const fs::path ohneEnde = dir.write("ohne_ende.00", verschluesselt.substr(0, verschluesselt.size() - 1));
    for (const fs::path& datei : {geschuetzt, ohneEnde}) {
        SCOPED_TRACE(datei.string());
        AktuellesPasswort.clear();
        dienste.messages.clear();
        abfrage.antworten = {std::string("geheim1")};
        abfrage.versuche.clear();
        dialoge.oeffnen.push_back(datei);
        wnd->EvCommand(befehl::Oeffnen);
        EXPECT_EQ(abfrage.versuche, std::vector<int>{1});
        EXPECT_TRUE(dienste.messages.empty());
        EXPECT_TRUE(ProjektGespeichert);
        EXPECT_EQ(wnd->Dateiname(), datei.string());
        EXPECT_FALSE(AktuellesProjekt->IsModified());
    }
}

// A protected file of Kalvo2001 cut off before the lines that tell whose it is asks for its
// password. The right one shows whose it is: the message about a file of Kalvo2001 then ends the
// question, asked once more only for the wrong password before it; the open project and its
// password stay as they were.
TEST_F(DateiTest, TheRightPasswordOfACutProtectedKalvo2001FileEndsThePasswordQuestion) {
    Starte();
    const fs::path eigen = dir.file("eigen.00");
    SpeichereNeu(eigen, "meins99");
    const std::string kalvo = "Kalventorianum 2001\n[Projekt]\nProjektname=/home/a/Erklaerung.01\n"
                              "Version=0.1.0.0\n[Optionen]\nletztesFormular=0\n[Ende Optionen]\n"
                              "[Ende Projekt]\n";
    const std::string bytes = platform::scramble(kalvo, "geheim1");
    const fs::path datei = dir.write("kalvo.01", bytes.substr(0, kalvo.find("Projektname=") + 15));
    ASSERT_EQ(platform::classifyProjectFile(platform::readWholeFileWithStamp(datei)),
              (platform::ProjectFileClass{platform::ProjectFileKind::Protected,
                                          platform::ProjectFileProgram::Unknown}));
    dienste.messages.clear();
    abfrage.antworten = {std::string("falsch12"), std::string("geheim1"), std::string("geheim1")};
    abfrage.versuche.clear();
    dialoge.oeffnen.push_back(datei);
    wnd->EvCommand(befehl::Oeffnen);
    EXPECT_EQ(abfrage.versuche, (std::vector<int>{1, 2}));
    EXPECT_EQ(dienste.texts(), std::vector<std::string>{"Die Datei \"" + datei.string() +
                                                        "\" ist eine Datei von Kalventorianum 2001 und kann "
                                                        "von Kalventorianum 2000 nicht gelesen werden."});
    EXPECT_FALSE(ProjektGespeichert);
    EXPECT_EQ(AktuellesPasswort, "meins99");
    EXPECT_EQ(wnd->Dateiname(), eigen.string());
    EXPECT_EQ(Form().GetFeldText(6), "Mustermann");
    EXPECT_FALSE(AktuellesProjekt->IsModified());
}

TEST_F(DateiTest, TheWrongPasswordDialogAnswersTheEnginesPrompt) {
    Starte();
    const fs::path pfad = dir.file("geschuetzt.00");
    SpeichereNeu(pfad, "geheim1");
    wnd->EvCommand(befehl::Neu);
    AktuellesPasswort.clear();
    QtPasswortAbfrage echt(dienste);
    SetzePasswortAbfrage(&echt);
    std::vector<QString> titel;
    // Answers each modal prompt as it opens: a wrong password first, then the right one.
    std::function<void()> antworte = [&] {
        auto* dialog = qobject_cast<PasswortFalschDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            QTimer::singleShot(10, antworte);
            return;
        }
        titel.push_back(dialog->windowTitle());
        dialog->Passwort()->setText(titel.size() == 1 ? QStringLiteral("falsch1")
                                                      : QStringLiteral("geheim1"));
        dialog->CmOk();
        if (titel.size() == 1) {
            QTimer::singleShot(10, antworte);
        }
    };
    QTimer::singleShot(10, antworte);
    dialoge.oeffnen.push_back(pfad);
    wnd->EvCommand(befehl::Oeffnen);
    SetzePasswortAbfrage(&abfrage);
    EXPECT_TRUE(ProjektGespeichert);
    EXPECT_EQ(titel, (std::vector<QString>{QStringLiteral("Passworteingabe"),
                                           QStringLiteral("Passworteingabe 2.Versuch:")}));
    EXPECT_EQ(Form().GetFeldText(6), "Mustermann");
}

TEST_F(DateiTest, CancelledPasswordLeavesTheProjectAsItWas) {
    Starte();
    const fs::path pfad = dir.file("geschuetzt.00");
    SpeichereNeu(pfad, "geheim1");
    wnd->EvCommand(befehl::Neu);
    Tippe(QStringLiteral("Neu"));
    AktuellesProjekt->SetModified(false);
    AktuellesPasswort.clear();
    dialoge.oeffnen.push_back(pfad);
    wnd->EvCommand(befehl::Oeffnen);
    EXPECT_FALSE(ProjektGespeichert);
    EXPECT_TRUE(PasswortAbbruch);
    EXPECT_EQ(wnd->Dateiname(), "Unbenannt.00");
    EXPECT_EQ(Form().GetFeldText(6), "Neu");
    EXPECT_EQ(rahmen->Popup(2)->actions().size(), 7);
    EXPECT_TRUE(wnd->CaretSichtbar());
}

TEST_F(DateiTest, CancelledOpenDialogLeavesTheCaretWhereItWas) {
    Starte();
    Klick(FeldPunkt(10));
    const QPoint vorher = wnd->CaretPos();
    wnd->EvCommand(befehl::Oeffnen);
    EXPECT_EQ(dialoge.oeffnenAufrufe, 1);
    EXPECT_EQ(wnd->CaretPos(), vorher);
    EXPECT_TRUE(wnd->CaretSichtbar());
}

TEST_F(DateiTest, OpenOnAModifiedProjectAsksFirstAndCancelStops) {
    Starte();
    Tippe(QStringLiteral("X"));
    dienste.queueAnswer(platform::Answer::Cancel);
    wnd->EvCommand(befehl::Oeffnen);
    EXPECT_EQ(dialoge.oeffnenAufrufe, 0);
    EXPECT_EQ(dienste.messages.at(0).text, kSpeicherFrage);
    // New after a failed save keeps the unsaved project.
    dienste.queueAnswer(platform::Answer::Yes);
    dialoge.speichern.push_back(dir.path() / "fehlt" / "x.00");
    wnd->EvCommand(befehl::Neu);
    EXPECT_EQ(Form().GetFeldText(6), "X");
    EXPECT_TRUE(AktuellesProjekt->IsModified());
}

// The project's file changed on disk after this run saved it, by another run that saved it (the
// file replaced) or by a program that rewrote it where it stands: Speichern asks before it
// overwrites. Yes overwrites; No goes to Save as, whose chosen file becomes the project's
// (cancelled: nothing is written); Cancel writes nothing and leaves the project modified.
TEST_F(DateiTest, SavingOverAFileChangedOnDiskAsksFirstAndEachAnswerDoesWhatItSays) {
    Starte();
    SpeichereNeu(dir.file("erste.00"), "");
    const struct {
        const char* name;
        void (*aendern)(const fs::path&);
    } schreiber[] = {
        {"anderer Lauf",
         [](const fs::path& datei) {
             ASSERT_TRUE(
                 platform::writeFileSafely(datei, "Kalventorianum 2000\r\n[Projekt]\r\nzweiter Lauf\r\n")
                     .ok());
         }},
        {"an Ort und Stelle",
         [](const fs::path& datei) {
             std::string bytes = testing_support::readBytes(datei);
             for (std::size_t stelle; (stelle = bytes.find("Mustermann")) != std::string::npos;) {
                 bytes.replace(stelle, 10, "Fremdemann");
             }
             testing_support::rewriteInPlace(datei, bytes);
         }},
    };
    const struct {
        platform::Answer antwort;
        bool kopieGewaehlt; // No: a name chosen in the Save-as dialog
    } antworten[] = {{platform::Answer::Cancel, false},
                     {platform::Answer::Yes, false},
                     {platform::Answer::No, true},
                     {platform::Answer::No, false}};
    int nummer = 0;
    for (const auto& s : schreiber) {
        for (const auto& a : antworten) {
            SCOPED_TRACE(std::string(s.name) + " " + std::to_string(static_cast<int>(a.antwort)) +
                         (a.kopieGewaehlt ? " Kopie" : ""));
            ++nummer;
            const fs::path datei = dir.file("erklaerung" + std::to_string(nummer) + ".00");
            dialoge.speichern.push_back(datei);
            wnd->EvCommand(befehl::SpeichernUnter);
            ASSERT_TRUE(fs::exists(datei));
            Tippe(QStringLiteral("X"));
            ASSERT_TRUE(AktuellesProjekt->IsModified());
            s.aendern(datei);
            const std::string fremd = testing_support::readBytes(datei);
            dienste.messages.clear();
            dialoge.speicherTitel.clear();
            dienste.queueAnswer(a.antwort);
            const fs::path kopie = dir.file("kopie" + std::to_string(nummer) + ".00");
            if (a.kopieGewaehlt) {
                dialoge.speichern.push_back(kopie);
            }

            wnd->EvCommand(befehl::Speichern);
            ASSERT_EQ(dienste.messages.size(), 1u);
            EXPECT_EQ(dienste.messages[0].text, platform::changedOnDiskQuestion(datei));
            EXPECT_EQ(dienste.messages[0].caption, kKaption);
            EXPECT_EQ(dienste.messages[0].buttons, platform::Buttons::YesNoCancel);
            EXPECT_EQ(dienste.messages[0].defaultAnswer, platform::Answer::Cancel);
            const bool ueberschrieben = a.antwort == platform::Answer::Yes;
            const bool geschrieben = ueberschrieben || a.kopieGewaehlt;
            EXPECT_EQ(AktuellesProjekt->IsModified(), !geschrieben);
            EXPECT_EQ(testing_support::readBytes(datei).find("Mustermann") != std::string::npos,
                      ueberschrieben);
            if (!ueberschrieben) {
                EXPECT_EQ(testing_support::readBytes(datei), fremd);
            }
            EXPECT_EQ(dialoge.speicherTitel, a.antwort == platform::Answer::No ? std::vector<std::string>{""}
                                                                               : std::vector<std::string>{});
            EXPECT_EQ(fs::exists(kopie), a.kopieGewaehlt);
            EXPECT_EQ(wnd->Dateiname(), (a.kopieGewaehlt ? kopie : datei).string());
            EXPECT_TRUE(wnd->CaretSichtbar());
            if (geschrieben) {
                // The file written is this run's: the next save asks nothing.
                Tippe(QStringLiteral("Y"));
                wnd->EvCommand(befehl::Speichern);
                EXPECT_EQ(dienste.messages.size(), 1u);
                EXPECT_FALSE(AktuellesProjekt->IsModified());
            }
        }
    }
}

// The file as this run opened it, or as the run left it after a safety copy, may be overwritten
// without a question, and so may a file that is gone. Closing and New save through Speichern:
// Cancel at the question keeps the window open, and New ends, with the other content on disk.
TEST_F(DateiTest, OnlyAChangedFileIsAskedForAlsoWhenClosingOrStartingANewProject) {
    Starte();
    // A file this run did not write, opened.
    const fs::path vorlage = dir.file("vorlage.00");
    SpeichereNeu(vorlage, "");
    const fs::path datei = dir.file("offen.00");
    fs::copy_file(vorlage, datei);
    wnd->EvCommand(befehl::Neu);
    dialoge.oeffnen.push_back(datei);
    wnd->EvCommand(befehl::Oeffnen);
    ASSERT_EQ(wnd->Dateiname(), datei.string());
    Tippe(QStringLiteral("X"));
    ASSERT_TRUE(wnd->VorAktionSpeichern()); // the safety copy
    wnd->LoescheSicherung();
    wnd->EvCommand(befehl::Speichern);
    fs::remove(datei);
    Tippe(QStringLiteral("Y"));
    wnd->EvCommand(befehl::Speichern);
    EXPECT_TRUE(dienste.messages.empty());
    EXPECT_NE(testing_support::readBytes(datei).find("MustermannXY"), std::string::npos);

    const std::string fremd = "Kalventorianum 2000\r\n[Projekt]\r\nzweiter Lauf\r\n";
    ASSERT_TRUE(platform::writeFileSafely(datei, fremd).ok());
    Tippe(QStringLiteral("Z"));
    for (const int befehl : {befehl::Beenden, befehl::Neu}) {
        SCOPED_TRACE(befehl);
        dienste.messages.clear();
        dienste.queueAnswer(platform::Answer::Yes);    // the save question
        dienste.queueAnswer(platform::Answer::Cancel); // the question before overwriting
        if (befehl == befehl::Beenden) {
            EXPECT_FALSE(rahmen->close());
        } else {
            wnd->EvCommand(befehl);
        }
        EXPECT_EQ(dienste.texts(),
                  (std::vector<std::string>{kSpeicherFrage, platform::changedOnDiskQuestion(datei)}));
        EXPECT_TRUE(rahmen->isVisible());
        EXPECT_TRUE(AktuellesProjekt->IsModified());
        EXPECT_EQ(Form().GetFeldText(6), "MustermannXYZ");
        EXPECT_EQ(testing_support::readBytes(datei), fremd);
    }
    dienste.queueAnswer(platform::Answer::Yes);
    dienste.queueAnswer(platform::Answer::Yes);
    EXPECT_TRUE(rahmen->close());
    EXPECT_NE(testing_support::readBytes(datei).find("MustermannXYZ"), std::string::npos);
}

// Speichern unter onto the project's own file after another run saved it (the file picked in the
// dialog, whose own question whether to overwrite it the user answered Yes), and the No of
// Speichern leading to Speichern unter that picks the same file again: each is asked before the
// other run's save is overwritten. No opens Speichern unter in the file's folder with no name
// chosen; Cancel saves nothing, and no password was asked for.
TEST_F(DateiTest, EveryRoadOntoTheOwnFileChangedByAnotherRunAsksFirst) {
    Starte();
    const std::string fremd = "Kalventorianum 2000\r\n[Projekt]\r\nzweiter Lauf\r\n";
    const struct {
        const char* name;
        int befehl;
    } wege[] = {{"Speichern unter", befehl::SpeichernUnter}, {"Speichern, Nein", befehl::Speichern}};
    int nummer = 0;
    for (const auto& weg : wege) {
        SCOPED_TRACE(weg.name);
        const fs::path datei = dir.file("lang" + std::to_string(++nummer) + ".00");
        Tippe(QStringLiteral("Muster"));
        dialoge.speichern.push_back(datei);
        wnd->EvCommand(befehl::SpeichernUnter);
        ASSERT_FALSE(AktuellesProjekt->IsModified());
        ASSERT_TRUE(platform::writeFileSafely(datei, fremd).ok());
        Tippe(QStringLiteral("X"));
        dienste.messages.clear();
        dialoge.speicherTitel.clear();
        dialoge.speichernStart.clear();
        dialoge.speichernVorschlag.clear();
        const int passworte = dialoge.passworte;
        const bool speichernUnter = weg.befehl == befehl::SpeichernUnter;
        if (!speichernUnter) {
            dienste.queueAnswer(platform::Answer::No);
        }
        dialoge.speichern.push_back(datei);
        dienste.queueAnswer(platform::Answer::No);
        dialoge.speichern.push_back(datei);
        dienste.queueAnswer(platform::Answer::Cancel);

        wnd->EvCommand(weg.befehl);
        EXPECT_EQ(dienste.texts(),
                  std::vector<std::string>(speichernUnter ? 2 : 3, platform::changedOnDiskQuestion(datei)));
        for (const auto& frage : dienste.messages) {
            EXPECT_EQ(frage.defaultAnswer, platform::Answer::Cancel);
        }
        EXPECT_EQ(dialoge.speicherTitel, std::vector<std::string>(2, ""));
        EXPECT_EQ(dialoge.speichernStart, std::vector<std::string>(2, dir.path().string()));
        EXPECT_EQ(dialoge.speichernVorschlag, (speichernUnter ? std::vector<std::string>{datei.string(), ""}
                                                              : std::vector<std::string>{"", ""}));
        EXPECT_EQ(dialoge.passworte, passworte);
        EXPECT_EQ(testing_support::readBytes(datei), fremd);
        EXPECT_TRUE(AktuellesProjekt->IsModified());
        EXPECT_EQ(wnd->Dateiname(), datei.string());
        EXPECT_TRUE(wnd->CaretSichtbar());
    }
}

// Another run's save that lands while this run writes the file, after it found the file as it left
// it and before its rename, is asked about, never silently replaced: Cancel keeps it.
TEST_F(DateiTest, ASaveOfAnotherRunDuringTheWriteIsAskedAboutNeverReplaced) {
    Starte();
    const fs::path datei = dir.file("lang.00");
    SpeichereNeu(datei, "");
    Tippe(QStringLiteral("X"));
    const std::string fremd = "Kalventorianum 2000\r\n[Projekt]\r\nzweiter Lauf\r\n";
    dienste.messages.clear();
    dienste.queueAnswer(platform::Answer::Cancel);
    bool gelandet = false;
    {
        const platform::WriteMomentHook zwischen([&](platform::WriteMoment jetzt) {
            if (jetzt == platform::WriteMoment::BeforeRename && !gelandet) {
                gelandet = true;
                ASSERT_TRUE(platform::writeFileSafely(datei, fremd).ok());
            }
        });
        wnd->EvCommand(befehl::Speichern);
    }
    ASSERT_TRUE(gelandet);
    EXPECT_EQ(dienste.texts(), std::vector<std::string>{platform::changedOnDiskQuestion(datei)});
    EXPECT_EQ(testing_support::readBytes(datei), fremd);
    EXPECT_TRUE(AktuellesProjekt->IsModified());
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

// The question about the changed file comes before the password dialog that Speichern offers: a
// user who answers Cancel has typed no password; one who answers Yes is offered it, then the file
// is written.
TEST_F(DateiTest, TheQuestionAboutTheChangedFileComesBeforeThePasswordDialog) {
    Starte();
    const fs::path datei = dir.file("lang.00");
    SpeichereNeu(datei, "");
    ASSERT_TRUE(platform::writeFileSafely(datei, "Kalventorianum 2000\r\nfremd\r\n").ok());
    Tippe(QStringLiteral("X"));
    std::vector<std::string> folge;
    dienste.whileShown = [&folge](const testing_support::RecordingServices::Message&) {
        folge.push_back("Frage");
    };
    dialoge.beimPasswort = [&folge] { folge.push_back("Passwort"); };
    dienste.queueAnswer(platform::Answer::Cancel);
    wnd->EvCommand(befehl::Speichern);
    EXPECT_EQ(folge, std::vector<std::string>{"Frage"});
    dienste.queueAnswer(platform::Answer::Yes);
    wnd->EvCommand(befehl::Speichern);
    EXPECT_EQ(folge, (std::vector<std::string>{"Frage", "Frage", "Passwort"}));
    dialoge.beimPasswort = nullptr;
    dienste.whileShown = nullptr;
    EXPECT_FALSE(AktuellesProjekt->IsModified());
    EXPECT_NE(testing_support::readBytes(datei).find("MustermannX"), std::string::npos);
}

TEST_F(DateiTest, SafetyCopyIsWrittenForAModifiedNamedProjectAndOnlyItsOwnIsDeleted) {
    Starte();
    const fs::path pfad = dir.file("s.00");
    const fs::path kopie = dir.file("s.00~");
    SpeichereNeu(pfad, "");
    // Unmodified: nothing written, and a copy lying there from elsewhere stays.
    dir.write("s.00~", "fremd");
    EXPECT_TRUE(wnd->VorAktionSpeichern());
    EXPECT_EQ(wnd->SchreibeSicherung(), "");
    wnd->LoescheSicherung();
    EXPECT_EQ(testing_support::readBytes(kopie), "fremd");

    // Modified, with that copy still there: it is neither replaced nor deleted; no copy is made.
    Tippe(QStringLiteral("X"));
    EXPECT_TRUE(wnd->VorAktionSpeichern());
    EXPECT_EQ(testing_support::readBytes(kopie), "fremd"); // the copy comes with "pit.vox"
    EXPECT_EQ(wnd->SchreibeSicherung(), "");
    EXPECT_TRUE(AktuellesProjekt->IsModified());
    wnd->LoescheSicherung();
    EXPECT_EQ(testing_support::readBytes(kopie), "fremd");

    // With the name free, the command's own copy is written, and deleted.
    fs::remove(kopie);
    EXPECT_EQ(wnd->SchreibeSicherung(), "");
    EXPECT_TRUE(AktuellesProjekt->IsModified());
    EXPECT_NE(testing_support::readBytes(kopie).find("MustermannX"), std::string::npos);
    wnd->LoescheSicherung();
    EXPECT_FALSE(fs::exists(kopie));
}

namespace {

// Sets the modification time of a file to a moment in local time.
std::time_t Geaendert(const fs::path& pfad, int jahr, int monat, int tag, int stunde, int minute) {
    std::tm teile{};
    teile.tm_year = jahr - 1900;
    teile.tm_mon = monat - 1;
    teile.tm_mday = tag;
    teile.tm_hour = stunde;
    teile.tm_min = minute;
    teile.tm_isdst = -1;
    const std::time_t zeit = std::mktime(&teile);
    const timespec zeiten[2] = {{zeit, 0}, {zeit, 0}};
    EXPECT_EQ(::utimensat(AT_FDCWD, pfad.c_str(), zeiten, AT_SYMLINK_NOFOLLOW), 0);
    return zeit;
}

} // namespace

// A safety copy newer than the file it belongs to was left by a check, preview or send that did not
// end: the open tells where it lies, of when it is, and how to open it; both files stay. An older
// copy, or anything under the name that is no file, is not told of.
TEST_F(DateiTest, AnOpenTellsOfASafetyCopyNewerThanTheFileAndRemovesNothing) {
    Starte();
    const fs::path pfad = dir.file("voss.00");
    const fs::path kopie = dir.file("voss.00~");
    SpeichereNeu(pfad, "");
    const std::string datei = testing_support::readBytes(pfad);
    std::string ungespeichert = datei;
    for (std::size_t stelle; (stelle = ungespeichert.find("Mustermann")) != std::string::npos;) {
        ungespeichert.replace(stelle, 10, "Voss");
    }
    dir.write("voss.00~", ungespeichert);
    Geaendert(pfad, 2027, 3, 14, 9, 5);
    Geaendert(kopie, 2027, 3, 14, 11, 42);
    dienste.messages.clear();
    dialoge.oeffnen = {pfad};
    wnd->EvCommand(befehl::Oeffnen);
    ASSERT_EQ(dienste.messages.size(), 1u);
    const auto& hinweis = dienste.messages[0];
    EXPECT_EQ(hinweis.text,
              "Neben der Datei\n" + pfad.string() +
                  "\nliegt eine Sicherungskopie vom 14.03.2027 um 11:42 Uhr, die neuer ist als die "
                  "Datei:\n" +
                  kopie.string() +
                  "\n\nKalventorianum 2000 legt sie vor einer Plausibilitätsprüfung, einer "
                  "Druckvorschau oder einem Senden an und entfernt sie danach wieder. Diese stammt "
                  "von einem Aufruf, der nicht zu Ende geführt wurde, und kann Eingaben enthalten, "
                  "die in der Datei fehlen.\n\nUm sie anzusehen, wählen Sie im Menü \"Datei\" den "
                  "Befehl \"Öffnen...\" und geben als Dateinamen \"voss.00~\" ein. Die "
                  "Sicherungskopie bleibt erhalten, bis Sie sie selbst löschen.");
    EXPECT_EQ(hinweis.caption, "Kalventorianum 2000");
    EXPECT_EQ(hinweis.icon, platform::Icon::Information);
    EXPECT_EQ(testing_support::readBytes(pfad), datei);
    EXPECT_EQ(testing_support::readBytes(kopie), ungespeichert);
    EXPECT_EQ(wnd->Dateiname(), pfad.string());

    // The copy itself opens as a project, and tells of nothing.
    dienste.messages.clear();
    dialoge.oeffnen = {kopie};
    wnd->EvCommand(befehl::Oeffnen);
    EXPECT_TRUE(dienste.messages.empty());
    EXPECT_EQ(wnd->Dateiname(), kopie.string());
    EXPECT_EQ(Form().GetFeldText(6), "Voss");

    const std::vector<std::pair<const char*, std::function<void()>>> stumm = {
        {"older", [&] { Geaendert(kopie, 2027, 3, 14, 8, 0); }},
        {"a folder",
         [&] {
             fs::remove(kopie);
             fs::create_directory(kopie);
         }},
    };
    for (const auto& [name, vorbereiten] : stumm) {
        SCOPED_TRACE(name);
        vorbereiten();
        dienste.messages.clear();
        dialoge.oeffnen = {pfad};
        wnd->EvCommand(befehl::Oeffnen);
        EXPECT_TRUE(dienste.messages.empty());
    }
}

TEST_F(DateiTest, ActionOnAModifiedUnnamedProjectAsksAndNoStops) {
    Starte();
    Tippe(QStringLiteral("X"));
    dienste.queueAnswer(platform::Answer::No);
    EXPECT_FALSE(wnd->VorAktionSpeichern());
    ASSERT_EQ(dienste.messages.size(), 1u);
    EXPECT_EQ(dienste.messages[0].text, "Diese Funktion kann ohne vorheriges Speichern der Daten nicht "
                                        "durchgeführt werden.\nMöchten Sie Ihre Daten jetzt speichern?");
    EXPECT_TRUE(dialoge.speicherTitel.empty());
}

TEST_F(DateiTest, AMasterDataFieldEmptiedOnScreenStaysEmptyAfterSaveAndReopen) {
    Starte();
    const fs::path pfad = dir.file("stamm.00");
    Klick(FeldPunkt(5)); // telephone
    Tippe(QStringLiteral("0221 123456"));
    Klick(FeldPunkt(6));
    Tippe(QStringLiteral("Mustermann"));
    dialoge.speichern.push_back(pfad);
    wnd->EvCommand(befehl::Speichern);
    ASSERT_TRUE(ProjektGespeichert);

    // The user empties the telephone number and saves under the existing name.
    Klick(FeldPunkt(5, 0.99));
    for (int i = 0; i < 11; ++i) {
        Taste(Qt::Key_Backspace);
    }
    ASSERT_EQ(Form().GetFeldText(5), "");
    wnd->EvCommand(befehl::Speichern);
    EXPECT_EQ(dialoge.speicherTitel.size(), 1u);

    wnd->EvCommand(befehl::Neu);
    dialoge.oeffnen.push_back(pfad);
    wnd->EvCommand(befehl::Oeffnen);
    ASSERT_TRUE(ProjektGespeichert);
    EXPECT_EQ(Form().GetFeldText(5), "");
    EXPECT_EQ(Form().GetFeldText(6), "Mustermann");
    EXPECT_EQ(testing_support::readBytes(pfad).find("0221"), std::string::npos);
}

TEST_F(DateiTest, AFailedOpenOfAnotherProtectedFileKeepsThePasswordOfTheOpenProject) {
    Starte();
    const fs::path fremd = dir.file("fremd.00");
    SpeichereNeu(fremd, "fremdes1");
    const fs::path eigen = dir.file("eigen.00");
    AktuellesPasswort = "eigenes1";
    dialoge.speichern.push_back(eigen);
    wnd->EvCommand(befehl::SpeichernUnter);
    ASSERT_EQ(wnd->Dateiname(), eigen.string());

    // A wrong password for the other file, then Cancel.
    abfrage.antworten = {std::string("falsch12"), std::nullopt};
    dialoge.oeffnen.push_back(fremd);
    wnd->EvCommand(befehl::Oeffnen);
    EXPECT_FALSE(ProjektGespeichert);
    EXPECT_EQ(abfrage.versuche, (std::vector<int>{1, 2}));
    EXPECT_EQ(AktuellesPasswort, "eigenes1");
    EXPECT_EQ(wnd->Dateiname(), eigen.string());

    // The next save locks the user's own file with the user's own password.
    Tippe(QStringLiteral("X"));
    wnd->EvCommand(befehl::Speichern);
    wnd->EvCommand(befehl::Neu);
    AktuellesPasswort.clear();
    abfrage.antworten = {std::string("eigenes1")};
    dialoge.oeffnen.push_back(eigen);
    wnd->EvCommand(befehl::Oeffnen);
    EXPECT_TRUE(ProjektGespeichert);
    EXPECT_EQ(Form().GetFeldText(6), "MustermannX");
}

// The program's own file dialogs, answered as they open.
class QtDateidialogTest : public DateiTest {
protected:
    // Runs `aufruf`, which opens a file dialog, and notes the dialog's texts and directory.
    void Beobachte(const std::function<void()>& aufruf) {
        QTimer::singleShot(0, [this] { Notiere(); });
        aufruf();
    }
    void Notiere() {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            QTimer::singleShot(10, [this] { Notiere(); });
            return;
        }
        verzeichnis = dialog->directory().absolutePath().toStdString();
        abbrechen = dialog->labelText(QFileDialog::Reject);
        suchenIn = dialog->labelText(QFileDialog::LookIn);
        dialog->reject();
    }

    std::string verzeichnis;
    QString abbrechen;
    QString suchenIn;
};

TEST_F(QtDateidialogTest, FileDialogsAreGermanAndStartInTheWorkingDirectory) {
    const fs::path arbeit = dir.path() / "arbeit";
    fs::create_directories(arbeit);
    platform::writePrivateProfileString("Arbeit Verzeichnis", "Verzeichnis", arbeit.string(),
                                        Project::IniPfad());
    Starte();
    QtFensterDialoge echt(wnd, dienste);
    wnd->SetzeDialoge(&echt);

    Beobachte([this] { wnd->EvCommand(befehl::Oeffnen); });
    EXPECT_EQ(verzeichnis, arbeit.string());
    EXPECT_EQ(abbrechen, QStringLiteral("Abbrechen"));
    EXPECT_NE(suchenIn, QStringLiteral("Look in:"));

    AktuellesPasswort = "geheim1"; // no password dialog before the save dialog
    Beobachte([this] { wnd->SpeichernUnter(); });
    EXPECT_EQ(verzeichnis, arbeit.string());
    EXPECT_EQ(abbrechen, QStringLiteral("Abbrechen"));

    // A working directory that no longer exists gives its nearest existing parent.
    platform::writePrivateProfileString("Arbeit Verzeichnis", "Verzeichnis",
                                        (arbeit / "weg" / "auch").string(), Project::IniPfad());
    Beobachte([this] { wnd->EvCommand(befehl::Oeffnen); });
    EXPECT_EQ(verzeichnis, arbeit.string());
    wnd->SetzeDialoge(&dialoge);
}

TEST_F(DateiTest, WorkingDirectoryComesFromTheSettingsFile) {
    platform::writePrivateProfileString("Arbeit Verzeichnis", "Verzeichnis", "/tmp/arbeit",
                                        Project::IniPfad());
    Starte();
    EXPECT_EQ(wnd->GetIniVerzeichnis(), "/tmp/arbeit");
}

} // namespace
} // namespace quastor_test
