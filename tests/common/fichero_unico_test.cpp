#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <memory>

#include "common/clsFicheroUnico.h"
#include "platform/fs.h"
#include "test_support.h"

namespace orv {
namespace {

class FicheroUnico : public ::testing::Test {
protected:
    test::TempDir dir;
    std::string folder = dir.path() + "/";

    std::string crear(clsFicheroUnico& f, int32_t start = 1) {
        return f.strCrear(dir.path(), std::string("LOG"), int16_t{6}, std::string("txt"), start);
    }
    void writeFile(const std::string& name, const std::string& content) {
        std::ofstream(dir.file(name), std::ios::binary) << content;
    }
};

TEST_F(FicheroUnico, OpensTheFirstNumber) {
    clsFicheroUnico f;
    EXPECT_EQ(crear(f), folder + "LOG001.txt");
    EXPECT_TRUE(f.booAbierto());
    EXPECT_EQ(f.strCodigo(), "001");
    EXPECT_EQ(f.strFileName(), "LOG001.txt");
    EXPECT_EQ(f.strPath(), folder);
    EXPECT_TRUE(fs::exists(folder + "LOG001.txt"));
}

TEST_F(FicheroUnico, PathKeepsItsLetterCase) {
    test::TempDir mixed;
    std::string sub = mixed.file("Datos");
    ASSERT_TRUE(fs::createDirectory(sub));
    clsFicheroUnico f;
    f.strPath("  " + sub + "  ");
    EXPECT_EQ(f.strPath(), sub + "/");
    f.strPath("   ");  // ignored
    EXPECT_EQ(f.strPath(), sub + "/");
    EXPECT_EQ(f.strCrear(std::nullopt, std::string("A"), int16_t{3}), sub + "/A00");
}

TEST_F(FicheroUnico, BusyNumbersAreSkippedAndUnheldOnesTakenAndEmptied) {
    writeFile("LOG001.txt", "old contents");
    clsFicheroUnico first, second;
    EXPECT_EQ(crear(first), folder + "LOG001.txt");
    EXPECT_EQ(fs::fileSize(folder + "LOG001.txt"), 0);
    // a second instance of the same process finds the number busy
    EXPECT_EQ(crear(second), folder + "LOG002.txt");
    EXPECT_EQ(second.strCodigo(), "002");
}

TEST_F(FicheroUnico, AnInstanceHoldsOneFileAtATime) {
    clsFicheroUnico f;
    ASSERT_EQ(crear(f), folder + "LOG001.txt");
    EXPECT_EQ(crear(f, 5), "");
    EXPECT_TRUE(f.booAbierto());
    EXPECT_EQ(f.strFileName(), "LOG001.txt");

    EXPECT_TRUE(f.booCerrar());
    EXPECT_FALSE(f.booAbierto());
    EXPECT_TRUE(fs::exists(folder + "LOG001.txt"));
    // settings stay: the same start number takes the same file again
    EXPECT_EQ(f.strCrear(std::nullopt, std::nullopt, std::nullopt, std::nullopt, 1),
              folder + "LOG001.txt");
}

TEST_F(FicheroUnico, ReleaseDeletesTheFileOpenedLast) {
    {
        clsFicheroUnico f;
        ASSERT_FALSE(crear(f).empty());
        f.booCerrar();
        EXPECT_TRUE(fs::exists(folder + "LOG001.txt"));
    }
    EXPECT_FALSE(fs::exists(folder + "LOG001.txt"));

    clsFicheroUnico g;
    ASSERT_FALSE(crear(g).empty());
    EXPECT_TRUE(g.booBorrar());
    EXPECT_FALSE(g.booAbierto());
    EXPECT_FALSE(fs::exists(folder + "LOG001.txt"));
    EXPECT_EQ(g.strFileName(), "LOG001.txt");  // the name is kept
    EXPECT_EQ(g.strCodigo(), "001");
}

TEST_F(FicheroUnico, RefusedSettings) {
    struct Case {
        const char* what;
        std::string path, prefix;
        int16_t width;
    };
    std::string file = dir.write("plain", "");
    const Case cases[] = {
        {"missing folder", dir.file("missing"), "LOG", 6},
        {"a file, not a folder", file, "LOG", 6},
        {"blank folder", "  ", "LOG", 6},
        {"width 0", dir.path(), "", 0},
        {"prefix as long as the width", dir.path(), "LOG", 3},
        {"prefix longer than the width", dir.path(), "LOGS", 3},
        {"negative width", dir.path(), "", -2},
    };
    for (const auto& c : cases) {
        clsFicheroUnico f;
        EXPECT_EQ(f.strCrear(c.path, c.prefix, c.width, std::nullopt, 1), "") << c.what;
        EXPECT_FALSE(f.booAbierto()) << c.what;
    }
}

TEST_F(FicheroUnico, SeriesEndsAtAllNines) {
    clsFicheroUnico a, b, c;
    auto crearA = [&](clsFicheroUnico& f) {
        return f.strCrear(dir.path(), std::string("A"), int16_t{4}, std::nullopt, 998);
    };
    EXPECT_EQ(crearA(a), folder + "A998");
    EXPECT_EQ(crearA(b), folder + "A999");
    EXPECT_EQ(crearA(c), "");

    // the first attempt uses the start number even above the highest; a
    // number of more digits keeps its last ones
    clsFicheroUnico d;
    EXPECT_EQ(d.strCrear(dir.path(), std::string("B"), int16_t{4}, std::nullopt, 12345),
              folder + "B345");
}

TEST_F(FicheroUnico, FolderThatTakesNoNewFileEndsTheSearch) {
    // every name of this series is too long for the file system: without
    // an end the search would try numbers up to the 32-bit limit
    clsFicheroUnico f;
    std::string prefix(250, 'P');
    EXPECT_EQ(f.strCrear(dir.path(), prefix, int16_t{262}, std::nullopt, 1), "");
    EXPECT_FALSE(f.booAbierto());
}

// A name where nothing could be opened (a dangling link) ended the search
// while free numbers remained, and a link to another file was followed and
// its target emptied.
TEST_F(FicheroUnico, ALinkAtANameIsSkippedAndNeverFollowed) {
    std::string target = dir.write("precious.txt", "data");
    ASSERT_EQ(::symlink(target.c_str(), (folder + "LOG001.txt").c_str()), 0);
    ASSERT_EQ(::symlink((folder + "gone/x").c_str(), (folder + "LOG002.txt").c_str()), 0);
    clsFicheroUnico f;
    EXPECT_EQ(crear(f), folder + "LOG003.txt");
    EXPECT_EQ(test::readAll(target), "data");
    EXPECT_TRUE(f.booBorrar());
    struct stat st;
    EXPECT_EQ(::lstat((folder + "LOG001.txt").c_str(), &st), 0);  // the links stay
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(::lstat((folder + "LOG002.txt").c_str(), &st), 0);
}

TEST_F(FicheroUnico, ExtensionSetter) {
    struct Case {
        std::string before, set, after;
    };
    const Case cases[] = {
        {"", "txt", ".txt"},    {"", ".txt", ".txt"},     {".log", ".", ".log"},
        {".log", "  ", ".log"}, {".log", ".a.b", ".log"}, {"", "a.b", ".a.b"},
    };
    for (const auto& c : cases) {
        clsFicheroUnico f;
        if (!c.before.empty()) f.strFileExt(c.before);
        f.strFileExt(c.set);
        EXPECT_EQ(f.strFileExt(), c.after) << "\"" << c.set << "\" after \"" << c.before << "\"";
    }
}

// Another process holds LOG001.txt: this one takes LOG002.txt, and neither
// empties nor deletes the held file.
TEST_F(FicheroUnico, FileHeldByAnotherProcess) {
    clsFicheroUnico early;
    ASSERT_EQ(crear(early), folder + "LOG001.txt");
    early.booCerrar();

    int ready[2], done[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(done), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        char c = 'x';
        {
            clsFicheroUnico holder;
            c = crear(holder) == folder + "LOG001.txt" ? 'y' : 'n';
            if (::write(ready[1], &c, 1) != 1) ::_exit(2);
            if (::read(done[0], &c, 1) != 1) ::_exit(3);
        }
        ::_exit(0);
    }
    char answer = 0;
    ASSERT_EQ(::read(ready[0], &answer, 1), 1);
    ASSERT_EQ(answer, 'y');
    writeFile("LOG001.txt", "held data");

    {
        clsFicheroUnico f;
        EXPECT_EQ(crear(f), folder + "LOG002.txt");
    }
    // the instance that opened LOG001.txt earlier must not delete it now
    // that another process holds it
    EXPECT_FALSE(early.booBorrar());
    EXPECT_EQ(test::readAll(folder + "LOG001.txt"), "held data");

    char go = 'g';
    ASSERT_EQ(::write(done[1], &go, 1), 1);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    for (int fd : {ready[0], ready[1], done[0], done[1]}) ::close(fd);
    // the holder deleted its own file when it released it
    EXPECT_FALSE(fs::exists(folder + "LOG001.txt"));
}

}  // namespace
}  // namespace orv
