// A previous-year file written by Quastor2000 is taken over by Kalvo2001.
#include "kalvo2001/data/open_save.h"
#include "platform/core/encoding.h"
#include "platform/core/project_file_kind.h"
#include "platform/core/scrambling.h"
#include "quastor2000/engine/katalog.h"
#include "quastor2000/engine/project.h"
#include "quastor2000/forms/formulare.h"
#include "tests/quastor2000/engine/engine_test.h"
#include "tests/support/fake_hauptfenster.h"
#include "tests/support/kalvo_lesen.h"

#include <gtest/gtest.h>

namespace {

using testing_support::KalvoUebernehmen;

// What a file is, as the take-over asks before it reads it.
platform::ProjectFileClass Art(const std::filesystem::path& pfad) {
    // No password goes in: the kind and the writing program must show from the file itself, for a
    // protected file too.
    return platform::classifyProjectFile(platform::readWholeFileWithStamp(pfad));
}

// Runs both programs in one process: vorjahr is filled and saved by the Quastor2000 engine,
// openSave reads that file into projekt, and the checks look only at projekt. The file is the sole
// way for the data, but the passwords are separate: the writer takes quastor::AktuellesPasswort,
// the reader fenster.passwort, and a test has to set both.
class UebernahmeAusQuastor : public testing_support::EngineTest {
protected:
    // The forms are registered before the project is built, which is why vorjahr is a pointer
    // filled here and not a plain member.
    void SetUp() override {
        EngineTest::SetUp();
        quastor::RegistriereFormulare();
        vorjahr = std::make_unique<quastor::Project>(1);
    }
    // The reverse of SetUp: the project goes first, while what the base class has set up still
    // stands.
    void TearDown() override {
        vorjahr.reset();
        EngineTest::TearDown();
    }

    // Looks the field up by its identifier, as field numbers belong to the form's table. Numbers
    // start at 1, so a result of 0 or less means the identifier is unknown. The assertion leaves
    // only this helper; the test itself runs on.
    void SetzeMantelbogen(const std::string& kenn, const std::string& text) {
        quastor::STRUCT_TABLE& mantel = *vorjahr->Kopf;
        const int n = mantel.FindFeldNummerByKenn(kenn, mantel.GetLetztesFeld());
        ASSERT_GT(n, 0) << kenn;
        mantel.SetFeldText(n, text);
    }

    // A declaration of the 2000 program with personal data and an Anlage V.
    void FuelleVorjahr() {
        SetzeMantelbogen("1010020101", "Müller");
        SetzeMantelbogen("1010030101", "Jürgen");
        SetzeMantelbogen("1010040101", "01021960");
        SetzeMantelbogen("1010040201", "03");
        SetzeMantelbogen("1010050101", "Hauptstraße 1");
        // This identifier changes on the way: the 2001 project holds the number under
        // "_1010000501".
        SetzeMantelbogen("1019999901", "12/345/67890");
        vorjahr->NewFormular(11);
        // The count lives in the global catalogue, not in the project, so the fixture raises it by
        // hand after each NewFormular. Keep the two together when adding a form.
        ++quastor::FormularKatalog[11].OffeneExemplare;
    }

    // Reads with the lookup that creates no pages, since a page made by the check itself would
    // spoil the tests for present and absent forms. That lookup is not const, hence the cast.
    void PruefeUebernahme(const kalvo::Projekt& projekt) {
        auto inhalt = [&](const std::string& id) {
            return const_cast<kalvo::Projekt&>(projekt).GetFeldInhaltOhneErzeugen(kalvo::kMantelbogen, 0, 0,
                                                                                  id);
        };
        EXPECT_EQ(inhalt("1010020101"), "Müller");
        EXPECT_EQ(inhalt("1010030101"), "Jürgen");
        EXPECT_EQ(inhalt("1010040101"), "01021960");
        EXPECT_EQ(inhalt("1010040201"), "03");
        // The code 03 arrives twice: unchanged under its own identifier, and as text under the
        // same identifier with a leading underscore.
        EXPECT_EQ(inhalt("_1010040201"), "röm.-kath.");
        EXPECT_EQ(inhalt("1010050101"), "Hauptstraße 1");
        EXPECT_EQ(inhalt("_1010000501"), "12/345/67890");
        EXPECT_TRUE(projekt.FormularSeiteVorhanden(kalvo::kAnlageV, 0, 0));
        // The previous year never had this form, so the take-over must not add it.
        EXPECT_FALSE(projekt.FormularSeiteVorhanden(kalvo::kAnlageKAP, 0, 0));
    }

