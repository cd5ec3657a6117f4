// Program entry of Kalvo2001.
#include "kalvo2001/data/meldung.h"
#include "kalvo2001/ui/ini_datei.h"
#include "kalvo2001/ui/kalvo_app_form.h"
#include "kalvo2001/ui/programmstart.h"
#include "kalvo2001/ui/schnittstelle/modul_bindung.h"
#include "platform/core/safe_file.h"
#include "platform/qt/library_texts.h"
#include "platform/qt/qt_services.h"

#include <QApplication>
#include <QTimer>

#include <memory>

int main(int argc, char* argv[]) {
    platform::ignoreFileSizeLimitSignal();
    QApplication app(argc, argv);
    const platform::GermanLibraryTexts bibliothek;
    kalvo::dlgProgrammstart = nullptr;
    platform::QtServices dienste;

    // The outside modules are bound before anything else; without them the program cannot work.
    kalvo::ModulBindung module;
    if (!module.BindenOderMelden(dienste)) {
        return 1;
    }

    {
        // The block ends the ini object's life before any window is built.
        kalvo::TIniDatei ini;
        ini.Lesen();
        ini.OhneOrdnerMelden(dienste);
    }
    std::unique_ptr<kalvo::TdlgProgrammstart> startdialog;
    if (kalvo::StartdialogFlag() != 0) {
        startdialog = std::make_unique<kalvo::TdlgProgrammstart>();
        kalvo::dlgProgrammstart = startdialog.get();
        startdialog->show();
    }
    // The event loop does not run yet, so this lets the start dialog appear before the main window
    // is built.
    QApplication::processEvents();
    QApplication::setApplicationName(QStringLiteral("Kalventorianum 2001"));

    auto hauptfenster =
        std::make_unique<kalvo::TKalvoAppForm>(dienste, module.Punkte(), QApplication::arguments());
    dienste.setOwner(hauptfenster.get());
    hauptfenster->showMaximized();
    if (startdialog) {
        // Once the main window stands, the start dialog comes to the front with the focus.
        QTimer::singleShot(0, startdialog.get(), [&startdialog] {
            // The captured reference stays valid because startdialog outlives exec(); as the
            // timer's context object, the dialog also cancels the call if it is destroyed first.
            startdialog->raise();
            startdialog->activateWindow();
            startdialog->Memo2Enter();
        });
    }
    const int ergebnis = QApplication::exec();
    // The main window goes first, while the services and modules it was given still exist. The
    // global pointer is cleared next, before startdialog deletes the dialog on return, so it never
    // points to a deleted object.
    hauptfenster.reset();
    kalvo::dlgProgrammstart = nullptr;
    return ergebnis;
}
