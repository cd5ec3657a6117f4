/*
 * Edits one field of the current form in a small dialog opened at the mouse, either as free text
 * or by picking a religion from a fixed table. Both dialogs remember the number of the form's
 * current field when they open and fill themselves from its text. On OK they write to that same
 * number, after checking that there is a current form and that it has the field. The text edit
 * checks typed and pasted characters against Windows-1252 before they get in.
 */
#include "quastor2000/ui/feld_dialoge.h"

#include "platform/core/encoding.h"
#include "platform/qt/screen_fit.h"
#include "quastor2000/engine/globale.h"
#include "quastor2000/engine/project.h"
#include "quastor2000/ui/dialoge.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QVBoxLayout>

namespace quastor {

// Row i of the dialog's list is entry i of this table: SetupWindow fills the list in this order
// and Uebernehmen uses the row as index. The list must therefore not be sorted on its own. The
// codes do not follow the rows; row 1 writes "11" and row 2 writes "01". The size is repeated in
// the header's declaration and has to change with it.
const std::array<Religion, 17> kReligionen = {{
    {"<leer>", ""},
    {"keine Religion", "11"},
    {"evangelisch-lutherisch", "01"},
    {"evangelisch", "02"},
    {"römisch-katholisch", "03"},
    {"altkatholisch", "04"},
    {"evangelisch-reformiert", "05"},
    {"evangelisch-uniert", "06"},
    {"französisich reformiert", "07"},
    {"israelitisch", "08"},
    {"jüdisch", "09"},
    {"israelitisch-württembergisch", "12"},
    {"freireligiös-badisch", "13"},
    {"freireligiös-Pfalz", "14"},
    {"freireligiös-Mainz", "15"},
    {"unitarisch", "16"},
    {"sonstige", "10"},
}};

namespace {

QString Q(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string S(const QString& text) {
    return text.toUtf8().toStdString();
}

bool IstDarstellbar(const QString& text) {
    return platform::isCp1252Representable(S(text));
}

void ZurMaus(QDialog& dialog) {
    dialog.move(QCursor::pos());
}

} // namespace

// --- FeldTextEdit

FeldTextEdit::FeldTextEdit(QWidget* parent, platform::Services& dienste)
    : QPlainTextEdit(parent), dienste_(dienste) {
    // Tab moves on to the buttons instead of putting a tab character into the text.
    setTabChangesFocus(true);
}

void FeldTextEdit::keyPressEvent(QKeyEvent* event) {
    const bool zeilenende = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Must come before the test for plain Enter, which would hand the key to the dialog. The line
    // break is inserted by hand, so it does not depend on the base class's key bindings.
    if (zeilenende && (event->modifiers() & Qt::ControlModifier)) {
        insertPlainText(QStringLiteral("\n"));
        return;
    }
    if (zeilenende) {
        event->ignore(); // the dialog presses its default button
        return;
    }
    // Keys without text, such as the arrows, skip the check and reach the base class.
    if (!event->text().isEmpty() && !IstDarstellbar(event->text())) {
        dienste_.beep();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void FeldTextEdit::insertFromMimeData(const QMimeData* quelle) {
    // One character that cannot be represented refuses the whole paste; nothing is filtered out or
    // replaced.
    if (quelle && quelle->hasText() && !IstDarstellbar(quelle->text())) {
        dienste_.beep();
        return;
    }
    QPlainTextEdit::insertFromMimeData(quelle);
}

// --- FieldEditDialog

FieldEditDialog::FieldEditDialog(QWidget* parent, platform::Services& dienste) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Ihre Eingabe in das Feld:"));
    setModal(true);
    hinweis_ = new QLabel(this);
    hinweis_->setObjectName(QStringLiteral("102"));
    hinweis_->setWordWrap(true);
    eingabe_ = new FeldTextEdit(this, dienste);
    eingabe_->setObjectName(QStringLiteral("101"));
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    auto* abbruch = new QPushButton(QStringLiteral("Abbruch"), this);
    // This is the button that Enter presses once FeldTextEdit has ignored the key and the event
    // has moved up to the dialog.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &FieldEditDialog::CmOk);
    connect(abbruch, &QPushButton::clicked, this, &FieldEditDialog::CmCancel);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(ok);
    knoepfe->addStretch();
    knoepfe->addWidget(abbruch);
    auto* ganz = new QVBoxLayout(this);
    ganz->addWidget(hinweis_);
    ganz->addWidget(eingabe_, 1);
    ganz->addLayout(knoepfe);
    resize(380, 160);
    ZurMaus(*this);
    // Needed after the move to the mouse: near a screen edge the dialog would otherwise reach
    // beyond it.
    platform::keepOnScreen(*this);
    SetupWindow();
}

void FieldEditDialog::SetupWindow() {
    STRUCT_TABLE* form = AktuellesFormular();
    if (!form) {
        return;
    }
    // The field number is fixed here, so OK writes to this field even if the form's AktuellesFeld
    // has changed by then.
    feld_ = form->AktuellesFeld;
    hinweis_->setText(Q(form->GetFeldHinweis(feld_)));
    eingabe_->setPlainText(Q(form->GetFeldText(feld_)));
    // setPlainText leaves the cursor at the start; typing should continue the existing text.
    eingabe_->moveCursor(QTextCursor::End);
    eingabe_->setFocus();
}

void FieldEditDialog::Uebernehmen() {
    STRUCT_TABLE* form = AktuellesFormular();
    if (!form || !form->Feld(feld_)) {
        return;
    }
    // The whole text, however long: the field grows to hold it.
    form->SetFeldTextLang(feld_, S(eingabe_->toPlainText()));
    AktuellesProjekt->SetModified(true);
}

void FieldEditDialog::CmOk() {
    // Stored before accept(), so the field already has its new text when the dialog reports its
    // result.
    Uebernehmen();
    accept();
}

void FieldEditDialog::CmCancel() {
    reject();
}

// --- ReligionDialog

ReligionDialog::ReligionDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QString::fromUtf8(kKaption));
    setModal(true);
    auto* text = new QLabel(QStringLiteral("Bitte wählen Sie die zutreffende Religion:"), this);
    text->setWordWrap(true);
    liste_ = new QListWidget(this);
    liste_->setObjectName(QStringLiteral("107"));
    liste_->setSelectionMode(QAbstractItemView::SingleSelection);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    auto* abbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &ReligionDialog::CmOk);
    connect(abbrechen, &QPushButton::clicked, this, &ReligionDialog::CmCancel);
    auto* knoepfe = new QVBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(ok);
    knoepfe->addWidget(abbrechen);
    knoepfe->addStretch();
    auto* unten = new QHBoxLayout;
    unten->addWidget(liste_, 1);
    unten->addLayout(knoepfe);
    auto* ganz = new QVBoxLayout(this);
    ganz->addWidget(text);
    ganz->addLayout(unten);
    resize(380, 300);
    ZurMaus(*this);
    platform::keepOnScreen(*this);
    SetupWindow();
}

