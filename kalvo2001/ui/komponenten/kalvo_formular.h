#pragma once

#include "kalvo2001/data/hauptfenster.h"
#include "kalvo2001/ui/seiten_layout.h"

#include <QScrollArea>

#include <vector>

namespace kalvo {

class SeitenFlaeche;

// Form idents of the page container; their ordinals are the form kinds.
enum class FormularIdent : signed char {
    EST1A = 0,
    KINDER,
    GSE,
    N_M,
    N_F,
    VL_M,
    VL_F,
    KAP,
    AUS_M,
    AUS_F,
    V,
    SO_M,
    SO_F,
    FW,
    VA,
    ST,
};

// The page container: shows one page of an official form at a zoom, with the drawn page behind
// its field components, and scrolls it.
class TKalvoFormular : public QScrollArea {
    Q_OBJECT

public:
    static constexpr int kStandardZoom = 100; // percent: the page drawn 800 pixels wide
    static constexpr int kKleinsterZoom = 10;
    static constexpr int kGroessterZoom = 1000;

    explicit TKalvoFormular(QWidget* parent = nullptr);

    FormularIdent Formular() const { return formular_; }
    void SetFormular(FormularIdent formular) { formular_ = formular; }
    int FormularSeite() const { return seite_; }
    void SetFormularSeite(int seite) { seite_ = seite; }

    signed char GetFormularPage() const { return static_cast<signed char>(formular_); }
    int GetFormularPageNum() const { return seite_; }
    int GetExemplarNum() const { return exemplar_; }
    void SetExemplarNum(int exemplar) { exemplar_ = exemplar; }

    int GetZoomFactor() const { return zoom_; }
    void SetZoomFactor(int zoom);
    // Scales the page to this width in pixels, or so that the whole page fits this height.
    void SetWidth(int breite);
    void SetHeight(int hoehe);

    // One page step (the visible height) up or down. The keys that page are the main window's:
    // the container itself does not scroll on a key its field components pass on.
    void PageUp();
    void PageDown();
    // Scrolls the page, sideways too, so that a field component on it can be seen whole (its
    // start where it is larger than the visible part).
    void FeldZeigen(QWidget* komponente);

    // The drawn page: title, line numbers and captions; the field components are placed over it.
    void SetLayout(SeitenLayout layout);
    const SeitenLayout& Layout() const { return layout_; }
    // Adds a field component at its place on the page (page units at zoom 100).
    void KomponenteHinzufuegen(QWidget* komponente, const Rechteck& platz);
    const std::vector<QWidget*>& Komponenten() const { return komponenten_; }
    // Orders the Tab chain of the field components as the page reads (row by row from the top,
    // left to right); the list of components keeps its order.
    void TabFolgeNachSeite();
    // The first field component that Tab reaches as the page reads, or null.
    QWidget* ErstesFeldInTabFolge() const;

    // The widget that carries the drawn page and the field components.
    QWidget* Seite() const;

    // The container as the declaration code sees it: form kind, page and field components.
    SeitenContainer AlsSeitenContainer() const;

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    void Anordnen();
    void Platzieren(std::size_t index, const QFont& schrift);
    QFont Schrift() const;

    FormularIdent formular_ = FormularIdent::EST1A;
    int seite_ = 0;
    int exemplar_ = 0;
    int zoom_ = kStandardZoom;
    SeitenLayout layout_;
    SeitenFlaeche* flaeche_;
    std::vector<QWidget*> komponenten_;
    std::vector<Rechteck> plaetze_;
};

// The page container a field component stands on, or null.
TKalvoFormular* ContainerVon(QWidget* komponente);

// Gives a field component the focus and scrolls its page so that the user sees the field that
// typing goes into. Every move of the focus to a field that the program makes goes through here.
void FeldFokussieren(QWidget* komponente, Qt::FocusReason grund);

} // namespace kalvo
