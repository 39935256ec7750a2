/*
 * Gives tests plain values to compare: the words, properties and page pictures of a PDF, and the
 * pixels and PDF417 symbols of a PNG. The PDF side runs pdftotext, pdfinfo and pdftoppm through
 * run() and parses their text or lists the files they leave; the picture side loads PNG files
 * through cairo. The paths from pdfPictures are meant to go on to pictureSize, picturePixels or
 * pdf417Symbols. PDF and folder paths are put between single quotes in a shell command, so they
 * must not contain a single quote themselves.
 */
#include "print_check.h"

#include <ZXing/ReadBarcode.h>
#include <cairo.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <sstream>

#include "platform/textfile.h"
#include "test_support.h"

namespace orv::test {

// Each line starts with one empty field and each "|" opens another, so "A||B" gives {"A", "",
// "B"}, a "|" at the end gives an empty last field, and an empty line still has one field.
std::vector<std::vector<std::string>> definitionLines(const std::string& name) {
    std::vector<std::vector<std::string>> out;
    for (const std::string& line : textfile::readLines(sourceDir() + "/prn/" + name)) {
        out.emplace_back(1);
        for (char c : line) {
            if (c == '|')
                out.back().emplace_back();
            else
                out.back().back() += c;
        }
    }
    return out;
}

std::string run(const std::string& command, int* status) {
    std::string out;
    std::FILE* p = popen(command.c_str(), "r");
    if (!p) return out;
    std::array<char, 4096> buf;
    // Appends by count, not as a C string, so zero bytes in the output are kept.
    for (size_t n; (n = std::fread(buf.data(), 1, buf.size(), p)) > 0;) out.append(buf.data(), n);
    const int rc = pclose(p);
    // pclose gives a wait status, not the exit code: exit 1 has to be unpacked to 1, and a shell
    // that a signal ended gives -1.
    if (status) *status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    return out;
}

namespace {

std::string attribute(const std::string& tag, const std::string& name) {
    const size_t at = tag.find(name + "=\"");
    if (at == std::string::npos) return {};
    // Skips the name and the two characters of =" to reach the value: in xMin="56.8" it starts 6
    // characters after the x.
    const size_t start = at + name.size() + 2;
    return tag.substr(start, tag.find('"', start) - start);
}

std::string unescape(std::string s) {
    // "&amp;" must come last: "&amp;lt;" stands for the text "&lt;", and undoing the ampersand
    // first would turn it into "<".
    for (auto [from, to] : {std::pair{"&lt;", "<"},
                            {"&gt;", ">"},
                            {"&quot;", "\""},
                            {"&apos;", "'"},
                            {"&amp;", "&"}}) {
        for (size_t at; (at = s.find(from)) != std::string::npos;) s.replace(at, strlen(from), to);
    }
    return s;
}

}  // namespace

std::vector<Word> pdfWords(const std::string& pdf) {
    const std::string html = run("pdftotext -bbox '" + pdf + "' - 2>/dev/null");
    std::vector<Word> words;
    int page = 0;
    // Visits the tags in document order, so the page counter, raised at each page tag, is the page
    // of the word tags that follow it. A closing tag begins with "</" and matches neither test.
    for (size_t at = 0; (at = html.find('<', at)) != std::string::npos; ++at) {
        const size_t end = html.find('>', at);
        const std::string tag = html.substr(at, end - at);
        if (tag.rfind("<page ", 0) == 0) ++page;
        if (tag.rfind("<word ", 0) != 0) continue;
        const size_t close = html.find("</word>", end);
        words.push_back({page, unescape(html.substr(end + 1, close - end - 1)),
                         std::stod(attribute(tag, "xMin")), std::stod(attribute(tag, "yMin")),
                         std::stod(attribute(tag, "xMax")), std::stod(attribute(tag, "yMax"))});
    }
    return words;
}

std::string pdfInfo(const std::string& pdf, const std::string& key) {
    int status = 0;
    std::istringstream out(run("pdfinfo '" + pdf + "' 2>/dev/null", &status));
    if (status != 0) return {};
    for (std::string line; std::getline(out, line);) {
        // The colon is part of the match, so the key "Page" does not take the line of "Pages:".
        // For "Pages:   3" the search for the value starts at character 6 and skips the blanks to
        // "3".
        if (line.rfind(key + ":", 0) != 0) continue;
        const size_t value = line.find_first_not_of(' ', key.size() + 1);
        return value == std::string::npos ? std::string() : line.substr(value);
    }
    return {};
}

std::vector<std::string> pdfPictures(const std::string& pdf, const std::string& folder, int dpi) {
    run("pdftoppm -r " + std::to_string(dpi) + " -png '" + pdf + "' '" + folder + "/hoja'");
    std::vector<std::string> out;
    // Takes whatever in the folder begins with "hoja", so pages left there by an earlier PDF would
    // be listed too; use a fresh folder for each PDF.
    for (const auto& e : std::filesystem::directory_iterator(folder))
        if (e.path().filename().string().rfind("hoja", 0) == 0) out.push_back(e.path().string());
    // A directory is listed in no set order. pdftoppm pads its page numbers to one width, so the
    // order of the names is that of the pages.
    std::sort(out.begin(), out.end());
    return out;
}

namespace {
using Png = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
// cairo reports an unreadable file through the status of the surface it returns, not through a
// null pointer; callers that care must check cairo_surface_status.
Png load(const std::string& png) {
    return Png(cairo_image_surface_create_from_png(png.c_str()), cairo_surface_destroy);
}
}  // namespace

std::pair<int, int> pictureSize(const std::string& png) {
    Png img = load(png);
    return {cairo_image_surface_get_width(img.get()), cairo_image_surface_get_height(img.get())};
}

std::vector<uint32_t> picturePixels(const std::string& png, int& width) {
    Png img = load(png);
    // Set before the check, so that a picture that cannot be read leaves 0 here and not an old
    // value.
    width = 0;
    if (cairo_surface_status(img.get()) != CAIRO_STATUS_SUCCESS) return {};
    cairo_surface_flush(img.get());
    width = cairo_image_surface_get_width(img.get());
    const int height = cairo_image_surface_get_height(img.get());
    const int stride = cairo_image_surface_get_stride(img.get());
    std::vector<uint32_t> out;
    out.reserve(std::size_t(width) * height);
    for (int y = 0; y < height; ++y) {
        // Rows are found by the stride, in bytes, because cairo may pad a row beyond its pixels.
        const auto* row =
            reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(img.get()) + y * stride);
        // The top byte is alpha or unused, depending on the format; without the mask 0xFF102030
        // would not equal 0x102030.
        for (int x = 0; x < width; ++x) out.push_back(row[x] & 0xFFFFFF);
    }
    return out;
}

