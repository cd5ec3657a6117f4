#include "kalvo2001/ui/eingabe_regeln.h"

#include "kalvo2001/ui/seitenformulare_daten.h"

#include <gtest/gtest.h>

namespace kalvo {
namespace {

struct Fall {
    const char* name;
    int format;
    const char* text;
    bool annehmbar;
};

TEST(EingabeRegeln, WhatAFieldCanHold) {
    const Fall faelle[] = {
        {"text with umlauts and euro", kEditText, "Müller & Söhne 5 €", true},
        {"text outside Windows-1252", kEditText, "Łódź", false},
        {"text with a line feed", kEditText, "a\nb", false},
        {"memo with a carriage return", kEditMemo, "Zeile\r", false},
        {"memo with a tab", kEditMemo, "a\tb", false},
        {"memo plain", kEditMemo, "Garage, Stellplatz", true},
        {"unsigned digits", kEditUnsigned, "0123", true},
        {"unsigned minus", kEditUnsigned, "-1", false},
        {"unsigned letter", kEditUnsigned, "12a", false},
        {"unsigned blank", kEditUnsigned, "1 2", false},
        {"unsigned empty", kEditUnsigned, "", true},
        {"signed negative", kEditSigned, "-120", true},
        {"signed minus alone", kEditSigned, "-", true},
        {"signed minus inside", kEditSigned, "1-2", false},
        {"signed two minus", kEditSigned, "--1", false},
        {"signed decimal comma", kEditSigned, "1,5", false},
        {"date digits", kEditDatumTTMMJJJJ, "31122001", true},
        {"date with dots", kEditDatumTTMMJJJJ, "31.12.2001", false},
        {"day and month", kEditDatumTTMM, "3112", true},
        {"day and month letter", kEditDatumTTMM, "31a", false},
        {"list text", kEditListe, "römisch- katholisch", true},
        {"arabic-indic digit", kEditUnsigned, "\xd9\xa1", false},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(EingabeAnnehmbar(f.format, f.text), f.annehmbar) << f.name;
    }
}

// A sign without digits is no amount: in a signed field a lone "-" stores as empty; in the whole
// part of an amount pair it is the sign of the hundredths, written "-0" as the calculation writes
// it, and nothing beside empty hundredths.
TEST(EingabeRegeln, ALoneMinusInASignedFieldStoresAsEmpty) {
    EXPECT_EQ(GespeicherterWert(kEditSigned, "-"), "");
    EXPECT_EQ(GespeicherterWert(kEditSigned, "-5"), "-5");
    EXPECT_EQ(GespeicherterWert(kEditText, "-"), "-");
    EXPECT_EQ(GespeicherterWert(kEditMemo, "-"), "-");
    EXPECT_EQ(GanzerTeilDesPaares(kEditSigned, "-", "40"), "-0");
    EXPECT_EQ(GanzerTeilDesPaares(kEditSigned, "-", "05"), "-0");
    EXPECT_EQ(GanzerTeilDesPaares(kEditSigned, "-", "0"), "-0");
    EXPECT_EQ(GanzerTeilDesPaares(kEditSigned, "-", ""), "");
    EXPECT_EQ(GanzerTeilDesPaares(kEditSigned, "-3", "40"), "-3");
    EXPECT_EQ(GanzerTeilDesPaares(kEditText, "-", "40"), "-");
}

TEST(EingabeRegeln, LengthCountsCharacters) {
    EXPECT_TRUE(LaengeAnnehmbar("ÄÖÜ", 3));
    EXPECT_FALSE(LaengeAnnehmbar("ÄÖÜß", 3));
    EXPECT_TRUE(LaengeAnnehmbar(std::string(5000, 'x'), 0));
}

TEST(EingabeRegeln, ListEntries) {
    const auto teile = ListenEintragZerlegen("evangelisch#ev.#02");
    EXPECT_EQ(teile.text, "evangelisch");
    EXPECT_EQ(teile.kurz, "ev.");
    EXPECT_EQ(teile.code, "02");
    EXPECT_EQ(ListenEintragZerlegen("Alter").code, "");
    EXPECT_EQ(ListenEintragZerlegen("a#b#c#d").code, "c#d");
    EXPECT_EQ(ListenAnzeigeText("<leer>##"), "");
}

// A list field's value, in whatever form it is shown: the text of an entry, its short text (as a
// take-over stores it), or nothing beside the stored code.
TEST(EingabeRegeln, AListFieldKnowsItsEntryByTextShortTextOrCode) {
    const std::vector<std::string> items = {"<leer>##", "keine Religion#keine#11", "evangelisch#ev.#02",
                                            "evangelisch- reformiert#ev.-ref.#05", "Alter"};
    struct Fall {
        const char* text;
        const char* code;
        int eintrag;
    };
    const Fall faelle[] = {
        {"evangelisch", "", 2},
        {"evangelisch", "05", 2}, // the text shown decides
        {"keine Religion", "11", 1},
        {"ev.", "02", 2}, // a short text
        {"ev.-ref.", "", 3},
        {"keine", "11", 1},
        {"", "", 0},
        {"", "02", 2}, // nothing shown: the stored code
        {"", "17", -1},
        {"unit.", "16", -1}, // none of the entries
        {"Evangelisch", "02", -1},
        {"Alter", "", 4},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(ListenEintragDesWerts(items, f.text, f.code), f.eintrag) << f.text << " / " << f.code;
    }
}

} // namespace
} // namespace kalvo
