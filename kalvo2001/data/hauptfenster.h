#pragma once

#include "platform/core/services.h"

#include <string>
#include <vector>

namespace kalvo {

// A field component of a page form: its name (which carries the field id), whether it is a
// check box, and the edit format of an entry field.
struct FeldKomponente {
    std::string name;
    bool istCheckbox = false;
    int editFormat = 0;
};

// A page container on a tab sheet of the main window, with the controls directly on it and the
// exemplar it shows.
struct SeitenContainer {
    int formular = -1;
    int seite = -1;
    std::vector<FeldKomponente> komponenten;
    int exemplar = 0;
};

// What the declaration and file code needs of the main window. The main window implements it;
// tests fake it.
class Hauptfenster {
public:
    virtual ~Hauptfenster() = default;

    virtual platform::Services& Dienste() = 0;

    // The project password (empty: not protected).
    virtual const std::string& Passwort() const = 0;

    // The page containers on the tab sheets of the page control, in tab and control order.
    virtual std::vector<SeitenContainer> GezeigteSeiten() const = 0;

    // The edit format of the field's entry component on the page form of that form kind and page,
    // whether or not the page is shown; kFormatUnbekannt for an id no entry field of it holds.
    virtual int SeitenformFeldFormat(int formular, int seite, const std::string& id) const = 0;

    // Refills the field components of the shown page (form kind, exemplar, page) from the project.
    virtual void FormularFelderFuellen(int formular, int exemplar, int seite) = 0;
};

} // namespace kalvo
