/*
 * Gives tests a temporary folder, whole-file reads and the output of shell commands. Paths from
 * file() and write() are good only while their TempDir lives, since its destructor deletes the
 * folder with its content.
 */
#include "test_support.h"

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "platform/line_writer.h"

namespace orv::test {

TempDir::TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "orvtest-XXXXXX").string();
    // mkdtemp fills in the six X's within the string itself, so path_ can be set only after the
    // call.
    if (!::mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    path_ = tmpl;
}

TempDir::~TempDir() {
    std::error_code ec;
    // With the error_code form a failed removal does not throw out of the destructor.
    std::filesystem::remove_all(path_, ec);
}

std::string TempDir::file(const std::string& name) const { return path_ + "/" + name; }

std::string TempDir::write(const std::string& name, const std::string& content) const {
    std::string p = file(name);
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << content;
    return p;
}

std::string readAll(const std::string& path) {
    // As the program's own readers do: lines a writer still holds first.
    textfile::flushWritersOf(path);
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string commandOutput(const std::string& command, int& status) {
    status = -1;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return {};
    std::string out;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    const int raw = ::pclose(pipe);
    // An exit with 3 gives 3; a command ended by a signal has no exit code and gives -1.
    status = raw >= 0 && WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return out;
}

std::string sourceDir() {
    return ORV_SOURCE_ROOT;
}

std::string testData(const std::string& name) {
    const char* d = std::getenv("ORV_TEST_DATA");
    return std::string(d ? d : ".") + "/" + name;
}

}  // namespace orv::test
