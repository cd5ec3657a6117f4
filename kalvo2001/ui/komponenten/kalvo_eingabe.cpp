#include "kalvo2001/ui/komponenten/kalvo_eingabe.h"

#include "kalvo2001/ui/eingabe_regeln.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QValidator>

#include <algorithm>
#include <memory>

namespace kalvo {

namespace {

// Refuses every edit whose result the field cannot hold; QLineEdit then keeps the old text, for
// typed keys and for pasted text alike.
class EingabeValidator : public QValidator {
public:
    explicit EingabeValidator(TKalvoEingabe& feld) : QValidator(&feld), feld_(feld) {}

    State validate(QString& text, int&) const override {
        const std::string utf8 = text.toStdString();
        if (!EingabeAnnehmbar(feld_.EditFormat(), utf8)) {
            return Invalid;
        }
        // A text the program set beyond the maximum length may still be shortened.
        const bool kuerzer = text.size() < feld_.LetzterText().size();
        return LaengeAnnehmbar(utf8, feld_.MaxLength()) || kuerzer ? Acceptable : Invalid;
    }

private:
    TKalvoEingabe& feld_;
};

} // namespace

bool IstFeldwechsel(Qt::FocusReason grund) {
    switch (grund) {
    case Qt::MouseFocusReason:
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::OtherFocusReason:
        return true;
    default: // window activation, popups, menu bar
        return false;
    }
}

TKalvoEingabe::TKalvoEingabe(QWidget* parent) : QLineEdit(parent) {
    setFrame(false);
    setValidator(new EingabeValidator(*this));
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) { letzterText_ = text; });
    QLineEdit::setMaxLength(32767);
    setCursor(Qt::IBeamCursor);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Text, Qt::blue);
    setPalette(palette);
    SetReadOnly(false);
    RandAnwenden();
}

void TKalvoEingabe::SetReadOnly(bool nurLesen) {
    setReadOnly(nurLesen);
    // Fields the user fills are pale blue; fields the program fills are grey.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Base, nurLesen ? QColor(0xEC, 0xEC, 0xEC) : QColor(0xEE, 0xF3, 0xFF));
    setPalette(palette);
}

void TKalvoEingabe::SetEditFormat(int format) {
    editFormat_ = format;
    RandAnwenden();
}

void TKalvoEingabe::SetMaxLength(int laenge) {
    maxLength_ = laenge < 0 ? 0 : laenge;
}

void TKalvoEingabe::SetTabStop(bool tabStop) {
    tabStop_ = tabStop;
    setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
}

std::string TKalvoEingabe::Text() const {
    return text().toStdString();
}

bool TKalvoEingabe::SetText(const std::string& text) {
    if (!EingabeAnnehmbar(editFormat_, text)) {
        return false;
    }
    setText(QString::fromStdString(text));
    return true;
}

std::string TKalvoEingabe::GetItemNumber() const {
    const int eintrag = editFormat_ == kEditListe ? GezeigterEintrag() : -1;
    return eintrag >= 0 ? ListenEintragZerlegen(items_[static_cast<std::size_t>(eintrag)]).code : itemNumber_;
}

int TKalvoEingabe::SelLength() const {
    return static_cast<int>(selectedText().size());
}

void TKalvoEingabe::CopyToClipboard() {
    copy();
}

void TKalvoEingabe::CutToClipboard() {
    if (!isReadOnly()) {
        cut();
    }
}

void TKalvoEingabe::PasteFromClipboard() {
    Einfuegen(QClipboard::Clipboard);
}

void TKalvoEingabe::Einfuegen(QClipboard::Mode quelle) {
    const QMimeData* daten = QApplication::clipboard()->mimeData(quelle);
    if (isReadOnly() || daten == nullptr || !daten->hasText()) {
        return;
    }
    TextEinfuegen(daten->text());
}

