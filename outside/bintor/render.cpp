/*
 * Turns a page definition and a collection of values into drawing on a cairo context, in two
 * stages. The constructor does the work that depends on the input: it fetches the figures,
 * measures and shrinks the texts, reads the image files and counts the sheets. Drawing then runs
 * once a sheet from that stored state, repeating the form and its fields and advancing through the
 * series. Both stages build their text through the same layout helper and context, so the width
 * checked at preparation is the width drawn. The prepared page keeps references into the
 * definition and borrows the figures' surfaces, so both must outlive it.
 */
#include "outside/bintor/render.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/error.h"
#include "platform/fs.h"
#include "platform/text.h"

namespace orv::bintor {

using namespace orv::literals;

namespace {

// Positions and lengths are multiplied by this (25.4 mm gives 72 points); font sizes are already
// in points and are not.
constexpr double kPt = 72.0 / 25.4;  // points a millimetre
constexpr const char* kFamily = "DejaVu Sans";

struct GObjectDeleter {
    void operator()(void* p) const { g_object_unref(p); }
};
using Layout = std::unique_ptr<PangoLayout, GObjectDeleter>;

// One context for measuring and drawing, with hinting off, so that what is
// measured is what is drawn on every machine and surface.
PangoContext* textContext() {
    // Built at the first call and shared by every later layout; it is never released.
    static PangoContext* context = [] {
        PangoContext* c = pango_font_map_create_context(pango_cairo_font_map_get_default());
        cairo_font_options_t* o = cairo_font_options_create();
        cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(c, o);
        cairo_font_options_destroy(o);
        return c;
    }();
    return context;
}

// A layout of `utf8` at `size` points; wrapped within `wrapWidth` points
// when that is above 0, else on one line.
Layout makeLayout(const std::string& utf8, double size, bool bold, double wrapWidth = 0,
                  Align align = Align::Left) {
    Layout l(pango_layout_new(textContext()));
    PangoFontDescription* d = pango_font_description_new();
    pango_font_description_set_family(d, kFamily);
    pango_font_description_set_weight(d, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    // An absolute size is taken in the units of the drawing, here points, so the font map's
    // resolution does not scale it.
    pango_font_description_set_absolute_size(d, size * PANGO_SCALE);
    pango_layout_set_font_description(l.get(), d);
    pango_font_description_free(d);
    if (wrapWidth > 0) {
        pango_layout_set_width(l.get(), static_cast<int>(wrapWidth * PANGO_SCALE));
        pango_layout_set_wrap(l.get(), PANGO_WRAP_WORD_CHAR);
        // Alignment acts within the layout's width, so it is set only for wrapped text; drawText
        // places a single line itself.
        pango_layout_set_alignment(l.get(), align == Align::Centre  ? PANGO_ALIGN_CENTER
                                            : align == Align::Right ? PANGO_ALIGN_RIGHT
                                                                    : PANGO_ALIGN_LEFT);
    }
    pango_layout_set_text(l.get(), utf8.data(), static_cast<int>(utf8.size()));
    return l;
}

// The width in points of the logical extents, which follow the advance of the text and not its
// ink, so blanks at the ends count too.
double widthOf(PangoLayout* l) {
    PangoRectangle logical;
    pango_layout_get_extents(l, nullptr, &logical);
    return double(logical.width) / PANGO_SCALE;
}

// A value as one line of UTF-8: line breaks and other control characters
// become blanks.
std::string lineOf(std::string cp1252) {
    // Done while each character is still one byte. The cast matters where char is signed: an
    // accented letter such as 0xE9 would be negative there and be taken for a control character.
    std::replace_if(
        cp1252.begin(), cp1252.end(),
        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }, ' ');
    return text::toUtf8(cp1252);
}

// Shifts the line by the room left in the width: with 100 points of room and a text of 60, centred
// starts 20 points in and right-aligned 40.
void drawText(cairo_t* cr, PangoLayout* l, const Rect& at, Align align) {
    double x = at.x * kPt;
    const double free = at.w * kPt - widthOf(l);
    if (align == Align::Centre) x += free / 2;
    if (align == Align::Right) x += free;
    cairo_move_to(cr, x, at.y * kPt);
    pango_cairo_show_layout(cr, l);
}

// An image at 300 pixels to the inch from the box's top-left corner, made
// smaller to fit the box when it is larger; modules of a barcode stay sharp.
void drawImage(cairo_t* cr, cairo_surface_t* img, const Rect& box) {
    const double w = cairo_image_surface_get_width(img), h = cairo_image_surface_get_height(img);
    double scale = 72.0 / kImageDpi;
    // The smallest factor wins, so the picture keeps its proportions and is never enlarged beyond
    // 300 pixels to the inch. A picture 600 pixels wide takes 144 points at 0.24; in a box 25.4 mm
    // (72 points) wide the scale becomes 0.12.
    scale = std::min({scale, box.w * kPt / w, box.h * kPt / h});
    // A scale of 0 would put the context in an error state that stops every
    // later drawing of the page.
    if (!(scale > 0) || w <= 0 || h <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, box.x * kPt, box.y * kPt);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, img, 0, 0);
    // The filter belongs to the source pattern, so it has to be set after the source, which makes
    // a new one.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Fits the picture to the page, enlarging it if need be, and centres it. On a page of 210 x 297
// mm, 1000 x 1000 pixels are scaled by 0.595 and start 123 points down.
void drawWatermark(cairo_t* cr, cairo_surface_t* img, const Page& page) {
    const double w = cairo_image_surface_get_width(img), h = cairo_image_surface_get_height(img);
    const double scale = std::min(page.width * kPt / w, page.height * kPt / h);
    cairo_save(cr);
    cairo_translate(cr, (page.width * kPt - w * scale) / 2, (page.height * kPt - h * scale) / 2);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, img, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
}

void rectangle(cairo_t* cr, const Rect& r) {
    cairo_rectangle(cr, r.x * kPt, r.y * kPt, r.w * kPt, r.h * kPt);
}

// Visitor for the form's drawing. Figures are matched by order: the n-th Figure met takes the n-th
// surface, so the items must be visited in the order the constructor collected them, with a new
// Painter for each sheet.
struct Painter {
    cairo_t* cr;
    const std::vector<cairo_surface_t*>& figures;
    mutable std::size_t nextFigure = 0;
    void operator()(const Figure& f) const { drawImage(cr, figures[nextFigure++], f.at); }
    void operator()(const Frame& f) const {
        rectangle(cr, f.at);
        if (f.grey > 0) {
            // Grey is a percentage of black: 20 gives 0.8 in each channel.
            const double g = 1.0 - f.grey / 100.0;
            cairo_set_source_rgb(cr, g, g, g);
            cairo_fill_preserve(cr);
        }
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_set_line_width(cr, f.line * kPt);
        if (f.line > 0) cairo_stroke_preserve(cr);
        // Both the fill and the stroke keep the path; left in place it would join the next item's.
        cairo_new_path(cr);
    }
    void operator()(const Rule& r) const {
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_set_line_width(cr, r.line * kPt);
        cairo_move_to(cr, r.x1 * kPt, r.y1 * kPt);
        cairo_line_to(cr, r.x2 * kPt, r.y2 * kPt);
        cairo_stroke(cr);
    }
    void operator()(const Caption& c) const {
        cairo_set_source_rgb(cr, 0, 0, 0);
        Layout l = makeLayout(lineOf(c.text), c.size, c.bold, c.at.w * kPt, c.align);
        cairo_move_to(cr, c.at.x * kPt, c.at.y * kPt);
        pango_cairo_show_layout(cr, l.get());
    }
    // A box of the form: its frame, its number in white on a black tag at
    // the top-left corner, its caption after the tag.
    void operator()(const Box& b) const {
        constexpr double kTagSize = 6.5, kCaptionSize = 6;
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_set_line_width(cr, 0.2 * kPt);
        rectangle(cr, b.at);
        cairo_stroke(cr);
        double x = b.at.x * kPt;
        const double y = b.at.y * kPt;
        if (!b.number.empty()) {
            Layout n = makeLayout(lineOf(b.number), kTagSize, true);
            // From here lengths are points: 1.2 of black on each side of the number.
            const double w = widthOf(n.get()) + 2.4;
            cairo_rectangle(cr, x, y, w, kTagSize * 1.25);
            cairo_fill(cr);
            cairo_set_source_rgb(cr, 1, 1, 1);
            cairo_move_to(cr, x + 1.2, y);
            pango_cairo_show_layout(cr, n.get());
            // Back to black, or the caption would be white on the sheet.
            cairo_set_source_rgb(cr, 0, 0, 0);
            x += w;
        }
        if (!b.caption.empty()) {
            Layout c = makeLayout(lineOf(b.caption), kCaptionSize, false);
            cairo_move_to(cr, x + 1.5, y + 0.5);
            pango_cairo_show_layout(cr, c.get());
        }
    }
};

}  // namespace

PreparedPage::PreparedPage(const Page& page, const Collection& values,
                           const std::string& imageFolder, Figures& figures)
    : page_(page) {
    for (const Drawing& d : page.drawing)
        if (const Figure* f = std::get_if<Figure>(&d))
            figures_.push_back(figures.get(fs::withSlash(imageFolder) + f->file));
    auto valueOf = [&](const std::string& key) {
        const Variant* v = values.find(key);
        return v ? v->toString() : std::string();
    };
    for (const Field& f : page.fields) {
        std::string utf8 = lineOf(valueOf(f.key));
        // A blank value is dropped here, so it is neither measured nor drawn.
        if (text::trim(utf8).empty()) continue;
        double size = f.size;
        const double width = widthOf(makeLayout(utf8, size, f.bold).get());
        if (width > f.at.w * kPt) {
            // Shrinks in proportion without measuring again; 0.999 leaves a small margin. In a
            // field of 50 mm (141.7 points), a text 160 wide at size 10 gets 8.85; one 210 wide
            // would need 6.74, below the 7 allowed, and throws.
            size = f.size * (f.at.w * kPt / width) * 0.999;
            if (size < f.size * kMinimumShrink)
                throwError(err::kOverflow, "Impreso "_a + page.code + ": el valor \"" +
                                               valueOf(f.key) + "\" del campo " + f.key +
                                               " no cabe en su espacio");
        }
        texts_.push_back({&f, std::move(utf8), size});
    }
    for (const Image& i : page.images) {
        const std::string path = text::trim(valueOf(i.key));
        if (!path.empty()) images_.emplace_back(&i, ImageFile(path));
    }
    if (!page.series.empty()) {
        const Series& s = page.series.front();
        for (int32_t p = s.first;; ++p) {
            const std::string path = text::trim(valueOf("K_" + std::to_string(p)));
            // The first blank or missing key ends the series; images after a gap are not read.
            if (path.empty()) break;
            series_.emplace_back(path);
        }
        // Rounds up, with at least one sheet: 13 images at 6 a sheet take 3, none take 1.
        sheets_ = std::max<int>(1, (int(series_.size()) + s.perSheet() - 1) / s.perSheet());
    }
}

std::vector<Surface> PreparedPage::draw(cairo_t* cr, int sheet, cairo_surface_t* watermark) const {
    std::vector<Surface> drawn;
    if (watermark) drawWatermark(cr, watermark, page_);
    const Painter paint{cr, figures_};
    for (const Drawing& d : page_.drawing) std::visit(paint, d);

    // A page without drawing has set no colour yet.
    cairo_set_source_rgb(cr, 0, 0, 0);
    for (const Text& t : texts_) {
        Layout l = makeLayout(t.utf8, t.size, t.field->bold);
        drawText(cr, l.get(), t.field->at, t.field->align);
    }
    for (const auto& [image, file] : images_) {
        // Decoded anew for each sheet. Growing the vector moves the owning pointers, not the
        // surfaces, so those already drawn stay valid.
        drawn.push_back(file.surface());
        drawImage(cr, drawn.back().get(), image->at);
    }
    if (!page_.series.empty()) {
        const Series& s = page_.series.front();
        // Slots fill row by row. With 3 columns and 2 rows, sheet 2 starts at image 6, and k = 4
        // lands in the second column of the second row.
        const std::size_t from = std::size_t(sheet - 1) * s.perSheet();
        for (std::size_t k = 0; k < std::size_t(s.perSheet()) && from + k < series_.size(); ++k) {
            Rect slot = s.slot;
            slot.x += double(k % s.columns) * s.dx;
            slot.y += double(k / s.columns) * s.dy;
            drawn.push_back(series_[from + k].surface());
            drawImage(cr, drawn.back().get(), slot);
        }
    }
    for (const SheetNumber& n : page_.sheetNumbers) {
        cairo_set_source_rgb(cr, 0, 0, 0);
        Layout l = makeLayout("Hoja " + std::to_string(sheet) + " de " + std::to_string(sheets_),
                              n.size, false);
        drawText(cr, l.get(), n.at, n.align);
    }
    return drawn;
}

}  // namespace orv::bintor
