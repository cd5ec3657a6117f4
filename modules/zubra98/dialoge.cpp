/*
 * Builds the modal Qt dialogs that ask for a tax number with its office, a country, or a line of
 * text. Each function creates its dialog on the stack, runs it with exec and returns the input as
 * UTF-8, or nothing when the user cancels. Child widgets belong to the dialog, so results are
 * copied out before the function returns.
 */
#include "modules/zubra98/dialoge.h"

#include "platform/qt/screen_fit.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace standin {
namespace {

// The dialog is the parent of the button box and deletes it; the two connections are what let OK
// and Cancel end exec.
QDialogButtonBox* Knoepfe(QDialog& dialog) {
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(knoepfe, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(knoepfe, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return knoepfe;
}

} // namespace

std::optional<Steuernummer> SteuernummerDialog() {
    QDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(QStringLiteral("Steuernummer und Finanzamt"));
    auto* layout = new QFormLayout(&dialog);
    layout->setRowWrapPolicy(QFormLayout::WrapLongRows);
    auto* nummer = new QLineEdit(&dialog);
    nummer->setMaxLength(20);
    auto* finanzamt = new QLineEdit(&dialog);
    finanzamt->setMaxLength(60);
    layout->addRow(QStringLiteral("&Steuernummer:"), nummer);
    layout->addRow(QStringLiteral("&Finanzamt:"), finanzamt);
    auto* knoepfe = Knoepfe(dialog);
    layout->addRow(knoepfe);
    // Captures local pointers by reference, which holds because the dialog and its connections end
    // within this function.
    auto freigeben = [&] {
        knoepfe->button(QDialogButtonBox::Ok)
            ->setEnabled(!nummer->text().trimmed().isEmpty() && !finanzamt->text().trimmed().isEmpty());
    };
    QObject::connect(nummer, &QLineEdit::textChanged, &dialog, freigeben);
    QObject::connect(finanzamt, &QLineEdit::textChanged, &dialog, freigeben);
    // textChanged fires only on a change, so this first call is what disables OK while both fields
    // are empty.
    freigeben();
    platform::keepOnScreen(dialog);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    // Only the outer blanks are removed; separators inside the number stay for the caller to
    // handle.
    return Steuernummer{nummer->text().trimmed().toStdString(), finanzamt->text().trimmed().toStdString()};
}

std::optional<std::string> LandDialog(const std::string& titel) {
    QDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(QString::fromStdString(titel));
    auto* layout = new QVBoxLayout(&dialog);
    auto* filter = new QLineEdit(&dialog);
    filter->setPlaceholderText(QStringLiteral("Suchen"));
    auto* liste = new QListWidget(&dialog);
    for (const std::string& land : Laender()) {
        liste->addItem(QString::fromStdString(land));
    }
    auto* frage = new QLabel(QStringLiteral("Bitte wählen Sie ein Land:"), &dialog);
    frage->setWordWrap(true);
    layout->addWidget(frage);
    layout->addWidget(filter);
    layout->addWidget(liste);
    auto* knoepfe = Knoepfe(dialog);
    layout->addWidget(knoepfe);
    // Connected before the first row is selected, so OK follows the selection from the start.
    QObject::connect(liste, &QListWidget::currentItemChanged, &dialog, [knoepfe](QListWidgetItem* aktuell) {
        knoepfe->button(QDialogButtonBox::Ok)->setEnabled(aktuell != nullptr);
    });
    // Hides the rows without the search text and selects the first match. An empty search matches
    // every row, so clearing the field shows the whole list again and selects row 0.
    QObject::connect(filter, &QLineEdit::textChanged, &dialog, [liste](const QString& text) {
        int erstes = -1;
        for (int i = 0; i < liste->count(); ++i) {
            const bool passt = liste->item(i)->text().contains(text, Qt::CaseInsensitive);
            liste->item(i)->setHidden(!passt);
            if (passt && erstes < 0) {
                erstes = i;
            }
        }
        // Without a match this is row -1, which clears the selection and thereby disables OK
        // through the handler above.
        liste->setCurrentRow(erstes);
    });
    QObject::connect(liste, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);
    liste->setCurrentRow(0);
    platform::keepOnScreen(dialog);
    // Accepting without a visible selected country counts as cancelling, so a country hidden by
    // the filter is not returned.
    if (dialog.exec() != QDialog::Accepted || liste->currentItem() == nullptr ||
        liste->currentItem()->isHidden()) {
        return std::nullopt;
    }
    return liste->currentItem()->text().toStdString();
}

// Accepting an empty line returns an empty string, which callers can tell from the missing value
// of a cancel.
std::optional<std::string> TextDialog(const std::string& titel, const std::string& frage) {
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(QString::fromStdString(titel));
    dialog.setLabelText(QString::fromStdString(frage));
    dialog.setInputMode(QInputDialog::TextInput);
    // QInputDialog owns its label and offers no accessor for it, so it is looked up among the
    // children once the text is set.
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        label->setWordWrap(true);
    }
    platform::keepOnScreen(dialog);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.textValue().trimmed().toStdString();
}

} // namespace standin
