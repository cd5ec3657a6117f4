#include "platform/core/module_loader.h"

#include "platform/core/directories.h"
#include "platform/core/profile.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

// The header of the object this code is linked into: it tells the machine this build runs on.
extern "C" const ElfW(Ehdr) __ehdr_start;

namespace platform {
namespace {

// Closes a file descriptor when it goes.
class OpenFile {
public:
    explicit OpenFile(int fd) : fd_(fd) {}
    ~OpenFile() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

// Reads exactly `size` bytes at `offset`; false when the file holds fewer there.
bool readAt(int fd, void* into, std::size_t size, std::uint64_t offset) {
    auto* bytes = static_cast<char*>(into);
    while (size > 0) {
        const ssize_t got = ::pread(fd, bytes, size, static_cast<off_t>(offset));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            return false;
        }
        bytes += got;
        size -= static_cast<std::size_t>(got);
        offset += static_cast<std::uint64_t>(got);
    }
    return true;
}

// Whether the range of `length` bytes from `offset` lies inside a file of `fileSize` bytes.
bool insideFile(std::uint64_t offset, std::uint64_t length, std::uint64_t fileSize) {
    return offset <= fileSize && length <= fileSize - offset;
}

std::string bytes(std::uint64_t count) {
    return std::to_string(count) + (count == 1 ? " Byte" : " Bytes");
}

// Why the ELF header does not describe a shared library this process can load; nothing when it
// does.
std::optional<std::string> headerFault(const ElfW(Ehdr) & header) {
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0) {
        return "Die Datei ist keine Bibliothek (ihr fehlt die Kennung einer ELF-Datei).";
    }
    if (header.e_ident[EI_CLASS] != __ehdr_start.e_ident[EI_CLASS]) {
        return "Die Bibliothek ist für eine andere Wortbreite (32 oder 64 Bit) gebaut als dieses Programm.";
    }
    if (header.e_ident[EI_DATA] != __ehdr_start.e_ident[EI_DATA]) {
        return "Die Bibliothek ist für eine andere Byte-Reihenfolge gebaut als dieses Programm.";
    }
    if (header.e_ident[EI_VERSION] != EV_CURRENT || header.e_version != EV_CURRENT) {
        return "Die Bibliothek hat eine unbekannte ELF-Version.";
    }
    if (header.e_machine != __ehdr_start.e_machine) {
        return "Die Bibliothek ist für einen anderen Prozessor gebaut als dieses Programm.";
    }
    if (header.e_type != ET_DYN) {
        return "Die Datei ist keine gemeinsam genutzte Bibliothek (ELF-Typ " + std::to_string(header.e_type) +
               ").";
    }
    if (header.e_ehsize < sizeof(ElfW(Ehdr)) || header.e_phentsize != sizeof(ElfW(Phdr))) {
        return "Der Kopf der Bibliothek hat eine falsche Größe.";
    }
    if (header.e_phnum == 0) {
        return "Die Bibliothek hat keine Programmköpfe.";
    }
    return std::nullopt;
}

// The number of program headers: beyond 0xfffe it stands in the first section header.
std::optional<std::uint64_t> programHeaderCount(int fd, const ElfW(Ehdr) & header, std::uint64_t fileSize) {
    if (header.e_phnum != PN_XNUM) {
        return header.e_phnum;
    }
    ElfW(Shdr) first{};
    if (header.e_shentsize != sizeof first || !insideFile(header.e_shoff, sizeof first, fileSize) ||
        !readAt(fd, &first, sizeof first, header.e_shoff)) {
        return std::nullopt;
    }
    return first.sh_info;
}

// Why the file is not a whole shared library for this machine: its header, its program headers
// and every range of the file they name must lie inside it. The loader maps those ranges; one
// beyond the end of the file would end the process at its first touch. Nothing when it is whole.
std::optional<std::string> libraryFault(int fd, std::uint64_t fileSize) {
    if (fileSize == 0) {
        return "Die Datei ist leer (0 Bytes).";
    }
    ElfW(Ehdr) header{};
    if (fileSize < sizeof header || !readAt(fd, &header, sizeof header, 0)) {
        return "Die Datei ist mit " + bytes(fileSize) + " kürzer als der Kopf einer Bibliothek.";
    }
    if (auto fault = headerFault(header)) {
        return fault;
    }
    const std::optional<std::uint64_t> count = programHeaderCount(fd, header, fileSize);
    if (!count || *count == 0 || !insideFile(header.e_phoff, *count * sizeof(ElfW(Phdr)), fileSize)) {
        return "Die Datei ist abgeschnitten: mit " + bytes(fileSize) +
               " endet sie vor den Programmköpfen, die ihr Kopf nennt.";
    }
    std::vector<ElfW(Phdr)> programHeaders(*count);
    if (!readAt(fd, programHeaders.data(), programHeaders.size() * sizeof(ElfW(Phdr)), header.e_phoff)) {
        return "Die Programmköpfe der Bibliothek können nicht gelesen werden.";
    }
    for (const ElfW(Phdr) & part : programHeaders) {
        if (!insideFile(part.p_offset, part.p_filesz, fileSize)) {
            return "Die Datei ist abgeschnitten: mit " + bytes(fileSize) +
                   " endet sie vor den Teilen, die ihre Programmköpfe nennen.";
        }
    }
    return std::nullopt;
}

ModuleLoad failed(ModuleFailure failure, std::string error) {
    ModuleLoad result;
    result.failure = failure;
    result.error = std::move(error);
    return result;
}

ModuleLoad damaged(const std::filesystem::path& path, const std::string& reason) {
    return failed(ModuleFailure::Damaged, path.string() + ": " + reason);
}

// Looks at the file before the loader maps it: nothing when it is a whole library for this machine.
std::optional<ModuleLoad> refuseUnlessWhole(const std::filesystem::path& path) {
    const OpenFile file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (file.fd() < 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            return failed(ModuleFailure::Missing, "Das Modul " + path.string() + " wurde nicht gefunden.");
        }
        return damaged(path, std::string("Die Datei kann nicht gelesen werden: ") + std::strerror(errno));
    }
    struct stat st {};
    if (::fstat(file.fd(), &st) != 0) {
        return damaged(path, std::string("Die Datei kann nicht gelesen werden: ") + std::strerror(errno));
    }
    if (!S_ISREG(st.st_mode)) {
        return damaged(path, "An ihrer Stelle steht keine gewöhnliche Datei.");
    }
    if (const auto fault = libraryFault(file.fd(), static_cast<std::uint64_t>(st.st_size))) {
        return damaged(path, *fault);
    }
    return std::nullopt;
}

} // namespace

