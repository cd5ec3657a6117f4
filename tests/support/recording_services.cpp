/*
 * Stands in for the message boxes and cursor of the program: a box is recorded, shown to the hook
 * and then answered at once.
 */
#include "tests/support/recording_services.h"

#include <algorithm>

namespace testing_support {

platform::Answer RecordingServices::messageBox(const std::string& text, const std::string& caption,
                                               platform::Buttons buttons, platform::Icon icon,
                                               std::optional<platform::Answer> defaultAnswer) {
    messages.push_back({text, caption, buttons, icon, defaultAnswer});
    if (whileShown) {
        // A nested message can make `messages` grow and move its elements, so the hook gets a copy
        // instead of a reference into the vector.
        const Message shown = messages.back(); // the hook may show messages of its own
        whileShown(shown);
    }
    // Looked at after the hook, which can thus still queue the answer to this very box.
    if (!answers.empty()) {
        const auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
    switch (buttons) {
    case platform::Buttons::YesNo:
    case platform::Buttons::YesNoCancel:
        return platform::Answer::Yes;
    default:
        return platform::Answer::Ok;
    }
}

void RecordingServices::pushWaitCursor() {
    ++cursorDepth;
    // Keeps the peak, which `popCursor` does not lower.
    maxCursorDepth = std::max(maxCursorDepth, cursorDepth);
}

std::vector<std::string> RecordingServices::texts() const {
    std::vector<std::string> result;
    for (const auto& m : messages) {
        result.push_back(m.text);
    }
    return result;
}

} // namespace testing_support
