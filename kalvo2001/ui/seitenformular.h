#pragma once

#include "kalvo2001/ui/komponenten/kalvo_formular.h"
#include "kalvo2001/ui/seitenformulare_daten.h"

#include <QWidget>

#include <memory>

class QStatusBar;

namespace kalvo {

// A page form: one page of an official form with its container and the field components on it,
// built from the page-form description. It carries no code of its own besides announcing, on
// Mantelbogen page 2, clicks that call for the form selection.
class TKalvoSeitenformular : public QWidget {
    Q_OBJECT

public:
    explicit TKalvoSeitenformular(const SeitenformularBeschreibung& beschreibung, QWidget* parent = nullptr);

    const SeitenformularBeschreibung& Beschreibung() const { return beschreibung_; }
    TKalvoFormular* Container() const { return container_; }
    // The field component of that name, or null.
    QWidget* Komponente(const QString& name) const;
    QStatusBar* StatusBar() const { return statusBar_; }

signals:
    // Bound to the click of the Anlagen boxes and counts of Mantelbogen page 2; the main window
    // connects it to its form-selection command.
    void AufrufFormularAuswahl();

private:
    QWidget* KomponenteBauen(const KomponentenBeschreibung& k);

    const SeitenformularBeschreibung& beschreibung_;
    TKalvoFormular* container_;
    QStatusBar* statusBar_ = nullptr;
};

// The page form of a form kind and page; null for a kind or page the declaration does not have.
std::unique_ptr<TKalvoSeitenformular> SeitenformularErzeugen(int formular, int seite,
                                                             QWidget* parent = nullptr);

} // namespace kalvo