Einfuegung TKalvoEingabe::EinfuegungZwischen(int anfang, int ende, const QString& neu) const {
    const QString alt = text();
    return EinfuegungFuer(editFormat_, alt.left(anfang).toStdString(), alt.mid(ende).toStdString(),
                          maxLength_, neu.toStdString());
}

bool TKalvoEingabe::TextEinfuegen(const QString& neu) {
    const int anfang = hasSelectedText() ? selectionStart() : cursorPosition();
    const int ende = hasSelectedText() ? selectionEnd() : anfang;
    const Einfuegung einfuegung = EinfuegungZwischen(anfang, ende, neu);
    if (einfuegung.angenommen) {
        insert(QString::fromStdString(einfuegung.text)); // in place of the selection
    }
    const bool ganz = einfuegung.angenommen && !einfuegung.gekuerzt;
    if (!ganz) {
        emit einfuegenUnvollstaendig();
    }
    return ganz;
}

// A text dragged over the field is offered as the drag proposes when a drop where it points would
// take it whole. Else it is offered as a copy, so that its source keeps it whatever the drop
// takes, and the drop beeps as a paste would; a drag that offers no copy gets no drop then.
void TKalvoEingabe::dragEnterEvent(QDragEnterEvent* ereignis) {
    QLineEdit::dragEnterEvent(ereignis);
    ZiehenAnbieten(ereignis);
}

void TKalvoEingabe::dragMoveEvent(QDragMoveEvent* ereignis) {
    QLineEdit::dragMoveEvent(ereignis);
    ZiehenAnbieten(ereignis);
}

void TKalvoEingabe::ZiehenAnbieten(QDragMoveEvent* ereignis) {
    if (!ereignis->isAccepted()) {
        return;
    }
    const int stelle = cursorPositionAt(ereignis->position().toPoint());
    const Einfuegung einfuegung = EinfuegungZwischen(stelle, stelle, ereignis->mimeData()->text());
    if (einfuegung.angenommen && !einfuegung.gekuerzt) {
        return;
    }
    if (ereignis->possibleActions() & Qt::CopyAction) {
        ereignis->setDropAction(Qt::CopyAction);
    } else {
        ereignis->ignore();
    }
}

// A text dropped on the field goes in where it is dropped, as a paste there would. A drop the
// field takes only in part is a copy (or, where the drag offers no copy, no drop), and one it
// refuses is no drop: the text stays where it came from.
void TKalvoEingabe::dropEvent(QDropEvent* ereignis) {
    const QMimeData* daten = ereignis->mimeData();
    if (isReadOnly() || daten == nullptr || !daten->hasText()) {
        QLineEdit::dropEvent(ereignis);
        return;
    }
    deselect();
    setCursorPosition(cursorPositionAt(ereignis->position().toPoint()));
    const QString vorher = text();
    if (TextEinfuegen(daten->text())) {
        ereignis->accept();
    } else if (text() != vorher && (ereignis->possibleActions() & Qt::CopyAction)) {
        ereignis->setDropAction(Qt::CopyAction);
        ereignis->accept();
    } else {
        ereignis->ignore();
    }
}

// What an input method commits goes in as a paste of it would, in place of the text the input
// method replaces; the text it is still composing is shown as before. A read-only field takes none.
void TKalvoEingabe::inputMethodEvent(QInputMethodEvent* ereignis) {
    if (isReadOnly()) {
        ereignis->ignore();
        return;
    }
    if (ereignis->commitString().isEmpty()) {
        QLineEdit::inputMethodEvent(ereignis);
        return;
    }
    QInputMethodEvent ohneVorschau; // ends the composing shown so far
    QLineEdit::inputMethodEvent(&ohneVorschau);
    if (ereignis->replacementLength() > 0) {
        const int laenge = static_cast<int>(text().size());
        const int anfang = std::clamp(cursorPosition() + ereignis->replacementStart(), 0, laenge);
        setSelection(anfang, std::min(ereignis->replacementLength(), laenge - anfang));
    }
    TextEinfuegen(ereignis->commitString());
    QInputMethodEvent vorschau(ereignis->preeditString(), ereignis->attributes());
    QLineEdit::inputMethodEvent(&vorschau);
    ereignis->accept();
}

