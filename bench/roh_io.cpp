/*
 * Reads and replaces whole files through plain POSIX calls, with no stream buffering in between. A
 * failed open, create, write or replace ends in a `std::runtime_error` that names the step and the
 * path.
 */
#include "bench/roh_io.h"

#include "tests/support/temp_dir.h"

#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace bench {
namespace {

void Fehler(const std::string& was, const std::filesystem::path& pfad) {
    throw std::runtime_error(was + " " + pfad.string());
}

} // namespace

std::string RohLesen(const std::filesystem::path& pfad) {
    const int fd = ::open(pfad.c_str(), O_RDONLY);
    if (fd < 0) {
        Fehler("cannot open", pfad);
    }
    struct stat info {};
    ::fstat(fd, &info);
    std::string bytes(static_cast<std::size_t>(info.st_size), '\0');
    std::size_t gelesen = 0;
    // One `read` may deliver fewer bytes than asked for, so each pass continues at offset
    // `gelesen`; the final `resize` cuts the string to what arrived.
    while (gelesen < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + gelesen, bytes.size() - gelesen);
        if (n <= 0) {
            break;
        }
        gelesen += static_cast<std::size_t>(n);
    }
    ::close(fd);
    bytes.resize(gelesen);
    return bytes;
}

void RohSchreiben(const std::filesystem::path& pfad, std::string_view bytes) {
    // Same folder as the target, because `rename` cannot cross file systems.
    const std::filesystem::path neu = pfad.string() + ".roh";
    const int fd = ::open(neu.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) {
        Fehler("cannot create", neu);
    }
    std::size_t geschrieben = 0;
    while (geschrieben < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + geschrieben, bytes.size() - geschrieben);
        if (n <= 0) {
            Fehler("cannot write", neu);
        }
        geschrieben += static_cast<std::size_t>(n);
    }
    // The order matters: the bytes are flushed before the rename shows them under the target name,
    // and `||` skips the rename when flush or close fails.
    if (::fsync(fd) != 0 || ::close(fd) != 0 || ::rename(neu.c_str(), pfad.c_str()) != 0) {
        Fehler("cannot replace", pfad);
    }
}

const std::filesystem::path& ArbeitsOrdner() {
    static const testing_support::TempDir ordner;
    return ordner.path();
}

} // namespace bench
