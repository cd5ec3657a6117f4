// Where the main window's keyboard goes when a command or a close takes it off the fields.
#include "kalvo2001/ui/kalvo_app_form.h"

#include "kalvo2001/ui/komponenten/kalvo_formular.h"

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
        AktivesFeldSpeichernErgebnis();
    }
    fokus->clearFocus();
}

// A command after which the focus would stand nowhere or in the overview tree (the page it was on
// rebuilt, or the fields left for a question or a file dialog) gives it back to the shown page.
void TKalvoAppForm::MitFokusZurSeite(const std::function<void()>& befehl) {
    const QPointer<QWidget> vorher = focusWidget();
    befehl();
    FokusZurGezeigtenSeite(vorher);
}

// To the field of the shown page that had the focus, else to the first field Tab reaches there.
// The window takes it when it is active again, as it gives back the focus of a field the user left
// for another window: no field is entered anew, so no field's dialog opens.
void TKalvoAppForm::FokusZurGezeigtenSeite(QWidget* vorher) {
    TKalvoFormular* container = AktiverContainer();
    if (container == nullptr) {
        return;
    }
    QWidget* ziel =
        vorher != nullptr && ContainerVon(vorher) == container ? vorher : container->ErstesFeldInTabFolge();
    FeldFokussieren(ziel, Qt::ActiveWindowFocusReason);
}

} // namespace kalvo
