/*
 * Calls the entry points of zubra98, rekon2001 and rekon2000 directly and checks their return
 * codes and what they write into the caller's buffers. The modules are loaded once for the suite,
 * while SetUp looks up the function pointers for each test. A test that wants fixed answers calls
 * Skript, which writes a file and names it in an environment variable; SetUp and TearDown unset
 * that variable so that no script reaches the next test. Puffer supplies the buffers and shows
 * whether a call wrote past the end.
 */
#include "platform/core/module_loader.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using DialogFn = int(char*, char*, char*, int);
using DaoFn = std::int16_t(std::int16_t, std::int16_t);
using FehlertextFn = void(std::int16_t, char*);
using Rekon2001Fn = int(int, const char*, char*);
using Rekon2000Fn = std::int16_t(std::int16_t, const char*, char*);

constexpr const char* kSkriptVariable = "KALVENTORIANUM_MODULE_SCRIPT";

// A caller's buffer: a run of blanks and a NUL, followed by guard bytes no stand-in may touch.
class Puffer {
public:
    // For a lauf of 10 there are blanks at 0 to 9, the NUL at 10 and the 64 guard bytes at 11 to
    // 74.
    explicit Puffer(std::size_t lauf) : bytes_(lauf, ' '), lauf_(lauf) {
        bytes_.push_back('\0');
        bytes_.insert(bytes_.end(), kWache, '#');
    }
    char* daten() { return bytes_.data(); }
    // Reads up to the first NUL: an untouched buffer gives its whole run of blanks, one that
    // begins with a NUL gives an empty string.
    std::string text() const { return std::string(bytes_.data()); }
    bool wacheUnberuehrt() const {
        // The check starts behind the NUL at index lauf_, because the blanks and the NUL itself
        // may be rewritten by the call.
        for (std::size_t i = lauf_ + 1; i < bytes_.size(); ++i) {
            if (bytes_[i] != '#') {
                return false;
            }
        }
        return true;
    }

private:
    static constexpr std::size_t kWache = 64;
    std::vector<char> bytes_;
    std::size_t lauf_;
};

class Module : public ::testing::Test {
protected:
    // Whether loading worked is left to SetUp, so that a failure stops each test with the loader's
    // own message.
    static void SetUpTestSuite() {
        zubra = new platform::ModuleLoad(platform::loadModule("zubra98"));
        rekon2001 = new platform::ModuleLoad(platform::loadModule("rekon2001"));
        rekon2000 = new platform::ModuleLoad(platform::loadModule("rekon2000"));
    }
    static void TearDownTestSuite() {
        delete zubra;
        delete rekon2001;
        delete rekon2000;
    }

    void SetUp() override {
        ASSERT_TRUE(zubra->ok()) << zubra->error;
        ASSERT_TRUE(rekon2001->ok()) << rekon2001->error;
        ASSERT_TRUE(rekon2000->ok()) << rekon2000->error;
        dialog = zubra->module->entryPointAs<DialogFn>("VarnekDialog");
        dao = zubra->module->entryPointAs<DaoFn>("VarnekDAOCheck");
        fehlertext = zubra->module->entryPointAs<FehlertextFn>("VarnekErrorMessage");
        rekon01 = rekon2001->module->entryPointAs<Rekon2001Fn>("REKON2001");
        rekon00 = rekon2000->module->entryPointAs<Rekon2000Fn>("REKON2000");
        // A fatal failure in SetUp keeps gtest from running the test body, so no test calls
        // through a null pointer.
        ASSERT_TRUE(dialog && dao && fehlertext && rekon01 && rekon00);
        // The variable may already be set in the environment the tests were started from.
        unsetenv(kSkriptVariable);
    }
    void TearDown() override { unsetenv(kSkriptVariable); }

    void Skript(const std::string& text) {
        // The last argument lets setenv replace a value, as when a test first names a missing file
        // and then sets a script.
        setenv(kSkriptVariable, ordner.write("skript.txt", text).c_str(), 1);
    }

    // The entry point returns nothing, so the buffer is its only answer; 9999 blanks leave room
    // for the descriptions compared here.
    std::string Beschreibung(int code) {
        Puffer puffer(9999);
        fehlertext(static_cast<std::int16_t>(code), puffer.daten());
        return puffer.text();
    }

    static inline platform::ModuleLoad* zubra = nullptr;
    static inline platform::ModuleLoad* rekon2001 = nullptr;
    static inline platform::ModuleLoad* rekon2000 = nullptr;
    DialogFn* dialog = nullptr;
    DaoFn* dao = nullptr;
    FehlertextFn* fehlertext = nullptr;
    Rekon2001Fn* rekon01 = nullptr;
    Rekon2000Fn* rekon00 = nullptr;
    // gtest builds a new fixture object for each test, so scripts, declarations and logs of one
    // test are not seen by another.
    testing_support::TempDir ordner;
};

