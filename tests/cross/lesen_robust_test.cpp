// Every reader of project files meets damaged files: bytes flipped, lines cut, repeated or
// mangled, files truncated. None may crash, and nothing may land outside the allowed pages.
#include "kalvo2001/data/open_save.h"
#include "platform/core/scrambling.h"
#include "quastor2000/engine/project.h"
#include "quastor2000/forms/formulare.h"
#include "tests/quastor2000/engine/engine_test.h"
#include "tests/support/fake_hauptfenster.h"
#include "tests/support/kalvo_lesen.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <random>

namespace {

// Each test runs this many rounds with a generator of fixed seed, so a failing round comes back
// with the same damage when the same build runs again. Results of the damaged reads are not
// checked: a reader may refuse a file or take part of it, as long as the project stays usable.
constexpr int kRunden = 150;

std::string Fixture(const char* name) {
    return testing_support::readBytes(std::filesystem::path(PROJECT_DIR) / name);
}

// One random damage of a file's bytes.
std::string Beschaedigt(std::string text, std::mt19937& zufall) {
    // Gives the index of an existing byte, or 0 for an empty text, where size() - 1 would wrap
    // round to the largest value. The index is always a valid start for insert, erase and substr.
    // It captures the text by reference and so follows its current size.
    auto stelle = [&] {
        return text.empty() ? 0 : std::uniform_int_distribution<std::size_t>(0, text.size() - 1)(zufall);
    };
    const std::string muell[] = {"\r\n",
                                 "[Vordruck]\r\n",
                                 "[Ende Vordruck]\r\n",
                                 "Fach=",
                                 "_Seite=",
                                 "Name=Anlage V\r\n",
                                 "Name=Anlage Kinder\r\n",
                                 "99999999999999",
                                 "-1",
                                 "\xFF\x00\x1A",
                                 "NumFeld=",
                                 "NumBox=",
                                 std::string(3000, 'x')};
    switch (zufall() % 6) {
    case 0: // flip a few bytes
        for (int i = 0; i < 8 && !text.empty(); ++i) {
            text[stelle()] = static_cast<char>(zufall());
        }
        break;
    case 1: // truncate
        // The new length is at most size() - 1, so a text that is not empty loses at least one
        // byte and may lose all of them.
        text.resize(stelle());
        break;
    case 2: // insert a structural fragment
        text.insert(stelle(), muell[zufall() % std::size(muell)]);
        break;
    case 3: { // repeat a stretch
        // substr copies the stretch before insert changes the text, and it stops at the end: 250
        // bytes asked for 10 bytes before the end give 10.
        const std::size_t von = stelle();
        text.insert(stelle(), text.substr(von, zufall() % 400));
        break;
    }
    case 4: // digits become letters
        for (char& c : text) {
            // The generator is drawn for digits only; about one in seven is replaced, and the
            // length of the text stays the same.
            if (c >= '0' && c <= '9' && zufall() % 7 == 0) {
                c = 'q';
            }
        }
        break;
    default: // drop a stretch
        text.erase(stelle(), zufall() % 200);
        break;
    }
    return text;
}

class LesenRobust : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        quastor::RegistriereFormulare();
    }
};

} // namespace

TEST_F(LesenRobust, Kalvo2001ProjectFilesAndTakeOvers) {
    const std::string projekt01 = Fixture("tests/kalvo2001/data/fixtures/golden.01");
    const std::string vorjahr00 = Fixture("tests/kalvo2001/data/fixtures/vorjahr_klartext.00");
    std::mt19937 zufall(2001);
    const kalvo::Define define;
    for (int runde = 0; runde < kRunden; ++runde) {
        // A fresh project for each round, but its three reads go into the same one, so the later
        // reads meet whatever the earlier ones left there.
        testing_support::FakeHauptfenster fenster;
        kalvo::Projekt projekt(define, fenster);
        kalvo::OpenSave openSave(projekt);
        testing_support::KalvoLaden(openSave, ordner.write("a.01", Beschaedigt(projekt01, zufall)), false);
        testing_support::KalvoUebernehmen(openSave, ordner.write("b.00", Beschaedigt(vorjahr00, zufall)),
                                          false);
        fenster.passwort = "geheim1";
        // A damaged protected file: the scrambled damaged text, as the writer of a protected file
        // scrambles the plain one.
        const std::string geschuetzt = platform::scramble(Beschaedigt(projekt01, zufall), fenster.passwort);
        testing_support::KalvoLaden(openSave, ordner.write("c.01", geschuetzt), true);
        for (const auto& seite : projekt.Seiten()) {
            ASSERT_TRUE(define.IstGueltig(seite->GetFormularId(), seite->GetExemplar(), seite->GetSeite()));
        }
        // With a password set the save would write a protected file; cleared, it writes a plain
        // one. It must succeed whatever the damaged files left in the project.
        fenster.passwort.clear();
        ASSERT_TRUE(openSave.Speichern(ordner.file("d.01")));
    }
}

TEST_F(LesenRobust, Quastor2000ProjectFiles) {
    // The block ends the template project before the first round resets the state that projects
    // share.
    std::string gespeichert;
    {
        quastor::Project vorlage(1);
        vorlage.Kopf->SetFeldText(6, "Müller");
        vorlage.NewFormular(11);
        ASSERT_TRUE(vorlage.Speichere(ordner.file("vorlage.00")));
        gespeichert = testing_support::readBytes(ordner.file("vorlage.00"));
    }
    std::mt19937 zufall(2000);
    for (int runde = 0; runde < kRunden; ++runde) {
        quastor::ProjektZustandZuruecksetzen();
        quastor::Project projekt(1);
        projekt.Oeffne(ordner.write("a.00", Beschaedigt(gespeichert, zufall)));
        // Even a refused or half-read file must leave the project its Mantelbogen, which other
        // code uses through Kopf without a check.
        ASSERT_NE(projekt.Kopf, nullptr);
        ASSERT_TRUE(projekt.Speichere(ordner.file("b.00")));
    }
}
