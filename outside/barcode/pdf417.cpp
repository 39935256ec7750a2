#include "outside/barcode/pdf417.h"

#include <png.h>
#include <zint.h>
#include <zlib.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/error.h"
#include "platform/fs.h"
#include "platform/text.h"

namespace orv::barcode {

using namespace orv::literals;

namespace {

struct ZintDeleter {
    void operator()(zint_symbol* s) const { ZBarcode_Delete(s); }
};
using Symbol = std::unique_ptr<zint_symbol, ZintDeleter>;

void checkShape(const Shape& shape) {
    if (shape.columns < 1 || shape.columns > 30)
        throwError(err::kInvalidCall, "El número de columnas de datos ("_a +
                                          std::to_string(shape.columns) +
                                          ") debe estar entre 1 y 30"_a);
    if (shape.rows < 3 || shape.rows > 90)
        throwError(err::kInvalidCall, "El número de filas ("_a + std::to_string(shape.rows) +
                                          ") debe estar entre 3 y 90"_a);
}

// The symbol of `content`, or nullptr when it does not fit the shape. The
// bytes go in as they are: binary input, no character-set conversion and
// no ECI; the encoder's compaction modes all give the bytes back.
Symbol encode(const std::string& content, const Shape& shape, bool ownRows) {
    Symbol s(ZBarcode_Create());
    if (!s) throwError(err::kOutOfMemory);
    s->symbology = BARCODE_PDF417;
    s->input_mode = DATA_MODE;
    s->option_1 = correctionLevel(shape);
    s->option_2 = shape.columns;
    s->option_3 = ownRows ? 0 : shape.rows;
    const int r = ZBarcode_Encode(s.get(), reinterpret_cast<const unsigned char*>(content.data()),
                                  static_cast<int>(content.size()));
    // A warning means zint changed the shape (more rows) to take the data.
    if (r != 0 || s->rows > shape.rows) return nullptr;
    return s;
}

}  // namespace

int correctionLevel(const Shape& shape) {
    const int codewords = shape.columns * shape.rows;
    return codewords > 320 ? 5 : codewords > 160 ? 4 : codewords > 40 ? 3 : 2;
}

std::vector<std::string> pack(const std::vector<std::string>& records, const Shape& shape) {
    checkShape(shape);
    std::vector<std::string> symbols;
    std::string current;
    for (std::size_t i = 0; i < records.size(); ++i) {
        std::string next = current + records[i] + "\r\n";
        if (encode(next, shape, false)) {
            current = std::move(next);
            continue;
        }
        std::string alone = records[i] + "\r\n";
        if (current.empty() || !encode(alone, shape, false))
            throwError(err::kOverflow, "El registro "_a + std::to_string(i + 1) + " (" +
                                           std::to_string(records[i].size()) +
                                           " caracteres) no cabe en un símbolo de "_a +
                                           std::to_string(shape.columns) + " columnas y " +
                                           std::to_string(shape.rows) + " filas");
        symbols.push_back(std::move(current));
        current = std::move(alone);
    }
    if (!current.empty()) symbols.push_back(std::move(current));
    return symbols;
}

namespace {

// The picture of a symbol, one bit a pixel as a grey PNG stores it (0
// black, 1 white, the leftmost pixel in the highest bit), each row padded to
// whole bytes.
struct Picture {
    int width = 0, height = 0;
    std::size_t stride = 0;
    std::vector<unsigned char> bits;
};

// A module is kPixelsPerModule square pixels, a row of the symbol
// kRowModules modules high, and the quiet zone kQuietModules modules all
// round; drawn straight from the encoder's modules, so nothing is scaled.
Picture draw(const zint_symbol& s) {
    constexpr int px = kPixelsPerModule, rowPixels = kRowModules * kPixelsPerModule;
    constexpr int quiet = kQuietModules * kPixelsPerModule;
    Picture p;
    p.width = s.width * px + 2 * quiet;
    p.height = s.rows * rowPixels + 2 * quiet;
    p.stride = (std::size_t(p.width) + 7) / 8;
    p.bits.assign(p.stride * p.height, 0xFF);
    for (int row = 0; row < s.rows; ++row) {
        unsigned char* line = p.bits.data() + p.stride * (quiet + row * rowPixels);
        for (int m = 0; m < s.width; ++m) {
            if (!((s.encoded_data[row][m / 8] >> (m % 8)) & 1)) continue;  // a light module
            for (int x = quiet + m * px; x < quiet + (m + 1) * px; ++x)
                line[x / 8] &= static_cast<unsigned char>(~(0x80u >> (x % 8)));
        }
        for (int k = 1; k < rowPixels; ++k) std::memcpy(line + k * p.stride, line, p.stride);
    }
    return p;
}

// libpng's failures go back to writeGreyPng, which tells its caller.
void pngFailed(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}
void pngWarning(png_structp, png_const_charp) {}

// Writes the picture as a grey PNG of one bit a pixel. The filter "up"
// turns every repeated pixel row into zeros, which run-length deflate takes
// at almost no cost. libpng reports a failure by a long jump back here, so
// nothing in this function has a destructor.
bool writeGreyPng(std::FILE* out, const Picture& p) {
    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, pngFailed, pngWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, out);
    png_set_IHDR(png, info, static_cast<png_uint_32>(p.width), static_cast<png_uint_32>(p.height),
                 1, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_set_compression_strategy(png, Z_RLE);
    png_set_compression_level(png, 1);
    png_write_info(png, info);
    for (int y = 0; y < p.height; ++y) png_write_row(png, p.bits.data() + p.stride * y);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

void writePng(const std::string& content, const Shape& shape, const std::string& path) {
    Symbol s = encode(content, shape, shape.trimRows);
    if (!s) throwError(err::kOverflow, "Los datos no caben en el símbolo"_a);
    const Picture picture = draw(*s);

    std::FILE* out = std::fopen(fs::native(path).c_str(), "wb");
    const bool written = out && writeGreyPng(out, picture);
    if (!out || std::fclose(out) != 0 || !written)
        throwError(err::kIo, "No se puede escribir la imagen "_a + path);
}

}  // namespace orv::barcode
