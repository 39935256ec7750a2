#pragma once
// LineWriter: a text file that one run writes line by line (an error file, a
// declaration's temporary files, the disk file), kept open and buffered for
// as long as its owner needs it instead of being opened and closed for
// every line.
//
//     textfile::LineWriter f;
//     if (!f.open(path)) ...                 // created when missing, else appended to
//     for (...) if (!f.append(line)) ...     // line + CR LF
//     if (!f.close()) ...                    // before the file is used
//
// The bytes are those of textfile::appendLine, line for line: each line
// followed by CR LF, nothing else. Whenever the file is read, copied, sized
// or written to through the platform's file functions (textfile, fs), every
// writer open on it writes its buffer out first, so those readers always
// find every line appended so far. A reader that goes past them (a child
// process, std::ifstream) must have the writer flushed or closed first.
//
// Failures: append() gives false when the write it makes fails, close() when
// any write since open() failed; after a failure every later append() is
// false too, so a caller that checks close() before using the file learns
// of every lost line. Nothing is lost when the run stops early: the
// destructor, and the end of the process (std::exit), write out what is
// buffered. A file deleted while a writer holds it takes the later lines
// with it: close the writer first.
#include <cstdint>
#include <string>
#include <string_view>

namespace orv::textfile {

class LineWriter {
public:
    // Append: created when missing, else appended to. Truncate: the same,
    // emptied first. Create: made anew, failing when anything (a file, a
    // symbolic link) is already at the path.
    enum class Mode { Append, Truncate, Create };

    LineWriter() = default;
    ~LineWriter();
    LineWriter(const LineWriter&) = delete;
    LineWriter& operator=(const LineWriter&) = delete;

    // Opens the file for appending (Truncate: emptied first), created with
    // mode 0644 when missing (Create: only made, never opened); a writer
    // already open is closed first. False, with nothing changed at the path,
    // when it cannot be opened or is not a regular file. Every later line
    // goes through the descriptor opened here, whatever is put at the path
    // meanwhile.
    bool open(const std::string& path, Mode mode = Mode::Append);
    bool isOpen() const { return fd_ >= 0; }
    // The path given to open() ("" when never opened).
    const std::string& path() const { return path_; }

    // Appends the line followed by CR LF. False when the writer is not open,
    // or a write failed, now or earlier.
    bool append(std::string_view line);
    // Writes the buffered bytes to the file; false as append().
    bool flush();
    // Flushes and closes; false when the writer was not open or any write
    // since open() failed (the file then lacks lines). Closed either way.
    bool close();
    // A write since open() failed.
    bool failed() const { return failed_; }

private:
    bool writeOut();

    int fd_ = -1;
    bool failed_ = false;
    uint64_t device_ = 0, inode_ = 0;  // of the open file, for the readers
    std::string path_;
    std::string buffer_;

    friend void flushWritersOf(const std::string& path);
    friend void flushAllWriters();
};

// Every writer open on the file at the path writes its buffer out (failures
// stay with the writer). The platform's readers and writers of files call
// it; nothing to do when no writer holds the file.
void flushWritersOf(const std::string& path);
// Every open writer writes its buffer out.
void flushAllWriters();

}  // namespace orv::textfile
