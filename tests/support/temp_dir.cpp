/*
 * Gives tests a folder of their own on disk and helpers to fill, read and alter files in it.
 */
#include "tests/support/temp_dir.h"

#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace testing_support {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kalventorianum-test-XXXXXX").string();
    // mkdtemp replaces the six X in the string itself, so `pattern` holds the real name
    // afterwards.
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a temporary folder");
    }
    path_ = pattern;
}

TempDir::~TempDir() {
    // The overloads with an error code report failure without throwing, which a destructor must
    // not do.
    std::error_code error;
    // A test may have taken the owner's rights from the folder; without them its entries could not
    // be removed.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                 error);
    std::filesystem::remove_all(path_, error);
}

std::filesystem::path TempDir::write(std::string_view name, std::string_view bytes) const {
    const auto target = file(name);
    std::ofstream out(target, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return target;
}

// A file that cannot be opened gives an empty string, just like an empty file.
std::string readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void rewriteInPlace(const std::filesystem::path& path, std::string_view bytes) {
    struct stat before {};
    if (::stat(path.c_str(), &before) != 0) {
        throw std::runtime_error("no file to rewrite: " + path.string());
    }
    {
        // Opening for reading and writing keeps the old content: "XY" over "abcd" leaves "XYcd".
        // The block closes the stream before the time is set, since a later flush would set it
        // anew.
        std::fstream inPlace(path, std::ios::binary | std::ios::in | std::ios::out);
        inPlace.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    // The first entry leaves the access time alone; the second counts from the time read before
    // the write.
    const struct timespec later[2] = {{0, UTIME_OMIT}, {before.st_mtim.tv_sec + 5, before.st_mtim.tv_nsec}};
    if (::utimensat(AT_FDCWD, path.c_str(), later, 0) != 0) {
        throw std::runtime_error("cannot set the time of " + path.string());
    }
}

bool runningAsRoot() {
    return ::geteuid() == 0;
}

} // namespace testing_support
