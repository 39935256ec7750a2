#include "outside/barcode/pdf417.h"

#include <cairo.h>
#include <zint.h>

#include <cstring>
#include <fstream>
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
    s->scale = kPixelsPerModule / 2.0f;  // zint draws 2 pixels a module at scale 1
    s->whitespace_width = kQuietModules;
    s->whitespace_height = kQuietModules;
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

void writePng(const std::string& content, const Shape& shape, const std::string& path) {
    Symbol s = encode(content, shape, shape.trimRows);
    if (!s) throwError(err::kOverflow, "Los datos no caben en el símbolo"_a);
    if (ZBarcode_Buffer(s.get(), 0) >= ZINT_ERROR)
        throwError(err::kInvalidCall, "No se puede dibujar el símbolo: "_a + s->errtxt);

    const int w = s->bitmap_width, h = s->bitmap_height;
    cairo_surface_t* img = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> guard(img,
                                                                             cairo_surface_destroy);
    if (cairo_surface_status(img) != CAIRO_STATUS_SUCCESS) throwError(err::kOutOfMemory);
    cairo_surface_flush(img);
    unsigned char* data = cairo_image_surface_get_data(img);
    const int stride = cairo_image_surface_get_stride(img);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
        const unsigned char* rgb = s->bitmap + 3 * y * w;
        for (int x = 0; x < w; ++x, rgb += 3)
            row[x] = (uint32_t(rgb[0]) << 16) | (uint32_t(rgb[1]) << 8) | rgb[2];
    }
    cairo_surface_mark_dirty(img);

    std::ofstream out(fs::native(path), std::ios::binary | std::ios::trunc);
    auto write = [](void* closure, const unsigned char* bytes, unsigned int n) {
        auto* o = static_cast<std::ofstream*>(closure);
        o->write(reinterpret_cast<const char*>(bytes), n);
        return o->good() ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
    };
    if (!out || cairo_surface_write_to_png_stream(img, write, &out) != CAIRO_STATUS_SUCCESS ||
        !(out.flush()))
        throwError(err::kIo, "No se puede escribir la imagen "_a + path);
}

}  // namespace orv::barcode
