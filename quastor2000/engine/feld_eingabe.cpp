#include "quastor2000/engine/feld_eingabe.h"

#include "platform/core/encoding.h"
#include "quastor2000/engine/dienste.h"
#include "quastor2000/engine/feld_anzeige.h"
#include "quastor2000/engine/globale.h"
#include "quastor2000/engine/option.h"
#include "quastor2000/engine/project.h"
#include "quastor2000/engine/struct_table.h"

#include <algorithm>
#include <vector>

namespace quastor {

namespace {

const char* const kMeldungDatumPunkte =
    "Das von Ihnen eingegebene Zeichen '%s' ist nicht zulässig. \n\nBitte geben Sie das Datum in der Form "
    "TT.MM.JJJJ ein!\n(Beispiel: 01.02.1962 oder 10.03.1972)";
const char* const kMeldungDatum =
    "Das von Ihnen eingegebene Zeichen '%s' ist nicht zulässig. \n\nBitte geben Sie "
    "das Datum in der Form TTMMJJJJ ein!\n(Beispiel: 01021962 oder 10031972)";
const char* const kMeldungTagMonat =
    "Das von Ihnen eingegebene Zeichen '%s' ist nicht zulässig. \n\nBitte geben "
    "Sie das Datum in der Form TTMM ein!\n(Beispiel: 0102 oder 1012)";
const char* const kMeldungZahl =
    "Das von Ihnen eingegebene Zeichen '%s' ist nicht zulässig.\n\nBitte geben Sie "
    "nur ganzzahlige Werte ein!\n(Beispiel: 17, -400 oder 6397)";
const char* const kMeldungZahlOhneVorzeichen = "Das von Ihnen eingegebene Zeichen '%s' ist nicht "
                                               "zulässig.\n\nBitte geben Sie nur ganzzahlige Werte ohne "
                                               "Vorzeichen ein!\n(Beispiel: 17, 400 oder 6397)";

bool IstZiffer(char32_t z) {
    return z >= U'0' && z <= U'9';
}

char TypBuchstabe(const STRUCT_FELD& feld) {
    return feld.Typ.empty() ? '\0' : feld.Typ[0];
}

// A character as UTF-8.
std::string Utf8(char32_t z) {
    std::string s;
    if (z < 0x80) {
        s += static_cast<char>(z);
    } else if (z < 0x800) {
        s += static_cast<char>(0xC0 | (z >> 6));
        s += static_cast<char>(0x80 | (z & 0x3F));
    } else if (z < 0x10000) {
        s += static_cast<char>(0xE0 | (z >> 12));
        s += static_cast<char>(0x80 | ((z >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (z & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (z >> 18));
        s += static_cast<char>(0x80 | ((z >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((z >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (z & 0x3F));
    }
    return s;
}

// Control characters (Ctrl+P, 16, among them) are never part of a field's text.
bool IstSteuerzeichen(char32_t z) {
    return z < 0x20 || (z >= 0x7F && z < 0xA0);
}

// Characters that the project file (Windows-1252) can hold; others would be lost on saving.
bool IstSpeicherbar(char32_t z) {
    return z <= 0x10FFFF && (z < 0xD800 || z > 0xDFFF) && platform::isCp1252Representable(Utf8(z));
}

// Length and caret brought back to the text, so that no operation ever indexes past it.
void Ordne(STRUCT_TEXT& t) {
    t.Laenge = static_cast<int>(platform::utf8Length(t.Text));
    t.Caret = std::clamp(t.Caret, 0, t.Laenge);
}

std::size_t Offset(const STRUCT_TEXT& t, int zeichen) {
    return platform::utf8Offset(t.Text, static_cast<std::size_t>(std::max(0, zeichen)));
}

void EntferneZeichen(STRUCT_TEXT& t, int index) {
    const std::size_t von = Offset(t, index);
    t.Text.erase(von, Offset(t, index + 1) - von);
    --t.Laenge;
}

bool OderPiep(bool ergebnis) {
    if (!ergebnis) {
        Piep();
    }
    return ergebnis;
}

bool IstEditierTaste(const Tastendruck& taste) {
    return taste.art == Tastendruck::Art::Taste || taste.IstZeichen(kZeichenRueckschritt);
}

bool IstCursorTaste(const Tastendruck& taste) {
    return taste.IstTaste(kTasteEnde) || taste.IstTaste(kTastePos1) || taste.IstTaste(kTasteLinks) ||
           taste.IstTaste(kTasteRechts);
}

// Whether a character typed over a selection would be taken by the emptied field.
bool NimmtZeichenAn(const STRUCT_FELD& feld, char32_t zeichen) {
    if (IstSteuerzeichen(zeichen) || !IstSpeicherbar(zeichen)) {
        Piep();
        return false;
    }
    if (!EingabeUeberwachen()) {
        return true;
    }
    STRUCT_FELD leer = feld;
    leer.Text.clear();
    leer.Laenge = 0;
    leer.Caret = 0;
    return PruefeZeichen(leer, zeichen);
}

// The types whose text is a number or a date: a paste into them is taken whole or not at all.
bool IstZahlOderDatum(const STRUCT_FELD& feld) {
    switch (TypBuchstabe(feld)) {
    case 'D':
    case 'E':
    case 'G':
    case 'N':
    case 'U':
        return true;
    default:
        return false;
    }
}

// A tab or a line break: typed, it leaves the field.
bool IstFeldende(char32_t zeichen) {
    return zeichen == U'\t' || zeichen == U'\r' || zeichen == U'\n';
}

// A paste refused for a character its field's type does not take there: the beep of every refused
// paste, and the message typing that character gives.
void PasteAbgelehnt(const STRUCT_FELD& feld, char32_t zeichen) {
    Piep();
    ZeigeInformation(ZeichenMeldung(feld, zeichen), kHinweisTitel);
}

} // namespace

bool EingabeUeberwachen() {
    if (AktuellesProjekt == nullptr || !AktuellesProjekt->Optionen) {
        return true;
    }
    return (*AktuellesProjekt->Optionen)[Option::EingabeUeberwachen] != 0;
}

bool IstZeichenZulaessig(const STRUCT_FELD& feld, char32_t zeichen) {
    return IstZeichenZulaessigAn(feld, zeichen, static_cast<int>(platform::utf8Length(feld.Text)) + 1);
}

bool IstZeichenZulaessigAn(const STRUCT_FELD& feld, char32_t zeichen, int p) {
    switch (TypBuchstabe(feld)) {
    case 'D':
        if (p == 3 || p == 6) {
            return zeichen == U'.';
        }
        return p >= 11 || IstZiffer(zeichen);
    case 'E':
    case 'G':
    case 'U':
        return IstZiffer(zeichen);
    case 'N':
        return IstZiffer(zeichen) || ((zeichen == U'+' || zeichen == U'-') && p == 1);
    default:
        return true;
    }
}

std::string ZeichenMeldung(const STRUCT_FELD& feld, char32_t zeichen) {
    const std::string z = Utf8(zeichen);
    switch (TypBuchstabe(feld)) {
    case 'D':
        return Format(kMeldungDatumPunkte, z.c_str());
    case 'E':
        return Format(kMeldungDatum, z.c_str());
    case 'G':
        return Format(kMeldungTagMonat, z.c_str());
    case 'N':
        return Format(kMeldungZahl, z.c_str());
    case 'U':
        return Format(kMeldungZahlOhneVorzeichen, z.c_str());
    default:
        return {};
    }
}

bool PruefeZeichen(const STRUCT_FELD& feld, char32_t zeichen) {
    if (IstZeichenZulaessig(feld, zeichen)) {
        return true;
    }
    ZeigeInformation(ZeichenMeldung(feld, zeichen), kHinweisTitel);
    return false;
}

std::optional<std::string> AngenommenerText(const STRUCT_FELD& feld, std::string_view text, bool ersetzt,
                                            int hoechstens) {
    // The characters the paste brings (at most `hoechstens`), each checked first for what no
    // field can hold. A tab or line break inside ends a text where typing the Tab key would leave
    // the field; in a number or a date it refuses the paste, as any other control character does.
    const bool ganzOderGarNicht = IstZahlOderDatum(feld);
    std::vector<platform::Utf8Char> zeichen;
    std::size_t pos = 0;
    while (pos < text.size() && static_cast<int>(zeichen.size()) < hoechstens) {
        const platform::Utf8Char z = platform::utf8CharAt(text, pos);
        if (!ganzOderGarNicht && IstFeldende(z.codePoint)) {
            break;
        }
        if (!z.valid || IstSteuerzeichen(z.codePoint) || !IstSpeicherbar(z.codePoint)) {
            Piep();
            return std::nullopt;
        }
        zeichen.push_back(z);
        pos += z.length;
    }
    const bool textGehtWeiter = pos < text.size(); // more than the paste brings
    // The field's own characters the paste goes between: before and after the caret.
    std::vector<char32_t> eigene;
    if (!ersetzt) {
        for (std::size_t p = 0; p < feld.Text.size();) {
            const platform::Utf8Char z = platform::utf8CharAt(feld.Text, p);
            eigene.push_back(z.codePoint);
            p += std::max<std::size_t>(1, z.length);
        }
    }
    const int laenge = static_cast<int>(eigene.size());
    const int caret = ersetzt ? 0 : std::clamp(feld.Caret, 0, laenge);
    const int platz = std::max(0, feld.Kapazitaet - laenge);
    const bool ueberwachen = EingabeUeberwachen();

    // Each pasted character at the place it takes: room first, then its type. A field without room
    // refuses; otherwise the paste stops where the room ends, and below a number or a date that
    // does not fit whole is refused.
    int genommen = 0;
    std::size_t bytes = 0;
    for (const platform::Utf8Char& z : zeichen) {
        if (genommen >= platz) {
            if (genommen == 0) {
                Piep();
                return std::nullopt;
            }
            break;
        }
        if (ueberwachen && !IstZeichenZulaessigAn(feld, z.codePoint, caret + genommen + 1)) {
            PasteAbgelehnt(feld, z.codePoint);
            return std::nullopt;
        }
        ++genommen;
        bytes += z.length;
    }
    // A number or a date is taken whole or not at all; a text takes what has room.
    const bool gekuerzt = textGehtWeiter || genommen < static_cast<int>(zeichen.size());
    if (gekuerzt && ganzOderGarNicht) {
        Piep();
        return std::nullopt;
    }
    // The field's characters after the caret move on by what was taken; none may be pushed from
    // a place its type allows to one it does not.
    if (ueberwachen && genommen > 0) {
        for (int i = caret; i < laenge; ++i) {
            if (IstZeichenZulaessigAn(feld, eigene[static_cast<std::size_t>(i)], i + 1) &&
                !IstZeichenZulaessigAn(feld, eigene[static_cast<std::size_t>(i)], i + 1 + genommen)) {
                PasteAbgelehnt(feld, zeichen[static_cast<std::size_t>(genommen - 1)].codePoint);
                return std::nullopt;
            }
        }
    }
    if (gekuerzt) {
        Piep(); // the rest of the text has no room: the user hears that not all of it came
    }
    return std::string(text.substr(0, bytes));
}

bool Einfuegen(STRUCT_FELD& feld, char32_t zeichen) {
    Ordne(feld);
    if (IstSteuerzeichen(zeichen) || !IstSpeicherbar(zeichen)) {
        Piep();
        return false;
    }
    if (EingabeUeberwachen() && !PruefeZeichen(feld, zeichen)) {
        return false;
    }
    if (feld.Laenge < feld.Kapazitaet) {
        feld.Text.insert(Offset(feld, feld.Caret), Utf8(zeichen));
        ++feld.Caret;
        ++feld.Laenge;
    } else {
        Piep();
    }
    return feld.Laenge < feld.Kapazitaet;
}

bool Rueckschritt(STRUCT_TEXT& text) {
    Ordne(text);
    if (text.Laenge < 1 || text.Caret < 1) {
        return OderPiep(false);
    }
    EntferneZeichen(text, text.Caret - 1);
    --text.Caret;
    return true;
}

bool Entfernen(STRUCT_TEXT& text) {
    Ordne(text);
    if (text.Caret >= text.Laenge) {
        return OderPiep(false);
    }
    EntferneZeichen(text, text.Caret);
    return true;
}

bool CaretLinks(STRUCT_TEXT& text) {
    Ordne(text);
    if (text.Caret < 1) {
        return OderPiep(false);
    }
    --text.Caret;
    return true;
}

bool CaretRechts(STRUCT_TEXT& text) {
    Ordne(text);
    if (text.Caret >= text.Laenge) {
        return OderPiep(false);
    }
    ++text.Caret;
    return true;
}

bool CaretAnfang(STRUCT_TEXT& text) {
    Ordne(text);
    if (text.Caret < 1) {
        return OderPiep(false);
    }
    text.Caret = 0;
    return true;
}

bool CaretEnde(STRUCT_TEXT& text) {
    Ordne(text);
    if (text.Laenge <= text.Caret) {
        return false;
    }
    text.Caret = text.Laenge;
    return true;
}

void Taste(STRUCT_FELD& feld, const Tastendruck& taste) {
    switch (taste.art) {
    case Tastendruck::Art::Keine:
        return;
    case Tastendruck::Art::Taste:
        switch (taste.taste) {
        case kTasteEnde:
            CaretEnde(feld);
            return;
        case kTastePos1:
            CaretAnfang(feld);
            return;
        case kTasteLinks:
            CaretLinks(feld);
            return;
        case kTasteRechts:
            CaretRechts(feld);
            return;
        case kTasteEntf:
            Entfernen(feld);
            return;
        default:
            return;
        }
    case Tastendruck::Art::Zeichen:
        if (taste.zeichen == kZeichenRueckschritt) {
            Rueckschritt(feld);
        } else {
            Einfuegen(feld, taste.zeichen);
        }
        return;
    }
}

// ---- The operations of the form object ----

bool STRUCT_TABLE::LeereVorzeichenOhneZahl(int n) {
    const int dm = n > 1 && IstDmTeil(n - 1) ? n - 1 : n;
    const STRUCT_FELD* f = Feld(dm);
    if (f == nullptr || TypBuchstabe(*f) != 'N' || !f->NurVorzeichen()) {
        return false;
    }
    if (IstDmTeil(dm) && !GetFeldText(dm + 1).empty()) {
        return false; // the sign of an amount below one DM
    }
    LoescheFeldText(dm);
    return true;
}

bool STRUCT_TABLE::PruefeZeichen(int n, char32_t zeichen) const {
    const STRUCT_FELD* f = Feld(n);
    return f == nullptr || quastor::PruefeZeichen(*f, zeichen);
}

bool STRUCT_TABLE::Eingabe(platform::Canvas& dc, int n, int ox, int oy, const Tastendruck& taste,
                           platform::Point& caretPunkt) {
    STRUCT_FELD* f = Feld(n);
    if (f == nullptr) {
        return false;
    }
    Ordne(*f);
    if (SelektiertesFeld != 0 && SelektiertesFeld != n) {
        DeselectAlle(dc, ox, oy);
    }
    if (!HatFeldPlatz(n) && SelektiertesFeld == 0 && !IstEditierTaste(taste)) {
        Piep();
        caretPunkt = GetCaretPunkt(dc, n, ox, oy);
        return false;
    }
    bool angewandt = false;
    if (SelektiertesFeld == n && taste.art != Tastendruck::Art::Keine) {
        if (IstCursorTaste(taste)) {
            DeselectFeld(dc, n, ox, oy);
        } else if (taste.art == Tastendruck::Art::Taste && !taste.IstTaste(kTasteEntf)) {
            // another virtual key: nothing to do, the selection stays
            angewandt = true;
        } else if (taste.art == Tastendruck::Art::Zeichen && !taste.IstZeichen(kZeichenRueckschritt) &&
                   !NimmtZeichenAn(*f, taste.zeichen)) {
            angewandt = true; // refused: the selected text stays as it was
        } else {
            // The key replaces the whole selected text; Delete and Backspace only remove it.
            DeselectFeld(dc, n, ox, oy);
            LoescheFeldtextAnzeige(dc, n, ox, oy);
            LoescheFeldText(n);
            angewandt = !(taste.art == Tastendruck::Art::Zeichen && taste.zeichen != kZeichenRueckschritt);
        }
    }
    if (!angewandt) {
        LoescheFeldtextAnzeige(dc, n, ox, oy);
        quastor::Taste(*f, taste);
    }
    if (SelektiertesFeld == n) {
        ZeichneAuswahl(dc, ox, oy);
    } else {
        ZeichneFeldtext(dc, n, ox, oy);
    }
    caretPunkt = GetCaretPunkt(dc, n, ox, oy);
    if (taste.IstTaste(kTasteLinks) || taste.IstTaste(kTasteRechts)) {
        return true;
    }
    return HatFeldPlatz(n);
}

platform::Point STRUCT_TABLE::SetCaretByPoint(platform::Canvas& dc, int n, int ox, int oy, int x) {
    STRUCT_FELD* f = Feld(n);
    if (f == nullptr) {
        return {};
    }
    Ordne(*f);
    const TextLage lage = BerechneTextLage(dc, *f, ox, oy);
    const int d = x - lage.links;
    int caret = f->Laenge;
    int vorher = 0;
    for (int i = 1; i <= f->Laenge; ++i) {
        const int e = PixelBreite(dc, *f, lage.punkte, i);
        if (e >= d) {
            caret = d - vorher <= (e - vorher) / 2 ? i - 1 : i;
            break;
        }
        vorher = e;
    }
    f->Caret = std::clamp(caret, 0, f->Laenge);
    return GetCaretPunkt(dc, n, ox, oy);
}

void STRUCT_TABLE::SelectFeld(platform::Canvas& dc, int n, int ox, int oy) {
    STRUCT_FELD* f = Feld(n);
    if (f == nullptr || f->Text.empty()) {
        return;
    }
    Ordne(*f);
    SelektiertesFeld = n;
    ZeichneAuswahl(dc, ox, oy);
    f->Caret = f->Laenge;
}

void STRUCT_TABLE::DeselectFeld(platform::Canvas& dc, int n, int ox, int oy) {
    if (SelektiertesFeld == 0) {
        return;
    }
    if (const STRUCT_FELD* f = Feld(n)) {
        const TextLage lage = BerechneTextLage(dc, *f, ox, oy);
        const platform::Pen altPen = dc.pen();
        const platform::Brush altBrush = dc.brush();
        const platform::Color weiss{255, 255, 255};
        dc.setPen(platform::Pen{0, weiss});
        dc.setBrush(platform::Brush{weiss});
        dc.drawRect(lage.links, lage.oben, lage.rechts, lage.unten);
        dc.setBrush(altBrush);
        dc.setPen(altPen);
    }
    SelektiertesFeld = 0;
    ZeichneFeldtext(dc, n, ox, oy);
}

void STRUCT_TABLE::DeselectAlle(platform::Canvas& dc, int ox, int oy) {
    if (SelektiertesFeld != 0) {
        DeselectFeld(dc, SelektiertesFeld, ox, oy);
    }
}

int STRUCT_TABLE::KlickFeld(platform::Canvas& dc, int n, int ox, int oy) {
    if (Feld(n) == nullptr) {
        DeselectAlle(dc, ox, oy);
        return SelektiertesFeld;
    }
    if (n != SelektiertesFeld) {
        DeselectAlle(dc, ox, oy);
        SelectFeld(dc, n, ox, oy);
    } else {
        DeselectFeld(dc, n, ox, oy);
    }
    AktuellesFeld = n;
    return SelektiertesFeld;
}

} // namespace quastor