    std::unique_ptr<quastor::Project> vorjahr;
    // The order of these members matters: projekt is built from define and fenster, and openSave
    // from projekt, so each must be declared after what it uses.
    kalvo::Define define;
    testing_support::FakeHauptfenster fenster;
    kalvo::Projekt projekt{define, fenster};
    kalvo::OpenSave openSave{projekt};
};

} // namespace

TEST_F(UebernahmeAusQuastor, PlainFile) {
    FuelleVorjahr();
    const auto pfad = ordner.file("vorjahr.00");
    ASSERT_TRUE(vorjahr->Speichere(pfad));
    ASSERT_EQ(Art(pfad), (platform::ProjectFileClass{platform::ProjectFileKind::Plain,
                                                     platform::ProjectFileProgram::Quastor2000}));
    ASSERT_TRUE(KalvoUebernehmen(openSave, pfad, false));
    PruefeUebernahme(projekt);
    EXPECT_TRUE(fenster.dienste.messages.empty());
}

TEST_F(UebernahmeAusQuastor, ProtectedFileWithTheSamePassword) {
    FuelleVorjahr();
    // The "ä" is two bytes in UTF-8 but one in code page 1252, so the file opens only if both
    // programs turn the password into the same bytes.
    quastor::AktuellesPasswort = "geheimä1";
    const auto pfad = ordner.file("vorjahr.00");
    ASSERT_TRUE(vorjahr->Speichere(pfad));
    EXPECT_EQ(Art(pfad), (platform::ProjectFileClass{platform::ProjectFileKind::Protected,
                                                     platform::ProjectFileProgram::Quastor2000}));

    // Only the last character differs. The take-over must be refused and leave the project with
    // its single page; a successful one would have added the Anlage V.
    fenster.passwort = "geheimä2";
    EXPECT_EQ(openSave.ProgrammMitPasswort(testing_support::readBytes(pfad)), std::nullopt);
    EXPECT_FALSE(KalvoUebernehmen(openSave, pfad, true));
    EXPECT_EQ(projekt.Seiten().size(), 1u);

    // The same OpenSave and project try again, so the refused attempt must not have left anything
    // behind that hinders this one.
    fenster.passwort = "geheimä1";
    ASSERT_EQ(openSave.ProgrammMitPasswort(testing_support::readBytes(pfad)),
              platform::ProjectFileProgram::Quastor2000);
    ASSERT_TRUE(KalvoUebernehmen(openSave, pfad, true));
    PruefeUebernahme(projekt);
}

