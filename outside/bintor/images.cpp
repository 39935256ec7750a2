#include "outside/bintor/images.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/error.h"
#include "platform/fs.h"
#include "platform/text.h"

namespace orv::bintor {

using namespace orv::literals;

namespace {

[[noreturn]] void unreadable(const std::string& path, const std::string& why) {
    throwError(err::kInvalidCall, "No se puede leer la imagen "_a + path + ": " + why);
}

uint32_t le(const std::string& b, std::size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}

struct PngReader {
    const std::string* bytes;
    std::size_t at = 0;
};

Surface readPng(const std::string& bytes, const std::string& path) {
    PngReader r{&bytes};
    auto read = [](void* closure, unsigned char* out, unsigned int n) {
        auto* rd = static_cast<PngReader*>(closure);
        if (rd->bytes->size() - rd->at < n) return CAIRO_STATUS_READ_ERROR;
        std::memcpy(out, rd->bytes->data() + rd->at, n);
        rd->at += n;
        return CAIRO_STATUS_SUCCESS;
    };
    Surface s(cairo_image_surface_create_from_png_stream(read, &r));
    if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS)
        unreadable(path, "el fichero PNG está dañado"_a);
    return s;
}

// An uncompressed Windows bitmap: file header, an information header of 40
// bytes or more, the palette, rows bottom-up (top-down with a negative
// height), each padded to four bytes.
Surface readBmp(const std::string& b, const std::string& path) {
    if (b.size() < 54) unreadable(path, "el fichero BMP está incompleto"_a);
    const uint32_t offset = le(b, 10, 4), header = le(b, 14, 4);
    const int32_t width = static_cast<int32_t>(le(b, 18, 4));
    const int32_t rawHeight = static_cast<int32_t>(le(b, 22, 4));
    const uint32_t bits = le(b, 28, 2), compression = le(b, 30, 4);
    uint32_t colours = le(b, 46, 4);
    const bool topDown = rawHeight < 0;
    const int64_t height = topDown ? -int64_t(rawHeight) : rawHeight;
    if (header < 40 || width < 1 || height < 1 || width > 20000 || height > 20000)
        unreadable(path, "las medidas del BMP no son válidas"_a);
    if (compression != 0 || (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32))
        unreadable(path, "sólo se leen BMP sin comprimir de 1, 4, 8, 24 o 32 bits"_a);
    if (bits <= 8 && colours == 0) colours = 1u << bits;
    const std::size_t palette = 14 + std::size_t(header);
    const std::size_t stride = ((std::size_t(bits) * width + 31) / 32) * 4;
    if ((bits <= 8 && (colours > 256 || palette + 4 * std::size_t(colours) > b.size())) ||
        offset > b.size() || b.size() - offset < stride * height)
        unreadable(path, "el fichero BMP está incompleto"_a);

    Surface s(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, static_cast<int>(height)));
    if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) throwError(err::kOutOfMemory);
    cairo_surface_flush(s.get());
    unsigned char* data = cairo_image_surface_get_data(s.get());
    const int outStride = cairo_image_surface_get_stride(s.get());
    auto colour = [&](uint32_t index) -> uint32_t {
        if (index >= colours) return 0;
        return le(b, palette + 4 * index, 3);  // blue, green, red: 0x00RRGGBB read little-endian
    };
    for (int64_t y = 0; y < height; ++y) {
        const std::size_t row = offset + stride * (topDown ? y : height - 1 - y);
        auto* out = reinterpret_cast<uint32_t*>(data + y * outStride);
        for (int32_t x = 0; x < width; ++x) {
            if (bits >= 24) {
                out[x] = le(b, row + x * (bits / 8), 3);
            } else {
                const std::size_t bit = std::size_t(x) * bits;
                const auto byte = static_cast<unsigned char>(b[row + bit / 8]);
                out[x] = colour((byte >> (8 - bits - bit % 8)) & ((1u << bits) - 1));
            }
        }
    }
    cairo_surface_mark_dirty(s.get());
    return s;
}

}  // namespace

Surface loadImage(const std::string& path) {
    std::ifstream in(fs::native(path), std::ios::binary);
    if (!in) unreadable(path, "no existe o no se puede abrir"_a);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) unreadable(path, "error de lectura"_a);
    if (bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0) return readPng(bytes, path);
    if (bytes.compare(0, 2, "BM") == 0) return readBmp(bytes, path);
    unreadable(path, "no es un fichero PNG ni BMP"_a);
}

}  // namespace orv::bintor
