#include "platform/fs.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <thread>

#include "platform/line_writer.h"
#include "platform/text.h"

namespace orv::fs {

std::string native(const std::string& path) {
    return text::toUtf8(path);
}
std::string fromNative(const std::string& nativePath) {
    return text::fromUtf8(nativePath);
}

namespace {
bool statOf(const std::string& path, struct stat& st) {
    return !path.empty() && ::stat(native(path).c_str(), &st) == 0;
}

std::mutex& folderMutex() {
    static std::mutex m;
    return m;
}
std::string& programFolderOverride() {
    static std::string s;
    return s;
}
}  // namespace

bool exists(const std::string& path) {
    struct stat st;
    return statOf(path, st);
}

bool isDirectory(const std::string& path) {
    struct stat st;
    return statOf(path, st) && S_ISDIR(st.st_mode);
}

bool isRegularFile(const std::string& path) {
    struct stat st;
    return statOf(path, st) && S_ISREG(st.st_mode);
}

int64_t fileSize(const std::string& path) {
    textfile::flushWritersOf(path);
    struct stat st;
    if (!statOf(path, st)) return -1;
    return static_cast<int64_t>(st.st_size);
}

bool removeFile(const std::string& path) {
    if (path.empty()) return true;
    if (::unlink(native(path).c_str()) == 0) return true;
    return errno == ENOENT;
}

bool copyFile(const std::string& from, const std::string& to) {
    textfile::flushWritersOf(from);
    textfile::flushWritersOf(to);
    if (!isRegularFile(from)) return false;
    std::ifstream in(native(from), std::ios::binary);
    std::ofstream out(native(to), std::ios::binary | std::ios::trunc);
    if (!in || !out) return false;
    // Streaming an empty buffer counts as a failed insertion: an empty file
    // is copied by the truncation alone.
    if (in.peek() != std::ifstream::traits_type::eof()) out << in.rdbuf();
    out.flush();
    return static_cast<bool>(out) && !in.bad();
}

bool createDirectory(const std::string& path) {
    if (isDirectory(path)) return true;
    return ::mkdir(native(path).c_str(), 0755) == 0;
}

std::string withSlash(const std::string& path) {
    if (!path.empty() && path.back() == '/') return path;
    return path + "/";
}

std::string folderOf(const std::string& path) {
    auto p = path.rfind('/');
    if (p == std::string::npos) return {};
    return p == 0 ? "/" : path.substr(0, p);
}

std::string nameOf(const std::string& path) {
    auto p = path.rfind('/');
    return p == std::string::npos ? path : path.substr(p + 1);
}

namespace {
std::string& tempFolderOverride() {
    static std::string s;
    return s;
}
}  // namespace

std::string tempFolder() {
    {
        std::lock_guard<std::mutex> lock(folderMutex());
        if (!tempFolderOverride().empty()) return tempFolderOverride();
    }
    return systemTempFolder();
}

void setTempFolder(const std::string& folder) {
    std::lock_guard<std::mutex> lock(folderMutex());
    tempFolderOverride() = folder.empty() ? std::string() : withSlash(folder);
}

std::string systemTempFolder() {
    const char* t = std::getenv("TMPDIR");
    if (t && *t) {
        std::string s = fromNative(t);
        if (isDirectory(s)) return withSlash(s);
    }
    return "/tmp/";
}

std::string makeTempFile(const std::string& folder, const std::string& prefix) {
    if (!isDirectory(folder)) return {};
    std::string pattern = native(withSlash(folder) + prefix.substr(0, 3)) + "XXXXXX";
    int fd = ::mkstemp(pattern.data());  // mode 0600
    if (fd < 0) return {};
    ::close(fd);
    return fromNative(pattern);
}

std::string programFolder() {
    {
        std::lock_guard<std::mutex> lock(folderMutex());
        if (!programFolderOverride().empty()) return programFolderOverride();
    }
    char buf[4096];
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return ".";
    buf[n] = '\0';
    std::string p = fromNative(buf);
    return folderOf(p);
}

void setProgramFolder(const std::string& folder) {
    std::lock_guard<std::mutex> lock(folderMutex());
    std::string f = folder;
    while (f.size() > 1 && f.back() == '/') f.pop_back();
    programFolderOverride() = f;
}

std::string prnFolder() {
    return programFolder() + "/_PRN";
}

std::string computerName() {
    char buf[256] = {};
    if (::gethostname(buf, sizeof buf - 1) != 0) return {};
    return fromNative(buf);
}

void sleepMs(int32_t milliseconds) {
    if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

namespace {
std::atomic<testing::ExclusiveTakeHook> s_takeHook{nullptr};
}  // namespace

void testing::setExclusiveTakeHook(ExclusiveTakeHook hook) {
    s_takeHook = hook;
}

ExclusiveFile::Result ExclusiveFile::take(const std::string& path) {
    close();
    const std::string p = native(path);
    // A file that keeps being deleted and made again under our hands is as
    // good as held.
    for (int attempt = 0; attempt < 100; ++attempt) {
        // No link is followed (a link planted in a shared folder could
        // otherwise empty any file), and a pipe does not block the open.
        int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
        if (fd < 0) {
            struct stat there;
            return ::lstat(p.c_str(), &there) == 0 ? Result::Refused : Result::Failed;
        }
        struct stat held;
        if (::fstat(fd, &held) != 0 || !S_ISREG(held.st_mode)) {
            ::close(fd);
            return Result::Refused;
        }
        if (auto hook = s_takeHook.load()) hook(path);
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            int why = errno;
            ::close(fd);
            return why == EWOULDBLOCK ? Result::Held : Result::Failed;
        }
        // Locked: is it still the file at the path?
        struct stat now;
        if (::fstat(fd, &held) == 0 && held.st_nlink > 0 && ::lstat(p.c_str(), &now) == 0 &&
            now.st_dev == held.st_dev && now.st_ino == held.st_ino) {
            if (::ftruncate(fd, 0) != 0) {
                ::close(fd);
                return Result::Failed;
            }
            fd_ = fd;
            return Result::Opened;
        }
        ::close(fd);
    }
    return Result::Held;
}

void ExclusiveFile::close() {
    if (fd_ >= 0) {
        ::flock(fd_, LOCK_UN);
        ::close(fd_);
        fd_ = -1;
    }
}

}  // namespace orv::fs
