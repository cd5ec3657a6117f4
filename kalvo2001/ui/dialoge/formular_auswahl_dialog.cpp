/*
 * Sets up the form selection dialog around a `FormularUebersicht`, which does the actual work on
 * its two trees. The buttons only pass clicks on to the overview, so they run the same steps as
 * its keys and drops. The trees stay empty until the dialog is shown, because the constructor
 * fills nothing.
 */
#include "kalvo2001/ui/dialoge/formular_auswahl_dialog.h"

#include "platform/qt/screen_fit.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kalvo {

namespace {

QLabel* Ueberschrift(QWidget* eltern, const char* text) {
    auto* label = new QLabel(QString::fromUtf8(text), eltern);
    label->setWordWrap(true);
    return label;
}

QPushButton* Knopf(QWidget* eltern, const char* name, const char* text) {
    auto* knopf = new QPushButton(QString::fromUtf8(text), eltern);
    knopf->setObjectName(QString::fromLatin1(name));
    return knopf;
}

} // namespace

TdlgFormularAuswahl::TdlgFormularAuswahl(PlausiHauptfenster& fenster, BefehlsHauptfenster& befehlsFenster,
                                         QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("dlgFormularAuswahl"));
    setWindowTitle(QStringLiteral("Formularauswahl"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    verwendet_ = new UebersichtBaum(this);
    verwendet_->setObjectName(QStringLiteral("trvFormularAuswahl"));
    weitere_ = new UebersichtBaum(this);
    weitere_->setObjectName(QStringLiteral("trvFormularWeitere"));
    // The trees must exist by now, since the overview connects itself to them in its constructor.
    // As a member it is destroyed before the base class deletes the child widgets, so it can still
    // detach from live trees.
    uebersicht_ = std::make_unique<FormularUebersicht>(fenster, befehlsFenster, verwendet_, weitere_,
                                                       FormularUebersicht::Ort::Dialog);

    QPushButton* hinzufuegen = Knopf(this, "btnHinzufuegen", "<< &Hinzufügen");
    QPushButton* entfernen = Knopf(this, "btnEntfernen", "&Entfernen >>");
    QPushButton* schliessen = Knopf(this, "btnSchliessen", "&Schließen");
    connect(hinzufuegen, &QPushButton::clicked, this, [this] { uebersicht_->Hinzufuegen(); });
    connect(entfernen, &QPushButton::clicked, this, [this] { uebersicht_->Entfernen(); });
    connect(schliessen, &QPushButton::clicked, this, &QDialog::accept);

    auto* knoepfe = new QVBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(hinzufuegen);
    knoepfe->addWidget(entfernen);
    knoepfe->addStretch();
    auto* raster = new QGridLayout(this);
    raster->addWidget(Ueberschrift(this, "bereits verwendete Formulare"), 0, 0);
    raster->addWidget(Ueberschrift(this, "weitere Formulare"), 0, 2);
    raster->addWidget(verwendet_, 1, 0);
    raster->addLayout(knoepfe, 1, 1);
    raster->addWidget(weitere_, 1, 2);
    auto* unten = new QHBoxLayout;
    unten->addStretch();
    unten->addWidget(schliessen);
    // The close button's row spans all three columns of the grid.
    raster->addLayout(unten, 2, 0, 1, 3);
    resize(620, 420);
    platform::keepOnScreen(*this);
}

// Refreshes on every showing, so that changes made to the project while the dialog was hidden
// appear. In the dialog this refresh also makes the main window renew its own overview.
void TdlgFormularAuswahl::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    uebersicht_->Aktualisieren();
}

} // namespace kalvo
