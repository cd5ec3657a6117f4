/*
 * Holds file-wide settings that a safe write reads through the functions in `seams`, and objects
 * that change one of them for their lifetime. Such an object keeps the value it found and puts it
 * back at its end, so overlapping objects of one kind must end in reverse order.
 */
#include "platform/core/testing/safe_file_test_switches.h"
#include "platform/core/folder_lock.h"

#include <utility>

namespace platform {
namespace {

WriteStep injectedFailure = WriteStep::None;
std::function<void(WriteMoment)> momentHook;
bool unnamedFiles = true;
// `TemporaryFile::selfLink` appends the descriptor's number, 7 giving "/proc/self/fd/7", so the
// closing slash is needed.
const char* openFiles = "/proc/self/fd/";
std::chrono::milliseconds lockWait = kFolderLockWait;

} // namespace

namespace seams {

WriteStep injectedWriteFailure() {
    return injectedFailure;
}

void reach(WriteMoment moment) {
    // Calling an empty `std::function` would throw; without a hook the write just goes on.
    if (momentHook) {
        momentHook(moment);
    }
}

bool unnamedTemporaryFiles() {
    return unnamedFiles;
}

const char* openFileLinks() {
    return openFiles;
}

std::chrono::milliseconds folderLockWait() {
    return lockWait;
}

} // namespace seams

InjectedWriteFailure::InjectedWriteFailure(WriteStep step) : previous_(injectedFailure) {
    injectedFailure = step;
}

InjectedWriteFailure::~InjectedWriteFailure() {
    injectedFailure = previous_;
}

WriteMomentHook::WriteMomentHook(std::function<void(WriteMoment)> atMoment)
    : previous_(std::move(momentHook)) {
    momentHook = std::move(atMoment);
}

WriteMomentHook::~WriteMomentHook() {
    momentHook = std::move(previous_);
}

WithoutUnnamedTemporaryFiles::WithoutUnnamedTemporaryFiles() : previous_(unnamedFiles) {
    unnamedFiles = false;
}

WithoutUnnamedTemporaryFiles::~WithoutUnnamedTemporaryFiles() {
    unnamedFiles = previous_;
}

WithoutProcFileSystem::WithoutProcFileSystem() : previous_(openFiles) {
    // `canBeNamed` looks up the open file under this path; where that fails, `createUnnamed`
    // closes it and `create` takes a named file.
    openFiles = "/kalventorianum-no-proc/self/fd/";
}

WithoutProcFileSystem::~WithoutProcFileSystem() {
    openFiles = previous_;
}

FolderLockWait::FolderLockWait(std::chrono::milliseconds longest) : previous_(lockWait) {
    lockWait = longest;
}

FolderLockWait::~FolderLockWait() {
    lockWait = previous_;
}

} // namespace platform
