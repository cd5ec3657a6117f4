/*
 * Builds the start, password and info dialogs and runs them, along with the file dialogs and some
 * dialogs defined elsewhere, for the form window and the engine's password prompt. Each run is
 * modal: the dialog lives on the stack, `exec` blocks until it closes, and a result is read from
 * it before it is destroyed. Several results travel through shared globals instead:
 * `StartdialogAus` and `StartAktion` from the start dialog, `AktuellesPasswort` and
 * `PasswortAbbruch` from the password dialogs. `AktuellesPasswort` also fills the password fields
 * when such a dialog opens, so it has to be set before the dialog is constructed.
 */
#include "quastor2000/ui/dialoge.h"

#include "platform/core/encoding.h"
#include "platform/core/scrambling.h"
#include "platform/qt/screen_fit.h"
#include "quastor2000/forms/formulare.h"
#include "quastor2000/ui/einf_dialog.h"
#include "quastor2000/ui/feld_dialoge.h"
#include "quastor2000/ui/modul_dialoge.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace quastor {

namespace {

// The length is passed along, so a text with a zero byte inside is converted whole instead of
// ending there. `S` is the way back; both sides are UTF-8.
QString Q(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string S(const QString& text) {
    return text.toUtf8().toStdString();
}

const char* kDateiFilter = "Kalventorianum 2000 Dateien (*.00)";

// Shown while `AktuellesPasswort` is empty, that is, when there is no earlier entry that could
// have been wrong; otherwise `kErklaerungFalsch` is shown.
const char* kErklaerungOhne =
    "Die Datei kann von Kalventorianum nicht geöffnet werden. Sie wurde mit Passwortschutz "
    "gespeichert.\n\nBitte geben Sie das Passwort ein.\n\nFür jedes eingegebene Zeichen wird ein "
    "Sternchen auf dem Bildschirm angezeigt.";
const char* kErklaerungFalsch =
    "Die Datei kann von Kalventorianum nicht geöffnet werden.\nDas eingegebene Passwort ist nicht "
    "dasselbe, mit dem die Daten gespeichert wurden. Bitte geben Sie das richtige Passwort ein. Für "
    "jedes eingegebene Zeichen wird ein Sternchen auf dem Bildschirm angezeigt.";
const char* kPasswortText =
    "Sie haben die Möglichkeit, Ihre Eingabedaten mit einem Passwort vor Zugriffen zu schützen. Dass "
    "Passwort muss mindestens 6 alphanumerische Zeichen enthalten. Für jedes eingegebene Zeichen wird ein "
    "Sternchen auf dem Bildschirm angezeigt.\n\nAchtung!\nOhne Angabe des korrekten Passwortes können mit "
    "Passwort gespeicherte Daten nicht mehr gelesen werden.\nErfolgt keine Angabe eines Passwortes werden "
    "die Eingabedaten auf Ihrem PC unverschlüsselt gespeichert.";

// A masked edit for letters and digits, at most 15 characters. What it refuses beeps: a character
// outside them, a 16th one, and a paste that holds such a character or does not fit whole (the
// validator holds the length too, so a paste is taken whole or not at all, never cut). Nothing typed
// goes missing unheard.
QLineEdit* PasswortFeld(QWidget* eltern, platform::Services& dienste, const std::string& inhalt) {
    auto* edit = new QLineEdit(eltern);
    edit->setEchoMode(QLineEdit::Password);
    // The validator belongs to the edit and is deleted with it. The pattern has to match the whole
    // text, and its lower bound of 0 lets the field be emptied.
    edit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[A-Za-z0-9]{0,%1}").arg(kPasswortMaximum)), edit));
    QObject::connect(edit, &QLineEdit::inputRejected, edit, [&dienste] { dienste.beep(); });
    // The initial text is set by code, not typed, so it is filtered here by the character check
    // and the same maximum: of 20 accepted characters the first 15 are kept. Refused ones are
    // dropped without a beep.
    std::string gefiltert;
    for (char c : inhalt) {
        if (platform::isQuastorPasswordCharacter(c) &&
            static_cast<int>(gefiltert.size()) < kPasswortMaximum) {
            gefiltert += c;
        }
    }
    edit->setText(Q(gefiltert));
    return edit;
}

QLabel* Text(QWidget* eltern, const QString& text) {
    auto* label = new QLabel(text, eltern);
    label->setWordWrap(true);
    return label;
}

} // namespace

// The focus makes Return press this button at once; the default mark makes Return press it also
// from a control that does not use the key itself, such as a line edit.
void KnopfImFokus(QPushButton& knopf) {
    knopf.setDefault(true);
    knopf.setFocus();
}

// --- StartDialog

StartDialog::StartDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QString::fromUtf8(kKaption));
    setModal(true);
    auto* texte = new QWidget;
    auto* links = new QVBoxLayout(texte);
    links->setContentsMargins(QMargins());
    links->addWidget(
        Text(this, QStringLiteral("Liebe Steuerzahlerin, lieber Steuerzahler,\n\nmit "
                                  "Kalventorianum 2000 füllen Sie Ihre Einkommensteuererklärung "
                                  "für das Jahr 2000 direkt auf den amtlichen Vordrucken aus.")));
    links->addWidget(
        Text(this, QStringLiteral("Das Programm hat eine Update-Funktion. Sie prüft vor dem Senden "
                                  "und über den Menüpunkt \"Update\", ob es eine neuere Version "
                                  "gibt, und installiert sie. Nutzen Sie sie, bevor Sie die "
                                  "Formulare ausfüllen, und speichern Sie Ihre Eingaben oft.")));
    links->addWidget(Text(this, QStringLiteral("Das Programm leistet keine Steuerberatung. Mit inhaltlichen "
                                               "Fragen wenden Sie sich bitte an Ihr Finanzamt oder an einen "
                                               "Angehörigen der steuerberatenden Berufe.")));
    links->addWidget(Text(this, QString()));
    auto* spalte = new QWidget;
    auto* rechts = new QVBoxLayout(spalte);
    // One row per button, from top to bottom: control id, caption and the action handed to
    // `Waehle`. Action 0 only closes the dialog. `knoepfe_` has five places for these five rows,
    // so a further row needs a larger array too.
    const struct {
        int id;
        const char* text;
        int aktion;
    } knoepfe[] = {{102, "Update von Kalventorianum 2000", 1},
                   {108, "Hilfe zur Bedienung des Programms", 2},
                   {109, "Anleitungen zu den Steuererklärungen", 3},
                   {103, "Ein vorhandenes Projekt öffnen", 4},
                   {111, "Weiter", 0}};
    int i = 0;
    for (const auto& k : knoepfe) {
        auto* knopf = new QPushButton(QString::fromUtf8(k.text), this);
        // `Knopf` finds the button again by this property, so an id may occur only once in the
        // table.
        knopf->setProperty("steuerId", k.id);
        // Copied for the lambda: the table is a local of the constructor and is gone by the time a
        // button is clicked.
        const int aktion = k.aktion;
        connect(knopf, &QPushButton::clicked, this, [this, aktion] { Waehle(aktion); });
        rechts->addWidget(knopf);
        knoepfe_[i++] = knopf;
    }
    rechts->addStretch();
    checkbox_ = new platform::WrappingCheckBox(
        QStringLiteral("Diesen Dialog nicht mehr bei Programmstart anzeigen"), this);
    // The box starts with the stored setting, so leaving it alone and pressing a button writes the
    // same setting back.
    checkbox_->setChecked(StartdialogAus == 1);
    // The box goes into the layout that `layOutFitting` returns, not into the button column, so it
    // belongs to neither of the two parts placed beside each other.
    platform::layOutFitting(*this, texte, spalte, platform::ControlsPlace::Beside)->addWidget(checkbox_);
    // Return goes on with the program; on another button it presses that one.
    KnopfImFokus(*static_cast<QPushButton*>(Knopf(111)));
}

