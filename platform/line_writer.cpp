#include "platform/line_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <vector>

#include "platform/fs.h"

namespace orv::textfile {

namespace {

// Bytes kept before they are written out.
constexpr std::size_t kCapacity = 64 * 1024;

// The open writers, so that a reader of a file can have them write out
// first. Never destroyed: the end of the process still finds it.
struct Registry {
    std::mutex mutex;
    std::vector<LineWriter*> writers;
    std::atomic<std::size_t> count{0};
};

Registry& registry() {
    static Registry* r = [] {
        auto* made = new Registry;
        std::atexit(flushAllWriters);
        return made;
    }();
    return *r;
}

}  // namespace

LineWriter::~LineWriter() {
    close();
}

bool LineWriter::open(const std::string& path, Mode mode) {
    close();
    flushWritersOf(path);  // lines other writers hold go first
    const std::string p = fs::native(path);
    // Non-blocking, so that a pipe at the path cannot hold the open up; it
    // is refused below like any file that is not a regular one.
    int flags = O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NONBLOCK;
    if (mode == Mode::Create) flags |= O_EXCL | O_NOFOLLOW;
    int fd = ::open(p.c_str(), flags, 0644);
    if (fd < 0) return false;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
        (mode == Mode::Truncate && ::ftruncate(fd, 0) != 0)) {
        ::close(fd);
        return false;
    }
    fd_ = fd;
    failed_ = false;
    device_ = static_cast<uint64_t>(st.st_dev);
    inode_ = static_cast<uint64_t>(st.st_ino);
    path_ = path;
    buffer_.clear();
    buffer_.reserve(kCapacity);
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.writers.push_back(this);
    r.count = r.writers.size();
    return true;
}

bool LineWriter::append(std::string_view line) {
    if (fd_ < 0 || failed_) return false;
    buffer_.append(line);
    buffer_.append("\r\n", 2);
    if (buffer_.size() >= kCapacity) return writeOut();
    return true;
}

bool LineWriter::flush() {
    if (fd_ < 0) return false;
    return writeOut();
}

bool LineWriter::writeOut() {
    std::size_t done = 0;
    while (!failed_ && done < buffer_.size()) {
        ssize_t n = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            failed_ = true;  // the rest of the buffer is lost, and said to be
        }
    }
    buffer_.clear();
    return !failed_;
}

bool LineWriter::close() {
    if (fd_ < 0) return false;
    writeOut();
    {
        Registry& r = registry();
        std::lock_guard<std::mutex> lock(r.mutex);
        r.writers.erase(std::remove(r.writers.begin(), r.writers.end(), this), r.writers.end());
        r.count = r.writers.size();
    }
    if (::close(fd_) != 0) failed_ = true;
    fd_ = -1;
    buffer_.clear();
    buffer_.shrink_to_fit();
    return !failed_;
}

void flushWritersOf(const std::string& path) {
    Registry& r = registry();
    if (r.count == 0) return;
    struct stat st;
    if (path.empty() || ::stat(fs::native(path).c_str(), &st) != 0) return;
    std::lock_guard<std::mutex> lock(r.mutex);
    for (LineWriter* w : r.writers)
        if (w->device_ == static_cast<uint64_t>(st.st_dev) &&
            w->inode_ == static_cast<uint64_t>(st.st_ino))
            w->writeOut();
}

void flushAllWriters() {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    for (LineWriter* w : r.writers) w->writeOut();
}

}  // namespace orv::textfile
