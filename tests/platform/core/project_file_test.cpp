#include "platform/core/file_read.h"
#include "platform/core/project_file_end.h"
#include "platform/core/project_file_kind.h"
#include "platform/core/scrambling.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <span>

#include <unistd.h>

using namespace platform;

namespace {

// The heads of the files the two programs write (line ends as the scrambling takes them).
const std::string kKalvoKopf = "Kalventorianum 2001\n[Projekt]\nProjektname=/home/a/b.01\nVersion=0.1.0.0\n"
                               "[Optionen]\nletztesFormular=0\n[Ende Optionen]\n[Ende Projekt]\n";
const std::string kQuastorKopf =
    "Kalventorianum 2000\n[Projekt]\nProjektname=/home/a/b.tmp\nVersion=2.2.0.0\n"
    "ProjektGruppe=1\n[StammDaten]\nFinanzamt=\n";
const std::string kAlterKopf =
    "Quastor32 Vordrucke\n[Projekt]\nProjektname=C:\\a.tmp\nProjektGruppe=1\n[StammDaten]\n";

std::string Geschuetzt(const std::string& text, std::size_t laenge = std::string::npos) {
    return scramble(text, "geheim1").substr(0, laenge);
}

std::size_t Nach(const std::string& text, const std::string& teil) {
    return text.find(teil) + teil.size();
}

struct ArtFall {
    const char* name;
    std::string bytes;
    ProjectFileClass erwartet;
};

} // namespace

TEST(ProjektDateiArt, WhatTheBytesOfAFileAreBeforeAnyPassword) {
    using K = ProjectFileKind;
    using P = ProjectFileProgram;
    const ArtFall faelle[] = {
        {"empty", "", {K::Empty, P::Unknown}},
        {"cut inside the header", "Kalventorianum ", {K::CutInFirstLine, P::Unknown}},
        {"the header without its line end", "Kalventorianum 2001", {K::CutInFirstLine, P::Unknown}},
        {"the header and half its line end", "Kalventorianum 2000\r", {K::CutInFirstLine, P::Unknown}},
        {"the older header cut", "Quastor32 Vor", {K::CutInFirstLine, P::Unknown}},
        {"plain 2001", "Kalventorianum 2001\r\n[Projekt]\r\n", {K::Plain, P::Kalvo2001}},
        {"plain 2001, the header line only", "Kalventorianum 2001\n", {K::Plain, P::Kalvo2001}},
        {"plain 2000", "Kalventorianum 2000\r\n[Proj", {K::Plain, P::Quastor2000}},
        {"plain older", "Quastor32 Vordrucke\r\n", {K::Plain, P::Quastor32}},
        {"carriage returns only",
         "Kalventorianum 2001\r[Projekt]\r[Optionen]\r[Ende Optionen]\r[Ende Projekt]\r",
         {K::Damaged, P::Unknown}},
        {"more on the header line", "Kalventorianum 2001 neu\r\n[Projekt]\r\n", {K::Plain, P::Kalvo2001}},
        {"more on the header line of 2000", "Kalventorianum 2000x\n", {K::Plain, P::Quastor2000}},
        {"carriage returns only, a line feed at the end",
         "Kalventorianum 2000\r[Projekt]\r[Ende Projekt]\r\n",
         {K::Damaged, P::Unknown}},
        {"some other text", "Liebe Grüße\nvon der Insel\n", {K::Damaged, P::Unknown}},
        {"a short line", "Kalv\n", {K::Damaged, P::Unknown}},
        {"protected 2001", Geschuetzt(kKalvoKopf), {K::Protected, P::Kalvo2001}},
        {"protected 2001 cut in its options line",
         Geschuetzt(kKalvoKopf, Nach(kKalvoKopf, "[Opt")),
         {K::Protected, P::Kalvo2001}},
        {"protected 2000", Geschuetzt(kQuastorKopf), {K::Protected, P::Quastor2000}},
        {"protected 2000 cut after its version",
         Geschuetzt(kQuastorKopf, Nach(kQuastorKopf, "2.2.0.0\n")),
         {K::Protected, P::Quastor2000}},
        {"protected older", Geschuetzt(kAlterKopf), {K::Protected, P::Quastor32}},
        {"protected, cut in the path",
         Geschuetzt(kKalvoKopf, Nach(kKalvoKopf, "/home")),
         {K::Protected, P::Unknown}},
        {"protected, cut after the header's line end",
         Geschuetzt(kKalvoKopf, 20),
         {K::Protected, P::Unknown}},
        {"protected, cut in \"[Projekt]\"", Geschuetzt(kQuastorKopf, 24), {K::Protected, P::Unknown}},
        {"protected, cut inside the header", Geschuetzt(kKalvoKopf, 12), {K::Damaged, P::Unknown}},
        {"scrambled, but no project text",
         Geschuetzt("Kalventorianum 2001\n[Projekte]\nProjektname=x\n"),
         {K::Damaged, P::Unknown}},
        {"scrambled with carriage returns",
         Geschuetzt("Kalventorianum 2001\r\n[Projekt]\r\nProjektname=x\r\n"),
         {K::Protected, P::Unknown}},
        {"zeros", std::string(4096, '\0'), {K::Damaged, P::Unknown}},
    };
    for (const ArtFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        EXPECT_EQ(classifyProjectBytes(fall.bytes), fall.erwartet);
    }
}