// Three Anlagen Kinder of the 2000 program, with both copies of the Anlage N beside them: the
// children's data arrive in the same exemplars, children 3 and 4 included; what the 2001
// declaration does not take over stays behind.
class UebernahmeDerKinder : public UebernahmeAusQuastor {
protected:
    // The order of creation counts: the first Anlage N comes before the Anlagen Kinder and the
    // second after them, and the test with the cut file relies on finding one before the cut and
    // the other behind it.
    void FuelleKinder() {
        vorjahr->NewFormular(7);
        ++quastor::FormularKatalog[7].OffeneExemplare;
        for (int e = 0; e < 3; ++e) {
            kinder[e] = vorjahr->NewFormular(6);
            ++quastor::FormularKatalog[6].OffeneExemplare;
        }
        vorjahr->NewFormular(8);
        ++quastor::FormularKatalog[8].OffeneExemplare;
        for (int e = 0; e < 3; ++e) {
            for (int kind = 1; kind <= 4; ++kind) {
                // The first digit of an identifier is the child's place on the form: child 2 has
                // its name in "2050010101". The values differ from child to child, so a swap would
                // show: form e = 1 with kind = 3 gives "Kind 7 Müller" and the date "03021995".
                const std::string ziffer(1, static_cast<char>('0' + kind));
                Setze(*kinder[e], ziffer + "050010101", "Kind " + std::to_string(4 * e + kind) + " Müller");
                Setze(*kinder[e], ziffer + "050070101",
                      "0" + std::to_string(kind) + "0" + std::to_string(e + 1) + "1995");
                Setze(*kinder[e], ziffer + "050190201", "Großeltern");
                Setze(*kinder[e], ziffer + "050310201", "4000"); // income: not taken over
                // Each child of a form gets a different box: kind 1 to 4 mark boxes 2 to 5, so
                // child 4 has "4050130501".
                Kreuze(*kinder[e], ziffer + "050130" + std::to_string(kind % 6 + 1) + "01");
            }
        }
    }
    static void Setze(quastor::STRUCT_TABLE& form, const std::string& kenn, const std::string& text) {
        const int n = form.FindFeldNummerByKenn(kenn, form.AnzahlFelder);
        ASSERT_GT(n, 0) << kenn;
        form.SetFeldText(n, text);
    }
    // Boxes have their own numbers and lookup, apart from the fields. In the 2001 project the mark
    // is read back as the field content "1".
    static void Kreuze(quastor::STRUCT_TABLE& form, const std::string& kenn) {
        const int b = form.FindBoxNummerByKenn(kenn, form.AnzahlBoxen);
        ASSERT_GT(b, 0) << kenn;
        form.SetBoxWert(b, 1);
    }
    // Builds the expected values with the same formulas as FuelleKinder; a change to one needs the
    // same change in the other.
    void PruefeKinder() {
        auto inhalt = [&](int e, const std::string& id) {
            return projekt.GetFeldInhaltOhneErzeugen(kalvo::kAnlageKinder, e, 0, id);
        };
        for (int e = 0; e < 3; ++e) {
            for (int kind = 1; kind <= 4; ++kind) {
                const std::string ziffer(1, static_cast<char>('0' + kind));
                EXPECT_EQ(inhalt(e, ziffer + "050010101"),
                          "Kind " + std::to_string(4 * e + kind) + " Müller");
                EXPECT_EQ(inhalt(e, ziffer + "050070101"),
                          "0" + std::to_string(kind) + "0" + std::to_string(e + 1) + "1995");
                EXPECT_EQ(inhalt(e, ziffer + "050190201"), "Großeltern");
                EXPECT_EQ(inhalt(e, ziffer + "050130" + std::to_string(kind % 6 + 1) + "01"), "1");
                EXPECT_EQ(inhalt(e, ziffer + "050310201"), "");
            }
        }
        // Exemplars count from 0, so three forms fill 0 to 2 and 3 must not exist.
        EXPECT_FALSE(projekt.FormularSeiteVorhanden(kalvo::kAnlageKinder, 3, 0));
        EXPECT_TRUE(projekt.FormularSeiteVorhanden(kalvo::kAnlageN, 0, 0));
        // The second Anlage N does not become exemplar 1 of the same form but a form of its own.
        EXPECT_TRUE(projekt.FormularSeiteVorhanden(kalvo::kAnlageNEhefrau, 0, 0));
        EXPECT_EQ(projekt.GetFeldInhaltOhneErzeugen(kalvo::kAnlageN, 0, 0, "1020020101"), "");
    }

    quastor::STRUCT_TABLE* kinder[3] = {};
};

TEST_F(UebernahmeDerKinder, PlainFile) {
    FuelleVorjahr();
    FuelleKinder();
    const auto pfad = ordner.file("familie.00");
    ASSERT_TRUE(vorjahr->Speichere(pfad));
    ASSERT_TRUE(KalvoUebernehmen(openSave, pfad, false));
    PruefeUebernahme(projekt);
    PruefeKinder();
    EXPECT_TRUE(fenster.dienste.messages.empty());
}

