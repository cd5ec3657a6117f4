/*
 * Writes and reads the project file's options block, which carries only the colour-print value;
 * neither method touches the other nine.
 */
#include "quastor2000/engine/option.h"

#include "platform/core/project_file_layout.h"
#include "quastor2000/engine/file_reader.h"

namespace quastor {

void Option::Schreibe(std::string& ausgabe) const {
    ausgabe += std::string(platform::kOptionsBlockLine) +
               "\nbFarbigDrucken=" + std::to_string(Wert[FarbigDrucken]) + "\n" +
               std::string(platform::kOptionsEndLine) + "\n";
}

// Reading moves forward through the file, so these steps must follow the order Schreibe writes.
void Option::Lese(FileReader& leser, TextDatei& datei) {
    leser.SucheZeile(std::string(platform::kOptionsBlockLine), datei);
    leser.LeseEineInteger("bFarbigDrucken=", Wert[FarbigDrucken], datei);
    leser.SucheZeile(std::string(platform::kOptionsEndLine), datei);
}

} // namespace quastor
