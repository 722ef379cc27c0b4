/*
 * Wraps SQLite's default file system so that a test can make writes fail on demand. Opening a file
 * places the real file object behind a small header whose method table forwards calls to the real
 * one, with writes checked against a flag first. Since SQLite calls plain functions, the callbacks
 * reach the flag and the real file system through a static pointer to the single live instance.
 * Create it before opening the databases it should affect, and close them before it goes, because
 * their open files point at its method table.
 */
#pragma once

#include <sqlite3.h>

#include <atomic>
#include <cstring>

namespace gb::test {

// Makes the default SQLite file system report a full disk on every write while `full` is set, the way a
// real file system that has run out of space does. Installed as the default for its life.
class FullDiskVfs {
public:
    // The default must be looked up before this object registers itself, or the lookup would find
    // the wrapper.
    FullDiskVfs() : mReal(sqlite3_vfs_find(nullptr)) {
        sInstance = this;
        // Starting from a copy keeps the real entries for whatever is not replaced below, such as
        // deleting files.
        mVfs = *mReal;
        mVfs.zName = "gb-full-disk";
        // SQLite allocates szOsFile bytes for each file it opens, so the size has to cover the
        // header and the real file object after it.
        mVfs.szOsFile = static_cast<int>(sizeof(File)) + mReal->szOsFile;
        mVfs.xOpen = &FullDiskVfs::open;
        sqlite3_vfs_register(&mVfs, 1);
    }
    ~FullDiskVfs() {
        sqlite3_vfs_unregister(&mVfs);
        sqlite3_vfs_register(mReal, 1);
        sInstance = nullptr;
    }
    FullDiskVfs(const FullDiskVfs&) = delete;
    FullDiskVfs& operator=(const FullDiskVfs&) = delete;

    void setFull(bool full) { mFull = full; }

private:
    // SQLite sees only a pointer to base, so base must stay the first member for the cast in
    // real() to hold.
    struct File {
        sqlite3_file base;
        sqlite3_file* real;
    };
    static sqlite3_file* real(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }

    static int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        auto* wrapped = reinterpret_cast<File*>(file);
        // The real file object starts right after the header, in the extra room that szOsFile
        // asked for.
        wrapped->real = reinterpret_cast<sqlite3_file*>(wrapped + 1);
        int code = sInstance->mReal->xOpen(sInstance->mReal, name, wrapped->real, flags, outFlags);
        // A null pMethods tells SQLite that there is nothing to close. The null has to be passed
        // up, or xClose would be called on a file that never opened.
        if (wrapped->real->pMethods == nullptr) {
            wrapped->base.pMethods = nullptr;
            return code;
        }
        // The table is shared by the open files and refilled on every open. That works because
        // each callback finds its own file through real().
        sInstance->mMethods = *wrapped->real->pMethods;
        sInstance->mMethods.xClose = [](sqlite3_file* f) { return real(f)->pMethods->xClose(real(f)); };
        sInstance->mMethods.xRead = [](sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
            return real(f)->pMethods->xRead(real(f), data, amount, offset);
        };
        sInstance->mMethods.xWrite = [](sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
            // The failure comes before the real write, so no byte of the refused write reaches the
            // disk. Reads, truncation and syncs go on working.
            if (sInstance->mFull) return SQLITE_FULL;
            return real(f)->pMethods->xWrite(real(f), data, amount, offset);
        };
        sInstance->mMethods.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) {
            return real(f)->pMethods->xTruncate(real(f), size);
        };
        sInstance->mMethods.xSync = [](sqlite3_file* f, int flags) { return real(f)->pMethods->xSync(real(f), flags); };
        sInstance->mMethods.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) {
            return real(f)->pMethods->xFileSize(real(f), size);
        };
        sInstance->mMethods.xLock = [](sqlite3_file* f, int level) { return real(f)->pMethods->xLock(real(f), level); };
        sInstance->mMethods.xUnlock = [](sqlite3_file* f, int level) {
            return real(f)->pMethods->xUnlock(real(f), level);
        };
        sInstance->mMethods.xCheckReservedLock = [](sqlite3_file* f, int* out) {
            return real(f)->pMethods->xCheckReservedLock(real(f), out);
        };
        sInstance->mMethods.xFileControl = [](sqlite3_file* f, int op, void* arg) {
            return real(f)->pMethods->xFileControl(real(f), op, arg);
        };
        sInstance->mMethods.xSectorSize = [](sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); };
        sInstance->mMethods.xDeviceCharacteristics = [](sqlite3_file* f) {
            return real(f)->pMethods->xDeviceCharacteristics(real(f));
        };
        sInstance->mMethods.xShmMap = [](sqlite3_file* f, int page, int size, int extend, void volatile** out) {
            return real(f)->pMethods->xShmMap(real(f), page, size, extend, out);
        };
        sInstance->mMethods.xShmLock = [](sqlite3_file* f, int offset, int n, int flags) {
            return real(f)->pMethods->xShmLock(real(f), offset, n, flags);
        };
        sInstance->mMethods.xShmBarrier = [](sqlite3_file* f) { real(f)->pMethods->xShmBarrier(real(f)); };
        sInstance->mMethods.xShmUnmap = [](sqlite3_file* f, int remove) {
            return real(f)->pMethods->xShmUnmap(real(f), remove);
        };
        // Memory-mapped pages would bypass the write hook.
        sInstance->mMethods.iVersion = 2;
        wrapped->base.pMethods = &sInstance->mMethods;
        return code;
    }

    // Set for the life of one instance; two must not exist at once, as the callbacks would use the
    // newer one.
    static inline FullDiskVfs* sInstance = nullptr;
    sqlite3_vfs* mReal;
    sqlite3_vfs mVfs;
    sqlite3_io_methods mMethods{};
    // Atomic, so that one thread may switch it while another is inside a write.
    std::atomic<bool> mFull = false;
};

}  // namespace gb::test
