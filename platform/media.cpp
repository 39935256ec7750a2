/*
 * Reads the mount table into entries, builds Volumes from them, and writes output files through a
 * buffer that survives a failed write. Every query reads the table afresh, so a medium mounted or
 * removed between two calls shows in the next one. Folder names stay in the system's form while
 * they are compared and become program text in a Volume. An output file goes through open or
 * createUnique, then append with flushIfFull, then finish, and last renameTo or discard;
 * syncFolder on its folder follows a rename.
 */
#include "platform/media.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>

#include "platform/error.h"
#include "platform/fs.h"
#include "platform/text.h"

namespace orv::media {

namespace stdfs = std::filesystem;

namespace {

Sources& current() {
    static Sources s;
    return s;
}

// A mount table entry as the system writes it (UTF-8 folder).
struct Entry {
    std::string device, folder, type;
    bool readOnly = false;
};

// A field of the mount table: blanks, tabs, line breaks and back slashes
// are written as "\" and three octal digits.
std::string unescape(std::string_view f) {
    auto oct = [&](std::size_t k) { return k < f.size() && f[k] >= '0' && f[k] <= '7'; };
    std::string out;
    for (std::size_t i = 0; i < f.size(); ++i) {
        // Needs all three digits within the field; a back slash without them is copied as it
        // stands. "\040" gives 0 * 64 + 4 * 8 + 0 = 32, a blank.
        if (f[i] == '\\' && oct(i + 1) && oct(i + 2) && oct(i + 3)) {
            out +=
                static_cast<char>((f[i + 1] - '0') * 64 + (f[i + 2] - '0') * 8 + (f[i + 3] - '0'));
            i += 3;
        } else {
            out += f[i];
        }
    }
    return out;
}

// A run of blanks and tabs is one separator, so no field is ever empty. The fields are views into
// the line and hold only while the caller leaves it unchanged.
std::vector<std::string_view> fieldsOf(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        if (i > start) fields.push_back(line.substr(start, i - start));
    }
    return fields;
}

std::vector<Entry> readTable() {
    std::vector<Entry> entries;
    std::ifstream in(current().mountTable);
    std::string line;
    while (std::getline(in, line)) {
        // The line is split before unescaping: a blank in a folder name is still "\040" here and
        // cannot end its field. unescape returns copies, so the entry outlives the line.
        auto f = fieldsOf(line);
        if (f.size() < 4) continue;
        Entry e{unescape(f[0]), unescape(f[1]), unescape(f[2])};
        while (e.folder.size() > 1 && e.folder.back() == '/') e.folder.pop_back();
        std::string_view options = f[3];
        std::size_t p = 0;
        // Options are compared whole, so "rw,errors=remount-ro" does not count as read-only. The
        // last option has no comma: its end is taken as options.size(), and p then passes that and
        // ends the loop.
        while (p <= options.size()) {
            std::size_t comma = options.find(',', p);
            if (comma == std::string_view::npos) comma = options.size();
            if (options.substr(p, comma - p) == "ro") e.readOnly = true;
            p = comma + 1;
        }
        entries.push_back(std::move(e));
    }
    return entries;
}

bool readsOne(const stdfs::path& flag) {
    std::ifstream in(flag);
    std::string v;
    return in >> v && v == "1";
}

// The kernel's removable flag of the disk that holds the device: its own
// flag for a whole disk, its disk's for a partition.
bool removableDevice(const std::string& device) {
    std::error_code ec;
    stdfs::path dev(device);
    // A link such as /dev/disk/by-label/X or /dev/mapper/x names the device
    // it points at.
    if (stdfs::is_symlink(dev, ec)) {
        auto real = stdfs::canonical(dev, ec);
        if (!ec) dev = real;
    }
    const std::string name = dev.filename().string();
    if (name.empty()) return false;
    const stdfs::path block(current().sysBlock);
    // A whole disk has its own folder here. A partition such as "sdb1" has not, so the loop below
    // looks for the disk folder that contains it (sdb/sdb1) and reads that disk's flag. A name
    // found neither way counts as not removable.
    if (stdfs::exists(block / name / "removable", ec)) return readsOne(block / name / "removable");
    for (stdfs::directory_iterator it(block, ec), end; !ec && it != end; it.increment(ec))
        if (stdfs::is_directory(it->path() / name, ec)) return readsOne(it->path() / "removable");
    return false;
}

Volume volumeFrom(const Entry& e) {
    Volume v{fs::fromNative(e.folder), e.device, e.type, e.readOnly, false};
    // Entries such as proc or tmpfs name no device file, so there is no disk to ask and they stay
    // not removable.
    if (e.device.starts_with("/dev/")) v.removable = removableDevice(e.device);
    return v;
}

bool under(const std::string& path, const std::string& folder) {
    if (folder == "/") return path.starts_with("/");
    // The character after the folder must be a slash, or "/media/usb2/a" would count as under
    // "/media/usb". The index is in range: equal strings have already matched, so here the path is
    // longer.
    return path == folder || (path.starts_with(folder) && path[folder.size()] == '/');
}

}  // namespace

Sources sources() {
    return current();
}
void setSources(const Sources& s) {
    current() = s;
}

std::vector<Volume> mountedVolumes() {
    std::vector<Volume> out;
    for (const auto& e : readTable()) out.push_back(volumeFrom(e));
    return out;
}

