#pragma once

#include <array>
#include <string>

namespace quastor {

class FileReader;
class TextDatei;

// The ten integer options of the open project.
struct Option {
    enum Index {
        FarbigDrucken = 0,      // "bFarbigDrucken" in the project file
        EingabeUeberwachen = 1, // per-key input checking
        LeereFelder = 2,        // empty fields shown coloured
        StiftVersatz = 3,       // pen offset of the drawing primitives
        GruppenMaske = 4,
        VTextCorrect = 5,
        PixelPerCM = 6,
        DruckUmschaltung = 7,
        Duplex = 8,
        AutoBerechnen = 9,
    };

    std::array<int, 10> Wert{0, 1, 0, 0, 1, 1, 0, 0, 0, 0};

    int operator[](Index i) const { return Wert[i]; }
    int& operator[](Index i) { return Wert[i]; }

    // The "[Optionen]" block.
    void Schreibe(std::string& ausgabe) const;
    void Lese(FileReader& leser, TextDatei& datei);
};

} // namespace quastor
