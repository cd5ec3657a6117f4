#pragma once

#include "kalvo2001/data/open_save.h"
#include "platform/core/file_read.h"

#include <filesystem>
#include <optional>

// The reading of Kalvo2001's Open and take-over, for the tests below the window: the road the
// commands take once their file dialog and password question are through (`Befehle::DateiLesen`).
namespace testing_support {

// A file's text taken as the reader takes it (unscrambled with the project password when
// `verschluesselt`) and read into the project. The text read, or nothing, with the project
// untouched, when the reader refuses the file.
inline std::optional<kalvo::OpenSave::LesbarerText>
KalvoLaden(kalvo::OpenSave& openSave, const platform::FileContent& datei, bool verschluesselt) {
    std::optional<kalvo::OpenSave::LesbarerText> text = openSave.ProjektTextLesbar(datei, verschluesselt);
    if (text) {
        openSave.LadenAusText(*text);
    }
    return text;
}

// The same for the file at `pfad`, read once with its stamp.
inline std::optional<kalvo::OpenSave::LesbarerText>
KalvoLaden(kalvo::OpenSave& openSave, const std::filesystem::path& pfad, bool verschluesselt) {
    return KalvoLaden(openSave, platform::readWholeFileWithStamp(pfad), verschluesselt);
}

// The same for the take-over of a previous-year file.
inline std::optional<kalvo::OpenSave::LesbarerText>
KalvoUebernehmen(kalvo::OpenSave& openSave, const platform::FileContent& datei, bool verschluesselt) {
    std::optional<kalvo::OpenSave::LesbarerText> text =
        datei.bytes ? openSave.VorjahresTextAusBytes(*datei.bytes, verschluesselt) : std::nullopt;
    if (text) {
        openSave.UebernehmenAusText(*text);
    }
    return text;
}

inline std::optional<kalvo::OpenSave::LesbarerText>
KalvoUebernehmen(kalvo::OpenSave& openSave, const std::filesystem::path& pfad, bool verschluesselt) {
    return KalvoUebernehmen(openSave, platform::readWholeFileWithStamp(pfad), verschluesselt);
}

} // namespace testing_support
