#include "platform/fltk/icon_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/fs.h"
#include "test_support.h"

using namespace orv;
using orv::ui::fltk::decodeIcon;
using orv::ui::fltk::readIconFile;

namespace {

void le(std::string& s, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// An icon file of one 2 x 2 image of one bit a pixel: palette black and
// white, pixels (top row) white black, (bottom row) black white; the mask
// makes the top-left pixel transparent.
std::string twoByTwo() {
    std::string bmp;
    le(bmp, 40, 4);
    le(bmp, 2, 4);
    le(bmp, 4, 4);  // image and mask
    le(bmp, 1, 2);
    le(bmp, 1, 2);  // bits a pixel
    le(bmp, 0, 4);
    le(bmp, 0, 4);
    le(bmp, 0, 4);
    le(bmp, 0, 4);
    le(bmp, 2, 4);  // colours used
    le(bmp, 0, 4);
    le(bmp, 0x000000, 4);
    le(bmp, 0xFFFFFF, 4);
    // Rows bottom up, each four bytes.
    le(bmp, 0x40, 4);  // bottom: 0 1
    le(bmp, 0x80, 4);  // top: 1 0
    le(bmp, 0x00, 4);  // mask bottom
    le(bmp, 0x80, 4);  // mask top: first pixel transparent
    std::string ico;
    le(ico, 0, 2);
    le(ico, 1, 2);
    le(ico, 1, 2);
    ico += std::string("\x02\x02\x02\x00", 4);
    le(ico, 1, 2);
    le(ico, 1, 2);
    le(ico, static_cast<uint32_t>(bmp.size()), 4);
    le(ico, 22, 4);
    return ico + bmp;
}

uint32_t pixel(const ui::fltk::IconImage& i, int x, int y) {
    const uint8_t* p = &i.rgba[(std::size_t(y) * i.width + x) * 4];
    return (uint32_t(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
}

// The build puts the icon in the program folder, where the run takes it.
TEST(IconFile, ShippedIconReadsInBothSizes) {
    auto images = readIconFile(fs::programFolder() + "/qka.ico");
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(images[0].width, 32);
    EXPECT_EQ(images[0].height, 32);
    EXPECT_EQ(images[1].width, 16);
    EXPECT_EQ(images[0].rgba.size(), 32u * 32 * 4);
    EXPECT_EQ(pixel(images[0], 0, 0) & 0xFF, 0xFFu) << "opaque";
}

TEST(IconFile, PaletteRowsAndMaskComeOutTopDown) {
    auto images = decodeIcon(twoByTwo());
    ASSERT_EQ(images.size(), 1u);
    const auto& i = images[0];
    EXPECT_EQ(pixel(i, 0, 0), 0xFFFFFF00u);  // white, masked out
    EXPECT_EQ(pixel(i, 1, 0), 0x000000FFu);
    EXPECT_EQ(pixel(i, 0, 1), 0x000000FFu);
    EXPECT_EQ(pixel(i, 1, 1), 0xFFFFFFFFu);
}

TEST(IconFile, DamagedFilesGiveNoImageAndNeverReadPastTheirEnd) {
    const std::string good = twoByTwo();
    auto with = [&](std::size_t at, std::string bytes) {
        std::string s = good;
        s.replace(at, bytes.size(), bytes);
        return s;
    };
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"a cursor file", with(2, std::string("\x02\x00", 2))},
        {"cut in its directory", good.substr(0, 12)},
        {"cut in its pixels", good.substr(0, good.size() - 10)},
        {"offset past the end", with(18, std::string("\xFF\xFF\x00\x00", 4))},
        {"size past the end", with(14, std::string("\xFF\xFF\x00\x00", 4))},
        {"huge width", with(22 + 4, std::string("\x00\x10\x00\x00", 4))},
        {"odd height", with(22 + 8, std::string("\x03\x00\x00\x00", 4))},
        {"compressed", with(22 + 16, std::string("\x01\x00\x00\x00", 4))},
        {"palette index past the colours", with(22 + 32, std::string("\x01\x00\x00\x00", 4))},
        {"png image", with(22, std::string("\x89PNG", 4))},
    };
    for (const auto& c : cases) EXPECT_TRUE(decodeIcon(c.bytes).empty()) << c.what;
    test::TempDir dir;
    EXPECT_TRUE(readIconFile(dir.file("missing.ico")).empty());
    EXPECT_TRUE(readIconFile(dir.path()).empty()) << "a folder";
}

}  // namespace
