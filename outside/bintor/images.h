#pragma once
// Image files for the pages: PNG, and uncompressed BMP (1, 4, 8, 24 or 32
// bits a pixel). Images are placed at 300 pixels to the inch.
#include <cairo.h>

#include <memory>
#include <string>

namespace orv::bintor {

inline constexpr double kImageDpi = 300;

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

// Reads the whole image now (the file may go right after). Throws
// RuntimeError naming the file when it is missing, unreadable or of
// another kind.
Surface loadImage(const std::string& path);

}  // namespace orv::bintor
