#pragma once

#include "kalvo2001/data/hauptfenster.h"

#include <string>
#include <vector>

namespace kalvo {

class Projekt;
class FehlerAnzeige;

// Border colours of the field components (the component package's colour values).
inline constexpr int kRahmenRot = 0x0000FF;
inline constexpr int kRahmenWeiss = 0xFFFFFF;
inline constexpr int kRahmenBreiteFehler = 5;

// A field component of a page form, as the error panel marks and focuses it.
class KomponentenAnsicht {
public:
    virtual ~KomponentenAnsicht() = default;

    virtual std::string Name() const = 0;
    // True for a check box, false for an entry field.
    virtual bool IstCheckbox() const = 0;
    virtual int RahmenFarbe() const = 0;
    virtual void SetRahmenFarbe(int farbe) = 0;
    virtual int RahmenBreite() const = 0;
    virtual void SetRahmenBreite(int breite) = 0;
    virtual void Zeigen() = 0;
    virtual void FokusSetzen() = 0;
};

// A page container on one tab sheet of the page control, with the field components on it.
class ContainerAnsicht {
public:
    virtual ~ContainerAnsicht() = default;

    virtual int Formular() const = 0;
    virtual int Exemplar() const = 0;
    // Whether the container stands on the tab sheet that is shown; only there can a field take
    // the focus.
    virtual bool AufGezeigtemTab() const = 0;
    virtual int RahmenFarbe() const = 0;
    virtual void SetRahmenFarbe(int farbe) = 0;
    virtual std::vector<KomponentenAnsicht*> Komponenten() = 0;
};

// The error panel of the main window: the panel under the page, its splitter, the menu item
// that shows it, and the two-column list view inside it.
class FehlerPanelAnsicht {
public:
    virtual ~FehlerPanelAnsicht() = default;

    virtual bool PanelSichtbar() const = 0;
    virtual void SetPanelSichtbar(bool sichtbar) = 0;
    virtual void SetSplitterSichtbar(bool sichtbar) = 0;
    virtual void SetMenuHaken(bool haken) = 0;
    virtual void SetPanelHoehe(int pixel) = 0;

    virtual void ZeilenEntfernen() = 0;
    // Appends a row with an image and two columns; returns the index of the new row.
    virtual int ZeileAnhaengen(int bild, const std::string& spalte1, const std::string& spalte2) = 0;
    // Width -1 of the column: as wide as its contents.
    virtual void SpaltenbreiteAnpassen(int spalte) = 0;
    // The selected row, or -1 when none is selected.
    virtual int GewaehlteZeile() const = 0;
    virtual void ZeileWaehlen(int zeile) = 0;
    // The first column of a row; "" for a row that does not exist.
    virtual std::string ErsteSpalte(int zeile) const = 0;

    // Every page container of every tab sheet of the page control, in tab order.
    virtual std::vector<ContainerAnsicht*> Container() = 0;
    // Leaves no control of the main window focused.
    virtual void AktivesSteuerelementLoeschen() = 0;
};

// What the checks and the error lists need of the main window.
class PlausiHauptfenster : public Hauptfenster {
public:
    virtual Projekt& GetProjekt() = 0;
    virtual FehlerAnzeige& GetFehlerAnzeige() = 0;
    virtual FehlerPanelAnsicht& GetFehlerPanel() = 0;

    // The format of a field; creates a missing page and field, and reports a field without a
    // format itself (the result is then negative).
    virtual int GetFeldFormat(int formular, int exemplar, int seite, const std::string& id) = 0;

    // Field and page checks are active.
    virtual bool GetPlausiAktiv() const = 0;
    virtual void SetPlausiAktiv(bool aktiv) = 0;
    // The last field check failed.
    virtual bool GetFeldFehler() const = 0;

    // Applies the zoom mode again to every page container.
    virtual void Zoom() = 0;
    // Shows a page.
    virtual void FormularWechsel(int formular, int exemplar, int seite) = 0;
    // Rebuilds the form overview.
    virtual void FormularUebersichtAktualisieren() = 0;
};

} // namespace kalvo
