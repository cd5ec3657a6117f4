#include "quastor2000/engine/globale.h"
#include "quastor2000/ui/befehle.h"
#include "quastor2000/ui/feld_zugang.h"
#include "quastor2000/ui/formular_wnd.h"
#include "quastor2000/ui/hilfe_kontext.h"
#include "quastor2000/ui/pixel_kontext.h"

// The edit commands with the clipboard, the double click that selects a field's text, and the help
// commands of the form window.
namespace quastor {

namespace {

constexpr const char* kHilfeZurHilfe = "hilfe";

// An edit command gave field n of the form its text (n is 0 when it touched none): the form
// recalculates as leaving that field would, and the command's repaint shows the results.
void NachAenderung(STRUCT_TABLE& form, int n) {
    if (n != 0) {
        form.Berechne(form.GetFeldKenn(n));
    }
}

} // namespace

// Every command and every mouse or key action ends here (`ZustandGeaendert`), whatever road it
// took. A selection belongs to the field that was double-clicked, an undo to its action: what no
// longer holds is let go at this one place.
void FormularWnd::NachAktion() {
    AuswahlAbgleichen();
    const STRUCT_TABLE* form = Formular();
    if (clipBoard_->Formular() != 0 && (!form || !clipBoard_->AktionGilt(*form))) {
        clipBoard_->RueckgaengigBeenden();
    }
}

// A selection is in force only while its field is the current field of the current form: once
// that field is left, by any road (a key, a click, a page or form change, a dialog), its mark and
// its highlight are gone, on whatever form it stood. The paint draws the highlight from the form.
void FormularWnd::AuswahlAbgleichen() {
    const STRUCT_TABLE* aktuell = Formular();
    const bool imFeld =
        aktuell && aktuell->SelektiertesFeld != 0 && aktuell->SelektiertesFeld == aktuell->AktuellesFeld;
    AuswahlAufheben(imFeld ? aktuell : nullptr);
}

// Every selection goes but the one on `ausser` (none when null); with the last one, the mark.
void FormularWnd::AuswahlAufheben(const STRUCT_TABLE* ausser) {
    if (ausser == nullptr) {
        clipBoard_->SetMarkiert(0);
    }
    if (!projekt_) {
        return;
    }
    for (STRUCT_TABLE* form : projekt_->Formulare()) {
        if (form != ausser && form->SelektiertesFeld != 0) {
            form->SelektiertesFeld = 0;
            viewport()->update();
        }
    }
}

// The field of the undo on the current form, when it is not the current field: the page it stands
// on is shown and it becomes the current field, after the check of the field being left. False
// when that check keeps the user where he is.
bool FormularWnd::ZumRueckgaengigFeld(int ziel) {
    STRUCT_TABLE* form = Formular();
    if (ziel == 0 || ziel == form->AktuellesFeld) {
        return true;
    }
    const QPoint o = GetSeitenOffset();
    if (!Plausi(kPruefeFeld, ziel, o.x(), o.y())) {
        return false;
    }
    const int seite = form->AktuelleSeite;
    ZurSeiteVon(*form, ziel, false);
    if (form->AktuelleSeite != seite) {
        ScrolleZuPunkt(0, 0);
    }
    QPoint caret;
    FeldBetreten(ziel, caret);
    return true;
}

// --- edit commands

int FormularWnd::LoescheFeldAnzeige() {
    STRUCT_TABLE* form = Formular();
    const int n = form->AktuellesFeld;
    PixelKontext kontext;
    const QPoint o = GetSeitenOffset();
    form->DeselectFeld(kontext.dc(), n, o.x(), o.y());
    form->LoescheFeldtextAnzeige(kontext.dc(), n, o.x(), o.y());
    return n;
}

void FormularWnd::ZeichneFeldNeu() {
    projekt_->SetModified(true);
    CaretZumAktuellenFeld();
    ZeigeCaret();
    ZeigePunkt(CaretPos());
    viewport()->update();
}

void FormularWnd::CmEditUndo() {
    STRUCT_TABLE* form = Formular();
    if (!form || form->AktuellesFeld == 0) {
        dienste_.beep();
        return;
    }
    NachAktion();
    if (!ZumRueckgaengigFeld(clipBoard_->RueckgaengigFeld(*form))) {
        return;
    }
    LoescheFeldAnzeige();
    NachAenderung(*form, clipBoard_->Rueckgaengig(*form));
    ZeichneFeldNeu();
}

void FormularWnd::CmEditCut() {
    STRUCT_TABLE* form = Formular();
    if (form && form->AktuellesFeld != 0 && clipBoard_->IsMarkiert()) {
        const int n = LoescheFeldAnzeige();
        clipBoard_->Ausschneiden(*form, n);
        NachAenderung(*form, n);
        ZeichneFeldNeu();
    }
    Invalidiere();
}

void FormularWnd::CmEditCopy() {
    STRUCT_TABLE* form = Formular();
    if (form && form->AktuellesFeld != 0 && clipBoard_->IsMarkiert()) {
        clipBoard_->Kopieren(*form, form->AktuellesFeld);
    }
}

void FormularWnd::CmEditPaste() {
    STRUCT_TABLE* form = Formular();
    if (!form || !NimmtEingabe(form->AktuellesFeld)) {
        dienste_.beep();
        return;
    }
    // A paste the field refuses (or an empty clipboard) leaves the field and its selection as they were.
    const std::optional<std::string> text = clipBoard_->Einfuegetext(*form, form->AktuellesFeld);
    if (!text) {
        return;
    }
    const int n = LoescheFeldAnzeige();
    clipBoard_->Einfuegen(*form, n, *text);
    NachAenderung(*form, n);
    ZeichneFeldNeu();
}

// With a selection the field is emptied; without one Delete goes to the field as the Delete key.
void FormularWnd::CmEditDelete() {
    STRUCT_TABLE* form = Formular();
    if (form && form->AktuellesFeld != 0 && clipBoard_->IsMarkiert()) {
        const int n = LoescheFeldAnzeige();
        clipBoard_->Loeschen(*form, n);
        NachAenderung(*form, n);
        ZeichneFeldNeu();
    } else if (CaretAktiv) {
        EvChar(46, feld::kCursorTaste);
    }
}

bool FormularWnd::BearbeitenAktiv(int id) const {
    switch (id) {
    case befehl::Rueckgaengig:
        return CeEditUndo();
    case befehl::Ausschneiden:
        return CeEditCut();
    case befehl::Kopieren:
        return CeEditCopy();
    case befehl::Einfuegen:
        return CeEditPaste();
    case befehl::Loeschen:
        return CeEditDelete();
    default:
        return false;
    }
}

// The last action whose undo still stands: nothing to undo once it has ended.
bool FormularWnd::CeEditUndo() const {
    return clipBoard_->GetLetzteAktion() != kAktionKeine && clipBoard_->Formular() != 0;
}

bool FormularWnd::CeEditCut() const {
    return clipBoard_->IsMarkiert() != 0;
}

bool FormularWnd::CeEditCopy() const {
    return clipBoard_->IsMarkiert() != 0;
}

bool FormularWnd::CeEditPaste() const {
    const int aktion = clipBoard_->GetLetzteAktion();
    return aktion == kAktionAusschneiden || aktion == kAktionKopieren || aktion == kAktionEinfuegen;
}

bool FormularWnd::CeEditDelete() const {
    return clipBoard_->IsMarkiert() != 0;
}

void FormularWnd::EvLButtonDblClk(QPoint punkt) {
    STRUCT_TABLE* form = Formular();
    if (!form) {
        return;
    }
    const QPoint o = GetSeitenOffset();
    // A field with a hint takes no selection: the click before the double click has opened its
    // dialog, or passed over a result field.
    const int f = feld::FeldBeiPunkt(*form, punkt + o);
    if (f == 0 || !NimmtEingabe(f)) {
        return;
    }
    PixelKontext kontext;
    if (form->KlickFeld(kontext.dc(), f, o.x(), o.y()) != 0) {
        const QPoint unten = feld::CaretBeiPunkt(*form, kontext.dc(), f, o, punkt.x());
        form->AktuellesFeld = f;
        ZeigeCaretAn(unten - QPoint(0, kCaretHoehe));
        clipBoard_->SetMarkiert(1);
    }
    viewport()->update();
    emit ZustandGeaendert();
}

// --- help

void FormularWnd::CmFeldHilfe() {
    const STRUCT_TABLE* form = Formular();
    if (!form) {
        return;
    }
    const int thema = HilfeKontext(form->Art, form->GetFeldKenn(form->AktuellesFeld));
    if (thema != 0) {
        hilfe_->show(kAnleitungDatei, HilfeAnker(thema));
    }
}

void FormularWnd::CmHilfeAnleitung() {
    hilfe_->show(kAnleitungDatei, "");
}

void FormularWnd::CmHilfeBedienung() {
    hilfe_->show(kBedienungDatei, "");
}

// There is no system help on using help: the manual explains its help itself.
void FormularWnd::CmHilfeWindows() {
    hilfe_->show(kBedienungDatei, kHilfeZurHilfe);
}

} // namespace quastor
