/*
 * Exercises the writing and reading of project files in a temporary folder: round trips, the
 * password loop, damaged and cut files, failed saves and the import of master data. ProjectDatei
 * keeps one open project, which Fuelle fills and Inhalt turns into text, so two states are
 * compared as strings. Passwort and Fehlerhaft build on it by saving a filled project in SetUp and
 * then opening a fresh one. The current password and the exemplar counts in FormularKatalog are
 * global, so they outlast a single project and the tests set and clear them by hand.
 */
#include "quastor2000/engine/project.h"

#include "platform/core/encoding.h"
#include "platform/core/file_read.h"
#include "platform/core/project_file_kind.h"
#include "platform/core/safe_file.h"
#include "platform/core/scrambling.h"
#include "platform/core/testing/safe_file_test_switches.h"
#include "tests/quastor2000/engine/engine_test.h"
#include "tests/support/hostile_files.h"

#include <gtest/gtest.h>

using quastor::FormularKatalog;
using quastor::Project;
using quastor::Stamm;
using quastor::STRUCT_TABLE;
using testing_support::EngineTest;
using testing_support::readBytes;

namespace {

// The common start of the reading messages; a test appends the reader method, the expected key and
// the line found.
const char* const kLesefehler = "Fehler beim Lesen der Projektdatei!\nArt: ";

// Replaces the first occurrence only. When the old text is not there the test is marked as failed
// and the text comes back unchanged, so a wrong search string cannot pass unnoticed as an edited
// file.
std::string Ersetze(std::string text, const std::string& alt, const std::string& neu) {
    const std::size_t pos = text.find(alt);
    EXPECT_NE(pos, std::string::npos) << alt;
    if (pos != std::string::npos) {
        text.replace(pos, alt.size(), neu);
    }
    return text;
}

// A plain project text with bare line feeds, as the scrambling takes it.
std::string NurLf(std::string text) {
    std::erase(text, '\r');
    return text;
}

class ProjectDatei : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        projekt = std::make_unique<Project>(1);
    }
    void TearDown() override {
        // The project goes before the base class tears down, since its destructor still touches
        // the program-wide state.
        projekt.reset();
        EngineTest::TearDown();
    }
    // NewFormular does not count the exemplar itself, so the catalogue's count is raised here.
    // Without that the counts compared after an open would be too low for the forms added by hand.
    STRUCT_TABLE* Neu(int art) {
        STRUCT_TABLE* form = projekt->NewFormular(art);
        ++FormularKatalog[static_cast<std::size_t>(art)].OffeneExemplare;
        return form;
    }
    // A fresh project in place of the open one, as the main window makes it.
    void NeuesProjekt() {
        // The order matters: the old project is destroyed first, then the globals are cleared, and
        // the new project is made last so that the reset cannot wipe what it registers. Assigning
        // make_unique directly would build the new project before the old one's destructor ran.
        projekt.reset();
        quastor::ProjektZustandZuruecksetzen();
        projekt = std::make_unique<Project>(1);
    }
    // Fills a project with several kinds and exemplars, fields, boxes, master data and options.
    void Fuelle() {
        STRUCT_TABLE& mantel = *projekt->Kopf;
        mantel.SetFeldText(6, "Müller");
        mantel.SetFeldText(7, "Jürgen");
        // A long value of 80 characters; the round trip checks that the file neither cuts nor
        // wraps it.
        mantel.SetFeldText(1, std::string(80, 'F'));
        mantel.SetBoxWert(2, 1);
        // Copies the head's fields into the master data. The two members set directly afterwards
        // have no such field filled here.
        mantel.SichereStammdaten();
        projekt->Stammdaten->Set(Stamm::UntFirma, "Müller & Söhne");
        projekt->Stammdaten->Set(Stamm::UnternehmenGegenstand2, "Handel");
        // The order of the calls is the order of the ring: head, kind 11, kind 6, kind 11 again,
        // kind 8. The tests address the forms by that position, so Formulare()[2] is the Anlage
        // Kinder and [3] the second exemplar of kind 11.
        STRUCT_TABLE* v1 = Neu(11);
        STRUCT_TABLE* kinder = Neu(6);
        STRUCT_TABLE* v2 = Neu(11);
        Neu(8);
        v1->SetFeldText(1, "Haus am See");
        // The leading blanks matter: the file separates id and value by one blank, so a reader
        // that skipped all blanks would lose these two.
        v1->SetFeldText(2, "  zwei Blanks");
        v1->SetFeldTextLang(3, "123456789012345678901234567890123456789"); // a result longer than 30
        v1->SetBoxWert(3, 1);
        // A line break cannot stand inside a one-line record; it is written as two underscores and
        // comes back as those, not as a break. Inhalt shows the underscores on both sides, so
        // comparing it does not reveal the difference.
        v2->SetFeldText(1, "Zeile 1\r\nZeile 2");
        kinder->SetFeldText(8, "Anna");
        kinder->SetBoxWert(1, 1);
        (*projekt->Optionen)[quastor::Option::FarbigDrucken] = 1;
        // Set on purpose, so that a save which forgets to clear the flag is noticed.
        projekt->SetModified(true);
    }
    // Everything a file holds, in a comparable form.
    std::string Inhalt() const { return projekt->ProjektText("x"); }

    std::unique_ptr<Project> projekt;
};

TEST_F(ProjectDatei, TheFileOfANewProjectByteForByte) {
    const auto pfad = ordner.file("Neu.00");
    ASSERT_TRUE(projekt->Speichere(pfad));
    // The file names its own path, which differs with the temporary folder, so the path is put
    // into the expected bytes before comparing.
    const std::string erwartet =
        Ersetze(readBytes(std::filesystem::path(FIXTURES_DIR) / "neues_projekt.00"), "@PFAD@", pfad.string());
    EXPECT_EQ(readBytes(pfad), erwartet);
}

