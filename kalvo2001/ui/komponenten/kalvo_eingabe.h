#pragma once

#include "kalvo2001/ui/eingabe_regeln.h"
#include "kalvo2001/ui/seitenformulare_daten.h"

#include <QClipboard>
#include <QColor>
#include <QLineEdit>
#include <QMenu>

#include <memory>
#include <string>
#include <vector>

namespace kalvo {

// Entry field of a page form. What it may hold depends on its edit format: it refuses, whether
// typed, pasted or set by the program, characters outside Windows-1252, control characters (line
// breaks included) and anything but digits in the number and date formats. A list field offers its
// entries in a drop-down (also when read-only: then only the drop-down changes the text).
class TKalvoEingabe : public QLineEdit {
    Q_OBJECT

public:
    static constexpr Qt::GlobalColor kEigeneRahmenFarbe = Qt::white;
    static constexpr int kEigeneRahmenBreite = 2;

    explicit TKalvoEingabe(QWidget* parent = nullptr);

    int EditFormat() const { return editFormat_; }
    void SetEditFormat(int format);
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int laenge);
    int VisibleChars() const { return visibleChars_; }
    void SetVisibleChars(int zeichen) { visibleChars_ = zeichen; }
    bool ReadOnly() const { return isReadOnly(); }
    void SetReadOnly(bool nurLesen);
    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool tabStop);
    int HelpContext() const { return helpContext_; }
    void SetHelpContext(int kontext) { helpContext_ = kontext; }
    const std::vector<std::string>& Items() const { return items_; }
    void SetItems(std::vector<std::string> items) { items_ = std::move(items); }

    // The text shown (UTF-8), which the program stores.
    std::string Text() const;
    // Sets the text unless the field cannot hold it; returns whether it was taken. The maximum
    // length limits what the user types, not what the program sets.
    bool SetText(const std::string& text);

    // The code of the field's value. A list field knows its entry by the text shown (an entry's
    // text or short text) or, showing nothing, by the code stored with it (SetItemNumber); a value
    // that is none of its entries keeps the stored code. A field that is not a list field (the tax
    // number) answers with the stored code, so that storing it keeps what a dialog has written.
    std::string GetItemNumber() const;
    void SetItemNumber(std::string code) { itemNumber_ = std::move(code); }

    int SelLength() const;
    void CopyToClipboard();
    void CutToClipboard();
    // The clipboard's text as typing it would go in (`EinfuegungFuer`). Every text that comes in
    // whole takes that road: the edit command, the paste keys, the context menu, (from the
    // selection) the middle button, a drop and what an input method commits.
    void PasteFromClipboard();
    // The standard context menu of an entry field, its paste going the field's own road.
    std::unique_ptr<QMenu> KontextMenue();

    QColor BorderColor() const { return borderColor_; }
    void SetBorderColor(const QColor& farbe);
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int breite);
    // Back to the frame of the page form: white, 2 pixels wide.
    void EigenenRahmenZeigen();

    // The text as it stood after the last change (what an edit under way is measured against).
    const QString& LetzterText() const { return letzterText_; }

    // Whether the field takes the Up and Down keys itself: a list field chooses its entries with them.
    bool NimmtPfeiltasten() const { return editFormat_ == kEditListe; }
    // Opens the drop-down of a list field; choosing an entry shows its text.
    void ListeOeffnen();
    // Makes entry `index` the value of a list field, as choosing it in the drop-down does.
    bool EintragWaehlen(int index);

signals:
    // The user left the field for another control, or the program took the focus off it; not
    // when the window is deactivated, a menu or popup opens or a modal dialog comes up.
    void verlassen();
    // The field got the focus from the user or the program (not when its window is activated
    // again, for instance after a dialog it opened has closed); `grund` tells how (Tab, Shift+Tab,
    // the mouse, the program).
    void betreten(Qt::FocusReason grund);
    void geklickt();
    // A key arrives; a receiver that sets *verwerfen to true swallows it.
    void tasteGedrueckt(int taste, bool* verwerfen);
    // A paste was refused or taken cut: the window sounds the beep.
    void einfuegenUnvollstaendig();

protected:
    void focusInEvent(QFocusEvent* ereignis) override;
    void focusOutEvent(QFocusEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void contextMenuEvent(QContextMenuEvent* ereignis) override;
    void dragEnterEvent(QDragEnterEvent* ereignis) override;
    void dragMoveEvent(QDragMoveEvent* ereignis) override;
    void dropEvent(QDropEvent* ereignis) override;
    void inputMethodEvent(QInputMethodEvent* ereignis) override;
    void paintEvent(QPaintEvent* ereignis) override;

private:
    void RandAnwenden();
    void Einfuegen(QClipboard::Mode quelle);
    // What a drag over the field is offered (after QLineEdit took it as text); see dragMoveEvent.
    void ZiehenAnbieten(QDragMoveEvent* ereignis);
    // What `text` put in at `anfang`, in place of the field's text up to `ende`, would give.
    Einfuegung EinfuegungZwischen(int anfang, int ende, const QString& text) const;
    // Puts `text` in at the cursor, in place of the selection, as typing it would go in; a text
    // refused or cut is signalled. Whether it went in whole.
    bool TextEinfuegen(const QString& text);
    // The entry of a list field that holds its value; -1 when the value is none of them.
    int GezeigterEintrag() const;
    void NachbarEintragWaehlen(bool abwaerts);

    int editFormat_ = kEditText;
    int maxLength_ = 0;
    int visibleChars_ = 0;
    bool tabStop_ = true;
    int helpContext_ = 0;
    std::vector<std::string> items_;
    QString letzterText_;
    std::string itemNumber_;
    QColor borderColor_ = kEigeneRahmenFarbe;
    int borderWidth_ = kEigeneRahmenBreite;
};

// Whether a focus change with this reason counts as the user or the program moving the focus.
bool IstFeldwechsel(Qt::FocusReason grund);

} // namespace kalvo
