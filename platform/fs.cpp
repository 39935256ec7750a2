/*
 * Carries out the program's file operations through system calls, turning paths to UTF-8 at the
 * call and turning names the system gives back into the program's own text. Asking for a size or
 * opening for reading first makes the open line writers of that file write out, so the disk holds
 * what they buffered. Two folder overrides share one mutex, and their getters fall back to the
 * system's answer while the override is empty. Copying builds on openForReading, and ExclusiveFile
 * opens, locks and checks identity before it empties a file.
 */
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
#include <vector>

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
// An empty path fails here without a system call. Links are followed, so a link to a folder counts
// as a folder and a dangling link as nothing.
bool statOf(const std::string& path, struct stat& st) {
    return !path.empty() && ::stat(native(path).c_str(), &st) == 0;
}

std::mutex& folderMutex() {
    static std::mutex m;
    return m;
}
// Gives a reference to shared state: hold folderMutex() for as long as it is used.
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
    // unlink removes a symbolic link itself, not its target, and refuses a folder, which therefore
    // gives false.
    if (::unlink(native(path).c_str()) == 0) return true;
    return errno == ENOENT;
}

namespace {
// Every byte of `in` into `out` from their current offsets: by
// copy_file_range while the kernel takes it, then by read and write.
bool copyBytes(int in, int out, const std::function<bool()>& keepGoing) {
    // The most one kernel call is asked for, 8 MiB. If every call is filled, a 20 MiB file takes
    // 8, 8 and 4 MiB and a last call that gives 0, with `keepGoing` asked before each of the four.
    constexpr std::size_t kBlock = 8u << 20;
    bool kernel = true;
    uint64_t copied = 0;
    std::vector<char> buffer;
    for (;;) {
        if (keepGoing && !keepGoing()) return false;
        if (kernel) {
            // With null offsets the kernel advances both descriptors' own offsets, which is what
            // lets the read and write below carry on where this stopped.
            const ssize_t n = ::copy_file_range(in, nullptr, out, nullptr, kBlock, 0);
            if (n > 0) {
                copied += static_cast<uint64_t>(n);
                continue;
            }
            // Files whose length the kernel does not know (those of /proc)
            // give nothing at once: read them.
            if (n == 0 && copied > 0) return true;
            // A result of 0 sets no errno, so EINVAL is put there to reach the fallback below. A
            // file that really is empty then ends at the first read.
            if (n == 0) errno = EINVAL;
            if (errno == EINTR) continue;
            // Not between these two files (another file system, a kind of
            // file it does not copy): the plain way, from where it stopped.
            if (errno != EXDEV && errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP &&
                errno != EPERM)
                return false;
            kernel = false;
            buffer.resize(1u << 20);
        }
        const ssize_t n = ::read(in, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        // A write may take only part of the block. One that takes nothing counts as a failure, or
        // this loop could spin for ever.
        for (ssize_t done = 0; done < n;) {
            const ssize_t w = ::write(out, buffer.data() + done, static_cast<std::size_t>(n - done));
            if (w < 0 && errno == EINTR) continue;
            if (w <= 0) return false;
            done += w;
        }
    }
}
}  // namespace

int openForReading(const std::string& path, uint64_t& size) {
    textfile::flushWritersOf(path);
    if (!isRegularFile(path)) return -1;
    const int fd = ::open(native(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        // close may overwrite errno, and the caller is to see the one from fstat.
        const int e = errno;
        ::close(fd);
        errno = e;
        return -1;
    }
    size = static_cast<uint64_t>(st.st_size);
    return fd;
}

bool copyFile(const std::string& from, const std::string& to,
              const std::function<bool()>& keepGoing) {
    // Lines buffered for the destination go out before O_TRUNC empties it. Line writers append, so
    // written later they would land behind the copied bytes.
    textfile::flushWritersOf(to);
    uint64_t size = 0;
    const int in = openForReading(from, size);
    if (in < 0) return false;
    const int out = ::open(native(to).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (out < 0) {
        ::close(in);
        return false;
    }
    bool ok = copyBytes(in, out, keepGoing);
    ::close(in);
    // close can report a write error that came late, so it decides the result too. After a failure
    // the partial destination stays on disk.
    if (::close(out) != 0) ok = false;
    return ok;
}

namespace {
// Calls `call(done)` for the bytes not yet done until all are, or a call
// gives nothing or fails (an interrupted one is made again).
template <typename Call>
std::size_t allAt(std::size_t size, Call call) {
    // For a size of 10, calls that give 6 and then 4 are call(0) and call(6), and the result is
    // 10; if the second gives 0, the result is 6.
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = call(done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    return done;
}
}  // namespace

std::size_t readAt(int fd, char* into, std::size_t size, uint64_t offset) {
    return allAt(size, [&](std::size_t done) {
        return ::pread(fd, into + done, size - done, static_cast<off_t>(offset + done));
    });
}

std::size_t writeAt(int fd, const char* from, std::size_t size, uint64_t offset) {
    return allAt(size, [&](std::size_t done) {
        return ::pwrite(fd, from + done, size - done, static_cast<off_t>(offset + done));
    });
}

bool createDirectory(const std::string& path) {
    if (isDirectory(path)) return true;
    // Makes one level only: a missing parent gives false.
    return ::mkdir(native(path).c_str(), 0755) == 0;
}

std::string withSlash(const std::string& path) {
    if (!path.empty() && path.back() == '/') return path;
    // An empty path becomes "/", the root, so callers for whom empty means "none" must test for it
    // first.
    return path + "/";
}

std::string folderOf(const std::string& path) {
    auto p = path.rfind('/');
    if (p == std::string::npos) return {};
    // "/a/b" gives "/a", "/a" gives "/", and "/a/b/" gives "/a/b", for which nameOf gives "".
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
    // Empty must not go through withSlash, which would make the root the temporary folder.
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
    // mkstemp replaces the six X in place, so `pattern` holds the real name afterwards: "/tmp" and
    // "report" start as "/tmp/repXXXXXX".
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
    // readlink writes no terminating zero; one byte is kept free for it.
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return ".";
    buf[n] = '\0';
    std::string p = fromNative(buf);
    return folderOf(p);
}

void setProgramFolder(const std::string& folder) {
    std::lock_guard<std::mutex> lock(folderMutex());
    // Trailing slashes go, but a lone "/" stays: "/opt/x//" becomes "/opt/x".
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
    // Whatever this object held is released first, even when the new attempt then fails.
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
            // lstat looks at the path itself, so a link that O_NOFOLLOW turned down counts as
            // present and gives Refused, even if it dangles.
            return ::lstat(p.c_str(), &there) == 0 ? Result::Refused : Result::Failed;
        }
        struct stat held;
        if (::fstat(fd, &held) != 0 || !S_ISREG(held.st_mode)) {
            ::close(fd);
            return Result::Refused;
        }
        if (auto hook = s_takeHook.load()) hook(path);
        // The lock belongs to this one open, so a second ExclusiveFile in the same process is told
        // Held as well.
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            int why = errno;
            ::close(fd);
            return why == EWOULDBLOCK ? Result::Held : Result::Failed;
        }
        // Locked: is it still the file at the path?
        struct stat now;
        // Say inode 7 was opened, its holder deleted it and another process made inode 9 at the
        // path: the lock on 7 guards nothing there, so the loop closes it and tries 9. The device
        // is compared too, since inode numbers are unique only within one file system.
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
        // Makes a second close harmless; take() and the destructor both call it.
        fd_ = -1;
    }
}

}  // namespace orv::fs
