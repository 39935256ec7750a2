#pragma once
// PDF417 symbols of fixed shape, packed with whole records and drawn as PNG
// files of one bit a pixel. The only file that includes zint and libpng.
#include <string>
#include <vector>

namespace orv::barcode {

// Pixels of a module in the PNG files: at 300 pixels to the inch, as the
// print processor places images, a module is 0.254 mm wide. Rows are three
// modules high; a quiet zone of two modules surrounds the symbol.
inline constexpr int kPixelsPerModule = 3;
inline constexpr int kRowModules = 3;
inline constexpr int kQuietModules = 2;

struct Shape {
    int columns = 8;        // data columns, 1 to 30
    int rows = 58;          // rows, 3 to 90
    bool trimRows = false;  // each symbol only as high as its data need
};

// The error-correction level of a symbol of that shape: 5 above 320
// codewords, 4 above 160, 3 above 40, else 2.
int correctionLevel(const Shape& shape);

// The records, in order, each followed by CR LF, gathered into as few
// symbol contents as the shape holds without cutting a record. Throws
// RuntimeError (its description says why) when the shape is out of range
// or a record does not fit an empty symbol.
std::vector<std::string> pack(const std::vector<std::string>& records, const Shape& shape);

// Writes the symbol of `content` as a PNG file at `path` (which exists, so
// keeps its mode): grey, one bit a pixel, black modules on white. Throws
// RuntimeError when it cannot.
void writePng(const std::string& content, const Shape& shape, const std::string& path);

}  // namespace orv::barcode