void TKalvoEingabe::SetBorderColor(const QColor& farbe) {
    borderColor_ = farbe;
    update();
}

void TKalvoEingabe::SetBorderWidth(int breite) {
    borderWidth_ = breite < 0 ? 0 : breite;
    RandAnwenden();
    update();
}

void TKalvoEingabe::EigenenRahmenZeigen() {
    SetBorderColor(kEigeneRahmenFarbe);
    SetBorderWidth(kEigeneRahmenBreite);
}

void TKalvoEingabe::RandAnwenden() {
    const int rand = std::min(borderWidth_, 3);
    setTextMargins(rand, 0, rand + (editFormat_ == kEditListe ? 14 : 0), 0);
}

void TKalvoEingabe::ListeOeffnen() {
    if (editFormat_ != kEditListe || items_.empty()) {
        return;
    }
    QMenu menue(this);
    const int gezeigt = GezeigterEintrag();
    for (const std::string& eintrag : items_) {
        const QString text = QString::fromStdString(ListenEintragZerlegen(eintrag).text);
        QAction* aktion = menue.addAction(text.isEmpty() ? QStringLiteral(" ") : text);
        aktion->setData(static_cast<int>(menue.actions().size()) - 1);
        if (aktion->data().toInt() == gezeigt) {
            menue.setActiveAction(aktion); // the drop-down opens at the field's value
        }
    }
    if (QAction* gewaehlt = menue.exec(mapToGlobal(QPoint(0, height())))) {
        EintragWaehlen(gewaehlt->data().toInt());
    }
}

bool TKalvoEingabe::EintragWaehlen(int index) {
    if (editFormat_ != kEditListe || index < 0 || index >= static_cast<int>(items_.size())) {
        return false;
    }
    const std::string& eintrag = items_[static_cast<std::size_t>(index)];
    itemNumber_ = ListenEintragZerlegen(eintrag).code;
    setText(QString::fromStdString(ListenAnzeigeText(eintrag)));
    setModified(true); // a choice of the user's, stored when the field is left
    return true;
}

int TKalvoEingabe::GezeigterEintrag() const {
    return ListenEintragDesWerts(items_, Text(), itemNumber_);
}

// Down chooses the entry after the field's value, Up the one before; at either end, and where the
// value is none of the entries, the field keeps what it holds.
void TKalvoEingabe::NachbarEintragWaehlen(bool abwaerts) {
    const int gezeigt = GezeigterEintrag();
    if (gezeigt < 0) {
        return;
    }
    const int letzter = static_cast<int>(items_.size()) - 1;
    const int neu = abwaerts ? std::min(gezeigt + 1, letzter) : std::max(gezeigt - 1, 0);
    if (neu != gezeigt) {
        EintragWaehlen(neu);
    }
}

void TKalvoEingabe::focusInEvent(QFocusEvent* ereignis) {
    QLineEdit::focusInEvent(ereignis);
    if (IstFeldwechsel(ereignis->reason())) {
        emit betreten(ereignis->reason());
    }
}

void TKalvoEingabe::focusOutEvent(QFocusEvent* ereignis) {
    QLineEdit::focusOutEvent(ereignis);
    if (IstFeldwechsel(ereignis->reason())) {
        emit verlassen();
    }
}

