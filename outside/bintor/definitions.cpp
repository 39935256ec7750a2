/*
 * Reads the print definitions from a text file into pages and their items, checking every line on
 * the way. Each line's first field gives its kind; a page line opens a page, and the lines after
 * it add items to that page, whose size limits their coordinates. Line splits a line and converts
 * its fields, throwing a Fault with the reason alone; load catches it and adds the path and line
 * number. A single fault rejects the whole file.
 */
#include "outside/bintor/definitions.h"

#include <charconv>

#include "platform/error.h"
#include "platform/text.h"
#include "platform/textfile.h"

namespace orv::bintor {

using namespace orv::literals;
namespace f = format;

// The code is trimmed but compared with its case. The pointer leads into `pages`, so it is valid
// only until that vector changes or the definitions are replaced.
const Page* Definitions::find(const std::string& code) const {
    const std::string wanted = text::trim(code);
    for (const Page& p : pages)
        if (p.code == wanted) return &p;
    return nullptr;
}

namespace {

// One line being read: its fields, trimmed, and how to complain about it.
class Line {
public:
    // Leaves exactly `fieldCount` fields, the kind being the first. Empty fields beyond the count
    // are dropped and missing ones become empty: for a count of 5, three fields gain two empty
    // ones, seven pass if the last two are blank, and a sixth with text is a fault.
    Line(const std::string& text, int fieldCount) {
        std::string field;
        for (char c : text) {
            if (c == f::kSeparator) {
                fields_.push_back(text::trim(field));
                field.clear();
            } else {
                field += c;
            }
        }
        fields_.push_back(text::trim(field));
        while (fields_.size() > std::size_t(fieldCount) && fields_.back().empty())
            fields_.pop_back();
        if (fields_.size() > std::size_t(fieldCount))
            fail("tiene más de "_a + std::to_string(fieldCount) + " campos");
        fields_.resize(fieldCount);
    }

    // `n` counts from 1 and must not exceed the count given to the constructor, as it is not
    // checked.
    const std::string& text(int n) const { return fields_[n - 1]; }

    // A number with "." as decimal point, from `low` to `high`.
    double number(int n, const std::string& what, double low, double high) const {
        const std::string& s = text(n);
        double v = 0;
        // from_chars ignores the locale and stops at the first character it cannot use, so the
        // test that it reached the end refuses "1,5" and "12mm".
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        if (s.empty() || ec != std::errc() || end != s.data() + s.size() || v < low || v > high)
            fail(what + " debe ser un número de "_a + shown(low) + " a " + shown(high) +
                 " y es \"" + s + "\"");
        return v;
    }
    int whole(int n, const std::string& what, int low, int high) const {
        const double v = number(n, what, low, high);
        // "3.0" passes and "3.5" does not. The limits are ints, so a value within them fits the
        // cast.
        if (v != static_cast<int>(v)) fail(what + " debe ser un número entero"_a);
        return static_cast<int>(v);
    }
    Align align(int n) const {
        const std::string& s = text(n);
        if (s == "I") return Align::Left;
        if (s == "C") return Align::Centre;
        if (s == "D") return Align::Right;
        fail("la alineación debe ser I, C o D y es \""_a + s + "\"");
    }
    bool bold(int n) const {
        const std::string& s = text(n);
        if (s != "N" && s != "B") fail("el estilo debe ser N o B y es \"" + s + "\"");
        return s == "B";
    }
    // "K_" followed by a number from 1, without leading zeros.
    std::string key(int n, int32_t* position = nullptr) const {
        const std::string& s = text(n);
        int32_t p = 0;
        // The min keeps the start inside the text when it has fewer than two characters; the
        // length itself is tested just below.
        auto [end, ec] =
            std::from_chars(s.data() + std::min<std::size_t>(2, s.size()), s.data() + s.size(), p);
        // "K_0" and "K_012" fail on the leading zero, "K_-5" on being below 1, and a number too
        // large for 32 bits on the error code. The length comes first because the later tests read
        // the third character.
        if (s.size() < 3 || text::upper(s.substr(0, 2)) != "K_" || s[2] == '0' ||
            ec != std::errc() || end != s.data() + s.size() || p < 1)
            fail("la clave debe ser K_ seguido de un número y es \""_a + s + "\"");
        if (position) *position = p;
        // Rebuilt from the number so that "k_12" and "K_12" give the same key.
        return "K_" + std::to_string(p);
    }

