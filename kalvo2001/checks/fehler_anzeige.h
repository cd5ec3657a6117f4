#pragma once

#include "kalvo2001/checks/plausi_hauptfenster.h"

#include <string>
#include <vector>

namespace kalvo {

// Ends every field-id list and every list of component names.
inline constexpr const char* kEnde = "ENDE";

inline constexpr const char* kPraefixFeld = "Fehler in Feld: ";
inline constexpr const char* kPraefixBereich = "Fehler in Bereich: ";
inline constexpr const char* kPraefixProjekt = "Fehler in Projekt: ";
inline constexpr int kFehlerBild = 27;

// The components whose entry goes through a dialog of the transmission module: the error panel
// marks them but never gives them the focus.
const std::vector<std::string>& DialogFelder();

// Gives every red-marked component of the container, and the container itself, its own frame back.
void RoteRahmenZuruecksetzen(ContainerAnsicht& container);

// One error entry: message, the page it concerns, its row in the list view, and the names of the
// field components it marks, followed by "ENDE".
class FehlerSpeicher {
public:
    // `feldIds` is read up to its first "ENDE" (or its end); every id becomes a component name.
    FehlerSpeicher(int formular, int exemplar, int seite, const std::string& meldung,
                   const std::vector<std::string>& feldIds);

    static std::string KomponentenName(const std::string& id);

    const std::string& GetMeldung() const { return meldung_; }
    int GetFormular() const { return formular_; }
    int GetExemplar() const { return exemplar_; }
    int GetSeite() const { return seite_; }
    int GetZeile() const { return zeile_; }
    void SetZeile(int zeile) { zeile_ = zeile; }
    // The exemplar below has gone: this entry's exemplar now has the number one lower.
    void ExemplarVermindern() { --exemplar_; }
    // The component names, the last one always "ENDE".
    const std::vector<std::string>& GetKomponenten() const { return komponenten_; }

private:
    std::string meldung_;
    int formular_;
    int exemplar_;
    int seite_;
    int zeile_ = 0;
    std::vector<std::string> komponenten_;
};

// The three error lists (field, area, project) and the error panel that shows one of them.
class FehlerAnzeige {
public:
    using Liste = std::vector<FehlerSpeicher>;

    explicit FehlerAnzeige(PlausiHauptfenster& fenster);
    FehlerAnzeige(const FehlerAnzeige&) = delete;
    FehlerAnzeige& operator=(const FehlerAnzeige&) = delete;

    // Append an entry; each returns the position of the new entry in its list.
    int FeldFehler(int formular, int exemplar, int seite, const std::vector<std::string>& feldIds,
                   const std::string& meldung);
    int BereichFehler(int formular, int exemplar, int seite, const std::vector<std::string>& feldIds,
                      const std::string& meldung);
    int ProjektFehler(int formular, int exemplar, int seite, const std::vector<std::string>& feldIds,
                      const std::string& meldung);

    void FeldFehlerLoeschen();
    void BereichFehlerLoeschen();
    void ProjektFehlerLoeschen();

    bool HatFeldFehler() const { return !feldFehler_.empty(); }
    bool HatBereichFehler() const { return !bereichFehler_.empty(); }
    bool HatProjektFehler() const { return !projektFehler_.empty(); }

    void Loeschen();
    // An exemplar has left the project and the higher exemplars of its kind have moved down by one:
    // the entries of the removed exemplar go from all three lists, those of the higher exemplars
    // follow their exemplar's new number. A panel that is shown lists what is left, without going to
    // an entry; it is hidden when nothing is left to list.
    void ExemplarEntfernt(int formular, int exemplar);
    void Anzeigen();
    void Verbergen();
    void VerbergenWennLeer();
    void ZumFehler();

    const Liste& GetFeldFehler() const { return feldFehler_; }
    const Liste& GetBereichFehler() const { return bereichFehler_; }
    const Liste& GetProjektFehler() const { return projektFehler_; }

private:
    // `ansteuern`: the first row is selected and its entry gone to, as after every fill.
    bool ListeFuellen(bool ansteuern);
    void ListeLeeren();
    void EintraegeEinfuegen(const std::string& praefix, Liste& liste, bool ansteuern);
    void RahmenZuruecksetzen();
    void ListeLoeschen(Liste& liste);
    Liste* ListeZuPraefix(const std::string& praefix);
    void EintragAnsteuern(const FehlerSpeicher& eintrag, bool ausFeldFehlerListe);
    bool SeiteBereitstellen(const FehlerSpeicher& eintrag);
    void KomponentenMarkieren(const FehlerSpeicher& eintrag, bool ausFeldFehlerListe);

    PlausiHauptfenster& fenster_;
    Liste feldFehler_;
    Liste bereichFehler_;
    Liste projektFehler_;
};

} // namespace kalvo
