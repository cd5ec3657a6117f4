#pragma once

#include <optional>
#include <string>

// What the program code needs of the desktop: message boxes, beeps and the wait cursor.
// The programs implement it with Qt; tests use a recording fake.
namespace platform {

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Icon { None, Information, Warning, Error, Question };
enum class Answer { Ok, Cancel, Yes, No };

class Services {
public:
    virtual ~Services() = default;
    // A modal message box; `defaultAnswer` is the button that Return presses (nothing: the first).
    virtual Answer messageBox(const std::string& text, const std::string& caption,
                              Buttons buttons = Buttons::Ok, Icon icon = Icon::None,
                              std::optional<Answer> defaultAnswer = std::nullopt) = 0;
    virtual void beep() = 0;
    virtual void pushWaitCursor() = 0;
    virtual void popCursor() = 0;
};

// Shows the wait cursor for its lifetime and restores the previous cursor on every path.
class WaitCursor {
public:
    explicit WaitCursor(Services& services);
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    Services& services_;
};

} // namespace platform
