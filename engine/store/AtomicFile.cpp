/*
 * Whole files are read and replaced through raw POSIX descriptors, with errors returned as values
 * and text. replace() builds the new content under a sibling name and renames it over the target;
 * syncFolder() on the containing folder then makes that rename durable, so it belongs after a
 * successful replace(). The functions share no memory, only the temporary name from tempOf(), by
 * which removeLeftover() finds what an interrupted replace() left behind.
 */
#include "engine/store/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace engine::AtomicFile {
namespace {

// `err` comes in as a value because the string work here may itself change errno.
std::string describe(std::string_view what, const std::filesystem::path& file, int err) {
    std::string text(what);
    text.append(" ").append(file.string()).append(": ").append(std::strerror(err));
    return text;
}

/// Writes every byte, retrying short writes; a write that makes no progress
/// counts as a full disk.
bool writeAll(int fd, std::string_view content, int& err) {
    // Each pass drops what was accepted: if write() takes 4 of 10 bytes, the next call starts at
    // byte 4. Empty content skips the loop and succeeds, so replace() can produce an empty file.
    while (!content.empty()) {
        ssize_t n = ::write(fd, content.data(), content.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            err = n < 0 ? errno : ENOSPC;
            return false;
        }
        content.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

int closeChecked(int fd) {
    // A close that fails after the data was synced still reports the
    // failure: some file systems only say so here.
    return ::close(fd) == 0 ? 0 : errno;
}

// The suffix is appended, not exchanged for the extension: "a.json" gives "a.json.tmp". Staying in
// the target's folder matters because rename() cannot cross file systems. The name is fixed, so a
// target may have only one writer at a time.
std::filesystem::path tempOf(const std::filesystem::path& target) {
    std::filesystem::path temp = target;
    temp += ".tmp";
    return temp;
}

}  // namespace

void removeLeftover(const std::filesystem::path& target) {
    ::unlink(tempOf(target).c_str());
}

bool replace(const std::filesystem::path& target, std::string_view content, Failure& failure) {
    const std::filesystem::path temp = tempOf(target);
    // O_TRUNC drops the bytes of a leftover from an earlier crash, which could otherwise trail
    // behind shorter new content.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        failure = {errno, describe("cannot create", temp, errno)};
        return false;
    }
    int err = 0;
    // The chain below stops at the first failing step and records it in `step` and `err`. Syncing
    // must precede the rename, or a power loss could leave the target's name on data that never
    // reached the disk.
    const char* step = "cannot write";
    if (!writeAll(fd, content, err)) {
        ::close(fd);
    } else if (::fsync(fd) != 0) {
        err = errno;
        step = "cannot sync";
        ::close(fd);
    } else if ((err = closeChecked(fd)) != 0) {
        step = "cannot close";
    } else if (::rename(temp.c_str(), target.c_str()) != 0) {
        err = errno;
        step = "cannot rename";
    } else {
        return true;
    }
    ::unlink(temp.c_str());
    // Uses the saved `err`, since the unlink above may have overwritten errno.
    failure = {err, describe(step, temp, err)};
    return false;
}

bool syncFolder(const std::filesystem::path& folder, Failure& failure) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        failure = {errno, describe("cannot open folder", folder, errno)};
        return false;
    }
    // EINVAL: the file system cannot sync folders; its renames are as
    // durable as it makes them.
    int err = ::fsync(fd) == 0 || errno == EINVAL ? 0 : errno;
    ::close(fd);
    if (err != 0) failure = {err, describe("cannot sync folder", folder, err)};
    return err == 0;
}

ReadResult read(const std::filesystem::path& file, std::string& content, std::string& error,
                std::size_t maxSize) {
    // Cleared up front, so Missing leaves it empty. Use the content only on Ok: a failure partway
    // through leaves the bytes read so far.
    content.clear();
    // Non-blocking, so a named pipe in the file's place cannot hold the open.
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT) return ReadResult::Missing;
        error = describe("cannot open", file, errno);
        return ReadResult::Failed;
    }
    struct stat info {};
    // Checks the open descriptor rather than the path, so the verdict applies to the very file
    // that is read below.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        error = "not a regular file: " + file.string();
        ::close(fd);
        return ReadResult::Failed;
    }
    // Refuses an oversized file before reading any of it; the loop checks again because this size
    // is only a snapshot.
    if (static_cast<std::uintmax_t>(info.st_size) > maxSize) {
        error = "larger than " + std::to_string(maxSize) + " bytes: " + file.string();
        ::close(fd);
        return ReadResult::Failed;
    }
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = describe("cannot read", file, errno);
            ::close(fd);
            return ReadResult::Failed;
        }
        if (n == 0) break;
        content.append(buffer, static_cast<std::size_t>(n));
        if (content.size() > maxSize) {  // the file grew while being read
            error = "larger than " + std::to_string(maxSize) + " bytes: " + file.string();
            ::close(fd);
            return ReadResult::Failed;
        }
    }
    ::close(fd);
    return ReadResult::Ok;
}

}  // namespace engine::AtomicFile
