#pragma once
// Text files: lines end at CR, CR LF or a bare LF; a final line end makes no
// empty last line. Written lines end with CR LF. Each call opens, reads or
// writes, and closes its file (a file written line by line for a whole run
// is better kept open: line_writer.h). The bytes are passed as they are
// (code page 1252 inside the program).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orv::textfile {

std::vector<std::string> splitLines(std::string_view content);

// Every line of the file; throws RuntimeError (file not found, or
// input/output failure) when it cannot be read.
std::vector<std::string> readLines(const std::string& path);
// As readLines, giving false instead of throwing.
bool tryReadLines(const std::string& path, std::vector<std::string>& lines);

// Write the lines (each followed by CR LF), replacing or extending the file;
// false when the file cannot be opened or written completely.
bool writeLines(const std::string& path, const std::vector<std::string>& lines);
bool appendLines(const std::string& path, const std::vector<std::string>& lines);
bool appendLine(const std::string& path, std::string_view line);

// Reads a large file line by line, for the data file whose reading shows
// progress by bytes. The file is read in blocks.
class LineReader {
public:
    LineReader() = default;
    ~LineReader() { close(); }
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // False when the file cannot be opened: missing, or not a regular
    // file (a folder, a pipe, a device).
    bool open(const std::string& path);
    // The bytes from `from` up to `to` (excluded) of the file alone, read
    // as a file of their own; false as open() and when the file holds
    // fewer bytes than `to`. size() gives the part's length.
    bool open(const std::string& path, uint64_t from, uint64_t to);
    // Lines longer than `bytes` are not held whole (0, the default, for no
    // bound): next() gives their first `bytes` + 1 bytes and lineTooLong()
    // says so; the reading is then to end, as the rest of that line is not
    // passed over.
    void setLineLimit(std::size_t bytes) { limit_ = bytes; }
    // The next line without its end; false at end of file or on a read
    // failure (failed() tells which).
    bool next(std::string& line);
    bool failed() const { return failed_; }
    // The line last given was longer than the limit.
    bool lineTooLong() const { return tooLong_; }
    // Goes on from byte `offset` of the file (a value of bytesRead()), also
    // after a read that failed: 0 or the system's error number.
    int seek(uint64_t offset);
    // Bytes consumed so far, line ends included, and the file's size.
    uint64_t bytesRead() const { return bytesRead_; }
    uint64_t size() const { return size_; }
    void close();

private:
    // Reads the next block; false at end of file or on a failure.
    bool fill();

    int fd_ = -1;
    std::string block_;
    std::size_t pos_ = 0, end_ = 0;
    uint64_t bytesRead_ = 0;
    uint64_t size_ = 0;
    uint64_t left_ = 0;  // bytes of the file not yet read into the block
    std::size_t limit_ = 0;
    bool failed_ = false;
    bool tooLong_ = false;
};

}  // namespace orv::textfile
