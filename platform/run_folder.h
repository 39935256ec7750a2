#pragma once
// The run's own folder for its temporary files, under the system's
// temporary folder: "orvalde-" and six characters, mode 0700. The run holds
// an exclusive lock on the folder for as long as it lives, so a folder
// whose lock nobody holds belongs to a run that was killed outright; the
// next run removes it with everything in it, and never one a live run
// holds.
#include <cstddef>
#include <string>

namespace orv::fs {

class RunFolder {
public:
    RunFolder() = default;
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;
    ~RunFolder() { close(); }

    // Removes the abandoned folders of earlier runs, then makes and locks
    // one and makes tempFolder() give it. False (tempFolder() unchanged)
    // when no folder could be made.
    bool open();
    // Removes the folder and all it holds, and returns tempFolder() to the
    // system's.
    void close();
    // The folder ("" when none is open).
    const std::string& path() const { return path_; }

private:
    std::string path_;
    int fd_ = -1;
};

// Removes, in `parent`, every run folder of this user that no live run
// holds; gives how many were removed.
int removeAbandonedRunFolders(const std::string& parent);

// Whether `name` holds at `at` the six letters or digits that mkstemp and
// mkdtemp put behind a prefix.
bool hasTemporarySuffix(const std::string& name, std::size_t at);

// Removes from `folder` the regular files of this user (never through a
// link) whose names `isWorkingName` accepts: what runs killed outright left.
void removeLeftoverFiles(const std::string& folder,
                         bool (*isWorkingName)(const std::string& name));

// A hold on a folder where runs make working files beside an output (the
// filing file's folder): each run holds it shared (flock on the folder)
// while its working files are there. A run that takes it while no other
// run holds it first removes the working files of this user that runs
// killed outright left there.
class SharedFolder {
public:
    SharedFolder() = default;
    SharedFolder(const SharedFolder&) = delete;
    SharedFolder& operator=(const SharedFolder&) = delete;
    ~SharedFolder() { release(); }

    // `isWorkingName` tells the names of working files. False when the
    // folder cannot be opened: nothing is removed and nothing held.
    bool take(const std::string& folder, bool (*isWorkingName)(const std::string& name));
    void release();

private:
    int fd_ = -1;
};

}  // namespace orv::fs