std::string moduleFileName(std::string_view name) {
    return "lib" + std::string(name) + ".so";
}

Module::Module(void* handle, std::filesystem::path path) : handle_(handle), path_(std::move(path)) {}

Module::~Module() {
    dlclose(handle_);
}

void* Module::entryPoint(const char* name) const {
    if (name == nullptr) {
        return nullptr;
    }
    return dlsym(handle_, name);
}

ModuleLoad ModuleLoad::open(const std::filesystem::path& path) {
    if (!path.is_absolute()) {
        return failed(ModuleFailure::Refused,
                      "Das Modul " + path.string() + " wird nur mit vollständigem Pfad geladen.");
    }
    if (std::optional<ModuleLoad> refused = refuseUnlessWhole(path)) {
        return std::move(*refused);
    }
    dlerror();
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* reason = dlerror();
        // The loader names the file in its reason.
        return failed(ModuleFailure::Damaged, reason != nullptr
                                                  ? std::string(reason)
                                                  : path.string() + ": Der Lader nennt keinen Grund.");
    }
    ModuleLoad result;
    result.module.reset(new Module(handle, path));
    return result;
}

ModuleLoad loadModule(std::string_view name, const std::filesystem::path& directory) {
    if (name.empty() || name.find('/') != std::string_view::npos || name.front() == '.') {
        return failed(ModuleFailure::Refused, "Ungültiger Modulname: " + std::string(name));
    }
    const std::filesystem::path folder = directory.empty() ? programDirectory() : directory;
    return ModuleLoad::open(std::filesystem::absolute(folder) / moduleFileName(name));
}

std::string supportHotline() {
    const std::optional<std::filesystem::path> dir = userDirectory();
    return dir ? getPrivateProfileString("Support", "Hotline", "", 256, *dir / "kalventorianum.ini")
               : std::string();
}

} // namespace platform
