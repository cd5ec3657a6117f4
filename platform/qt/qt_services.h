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

    // The window that owns the message boxes (none: the boxes stand alone).
    void setOwner(QWidget* owner) { owner_ = owner; }
    // Whether a box raised while a modal dialog is open belongs to that dialog, so that it shows
    // above it, in place of the owner. Off until set.
    void setDialogsOwnBoxes(bool on) { dialogsOwnBoxes_ = on; }

    Answer messageBox(const std::string& text, const std::string& caption, Buttons buttons = Buttons::Ok,
                      Icon icon = Icon::None) override;
    void beep() override;
    void pushWaitCursor() override;
    // Restores the cursor shown before the last push; a pop without a push does nothing.
    void popCursor() override;

    int cursorDepth() const { return cursorDepth_; }

private:
    // The parent of the next box.
    QWidget* boxParent() const;

    QPointer<QWidget> owner_;
    bool dialogsOwnBoxes_ = false;
    int cursorDepth_ = 0;
};

} // namespace platform