// Walks the five places and compares the ids; the test for null skips places not filled yet.
QWidget* StartDialog::Knopf(int id) const {
    for (QWidget* k : knoepfe_) {
        if (k && k->property("steuerId").toInt() == id) {
            return k;
        }
    }
    return nullptr;
}

void StartDialog::LeseCheckbox() {
    StartdialogAus = checkbox_->isChecked() ? 1 : 0;
}

// The slot of all five buttons. The check box is read here and nowhere else, so closing the dialog
// with Esc leaves `StartdialogAus` as it was, even when the box was changed.
void StartDialog::Waehle(int aktion) {
    LeseCheckbox();
    // With "Weiter" both values stay untouched, so `Gewaehlt` returns 0, as for a dialog closed by
    // Esc. The choice is also kept in the dialog, where `QtFensterDialoge::Start` picks it up.
    if (aktion != 0) {
        StartAktion = aktion;
        gewaehlt_ = aktion;
    }
    accept();
}

// --- PasswortDialog

PasswortDialog::PasswortDialog(QWidget* parent, platform::Services& dienste)
    : QDialog(parent), dienste_(dienste) {
    setWindowTitle(QStringLiteral("Kalventorianum - Passworteingabe"));
    setModal(true);
    // Both fields start with the current password, so OK in an untouched dialog passes the
    // comparison instead of reporting a mismatch.
    passwort_ = PasswortFeld(this, dienste_, AktuellesPasswort);
    bestaetigung_ = PasswortFeld(this, dienste_, AktuellesPasswort);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    auto* abbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);
    // As the default button, OK also takes Return from the two password fields.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &PasswortDialog::CmOk);
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    auto* spalte = new QWidget;
    auto* rechts = new QVBoxLayout(spalte);
    rechts->addStretch();
    rechts->addWidget(new QLabel(QStringLiteral("Passwort"), this));
    rechts->addWidget(passwort_);
    rechts->addWidget(new QLabel(QStringLiteral("Passwortbestätigung"), this));
    rechts->addWidget(bestaetigung_);
    rechts->addWidget(Text(this, QString::fromUtf8(platform::kQuastorPasswordCharacters)));
    rechts->addWidget(ok);
    rechts->addWidget(abbrechen);
    platform::layOutFitting(*this, Text(this, QString::fromUtf8(kPasswortText)), spalte,
                            platform::ControlsPlace::Beside);
    passwort_->setFocus();
}

