#include "platform/core/file_read.h"
#include "platform/core/folder_lock.h"
#include "platform/core/safe_file.h"
#include "platform/core/stale_temporary_files.h"
#include "platform/core/testing/safe_file_test_switches.h"
#include "platform/core/transfer_file.h"

#include "tests/support/hostile_files.h"
#include "tests/support/other_user.h"
#include "tests/support/temp_dir.h"
#include "tests/support/write_child.h"

#include <csignal>
#include <cstddef>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <optional>
#include <sched.h>
#include <set>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace platform;
using testing_support::readBytes;
using testing_support::TempDir;

namespace {

std::size_t filesIn(const std::filesystem::path& dir) {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir)) {
        ++n;
    }
    return n;
}

std::set<std::string> namesIn(const std::filesystem::path& dir) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

std::filesystem::path ownerOnly(const std::filesystem::path& file) {
    std::filesystem::permissions(file,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    return file;
}

// A sparse file of `size` bytes.
std::filesystem::path fileOfSize(const TempDir& dir, const std::string& name, off_t size) {
    const auto file = dir.write(name, "");
    if (::truncate(file.c_str(), size) != 0) {
        throw std::runtime_error("cannot size a file");
    }
    return file;
}

// Makes `dir` and what is in it the user's without root under whom the tests run what needs one: the
// test's own user, or, when the tests run as root (who may write anything), "nobody".
void giveToTheUserWithoutRoot(const TempDir& dir) {
    if (!testing_support::runningAsRoot()) {
        return;
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path())) {
        if (::lchown(entry.path().c_str(), testing_support::kOtherUser, testing_support::kOtherUsersGroup) !=
            0) {
            throw std::runtime_error("cannot give " + entry.path().string() + " to another user");
        }
    }
    if (::chown(dir.path().c_str(), testing_support::kOtherUser, testing_support::kOtherUsersGroup) != 0) {
        throw std::runtime_error("cannot give the folder to another user");
    }
}

// Runs `act` as the user without root: in this process, or, when the tests run as root, in a child
// process that is "nobody". Nothing when root cannot become another user.
std::optional<bool> asTheUserWithoutRoot(const std::function<bool()>& act) {
    if (!testing_support::runningAsRoot()) {
        return act();
    }
    return testing_support::runAsUser(testing_support::kOtherUser, testing_support::kOtherUsersGroup, {},
                                      act);
}

// Runs `act` as the user without root over the folder `dir`, made that user's.
std::optional<bool> withoutRoot(const TempDir& dir, const std::function<bool()>& act) {
    giveToTheUserWithoutRoot(dir);
    return asTheUserWithoutRoot(act);
}

} // namespace

TEST(SafeFile, WritesTheWholeFileOwnerOnly) {
    TempDir dir;
    const auto target = dir.file("a.01");
    const std::string bytes("x\0y\r\n", 5);
    ASSERT_TRUE(writeFileSafely(target, bytes).ok());
    EXPECT_EQ(readBytes(target), bytes);
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(filesIn(dir.path()), 1u);
}

TEST(SafeFile, AMissingFolderFailsAtOpen) {
    TempDir dir;
    EXPECT_EQ(writeFileSafely(dir.file("none/a.01"), "x").failedAt, WriteStep::Open);
}

