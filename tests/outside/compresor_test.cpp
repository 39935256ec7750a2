/*
 * Builds archives with clsCompresor in temporary folders and reads them back with the command-line
 * unzip, so a second program judges the result. Sources are added first with varAgregarFichero,
 * and booComprimir then writes them to the path it is given. The machine that runs these tests
 * needs unzip.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "outside/compresor/clsCompresor.h"
#include "platform/fs.h"
#include "test_support.h"

namespace orv {
namespace {

// Standard error is folded into the returned text, so a failed check can show the complaint of
// unzip. Callers quote the paths inside args themselves.
std::string unzip(const std::string& args, int& status) {
    return test::commandOutput("unzip " + args + " 2>&1", status);
}

TEST(Compresor, ArchiveHoldsTheFileAsOneDeflatedEntryUnderItsName) {
    test::TempDir dir;
    std::string content;
    for (int i = 0; i < 2000; ++i) content += "<SUBREG ORDEN='" + std::to_string(i) + "'>\r\n";
    const std::string fuente = dir.write("QKNabcdef", content);
    // The target already exists with other content, so booComprimir has to replace it.
    const std::string archivo = dir.write("DECLARA.347", "not an archive");

    clsCompresor c;
    ASSERT_TRUE(c.varAgregarFichero(fuente, "ENVIO.XML"));
    ASSERT_TRUE(c.booComprimir(archivo));

    int status = 0;
    const std::string test = unzip("-t '" + archivo + "'", status);
    EXPECT_EQ(status, 0) << test;
    EXPECT_EQ(unzip("-Z1 '" + archivo + "'", status), "ENVIO.XML\n");
    EXPECT_NE(unzip("-v '" + archivo + "'", status).find("Defl"), std::string::npos);
    EXPECT_EQ(test::commandOutput("unzip -p '" + archivo + "' ENVIO.XML", status), content);
    EXPECT_LT(fs::fileSize(archivo), static_cast<int64_t>(content.size()));
}

TEST(Compresor, NothingToCompressOrNowhereToWriteGivesFalse) {
    test::TempDir dir;
    const std::string fuente = dir.write("f.txt", "x");
    clsCompresor empty;
    EXPECT_FALSE(empty.booComprimir(dir.file("a.zip")));
    EXPECT_FALSE(fs::exists(dir.file("a.zip")));

    clsCompresor c;
    EXPECT_FALSE(c.varAgregarFichero(dir.file("missing")));
    EXPECT_FALSE(c.varAgregarFichero(dir.path())) << "a folder";
    EXPECT_TRUE(c.varAgregarFichero(fuente));
    EXPECT_FALSE(c.varAgregarFichero(fuente)) << "the same entry name twice";
    EXPECT_FALSE(c.booComprimir(dir.file("missing/a.zip")));
    // Neither the refused additions nor the failed write spoil the object: it still compresses its
    // one accepted entry.
    EXPECT_TRUE(c.booComprimir(dir.file("a.zip")));
    int status = 0;
    EXPECT_EQ(unzip("-Z1 '" + dir.file("a.zip") + "'", status), "f.txt\n");
}

}  // namespace
}  // namespace orv
