/*
 * Checks the digests of clsResumenMD5 against known values and against md5sum, and that a failed
 * calculation leaves no digest behind.
 */
#include <gtest/gtest.h>

#include "outside/resumenmd5/clsResumenMD5.h"
#include "test_support.h"

namespace orv {
namespace {

TEST(ResumenMD5, DigestOfAFileIsItsMd5InLowerCaseHex) {
    test::TempDir dir;
    std::string large;
    // 7 and 256 have no common factor, so every 256 bytes run through all byte values, zeros and
    // line ends among them.
    for (int i = 0; i < 200000; ++i) large += static_cast<char>(i * 7 % 256);
    const struct {
        std::string content, digest;
    } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
        {"line\r\nline\r\n", ""},  // filled below by md5sum
        {large, ""},               // more than one piece of reading
    };
    for (const auto& c : cases) {
        const std::string path = dir.write("f", c.content);
        std::string expected = c.digest;
        // An empty digest in the table asks md5sum for it. Its output begins with the 32 hex
        // digits, and the file name after them is cut off.
        if (expected.empty()) {
            int status = 0;
            expected = test::commandOutput("md5sum '" + path + "'", status).substr(0, 32);
            ASSERT_EQ(status, 0);
        }
        clsResumenMD5 md5;
        md5.booModo(true);
        ASSERT_TRUE(md5.booCalcularFichero(path)) << c.content.size() << " bytes";
        EXPECT_EQ(md5.strResumen(), expected) << c.content.size() << " bytes";
    }
}

TEST(ResumenMD5, UnreadableFileGivesFalseAndNoDigest) {
    test::TempDir dir;
    clsResumenMD5 md5;
    // A success first, so that the object holds a digest which the failure after it has to clear.
    ASSERT_TRUE(md5.booCalcularFichero(dir.write("f", "abc")));
    EXPECT_FALSE(md5.booCalcularFichero(dir.file("missing")));
    EXPECT_EQ(md5.strResumen(), "") << "no digest of an earlier file is left";
    EXPECT_FALSE(md5.booCalcularFichero(dir.path())) << "a folder";
}

}  // namespace
}  // namespace orv
