#pragma once

#include <filesystem>

namespace kalvo {

class Berechnung;
class TKalvoPlausi;

// What the outside-module interface needs of the main window beyond what the checks need
// (`PlausiHauptfenster`: project, error lists, services, password, checks-active flag, page refill).
// The main window implements both; tests fake them.
class SchnittstellenHauptfenster {
public:
    virtual ~SchnittstellenHauptfenster() = default;

    // The checker and the calculation of the main window.
    virtual TKalvoPlausi& GetPlausi() = 0;
    virtual Berechnung& GetBerechnung() = 0;
    // The page gate: stores the focused field (with its field check) and checks the shown page.
    virtual bool SeitePruefen() = 0;
    // Stores the content of the focused field in the project (with its field check); false when
    // that check failed.
    virtual bool AktivesFeldSpeichern() = 0;
    // The program directory, made current for the calls of the outside modules.
    virtual std::filesystem::path Programmverzeichnis() const = 0;
    // Shows the modal dialog that announces the received update data.
    virtual void UpdateDialogZeigen() = 0;
    // Closes the main window the normal way (which still asks about unsaved changes).
    virtual void Schliessen() = 0;
};

} // namespace kalvo