// A file the user may write, in a folder the user may not write, cannot be saved there, since the
// save makes the file anew beside the old one: the message names the folder and the way out.
TEST(SafeFile, AReadOnlyFolderFailsAndKeepsThePreviousFile) {
    TempDir dir;
    const auto target = dir.write("a.01", "previous");
    const std::optional<bool> refused = withoutRoot(dir, [&] {
        std::filesystem::permissions(dir.path(),
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        const WriteResult result = writeFileSafely(target, "new");
        return result.failedAt == WriteStep::Open &&
               result.message ==
                   "Die Datei " + target.string() + " kann nicht gespeichert werden: Im Ordner \"" +
                       dir.path().string() + "\" kann keine neue Datei angelegt werden (" +
                       std::strerror(EACCES) +
                       "). Gespeichert wird über eine neue Datei in diesem Ordner, die dann an die Stelle "
                       "der "
                       "alten tritt. Mit \"Speichern unter\" können Sie in einem anderen Ordner speichern.";
    });
    ASSERT_TRUE(refused.has_value()) << "no user without root to write as";
    EXPECT_TRUE(*refused);
    EXPECT_EQ(readBytes(target), "previous");
    EXPECT_EQ(filesIn(dir.path()), 1u);
}

TEST(SafeFile, ReadingAMissingFileGivesNothing) {
    TempDir dir;
    EXPECT_FALSE(readWholeFile(dir.file("missing")).has_value());
    EXPECT_EQ(readWholeFile(dir.write("b", "abc")).value(), "abc");
}

TEST(SafeFile, ReadingRefusesWhatIsNoRegularFileAtOnce) {
    TempDir dir;
    const testing_support::Watchdog watchdog(20);
    for (const auto& hostile : testing_support::hostilePaths(dir)) {
        EXPECT_FALSE(readWholeFile(hostile.path).has_value()) << hostile.what;
    }
}

TEST(SafeFile, ReadingRefusesFilesAboveTheLimit) {
    TempDir dir;
    const auto atLimit = fileOfSize(dir, "grenze", static_cast<off_t>(kMaxReadBytes));
    const auto above = fileOfSize(dir, "darueber", static_cast<off_t>(kMaxReadBytes) + 1);
    EXPECT_EQ(kMaxReadBytes, 64u * 1024 * 1024);
    EXPECT_EQ(readWholeFile(atLimit).value_or("").size(), kMaxReadBytes);
    EXPECT_FALSE(readWholeFile(above).has_value());
}

TEST(SafeFile, ReadingTellsWhyAFileCannotBeRead) {
    TempDir dir;
    const auto above = fileOfSize(dir, "darueber", static_cast<off_t>(kMaxReadBytes) + 1);
    std::filesystem::create_directory(dir.file("ordner"));
    const struct {
        std::filesystem::path path;
        ReadFailure why;
    } cases[] = {
        {dir.file("fehlt"), ReadFailure::NotFound},    {dir.file("fehlt/darin"), ReadFailure::NotFound},
        {dir.file("ordner"), ReadFailure::NotRegular}, {above, ReadFailure::TooLarge},
        {dir.write("leer", ""), ReadFailure::None},
    };
    for (const auto& c : cases) {
        const FileContent content = readWholeFileWithStamp(c.path);
        EXPECT_EQ(content.failure, c.why) << c.path;
        EXPECT_EQ(content.bytes.has_value(), c.why == ReadFailure::None) << c.path;
    }
}

TEST(SafeFile, TheStampOfAFileChangesWithEveryWriteAndStaysWithoutOne) {
    TempDir dir;
    const auto target = dir.file("a.01");
    const WriteResult first = writeFileSafely(target, "erste");
    ASSERT_TRUE(first.ok());
    const FileContent read = readWholeFileWithStamp(target);
    EXPECT_EQ(read.stamp, first.written);
    EXPECT_EQ(fileStamp(target), first.written);
    EXPECT_EQ(first.written.size, 5);

    const WriteResult second = writeFileSafely(target, "zweite");
    ASSERT_TRUE(second.ok());
    EXPECT_NE(second.written, first.written);
    EXPECT_EQ(fileStamp(target), second.written);

    // Rewritten in place, with the same size: the change time tells.
    {
        std::ofstream inPlace(target, std::ios::binary | std::ios::in | std::ios::out);
        inPlace << "ZWEITE";
    }
    struct timespec later[2] = {{0, UTIME_OMIT}, {second.written.modifiedNs / 1'000'000'000 + 5, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, target.c_str(), later, 0), 0);
    EXPECT_NE(fileStamp(target), second.written);
    EXPECT_FALSE(fileStamp(dir.file("fehlt")).has_value());
}

namespace {

// Rewrites the file where it stands with bytes of the same size and sets its times back to what
// they were, as `touch -r` with a copy of the file does.
void rewriteKeepingTheTimes(const std::filesystem::path& file, std::string_view bytes) {
    struct stat before {};
    ASSERT_EQ(::stat(file.c_str(), &before), 0);
    ASSERT_EQ(static_cast<std::size_t>(before.st_size), bytes.size());
    {
        std::fstream inPlace(file, std::ios::binary | std::ios::in | std::ios::out);
        inPlace.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    const struct timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
}

} // namespace

// The version a run knows of its file against what stands there now. A rewrite of the same size
// whose modification time was set back is a change; a new permission or a new hard link, which
// move only the change time, are none; so is a file read again. The run knew the file a moment
// before the other writer came (its change time then lies before the file's change time now,
// whatever the clock's tick).
TEST(SafeFile, TheStampTellsARewriteWithItsTimeSetBackFromANewPermissionOrLink) {
    const struct {
        const char* name;
        std::function<void(const std::filesystem::path&)> change;
        VersionState state;
    } cases[] = {
        {"nothing", [](const std::filesystem::path&) {}, VersionState::Same},
        {"rewritten, its times set back",
         [](const std::filesystem::path& file) {
             rewriteKeepingTheTimes(file, "Kalventorianum 2001\r\nFREMD");
         },
         VersionState::Changed},
        {"a new permission",
         [](const std::filesystem::path& file) {
             std::filesystem::permissions(file, std::filesystem::perms::owner_read);
         },
         VersionState::Same},
        {"a new hard link",
         [](const std::filesystem::path& file) {
             std::filesystem::create_hard_link(file, file.parent_path() / "zweiter.01");
         },
         VersionState::Same},
        {"replaced", [](const std::filesystem::path& file) { ASSERT_TRUE(writeFileSafely(file, "x").ok()); },
         VersionState::Changed},
        {"cut short", [](const std::filesystem::path& file) { std::filesystem::resize_file(file, 5); },
         VersionState::Changed},
        {"removed", [](const std::filesystem::path& file) { std::filesystem::remove(file); },
         VersionState::Gone},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const auto file = dir.file("a.01");
        const WriteResult written = writeFileSafely(file, "Kalventorianum 2001\r\nUNSER");
        ASSERT_TRUE(written.ok());
        EXPECT_EQ(compareWithVersion(file, written.written), VersionState::Same);
        FileStamp knownBefore = readWholeFileWithStamp(file).stamp;
        EXPECT_EQ(knownBefore, written.written);
        knownBefore.changedNs -= 1;
        c.change(file);
        EXPECT_EQ(compareWithVersion(file, knownBefore), c.state);
    }
}

// The hash of a content is the same however the content is cut into pieces (as the compare under
// the folder's lock reads the file), and every change of a single byte changes it, wherever it
// stands: in a block of four words, in the words after the last block, in the last bytes.
TEST(SafeFile, TheContentHashDoesNotDependOnThePiecesAndSeesEveryChangedByte) {
    std::string content(200'003, '\0');
    std::uint64_t state = 88172645463325252u;
    for (char& c : content) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        c = static_cast<char>(state);
    }
    const std::uint64_t whole = contentHash(content);
    for (const std::size_t piece : {1, 7, 31, 32, 33, 4096, 65'541}) {
        ContentHasher hasher;
        for (std::size_t at = 0; at < content.size(); at += piece) {
            hasher.add(std::string_view(content).substr(at, piece));
        }
        EXPECT_EQ(hasher.result(), whole) << piece;
    }
    const std::string shortContent = content.substr(0, 45); // one block, a word and five bytes
    for (const std::string* text : std::initializer_list<const std::string*>{&content, &shortContent}) {
        for (const std::size_t at : {std::size_t{0}, std::size_t{17}, std::size_t{31}, std::size_t{33},
                                     std::size_t{40}, text->size() - 1}) {
            std::string changed = *text;
            changed[at] = static_cast<char>(changed[at] ^ 1);
            EXPECT_NE(contentHash(changed), contentHash(*text)) << at;
        }
    }
    EXPECT_NE(contentHash(shortContent), contentHash(shortContent + '\0')); // the length counts
    const TempDir dir;
    const auto file = dir.write("a.01", content);
    EXPECT_EQ(stampWithContentAt(AT_FDCWD, file.c_str())->contentHash, whole);
}

// A rewrite within the same tick of the file system's clock as the version the run knows leaves
// every time as the run knew it (on a coarse clock even the change time): the content tells.
TEST(SafeFile, ARewriteWithinTheClockTickOfTheKnownVersionIsAChange) {
    TempDir dir;
    const auto file = dir.file("a.01");
    const WriteResult written = writeFileSafely(file, "Kalventorianum 2001\r\nUNSER");
    ASSERT_TRUE(written.ok());
    const auto knownInTheSameTick = [&] {
        FileStamp stamp = fileStamp(file).value();
        stamp.contentHash = written.written.contentHash;
        return stamp;
    };
    rewriteKeepingTheTimes(file, "Kalventorianum 2001\r\nFREMD");
    EXPECT_EQ(compareWithVersion(file, knownInTheSameTick()), VersionState::Changed);
    rewriteKeepingTheTimes(file, "Kalventorianum 2001\r\nUNSER");
    EXPECT_EQ(compareWithVersion(file, knownInTheSameTick()), VersionState::Same);
}

namespace {

// Watches a folder, while it lives, for what any process opens in it.
class OpeningsIn {
public:
    explicit OpeningsIn(const std::filesystem::path& dir) : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (fd_ < 0 || ::inotify_add_watch(fd_, dir.c_str(), IN_OPEN) < 0) {
            throw std::runtime_error("cannot watch " + dir.string());
        }
    }
    ~OpeningsIn() { ::close(fd_); }
    OpeningsIn(const OpeningsIn&) = delete;
    OpeningsIn& operator=(const OpeningsIn&) = delete;

    // The names of what was opened in the folder since the watch began, or since the last call. The
    // system reports an opening as it happens: what a call that has returned opened is in.
    std::set<std::string> names() const {
        std::set<std::string> names;
        alignas(inotify_event) char buffer[4096];
        ssize_t n = 0;
        while ((n = ::read(fd_, buffer, sizeof buffer)) > 0) {
            for (std::size_t at = 0; at < static_cast<std::size_t>(n);) {
                inotify_event event{};
                std::memcpy(&event, buffer + at, sizeof event);
                if ((event.mask & IN_Q_OVERFLOW) != 0) {
                    throw std::runtime_error("too many openings to watch");
                }
                if (event.len > 0) {
                    names.insert(std::string(buffer + at + sizeof event)); // padded with zeros
                }
                at += sizeof event + event.len;
            }
        }
        return names;
    }

private:
    int fd_;
};

// Fills `dir` with what killed writes of "a.01" left behind, and with what looks like it but is no
// leftover to remove, whose names it gives. The leftover held by a running write is not locked yet.
std::set<std::string> leftoversAndLookalikesIn(const TempDir& dir) {
    ownerOnly(dir.write(".a.01.kalventorianum-Xy7Q2k", "left behind"));
    ownerOnly(dir.write(".a.01.kalventorianum-000000", "left behind"));
    // Killed just before their rename, with the attributes of the file they were to replace.
    for (const auto& [name, mode] :
         {std::pair{".a.01.kalventorianum-Mode44", 0644}, std::pair{".a.01.kalventorianum-Mode60", 0660},
          std::pair{".a.01.kalventorianum-Mode20", 0200}}) {
        std::filesystem::permissions(dir.write(name, "left behind"), std::filesystem::perms(mode));
    }
    const std::set<std::string> others = {
        ".a.01.backup",                 // the user's own hidden file, shaped like a leftover of old
        ".a.01.Xy7Q2k",                 // the same
        ".a.01.kalventorianum-Xy7Q2",   // too short
        ".a.01.kalventorianum-Xy7Q2kk", // too long
        ".a.01.kalventorianum-Xy-Q2k",  // no letter or digit
        ".b.01.kalventorianum-Xy7Q2k",  // another target
        "a.01.kalventorianum-Xy7Q2k",   // not hidden
        ".a.0.kalventorianum-Xy7Q2k",   // another target
        ".a.01.kalventorianum-Lnk123",  // a link
        ".a.01.kalventorianum-Dir123",  // a folder
        ".a.01.kalventorianum-Fifo12",  // a FIFO
        ".a.01.kalventorianum-Inuse1",  // held by a running write
    };
    for (const auto& name : others) {
        ownerOnly(dir.write(name, "not ours to remove"));
    }
    std::filesystem::remove(dir.file(".a.01.kalventorianum-Lnk123"));
    std::filesystem::create_symlink(dir.file(".b.01.kalventorianum-Xy7Q2k"),
                                    dir.file(".a.01.kalventorianum-Lnk123"));
    std::filesystem::remove(dir.file(".a.01.kalventorianum-Dir123"));
    std::filesystem::create_directory(dir.file(".a.01.kalventorianum-Dir123"));
    std::filesystem::remove(dir.file(".a.01.kalventorianum-Fifo12"));
    if (::mkfifo(dir.file(".a.01.kalventorianum-Fifo12").c_str(), 0600) != 0) {
        throw std::runtime_error("cannot create a FIFO");
    }
    return others;
}

} // namespace

// The next write removes the leftovers of its target, whatever their mode, and nothing else; what
// is no regular file it does not even open (a FIFO opened for a look could wake its other end). As
// the test's own user and, when that is root, also as a user without root, who may open a leftover
// of mode 0200 only for writing.
TEST(SafeFile, AWriteRemovesOnlyTheLeftoversOfKilledWritesOfTheSameTarget) {
    struct Saver {
        const char* who;
        bool otherUser; // nobody, who is given the folder
    };
    std::vector<Saver> savers = {{"the test's own user", false}};
    if (testing_support::runningAsRoot()) {
        savers.push_back({"a user without root", true});
    }
    for (const Saver& saver : savers) {
        SCOPED_TRACE(saver.who);
        TempDir dir;
        std::set<std::string> expected = leftoversAndLookalikesIn(dir);
        if (saver.otherUser) {
            giveToTheUserWithoutRoot(dir);
        }
        const int running = ::open(dir.file(".a.01.kalventorianum-Inuse1").c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_EQ(::flock(running, LOCK_EX), 0);
        const OpeningsIn openings(dir.path());
        const auto save = [&] { return writeFileSafely(dir.file("a.01"), "new").ok(); };
        const std::optional<bool> saved = saver.otherUser ? asTheUserWithoutRoot(save) : save();
        ::close(running);
        ASSERT_EQ(saved, std::optional<bool>(true));
        const std::set<std::string> opened = openings.names();
        for (const char* notRegular :
             {".a.01.kalventorianum-Lnk123", ".a.01.kalventorianum-Dir123", ".a.01.kalventorianum-Fifo12"}) {
            EXPECT_EQ(opened.count(notRegular), 0u) << notRegular << " was opened";
        }
        EXPECT_TRUE(opened.contains(".a.01.kalventorianum-Inuse1")); // the watch sees what is opened
        expected.insert("a.01");
        EXPECT_EQ(namesIn(dir.path()), expected);
        EXPECT_EQ(readBytes(dir.file("a.01")), "new");
    }
}

namespace {

// The links of a file; 0 when there is none under the name.
std::uintmax_t linksOf(const std::filesystem::path& file) {
    std::error_code missing;
    const std::uintmax_t links = std::filesystem::hard_link_count(file, missing);
    return missing ? 0 : links;
}

// While it lives, a SIGIO (a broken lease tells its holder so) is ignored instead of ending the
// test's process.
class SigioIgnored {
public:
    SigioIgnored() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        ::sigaction(SIGIO, &ignore, &previous_);
    }
    ~SigioIgnored() { ::sigaction(SIGIO, &previous_, nullptr); }
    SigioIgnored(const SigioIgnored&) = delete;
    SigioIgnored& operator=(const SigioIgnored&) = delete;

private:
    struct sigaction previous_ {};
};

// A write lease on a file, as a program that has it open takes one to learn when anyone else opens
// it. Nothing where the system grants none (it needs the file's owner).
class WriteLease {
public:
    explicit WriteLease(const std::filesystem::path& file) : fd_(::open(file.c_str(), O_RDONLY | O_CLOEXEC)) {
        granted_ = fd_ >= 0 && ::fcntl(fd_, F_SETLEASE, F_WRLCK) == 0;
    }
    ~WriteLease() {
        if (fd_ >= 0) {
            ::fcntl(fd_, F_SETLEASE, F_UNLCK);
            ::close(fd_);
        }
    }
    WriteLease(const WriteLease&) = delete;
    WriteLease& operator=(const WriteLease&) = delete;

    bool granted() const { return granted_; }
    // Whether the lease still stands as taken: an opening by another breaks it, and the system
    // then reports what it is to be lowered to.
    bool intact() const { return ::fcntl(fd_, F_GETLEASE) == F_WRLCK; }

private:
    SigioIgnored sigio_;
    int fd_;
    bool granted_ = false;
};

} // namespace

// A hard link under a leftover's name is another name of a file elsewhere, never a temporary file
// of a write (which has a single link): the next write neither removes nor opens it, so the file
// keeps its links and, where a program holds one, its lease. The folder of the target holds the
// link; the file is outside.
TEST(SafeFile, AHardLinkNamedLikeALeftoverIsLeftAlone) {
    for (const bool leased : {false, true}) {
        SCOPED_TRACE(leased ? "with a lease on the file" : "without a lease");
        TempDir dir;
        std::filesystem::create_directory(dir.file("projekte"));
        const auto target = dir.write("projekte/a.01", "previous");
        const auto outside = ownerOnly(dir.write("brief.txt", "the user's own file"));
        const auto link = dir.file("projekte/.a.01.kalventorianum-Link12");
        std::filesystem::create_hard_link(outside, link);
        const OpeningsIn openings(dir.file("projekte"));
        std::optional<WriteLease> lease;
        if (leased) {
            lease.emplace(outside);
            if (!lease->granted()) {
                GTEST_SKIP() << "the system grants no lease here";
            }
        }
        ASSERT_TRUE(writeFileSafely(target, "new").ok());
        if (lease) {
            EXPECT_TRUE(lease->intact()) << "the lease on the file was broken";
            lease.reset(); // before the test opens the file itself
        }
        EXPECT_EQ(namesIn(dir.file("projekte")), (std::set<std::string>{"a.01", link.filename().string()}));
        EXPECT_EQ(linksOf(outside), 2u);
        EXPECT_EQ(readBytes(outside), "the user's own file");
        EXPECT_EQ(std::filesystem::status(outside).permissions(), std::filesystem::perms(0600));
        EXPECT_FALSE(openings.names().contains(link.filename().string())) << "the link was opened";
    }
}

// The name of a leftover that the removal has locked may lead to another file by the time it is
// removed: whatever has taken the name then stays.
TEST(SafeFile, WhatTakesTheNameOfALockedLeftoverStays) {
    struct Case {
        const char* what;
        bool hardLink; // a hard link to a file outside; otherwise the user's file renamed over it
    };
    for (const Case& c :
         {Case{"a file renamed over it", false}, Case{"a hard link to a file outside", true}}) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        std::filesystem::create_directory(dir.file("projekte"));
        const auto target = dir.write("projekte/a.01", "previous");
        const auto leftover = ownerOnly(dir.write("projekte/.a.01.kalventorianum-Stale1", "left behind"));
        const auto mine = ownerOnly(dir.write(c.hardLink ? "brief.txt" : "projekte/eigen.txt", "the user's"));
        const WriteMomentHook swap([&](WriteMoment now) {
            if (now != WriteMoment::LeftoverLocked) {
                return;
            }
            if (c.hardLink) {
                std::filesystem::remove(leftover);
                std::filesystem::create_hard_link(mine, leftover);
            } else {
                std::filesystem::rename(mine, leftover);
            }
        });
        ASSERT_TRUE(writeFileSafely(target, "new").ok());
        EXPECT_EQ(namesIn(dir.file("projekte")),
                  (std::set<std::string>{"a.01", leftover.filename().string()}));
        EXPECT_EQ(readBytes(leftover), "the user's");
        EXPECT_EQ(linksOf(leftover), c.hardLink ? 2u : 1u);
        EXPECT_EQ(readBytes(target), "new");
    }
}

TEST(SafeFile, AFileTheUserMayNotWriteIsNeverReplaced) {
    struct Case {
        const char* what;
        std::filesystem::perms mode;
        bool throughLink;
    };
    using std::filesystem::perms;
    // No mode here grants writing to anybody: refused to root as well.
    const Case cases[] = {
        {"read-only", perms::owner_read | perms::group_read | perms::others_read, false},
        {"owner may only read", perms::owner_read, false},
        {"read and execute", perms::owner_read | perms::owner_exec, false},
        {"no permission at all", perms::none, false},
        {"read-only behind a link", perms::owner_read | perms::group_read | perms::others_read, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const auto file = dir.write("a.01", "previous");
        std::filesystem::permissions(file, c.mode);
        const auto target = c.throughLink ? dir.file("link.01") : file;
        if (c.throughLink) {
            std::filesystem::create_symlink("a.01", target);
        }
        const WriteResult result = writeFileSafely(target, "new");
        EXPECT_EQ(result.failedAt, WriteStep::Open);
        EXPECT_EQ(result.message,
                  "Die Datei " + target.string() + " kann nicht ersetzt werden: Permission denied");
        EXPECT_EQ(std::filesystem::status(file).permissions(), c.mode);
        EXPECT_EQ(filesIn(dir.path()), c.throughLink ? 2u : 1u);
        std::filesystem::permissions(file, perms::owner_read, std::filesystem::perm_options::add);
        EXPECT_EQ(readBytes(file), "previous");
    }
}

TEST(SafeFile, AFileWritableOnlyByTheGroupIsRefusedToItsOwner) {
    TempDir dir;
    const auto file = dir.write("a.01", "previous");
    std::filesystem::permissions(file,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::group_write);
    const std::optional<bool> refused =
        withoutRoot(dir, [&] { return writeFileSafely(file, "new").failedAt == WriteStep::Open; });
    ASSERT_TRUE(refused.has_value()) << "no user without root to write as";
    EXPECT_TRUE(*refused);
    EXPECT_EQ(readBytes(file), "previous");
}

namespace {

// Both ways a temporary file comes into being: unnamed until it is complete, or, where the file
// system has no unnamed files, under its name at once.
class BothTemporaryFiles : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        if (!GetParam()) {
            named_.emplace();
        }
    }

private:
    std::optional<WithoutUnnamedTemporaryFiles> named_;
};

std::string modeName(const ::testing::TestParamInfo<bool>& info) {
    return info.param ? "Unnamed" : "Named";
}

// The names in the folder besides the target's.
std::set<std::string> temporaryNamesIn(const std::filesystem::path& dir,
                                       const std::filesystem::path& target) {
    std::set<std::string> names = namesIn(dir);
    names.erase(target.filename().string());
    return names;
}

// While it lives, keeps the temporary names beside the target as they stand at one moment of a write.
class TemporaryNamesAt {
public:
    TemporaryNamesAt(WriteMoment moment, const std::filesystem::path& dir,
                     const std::filesystem::path& target)
        : hook_([this, moment, dir, target](WriteMoment now) {
              if (now == moment) {
                  names = temporaryNamesIn(dir, target);
              }
          }) {}

    std::set<std::string> names;

private:
    WriteMomentHook hook_;
};

} // namespace

// Each step fails after the step before it has done its work: a failing rename after the temporary
// file has got its name beside the target. The name goes with the failed write.
TEST_P(BothTemporaryFiles, EveryFailingStepIsReportedAndKeepsThePreviousFile) {
    for (const auto step : {WriteStep::Open, WriteStep::Write, WriteStep::Flush, WriteStep::Rename}) {
        TempDir dir;
        const auto target = dir.write("a.01", "previous");
        const TemporaryNamesAt beforeRename(WriteMoment::BeforeRename, dir.path(), target);
        InjectedWriteFailure failure(step);
        const WriteResult result = writeFileSafely(target, "new content");
        EXPECT_FALSE(result.ok());
        EXPECT_EQ(result.failedAt, step);
        EXPECT_FALSE(result.message.empty());
        EXPECT_EQ(readBytes(target), "previous");
        EXPECT_EQ(beforeRename.names.size(), step == WriteStep::Rename ? 1u : 0u);
        EXPECT_EQ(filesIn(dir.path()), 1u) << "temporary file left behind";
    }
}

// Every name up to the file system's longest (255 bytes) is written: the temporary name, 23 bytes
// longer than the target's, shortens the target's part, at a character's end, and the next write
// removes what a killed write left under such a name.
TEST_P(BothTemporaryFiles, EveryNameTheFileSystemTakesCanBeWritten) {
    const testing_support::Watchdog watchdog(20);
    std::vector<std::string> names;
    for (const std::size_t length : {4, 100, 231, 232, 233, 240, 247, 248, 254, 255}) {
        names.push_back(std::string(length - 3, 'a') + ".01");
    }
    std::string umlauts = "x";
    for (int i = 0; i < 125; ++i) {
        umlauts += "\xc3\xa4"; // "ä", two bytes
    }
    names.push_back(umlauts + ".01"); // 254 bytes; 232 would end within a character
    for (const std::string& name : names) {
        SCOPED_TRACE(name.size());
        TempDir dir;
        const auto target = dir.write(name, "previous");
        std::string temporaryName;
        {
            const TemporaryNamesAt beforeRename(WriteMoment::BeforeRename, dir.path(), target);
            const WriteResult result = writeFileSafely(target, "new");
            EXPECT_TRUE(result.ok()) << result.message;
            temporaryName = beforeRename.names.empty() ? std::string() : *beforeRename.names.begin();
        }
        EXPECT_EQ(readBytes(target), "new");
        EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{name});
        ASSERT_GT(temporaryName.size(), 23u);
        EXPECT_EQ(temporaryName.size(),
                  std::min<std::size_t>(name.size() + 23, name == names.back() ? 254 : 255));
        const std::string kept = temporaryName.substr(1, temporaryName.size() - 23);
        EXPECT_EQ(name.substr(0, kept.size()), kept);

        testing_support::WriteChild killed(WriteMoment::BeforeRename,
                                           testing_support::WriteChild::AtMoment::End,
                                           [&] { return writeFileSafely(target, "killed").ok(); });
        ASSERT_EQ(killed.outcome(), testing_support::WriteChild::Outcome::EndedAtMoment);
        EXPECT_EQ(filesIn(dir.path()), 2u);
        ASSERT_TRUE(writeFileSafely(target, "after").ok());
        EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{name});
        EXPECT_EQ(readBytes(target), "after");
    }
}

