#pragma once

#include "kalvo2001/ui/dialoge/formular_uebersicht.h"

#include <QDialog>

#include <memory>

class QPushButton;

namespace kalvo {

// The modal form selection: the used and the further forms side by side, with buttons to add
// and remove exemplars.
class TdlgFormularAuswahl : public QDialog {
    Q_OBJECT
public:
    TdlgFormularAuswahl(PlausiHauptfenster& fenster, BefehlsHauptfenster& befehlsFenster,
                        QWidget* parent = nullptr);

    FormularUebersicht& Uebersicht() { return *uebersicht_; }
    UebersichtBaum* trvFormularAuswahl() const { return verwendet_; }
    UebersichtBaum* trvFormularWeitere() const { return weitere_; }

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    // The trees belong to the dialog as their parent; the overview lets go of them when it goes.
    UebersichtBaum* verwendet_;
    UebersichtBaum* weitere_;
    std::unique_ptr<FormularUebersicht> uebersicht_;
};

} // namespace kalvo
