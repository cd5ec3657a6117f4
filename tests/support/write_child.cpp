/*
 * Runs a save in a forked child so that a test can halt or kill it in the middle of writing. Two
 * pipes link the processes: through one the child reports that it has reached the chosen moment,
 * on the other it waits until the parent closes its end. The usual order is constructor,
 * `reachedMoment`, `goOn`, `outcome`. `runWithFileSizeLimit` stands apart: it runs a callback
 * under a file size limit and brings its text back through a pipe.
 */
#include "tests/support/write_child.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {
namespace {

// Sets the descriptor to -1, so that a second call, such as the destructor's after `goOn`, does
// not close a number that may by then belong to another file.
void closeIfOpen(int& fd) {
    if (fd >= 0) {
        ::close(fd);
        fd = -1;
    }
}

// The child's part: stops its first write at `moment`, saves, and ends with the save's result.
[[noreturn]] void runChild(platform::WriteMoment moment, WriteChild::AtMoment what, int reached, int goOn,
                           const std::function<bool()>& save) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL); // never outlives the test
    bool stopped = false;
    const platform::WriteMomentHook hook([&](platform::WriteMoment now) {
        if (now != moment || stopped) {
            return;
        }
        // Set before the wait, so that later writes in the same save pass the moment without
        // stopping.
        stopped = true;
        if (what == WriteChild::AtMoment::End) {
            ::kill(::getpid(), SIGKILL);
        }
        char signal = 'x';
        // The wait starts only if the byte got through. The read then returns 0 as soon as the
        // parent closes its end.
        if (::write(reached, &signal, 1) == 1) {
            [[maybe_unused]] const ssize_t n = ::read(goOn, &signal, 1);
        }
    });
    ::_exit(save() ? 0 : 1);
}

} // namespace

WriteChild::WriteChild(platform::WriteMoment moment, AtMoment what, const std::function<bool()>& save) {
    int reached[2] = {-1, -1};
    int goOn[2] = {-1, -1};
    if (::pipe2(reached, O_CLOEXEC) != 0 || ::pipe2(goOn, O_CLOEXEC) != 0) {
        throw std::runtime_error("cannot create a pipe");
    }
    pid_ = ::fork();
    if (pid_ < 0) {
        throw std::runtime_error("cannot start a child process");
    }
    // Each side closes the ends it does not use, because a pipe reports its end only when no write
    // end is left open. A child keeping `goOn[1]` would wait on itself, and a parent keeping
    // `reached[1]` would wait on a child that has ended.
    if (pid_ == 0) {
        ::close(reached[0]);
        ::close(goOn[1]);
        runChild(moment, what, reached[1], goOn[0], save);
    }
    ::close(reached[1]);
    ::close(goOn[0]);
    reached_ = reached[0];
    goOn_ = goOn[1];
}

// Kills and reaps a child that `outcome` has not collected, even one still waiting at its moment.
WriteChild::~WriteChild() {
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    closeIfOpen(reached_);
    closeIfOpen(goOn_);
}

bool WriteChild::reachedMoment() {
    char signal = 0;
    ssize_t n = 0;
    do {
        n = ::read(reached_, &signal, 1);
    } while (n < 0 && errno == EINTR);
    return n == 1; // end of the pipe: the child has ended
}

void WriteChild::goOn() {
    closeIfOpen(goOn_); // the child's read ends
}

// Blocks until the child ends, so a child halted at its moment needs `goOn` first.
WriteChild::Outcome WriteChild::outcome() {
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    // The child is reaped and its number may be given out again; the destructor must not kill by
    // it.
    pid_ = -1;
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) {
        return Outcome::EndedAtMoment;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? Outcome::Saved : Outcome::SaveFailed;
}

LimitedChild runWithFileSizeLimit(std::size_t limit, const std::function<std::string()>& act) {
    int returned[2] = {-1, -1};
    if (::pipe2(returned, O_CLOEXEC) != 0) {
        throw std::runtime_error("cannot create a pipe");
    }
    const pid_t pid = ::fork();
    if (pid < 0) {
        throw std::runtime_error("cannot start a child process");
    }
    if (pid == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        ::close(returned[0]);
        platform::ignoreFileSizeLimitSignal();
        // The limit applies to files, not to pipes, so a text longer than `limit` still reaches
        // the parent.
        const rlimit fileSize{static_cast<rlim_t>(limit), static_cast<rlim_t>(limit)};
        if (::setrlimit(RLIMIT_FSIZE, &fileSize) != 0) {
            ::_exit(2);
        }
        const std::string text = act();
        std::size_t done = 0;
        // A pipe may take only part of the text at once; `done` marks where the next write starts.
        while (done < text.size()) {
            const ssize_t n = ::write(returned[1], text.data() + done, text.size() - done);
            if (n <= 0) {
                ::_exit(3);
            }
            done += static_cast<std::size_t>(n);
        }
        ::_exit(0);
    }
    ::close(returned[1]);
    std::string text;
    char buffer[4096];
    // Reads to the end before waiting for the child: a text larger than the pipe holds would
    // otherwise block the child's write, and neither process would go on.
    for (;;) {
        const ssize_t n = ::read(returned[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(returned[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // The text is handed over only after exit status 0; after a signal only its number is set.
    LimitedChild child;
    if (WIFSIGNALED(status)) {
        child.signal = WTERMSIG(status);
    } else if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        child.returned = text;
    }
    return child;
}

} // namespace testing_support