// A path within a few bytes of the system's limit is written, replaced, and cleared of what a killed
// write left: the temporary file's path would be 23 bytes longer, but everything in the folder is
// done relative to it.
TEST_P(BothTemporaryFiles, APathCloseToTheSystemsLimitCanBeWritten) {
    TempDir dir;
    std::filesystem::path folder = dir.path();
    constexpr std::size_t kLength = 4080;
    while (folder.string().size() + 1 + 200 + 1 + 10 <= kLength) {
        folder /= std::string(200, 'o');
        std::filesystem::create_directory(folder);
    }
    const std::string name = std::string(kLength - folder.string().size() - 1 - 3, 'e') + ".01";
    const std::filesystem::path target = folder / name;
    ASSERT_EQ(target.string().size(), kLength);
    ASSERT_TRUE(writeFileSafely(target, "first").ok());
    const WriteResult replaced = writeFileSafely(target, "second");
    EXPECT_TRUE(replaced.ok()) << replaced.message;
    EXPECT_EQ(readBytes(target), "second");
    {
        testing_support::WriteChild killed(WriteMoment::BeforeRename,
                                           testing_support::WriteChild::AtMoment::End,
                                           [&] { return writeFileSafely(target, "killed").ok(); });
        ASSERT_EQ(killed.outcome(), testing_support::WriteChild::Outcome::EndedAtMoment);
    }
    EXPECT_EQ(filesIn(folder), 2u);
    EXPECT_TRUE(writeFileSafely(target, "third").ok());
    EXPECT_EQ(namesIn(folder), std::set<std::string>{name});
    EXPECT_EQ(readBytes(target), "third");
}

