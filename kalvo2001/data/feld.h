#pragma once

#include <string>
#include <string_view>

namespace kalvo {

// Format of a field whose component has not been registered yet, and of a check box.
inline constexpr int kFormatUnbekannt = -1;
inline constexpr int kFormatCheckbox = 99999;
// Format of a signed number field (the edit format of its component).
inline constexpr int kFormatMitVorzeichen = 2;

// A content as a project file gives it back: a line break becomes a blank (a content never splits
// its line) and blanks and control characters at either end are dropped. The project keeps every
// content in this form, so that a saved declaration reads back exactly as it was.
std::string FeldInhaltWieInDatei(std::string_view inhalt);

// The value a field of this format stands for with this content, as it stores it when it is left
// and as the checks and the outside library take it: a sign without digits ("-" or "+" alone) in
// a signed number field is no amount and stands for nothing.
std::string GespeicherterWert(int format, const std::string& inhalt);
// The same for the whole part of an amount pair beside its hundredths: a lone sign is the sign of
// the hundredths' amount while they hold digits, "-0" as the calculation writes it ("0" for a
// "+"); beside empty hundredths it stands for nothing.
std::string GanzerTeilDesPaares(int format, const std::string& ganz, const std::string& hundertstel);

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
