#pragma once

#include "platform/core/services.h"
#include "quastor2000/engine/globale.h"

#include <QDialog>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quastor {

class FormularAuswahlFenster;

inline constexpr const char* kKaption = "Kalventorianum 2000";
inline constexpr const char* kKaptionPasswort = "Kalventorianum 2000 - Passworteingabe";
inline constexpr const char* kMeldungZuKurz = "Das eingegebene Passwort ist nicht mindestens 6 Zeichen lang!";
inline constexpr const char* kMeldungUngleich = "Die eingegebenen Passwörter stimmen nicht überein!";
inline constexpr int kPasswortMaximum = 15;

// The start dialog: update, the two help files, opening a project, and the box that keeps it
// from appearing at program start.
class StartDialog : public QDialog {
    Q_OBJECT
public:
    explicit StartDialog(QWidget* parent);

    QCheckBox* Checkbox() const { return checkbox_; }
    // The button of a control id (102, 108, 109, 103, 111); nullptr for others.
    QWidget* Knopf(int id) const;
    // The action its button chose (1 to 4); 0 for "Weiter" or a dialog closed otherwise.
    int Gewaehlt() const { return gewaehlt_; }

private:
    void Waehle(int aktion); // 0: "Weiter", StartAktion unchanged
    void LeseCheckbox();

    QCheckBox* checkbox_ = nullptr;
    QWidget* knoepfe_[5] = {};
    int gewaehlt_ = 0;
};

// The password dialog: password and confirmation, letters and digits only, at most 15.
class PasswortDialog : public QDialog {
    Q_OBJECT
public:
    PasswortDialog(QWidget* parent, platform::Services& dienste);

    QLineEdit* Passwort() const { return passwort_; }
    QLineEdit* Bestaetigung() const { return bestaetigung_; }
    void CmOk();

private:
    platform::Services& dienste_;
    QLineEdit* passwort_ = nullptr;
    QLineEdit* bestaetigung_ = nullptr;
};

// Asked again after a failed attempt to open a protected project file.
class PasswortFalschDialog : public QDialog {
    Q_OBJECT
public:
    PasswortFalschDialog(QWidget* parent, int versuch, platform::Services& dienste);

    QLineEdit* Passwort() const { return passwort_; }
    QLabel* Erklaerung() const { return erklaerung_; }
    void CmOk();
    void CmCancel();
    // The text entered on OK; nothing after Cancel.
    const std::optional<std::string>& Ergebnis() const { return ergebnis_; }

private:
    platform::Services& dienste_;
    QLabel* erklaerung_ = nullptr;
    QLineEdit* passwort_ = nullptr;
    std::optional<std::string> ergebnis_;
};

// The info dialog.
class InfoDialog : public QDialog {
    Q_OBJECT
public:
    explicit InfoDialog(QWidget* parent);
};

// The engine's password prompt, answered with `PasswortFalschDialog`.
class QtPasswortAbfrage : public PasswortAbfrage {
public:
    explicit QtPasswortAbfrage(platform::Services& dienste) : dienste_(dienste) {}
    std::optional<std::string> FrageErneut(int versuch) override;

private:
    platform::Services& dienste_;
};

// What the user does with his unsaved entries when update data have arrived: save them first, go on
// without them, or back out (Esc, the title bar's close), which leaves them to the closing's own
// save question.
enum class UpdateWahl { Speichern, OhneSpeichern, Abgebrochen };

// The modal dialogs the form window runs; the program uses Qt dialogs, tests script them.
class FensterDialoge {
public:
    virtual ~FensterDialoge() = default;
    // The file chosen in the open dialog, or nothing on Cancel.
    virtual std::optional<std::filesystem::path> Oeffnen(const std::string& startVerzeichnis) = 0;
    // The file chosen in a save dialog with that title (empty: the system's), or nothing.
    virtual std::optional<std::filesystem::path> Speichern(const std::string& startVerzeichnis,
                                                           const std::string& dateiname,
                                                           const std::string& titel) = 0;
    virtual void Start() = 0;
    virtual void Passwort() = 0;
    virtual void Info() = 0;
    // The field edit dialog and the religion dialog, on the current field of the current form.
    virtual void FeldBearbeiten() = 0;
    virtual void Religion() = 0;
    // The form-selection dialog, whose changes go through the window.
    virtual void Formularauswahl(FormularAuswahlFenster& fenster) = 0;
    // The confirmation before sending: true for "Daten senden".
    virtual bool SendenBestaetigen() = 0;
    // Update data received with unsaved entries: what the user chose to do with them.
    virtual UpdateWahl UpdateMitEingaben() = 0;
    // Update data received, nothing to save.
    virtual void UpdateHinweis() = 0;
};

class QtFensterDialoge : public FensterDialoge {
public:
    QtFensterDialoge(QWidget* eltern, platform::Services& dienste) : eltern_(eltern), dienste_(dienste) {}
    std::optional<std::filesystem::path> Oeffnen(const std::string& startVerzeichnis) override;
    std::optional<std::filesystem::path> Speichern(const std::string& startVerzeichnis,
                                                   const std::string& dateiname,
                                                   const std::string& titel) override;
    void Start() override;
    void Passwort() override;
    void Info() override;
    void FeldBearbeiten() override;
    void Religion() override;
    void Formularauswahl(FormularAuswahlFenster& fenster) override;
    bool SendenBestaetigen() override;
    UpdateWahl UpdateMitEingaben() override;
    void UpdateHinweis() override;

private:
    QWidget* eltern_;
    platform::Services& dienste_;
};

// The directory a file dialog starts in for the working directory: itself, or when it no longer
// exists its nearest existing parent.
std::string DialogVerzeichnis(const std::string& arbeitsverzeichnis);

// The button a dialog opens with: it has the focus and is the dialog's default, so that Return
// presses it. Every button of the program's dialogs takes Return while it has the focus.
void KnopfImFokus(QPushButton& knopf);

} // namespace quastor
