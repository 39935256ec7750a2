#pragma once
// The print definitions (DEF_IMP.TXT) held in memory: one Page a page code,
// with the form's drawing and its placed fields. The file format is
// docs/print-definitions.md; its kinds of line are the constants below.
// Lengths are millimetres from the top-left corner of the sheet, font
// sizes points.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace orv::bintor {

namespace format {
inline constexpr char kSeparator = '|';
inline constexpr char kComment = '#';
inline constexpr const char* kPage = "IMPRESO";   // code|width|height|description
inline constexpr const char* kFrame = "MARCO";    // x|y|w|h|line|grey
inline constexpr const char* kRule = "LINEA";     // x1|y1|x2|y2|line
inline constexpr const char* kCaption = "TEXTO";  // x|y|w|size|align|style|text
inline constexpr const char* kBox = "CASILLA";    // x|y|w|h|number|caption
inline constexpr const char* kField = "CAMPO";    // key|x|y|w|size|align|style
inline constexpr const char* kImage = "IMAGEN";   // key|x|y|w|h
inline constexpr const char* kSeries = "SERIE";   // key|x|y|w|h|columns|rows|dx|dy
inline constexpr const char* kSheet = "HOJA";     // x|y|w|size|align
inline constexpr const char* kFigure = "FIGURA";  // file|x|y|w|h
}  // namespace format

enum class Align { Left, Centre, Right };

struct Rect {
    double x = 0, y = 0, w = 0, h = 0;
};

// The form's own drawing, drawn in file order under the fields.
struct Frame {
    Rect at;
    double line = 0;  // line width in mm; 0 draws no line
    int grey = 0;     // fill: 0 none, else the percentage of black
};
struct Rule {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, line = 0;
};
struct Caption {
    Rect at;  // h unused: a caption wraps within w and takes the lines it needs
    double size = 0;
    Align align = Align::Left;
    bool bold = false;
    std::string text;  // code page 1252
};
struct Box {
    Rect at;
    std::string number, caption;
};
// An image of the page-image folder, drawn as an image field.
struct Figure {
    std::string file;  // a name inside the page-image folder
    Rect at;
};
using Drawing = std::variant<Frame, Rule, Caption, Box, Figure>;

// A text field: the value under its key, on one line, top-left at (x, y).
struct Field {
    std::string key;  // "K_" + output position
    Rect at;          // h unused
    double size = 0;
    Align align = Align::Left;
    bool bold = false;
};
// An image field: its value is the path of an image file.
struct Image {
    std::string key;
    Rect at;
};
// Images under consecutive keys from `first`, one a slot, `columns` x
// `rows` slots a sheet; the page takes as many sheets as its images need.
struct Series {
    int32_t first = 0;  // output position of the first image
    Rect slot;          // the first slot
    int columns = 0, rows = 0;
    double dx = 0, dy = 0;  // from one slot's corner to the next one's
    int perSheet() const { return columns * rows; }
};
// "Hoja n de m" of a page of several sheets.
struct SheetNumber {
    Rect at;
    double size = 0;
    Align align = Align::Left;
};

struct Page {
    std::string code, description;
    double width = 0, height = 0;
    std::vector<Drawing> drawing;
    std::vector<Field> fields;
    std::vector<Image> images;
    std::vector<Series> series;  // at most one
    std::vector<SheetNumber> sheetNumbers;
};

struct Definitions {
    std::vector<Page> pages;
    const Page* find(const std::string& code) const;
};

// Reads a definition file. Throws RuntimeError whose description names the
// file, the line and the fault.
Definitions load(const std::string& path);

}  // namespace orv::bintor