// A name longer than the file system takes fails, and the message names it, not a temporary file.
TEST_P(BothTemporaryFiles, ANameLongerThanTheFileSystemTakesFailsForItself) {
    TempDir dir;
    const auto target = dir.file(std::string(253, 'a') + ".01");
    const WriteResult result = writeFileSafely(target, "new");
    EXPECT_EQ(result.failedAt, WriteStep::Rename);
    EXPECT_EQ(result.message,
              "Die Datei " + target.string() + " kann nicht ersetzt werden: File name too long");
    EXPECT_EQ(filesIn(dir.path()), 0u);
}

// A write paused at each of its moments while a second write of the same target runs from start to
// end: the second neither fails nor takes the first one's temporary file for a leftover, and the
// first then ends as usual.
TEST_P(BothTemporaryFiles, TwoWritesOfOneTargetAtTheSameTimeBothSucceed) {
    const testing_support::Watchdog watchdog(20);
    for (const auto& [moment, name] : testing_support::kWriteMoments) {
        SCOPED_TRACE(name);
        TempDir dir;
        const auto target = dir.write("projekt.00", "previous");
        testing_support::WriteChild first(moment, testing_support::WriteChild::AtMoment::Wait,
                                          [&] { return writeFileSafely(target, "first").ok(); });
        ASSERT_TRUE(first.reachedMoment());
        const WriteResult second = writeFileSafely(target, "second");
        EXPECT_TRUE(second.ok()) << second.message;
        first.goOn();
        EXPECT_EQ(first.outcome(), testing_support::WriteChild::Outcome::Saved);
        EXPECT_EQ(readBytes(target), moment == WriteMoment::AfterRename ? "second" : "first");
        EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{"projekt.00"});
    }
}

// A write ended at each of its moments leaves the previous or the new file whole, at most its own
// temporary file (none while it has no name): owner-only, or, ended just before its rename, with
// the target's permissions, here readable by the group. The next write removes it either way.
TEST_P(BothTemporaryFiles, AWriteEndedAtAnyMomentLeavesAWholeFileAndNoLastingLeftover) {
    const testing_support::Watchdog watchdog(20);
    using std::filesystem::perms;
    for (const auto& [moment, name] : testing_support::kWriteMoments) {
        SCOPED_TRACE(name);
        TempDir dir;
        const auto target = dir.write("projekt.00", "previous");
        std::filesystem::permissions(target, perms(0660));
        testing_support::WriteChild killed(moment, testing_support::WriteChild::AtMoment::End,
                                           [&] { return writeFileSafely(target, "new content").ok(); });
        ASSERT_EQ(killed.outcome(), testing_support::WriteChild::Outcome::EndedAtMoment);
        EXPECT_EQ(readBytes(target), moment == WriteMoment::AfterRename ? "new content" : "previous");
        const bool named = !GetParam() || moment == WriteMoment::Named || moment == WriteMoment::BeforeRename;
        const std::size_t leftovers = named && moment != WriteMoment::AfterRename ? 1 : 0;
        EXPECT_EQ(filesIn(dir.path()), 1 + leftovers);
        for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
            if (entry.path() != target) {
                EXPECT_EQ(entry.status().permissions(),
                          moment == WriteMoment::BeforeRename ? perms(0660) : perms(0600));
                if (moment == WriteMoment::Named || moment == WriteMoment::BeforeRename) {
                    EXPECT_EQ(readBytes(entry.path()), "new content"); // a complete copy
                }
            }
        }
        ASSERT_TRUE(writeFileSafely(target, "after").ok());
        EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{"projekt.00"});
    }
}

// Beyond the process's file-size limit (`ulimit -f 1`) every write fails with its message and the
// process goes on: a file replaced stays as it was, a new one is not there, "pit.vox" (written where
// it stands) is refused too; nothing is left beside them.
TEST_P(BothTemporaryFiles, AWriteBeyondTheFileSizeLimitFailsWithItsMessage) {
    const std::string bytes(4096, 'x');
    const std::string tooLarge = std::string(" kann nicht geschrieben werden: ") + std::strerror(EFBIG);
    TempDir dir;
    const auto previous = dir.write("projekt.00", "previous");
    const auto transfer = dir.file("pit.vox");
    const struct {
        const char* road;
        std::filesystem::path file;
        std::function<std::string()> write;
    } roads[] = {
        {"a file replaced", previous, [&] { return writeFileSafely(previous, bytes).message; }},
        {"a new file", dir.file("neu.00"),
         [&] { return writeFileSafely(dir.file("neu.00"), bytes).message; }},
        {"pit.vox", transfer,
         [&] {
             TransferFileClaim claim(transfer);
             return claim.write(bytes) ? std::string() : claim.message();
         }},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.road);
        const testing_support::LimitedChild child = testing_support::runWithFileSizeLimit(1024, road.write);
        EXPECT_EQ(child.signal, 0) << "the write ended the process";
        EXPECT_EQ(child.returned, "Die Datei " + road.file.string() + tooLarge);
        EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{"projekt.00"});
        EXPECT_EQ(readBytes(previous), "previous");
    }
}

