#pragma once

#include "platform/core/services.h"

#include <QPointer>
#include <QWidget>

namespace platform {

// The desktop services on Qt: modal message boxes owned by a window, the system beep and a stack
// of wait cursors over the whole application.
class QtServices : public Services {
public:
    explicit QtServices(QWidget* owner = nullptr) : owner_(owner) {}

    // The window that owns the message boxes (none: the boxes stand alone). While a modal dialog
    // is open, the boxes belong to it instead.
    void setOwner(QWidget* owner) { owner_ = owner; }
    QWidget* boxOwner() const;

    Answer messageBox(const std::string& text, const std::string& caption, Buttons buttons = Buttons::Ok,
                      Icon icon = Icon::None, std::optional<Answer> defaultAnswer = std::nullopt) override;
    void beep() override;
    void pushWaitCursor() override;
    // Restores the cursor shown before the last push; a pop without a push does nothing.
    void popCursor() override;

    int cursorDepth() const { return cursorDepth_; }

private:
    QPointer<QWidget> owner_;
    int cursorDepth_ = 0;
};

} // namespace platform