// Longer than the largest run of blanks used below, 99999, so that every answer has to be cut.
const std::string kLang(150000, 'x');

TEST_F(Module, EveryAnswerIsCutToTheRunOfBlanksTheCallerPassed) {
    // In a script the bare name of an entry point sets its return code, .1 to .3 fill the three
    // dialog buffers, and .text sets the description or the result text.
    Skript("VarnekDialog=0\nVarnekDialog.1=" + kLang + "\nVarnekDialog.2=" + kLang +
           "\nVarnekDialog.3=" + kLang + "\nVarnekErrorMessage.text=" + kLang +
           "\nREKON2001=-1\nREKON2001.text=" + kLang + "\nREKON2000=-1\nREKON2000.text=" + kLang + "\n");
    // A run of 0 is the edge case: the buffer is a lone NUL, nothing may be written before it, and
    // the text must stay empty.
    for (std::size_t lauf : {std::size_t{0}, std::size_t{1}, std::size_t{10}, std::size_t{999},
                             std::size_t{9999}, std::size_t{99999}}) {
        Puffer a(lauf), b(lauf), c(lauf), text(lauf), ergebnis01(lauf), ergebnis00(lauf);
        EXPECT_EQ(dialog(a.daten(), b.daten(), c.daten(), 1), 0);
        fehlertext(5, text.daten());
        EXPECT_EQ(rekon01(1, "pit.vox", ergebnis01.daten()), -1);
        EXPECT_EQ(rekon00(1, "pit.vox", ergebnis00.daten()), -1);
        for (Puffer* p : {&a, &b, &c, &text, &ergebnis01, &ergebnis00}) {
            // The text must be exactly lauf long: shorter would mean wasted room, longer a lost
            // NUL.
            EXPECT_EQ(p->text(), std::string(lauf, 'x')) << lauf;
            EXPECT_TRUE(p->wacheUnberuehrt()) << lauf;
        }
    }
}

TEST_F(Module, TheDescriptionOfACodeIsCutWithoutWritingPastTheNul) {
    Puffer kurz(12);
    fehlertext(9010, kurz.daten());
    // Exactly 12 characters also shows that the description is longer than the buffer and was cut,
    // not left out.
    EXPECT_EQ(kurz.text().size(), 12u);
    EXPECT_TRUE(kurz.wacheUnberuehrt());
}

TEST_F(Module, ScriptedDialogAnswersFillTheBuffersTheScriptNames) {
    // The doubled backslash puts the four characters \xFC into the file; the module turns them
    // into the single byte 0xFC.
    Skript("VarnekDialog=910\nVarnekDialog.1=2181508150\nVarnekDialog.2=Finanzamt M\\xFCnchen\n"
           "VarnekDialog.3=181/815/08150\n");
    Puffer a(999), b(999), c(999);
    EXPECT_EQ(dialog(a.daten(), b.daten(), c.daten(), 1), 910);
    EXPECT_EQ(a.text(), "2181508150");
    EXPECT_EQ(b.text(), "Finanzamt M\xFCnchen");
    EXPECT_EQ(c.text(), "181/815/08150");
}

TEST_F(Module, WhileAScriptIsSetADialogWithoutAnAnswerIsCancelledAndOpensNoWindow) {
    Skript("# nothing for the dialog\n");
    Puffer a(999), b(999), c(999);
    // The answer is the same as for a user who cancels: code 900 and blanks left as they were.
    EXPECT_EQ(dialog(a.daten(), b.daten(), c.daten(), 5), 900);
    EXPECT_EQ(a.text(), std::string(999, ' '));
}

TEST_F(Module, WithoutAWindowSystemTheDialogAnswersWithAnErrorAndAnEmptyFirstBuffer) {
    Puffer a(999), b(999), c(999);
    // No script is set here, so the call tries for a window. Error 9001 empties the first buffer
    // and leaves the second alone, which sets it apart from a cancel, where even the first keeps
    // its blanks.
    EXPECT_EQ(dialog(a.daten(), b.daten(), c.daten(), 1), 9001);
    EXPECT_EQ(a.text(), "");
    EXPECT_EQ(b.text(), std::string(999, ' '));
}

TEST_F(Module, TheDatabaseTestSucceedsUnlessAScriptSaysOtherwise) {
    EXPECT_EQ(dao(0, 0), 0);
    EXPECT_EQ(dao(1, 3), 0);
    // The module is already loaded and has answered before, so this also shows that the script is
    // looked up at the time of a call.
    Skript("VarnekDAOCheck=-7\n");
    EXPECT_EQ(dao(0, 0), -7);
}

