#include "world/settings_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>

namespace {

// -1 once the file has run out.
int readField(std::FILE* in)
{
    const int byte = std::fgetc(in);
    return byte == EOF ? -1 : byte;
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

// Writes the bytes to a new file and forces them to the disk before it is
// closed, so that a rename afterwards can only ever expose the whole file.
bool writeDurably(const std::filesystem::path& file, const uint8_t* bytes, size_t length)
{
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (fd < 0) {
        return false;
    }
    const bool written = writeAll(fd, bytes, length) && ::fsync(fd) == 0;
    return ::close(fd) == 0 && written;
}

}  // namespace

bool readSettings(const std::filesystem::path& file, Settings& settings)
{
    std::FILE* in = std::fopen(file.c_str(), "rb");
    if (in == nullptr) {
        return false;
    }
    Settings read;
    read.volume = readField(in);
    read.soundOff = readField(in);
    read.savedStage = readField(in);
    // A file that opens but cannot be read (a folder, say) is as good as absent.
    const bool readable = std::ferror(in) == 0;
    std::fclose(in);
    if (readable) {
        settings = read;
    }
    return readable;
}

bool writeSettings(const std::filesystem::path& file, const Settings& settings)
{
    const std::array<uint8_t, 3> bytes = {
        static_cast<uint8_t>(settings.volume),
        static_cast<uint8_t>(settings.soundOff),
        static_cast<uint8_t>(settings.savedStage),
    };
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    if (writeDurably(temporary, bytes.data(), bytes.size()) && std::rename(temporary.c_str(), file.c_str()) == 0) {
        return true;
    }
    std::remove(temporary.c_str());
    return false;
}
