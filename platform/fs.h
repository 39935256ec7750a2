#pragma once
// The file system. Paths inside the program are code page 1252 text with "/"
// between folders; they become UTF-8 only here, at the system call.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace orv::fs {

// The UTF-8 form of a path for the system, and back.
std::string native(const std::string& path);
std::string fromNative(const std::string& nativePath);

bool exists(const std::string& path);  // a file, folder or anything else
bool isDirectory(const std::string& path);
bool isRegularFile(const std::string& path);
// Size in bytes; -1 when the file cannot be examined.
int64_t fileSize(const std::string& path);
// True when the file is gone afterwards (also when it never existed).
bool removeFile(const std::string& path);
// Copies a regular file, replacing the destination's bytes (an existing
// destination keeps its mode); false on any failure. The bytes go in large
// blocks, inside the kernel where it can; `keepGoing`, when given, is asked
// before each block and a False stops the copy (a failure).
bool copyFile(const std::string& from, const std::string& to,
              const std::function<bool()>& keepGoing = {});
bool createDirectory(const std::string& path);
// Opens a regular file for reading, after the program's writers have
// written out what they hold for it, and gives its size: the descriptor,
// or -1 when it is missing, no regular file or cannot be opened (errno from
// the call that failed, if any).
int openForReading(const std::string& path, uint64_t& size);
// The bytes at `offset` of an open file, read (written) until all `size`
// of them are, the file ends (for a read) or a call fails; an interrupted
// call is made again. Gives how many bytes were read (written): fewer than
// `size` tells the end or the failure, with errno set by a failure.
std::size_t readAt(int fd, char* into, std::size_t size, uint64_t offset);
std::size_t writeAt(int fd, const char* from, std::size_t size, uint64_t offset);


// The path with a "/" at its end (one is added unless it ends in one).
std::string withSlash(const std::string& path);
// The folder part of a path ("" when it has none) and the last part.
std::string folderOf(const std::string& path);
std::string nameOf(const std::string& path);

// The folder for temporary files: the run's own folder while one is open
// (run_folder.h), else $TMPDIR when set and a folder, else /tmp; with a "/"
// at its end.
std::string tempFolder();
// The system's temporary folder alone: $TMPDIR when set and a folder, else
// /tmp; with a "/" at its end.
std::string systemTempFolder();
// Makes tempFolder() give `folder` (the run's own); "" returns to the
// system's.
void setTempFolder(const std::string& folder);
// Creates a new empty file (mode 0600) whose name begins with the first
// three characters of `prefix` in `folder`; returns its full path, or ""
// when no file could be made.
std::string makeTempFile(const std::string& folder, const std::string& prefix);

// The folder of the running program, with no "/" at its end. Tests may set
// it to another folder; an empty text returns to the real one.
std::string programFolder();
void setProgramFolder(const std::string& folder);
// programFolder() + "/_PRN": where the definition files lie.
std::string prnFolder();

// The machine's host name ("" when unknown).
std::string computerName();
void sleepMs(int32_t milliseconds);

// A file opened for writing that no other opener of this kind may take
// while it stays open (an exclusive advisory lock taken before the file is
// emptied, so a file another process holds is never emptied).
class ExclusiveFile {
public:
    // What became of an attempt to take a file.
    enum class Result {
        Opened,   // taken, emptied and held
        Held,     // another holder has it
        Refused,  // something is at the path that is not ours to take: a
                  // symbolic link (followed never), a folder, a device, a
                  // file this process may not write
        Failed,   // nothing could be made at the path (the folder takes no
                  // file: missing, not writable, full, a name too long)
    };

    ExclusiveFile() = default;
    ExclusiveFile(const ExclusiveFile&) = delete;
    ExclusiveFile& operator=(const ExclusiveFile&) = delete;
    ~ExclusiveFile() { close(); }

    // Creates or takes the regular file at the path. The lock is taken on
    // the file that is still at the path once it is held (a holder may
    // delete its file meanwhile, and another make a new one of that name),
    // so two holders never hold one name. On success the file is empty.
    Result take(const std::string& path);
    // take() == Result::Opened.
    bool open(const std::string& path) { return take(path) == Result::Opened; }
    void close();
    bool isOpen() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

namespace testing {
// Called by ExclusiveFile::take between opening a path and locking it, so a
// test can play another process there; nullptr (the default) for none.
using ExclusiveTakeHook = void (*)(const std::string& path);
void setExclusiveTakeHook(ExclusiveTakeHook hook);
}  // namespace testing

}  // namespace orv::fs
