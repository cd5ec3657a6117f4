#pragma once

#include "platform/core/services.h"

#include <QDialog>

#include <string>

class QListWidget;
class QPushButton;

namespace quastor {

class STRUCT_TABLE;

// What the form-selection dialog's changes ask of the main window.
class FormularAuswahlFenster {
public:
    virtual ~FormularAuswahlFenster() = default;
    // Removes a form (never the head) from the project, together with what refers to it.
    virtual void FormularEntfernen(STRUCT_TABLE& form) = 0;
    // Brings the "Formulare" menu in line with the forms of the project.
    virtual void FormularMenueAbgleichen() = 0;
};

// The form-selection dialog: adds exemplars of the Anlagen to the open project and removes them
// through the main window. Every add and remove takes effect at once.
class EinfDialog : public QDialog {
    Q_OBJECT
public:
    EinfDialog(QWidget* parent, platform::Services& dienste, FormularAuswahlFenster& fenster);

    QListWidget* Verfuegbar() const { return verfuegbar_; }   // 1760
    QListWidget* Ausgewaehlt() const { return ausgewaehlt_; } // 1755
    QPushButton* Hinzufuegen() const { return hinzufuegen_; } // 1770
    QPushButton* Entfernen() const { return entfernen_; }     // 1775

    void CmHinzufuegen();
    void CmEntfernen();
    void EvVerfuegbarFokus();
    void EvAusgewaehltFokus();

    // The entry of the right list for a kind: "%s:%d" with the exemplars still possible; empty when
    // the kind is not offered.
    static std::string VerfuegbarerEintrag(int art);
    // The kind whose right-list entry the text is; 15 when none.
    static int FindeFormularArt(const std::string& text);
    // The form at a position of the left list (the ring from the head).
    static STRUCT_TABLE* FormularAnPosition(int index);

protected:
    bool eventFilter(QObject* objekt, QEvent* event) override;

private:
    void SetupWindow();
    // Refills both lists (`FuelleVerfuegbar`, `FuelleAusgewaehlt`); the one with the focus keeps
    // an entry chosen.
    void FuelleListen();
    void FuelleVerfuegbar();
    void FuelleAusgewaehlt();

    platform::Services& dienste_;
    FormularAuswahlFenster& fenster_;
    QListWidget* verfuegbar_ = nullptr;
    QListWidget* ausgewaehlt_ = nullptr;
    QPushButton* hinzufuegen_ = nullptr;
    QPushButton* entfernen_ = nullptr;
};

} // namespace quastor
