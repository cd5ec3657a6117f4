/*
 * Saves a project without silently overwriting what someone else put into its file. `saveProject`
 * drives the save: `OwnFile::save` settles what the target is expected to hold and calls back into
 * the write, and the outcome decides whether the new stamp is remembered, a failure is reported or
 * another file is chosen. `save` only reads the remembered path and stamp, so the next save
 * compares with the right version only if `remember` was called after this one.
 */
#include "platform/core/own_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>

namespace platform {

namespace {

// The path with its links followed, as far as it exists.
std::filesystem::path followed(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::path path = std::filesystem::weakly_canonical(file, error);
    // When the links cannot be followed, the path is only made absolute and freed of "." and "..",
    // so /a/b/../c still equals /a/c.
    return error ? std::filesystem::absolute(file, error).lexically_normal() : path;
}

} // namespace

void OwnFile::remember(const std::filesystem::path& file, const FileStamp& stamp) {
    file_ = file;
    stamp_ = stamp;
}

void OwnFile::forget() {
    file_.clear();
    stamp_.reset();
}

bool OwnFile::isOwnFile(const std::filesystem::path& file) const {
    if (!stamp_) {
        return false;
    }
    // The path is compared first: a file replaced by a rename has a new inode but still stands in
    // the project's place. The inode then finds the same file under another name, such as a hard
    // link.
    if (followed(file) == followed(file_)) {
        return true;
    }
    struct stat st {};
    return ::stat(file.c_str(), &st) == 0 && static_cast<std::uint64_t>(st.st_dev) == stamp_->device &&
           static_cast<std::uint64_t>(st.st_ino) == stamp_->inode;
}

SaveResult OwnFile::save(const std::filesystem::path& file, Services& services, const std::string& caption,
                         const ProjectWrite& write) const {
    // The version the user is asked about, looked at before the question is shown: Yes overwrites
    // that version, no other.
    bool ask = false;
    std::optional<FileStamp> asked;
    for (;;) {
        std::optional<ExpectedTarget> expected;
        if (isOwnFile(file)) {
            // Only the first round looks; after a failed compare `asked` already holds the version
            // found there, and the question is due in any case.
            if (!ask) {
                // A quick look, which the write's compare under the folder's lock makes sure of.
                VersionLook look =
                    lookAtVersion(AT_FDCWD, file.c_str(), stamp_, ContentRead::UnlessEveryTimeIsKnown);
                ask = look.state == VersionState::Changed;
                asked = std::move(look.now);
                expected = ExpectedTarget{look.state == VersionState::Same ? stamp_ : std::nullopt};
            }
            if (ask) {
                // Asked before anything is locked: the lock is held only for the write's rename.
                switch (services.messageBox(changedOnDiskQuestion(file), caption, Buttons::YesNoCancel,
                                            Icon::Warning, Answer::Cancel)) {
                case Answer::Yes:
                    expected = ExpectedTarget{asked};
                    break;
                case Answer::No:
                    return {SaveOutcome::OtherName, {}};
                default:
                    return {SaveOutcome::Cancelled, {}};
                }
            }
        }
        WriteResult result = write(expected ? &*expected : nullptr);
        if (result.failedAt != WriteStep::Compare) {
            // A braced list is evaluated from left to right, so `ok()` is read before the result
            // is moved away.
            return {result.ok() ? SaveOutcome::Written : SaveOutcome::Failed, std::move(result)};
        }
        // Another run's save landed since the look: the user decides again, about what stands there.
        ask = true;
        asked = std::move(result.found);
    }
}

SaveOutcome saveProject(const std::filesystem::path& file, bool offerPassword, OwnFile& own,
                        Services& services, const ProjectSaveRoad& road) {
    bool offered = !offerPassword || !road.offerPassword;
    const SaveResult saved = own.save(file, services, road.caption, [&](const ExpectedTarget* expected) {
        // `save` may call this several times; `offered` lives outside the lambda, so the dialog
        // comes before the first write only, and not at all when the question is cancelled.
        if (!offered) {
            offered = true;
            road.offerPassword();
        }
        return road.write(file, expected);
    });
    switch (saved.outcome) {
    case SaveOutcome::Written:
        // The stamp comes from the write itself; a new look at the file could already show
        // another's version.
        own.remember(file, saved.write.written);
        road.written(file);
        break;
    case SaveOutcome::Failed:
        services.messageBox(saveFailedMessage(file, saved.write), road.caption, Buttons::Ok, Icon::Warning);
        road.failed();
        break;
    case SaveOutcome::OtherName:
        if (const std::optional<std::filesystem::path> other = road.chooseOtherFile(file.parent_path())) {
            // The chosen file goes through the whole save, with its own `offered` and, if it is
            // the own file again, the same check. The inner outcome is returned, so OtherName
            // never reaches the caller.
            return saveProject(*other, road.offerPasswordForOtherFile, own, services, road);
        }
        return SaveOutcome::Cancelled;
    case SaveOutcome::Cancelled:
        break;
    }
    return saved.outcome;
}

std::string saveFailedMessage(const std::filesystem::path& file, const WriteResult& write) {
    return "Die Datei \"" + file.string() + "\" konnte nicht gespeichert werden.\n" + write.message;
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
