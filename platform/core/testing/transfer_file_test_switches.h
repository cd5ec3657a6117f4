#pragma once

#include <functional>

// Switches of the claim of "pit.vox" for tests, each set while an instance lives.
namespace platform {

// Between its two looks at a file that may be a leftover, a claim or the clean-up at the start calls
// `meanwhile` instead of pausing: the test may let the file go, or lock it, as another run would.
class BetweenLeftoverLooks {
public:
    explicit BetweenLeftoverLooks(std::function<void()> meanwhile);
    ~BetweenLeftoverLooks();
    BetweenLeftoverLooks(const BetweenLeftoverLooks&) = delete;
    BetweenLeftoverLooks& operator=(const BetweenLeftoverLooks&) = delete;

private:
    std::function<void()> previous_;
};

} // namespace platform