TEST_F(Module, EveryCodeTheStandInsReturnHasADescription) {
    for (int code : {0, -1, 107, 404, 900, 9001, 9002, 9003, 9004, 9005, 9010, 9011}) {
        const std::string text = Beschreibung(code);
        EXPECT_FALSE(text.empty()) << code;
        // The module has a fallback sentence for codes it does not know, as 1234 shows below, so
        // text alone does not prove that a code is described.
        EXPECT_EQ(text.find("keine Beschreibung"), std::string::npos) << code;
    }
    EXPECT_EQ(Beschreibung(1234), "F\xFCr den Fehlercode 1234 liegt keine Beschreibung vor.");
    const std::string nichtVerfuegbar = Beschreibung(9010);
    // The literal is split because b and e are hex digits: unsplit, the compiler would read them
    // as part of the \xDC escape.
    EXPECT_NE(nichtVerfuegbar.find("\xDC"
                                   "bermittlung"),
              std::string::npos);
    EXPECT_NE(nichtVerfuegbar.find("Steuerberechnung"), std::string::npos);
}

TEST_F(Module, ScriptTextsKnowTheirEscapes) {
    // \x takes exactly two hex digits, so \x7Ce becomes | followed by e. \xZZ is no valid escape
    // and stays as written, and the two UTF-8 bytes of ä come out as the single byte 0xE4.
    Skript("VarnekErrorMessage.text=a\\nb\\tc\\\\d\\x7Ce\\xZZ \xC3\xA4\n");
    EXPECT_EQ(Beschreibung(1), "a\nb\tc\\d|e\\xZZ \xE4");
}

TEST_F(Module, AnUnreadableOrBadScriptGivesItsOwnCode) {
    setenv(kSkriptVariable, ordner.file("fehlt.txt").c_str(), 1);
    Puffer ergebnis(100);
    EXPECT_EQ(rekon01(1, "pit.vox", ergebnis.daten()), 9011);
    // A code that is not a number gives 9011 just like a script that cannot be read.
    Skript("REKON2001=viele\n");
    EXPECT_EQ(rekon01(1, "pit.vox", ergebnis.daten()), 9011);
}

// Puts the field lines inside the [Vordruck] section. Each line in felder must bring its own \r\n,
// or the closing [Ende Vordruck] would be joined to the last field.
std::string Erklaerung(const std::string& kopf, const std::string& felder) {
    return kopf +
           "\r\n[Projekt]\r\nProjektname=pit.vox\r\n[Optionen]\r\n[Ende Optionen]\r\n[Vordruck]\r\n"
           "Name=Mantelbogen\r\nFach=0\r\n_Seite=0\r\n" +
           felder + "[Ende Vordruck]\r\n[Ende Projekt]\r\n";
}

// The permission bits of a file as the stand-ins log them.
std::string Rechte(const std::filesystem::path& pfad) {
    char text[8];
    // The mask keeps the nine permission bits, so at most three octal digits are printed, such as
    // 644, and the text fits.
    std::snprintf(text, sizeof text, "%o",
                  static_cast<unsigned>(std::filesystem::status(pfad).permissions()) & 0777u);
    return text;
}

const std::string kSteuer = "1010000401 Finanzamt\r\n1010000501 2181508150\r\n";
const std::string kName = "1010020101 Muster\r\n1010030101 Erika\r\n";

TEST_F(Module, TheCheckReportsWhatItCanSeeInTheDeclaration) {
    struct Fall {
        const char* name;
        std::string felder;
        std::size_t lauf;
        int code;
        std::string liste;
    };
    // A missing tax number or tax office gives 404, even with both names present. Missing names
    // give -1 and one record each. The first record is 67 characters long and the second 70, so a
    // run of 80 holds only the first; it is kept whole, the second is dropped, and the code
    // becomes 107.
    const std::vector<Fall> faelle = {
        {"no tax number", kName, 99999, 404, ""},
        {"no tax office", "1010000501 2181508150\r\n" + kName, 99999, 404, ""},
        {"complete", kSteuer + kName, 99999, 0, ""},
        {"no name", kSteuer, 99999, -1,
         "Fehler|1|1|1010020101|Der Name der steuerpflichtigen Person fehlt.|"
         "Fehler|2|1|1010030101|Der Vorname der steuerpflichtigen Person fehlt.|"},
        {"list cut to the buffer", kSteuer, 80, 107,
         "Fehler|1|1|1010020101|Der Name der steuerpflichtigen Person fehlt.|"},
    };
    for (const Fall& fall : faelle) {
        const auto pfad = ordner.write("pit.vox", Erklaerung("Kalventorianum 2001", fall.felder));
        Puffer ergebnis(fall.lauf);
        EXPECT_EQ(rekon01(1, pfad.c_str(), ergebnis.daten()), fall.code) << fall.name;
        // After 404 the text in the buffer is not compared, so liste means nothing in those cases.
        if (fall.code != 404) {
            EXPECT_EQ(ergebnis.text(), fall.liste) << fall.name;
        }
        EXPECT_TRUE(ergebnis.wacheUnberuehrt()) << fall.name;
    }
}