INSTANTIATE_TEST_SUITE_P(SafeFile, BothTemporaryFiles, ::testing::Bool(), modeName);

TEST(SafeFile, WritingThroughALinkReplacesItsTargetAndKeepsTheLink) {
    TempDir dir;
    std::filesystem::create_directories(dir.file("echt/tief"));
    const auto target = dir.write("echt/tief/b.01", "previous");
    std::filesystem::create_symlink("tief/b.01", dir.file("echt/zwischen.01"));      // relative
    std::filesystem::create_symlink(dir.file("echt/zwischen.01"), dir.file("a.01")); // a chain
    ASSERT_TRUE(writeFileSafely(dir.file("a.01"), "new").ok());
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("a.01")));
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("echt/zwischen.01")));
    EXPECT_EQ(readBytes(target), "new");
    EXPECT_EQ(filesIn(dir.file("echt/tief")), 1u);
    EXPECT_EQ(filesIn(dir.path()), 2u);

    // A link whose target does not exist yet creates it; a loop of links writes nothing.
    std::filesystem::create_symlink("neu.01", dir.file("zeigt.01"));
    ASSERT_TRUE(writeFileSafely(dir.file("zeigt.01"), "x").ok());
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("zeigt.01")));
    EXPECT_EQ(readBytes(dir.file("neu.01")), "x");
    std::filesystem::create_symlink("schleife2", dir.file("schleife1"));
    std::filesystem::create_symlink("schleife1", dir.file("schleife2"));
    const WriteResult loop = writeFileSafely(dir.file("schleife1"), "x");
    EXPECT_EQ(loop.failedAt, WriteStep::Open);
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("schleife1")));
}

TEST(SafeFile, WhatIsNoRegularFileIsNeverReplaced) {
    TempDir dir;
    const testing_support::Watchdog watchdog(20);
    // No device here: as root, a failing check would replace it.
    for (const auto& hostile : testing_support::hostilePaths(dir, "", false)) {
        const WriteResult result = writeFileSafely(hostile.path, "new");
        EXPECT_EQ(result.failedAt, WriteStep::Open) << hostile.what;
        EXPECT_NE(result.message.find("keine gewöhnliche Datei"), std::string::npos) << hostile.what;
    }
    EXPECT_TRUE(std::filesystem::is_fifo(dir.file("fifo")));
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("ordner")));
    EXPECT_EQ(filesIn(dir.path()), 4u);
}

// --- Without /proc ------------------------------------------------------------------------------

// Where /proc is missing an unnamed file cannot get its name: the write takes a named file from the
// start, and what a killed write leaves goes with the next write as usual.
TEST(SafeFile, WithoutProcAWriteTakesANamedTemporaryFile) {
    const testing_support::Watchdog watchdog(20);
    const WithoutProcFileSystem noProc;
    TempDir dir;
    const auto target = dir.write("a.01", "previous");
    {
        const TemporaryNamesAt atCreation(WriteMoment::TemporaryCreated, dir.path(), target);
        const WriteResult result = writeFileSafely(target, "new");
        EXPECT_TRUE(result.ok()) << result.message;
        EXPECT_EQ(atCreation.names.size(), 1u);
    }
    EXPECT_EQ(readBytes(target), "new");
    EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{"a.01"});

    testing_support::WriteChild killed(WriteMoment::HalfWritten, testing_support::WriteChild::AtMoment::End,
                                       [&] { return writeFileSafely(target, "killed").ok(); });
    ASSERT_EQ(killed.outcome(), testing_support::WriteChild::Outcome::EndedAtMoment);
    EXPECT_EQ(filesIn(dir.path()), 2u);
    ASSERT_TRUE(writeFileSafely(target, "after").ok());
    EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{"a.01"});
    EXPECT_EQ(readBytes(target), "after");
}

namespace {

// Saves `target` in a child process after `restrict` has changed what the system allows the child:
// whether the save succeeded; nothing when `restrict` could not be done here.
std::optional<bool> saveInAChildWhere(const std::function<bool()>& restrict,
                                      const std::filesystem::path& target, std::string_view bytes) {
    constexpr int kSaved = 0;
    constexpr int kNotRestricted = 77;
    const pid_t child = ::fork();
    if (child < 0) {
        throw std::runtime_error("cannot start a child process");
    }
    if (child == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (!restrict()) {
            ::_exit(kNotRestricted);
        }
        ::_exit(writeFileSafely(target, bytes).ok() ? kSaved : 1);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == kNotRestricted) {
        return std::nullopt;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == kSaved;
}

// Leaves the process in a mount namespace of its own without /proc, as some containers and chroots
// are; false where no such namespace can be made (it needs root).
bool withoutProc() {
    struct stat st {};
    return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           ::umount2("/proc", MNT_DETACH) == 0 && ::stat("/proc/self/fd", &st) != 0;
}

// Writes `text` into a file that exists, such as a file of /proc.
bool writeInto(const char* file, const std::string& text) {
    const int fd = ::open(file, O_WRONLY | O_CLOEXEC);
    const bool written =
        fd >= 0 && ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    if (fd >= 0) {
        ::close(fd);
    }
    return written;
}

// Leaves the process, as the same user, in a user namespace and a mount namespace of its own with an
// empty file system over /proc, so that /proc/self/fd is missing: what a user without root can do.
// In such a namespace a mount taken over from outside cannot be removed, only covered. False where
// no such namespaces can be made.
bool withProcCovered() {
    const std::string user = std::to_string(::geteuid());
    const std::string group = std::to_string(::getegid());
    struct stat st {};
    // A process that changed its user without starting a program is not dumpable, and its files in
    // /proc are then root's: it could not write its own maps.
    return ::prctl(PR_SET_DUMPABLE, 1) == 0 && ::unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0 &&
           writeInto("/proc/self/setgroups", "deny") &&
           writeInto("/proc/self/uid_map", user + " " + user + " 1") &&
           writeInto("/proc/self/gid_map", group + " " + group + " 1") &&
           ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           ::mount("none", "/proc", "tmpfs", MS_RDONLY, nullptr) == 0 && ::stat("/proc/self/fd", &st) != 0;
}

// Makes the process "nobody", the user without root under whom the tests run as root.
bool becomeTheUserWithoutRoot() {
    return testing_support::becomeUser(testing_support::kOtherUser, testing_support::kOtherUsersGroup, {});
}

// Makes the system refuse every `linkat` of the process with EPERM from now on, as a restrictive
// sandbox does; false where such a filter cannot be set. `probe`: a file to try a link with.
bool refusingLinks(const std::filesystem::path& probe) {
#if defined(__x86_64__)
    constexpr std::uint32_t kArchitecture = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
    constexpr std::uint32_t kArchitecture = AUDIT_ARCH_AARCH64;
#else
    return false;
#endif
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kArchitecture, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_linkat, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (EPERM & SECCOMP_RET_DATA)),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
    const std::string link = probe.string() + ".link";
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0 &&
           ::linkat(AT_FDCWD, probe.c_str(), AT_FDCWD, link.c_str(), 0) != 0 && errno == EPERM;
}

} // namespace

// The same for real: a child process saves where /proc is not mounted. Root unmounts it in a mount
// namespace of its own; a user without root (nobody under root, or the test's own user) covers it
// in namespaces of the user's own.
TEST(SafeFile, AWriteSucceedsWhereProcIsNotMounted) {
    const testing_support::Watchdog watchdog(20);
    struct Way {
        const char* who;
        bool otherUser; // nobody, who is given the folder
        bool (*restrict)();
    };
    std::vector<Way> ways = {{"the test's own user, /proc covered", false, withProcCovered}};
    if (testing_support::runningAsRoot()) {
        ways = {
            {"root, /proc unmounted", false, withoutProc},
            {"nobody, /proc covered", true, [] { return becomeTheUserWithoutRoot() && withProcCovered(); }}};
    }
    std::string notMade;
    for (const Way& way : ways) {
        SCOPED_TRACE(way.who);
        TempDir dir;
        const auto target = dir.write("a.01", "previous");
        if (way.otherUser) {
            giveToTheUserWithoutRoot(dir);
        }
        const std::optional<bool> saved = saveInAChildWhere(way.restrict, target, "new");
        if (!saved) {
            notMade += std::string(notMade.empty() ? "" : "; ") + way.who;
            continue;
        }
        EXPECT_TRUE(*saved);
        EXPECT_EQ(readBytes(target), "new");
        EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{"a.01"});
    }
    if (!notMade.empty()) {
        GTEST_SKIP() << "no namespace without /proc can be made here for: " << notMade;
    }
}

