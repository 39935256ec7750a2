#pragma once
// Helpers shared by the tests.
#include <string>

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

// The whole content of a file ("" when it cannot be read).
std::string readAll(const std::string& path);

// The source tree's root, and its data folder of the current test folder.
std::string sourceDir();
std::string testData(const std::string& name);

}  // namespace orv::test
