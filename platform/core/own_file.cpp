#include "platform/core/own_file.h"

namespace platform {

void OwnFile::remember(const std::filesystem::path& file, const FileStamp& stamp) {
    file_ = file;
    stamp_ = stamp;
}

bool OwnFile::mayOverwrite(const std::filesystem::path& file) const {
    const std::optional<FileStamp> now = fileStamp(file);
    return !now || (stamp_ && file == file_ && *now == *stamp_);
}

Answer OwnFile::askBeforeOverwriting(const std::filesystem::path& file, Services& services,
                                     const std::string& caption) const {
    if (mayOverwrite(file)) {
        return Answer::Yes;
    }
    return services.messageBox(changedOnDiskQuestion(file), caption, Buttons::YesNoCancel, Icon::Warning);
}

std::string changedOnDiskQuestion(const std::filesystem::path& file) {
    return "Die Datei \"" + file.string() +
           "\" wurde geändert, seit sie in diesem Fenster geöffnet oder zuletzt gespeichert wurde, "
           "möglicherweise von Kalventorianum in einem anderen Fenster.\n\n"
           "Wollen Sie die Datei überschreiben?\n\n"
           "Ja: Die Datei wird mit Ihren Daten überschrieben; die anderen Änderungen gehen verloren.\n"
           "Nein: Ihre Daten werden unter einem anderen Namen gespeichert (Speichern unter).\n"
           "Abbrechen: Es wird nichts gespeichert.";
}

} // namespace platform
