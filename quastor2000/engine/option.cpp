#include "quastor2000/engine/option.h"

#include "quastor2000/engine/file_reader.h"

namespace quastor {

void Option::Schreibe(std::string& ausgabe) const {
    ausgabe += "[Optionen]\nbFarbigDrucken=" + std::to_string(Wert[FarbigDrucken]) + "\n[Ende Optionen]\n";
}

void Option::Lese(FileReader& leser, TextDatei& datei) {
    leser.SucheZeile("[Optionen]", datei);
    leser.LeseEineInteger("bFarbigDrucken=", Wert[FarbigDrucken], datei);
    leser.SucheZeile("[Ende Optionen]", datei);
}

} // namespace quastor
