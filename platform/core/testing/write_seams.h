#pragma once

#include "platform/core/safe_file.h"

#include <chrono>

// What the safe writes let a test change or watch, read by the writes themselves; a test sets it
// only through the switches of safe_file_test_switches.h. Nothing but platform/core and the tests
// sees this folder.
namespace platform {

// The moments of a safe write, in their order: (only where a killed write left a temporary file)
// the removal of leftovers has locked that file and is about to look at its name once more and
// remove it; (only where the temporary file is named at once) it has appeared under its name and is
// not locked yet; its locked temporary file exists (on file systems with unnamed files it has no
// name yet), half of the bytes are written, all are flushed to the disk, the temporary file has its
// name beside the target (still owner-only), it carries the target's attributes just before the
// rename, it holds the folder's lock for the rename (and found in the target's place what it
// expects), it has replaced the target (the lock given back). Besides, at any point where it waits
// for the folder's lock: another holds it, and the write pauses before it tries again.
enum class WriteMoment {
    LockWait,
    LeftoverLocked,
    BeforeLock,
    TemporaryCreated,
    HalfWritten,
    Flushed,
    Named,
    BeforeRename,
    RenameLocked,
    AfterRename
};

namespace seams {

// The step at which every safe write fails (`WriteStep::None`: none).
WriteStep injectedWriteFailure();
// Tells the test's hook, if any, that a write has reached `moment`.
void reach(WriteMoment moment);
// Whether writes may take an unnamed temporary file.
bool unnamedTemporaryFiles();
// Where the links to the process's open files are ("/proc/self/fd/").
const char* openFileLinks();
// The longest a write waits for the folder's lock (`kFolderLockWait`).
std::chrono::milliseconds folderLockWait();

} // namespace seams
} // namespace platform