std::vector<Volume> writableVolumes() {
    const auto table = readTable();
    std::vector<Volume> removable, fixed;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const Entry& e = table[i];
        bool later = false;
        // A later mount on the same folder hides this one. The check comes before the read-only
        // one, so a folder whose last mount is read-only is left out altogether instead of
        // appearing as the hidden writable mount.
        for (std::size_t j = i + 1; j < table.size() && !later; ++j)
            later = table[j].folder == e.folder;
        if (later || e.readOnly || !e.device.starts_with("/dev/")) continue;
        // A folder the program's text cannot hold could not be written to.
        if (fs::native(fs::fromNative(e.folder)) != e.folder) continue;
        Volume v = volumeFrom(e);
        if (!fs::isDirectory(v.folder)) continue;
        (v.removable ? removable : fixed).push_back(std::move(v));
    }
    removable.insert(removable.end(), fixed.begin(), fixed.end());
    return removable;
}

std::optional<Volume> volumeOf(const std::string& path) {
    if (path.empty()) return std::nullopt;
    std::error_code ec;
    stdfs::path p = stdfs::absolute(fs::native(path), ec);
    if (ec) return std::nullopt;
    // weakly_canonical resolves links in the part of the path that exists and keeps the rest, so a
    // file not yet made can be asked about. If it fails, the path is only normalized as text.
    stdfs::path real = stdfs::weakly_canonical(p, ec);
    const std::string s = (ec ? p.lexically_normal() : real).string();
    const auto table = readTable();
    // Points into table, which is not changed while best is in use. The >= lets the later of two
    // mounts on one folder win, and a longer folder beats "/".
    const Entry* best = nullptr;
    for (const auto& e : table)
        if (under(s, e.folder) && (!best || e.folder.size() >= best->folder.size())) best = &e;
    if (!best) return std::nullopt;
    return volumeFrom(*best);
}

OutputFile::~OutputFile() {
    if (fd_ >= 0) ::close(fd_);
}

// A file still open is closed first, and what its buffer held is dropped, not written.
int OutputFile::open(const std::string& path) {
    if (fd_ >= 0) ::close(fd_);
    buffer_.clear();
    written_ = 0;
    path_ = path;
    fd_ = ::open(fs::native(path).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    return fd_ < 0 ? errno : 0;
}

int OutputFile::createUnique(const std::string& folder) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    path_.clear();
    buffer_.clear();
    written_ = 0;
    // No folder is not the root folder.
    if (folder.empty()) return ENOENT;
    static const char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<int> pick(0, 35);
    // O_EXCL makes the system refuse a name in use, so no separate check can race with another
    // process. Only that refusal (EEXIST) leads to another name; other errors would meet every
    // name alike. After 100 refusals the result is EEXIST.
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = "QK";
        for (int i = 0; i < 6; ++i) name += kChars[pick(random)];
        path_ = fs::withSlash(folder) + name + ".TMP";
        fd_ = ::open(fs::native(path_).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd_ >= 0) return 0;
        if (errno != EEXIST) break;
    }
    int e = errno;
    path_.clear();
    return e;
}

void OutputFile::append(std::string_view bytes) {
    buffer_.append(bytes);
}

int OutputFile::flushIfFull() {
    return buffer_.size() >= block_ ? flush() : 0;
}

int OutputFile::flush() {
    if (fd_ < 0) return EBADF;
    // write may take only part of the bytes. written_ counts those taken and is kept on an error:
    // if 6 of 10 bytes went out before the disk was full, the next call sends the last 4 and
    // repeats none.
    while (written_ < buffer_.size()) {
        ssize_t n = ::write(fd_, buffer_.data() + written_, buffer_.size() - written_);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        written_ += static_cast<std::size_t>(n);
    }
    buffer_.clear();
    written_ = 0;
    return 0;
}

int OutputFile::finish() {
    if (int e = flush()) return e;
    // A file system that cannot sync (EINVAL) keeps the data all the same.
    if (::fsync(fd_) != 0 && errno != EINVAL) return errno;
    // fd_ is given up before close, whose result does not change that the descriptor is gone;
    // closing it again could hit a descriptor opened since.
    int fd = fd_;
    fd_ = -1;
    return ::close(fd) != 0 && errno != EINTR ? errno : 0;
}

void OutputFile::discard() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!path_.empty()) fs::removeFile(path_);
    path_.clear();
    buffer_.clear();
    written_ = 0;
}

int OutputFile::renameTo(const std::string& target) {
    // Refuses while the file is open, so finish must have succeeded first. Clearing path_
    // afterwards keeps a later discard from deleting anything.
    if (fd_ >= 0 || path_.empty()) return EBADF;
    if (::rename(fs::native(path_).c_str(), fs::native(target).c_str()) != 0) return errno;
    path_.clear();
    return 0;
}

int syncFolder(const std::string& folder) {
    int dir = ::open(fs::native(folder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return errno;
    // A file system that cannot sync a folder (EINVAL) keeps its names all the same.
    int e = ::fsync(dir) != 0 && errno != EINVAL ? errno : 0;
    ::close(dir);
    return e;
}

std::string describe(int errorNumber) {
    return err::describeSystem(errorNumber);
}

}  // namespace orv::media