// The checks run before anything is stored: after a message the dialog stays open with its
// entries, and `AktuellesPasswort` keeps its old value. The comparison comes first, so "abc"
// against "abcd" is reported as a mismatch, not as too short.
void PasswortDialog::CmOk() {
    const std::string eins = S(passwort_->text());
    const std::string zwei = S(bestaetigung_->text());
    if (eins != zwei) {
        dienste_.messageBox(kMeldungUngleich, kKaptionPasswort);
        return;
    }
    const std::size_t laenge = platform::utf8Length(zwei);
    // Length 0 passes on purpose: two empty fields store an empty password, which means saving
    // without one. So 5 characters are refused, while 0 and 6 are accepted.
    if (laenge >= 1 && laenge <= 5) {
        dienste_.messageBox(kMeldungZuKurz, kKaptionPasswort);
        return;
    }
    AktuellesPasswort = platform::utf8Left(eins, kPasswortLaenge);
    accept();
}

// --- PasswortFalschDialog

PasswortFalschDialog::PasswortFalschDialog(QWidget* parent, int versuch, platform::Services& dienste)
    : QDialog(parent), dienste_(dienste) {
    setModal(true);
    // The first attempt has a plain title, later ones carry their number: attempt 2 gives
    // "Passworteingabe 2.Versuch:".
    setWindowTitle(versuch == 1 ? QStringLiteral("Passworteingabe")
                                : QStringLiteral("Passworteingabe %1.Versuch:").arg(versuch));
    // The text is chosen once, at construction, from the password as it stands then. An empty one
    // means none has been entered, so the text asks for one; otherwise it says that the entered
    // one did not match.
    erklaerung_ =
        Text(this, QString::fromUtf8(AktuellesPasswort.empty() ? kErklaerungOhne : kErklaerungFalsch));
    passwort_ = PasswortFeld(this, dienste_, AktuellesPasswort);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    auto* abbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &PasswortFalschDialog::CmOk);
    connect(abbrechen, &QPushButton::clicked, this, &PasswortFalschDialog::CmCancel);
    auto* eingabe = new QWidget;
    auto* links = new QVBoxLayout(eingabe);
    links->setContentsMargins(QMargins());
    links->addWidget(erklaerung_);
    links->addWidget(new QLabel(QStringLiteral("Passwort:"), this));
    links->addWidget(passwort_);
    links->addWidget(Text(this, QString::fromUtf8(platform::kQuastorPasswordCharacters)));
    auto* knoepfe = new QWidget;
    auto* rechts = new QVBoxLayout(knoepfe);
    rechts->addStretch();
    rechts->addWidget(ok);
    rechts->addWidget(abbrechen);
    platform::layOutFitting(*this, eingabe, knoepfe, platform::ControlsPlace::Beside);
    passwort_->setFocus();
}

