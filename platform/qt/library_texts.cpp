/*
 * Installs Qt's German translation for the lifetime of one object, and changes nothing when
 * loading or installing fails.
 */
#include "platform/qt/library_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace platform {

GermanLibraryTexts::GermanLibraryTexts() {
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(translator.get())) {
        // Installing does not pass ownership, so the translator is kept alive here.
        translator_ = std::move(translator);
    }
}

GermanLibraryTexts::~GermanLibraryTexts() {
    if (translator_) {
        QCoreApplication::removeTranslator(translator_.get());
    }
}

} // namespace platform