void writeColourPng(const std::vector<uint32_t>& pixels, int width, const std::string& path) {
    // `width` must not be 0. Pixels short of a full row are left out: 10 pixels of width 4 give 2
    // rows.
    const int height = int(pixels.size()) / width;
    Png img(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height), cairo_surface_destroy);
    cairo_surface_flush(img.get());
    const int stride = cairo_image_surface_get_stride(img.get());
    for (int y = 0; y < height; ++y)
        std::memcpy(cairo_image_surface_get_data(img.get()) + y * stride,
                    pixels.data() + std::size_t(y) * width, std::size_t(width) * 4);
    // cairo has to be told that its pixels were changed directly, before it uses the surface
    // again.
    cairo_surface_mark_dirty(img.get());
    cairo_surface_write_to_png(img.get(), path.c_str());
}

std::vector<std::string> pdf417Symbols(const std::string& png) {
    Png img = load(png);
    if (cairo_surface_status(img.get()) != CAIRO_STATUS_SUCCESS) return {};
    cairo_surface_flush(img.get());
    // A cairo pixel is one 32-bit number; on a little-endian machine its bytes lie as blue, green,
    // red and a fourth that is ignored, hence BGRX. The view does not own the pixels, so `img`
    // must outlive the reading.
    const ZXing::ImageView view(cairo_image_surface_get_data(img.get()),
                                cairo_image_surface_get_width(img.get()),
                                cairo_image_surface_get_height(img.get()), ZXing::ImageFormat::BGRX,
                                cairo_image_surface_get_stride(img.get()));
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::PDF417);
    hints.setTryHarder(true);
    hints.setMaxNumberOfSymbols(255);
    ZXing::Results results = ZXing::ReadBarcodes(view, hints);
    // Rows of symbols: a symbol whose top lies within half a symbol of the
    // row's first one belongs to that row.
    std::sort(results.begin(), results.end(), [](const ZXing::Result& a, const ZXing::Result& b) {
        const auto pa = a.position().topLeft(), pb = b.position().topLeft();
        const int ha = a.position().bottomLeft().y - pa.y;
        if (std::abs(pa.y - pb.y) > ha / 2) return pa.y < pb.y;
        return pa.x < pb.x;
    });
    std::vector<std::string> out;
    for (const ZXing::Result& r : results)
        if (r.isValid()) out.emplace_back(r.bytes().begin(), r.bytes().end());
    return out;
}

}  // namespace orv::test

// The font library keeps its font descriptions for the life of the process;
// the leak checker reports them at exit. Only these are suppressed.
extern "C" const char* __lsan_default_suppressions() {
    // Each line of this text is a rule: "leak:" and a pattern that is compared with the functions,
    // files and modules in the stack of the allocation.
    return "leak:libfontconfig.so\n";
}
