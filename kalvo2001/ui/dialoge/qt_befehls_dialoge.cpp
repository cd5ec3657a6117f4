/*
 * Runs each dialog of the commands modally over the main window and turns its result into a plain
 * value. A cancelled dialog yields nullopt or false, which keeps it apart from an empty password,
 * a valid answer. Most dialogs live for one call; the password query keeps its dialog across
 * attempts.
 */
#include "kalvo2001/ui/dialoge/qt_befehls_dialoge.h"

#include "kalvo2001/data/meldung.h"
#include "kalvo2001/ui/dialoge/info_dialoge.h"
#include "kalvo2001/ui/dialoge/passwort_dialoge.h"
#include "platform/qt/screen_fit.h"

#include <QFileDialog>

namespace kalvo {

namespace {

// Holds one dialog for the whole password loop, because the dialog counts its activations: the
// second call of Fragen shows "2.Versuch" in the title.
class QtPasswortNachfrage : public PasswortNachfrage {
public:
    QtPasswortNachfrage(platform::Services& dienste, QWidget* fenster) : dialog_(dienste, fenster) {}

    std::optional<std::string> Fragen(const std::string& aktuell, const std::string& hinweis) override {
        // Must come before exec, since showing the dialog copies this password into the edit.
        // After a too short entry the dialog still accepts, and the same password comes back.
        dialog_.SetAktuell(aktuell);
        dialog_.SetHinweis(hinweis);
        if (dialog_.exec() != QDialog::Accepted) {
            return std::nullopt;
        }
        return dialog_.Passwort();
    }

private:
    TdlgPasswortfalsch dialog_;
};

} // namespace

QString QtFilter(std::string_view filter) {
    // Without a '|' find returns npos and substr keeps the whole text.
    return QString::fromUtf8(filter.substr(0, filter.find('|')));
}

QtBefehlsDialoge::QtBefehlsDialoge(platform::Services& dienste, QWidget* fenster)
    : dienste_(dienste), fenster_(fenster), hilfe_(dienste, kProgrammTitel) {}

std::optional<std::filesystem::path>
QtBefehlsDialoge::DateiWaehlen(DateiDialogArt art, const std::filesystem::path& verzeichnis) {
    const DateiDialogEintrag& eintrag = DateiDialog(art);
    QFileDialog dialog(fenster_, QString::fromUtf8(eintrag.titel),
                       QString::fromStdString(verzeichnis.string()), QtFilter(eintrag.filter));
    dialog.setObjectName(QStringLiteral("Dateidialog"));
    // With Qt's own dialog, the object name and the screen fitting below act on the widget the
    // user really sees.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setDefaultSuffix(QString::fromUtf8(eintrag.endung));
    if (eintrag.speichern) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    platform::keepOnScreen(dialog);
    // The check for an empty list protects the front() call below.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return std::filesystem::path(dialog.selectedFiles().front().toStdString());
}

std::optional<std::string> QtBefehlsDialoge::PasswortEingeben(const std::string& aktuell) {
    TdlgPassworteingabe dialog(dienste_, aktuell, fenster_);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.Passwort();
}

std::unique_ptr<PasswortNachfrage> QtBefehlsDialoge::PasswortNachfrageErzeugen() {
    // A new object per loop starts the attempt count afresh.
    return std::make_unique<QtPasswortNachfrage>(dienste_, fenster_);
}

bool QtBefehlsDialoge::VersendenBestaetigen() {
    TdlgVersenden dialog(fenster_);
    return dialog.exec() == QDialog::Accepted;
}

void QtBefehlsDialoge::InfoZeigen() {
    TdlgAbout dialog(fenster_);
    dialog.exec();
}

void QtBefehlsDialoge::HilfeZeigen(const std::string& thema) {
    hilfe_.show(kHilfeDatei, thema);
}

void QtBefehlsDialoge::UpdateDialogZeigen() {
    TdlgUpdate dialog(fenster_);
    dialog.exec();
}

} // namespace kalvo