TEST_F(ProjectDatei, PlainRoundTrip) {
    Fuelle();
    const std::string vorher = Inhalt();
    const auto pfad = ordner.file("Steuer.00");
    ASSERT_TRUE(projekt->Speichere(pfad));
    EXPECT_FALSE(projekt->IsModified());
    // The texts in the program are UTF-8 while the file is Windows-1252, so the u umlaut is looked
    // for as the single byte FC.
    const std::string bytes = readBytes(pfad);
    EXPECT_NE(bytes.find("\r\nNachname=M\xFCller\r\n"), std::string::npos) << "Windows-1252 with CR LF";
    EXPECT_NE(bytes.find("Zeile 1__Zeile 2\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("\r\n1119030101 1\r\n"), std::string::npos)
        << "a ticked box is its id, a blank and 1";

    // Reading starts from an empty project, so nothing of the content compared below can be left
    // over from the one saved.
    NeuesProjekt();
    ASSERT_TRUE(projekt->Oeffne(pfad));
    EXPECT_EQ(Inhalt(), vorher);
    EXPECT_FALSE(projekt->IsModified());
    // The head counts as a form: 1 plus the four that Fuelle adds.
    EXPECT_EQ(projekt->AnzahlFormulare, 5);
    EXPECT_EQ(FormularKatalog[11].OffeneExemplare, 2);
    EXPECT_EQ(FormularKatalog[6].OffeneExemplare, 1);
    EXPECT_EQ(FormularKatalog[8].OffeneExemplare, 1);
    const auto formulare = projekt->Formulare();
    EXPECT_EQ(formulare[1]->GetFeldText(2), "  zwei Blanks");
    EXPECT_EQ(formulare[1]->GetFeldText(3), "123456789012345678901234567890123456789") << "kept whole";
    // Exemplars are numbered from 0 within their kind, so the second form of kind 11 has number 1.
    EXPECT_EQ(formulare[3]->Exemplar, 1);
    EXPECT_EQ(projekt->Stammdaten->Finanzamt(), std::string(80, 'F'));
    EXPECT_EQ(projekt->Kopf->GetFeldText(6), "Müller") << "the head shows the master data";
    EXPECT_TRUE(dienste.messages.empty());
}

TEST_F(ProjectDatei, ProtectedRoundTripScrambledInMemory) {
    Fuelle();
    const std::string vorher = Inhalt();
    quastor::AktuellesPasswort = "geheim1";
    const auto pfad = ordner.file("Steuer.00");
    ASSERT_TRUE(projekt->Speichere(pfad));
    EXPECT_FALSE(std::filesystem::exists(ordner.file("Steuer.tmp")));
    // Exactly one entry in the folder: the protected save leaves no second file under any name.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ordner.path()), {}), 1);
    const std::string bytes = readBytes(pfad);
    // The plain header is 19 characters long, so this compares the whole header and nothing behind
    // it.
    EXPECT_NE(bytes.substr(0, 19), "Kalventorianum 2000");
    EXPECT_EQ(bytes.find("M\xFCller"), std::string::npos);
    // Scrambling is its own inverse: the same call with the same password turns the file back into
    // text.
    const std::string klartext = platform::scramble(bytes, "geheim1");
    // rfind with position 0 can match only at the start, so a result of 0 means "begins with".
    EXPECT_EQ(klartext.rfind("Kalventorianum 2000\n[Projekt]\nProjektname=" +
                                 ordner.file("Steuer.tmp").string() + "\nVersion=2.2.0.0\n",
                             0),
              0u)
        << "LF line ends; the name line keeps the temporary name";

    NeuesProjekt();
    ASSERT_TRUE(projekt->Oeffne(pfad));
    EXPECT_EQ(Inhalt(), vorher);
    // The password is still the current one after NeuesProjekt, and it is tried before anyone is
    // asked.
    EXPECT_TRUE(passwort.versuche.empty());
}

TEST_F(ProjectDatei, ThePlainCopyForTheOutsideLibraryIsNeverScrambled) {
    // A password is set, yet SchreibeProjektdatei must ignore it; Speichere would scramble the
    // same project.
    quastor::AktuellesPasswort = "geheim1";
    const auto pfad = ordner.file("pit.vox");
    ASSERT_TRUE(projekt->SchreibeProjektdatei(pfad));
    EXPECT_EQ(
        readBytes(pfad).rfind("Kalventorianum 2000\r\n[Projekt]\r\nProjektname=" + pfad.string() + "\r\n", 0),
        0u);
}

TEST_F(ProjectDatei, EveryWriteCollectsTheMasterDataSoThatAnEmptiedFieldStaysEmpty) {
    struct Fall {
        const char* name;
        const char* passwort;
        bool plain; // the plain writer of "pit.vox"
    };
    // The three ways to write: a save without a password, a save with one, and the plain writer.
    // Each has to collect the master data by itself.
    const Fall faelle[] = {
        {"Offen.00", "", false}, {"Geschuetzt.00", "geheim1", false}, {"pit.vox", "", true}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        NeuesProjekt();
        STRUCT_TABLE& mantel = *projekt->Kopf;
        mantel.SetFeldText(5, "0221 123456");
        mantel.SetFeldText(6, "Alt");
        mantel.SichereStammdaten(); // as when the Mantelbogen was last left
        // Changed after the last SichereStammdaten, so the master data still hold the old number
        // and "Alt". A writer that did not collect them again would store these old values, and on
        // opening they would reappear in the head's fields.
        mantel.SetFeldText(5, "");
        mantel.SetFeldText(6, "Neu");
        quastor::AktuellesPasswort = fall.passwort;
        const auto pfad = ordner.file(fall.name);
        ASSERT_TRUE(fall.plain ? projekt->SchreibeProjektdatei(pfad) : projekt->Speichere(pfad));

        // The password stays set, so the protected case opens without a question.
        NeuesProjekt();
        ASSERT_TRUE(projekt->Oeffne(pfad));
        EXPECT_EQ(projekt->Kopf->GetFeldText(5), "");
        EXPECT_EQ(projekt->Kopf->GetFeldText(6), "Neu");
        EXPECT_EQ(projekt->Stammdaten->Get(Stamm::Telefonnummer), "");
        EXPECT_EQ(projekt->Stammdaten->Get(Stamm::Nachname), "Neu");
    }
    quastor::AktuellesPasswort.clear();
}

// The bytes handed to the outside library without the safe write: those the plain writer writes,
// after the same step before every write (the master data collected), and the modified flag as it was.
TEST_F(ProjectDatei, ThePlainBytesAreThoseThePlainWriterWritesAndLeaveTheModifiedFlag) {
    // With a password set, a writer that scrambled by mistake would give other bytes than
    // KlartextInhalt.
    quastor::AktuellesPasswort = "geheim1";
    for (const bool geaendert : {true, false}) {
        SCOPED_TRACE(geaendert);
        NeuesProjekt();
        STRUCT_TABLE& mantel = *projekt->Kopf;
        mantel.SetFeldText(6, "Alt");
        mantel.SichereStammdaten();
        mantel.SetFeldText(6, "Neu");
        projekt->SetModified(geaendert);
        const auto pfad = ordner.file("pit.vox");
        // The path goes in because the text contains it in its name line; the same path must be
        // used for the file, or the two would differ there.
        const std::string bytes = projekt->KlartextInhalt(pfad);
        // Checked before SchreibeProjektdatei runs, so flag and master data can only have been
        // left this way by KlartextInhalt.
        EXPECT_EQ(projekt->IsModified(), geaendert);
        EXPECT_EQ(projekt->Stammdaten->Get(Stamm::Nachname), "Neu");
        ASSERT_TRUE(projekt->SchreibeProjektdatei(pfad));
        EXPECT_EQ(readBytes(pfad), bytes);
    }
    quastor::AktuellesPasswort.clear();
}

// Starts each test with a file protected by "richtig1" and a different project open, without a
// current password. gespeichert is the text of the file's project and offen that of the open one,
// so a test tells by a string comparison which of the two is open at its end.
class Passwort : public ProjectDatei {
protected:
    void SetUp() override {
        ProjectDatei::SetUp();
        Fuelle();
        quastor::AktuellesPasswort = "richtig1";
        ASSERT_TRUE(projekt->Speichere(pfad));
        gespeichert = Inhalt();
        NeuesProjekt();
        // Text and an extra form mark the open project, so it cannot be mistaken for a fresh one
        // or for the saved one.
        projekt->Kopf->SetFeldText(38, "offen");
        Neu(5);
        quastor::AktuellesPasswort.clear();
        offen = Inhalt();
    }
    // For opens that fail: content and exemplar counts must be those from before. The file holds
    // two forms of kind 11 and the open project none, so a count other than 0 there would come
    // from a half-finished read.
    void ErwarteUnberuehrt() {
        EXPECT_EQ(Inhalt(), offen);
        EXPECT_EQ(FormularKatalog[0].OffeneExemplare, 1);
        EXPECT_EQ(FormularKatalog[5].OffeneExemplare, 1);
        EXPECT_EQ(FormularKatalog[11].OffeneExemplare, 0);
    }

    // Initialised during construction, before SetUp; ordner belongs to the base class and
    // therefore exists already.
    std::filesystem::path pfad = ordner.file("Geschuetzt.00");
    std::string gespeichert;
    std::string offen;
};

TEST_F(Passwort, RightOnTheThirdAttempt) {
    passwort.antworten = {std::string("falsch1"), std::string("richtig1")};
    ASSERT_TRUE(projekt->Oeffne(pfad));
    // The first attempt uses the current, empty password and asks nobody. The prompts are then
    // numbered from 1, so the right answer at prompt 2 is the third attempt.
    EXPECT_EQ(passwort.versuche, (std::vector<int>{1, 2}));
    EXPECT_EQ(quastor::AktuellesPasswort, "richtig1");
    EXPECT_FALSE(quastor::PasswortAbbruch);
    EXPECT_EQ(Inhalt(), gespeichert);
}

TEST_F(Passwort, CancelLeavesTheProjectAndItsPasswordUntouched) {
    // The open project is protected with a password of its own; the wrong text given for the
    // other file must not become its password.
    quastor::AktuellesPasswort = "eigenes1";
    // An empty optional stands for a cancelled prompt.
    passwort.antworten = {std::string("falsch1"), std::nullopt};
    EXPECT_FALSE(projekt->Oeffne(pfad));
    EXPECT_EQ(passwort.versuche, (std::vector<int>{1, 2}));
    EXPECT_TRUE(quastor::PasswortAbbruch);
    EXPECT_EQ(quastor::AktuellesPasswort, "eigenes1");
    ErwarteUnberuehrt();
}

TEST_F(Passwort, EighteenWrongAttemptsEndTheLoop) {
    // More answers than the loop can use, so it ends by its own limit and not because the answers
    // ran out.
    for (int i = 0; i < 30; ++i) {
        passwort.antworten.push_back("falsch" + std::to_string(i));
    }
    EXPECT_FALSE(projekt->Oeffne(pfad));
    // 18 attempts are one with the current password plus 17 prompts. ASSERT, because front and
    // back must not be called on an empty vector.
    ASSERT_EQ(passwort.versuche.size(), 17u);
    EXPECT_EQ(passwort.versuche.front(), 1);
    EXPECT_EQ(passwort.versuche.back(), 17);
    EXPECT_TRUE(quastor::PasswortAbbruch);
    EXPECT_EQ(quastor::AktuellesPasswort, "");
    ErwarteUnberuehrt();
}

TEST_F(Passwort, ThePasswordIsCutToFiftyCharacters) {
    const auto lang = ordner.file("Lang.00");
    quastor::AktuellesPasswort = std::string(50, 'p');
    ASSERT_TRUE(projekt->Speichere(lang));
    quastor::AktuellesPasswort.clear();
    // The file was saved with 50 characters and 60 are typed, so the open succeeds only when the
    // input is cut to 50. The cancel behind it ends the loop should that answer fail.
    passwort.antworten = {std::string(60, 'p'), std::nullopt};
    EXPECT_TRUE(projekt->Oeffne(lang));
    EXPECT_EQ(quastor::AktuellesPasswort, std::string(50, 'p'));
}

TEST_F(Passwort, AMissedCountResetByTheCallerIsRepaired) {
    // The counts are now 0 although the project is still open. After the cancelled open they must
    // again match its forms: 1 for kind 0 and 1 for kind 5.
    Project::ResetExemplarZaehler(); // the main window resets before opening
    passwort.antworten = {std::nullopt};
    EXPECT_FALSE(projekt->Oeffne(pfad));
    ErwarteUnberuehrt();
}

TEST_F(ProjectDatei, FilesThatFailTheHeaderOrStructureTestLeaveTheProjectUntouched) {
    projekt->Kopf->SetFeldText(38, "offen");
    const std::string offen = Inhalt();
    // The first two have no valid header line; the third has one but lacks the "[Projekt]" block
    // that must follow.
    const std::pair<const char*, const char*> dateien[] = {
        {"kein Projekt", "Das ist keine Projektdatei\r\n[Projekt]\r\n"},
        {"leer", ""},
        {"ohne Projektblock", "Kalventorianum 2000\r\n[StammDaten]\r\n"},
    };
    for (const auto& [name, inhalt] : dateien) {
        SCOPED_TRACE(name);
        // If a prompt does come it is cancelled, so the test cannot depend on a password.
        passwort.antworten = {std::nullopt};
        passwort.versuche.clear();
        EXPECT_FALSE(projekt->Oeffne(ordner.write(std::string(name) + ".00", inhalt)));
        EXPECT_EQ(Inhalt(), offen);
    }
    // A path that does not exist takes the same way out: false, and the open project stays.
    EXPECT_FALSE(projekt->Oeffne(ordner.file("fehlt.00")));
    EXPECT_EQ(Inhalt(), offen);
}

TEST_F(ProjectDatei, WhatIsNoRegularFileIsUnreadableForEveryReader) {
    projekt->Kopf->SetFeldText(38, "offen");
    const std::string offen = Inhalt();
    const testing_support::Watchdog watchdog(30);
    for (const auto& hostile : testing_support::hostilePaths(ordner, ".00")) {
        SCOPED_TRACE(hostile.what);
        passwort.antworten = {std::nullopt};
        // The same path goes through three readers: the classification of the raw bytes, the
        // opening of a project and the import of master data. They have to agree that it cannot be
        // read.
        EXPECT_EQ(platform::classifyProjectFile(platform::readWholeFileWithStamp(hostile.path)).kind,
                  platform::ProjectFileKind::Unreadable);
        passwort.versuche.clear();
        EXPECT_FALSE(projekt->Oeffne(hostile.path));
        EXPECT_TRUE(passwort.versuche.empty()) << "not taken for a protected file";
        EXPECT_EQ(projekt->LetzterLesefehler(), quastor::Lesefehler::Datei);
        EXPECT_EQ(projekt->ImportStammDaten(hostile.path), quastor::StammdatenImport::NichtGelesen);
        EXPECT_EQ(Inhalt(), offen);
    }
}

TEST_F(ProjectDatei, SavingThroughALinkKeepsTheLink) {
    Fuelle();
    const std::string gefuellt = Inhalt();
    std::filesystem::create_directory(ordner.file("echt"));
    // The target is relative to the folder of the link. It does not exist yet, so the first save
    // goes through a dangling link and the second through one with a file behind it.
    std::filesystem::create_symlink("echt/a.00", ordner.file("verweis.00"));
    for (const char* kennwort : {"", "geheim1"}) {
        quastor::AktuellesPasswort = kennwort;
        ASSERT_TRUE(projekt->Speichere(ordner.file("verweis.00")));
        EXPECT_TRUE(std::filesystem::is_symlink(ordner.file("verweis.00")));
        // The second pass saves the project that the first pass read back, so the content has to
        // survive both formats in a row.
        NeuesProjekt();
        ASSERT_TRUE(projekt->Oeffne(ordner.file("echt/a.00")));
        EXPECT_EQ(Inhalt(), gefuellt);
    }
    // One entry in the target's folder: saving through the link leaves no temporary file beside
    // the real one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ordner.file("echt")),
                            std::filesystem::directory_iterator()),
              1);
}

