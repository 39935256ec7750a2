#pragma once
// Helpers shared by the tests.
#include <string>

#include "platform/error.h"

namespace orv::test {

// A fresh empty folder under the temporary folder, removed with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    // path() + "/" + name
    std::string file(const std::string& name) const;
    // Writes `content` as it is (no line-end conversion) to file(name).
    std::string write(const std::string& name, const std::string& content) const;

private:
    std::string path_;
};

// The failure number of the RuntimeError that f throws; 0 when it throws
// none.
template <class F>
int errorOf(F&& f) {
    try {
        f();
    } catch (const RuntimeError& e) {
        return e.number();
    }
    return 0;
}

// The whole content of a file ("" when it cannot be read), with the lines
// that a LineWriter still holds for it, as the platform's readers see it.
std::string readAll(const std::string& path);

// Runs a shell command and gives what it wrote on its standard output;
// `status` receives its exit status (-1 when it could not be run).
std::string commandOutput(const std::string& command, int& status);

// The source tree's root, and its data folder of the current test folder.
std::string sourceDir();
std::string testData(const std::string& name);

}  // namespace orv::test