// Which program's header a password gives: the one test of a password in both programs. Every
// header is keyed whole, so a file cut off anywhere after it still tells.
TEST(ProjektDateiArt, ThePasswordGivesTheHeaderOfTheProgramWhoseFileItIs) {
    using P = ProjectFileProgram;
    const struct {
        const char* name;
        std::string bytes;
        std::string passwort;
        std::optional<P> erwartet;
    } faelle[] = {
        {"2001", Geschuetzt(kKalvoKopf), "geheim1", P::Kalvo2001},
        {"2001, cut in the path", Geschuetzt(kKalvoKopf, Nach(kKalvoKopf, "/home")), "geheim1", P::Kalvo2001},
        {"2001, the header alone", Geschuetzt(kKalvoKopf, kKeyedLength), "geheim1", P::Kalvo2001},
        {"2000", Geschuetzt(kQuastorKopf, 24), "geheim1", P::Quastor2000},
        {"older", Geschuetzt(kAlterKopf), "geheim1", P::Quastor32},
        {"the wrong password", Geschuetzt(kKalvoKopf), "geheim2", std::nullopt},
        {"no password", Geschuetzt(kKalvoKopf), "", std::nullopt},
        {"cut inside the header", Geschuetzt(kKalvoKopf, 12), "geheim1", std::nullopt},
        {"a plain file", kKalvoKopf, "geheim1", std::nullopt},
        {"empty", "", "geheim1", std::nullopt},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        EXPECT_EQ(programWithPassword(fall.bytes, fall.passwort), fall.erwartet);
    }
}

TEST(ProjektDateiArt, AFileThatCannotBeReadSaysWhy) {
    testing_support::TempDir ordner;
    const auto gross = ordner.write("gross.01", "Kalventorianum 2001\r\n");
    ASSERT_EQ(::truncate(gross.c_str(), static_cast<off_t>(kMaxReadBytes) + 1), 0);
    std::filesystem::create_directory(ordner.file("ordner.01"));
    EXPECT_EQ(classifyProjectFile(readWholeFileWithStamp(gross)).kind, ProjectFileKind::TooLarge);
    EXPECT_EQ(classifyProjectFile(readWholeFileWithStamp(ordner.file("fehlt.01"))).kind,
              ProjectFileKind::Unreadable);
    EXPECT_EQ(classifyProjectFile(readWholeFileWithStamp(ordner.file("ordner.01"))).kind,
              ProjectFileKind::Unreadable);
    EXPECT_EQ(classifyProjectFile(readWholeFileWithStamp(ordner.write("leer.01", ""))).kind,
              ProjectFileKind::Empty);
}

