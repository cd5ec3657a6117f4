#pragma once

#include "platform/core/services.h"

#include <QDialog>

#include <functional>
#include <string>

class QListWidget;
class QPushButton;

namespace quastor {

class STRUCT_TABLE;

// The form-selection dialog: adds exemplars of the Anlagen to the open project and removes them.
// Every add and remove takes effect at once; `menueAbgleichen` brings the "Formulare" menu in line
// with the forms of the project afterwards.
class EinfDialog : public QDialog {
    Q_OBJECT
public:
    EinfDialog(QWidget* parent, platform::Services& dienste, std::function<void()> menueAbgleichen);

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
    void FuelleVerfuegbar();
    void FuelleAusgewaehlt();

    platform::Services& dienste_;
    std::function<void()> menueAbgleichen_;
    QListWidget* verfuegbar_ = nullptr;
    QListWidget* ausgewaehlt_ = nullptr;
    QPushButton* hinzufuegen_ = nullptr;
    QPushButton* entfernen_ = nullptr;
};

} // namespace quastor
