/*
 * Locks a file in the profile folder without waiting and hands the open descriptor to the
 * ProfileLock. The lock itself marks the folder as in use, not the file's presence, so a file left
 * behind by an ended process blocks nobody; the process id inside serves just for the message.
 */
#include "engine/ProfileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace gb {

namespace {

constexpr const char* kLockFile = "gearbrawl.lock";

// The process id the holder wrote into the file, or empty.
std::string holderOf(int fd) {
    char buffer[32] = {};
    const ssize_t size = pread(fd, buffer, sizeof buffer - 1, 0);
    if (size <= 0) return {};
    std::string text(buffer, static_cast<std::size_t>(size));
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    // Text with anything but digits counts as unknown: "4321\n" gives "4321", "abc" gives an empty
    // string.
    return text.find_first_not_of("0123456789") == std::string::npos ? text : std::string();
}

}  // namespace

ProfileLock::Result ProfileLock::acquire(const std::filesystem::path& folder, std::unique_ptr<ProfileLock>& lock,
                                         std::string& detail) {
    std::error_code error;
    // The error is not checked here, because a missing folder makes the opens below fail and they
    // report the reason.
    std::filesystem::create_directories(folder, error);
    const std::filesystem::path path = folder / kLockFile;
    bool writable = true;
    // O_CLOEXEC keeps a program started by exec from inheriting the descriptor and holding the
    // lock after this process ends.
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        // A read-only folder or file still takes a lock through a read-only descriptor.
        writable = false;
        fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    }
    if (fd < 0) {
        detail = "cannot open " + path.string() + ": " + std::strerror(errno);
        return Result::Unavailable;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved at once, since reading the holder and closing the file may overwrite errno.
        const int reason = errno;
        const std::string holder = holderOf(fd);
        close(fd);
        if (reason != EWOULDBLOCK) {
            detail = "cannot lock " + path.string() + ": " + std::strerror(reason);
            return Result::Unavailable;
        }
        detail = holder.empty() ? "another process" : "process " + holder;
        return Result::InUse;
    }
    if (writable) {
        const std::string pid = std::to_string(getpid()) + "\n";
        // Truncating first keeps the tail of a longer old id from remaining. A failure here just
        // sets the detail; the lock is still held.
        if (ftruncate(fd, 0) != 0 || pwrite(fd, pid.data(), pid.size(), 0) < 0) detail = "the holder is not noted";
    }
    lock.reset(new ProfileLock(fd));
    return Result::Held;
}

ProfileLock::~ProfileLock() {
    close(mFd);
}

}  // namespace gb