// There is no second field to compare here, only the length check. An empty entry passes it and
// gives a result that holds an empty string, which is not the same as no result.
void PasswortFalschDialog::CmOk() {
    const std::string text = S(passwort_->text());
    const std::size_t laenge = platform::utf8Length(text);
    if (laenge >= 1 && laenge <= 5) {
        dienste_.messageBox(kMeldungZuKurz, kKaptionPasswort);
        return;
    }
    ergebnis_ = platform::utf8Left(text, kPasswortLaenge);
    // Clears a cancel left over from an earlier prompt; `CmCancel` sets the same flag. Both are
    // written before the dialog closes, so they are in place when `exec` returns.
    PasswortAbbruch = false;
    AktuellesPasswort = *ergebnis_;
    accept();
}

void PasswortFalschDialog::CmCancel() {
    // Leaves `Ergebnis` without a value, which `FrageErneut` passes on as the answer that no
    // password was given.
    ergebnis_.reset();
    PasswortAbbruch = true;
    reject();
}

// --- InfoDialog

InfoDialog::InfoDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Information:"));
    setModal(true);
    auto* texte = new QWidget;
    auto* spalte = new QVBoxLayout(texte);
    spalte->setContentsMargins(QMargins());
    // The name and the publisher's line share one label, separated by a blank line, and so are
    // centred and wrapped together.
    auto* text = Text(this, QString::fromUtf8(kKaption) + QStringLiteral("\n\n") + Q(Verlagszeile()));
    text->setAlignment(Qt::AlignCenter);
    auto* version = Text(this, QStringLiteral("Version 2.2"));
    version->setAlignment(Qt::AlignCenter);
    spalte->addWidget(text);
    spalte->addWidget(version);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* knopf = new QWidget;
    auto* zeile = new QHBoxLayout(knopf);
    zeile->addWidget(ok, 0, Qt::AlignHCenter);
    platform::layOutFitting(*this, texte, knopf);
}

// --- the engine's password prompt

std::optional<std::string> QtPasswortAbfrage::FrageErneut(int versuch) {
    // Has no parent window, since the prompt is given only the services. A new dialog is built for
    // each attempt, so title and explanation follow the attempt number and the current password.
    PasswortFalschDialog dialog(nullptr, versuch, dienste_);
    dialog.exec();
    return dialog.Ergebnis();
}

// --- Qt dialogs of the window

