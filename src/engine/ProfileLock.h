#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace gb {

// An exclusive hold on a profile folder for the life of the object, so that one game at a time plays on a
// profile. The hold is a lock on the file "gearbrawl.lock" in the folder, released by the system when the
// process ends however it ends.
class ProfileLock {
public:
    enum class Result { Held, InUse, Unavailable };

    // Takes the folder's lock. InUse: another process holds it (`detail` names it when known). Unavailable: no
    // lock file can be made or opened there (`detail` says why); the caller may play unlocked.
    static Result acquire(const std::filesystem::path& folder, std::unique_ptr<ProfileLock>& lock, std::string& detail);

    ~ProfileLock();
    ProfileLock(const ProfileLock&) = delete;
    ProfileLock& operator=(const ProfileLock&) = delete;

private:
    explicit ProfileLock(int fd) : mFd(fd) {}
    int mFd;
};

}  // namespace gb
