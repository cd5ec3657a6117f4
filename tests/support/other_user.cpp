/*
 * Forks a child that changes its identity, runs the callback and answers through its exit status
 * alone, so the test process keeps its own user.
 */
#include "tests/support/other_user.h"

#include <cerrno>
#include <csignal>
#include <grp.h>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {
namespace {

// Must differ from 0 and 1, the statuses that carry the result of `act`.
constexpr int kCannotBecomeUser = 77;

} // namespace

bool becomeUser(uid_t uid, gid_t gid, const std::vector<gid_t>& groups) {
    // Groups and gid go first: once setuid has given up root, the process may no longer change
    // them.
    return ::setgroups(groups.size(), groups.data()) == 0 && ::setgid(gid) == 0 && ::setuid(uid) == 0 &&
           ::geteuid() == uid;
}

std::optional<bool> runAsUser(uid_t uid, gid_t gid, const std::vector<gid_t>& groups,
                              const std::function<bool()>& act) {
    const pid_t child = ::fork();
    if (child < 0) {
        throw std::runtime_error("cannot start a child process");
    }
    if (child == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL); // never outlives the test
        if (!becomeUser(uid, gid, groups)) {
            ::_exit(kCannotBecomeUser);
        }
        ::_exit(act() ? 0 : 1);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == kCannotBecomeUser) {
        return std::nullopt;
    }
    // A child ended by a signal counts as false.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace testing_support
