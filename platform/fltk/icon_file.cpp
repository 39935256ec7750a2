/*
 * Turns the bytes of an icon file into RGBA images. readIconFile checks the file's size and kind,
 * loads it whole and passes it to decodeIcon, which walks the directory and hands each entry's
 * byte range to decodeBitmap. Numbers are read with le, which checks no bounds itself, so a caller
 * must have checked the range first. An entry that fails is dropped and the others still count.
 */
#include "platform/fltk/icon_file.h"

#include <fstream>
#include <iterator>

#include "platform/fs.h"

namespace orv::ui::fltk {

namespace {

constexpr std::size_t kDirHeader = 6, kDirEntry = 16, kBitmapHeader = 40;
constexpr int kMaxSide = 256;

// Little-endian: the bytes 10 00 (hex) give 0x0010, that is 16. The cast keeps a char above 0x7F
// from spreading its sign bit over the result.
uint32_t le(const std::string& b, std::size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(b[at + i]);
    return v;
}

// One bitmap image at [at, at + size) of the file; false when damaged.
bool decodeBitmap(const std::string& b, std::size_t at, std::size_t size, IconImage& out) {
    if (size < kBitmapHeader || le(b, at, 4) < kBitmapHeader) return false;
    const auto headerSize = le(b, at, 4);
    const int w = static_cast<int32_t>(le(b, at + 4, 4));
    const int h2 = static_cast<int32_t>(le(b, at + 8, 4));  // image and mask together
    const int bpp = static_cast<int>(le(b, at + 14, 2));
    const auto compression = le(b, at + 16, 4);
    auto colours = le(b, at + 32, 4);
    // The stored height is twice the picture's, so it must be even and at most 512. The side
    // limits also keep the size arithmetic below small.
    if (w <= 0 || w > kMaxSide || h2 <= 0 || h2 % 2 || h2 / 2 > kMaxSide || compression != 0)
        return false;
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 24 && bpp != 32) return false;
    const int h = h2 / 2;
    // Zero stands for a full palette, 16 colours at 4 bits. Pixel indexes are tested against this
    // count later.
    if (bpp <= 8 && colours == 0) colours = 1u << bpp;
    if (bpp > 8) colours = 0;
    if (colours > 256u) return false;

    const std::size_t palette = headerSize, pixels = palette + 4 * std::size_t{colours};
    // Rows are padded to 4 bytes: 17 pixels of 4 bits are 68 bits, which take three 32-bit units,
    // so 12 bytes.
    const std::size_t stride = ((std::size_t(w) * bpp + 31) / 32) * 4;
    const std::size_t maskStride = ((std::size_t(w) + 31) / 32) * 4;
    const std::size_t mask = pixels + stride * h;
    if (headerSize > size || mask > size) return false;
    // A mask that is absent or cut short does not fail the image; its pixels then keep the alpha
    // they have.
    const bool hasMask = mask + maskStride * h <= size;

    out.width = w;
    out.height = h;
    out.rgba.assign(std::size_t(w) * h * 4, 0);
    for (int y = 0; y < h; ++y) {
        const std::size_t row = at + pixels + stride * (h - 1 - y);  // stored bottom up
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &out.rgba[(std::size_t(y) * w + x) * 4];
            uint8_t r, g, bl, a = 255;
            if (bpp >= 24) {
                const std::size_t q = row + std::size_t(x) * (bpp / 8);
                bl = b[q];
                g = b[q + 1];
                r = b[q + 2];
                if (bpp == 32) a = b[q + 3];
            } else {
                const std::size_t bit = std::size_t(x) * bpp;
                const auto byte = static_cast<uint8_t>(b[row + bit / 8]);
                // The leftmost pixel sits in the highest bits. At 4 bits, x = 1 gives bit 4 and a
                // shift of 8 - 4 - 4 = 0, so the low half of the byte.
                const unsigned index = (byte >> (8 - bpp - bit % 8)) & ((1u << bpp) - 1);
                if (index >= colours) return false;
                const std::size_t c = at + palette + 4 * index;
                bl = b[c];
                g = b[c + 1];
                r = b[c + 2];
            }
            if (hasMask && bpp != 32) {
                const auto m = static_cast<uint8_t>(
                    b[at + mask + maskStride * (h - 1 - y) + std::size_t(x) / 8]);
                // A set bit means transparent; 32-bit images use their own alpha byte instead.
                if (m & (0x80 >> (x % 8))) a = 0;
            }
            p[0] = r;
            p[1] = g;
            p[2] = bl;
            p[3] = a;
        }
    }
    return true;
}

}  // namespace

std::vector<IconImage> decodeIcon(const std::string& b) {
    std::vector<IconImage> images;
    if (b.size() < kDirHeader || le(b, 0, 2) != 0 || le(b, 2, 2) != 1) return images;
    const auto count = le(b, 4, 2);
    for (uint32_t i = 0; i < count; ++i) {
        const std::size_t e = kDirHeader + kDirEntry * i;
        // The directory is cut short here, so later entries would lie outside the file too.
        if (e + kDirEntry > b.size()) break;
        const std::size_t size = le(b, e + 8, 4), at = le(b, e + 12, 4);
        // The first test keeps the subtraction from wrapping; adding `at` and `size` could
        // overflow where size_t has 32 bits.
        if (at > b.size() || size > b.size() - at) continue;
        if (size >= 4 && b.compare(at, 4, "\x89PNG") == 0) continue;
        IconImage img;
        if (decodeBitmap(b, at, size, img)) images.push_back(std::move(img));
    }
    return images;
}

std::vector<IconImage> readIconFile(const std::string& path) {
    // The largest directory of 256 x 256 pixel images stays far below this.
    constexpr int64_t kMaxFile = 4 << 20;
    const int64_t n = fs::fileSize(path);
    if (n <= 0 || n > kMaxFile || !fs::isRegularFile(path)) return {};
    std::ifstream in(fs::native(path), std::ios::binary);
    if (!in) return {};
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return decodeIcon(bytes);
}

}  // namespace orv::ui::fltk
