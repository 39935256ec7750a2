#include "platform/textfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/error.h"
#include "platform/fs.h"
#include "platform/line_writer.h"

namespace orv::textfile {

namespace {
// The bytes LineReader reads at a time.
constexpr std::size_t kReadBlock = 64 * 1024;
}  // namespace

// `start` is where the current line begins, `i` the byte looked at. "a\r\n\r\nb" gives "a", an
// empty line and "b"; "a\r\n" gives just "a", because `start` has then reached the end.
std::vector<std::string> splitLines(std::string_view content) {
    std::vector<std::string> lines;
    std::size_t start = 0, i = 0, n = content.size();
    while (i < n) {
        char c = content[i];
        if (c == '\r' || c == '\n') {
            lines.emplace_back(content.substr(start, i - start));
            if (c == '\r' && i + 1 < n && content[i + 1] == '\n') ++i;
            start = ++i;
        } else {
            ++i;
        }
    }
    if (start < n) lines.emplace_back(content.substr(start));
    return lines;
}

bool tryReadLines(const std::string& path, std::vector<std::string>& lines) {
    flushWritersOf(path);
    if (!fs::isRegularFile(path)) return false;
    std::ifstream in(fs::native(path), std::ios::binary);
    if (!in) return false;
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return false;
    // Assigned only after the reading, so that on false the caller's lines are as they were.
    lines = splitLines(content);
    return true;
}

std::vector<std::string> readLines(const std::string& path) {
    // This test only chooses the error: a missing file gives kFileNotFound, while a path that
    // exists but cannot be read as a file, such as a folder, gives kIo.
    if (!fs::exists(path))
        throwError(err::kFileNotFound, err::describe(err::kFileNotFound) + ": " + path);
    std::vector<std::string> lines;
    if (!tryReadLines(path, lines)) throwError(err::kIo, err::describe(err::kIo) + ": " + path);
    return lines;
}

namespace {
bool write(const std::string& path, const std::vector<std::string>& lines,
           std::ios::openmode mode) {
    flushWritersOf(path);  // the lines a writer holds come first
    std::ofstream out(fs::native(path), std::ios::binary | mode);
    if (!out) return false;
    for (const auto& l : lines) {
        out.write(l.data(), static_cast<std::streamsize>(l.size()));
        out.write("\r\n", 2);
    }
    // Flushed before the result is taken, since a full disk may show only when the stream's buffer
    // is written out.
    out.flush();
    return static_cast<bool>(out);
}
}  // namespace

bool writeLines(const std::string& path, const std::vector<std::string>& lines) {
    return write(path, lines, std::ios::trunc);
}
bool appendLines(const std::string& path, const std::vector<std::string>& lines) {
    return write(path, lines, std::ios::app);
}
bool appendLine(const std::string& path, std::string_view line) {
    return write(path, {std::string(line)}, std::ios::app);
}

bool LineReader::open(const std::string& path) {
    close();
    flushWritersOf(path);
    if (!fs::isRegularFile(path)) return false;
    fd_ = ::open(fs::native(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) return false;
    struct stat st;
    size_ = ::fstat(fd_, &st) == 0 ? static_cast<uint64_t>(st.st_size) : 0;
    left_ = UINT64_MAX;
    block_.resize(kReadBlock);
    return true;
}

bool LineReader::open(const std::string& path, uint64_t from, uint64_t to) {
    if (!open(path)) return false;
    if (to < from || size_ < to ||
        ::lseek(fd_, static_cast<off_t>(from), SEEK_SET) != static_cast<off_t>(from)) {
        close();
        return false;
    }
    size_ = left_ = to - from;
    block_.resize(
        static_cast<std::size_t>(std::min<uint64_t>(kReadBlock, std::max<uint64_t>(left_, 1))));
    return true;
}

bool LineReader::fill() {
    for (;;) {
        if (left_ == 0) {
            pos_ = end_ = 0;
            return false;
        }
        const auto want = static_cast<std::size_t>(std::min<uint64_t>(block_.size(), left_));
        ssize_t n = ::read(fd_, block_.data(), want);
        if (n >= 0) {
            pos_ = 0;
            end_ = static_cast<std::size_t>(n);
            left_ -= static_cast<uint64_t>(n);
            return n > 0;
        }
        if (errno != EINTR) {
            failed_ = true;
            return false;
        }
    }
}

bool LineReader::next(std::string& line) {
    line.clear();
    tooLong_ = false;
    if (fd_ < 0) return false;
    bool any = false;
    for (;;) {
        if (pos_ == end_ && !fill()) return any;
        any = true;
        const char* start = block_.data() + pos_;
        const std::size_t left = end_ - pos_;
        // The first line end of the block: CR or LF.
        const char* cr = static_cast<const char*>(std::memchr(start, '\r', left));
        const char* lf = static_cast<const char*>(std::memchr(start, '\n', cr ? cr - start : left));
        const char* stop = lf ? lf : cr;
        const std::size_t upTo = stop ? static_cast<std::size_t>(stop - start) : left;
        if (limit_ > 0 && line.size() + upTo > limit_) {
            const std::size_t part = limit_ + 1 - line.size();
            line.append(start, part);
            bytesRead_ += part;
            pos_ += part;
            tooLong_ = true;
            return true;
        }
        if (!stop) {
            line.append(start, left);
            bytesRead_ += left;
            pos_ = end_;
            continue;
        }
        const auto taken = static_cast<std::size_t>(stop - start);
        line.append(start, taken);
        pos_ += taken + 1;
        bytesRead_ += taken + 1;
        // A CR followed by LF, maybe in the next block, is one line end.
        if (*stop == '\r' && (pos_ < end_ || fill()) && block_[pos_] == '\n') {
            ++pos_;
            ++bytesRead_;
        }
        return true;
    }
}

int LineReader::seek(uint64_t offset) {
    if (fd_ < 0) return EBADF;
    if (::lseek(fd_, static_cast<off_t>(offset), SEEK_SET) < 0) return errno;
    pos_ = end_ = 0;
    bytesRead_ = offset;
    failed_ = false;
    tooLong_ = false;
    return 0;
}

void LineReader::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    block_.clear();
    block_.shrink_to_fit();
    pos_ = end_ = 0;
    bytesRead_ = size_ = left_ = 0;
    failed_ = false;
    tooLong_ = false;
}

}  // namespace orv::textfile
