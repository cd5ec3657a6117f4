#include "quastor2000/engine/globale.h"
#include "quastor2000/ui/feld_zugang.h"
#include "quastor2000/ui/formular_wnd.h"
#include "quastor2000/ui/pixel_kontext.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace quastor {

namespace {

constexpr int kTab = 9;
constexpr int kReturn = 13;
constexpr int kEsc = 27;

constexpr const char* kAnlageL = "1010350101";
constexpr std::array<const char*, 11> kAnlagenBoxen = {"1010310101", "1010320101", "1010330101", "1010330201",
                                                       "1010340101", "1010350101", "1010360101", "1010380101",
                                                       "1010400101", "1010420101", "1010940101"};
constexpr std::array<const char*, 4> kAnzahlFelder = {"1010360201", "1010380201", "1010400201", "1010420201"};

template <std::size_t N> bool EnthaeltKenn(const std::array<const char*, N>& liste, const std::string& kenn) {
    return std::any_of(liste.begin(), liste.end(), [&](const char* k) { return kenn == k; });
}

// The control codes a field refuses (Ctrl+P, 16, among them).
bool IstAbgelehnt(int taste) {
    return (taste >= 1 && taste <= 7) || (taste >= 9 && taste <= 21) || taste == 23 || taste == 25 ||
           (taste >= 28 && taste <= 31);
}

bool EndetAuf12(const std::string& kenn) {
    return kenn.size() >= 2 && kenn.compare(kenn.size() - 2, 2, "12") == 0;
}

constexpr const char* kErgebnisfeld = "#Ergebnisfeld#";
constexpr const char* kReligion = "Religion";

// The hints that open the transmission module's dialog, with its action.
constexpr std::array<std::pair<const char*, int>, 5> kQzHinweise = {{
    {kSteuernummerHinweis, 1},
    {"<QZ_Land>", 5},
    {"<QZ_HH_Grund>", 3},
    {"<QZ_HH_für_wen>", 4},
    {"<QZ_Land_Kinder>", 2},
}};

} // namespace

// A field with a hint is never typed into: reaching it opens its dialog, or passes it over when it
// is a result field.
bool FormularWnd::HatHinweis(int n) const {
    const STRUCT_TABLE* form = Formular();
    return form && !form->GetFeldHinweis(n).empty();
}

// Whether field n of the current form takes keys, pastes and a selection. A field with a hint is
// filled only by its dialog or by the calculation (the header too, from the master data): what was
// typed there would be shown and then replaced without a word.
bool FormularWnd::NimmtEingabe(int n) const {
    const STRUCT_TABLE* form = Formular();
    return form && form->Feld(n) && !HatHinweis(n);
}

namespace {

// The action of the transmission module's dialog that a hint selects; 0 for other hints.
int QzAktion(const std::string& hinweis) {
    for (const auto& [text, aktion] : kQzHinweise) {
        if (hinweis == text) {
            return aktion;
        }
    }
    return 0;
}

} // namespace

// Opens the dialog of special field k as the keyboard and the mouse reach it: the religion list, the
// transmission module's dialog, or the field edit dialog for a prompt; nothing for a result field.
// Returns the module's action (0 when no module dialog ran).
int FormularWnd::SonderfeldOeffnen(int k) {
    STRUCT_TABLE* form = Formular();
    const std::string hinweis = form ? form->GetFeldHinweis(k) : std::string();
    if (hinweis.empty() || hinweis == kErgebnisfeld) {
        return 0;
    }
    if (const int aktion = QzAktion(hinweis)) {
        DialogeQZ(aktion, k);
        return aktion;
    }
    form->AktuellesFeld = k;
    ZerstoereCaret();
    if (dialoge_) {
        hinweis == kReligion ? dialoge_->Religion() : dialoge_->FeldBearbeiten();
    }
    ErzeugeCaret();
    ZeigeCaret();
    Invalidiere();
    return 0;
}

// A click on special field f: its dialog, then the caret into field 4 after the tax number or on to
// the next field without a hint.
void FormularWnd::SonderfeldGeklickt(int f) {
    STRUCT_TABLE* form = Formular();
    QPoint caret;
    if (SonderfeldOeffnen(f) == 1) {
        SetzeCaretInFeld(4);
    } else {
        NaechstesFeld(f, caret);
        while (HatHinweis(form->AktuellesFeld) && !form->IsLetztesFeld(form->AktuellesFeld)) {
            NaechstesFeld(form->AktuellesFeld, caret);
        }
    }
    Invalidiere();
}

