#include "world/settings_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "files/regular_file.h"

namespace {

constexpr size_t kSettingsLength = 3;

// The byte at offset as 0..255, or -1 past the end of the file.
int field(const std::string& bytes, size_t offset)
{
    return offset < bytes.size() ? static_cast<uint8_t>(bytes[offset]) : -1;
}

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

std::string failure(const std::filesystem::path& file, int error)
{
    return file.string() + ": " + std::strerror(error);
}

// Something that is not a file, in the temporary's place, is not the game's
// to delete: a folder of that name may hold the player's things.
std::string inTheWay(const std::filesystem::path& temporary)
{
    return temporary.string() + " is in the way and is not a file; it is left as it is";
}

// Writes the bytes to the temporary and forces them to the disk before it is
// closed, so that a rename afterwards can only ever expose the whole file.
// The temporary is removed again on failure, once it is known to be a file
// of ours.
std::optional<std::string> writeDurably(const std::filesystem::path& temporary, const uint8_t* bytes, size_t length)
{
    struct stat status {};
    if (::lstat(temporary.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
        return inTheWay(temporary);
    }
    // No link is followed and no pipe waited on, should one appear meanwhile.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) {
        return failure(temporary, errno);
    }
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return inTheWay(temporary);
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
std::optional<std::string> syncFolder(const std::filesystem::path& folder)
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

bool readSettings(const std::filesystem::path& file, Settings& settings)
{
    // A file that cannot be read (a folder or a pipe, say) is as good as absent.
    const FileRead read = readRegularFile(file, kSettingsLength);
    if (!read.bytes) {
        return false;
    }
    settings = {field(*read.bytes, 0), field(*read.bytes, 1), field(*read.bytes, 2)};
    return true;
}

bool writeSettings(const std::filesystem::path& file, const Settings& settings, std::string* problem)
{
    const std::array<uint8_t, 3> bytes = {
        static_cast<uint8_t>(settings.volume),
        static_cast<uint8_t>(settings.soundOff),
        static_cast<uint8_t>(settings.savedStage),
    };
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    std::optional<std::string> failed = writeDurably(temporary, bytes.data(), bytes.size());
    if (!failed && std::rename(temporary.c_str(), file.c_str()) != 0) {
        failed = failure(file, errno);
        ::unlink(temporary.c_str());
    }
    if (!failed) {
        const std::filesystem::path folder = file.parent_path();
        failed = syncFolder(folder.empty() ? "." : folder);
    }
    if (failed && problem != nullptr) {
        *problem = *failed;
    }
    return !failed;
}
