#pragma once

#include <string>
#include <string_view>

namespace kalvo {

// Format of a field whose component has not been registered yet, and of a check box.
inline constexpr int kFormatUnbekannt = -1;
inline constexpr int kFormatCheckbox = 99999;

// A content as a project file gives it back: a line break becomes a blank (a content never splits
// its line) and blanks and control characters at either end are dropped. The project keeps every
// content in this form, so that a saved declaration reads back exactly as it was.
std::string FeldInhaltWieInDatei(std::string_view inhalt);

// One field of a page: id, content and the edit format of its component.
class Feld {
public:
    Feld(std::string id, int format, std::string inhalt)
        : id_(std::move(id)), inhalt_(std::move(inhalt)), format_(format) {}

    const std::string& GetId() const { return id_; }
    const std::string& GetInhalt() const { return inhalt_; }
    void SetInhalt(std::string inhalt) { inhalt_ = std::move(inhalt); }
    int GetFormat() const { return format_; }
    void SetFormat(int format) { format_ = format; }

private:
    std::string id_;
    std::string inhalt_;
    int format_;
};

} // namespace kalvo
