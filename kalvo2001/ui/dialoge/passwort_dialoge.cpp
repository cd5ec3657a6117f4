#include "kalvo2001/ui/dialoge/passwort_dialoge.h"

#include "kalvo2001/data/meldung.h"
#include "platform/core/encoding.h"
#include "platform/qt/screen_fit.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValidator>

#include <algorithm>

namespace kalvo {

namespace {

constexpr const char* kZuKurz = "Das eingegebene Passwort ist nicht mindestens 6 Zeichen lang!";

// What a password edit takes: at most the longest password, and what the project file can hold
// (the password keys the scrambling in Windows-1252); a new password also no control character (a
// tab or a line break pasted in), which no keyboard could type again when the file is opened. The
// question of an open takes them, so that a file protected so before still opens. The length is
// the validator's, not the edit's limit, so that a paste too long is refused whole, never cut.
enum class Passwortart { Neu, Vorhanden };

class PasswortPruefer : public QValidator {
public:
    PasswortPruefer(Passwortart art, QObject* eltern) : QValidator(eltern), art_(art) {}
    State validate(QString& eingabe, int&) const override {
        const bool steuerzeichen = std::any_of(eingabe.begin(), eingabe.end(),
                                               [](QChar c) { return c.category() == QChar::Other_Control; });
        const bool annehmbar = eingabe.size() <= kPasswortMaxZeichen &&
                               platform::isCp1252Representable(eingabe.toStdString()) &&
                               !(art_ == Passwortart::Neu && steuerzeichen);
        return annehmbar ? Acceptable : Invalid;
    }

private:
    Passwortart art_;
};

// A masked edit; a key or paste it refuses (a character it does not take, one past the longest
// password, a paste that does not fit whole) beeps, so that nothing typed goes missing unheard.
QLineEdit* PasswortFeld(QWidget* eltern, platform::Services& dienste, const char* name, Passwortart art) {
    auto* feld = new QLineEdit(eltern);
    feld->setObjectName(QString::fromLatin1(name));
    feld->setEchoMode(QLineEdit::Password);
    feld->setValidator(new PasswortPruefer(art, feld));
    QObject::connect(feld, &QLineEdit::inputRejected, feld, [&dienste] { dienste.beep(); });
    return feld;
}

QLabel* Text(QWidget* eltern, const char* text) {
    auto* label = new QLabel(QString::fromUtf8(text), eltern);
    label->setWordWrap(true);
    return label;
}

// "&OK" (default) and "&Abbrechen" in a row at the right.
QWidget* Knoepfe(QDialog* dialog, QPushButton*& ok) {
    ok = new QPushButton(QStringLiteral("&OK"), dialog);
    ok->setObjectName(QStringLiteral("btnPasswortdialogOK"));
    ok->setDefault(true);
    auto* abbrechen = new QPushButton(QStringLiteral("&Abbrechen"), dialog);
    abbrechen->setObjectName(QStringLiteral("btnPasswortdialogAbbrechen"));
    QObject::connect(abbrechen, &QPushButton::clicked, dialog, &QDialog::reject);
    auto* knoepfe = new QWidget(dialog);
    auto* zeile = new QHBoxLayout(knoepfe);
    zeile->addStretch();
    zeile->addWidget(ok);
    zeile->addWidget(abbrechen);
    return knoepfe;
}

// The column of texts and edits above the buttons, which scrolls on a small screen.
QVBoxLayout* Inhalt(QWidget*& inhalt) {
    inhalt = new QWidget;
    auto* spalte = new QVBoxLayout(inhalt);
    spalte->setContentsMargins(QMargins());
    return spalte;
}

void OhneRahmenSymbole(QDialog* dialog) {
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

} // namespace

TdlgPassworteingabe::TdlgPassworteingabe(platform::Services& dienste, std::string aktuell, QWidget* parent)
    : QDialog(parent), dienste_(dienste), aktuell_(std::move(aktuell)) {
    setObjectName(QStringLiteral("dlgPassworteingabe"));
    setWindowTitle(QStringLiteral("Passworteingabe Kalventorianum"));
    OhneRahmenSymbole(this);
    edtPasswort1_ = PasswortFeld(this, dienste_, "edtPasswort1", Passwortart::Neu);
    edtPasswort2_ = PasswortFeld(this, dienste_, "edtPasswort2", Passwortart::Neu);
    auto* felder = new QFormLayout;
    felder->setRowWrapPolicy(QFormLayout::WrapLongRows);
    felder->addRow(QStringLiteral("Passwort"), edtPasswort1_);
    felder->addRow(QStringLiteral("Passwortbestätigung"), edtPasswort2_);
    QPushButton* ok = nullptr;
    QWidget* inhalt = nullptr;
    QVBoxLayout* spalte = Inhalt(inhalt);
    spalte->addWidget(Text(this,
                           "Sie haben die Möglichkeit, Ihre Eingabedaten mit einem Passwort vor Zugriffen "
                           "zu schützen. Dass Passwort muss mindestens 6 alphanumerische Zeichen enthalten. "
                           "Für jedes eingegebene Zeichen wird ein Sternchen auf dem Bildschirm angezeigt."));
    spalte->addLayout(felder);
    QLabel* achtung = Text(this, "Achtung!");
    achtung->setStyleSheet(QStringLiteral("font-weight: bold"));
    spalte->addWidget(achtung);
    spalte->addWidget(Text(this,
                           "Ohne Angabe des korrekten Passwortes können mit Passwort gespeicherte Daten "
                           "nicht mehr gelesen werden. Erfolgt keine Angabe eines Passwortes werden die "
                           "Eingabedaten auf Ihrem PC unverschlüsselt gespeichert."));
    platform::layOutFitting(*this, inhalt, Knoepfe(this, ok));
    connect(ok, &QPushButton::clicked, this, &TdlgPassworteingabe::btnPasswortdialogOKClick);
    resize(500, 340);
}

void TdlgPassworteingabe::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    FormActivate();
}

void TdlgPassworteingabe::FormActivate() {
    edtPasswort1_->setText(QString::fromStdString(aktuell_));
    edtPasswort2_->setText(QString::fromStdString(aktuell_));
    edtPasswort1_->setFocus();
}

void TdlgPassworteingabe::btnPasswortdialogOKClick() {
    const std::string erstes = edtPasswort1_->text().toStdString();
    const std::string zweites = edtPasswort2_->text().toStdString();
    if (erstes != zweites) {
        Meldung(dienste_, "Die eingegebenen Passwörter stimmen nicht überein!");
        return;
    }
    if (!erstes.empty() && platform::utf8Length(erstes) < kPasswortMinZeichen) {
        Meldung(dienste_, kZuKurz);
        return;
    }
    passwort_ = erstes;
    accept();
}

TdlgPasswortfalsch::TdlgPasswortfalsch(platform::Services& dienste, QWidget* parent)
    : QDialog(parent), dienste_(dienste) {
    setObjectName(QStringLiteral("dlgPasswortfalsch"));
    setWindowTitle(QStringLiteral("Kalventorianum"));
    OhneRahmenSymbole(this);
    edtPasswort1_ = PasswortFeld(this, dienste_, "edtPasswort1", Passwortart::Vorhanden);
    auto* felder = new QFormLayout;
    felder->setRowWrapPolicy(QFormLayout::WrapLongRows);
    felder->addRow(QStringLiteral("Passwort"), edtPasswort1_);
    QPushButton* ok = nullptr;
    QWidget* inhalt = nullptr;
    QVBoxLayout* spalte = Inhalt(inhalt);
    spalte->addWidget(Text(this,
                           "Die Datei kann von Kalventorianum nicht geöffnet werden. Das eingegebene "
                           "Passwort ist nicht dasselbe, mit dem die Daten gespeichert wurden. Bitte geben "
                           "Sie das richtige Passwort ein. Für jedes eingegebene Zeichen wird ein "
                           "Sternchen angezeigt."));
    lblHinweis_ = Text(this, "");
    lblHinweis_->setObjectName(QStringLiteral("lblHinweis"));
    lblHinweis_->hide();
    spalte->addWidget(lblHinweis_);
    spalte->addLayout(felder);
    spalte->addStretch(1);
    platform::layOutFitting(*this, inhalt, Knoepfe(this, ok));
    connect(ok, &QPushButton::clicked, this, &TdlgPasswortfalsch::btnPasswortdialogOKClick);
    resize(460, 240);
}

void TdlgPasswortfalsch::SetHinweis(const std::string& hinweis) {
    lblHinweis_->setText(QString::fromStdString(hinweis));
    lblHinweis_->setVisible(!hinweis.empty());
}

void TdlgPasswortfalsch::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    FormActivate();
}

void TdlgPasswortfalsch::FormActivate() {
    ++aktivierungen_;
    edtPasswort1_->setText(QString::fromStdString(aktuell_));
    if (aktivierungen_ >= 2) {
        setWindowTitle(QStringLiteral("Passworteingabe ") + QString::number(aktivierungen_) +
                       QStringLiteral(".Versuch:"));
    }
    edtPasswort1_->setFocus();
}

// A refused entry closes the dialog with the password unchanged, so the loop shows it again.
void TdlgPasswortfalsch::btnPasswortdialogOKClick() {
    const std::string eingabe = edtPasswort1_->text().toStdString();
    const std::size_t laenge = platform::utf8Length(eingabe);
    if (laenge >= 1 && laenge < kPasswortMinZeichen) {
        Meldung(dienste_, kZuKurz);
    } else {
        aktuell_ = eingabe;
    }
    accept();
}

} // namespace kalvo
