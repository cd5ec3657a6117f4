#pragma once

#include "platform/core/services.h"

#include <QDialog>

#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kalvo {

// Longest password the dialogs take, and the shortest one they accept (besides none).
inline constexpr int kPasswortMaxZeichen = 15;
inline constexpr std::size_t kPasswortMinZeichen = 6;

// The password-entry dialog: sets, changes or (empty) deletes the project password.
class TdlgPassworteingabe : public QDialog {
    Q_OBJECT
public:
    TdlgPassworteingabe(platform::Services& dienste, std::string aktuell, QWidget* parent = nullptr);

    // The password entered; valid after the dialog was accepted.
    const std::string& Passwort() const { return passwort_; }

    void btnPasswortdialogOKClick();

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void FormActivate();

    platform::Services& dienste_;
    std::string aktuell_;
    std::string passwort_;
    QLineEdit* edtPasswort1_;
    QLineEdit* edtPasswort2_;
};

// The dialog of the password loop when a file does not open with the current password.
class TdlgPasswortfalsch : public QDialog {
    Q_OBJECT
public:
    explicit TdlgPasswortfalsch(platform::Services& dienste, QWidget* parent = nullptr);

    // The password the dialog starts with at its next activation.
    void SetAktuell(const std::string& aktuell) { aktuell_ = aktuell; }
    // A line below the explanation that says why the password failed; none when empty.
    void SetHinweis(const std::string& hinweis);
    // After "&OK": the current password (unchanged after a refused entry).
    const std::string& Passwort() const { return aktuell_; }
    int Aktivierungen() const { return aktivierungen_; }

    void btnPasswortdialogOKClick();

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void FormActivate();

    platform::Services& dienste_;
    std::string aktuell_;
    int aktivierungen_ = 0;
    QLabel* lblHinweis_;
    QLineEdit* edtPasswort1_;
};

} // namespace kalvo
