#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace kalvo {

// The notice before sending: accepted with "Daten &senden", rejected with "&Abbrechen".
class TdlgVersenden : public QDialog {
    Q_OBJECT
public:
    explicit TdlgVersenden(QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    QPushButton* btnAbbrechen_;
};

// The announcement of received update data.
class TdlgUpdate : public QDialog {
    Q_OBJECT
public:
    explicit TdlgUpdate(QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    QPushButton* btnOK_;
};

// Product name and version.
class TdlgAbout : public QDialog {
    Q_OBJECT
public:
    explicit TdlgAbout(QWidget* parent = nullptr);
};

// The texts of the send notice, for the tests.
extern const char* const kVersendenTexte[3];

} // namespace kalvo
