#pragma once
// What the print tests look at in their outputs: the words of a PDF and
// where they stand (pdftotext), its page count and title (pdfinfo), its
// pages as pictures (pdftoppm) and the PDF417 symbols of a picture
// (zxing-cpp).
#include <cstdint>
#include <string>
#include <vector>

namespace orv::test {

// The lines of a definition file of _PRN (such as "DEF_IMP.TXT") cut at
// "|", fields untrimmed.
std::vector<std::vector<std::string>> definitionLines(const std::string& name);

// Runs a shell command; its standard output. `status` gets its exit status.
std::string run(const std::string& command, int* status = nullptr);

// A word of a PDF page and its box in points from the top-left corner.
struct Word {
    int page = 0;      // from 1
    std::string text;  // UTF-8
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};
std::vector<Word> pdfWords(const std::string& pdf);

// What pdfinfo says of a PDF, by key ("Pages", "Title"); "" when it cannot
// open the file.
std::string pdfInfo(const std::string& pdf, const std::string& key);

// The pages of a PDF rendered at `dpi`, as PNG files in `folder`, in order.
std::vector<std::string> pdfPictures(const std::string& pdf, const std::string& folder, int dpi);

// The bytes of every PDF417 symbol found in a PNG picture, in reading order
// (by rows from the top, left to right within a row).
std::vector<std::string> pdf417Symbols(const std::string& png);

// Width and height in pixels of a PNG picture.
std::pair<int, int> pictureSize(const std::string& png);

// The pixels of a PNG picture as 0xRRGGBB, by rows from the top (none when
// it cannot be read); `width` gets its width.
std::vector<uint32_t> picturePixels(const std::string& png, int& width);

// Writes `pixels` (0xRRGGBB by rows, `width` a row) as a PNG of 8-bit RGB
// at `path`.
void writeColourPng(const std::vector<uint32_t>& pixels, int width, const std::string& path);

}  // namespace orv::test
