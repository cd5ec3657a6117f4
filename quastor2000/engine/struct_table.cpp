/*
 * Holds one form's fields and boxes in 1-based record arrays, splits them into pages and keeps the
 * form's place in a circular list. The constructor sizes everything from the catalogue row. The
 * definition operations then fill the records and close each page through the page-end setters,
 * and the page range getters depend on those ends. The current page is shared state: the setters
 * advance it while defining, and paging moves it later. Reads and writes by number go through the
 * checked record lookups, so a number outside the range yields an empty value or no change.
 */
#include "quastor2000/engine/struct_table.h"

#include "platform/core/encoding.h"
#include "quastor2000/engine/dienste.h"
#include "quastor2000/engine/katalog.h"

#include <algorithm>

namespace quastor {

namespace {

// Incremented before use and never reset, so the first form gets 1 and no number comes back after
// a form is destroyed.
std::uint64_t laufendeFormulare = 0;

} // namespace

// The counts are one past the last usable index: with NumFeld 5 the array gets 6 elements and
// fields 1 to 4 can be reached. A count raised to 1 therefore means no fields at all, while at
// least one page always exists, which the modulo and clamp arithmetic on pages needs. The records
// are not defined here, since a virtual call from a constructor would reach the base version, not
// the derived form's.
STRUCT_TABLE::STRUCT_TABLE(int art) : Laufnummer(++laufendeFormulare) {
    const FormularKatalogZeile& zeile = KatalogZeile(art);
    Name = zeile.Name;
    Art = zeile.FormID;
    Exemplar = zeile.OffeneExemplare;
    Seiten = std::max(1, zeile.Seiten);
    AnzahlFelder = std::max(1, zeile.NumFeld);
    AnzahlBoxen = std::max(1, zeile.NumBox);
    FeldEnde.assign(static_cast<std::size_t>(Seiten), 0);
    BoxEnde.assign(static_cast<std::size_t>(Seiten), 0);
    Papierformat.assign(static_cast<std::size_t>(Seiten), 1);
    // A form alone is a ring of one, so linking and unlinking need no null checks.
    Vorher = this;
    Naechster = this;
    Felder.resize(static_cast<std::size_t>(AnzahlFelder) + 1);
    Boxen.resize(static_cast<std::size_t>(AnzahlBoxen) + 1);
}

int STRUCT_TABLE::ZeichneSeite(platform::Canvas&) {
    return 0;
}
int STRUCT_TABLE::DefiniereFelder() {
    return 0;
}
int STRUCT_TABLE::DefiniereBoxen() {
    return 0;
}
int STRUCT_TABLE::SichereStammdaten() {
    return 0;
}
int STRUCT_TABLE::FuelleKopfdaten() {
    return 0;
}
int STRUCT_TABLE::AutoBerechnen() {
    return 0;
}
int STRUCT_TABLE::Berechne(const std::string&) {
    return 0;
}

bool STRUCT_TABLE::BerechneAlles() {
    return false;
}

// Element 0 belongs to field 1, so a difference at position k between two snapshots means field k
// + 1 changed.
std::vector<std::string> STRUCT_TABLE::FeldTexte() const {
    std::vector<std::string> texte;
    texte.reserve(Felder.size());
    for (int n = 1; n < AnzahlFelder; ++n) {
        texte.push_back(GetFeldText(n));
    }
    return texte;
}

// The old predecessor must be linked to the new form before Vorher is overwritten, or it could no
// longer be reached. Any links `other` had are replaced without repairing its former neighbours,
// so it must not still sit in another ring.
void STRUCT_TABLE::InsertVor(STRUCT_TABLE* other) {
    other->Vorher = Vorher;
    other->Naechster = this;
    Vorher->Naechster = other;
    Vorher = other;
}

// The destructor does not do this, so a form in a ring has to be unlinked before it is destroyed,
// or its neighbours keep pointers to it.
void STRUCT_TABLE::Unlink() {
    Vorher->Naechster = Naechster;
    Naechster->Vorher = Vorher;
}

void STRUCT_TABLE::PrevSeite() {
    // Adding Seiten - 1 steps back without a negative dividend: with 3 pages, page 0 gives (0 + 2)
    // % 3 = 2.
    AktuelleSeite = (static_cast<int>(SeitenIndex()) + Seiten - 1) % Seiten;
    SelektiertesFeld = 0;
}

void STRUCT_TABLE::NextSeite() {
    AktuelleSeite = (static_cast<int>(SeitenIndex()) + 1) % Seiten;
    SelektiertesFeld = 0;
}

std::size_t STRUCT_TABLE::SeitenIndex() const {
    return static_cast<std::size_t>(std::clamp(AktuelleSeite, 0, Seiten - 1));
}

int STRUCT_TABLE::GetPapierformat() const {
    return Papierformat[SeitenIndex()];
}

void STRUCT_TABLE::SetPapierformat(int wert) {
    Papierformat[SeitenIndex()] = wert;
}

// `ende` is the index after the page's last field and also the first field of the next page. Calls
// with 5 and then 9 give fields 1 to 4 and 5 to 8. Defining must start on page 0 with one call per
// page; after the last page the index wraps to 0, ready for the boxes, which use the same page
// counter.
void STRUCT_TABLE::SetFeldSeitenende(int ende) {
    if (ende > AnzahlFelder) {
        ZeigeHinweis(Format("Feld index overflow: %d < %d", AnzahlFelder, ende), Name);
        ende = AnzahlFelder;
    }
    FeldEnde[SeitenIndex()] = ende;
    AktuelleSeite = (static_cast<int>(SeitenIndex()) + 1) % Seiten;
}

void STRUCT_TABLE::SetBoxSeitenende(int ende) {
    if (ende > AnzahlBoxen) {
        ZeigeHinweis(Format("Box index overflow: %d < %d", AnzahlBoxen, ende), Name);
        ende = AnzahlBoxen;
    }
    BoxEnde[SeitenIndex()] = ende;
    AktuelleSeite = (static_cast<int>(SeitenIndex()) + 1) % Seiten;
}

int STRUCT_TABLE::SeitenAnfang(const std::vector<int>& enden, int seite) const {
    seite = std::clamp(seite, 0, Seiten - 1);
    return seite > 0 ? enden[static_cast<std::size_t>(seite - 1)] : 1;
}

// The stored end is exclusive, so callers subtract 1 to get the last record. Before the page is
// defined the end is 0 and they return -1.
int STRUCT_TABLE::SeitenEnde(const std::vector<int>& enden, int seite) const {
    return enden[static_cast<std::size_t>(std::clamp(seite, 0, Seiten - 1))];
}

int STRUCT_TABLE::GetErstesFeldDerSeite() const {
    return SeitenAnfang(FeldEnde, AktuelleSeite);
}
int STRUCT_TABLE::GetLetztesFeldDerSeite() const {
    return SeitenEnde(FeldEnde, AktuelleSeite) - 1;
}
int STRUCT_TABLE::GetLetztesFeld() const {
    return SeitenEnde(FeldEnde, Seiten - 1) - 1;
}
int STRUCT_TABLE::GetErsteBoxDerSeite() const {
    return SeitenAnfang(BoxEnde, AktuelleSeite);
}
int STRUCT_TABLE::GetLetzteBoxDerSeite() const {
    return SeitenEnde(BoxEnde, AktuelleSeite) - 1;
}
int STRUCT_TABLE::GetLetzteBox() const {
    return SeitenEnde(BoxEnde, Seiten - 1) - 1;
}

namespace {

template <typename Record>
int FindeKenn(const std::vector<Record>& records, int anzahl, const std::string& kenn, int grenze) {
    // An empty id would otherwise match the first record that has no id.
    if (kenn.empty()) {
        return 0;
    }
    const int letzter = std::min(grenze, anzahl - 1);
    for (int i = 1; i <= letzter; ++i) {
        if (records[static_cast<std::size_t>(i)].Kenn == kenn) {
            return i;
        }
    }
    return 0;
}

bool EndetMit(const std::string& text, const char* ende) {
    return text.size() >= 2 && text.compare(text.size() - 2, 2, ende) == 0;
}

} // namespace

int STRUCT_TABLE::FindFeldNummerByKenn(const std::string& kenn, int grenze) const {
    return FindeKenn(Felder, AnzahlFelder, kenn, grenze);
}

int STRUCT_TABLE::FindBoxNummerByKenn(const std::string& kenn, int grenze) const {
    return FindeKenn(Boxen, AnzahlBoxen, kenn, grenze);
}

// The array has an element at index AnzahlFelder, but it counts as outside. The pointer leads into
// the vector and is invalid once that is resized.
STRUCT_FELD* STRUCT_TABLE::Feld(int n) {
    return (n >= 1 && n < AnzahlFelder) ? &Felder[static_cast<std::size_t>(n)] : nullptr;
}

const STRUCT_FELD* STRUCT_TABLE::Feld(int n) const {
    return (n >= 1 && n < AnzahlFelder) ? &Felder[static_cast<std::size_t>(n)] : nullptr;
}

STRUCT_BOX* STRUCT_TABLE::Box(int n) {
    return (n >= 1 && n < AnzahlBoxen) ? &Boxen[static_cast<std::size_t>(n)] : nullptr;
}

const STRUCT_BOX* STRUCT_TABLE::Box(int n) const {
    return (n >= 1 && n < AnzahlBoxen) ? &Boxen[static_cast<std::size_t>(n)] : nullptr;
}

std::string STRUCT_TABLE::GetFeldKenn(int n) const {
    const STRUCT_FELD* f = Feld(n);
    return f ? f->Kenn : std::string();
}

std::string STRUCT_TABLE::GetBoxKenn(int n) const {
    const STRUCT_BOX* b = Box(n);
    return b ? b->Kenn : std::string();
}

std::string STRUCT_TABLE::GetFeldText(int n) const {
    const STRUCT_FELD* f = Feld(n);
    return f ? f->Text : std::string();
}

std::string STRUCT_TABLE::GetFeldTyp(int n) const {
    const STRUCT_FELD* f = Feld(n);
    return f ? f->Typ : std::string();
}

std::string STRUCT_TABLE::GetFeldHinweis(int n) const {
    const STRUCT_FELD* f = Feld(n);
    return f ? f->GetHinweis() : std::string();
}

bool STRUCT_TABLE::IsFeldLeer(int n) const {
    const STRUCT_FELD* f = Feld(n);
    return !f || f->Laenge == 0;
}

bool STRUCT_TABLE::HatFeldPlatz(int n) const {
    const STRUCT_FELD* f = Feld(n);
    return f && f->Laenge < f->Kapazitaet;
}

int STRUCT_TABLE::GetCaretIndex(int n) const {
    const STRUCT_FELD* f = Feld(n);
    return f ? f->Caret : 0;
}

void STRUCT_TABLE::LoescheFeldText(int n) {
    if (STRUCT_FELD* f = Feld(n)) {
        f->Text.clear();
        f->Laenge = 0;
        f->Caret = 0;
    }
}

void STRUCT_TABLE::SetFeldText(int n, const std::string& text) {
    STRUCT_FELD* f = Feld(n);
    if (!f) {
        return;
    }
    // Taken before the length changes. With length 5 and caret 3 the distance is 2: a new text of
    // 8 characters puts the caret at 6, one of 1 character gives -1, clamped to 0.
    const int abstand = f->Laenge - f->Caret;
    f->Text = platform::utf8Left(text, static_cast<std::size_t>(std::max(0, f->Kapazitaet)));
    f->Laenge = static_cast<int>(platform::utf8Length(f->Text));
    f->Caret = std::clamp(f->Laenge - abstand, 0, f->Laenge);
}

void STRUCT_TABLE::SetFeldTextLang(int n, const std::string& text) {
    STRUCT_FELD* f = Feld(n);
    if (!f) {
        return;
    }
    const int laenge = static_cast<int>(platform::utf8Length(text));
    // Only a shorter text keeps the caret's distance from the end. With capacity 10, a text of 12
    // raises the capacity to 12 and sets the caret to 12, leaving the field full.
    if (laenge < f->Kapazitaet) {
        SetFeldText(n, text);
        return;
    }
    f->Text = text;
    f->Kapazitaet = laenge;
    f->Laenge = laenge;
    f->Caret = laenge;
}

void STRUCT_TABLE::LeereErgebnisFeld(int n) {
    SetFeldTextLang(n, "");
    if (STRUCT_FELD* f = Feld(n)) {
        f->Laenge = 0;
    }
}

void STRUCT_TABLE::KopiereFeld(int a, int b) {
    // Both must exist: a missing source reads as empty text and would wipe the target.
    if (Feld(a) && Feld(b)) {
        const std::string text = GetFeldText(b);
        SetFeldTextLang(a, text);
    }
}

void STRUCT_TABLE::SetBoxWert(int n, int zustand) {
    if (STRUCT_BOX* b = Box(n)) {
        b->Zustand = zustand;
    }
}

int STRUCT_TABLE::GetBoxWert(int n) const {
    const STRUCT_BOX* b = Box(n);
    return b ? b->Zustand : 0;
}

void STRUCT_TABLE::SetFehlerMarke(int n, bool flag) {
    if (STRUCT_FELD* f = Feld(n)) {
        f->Fehlermarke = flag;
    }
}

void STRUCT_TABLE::SetBoxFehlerMarke(int n, bool flag) {
    if (STRUCT_BOX* b = Box(n)) {
        b->Fehlermarke = flag;
    }
}

// Ids such as "A11" and "A12" pass, "A11" and "B12" do not. For the last field the neighbour's id
// is empty, so the result is false.
bool STRUCT_TABLE::IstDmTeil(int n) const {
    const std::string dm = GetFeldKenn(n);
    const std::string pf = GetFeldKenn(n + 1);
    return EndetMit(dm, "11") && EndetMit(pf, "12") && dm.size() == pf.size() &&
           dm.compare(0, dm.size() - 2, pf, 0, pf.size() - 2) == 0;
}

// Works from either half, judging the neighbour by its ending alone. An id ending in "01" is
// marked by itself, and other endings leave the marks unchanged.
void STRUCT_TABLE::SetFehlerMarkePaar(int n, bool flag) {
    const std::string kenn = GetFeldKenn(n);
    if (EndetMit(kenn, "11")) {
        SetFehlerMarke(n, flag);
        if (n + 1 < AnzahlFelder && EndetMit(GetFeldKenn(n + 1), "12")) {
            SetFehlerMarke(n + 1, flag);
        }
    } else if (EndetMit(kenn, "12")) {
        SetFehlerMarke(n, flag);
        if (EndetMit(GetFeldKenn(n - 1), "11")) {
            SetFehlerMarke(n - 1, flag);
        }
    } else if (EndetMit(kenn, "01")) {
        SetFehlerMarke(n, flag);
    }
}

} // namespace quastor
