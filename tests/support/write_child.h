#pragma once

#include "platform/core/testing/safe_file_test_switches.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>

namespace testing_support {

// Every moment of a safe write, with its name for a test's trace.
struct NamedWriteMoment {
    platform::WriteMoment moment;
    const char* name;
};
inline constexpr NamedWriteMoment kWriteMoments[] = {
    {platform::WriteMoment::TemporaryCreated, "temporary file created"},
    {platform::WriteMoment::HalfWritten, "half written"},
    {platform::WriteMoment::Flushed, "flushed"},
    {platform::WriteMoment::Named, "named beside the target"},
    {platform::WriteMoment::BeforeRename, "just before the rename"},
    {platform::WriteMoment::AfterRename, "just after the rename"}};

// A child process that runs `save` and is stopped at one moment of its (first) safe write: there
// it either ends as a kill or a crash would end it, or it waits until the test lets it go on.
// Nothing depends on timing: the test learns through a pipe that the child has reached the moment.
class WriteChild {
public:
    enum class AtMoment { End, Wait };
    enum class Outcome { EndedAtMoment, Saved, SaveFailed };

    WriteChild(platform::WriteMoment moment, AtMoment what, const std::function<bool()>& save);
    ~WriteChild(); // ends and reaps a child that still runs
    WriteChild(const WriteChild&) = delete;
    WriteChild& operator=(const WriteChild&) = delete;

    // Blocks until a waiting child has reached its moment; false when it ended without reaching it.
    bool reachedMoment();
    // Lets a waiting child go on.
    void goOn();
    // Blocks until the child has ended.
    Outcome outcome();

private:
    pid_t pid_ = -1;
    int reached_ = -1; // read end: one byte when the child waits at its moment
    int goOn_ = -1;    // write end: one byte lets it go on
};

// Runs `act` in a child process whose files may grow to `limit` bytes at most (RLIMIT_FSIZE, as
// `ulimit -f` sets it), once the child has let writes beyond the limit fail as both programs do
// when they start (`platform::ignoreFileSizeLimitSignal`). What `act` returned, or, when the child
// was ended by a signal, nothing and the signal.
struct LimitedChild {
    std::optional<std::string> returned;
    int signal = 0;
};
LimitedChild runWithFileSizeLimit(std::size_t limit, const std::function<std::string()>& act);

} // namespace testing_support