// A saved project file as text, to be edited into a malformed one.
class Fehlerhaft : public ProjectDatei {
protected:
    // Keeps the bytes of a good file in text and leaves a fresh project open. The tests edit
    // copies of text, so each damage is the single difference from a file known to open.
    void SetUp() override {
        ProjectDatei::SetUp();
        Fuelle();
        ASSERT_TRUE(projekt->Speichere(pfad));
        text = readBytes(pfad);
        NeuesProjekt();
    }
    // Drops the messages of earlier opens, so a test sees those of this one. The project is not
    // renewed: a second call opens over whatever the first one left.
    bool Oeffne(const std::string& inhalt) {
        dienste.messages.clear();
        return projekt->Oeffne(ordner.write("Fehler.00", inhalt));
    }
    // Kind and exemplar number of the forms in project order, for comparing the whole structure at
    // once.
    std::vector<std::pair<int, int>> Ring() const {
        std::vector<std::pair<int, int>> ring;
        for (const STRUCT_TABLE* f : projekt->Formulare()) {
            ring.emplace_back(f->Art, f->Exemplar);
        }
        return ring;
    }

    std::filesystem::path pfad = ordner.file("Gut.00");
    std::string text;
};

TEST_F(Fehlerhaft, OldHeaderIsReadWithoutItsVersionLine) {
    // Header and version line change together, because the older format group has no "Version="
    // line; with the line left in, the reading would shift.
    std::string alt = Ersetze(text, "Kalventorianum 2000\r\n", "Quastor32 Vordrucke\r\n");
    alt = Ersetze(alt, "Version=2.2.0.0\r\n", "");
    ASSERT_TRUE(Oeffne(alt));
    EXPECT_TRUE(dienste.messages.empty());
    EXPECT_EQ(projekt->AnzahlFormulare, 5);
}

