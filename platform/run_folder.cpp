#include "platform/run_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>  // renameat2
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/fs.h"

namespace orv::fs {

namespace {

// The name of a run folder: the prefix and the six characters of mkdtemp.
// A folder is made under the same name behind a dot and renamed to it only
// once locked, so no folder of that name is ever unlocked in a live run.
constexpr const char* kPrefix = "orvalde-";
constexpr std::size_t kSuffix = 6;

// A folder still under its making name (behind a dot) is a live run's for
// an instant only: one older than this was left by a run killed then.
constexpr time_t kMakingSeconds = 60;

bool isRunFolderName(std::string name, bool& making) {
    making = !name.empty() && name.front() == '.';
    if (making) name.erase(0, 1);
    const std::size_t n = std::strlen(kPrefix);
    return name.size() == n + kSuffix && name.compare(0, n, kPrefix) == 0 &&
           hasTemporarySuffix(name, n);
}

// The leftovers in the folder open as `fd`.
void removeLeftoverFilesAt(int fd, bool (*isWorkingName)(const std::string& name)) {
    std::vector<std::string> names;
    if (DIR* d = ::fdopendir(::dup(fd))) {
        while (const dirent* e = ::readdir(d))
            if (isWorkingName(fromNative(e->d_name))) names.emplace_back(e->d_name);
        ::closedir(d);
    }
    for (const std::string& name : names) {
        struct stat st;
        if (::fstatat(fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
            st.st_uid == ::geteuid())
            ::unlinkat(fd, name.c_str(), 0);
    }
}

void removeTree(const std::string& nativePath) {
    std::error_code ec;
    std::filesystem::remove_all(nativePath, ec);  // links inside are removed, not followed
}

}  // namespace

bool hasTemporarySuffix(const std::string& name, std::size_t at) {
    if (name.size() < at + kSuffix) return false;
    for (std::size_t i = at; i < at + kSuffix; ++i) {
        const char c = name[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    }
    return true;
}

void removeLeftoverFiles(const std::string& folder,
                         bool (*isWorkingName)(const std::string& name)) {
    const std::string f = native(withSlash(folder));
    int fd = ::open(f.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    removeLeftoverFilesAt(fd, isWorkingName);
    ::close(fd);
}

int removeAbandonedRunFolders(const std::string& parent) {
    const std::string folder = native(withSlash(parent));
    std::vector<std::pair<std::string, bool>> names;  // and whether under its making name
    if (DIR* d = ::opendir(folder.c_str())) {
        bool making = false;
        while (const dirent* e = ::readdir(d))
            if (isRunFolderName(e->d_name, making)) names.emplace_back(e->d_name, making);
        ::closedir(d);
    }
    int removed = 0;
    const time_t now = ::time(nullptr);
    for (const auto& [name, making] : names) {
        const std::string p = folder + name;
        int fd = ::open(p.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat held, there;
        // Only this user's folders, and only one that nobody holds; locked,
        // it must still be the folder at that name.
        if (::fstat(fd, &held) == 0 && held.st_uid == ::geteuid() &&
            (!making || now - held.st_mtime > kMakingSeconds) &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::lstat(p.c_str(), &there) == 0 &&
            there.st_dev == held.st_dev && there.st_ino == held.st_ino) {
            removeTree(p);
            ++removed;
        }
        ::close(fd);
    }
    return removed;
}

bool SharedFolder::take(const std::string& folder, bool (*isWorkingName)(const std::string& name)) {
    release();
    const std::string f = native(withSlash(folder));
    int fd = ::open(f.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        // No live run has working files here: what is left is a dead run's.
        removeLeftoverFilesAt(fd, isWorkingName);
    }
    ::flock(fd, LOCK_SH);  // from exclusive, or waiting out another's clean-up
    fd_ = fd;
    return true;
}

void SharedFolder::release() {
    if (fd_ < 0) return;
    ::close(fd_);
    fd_ = -1;
}

bool RunFolder::open() {
    close();
    const std::string parent = systemTempFolder();
    removeAbandonedRunFolders(parent);
    std::string hidden = native(parent) + "." + kPrefix + "XXXXXX";
    if (!::mkdtemp(hidden.data())) return false;  // mode 0700
    int fd = ::open(hidden.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0 || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (fd >= 0) ::close(fd);
        ::rmdir(hidden.c_str());
        return false;
    }
    const std::string name = native(parent) + (std::strrchr(hidden.c_str(), '/') + 2);
    // Never over another run's folder that has that name.
    if (::renameat2(AT_FDCWD, hidden.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE) != 0) {
        ::close(fd);
        ::rmdir(hidden.c_str());
        return false;
    }
    fd_ = fd;
    path_ = fromNative(name);
    setTempFolder(path_);
    return true;
}

void RunFolder::close() {
    if (fd_ < 0) return;
    setTempFolder("");
    removeTree(native(path_));
    ::close(fd_);  // the lock goes with it
    fd_ = -1;
    path_.clear();
}

}  // namespace orv::fs
