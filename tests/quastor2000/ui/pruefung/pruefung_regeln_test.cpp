#include "quastor2000/forms/v_zuv_1a.h"
#include "quastor2000/ui/pruefung/pruefung.h"
#include "quastor2000/ui/pruefung/pruefung_regeln.h"
#include "tests/quastor2000/ui/pruefung/pruefung_fixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using quastor::Plausi_isDate;

bool IstKenn(const std::string& kenn) {
    return kenn.size() == 10 && kenn.find_first_not_of("0123456789") == std::string::npos;
}

TEST(PruefRegeln, EveryTableHasItsRowsAndEveryIdTenDigits) {
    EXPECT_EQ(quastor::kLaengenTabelle.size(), 7u);
    EXPECT_EQ(quastor::kBereichsTabelle.size(), 16u);
    EXPECT_EQ(quastor::kDatumsTabelle.size(), 32u);
    EXPECT_EQ(quastor::kKreuzTabelle.size(), 40u);
    std::set<std::string> kennungen;
    for (const auto& regel : quastor::kLaengenTabelle) {
        EXPECT_TRUE(IstKenn(regel.kenn)) << regel.kenn;
        kennungen.insert(regel.kenn);
    }
    for (const auto& regel : quastor::kBereichsTabelle) {
        EXPECT_TRUE(IstKenn(regel.kenn)) << regel.kenn;
        kennungen.insert(regel.kenn);
    }
    for (const char* kenn : quastor::kDatumsTabelle) {
        EXPECT_TRUE(IstKenn(kenn)) << kenn;
        kennungen.insert(kenn);
    }
    EXPECT_EQ(kennungen.size(), 7u + 16u + 32u); // no id twice
    std::set<std::string> mitglieder;
    std::size_t anzahl = 0;
    for (const auto& gruppe : quastor::kKreuzTabelle) {
        const auto liste = quastor::Mitglieder(gruppe);
        EXPECT_GE(liste.size(), 2u);
        for (const std::string& kenn : liste) {
            EXPECT_TRUE(IstKenn(kenn)) << kenn;
            mitglieder.insert(kenn);
            ++anzahl;
        }
    }
    EXPECT_EQ(anzahl, 118u);
    EXPECT_EQ(mitglieder.size(), 118u); // every box in one group only
}

TEST(PruefRegeln, RowsAsTheRulesGiveThem) {
    const auto* plz = quastor::FindeLaengenRegel("1010210111");
    ASSERT_NE(plz, nullptr);
    EXPECT_EQ(plz->laenge, 5);
    EXPECT_EQ(plz->code, -51);
    const auto* institut = quastor::FindeLaengenRegel("4020231001");
    ASSERT_NE(institut, nullptr);
    EXPECT_EQ(institut->laenge, 7);
    EXPECT_EQ(institut->code, -52);
    const auto* prozent = quastor::FindeBereichsRegel("1010980801");
    ASSERT_NE(prozent, nullptr);
    EXPECT_EQ(prozent->von, 25);
    EXPECT_EQ(prozent->bis, 100);
    const auto* tage = quastor::FindeBereichsRegel("1020600301");
    ASSERT_NE(tage, nullptr);
    EXPECT_EQ(tage->code, -37);
    EXPECT_EQ(quastor::FindeBereichsRegel("1010060101"), nullptr);
    EXPECT_TRUE(quastor::IstDatumsKennung("4050070101"));
    EXPECT_FALSE(quastor::IstDatumsKennung("1010970201"));
    const auto* kind3 = quastor::FindeKreuzGruppe("3050450401");
    ASSERT_NE(kind3, nullptr);
    EXPECT_EQ(quastor::Mitglieder(*kind3), (std::vector<std::string>{"3050440401", "3050450401"}));
    const auto* so = quastor::FindeKreuzGruppe("1030360501");
    ASSERT_NE(so, nullptr);
    EXPECT_EQ(quastor::Mitglieder(*so).front(), "1030300401");
    EXPECT_EQ(quastor::FindeKreuzGruppe("1010160101"), nullptr);
}

// The rules that name Mantelbogen ids find them on the real form, with a type they can test.
TEST(PruefRegeln, MantelbogenIdsOfTheRulesExistOnTheForm) {
    auto typVon = [](const std::string& kenn) -> char {
        for (const auto& feld : quastor::kMantelFeldTabelle) {
            if (kenn == feld.kenn) {
                return feld.typ;
            }
        }
        return '?';
    };
    auto istMantel = [](const std::string& kenn) { return kenn.rfind("101", 0) == 0; };
    for (const auto& regel : quastor::kLaengenTabelle) {
        if (istMantel(regel.kenn)) {
            EXPECT_EQ(typVon(regel.kenn), 'U') << regel.kenn;
        }
    }
    for (const auto& regel : quastor::kBereichsTabelle) {
        if (istMantel(regel.kenn)) {
            EXPECT_EQ(typVon(regel.kenn), 'U') << regel.kenn;
        }
    }
    for (const char* kenn : quastor::kDatumsTabelle) {
        if (istMantel(kenn)) {
            const char typ = typVon(kenn);
            EXPECT_TRUE(typ == 'D' || typ == 'E') << kenn;
        }
    }
    int mantelGruppen = 0;
    for (const auto& gruppe : quastor::kKreuzTabelle) {
        const auto liste = quastor::Mitglieder(gruppe);
        if (!istMantel(liste.front())) {
            continue;
        }
        ++mantelGruppen;
        for (const std::string& kenn : liste) {
            bool gefunden = false;
            for (const auto& box : quastor::kMantelBoxTabelle) {
                gefunden = gefunden || kenn == box.kenn;
            }
            EXPECT_TRUE(gefunden) << kenn;
        }
    }
    EXPECT_EQ(mantelGruppen, 8);
}

