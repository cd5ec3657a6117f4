#pragma once

#include "kalvo2001/ui/dialoge/befehls_hauptfenster.h"
#include "platform/core/own_file.h"
#include "platform/core/project_file_kind.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kalvo {

class PlausiHauptfenster;

// The main window's commands that need none of its widgets: the file commands with their
// questions and password dialogs, the password commands, the commands that hand the declaration
// to the outside modules, and the help and info commands.
class Befehle {
public:
    Befehle(PlausiHauptfenster& fenster, BefehlsHauptfenster& befehlsFenster, BefehlsDialoge& dialoge);
    Befehle(const Befehle&) = delete;
    Befehle& operator=(const Befehle&) = delete;

    // The question whether to save an unsaved project. True when the command may go on.
    bool SpeichernFrage();

    void FileNew1Execute();
    void FileOpen1Execute();
    void actDatenuebernahmeExecute();
    // True when the project was written.
    bool FileSaveExecute();
    bool FileSaveAsExecute();

    void actPassworteingabeExecute();
    void actPasswortloeschenExecute();
    // "Passwort &löschen" is enabled only while a password is set.
    bool PasswortLoeschenMoeglich() const;

    void PlausiExecute();
    void DruckvorschauExecute();
    void SendenExecute();
    void actSignSendenExecute();
    void SteuerberechnungExecute();
    void UpdateExecute();
    void actDAOCheckExecute();

    void actHilfeBedienungExecute();
    void actHilfeFachlichExecute();
    void HelpAbout1Execute();

    // The project's file (empty for a new project or after a take-over) and the start directory of
    // the file dialogs.
    const std::filesystem::path& Dateiname() const { return dateiname_; }
    const std::filesystem::path& OeffnenVerzeichnis() const { return oeffnenVerzeichnis_; }
    void SetOeffnenVerzeichnis(const std::filesystem::path& verzeichnis) {
        oeffnenVerzeichnis_ = verzeichnis;
    }

private:
    void ProjektZuruecksetzen();
    void Zuruecksetzen();
    void NeuAnzeigen();
    std::optional<platform::ProjectFileProgram> PasswortSchleife(std::string_view bytes,
                                                                 platform::ProjectFileProgram programm);
    // A file chosen to be read as one of `programm`: its content, and whether it is protected (its
    // password then given); nothing, after the message or the cancelled password question, for a
    // file that the reader does not take.
    struct GewaehlteDatei {
        platform::FileContent inhalt;
        bool verschluesselt = false;
        std::string passwortVorher; // the open project's password before the file's was asked for
    };
    std::optional<GewaehlteDatei> DateiLesen(const std::filesystem::path& datei,
                                             platform::ProjectFileProgram programm, bool uebernahme);
    // A chosen file whose text the reader refuses after all.
    void TextAbgelehnt(const std::filesystem::path& datei, const GewaehlteDatei& gelesen);
    bool Schreiben(const std::filesystem::path& datei, bool passwortAnbieten);
    bool SpeichernUnterGewaehltemNamen(DateiDialogArt art, const std::filesystem::path& verzeichnis);
    void PasswortAnbieten();
    void PasswortAendern(const std::string& passwort);
    void Warnen(const std::string& text);
    void LesefehlerMelden(const std::filesystem::path& datei, platform::ProjectFileKind art);
    // The message about a file that Open (or, `uebernahme`, the take-over) does not read.
    void NichtLesbarMelden(const std::filesystem::path& datei, const platform::ProjectFileClass& art,
                           bool uebernahme);

    PlausiHauptfenster& fenster_;
    BefehlsHauptfenster& befehlsFenster_;
    BefehlsDialoge& dialoge_;
    std::filesystem::path dateiname_;
    platform::OwnFile eigeneDatei_; // the project's file as this run opened or last saved it
    std::filesystem::path oeffnenVerzeichnis_;
};

} // namespace kalvo
