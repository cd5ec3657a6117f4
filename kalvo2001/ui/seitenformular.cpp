/*
 * Turns the description of one form page into live Qt widgets. The constructor sets up window and
 * container, has the places computed from the same description, then makes one widget per
 * described component and hands it to the container with the place of the same index.
 * SeitenformularErzeugen is the lookup in front of it. Clicks on components flagged for form
 * selection are passed on as the page's own signal.
 */
#include "kalvo2001/ui/seitenformular.h"

#include "kalvo2001/ui/komponenten/kalvo_checkbox.h"
#include "kalvo2001/ui/komponenten/kalvo_eingabe.h"

#include <QStatusBar>
#include <QVBoxLayout>

namespace kalvo {

namespace {

constexpr int kFormularBreite = 870;
constexpr int kFormularHoehe = 640;

// Tests the four characters after a four-character prefix: in "_x00jump_tbsKINDER_S21" they are
// "jump". The length check sorts out names too short to hold prefix and word.
bool HatWortAn(const std::string& name, const char* wort) {
    return name.size() >= 8 && name.compare(4, 4, wort) == 0;
}

Qt::Alignment Ausrichten(Ausrichtung a) {
    switch (a) {
    case Ausrichtung::Zentriert:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case Ausrichtung::Rechts:
        return Qt::AlignRight | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

} // namespace

// The description is kept by reference, so it must outlive the widget; SeitenformularErzeugen
// passes an entry of the static page table.
TKalvoSeitenformular::TKalvoSeitenformular(const SeitenformularBeschreibung& beschreibung, QWidget* parent)
    : QWidget(parent), beschreibung_(beschreibung), container_(new TKalvoFormular(this)) {
    const QString name = QString::fromStdString(beschreibung.ressource());
    setObjectName(name);
    setWindowTitle(name);
    resize(kFormularBreite, kFormularHoehe);

    auto* anordnung = new QVBoxLayout(this);
    anordnung->setContentsMargins(0, 0, 0, 0);
    anordnung->setSpacing(0);
    anordnung->addWidget(container_);
    container_->setObjectName(QString::fromStdString(beschreibung.container));
    container_->resize(beschreibung.containerBreite, beschreibung.containerHoehe);
    container_->SetFormular(static_cast<FormularIdent>(beschreibung.formular));
    container_->SetFormularSeite(beschreibung.seite);

    SeitenLayout layout = LayoutBerechnen(beschreibung);
    // The places are copied before the layout is moved into the container, because the loop below
    // still needs them. They run parallel to the description's components, so index i means the
    // same component in both.
    const std::vector<Rechteck> plaetze = layout.komponenten;
    container_->SetLayout(std::move(layout));
    for (std::size_t i = 0; i < beschreibung.komponenten.size(); ++i) {
        container_->KomponenteHinzufuegen(KomponenteBauen(beschreibung.komponenten[i]), plaetze[i]);
    }
    // The components are made in listing order (the order of the project file); Tab follows the
    // page as drawn.
    container_->TabFolgeNachSeite();
    if (beschreibung.statusBar) {
        statusBar_ = new QStatusBar(this);
        statusBar_->setObjectName(QStringLiteral("StatusBar1"));
        anordnung->addWidget(statusBar_);
    }
}

QWidget* TKalvoSeitenformular::KomponenteBauen(const KomponentenBeschreibung& k) {
    QWidget* komponente = nullptr;
    if (k.istCheckbox) {
        auto* box = new TKalvoCheckbox;
        box->SetChecked(k.angekreuzt);
        box->SetReadOnly(k.readOnly);
        box->SetTabStop(k.tabStop);
        box->SetHelpContext(k.helpContext);
        if (k.formularAuswahl) {
            connect(box, &TKalvoCheckbox::geklickt, this, &TKalvoSeitenformular::AufrufFormularAuswahl);
        }
        komponente = box;
    } else {
        auto* feld = new TKalvoEingabe;
        feld->SetEditFormat(k.editFormat);
        feld->SetMaxLength(k.maxLength);
        feld->SetVisibleChars(k.visibleChars);
        feld->SetReadOnly(k.readOnly);
        feld->SetTabStop(k.tabStop);
        feld->SetHelpContext(k.helpContext);
        feld->SetItems(k.items);
        feld->setAlignment(Ausrichten(k.ausrichtung));
        // Jump and back fields get the hand cursor. Testing in this branch is enough, as the
        // parser of the "_x" names accepts no check boxes.
        if (HatWortAn(k.name, "jump") || HatWortAn(k.name, "back")) {
            feld->setCursor(Qt::PointingHandCursor);
        }
        if (k.formularAuswahl) {
            connect(feld, &TKalvoEingabe::geklickt, this, &TKalvoSeitenformular::AufrufFormularAuswahl);
        }
        komponente = feld;
    }
    komponente->setObjectName(QString::fromStdString(k.name));
    return komponente;
}

QWidget* TKalvoSeitenformular::Komponente(const QString& name) const {
    // The names compared are those set in KomponenteBauen, leading underscores included.
    for (QWidget* komponente : container_->Komponenten()) {
        if (komponente->objectName() == name) {
            return komponente;
        }
    }
    return nullptr;
}

std::unique_ptr<TKalvoSeitenformular> SeitenformularErzeugen(int formular, int seite, QWidget* parent) {
    const SeitenformularBeschreibung* beschreibung = FindeSeitenformular(formular, seite);
    if (beschreibung == nullptr) {
        return nullptr;
    }
    return std::make_unique<TKalvoSeitenformular>(*beschreibung, parent);
}

} // namespace kalvo
