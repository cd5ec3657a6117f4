#pragma once

#include "platform/core/safe_file.h"
#include "platform/core/testing/write_seams.h"

#include <chrono>
#include <functional>

// Switches of the safe writes for tests, each set while an instance lives.
namespace platform {

// Every safe write fails at the given step.
class InjectedWriteFailure {
public:
    explicit InjectedWriteFailure(WriteStep step);
    ~InjectedWriteFailure();
    InjectedWriteFailure(const InjectedWriteFailure&) = delete;
    InjectedWriteFailure& operator=(const InjectedWriteFailure&) = delete;

private:
    WriteStep previous_;
};

// Every safe write calls `atMoment` at each of its moments (`WriteMoment`), so that a test can end
// the process or let another write run at a chosen point of a write.
class WriteMomentHook {
public:
    explicit WriteMomentHook(std::function<void(WriteMoment)> atMoment);
    ~WriteMomentHook();
    WriteMomentHook(const WriteMomentHook&) = delete;
    WriteMomentHook& operator=(const WriteMomentHook&) = delete;

private:
    std::function<void(WriteMoment)> previous_;
};

// Safe writes create their temporary file under its name at once, as they do on a file system
// without unnamed files.
class WithoutUnnamedTemporaryFiles {
public:
    WithoutUnnamedTemporaryFiles();
    ~WithoutUnnamedTemporaryFiles();
    WithoutUnnamedTemporaryFiles(const WithoutUnnamedTemporaryFiles&) = delete;
    WithoutUnnamedTemporaryFiles& operator=(const WithoutUnnamedTemporaryFiles&) = delete;

private:
    bool previous_;
};

// Safe writes find no /proc, as in a container or a chroot that does not mount it: an unnamed file
// cannot be given a name through /proc/self/fd.
class WithoutProcFileSystem {
public:
    WithoutProcFileSystem();
    ~WithoutProcFileSystem();
    WithoutProcFileSystem(const WithoutProcFileSystem&) = delete;
    WithoutProcFileSystem& operator=(const WithoutProcFileSystem&) = delete;

private:
    const char* previous_;
};

// A write waits at most `longest` for the folder's lock, all told (when it creates a named temporary
// file and before its rename).
class FolderLockWait {
public:
    explicit FolderLockWait(std::chrono::milliseconds longest);
    ~FolderLockWait();
    FolderLockWait(const FolderLockWait&) = delete;
    FolderLockWait& operator=(const FolderLockWait&) = delete;

private:
    std::chrono::milliseconds previous_;
};

} // namespace platform
