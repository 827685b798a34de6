/*
 * Reads input files, compares and prints paths, and writes output so that a failed write leaves
 * the old file in place. Errors come back as finished one-line messages, with paths passed through
 * shownPath so that control characters cannot break the line. replaceFile fills a temporary file
 * beside the target and renames it over the target as its last step.
 */
#include "stage/tool_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <utility>

#include "files/regular_file.h"

namespace {

std::string failure(const char* what, const std::string& path, int error)
{
    return std::string("cannot ") + what + " " + shownPath(path) + ": " + std::strerror(error);
}

bool writeAll(int fd, const StageBytes& bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno != EINTR) {
            return false;
        }
        // write may take only part of the bytes, so the loop goes on from done. After an
        // interrupted call written is -1, nothing is added and the same part is tried again.
        done += written > 0 ? static_cast<size_t>(written) : 0;
    }
    return true;
}

// The permissions a file made by an ordinary open would get.
mode_t newFileMode()
{
    // umask can be read only by setting it, so it is set to 0 and put back at once. A mask of 022
    // gives mode 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

FileContents readWholeFile(const std::string& path)
{
    const FileRead read = readRegularFile(path, kLargestInputFile);
    if (!read.bytes) {
        return {{}, "cannot open " + shownPath(path) + ": " + read.error};
    }
    if (read.longer) {
        return {{},
                shownPath(path) + " is over " + std::to_string(kLargestInputFile >> 20) + " MiB, larger than any stage"};
    }
    return {*read.bytes, std::nullopt};
}

// Compares device and inode, not spelling, so "a.dat" and "./a.dat", links included, count as one
// file. A path that does not exist yet equals nothing.
bool sameFile(const std::string& a, const std::string& b)
{
    struct stat first {};
    struct stat second {};
    return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

std::string shownPath(const std::string& path)
{
    // Taking unsigned char keeps bytes from 0x80 up from looking negative and thus like control
    // characters; UTF-8 names pass unchanged.
    const auto isControl = [](unsigned char c) { return c < 0x20 || c == 0x7f; };
    if (std::none_of(path.begin(), path.end(), isControl)) {
        return path;
    }
    std::string shown = "'";
    for (const char byte : path) {
        const auto c = static_cast<unsigned char>(byte);
        if (c == '\n') {
            shown += "\\n";
        } else if (c == '\t') {
            shown += "\\t";
        } else if (c == '\'' || c == '\\') {
            shown += '\\';
            shown += static_cast<char>(c);
        } else if (isControl(c)) {
            constexpr const char* kHex = "0123456789abcdef";
            shown += "\\x";
            shown += kHex[c >> 4];
            shown += kHex[c & 0xf];
        } else {
            shown += static_cast<char>(c);
        }
    }
    return shown + "'";
}

std::optional<std::string> replaceFile(const std::string& path, const StageBytes& bytes)
{
    const std::filesystem::path target(path);
    // In the target's own directory, because rename cannot cross file systems. "out/x.dat" gives
    // "out/.x.dat.XXXXXX", whose last six characters mkstemp replaces.
    std::string temporary = (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        return failure("create a file beside", path, errno);
    }
    int error = 0;
    // mkstemp makes the file with access for its owner alone, so the usual permissions are set
    // here.
    if (!writeAll(fd, bytes) || ::fchmod(fd, newFileMode()) != 0) {
        error = errno;
    }
    // The file is closed even after an error, but the first error is the one kept for the message.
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
