#pragma once

#include <memory>

class QTranslator;

namespace platform {

// The class library's own texts (file dialogs, standard buttons) in German while an instance
// lives, when the translation is installed on the system. Needs the application object.
class GermanLibraryTexts {
public:
    GermanLibraryTexts();
    ~GermanLibraryTexts();
    GermanLibraryTexts(const GermanLibraryTexts&) = delete;
    GermanLibraryTexts& operator=(const GermanLibraryTexts&) = delete;

    bool loaded() const { return translator_ != nullptr; }

private:
    std::unique_ptr<QTranslator> translator_;
};

} // namespace platform
