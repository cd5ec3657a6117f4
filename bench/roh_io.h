#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// The yardsticks of the file benchmarks: the least a program must do to read or durably replace a
// file of the same bytes, and a scratch folder for the files the benchmarks write.
namespace bench {

// The whole file with one read after its size is known.
std::string RohLesen(const std::filesystem::path& pfad);

// Writes a temporary file beside the target, flushes it to disk and renames it over the target.
void RohSchreiben(const std::filesystem::path& pfad, std::string_view bytes);

// A fresh folder for the benchmark files, removed when the process ends.
const std::filesystem::path& ArbeitsOrdner();

} // namespace bench