TEST(ProjektDateiArt, TheMessagesNameTheFileAndWhatIsWrong) {
    const std::filesystem::path datei = "/home/a/Steuer 2001.01";
    const std::string gelesen = "Die Datei \"/home/a/Steuer 2001.01\" konnte nicht gelesen werden";
    EXPECT_EQ(unreadableProjectFileMessage(datei, ProjectFileKind::Unreadable), gelesen + ".");
    EXPECT_EQ(unreadableProjectFileMessage(datei, ProjectFileKind::Damaged), gelesen + ".");
    EXPECT_EQ(unreadableProjectFileMessage(datei, ProjectFileKind::Plain), gelesen + ".");
    EXPECT_EQ(unreadableProjectFileMessage(datei, ProjectFileKind::Empty), gelesen + ": Sie ist leer.");
    EXPECT_EQ(unreadableProjectFileMessage(datei, ProjectFileKind::TooLarge),
              gelesen + ": Sie ist größer als 64 MB und kann keine Projektdatei sein.");
    EXPECT_EQ(unreadableProjectFileMessage(datei, ProjectFileKind::CutInFirstLine),
              "Die Datei \"/home/a/Steuer 2001.01\" endet vorzeitig, schon in ihrer ersten Zeile: Sie ist "
              "unvollständig und kann nicht gelesen werden.");
}

namespace {

struct EndeFall {
    const char* name;
    std::string text;
    std::string gelesen;
    bool endzeile;
    bool ganz;
};

// What the readers read of each text, and whether it has its end line and is whole.
void ErwarteGelesen(std::span<const EndeFall> faelle) {
    for (const EndeFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const ProjectTextToRead lesen = projectTextToRead(fall.text);
        EXPECT_EQ(lesen.text, fall.gelesen);
        EXPECT_EQ(lesen.hasEndLine, fall.endzeile);
        EXPECT_EQ(lesen.whole, fall.ganz);
    }
}

} // namespace

// One rule for both programs: whole is a file in which nothing but line ends follows its first end
// line; the readers read up to that line and nothing after it, and a text without one up to its
// last line end.
TEST(ProjektDateiEnde, WholeIsAFileWithNothingButLineEndsAfterItsFirstEndLine) {
    const std::string kopf = "K\r\n[Vordruck]\r\nName=A\r\n[Ende Vordruck]\r\n";
    const std::string zweiter = "[Vordruck]\r\nName=B\r\n[Ende Vordruck]\r\n";
    const EndeFall faelle[] = {
        {"whole", kopf + "[Ende Projekt]\r\n", kopf + "[Ende Projekt]\r\n", true, true},
        {"line feeds only", "K\n[Ende Projekt]\n", "K\n[Ende Projekt]\n", true, true},
        {"without its final line end", kopf + "[Ende Projekt]", kopf + "[Ende Projekt]", true, true},
        {"with half its final line end", kopf + "[Ende Projekt]\r", kopf + "[Ende Projekt]\r", true, true},
        {"empty lines after it", kopf + "[Ende Projekt]\r\n\r\n\n", kopf + "[Ende Projekt]\r\n", true, true},
        {"a section after it", kopf + "[Ende Projekt]\r\n" + zweiter, kopf + "[Ende Projekt]\r\n", true,
         false},
        {"in the middle of a cut file", kopf + "[Ende Projekt]\r\n" + zweiter.substr(0, 15),
         kopf + "[Ende Projekt]\r\n", true, false},
        {"a section and a second end line after it",
         kopf + "[Ende Projekt]\r\n" + zweiter + "[Ende Projekt]\r\n", kopf + "[Ende Projekt]\r\n", true,
         false},
        {"two whole files joined", kopf + "[Ende Projekt]\r\n" + kopf + "[Ende Projekt]\r\n",
         kopf + "[Ende Projekt]\r\n", true, false},
        {"the end line twice", kopf + "[Ende Projekt]\r\n[Ende Projekt]\r\n", kopf + "[Ende Projekt]\r\n",
         true, false},
        {"a blank line after it", kopf + "[Ende Projekt]\r\n \r\n", kopf + "[Ende Projekt]\r\n", true, false},
        {"cut in a line", kopf + "[Vordruck]\r\nNam", kopf + "[Vordruck]\r\n", false, false},
        {"cut in the end line", kopf + "[Ende Proj", kopf, false, false},
        {"cut after a line", kopf, kopf, false, false},
        {"a longer last line", kopf + "[Ende Projekt] x\r\n", kopf + "[Ende Projekt] x\r\n", false, false},
        {"no line end at all", "[Ende", "", false, false},
        {"empty", "", "", false, false},
    };
    ErwarteGelesen(faelle);
}

