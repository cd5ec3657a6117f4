#pragma once

#include "kalvo2001/data/projekt.h"
#include "kalvo2001/data/zeilen.h"
#include "platform/core/safe_file.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kalvo {

// Writes the project file ("*.01"), tells a project file from other files and reads it back.
// A protected file is scrambled and unscrambled in memory; no plain copy touches the disk.
class OpenSave {
public:
    static constexpr const char* kKopfzeile = "Kalventorianum 2001";

    explicit OpenSave(Projekt& projekt);

    // Writes the project file, scrambled when a password is set. False when the file could not be
    // written; the previous file then stays untouched and `LetzterFehler` says why.
    bool Speichern(const std::filesystem::path& pfad);
    // The bytes `Speichern` writes to the path: plain with CR LF line ends, or scrambled.
    std::string DateiInhalt(const std::filesystem::path& pfad);
    // The bytes of the plain project file whatever the password (the copy the outside modules
    // read), with the path in its "Projektname=" line; the password itself is left alone.
    std::string KlartextInhalt(const std::filesystem::path& pfad);
    const std::string& LetzterFehler() const { return letzterFehler_; }
    // The stamp of the file the last successful write (`Speichern`, `DateiVerschluesseln`) placed.
    const platform::FileStamp& GeschriebenerStempel() const { return geschriebenerStempel_; }

    bool IstProjektDatei(const std::filesystem::path& pfad) const;
    // Whether the file's first line is the plain header: a file that is never taken for a protected
    // one, whether it is whole, cut off or damaged.
    bool HatKlartextKopf(const std::filesystem::path& pfad) const;
    // False when no password is set; otherwise whether the file's header comes out unscrambled.
    bool PasswortPruefen(const std::filesystem::path& pfad) const;
    // The file's bytes when `LadenAusBytes` would read them (plain or protected); nothing otherwise.
    // `GelesenerStempel` then tells which version of the file they are.
    std::optional<std::string> LesbareBytes(const std::filesystem::path& pfad, bool verschluesselt);
    // The stamp of the file last read by `LesbareBytes`, `Laden` or `LadenVerschluesselt`.
    const platform::FileStamp& GelesenerStempel() const { return gelesenerStempel_; }

    // Read a plain or protected project file into the project (which the caller has reset).
    // False, with the project untouched, when the file cannot be read or is no project file. A file
    // cut off before its "[Ende Projekt]" line is read up to its last whole line (`Unvollstaendig`).
    bool Laden(const std::filesystem::path& pfad);
    bool LadenVerschluesselt(const std::filesystem::path& pfad);
    // The same on the bytes of a file already read.
    bool LadenAusBytes(std::string_view bytes, bool verschluesselt);
    // Whether the file last read or taken over ended before its "[Ende Projekt]" line.
    bool Unvollstaendig() const { return unvollstaendig_; }

    static bool SucheZeile(const std::string& text, ZeilenLeser& leser) { return leser.SucheZeile(text); }

    // Take-over of a previous-year file ("*.00"): whether its first line is "Kalventorianum 2000";
    // whether it unscrambles into one with the project password (false without one). The two
    // readers add to the project only when the file passes that test (false otherwise); a
    // protected file is unscrambled in memory; a file cut off before its end line is taken over up to
    // its last whole line (`Unvollstaendig`).
    bool IstVorjahresDatei(const std::filesystem::path& pfad) const;
    bool VorjahresPasswortPruefen(const std::filesystem::path& pfad) const;
    bool Uebernehmen(const std::filesystem::path& pfad);
    bool UebernehmenVerschluesselt(const std::filesystem::path& pfad);
    bool UebernehmenAusBytes(std::string_view bytes, bool verschluesselt);

    // Scrambling with the project password; the empty text when no password is set.
    std::string Verschluesseln(std::string_view bytes) const;
    // Reads the source, passes it through `Verschluesseln` and writes the target. A plain side is
    // text with CR LF line ends. False, with the target untouched, when a file fails.
    bool DateiVerschluesseln(const std::filesystem::path& quelle, const std::filesystem::path& ziel,
                             bool quelleIstKlartext);

    // The plain project text (UTF-8, LF line ends) with `pfad` in its "Projektname=" line.
    std::string ProjektText(const std::filesystem::path& pfad);
    // Whether a plain text (UTF-8 or Windows-1252, any line ends) passes the project-file test.
    static bool IstProjektText(std::string_view text);
    // Whether it passes that test or is the beginning of such a text, cut off before its end line.
    static bool IstLesbarerProjektText(std::string_view text);

private:
    std::string PasswortBytes() const;
    // The text of a file's bytes, unscrambled when `verschluesselt`; none for a scrambled file
    // while no password is set.
    std::optional<std::string> WindowsText(std::string_view bytes, bool verschluesselt) const;
    // Writes the bytes safely; `LetzterFehler` says how it went.
    bool Schreiben(const std::filesystem::path& pfad, const std::string& bytes);

    // The text a reader reads of a file's plain text: all of it, or up to its last whole line when
    // the end line is missing (`unvollstaendig_` tells which).
    std::string LeseText(std::string_view windowsText);

    // Reads a whole file and keeps its stamp.
    std::optional<std::string> LeseDatei(const std::filesystem::path& pfad);

    Projekt& projekt_;
    std::string letzterFehler_;
    platform::FileStamp gelesenerStempel_;
    platform::FileStamp geschriebenerStempel_;
    bool unvollstaendig_ = false;
};

} // namespace kalvo