// Where /proc can be read but the system refuses to link the unnamed temporary file into the folder
// through it, the write takes a named temporary file instead, within the same save.
TEST(SafeFile, AWriteWhoseUnnamedFileMayNotBeLinkedSavesThroughANamedOne) {
    const testing_support::Watchdog watchdog(20);
    TempDir dir;
    const auto target = dir.write("a.01", "previous");
    const std::optional<bool> saved = saveInAChildWhere([&] { return refusingLinks(target); }, target, "new");
    if (!saved) {
        GTEST_SKIP() << "the system's links cannot be refused here";
    }
    EXPECT_TRUE(*saved);
    EXPECT_EQ(readBytes(target), "new");
    EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{"a.01"});
}

// --- The folder's lock --------------------------------------------------------------------------

namespace {

// Holds the lock of a folder, as `flock -x <folder> sleep 600` of any user who may read it does.
class FolderLockHeld {
public:
    FolderLockHeld(const std::filesystem::path& dir, int operation)
        : fd_(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (fd_ < 0 || ::flock(fd_, operation | LOCK_NB) != 0) {
            throw std::runtime_error("cannot lock the folder");
        }
    }
    ~FolderLockHeld() { release(); }
    FolderLockHeld(const FolderLockHeld&) = delete;
    FolderLockHeld& operator=(const FolderLockHeld&) = delete;

    void release() {
        if (fd_ >= 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }

private:
    int fd_;
};

// The same in a process of its own, so that no child of the test shares the lock and keeps it.
class FolderLockHolder {
public:
    explicit FolderLockHolder(const std::filesystem::path& dir) {
        int ready[2] = {-1, -1};
        if (::pipe(ready) != 0) {
            throw std::runtime_error("cannot create a pipe");
        }
        pid_ = ::fork();
        if (pid_ < 0) {
            throw std::runtime_error("cannot start a child process");
        }
        if (pid_ == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            ::close(ready[0]);
            const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
            const char signal = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? 'y' : 'n';
            [[maybe_unused]] const ssize_t n = ::write(ready[1], &signal, 1);
            for (;;) {
                ::pause(); // until the test ends it
            }
        }
        ::close(ready[1]);
        char signal = 'n';
        const ssize_t n = ::read(ready[0], &signal, 1);
        ::close(ready[0]);
        if (n != 1 || signal != 'y') {
            release();
            throw std::runtime_error("cannot lock the folder");
        }
    }
    ~FolderLockHolder() { release(); }
    FolderLockHolder(const FolderLockHolder&) = delete;
    FolderLockHolder& operator=(const FolderLockHolder&) = delete;

    void release() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
            pid_ = -1;
        }
    }

private:
    pid_t pid_ = -1;
};

} // namespace

// Anyone who may read the folder can hold its lock: a write waits for it only so long (set short
// here), once all told. A named write that waited in vain to create its temporary file does not
// wait again to rename: it tries once more, and, the lock still held, writes nothing.
TEST(SafeFile, AWriteWaitsForTheFolderLockOnceAllTold) {
    EXPECT_GE(kFolderLockWait, std::chrono::seconds(1));
    EXPECT_LE(kFolderLockWait, std::chrono::seconds(5));
    const testing_support::Watchdog watchdog(20); // a write that waits for the lock fails here
    const WithoutUnnamedTemporaryFiles named;
    const FolderLockWait shortWait(std::chrono::milliseconds(20));
    TempDir dir;
    const auto target = dir.write("a.00", "previous");
    const FolderLockHeld held(dir.path(), LOCK_EX);
    int waitsToCreate = 0;
    int waitsToRename = 0;
    bool created = false;
    const WriteMomentHook counting([&](WriteMoment moment) {
        created = created || moment == WriteMoment::TemporaryCreated;
        if (moment == WriteMoment::LockWait) {
            ++(created ? waitsToRename : waitsToCreate);
        }
    });
    const WriteResult result = writeFileSafely(target, "new");
    EXPECT_EQ(result.failedAt, WriteStep::Lock);
    EXPECT_GT(waitsToCreate, 0);
    EXPECT_EQ(waitsToRename, 0);
    EXPECT_EQ(readBytes(target), "previous");
    EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{"a.00"});
}

// While a write creates its named temporary file, until it has locked it, it holds the folder's
// lock: a removal of leftovers then leaves the folder alone, the write's file and any leftover.
TEST(SafeFile, ARemovalOfLeftoversLeavesTheFolderAloneWhileANamedTemporaryFileIsCreated) {
    const testing_support::Watchdog watchdog(20);
    const WithoutUnnamedTemporaryFiles named;
    TempDir dir;
    const auto target = dir.write("projekt.00", "previous");
    testing_support::WriteChild first(WriteMoment::BeforeLock, testing_support::WriteChild::AtMoment::Wait,
                                      [&] { return writeFileSafely(target, "first").ok(); });
    ASSERT_TRUE(first.reachedMoment());
    const auto creating = temporaryNamesIn(dir.path(), target);
    ASSERT_EQ(creating.size(), 1u);
    ownerOnly(dir.write(".projekt.00.kalventorianum-Stale1", "left behind"));
    removeStaleTemporaryFiles(target);
    auto expected = creating;
    expected.insert(".projekt.00.kalventorianum-Stale1");
    EXPECT_EQ(temporaryNamesIn(dir.path(), target), expected);
    first.goOn();
    EXPECT_EQ(first.outcome(), testing_support::WriteChild::Outcome::Saved);
    EXPECT_EQ(readBytes(target), "first");
    ASSERT_TRUE(writeFileSafely(target, "second").ok());
    EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{"projekt.00"});
}

// A write that went on without the folder's lock may lose its new file to a removal of leftovers
// before it locks it: it notices and takes a fresh one, and saves.
TEST(SafeFile, ANamedWriteWithoutTheFolderLockSurvivesARemovalOfLeftovers) {
    const testing_support::Watchdog watchdog(20);
    const WithoutUnnamedTemporaryFiles named;
    const FolderLockWait noWait(std::chrono::milliseconds(0));
    TempDir dir;
    const auto target = dir.write("projekt.00", "previous");
    FolderLockHolder holder(dir.path());
    testing_support::WriteChild first(WriteMoment::BeforeLock, testing_support::WriteChild::AtMoment::Wait,
                                      [&] { return writeFileSafely(target, "first").ok(); });
    ASSERT_TRUE(first.reachedMoment());
    ASSERT_EQ(temporaryNamesIn(dir.path(), target).size(), 1u);
    holder.release();
    removeStaleTemporaryFiles(target); // takes the file the write has not locked yet
    EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{"projekt.00"});
    first.goOn();
    EXPECT_EQ(first.outcome(), testing_support::WriteChild::Outcome::Saved);
    EXPECT_EQ(readBytes(target), "first");
    EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{"projekt.00"});
}

// No write renames without the folder's lock, whether it expects a certain file in its target's
// place (a save of a project's own file) or not (a save onto another file, the settings, a safety
// copy): held by another longer than the wait (set short here), the write gives up with the
// message that the folder is locked, leaves the target and nothing beside it.
TEST(SafeFile, AWriteThatDoesNotGetTheFolderLockInTimeWritesNothing) {
    const testing_support::Watchdog watchdog(20);
    const FolderLockWait shortWait(std::chrono::milliseconds(20));
    for (const int operation : {LOCK_EX, LOCK_SH}) {
        for (const bool expecting : {true, false}) {
            SCOPED_TRACE(std::to_string(operation) + (expecting ? " expecting" : " not expecting"));
            TempDir dir;
            const auto target = dir.write("a.00", "previous");
            const ExpectedTarget expected{readWholeFileWithStamp(target).stamp};
            const FolderLockHeld held(dir.path(), operation);
            const WriteResult result = writeFileSafely(target, "new", expecting ? &expected : nullptr);
            EXPECT_EQ(result.failedAt, WriteStep::Lock);
            EXPECT_EQ(result.message, folderLockedMessage(target));
            EXPECT_EQ(readBytes(target), "previous");
            EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{"a.00"});
        }
    }
}

// The compare comes once the write holds the folder's lock: another run that holds it from just
// before the rename and replaces the target meanwhile is found, and its file stays. (Compared before
// the lock, the write would have found its own file and renamed over the other run's.)
TEST(SafeFile, TheCompareRunsUnderTheFolderLock) {
    const testing_support::Watchdog watchdog(20);
    TempDir dir;
    const auto target = dir.write("a.01", "previous");
    const ExpectedTarget expected{readWholeFileWithStamp(target).stamp};
    std::optional<FolderLockHeld> otherRun;
    const WriteMomentHook between([&](WriteMoment moment) {
        if (moment == WriteMoment::BeforeRename) {
            otherRun.emplace(dir.path(), LOCK_EX);
        } else if (moment == WriteMoment::LockWait && otherRun) {
            std::ofstream(target, std::ios::binary | std::ios::trunc) << "the other run's";
            otherRun.reset();
        }
    });
    const WriteResult result = writeFileSafely(target, "new", &expected);
    EXPECT_EQ(result.failedAt, WriteStep::Compare);
    ASSERT_TRUE(result.found.has_value());
    EXPECT_EQ(result.found->contentHash, contentHash("the other run's"));
    EXPECT_EQ(readBytes(target), "the other run's");
    EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{"a.01"});
}