struct DatumsFall {
    char typ;
    const char* text;
    int erwartet;
};

TEST(PruefDatum, DatesOfTheThreeKinds) {
    const DatumsFall faelle[] = {
        {'D', "", 0},
        {'D', "31.02.2000", -16},
        {'D', "29.02.2000", 20000229}, // 2000 is divisible by 400
        {'D', "29.02.1900", -16},      // 1900 is not a leap year
        {'D', "29.02.1996", 19960229},
        {'D', "29.02.1999", -16},
        {'D', "12-05-1999", 19990512}, // separators are not examined
        {'D', "12ä05ß1999", 19990512}, // nor when they are not ASCII
        {'D', "1.1.2000", -12},
        {'D', "01.01.20000", -12},
        {'D', "0a.01.2000", -13},
        {'D', "01.01.1581", -14},
        {'D', "01.01.1582", 15820101},
        {'D', "31.12.2222", 22221231},
        {'D', "01.01.2223", -14},
        {'D', "01.00.2000", -15},
        {'D', "01.13.2000", -15},
        {'D', "00.01.2000", -16},
        {'D', "31.04.2000", -16},
        {'D', "31.12.2000", 20001231},
        {'E', "01011950", 19500101},
        {'E', "0101195", -12},
        {'E', "01.01.50", -13},
        {'E', "3104 2000", -12},
        {'G', "3102", -16}, // the year 2000 is appended
        {'G', "2902", 20000229},
        {'G', "0113", -15},
        {'G', "01-1", -13},
        {'G', "011", -12},
        {'N', "01.01.2000", -11},
        {'C', "x", -11},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(Plausi_isDate(fall.typ, fall.text), fall.erwartet) << fall.typ << " " << fall.text;
    }
}

TEST(PruefMeldungen, EveryCodeHasItsTextAndOthersTheNumberedOne) {
    EXPECT_EQ(quastor::AnzahlMeldungen(), 21u);
    EXPECT_EQ(quastor::Plausi_MeldungsText(-1), "Interner Fehler!\nFalsches Feld-Format in <Plausi_check>!");
    EXPECT_EQ(quastor::Plausi_MeldungsText(-14),
              "Datumsfehler!\nDas Jahr muß zwischen 1582 und 2222 liegen!");
    EXPECT_EQ(quastor::Plausi_MeldungsText(-23),
              "Fehler im Datumsbereich!\nUngültiger Bereich! Der von-Wert ist größer als der bis-Wert!");
    EXPECT_EQ(quastor::Plausi_MeldungsText(-35), "Eingabe-Fehler!\nEs werden max. 4 Verträge unterstützt!");
    EXPECT_EQ(quastor::Plausi_MeldungsText(-52),
              "Eingabe-Fehler!\nGeben Sie bitte einen 7-stelligen Institutsschlüssel ein!");
    EXPECT_EQ(quastor::Plausi_MeldungsText(-70),
              "Interner Fehler!\nDie Funktion <FindBoxNummerByKenn> hat einen "
              "nicht positiven Wert zurück gegeben!");
    EXPECT_EQ(quastor::Plausi_MeldungsText(-40), "Interner Fehler!\nFehler-Nummer: -40");
    EXPECT_EQ(quastor::Plausi_MeldungsText(-2), "Interner Fehler!\nFehler-Nummer: -2");
}

TEST(PruefRegister, SlotsHoldIdsAsNumbersAndClearTogether) {
    quastor::Plausi_MerkeFeld(0, "4050440401"); // above 2^31: still one slot
    quastor::Plausi_MerkeFeld(9, "1010020101");
    quastor::Plausi_MerkeFeld(10, "1010030101"); // no such slot
    quastor::Plausi_MerkeFeld(1, "10100x0101");  // not a number: empty slot
    EXPECT_EQ(quastor::RegisterText(quastor::Fehlerliste[0]), "4050440401");
    EXPECT_EQ(quastor::RegisterText(quastor::Fehlerliste[9]), "1010020101");
    EXPECT_EQ(quastor::RegisterText(quastor::Fehlerliste[1]), "0");
    quastor::Plausi_MerkeKreuz(2, "1010120101");
    EXPECT_EQ(quastor::Kreuzliste[2], 1010120101u);
    quastor::Plausi_MerkeFeld(-1, "");
    quastor::Plausi_MerkeKreuz(-3, "");
    EXPECT_EQ(quastor::Fehlerliste, quastor::PruefRegister{});
    EXPECT_EQ(quastor::Kreuzliste, quastor::PruefRegister{});
}

} // namespace
