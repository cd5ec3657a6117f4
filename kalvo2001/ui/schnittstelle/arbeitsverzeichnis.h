#pragma once

#include <filesystem>

namespace kalvo {

// Makes a directory current for its lifetime and the previous one current again on every path.
class Arbeitsverzeichnis {
public:
    explicit Arbeitsverzeichnis(const std::filesystem::path& verzeichnis);
    ~Arbeitsverzeichnis();
    Arbeitsverzeichnis(const Arbeitsverzeichnis&) = delete;
    Arbeitsverzeichnis& operator=(const Arbeitsverzeichnis&) = delete;

private:
    std::filesystem::path vorher_;
};

} // namespace kalvo
