/*
 * Builds three modal dialogs: the confirmation before data are sent and two notices that an update
 * is about to start. Small helpers create the wrapped labels, the frame, the icon and the buttons;
 * each constructor arranges them into a text part and a control part, hands both to
 * platform::layOutFitting and then passes its default button to KnopfImFokus. The answer travels
 * through the result code of QDialog, which UpdateSpeichernDialog::Wahl translates for its caller.
 */
#include "quastor2000/ui/modul_dialoge.h"

#include "platform/qt/screen_fit.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace quastor {

namespace {

// Shared by both update dialogs; UpdateSpeichernDialog appends a paragraph about saving, so this
// text must read well with and without a continuation.
constexpr const char* kUpdateText =
    "Es wurden Daten für eine Aktualisierung von Kalventorianum 2000 übermittelt.\n\nFür die Ausführung des "
    "Updates müssen alle Anwendungen geschlossen werden.\nIm Anschluss an diesen Dialog wird Kalventorianum "
    "2000 geschlossen und ein Update - Assistent gestartet.";

// How the buttons of the update's dialog with unsaved entries end it.
constexpr int kMitSpeichern = 1;
// Both codes differ from QDialog::Rejected, which is 0, so a cancelled dialog cannot be taken for
// a choice. The value 1 is the same as QDialog::Accepted.
constexpr int kOhneSpeichern = 2;

// Decodes the literal as UTF-8, which keeps the umlauts intact, and turns on word wrap, without
// which a long paragraph would demand its full width on one line.
QLabel* Text(QWidget* eltern, const char* text) {
    auto* label = new QLabel(QString::fromUtf8(text), eltern);
    label->setWordWrap(true);
    return label;
}

// The text in an etched frame.
QFrame* Rahmen(QWidget* eltern, QLabel* text) {
    auto* rahmen = new QFrame(eltern);
    rahmen->setFrameStyle(QFrame::Box | QFrame::Sunken);
    auto* layout = new QVBoxLayout(rahmen);
    // Adding the label to the layout makes the frame its parent, whatever parent it was created
    // with, so the frame deletes it.
    layout->addWidget(text);
    return rahmen;
}

QLabel* Logo(QWidget* eltern, int groesse) {
    auto* bild = new QLabel(eltern);
    // The icon comes from the current style and so follows the look of the platform. The size is
    // an upper bound: QIcon may return a smaller pixmap.
    bild->setPixmap(eltern->style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(groesse, groesse));
    bild->setAlignment(Qt::AlignCenter);
    return bild;
}

QPushButton* Knopf(QWidget* eltern, const char* text) {
    return new QPushButton(QString::fromUtf8(text), eltern);
}

// Common window setup of the two update dialogs. It belongs in the constructor, because changing
// window flags on a visible widget hides it. The cleared hints ask for a title bar without menu
// and close button; Esc still rejects the dialog.
void ImZentrum(QDialog& dialog) {
    dialog.setWindowTitle(QString::fromUtf8(kKaption));
    dialog.setModal(true);
    dialog.setWindowFlag(Qt::WindowSystemMenuHint, false);
    dialog.setWindowFlag(Qt::WindowCloseButtonHint, false);
}

} // namespace