    [[noreturn]] void fail(const std::string& why) const { throw Fault{why}; }
    struct Fault {
        std::string why;
    };

private:
    // Shortens the six decimals of to_string for messages: 0.050000 becomes "0.05" and 210.000000
    // becomes "210". The point stops the erasing, so the zero of 210 stays.
    static std::string shown(double v) {
        std::string s = std::to_string(v);
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') s.pop_back();
        return s;
    }
    std::vector<std::string> fields_;
};

constexpr double kMaxLength = 2000;  // mm: no sheet is two metres long

// Reads x, y, width and, if asked, height from consecutive fields starting at `n`. The position is
// read first because it limits the size: on a page 210 wide, x = 150 leaves at most 60 of width.
Rect rectAt(const Line& l, int n, const Page& page, bool withHeight) {
    Rect r;
    r.x = l.number(n, "x", 0, page.width);
    r.y = l.number(n + 1, "y", 0, page.height);
    r.w = l.number(n + 2, "la anchura"_a, 0, page.width - r.x);
    if (withHeight) r.h = l.number(n + 3, "la altura", 0, page.height - r.y);
    return r;
}

// The box of an image: one of no width or height would scale the drawing to
// nothing and leave the rest of the page undrawn.
Rect imageRectAt(const Line& l, int n, const Page& page) {
    Rect r = rectAt(l, n, page, true);
    if (r.w <= 0 || r.h <= 0)
        l.fail("una imagen debe tener anchura y altura mayores que 0"_a);
    return r;
}

double fontSize(const Line& l, int n) {
    return l.number(n, "el tamaño de letra"_a, 4, 72);
}

void readPage(const Line& l, Definitions& defs) {
    Page p;
    p.code = l.text(2);
    if (p.code.empty()) l.fail("falta el código del impreso"_a);
    // find returns the first match, so a second page with the same code could never be reached.
    if (defs.find(p.code)) l.fail("el impreso " + p.code + " ya está definido"_a);
    p.width = l.number(3, "la anchura de la hoja"_a, 10, kMaxLength);
    p.height = l.number(4, "la altura de la hoja", 10, kMaxLength);
    p.description = l.text(5);
    // Added only after all fields have passed. From now on the item lines belong to this page.
    defs.pages.push_back(std::move(p));
}

// Each kind parses the line anew with its own number of fields. Braced initialisers are evaluated
// from left to right, so the first faulty field is the one reported.
void readItem(const std::string& kind, const std::string& raw, Page& page) {
    if (kind == f::kFrame) {
        Line l(raw, 7);
        // A frame may have thickness 0, and an empty grey counts as 0.
        page.drawing.push_back(Frame{rectAt(l, 2, page, true), l.number(6, "el grosor", 0, 5),
                                     l.text(7).empty() ? 0 : l.whole(7, "el gris", 0, 100)});
    } else if (kind == f::kRule) {
        Line l(raw, 6);
        // The two ends are checked separately and may come in either order, but unlike a frame a
        // rule needs a thickness of at least 0.05.
        page.drawing.push_back(
            Rule{l.number(2, "x1", 0, page.width), l.number(3, "y1", 0, page.height),
                 l.number(4, "x2", 0, page.width), l.number(5, "y2", 0, page.height),
                 l.number(6, "el grosor", 0.05, 5)});
    } else if (kind == f::kCaption) {
        Line l(raw, 8);
        if (l.text(8).empty()) l.fail("falta el texto");
        page.drawing.push_back(
            Caption{rectAt(l, 2, page, false), fontSize(l, 5), l.align(6), l.bold(7), l.text(8)});
    } else if (kind == f::kBox) {
        Line l(raw, 7);
        // The two texts are taken as they are and may be empty.
        page.drawing.push_back(Box{rectAt(l, 2, page, true), l.text(6), l.text(7)});
    } else if (kind == f::kField) {
        Line l(raw, 8);
        // A key already used by another field is not refused.
        page.fields.push_back(
            Field{l.key(2), rectAt(l, 3, page, false), fontSize(l, 6), l.align(7), l.bold(8)});
    } else if (kind == f::kImage) {
        Line l(raw, 6);
        page.images.push_back(Image{l.key(2), imageRectAt(l, 3, page)});
    } else if (kind == f::kSeries) {
        Line l(raw, 10);
        // `series` is a vector but holds one entry at most, so this test keeps the page to a
        // single series.
        if (!page.series.empty()) l.fail("el impreso ya tiene una serie de imágenes"_a);
        Series s;
        // Called for the number alone, the key of the first image of the series.
        l.key(2, &s.first);
        s.slot = imageRectAt(l, 3, page);
        s.columns = l.whole(7, "el número de columnas"_a, 1, 50);
        s.rows = l.whole(8, "el número de filas"_a, 1, 50);
        // dx and dy are the steps from one slot to the next. With several columns or rows a step
        // must be at least the slot's size, so that slots do not overlap; with one, any step from
        // 0 passes, but the field must still hold a number.
        s.dx = l.number(9, "dx", s.columns > 1 ? s.slot.w : 0, page.width);
        s.dy = l.number(10, "dy", s.rows > 1 ? s.slot.h : 0, page.height);
        // Checks the far edge of the last slot. On a page 210 wide, x = 10, width 60 and dx = 65
        // give 10 + 130 + 60 = 200 with three columns, which fits, and 265 with four, which does
        // not. The 1e-9 forgives rounding in the sums.
        if (s.slot.x + (s.columns - 1) * s.dx + s.slot.w > page.width + 1e-9 ||
            s.slot.y + (s.rows - 1) * s.dy + s.slot.h > page.height + 1e-9)
            l.fail("la serie de imágenes no cabe en la hoja"_a);
        page.series.push_back(s);
    } else if (kind == f::kFigure) {
        Line l(raw, 6);
        const std::string& file = l.text(2);
        // Both kinds of slash are refused, so a figure cannot name a file by a path.
        if (file.empty() || file.find('/') != std::string::npos ||
            file.find('\\') != std::string::npos)
            l.fail("la figura debe ser un nombre de fichero de la carpeta de imágenes"_a);
        page.drawing.push_back(Figure{file, imageRectAt(l, 3, page)});
    } else if (kind == f::kSheet) {
        Line l(raw, 6);
        page.sheetNumbers.push_back(
            SheetNumber{rectAt(l, 2, page, false), fontSize(l, 5), l.align(6)});
    } else {
        // There is no Line here to call fail on, so the Fault is thrown directly.
        throw Line::Fault{"tipo de línea desconocido \""_a + kind + "\""};
    }
}

}  // namespace

Definitions load(const std::string& path) {
    const std::vector<std::string> lines = textfile::readLines(path);
    Definitions defs;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string trimmed = text::trim(lines[i]);
        // Blank and comment lines are skipped but still counted by `i`, so the line numbers in
        // messages match the file.
        if (trimmed.empty() || trimmed[0] == f::kComment) continue;
        // Without a separator, find gives npos and the whole line is the kind. Upper-casing lets
        // the kind be written in either case.
        const std::string kind =
            text::upper(text::trim(trimmed.substr(0, trimmed.find(f::kSeparator))));
        try {
            if (kind == f::kPage) {
                readPage(Line(trimmed, 5), defs);
            } else {
                // Needed before back(), which is undefined on an empty vector. The page is fetched
                // again for each line because adding a page may move the others in memory.
                if (defs.pages.empty()) throw Line::Fault{"línea antes del primer IMPRESO"_a};
                readItem(kind, trimmed, defs.pages.back());
            }
        } catch (const Line::Fault& fault) {
            throwError(err::kInvalidCall, "Fichero de definición de impresos "_a + path +
                                              ", línea "_a + std::to_string(i + 1) + ": " +
                                              fault.why);
        }
    }
    // A file with nothing but blank lines and comments raises no fault in the loop, so it is
    // refused here.
    if (defs.pages.empty())
        throwError(err::kInvalidCall,
                   "Fichero de definición de impresos "_a + path + ": no define ningún impreso"_a);
    return defs;
}

}  // namespace orv::bintor
