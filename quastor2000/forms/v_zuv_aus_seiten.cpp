// The two pages of the Anlage AUS, as tables walked in the printed form's drawing order: the base
// areas, the check-box squares, the arrow heads, the rules, the areas laid on top, the late rules,
// the texts and the numbers.
#include "quastor2000/engine/drawproc.h"
#include "quastor2000/forms/formulare.h"
#include "quastor2000/forms/v_zuv_aus.h"

#include <initializer_list>
#include <span>

namespace quastor {

namespace {

// Picks the pass of ZeichneSeite in which an area is painted. A Basis area comes before the
// ordinary rules, so they show on it; an Oben area comes after them and covers whatever part of an
// ordinary rule lies inside it. A rule that has to show on an Oben area must therefore be marked
// late, as the row lines of the code column on page 1 are.
enum Schicht { Basis, Oben };

// A rectangle: fill, outline, width code, x from–to, y from–to, and whether it lies on top.
struct Flaeche {
    // Fill, outline and width codes go to Draw_Rechteck unchanged; nothing here checks their
    // range.
    int fuellung;
    int rahmen;
    int breite;
    // The tables give both x values first and then both y values, while Draw_Rechteck takes corner
    // by corner: x1, y1, x2, y2. The rows are filled by position and all these fields are int, so
    // a changed field order would still compile and draw wrong rectangles.
    int x1;
    int x2;
    int y1;
    int y2;
    Schicht schicht;
};

// A check-box square of side 508 standing on (x, y), white.
struct Quadrat {
    // With the side of 508, the square at x 725 on page 2 reaches to 1233, and its label in
    // kTexte2 starts at 1325. Square and label are separate table rows, so moving one means moving
    // the other by hand.
    int x;
    int y;
};

// An arrow head that ends a horizontal rule. Head and rule are not linked in the data; they meet
// only because their coordinates agree.
struct Pfeil {
    int x;
    int y;
    // A plain code for Draw_Dreieck, not a value of the enum Richtung that the rules use.
    int richtung;
    int groesse;
    int farbe;
};

// Decides how a Regel reads its numbers: for Waagerecht `von` and `bis` are x values and `orte`
// are y values, for Senkrecht it is the other way round.
enum Richtung { Waagerecht, Senkrecht };
// Lets a table row end in a readable word instead of a bare true. Inside Regel the member of the
// same name hides this constant, but the tables stand outside the struct and so find the constant.
constexpr bool spaet = true;

// Lines of one colour and width: horizontal from x `von` to `bis` at each y of `orte`, or
// vertical from y `von` to `bis` at each x; late ones are drawn over the top areas.
struct Regel {
    // Colour and width are codes handed to Draw_Linie as they are. All lines of one row share
    // them, so a line in another colour or width needs a row of its own.
    int farbe;
    int breite;
    Richtung richtung;
    int von;
    int bis;
    // An initializer_list only refers to its values and does not own them. For the constant tables
    // at namespace scope the values live as long as the table. Assigning a braced list to this
    // field at run time would leave it pointing at values that are gone after the statement.
    std::initializer_list<int> orte;
    // Rows that stop after `orte` get false and are drawn before the top areas.
    bool spaet = false;
};

// How a text is drawn. The paired kinds draw the second text behind the first: in the same line
// (`FettNormal`: bold then normal) or moved down to the same base line (`ZweiTexte`). `Person`
// draws the first text on the taxpayer's copy and the second on the wife's; `Verlag` the
// publisher line, right-aligned.
enum Art { Text, Zentriert, Rechts, Weiss, Gruen, ZentriertGruen, FettNormal, ZweiTexte, Person, Verlag };

// One text entry. The rows are filled by position with y before x, the reverse of Quadrat, Pfeil
// and the drawing calls. Both are int, so a swapped pair compiles and merely puts the text in the
// wrong place. The defaults let a single text stop after `text`, and let a Verlag row stop after
// the size.
struct Schrift {
    int y;
    // What x means depends on `art`: the start of the text, its centre or its right end. A centred
    // text takes the middle of its column: the first "DM" on page 1 belongs to the column from
    // 3985 to 6520, whose middle is 5252.5, entered as 5252.
    int x;
    Art art;
    // 'F' is bold and 'N' normal, as the FettNormal rows show, which pair the two in that order.
    char stil;
    // In points, and a double because the form uses half sizes such as 5.5, 6.5 and 9.5.
    double groesse;
    const char* text = "";
    // The second style is read for ZweiTexte only, the second size for ZweiTexte and FettNormal. A
    // Person row must still fill in both, because `text2` can be reached by position only after
    // them, but it draws either text with the first style and size.
    char stil2 = 'N';
    double groesse2 = 0;
    const char* text2 = "";
};

// Line numbers `von`..`bis` in normal 8 pt, the first at (x, y), each next 820 lower.
struct Zeilennummern {
    // Both ends are included, so a run prints bis - von + 1 numbers. The run 1 to 9 from y 3690
    // puts the 9 at 3690 + 8 * 820 = 10250.
    int von;
    int bis;
    int x;
    int y;
};

// A single printed number, kept as an int and drawn by the number functions instead of the text
// functions. As in Schrift, y stands before x.
struct Zahl {
    int y;
    int x;
    char stil;
    double groesse;
    // Chooses between Draw_ZahlGruen and Draw_Zahl. On page 1 all entries are green; page 2 mixes
    // green numbers with plain row numbers.
    bool gruen;
    int zahl;
};

// The tables of one page, as views that own nothing. They refer to constant arrays that last for
// the whole run, so a Seite may be built as a temporary for one call. The member order is the
// order in which the page functions list their tables; since each table has its own element type,
// two exchanged tables do not compile. An empty span just draws nothing.
struct Seite {
    std::span<const Flaeche> flaechen;
    std::span<const Quadrat> quadrate;
    std::span<const Pfeil> pfeile;
    std::span<const Regel> regeln;
    std::span<const Schrift> texte;
    std::span<const Zeilennummern> zeilennummern;
    std::span<const Zahl> zahlen;
};

// Called twice with the same table, once for each layer. Within a layer the table order decides
// what covers what, so a large area has to stand before the smaller ones lying on it. On page 1,
// area 23 lies wholly inside area 22 and would disappear under it if the two changed places.
void ZeichneFlaechen(platform::Canvas& dc, std::span<const Flaeche> flaechen, Schicht schicht) {
    for (const Flaeche& f : flaechen) {
        if (f.schicht == schicht) {
            Draw_Rechteck(dc, f.fuellung, f.rahmen, f.breite, f.x1, f.y1, f.x2, f.y2);
        }
    }
}

// Also called twice with the same table. Each rule belongs to exactly one of the two calls, so
// none is drawn twice or left out.
void ZeichneRegeln(platform::Canvas& dc, std::span<const Regel> regeln, bool spaete) {
    for (const Regel& r : regeln) {
        if (r.spaet != spaete) {
            continue;
        }
        // One row gives one line per entry of `orte`. The page 1 row from 1450 to 14125 at {5740,
        // 13120} becomes a line at y 5740 and another at y 13120, both with the same ends.
        for (const int ort : r.orte) {
            if (r.richtung == Waagerecht) {
                Draw_Linie(dc, r.farbe, r.breite, r.von, ort, r.bis, ort);
            } else {
                // For a vertical rule the list entry is the x of both ends. The row from 4100 to
                // 10660 at 3985 runs from (3985, 4100) to (3985, 10660).
                Draw_Linie(dc, r.farbe, r.breite, ort, r.von, ort, r.bis);
            }
        }
    }
}

// Turns the kind of a text into the matching drawing call. `person` matters only for the Person
// kind; the others ignore it.
void ZeichneText(platform::Canvas& dc, const Schrift& s, char person) {
    // There is no default branch, so a kind added to Art without a case here would draw nothing
    // and report no error at run time.
    switch (s.art) {
    case Text:
        Draw_Text(dc, s.x, s.y, s.stil, s.groesse, s.text);
        break;
    case Zentriert:
        Draw_TextZentriert(dc, s.x, s.y, s.stil, s.groesse, s.text);
        break;
    case Rechts:
        Draw_TextRechts(dc, s.x, s.y, s.stil, s.groesse, s.text);
        break;
    // White text needs a filled area behind it. Each white heading of both pages starts on an area
    // with fill code 1: "Kapitalvermögen" at (1550, 5740) lies on area 6, from 1450 to 3985 and
    // from 5740 to 6150. Move a heading and its area together.
    case Weiss:
        Draw_TextWeiss(dc, s.x, s.y, s.stil, s.groesse, s.text);
        break;
    case Gruen:
        Draw_TextGruen(dc, s.x, s.y, s.stil, s.groesse, s.text);
        break;
    case ZentriertGruen:
        Draw_TextZentriertGruen(dc, s.x, s.y, s.stil, s.groesse, s.text);
        break;
    // The styles of the row are not passed on, since this call implies bold and then normal. Other
    // letters in the table would change nothing. Both sizes come before both texts in the argument
    // list.
    case FettNormal:
        Draw_TextFettNormal(dc, s.x, s.y, s.groesse, s.groesse2, s.text, s.text2);
        break;
    // Unlike FettNormal this passes both styles, so the pair may also be bold with bold, as in the
    // heading at y 3280 of page 1 with sizes 10 and 8.
    case ZweiTexte:
        Draw_ZweiTexte(dc, s.x, s.y, s.stil, s.groesse, s.stil2, s.groesse2, s.text, s.text2);
        break;
    // Only 'F' selects the second text; every other value, 'M' and 0 included, gives the first.
    case Person:
        Draw_Text(dc, s.x, s.y, s.stil, s.groesse, person == 'F' ? s.text2 : s.text);
        break;
    // The wording comes from Verlagszeile() when the page is drawn, so the row carries no text and
    // anything entered there would be ignored. Its x of 19195 is the right end of the line, just
    // inside the page area's edge at 19200.
    case Verlag:
        Draw_TextRechts(dc, s.x, s.y, s.stil, s.groesse, Verlagszeile());
        break;
    }
}

// Paints one page from back to front, and the order of the steps is what makes the result right,
// because each step may cover the ones before it. Both pages go through this function, so a change
// of order here affects both.
void ZeichneSeite(platform::Canvas& dc, const Seite& seite, char person) {
    ZeichneFlaechen(dc, seite.flaechen, Basis);
    // The squares come before all rules. The three standing at y 27060 on page 2 therefore have
    // the late closing rule at 27060 drawn over their lower edge.
    for (const Quadrat& q : seite.quadrate) {
        Draw_Kaestchen(dc, 0, q.x, q.y);
    }
    for (const Pfeil& p : seite.pfeile) {
        Draw_Dreieck(dc, p.x, p.y, p.richtung, p.groesse, p.farbe);
    }
    ZeichneRegeln(dc, seite.regeln, false);
    // Has to stand between the two rule passes. On page 1, area 24 covers x 5253 to 6520 and y
    // 4100 to 4700, and the late rule at x 5887 from 4400 to 4700 divides it. Drawn before the
    // area, that rule would be lost.
    ZeichneFlaechen(dc, seite.flaechen, Oben);
    ZeichneRegeln(dc, seite.regeln, true);
    // Texts and numbers follow after all areas and rules, so no fill can cover them.
    for (const Schrift& s : seite.texte) {
        ZeichneText(dc, s, person);
    }
    for (const Zeilennummern& z : seite.zeilennummern) {
        for (int n = z.von; n <= z.bis; ++n) {
            // 820 is the height of one form line, and the tables place their horizontal rules on
            // the same step. The offset counts from the start of the run and not from 1: in the
            // run 10 to 29 from y 11070, number 12 stands at 11070 + 820 * 2 = 12710.
            Draw_Zahl(dc, z.x, z.y + 820 * (n - z.von), 'N', 8, n);
        }
    }
    for (const Zahl& z : seite.zahlen) {
        if (z.gruen) {
            Draw_ZahlGruen(dc, z.x, z.y, z.stil, z.groesse, z.zahl);
        } else {
            Draw_Zahl(dc, z.x, z.y, z.stil, z.groesse, z.zahl);
        }
    }
}

// Page 1: the header, four states side by side, lump-sum taxation, additions under the AStG and
// French dividends, the tax office's code column at the right, and the footer.

// fill, outline, width code, x from–to, y from–to, layer
const Flaeche kFlaechen1[] = {
    {2, 0, 0, 725, 19200, -273, 27060, Basis},    // 1
    {0, 1, 1, 1450, 8555, 0, 2460, Basis},        // 2
    {0, 0, 0, 16460, 19200, -300, 1000, Basis},   // 3
    {0, 0, 0, 3985, 14125, 4100, 8200, Basis},    // 4
    {0, 1, 4, 3985, 14125, 8200, 10660, Basis},   // 5
    {1, 1, 0, 1450, 3985, 5740, 6150, Basis},     // 6
    {0, 1, 4, 14125, 16660, 11480, 13120, Basis}, // 7
    {0, 0, 0, 3985, 14125, 13120, 15580, Basis},  // 8
    {0, 1, 4, 3985, 14125, 15580, 17220, Basis},  // 9
    {0, 0, 4, 3985, 14125, 18040, 19680, Basis},  // 10
    {0, 0, 0, 14125, 16660, 18040, 18860, Oben},  // 11
    {1, 1, 0, 1450, 2750, 13120, 13530, Basis},   // 12
    {1, 1, 0, 1450, 3550, 13530, 13940, Basis},   // 13
    {1, 1, 0, 1450, 3985, 17220, 18040, Oben},    // 14
    {0, 1, 4, 14125, 16660, 22140, 22960, Basis}, // 15
    {0, 0, 0, 1450, 14125, 23780, 24600, Basis},  // 16
    {0, 1, 4, 14125, 16660, 23780, 27060, Basis}, // 17
    {1, 1, 0, 1450, 9950, 22140, 22550, Basis},   // 18
    {1, 1, 0, 1450, 9350, 22960, 23370, Basis},   // 19
    {1, 1, 0, 1450, 8050, 25420, 25830, Basis},   // 20
    {2, 1, 1, 725, 1450, 3280, 27060, Oben},      // 21
    {3, 0, 0, 16460, 19200, 1000, 3280, Oben},    // 22
    {3, 4, 4, 16460, 18360, 2460, 3280, Oben},    // 23
    {3, 4, 4, 5253, 6520, 4100, 4700, Oben},      // 24
    {3, 4, 4, 7788, 9055, 4100, 4700, Oben},      // 25
    {3, 4, 4, 10323, 11590, 4100, 4700, Oben},    // 26
    {3, 4, 4, 12858, 14125, 4100, 4700, Oben},    // 27
    {3, 4, 4, 16660, 19200, 4100, 27060, Oben},   // 28
};
// The heads at the right end of the two rules from x 4385 to 13725 at y 12100 and 12870. Each y is
// 100 less than that of its rule, half the size of 200, so a shifted rule needs its head shifted
// by the same amount.
const Pfeil kPfeile1[] = {
    {13725, 12000, 1, 200, 1},
    {13725, 12770, 1, 200, 1},
};

// colour, width code, direction, from, to, at
const Regel kRegeln1[] = {
    {1, 1, Waagerecht, 1450, 8555, {1640}},
    {1, 2, Waagerecht, 1450, 16660, {4100, 20500, 22140, 22960, 25420}},
    {1, 2, Waagerecht, 1450, 14125, {5740, 13120}},
    {1, 2, Waagerecht, 1450, 3985, {8200, 10660, 15580}},
    {1, 1, Waagerecht, 1450, 14125, {9020, 16400}},
    {1, 1, Waagerecht, 1750, 14125, {9840}},
    {1, 4, Waagerecht, 3985, 16660, {18040}},
    {1, 4, Waagerecht, 3985, 14125, {19680}},
    {1, 3, Waagerecht, 4385, 13725, {12100, 12870}},
    {1, 1, Waagerecht, 1450, 3985, {12300, 19680}},
    {1, 1, Waagerecht, 14125, 16660, {12300}},
    {1, 1, Waagerecht, 1450, 14125, {18860}, spaet},
    {1, 4, Waagerecht, 14125, 16660, {18040, 18860}, spaet},
    {1, 1, Waagerecht, 1450, 16660, {24600, 26240}},
    {1, 2, Waagerecht, 725, 16660, {3280}, spaet},
    {1, 2, Waagerecht, 725, 14125, {27060}, spaet},
    // clang-format off
    {4, 1, Waagerecht, 16660, 19200, // the rows of the code column
     {4870, 5460, 6050, 6640, 7230, 7820, 8600, 9190, 9780, 10370, 10960, 11550, 12330,
      12920, 13510, 14100, 14690, 15280, 15870, 16460, 17050, 17640, 18230, 18820, 19410, 20000,
      20590, 21180, 21770, 22360, 22950, 23540, 24130, 24720, 25310, 25900, 26490},
     spaet},
    // clang-format on
    {4, 2, Waagerecht, 16660, 19200, {7830, 11530, 15280}, spaet},
    {4, 1, Waagerecht, 16660, 19200, {27080}},
    {1, 1, Senkrecht, 4100, 10660, {3985, 6520, 9055, 11590, 14125}},
    {1, 4, Senkrecht, 18040, 19680, {3985}},
    {1, 4, Senkrecht, 18860, 19680, {14125}},
    {1, 1, Senkrecht, 10660, 17220, {3985}, spaet},
    {1, 1, Senkrecht, 10660, 18860, {14125}, spaet},
    {1, 1, Senkrecht, 13120, 19680, {6520, 9055, 11590}},
    {1, 1, Senkrecht, 24108, 24600, {9055}},
    {1, 2, Senkrecht, 3280, 27060, {725}, spaet},
    {1, 2, Senkrecht, 3280, 4100, {19200}},
    {4, 1, Senkrecht, 2460, 3280, {17460}, spaet},
    {4, 1, Senkrecht, 2780, 3280, {17960}, spaet},
    {4, 1, Senkrecht, 4400, 4700, {5887, 8422, 10957, 13492}, spaet},
    {4, 1, Senkrecht, 4470, 4870, {17260, 17760}, spaet},
    {4, 1, Senkrecht, 5060, 5460, {17260}, spaet},
    {4, 1, Senkrecht, 5650, 6050, {17260}, spaet},
    {4, 1, Senkrecht, 6240, 6640, {17260}, spaet},
    {4, 1, Senkrecht, 6830, 7230, {17260}, spaet},
    {4, 1, Senkrecht, 7420, 7820, {17260}, spaet},
    {4, 1, Senkrecht, 8200, 8600, {17260, 17760}, spaet},
    {4, 1, Senkrecht, 8790, 9190, {17260}, spaet},
    {4, 1, Senkrecht, 9380, 9780, {17260}, spaet},
    {4, 1, Senkrecht, 9970, 10370, {17260}, spaet},
    {4, 1, Senkrecht, 10560, 10960, {17260}, spaet},
    {4, 1, Senkrecht, 11150, 11550, {17260}, spaet},
    {4, 1, Senkrecht, 11930, 12330, {17260, 17760}, spaet},
    {4, 1, Senkrecht, 12520, 12920, {17260}, spaet},
    {4, 1, Senkrecht, 13110, 13510, {17260}, spaet},
    {4, 1, Senkrecht, 13700, 14100, {17260}, spaet},
    {4, 1, Senkrecht, 14290, 14690, {17260}, spaet},
    {4, 1, Senkrecht, 14880, 15280, {17260}, spaet},
    {4, 1, Senkrecht, 15470, 15870, {17260}, spaet},
    {4, 1, Senkrecht, 16060, 16460, {17260}, spaet},
    {4, 1, Senkrecht, 16650, 17050, {17260}, spaet},
    {4, 1, Senkrecht, 17240, 17640, {17260}, spaet},
    {4, 1, Senkrecht, 17830, 18230, {17260}, spaet},
    {4, 1, Senkrecht, 18420, 18820, {17260}, spaet},
    {4, 1, Senkrecht, 19010, 19410, {17260}, spaet},
    {4, 1, Senkrecht, 19600, 20000, {17260}, spaet},
    {4, 1, Senkrecht, 20190, 20590, {17260}, spaet},
    {4, 1, Senkrecht, 20780, 21180, {17260}, spaet},
    {4, 1, Senkrecht, 21370, 21770, {17260}, spaet},
    {4, 1, Senkrecht, 21960, 22360, {17260}, spaet},
    {4, 1, Senkrecht, 22550, 22950, {17260}, spaet},
    {4, 1, Senkrecht, 23140, 23540, {17260}, spaet},
    {4, 1, Senkrecht, 23730, 24130, {17260}, spaet},
    {4, 1, Senkrecht, 24320, 24720, {17260}, spaet},
    {4, 1, Senkrecht, 24910, 25310, {17260}, spaet},
    {4, 1, Senkrecht, 25500, 25900, {17260}, spaet},
    {4, 1, Senkrecht, 26090, 26490, {17260}, spaet},
    {4, 1, Senkrecht, 26680, 27080, {17260}, spaet},
};

// y, x, kind, style, size, text (and the second text of a pair)
const Schrift kTexte1[] = {
    {0, 1650, Person, 'N', 8, "Name und Vorname (Steuerpflichtige Person)", 'N', 8,
     "Name und Vorname (Ehefrau)"},
    {1640, 1650, Text, 'N', 8, "Steuernummer"},
    {200, 9055, Text, 'F', 16, "Anlage AUS"},
    {1240, 9055, Text, 'F', 9, "zur Einkommensteuererklärung"},
    {1740, 9055, Text, 'N', 8, "Jeder Ehegatte mit ausländischen Einkünften"},
    {2060, 9055, Text, 'N', 8, "hat eine eigene Anlage AUS abzugeben."},
    {2560, 9055, Text, 'F', 11, "Ausländische Einkünfte und Steuern"},
    {-400, 16700, Text, 'F', 30, "2000"},
    {5740, 1550, Weiss, 'F', 8, "Kapitalvermögen"},
    {3280, 1650, ZweiTexte, 'F', 10, "Steuerpflichtige ausländische Einkünfte, ", 'F', 8,
     "die in den Anlagen GSE, KAP, SO, L und / oder V enthalten sind"},
    {3700, 1650, Text, 'F', 8, "– Anrechnung und Abzug ausländischer Steuern –"},
    {4150, 4185, Text, 'N', 8, "1."},
    {4150, 6720, Text, 'N', 8, "2."},
    {4150, 9255, Text, 'N', 8, "3."},
    {4150, 11790, Text, 'N', 8, "4."},
    {4150, 4485, Text, 'N', 8, "Staat"},
    {5790, 4185, Text, 'N', 8, "Einkunftsquellen"},
    {8250, 5252, Zentriert, 'N', 7, "DM"},
    {4150, 7020, Text, 'N', 8, "Staat"},
    {5790, 6720, Text, 'N', 8, "Einkunftsquellen"},
    {8250, 7787, Zentriert, 'N', 7, "DM"},
    {4150, 9555, Text, 'N', 8, "Staat"},
    {5790, 9255, Text, 'N', 8, "Einkunftsquellen"},
    {8250, 10322, Zentriert, 'N', 7, "DM"},
    {4150, 12090, Text, 'N', 8, "Staat"},
    {5790, 11790, Text, 'N', 8, "Einkunftsquellen"},
    {8250, 12857, Zentriert, 'N', 7, "DM"},
    {5340, 1650, Text, 'N', 8, "aus"},
    {4100, 14325, Text, 'N', 8, "Inländisches"},
    {4400, 14325, Text, 'N', 8, "Sondervermögen"},
    {4700, 14325, Text, 'N', 8, "(z. B. inländische"},
    {5000, 14325, Text, 'N', 8, "Investmentfonds)"},
    {5300, 14325, Text, 'N', 8, "mit allen Einkünf-"},
    {5600, 14325, Text, 'N', 8, "ten aus auslän-"},
    {5900, 14325, Text, 'N', 8, "dischen Quellen"},
    {6260, 1650, Text, 'N', 5.5, "(einschließlich"},
    {6510, 1650, Text, 'N', 5.5, "der Einkünfte nach"},
    {6760, 1650, Text, 'N', 5.5, "§ 10 Abs. 6 AStG)"},
    {8200, 1650, FettNormal, 'F', 7, "Einnahmen", 'N', 6, " (aus"},
    {8500, 1650, Text, 'N', 6, "Zeile 20 der Anl. KAP,"},
    {8750, 1650, Text, 'N', 6, "getrennt nach Staaten)"},
    {9020, 1650, Text, 'F', 7, "Werbungskosten"},
    {9270, 1750, Text, 'N', 6, "ohne ausl. Steuern"},
    {9570, 1750, Text, 'N', 6, "lt. Zeile 9"},
    {9890, 1750, Text, 'N', 6, "Abzuziehende aus-"},
    {10140, 1750, Text, 'N', 6, "ländische Steuern"},
    {10390, 1750, Text, 'N', 6, "n. § 34 c Abs. 2 EStG"},
    {13120, 1550, Weiss, 'F', 8, "anderen"},
    {13530, 1550, Weiss, 'F', 8, "Einkunftsarten"},
    {17220, 1550, Weiss, 'F', 8, "Anzurechnende"},
    {17620, 1550, Weiss, 'F', 8, "ausländ. Steuern"},
    {10710, 1650, FettNormal, 'F', 7, "Einnahmen", 'N', 6, " aus"},
    {11010, 1650, Text, 'N', 6, "allen inländischen"},
    {11260, 1650, Text, 'N', 6, "Sondervermögen"},
    {11510, 1650, Text, 'N', 6, "(z. B. Investmentfonds),"},
    {11760, 1650, Text, 'N', 6, "die aus ausländischen"},
    {12010, 1650, Text, 'N', 6, "Quellen stammen"},
    {12300, 1650, FettNormal, 'F', 6, "Werbungskosten", 'N', 5, " zu"},
    {12600, 1650, Text, 'N', 5.5, "Zeile 11 (ggf. einschl. ab-"},
    {12850, 1650, Text, 'N', 5.5, "zuziehend. ausl. Steuern)"},
    {11530, 15392, Zentriert, 'N', 7, "DM"},
    {13170, 4185, Text, 'N', 8, "Einkunftsquellen"},
    {15680, 5252, Zentriert, 'N', 7, "DM"},
    {13170, 6720, Text, 'N', 8, "Einkunftsquellen"},
    {15680, 7787, Zentriert, 'N', 7, "DM"},
    {13170, 9255, Text, 'N', 8, "Einkunftsquellen"},
    {15680, 10322, Zentriert, 'N', 7, "DM"},
    {13170, 11790, Text, 'N', 8, "Einkunftsquellen"},
    {15680, 12857, Zentriert, 'N', 7, "DM"},
    {18140, 5252, Zentriert, 'N', 7, "DM"},
    {18140, 7787, Zentriert, 'N', 7, "DM"},
    {18140, 10322, Zentriert, 'N', 7, "DM"},
    {18140, 12857, Zentriert, 'N', 7, "DM"},
    {18140, 15392, Zentriert, 'N', 7, "DM"},
    {14040, 1650, Text, 'N', 5.5, "(einschließl. der Einkünf-"},
    {14290, 1650, Text, 'N', 5.5, "te nach § 20 Abs. 2 AStG)"},
    {14540, 1650, Text, 'N', 5.5, "- bei mehreren"},
    {14790, 1650, Text, 'N', 5.5, "Einkunftsarten:"},
    {15040, 1650, Text, 'N', 5.5, "Einzelangaben bitte auf"},
    {15290, 1650, Text, 'N', 5.5, "besonderem Blatt -"},
    {16000, 1650, Text, 'N', 8, "Einkünfte"},
    {16450, 1650, Text, 'N', 6, "Abgezogene ausländi-"},
    {16700, 1650, Text, 'N', 6, "sche Steuern nach"},
    {16950, 1650, Text, 'N', 6, "§ 34 c Abs. 2 EStG"},
    {18140, 1650, Text, 'N', 5.5, "(für alle Einkunftsarten)"},
    {18460, 1650, Text, 'N', 8, "insgesamt"},
    {18910, 1650, Text, 'N', 6, "In Zeile 19 enthaltene"},
    {19160, 1650, Text, 'N', 6, "fiktive ausländische"},
    {19410, 1650, Text, 'N', 6, "Steuern nach DBA"},
    {19980, 1650, Text, 'N', 8, "Die Eintragungen ab Zeile 24 entfallen bei allen weiteren Anlagen AUS."},
    {22140, 1550, Weiss, 'F', 8, "Pauschal zu besteuernde Einkünfte i.S.d. § 34 c Abs. 5 EStG"},
    {22960, 1550, Weiss, 'F', 8, "Hinzurechnungsbesteuerung nach den §§ 7 bis 14 AStG"},
    {25420, 1550, Weiss, 'F', 8, "Dividendenbesteuerung nach DBA-Frankreich"},
    {22560, 1650, Text, 'N', 8,
     "In den Zeilen 13 bis 16 nicht enthaltene Einkünfte, für die die Pauschalierung beantragt wird"},
    {22190, 15392, Zentriert, 'N', 7, "DM"},
    {23010, 9455, Text, 'N', 8, "(in den Anlagen GSE, KAP, L enthalten)"},
    {23380, 1650, Text, 'N', 8, "Anzusetzender Hinzurechnungsbetrag lt. Feststellung des Finanzamts"},
    {23830, 1650, Text, 'N', 8, "Finanzamt, Steuernummer"},
    {23830, 9155, Text, 'N', 8, "Staat"},
    {23830, 15392, Zentriert, 'N', 7, "DM"},
    {25020, 1650, Text, 'N', 8,
     "Auf Antrag nach § 12 Abs. 1, 3 AStG anzurechnende ausländische Steuern lt. Feststellung"},
    {25840, 1650, Text, 'N', 8,
     "Steuerpflichtige französische Dividenden, die in den Anlagen GSE, L und / oder KAP enthalten sind"},
    {25470, 14725, Text, 'N', 5.5, "Bruttodividende"},
    {26340, 1650, Text, 'N', 8,
     "Französische Steuergutschrift (Avoir fiscal) - Art. 20 Abs. 1 b, bb DBA-Frankreich -"},
    {26710, 1650, Text, 'N', 5.5, "lt. beigefügter Bescheinigung der französischen Steuerbehörde"},
    {26290, 14725, Text, 'N', 5.5, "Steuergutschrift"},
    {27160, 725, ZweiTexte, 'F', 10, "Anlage AUS ", 'N', 8, "- Ausländische Einkünfte -"},
    {27260, 6025, Text, 'N', 6, "Aug. 2000"},
    {27160, 19195, Verlag, 'N', 6},
    {3330, 1087, Zentriert, 'N', 6, "Zeile"},
    {2660, 16960, ZentriertGruen, 'F', 14, "99"},
    {2660, 18160, ZentriertGruen, 'F', 14, "9"},
    {2510, 18460, Gruen, 'N', 5, "Stpfl/"},
    {2760, 18460, Gruen, 'N', 5, "Ehem. = 1"},
    {3010, 18460, Gruen, 'N', 5, "Ehefr. = 2"},
    {4150, 17860, Gruen, 'N', 5.5, "5. Staat"},
    {7880, 17860, Gruen, 'N', 5.5, "6. Staat"},
    {11580, 17860, Gruen, 'N', 5.5, "7. Staat"},
};
// The two runs form one unbroken column: 3690 + 9 * 820 = 11070, where the 10 begins. They are
// separate rows because their x differs by 3. The last number, 29, stands at 26650, in the form
// line that ends at the lower edge 27060.
const Zeilennummern kZeilennummern1[] = {
    {1, 9, 966, 3690},
    {10, 29, 963, 11070},
};

// y, x, style, size, green, number
const Zahl kZahlen1[] = {
    {4200, 5353, 'F', 11, true, 31},  {4200, 7888, 'F', 11, true, 34},  {4200, 10423, 'F', 11, true, 37},
    {4200, 12958, 'F', 11, true, 39}, {4470, 16810, 'F', 9, true, 42},  {5060, 16810, 'F', 9, true, 71},
    {5650, 16810, 'F', 9, true, 72},  {6240, 16810, 'F', 9, true, 73},  {6830, 16810, 'F', 9, true, 18},
    {7420, 16810, 'F', 9, true, 19},  {8200, 16810, 'F', 9, true, 44},  {8790, 16810, 'F', 9, true, 74},
    {9380, 16810, 'F', 9, true, 75},  {9970, 16810, 'F', 9, true, 76},  {10560, 16810, 'F', 9, true, 20},
    {11150, 16810, 'F', 9, true, 21}, {11930, 16810, 'F', 9, true, 45}, {12520, 16810, 'F', 9, true, 77},
    {13110, 16810, 'F', 9, true, 78}, {13700, 16810, 'F', 9, true, 79}, {14290, 16810, 'F', 9, true, 22},
    {14880, 16810, 'F', 9, true, 23}, {8250, 4135, 'F', 9, true, 50},   {8250, 6670, 'F', 9, true, 53},
    {8250, 9205, 'F', 9, true, 56},   {8250, 11740, 'F', 9, true, 68},  {9070, 4135, 'F', 9, true, 51},
    {9070, 6670, 'F', 9, true, 54},   {9070, 9205, 'F', 9, true, 57},   {9070, 11740, 'F', 9, true, 69},
    {9890, 4135, 'F', 9, true, 52},   {9890, 6670, 'F', 9, true, 55},   {9890, 9205, 'F', 9, true, 58},
    {9890, 11740, 'F', 9, true, 70},  {11530, 14275, 'F', 9, true, 59}, {12350, 14275, 'F', 9, true, 88},
    {15630, 4135, 'F', 9, true, 10},  {18090, 4135, 'F', 9, true, 11},  {15630, 6670, 'F', 9, true, 12},
    {18090, 6670, 'F', 9, true, 13},  {15630, 9205, 'F', 9, true, 14},  {18090, 9205, 'F', 9, true, 15},
    {15630, 11740, 'F', 9, true, 16}, {18090, 11740, 'F', 9, true, 17}, {18090, 14275, 'F', 9, true, 87},
    {22190, 14275, 'F', 9, true, 38}, {23830, 14275, 'F', 9, true, 40}, {24650, 14275, 'F', 9, true, 41},
    {25470, 14275, 'F', 9, true, 48}, {26290, 14275, 'F', 9, true, 49},
};

// Page 2: negative income under § 2 a EStG, exempt income under § 32 b EStG, exempt negative
// income, and the reports under § 138 of the fiscal code with their boxes; no footer.

const Flaeche kFlaechen2[] = {
    {2, 2, 0, 0, 18500, 820, 27060, Basis},       // 1
    {0, 0, 0, 725, 18500, 3280, 6560, Basis},     // 2
    {1, 1, 0, 725, 12125, 820, 1230, Basis},      // 3
    {0, 0, 0, 725, 13400, 9020, 13120, Basis},    // 4
    {0, 1, 4, 13400, 15965, 9020, 13120, Basis},  // 5
    {0, 1, 4, 13400, 15965, 13940, 15580, Basis}, // 6
    {1, 1, 0, 725, 5625, 8200, 8610, Basis},      // 7
    {1, 1, 0, 725, 11325, 16400, 16810, Basis},   // 8
    {0, 0, 0, 725, 18500, 18860, 22140, Basis},   // 9
    {2, 1, 1, 0, 725, 820, 27060, Oben},          // 10
    {3, 4, 4, 15965, 18500, 7380, 15580, Oben},   // 11
};
// Six squares, as many as kAusBoxen in the header. The first two stand beside the texts at y
// 24200, the third beside the text on holdings that starts at y 25020, and the last three beside
// the texts at y 26340 and 26660.
const Quadrat kQuadrate2[] = {
    {725, 24600}, {10865, 24600}, {725, 25420}, {8330, 27060}, {10865, 27060}, {13400, 27060},
};

// The vertical rules set the columns on which the headings in kTexte2 are centred. Between 5795
// and 8330 the middle is 7062.5, and the heading of column 3 stands at 7062. If a column edge
// moves, the centred texts on both sides of it need new x values. The rows in colour 4 are late
// because they lie on area 11, which belongs to the top layer.
const Regel kRegeln2[] = {
    {1, 1, Waagerecht, 725, 18500, {2980, 3280, 4100, 4920, 5740, 18560, 18860, 19680, 20500, 21320}},
    {1, 2, Waagerecht, 725, 18500, {6560, 16400, 22140}},
    {1, 2, Waagerecht, 725, 15935, {8200, 13120, 15580}},
    {1, 1, Waagerecht, 1125, 15935, {14760}},
    {1, 1, Waagerecht, 725, 15935, {9020, 9840, 10660, 11480, 12300}},
    {1, 2, Waagerecht, 0, 18500, {820, 27060}, spaet},
    {4,
     1,
     Waagerecht,
     15935,
     18500,
     {8200, 9020, 9840, 10660, 11480, 12300, 13120, 13940, 14760, 15580},
     spaet},
    {1, 1, Senkrecht, 2260, 6560, {4527, 5795, 8330, 10865, 12132, 14667}},
    {1, 1, Senkrecht, 2060, 6560, {15935}},
    {1, 1, Senkrecht, 8700, 13120, {5795, 10865}},
    {1, 1, Senkrecht, 8200, 9020, {13400}},
    {1, 1, Senkrecht, 17840, 22140, {5795, 7062, 9597, 12132}},
    {1, 1, Senkrecht, 17640, 22140, {14667, 17202}},
    {1, 2, Senkrecht, 820, 27060, {0}, spaet},
    {1, 2, Senkrecht, 820, 27060, {18500}},
    {4, 1, Senkrecht, 7700, 8200, {16635}, spaet},
    {4, 1, Senkrecht, 8520, 9020, {16635}, spaet},
    {4, 1, Senkrecht, 13440, 13940, {16635}, spaet},
};

// Holds no Person and no Verlag row, which is why this page can be drawn without knowing the
// person. Where a text is split over several literals, the compiler joins them without adding a
// blank, so the blank at the end of a part has to stay.
const Schrift kTexte2[] = {
    {0, 9250, Zentriert, 'N', 8, "- 2 -"},
    {820, 825, Weiss, 'F', 9.5, "Nicht nach DBA steuerfreie negative Einkünfte i.S.d. § 2 a Abs. 1 EStG"},
    {870, 12325, Text, 'N', 8, "zu den Zeilen 2 bis 29"},
    {2210, 2626, Zentriert, 'N', 6.5, "aus dem"},
    {2460, 2626, Zentriert, 'N', 6.5, "Staat"},
    {3030, 2626, Zentriert, 'N', 6, "1"},
    {2160, 5161, Zentriert, 'N', 6.5, "nach"},
    {2410, 5161, Zentriert, 'N', 6.5, "§ 2 a"},
    {2660, 5161, Zentriert, 'N', 6.5, "Abs. 1"},
    {3030, 5161, Zentriert, 'N', 6, "2"},
    {2160, 7062, Zentriert, 'N', 6.5, "noch nicht"},
    {2410, 7062, Zentriert, 'N', 6.5, "verrechnete Verluste"},
    {2660, 7062, Zentriert, 'N', 6.5, "1992 bis 1999"},
    {3030, 7062, Zentriert, 'N', 6, "3"},
    {3330, 7062, Zentriert, 'N', 6.5, "DM"},
    {2160, 9597, Zentriert, 'N', 6.5, "nicht ausgleichsfähige"},
    {2410, 9597, Zentriert, 'N', 6.5, "Verluste/Gewinnmindg."},
    {2660, 9597, Zentriert, 'N', 6.5, "2000"},
    {3030, 9597, Zentriert, 'N', 6, "4"},
    {3330, 9597, Zentriert, 'N', 6.5, "DM"},
    {2160, 11498, Zentriert, 'N', 6.5, "enthalten"},
    {2410, 11498, Zentriert, 'N', 6.5, "in Anlage"},
    {2660, 11498, Zentriert, 'N', 6.5, "u. Zeile"},
    {3030, 11498, Zentriert, 'N', 6, "5"},
    {2160, 13400, Zentriert, 'N', 6.5, "positive"},
    {2410, 13400, Zentriert, 'N', 6.5, "Einkünfte"},
    {2660, 13400, Zentriert, 'N', 6.5, "2000"},
    {3030, 13400, Zentriert, 'N', 6, "6"},
    {3330, 13400, Zentriert, 'N', 6.5, "DM"},
    {2160, 15301, Zentriert, 'N', 6.5, "enthalten"},
    {2410, 15301, Zentriert, 'N', 6.5, "in Anlage"},
    {2660, 15301, Zentriert, 'N', 6.5, "u. Zeile"},
    {3030, 15301, Zentriert, 'N', 6, "7"},
    {2110, 17202, Zentriert, 'N', 6.5, "Summe der"},
    {2410, 17202, Zentriert, 'N', 6.5, "Spalten 3, 4 und 6"},
    {3030, 17202, Zentriert, 'N', 6, "8"},
    {3330, 17202, Zentriert, 'N', 6.5, "DM"},
    {3320, 4627, Text, 'N', 6, "Nr."},
    {3700, 5295, Text, 'N', 6, "EStG"},
    {4140, 4627, Text, 'N', 6, "Nr."},
    {4520, 5295, Text, 'N', 6, "EStG"},
    {4960, 4627, Text, 'N', 6, "Nr."},
    {5340, 5295, Text, 'N', 6, "EStG"},
    {5780, 4627, Text, 'N', 6, "Nr."},
    {6160, 5295, Text, 'N', 6, "EStG"},
    {8200, 925, Weiss, 'F', 9.5, "Einkünfte i. S. d. § 32 b EStG"},
    {7280, 925, Text, 'F', 11, "Nach DBA steuerfreie Einkünfte / Progressionsvorbehalt"},
    {8200, 5725, Text, 'N', 8, "ohne steuerfreien Arbeitslohn lt. Anlage N Zeile 15"},
    {8620, 3260, Zentriert, 'N', 8, "aus dem Staat"},
    {8620, 8330, Zentriert, 'N', 8, "aus der Einkunftsquelle"},
    {8620, 12132, Zentriert, 'N', 8, "Einkunftsart"},
    {8300, 14667, Zentriert, 'N', 8, "Einkünfte"},
    {8620, 14667, Zentriert, 'N', 8, "DM"},
    {13540, 925, Text, 'N', 8, "In den Zeilen 39 bis 43 enthaltene"},
    {14040, 1125, Text, 'N', 8, "Gewinne aus gewerblichen Betriebsstätten, für die die Hinzurechnung"},
    {14360, 1125, Text, 'N', 8,
     "nach § 2 a Abs. 3 Satz 3 und Abs. 4 EStG, § 2 Abs. 1 Satz 3 und Abs. 2 AlG vorzunehmen ist"},
    {15180, 1125, Text, 'N', 8,
     "außerordentliche Einkünfte i.S.d. §§ 34, 34b EStG, soweit nicht in Zeile 45 enthalten"},
    {15730, 925, Text, 'F', 6, "Zu den Zeilen 39 bis 43:"},
    {15680, 3525, Text, 'N', 8,
     "Unter bestimmten Voraussetzungen erfolgt eine Mitteilung über die Höhe der in Deutschland steuerfreien "
     "Einkünfte"},
    {15980, 3525, Text, 'N', 8,
     "an den anderen Staat. Einwendungen gegen eine solche Weitergabe bitte als Anlage beifügen."},
    {16400, 925, Weiss, 'F', 9.5, "Nach DBA steuerfreie negative Einkünfte i.S.d. § 2 a Abs. 1 EStG"},
    {17740, 3260, Zentriert, 'N', 6.5, "aus dem"},
    {17990, 3260, Zentriert, 'N', 6.5, "Staat"},
    {18610, 3260, Zentriert, 'N', 6, "1"},
    {17740, 6428, Zentriert, 'N', 6.5, "nach"},
    {17990, 6428, Zentriert, 'N', 6.5, "§ 2 a"},
    {18240, 6428, Zentriert, 'N', 6.5, "Abs. 1"},
    {18610, 6428, Zentriert, 'N', 6, "2"},
    {17740, 8330, Zentriert, 'N', 6.5, "noch nicht"},
    {17990, 8330, Zentriert, 'N', 6.5, "verrechnete Verluste"},
    {18240, 8330, Zentriert, 'N', 6.5, "1992 bis 1999"},
    {18610, 8330, Zentriert, 'N', 6, "3"},
    {18910, 8330, Zentriert, 'N', 6.5, "DM"},
    {17740, 10865, Zentriert, 'N', 6.5, "nicht ausgleichsfähige"},
    {17990, 10865, Zentriert, 'N', 6.5, "Verluste/Gewinnmindg."},
    {18240, 10865, Zentriert, 'N', 6.5, "2000"},
    {18610, 10865, Zentriert, 'N', 6, "4"},
    {18910, 10865, Zentriert, 'N', 6.5, "DM"},
    {17740, 13400, Zentriert, 'N', 6.5, "positive"},
    {17990, 13400, Zentriert, 'N', 6.5, "Einkünfte"},
    {18240, 13400, Zentriert, 'N', 6.5, "2000"},
    {18610, 13400, Zentriert, 'N', 6, "5"},
    {18910, 13400, Zentriert, 'N', 6.5, "DM"},
    {17740, 15935, Zentriert, 'N', 6.5, "Summe der"},
    {17990, 15935, Zentriert, 'N', 6.5, "Spalten 3, 4 und 5"},
    {18610, 15935, Zentriert, 'N', 6, "6"},
    {18910, 15935, Zentriert, 'N', 6.5, "DM"},
    {17540, 17836, Zentriert, 'N', 5, "positive"},
    {17740, 17836, Zentriert, 'N', 5, "Summe"},
    {17940, 17836, Zentriert, 'N', 5, "lt. Spalte 6"},
    {18140, 17836, Zentriert, 'N', 5, "enthalten"},
    {18340, 17836, Zentriert, 'N', 5, "in Zeile"},
    {18610, 17836, Zentriert, 'N', 6, "7"},
    {18900, 5895, Text, 'N', 6, "Nr."},
    {19280, 6562, Text, 'N', 6, "EStG"},
    {19720, 5895, Text, 'N', 6, "Nr."},
    {20100, 6562, Text, 'N', 6, "EStG"},
    {20540, 5895, Text, 'N', 6, "Nr."},
    {20920, 6562, Text, 'N', 6, "EStG"},
    {21360, 5895, Text, 'N', 6, "Nr."},
    {21740, 6562, Text, 'N', 6, "EStG"},
    {23060, 925, Text, 'F', 10, "Meldungen nach § 138 Abs. 2 der Abgabenordnung"},
    {23680, 925, Text, 'N', 8, "Bis zum Zeitpunkt der Abgabe dieser Steuererklärung habe ich"},
    {24200, 1325, Text, 'N', 8, "Betriebe oder Betriebsstätten im Ausland gegründet oder erworben."},
    {24200, 11465, Text, 'N', 8, "mich an ausländ. Personengesellschaften beteiligt."},
    {25020, 1325, Text, 'N', 8,
     "Beteiligungen an nicht unbeschränkt körperschaftsteuerpflichtigen Körperschaften, "
     "Personenvereinigungen und Vermögensmassen"},
    {25320, 1325, Text, 'N', 8,
     " erworben, mit denen unmittelbar eine Beteiligung von mindestens 10% oder mittelbar eine Beteiligung "
     "von mindestens 25% an deren"},
    {25620, 1325, Text, 'N', 8, " Kapital oder Vermögen erreicht wurde."},
    {26660, 1325, Text, 'N', 8, "Die entsprechenden Meldungen mit Vordruck BfF 2"},
    {26340, 8843, Text, 'N', 8, "wurden bereits"},
    {26660, 8930, Text, 'N', 8, "abgegeben."},
    {26340, 11465, Text, 'N', 8, "sind"},
    {26660, 11465, Text, 'N', 8, "beigefügt."},
    {26340, 14000, Text, 'N', 8, "Ich bitte um Übersendung von"},
    {26660, 14000, Text, 'N', 8, "Vordrucken (BfF 2)."},
    {870, 362, Zentriert, 'N', 6, "Zeile"},
};
const Zeilennummern kZeilennummern2[] = {
    {1, 5, 727, 9070},
    {30, 60, 241, 2050},
};

const Zahl kZahlen2[] = {
    {3330, 727, 'N', 8, false, 1},    {4150, 727, 'N', 8, false, 2},    {4970, 727, 'N', 8, false, 3},
    {5790, 727, 'N', 8, false, 4},    {18910, 727, 'N', 8, false, 1},   {19730, 727, 'N', 8, false, 2},
    {20550, 727, 'N', 8, false, 3},   {21370, 727, 'N', 8, false, 4},   {9070, 16085, 'F', 9, true, 60},
    {9070, 13550, 'F', 9, true, 60},  {9890, 16085, 'F', 9, true, 61},  {9890, 13550, 'F', 9, true, 61},
    {10710, 16085, 'F', 9, true, 62}, {10710, 13550, 'F', 9, true, 62}, {11530, 16085, 'F', 9, true, 63},
    {11530, 13550, 'F', 9, true, 63}, {12350, 16085, 'F', 9, true, 64}, {12350, 13550, 'F', 9, true, 64},
    {13990, 16085, 'F', 9, true, 66}, {13990, 13550, 'F', 9, true, 66}, {14810, 16085, 'F', 9, true, 67},
    {14810, 13550, 'F', 9, true, 67},
};

} // namespace

// `person` reaches a single row, the label of the name box, and everything else on the page is the
// same for both copies. The page has no check boxes, so the place of the squares stays empty.
void Draw_AUS_Seite1(platform::Canvas& dc, char person) {
    ZeichneSeite(dc, {kFlaechen1, {}, kPfeile1, kRegeln1, kTexte1, kZeilennummern1, kZahlen1}, person);
}

// Takes the same parameters as Draw_AUS_Seite1 so that both pages are called alike, although the
// person is not used here.
void Draw_AUS_Seite2(platform::Canvas& dc, char /*person*/) {
    // The 0 stands for no person, and no row of kTexte2 asks for one. If a Person row were added,
    // it would show its first text on the wife's copy too until the real value is passed on. The
    // empty third place is that of the arrow heads.
    ZeichneSeite(dc, {kFlaechen2, kQuadrate2, {}, kRegeln2, kTexte2, kZeilennummern2, kZahlen2}, 0);
}

} // namespace quastor
