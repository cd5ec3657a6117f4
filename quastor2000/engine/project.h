#pragma once

#include "platform/core/file_read.h"
#include "platform/core/project_file_kind.h"
#include "platform/core/safe_file.h"
#include "quastor2000/engine/file_reader.h"
#include "quastor2000/engine/katalog.h"
#include "quastor2000/engine/option.h"
#include "quastor2000/engine/stammdaten.h"
#include "quastor2000/engine/struct_table.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The one open declaration of the 2000 program: a ring of forms headed by the Mantelbogen, the
// master data, the options and the line reader of the project file.
namespace quastor {

inline constexpr const char* kIniDatei = "Quastor2000.ini";
inline constexpr int kErstesKommando = 2000;
inline constexpr int kKommandosJeArt = 50;
// One past the last form command id (2750).
inline constexpr int kKommandoEnde = kErstesKommando + kKommandosJeArt * kAnzahlFormularArten;
inline constexpr int kMaxPasswortVersuche = 18;
// Captions of the messages about a form kind that cannot be created.
inline constexpr const char* kFormularNichtGefunden = "Formular nicht gefunden.";
inline constexpr const char* kFormularNichtVerfuegbar = "Dieses Formular ist noch nicht verfügbar.";

// Why the last `Project::Oeffne` or `Project::ImportStammDaten` read nothing.
enum class Lesefehler {
    Keiner,
    PasswortAufgegeben, // the password prompts were cancelled or used up: nothing more to tell
    Datei,              // no project file this program reads, or one its reader refuses
    Geschuetzt,         // master data asked of a protected file
    KeineStammdaten,    // no master-data block that could be read
};

// How the master data of another file came in.
enum class StammdatenImport {
    Uebernommen,
    Unvollstaendig, // the file was cut off: the members it held up to its last whole line
    BisEndzeile,    // lines follow the file's end line: the members it held up to that line
    NichtGelesen,   // none (`Project::LetzterLesefehler`); the master data are unchanged
};

class Project {
public:
    // A new project of the group holding exactly the Mantelbogen. The caller resets the
    // program's project state first (`ProjektZustandZuruecksetzen`).
    explicit Project(int gruppe);
    // Writes the settings file and destroys every form; when this is the open project (or its
    // master data or reader are published), resets the program's project state.
    ~Project();
    Project(const Project&) = delete;
    Project& operator=(const Project&) = delete;

    void InitFormulare();
    // Creates and appends one exemplar of kinds 1..14; other kinds give a message and the
    // current form. The caller counts the exemplar.
    STRUCT_TABLE* NewFormular(int art);
    // Removes one exemplar (never the head) and closes the gap in the exemplar numbers; false,
    // changing nothing, for the head or a form outside the ring.
    bool DeleteFormular(STRUCT_TABLE* form);
    void DeleteAlleFormulare();
    // The first creatable kind of that name, or 15 after the message "Formular nicht gefunden.".
    int FindFormularArtByName(const std::string& name);
    // The same without the message.
    int ErzeugbareFormularArt(const std::string& name) const;
    static void ResetExemplarZaehler();

    void PrevFormular();
    void NextFormular();
    void PrevSeite();
    void NextSeite();

    // Command ids of the form menu: 2000 + 50 x kind + exemplar x pages + page.
    static int GetFormularKommando(int art, int exemplar, int seite);
    static bool IsFormularKommando(int id) { return id >= kErstesKommando && id < kKommandoEnde; }
    bool SelectFormularByKommando(int id);

    std::string GetStatusText() const;
    void SetModified(bool flag) { Modified = flag; }
    bool IsModified() const { return Modified; }
    // The working directory, whole: a part of a path would be another folder.
    void SetVerzeichnis(const std::string& pfad);
    const std::string& GetVerzeichnis() const { return Verzeichnis; }