SendenDialog::SendenDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QString::fromUtf8(kKaption));
    setModal(true);
    auto* texte = new QWidget;
    auto* ganz = new QVBoxLayout(texte);
    ganz->setContentsMargins(QMargins());
    ganz->addWidget(Text(this, "Bitte beachten Sie folgenden Hinweis:"));
    ganz->addWidget(Text(
        this,
        "Aus rechtlichen Gründen ersetzt die elektronisch übermittelte Steuererklärung zur Zeit noch nicht "
        "eine schriftliche Steuererklärung. Aus diesem Grund wird nach erfolgreicher elektronischer "
        "Übermittlung der Daten an das für Sie zuständige Finanzamt eine so genannte komprimierte "
        "Steuererklärung mit Tele-Nummer ausgedruckt. Die Tele-Nummer auf der komprimierten Erklärung "
        "bildet für die Bediensteten im Finanzamt den Schlüssel, um Ihre übermittelten Daten bearbeiten "
        "zu können. "));
    ganz->addWidget(Text(this,
                         "Daher wird Ihnen dringend empfohlen die komprimierte Steuererklärung so bald als "
                         "möglich nach der Datenübermittlung Ihrem Finanzamt zukommen zu lassen, da ohne die "
                         "schriftliche Erklärung eine Bearbeitung Ihrer Daten nicht möglich ist."));
    ganz->addWidget(Text(this,
                         "Vor dem Senden Ihrer Daten wird Kalventorianum zunächst prüfen, ob Sie mit einer "
                         "aktuellen Programmversion arbeiten und gegebenenfalls ein Update veranlassen."));
    auto* senden = Knopf(this, "Daten senden");
    auto* abbrechen = Knopf(this, "Abbrechen");
    // Ends with 1, while reject gives 0, the same result as Esc, so the caller can tell sending
    // from every kind of cancelling by the result code.
    connect(senden, &QPushButton::clicked, this, [this] { done(1); });
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    auto* zeile = new QWidget;
    auto* knoepfe = new QHBoxLayout(zeile);
    knoepfe->addWidget(senden);
    // The stretch takes up the spare width and keeps the two buttons at opposite ends of the row.
    knoepfe->addStretch();
    knoepfe->addWidget(abbrechen);
    platform::layOutFitting(*this, texte, zeile);
    // The user chose to send: Return goes on with it.
    KnopfImFokus(*senden);
}

UpdateSpeichernDialog::UpdateSpeichernDialog(QWidget* parent) : QDialog(parent) {
    ImZentrum(*this);
    // Text copies the characters into a QString, so this local string only has to live until the
    // label is made.
    const std::string text =
        std::string(kUpdateText) +
        "\n\nSie haben die Möglichkeit zunächst Ihre eingegebenen Daten zu sichern oder direkt "
        "mit der Programmaktualisierung fortzufahren.";
    auto* links = Rahmen(this, Text(this, text.c_str()));
    auto* speichern = Knopf(this, "Eingabedaten speichern und fortfahren.");
    auto* ohne = Knopf(this, "Ohne Speicherung der Eingabedaten fortfahren.");
    // The object names repeat the result codes of the two buttons, 1 and 2; keep them in step with
    // the constants.
    speichern->setObjectName(QStringLiteral("1"));
    ohne->setObjectName(QStringLiteral("2"));
    connect(speichern, &QPushButton::clicked, this, [this] { done(kMitSpeichern); });
    connect(ohne, &QPushButton::clicked, this, [this] { done(kOhneSpeichern); });
    auto* spalte = new QWidget;
    auto* rechts = new QVBoxLayout(spalte);
    rechts->addWidget(Logo(this, 96));
    rechts->addStretch();
    rechts->addWidget(speichern);
    rechts->addWidget(ohne);
    platform::layOutFitting(*this, links, spalte, platform::ControlsPlace::Beside);
    // Return keeps the entries.
    KnopfImFokus(*speichern);
}

// Meaningful once the dialog has ended. Before that, and after reject, result() is 0 and falls
// into the default branch as Abgebrochen.
UpdateWahl UpdateSpeichernDialog::Wahl() const {
    switch (result()) {
    case kMitSpeichern:
        return UpdateWahl::Speichern;
    case kOhneSpeichern:
        return UpdateWahl::OhneSpeichern;
    default:
        return UpdateWahl::Abgebrochen;
    }
}

UpdateHinweisDialog::UpdateHinweisDialog(QWidget* parent) : QDialog(parent) {
    ImZentrum(*this);
    auto* links = Rahmen(this, Text(this, kUpdateText));
    auto* weiter = Knopf(this, "Weiter");
    // There is nothing to choose here, so the class offers no query; accept and Esc differ only in
    // the result code of QDialog.
    connect(weiter, &QPushButton::clicked, this, &QDialog::accept);
    auto* spalte = new QWidget;
    auto* rechts = new QVBoxLayout(spalte);
    rechts->addWidget(Logo(this, 64));
    rechts->addStretch();
    rechts->addWidget(weiter);
    platform::layOutFitting(*this, links, spalte, platform::ControlsPlace::Beside);
    KnopfImFokus(*weiter);
}

} // namespace quastor
