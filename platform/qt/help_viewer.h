#pragma once

#include "platform/core/services.h"

#include <QPointer>
#include <QTextBrowser>

#include <string>

class QWidget;

namespace platform {

// The help of a program: "<name>.html" beside the program, shown at a topic (an anchor of the
// page) in a window of its own that stays open beside the program.
class HelpViewer {
public:
    // `caption` heads the message shown when the help file is missing.
    HelpViewer(Services& services, std::string caption);
    ~HelpViewer();
    HelpViewer(const HelpViewer&) = delete;
    HelpViewer& operator=(const HelpViewer&) = delete;

    // Shows the help file `name` (without ".html", a plain file name) at `topic` (empty: the top).
    // A missing file or a name that is not a plain file name gets a message; the answer is false.
    bool show(const std::string& name, const std::string& topic);

    // Whether Esc closes the help window, as it closes a program's other secondary windows. Off
    // until set; set it before the window is first shown.
    void setClosesOnEscape(bool on) { closesOnEscape_ = on; }

    // The help window and its browser once shown; null before.
    QWidget* window() const;
    QTextBrowser* browser() const { return browser_.data(); }

private:
    Services& services_;
    std::string caption_;
    QPointer<QTextBrowser> browser_;
    bool closesOnEscape_ = false;
};

} // namespace platform
