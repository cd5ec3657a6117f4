#pragma once

#include "platform/core/services.h"
#include "platform/qt/library_texts.h"
#include "quastor2000/ui/dialoge.h"
#include "quastor2000/ui/formular_wnd.h"

#include <QMainWindow>

#include <array>
#include <map>
#include <memory>
#include <string>

class QAction;
class QLabel;
class QMenu;
class QTimer;
class QToolBar;

namespace quastor {

// The frame window: menu "VordruckMenu", tool bar, status bar with the command hints, the five
// hidden bars of the error display, and the form window as client.
class RahmenFenster : public QMainWindow, public FehlerBalkenAnzeige {
    Q_OBJECT
public:
    RahmenFenster(platform::Services& dienste, const std::string& programmverzeichnis);
    ~RahmenFenster() override;

    FormularWnd* Fenster() const { return fenster_; }
    // The action of a command in the menu or tool bar; nullptr for none.
    QAction* Aktion(int id) const;
    QToolBar* Werkzeuge() const { return werkzeuge_; }
    QMenu* Popup(int index) const;
    const std::array<QToolBar*, 5>& FehlerBalken() const { return fehlerBalken_; }
    // The text gadget of message line k (1 to 4).
    QLabel* FehlerZeile(int k) const;
    // The error bar (the window shows, fills and hides it).
    void ZeigeFehlerBalken(int zeilen, const FehlerZeilenTexte& texte) override;
    void SetzeFehlerZeilen(const FehlerZeilenTexte& texte) override;
    void VersteckeFehlerBalken() override;
    // Enables the menu items and buttons by their enablers.
    void AktualisiereBefehle();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BaueMenue();
    void BaueWerkzeugleiste();
    void BaueFehlerBalken();
    QAction* ErzeugeAktion(int id);

    FormularWnd* fenster_ = nullptr;
    QToolBar* werkzeuge_ = nullptr;
    std::array<QToolBar*, 5> fehlerBalken_{};
    std::array<QLabel*, 4> fehlerZeilen_{};
    std::vector<QMenu*> popups_;
    std::map<int, QAction*> aktionen_;
    QTimer* freigabeTakt_ = nullptr;
};

// The application: program directory and the main window. While it lives, the class library's own
// texts (file dialogs, standard buttons) are German, as in Kalvo2001.
class Vordruck_App {
public:
    Vordruck_App(int argc, char** argv);

    const std::string& Programmverzeichnis() const { return programmverzeichnis_; }
    // Builds the frame with its client and sets the window up (the first project). Without a folder
    // for the settings, the user is told first that they hold only for this run.
    RahmenFenster& InitMainWindow(platform::Services& dienste, FensterDialoge* dialoge = nullptr);
    RahmenFenster* Rahmen() const { return rahmen_.get(); }

private:
    platform::GermanLibraryTexts bibliotheksTexte_;
    std::string programmverzeichnis_;
    std::unique_ptr<RahmenFenster> rahmen_;
    std::unique_ptr<FensterDialoge> eigeneDialoge_;
};

} // namespace quastor
