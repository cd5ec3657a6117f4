#pragma once

#include "kalvo2001/data/projekt.h"
#include "kalvo2001/data/zeilen.h"
#include "platform/core/file_read.h"
#include "platform/core/project_file_kind.h"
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
    explicit OpenSave(Projekt& projekt);

    // Writes the project file, scrambled when a password is set, replacing only the file `erwartet`
    // names (`platform::writeFileSafely`). False when the file could not be written; the previous
    // file then stays untouched and `LetzterFehler` says why.
    bool Speichern(const std::filesystem::path& pfad, const platform::ExpectedTarget* erwartet = nullptr);
    // The bytes `Speichern` writes to the path: plain with CR LF line ends, or scrambled.
    std::string DateiInhalt(const std::filesystem::path& pfad);
    // The bytes of the plain project file whatever the password (the copy the outside modules
    // read), with the path in its "Projektname=" line; the password itself is left alone. Its
    // fields hold the values the contents stand for (`Projekt::FeldWert`): no amount is a lone sign.
    std::string KlartextInhalt(const std::filesystem::path& pfad);
    const std::string& LetzterFehler() const { return letztesSchreiben_.message; }
    // How the last write (`Speichern`, `DateiVerschluesseln`) went; on success with the stamp of
    // the file it placed.
    const platform::WriteResult& LetztesSchreiben() const { return letztesSchreiben_; }

    // The program whose header the first bytes of a protected file give, unscrambled with the
    // project password (`platform::programWithPassword`): nothing without a password or when no
    // header comes out.
    std::optional<platform::ProjectFileProgram> ProgrammMitPasswort(std::string_view bytes) const;
    // The stamp of the file last read by `LadenAusText`.
    const platform::FileStamp& GelesenerStempel() const { return gelesenerStempel_; }

    // A file's plain text as the reader reads it (UTF-8): up to its end line, or up to its last
    // whole line when the file was cut off before it.
    struct LesbarerText {
        std::string text;
        bool unvollstaendig = false; // the file was not whole (`platform::projectTextToRead`)
        bool hinterEndzeile = false; // not whole for lines after its end line, which are not read
        platform::FileStamp stempel; // of the file it was read from
    };
    // The text of a file read for opening, when it is a plain or protected project text that the
    // reader takes; nothing otherwise (a scrambled file while no password is set included). A file
    // cut off before its "[Ende Projekt]" line gives its text up to its last whole line.
    std::optional<LesbarerText> ProjektTextLesbar(const platform::FileContent& datei,
                                                  bool verschluesselt) const;
    // Reads such a text into the project (which the caller has reset); its stamp becomes the
    // `GelesenerStempel`.
    void LadenAusText(const LesbarerText& text);

    // Take-over of a previous-year file ("*.00"): the text the take-over reads of a file's bytes,
    // when their header is the previous year's (unscrambled with the project password when
    // `verschluesselt`), up to its end line or its last whole line; and the take-over of such a
    // text into the project (which the caller has reset).
    std::optional<LesbarerText> VorjahresTextAusBytes(std::string_view bytes, bool verschluesselt) const;
    void UebernehmenAusText(const LesbarerText& text);

    // Scrambling with the project password; the empty text when no password is set.
    std::string Verschluesseln(std::string_view bytes) const;
    // Reads the source, passes it through `Verschluesseln` and writes the target. A plain side is
    // text with CR LF line ends. False, with the target untouched, when a file fails.
    bool DateiVerschluesseln(const std::filesystem::path& quelle, const std::filesystem::path& ziel,
                             bool quelleIstKlartext);

    // The plain project text (UTF-8, LF line ends) with `pfad` in its "Projektname=" line, with the
    // contents as they stand or the values they stand for (`alsWerte`, `Projekt::Speichern`).
    std::string ProjektText(const std::filesystem::path& pfad, bool alsWerte = false);
    // Whether the reader takes a plain text (UTF-8 or Windows-1252, any line ends): it passes the
    // project-file test up to its first end line, or it is the beginning of such a text, cut off
    // before its end line.
    static bool IstLesbarerProjektText(std::string_view text);

private:
    std::string PasswortBytes() const;
    // The text of a file's bytes, unscrambled when `verschluesselt`; none for a scrambled file
    // while no password is set.
    std::optional<std::string> WindowsText(std::string_view bytes, bool verschluesselt) const;
    // Writes the bytes safely; `LetztesSchreiben` says how it went.
    bool Schreiben(const std::filesystem::path& pfad, const std::string& bytes,
                   const platform::ExpectedTarget* erwartet = nullptr);

    // The text the reader reads of a file's bytes (`platform::projectTextToRead`), unscrambled when
    // `verschluesselt`, when the reader's test `lesbar` takes it; without a stamp.
    std::optional<LesbarerText> TextWennLesbar(std::string_view bytes, bool verschluesselt,
                                               bool (*lesbar)(std::string_view)) const;

    Projekt& projekt_;
    platform::WriteResult letztesSchreiben_;
    platform::FileStamp gelesenerStempel_;
};

} // namespace kalvo
