/*
 * Shows HTML help pages in a single text browser, created at the first successful request and
 * reused afterwards. A request vets the name, then the file on disk, and either failure ends in a
 * message box with the window left as it was. Only then is the page loaded, scrolled to its topic
 * and brought to the front.
 */
#include "platform/qt/help_viewer.h"

#include "platform/core/directories.h"
#include "platform/qt/screen_fit.h"

#include <QKeySequence>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>

#include <filesystem>

namespace platform {

namespace {

// With separators and dot names refused, the path built from the name stays directly in the
// program's directory: "a/b" fails, "a.b" passes.
bool IstDateiname(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

} // namespace

HelpViewer::HelpViewer(Services& services, std::string caption)
    : services_(services), caption_(std::move(caption)) {}

// The browser has no parent widget, so it is deleted here; the pointer is null if it was never
// made or is already gone.
HelpViewer::~HelpViewer() {
    delete browser_.data();
}

QWidget* HelpViewer::window() const {
    return browser_.data();
}

bool HelpViewer::show(const std::string& name, const std::string& topic) {
    if (!IstDateiname(name)) {
        services_.messageBox("Die Hilfe \"" + name + "\" gibt es nicht.", caption_, Buttons::Ok,
                             Icon::Warning);
        return false;
    }
    const std::filesystem::path datei = programDirectory() / (name + ".html");
    // Taking an error code keeps the check from throwing; a failed query counts as a missing file.
    std::error_code fehler;
    if (!std::filesystem::is_regular_file(datei, fehler)) {
        services_.messageBox("Die Hilfedatei \"" + datei.string() + "\" wurde nicht gefunden.", caption_,
                             Buttons::Ok, Icon::Warning);
        return false;
    }
    if (!browser_) {
        browser_ = new QTextBrowser;
        // Closing only hides the window, so the next call shows the same browser again.
        browser_->setAttribute(Qt::WA_DeleteOnClose, false);
        browser_->setOpenExternalLinks(false);
        browser_->resize(640, 520);
        keepOnScreen(*browser_);
        if (closesOnEscape_) {
            auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), browser_);
            QObject::connect(escape, &QShortcut::activated, browser_.data(), &QWidget::close);
        }
    }
    browser_->setWindowTitle(QString::fromStdString(caption_) + QStringLiteral(" - Hilfe"));
    QUrl ziel = QUrl::fromLocalFile(QString::fromStdString(datei.string()));
    if (!topic.empty()) {
        ziel.setFragment(QString::fromStdString(topic));
    }
    browser_->setSource(ziel);
    if (!topic.empty()) {
        browser_->scrollToAnchor(QString::fromStdString(topic));
    }
    browser_->show();
    browser_->raise();
    browser_->activateWindow();
    return true;
}

} // namespace platform
