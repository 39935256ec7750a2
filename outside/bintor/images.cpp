#include "outside/bintor/images.h"

#include <png.h>

#include <csetjmp>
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

void readPngBytes(png_structp png, png_bytep out, png_size_t n) {
    auto* rd = static_cast<PngReader*>(png_get_io_ptr(png));
    if (rd->bytes->size() - rd->at < n) png_error(png, "truncated");
    std::memcpy(out, rd->bytes->data() + rd->at, n);
    rd->at += n;
}

// Where the rows of a grey picture go as they are decoded, one byte a
// pixel, top to bottom: into an RGB24 surface, or nowhere when the file is
// only checked.
class GreyRows {
public:
    explicit GreyRows(bool keep) : keep_(keep) {}

    // False when the picture is larger than cairo's surfaces may be or
    // memory runs out.
    bool start(uint32_t width, uint32_t height) {
        if (width > 32767 || height > 32767) return false;
        width_ = width;
        if (!keep_) return true;
        surface_.reset(cairo_image_surface_create(CAIRO_FORMAT_RGB24, int(width), int(height)));
        if (cairo_surface_status(surface_.get()) != CAIRO_STATUS_SUCCESS) return false;
        cairo_surface_flush(surface_.get());
        return true;
    }
    // A row of one byte a pixel, or with `bits` of one bit a pixel (the
    // highest bit first, 1 white).
    void add(const unsigned char* grey, bool bits) {
        if (!keep_) return;
        auto* out = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface_.get()) +
                                                std::size_t(y_++) *
                                                    cairo_image_surface_get_stride(surface_.get()));
        if (bits) {
            for (uint32_t x = 0; x < width_; ++x)
                out[x] = (grey[x / 8] >> (7 - x % 8)) & 1 ? 0xFFFFFFu : 0u;
        } else {
            for (uint32_t x = 0; x < width_; ++x) out[x] = grey[x] * 0x010101u;
        }
    }
    Surface surface() {
        cairo_surface_mark_dirty(surface_.get());
        return std::move(surface_);
    }
    bool made() const { return !keep_ || surface_; }

private:
    bool keep_;
    uint32_t width_ = 0, y_ = 0;
    Surface surface_;
};

enum class GreyPng { Read, OtherKind, Damaged, NoMemory };

// libpng's failures go back to readGreyPng, which tells the caller; its
// warnings (such as an ancillary chunk with a wrong checksum, passed over)
// are nobody's business.
void pngFailed(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}
void pngWarning(png_structp, png_const_charp) {}

// A grey PNG of 1 to 8 bits a pixel, without transparency and not
// interlaced (what the barcode images are), read row by row with libpng
// into `rows`: OtherKind for any other PNG, which cairo reads, Damaged for
// a file that does not decode to its end. libpng reports a failure by a
// long jump back here, so nothing in this function has a destructor.
GreyPng readGreyPng(const std::string& bytes, GreyRows& rows) {
    png_structp png =
        png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, pngFailed, pngWarning);
    if (!png) return GreyPng::NoMemory;
    png_infop info = png_create_info_struct(png);
    png_bytep volatile row = nullptr;
    if (!info || setjmp(png_jmpbuf(png))) {
        const GreyPng failure = info && rows.made() ? GreyPng::Damaged : GreyPng::NoMemory;
        png_free(png, row);
        png_destroy_read_struct(&png, &info, nullptr);
        return failure;
    }
    PngReader reader{&bytes};
    png_set_read_fn(png, &reader, readPngBytes);
    png_read_info(png, info);
    if (png_get_color_type(png, info) != PNG_COLOR_TYPE_GRAY || png_get_bit_depth(png, info) > 8 ||
        png_get_valid(png, info, PNG_INFO_tRNS) ||
        png_get_interlace_type(png, info) != PNG_INTERLACE_NONE) {
        png_destroy_read_struct(&png, &info, nullptr);
        return GreyPng::OtherKind;
    }
    const png_uint_32 width = png_get_image_width(png, info), height = png_get_image_height(png, info);
    if (!rows.start(width, height)) png_error(png, "too large");
    // One bit a pixel (the barcode images) is taken as it is; 2 and 4 are
    // made 8.
    const bool bits = png_get_bit_depth(png, info) == 1;
    if (!bits) png_set_expand_gray_1_2_4_to_8(png);
    png_read_update_info(png, info);
    row = static_cast<png_bytep>(png_malloc(png, png_get_rowbytes(png, info)));
    for (png_uint_32 y = 0; y < height; ++y) {
        png_read_row(png, row, nullptr);
        rows.add(row, bits);
    }
    png_read_end(png, nullptr);
    png_free(png, row);
    png_destroy_read_struct(&png, &info, nullptr);
    return GreyPng::Read;
}

// Every other PNG, as cairo reads it.
Surface readPngWithCairo(const std::string& bytes, const std::string& path) {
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

// The pixels of a PNG file; with `keep` false only checks that it decodes
// (null then).
Surface readPng(const std::string& bytes, const std::string& path, bool keep) {
    GreyRows rows(keep);
    switch (readGreyPng(bytes, rows)) {
        case GreyPng::Read:
            return keep ? rows.surface() : Surface();
        case GreyPng::OtherKind: {
            Surface other = readPngWithCairo(bytes, path);
            return keep ? std::move(other) : Surface();
        }
        case GreyPng::Damaged:
            break;
        case GreyPng::NoMemory:
            throwError(err::kOutOfMemory);
    }
    unreadable(path, "el fichero PNG está dañado"_a);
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

std::string readFile(const std::string& path) {
    std::ifstream in(fs::native(path), std::ios::binary);
    if (!in) unreadable(path, "no existe o no se puede abrir"_a);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) unreadable(path, "error de lectura"_a);
    return bytes;
}

// The pixels of an image file's bytes; with `keep` false only checks that
// they decode (a BMP is checked by decoding it; null then).
Surface decode(const std::string& bytes, const std::string& path, bool keep) {
    if (bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0) return readPng(bytes, path, keep);
    if (bytes.compare(0, 2, "BM") == 0) {
        Surface s = readBmp(bytes, path);
        return keep ? std::move(s) : Surface();
    }
    unreadable(path, "no es un fichero PNG ni BMP"_a);
}

}  // namespace

ImageFile::ImageFile(const std::string& path) : path_(path), bytes_(readFile(path)) {
    decode(bytes_, path_, false);
}

Surface ImageFile::surface() const {
    return decode(bytes_, path_, true);
}

Surface loadImage(const std::string& path) {
    return decode(readFile(path), path, true);
}

cairo_surface_t* Figures::get(const std::string& path) {
    auto at = held_.find(path);
    if (at == held_.end()) at = held_.emplace(path, loadImage(path)).first;
    return at->second.get();
}

}  // namespace orv::bintor