// Where the folder has no lock to give (here a folder the user may write but not list, which cannot
// be opened to be locked), the write renames without it, after the compare all the same.
TEST(SafeFile, WithoutAFolderLockTheCompareStillRuns) {
    TempDir dir;
    const auto target = dir.write("a.01", "previous");
    const std::optional<bool> asExpected = withoutRoot(dir, [&] {
        const ExpectedTarget known{readWholeFileWithStamp(target).stamp};
        std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_write |
                                                     std::filesystem::perms::owner_exec);
        const bool otherSaved = writeFileSafely(target, "the other run's").ok();
        const WriteResult refused = writeFileSafely(target, "new", &known);
        const ExpectedTarget current{readWholeFileWithStamp(target).stamp};
        const bool savedAsExpected = writeFileSafely(target, "new", &current).ok();
        const bool content = readWholeFile(target) == std::optional<std::string>("new");
        std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_all);
        return otherSaved && refused.failedAt == WriteStep::Compare && savedAsExpected && content &&
               filesIn(dir.path()) == 1;
    });
    ASSERT_TRUE(asExpected.has_value()) << "no user without root to write as";
    EXPECT_TRUE(*asExpected);
}

// What a write expects in its target's place, compared right before its rename: the version given
// or, given none, nothing. Another file there is left as it is, and the write's own file goes.
TEST(SafeFile, AWriteReplacesOnlyWhatItExpectsInTheTargetsPlace) {
    TempDir dir;
    const auto target = dir.write("a.01", "previous");
    const FileStamp previous = readWholeFileWithStamp(target).stamp;
    const ExpectedTarget nothing{};
    EXPECT_EQ(writeFileSafely(target, "new", &nothing).failedAt, WriteStep::Compare);
    ASSERT_TRUE(writeFileSafely(target, "other").ok());
    const ExpectedTarget known{previous};
    const WriteResult refused = writeFileSafely(target, "new", &known);
    EXPECT_EQ(refused.failedAt, WriteStep::Compare);
    EXPECT_FALSE(refused.message.empty());
    EXPECT_EQ(readBytes(target), "other");
    EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{"a.01"});

    const ExpectedTarget current{readWholeFileWithStamp(target).stamp};
    EXPECT_TRUE(writeFileSafely(target, "new", &current).ok());
    EXPECT_EQ(readBytes(target), "new");
    std::filesystem::remove(target); // gone: nothing is lost by writing it
    EXPECT_TRUE(writeFileSafely(target, "again", &current).ok());
    EXPECT_TRUE(writeFileSafely(dir.file("b.01"), "fresh", &nothing).ok());
}

// A write ended while it holds the folder's lock for its rename leaves the previous file, its own
// complete copy for the next write to remove, and no lock: the next write that expects its target
// renames at once.
TEST(SafeFile, AWriteEndedWhileItHoldsTheLockForItsRenameLeavesNoLastingTrace) {
    const testing_support::Watchdog watchdog(20);
    const FolderLockWait noWait(std::chrono::milliseconds(0));
    TempDir dir;
    const auto target = dir.write("projekt.00", "previous");
    const ExpectedTarget expected{readWholeFileWithStamp(target).stamp};
    testing_support::WriteChild killed(WriteMoment::RenameLocked, testing_support::WriteChild::AtMoment::End,
                                       [&] { return writeFileSafely(target, "killed", &expected).ok(); });
    ASSERT_EQ(killed.outcome(), testing_support::WriteChild::Outcome::EndedAtMoment);
    EXPECT_EQ(readBytes(target), "previous");
    EXPECT_EQ(filesIn(dir.path()), 2u);
    EXPECT_TRUE(writeFileSafely(target, "after", &expected).ok());
    EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{"projekt.00"});
    EXPECT_EQ(readBytes(target), "after");
}

// --- What a replaced file keeps -----------------------------------------------------------------

namespace {

struct Attributes {
    uid_t owner;
    gid_t group;
    mode_t mode;

    bool operator==(const Attributes&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Attributes& a) {
    return out << a.owner << ":" << a.group << " " << std::oct << a.mode << std::dec;
}

Attributes attributesOf(const std::filesystem::path& file) {
    struct stat st {};
    if (::lstat(file.c_str(), &st) != 0) {
        throw std::runtime_error("cannot stat " + file.string());
    }
    return {st.st_uid, st.st_gid, static_cast<mode_t>(st.st_mode & 07777)};
}

void setAttributes(const std::filesystem::path& file, const Attributes& a) {
    if (::chown(file.c_str(), a.owner, a.group) != 0 || ::chmod(file.c_str(), a.mode) != 0) {
        throw std::runtime_error("cannot set the attributes of " + file.string());
    }
}

// A folder that others may enter, and a group of which the test's user is a member (as root any).
constexpr gid_t kSharedGroup = 4000;

// A user without root who belongs to a second group besides their own: the test's own user where
// it does, or, when the tests run as root, "nobody" as a member of the shared group.
struct MemberOfASecondGroup {
    uid_t user;
    gid_t secondGroup;

    // Runs `act` as that user, who may write in `dir`: as root in a child process that is that
    // user, with `dir` made theirs. Nothing when root cannot become another user.
    std::optional<bool> run(const TempDir& dir, const std::function<bool()>& act) const {
        if (!testing_support::runningAsRoot()) {
            return act();
        }
        if (::chown(dir.path().c_str(), user, testing_support::kOtherUsersGroup) != 0) {
            throw std::runtime_error("cannot give the folder to another user");
        }
        return testing_support::runAsUser(user, testing_support::kOtherUsersGroup, {secondGroup}, act);
    }
};

std::optional<MemberOfASecondGroup> memberOfASecondGroup() {
    if (testing_support::runningAsRoot()) {
        return MemberOfASecondGroup{testing_support::kOtherUser, kSharedGroup};
    }
    std::vector<gid_t> groups(static_cast<std::size_t>(std::max(::getgroups(0, nullptr), 0)));
    groups.resize(
        static_cast<std::size_t>(std::max(::getgroups(static_cast<int>(groups.size()), groups.data()), 0)));
    for (const gid_t group : groups) {
        if (group != ::getegid()) {
            return MemberOfASecondGroup{::geteuid(), group};
        }
    }
    return std::nullopt;
}

// As the user, writes `target` anew with the second group and `mode`.
bool previousFileOfTheSecondGroup(const std::filesystem::path& target, const MemberOfASecondGroup& member,
                                  mode_t mode) {
    std::ofstream(target, std::ios::binary) << "previous";
    return ::chown(target.c_str(), static_cast<uid_t>(-1), member.secondGroup) == 0 &&
           ::chmod(target.c_str(), mode) == 0;
}

} // namespace

// Replacing keeps the permission bits of the previous file; a new file is owner-only.
TEST_P(BothTemporaryFiles, AReplacedFileKeepsItsPermissionBits) {
    for (const mode_t mode : {0600, 0644, 0640, 0660, 0664, 0666, 0604, 0700, 0750, 0755, 0620}) {
        SCOPED_TRACE(std::to_string(mode));
        TempDir dir;
        const auto target = dir.write("a.01", "previous");
        const Attributes previous{::geteuid(), ::getegid(), mode};
        setAttributes(target, previous);
        const WriteResult result = writeFileSafely(target, "new");
        ASSERT_TRUE(result.ok()) << result.message;
        EXPECT_EQ(readBytes(target), "new");
        EXPECT_EQ(attributesOf(target), previous);
    }
    TempDir dir;
    ASSERT_TRUE(writeFileSafely(dir.file("neu.01"), "new").ok());
    EXPECT_EQ(attributesOf(dir.file("neu.01")), (Attributes{::geteuid(), ::getegid(), 0600}));
}

// A file of the user's second group keeps that group, so that the other members can still read it;
// the new file is first the user's own group's. No root needed where the user has a second group.
TEST_P(BothTemporaryFiles, AReplacedFileKeepsItsGroup) {
    const std::optional<MemberOfASecondGroup> member = memberOfASecondGroup();
    if (!member) {
        GTEST_SKIP() << "the user belongs to no second group";
    }
    for (const mode_t mode : {0640, 0660, 0664, 0604, 0600}) {
        SCOPED_TRACE(std::to_string(mode));
        TempDir dir;
        const auto target = dir.file("a.01");
        const std::optional<bool> saved = member->run(dir, [&] {
            return previousFileOfTheSecondGroup(target, *member, mode) && writeFileSafely(target, "new").ok();
        });
        ASSERT_EQ(saved, std::optional<bool>(true));
        EXPECT_EQ(readBytes(target), "new");
        EXPECT_EQ(attributesOf(target), (Attributes{member->user, member->secondGroup, mode}));
    }
}

// A write killed just before its rename leaves a complete copy with the target's group and mode,
// which the group may read. The next write removes it, also after the target was made
// owner-only in between.
TEST_P(BothTemporaryFiles, ACopyLeftWithTheTargetsGroupGoesWithTheNextWrite) {
    const std::optional<MemberOfASecondGroup> member = memberOfASecondGroup();
    if (!member) {
        GTEST_SKIP() << "the user belongs to no second group";
    }
    const testing_support::Watchdog watchdog(20);
    TempDir dir;
    const auto target = dir.file("p.01");
    const std::optional<bool> killed = member->run(dir, [&] {
        if (!previousFileOfTheSecondGroup(target, *member, 0660)) {
            return false;
        }
        testing_support::WriteChild write(WriteMoment::BeforeRename,
                                          testing_support::WriteChild::AtMoment::End,
                                          [&] { return writeFileSafely(target, "killed").ok(); });
        return write.outcome() == testing_support::WriteChild::Outcome::EndedAtMoment;
    });
    ASSERT_EQ(killed, std::optional<bool>(true));
    const std::set<std::string> leftBehind = temporaryNamesIn(dir.path(), target);
    ASSERT_EQ(leftBehind.size(), 1u);
    const auto copy = dir.file(*leftBehind.begin());
    EXPECT_EQ(attributesOf(copy), (Attributes{member->user, member->secondGroup, 0660}));
    EXPECT_EQ(readBytes(copy), "killed");

    const std::optional<bool> saved = member->run(
        dir, [&] { return ::chmod(target.c_str(), 0600) == 0 && writeFileSafely(target, "after").ok(); });
    ASSERT_EQ(saved, std::optional<bool>(true));
    EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{"p.01"});
    EXPECT_EQ(readBytes(target), "after");
    EXPECT_EQ(attributesOf(target), (Attributes{member->user, member->secondGroup, 0600}));
}