// A file cut off before its end line with a whole file joined after it (an interrupted copy
// followed by a complete one) ends before the other file's header: its last line, which the cut
// split and to which the header may be joined, is left out, and it is not whole. A protected file's
// header comes out of the unscrambling as other bytes, a line feed among them for some passwords.
TEST(ProjektDateiEnde, ACutFileWithAWholeFileJoinedAfterItEndsBeforeTheOtherFilesHeader) {
    const std::string ganz = "Kalventorianum 2000\r\n[Projekt]\r\nProjektname=/home/a/b.00\r\n"
                             "[Vordruck]\r\nName=ESt 1 A\r\n1010020101 Mustermann\r\n[Ende Vordruck]\r\n"
                             "[Ende Projekt]\r\n";
    const std::size_t zeile = ganz.find("1010020101");
    const std::string bisZeile = ganz.substr(0, zeile);
    // The unscrambled text of a protected cut file with the whole protected file joined after it.
    const auto geschuetzt = [](const std::string& klar, std::size_t schnitt, const std::string& passwort) {
        const std::string zusammen = scramble(klar, passwort).substr(0, schnitt) + scramble(klar, passwort);
        return scramble(zusammen, passwort);
    };
    const std::string lf = "Kalventorianum 2001\n[Projekt]\n[Optionen]\n[Ende Optionen]\n[Vordruck]\n"
                           "_Seite=0\n1010020101 Muster\n[Ende Vordruck]\n[Ende Projekt]\n";
    const std::size_t lfZeile = lf.find("1010020101");
    // The other file's header as the unscrambling gives it: the key makes it, byte by byte, the
    // complement of the scrambled byte.
    std::string andererKopf = scramble(lf.substr(0, kKeyedLength), "Abcdef1");
    for (char& c : andererKopf) {
        c = static_cast<char>(~static_cast<unsigned char>(c));
    }
    ASSERT_NE(andererKopf.find('\n'), std::string::npos);
    const EndeFall faelle[] = {
        {"cut after a line", bisZeile + ganz, bisZeile, false, false},
        {"cut in a line", bisZeile + "1010020101 Must" + ganz, bisZeile, false, false},
        {"line feeds only", "Kalventorianum 2000\n[Projekt]\n1010020101 M" + ganz,
         "Kalventorianum 2000\n[Projekt]\n", false, false},
        {"the header of the other file alone", bisZeile + "Kalventorianum 2000\r\n", bisZeile, false, false},
        {"protected, cut after a line", geschuetzt(lf, lfZeile, "geheim1"), lf.substr(0, lfZeile), false,
         false},
        {"protected, cut in a line", geschuetzt(lf, lfZeile + 13, "geheim1"), lf.substr(0, lfZeile), false,
         false},
        {"protected, a line feed in the other header", geschuetzt(lf, lfZeile + 13, "Abcdef1"),
         lf.substr(0, lfZeile), false, false},
        // Before its "[Projekt]" line a cut file holds nothing; the joined file is read as ever.
        {"cut after its header", "Kalventorianum 2000\r\n" + ganz, "Kalventorianum 2000\r\n" + ganz, true,
         true},
        {"cut in its \"[Projekt]\" line", "Kalventorianum 2000\r\n[Pro" + ganz,
         "Kalventorianum 2000\r\n[Pro" + ganz, true, true},
        // After the end line the rule of the end line holds.
        {"two whole files joined", ganz + ganz, ganz, true, false},
    };
    ErwarteGelesen(faelle);
}

// The message about a file that is not whole, by why and by the command that read it.
TEST(ProjektDateiEnde, TheMessageSaysWhyTheFileIsNotWholeAndWhatTheCommandMadeOfIt) {
    const std::filesystem::path datei = "/home/a/Steuer 2000.00";
    const std::string name = "Die Datei \"/home/a/Steuer 2000.00\"";
    const std::string weitere = name +
                                " enthält hinter ihrer Endzeile \"[Ende Projekt]\" weitere Zeilen; sie "
                                "gehören nicht zum Projekt und wurden nicht ";
    EXPECT_EQ(notWholeFileMessage(datei, ProjectFileUse::Open, false),
              name + " endet vorzeitig und ist unvollständig: Formulare und Eingaben können fehlen.\n"
                     "Angezeigt wird, was gelesen werden konnte. Beim Speichern werden Sie nach einem "
                     "Dateinamen gefragt.");
    EXPECT_EQ(notWholeFileMessage(datei, ProjectFileUse::TakeOver, false),
              name + " endet vorzeitig und ist unvollständig: Daten können fehlen.\n"
                     "Übernommen wurde, was gelesen werden konnte.");
    EXPECT_EQ(notWholeFileMessage(datei, ProjectFileUse::Open, true),
              weitere + "gelesen.\nAngezeigt wird, was bis zur Endzeile steht. Beim Speichern werden Sie "
                        "nach einem Dateinamen gefragt.");
    EXPECT_EQ(notWholeFileMessage(datei, ProjectFileUse::TakeOver, true),
              weitere + "übernommen.\nÜbernommen wurde, was bis zur Endzeile steht.");
}

