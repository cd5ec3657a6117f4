#pragma once

#include "kalvo2001/checks/fehler_anzeige.h"
#include "kalvo2001/checks/plausi_hauptfenster.h"
#include "kalvo2001/data/define.h"
#include "kalvo2001/data/projekt.h"
#include "tests/support/recording_services.h"

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace testing_support {

// A field component: border, visibility and focus are recorded.
class FakeKomponente : public kalvo::KomponentenAnsicht {
public:
    // The last argument is the address of a focus pointer kept elsewhere, which must outlive the
    // component because FokusSetzen writes through it.
    FakeKomponente(std::string name, bool checkbox, kalvo::KomponentenAnsicht** fokus)
        : name_(std::move(name)), checkbox_(checkbox), fokus_(fokus) {}

    std::string Name() const override { return name_; }
    bool IstCheckbox() const override { return checkbox_; }
    int RahmenFarbe() const override { return farbe; }
    void SetRahmenFarbe(int f) override { farbe = f; }
    int RahmenBreite() const override { return breite; }
    void SetRahmenBreite(int b) override { breite = b; }
    void Zeigen() override { ++gezeigt; }
    // Counts the call and makes this component the holder of the shared focus. The count stays
    // when the focus is cleared later, so a test can tell "focused and then cleared" (count 1,
    // pointer null) from "never focused" (count 0).
    void FokusSetzen() override {
        ++fokusAufrufe;
        *fokus_ = this;
    }

    // A new component starts white with width 1, so another colour or width shows that the code
    // under test has set it.
    int farbe = kalvo::kRahmenWeiss;
    int breite = 1;
    int gezeigt = 0;
    int fokusAufrufe = 0;

private:
    std::string name_;
    bool checkbox_;
    kalvo::KomponentenAnsicht** fokus_;
};

// A page container on a tab sheet.
class FakeContainer : public kalvo::ContainerAnsicht {
public:
    FakeContainer(int formular, int exemplar, bool gezeigt) : formular_(formular), exemplar_(exemplar) {
        aufGezeigtemTab = gezeigt;
    }

    int Formular() const override { return formular_; }
    int Exemplar() const override { return exemplar_; }
    bool AufGezeigtemTab() const override { return aufGezeigtemTab; }
    int RahmenFarbe() const override { return farbe; }
    void SetRahmenFarbe(int f) override { farbe = f; }
    // Hands out plain pointers in insertion order. The container keeps ownership, so they are
    // valid only while it lives and its component list keeps these elements.
    std::vector<kalvo::KomponentenAnsicht*> Komponenten() override {
        std::vector<kalvo::KomponentenAnsicht*> result;
        for (auto& k : komponenten) {
            result.push_back(k.get());
        }
        return result;
    }

    bool aufGezeigtemTab = true;
    int farbe = kalvo::kRahmenWeiss;
    std::vector<std::unique_ptr<FakeKomponente>> komponenten;

private:
    int formular_;
    int exemplar_;
};

// The error panel with its list view, and the page containers on the tabs.
class FakePanel : public kalvo::FehlerPanelAnsicht {
public:
    struct Zeile {
        int bild;
        std::string spalte1;
        std::string spalte2;
    };

    bool PanelSichtbar() const override { return panelSichtbar; }
    void SetPanelSichtbar(bool s) override { panelSichtbar = s; }
    void SetSplitterSichtbar(bool s) override { splitterSichtbar = s; }
    void SetMenuHaken(bool h) override { menuHaken = h; }
    void SetPanelHoehe(int pixel) override { hoehe = pixel; }
    // The selection goes together with the rows, since an old index would point at a row that is
    // gone; -1 means that no row is selected.
    void ZeilenEntfernen() override {
        zeilen.clear();
        gewaehlt = -1;
    }
    // Returns the index of the new row, so the first row after a clear gets 0.
    int ZeileAnhaengen(int bild, const std::string& s1, const std::string& s2) override {
        zeilen.push_back({bild, s1, s2});
        return static_cast<int>(zeilen.size()) - 1;
    }
    void SpaltenbreiteAnpassen(int spalte) override { angepassteSpalte = spalte; }
    int GewaehlteZeile() const override { return gewaehlt; }
    // Stores the index without checking it and sets nothing else off, so a test that wants a jump
    // must call ZumFehler itself.
    void ZeileWaehlen(int zeile) override { gewaehlt = zeile; }
    // An index outside the rows, including the -1 of an empty selection, gives an empty text
    // instead of an access past the vector.
    std::string ErsteSpalte(int zeile) const override {
        if (zeile < 0 || zeile >= static_cast<int>(zeilen.size())) {
            return "";
        }
        return zeilen[static_cast<std::size_t>(zeile)].spalte1;
    }
    std::vector<kalvo::ContainerAnsicht*> Container() override {
        std::vector<kalvo::ContainerAnsicht*> result;
        for (auto& c : container) {
            result.push_back(c.get());
        }
        return result;
    }
    // Only the pointer is cleared; the components keep their focus counts.
    void AktivesSteuerelementLoeschen() override { fokus = nullptr; }

    // Adds a container with components; a name starting with "#" is a check box (the "#" is dropped).
    FakeContainer& ContainerHinzufuegen(int formular, int exemplar, bool gezeigt,
                                        const std::vector<std::string>& namen) {
        // Containers are held by pointer, so the returned reference stays valid when further
        // containers are added.
        container.push_back(std::make_unique<FakeContainer>(formular, exemplar, gezeigt));
        for (const std::string& name : namen) {
            const bool checkbox = !name.empty() && name[0] == '#';
            // Each component gets the address of this panel's focus pointer, which ties it to the
            // panel's place in memory: a panel with components must not be moved. For example
            // "#_1020280101" becomes a check box named "_1020280101".
            container.back()->komponenten.push_back(
                std::make_unique<FakeKomponente>(checkbox ? name.substr(1) : name, checkbox, &fokus));
        }
        return *container.back();
    }

    // Gives the first match in container order, or null if there is none. The same name can occur
    // in several containers, and the later ones are then reached only through the container list.
    FakeKomponente* Komponente(const std::string& name) {
        for (auto& c : container) {
            for (auto& k : c->komponenten) {
                if (k->Name() == name) {
                    return k.get();
                }
            }
        }
        return nullptr;
    }

    bool panelSichtbar = false;
    bool splitterSichtbar = false;
    bool menuHaken = false;
    int hoehe = 0;
    int gewaehlt = -1;
    int angepassteSpalte = -1;
    std::vector<Zeile> zeilen;
    std::vector<std::unique_ptr<FakeContainer>> container;
    kalvo::KomponentenAnsicht* fokus = nullptr;
};

// The main window as the checks see it: a real project and error lists, a fake panel, and a log
// of the window operations ("Zoom", "Uebersicht", "Wechsel k/e/s").
class FakePlausiHauptfenster : public kalvo::PlausiHauptfenster {
public:
    platform::Services& Dienste() override { return dienste; }
    const std::string& Passwort() const override { return passwort; }
    std::vector<kalvo::SeitenContainer> GezeigteSeiten() const override { return {}; }
    // Looks only at the id; kind, exemplar and page are ignored, so one entry in the map holds for
    // that id on every page.
    int SeitenformFeldFormat(int, int, const std::string& id) const override {
        const auto it = formate.find(id);
        return it != formate.end() ? it->second : kalvo::kFormatUnbekannt;
    }
    void FormularFelderFuellen(int formular, int exemplar, int seite) override {
        protokoll.push_back("Fuellen " + std::to_string(formular) + "/" + std::to_string(exemplar) + "/" +
                            std::to_string(seite));
    }

    kalvo::Projekt& GetProjekt() override { return projekt; }
    kalvo::FehlerAnzeige& GetFehlerAnzeige() override { return anzeige; }
    kalvo::FehlerPanelAnsicht& GetFehlerPanel() override { return panel; }

    // A negative format from the project is reported through the recorded message box and still
    // returned, so the caller sees the negative value too.
    int GetFeldFormat(int formular, int exemplar, int seite, const std::string& id) override {
        const int format = projekt.GetFeldFormat(formular, exemplar, seite, id);
        if (format < 0) {
            dienste.messageBox("interner Fehler in 'TKalvoAppForm::GetFeldFormat', Feld wurde nicht gefunden",
                               "Kalventorianum 2001", platform::Buttons::Ok, platform::Icon::None);
        }
        return format;
    }

    bool GetPlausiAktiv() const override { return plausiAktiv; }
    void SetPlausiAktiv(bool aktiv) override { plausiAktiv = aktiv; }
    bool GetFeldFehler() const override { return feldFehler; }

    void Zoom() override { protokoll.push_back("Zoom"); }
    void FormularWechsel(int formular, int exemplar, int seite) override {
        // Takes the flag at the moment of the change, because a caller may restore it afterwards;
        // entry n belongs to the nth "Wechsel" in the log.
        plausiAktivBeiWechsel.push_back(plausiAktiv);
        protokoll.push_back("Wechsel " + std::to_string(formular) + "/" + std::to_string(exemplar) + "/" +
                            std::to_string(seite));
    }
    void FormularUebersichtAktualisieren() override { protokoll.push_back("Uebersicht"); }

    // Sets a stored value together with its field format.
    void Feld(int formular, int exemplar, int seite, const std::string& id, const std::string& inhalt,
              int format = 0) {
        projekt.SetFeldInhalt(formular, exemplar, seite, id, inhalt);
        projekt.par_FeldFormat(formular, exemplar, seite, id, format);
    }

    RecordingServices dienste;
    std::string passwort;
    // The edit formats of the page forms' fields, by id (unknown for any other).
    std::map<std::string, int> formate;
    bool plausiAktiv = true;
    bool feldFehler = false;
    std::vector<std::string> protokoll;
    // The checks-active flag at each page change.
    std::vector<bool> plausiAktivBeiWechsel;
    // The order of these members matters. The project is built from the define object and this
    // window, so define must come before it, and members declared further down do not exist yet
    // while the project's constructor runs. Destruction goes the other way round, so the error
    // display goes before the panel and the project.
    kalvo::Define define;
    kalvo::Projekt projekt{define, *this};
    FakePanel panel;
    kalvo::FehlerAnzeige anzeige{*this};
};

} // namespace testing_support
