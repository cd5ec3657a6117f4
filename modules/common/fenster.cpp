/*
 * Shows text in modal Qt windows above the active window and returns once the user closes them.
 * Callers ask OberflaecheVorhanden first, because widgets need a running QApplication.
 */
#include "modules/common/fenster.h"

#include "platform/qt/message_box.h"
#include "platform/qt/screen_fit.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFont>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace standin {

bool OberflaecheVorhanden() {
    // The cast gives null both without an application object and with a bare QCoreApplication,
    // which cannot show widgets.
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

void TextFenster(const std::string& titel, const std::string& text) {
    QDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(QString::fromStdString(titel));
    auto* layout = new QVBoxLayout(&dialog);
    auto* anzeige = new QPlainTextEdit(QString::fromStdString(text), &dialog);
    anzeige->setReadOnly(true);
    anzeige->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    layout->addWidget(anzeige);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    // Close has the reject role, so the box emits rejected; without this connection the button
    // would not end exec.
    QObject::connect(knoepfe, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(knoepfe);
    dialog.resize(700, 800);
    // Comes after resize, so that it works on the wanted 700 by 800.
    platform::keepOnScreen(dialog);
    dialog.exec();
}

void Hinweis(const std::string& titel, const std::string& text) {
    platform::FittingMessageBox box(QMessageBox::Information, QString::fromStdString(titel),
                                    QString::fromStdString(text), QApplication::activeWindow());
    box.addButton(QMessageBox::Ok);
    box.exec();
}

} // namespace standin
