#include "files/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor()
    {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return fd_; }

private:
    int fd_;
};

FileRead failure(std::string error) { return {std::nullopt, false, std::move(error)}; }

// Reads up to wanted bytes; false on a read error. The first read asks for
// the length the file was said to have and one byte more, which finds its
// end without a second buffer; later reads fill the room the string has
// before they ask for more.
bool readUpTo(int fd, size_t wanted, size_t statedLength, std::string& bytes)
{
    constexpr size_t kChunk = 1 << 16;
    bytes.reserve(std::min(wanted, statedLength + 1));
    while (bytes.size() < wanted) {
        const size_t start = bytes.size();
        const size_t room = bytes.capacity() - start;
        bytes.resize(start + std::min(room > 0 ? room : kChunk, wanted - start));
        const ssize_t got = ::read(fd, bytes.data() + start, bytes.size() - start);
        if (got < 0 && errno == EINTR) {
            bytes.resize(start);
            continue;
        }
        bytes.resize(start + static_cast<size_t>(got > 0 ? got : 0));
        if (got <= 0) {
            return got == 0;
        }
    }
    return true;
}

}  // namespace

FileRead readRegularFile(const std::filesystem::path& file, size_t limit)
{
    // Opening a pipe without O_NONBLOCK waits for a writer; with it, the
    // open returns at once and fstat tells what was opened.
    const FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) {
        return failure(std::strerror(errno));
    }
    struct stat status {};
    if (::fstat(fd.get(), &status) != 0) {
        return failure(std::strerror(errno));
    }
    if (S_ISDIR(status.st_mode)) {
        return failure(std::strerror(EISDIR));
    }
    if (!S_ISREG(status.st_mode)) {
        return failure("not a regular file");
    }
    std::string bytes;
    // One byte past the limit tells a file that fits from one that does not.
    if (!readUpTo(fd.get(), limit + 1, static_cast<size_t>(status.st_size), bytes)) {
        return failure(std::strerror(errno));
    }
    const bool longer = bytes.size() > limit;
    bytes.resize(std::min(bytes.size(), limit));
    return {std::move(bytes), longer, {}};
}
