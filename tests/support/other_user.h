#pragma once

#include <functional>
#include <optional>
#include <sys/types.h>
#include <vector>

namespace testing_support {

// The user (and the group) "nobody", under whom tests run what another user does.
inline constexpr uid_t kOtherUser = 65534;
inline constexpr gid_t kOtherUsersGroup = 65534;

// Makes the calling process the user `uid` with the group `gid` and the supplementary `groups`;
// false when it cannot (only root can). For a child process that is to stay that user.
bool becomeUser(uid_t uid, gid_t gid, const std::vector<gid_t>& groups);

// Runs `act` in a child process that is the user `uid` with the group `gid` and the
// supplementary `groups`, and gives its result; nothing when the child cannot become that user
// (only root can: a test then skips). `act` must not use GoogleTest's assertions: the test checks
// what the child left behind.
std::optional<bool> runAsUser(uid_t uid, gid_t gid, const std::vector<gid_t>& groups,
                              const std::function<bool()>& act);

} // namespace testing_support
