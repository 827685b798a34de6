#include "stage/tool_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <utility>

namespace {

std::string failure(const char* what, const std::string& path, int error)
{
    return std::string("cannot ") + what + " " + path + ": " + std::strerror(error);
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

bool writeAll(int fd, const StageBytes& bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno != EINTR) {
            return false;
        }
        done += written > 0 ? static_cast<size_t>(written) : 0;
    }
    return true;
}

// The permissions a file made by an ordinary open would get.
mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

FileContents readWholeFile(const std::string& path)
{
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        return {{}, failure("open", path, errno)};
    }
    std::string data;
    char buffer[1 << 16];
    size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
        data.append(buffer, got);
        if (data.size() > kLargestInputFile) {
            return {{}, path + " is over " + std::to_string(kLargestInputFile >> 20) + " MiB, larger than any stage"};
        }
    }
    if (std::ferror(file.get())) {
        return {{}, failure("read", path, errno)};
    }
    return {std::move(data), std::nullopt};
}

std::optional<std::string> replaceFile(const std::string& path, const StageBytes& bytes)
{
    const std::filesystem::path target(path);
    std::string temporary = (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        return failure("create a file beside", path, errno);
    }
    int error = 0;
    if (!writeAll(fd, bytes) || ::fchmod(fd, newFileMode()) != 0) {
        error = errno;
    }
    if (::close(fd) != 0 && error == 0) {
        error = errno;
    }
    if (error == 0 && std::rename(temporary.c_str(), path.c_str()) != 0) {
        error = errno;
    }
    if (error != 0) {
        ::unlink(temporary.c_str());
        return failure("write", path, error);
    }
    return std::nullopt;
}
