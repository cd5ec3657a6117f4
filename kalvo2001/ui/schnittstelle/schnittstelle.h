#pragma once

#include "kalvo2001/checks/plausi_hauptfenster.h"
#include "kalvo2001/ui/schnittstelle/modul_bindung.h"
#include "kalvo2001/ui/schnittstelle/schnittstellen_hauptfenster.h"

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kalvo {

class Projekt;

// Codes of the outside modules that the program knows.
inline constexpr int kCodeErfolg = 0;
inline constexpr int kCodeFehlerliste = -1;
inline constexpr int kCodeZuVieleFehler = 107;
inline constexpr int kCodeSteuernummer = 404;
inline constexpr int kCodeUpdateDaten = 851;
inline constexpr int kCodeAbbruch = 900;
inline constexpr int kCodeSteuernummerAlternativ = 910;
inline constexpr int kCodeFehlerlisteSigniert = 1010;

// Modes of the calculation library.
enum RekonModus : int {
    kModusPlausi = 1,
    kModusDruckvorschau = 2,
    kModusSenden = 3,
    kModusSteuerberechnung = 4,
    kModusSignierenSenden = 5
};

// Actions of the dialog entry of zubra98: the tax number and tax office, the country of an
// Anlage Kinder field, the country of any other field, the program update.
enum VarnekAktion : int {
    kAktionSteuernummer = 1,
    kAktionLandKinder = 2,
    kAktionLand = 5,
    kAktionUpdate = 9
};

// Where an error entry of the library's result list belongs in the project.
struct FehlerZiel {
    int formular = 0;
    int exemplar = 0;
    int seite = 0;
    std::string feldId;
};

// Characters a text from outside may hold in a field (the limit of the project-file reader).
inline constexpr std::size_t kFeldZeichen = 999;

// Kalvo2001's interface to the transmission module zubra98 and the calculation library rekon2001.
class Schnittstelle {
public:
    // Removes a "pit.vox" that a crash during an earlier call left behind.
    Schnittstelle(PlausiHauptfenster& fenster, SchnittstellenHauptfenster& schnittstellenFenster,
                  const Einstiegspunkte& module);
    Schnittstelle(const Schnittstelle&) = delete;
    Schnittstelle& operator=(const Schnittstelle&) = delete;

    // The dialogs of zubra98.
    bool StNrDialog(Projekt& projekt);
    bool LandKinderDialog(Projekt& projekt, int exemplar, const std::string& komponentenName);
    bool LandDialog(Projekt& projekt, int formular, int exemplar, int seite, const std::string& feldId);
    bool Update();
    bool DAOCheck(bool interaktiv);
    bool Fehlermeldung(int code);

    // The commands that hand the declaration to rekon2001.
    bool Plausi();
    bool Druckvorschau();
    bool Senden();
    bool Steuerberechnung();
    bool SignierenSenden();
    bool Verarbeiten(int modus);

    bool Auswertung(int code, const std::string& text, int modus);

    // The result list of rekon2001.
    void Fehlerliste(int code, const std::string& text);
    FehlerZiel FehlerZuordnen(const std::string& nummer, const std::string& feldId);
    int ErmittleFormularId(int nummer, const std::string& feldId);
    int ErmittleExemplar(int nummer, const std::string& feldId);
    std::string ErmittleFeldId(int formular, const std::string& feldId);
    int ErmittleKalvoFormularSeite(int formular, const std::string& feldId);

    // Person-digit conversion of field ids.
    static std::string ErmittleExterneFeldId(const std::string& feldId);
    static std::string ErmittleInterneFeldId(const std::string& feldId);

    // The directory kept at construction (the current directory then).
    const std::filesystem::path& GespeichertesVerzeichnis() const { return verzeichnis_; }

private:
    // The mapping of one entry; a page that cannot be found is reported only while `seiteMelden`
    // is set, which the message clears.
    FehlerZiel FehlerZuordnen(const std::string& nummer, const std::string& feldId, bool& seiteMelden);
    int ErmittleKalvoFormularSeite(int formular, const std::string& feldId, bool& seiteMelden);
    bool LandAuswahl(Projekt& projekt, int aktion, int formular, int exemplar, int seite,
                     const std::string& feldId);
    void ZeigeFehlerbox(const std::string& beschreibung, int code);
    void UpdateAbbruchWarnung();
    platform::Services& Dienste();

    PlausiHauptfenster& fenster_;
    SchnittstellenHauptfenster& schnittstellenFenster_;
    Einstiegspunkte module_;
    std::filesystem::path verzeichnis_;
};

// Parsing of the result list: tokens separated by "|", a run of separators counting as one.
std::vector<std::string> ErgebnisTokens(std::string_view text);
// A decimal whole number; 0 for a token that is not one, or whose value lies beyond 999,999 either
// way (no person, exemplar or child has such a number).
int TokenZahl(const std::string& token);

// The prefixes of the Anlage KAP among the ids of form code 03 (the others are Anlage SO).
extern const std::array<std::string_view, 3> kKapPraefixeKurz;
extern const std::array<std::string_view, 49> kKapPraefixeLang;

} // namespace kalvo
