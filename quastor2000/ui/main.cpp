// Quastor2000: the program for the income-tax declaration of the year 2000.
#include "platform/core/safe_file.h"
#include "platform/qt/qt_services.h"
#include "quastor2000/engine/dienste.h"
#include "quastor2000/engine/globale.h"
#include "quastor2000/forms/formulare.h"
#include "quastor2000/ui/dialoge.h"
#include "quastor2000/ui/vordruck_app.h"

#include <QApplication>

int main(int argc, char** argv) {
    platform::ignoreFileSizeLimitSignal();
    // Qt needs the application object before any widget is created, and it must outlive them.
    QApplication qt(argc, argv);
    quastor::RegistriereFormulare();
    platform::QtServices dienste;
    quastor::SetzeDienste(&dienste);
    quastor::QtPasswortAbfrage abfrage(dienste);
    quastor::SetzePasswortAbfrage(&abfrage);
    int ergebnis = 0;
    {
        // The block ends the life of app while the services and the password query are still
        // registered.
        quastor::Vordruck_App app(argc, argv);
        quastor::RahmenFenster& rahmen = app.InitMainWindow(dienste);
        dienste.setOwner(&rahmen);
        rahmen.show();
        ergebnis = QApplication::exec();
    }
    // Withdrawn in reverse order, before the locals abfrage and dienste are destroyed at the end
    // of main.
    quastor::SetzePasswortAbfrage(nullptr);
    quastor::SetzeDienste(nullptr);
    return ergebnis;
}
