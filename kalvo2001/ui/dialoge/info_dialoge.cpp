/*
 * Builds three small modal dialogs in code: a notice before data is sent, an announcement of an
 * update, and an info box. Each constructor stacks its texts in a column, adds a row of buttons
 * and wires them to accept or reject, so a caller learns the outcome only from the dialog result.
 * The first two show their texts in read-only edits and install themselves as event filter on
 * them. When such an edit would take the focus, the filter passes it to a button.
 */
#include "kalvo2001/ui/dialoge/info_dialoge.h"

#include "platform/qt/screen_fit.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kalvo {

// The header's extern declaration gives this const array external linkage; without it the array
// would be local to this source file. Adjacent literals join into one string, so only the commas
// separate the three paragraphs. A dropped comma would merge two of them and leave the last
// pointer null.
const char* const kVersendenTexte[3] = {
    "Aus rechtlichen Gründen ersetzt die elektronisch übermittelte Steuererklärung zur Zeit noch nicht eine "
    "schriftliche Steuererklärung. Aus diesem Grund wird nach erfolgreicher elektronischer Übermittlung der "
    "Daten an das für Sie zuständige Finanzamt eine so genannte komprimierte Steuererklärung mit Tele-Nummer "
    "ausgedruckt. Die Tele-Nummer auf der komprimierten Erklärung bildet für die Bediensteten im Finanzamt "
    "den "
    "Schlüssel, um Ihre übermittelten Daten bearbeiten zu können.",
    "Daher wird Ihnen dringend empfohlen die komprimierte Steuererklärung so bald als möglich nach der "
    "Datenübermittlung Ihrem Finanzamt zukommen zu lassen, da ohne die schriftliche Erklärung eine "
    "Bearbeitung "
    "Ihrer Daten nicht möglich ist.",
    "Vor dem Senden Ihrer Daten wird Kalventorianum zunächst prüfen, ob Sie mit einer aktuellen "
    "Programmversion arbeiten und gegebenenfalls ein Update veranlassen.",
};

namespace {

// The text announces that the program closes and an assistant starts, but the dialog itself only
// reports its result. Neither step is triggered from here.
const char* const kUpdateText =
    "Es wurden Daten für eine Aktualisierung von Kalventorianum 2001 übermittelt. Für die Ausführung des "
    "Updates müssen alle Anwendungen geschlossen werden. Im Anschluss an diesen Dialog wird Kalventorianum "
    "2001 geschlossen und ein Update - Assistent gestartet.";

// The edit belongs to `eltern`. `filter` is the object whose eventFilter sees the edit's events
// before the edit does; both callers pass the dialog for both roles.
QPlainTextEdit* Lesetext(QWidget* eltern, const char* name, const char* text, QObject* filter) {
    auto* feld = new QPlainTextEdit(QString::fromUtf8(text), eltern);
    feld->setObjectName(QString::fromLatin1(name));
    feld->setReadOnly(true);
    feld->setFrameShape(QFrame::NoFrame);
    feld->installEventFilter(filter);
    return feld;
}

QPushButton* Knopf(QWidget* eltern, const char* name, const char* text) {
    auto* knopf = new QPushButton(QString::fromUtf8(text), eltern);
    knopf->setObjectName(QString::fromLatin1(name));
    return knopf;
}

// Entering a read-only text hands the focus on to `ziel`.
bool FokusWeitergeben(QEvent* ereignis, QWidget* ziel) {
    if (ereignis->type() == QEvent::FocusIn) {
        ziel->setFocus();
        // Returning true ends the handling of the event, so the text never processes the focus it
        // was just given.
        return true;
    }
    return false;
}

} // namespace