// The file dialogs start in the working directory. One that no longer exists gives its nearest
// existing parent, never the folder the program happened to be started from.
std::string DialogVerzeichnis(const std::string& arbeitsverzeichnis) {
    // With the error code `is_directory` returns false on a failure such as a missing right
    // instead of throwing, and the search simply moves up one level.
    std::error_code fehler;
    std::filesystem::path verzeichnis(arbeitsverzeichnis);
    // Climbs until a directory is found: when "/home/a/x/y" is given and "x" is gone, it passes
    // "/home/a/x" and stops at "/home/a". A relative path such as "x/y" ends as an empty path
    // instead, which ends the loop.
    while (!verzeichnis.empty() && !std::filesystem::is_directory(verzeichnis, fehler)) {
        const std::filesystem::path eltern = verzeichnis.parent_path();
        // The parent of a root is the root itself, so without this test a root that cannot be
        // reached would keep the loop running for ever.
        if (eltern == verzeichnis) {
            break;
        }
        verzeichnis = eltern;
    }
    // When no level was a directory, the given text goes back unchanged and the choice is left to
    // the file dialog.
    return std::filesystem::is_directory(verzeichnis, fehler) ? verzeichnis.string() : arbeitsverzeichnis;
}

std::optional<std::filesystem::path> QtFensterDialoge::Oeffnen(const std::string& startVerzeichnis) {
    QFileDialog dialog(eltern_, QString(), Q(DialogVerzeichnis(startVerzeichnis)),
                       QString::fromUtf8(kDateiFilter));
    // Set before the other properties, as Qt asks for this option; it selects Qt's own dialog, a
    // normal widget.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    platform::keepOnScreen(dialog);
    // The list is tested as well as the result, because `front` on an empty list is undefined.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return std::filesystem::path(S(dialog.selectedFiles().front()));
}

std::optional<std::filesystem::path> QtFensterDialoge::Speichern(const std::string& startVerzeichnis,
                                                                 const std::string& dateiname,
                                                                 const std::string& titel) {
    QFileDialog dialog(eltern_, Q(titel), Q(DialogVerzeichnis(startVerzeichnis)),
                       QString::fromUtf8(kDateiFilter));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Added by Qt when the name typed has no suffix: "fall" becomes "fall.00".
    dialog.setDefaultSuffix(QStringLiteral("00"));
    // Only the name is proposed, "fall.00" for "/tmp/fall.00"; a full path would move the dialog
    // away from its start directory.
    dialog.selectFile(Q(std::filesystem::path(dateiname).filename().string()));
    platform::keepOnScreen(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return std::filesystem::path(S(dialog.selectedFiles().front()));
}

void QtFensterDialoge::Start() {
    StartDialog dialog(eltern_);
    dialog.exec();
    // A repaint of the window while the dialog closed must not lose the choice.
    if (dialog.Gewaehlt() != 0) {
        // `Waehle` has already stored this value; it is written again once the dialog is closed.
        // With 0 `StartAktion` is left alone.
        StartAktion = dialog.Gewaehlt();
    }
}

// Returns nothing: on OK the dialog has stored the new password in `AktuellesPasswort` itself, and
// on Cancel the old one stays.
void QtFensterDialoge::Passwort() {
    PasswortDialog dialog(eltern_, dienste_);
    dialog.exec();
}

void QtFensterDialoge::Info() {
    InfoDialog dialog(eltern_);
    dialog.exec();
}

void QtFensterDialoge::FeldBearbeiten() {
    FieldEditDialog dialog(eltern_, dienste_);
    dialog.exec();
}

void QtFensterDialoge::Religion() {
    ReligionDialog dialog(eltern_);
    dialog.exec();
}

void QtFensterDialoge::Formularauswahl(FormularAuswahlFenster& fenster) {
    EinfDialog dialog(eltern_, dienste_, fenster);
    dialog.exec();
}

bool QtFensterDialoge::SendenBestaetigen() {
    SendenDialog dialog(eltern_);
    // 1 is the value of `QDialog::Accepted`; a dialog closed with Esc returns 0 and so counts as a
    // refusal to send.
    return dialog.exec() == 1;
}

UpdateWahl QtFensterDialoge::UpdateMitEingaben() {
    UpdateSpeichernDialog dialog(eltern_);
    dialog.exec();
    // The choice is read from the dialog, not from the result of `exec`, because three answers do
    // not fit into accepted and rejected.
    return dialog.Wahl();
}

void QtFensterDialoge::UpdateHinweis() {
    UpdateHinweisDialog dialog(eltern_);
    dialog.exec();
}

} // namespace quastor
