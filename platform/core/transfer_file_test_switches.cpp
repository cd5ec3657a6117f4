#include "platform/core/testing/transfer_file_test_switches.h"
#include "platform/core/testing/transfer_file_seams.h"

#include <chrono>
#include <thread>
#include <utility>

namespace platform {
namespace {

// Long enough for a run that has just created its file to have locked it, short enough to pass
// unnoticed.
constexpr std::chrono::milliseconds kPauseBetweenLooks{5};

std::function<void()> betweenLooks;

} // namespace

void seams::betweenLeftoverLooks() {
    if (betweenLooks) {
        betweenLooks();
    } else {
        std::this_thread::sleep_for(kPauseBetweenLooks);
    }
}

BetweenLeftoverLooks::BetweenLeftoverLooks(std::function<void()> meanwhile)
    : previous_(std::move(betweenLooks)) {
    betweenLooks = std::move(meanwhile);
}

BetweenLeftoverLooks::~BetweenLeftoverLooks() {
    betweenLooks = std::move(previous_);
}

} // namespace platform
