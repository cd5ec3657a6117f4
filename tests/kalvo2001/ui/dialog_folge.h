#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace testing_support {

// Answers the modal dialogs a command opens, one after the other, each picked by its object name.
// A modal dialog that no step expects is rejected after a while and recorded, so a test never hangs.
class Dialogfolge {
public:
    using Schritt = std::function<void(QWidget*)>;

    Dialogfolge() {
        QObject::connect(&takt_, &QTimer::timeout, [this] { Pruefen(); });
        takt_.start(5);
    }

    Dialogfolge& Dann(const QString& name, Schritt schritt) {
        schritte_.push_back({name, std::move(schritt)});
        return *this;
    }
    // Rejects the next dialog of that name (a cancelled dialog).
    Dialogfolge& Abbrechen(const QString& name) {
        return Dann(name, [](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); });
    }

    bool Fertig() const { return schritte_.empty(); }
    // The names of the dialogs that were shown but not expected.
    std::vector<std::string> unerwartet;

private:
    struct Eintrag {
        QString name;
        Schritt schritt;
    };

    void Pruefen() {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog == nullptr || !dialog->isVisible()) {
            wartend_ = 0;
            return;
        }
        if (!schritte_.empty() && dialog->objectName() == schritte_.front().name) {
            wartend_ = 0;
            const Eintrag eintrag = schritte_.front();
            schritte_.pop_front();
            eintrag.schritt(dialog);
            return;
        }
        if (++wartend_ > 400) {
            wartend_ = 0;
            unerwartet.push_back(dialog->objectName().toStdString() + " \"" +
                                 dialog->windowTitle().toStdString() + "\"");
            if (auto* d = qobject_cast<QDialog*>(dialog)) {
                d->reject();
            } else {
                dialog->close();
            }
        }
    }

    QTimer takt_;
    std::deque<Eintrag> schritte_;
    int wartend_ = 0;
};

} // namespace testing_support
