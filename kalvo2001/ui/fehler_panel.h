#pragma once

#include "kalvo2001/checks/plausi_hauptfenster.h"

#include <QColor>
#include <QIcon>
#include <QObject>
#include <QPointer>

#include <vector>

class QAction;
class QSplitter;
class QTabWidget;
class QTreeWidget;
class QWidget;

namespace kalvo {

class TKalvoFormular;

// The page containers on the tab sheets of the page control, in tab order and, on a tab sheet,
// in the order they were put there.
std::vector<TKalvoFormular*> ContainerAufSeiten(const QTabWidget* seiten);

// Colour values of the components as the checks see them (blue, green and red bytes, red lowest).
int FarbWert(const QColor& farbe);
QColor FarbeAusWert(int wert);

// The view of one field component for the error panel. It lives as a child of its component, so
// it goes exactly when the component goes; the page forms are only ever deleted from the event
// loop, never while a caller still walks these views.
class KomponentenAdapter : public QObject, public KomponentenAnsicht {
    Q_OBJECT

public:
    explicit KomponentenAdapter(QWidget* komponente);

    std::string Name() const override;
    bool IstCheckbox() const override;
    int RahmenFarbe() const override;
    void SetRahmenFarbe(int farbe) override;
    int RahmenBreite() const override;
    void SetRahmenBreite(int breite) override;
    void Zeigen() override;
    void FokusSetzen() override;

private:
    void RahmenDerSeiteZeigen();

    QPointer<QWidget> komponente_;
};

// The view of one page container, a child of the container.
class ContainerAdapter : public QObject, public ContainerAnsicht {
    Q_OBJECT

public:
    ContainerAdapter(TKalvoFormular* container, QTabWidget* seiten);

    // The view of a container on the page control; made when asked for the first time.
    static ContainerAdapter* Von(TKalvoFormular* container, QTabWidget* seiten);

    int Formular() const override;
    int Exemplar() const override;
    bool AufGezeigtemTab() const override;
    int RahmenFarbe() const override { return rahmenFarbe_; }
    void SetRahmenFarbe(int farbe) override { rahmenFarbe_ = farbe; }
    std::vector<KomponentenAnsicht*> Komponenten() override;

private:
    QPointer<TKalvoFormular> container_;
    QPointer<QTabWidget> seiten_;
    std::vector<KomponentenAdapter*> komponenten_;
    int rahmenFarbe_ = kRahmenWeiss;
};

// The error panel of the main window: the panel, the splitter above it, the menu item and the
// two-column list inside it.
class FehlerPanel : public FehlerPanelAnsicht {
public:
    struct Teile {
        QWidget* panel = nullptr;      // panHinweisAnzeige
        QSplitter* splitter = nullptr; // Splitter2: the page control above, the panel below
        QAction* menuPunkt = nullptr;  // mitBearbHinw
        QTreeWidget* liste = nullptr;  // livHinweisAnzeige
        QTabWidget* seiten = nullptr;  // pctFormulare
        QWidget* fenster = nullptr;    // the main window
    };

    explicit FehlerPanel(Teile teile);

    bool PanelSichtbar() const override;
    void SetPanelSichtbar(bool sichtbar) override;
    void SetSplitterSichtbar(bool sichtbar) override;
    void SetMenuHaken(bool haken) override;
    void SetPanelHoehe(int pixel) override;
    void ZeilenEntfernen() override;
    int ZeileAnhaengen(int bild, const std::string& spalte1, const std::string& spalte2) override;
    void SpaltenbreiteAnpassen(int spalte) override;
    int GewaehlteZeile() const override;
    void ZeileWaehlen(int zeile) override;
    std::string ErsteSpalte(int zeile) const override;
    std::vector<ContainerAnsicht*> Container() override;
    void AktivesSteuerelementLoeschen() override;

    int PanelHoehe() const { return hoehe_; }

private:
    void HoeheAnwenden();

    Teile teile_;
    int hoehe_ = 60;
    // The icon of every row, made once (a fresh icon per row leaves its rendered images behind in
    // the pixmap cache).
    QIcon warnung_;
};

} // namespace kalvo
