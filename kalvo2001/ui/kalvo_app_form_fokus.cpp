// Where the main window's keyboard goes when the page shown changes, and when a command or a close
// takes it off the fields.
#include "kalvo2001/ui/kalvo_app_form.h"

#include "kalvo2001/ui/komponenten/kalvo_formular.h"

#include <QLineEdit>

namespace kalvo {

void TKalvoAppForm::FokusEntfernen() {
    QWidget* fokus = focusWidget();
    if (fokus == nullptr) {
        return;
    }
    // Taking the focus off the field being left stores it (with its check). While another window
    // is the active one (the help, say, when the window is closed from its frame) the field gets no
    // leave, so it is stored here.
    if (!fokus->hasFocus()) {
        AktivesFeldSpeichern();
    }
    fokus->clearFocus();
}

TKalvoAppForm::FokusStand TKalvoAppForm::FokusMerken() const {
    FokusStand stand;
    stand.feld = focusWidget();
    stand.aufDenSeiten = stand.feld && pctFormulare->isAncestorOf(stand.feld);
    if (TKalvoFormular* container = ContainerVon(stand.feld)) {
        stand.seite = {container->GetFormularPage(), container->GetExemplarNum(), container->FormularSeite()};
    }
    return stand;
}

// A command after which the focus would stand nowhere or in the overview tree (the page it was on
// rebuilt, or the fields left for a question or a file dialog) gives it back to the shown page.
void TKalvoAppForm::MitFokusZurSeite(const std::function<void()>& befehl) {
    const FokusStand vorher = FokusMerken();
    befehl();
    FokusZurGezeigtenSeite(vorher);
}

// Every change of the page shown (of its form kind, exemplar or page, the hidden child pages of
// Anlage Kinder included) takes the keyboard from a field or the tab bar, or from nowhere, to the
// shown page. Where the user works in the overview or the error list, the keyboard stays there.
void TKalvoAppForm::MitFokusZurNeuenSeite(const std::function<void()>& wechsel) {
    const FokusStand vorher = FokusMerken();
    wechsel();
    if (vorher.feld && !vorher.aufDenSeiten) {
        return;
    }
    const bool unveraendert = vorher.feld && vorher.feld == focusWidget() &&
                              ContainerVon(vorher.feld) == AktiverContainer() &&
                              vorher.seite == GezeigteSeite();
    if (!unveraendert) {
        FokusZurGezeigtenSeite(vorher);
    }
}

// To the field that had the focus when the same page is still shown (the same form kind, exemplar
// and page), else to the first field Tab reaches there, its text selected as Tab selects it, so
// that typing replaces it. The window takes it when it is active again, as it gives back the focus
// of a field the user left for another window: no field is entered anew, so no field's dialog
// opens.
void TKalvoAppForm::FokusZurGezeigtenSeite(const FokusStand& vorher) {
    TKalvoFormular* container = AktiverContainer();
    if (container == nullptr) {
        return;
    }
    if (vorher.feld && ContainerVon(vorher.feld) == container && vorher.seite == GezeigteSeite()) {
        FeldFokussieren(vorher.feld, Qt::ActiveWindowFocusReason);
        return;
    }
    QWidget* erstes = container->ErstesFeldInTabFolge();
    FeldFokussieren(erstes, Qt::ActiveWindowFocusReason);
    if (auto* zeile = qobject_cast<QLineEdit*>(erstes)) {
        zeile->selectAll();
    }
}

} // namespace kalvo