// The first lines of each writer's file, as the readers and the classification above take them.
TEST(ProjektDateiEnde, EachWriterBeginsWithTheHeadOfItsProgram) {
    using P = ProjectFileProgram;
    EXPECT_EQ(projectFileHead(P::Kalvo2001, "/home/a/b.01"),
              "Kalventorianum 2001\n[Projekt]\nProjektname=/home/a/b.01\nVersion=0.1.0.0\n");
    EXPECT_EQ(projectFileHead(P::Quastor2000, "/home/a/b.tmp"),
              "Kalventorianum 2000\n[Projekt]\nProjektname=/home/a/b.tmp\nVersion=2.2.0.0\n");
    EXPECT_EQ(projectFileHead(P::Quastor32, "C:\\a.tmp"),
              "Quastor32 Vordrucke\n[Projekt]\nProjektname=C:\\a.tmp\n");
    EXPECT_EQ(projectFileHead(P::Unknown, "x"), "");
    EXPECT_TRUE(kKalvoKopf.starts_with(projectFileHead(P::Kalvo2001, "/home/a/b.01")));
    EXPECT_TRUE(kQuastorKopf.starts_with(projectFileHead(P::Quastor2000, "/home/a/b.tmp")));
    EXPECT_TRUE(kAlterKopf.starts_with(projectFileHead(P::Quastor32, "C:\\a.tmp")));

    // A path may hold any character but "/": each control character of it, a line break among them,
    // is written as "?", so that the name stays on its line.
    const std::string steuer = "Kalventorianum 2000\n[Projekt]\nProjektname=";
    EXPECT_EQ(projectFileHead(P::Quastor2000, "/a/Erkl\n[Ende Projekt]\nx.00"),
              steuer + "/a/Erkl?[Ende Projekt]?x.00\nVersion=2.2.0.0\n");
    EXPECT_EQ(projectFileHead(P::Quastor2000, "/a/Voß\r\n\t\x7f\u0085\u009f€ .00"),
              steuer + "/a/Voß??????€ .00\nVersion=2.2.0.0\n");
    EXPECT_EQ(projectFileHead(P::Kalvo2001, "/a/\x01\xff\x80.01"),
              "Kalventorianum 2001\n[Projekt]\nProjektname=/a/?\xff\x80.01\nVersion=0.1.0.0\n")
        << "bytes that are no UTF-8 are left to the conversion";
}

// The lines of each program's project block, and the section that follows them, are known in one
// place.
TEST(ProjektDateiEnde, ACutFileBeginsAsAFileOfItsProgram) {
    using P = ProjectFileProgram;
    const struct {
        const char* text;
        P programm;
        bool erwartet;
    } faelle[] = {
        {"K\n[Projekt]\n[Optionen]\n[Ende Optionen]\n[Vordruck]\n", P::Kalvo2001, true},
        {"K\n[Projekt]\nProjektname=\n[Opt", P::Kalvo2001, true},
        {"K\n[Optionen]\n[Projekt]\n", P::Kalvo2001, false},
        {"K\n[Projekt]\n[Vordruck]\n", P::Kalvo2001, false},
        {"K\n[Projekt]\n[StammDaten]\n[Ende Stammdaten]\n[Optionen]\n[Ende Optionen]\n[Vordruck]\n",
         P::Quastor2000, true},
        {"K\n[Projekt]\n[Optionen]\n[Ende Optionen]\n[Vordruck]\n", P::Quastor2000, false},
        {"K\n[Projekt]\n[StammDaten]\nFinanzamt=\n", P::Quastor32, true},
        {"K\n[Projekt]\n", P::Unknown, false},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.text);
        EXPECT_EQ(beginsLikeProjectFile(fall.text, fall.programm), fall.erwartet);
    }
}