TEST_F(Fehlerhaft, AWrongKeyIsReportedAndReadingGoesOn) {
    // The key is wrong but the line is still there, so the next read finds its own line and one
    // message is all that comes.
    ASSERT_TRUE(Oeffne(Ersetze(text, "Version=2.2.0.0\r\n", "Fassung=2.2.0.0\r\n")));
    ASSERT_EQ(dienste.messages.size(), 1u);
    EXPECT_EQ(dienste.messages[0].text,
              std::string(kLesefehler) +
                  "FileReader::LeseEineString\nErwartet: Version=\nGelesen : Fassung=2.2.0.0");
    EXPECT_EQ(projekt->AnzahlFormulare, 5);
}

TEST_F(Fehlerhaft, AMissingLineShiftsTheReadingOfTheProjectBlock) {
    // "ProjektGruppe=" then reads "[StammDaten]", whose search runs to the end of the file: the
    // master data and the further blocks are lost, the file itself stays as it was.
    ASSERT_TRUE(Oeffne(Ersetze(text, "Version=2.2.0.0\r\n", "")));
    // At least two: further messages may follow, but the first two already show the shift by one
    // line.
    ASSERT_GE(dienste.messages.size(), 2u);
    EXPECT_EQ(dienste.messages[0].text,
              std::string(kLesefehler) +
                  "FileReader::LeseEineString\nErwartet: Version=\nGelesen : ProjektGruppe=1");
    EXPECT_EQ(dienste.messages[1].text,
              std::string(kLesefehler) +
                  "FileReader::LeseEineInteger\nErwartet: ProjektGruppe=\nGelesen : [StammDaten]");
    EXPECT_EQ(projekt->AnzahlFormulare, 1);
    EXPECT_EQ(projekt->Kopf->GetFeldText(6), "");
}

TEST_F(Fehlerhaft, AnUnknownFormNameSkipsItsBlock) {
    ASSERT_TRUE(Oeffne(Ersetze(text, "Name=Anlage Kinder\r\n", "Name=Anlage XY\r\n")));
    ASSERT_EQ(dienste.messages.size(), 2u);
    EXPECT_EQ(dienste.messages[0].text, "Anlage XY");
    EXPECT_EQ(dienste.messages[0].caption, "Formular nicht gefunden.");
    // An unknown name ends at the catalogue's end row, whose name then appears in the second
    // message.
    EXPECT_EQ(dienste.messages[1].text, "MAXFORM");
    EXPECT_EQ(dienste.messages[1].caption, "Dieses Formular ist noch nicht verfügbar.");
    // The Kinder block is gone from its place; its neighbours keep their order and their exemplar
    // numbers.
    EXPECT_EQ(Ring(), (std::vector<std::pair<int, int>>{{0, 0}, {11, 0}, {11, 1}, {8, 0}}));
    EXPECT_EQ(FormularKatalog[6].OffeneExemplare, 0);
}

TEST_F(Fehlerhaft, GroupTwoLoadsTheMantelbogenOnly) {
    ASSERT_TRUE(Oeffne(Ersetze(text, "ProjektGruppe=1\r\n", "ProjektGruppe=2\r\n")));
    ASSERT_EQ(dienste.messages.size(), 2u) << "the two messages of an unknown name, once for the four blocks";
    EXPECT_EQ(dienste.messages[0].caption, "Formular nicht gefunden.");
    EXPECT_EQ(dienste.messages[1].caption, "Dieses Formular ist noch nicht verfügbar.");
    EXPECT_EQ(projekt->AnzahlFormulare, 1);
    EXPECT_EQ(projekt->Kopf->GetFeldText(6), "Müller");
}

TEST_F(Fehlerhaft, BlocksBeyondAKindsMaximumAreDropped) {
    // Kind 5 allows one exemplar. Two blocks now claim it: the former Kinder block comes first in
    // the file and keeps its place in the ring, while the later one, formerly Anlage N, is
    // dropped.
    std::string doppelt = Ersetze(text, "Name=Anlage N (Ehefrau)\r\n", "Name=Anlage KAP\r\n");
    doppelt = Ersetze(doppelt, "Name=Anlage Kinder\r\n", "Name=Anlage KAP\r\n");
    ASSERT_TRUE(Oeffne(doppelt));
    EXPECT_EQ(FormularKatalog[5].OffeneExemplare, 1);
    EXPECT_EQ(Ring(), (std::vector<std::pair<int, int>>{{0, 0}, {11, 0}, {5, 0}, {11, 1}}));
}

TEST_F(Fehlerhaft, NamesDecideTheKindOfAnlageN) {
    // The part in brackets decides: "Stpfl./Ehemann" gives kind 7, while the untouched block of
    // the Ehefrau stays kind 8.
    std::string n = Ersetze(text, "Name=Anlage Kinder\r\n", "Name=Anlage N (Stpfl./Ehemann)\r\n");
    ASSERT_TRUE(Oeffne(n));
    EXPECT_EQ(Ring(), (std::vector<std::pair<int, int>>{{0, 0}, {11, 0}, {7, 0}, {11, 1}, {8, 0}}));
}

TEST_F(Fehlerhaft, ACountMismatchIsReportedAndTheValuesStay) {
    ASSERT_TRUE(Oeffne(Ersetze(text, "NumFeld=158\r\n", "NumFeld=159\r\n")));
    ASSERT_EQ(dienste.messages.size(), 1u);
    // "Soll" is the catalogue's figure for kind 0, "Ist" the one in the file.
    EXPECT_EQ(dienste.messages[0].text,
              "Fehler beim Lesen der Projektdatei!\nDie Anzahl der Felder stimmt nicht!\n"
              "Eingabe-Felder\tSoll: 158,\tIst: 159\nEingabe-Boxen \tSoll: 60,\tIst: 60");
    EXPECT_EQ(dienste.messages[0].caption, "Kalventorianum 2000 - Interner Fehler");
    EXPECT_EQ(projekt->Kopf->GetFeldText(6), "Müller");
}

TEST_F(Fehlerhaft, AnUnknownFieldIdEndsTheFieldLinesOfItsBlock) {
    // The unknown id stops the field loop of this block. The line of field 2 is still unread, so
    // the reader looking for "NumBox=" meets it, and field 2 stays as empty as field 1.
    ASSERT_TRUE(Oeffne(Ersetze(text, "1110010001 Haus am See\r\n", "9999999999 fremd\r\n")));
    ASSERT_EQ(dienste.messages.size(), 1u);
    EXPECT_EQ(dienste.messages[0].text,
              std::string(kLesefehler) +
                  "FileReader::LeseEineInteger\nErwartet: NumBox=\nGelesen : 1110020001   "
                  "zwei Blanks");
    const auto formulare = projekt->Formulare();
    EXPECT_EQ(formulare[1]->GetFeldText(1), "");
    EXPECT_EQ(formulare[1]->GetFeldText(2), "");
    EXPECT_EQ(formulare[2]->GetFeldText(8), "Anna") << "the next block is read as usual";
}

