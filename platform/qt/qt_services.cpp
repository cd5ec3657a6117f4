#include "platform/qt/qt_services.h"

#include "platform/qt/message_box.h"

#include <QApplication>
#include <QPushButton>

#include <utility>
#include <vector>

namespace platform {

namespace {

QMessageBox::Icon QtIcon(Icon icon) {
    switch (icon) {
    case Icon::Information:
        return QMessageBox::Information;
    case Icon::Warning:
        return QMessageBox::Warning;
    case Icon::Error:
        return QMessageBox::Critical;
    case Icon::Question:
        return QMessageBox::Question;
    default:
        return QMessageBox::NoIcon;
    }
}

// The buttons of a box, in the order shown, with their German captions. Every caption carries an
// access key of its own within its box (Alt and the underlined letter).
std::vector<std::pair<Answer, QMessageBox::ButtonRole>> Knoepfe(Buttons buttons) {
    switch (buttons) {
    case Buttons::OkCancel:
        return {{Answer::Ok, QMessageBox::AcceptRole}, {Answer::Cancel, QMessageBox::RejectRole}};
    case Buttons::YesNo:
        return {{Answer::Yes, QMessageBox::YesRole}, {Answer::No, QMessageBox::NoRole}};
    case Buttons::YesNoCancel:
        return {{Answer::Yes, QMessageBox::YesRole},
                {Answer::No, QMessageBox::NoRole},
                {Answer::Cancel, QMessageBox::RejectRole}};
    default:
        return {{Answer::Ok, QMessageBox::AcceptRole}};
    }
}

QString Beschriftung(Answer answer) {
    switch (answer) {
    case Answer::Cancel:
        return QStringLiteral("&Abbrechen");
    case Answer::Yes:
        return QStringLiteral("&Ja");
    case Answer::No:
        return QStringLiteral("&Nein");
    default:
        return QStringLiteral("&OK");
    }
}

} // namespace

QWidget* QtServices::boxOwner() const {
    // A box asked for while a modal dialog is open belongs to that dialog, so that it stands over
    // the window the user is working in and not behind it.
    if (QWidget* dialog = QApplication::activeModalWidget()) {
        return dialog;
    }
    return owner_.data();
}

Answer QtServices::messageBox(const std::string& text, const std::string& caption, Buttons buttons, Icon icon,
                              std::optional<Answer> defaultAnswer) {
    FittingMessageBox box(QtIcon(icon), QString::fromStdString(caption), QString::fromStdString(text),
                          boxOwner());
    const auto knoepfe = Knoepfe(buttons);
    std::vector<std::pair<QAbstractButton*, Answer>> zuordnung;
    for (const auto& [antwort, rolle] : knoepfe) {
        zuordnung.emplace_back(box.addButton(Beschriftung(antwort), rolle), antwort);
    }
    // Return presses the default button: the one asked for, else the first.
    QAbstractButton* standard = zuordnung.front().first;
    for (const auto& [knopf, antwort] : zuordnung) {
        if (defaultAnswer == antwort) {
            standard = knopf;
        }
    }
    box.setDefaultButton(static_cast<QPushButton*>(standard));
    // Escape answers with Cancel where there is one, else with the last button (No or OK).
    box.setEscapeButton(zuordnung.back().first);
    box.exec();
    for (const auto& [knopf, antwort] : zuordnung) {
        if (box.clickedButton() == knopf) {
            return antwort;
        }
    }
    return zuordnung.back().second;
}

void QtServices::beep() {
    QApplication::beep();
}

void QtServices::pushWaitCursor() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ++cursorDepth_;
}

void QtServices::popCursor() {
    if (cursorDepth_ > 0) {
        QApplication::restoreOverrideCursor();
        --cursorDepth_;
    }
}

} // namespace platform