// Until the temporary file is complete and named, just before it takes the target's place, it is
// owner-only, whatever the target allows: the write is stopped at each of its moments and its
// temporary file looked at.
TEST_P(BothTemporaryFiles, TheTemporaryFileIsOwnerOnlyUntilJustBeforeItReplacesTheTarget) {
    const testing_support::Watchdog watchdog(20);
    for (const auto& [moment, name] : testing_support::kWriteMoments) {
        SCOPED_TRACE(name);
        TempDir dir;
        const auto target = dir.write("a.01", "previous");
        setAttributes(target, {::geteuid(), ::getegid(), 0666});
        testing_support::WriteChild first(moment, testing_support::WriteChild::AtMoment::Wait,
                                          [&] { return writeFileSafely(target, "new").ok(); });
        ASSERT_TRUE(first.reachedMoment());
        for (const auto& temporary : temporaryNamesIn(dir.path(), target)) {
            EXPECT_EQ(attributesOf(dir.file(temporary)).mode,
                      moment == WriteMoment::BeforeRename ? 0666u : 0600u)
                << temporary;
        }
        first.goOn();
        EXPECT_EQ(first.outcome(), testing_support::WriteChild::Outcome::Saved);
        EXPECT_EQ(attributesOf(target).mode, 0666u);
    }
}

namespace {

// A folder of `mode` (with the set-group-id bit: new files take its group) owned by root and the
// shared group, in a folder others may enter.
std::filesystem::path sharedFolder(const TempDir& dir, mode_t mode) {
    std::filesystem::permissions(dir.path(), std::filesystem::perms(0755));
    const auto folder = dir.file("gemeinsam");
    std::filesystem::create_directory(folder);
    setAttributes(folder, {0, kSharedGroup, mode});
    return folder;
}

constexpr uid_t kOtherMember = 4001;

} // namespace

// A group member saves a declaration that another member owns in a shared folder (2775, group
// 4000): it keeps its group and mode, so that its owner can still read it; as no root, the saver
// becomes its owner.
TEST_P(BothTemporaryFiles, ASharedFileSavedByAGroupMemberStaysReadableForItsOwner) {
    if (!testing_support::runningAsRoot()) {
        GTEST_SKIP() << "setting up other users needs root";
    }
    const testing_support::Watchdog watchdog(20);
    TempDir dir;
    const auto folder = sharedFolder(dir, 02775);
    const auto target = folder / "gemeinsam.01";
    std::filesystem::path written = dir.write("gemeinsam/gemeinsam.01", "previous");
    setAttributes(written, {kOtherMember, kSharedGroup, 0660});
    const std::optional<bool> saved =
        testing_support::runAsUser(testing_support::kOtherUser, testing_support::kOtherUsersGroup,
                                   {kSharedGroup}, [&] { return writeFileSafely(target, "new").ok(); });
    ASSERT_TRUE(saved.has_value());
    EXPECT_TRUE(*saved);
    EXPECT_EQ(attributesOf(target), (Attributes{testing_support::kOtherUser, kSharedGroup, 0660}));
    const std::optional<bool> read =
        testing_support::runAsUser(kOtherMember, kOtherMember, {kSharedGroup}, [&] {
            const auto bytes = readWholeFile(target);
            return bytes && *bytes == "new";
        });
    EXPECT_EQ(read, std::optional<bool>(true));
    EXPECT_EQ(namesIn(folder), std::set<std::string>{"gemeinsam.01"});
}

// Where the saver is no member of the file's group, the group cannot be kept: the group and the
// others get what both had before, no more.
TEST_P(BothTemporaryFiles, WhereTheGroupCannotBeKeptNobodyGainsARight) {
    if (!testing_support::runningAsRoot()) {
        GTEST_SKIP() << "setting up other users needs root";
    }
    struct Case {
        mode_t before;
        mode_t after;
    };
    for (const Case c : {Case{0640, 0600}, Case{0644, 0644}, Case{0664, 0644}, Case{0604, 0600},
                         Case{0666, 0666}, Case{0660, 0600}, Case{0754, 0744}}) {
        SCOPED_TRACE(std::to_string(c.before));
        TempDir dir;
        const auto folder = sharedFolder(dir, 0777);
        const auto target = dir.write("gemeinsam/a.01", "previous");
        setAttributes(target, {testing_support::kOtherUser, kSharedGroup, c.before});
        const std::optional<bool> saved =
            testing_support::runAsUser(testing_support::kOtherUser, testing_support::kOtherUsersGroup, {},
                                       [&] { return writeFileSafely(target, "new").ok(); });
        ASSERT_EQ(saved, std::optional<bool>(true));
        EXPECT_EQ(attributesOf(target),
                  (Attributes{testing_support::kOtherUser, testing_support::kOtherUsersGroup, c.after}));
        EXPECT_EQ(readBytes(target), "new");
    }
}

// Root replacing another user's file keeps its owner, group and mode. A save of root's killed just
// before its rename leaves a copy that is already that user's; root's next save removes it.
TEST_P(BothTemporaryFiles, RootKeepsTheOwnerOfAFileItReplaces) {
    if (!testing_support::runningAsRoot()) {
        GTEST_SKIP() << "only root may give a file to another user";
    }
    const testing_support::Watchdog watchdog(20);
    TempDir dir;
    const auto target = dir.write("a.01", "previous");
    const Attributes previous{testing_support::kOtherUser, testing_support::kOtherUsersGroup, 0644};
    setAttributes(target, previous);
    ASSERT_TRUE(writeFileSafely(target, "new").ok());
    EXPECT_EQ(attributesOf(target), previous);
    EXPECT_EQ(readBytes(target), "new");

    testing_support::WriteChild killed(WriteMoment::BeforeRename, testing_support::WriteChild::AtMoment::End,
                                       [&] { return writeFileSafely(target, "killed").ok(); });
    ASSERT_EQ(killed.outcome(), testing_support::WriteChild::Outcome::EndedAtMoment);
    const std::set<std::string> leftBehind = temporaryNamesIn(dir.path(), target);
    ASSERT_EQ(leftBehind.size(), 1u);
    EXPECT_EQ(attributesOf(dir.file(*leftBehind.begin())), previous);
    ASSERT_TRUE(writeFileSafely(target, "after").ok());
    EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{"a.01"});
    EXPECT_EQ(attributesOf(target), previous);
}

// A user without root (nobody under root) removes the leftover of another user's killed save that
// it may open, for reading or only for writing, to test it for a running write's lock; one it may
// not open stays. Only root can make a file of another user.
TEST(SafeFile, AUserWithoutRootRemovesAnotherUsersLeftoverOnlyWhereItCanTestTheLock) {
    struct Case {
        const char* name;
        mode_t mode;
        bool removed;
    };
    const Case cases[] = {
        {".a.01.kalventorianum-Read44", 0644, true},  // others may read it
        {".a.01.kalventorianum-Write2", 0602, true},  // others may only write it
        {".a.01.kalventorianum-Owner6", 0600, false}, // only its owner may open it
    };
    TempDir dir;
    const auto target = dir.write("a.01", "previous");
    giveToTheUserWithoutRoot(dir);
    std::set<std::string> expected = {"a.01"};
    for (const Case& c : cases) {
        const auto leftover = dir.write(c.name, "left behind");
        if (::chown(leftover.c_str(), kOtherMember, kOtherMember) != 0) {
            GTEST_SKIP() << "no file of another user can be made here (it needs root)";
        }
        std::filesystem::permissions(leftover, std::filesystem::perms(c.mode));
        if (!c.removed) {
            expected.insert(c.name);
        }
    }
    const std::optional<bool> saved =
        asTheUserWithoutRoot([&] { return writeFileSafely(target, "new").ok(); });
    ASSERT_EQ(saved, std::optional<bool>(true));
    EXPECT_EQ(namesIn(dir.path()), expected);
    EXPECT_EQ(readBytes(target), "new");
}