TEST_F(Fehlerhaft, AFieldPastTheCountOfItsBlockEndsTheFieldLines) {
    // A line of record 2 placed after the Kinder block's line of record 8.
    ASSERT_TRUE(Oeffne(text));
    // The good file is opened first just to learn the id of record 2 of the Kinder form.
    const std::string kenn2 = projekt->Formulare()[2]->GetFeldKenn(2);
    // " Anna" and its CR LF are 7 characters, so this is the start of the following line.
    const std::size_t anna = text.find(" Anna\r\n") + 7;
    const std::string mitZeile = text.substr(0, anna) + kenn2 + " zwei\r\n" + text.substr(anna);
    ASSERT_TRUE(Oeffne(mitZeile));
    EXPECT_EQ(projekt->Formulare()[2]->GetFeldText(2), "zwei")
        << "within the block's count the line is a field";

    // With the count 7 the block's ids are looked up among records 1 to 7 only: the line of record 8
    // ends its field lines.
    const std::size_t anzahl = mitZeile.find("NumFeld=", mitZeile.find("Name=Anlage Kinder"));
    // Rewrites the count of the Kinder block alone: the text before it, the new count, and the
    // rest from that line's end on.
    ASSERT_TRUE(
        Oeffne(mitZeile.substr(0, anzahl) + "NumFeld=7" + mitZeile.substr(mitZeile.find("\r\n", anzahl))));
    const auto formulare = projekt->Formulare();
    EXPECT_EQ(formulare[2]->GetFeldText(8), "");
    // Record 2 lies within 1 to 7, but its line comes after that of record 8, where the reading of
    // fields has already stopped.
    EXPECT_EQ(formulare[2]->GetFeldText(2), "");
    EXPECT_EQ(formulare[3]->GetFeldText(1), "Zeile 1__Zeile 2") << "the next block is read as usual";
}

TEST_F(Fehlerhaft, BoxStatesAreZeroOrOne) {
    // Any state other than 0 has to come in as 1; here 7 does.
    ASSERT_TRUE(Oeffne(Ersetze(text, "1119030101 1\r\n", "1119030101 7\r\n")));
    EXPECT_EQ(projekt->Formulare()[1]->GetBoxWert(3), 1);
}

// A file cut off before its end line opens as far as its last whole line goes, without a reading
// message of its own: the blocks before the cut come in whole, the cut block and the master data up
// to the line the cut split, and the project counts as modified. The whole file does not.
TEST_F(Fehlerhaft, ACutOffFileOpensAsFarAsItGoesAndCountsAsModified) {
    // The control: the uncut file is neither incomplete nor modified, so both flags below come
    // from the cut.
    ASSERT_TRUE(Oeffne(text));
    EXPECT_FALSE(projekt->Unvollstaendig());
    EXPECT_FALSE(projekt->IsModified());
    struct Fall {
        const char* name;
        std::size_t schnitt;
        std::vector<std::pair<int, int>> ring;
        const char* nachname; // the master data, shown on the Mantelbogen
    };
    const std::size_t kinder = text.find("Name=Anlage Kinder");
    // schnitt is the number of bytes kept. "Nachname=M" has 10 characters, so the second case ends
    // inside the name and the line must not count. In the third, 3 characters behind the find
    // leave " An" of " Anna".
    const Fall faelle[] = {
        {"after the header", text.find("[Projekt]"), {{0, 0}}, ""},
        {"in the master data", text.find("Nachname=M") + 10, {{0, 0}}, ""},
        {"in a field line", text.find(" Anna\r\n", kinder) + 3, {{0, 0}, {11, 0}, {6, 0}}, "Müller"},
        {"before the end line",
         text.find("[Ende Projekt]"),
         {{0, 0}, {11, 0}, {6, 0}, {11, 1}, {8, 0}},
         "Müller"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        ASSERT_TRUE(Oeffne(text.substr(0, fall.schnitt)));
        EXPECT_TRUE(dienste.messages.empty());
        EXPECT_TRUE(projekt->Unvollstaendig());
        EXPECT_TRUE(projekt->IsModified());
        EXPECT_EQ(Ring(), fall.ring);
        EXPECT_EQ(projekt->Kopf->GetFeldText(6), fall.nachname);
        // Only the case cut in the Kinder block has three forms. Its box lines stand after the
        // field lines, behind the cut, so box 1 stays 0 as well.
        if (fall.ring.size() == 3) {
            EXPECT_EQ(projekt->Formulare()[2]->GetFeldText(8), "") << "its line was cut";
            EXPECT_EQ(projekt->Formulare()[2]->GetBoxWert(1), 0);
        }
    }
}

// The readers stop at the end line: a form block behind it is no further Anlage, and a file is whole
// only when the end line is its last line, so a cut file with an end line in its middle opens as the
// cut-off file it is.
TEST_F(Fehlerhaft, NothingAfterTheEndLineIsReadAndOnlyAFileEndingWithItIsWhole) {
    ASSERT_TRUE(Oeffne(text));
    const std::string ganz = Inhalt();
    const auto ring = Ring();
    // A complete block with a known form name and a known field id, so it would come in as another
    // Anlage V if it were read.
    const std::string dahinter = "[Vordruck]\r\nName=Anlage V\r\nFach=2\r\nNumFeld=3\r\n1110010001 fremd\r\n"
                                 "-1 Ende Feld\r\nNumBox=1\r\n-1 Ende Box\r\n[Ende Vordruck]\r\n";
    // The first 40 characters of the block are its opening line (12), the name line (15), the
    // "Fach=2" line (8) and "NumFe", so the second file ends inside a line.
    const std::pair<const char*, std::string> faelle[] = {
        {"a block after the end line", text + dahinter},
        {"the end line in the middle of a cut file", text + dahinter.substr(0, 40)},
    };
    for (const auto& [name, datei] : faelle) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(Oeffne(datei));
        EXPECT_EQ(Ring(), ring);
        EXPECT_EQ(Inhalt(), ganz);
        // The content is complete, yet the file counts as cut because its last line is not the end
        // line.
        EXPECT_TRUE(projekt->Unvollstaendig());
        EXPECT_TRUE(projekt->IsModified());
        EXPECT_TRUE(dienste.messages.empty());
    }
    // Without its final line end, or half of it, a file is whole; so is a protected one without its
    // final line end (a single byte: the scrambled text has bare line feeds).
    quastor::AktuellesPasswort = "geheim1";
    // The protected format has bare line feeds, so the carriage returns go before the scrambling.
    // With the password already current, the file opens without a prompt.
    const std::string geschuetzt = platform::scramble(NurLf(text), "geheim1");
    // One byte less leaves the CR of the last line end, two bytes less leave none of it; the
    // protected text loses its single LF.
    for (const std::string& datei : {text.substr(0, text.size() - 1), text.substr(0, text.size() - 2),
                                     geschuetzt.substr(0, geschuetzt.size() - 1)}) {
        ASSERT_TRUE(Oeffne(datei));
        EXPECT_FALSE(projekt->Unvollstaendig());
        EXPECT_FALSE(projekt->IsModified());
        EXPECT_EQ(Inhalt(), ganz);
    }
    quastor::AktuellesPasswort.clear();
}

// A cut right after a later block's "[Vordruck]" line or inside its "Name=" line leaves a block
// without its name: it is not there, and no message about an unknown form comes.
TEST_F(Fehlerhaft, ABlockTheCutLeftWithoutItsNameIsNotThere) {
    const std::size_t kinder = text.find("[Vordruck]\r\nName=Anlage Kinder");
    // Has to stop here: adding to npos would wrap around and give cuts of a few bytes.
    ASSERT_NE(kinder, std::string::npos);
    // "[Vordruck]" with its line end is 12 characters, so the cuts fall before the name line,
    // after "Name=" (17) and after "Name=Anlag" (22).
    for (const std::size_t schnitt : {kinder + 12, kinder + 17, kinder + 22}) {
        SCOPED_TRACE(schnitt);
        ASSERT_TRUE(Oeffne(text.substr(0, schnitt)));
        EXPECT_TRUE(dienste.messages.empty());
        // The cut block is the third in the ring, so the head and the first kind 11 remain.
        EXPECT_EQ(Ring(), (std::vector<std::pair<int, int>>{{0, 0}, {11, 0}}));
        EXPECT_TRUE(projekt->Unvollstaendig());
    }
}