TEST_F(Module, SendingIn2000ChecksFirstAndThenSaysItCannotSend) {
    struct Fall {
        const char* name;
        std::string felder;
        int code;
        std::string liste;
    };
    // 9010 appears only once the check has passed; its failures come back unchanged. The record
    // for the first name is number 1 here but 2 in the test above, because the number counts
    // messages, not fields.
    const std::vector<Fall> faelle = {
        {"complete", kSteuer + kName, 9010, ""},
        {"no tax number", kName, 404, ""},
        {"no first name", kSteuer + "1010020101 Muster\r\n", -1,
         "Fehler|1|1|1010030101|Der Vorname der steuerpflichtigen Person fehlt.|"},
    };
    for (const Fall& fall : faelle) {
        const auto pfad = ordner.write("pit.vox", Erklaerung("Kalventorianum 2000", fall.felder));
        Puffer ergebnis(99999);
        EXPECT_EQ(rekon00(3, pfad.c_str(), ergebnis.daten()), fall.code) << fall.name;
        if (fall.code == -1) {
            EXPECT_EQ(ergebnis.text(), fall.liste) << fall.name;
        }
    }
    // Kalvo2001's sending stays as it was: no check, the honest answer.
    const auto pfad01 = ordner.write("pit01.vox", Erklaerung("Kalventorianum 2001", kName));
    Puffer ergebnis(1000);
    // This declaration has no tax number, so a check would have answered 404.
    EXPECT_EQ(rekon01(3, pfad01.c_str(), ergebnis.daten()), 9010);
}

TEST_F(Module, TheModesAnswerHonestly) {
    const auto pfad01 = ordner.write("pit01.vox", Erklaerung("Kalventorianum 2001", kSteuer + kName));
    const auto pfad00 = ordner.write("pit00.vox", Erklaerung("Kalventorianum 2000", kSteuer + kName));
    // The Protokoll key names the file in which the modules log their calls; it is read back
    // below.
    Skript("Protokoll=" + ordner.file("protokoll.txt").string() + "\n"); // no window while a script is set
    struct Fall {
        int modus;
        int code01;
        int code00;
    };
    // The two modules differ only in modes 4 and 5. 0 and 6 lie just outside the known modes, and
    // both modules refuse them with 9003.
    for (const Fall& fall : std::vector<Fall>{{1, 0, 0},
                                              {2, 0, 0},
                                              {3, 9010, 9010},
                                              {4, 9010, 9003},
                                              {5, 9010, 9003},
                                              {0, 9003, 9003},
                                              {6, 9003, 9003}}) {
        Puffer a(1000), b(1000);
        EXPECT_EQ(rekon01(fall.modus, pfad01.c_str(), a.daten()), fall.code01) << fall.modus;
        EXPECT_EQ(rekon00(static_cast<std::int16_t>(fall.modus), pfad00.c_str(), b.daten()), fall.code00)
            << fall.modus;
    }
    const std::string protokoll00 = testing_support::readBytes(ordner.file("protokoll.txt"));
    // The logged capacity is the run of blanks without the NUL, 1000 for these buffers.
    EXPECT_NE(protokoll00.find("REKON2000 modus=1 kapazitaet=1000 verzeichnis="), std::string::npos);
    EXPECT_NE(protokoll00.find("datei=1 kopf=Kalventorianum 2000 pfad=" + pfad00.string() +
                               " rechte=" + Rechte(pfad00)),
              std::string::npos);
    Puffer c(100);
    // The header must match the module: a declaration of 2000 gives 9005 in rekon2001, while a
    // missing file and a null path both give 9004.
    EXPECT_EQ(rekon01(1, pfad00.c_str(), c.daten()), 9005);
    EXPECT_EQ(rekon01(1, ordner.file("fehlt.vox").c_str(), c.daten()), 9004);
    EXPECT_EQ(rekon01(1, nullptr, c.daten()), 9004);
    const std::string protokoll = testing_support::readBytes(ordner.file("protokoll.txt"));
    EXPECT_NE(protokoll.find("REKON2001 modus=1 kapazitaet=1000"), std::string::npos);
    EXPECT_NE(protokoll.find("datei=1 kopf=Kalventorianum 2001"), std::string::npos);
}

} // namespace
