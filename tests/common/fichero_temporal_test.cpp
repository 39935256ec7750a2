/*
 * Checks the life of a temporary file: creating it in the right folder with the right prefix,
 * emptying or remaking it, deleting it, and forgetting it after a failure. Real files are made in
 * a scratch folder that TMPDIR points to, and each instance holds at most one path at a time.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <memory>

#include "common/clsFicheroTemporal.h"
#include "platform/fs.h"
#include "scoped_env.h"
#include "test_support.h"

namespace orv {
namespace {

class FicheroTemporal : public ::testing::Test {
  protected:
    // Must be declared before env, which takes its path; members are destroyed in reverse, so
    // TMPDIR is restored before the folder object goes.
    test::TempDir tmp;
    test::ScopedEnv env{"TMPDIR", tmp.path()};

    static void expectNewFile(const std::string& path, const std::string& folder,
                              const std::string& prefix) {
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_FALSE(path.empty());
        EXPECT_EQ(fs::folderOf(path) + "/", folder);
        EXPECT_EQ(fs::nameOf(path).substr(0, prefix.size()), prefix) << path;
        struct stat st;
        ASSERT_EQ(::stat(path.c_str(), &st), 0) << path;
        EXPECT_TRUE(S_ISREG(st.st_mode));
        // The mask keeps the permission bits alone: the owner may read and write, nobody else has
        // access.
        EXPECT_EQ(st.st_mode & 0777, 0600u) << path;
        EXPECT_EQ(st.st_size, 0);
    }
};

TEST_F(FicheroTemporal, DefaultsMakeAFileInTheTemporaryFolder) {
    clsFicheroTemporal t;
    std::string path = t.strCrear();
    expectNewFile(path, tmp.path() + "/", "_$$");
    EXPECT_TRUE(t.booCreado());
    EXPECT_EQ(t.strNF_Temporal(), path);
    // the folder found is kept for the next calls
    EXPECT_EQ(t.strPath(), tmp.path() + "/");
}

TEST_F(FicheroTemporal, PrefixesOfTheSystemsCallers) {
    for (const char* prefix : {"QKD", "QKP", "QKA"}) {
        clsFicheroTemporal t;
        expectNewFile(t.strCrear("", prefix, 0), tmp.path() + "/", prefix);
    }
    clsFicheroTemporal t;
    // Only the first three characters of a longer prefix are used.
    expectNewFile(t.strCrear("", "ABCDEF"), tmp.path() + "/", "ABC");
}

// The folder already set on the instance beats the one passed to strCrear. For u the first call
// sets it, so the second call's folder a is ignored. The passed path is kept as given, without the
// closing slash that a folder found through TMPDIR gets.
TEST_F(FicheroTemporal, FolderSetFirstWins) {
    test::TempDir a, b;
    clsFicheroTemporal t;
    t.strPath(a.path());
    expectNewFile(t.strCrear(b.path(), "QKD"), a.path() + "/", "QKD");

    clsFicheroTemporal u;
    expectNewFile(u.strCrear(b.path(), "QKD"), b.path() + "/", "QKD");
    EXPECT_EQ(u.strPath(), b.path());
    expectNewFile(u.strCrear(a.path(), "QKD"), b.path() + "/", "QKD");
}

TEST_F(FicheroTemporal, SecondFileReplacesTheFirstWithoutDeletingIt) {
    std::string first, second;
    {
        clsFicheroTemporal t;
        first = t.strCrear("", "QKD");
        second = t.strCrear("", "QKP");
        ASSERT_NE(first, second);
        EXPECT_EQ(t.strNF_Temporal(), second);
        // Borrar reaches only the file held now; the first one was dropped from the instance when
        // the second was made and stays on disk.
        t.Borrar();
        EXPECT_FALSE(fs::exists(second));
        EXPECT_TRUE(fs::exists(first));
        EXPECT_FALSE(t.booCreado());
        EXPECT_EQ(t.strNF_Temporal(), "");

        // Made again so that the instance still holds a file when the block ends.
        second = t.strCrear("", "QKP");
    }
    // releasing the instance leaves its file
    EXPECT_TRUE(fs::exists(second));
}

TEST_F(FicheroTemporal, ReCrearEmptiesOrMakesTheFileAgain) {
    clsFicheroTemporal t;
    // With no file created yet there is no name to make again, so the result is False.
    EXPECT_FALSE(t.booReCrear());
    t.Borrar();  // nothing held: nothing happens

    std::string path = t.strCrear("", "QKD");
    // The unnamed stream closes at the end of this statement, so the text is on disk before
    // booReCrear empties the file.
    std::ofstream(path) << "datos";
    EXPECT_TRUE(t.booReCrear());
    EXPECT_EQ(fs::fileSize(path), 0);

    // Deleted behind the instance's back: the held path is enough to make the file again.
    fs::removeFile(path);
    EXPECT_TRUE(t.booReCrear());
    EXPECT_TRUE(fs::exists(path));
}

TEST_F(FicheroTemporal, FailureHoldsNoFile) {
    clsFicheroTemporal t;
    // This first success gives t a file to lose; the later failure in a missing folder must clear
    // the path and the created flag, not leave the old ones standing.
    ASSERT_FALSE(t.strCrear("", "QKD").empty());
    clsFicheroTemporal missing;
    EXPECT_EQ(missing.strCrear(tmp.file("no-such-folder"), "QKD"), "");
    EXPECT_FALSE(missing.booCreado());

    // a failed call forgets the file held before
    t.strPath(tmp.file("no-such-folder"));
    EXPECT_EQ(t.strCrear(), "");
    EXPECT_FALSE(t.booCreado());
    EXPECT_EQ(t.strNF_Temporal(), "");

    // a prefix cannot lead out of the folder
    clsFicheroTemporal escape;
    // The prefix is exactly three characters, so shortening it cannot remove the slash; it has to
    // be refused.
    EXPECT_EQ(escape.strCrear("", "../"), "");
}

}  // namespace
}  // namespace orv
