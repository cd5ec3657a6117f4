#pragma once

#include "quastor2000/ui/dialoge.h"

#include <QDialog>

// The dialogs around the outside modules: the confirmation before sending (resource 3) and the two
// notices of the update-data path (resources 4 and 6).
namespace quastor {

// "Daten senden" ends it with 1, "Abbrechen" and Esc with Cancel.
class SendenDialog : public QDialog {
    Q_OBJECT
public:
    explicit SendenDialog(QWidget* parent);
};

// Update data were received and the project holds unsaved entries: "Eingabedaten speichern und
// fortfahren." ends it with 1, "Ohne Speicherung der Eingabedaten fortfahren." with 2, Esc and the
// title bar's close with Cancel.
class UpdateSpeichernDialog : public QDialog {
    Q_OBJECT
public:
    explicit UpdateSpeichernDialog(QWidget* parent);
    // What the way it was closed chose.
    UpdateWahl Wahl() const;
};

// Update data were received and there is nothing to save: "Weiter".
class UpdateHinweisDialog : public QDialog {
    Q_OBJECT
public:
    explicit UpdateHinweisDialog(QWidget* parent);
};

} // namespace quastor