bool FormularWnd::FeldEingabe(int n, int taste, unsigned flags, QPoint& caret) {
    STRUCT_TABLE* form = Formular();
    if (!form) {
        return false;
    }
    if (IstAbgelehnt(taste)) {
        VorherigesFeld(n + 1, caret);
        dienste_.beep();
        return false;
    }
    PixelKontext kontext;
    return feld::Eingabe(*form, kontext.dc(), n, GetSeitenOffset(), taste, flags, caret);
}

void FormularWnd::EvChar(int taste, unsigned flags) {
    STRUCT_TABLE* form = Formular();
    if (!form || form->AktuellesFeld == 0) {
        return;
    }
    const int n = form->AktuellesFeld;
    const bool zumEditor = taste != kTab && taste != kReturn && taste != kEsc;
    if (zumEditor && !NimmtEingabe(n)) {
        dienste_.beep();
        return;
    }
    if (CaretAktiv) {
        VersteckeCaret();
    }
    QPoint caret = CaretPos();
    bool ergebnis = false;
    if (taste == kTab || taste == kReturn) {
        PixelKontext kontext;
        const QPoint o = GetSeitenOffset();
        feld::DeselectAlle(*form, kontext.dc(), o);
        if (n + 1 >= form->AnzahlFelder) {
            // The last field is neither checked nor left. Its highlight is gone, and with it the
            // selection: the end of the key lets go of its mark as well.
            dienste_.messageBox("Ende des Formulars erreicht", form->Name);
            ZeigeCaret();
        } else if (!Plausi(1, n + 1, o.x(), o.y())) {
            ergebnis = NaechstesFeld(n - 1, caret);
        } else {
            ergebnis = NaechstesFeld(n, caret);
            for (int k = n + 1; k < form->AnzahlFelder && HatHinweis(k); ++k) {
                SonderfeldOeffnen(k);
                ergebnis = NaechstesFeld(k, caret);
            }
        }
    } else if (taste == kEsc) {
        ZeigeCaret();
    } else {
        projekt_->SetModified(true);
        const std::string vorher = form->GetFeldText(n);
        ergebnis = FeldEingabe(n, taste, flags, caret);
        if (form->GetFeldText(n) != vorher) {
            // Typing is the last change now: the undo of an earlier cut, paste or delete, in this
            // field or another one, would no longer undo what the user just did.
            clipBoard_->RueckgaengigBeenden();
        }
    }
    if (ergebnis) {
        ZeigeCaretAn(caret);
        ZeigePunkt(caret);
    } else if (!form->IsLetztesFeld(n)) {
        const std::string typ = form->GetFeldTyp(n);
        if (!typ.empty() && typ[0] == 'G' && taste <= '9' && EndetAuf12(form->GetFeldKenn(n + 1))) {
            NaechstesFeld(n, caret);
        }
    } else if (zumEditor) {
        ZeigeCaretAn(caret);
        ZeigePunkt(caret);
    }
    viewport()->update();
    emit ZustandGeaendert();
}

void FormularWnd::CmVorherigesFeld() {
    STRUCT_TABLE* form = Formular();
    if (!form || form->AktuellesFeld == 0) {
        return;
    }
    const int n = form->AktuellesFeld;
    const QPoint o = GetSeitenOffset();
    {
        PixelKontext kontext;
        feld::DeselectAlle(*form, kontext.dc(), o);
    }
    if (!Plausi(1, n - 1, o.x(), o.y())) {
        return;
    }
    if (HatHinweis(n - 1)) {
        RueckwaertsUeberSonderfelder(n);
    } else {
        QPoint caret;
        VorherigesFeld(n, caret);
    }
    ZeigePunkt(CaretPos());
    viewport()->update();
}

