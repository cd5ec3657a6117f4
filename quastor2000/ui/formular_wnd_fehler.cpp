#include "quastor2000/engine/drawproc_farben.h"
#include "quastor2000/ui/formular_wnd.h"
#include "quastor2000/ui/pruefung/gesamt_pruefung.h"

#include <tuple>
#include <utility>

// The error display of the main window: the whole-declaration check, the error bar with up to four
// message lines, and the moves through the shown list.
namespace quastor {

namespace {

// Where the list can go from the entry shown: {to a next entry, to a previous one}. There is no
// next entry after the last, no previous one before the first.
std::pair<bool, bool> MoeglicheFehlerSchritte(const FEHLERTOOL& liste) {
    const int gezeigt = liste.Aktuell();
    const bool naechster = gezeigt < liste.Anzahl();
    const bool vorheriger = gezeigt > 1;
    return {naechster, vorheriger};
}
} // namespace

FehlerZeilenTexte FormularWnd::ZeilenVon(int e) const {
    FehlerZeilenTexte texte;
    const std::string meldung = angezeigteFehler_ ? angezeigteFehler_->GetMeldung(e) : std::string();
    for (int k = 1; k <= fehlerZeilen_ && k <= static_cast<int>(texte.size()); ++k) {
        texte[static_cast<std::size_t>(k) - 1] = FehlermeldungTeilen(k, meldung);
    }
    return texte;
}

// Shows the error bar with entry e; nothing when the entry has no message.
void FormularWnd::ZeigeFehlerEintrag(int e) {
    if (!angezeigteFehler_ || angezeigteFehler_->GetMeldung(e).empty() || !fehlerBalken_) {
        return;
    }
    fehlerBalken_->ZeigeFehlerBalken(fehlerZeilen_, ZeilenVon(e));
}

// The caret into the field of an entry (n > 0), or into the first input field of the page shown.
void FormularWnd::CaretNachFehler(int n) {
    STRUCT_TABLE* form = Formular();
    if (n > 0) {
        SetzeCaretInFeld(n);
    } else if (form) {
        SetzeCaretInFeld(ErstesFeld(form->GetErstesFeldDerSeite()));
    }
}

// Opens the error display on the first entry of the shown list: its bar, its mark and the caret.
void FormularWnd::ZeigeErstenFehler() {
    fehlerZeilen_ = angezeigteFehler_->Zeilenzahl();
    ZeigeFehlerEintrag(1);
    FehleranzeigeOffen = true;
    const int n = angezeigteFehler_->MarkiereFehler(1);
    std::tie(NaechsterFehlerMoeglich, VorherigerFehlerMoeglich) = MoeglicheFehlerSchritte(*angezeigteFehler_);
    CaretNachFehler(n);
    ScrolleZuPunkt(FehlerPunkt.x, FehlerPunkt.y);
    Invalidiere();
}

void FormularWnd::ZeigeFehlerliste(int code, const std::string& text) {
    angezeigteFehler_ = std::make_unique<FEHLERTOOL>(kAngezeigteListe);
    ZerlegeFehlermeldung(*angezeigteFehler_, code, FEHLERTOOL::OhneEndBlanks(text));
    ZeigeErstenFehler();
}

bool FormularWnd::PlausiProjekt() {
    STRUCT_TABLE* vorher = Formular();
    if (!vorher) {
        return false;
    }
    const int art = vorher->Art;
    const int fach = vorher->Exemplar;
    const int feld = vorher->AktuellesFeld;
    angezeigteFehler_ = std::make_unique<FEHLERTOOL>(kAngezeigteListe);
    if (Plausi_Alle(*angezeigteFehler_) >= 0) {
        // The check of the Anlagen N has moved the current form.
        FEHLERTOOL::WaehleFormular(fach, art);
        Formular()->AktuellesFeld = feld;
        angezeigteFehler_.reset();
        Invalidiere();
        return false;
    }
    ZeigeErstenFehler();
    return true;
}

void FormularWnd::CmNaechsterFehler() {
    FehlerSchritt(true);
}

void FormularWnd::CmVorherigerFehler() {
    FehlerSchritt(false);
}

void FormularWnd::FehlerSchritt(bool vorwaerts) {
    if (!angezeigteFehler_) {
        return;
    }
    int n = 0;
    {
        platform::WaitCursor warten(dienste_);
        NaechsterFehlerMoeglich = false;
        VorherigerFehlerMoeglich = false;
        const int i = vorwaerts ? angezeigteFehler_->Naechster() : angezeigteFehler_->Vorheriger();
        ZerstoereCaret();
        if (i > 0) {
            if (fehlerBalken_) {
                fehlerBalken_->SetzeFehlerZeilen(ZeilenVon(i));
            }
            angezeigteFehler_->DemarkiereFehler(vorwaerts ? i - 1 : i + 1);
            n = angezeigteFehler_->MarkiereFehler(i);
        }
        std::tie(NaechsterFehlerMoeglich, VorherigerFehlerMoeglich) =
            MoeglicheFehlerSchritte(*angezeigteFehler_);
    }
    ZumMarkiertenFehler(n);
}

// To the page of the entry just marked (n its field, minus its box, 0 neither: the Mantelbogen's
// first page) at the normal size, with the caret in its field.
void FormularWnd::ZumMarkiertenFehler(int n) {
    while (ZoomWerte.ZoomX < 1000) {
        CmZoomOut();
    }
    if (n == 0) {
        FEHLERTOOL::ZumMantelbogen();
    }
    CaretNachFehler(n);
    ScrolleZuPunkt(FehlerPunkt.x, FehlerPunkt.y);
    Invalidiere();
}

// A form of that kind and exemplar index has gone with its marks, the later exemplars of its kind
// have moved down by one: the shown list follows. When the entry shown went, the bar shows the one
// that took its place, and once the form selection closes that entry is gone to
// (`ZumAktuellenFehler`), so that the bar never names an error over a form it has nothing to do
// with; when none is left, the display closes.
void FormularWnd::FehlerNachEntferntemFormular(int art, int fach) {
    if (!angezeigteFehler_) {
        return;
    }
    const bool gezeigterWeg = angezeigteFehler_->FormularEntfernt(art, fach);
    if (angezeigteFehler_->Anzahl() == 0) {
        FehleranzeigeSchliessen();
        return;
    }
    if (gezeigterWeg) {
        gezeigterFehlerEntfernt_ = true;
        if (fehlerBalken_) {
            fehlerBalken_->SetzeFehlerZeilen(ZeilenVon(angezeigteFehler_->Aktuell()));
        }
    }
    std::tie(NaechsterFehlerMoeglich, VorherigerFehlerMoeglich) = MoeglicheFehlerSchritte(*angezeigteFehler_);
}

// The entry the bar shows: its form and page become current, its field is marked and holds the
// caret, as after a move to it.
void FormularWnd::ZumAktuellenFehler() {
    ZerstoereCaret();
    ZumMarkiertenFehler(angezeigteFehler_->MarkiereFehler(angezeigteFehler_->Aktuell()));
}

void FormularWnd::FehleranzeigeSchliessen() {
    if (FehleranzeigeOffen && angezeigteFehler_) {
        // The mark of the entry shown goes, and its form and page become current.
        const int i = angezeigteFehler_->Naechster();
        if (i > 1) {
            angezeigteFehler_->DemarkiereFehler(i - 1);
        } else if (i == 0) {
            angezeigteFehler_->DemarkiereFehler(angezeigteFehler_->Anzahl());
        }
    }
    angezeigteFehler_.reset();
    if (fehlerBalken_) {
        fehlerBalken_->VersteckeFehlerBalken();
    }
    FehleranzeigeOffen = false;
    NaechsterFehlerMoeglich = false;
    VorherigerFehlerMoeglich = false;
    Invalidiere();
}

void FormularWnd::SetzeCaretInFeld(int n) {
    STRUCT_TABLE* form = Formular();
    if (!form) {
        return;
    }
    const int letztes = std::max(1, form->GetLetztesFeld());
    if (n == 0) {
        n = ErstesFeld(1);
    } else if (form->GetFeldHinweis(n) == kSteuernummerHinweis) {
        n = 5;
    } else {
        // A field that takes no typing: the next one that does, at the end of the form the one
        // before it.
        n = std::clamp(n, 1, letztes);
        int k = n;
        while (k < letztes && !NimmtEingabe(k)) {
            ++k;
        }
        while (k > 1 && !NimmtEingabe(k)) {
            --k;
        }
        n = NimmtEingabe(k) ? k : n;
    }
    n = std::clamp(n, 1, letztes);
    form->AktuellesFeld = n;
    ErzeugeCaret();
    QPoint caret;
    NaechstesFeld(n - 1, caret);
}

} // namespace quastor
