#include "platform/core/safe_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

WriteStep injectedFailure = WriteStep::None;

WriteResult failure(WriteStep step, const std::string& what, int error) {
    return {step, what + ": " + std::strerror(error)};
}

bool writeAll(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

void syncDirectory(const std::filesystem::path& dir) {
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

InjectedWriteFailure::InjectedWriteFailure(WriteStep step) : previous_(injectedFailure) {
    injectedFailure = step;
}

InjectedWriteFailure::~InjectedWriteFailure() {
    injectedFailure = previous_;
}

WriteResult writeFileSafely(const std::filesystem::path& target, std::string_view bytes) {
    const std::filesystem::path dir = target.parent_path();
    std::string pattern = (dir / ("." + target.filename().string() + ".XXXXXX")).string();
    if (injectedFailure == WriteStep::Open) {
        return failure(WriteStep::Open, "Die Datei " + target.string() + " kann nicht angelegt werden",
                       EACCES);
    }
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) {
        return failure(WriteStep::Open, "Die Datei " + target.string() + " kann nicht angelegt werden",
                       errno);
    }
    ::fchmod(fd, S_IRUSR | S_IWUSR);
    const std::filesystem::path temporary = pattern;
    auto abandon = [&](WriteStep step, const std::string& what, int error) {
        ::close(fd);
        ::unlink(temporary.c_str());
        return failure(step, what, error);
    };
    if (injectedFailure == WriteStep::Write || !writeAll(fd, bytes)) {
        return abandon(WriteStep::Write, "Die Datei " + target.string() + " kann nicht geschrieben werden",
                       injectedFailure == WriteStep::Write ? ENOSPC : errno);
    }
    if (injectedFailure == WriteStep::Flush || ::fsync(fd) != 0) {
        return abandon(WriteStep::Flush, "Die Datei " + target.string() + " kann nicht gesichert werden",
                       injectedFailure == WriteStep::Flush ? EIO : errno);
    }
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return failure(WriteStep::Flush, "Die Datei " + target.string() + " kann nicht gesichert werden",
                       error);
    }
    if (injectedFailure == WriteStep::Rename || ::rename(temporary.c_str(), target.c_str()) != 0) {
        const int error = injectedFailure == WriteStep::Rename ? EXDEV : errno;
        ::unlink(temporary.c_str());
        return failure(WriteStep::Rename, "Die Datei " + target.string() + " kann nicht ersetzt werden",
                       error);
    }
    syncDirectory(dir);
    return {};
}

std::optional<std::string> readWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        return std::nullopt;
    }
    return bytes;
}

} // namespace platform