// Shift+Tab from field n onto special fields: walking backwards, each opens its dialog (a result
// field opens nothing) until a plain field is reached, which becomes current. A tax-number field
// ends the walk after its dialog, and the user stays in field n; so he does at the start of the
// form, where nothing but the header lies before: a header or result field never becomes current.
void FormularWnd::RueckwaertsUeberSonderfelder(int n) {
    STRUCT_TABLE* form = Formular();
    int k = n - 1;
    while (k >= 1 && HatHinweis(k)) {
        const bool steuernummer = form->GetFeldHinweis(k) == kSteuernummerHinweis;
        SonderfeldOeffnen(k);
        if (steuernummer) {
            break;
        }
        --k;
    }
    QPoint caret;
    if (k >= 1 && !HatHinweis(k)) {
        VorherigesFeld(k + 1, caret);
        return;
    }
    if (k < 1) {
        dienste_.messageBox(kAnfangDesFormulars, form->Name);
    }
    FeldBetreten(n, caret);
}

void FormularWnd::EvLButtonDown(QPoint punkt) {
    STRUCT_TABLE* form = Formular();
    if (!form) {
        return;
    }
    const QPoint o = GetSeitenOffset();
    const QPoint treffer = punkt + o;
    PixelKontext kontext;
    feld::DeselectAlle(*form, kontext.dc(), o);
    const int f = feld::FeldBeiPunkt(*form, treffer);
    const int b = feld::BoxBeiPunkt(*form, treffer);
    if ((*projekt_->Optionen)[Option::AutoBerechnen] != 0) {
        form->AutoBerechnen();
    }
    if (f != 0 && Plausi(1, f, o.x(), o.y())) {
        if (!HatHinweis(f)) {
            clipBoard_->SetMarkiert(0);
            const QPoint unten = feld::CaretBeiPunkt(*form, kontext.dc(), f, o, punkt.x());
            form->AktuellesFeld = f;
            ZeigeCaretAn(unten - QPoint(0, kCaretHoehe));
        } else if (form->GetFeldHinweis(f) == kErgebnisfeld) {
            if (EnthaeltKenn(kAnzahlFelder, form->GetFeldKenn(f))) {
                CmFormularAuswahl();
                AnlagenAbgleichen();
            } else {
                NichtsBetreten();
            }
            viewport()->update();
            emit ZustandGeaendert();
            return;
        } else {
            SonderfeldGeklickt(f);
            form = Formular();
        }
    }
    if (b != 0) {
        const std::string kenn = form->GetBoxKenn(b);
        if (kenn == kAnlageL) {
            dienste_.messageBox("Die Anlage L ist in dieser Version von\nKalventorianum 2000\nleider noch "
                                "nicht verfügbar.",
                                kKaption, platform::Buttons::Ok, platform::Icon::Information);
        } else if (EnthaeltKenn(kAnlagenBoxen, kenn)) {
            CmFormularAuswahl();
            AnlagenAbgleichen();
        } else if (Plausi(kPruefeFeld, kKeinZielfeld, o.x(), o.y())) {
            projekt_->SetModified(true);
            form->AktuelleBox = b;
            feld::ToggleBox(*form, kontext.dc(), b, o);
            if (!Plausi(kPruefeBox, kKeinZielfeld, o.x(), o.y())) {
                feld::ToggleBox(*form, kontext.dc(), b, o);
            }
        }
    }
    viewport()->update();
    emit ZustandGeaendert();
}

// A click on a field that takes no typing has left the field before it (its check passed), and
// no other field takes its place: typing then goes nowhere until a field is clicked or the page
// changes, never into a field the user did not choose. Without a current field the cursor keys
// scroll.
void FormularWnd::NichtsBetreten() {
    if (STRUCT_TABLE* form = Formular()) {
        form->AktuellesFeld = 0;
    }
    VersteckeCaret();
}

// Recalculates and checks the field or box being left. A recalculation that changes a stored
// value changes the project: its file holds the old value.
bool FormularWnd::Plausi(int modus, int ziel, int ox, int oy) {
    STRUCT_TABLE* form = Formular();
    if (!form) {
        return true;
    }
    const std::vector<std::string> vorher = form->FeldTexte();
    FeldPruefung pruefung(*this);
    const bool weiter = pruefung.Plausi(modus, ziel, ox, oy);
    if (form->FeldTexte() != vorher) {
        projekt_->SetModified(true);
    }
    return weiter;
}

void FormularWnd::NeuZeichnen() {
    viewport()->update();
}

void FormularWnd::CaretAnsFeldende(int n) {
    if (Formular()) {
        QPoint caret;
        FeldBetreten(n, caret);
    }
}

} // namespace quastor
