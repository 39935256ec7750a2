#pragma once
// The mounted file systems, and files written onto them with the system's
// error number as the result, for copies onto removable media.
//
// The file systems come from the mount table; a device is removable when
// the kernel's removable flag of its disk reads 1. Both are read through the
// sources below, which tests point at fixture files.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv::media {

struct Sources {
    std::string mountTable = "/proc/self/mounts";  // lines "device folder type options ..."
    std::string sysBlock = "/sys/block";           // a folder per disk, holding "removable"
                                                   // and a folder per partition
};
// The sources in use (the real ones until a test sets others).
Sources sources();
void setSources(const Sources& s);

struct Volume {
    std::string folder;  // where it is mounted
    std::string device;  // as the mount table names it ("/dev/sdb1")
    std::string type;    // its file system ("vfat")
    bool readOnly = false;
    bool removable = false;
};

// Every entry of the mount table, in its order; empty when it cannot be read.
std::vector<Volume> mountedVolumes();
// The file systems a file can be written onto: on a device ("/dev/..."),
// mounted read-write on a folder whose name the program's text can hold.
// Removable ones first, each group in the table's order; a folder mounted
// more than once appears once, as its last mount.
std::vector<Volume> writableVolumes();
// The file system that holds `path` (which need not exist yet): the mount
// whose folder is the longest one above the path's absolute form, links
// resolved; the later one of two mounts on one folder. None when the
// table holds none.
std::optional<Volume> volumeOf(const std::string& path);

// A file written through a buffer. Each call that touches the system gives
// 0 or the system's error number (errno); after a failure the same call can
// be repeated and goes on where the failed one stopped.
class OutputFile {
public:
    // `block`: the bytes the buffer gathers before flushIfFull writes them.
    explicit OutputFile(std::size_t block = 64 * 1024) : block_(block) { buffer_.reserve(block); }
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    // Closes the file without writing what the buffer still holds.
    ~OutputFile();

    // Opens a file for writing and empties it (made, mode 0600, when it is
    // missing).
    int open(const std::string& path);
    // Makes a new file in `folder` under a name that is not in use:
    // "QK", six letters or digits and ".TMP" (a name that every disk file
    // system can hold), never through a link; mode 0600, as every file of
    // taxpayer data.
    int createUnique(const std::string& folder);
    // Adds bytes to the buffer; never fails.
    void append(std::string_view bytes);
    // Writes the buffer when it holds a block or more.
    int flushIfFull();
    int flush();
    // Writes the buffer, has the data reach the medium, and closes the file.
    int finish();
    // After finish: gives the file the name `target` (replacing a file of
    // that name); the object then names no file. On a failure the file
    // stays under its own name, for discard.
    int renameTo(const std::string& target);
    // Closes the file and deletes it (nothing once it is renamed).
    void discard();

    bool isOpen() const { return fd_ >= 0; }
    const std::string& path() const { return path_; }

private:
    std::size_t block_;
    int fd_ = -1;
    std::string path_;
    std::string buffer_;
    std::size_t written_ = 0;  // of the buffer, by the write that failed
};

// Has the names made, renamed or deleted in `folder` reach the medium: 0 or
// the system's error number.
int syncFolder(const std::string& folder);

// The description of a system error number, in Spanish (err::describeSystem).
std::string describe(int errorNumber);

}  // namespace orv::media
