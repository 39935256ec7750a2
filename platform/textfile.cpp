#include "platform/textfile.h"

#include <iterator>
#include <sstream>

#include "platform/error.h"
#include "platform/fs.h"

namespace orv::textfile {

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
    if (!fs::isRegularFile(path)) return false;
    std::ifstream in(fs::native(path), std::ios::binary);
    if (!in) return false;
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return false;
    lines = splitLines(content);
    return true;
}

std::vector<std::string> readLines(const std::string& path) {
    if (!fs::exists(path)) throwError(err::kFileNotFound, err::describe(err::kFileNotFound) + ": " + path);
    std::vector<std::string> lines;
    if (!tryReadLines(path, lines)) throwError(err::kIo, err::describe(err::kIo) + ": " + path);
    return lines;
}

namespace {
bool write(const std::string& path, const std::vector<std::string>& lines,
           std::ios::openmode mode) {
    std::ofstream out(fs::native(path), std::ios::binary | mode);
    if (!out) return false;
    for (const auto& l : lines) {
        out.write(l.data(), static_cast<std::streamsize>(l.size()));
        out.write("\r\n", 2);
    }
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
    if (!fs::isRegularFile(path)) return false;
    in_.open(fs::native(path), std::ios::binary);
    if (!in_) return false;
    size_ = static_cast<uint64_t>(fs::fileSize(path));
    return true;
}

bool LineReader::next(std::string& line) {
    line.clear();
    if (!in_.is_open()) return false;
    std::streambuf* sb = in_.rdbuf();
    bool any = false;
    for (;;) {
        int c = sb->sbumpc();
        if (c == std::char_traits<char>::eof()) break;
        any = true;
        ++bytesRead_;
        if (c == '\n') return true;
        if (c == '\r') {
            if (sb->sgetc() == '\n') {
                sb->sbumpc();
                ++bytesRead_;
            }
            return true;
        }
        line += static_cast<char>(c);
    }
    return any;
}

void LineReader::close() {
    if (in_.is_open()) in_.close();
    in_.clear();
    bytesRead_ = size_ = 0;
    failed_ = false;
}

}  // namespace orv::textfile