void ReligionDialog::SetupWindow() {
    STRUCT_TABLE* form = AktuellesFormular();
    // Without a current form the field number is 0 and nothing gets preselected; the list is
    // filled all the same.
    feld_ = form ? form->AktuellesFeld : 0;
    for (const Religion& r : kReligionen) {
        liste_->addItem(QString::fromUtf8(r.text));
    }
    const std::string text = form ? form->GetFeldText(feld_) : std::string();
    // A text that matches none of the codes leaves the list without a selection, and OK then keeps
    // that text.
    for (std::size_t i = 0; i < kReligionen.size(); ++i) {
        if (text == kReligionen[i].code) {
            liste_->setCurrentRow(static_cast<int>(i));
            break;
        }
    }
    liste_->setFocus();
}

void ReligionDialog::Uebernehmen() {
    STRUCT_TABLE* form = AktuellesFormular();
    // The selection is asked, not the current row, because a list can have a current row that the
    // user has not selected.
    const QList<QListWidgetItem*> gewaehlt = liste_->selectedItems();
    if (!form || !form->Feld(feld_) || gewaehlt.isEmpty()) {
        return;
    }
    const int zeile = liste_->row(gewaehlt.front());
    if (zeile >= 0 && zeile < static_cast<int>(kReligionen.size())) {
        form->SetFeldTextLang(feld_, kReligionen[static_cast<std::size_t>(zeile)].code);
    }
}

void ReligionDialog::CmOk() {
    Uebernehmen();
    if (AktuellesProjekt) {
        AktuellesProjekt->SetModified(true);
    }
    accept();
}

void ReligionDialog::CmCancel() {
    reject();
}

} // namespace quastor
