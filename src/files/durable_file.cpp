#include "files/durable_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

namespace fs = std::filesystem;

// As many links as the system itself follows before it calls it a loop.
constexpr int kMostLinks = 40;

std::string failure(const fs::path& file, int error) { return file.string() + ": " + std::strerror(error); }

bool writeAll(int fd, const uint8_t* bytes, size_t length)
{
    while (length > 0) {
        const ssize_t written = ::write(fd, bytes, length);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes += written;
        length -= static_cast<size_t>(written);
    }
    return true;
}

// The file a chain of links ends at, or the path itself when it is no link.
std::optional<fs::path> linkTarget(fs::path file, std::string& problem)
{
    for (int hop = 0; hop < kMostLinks; ++hop) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(file, error))) {
            return file;
        }
        const fs::path target = fs::read_symlink(file, error);
        if (error) {
            problem = failure(file, error.value());
            return std::nullopt;
        }
        file = target.is_absolute() ? target : file.parent_path() / target;
    }
    problem = failure(file, ELOOP);
    return std::nullopt;
}

// The permissions a file made by an ordinary open would get.
mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Opens FILE.tmp for writing, or, when something else stands there, a
// unique temporary beside it; fills in the temporary's name.
int openTemporary(const fs::path& file, std::string& temporary)
{
    temporary = file.string() + ".tmp";
    struct stat status {};
    const bool inTheWay = ::lstat(temporary.c_str(), &status) == 0 && !S_ISREG(status.st_mode);
    if (!inTheWay) {
        // No link is followed and no pipe waited on, should one appear meanwhile.
        const int fd =
            ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
        if (fd >= 0 && ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
            return fd;
        }
        if (fd >= 0) {
            ::close(fd);
        } else if (errno != ELOOP && errno != ENXIO) {
            return -1;
        }
    }
    temporary = file.string() + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd >= 0 && ::fchmod(fd, newFileMode()) != 0) {
        ::close(fd);
        ::unlink(temporary.c_str());
        return -1;
    }
    return fd;
}

// Writes the bytes to a temporary and forces them to the disk before it is
// closed, so that the rename afterwards can only ever expose the whole file.
// The temporary is removed again on failure.
std::optional<std::string> writeTemporary(const fs::path& file, const uint8_t* bytes, size_t length,
                                          std::string& temporary)
{
    const int fd = openTemporary(file, temporary);
    if (fd < 0) {
        return failure(temporary, errno);
    }
    int error = 0;
    if (!writeAll(fd, bytes, length) || ::fsync(fd) != 0) {
        error = errno;
    }
    if (::close(fd) != 0 && error == 0) {
        error = errno;
    }
    if (error != 0) {
        ::unlink(temporary.c_str());
        return failure(temporary, error);
    }
    return std::nullopt;
}

// Makes a rename in the folder last through a crash. A file system that
// cannot sync a folder (EINVAL) keeps its renames its own way.
std::optional<std::string> syncFolder(const fs::path& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return failure(folder, errno);
    }
    const int error = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    if (error != 0 && error != EINVAL) {
        return failure(folder, error);
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> replaceFileDurably(const fs::path& file, const uint8_t* bytes, size_t length)
{
    std::string problem;
    const std::optional<fs::path> target = linkTarget(file, problem);
    if (!target) {
        return problem;
    }
    std::string temporary;
    if (std::optional<std::string> failed = writeTemporary(*target, bytes, length, temporary)) {
        return failed;
    }
    if (std::rename(temporary.c_str(), target->c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return failure(*target, error);
    }
    const fs::path folder = target->parent_path();
    return syncFolder(folder.empty() ? "." : folder);
}
