/*
 * Follows the temporary file of clsFicheroTmp through its life: it is made in the given folder and
 * deleted with its object, unless booMoverA has handed it over to a destination. Inner blocks end
 * the object early, so that the tests can look at what its destructor leaves on disk.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "outside/fichtmp/clsFicheroTmp.h"
#include "platform/fs.h"
#include "test_support.h"

namespace orv {
namespace {

// Gives the permission bits alone, or -1 when stat fails, so a missing file cannot pass for one
// with the expected mode.
int modeOf(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 ? static_cast<int>(st.st_mode & 0777) : -1;
}

TEST(FicheroTmp, MakesOnePrivateEmptyFileThatGoesWithItsObject) {
    test::TempDir dir;
    std::string path;
    {
        clsFicheroTmp t(dir.path());
        path = t.strNombreFichero();
        ASSERT_FALSE(path.empty());
        EXPECT_EQ(fs::folderOf(path), dir.path());
        EXPECT_EQ(fs::nameOf(path).substr(0, 3), "QKN");
        EXPECT_EQ(t.strNombreFichero(), path) << "one file an object";
        EXPECT_EQ(modeOf(path), 0600);
        EXPECT_EQ(fs::fileSize(path), 0);
        clsFicheroTmp other(dir.path());
        EXPECT_NE(other.strNombreFichero(), path);
    }
    EXPECT_FALSE(fs::exists(path)) << "deleted with its object";
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST(FicheroTmp, MovedFileReplacesTheDestinationAndStays) {
    test::TempDir dir;
    const std::string destino = dir.write("DESTINO.347", "old");
    {
        clsFicheroTmp t(dir.path());
        const std::string path = t.strNombreFichero();
        { std::ofstream(path, std::ios::binary) << "new"; }
        ASSERT_TRUE(t.booMoverA(destino));
        EXPECT_FALSE(fs::exists(path));
        EXPECT_FALSE(t.booMoverA(destino)) << "no file held after a move";
    }
    EXPECT_EQ(test::readAll(destino), "new");
    // The destination ends with the private mode of the temporary file that replaced it.
    EXPECT_EQ(modeOf(destino), 0600);
}

TEST(FicheroTmp, NoFileInAMissingFolderAndNoMoveOutOfOne) {
    test::TempDir dir;
    clsFicheroTmp t(dir.file("missing"));
    // A file that could not be created shows as an empty name, and booMoverA then has nothing to
    // move and returns false.
    EXPECT_EQ(t.strNombreFichero(), "");
    EXPECT_FALSE(t.booMoverA(dir.file("x")));

    clsFicheroTmp u(dir.path());
    const std::string path = u.strNombreFichero();
    EXPECT_FALSE(u.booMoverA(dir.file("missing/x")));
    EXPECT_TRUE(fs::exists(path)) << "kept by its object when the move fails";
}

}  // namespace
}  // namespace orv