    // Reads the master data of another plain project file, by the end rule of the open. A file cut
    // off before its end line gives the members it held up to its last whole line, one whose end
    // line is followed by more lines those up to that line; the others keep what the Mantelbogen
    // shows. Nothing is taken, with the master data unchanged, when the file is
    // none this program reads, protected, or its master-data block is missing or malformed.
    StammdatenImport ImportStammDaten(const std::filesystem::path& pfad);
    // The tax-number block the last `ImportStammDaten` brings, when it took the file's tax number
    // over: tax office and number from the master data, the official form from the Mantelbogen's
    // block of the file (empty when the text read holds none, so that no official form of another
    // number stays). Nothing otherwise.
    const std::optional<Steuernummer>& ImportierteSteuernummer() const { return importierteSteuernummer_; }

    // Project file. Saving reports whether the file was written; the previous file then stays
    // untouched and the modified flag set. A protected project is scrambled in memory. Only the
    // file `erwartet` names is replaced (`platform::writeFileSafely`).
    bool Speichere(const std::filesystem::path& pfad, const platform::ExpectedTarget* erwartet = nullptr);
    // Opens a plain or protected file. False, with the project and its password untouched, when
    // the file fails the header or structure test, no password makes its header come out, or the
    // password given makes the header of a Kalvo2001 file come out. A file that is not whole is
    // opened as far as it goes or up to its end line (`Unvollstaendig`).
    bool Oeffne(const std::filesystem::path& pfad);
    // The same on a file already read (`platform::readWholeFileWithStamp`), as `Oeffne` reads it.
    bool OeffneInhalt(const platform::FileContent& inhalt);
    // Why the last `Oeffne` or `ImportStammDaten` read nothing, and the message that names the file
    // and says why (empty for `Keiner` and `PasswortAufgegeben`).
    Lesefehler LetzterLesefehler() const { return lesefehler_; }
    std::string LesefehlerMeldung(const std::filesystem::path& pfad) const;
    // The bytes `Speichere` writes to the path, plain with CR LF line ends or scrambled, after
    // `VorDemSchreiben`.
    std::string DateiInhalt(const std::filesystem::path& pfad);
    // The plain file ("pit.vox" too); never scrambled. Like `Speichere`, it first runs
    // `VorDemSchreiben`.
    bool SchreibeProjektdatei(const std::filesystem::path& pfad);
    // The bytes `SchreibeProjektdatei` writes to the path, after `VorDemSchreiben`: plain, with
    // CR LF line ends. Writing them is the caller's; a recalculation that changed a value has
    // marked the project modified, as before every write.
    std::string KlartextInhalt(const std::filesystem::path& pfad);

    // One state of the declaration for a command that writes it more than once (the check, preview
    // and send commands write the safety copy and "pit.vox"): made, it brings the declaration up to
    // date as every write does (`VorDemSchreiben`, which marks the project modified when a result
    // changed); while it lives, every write writes that state without doing it again. The command
    // changes no entry meanwhile.
    class Schreibstand {
    public:
        explicit Schreibstand(Project& projekt);
        ~Schreibstand();
        Schreibstand(const Schreibstand&) = delete;
        Schreibstand& operator=(const Schreibstand&) = delete;

    private:
        Project& projekt_;
    };

    // Whether the file read last was not whole: it ended before its "[Ende Projekt]" line, whose
    // lines up to the last whole one were read, or it went on after that line (`NachEndzeile`).
    // The project then counts as modified.
    bool Unvollstaendig() const { return unvollstaendig_; }
    // Whether the file opened last went on after its end line: it counts as not whole
    // (`Unvollstaendig`), and what followed that line was not read.
    bool NachEndzeile() const { return nachEndzeile_; }
    // The format group of a plain file's header line: 2 for this program's, 1 for the older one,
    // 0 for any other line.
    static int GetGruppeByKopfzeile(const std::string& zeile);
    // The plain project text (UTF-8, LF line ends) with `projektname` in its "Projektname=" line.
    std::string ProjektText(const std::string& projektname) const;
    // The name a protected file's "Projektname=" line holds: ".00" replaced by ".tmp", or ".tmp"
    // added to any other name.
    static std::filesystem::path TemporaererName(const std::filesystem::path& pfad);
    // Why the last save failed.
    const std::string& LetzterFehler() const { return letztesSchreiben_.message; }
    // How the last write went, on success with the stamp of the file it placed; the stamp of the
    // file `Oeffne` read last.
    const platform::WriteResult& LetztesSchreiben() const { return letztesSchreiben_; }
    const platform::FileStamp& GelesenerStempel() const { return gelesenerStempel_; }

