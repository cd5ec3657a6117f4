#pragma once

#include "platform/core/canvas.h"
#include "quastor2000/engine/records.h"

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

namespace quastor {

class TextDatei;
struct Tastendruck;

// One exemplar of one printed form: its fields and boxes with their contents, the current page
// and its place in the project's ring. The form classes derive from it, add no data, and override
// the seven virtual operations (slots 0 to 6, in this order). Every index access is checked:
// index 0 and indexes past the records mean "none" and change nothing.
class STRUCT_TABLE {
public:
    explicit STRUCT_TABLE(int art);
    virtual ~STRUCT_TABLE() = default;
    STRUCT_TABLE(const STRUCT_TABLE&) = delete;
    STRUCT_TABLE& operator=(const STRUCT_TABLE&) = delete;

    // Slot 0: draws the current page as printed.
    virtual int ZeichneSeite(platform::Canvas& dc);
    // Slot 1: defines field records 1, 2, 3 ... and ends each page with SetFeldSeitenende.
    virtual int DefiniereFelder();
    // Slot 2: the same for boxes with SetBoxSeitenende.
    virtual int DefiniereBoxen();
    // Slot 3: copies the personal fields into the master data (the Mantelbogen only).
    virtual int SichereStammdaten();
    // Slot 4: writes the master data into the header fields.
    virtual int FuelleKopfdaten();
    // Slot 5: no form overrides it.
    virtual int AutoBerechnen();
    // Slot 6: recalculates after the field with this id changed; not 0 when something changed.
    virtual int Berechne(const std::string& kenn);

    // Every derived field brought up to date from the entries, as leaving each of the form's
    // fields would; true when the text of a field changed. A form without formulas changes nothing.
    virtual bool BerechneAlles();
    // The texts of fields 1 to count - 1 in record order: what tells whether a recalculation
    // changed a stored value.
    std::vector<std::string> FeldTexte() const;

    // Ring: `InsertVor` links `other` directly before this form (on the head: at the end).
    void InsertVor(STRUCT_TABLE* other);
    // Joins the previous and next form to each other; the form's own links stay.
    void Unlink();

    void PrevSeite();
    void NextSeite();
    int GetPapierformat() const;
    void SetPapierformat(int wert);

    // Definition counters, called once per page from slots 1 and 2.
    void SetFeldSeitenende(int ende);
    void SetBoxSeitenende(int ende);

    int GetErstesFeldDerSeite() const;
    int GetLetztesFeldDerSeite() const;
    int GetLetztesFeld() const;
    int GetErsteBoxDerSeite() const;
    int GetLetzteBoxDerSeite() const;
    int GetLetzteBox() const;
    bool IsErstesFeld(int n) const { return n == 1; }
    bool IsLetztesFeld(int n) const { return n == GetLetztesFeld(); }
    bool IsErstesFeldDerSeite(int n) const { return n == GetErstesFeldDerSeite(); }
    bool IsLetztesFeldDerSeite(int n) const { return n == GetLetztesFeldDerSeite(); }

    // First record 1..min(grenze, count - 1) whose id equals `kenn` exactly; 0 when none.
    int FindFeldNummerByKenn(const std::string& kenn, int grenze) const;
    int FindBoxNummerByKenn(const std::string& kenn, int grenze) const;
    std::string GetFeldKenn(int n) const;
    std::string GetBoxKenn(int n) const;

    // The record of field n, or nullptr when n names none.
    STRUCT_FELD* Feld(int n);
    const STRUCT_FELD* Feld(int n) const;
    STRUCT_BOX* Box(int n);
    const STRUCT_BOX* Box(int n) const;

    std::string GetFeldText(int n) const;
    std::string GetFeldTyp(int n) const;
    std::string GetFeldHinweis(int n) const;
    bool IsFeldLeer(int n) const;
    bool HatFeldPlatz(int n) const;
    int GetCaretIndex(int n) const;
    void LoescheFeldText(int n);
    // The text cut to the capacity; the caret keeps its distance from the end.
    void SetFeldText(int n, const std::string& text);
    // The whole text; the capacity grows when the text is as long as the capacity or longer.
    void SetFeldTextLang(int n, const std::string& text);
    void LeereErgebnisFeld(int n);
    // Whether field n is the DM part of a DM/Pf pair (id ending 11, its Pf part ending 12 right
    // after it).
    bool IstDmTeil(int n) const;
    // A sign without digits ("+" or "-" alone) in a number field is no amount: it is emptied, in
    // field n or in the DM part of the pair field n belongs to, as leaving the field and every
    // write do. In the DM part of a pair it stays while the Pf part holds digits: it is then the
    // sign of an amount below one DM. True when a sign was emptied.
    bool LeereVorzeichenOhneZahl(int n);
    void KopiereFeld(int a, int b);

    void SetBoxWert(int n, int zustand);
    int GetBoxWert(int n) const;

    void SetFehlerMarke(int n, bool flag);
    void SetBoxFehlerMarke(int n, bool flag);
    // Marks a field together with the other half of its pair ("11" and "12").
    void SetFehlerMarkePaar(int n, bool flag);

