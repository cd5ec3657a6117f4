#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace kalvo {

// The modeless start dialog: a greeting, a short presentation of the program, and the choice not
// to show it again at the next start.
class TdlgProgrammstart : public QDialog {
    Q_OBJECT

public:
    explicit TdlgProgrammstart(QWidget* parent = nullptr);

    // Sets the start-dialog flag from the check box and hides the dialog.
    void btnWeiterClick();
    // The picture and the two texts pass the focus on to the button.
    void Memo2Enter();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    // Controls, named as objects too; the dialog owns them as their parent.
    QPushButton* btnWeiter = nullptr;
    QCheckBox* ckbInZukunftAnzeigen = nullptr;
    QLabel* Image1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPlainTextEdit* Memo2 = nullptr;
};

// The one start dialog; null while none exists.
extern TdlgProgrammstart* dlgProgrammstart;

} // namespace kalvo