    // Settings file "Quastor2000.ini" in the per-user directory; without one (see
    // `platform::userDirectory`) the empty path, whose settings live in memory for the run.
    void LeseIni();
    bool SchreibeIni() const;
    // The start dialog's setting (`StartdialogAus`) alone, written as the dialog closes: a later
    // read of the settings file (a project opened or made) must find the user's choice there.
    static bool SchreibeStartdialog();
    static std::filesystem::path IniPfad();
    // The working directory the settings file holds, whole as `SchreibeIni` wrote it.
    static std::string IniVerzeichnis();

    // The forms in ring order, starting at the head.
    std::vector<STRUCT_TABLE*> Formulare() const;

    // Every derived field of every form brought up to date from the entries
    // (`STRUCT_TABLE::BerechneAlles`). A field it changed marks the project modified: the file
    // the project came from holds the old value. True when a field changed.
    bool ErklaerungBerechnen();

    bool Modified = false;
    int ProjektGruppe;
    int AnzahlFormulare = 0;
    std::string Verzeichnis;
    std::unique_ptr<StammDaten> Stammdaten;
    std::unique_ptr<FileReader> Leser;
    STRUCT_TABLE* Kopf = nullptr;
    STRUCT_TABLE* Aktuell = nullptr;
    std::unique_ptr<Option> Optionen;

private:
    // A defined form of kind 1..14 appended to the ring; nullptr for any other kind.
    STRUCT_TABLE* ErzeugeFormular(int art);
    bool ImRing(const STRUCT_TABLE* form) const;
    // Reads a plain project text as the file holds it (Windows-1252); false when it is none.
    bool LeseText(const std::string& windowsText);
    // Opens the bytes of a file of that kind: plain, or protected with the password loop.
    bool OeffneDatei(const platform::ProjectFileClass& art, const std::string& bytes);
    bool OeffneGeschuetzt(const std::string& bytes);
    void LeseFormulare(TextDatei& datei);
    void ZaehleExemplare() const;
    bool Schreibe(const std::filesystem::path& pfad, const std::string& bytes,
                  const platform::ExpectedTarget* erwartet = nullptr);
    // What every write of the declaration runs first, whatever its target: the declaration brought
    // in line with itself, the lone signs emptied (`VorzeichenOhneZahlLeeren`), the master data and
    // headers (`StammdatenAbgleichen`), then every derived field (`ErklaerungBerechnen`), so that
    // what is written is what a user who left every field would see. Nothing while a
    // `Schreibstand` lives: that has done it.
    void VorDemSchreiben();
    // Every number field that holds a sign without digits emptied (no amount reaches a file as a
    // lone sign); a field it emptied marks the project modified, as a recalculation's change does.
    void VorzeichenOhneZahlLeeren();
    // The master data collected from the Mantelbogen and the header of every other form filled
    // from them.
    void StammdatenAbgleichen();

    platform::WriteResult letztesSchreiben_;
    platform::FileStamp gelesenerStempel_;
    int schreibstaende_ = 0; // the living `Schreibstand`s
    bool unvollstaendig_ = false;
    bool nachEndzeile_ = false;
    std::optional<Steuernummer> importierteSteuernummer_;
    Lesefehler lesefehler_ = Lesefehler::Keiner;
    platform::ProjectFileClass dateiArt_; // of the file `lesefehler_` is about
};

} // namespace quastor
