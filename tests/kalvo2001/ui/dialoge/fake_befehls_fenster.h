/*
 * Stands in for the main window and its dialogs so that command code can run without a user. The
 * window part joins two bases in one object, keeps a real file handler over the base's project,
 * and notes what was shown or asked for. The dialog part takes its answers from queues a test
 * fills beforehand and records what each question was given, so the test can check both directions
 * afterwards.
 */
#pragma once

#include "kalvo2001/data/berechnung.h"
#include "kalvo2001/data/open_save.h"
#include "kalvo2001/ui/dialoge/befehls_hauptfenster.h"
#include "kalvo2001/ui/schnittstelle/schnittstelle.h"
#include "tests/kalvo2001/ui/schnittstelle/fake_schnittstellen_fenster.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

// The main window as the commands and the form overview see it: the outside-module fake with a
// real file handler and calculation, the shown page, and a log of the window operations.
class FakeBefehlsFenster : public FakeSchnittstellenFenster, public kalvo::BefehlsHauptfenster {
public:
    kalvo::OpenSave& GetOpenSave() override { return openSave; }
    // The pointer starts out null, so a test whose code asks for it must set `schnittstelle`
    // first.
    kalvo::Schnittstelle& GetSchnittstelle() override { return *schnittstelle; }
    // The qualified name is needed: a plain call would resolve to this override and recurse
    // without end. The same holds for AktivesFeldSpeichern() and SeitePruefen().
    kalvo::Berechnung& GetBerechnung() override { return FakeSchnittstellenFenster::GetBerechnung(); }
    void SetPasswort(const std::string& neu) override { passwort = neu; }
    void FeldFehlerLoeschen() override { feldFehler = false; }
    void FokusEntfernen() override { protokoll.push_back("Fokus"); }
    bool AktivesFeldSpeichern() override { return FakeSchnittstellenFenster::AktivesFeldSpeichern(); }
    // Goes through the ordinary storing, so both share one outcome and one record.
    bool AktivesFeldFuerDialogSpeichern() override { return AktivesFeldSpeichern(); }
    bool SeitePruefen() override { return FakeSchnittstellenFenster::SeitePruefen(); }
    void AlleFormulareFuellen() override { protokoll.push_back("AlleFuellen"); }
    kalvo::GezeigteSeitePosition GezeigteSeite() const override { return gezeigt; }
    void FormularWechsel(int formular, int exemplar, int seite) override {
        // The position is noted before the base is called, so GezeigteSeite() already gives the
        // new page during that call.
        gezeigt = {formular, exemplar, seite};
        FakeSchnittstellenFenster::FormularWechsel(formular, exemplar, seite);
    }

    // `projekt` comes from a base class and therefore exists before this member is built on it.
    kalvo::OpenSave openSave{projekt};
    std::unique_ptr<kalvo::Schnittstelle> schnittstelle;
    kalvo::GezeigteSeitePosition gezeigt;
};

// The dialogs of the commands, answered from queues; an empty queue cancels.
class SkriptDialoge : public kalvo::BefehlsDialoge {
public:
    // Holds a reference to the dialogs that made it, so these must outlive it. All questions made
    // from one object draw on the same queue.
    class Nachfrage : public kalvo::PasswortNachfrage {
    public:
        explicit Nachfrage(SkriptDialoge& dialoge) : dialoge_(dialoge) {}
        std::optional<std::string> Fragen(const std::string& aktuell, const std::string& hinweis) override {
            // The two lists grow together: the same index gives the password and the hint of one
            // question.
            dialoge_.nachfrageGezeigtMit.push_back(aktuell);
            dialoge_.nachfrageHinweise.push_back(hinweis);
            return Naechste(dialoge_.nachfragen);
        }

    private:
        SkriptDialoge& dialoge_;
    };

    std::optional<std::filesystem::path> DateiWaehlen(kalvo::DateiDialogArt art,
                                                      const std::filesystem::path& verzeichnis) override {
        dateiDialoge.push_back(art);
        verzeichnisse.push_back(verzeichnis);
        return Naechste(dateien);
    }
    std::optional<std::string> PasswortEingeben(const std::string& aktuell) override {
        eingabeGezeigtMit.push_back(aktuell);
        return Naechste(eingaben);
    }
    std::unique_ptr<kalvo::PasswortNachfrage> PasswortNachfrageErzeugen() override {
        ++nachfragenErzeugt;
        return std::make_unique<Nachfrage>(*this);
    }
    bool VersendenBestaetigen() override {
        ++versendenGezeigt;
        return senden;
    }
    void InfoZeigen() override { ++infoGezeigt; }
    void HilfeZeigen(const std::string& thema) override { hilfeThemen.push_back(thema); }

    // A queued empty value cancels just once, an exhausted queue cancels from then on. With
    // {nullopt, "x"} three calls give cancel, "x", cancel.
    template <typename T> static std::optional<T> Naechste(std::deque<std::optional<T>>& schlange) {
        if (schlange.empty()) {
            return std::nullopt;
        }
        // Copied before pop_front(), which destroys the element.
        std::optional<T> wert = schlange.front();
        schlange.pop_front();
        return wert;
    }

    std::deque<std::optional<std::filesystem::path>> dateien;
    std::deque<std::optional<std::string>> eingaben;
    std::deque<std::optional<std::string>> nachfragen;
    // False by default, so sending is declined unless a test asks for it, in line with the empty
    // queues.
    bool senden = false;

    std::vector<kalvo::DateiDialogArt> dateiDialoge;
    std::vector<std::filesystem::path> verzeichnisse;
    std::vector<std::string> eingabeGezeigtMit;
    std::vector<std::string> nachfrageGezeigtMit;
    std::vector<std::string> nachfrageHinweise;
    int nachfragenErzeugt = 0;
    int versendenGezeigt = 0;
    int infoGezeigt = 0;
    std::vector<std::string> hilfeThemen;
};

} // namespace testing_support
