#pragma once

#include "kalvo2001/data/define.h"
#include "kalvo2001/data/formular.h"
#include "kalvo2001/data/hauptfenster.h"
#include "kalvo2001/data/zeilen.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kalvo {

// The 2001 declaration in memory: its pages, sorted by form kind, exemplar and page, and the
// saved flag. Pages and fields come into being when they are first written or read.
class Projekt {
public:
    Projekt(const Define& define, Hauptfenster& hauptfenster);
    Projekt(const Projekt&) = delete;
    Projekt& operator=(const Projekt&) = delete;

    bool GetGespeichert() const { return gespeichert_; }
    void SetGespeichert(bool gespeichert) { gespeichert_ = gespeichert; }

    bool FormularVorhanden(int formular, int exemplar) const;
    bool FormularSeiteVorhanden(int formular, int exemplar, int seite) const;
    // The page, created when absent; null only for coordinates outside the form-kind table.
    Formular* FormularSeiteVorhandenUndErzeugen(int formular, int exemplar, int seite);
    // Page 0 of every exemplar up to `exemplar`: exemplars run without gaps and each has its page 0.
    void ExemplareBisErzeugen(int formular, int exemplar);
    bool FormularSeiteHatInhalt(int formular, int exemplar, int seite);
    // Whether the exemplar has entries: a page with a non-empty field that is no "_x" field. Only
    // such exemplars reach a file and the outside modules, and only they are counted by the Anlage
    // boxes of the Mantelbogen.
    bool FormularHatInhalt(int formular, int exemplar);
    int LetzteSeite(int formular, int exemplar) const;
    int LetztesExemplar(int formular) const;

    std::string GetFeldInhalt(int formular, int exemplar, int seite, const std::string& id);
    std::string GetFeldInhaltOhneErzeugen(int formular, int exemplar, int seite, const std::string& id);
    // The value a field's content stands for, as the checks and the outside library take it:
    // a signed number field that holds a sign without digits stands for nothing, or for the sign of
    // its pair's hundredths (`GespeicherterWert`, `GanzerTeilDesPaares`), wherever the content came
    // from. The project keeps the content as it is, so a file keeps what it had until the field is
    // changed. The format is that of the field's page form (`Hauptfenster::SeitenformFeldFormat`).
    std::string FeldWert(const Formular& seite, const Feld& feld) const;
    std::string GetFeldWertOhneErzeugen(int formular, int exemplar, int seite, const std::string& id);
    // Stores the content as a project file keeps it (`FeldInhaltWieInDatei`); a change clears the
    // saved flag.
    void SetFeldInhalt(int formular, int exemplar, int seite, const std::string& id,
                       const std::string& inhalt);
    void par_FeldFormat(int formular, int exemplar, int seite, const std::string& id, int format);
    int GetFeldFormat(int formular, int exemplar, int seite, const std::string& id);
    // The page number of the first page of the kind, in list order, that holds a field with the id;
    // page 0, after `SeiteNichtErmitteltMelden`, when no page does.
    int GetFormularSeite(int formular, const std::string& id) const;
    // The same without a message: nothing when no page holds the field.
    std::optional<int> FindeFormularSeite(int formular, const std::string& id) const;
    // The internal-error message that no page of the kind holds the id; not for ids beginning with
    // "?" nor for the kinds 8 and 11. Whether it was shown.
    bool SeiteNichtErmitteltMelden(int formular, const std::string& id) const;

    // Registers the field components of the shown page containers of this kind and page.
    void FeldFormateAnmelden(int formular, int exemplar, int seite);

    bool FormularEntfernen(int formular, int exemplar);
    bool Neu();

    // Appends the "[Vordruck]" sections of every exemplar that has content (LF line ends): the
    // contents as they stand, or, for the outside library (`alsWerte`), the values they stand for
    // (`FeldWert`), where an exemplar that has no value left is not written.
    void Speichern(std::string& ausgabe, bool alsWerte = false);
    // Reads the "[Vordruck]" sections of a project file into the project. Each call is one file:
    // its first bad line gets the bad-line message, the later ones are recovered from silently.
    void Laden(ZeilenLeser& leser);
    // Takes the personal and children's data of a previous-year file over (Windows-1252 already
    // converted); the other Anlagen it holds arrive as empty first pages. Bad lines are reported
    // as by `Laden`.
    void Datenuebernahme(ZeilenLeser& leser);

    const std::vector<std::unique_ptr<Formular>>& Seiten() const { return seiten_; }
    const Define& GetDefine() const { return define_; }
    Hauptfenster& GetHauptfenster() const { return hauptfenster_; }

private:
    Formular* Finde(int formular, int exemplar, int seite) const;
    // Whether a field of the page that is no "_x" field stands for a value (`FeldWert`).
    bool SeiteHatWert(const Formular& seite) const;
    Formular* NeuesFormular(int formular, int exemplar, int seite);
    std::size_t EinfuegePosition(int formular, int exemplar, int seite) const;
    bool LadeAbschnitt(ZeilenLeser& leser);
    bool UebernehmeBlock(ZeilenLeser& leser);
    // The bad-line message, for the first bad line of a reading only (see `schlechteZeileGemeldet_`).
    void SchlechteZeile(const std::string& zeile);

    const Define& define_;
    Hauptfenster& hauptfenster_;
    std::vector<std::unique_ptr<Formular>> seiten_;
    bool gespeichert_ = true;
    // Whether the file being read (`Laden`, `Datenuebernahme`) has shown its bad-line message. A
    // damaged file may hold thousands of bad lines; one box each would keep the user clicking, so
    // every later bad line is recovered from silently.
    bool schlechteZeileGemeldet_ = false;
};

} // namespace kalvo
