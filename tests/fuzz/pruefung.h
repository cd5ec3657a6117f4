#pragma once

#include "platform/core/file_read.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

// What the fuzz targets share: a failed check ends the run like a crash, so that libFuzzer keeps
// the input, a scratch folder for the targets that must write files, and the input as a file read.
namespace fuzz {

[[noreturn]] inline void Fehlschlag(const char* bedingung, const char* datei, int zeile) {
    std::fprintf(stderr, "Pruefung fehlgeschlagen: %s (%s:%d)\n", bedingung, datei, zeile);
    std::abort();
}

// A scratch folder, made once per run: the one scripts/fuzz.sh names (and removes afterwards) in
// KALVENTORIANUM_FUZZ_ORDNER, otherwise a new one in memory where there is such a place (writes
// there cost no disk).
inline const std::filesystem::path& Arbeitsordner() {
    static const std::filesystem::path ordner = [] {
        if (const char* vorgegeben = std::getenv("KALVENTORIANUM_FUZZ_ORDNER"); vorgegeben && *vorgegeben) {
            std::filesystem::create_directories(vorgegeben);
            return std::filesystem::path(vorgegeben);
        }
        std::error_code fehler;
        std::filesystem::path basis = "/dev/shm";
        if (!std::filesystem::is_directory(basis, fehler)) {
            basis = std::filesystem::temp_directory_path();
        }
        std::string muster = (basis / "kalventorianum-fuzz-XXXXXX").string();
        if (::mkdtemp(muster.data()) == nullptr) {
            Fehlschlag("mkdtemp", __FILE__, __LINE__);
        }
        return std::filesystem::path(muster);
    }();
    return ordner;
}

// The bytes as the readers get a file read from disk (`platform::readWholeFileWithStamp`).
inline platform::FileContent AlsDatei(std::string bytes) {
    platform::FileContent datei;
    datei.bytes = std::move(bytes);
    return datei;
}

} // namespace fuzz

#define PRUEFE(bedingung)                                                                                    \
    do {                                                                                                     \
        if (!(bedingung)) {                                                                                  \
            ::fuzz::Fehlschlag(#bedingung, __FILE__, __LINE__);                                              \
        }                                                                                                    \
    } while (false)
