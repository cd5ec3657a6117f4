#pragma once

#include "platform/core/services.h"

#include <QDialog>
#include <QPlainTextEdit>

#include <array>

class QLabel;
class QListWidget;

// Two small dialogs that edit one field of the current form in place of typing into the page.
namespace quastor {

// The multi-line edit of `FieldEditDialog`: Enter presses OK, Ctrl+Enter breaks the line, and a
// character that Windows-1252 cannot hold is refused with a beep.
class FeldTextEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    FeldTextEdit(QWidget* parent, platform::Services& dienste);
    // Pasted and dropped text.
    void insertFromMimeData(const QMimeData* quelle) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    platform::Services& dienste_;
};

// Free text for a field whose hint is a prompt: the prompt above the field's whole text. OK stores
// the text as typed, whole, and marks the project modified; Cancel changes nothing.
class FieldEditDialog : public QDialog {
    Q_OBJECT
public:
    FieldEditDialog(QWidget* parent, platform::Services& dienste);

    QLabel* Hinweis() const { return hinweis_; }
    FeldTextEdit* Eingabe() const { return eingabe_; }
    void CmOk();
    void CmCancel();

private:
    void SetupWindow();
    void Uebernehmen();

    FeldTextEdit* eingabe_ = nullptr;
    QLabel* hinweis_ = nullptr;
    int feld_ = 0;
};

// One denomination of the religion dialog: the text shown and the code written into the field.
struct Religion {
    const char* text;
    const char* code;
};
extern const std::array<Religion, 17> kReligionen;

// The denomination of a religion field: the list of 17 entries with the field's code selected. OK
// writes the chosen code (or keeps the text without a choice) and marks the project modified.
class ReligionDialog : public QDialog {
    Q_OBJECT
public:
    explicit ReligionDialog(QWidget* parent);

    QListWidget* Liste() const { return liste_; }
    void CmOk();
    void CmCancel();

private:
    void SetupWindow();
    void Uebernehmen();

    QListWidget* liste_ = nullptr;
    int feld_ = 0;
};

} // namespace quastor