// What cannot be a project file of this program is not taken for a protected one: no password is
// asked for, and the open project stays.
TEST_F(Fehlerhaft, FilesThatCannotBeAProjectFileAreNotMetWithAPasswordQuestion) {
    projekt->Kopf->SetFeldText(38, "offen");
    const std::string offen = Inhalt();
    // Shaped like a project file but with another header line, which has no format group here.
    const std::string kalvo = "Kalventorianum 2001\r\n[Projekt]\r\nProjektname=a.01\r\nVersion=0.1.0.0\r\n"
                              "[Optionen]\r\nletztesFormular=0\r\n[Ende Optionen]\r\n[Ende Projekt]\r\n";
    std::string nurCr = text;
    // Without line feeds the header line never ends, so it is not recognised although its text is
    // right.
    std::erase(nurCr, '\n');
    const auto gross = ordner.write("gross.00", text);
    // Grows the file to one byte past the reading limit; the added part is zero bytes, and the
    // header at its start is still valid.
    std::filesystem::resize_file(gross, platform::kMaxReadBytes + 1);
    const std::pair<const char*, std::filesystem::path> faelle[] = {
        {"cut inside its first line", ordner.write("kopf.00", text.substr(0, 15))},
        {"empty", ordner.write("leer.00", "")},
        {"too large", gross},
        {"carriage returns only", ordner.write("cr.00", nurCr)},
        {"a plain file of Kalvo2001", ordner.write("a.01", kalvo)},
        {"a protected file of Kalvo2001", ordner.write("b.01", platform::scramble(NurLf(kalvo), "geheim1"))},
    };
    for (const auto& [name, datei] : faelle) {
        SCOPED_TRACE(name);
        // The answer would unscramble the last file. With it at hand, the empty list of attempts
        // shows that nobody was asked, not merely that the answer was wrong.
        passwort.antworten = {std::string("geheim1")};
        passwort.versuche.clear();
        EXPECT_FALSE(projekt->Oeffne(datei));
        EXPECT_TRUE(passwort.versuche.empty());
        EXPECT_EQ(projekt->LetzterLesefehler(), quastor::Lesefehler::Datei);
        EXPECT_EQ(Inhalt(), offen);
        EXPECT_EQ(quastor::AktuellesPasswort, "");
    }
}

TEST_F(Fehlerhaft, TruncatedFilesNeverCrash) {
    // Lengths 0, 97, 194 and so on, so the cuts fall at varying places within the lines.
    for (std::size_t laenge = 0; laenge < text.size(); laenge += 97) {
        passwort.antworten = {std::nullopt};
        // The result is left unchecked, because a cut file may open or be refused; either way a
        // head must exist afterwards.
        Oeffne(text.substr(0, laenge));
        EXPECT_GE(projekt->AnzahlFormulare, 1);
        EXPECT_NE(projekt->Kopf, nullptr);
    }
}

// The saved file with every block's field count one too high (its fields are read all the same)
// and `bloecke` between the form blocks: after the head's block, between the others and at the end.
std::string MitSchlechtenBloecken(const std::string& text, const std::string& bloecke) {
    std::string ergebnis;
    std::size_t pos = 0;
    // Copies the text from one block start to the next. At the first block pos is still 0, so the
    // part before the head goes over without an insertion; at each later one the bad blocks follow
    // the block just copied.
    for (std::size_t block = text.find("[Vordruck]\r\n"); block != std::string::npos;
         block = text.find("[Vordruck]\r\n", block + 1)) {
        ergebnis += text.substr(pos, block - pos);
        if (pos != 0) {
            ergebnis += bloecke;
        }
        pos = block;
    }
    const std::size_t ende = text.find("[Ende Projekt]\r\n");
    // The last block has no successor, so its bad blocks are placed before the end line; behind it
    // they would not be read.
    ergebnis += text.substr(pos, ende - pos) + bloecke + text.substr(ende);
    // Runs over the assembled text, so the counts of the inserted blocks rise too, from 3 to 4, as
    // the head's does from 158 to 159.
    for (std::size_t zahl = ergebnis.find("\r\nNumFeld="); zahl != std::string::npos;
         zahl = ergebnis.find("\r\nNumFeld=", zahl + 1)) {
        // The line end before it and "NumFeld=" are 10 characters, so this is where the number
        // starts.
        const std::size_t von = zahl + 10;
        const std::size_t bis = ergebnis.find("\r\n", von);
        ergebnis.replace(von, bis - von, std::to_string(std::stoi(ergebnis.substr(von, bis - von)) + 1));
    }
    return ergebnis;
}

// A damaged file of a thousand bad blocks: every good block before, between and after them arrives
// as it always did. One open shows each kind of reading message once, the first of its kind; the
// next open of the file shows them again. A protected file shows them once for the one reading
// that follows the password prompts.
TEST_F(Fehlerhaft, AFileOfManyBadBlocksShowsEachReadingMessageOncePerOpen) {
    ASSERT_TRUE(Oeffne(text));
    const std::string gut = Inhalt();
    const auto ring = Ring();
    ASSERT_EQ(ring.size(), 5u);
    const std::string schlechteBloecke[] = {
        "[Vordruck]\r\nName=Anlage XY\r\nFach=0\r\n",      // no such form
        "[Vordruck]\r\nTitel=Anlage V\r\nFach=0\r\n",      // the name's key is wrong
        "[Vordruck]\r\nName=Anlage YZ\r\nAbteilung=0\r\n", // the exemplar's key is wrong
    };
    std::string bloecke;
    // The three kinds of damage take turns. With five good blocks MitSchlechtenBloecken inserts
    // this text five times, which makes 1000 bad blocks.
    for (int i = 0; i < 200; ++i) {
        bloecke += schlechteBloecke[i % 3] + "NumFeld=3\r\n1110010001 fremd\r\n-1 Ende Feld\r\nNumBox=1\r\n"
                                             "-1 Ende Box\r\n[Ende Vordruck]\r\n";
    }
    const std::string beschaedigt = MitSchlechtenBloecken(text, bloecke);
    // In the order of their first appearance: the wrong count of the head's block comes before the
    // first bad block is reached. The other blocks have wrong counts too, but that kind of message
    // has then been shown.
    const std::pair<std::string, std::string> erwartet[] = {
        {quastor::kInternerFehler,
         "Fehler beim Lesen der Projektdatei!\nDie Anzahl der Felder stimmt nicht!\n"
         "Eingabe-Felder\tSoll: 158,\tIst: 159\nEingabe-Boxen \tSoll: 60,\tIst: 60"},
        {"Formular nicht gefunden.", "Anlage XY"},
        {"Dieses Formular ist noch nicht verfügbar.", "MAXFORM"},
        {quastor::kInternerFehler,
         std::string(kLesefehler) + "FileReader::LeseEineString\nErwartet: Name=\nGelesen : Titel=Anlage V"},
        {quastor::kInternerFehler,
         std::string(kLesefehler) + "FileReader::LeseEineInteger\nErwartet: Fach=\nGelesen : Abteilung=0"},
    };
    for (const char* kennwort : {"", "geheim1"}) {
        SCOPED_TRACE(kennwort);
        const std::string datei = *kennwort == '\0' ? beschaedigt : platform::scramble(beschaedigt, kennwort);
        for (int oeffnen = 1; oeffnen <= 2; ++oeffnen) {
            SCOPED_TRACE(oeffnen);
            // A successful open makes the given password the current one, so the second round
            // would not ask without this.
            quastor::AktuellesPasswort.clear();
            // The empty current password fails, then "falsch1", then the right one. The failed
            // readings must not add messages, nor use up those of the final reading.
            passwort.antworten = {std::string("falsch1"), std::string(kennwort)};
            passwort.versuche.clear();
            ASSERT_TRUE(Oeffne(datei));
            EXPECT_EQ(passwort.versuche.size(), *kennwort == '\0' ? 0u : 2u);
            std::vector<std::pair<std::string, std::string>> gezeigt;
            for (const auto& meldung : dienste.messages) {
                gezeigt.emplace_back(meldung.caption, meldung.text);
            }
            EXPECT_EQ(gezeigt, (std::vector<std::pair<std::string, std::string>>(std::begin(erwartet),
                                                                                 std::end(erwartet))));
            EXPECT_EQ(Inhalt(), gut);
            EXPECT_EQ(Ring(), ring);
        }
    }
    quastor::AktuellesPasswort.clear();
}

