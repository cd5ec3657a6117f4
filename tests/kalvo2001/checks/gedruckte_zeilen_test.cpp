#include "kalvo2001/checks/gedruckte_zeilen.h"
#include "kalvo2001/data/define.h"

#include <gtest/gtest.h>

namespace kalvo {
namespace {

TEST(GedruckteZeilen, TheLineAMessageNames) {
    const std::pair<const char*, const char*> faelle[] = {
        {"Anlage V, Zeile 40: Wert vor dem Komma fehlt!", "Zeile 40"},
        {"Anlage SO (Ehefrau), Zeile 31: 1. Eintrag fehlt!", "Zeile 31"},
        {"Wenigstens eines der Felder in den Zeilen 29 und 30 im Mantelbogen muss angekreuzt werden!",
         "Zeilen 29/30"},
        {"Anlage FW, Seite 2: Mindestens ein Feld muss ausgefüllt werden!", ""},
        {"Name der Ehefrau fehlt!", ""},
        {"Zeile : ohne Nummer", ""},
        {"in den Zeilen 29 oder so", ""},
    };
    for (const auto& [meldung, zeile] : faelle) {
        EXPECT_EQ(ZeileAusMeldung(meldung), zeile) << meldung;
    }
}

// The printed lines come from the checks' messages, whatever the line code of the id says.
TEST(GedruckteZeilen, FieldsWhoseLineTheChecksName) {
    struct Fall {
        int formular;
        const char* feldId;
        const char* zeile;
    };
    const Fall faelle[] = {
        {kMantelbogen, "1010310101", "Zeilen 29/30"}, // whole-declaration check
        {kMantelbogen, "1010320301", "Zeilen 31/32"},
        {kMantelbogen, "1010790112", "Zeile 78"}, // area check, code 079
        {kMantelbogen, "1011000201", "Zeile 100"},
        {kAnlageV, "1070030101", "Zeile 4"},
        {kAnlageV, "1070340411", "Zeile 40"},
        {kAnlageV, "1070340412", "Zeile 40"},
        {kAnlageKAP, "1030080911", "Zeile 8"}, // one line code, two printed lines
        {kAnlageKAP, "1030080511", "Zeile 9"},
        {kAnlageKAP, "1030240112", "Zeile 52"},
        {kAnlageSO, "1030611101", "Zeile 31"},
        {kAnlageSOEhefrau, "5030611201", "Zeile 31"},
        {kAnlageNEhefrau, "5020180112", "Zeile 19"},
        {kAnlageFW, "1040010101", "Zeile 1"},
        {kAnlageFW, "1040522312", "Zeile 52"},
        // No check names these lines, or the field is not on that form.
        {kMantelbogen, "1010020101", ""},
        {kAnlageV, "1070340101", ""},
        {kAnlageKAP, "1030611101", ""},
        {kAnlageSO, "5030611201", ""},
        {kAnlageKinder, "1050070101", ""},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(GedruckteZeile(fall.formular, fall.feldId), fall.zeile)
            << fall.formular << " " << fall.feldId;
    }
}

} // namespace
} // namespace kalvo
