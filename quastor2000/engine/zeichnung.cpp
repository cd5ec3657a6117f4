/*
 * Turns rows of tables into drawing calls, one row after the other, so what comes later in a list
 * is drawn over what came before. Apart from `Texte`, where a continuing row starts at the end of
 * the row before, rows do not affect each other. Nothing is kept from one call to the next.
 */
#include "quastor2000/engine/zeichnung.h"

#include "quastor2000/engine/drawproc.h"

#include <algorithm>
#include <cstdlib>

namespace quastor::zeichnung {

void Flaechen(platform::Canvas& dc, std::initializer_list<Flaeche> liste) {
    for (const Flaeche& f : liste) {
        Draw_Rechteck(dc, f.fuellung, f.rahmen, f.breite, f.x1, f.y1, f.x2, f.y2);
    }
}

void Striche(platform::Canvas& dc, std::initializer_list<Strich> liste) {
    for (const Strich& s : liste) {
        Draw_Linie(dc, s.farbe, s.breite, s.x1, s.y1, s.x2, s.y2);
    }
}

void Waagerechte(platform::Canvas& dc, int farbe, int breite, int x1, int x2, std::initializer_list<int> ys) {
    for (const int y : ys) {
        Draw_Linie(dc, farbe, breite, x1, y, x2, y);
    }
}

void Senkrechte(platform::Canvas& dc, int farbe, int breite, int y1, int y2, std::initializer_list<int> xs) {
    for (const int x : xs) {
        Draw_Linie(dc, farbe, breite, x, y1, x, y2);
    }
}

void Texte(platform::Canvas& dc, std::initializer_list<Schrift> liste) {
    // With nothing drawn yet these are zero, so a continuing row needs a row before it to start
    // from.
    int letztesX = 0;
    int letztesY = 0;
    double letzteGroesse = 0;
    for (const Schrift& s : liste) {
        int x = s.x;
        int y = s.y;
        if (s.art == Art::Weiter || s.art == Art::WeiterGruen || s.art == Art::WeiterRot) {
            x = letztesX;
            // Going from 8 to 6 points moves the text 2 × 22 = 44 units down; from 7.5 to 8 it
            // moves 11 up. The cast cuts off fractions.
            y = letztesY + static_cast<int>((letzteGroesse - s.groesse) * 22);
        } else if (s.art == Art::WeiterBei) {
            x = letztesX + s.x;
        }
        switch (s.art) {
        case Art::Text:
        case Art::Weiter:
        case Art::WeiterBei:
            letztesX = Draw_Text(dc, x, y, s.stil, s.groesse, s.text);
            break;
        case Art::Zentriert:
            letztesX = Draw_TextZentriert(dc, x, y, s.stil, s.groesse, s.text);
            break;
        case Art::Rechts:
            letztesX = Draw_TextRechts(dc, x, y, s.stil, s.groesse, s.text);
            break;
        case Art::Gruen:
        case Art::WeiterGruen:
            letztesX = Draw_TextGruen(dc, x, y, s.stil, s.groesse, s.text);
            break;
        case Art::ZentriertGruen:
            letztesX = Draw_TextZentriertGruen(dc, x, y, s.stil, s.groesse, s.text);
            break;
        case Art::Weiss:
            letztesX = Draw_TextWeiss(dc, x, y, s.stil, s.groesse, s.text);
            break;
        case Art::Rot:
        case Art::WeiterRot:
            letztesX = Draw_TextRot(dc, x, y, s.stil, s.groesse, s.text);
            break;
        case Art::Zahl:
            letztesX = Draw_Zahl(dc, x, y, s.stil, s.groesse, std::atoi(s.text));
            break;
        case Art::Quadratmeter:
            letztesX = Draw_Quadratmeter(dc, x, y, s.groesse);
            break;
        }
        // The shifted y is kept, so in a chain of continuing rows each one measures from its
        // direct predecessor.
        letztesY = y;
        letzteGroesse = s.groesse;
    }
}

void Codes(platform::Canvas& dc, std::initializer_list<Code> liste, double groesse) {
    for (const Code& c : liste) {
        Draw_ZahlGruen(dc, c.x, c.y, 'F', groesse, c.zahl);
    }
}

void Kaestchen(platform::Canvas& dc, std::span<const BoxDefinition> boxen, int ersteBox, int endeBox) {
    // The end is exclusive like a page end, so a page's end can be passed as it stands; both
    // limits are also held inside the table.
    for (int n = std::max(ersteBox, 1); n < endeBox && n <= static_cast<int>(boxen.size()); ++n) {
        const BoxDefinition& b = boxen[static_cast<std::size_t>(n) - 1];
        // Size 4 selects the smaller square; another code draws the 508 one.
        if (b.groesse == 4) {
            Draw_KaestchenMittel(dc, 0, b.x, b.y);
        } else {
            Draw_Kaestchen(dc, 0, b.x, b.y);
        }
    }
}

void FeldZellen(platform::Canvas& dc, std::span<const FeldDefinition> felder, int erstesFeld, int endeFeld) {
    for (int n = std::max(erstesFeld, 1); n < endeFeld && n <= static_cast<int>(felder.size()); ++n) {
        const FeldDefinition& f = felder[static_cast<std::size_t>(n) - 1];
        // Rows without an area would give an empty or reversed rectangle.
        if (f.x2 > f.x1 && f.y2 > f.y1) {
            Draw_Rechteck(dc, 0, 0, 0, f.x1, f.y1, f.x2, f.y2);
        }
    }
}

void Balken(platform::Canvas& dc, int x1, int y1, int x2, int y2, const char* titel) {
    Draw_Rechteck(dc, 1, 1, 0, x1, y1, x2, y2);
    Draw_TextWeiss(dc, x1 + 200, y1 + 40, 'F', 9.5, titel);
}

void Kamm(platform::Canvas& dc, int x1, int x2, int y) {
    // The outer edges get no tick: from 1450 to 14150 there are 25 cells and 24 ticks, at 1958 up
    // to 13642.
    for (int x = x1 + 508; x < x2; x += 508) {
        Draw_Linie(dc, 1, 1, x, y - 200, x, y);
    }
}

void Strichel(platform::Canvas& dc, int x, int y, int hoehe, int breite, int farbe) {
    Draw_Linie(dc, farbe, breite, x, y - hoehe, x, y);
}

void Zeilennummern(platform::Canvas& dc, int von, int bis, int ersteZeile, int versatz, int x2, int x3) {
    for (int n = von; n <= bis; ++n) {
        // With `von` 2, `ersteZeile` 7 and `versatz` 410, number 2 lands at 820 × 7 + 410 = 6150
        // and number 27, in row 32, at 26650.
        const int zeile = ersteZeile + (n - von);
        Draw_Zahl(dc, n >= 100 ? x3 : x2, 820 * zeile + versatz, 'N', 8, n);
    }
}

} // namespace quastor::zeichnung