TEST_F(UebernahmeDerKinder, ProtectedFile) {
    FuelleVorjahr();
    FuelleKinder();
    quastor::AktuellesPasswort = "geheimä1";
    const auto pfad = ordner.file("familie.00");
    ASSERT_TRUE(vorjahr->Speichere(pfad));
    fenster.passwort = "geheimä1";
    ASSERT_EQ(openSave.ProgrammMitPasswort(testing_support::readBytes(pfad)),
              platform::ProjectFileProgram::Quastor2000);
    ASSERT_TRUE(KalvoUebernehmen(openSave, pfad, true));
    PruefeKinder();
}

// A file cut off part way, plain or protected, is taken over as far as its last whole line goes:
// the Mantelbogen and the Anlagen before the cut arrive, the line the cut split and everything
// after it do not.
TEST_F(UebernahmeDerKinder, ACutOffFileIsTakenOverAsFarAsItGoes) {
    FuelleVorjahr();
    FuelleKinder();
    const auto pfad = ordner.file("familie.00");
    for (const std::string passwort : {"", "geheimä1"}) {
        SCOPED_TRACE(passwort);
        quastor::AktuellesPasswort = passwort;
        fenster.passwort = passwort;
        ASSERT_TRUE(vorjahr->Speichere(pfad));
        // Empties the project first; otherwise pages from the take-over before would still be
        // there and the checks for missing forms would fail.
        const auto uebernehmen = [&](const std::filesystem::path& datei) {
            projekt.Neu();
            return KalvoUebernehmen(openSave, datei, !passwort.empty());
        };
        // The whole file comes first as a control: it must not count as incomplete, so the flag
        // further down is due to the cut.
        const auto ganz = uebernehmen(pfad);
        ASSERT_TRUE(ganz);
        EXPECT_FALSE(ganz->unvollstaendig);

        const std::string bytes = testing_support::readBytes(pfad);
        // Scrambling again with the same password gives back the plain text, here with the
        // password in code page 1252. Characters keep their places, so a position found in the
        // plain text also fits the scrambled bytes.
        const std::string klar =
            passwort.empty() ? bytes : platform::scramble(bytes, platform::utf8ToCp1252(passwort));
        // Cuts right after "Kind 5", six bytes into the name, so that line has lost its end. Child
        // 5 is the first on the second form (4 * 1 + 1). Hence child 4 on exemplar 0 is the last
        // name to arrive, and field "1050010101" of exemplar 1 stays empty.
        const std::size_t schnitt = klar.find(platform::utf8ToCp1252("Kind 5 Müller")) + 6;
        const auto abgeschnitten = uebernehmen(ordner.write("abgeschnitten.00", bytes.substr(0, schnitt)));
        ASSERT_TRUE(abgeschnitten);
        EXPECT_TRUE(abgeschnitten->unvollstaendig);
        EXPECT_FALSE(abgeschnitten->hinterEndzeile);
        EXPECT_TRUE(fenster.dienste.messages.empty());
        EXPECT_EQ(projekt.GetFeldInhaltOhneErzeugen(kalvo::kMantelbogen, 0, 0, "1010020101"), "Müller");
        EXPECT_EQ(projekt.GetFeldInhaltOhneErzeugen(kalvo::kMantelbogen, 0, 0, "_1010000501"),
                  "12/345/67890");
        EXPECT_TRUE(projekt.FormularSeiteVorhanden(kalvo::kAnlageV, 0, 0));
        EXPECT_TRUE(projekt.FormularSeiteVorhanden(kalvo::kAnlageN, 0, 0));
        EXPECT_EQ(projekt.GetFeldInhaltOhneErzeugen(kalvo::kAnlageKinder, 0, 0, "4050010101"),
                  "Kind 4 Müller");
        EXPECT_EQ(projekt.GetFeldInhaltOhneErzeugen(kalvo::kAnlageKinder, 1, 0, "1050010101"), "")
            << "its line was cut";
        // The third Anlage Kinder and the second Anlage N were created after child 5's form and so
        // lie wholly behind the cut.
        EXPECT_FALSE(projekt.FormularSeiteVorhanden(kalvo::kAnlageKinder, 2, 0));
        EXPECT_FALSE(projekt.FormularSeiteVorhanden(kalvo::kAnlageNEhefrau, 0, 0));
    }
}