    // Amount helpers: empties field n, then writes `wert` unless it is 0 and `flag` is false.
    void SchreibeZahl(bool flag, int n, std::int64_t wert);
    // Operands (n adds, -n subtracts, 0 adds nothing), the marker 32767, then the target.
    void Summe(std::initializer_list<int> liste);
    void SummeNichtNegativ(std::initializer_list<int> liste);
    // Either of the two over a list built at run time.
    void SummeAusListe(std::span<const int> liste, bool nichtNegativ);
    // The value of field n (0 for no field).
    std::int64_t GetWert(int n) const;

    // Field entry and field display. The page operations (`ZeichneLeereFelder`, `ZeichneInhalte`,
    // `ZeichneFehlerMarken`) draw on the page canvas of the paint, in page units. The others take a
    // pixel canvas: one unit is one device pixel of the window, and the page's top-left corner lies
    // at (-ox, -oy), the window's scroll offsets. Points are device pixels; hit tests take pixels
    // from the page's top-left corner.

    // The first field (box) of the current page whose pixel rectangle holds the point strictly
    // inside; 0 when none.
    int FindFeldByPoint(int x, int y) const;
    int FindBoxByPoint(int x, int y) const;
    // The text origin of field n in pixels from the page's corner (a comb field 200 units further
    // right); the top-left corner of box n.
    platform::Point GetFeldPoint(int n) const;
    platform::Point GetBoxPoint(int n) const;

    // The character check of field n with its message when refused.
    bool PruefeZeichen(int n, char32_t zeichen) const;
    // One key into field n: replaces a selection, applies the key, redraws the field and reports the
    // top-left corner of the 17-pixel caret. True for Left and Right, otherwise whether the field
    // still has room.
    bool Eingabe(platform::Canvas& dc, int n, int ox, int oy, const Tastendruck& taste,
                 platform::Point& caretPunkt);
    // The top-left corner of the 17-pixel caret of field n at its caret position.
    platform::Point GetCaretPunkt(platform::Canvas& dc, int n, int ox, int oy) const;
    // Puts the caret of field n at the character boundary nearest to the window pixel x.
    platform::Point SetCaretByPoint(platform::Canvas& dc, int n, int ox, int oy, int x);

    // Selects n (or releases it when it is the selected field), makes it current; the selected
    // field afterwards, 0 when none.
    int KlickFeld(platform::Canvas& dc, int n, int ox, int oy);
    void SelectFeld(platform::Canvas& dc, int n, int ox, int oy);
    void DeselectFeld(platform::Canvas& dc, int n, int ox, int oy);
    void DeselectAlle(platform::Canvas& dc, int ox, int oy);
    // The highlight of the selected field (white text on dark cyan); nothing when none is selected.
    // A window that repaints the whole page draws it again after `ZeichneFehlerMarken`.
    void ZeichneAuswahl(platform::Canvas& dc, int ox, int oy) const;

    // Field n's text as while editing; the same in white (wipes it off the white form).
    void ZeichneFeldtext(platform::Canvas& dc, int n, int ox, int oy) const;
    void LoescheFeldtextAnzeige(platform::Canvas& dc, int n, int ox, int oy) const;
    // Every field text of the current page except the religion fields.
    void ZeichneFeldtexte(platform::Canvas& dc, int ox, int oy) const;
    // Flips box n and draws or wipes its cross.
    void ToggleBox(platform::Canvas& dc, int n, int ox, int oy);

    // Page canvas: the empty-field markers, the contents with the box crosses, the error frames
    // of the current page.
    void ZeichneLeereFelder(platform::Canvas& dc) const;
    void ZeichneInhalte(platform::Canvas& dc) const;
    void ZeichneFehlerMarken(platform::Canvas& dc) const;

    // The form's block of the project file (from "NumFeld=" on when reading).
    void SchreibeVordruck(std::string& ausgabe) const;
    bool LeseVordruck(TextDatei& datei);

    // Unique within the run: tells this form apart from any form made later, also at its address.
    const std::uint64_t Laufnummer;
    int Art;
    int Exemplar;
    int AktuelleSeite = 0;
    int Seiten;
    int AnzahlFelder;
    int AnzahlBoxen;
    int AktuellesFeld = 0;
    int AktuelleBox = 0;
    int SelektiertesFeld = 0;
    STRUCT_TABLE* Vorher;
    STRUCT_TABLE* Naechster;
    std::vector<int> FeldEnde;
    std::vector<int> BoxEnde;
    std::vector<int> Papierformat;
    std::string Name;
    bool KopfdatenGefuellt = false;
    std::vector<STRUCT_FELD> Felder; // index 0 is never used
    std::vector<STRUCT_BOX> Boxen;   // index 0 is never used

private:
    // The current page brought into 0..pages - 1, so that a page set from outside never indexes
    // past the per-page arrays.
    std::size_t SeitenIndex() const;
    int SeitenAnfang(const std::vector<int>& enden, int seite) const;
    int SeitenEnde(const std::vector<int>& enden, int seite) const;
};

// The marker that ends the operands of a sum; the target follows it.
inline constexpr int kSummenEnde = 32767;

} // namespace quastor