TEST_F(ProjectDatei, AFailedSaveKeepsThePreviousFileAndTheModifiedFlag) {
    const auto pfad = ordner.file("Steuer.00");
    ASSERT_TRUE(projekt->Speichere(pfad));
    const std::string vorher = readBytes(pfad);
    Fuelle();
    for (const char* pw : {"", "geheim1"}) {
        quastor::AktuellesPasswort = pw;
        // Fails the last step, when the new content is already written but not yet in place. The
        // object lives for one pass of the loop, so each password gets its own failure.
        platform::InjectedWriteFailure fehler(platform::WriteStep::Rename);
        EXPECT_FALSE(projekt->Speichere(pfad));
        EXPECT_TRUE(projekt->IsModified());
        EXPECT_FALSE(projekt->LetzterFehler().empty());
        // Nothing may have been written into the old file itself, for a failure at this point
        // could not undo that.
        EXPECT_EQ(readBytes(pfad), vorher);
    }
}

// A saved declaration, plain or protected, keeps the mode of the file it replaces (a shared one
// stays readable for the group); a new one is owner-only.
TEST_F(ProjectDatei, SavingKeepsTheModeOfTheFileItReplaces) {
    using std::filesystem::perms;
    const auto geteilt = perms::owner_read | perms::owner_write | perms::group_read | perms::group_write;
    for (const char* pw : {"", "geheim1"}) {
        quastor::AktuellesPasswort = pw;
        const auto neu = ordner.file(std::string("Neu") + pw + ".00");
        ASSERT_TRUE(projekt->Speichere(neu));
        // A new file gets mode 0600; the name differs per pass, so the second pass creates a new
        // file as well.
        EXPECT_EQ(std::filesystem::status(neu).permissions(), perms::owner_read | perms::owner_write);
        const auto pfad = ordner.write("Steuer.00", "vorher");
        // Mode 0660 is set after the writing and before the save, which has to carry it over to
        // the replacing file.
        std::filesystem::permissions(pfad, geteilt);
        Fuelle();
        ASSERT_TRUE(projekt->Speichere(pfad));
        EXPECT_NE(readBytes(pfad), "vorher");
        EXPECT_EQ(std::filesystem::status(pfad).permissions(), geteilt);
    }
    quastor::AktuellesPasswort.clear();
}

TEST_F(ProjectDatei, AReadOnlyFileIsNotReplacedAndTheErrorNamesIt) {
    const auto pfad = ordner.file("Steuer.00");
    ASSERT_TRUE(projekt->Speichere(pfad));
    const std::string vorher = readBytes(pfad);
    using std::filesystem::perms;
    const auto nurLesen = perms::owner_read | perms::group_read | perms::others_read;
    // Replacing a file by a rename needs write permission on the folder, not on the file, so the
    // refusal has to come from a look at the file's own mode.
    std::filesystem::permissions(pfad, nurLesen);
    Fuelle();
    for (const char* pw : {"", "geheim1"}) {
        quastor::AktuellesPasswort = pw;
        EXPECT_FALSE(projekt->Speichere(pfad));
        EXPECT_TRUE(projekt->IsModified());
        EXPECT_EQ(projekt->LetzterFehler(),
                  "Die Datei " + pfad.string() + " kann nicht ersetzt werden: Permission denied");
        EXPECT_EQ(readBytes(pfad), vorher);
        EXPECT_EQ(std::filesystem::status(pfad).permissions(), nurLesen);
    }
}

TEST_F(ProjectDatei, TemporaryNames) {
    // The extension ".00" is replaced; another extension is kept and ".tmp" added. "Steuer.00" and
    // "Steuer" therefore share one temporary name.
    EXPECT_EQ(Project::TemporaererName("/a/Steuer.00"), "/a/Steuer.tmp");
    EXPECT_EQ(Project::TemporaererName("/a/Steuer.dat"), "/a/Steuer.dat.tmp");
    EXPECT_EQ(Project::TemporaererName("/a/Steuer"), "/a/Steuer.tmp");
}

// A plain file is one whose header line has a format group: it opens without a password question
// (here the header alone, a file cut off after it). A first line with more after the header has no
// group, and a missing file none either: neither opens, and neither is asked a password for.
TEST_F(ProjectDatei, FormatGroupsOfTheHeaderLine) {
    // 2 is the current format, 1 the older one without a version line, and 0 means that the line
    // is no header.
    EXPECT_EQ(Project::GetGruppeByKopfzeile("Kalventorianum 2000"), 2);
    EXPECT_EQ(Project::GetGruppeByKopfzeile("Quastor32 Vordrucke"), 1);
    EXPECT_EQ(Project::GetGruppeByKopfzeile("Kalventorianum 2001"), 0);
    EXPECT_EQ(Project::GetGruppeByKopfzeile(""), 0);
    const std::pair<std::filesystem::path, bool> dateien[] = {
        {ordner.write("a.00", "Kalventorianum 2000\n"), true},
        {ordner.write("b.00", "Kalventorianum 2000x\n"), false},
        {ordner.file("fehlt.00"), false},
    };
    for (const auto& [pfad, geoeffnet] : dateien) {
        SCOPED_TRACE(pfad.string());
        passwort.antworten = {std::nullopt};
        passwort.versuche.clear();
        EXPECT_EQ(projekt->Oeffne(pfad), geoeffnet);
        EXPECT_TRUE(passwort.versuche.empty());
    }
}

TEST_F(ProjectDatei, ImportingMasterData) {
    Fuelle();
    const auto gut = ordner.file("Quelle.00");
    ASSERT_TRUE(projekt->Speichere(gut));
    quastor::AktuellesPasswort = "geheim1";
    const auto geschuetzt = ordner.file("Geschuetzt.00");
    ASSERT_TRUE(projekt->Speichere(geschuetzt));
    quastor::AktuellesPasswort.clear();
    // One line less in the master data. The import refuses such a file as a whole, whereas a cut
    // file is taken up to its last whole line.
    const std::string kaputt = Ersetze(readBytes(gut), "Vorname=J\xFCrgen\r\n", "");
    const auto fehlerhaft = ordner.write("Kaputt.00", kaputt);

    NeuesProjekt();
    projekt->Stammdaten->Set(Stamm::Nachname, "Alt");
    // A copy by value, so it can be compared after the import has worked on the original.
    const quastor::StammDaten vorher = *projekt->Stammdaten;
    for (const auto& pfad : {ordner.file("fehlt.00"), geschuetzt, fehlerhaft}) {
        SCOPED_TRACE(pfad.string());
        EXPECT_EQ(projekt->ImportStammDaten(pfad), quastor::StammdatenImport::NichtGelesen);
        EXPECT_EQ(*projekt->Stammdaten, vorher);
        EXPECT_FALSE(projekt->IsModified());
    }
    // The import reports failure by its result alone and shows no message, unlike the opening of a
    // project.
    EXPECT_TRUE(dienste.messages.empty());
    ASSERT_EQ(projekt->ImportStammDaten(gut), quastor::StammdatenImport::Uebernommen);
    EXPECT_EQ(projekt->Stammdaten->Nachname(), "Müller");
    EXPECT_EQ(projekt->Stammdaten->UntFirma(), "Müller & Söhne");
    // The project now differs from its own file, so it has to be saved.
    EXPECT_TRUE(projekt->IsModified());
    EXPECT_EQ(projekt->AnzahlFormulare, 1) << "only the master data are taken";
}

