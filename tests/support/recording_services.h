#pragma once

#include "platform/core/services.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

// Records every message, beep and cursor change; answers questions from a queue.
class RecordingServices : public platform::Services {
public:
    struct Message {
        std::string text;
        std::string caption;
        platform::Buttons buttons;
        platform::Icon icon;
        std::optional<platform::Answer> defaultAnswer; // the button Return presses; nothing: the first
    };

    platform::Answer messageBox(const std::string& text, const std::string& caption,
                                platform::Buttons buttons, platform::Icon icon,
                                std::optional<platform::Answer> defaultAnswer = std::nullopt) override;
    void beep() override { ++beeps; }
    void pushWaitCursor() override;
    void popCursor() override { --cursorDepth; }

    // Answers for the next questions; without one, a box answers with its first button.
    void queueAnswer(platform::Answer answer) { answers.push_back(answer); }
    std::vector<std::string> texts() const;

    std::vector<Message> messages;
    std::deque<platform::Answer> answers;
    // Runs for every message while it is shown, before it is answered.
    std::function<void(const Message&)> whileShown;
    int beeps = 0;
    int cursorDepth = 0;
    int maxCursorDepth = 0;
};

} // namespace testing_support
