// The rooms of the source tree and their order, from the ground up (the
// order of docs/architecture.md): a production file includes files of its
// own room or of rooms below it, never of a room above.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "test_support.h"

namespace orv {
namespace {

namespace stdfs = std::filesystem;

// From the ground floor up.
const std::vector<std::string> kRooms = {
    "platform", "outside", "common", "services", "objects", "progress", "diskout",
    "xmlfile",  "fields",  "rules",  "model",    "outputs", "run",
};

// Folders of the tree that hold sources but are no production room.
const std::vector<std::string> kNoRooms = {"tests", "bench"};

int floorOf(const std::string& p_room) {
    auto it = std::find(kRooms.begin(), kRooms.end(), p_room);
    return it == kRooms.end() ? -1 : static_cast<int>(it - kRooms.begin());
}

bool isSource(const stdfs::path& p) {
    const std::string ext = p.extension().string();
    return ext == ".h" || ext == ".cpp" || ext == ".c" || ext == ".hpp";
}

// "<file> includes <include>" for every include of a file of `p_root`'s
// rooms that reaches a room above the file's own.
std::vector<std::string> upwardIncludes(const std::string& p_root) {
    static const std::regex kInclude(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::vector<std::string> found;
    for (const std::string& room : kRooms) {
        const stdfs::path folder = stdfs::path(p_root) / room;
        if (!stdfs::is_directory(folder)) continue;
        std::vector<stdfs::path> files;
        for (const auto& entry : stdfs::recursive_directory_iterator(folder))
            if (entry.is_regular_file() && isSource(entry.path())) files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        for (const stdfs::path& file : files) {
            const std::string name = stdfs::relative(file, p_root).generic_string();
            std::ifstream in(file);
            std::string line;
            while (std::getline(in, line)) {
                std::smatch m;
                if (!std::regex_search(line, m, kInclude)) continue;
                const std::string include = m[1].str();
                const std::string target = include.substr(0, include.find('/'));
                // A bare name (the generated version.h) or a path of no room
                // is not a room's file.
                if (include.find('/') == std::string::npos || floorOf(target) < 0) continue;
                if (floorOf(target) > floorOf(room)) found.push_back(name + " includes " + include);
            }
        }
    }
    return found;
}

TEST(Rooms, NoProductionFileIncludesARoomAboveItsOwn) {
    const std::vector<std::string> found = upwardIncludes(test::sourceDir());
    EXPECT_TRUE(found.empty()) << [&] {
        std::string all;
        for (const std::string& f : found) all += "\n  " + f;
        return all;
    }();
}

TEST(Rooms, EveryFolderWithSourcesHasItsPlaceInTheOrder) {
    const stdfs::path root = test::sourceDir();
    for (const auto& entry : stdfs::directory_iterator(root)) {
        if (!entry.is_directory()) continue;
        const std::string name = entry.path().filename().string();
        if (name.empty() || name[0] == '.' || floorOf(name) >= 0 ||
            std::find(kNoRooms.begin(), kNoRooms.end(), name) != kNoRooms.end() ||
            stdfs::exists(entry.path() / "CMakeCache.txt"))
            continue;
        bool sources = false;
        for (const auto& file : stdfs::recursive_directory_iterator(entry.path()))
            if (file.is_regular_file() && isSource(file.path())) sources = true;
        EXPECT_FALSE(sources) << name << "/ holds sources but is no room of the order";
    }
}

TEST(Rooms, AnIncludeOfAHigherRoomIsNamedWithItsFile) {
    test::TempDir tree;
    stdfs::create_directories(stdfs::path(tree.path()) / "rules");
    stdfs::create_directories(stdfs::path(tree.path()) / "model");
    tree.write("rules/regla.cpp",
               "#include \"rules/regla.h\"\n#include <string>\n#include \"platform/text.h\"\n"
               "  #include \"model/clsPresentacion.h\"\n// #include \"run/clsMain.h\"\n"
               "#include \"version.h\"\n");
    tree.write("model/modelo.cpp", "#include \"rules/regla.h\"\n#include \"model/modelo.h\"\n");
    EXPECT_EQ(upwardIncludes(tree.path()),
              std::vector<std::string>{"rules/regla.cpp includes model/clsPresentacion.h"});
}

}  // namespace
}  // namespace orv