// Master data from a file cut off in its "[StammDaten]" block: the members up to its last whole line,
// none cut short; the others keep what the Mantelbogen shows. A file whose master data cannot be read
// at all says why and changes nothing.
TEST_F(ProjectDatei, MasterDataFromACutFileComeUpToItsLastWholeLine) {
    STRUCT_TABLE& mantel = *projekt->Kopf;
    mantel.SetFeldText(1, "Finanzamt Köln-Altstadt");
    mantel.SetFeldText(3, "215/5812/3456");
    mantel.SetFeldText(5, "0221 123456");
    mantel.SetFeldText(6, "Müller");
    const auto quelle = ordner.file("Quelle.00");
    ASSERT_TRUE(projekt->Speichere(quelle));
    const std::string bytes = readBytes(quelle);
    // "Telefonnummer=" is 14 characters and "0221 1" another 6, so the cut falls inside the
    // number, and that line is not whole.
    const auto abgeschnitten =
        ordner.write("Abgeschnitten.00", bytes.substr(0, bytes.find("Telefonnummer=0221 1") + 20));
    // Takes the whole block out by joining the text before "[StammDaten]" to the part starting
    // with "[Optionen]".
    const auto ohneBlock = ordner.write("OhneBlock.00", bytes.substr(0, bytes.find("[StammDaten]")) +
                                                            bytes.substr(bytes.find("[Optionen]")));
    // "[StammDaten]" with its line end is 14 characters: the block is opened but holds no member.
    const auto vorDemBlock = ordner.write("VorDemBlock.00", bytes.substr(0, bytes.find("[StammDaten]") + 14));

    NeuesProjekt();
    projekt->Kopf->SetFeldText(5, "0228 99");
    projekt->Kopf->SetFeldText(6, "Schmitz");
    // Brings the open project's own phone number and name into the master data, so that what the
    // import leaves alone can be told from empty.
    projekt->Kopf->SichereStammdaten();
    const quastor::StammDaten vorher = *projekt->Stammdaten;
    using quastor::Lesefehler;
    // KeineStammdaten means a project file without a usable block, Datei one that is not taken for
    // a project file at all.
    const std::pair<std::filesystem::path, Lesefehler> nichts[] = {
        {ohneBlock, Lesefehler::KeineStammdaten},
        {vorDemBlock, Lesefehler::KeineStammdaten},
        {ordner.write("a.01", "Kalventorianum 2001\r\n[Projekt]\r\n"), Lesefehler::Datei},
        {ordner.write("leer.00", ""), Lesefehler::Datei},
    };
    for (const auto& [pfad, fehler] : nichts) {
        SCOPED_TRACE(pfad.string());
        EXPECT_EQ(projekt->ImportStammDaten(pfad), quastor::StammdatenImport::NichtGelesen);
        EXPECT_EQ(projekt->LetzterLesefehler(), fehler);
        EXPECT_EQ(*projekt->Stammdaten, vorher);
        EXPECT_FALSE(projekt->IsModified());
    }

    EXPECT_EQ(projekt->ImportStammDaten(abgeschnitten), quastor::StammdatenImport::Unvollstaendig);
    EXPECT_EQ(projekt->Stammdaten->Finanzamt(), "Finanzamt Köln-Altstadt");
    EXPECT_EQ(projekt->Stammdaten->Steuernummer(), "215/5812/3456");
    // The lines before the cut were taken, the split one was not. "0221 1" would look like a valid
    // number, so the old value stays instead.
    EXPECT_EQ(projekt->Stammdaten->Telefonnummer(), "0228 99") << "its line was cut";
    // The name's line comes after the phone number in the file and so lies behind the cut.
    EXPECT_EQ(projekt->Stammdaten->Nachname(), "Schmitz");
    EXPECT_TRUE(projekt->IsModified());
}

// Master data from a file bring its tax-number block along: the tax office and the number from the
// master data, the number's official form from the file's Mantelbogen block, empty when the text
// read holds none of it, so that no official form of another number stays. Nothing comes when the
// file's number was not taken over.
TEST_F(ProjectDatei, MasterDataBringTheTaxNumberWithItsOfficialForm) {
    // The members are the tax office, the official form and the number as displayed.
    const quastor::Steuernummer nummer{"Finanzamt Köln", "2150812345678", "215/5812/3456"};
    quastor::SchreibeSteuernummer(*projekt->Kopf, nummer);
    const auto quelle = ordner.file("Quelle.00");
    ASSERT_TRUE(projekt->Speichere(quelle));
    const std::string bytes = readBytes(quelle);
    // The official form is not among the master data; it stands as an ordinary field line, id,
    // blank and value, in the head's block.
    const std::string amtlich =
        projekt->Kopf->GetFeldKenn(quastor::kFeldAmtlicheSteuernummer) + " 2150812345678\r\n";
    ASSERT_NE(bytes.find(amtlich), std::string::npos);
    const quastor::Steuernummer ohneAmtlich{nummer.finanzamt, "", nummer.angezeigt};
    // The id and its blank take 11 characters, so 14 leave "215" of the official form, which
    // counts as absent. "Steuernummer=" takes 13, so 16 leave "215" of the number itself; then no
    // number is reported, not even the tax office.
    const struct {
        const char* name;
        std::string bytes;
        std::optional<quastor::Steuernummer> erwartet;
    } faelle[] = {
        {"whole", bytes, nummer},
        {"without the official form", Ersetze(bytes, amtlich, ""), ohneAmtlich},
        {"cut in the official form's line", bytes.substr(0, bytes.find(amtlich) + 14), ohneAmtlich},
        {"cut in the number's line", bytes.substr(0, bytes.find("Steuernummer=215") + 16), std::nullopt},
        {"without master data", "Kalventorianum 2000\r\n[Projekt]\r\n[Optionen]\r\n[Ende Projekt]\r\n",
         std::nullopt},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // The same project takes the files one after another, so a number remembered from the
        // first case must not show up in the later ones.
        projekt->ImportStammDaten(ordner.write("Datei.00", fall.bytes));
        EXPECT_EQ(projekt->ImportierteSteuernummer(), fall.erwartet);
    }
}

} // namespace

TEST_F(Fehlerhaft, AFileWithoutTheLastMasterDataKeysTakesNoneOverFromTheProjectOpenBefore) {
    ASSERT_TRUE(Oeffne(text));
    ASSERT_EQ(projekt->Stammdaten->Get(Stamm::UnternehmenGegenstand2), "Handel");
    // An older file ends its master data before the three last keys.
    std::string aelter = text;
    for (const char* schluessel :
         {"UnternehmenGegenstand=", "VorsitzenderMitAnschrift2=", "UnternehmenGegenstand2="}) {
        // The equals sign belongs to the search text: it keeps "UnternehmenGegenstand=" from
        // matching the key that ends in 2.
        const std::size_t anfang = aelter.find(schluessel);
        ASSERT_NE(anfang, std::string::npos) << schluessel;
        aelter.erase(anfang, aelter.find("\r\n", anfang) + 2 - anfang);
    }
    // Opened over the project that still holds "Handel", so a reader that set only the keys it
    // finds would leave that value standing.
    ASSERT_TRUE(Oeffne(aelter));
    EXPECT_EQ(projekt->Stammdaten->Get(Stamm::UnternehmenGegenstand2), "");
    EXPECT_EQ(projekt->Stammdaten->Get(Stamm::Nachname), "Müller");
}
