/*
 * Builds the start dialog in code and turns the user's choice into the start-dialog flag. The
 * picture and both texts are watched by an event filter that hands the focus to the button, so
 * that the keyboard acts on Weiter and not on a read-only text. The button stores the choice and
 * only hides the dialog; the object itself stays alive until its creator deletes it.
 */
#include "kalvo2001/ui/programmstart.h"

#include "kalvo2001/ui/ini_datei.h"
#include "platform/qt/screen_fit.h"

#include <QCheckBox>
#include <QEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace kalvo {

// Owns nothing: main holds the dialog in a unique_ptr and sets and clears this pointer beside it.
TdlgProgrammstart* dlgProgrammstart = nullptr;

namespace {

const char* const kGruss = "Sehr geehrte Steuerbürgerin, \nsehr geehrter Steuerbürger,";

const char* const kWillkommen =
    "mit Kalventorianum 2001 bereiten Sie Ihre Einkommensteuererklärung für das Jahr 2001 vor: "
    "Sie füllen die amtlichen Vordrucke Seite für Seite am Bildschirm aus, das Programm rechnet "
    "abgeleitete Beträge aus, prüft Ihre Angaben und zeigt Ihnen, wo noch etwas fehlt. Die fertige "
    "Erklärung können Sie elektronisch an die Steuerverwaltung senden.\n\n"
    "Das Programm hält sich über eine automatische Aktualisierung auf dem neuesten Stand, schätzt "
    "auf Wunsch das Ergebnis Ihrer Steuerberechnung und übernimmt Ihre persönlichen Daten und die "
    "Angaben zu Ihren Kindern aus einem Projekt von Kalventorianum 2000.\n\n"
    "Kalventorianum 2001 ersetzt keine steuerliche Beratung. Bei Fragen zu Ihrer Steuererklärung "
    "wenden Sie sich bitte an Ihr Finanzamt.";

// The picture of the dialog: a form sheet with a few lines and a tick.
QPixmap Bild() {
    // A QPixmap needs a running QGuiApplication, so the dialog can be built only after the
    // application object.
    QPixmap bild(96, 120);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setPen(QPen(QColor(0x30, 0x50, 0x90), 2));
    maler.drawRect(10, 6, 76, 106);
    maler.setPen(QPen(QColor(0x90, 0x90, 0x90), 1));
    // Eight lines, from y = 22 to y = 92, inside a frame that ends at y = 112.
    for (int y = 22; y <= 92; y += 10) {
        maler.drawLine(18, y, 78, y);
    }
    maler.setPen(QPen(QColor(0x20, 0x90, 0x40), 4));
    maler.drawLine(52, 96, 60, 104);
    maler.drawLine(60, 104, 78, 84);
    return bild;
}

QPlainTextEdit* Memo(const QString& text) {
    // Created without a parent; the layout it is added to gives it one.
    auto* memo = new QPlainTextEdit(text);
    memo->setReadOnly(true);
    memo->setFrameShape(QFrame::NoFrame);
    return memo;
}

} // namespace

// With CustomizeWindowHint only the named title bar parts are shown, so there is no close button.
// Escape still hides the dialog through QDialog::reject, which leaves the flag as it was.
TdlgProgrammstart::TdlgProgrammstart(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("dlgProgrammstart"));
    setWindowTitle(QStringLiteral("Kalventorianum 2001"));
    setModal(false);

    auto* panel = new QWidget;
    panel->setAutoFillBackground(true);
    QPalette weiss = panel->palette();
    // Two roles are needed: Window colours the panel itself, Base the background of the text
    // fields, which inherit the palette as its children.
    weiss.setColor(QPalette::Window, Qt::white);
    weiss.setColor(QPalette::Base, Qt::white);
    panel->setPalette(weiss);

    Image1 = new QLabel;
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(Bild());
    Image1->setAlignment(Qt::AlignTop);
    Memo1 = Memo(QString::fromUtf8(kGruss));
    Memo1->setObjectName(QStringLiteral("Memo1"));
    // Its two lines whole, in its font.
    Memo1->setFixedHeight(static_cast<int>(std::ceil(2 * QFontMetricsF(Memo1->font()).lineSpacing() +
                                                     2 * Memo1->document()->documentMargin())) +
                          2 * Memo1->frameWidth() + 1);
    Memo2 = Memo(QString::fromUtf8(kWillkommen));
    Memo2->setObjectName(QStringLiteral("Memo2"));

    auto* texte = new QVBoxLayout;
    texte->addWidget(Memo1);
    texte->addWidget(Memo2);
    auto* panelAnordnung = new QHBoxLayout(panel);
    panelAnordnung->addWidget(Image1);
    panelAnordnung->addLayout(texte, 1);

    ckbInZukunftAnzeigen = new platform::WrappingCheckBox(
        QString::fromUtf8("Diesen Dialog in Zukunft nicht mehr bei Programmstart anzeigen"));
    ckbInZukunftAnzeigen->setObjectName(QStringLiteral("ckbInZukunftAnzeigen"));
    btnWeiter = new QPushButton(QStringLiteral("Weiter"));
    btnWeiter->setObjectName(QStringLiteral("btnWeiter"));
    // Lets Enter press the button.
    btnWeiter->setDefault(true);
    connect(btnWeiter, &QPushButton::clicked, this, &TdlgProgrammstart::btnWeiterClick);

    auto* unten = new QWidget;
    auto* zeile = new QHBoxLayout(unten);
    zeile->addWidget(ckbInZukunftAnzeigen, 1);
    zeile->addWidget(btnWeiter, 0, Qt::AlignBottom);
    platform::layOutFitting(*this, panel, unten);
    resize(560, 380);

    for (QWidget* w :
         {static_cast<QWidget*>(Image1), static_cast<QWidget*>(Memo1), static_cast<QWidget*>(Memo2)}) {
        w->installEventFilter(this);
    }
}

void TdlgProgrammstart::btnWeiterClick() {
    // A ticked box means not to show the dialog again, hence the inversion: ticked stores 0, and
    // main builds the dialog only for a value other than 0.
    StartdialogFlag() = ckbInZukunftAnzeigen->isChecked() ? 0 : 1;
    hide();
}

void TdlgProgrammstart::Memo2Enter() {
    btnWeiter->setFocus(Qt::OtherFocusReason);
}

bool TdlgProgrammstart::eventFilter(QObject* objekt, QEvent* ereignis) {
    const bool bild = objekt == Image1 && ereignis->type() == QEvent::MouseButtonRelease;
    // Whatever is not Image1 is taken for a text, which holds only while the filter sits on these
    // three widgets. The label is watched for the mouse button instead, as it takes no focus by
    // default.
    const bool memo = objekt != Image1 && ereignis->type() == QEvent::FocusIn;
    if (bild || memo) {
        Memo2Enter();
    }
    // The event is not swallowed here; the base class decides whether it goes on to the widget.
    return QDialog::eventFilter(objekt, ereignis);
}

} // namespace kalvo