void TKalvoEingabe::keyPressEvent(QKeyEvent* ereignis) {
    bool verwerfen = false;
    emit tasteGedrueckt(ereignis->key(), &verwerfen);
    if (verwerfen) {
        ereignis->accept();
        return;
    }
    const bool alt = ereignis->modifiers() & Qt::AltModifier;
    const bool pfeil = ereignis->key() == Qt::Key_Down || ereignis->key() == Qt::Key_Up;
    const bool oeffnen = ereignis->key() == Qt::Key_F4 || (ereignis->key() == Qt::Key_Down && alt);
    if (editFormat_ == kEditListe && oeffnen) {
        ListeOeffnen();
        return;
    }
    if (NimmtPfeiltasten() && pfeil && !alt) {
        NachbarEintragWaehlen(ereignis->key() == Qt::Key_Down);
        ereignis->accept();
        return;
    }
    if (ereignis->matches(QKeySequence::Paste)) {
        PasteFromClipboard();
        ereignis->accept();
        return;
    }
    QLineEdit::keyPressEvent(ereignis);
}

void TKalvoEingabe::mousePressEvent(QMouseEvent* ereignis) {
    QLineEdit::mousePressEvent(ereignis);
    if (editFormat_ == kEditListe && ereignis->button() == Qt::LeftButton) {
        ListeOeffnen();
    }
}

void TKalvoEingabe::mouseReleaseEvent(QMouseEvent* ereignis) {
    if (ereignis->button() == Qt::MiddleButton && QApplication::clipboard()->supportsSelection()) {
        deselect();
        Einfuegen(QClipboard::Selection);
        ereignis->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(ereignis);
    if (ereignis->button() == Qt::LeftButton && rect().contains(ereignis->position().toPoint())) {
        emit geklickt();
    }
}

std::unique_ptr<QMenu> TKalvoEingabe::KontextMenue() {
    std::unique_ptr<QMenu> menue(createStandardContextMenu());
    const QString einfuegen = QLineEdit::tr("&Paste"); // the text the standard menu gives it
    for (QAction* aktion : menue->actions()) {
        if (aktion->text().startsWith(einfuegen)) {
            disconnect(aktion, &QAction::triggered, nullptr, nullptr);
            connect(aktion, &QAction::triggered, this, &TKalvoEingabe::PasteFromClipboard);
        }
    }
    return menue;
}

void TKalvoEingabe::contextMenuEvent(QContextMenuEvent* ereignis) {
    KontextMenue()->exec(ereignis->globalPos());
}

void TKalvoEingabe::paintEvent(QPaintEvent* ereignis) {
    QLineEdit::paintEvent(ereignis);
    QPainter maler(this);
    if (editFormat_ == kEditListe) {
        // The drop-down mark at the right end.
        const qreal h = height() / 4.0;
        const QPointF mitte(width() - borderWidth_ - h - 2, height() / 2.0);
        const QPointF dreieck[] = {mitte + QPointF(-h, -h / 2), mitte + QPointF(h, -h / 2),
                                   mitte + QPointF(0, h / 2)};
        maler.setRenderHint(QPainter::Antialiasing);
        maler.setPen(Qt::NoPen);
        maler.setBrush(QColor(0x40, 0x40, 0x40));
        maler.drawPolygon(dreieck, 3);
        maler.setRenderHint(QPainter::Antialiasing, false);
        // A list field shows no text cursor: a dotted frame inside its border shows the focus.
        if (hasFocus()) {
            const int abstand = std::max(borderWidth_, 1) + 1;
            maler.setPen(QPen(palette().color(QPalette::Text), 1, Qt::DotLine));
            maler.setBrush(Qt::NoBrush);
            maler.drawRect(rect().adjusted(abstand, abstand, -abstand - 1, -abstand - 1));
        }
    }
    if (borderWidth_ <= 0) {
        return;
    }
    QPen stift(borderColor_);
    stift.setWidth(borderWidth_);
    stift.setJoinStyle(Qt::MiterJoin);
    maler.setPen(stift);
    maler.setBrush(Qt::NoBrush);
    const int halb = borderWidth_ / 2;
    maler.drawRect(rect().adjusted(halb, halb, -(borderWidth_ - halb), -(borderWidth_ - halb)));
}

} // namespace kalvo
