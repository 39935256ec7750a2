// The run's own temporary folder: made and locked at the start, removed at
// the end; the folders of killed runs removed by the next one, never one a
// live run holds.
#include "platform/run_folder.h"

#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "../common/scoped_env.h"
#include "platform/fs.h"
#include "test_support.h"

using namespace orv;
using orv::test::ScopedEnv;
using orv::test::TempDir;
namespace stdfs = std::filesystem;

TEST(RunFolder, HoldsTheTemporaryFilesOfTheRunAndGoesWithThem) {
    TempDir tmp;
    ScopedEnv env{"TMPDIR", tmp.path()};
    std::string carpeta;
    {
        fs::RunFolder run;
        ASSERT_TRUE(run.open());
        carpeta = run.path();
        EXPECT_EQ(fs::folderOf(carpeta), tmp.path());
        EXPECT_EQ(fs::nameOf(carpeta).rfind("orvalde-", 0), 0u);
        EXPECT_EQ(fs::tempFolder(), carpeta + "/");
        EXPECT_EQ(fs::systemTempFolder(), tmp.path() + "/");
        struct stat st;
        ASSERT_EQ(::stat(carpeta.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0700u);
        const std::string f = fs::makeTempFile(fs::tempFolder(), "QKD");
        EXPECT_EQ(fs::folderOf(f), carpeta);
    }
    EXPECT_FALSE(stdfs::exists(carpeta));
    EXPECT_EQ(fs::tempFolder(), tmp.path() + "/");
    EXPECT_TRUE(stdfs::is_empty(tmp.path()));
}

TEST(RunFolder, TheFolderOfAKilledRunIsRemovedAndALiveOnesIsNot) {
    TempDir tmp;
    ScopedEnv env{"TMPDIR", tmp.path()};
    // A live run in another process: it holds its folder until told to end.
    int tubo[2];
    ASSERT_EQ(::pipe(tubo), 0);
    const pid_t viva = ::fork();
    if (viva == 0) {
        ::close(tubo[1]);
        fs::RunFolder run;
        if (!run.open()) ::_exit(1);
        std::ofstream(run.path() + "/QKDvivo") << "datos";
        char c;
        (void)::read(tubo[0], &c, 1);
        ::_exit(0);  // run's destructor is skipped: as a killed run, after the test
    }
    ::close(tubo[0]);
    // Wait for the live run's folder.
    std::string vivo;
    for (int i = 0; i < 500 && vivo.empty(); ++i) {
        for (const auto& e : stdfs::directory_iterator(tmp.path()))
            if (stdfs::exists(e.path() / "QKDvivo")) vivo = e.path().string();
        if (vivo.empty()) ::usleep(2000);
    }
    ASSERT_FALSE(vivo.empty());

    // A killed run: its folder is there, locked by nobody, with files and a
    // link that must not be followed.
    const std::string muerta = tmp.file("orvalde-Ab12Cd");
    TempDir fuera;
    const std::string victima = fuera.write("victima", "no se toca");
    stdfs::create_directories(muerta + "/sub");
    std::ofstream(muerta + "/QKPmuerto") << "datos";
    stdfs::create_symlink(fuera.path(), muerta + "/enlace");
    // One a killed run left while making it, a minute ago; one being made
    // now stays.
    const std::string aMedias = tmp.file(".orvalde-Ef34Gh"),
                      haciendose = tmp.file(".orvalde-Ij56Kl");
    stdfs::create_directories(aMedias);
    stdfs::create_directories(haciendose);
    stdfs::last_write_time(aMedias, stdfs::file_time_type::clock::now() - std::chrono::minutes(2));
    // Names that are not of a run folder stay whatever they hold.
    stdfs::create_directories(tmp.file("orvalde-otra-cosa"));
    std::ofstream(tmp.file("orvalde-Zz99Zz.txt")) << "x";

    EXPECT_EQ(fs::removeAbandonedRunFolders(tmp.path()), 2);
    EXPECT_FALSE(stdfs::exists(muerta));
    EXPECT_FALSE(stdfs::exists(aMedias));
    EXPECT_TRUE(stdfs::exists(haciendose));
    EXPECT_TRUE(stdfs::exists(vivo + "/QKDvivo"));
    EXPECT_EQ(test::readAll(victima), "no se toca");
    EXPECT_TRUE(stdfs::exists(tmp.file("orvalde-otra-cosa")));
    EXPECT_TRUE(stdfs::exists(tmp.file("orvalde-Zz99Zz.txt")));

    // Once the live run is gone without removing its folder, it is
    // abandoned too.
    ::close(tubo[1]);
    int estado = 0;
    ::waitpid(viva, &estado, 0);
    EXPECT_EQ(fs::removeAbandonedRunFolders(tmp.path()), 1);
    EXPECT_FALSE(stdfs::exists(vivo));
}