// The three texts, their object names and the loop bound belong together: a further paragraph
// needs a change in all of them and in the array size in the header.
TdlgVersenden::TdlgVersenden(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("dlgVersenden"));
    setWindowTitle(QStringLiteral("Kalventorianum 2001"));
    auto* spalte = new QVBoxLayout(this);
    const char* namen[3] = {"memText1", "memText2", "memText3"};
    for (int i = 0; i < 3; ++i) {
        spalte->addWidget(Lesetext(this, namen[i], kVersendenTexte[i], this));
    }
    QPushButton* senden = Knopf(this, "btnSenden", "Daten &senden");
    btnAbbrechen_ = Knopf(this, "btnAbbrechen", "&Abbrechen");
    connect(senden, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnAbbrechen_, &QPushButton::clicked, this, &QDialog::reject);
    // The row is created without a parent; addLayout below hands it to the column, which then owns
    // it.
    auto* zeile = new QHBoxLayout;
    zeile->addStretch();
    zeile->addWidget(senden);
    zeile->addWidget(btnAbbrechen_);
    spalte->addLayout(zeile);
    // Cancel is the default button and also the one the texts pass their focus to, so pressing
    // Enter right after opening does not send anything.
    btnAbbrechen_->setDefault(true);
    resize(520, 420);
    platform::keepOnScreen(*this);
}

bool TdlgVersenden::eventFilter(QObject* objekt, QEvent* ereignis) {
    // `objekt` is not checked before the focus moves. That works because the filter is installed
    // on the read-only texts alone; on another widget it would swallow that widget's focus as
    // well. Events other than FocusIn go on to QDialog.
    return FokusWeitergeben(ereignis, btnAbbrechen_) || QDialog::eventFilter(objekt, ereignis);
}

// There is no cancel button, but Escape still rejects a QDialog, so a caller must not take a
// rejected result as impossible.
TdlgUpdate::TdlgUpdate(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("dlgUpdate"));
    setWindowTitle(QStringLiteral("Kalventorianum 2001 - Update"));
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(Lesetext(this, "memText1", kUpdateText, this));
    btnOK_ = Knopf(this, "btnOK", "&OK");
    btnOK_->setDefault(true);
    connect(btnOK_, &QPushButton::clicked, this, &QDialog::accept);
    auto* zeile = new QHBoxLayout;
    zeile->addStretch();
    zeile->addWidget(btnOK_);
    spalte->addLayout(zeile);
    resize(440, 220);
    platform::keepOnScreen(*this);
}

bool TdlgUpdate::eventFilter(QObject* objekt, QEvent* ereignis) {
    return FokusWeitergeben(ereignis, btnOK_) || QDialog::eventFilter(objekt, ereignis);
}

TdlgAbout::TdlgAbout(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("dlgAbout"));
    setWindowTitle(QStringLiteral("Info"));
    auto* spalte = new QVBoxLayout(this);
    auto* produkt = new QLabel(QStringLiteral("Kalventorianum 2001"), this);
    produkt->setObjectName(QStringLiteral("ProductName"));
    produkt->setStyleSheet(QStringLiteral("font-size: 14pt; font-weight: bold"));
    spalte->addWidget(produkt);
    auto* versionZeile = new QHBoxLayout;
    versionZeile->addWidget(new QLabel(QStringLiteral("Version"), this));
    // Only the value label carries the object name "Version"; the caption beside it has none, so a
    // lookup by name finds the number and not the caption.
    auto* version = new QLabel(QStringLiteral("3.0"), this);
    version->setObjectName(QStringLiteral("Version"));
    versionZeile->addWidget(version);
    versionZeile->addStretch();
    spalte->addLayout(versionZeile);
    auto* hersteller = new QLabel(
        QStringLiteral("Hilft beim Ausfüllen der Einkommensteuererklärung 2001.\nKeine Steuerberatung."),
        this);
    hersteller->setObjectName(QStringLiteral("Comments"));
    hersteller->setWordWrap(true);
    spalte->addWidget(hersteller);
    QPushButton* ok = Knopf(this, "OKButton", "OK");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* zeile = new QHBoxLayout;
    // Stretches on both sides centre the button, whereas the other two dialogs have one stretch on
    // the left and so push their buttons to the right.
    zeile->addStretch();
    zeile->addWidget(ok);
    zeile->addStretch();
    spalte->addLayout(zeile);
    platform::keepOnScreen(*this);
}

} // namespace kalvo
