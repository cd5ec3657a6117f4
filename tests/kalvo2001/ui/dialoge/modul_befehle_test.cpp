/*
 * Runs menu commands against modules whose return codes come from a script file named in an
 * environment variable. A test writes the script with Skript, calls a method of Befehle, then
 * reads back through Protokoll which module ran and in which mode. The fake window and the
 * scripted dialogs record message boxes, cursor depth and notices. TearDown adds checks that hold
 * after every test, whichever command ran.
 */
#include "kalvo2001/ui/dialoge/befehle.h"
#include "kalvo2001/ui/schnittstelle/modul_bindung.h"
#include "kalvo2001/ui/schnittstelle/schnittstelle.h"
#include "platform/core/directories.h"
#include "tests/kalvo2001/ui/dialoge/fake_befehls_fenster.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>

// The commands that hand the declaration to the scripted stand-in modules.
namespace {

namespace fs = std::filesystem;
using testing_support::FakeBefehlsFenster;
using testing_support::SkriptDialoge;

constexpr const char* kSkriptVariable = "KALVENTORIANUM_MODULE_SCRIPT";

class ModulBefehleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Binding comes before the override: afterwards the program directory is the empty
        // temporary folder, not the one the modules are loaded from.
        ASSERT_TRUE(bindung.Binden(platform::programDirectory())) << bindung.Fehler();
        platform::setProgramDirectoryOverride(programm.path());
        platform::setUserDirectoryOverride(benutzer.path());
        fenster.programmverzeichnis = programm.path();
        fenster.schnittstelle = std::make_unique<kalvo::Schnittstelle>(fenster, fenster, bindung.Punkte());
        fenster.VollstaendigeErklaerung();
        fenster.passwort = "geheim1";
        // Set last, as the baseline with the password above: TearDown expects both unchanged.
        fenster.projekt.SetGespeichert(true);
    }
    void TearDown() override {
        unsetenv(kSkriptVariable);
        // No command may leave this file behind, alter the password or saved flag, or leave the
        // hourglass on.
        EXPECT_FALSE(fs::exists(programm.file("pit.vox")));
        EXPECT_EQ(fenster.passwort, "geheim1");
        EXPECT_TRUE(fenster.projekt.GetGespeichert());
        EXPECT_EQ(fenster.dienste.cursorDepth, 0);
        platform::setProgramDirectoryOverride(std::nullopt);
        platform::setUserDirectoryOverride(std::nullopt);
    }
    void Skript(const std::string& zeilen) {
        // Dropping the old log means Protokoll shows only calls made since the latest Skript.
        fs::remove(skripte.file("protokoll.txt"));
        const fs::path pfad = skripte.write(
            "skript.txt", zeilen + "\nProtokoll=" + skripte.file("protokoll.txt").string() + "\n");
        setenv(kSkriptVariable, pfad.c_str(), 1);
    }
    // An empty result means that no log was written since the last Skript.
    std::string Protokoll() const {
        return fs::exists(skripte.file("protokoll.txt"))
                   ? testing_support::readBytes(skripte.file("protokoll.txt"))
                   : "";
    }

    testing_support::TempDir programm;
    testing_support::TempDir benutzer;
    testing_support::TempDir skripte;
    kalvo::ModulBindung bindung;
    FakeBefehlsFenster fenster;
    SkriptDialoge dialoge;
    kalvo::Befehle befehle{fenster, fenster, dialoge};
};

TEST_F(ModulBefehleTest, EachCommandReachesItsModeUnderTheHourglass) {
    using Befehl = void (kalvo::Befehle::*)();
    struct Fall {
        const char* name;
        Befehl befehl;
        int modus;
        // False only skips the hourglass check; it doesn't demand that the cursor stays normal.
        bool sanduhr;
    };
    const Fall faelle[] = {
        {"check", &kalvo::Befehle::PlausiExecute, kalvo::kModusPlausi, true},
        {"preview", &kalvo::Befehle::DruckvorschauExecute, kalvo::kModusDruckvorschau, true},
        {"send", &kalvo::Befehle::SendenExecute, kalvo::kModusSenden, true},
        {"calculation", &kalvo::Befehle::SteuerberechnungExecute, kalvo::kModusSteuerberechnung, true},
        {"signed", &kalvo::Befehle::actSignSendenExecute, kalvo::kModusSignierenSenden, false},
    };
    dialoge.senden = true;
    for (const Fall& fall : faelle) {
        Skript("REKON2001=0");
        // The maximum would otherwise carry over, and one case's hourglass would satisfy the next.
        fenster.dienste.maxCursorDepth = 0;
        (befehle.*fall.befehl)();
        EXPECT_NE(Protokoll().find("REKON2001 modus=" + std::to_string(fall.modus)), std::string::npos)
            << fall.name << "\n"
            << Protokoll();
        if (fall.sanduhr) {
            EXPECT_GE(fenster.dienste.maxCursorDepth, 1) << fall.name;
        }
    }
    // Five commands ran but the notice appeared once: plain sending shows it, signed sending
    // doesn't.
    EXPECT_EQ(dialoge.versendenGezeigt, 1);
}

TEST_F(ModulBefehleTest, SendingCancelledInTheNoticeCallsNoModule) {
    Skript("REKON2001=0");
    dialoge.senden = false;
    befehle.SendenExecute();
    EXPECT_EQ(dialoge.versendenGezeigt, 1);
    EXPECT_EQ(Protokoll(), "");
}

TEST_F(ModulBefehleTest, AnErrorCodeGetsItsBoxAndUpdateAndDatabaseTestAnswer) {
    Skript("REKON2001=404");
    befehle.PlausiExecute();
    ASSERT_EQ(fenster.dienste.messages.size(), 0u); // 404 goes to the error list
    EXPECT_EQ(fenster.anzeige.GetProjektFehler().size(), 1u);

    Skript("REKON2001=5");
    befehle.SteuerberechnungExecute();
    // Still counting from the start of the test: 404 added no box, so code 5 brings the first.
    ASSERT_EQ(fenster.dienste.messages.size(), 1u);
    EXPECT_NE(fenster.dienste.messages[0].text.find("Varnek Errorcode: 5"), std::string::npos);

    // One script answers two modules, one per line; only the database check's log entry is
    // asserted.
    Skript("VarnekDialog=0\nVarnekDAOCheck=0");
    befehle.UpdateExecute();
    befehle.actDAOCheckExecute();
    EXPECT_NE(Protokoll().find("VarnekDAOCheck"), std::string::npos);
}

} // namespace
