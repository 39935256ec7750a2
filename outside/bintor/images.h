#pragma once
// Image files for the pages: PNG, and uncompressed BMP (1, 4, 8, 24 or 32
// bits a pixel). Images are placed at 300 pixels to the inch.
#include <cairo.h>

#include <map>
#include <memory>
#include <string>

namespace orv::bintor {

inline constexpr double kImageDpi = 300;

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

// An image file held as its bytes, checked to give its pixels: a page holds
// its images so until each is drawn, at a few kilobytes apiece for a
// barcode, and makes the pixels of each only when it draws it.
class ImageFile {
public:
    // Reads the whole file now (it may go right after) and decodes it once
    // to see that it can be drawn, keeping no pixels. Throws RuntimeError
    // naming the file when it is missing, unreadable, damaged or of
    // another kind.
    explicit ImageFile(const std::string& path);

    // The pixels, made anew at each call: RGB24 for a picture without
    // transparency, ARGB32 with it. Throws RuntimeError as the constructor.
    Surface surface() const;

private:
    std::string path_, bytes_;
};

// The pixels of an image file, read now. Throws RuntimeError as ImageFile.
Surface loadImage(const std::string& path);

// The page images of the definitions (FIGURA), each read at the first page
// that draws it and kept for the processor's life,
// so every page draws the same picture and the document holds it once.
class Figures {
public:
    // The image of `path`; throws RuntimeError as loadImage, and a file
    // that could not be read is tried again the next time.
    cairo_surface_t* get(const std::string& path);

private:
    std::map<std::string, Surface> held_;
};

}  // namespace orv::bintor
