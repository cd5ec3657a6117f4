#pragma once

#include "kalvo2001/ui/dialoge/befehls_hauptfenster.h"
#include "platform/core/services.h"
#include "platform/qt/help_viewer.h"

#include <QPointer>
#include <QTextBrowser>
#include <QWidget>

namespace kalvo {

// The dialogs of the commands on Qt, owned by the main window.
class QtBefehlsDialoge : public BefehlsDialoge {
public:
    QtBefehlsDialoge(platform::Services& dienste, QWidget* fenster);

    std::optional<std::filesystem::path> DateiWaehlen(DateiDialogArt art,
                                                      const std::filesystem::path& verzeichnis) override;
    std::optional<std::string> PasswortEingeben(const std::string& aktuell) override;
    std::unique_ptr<PasswortNachfrage> PasswortNachfrageErzeugen() override;
    bool VersendenBestaetigen() override;
    void InfoZeigen() override;
    void HilfeZeigen(const std::string& thema) override;

    // The announcement of received update data (for the outside-module interface).
    void UpdateDialogZeigen();

    platform::HelpViewer& Hilfe() { return hilfe_; }

private:
    platform::Services& dienste_;
    QPointer<QWidget> fenster_;
    platform::HelpViewer hilfe_;
};

// The Qt filter of a table filter "Text (*.01)|*.01": its text part.
QString QtFilter(std::string_view filter);

} // namespace kalvo
