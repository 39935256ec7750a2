#pragma once
// One page of a print call, made ready and drawn: the values are checked
// against their fields and the images read before anything is drawn, so a
// page that cannot be printed as defined adds nothing to the document.
#include <cairo.h>

#include <string>
#include <vector>

#include "outside/bintor/definitions.h"
#include "outside/bintor/images.h"
#include "platform/collection.h"

namespace orv::bintor {

// A field's value is drawn at the field's font size, or smaller down to
// this share of it when it is wider than the field; wider still, it does
// not fit.
inline constexpr double kMinimumShrink = 0.7;

class PreparedPage {
public:
    // Reads the values (texts keyed "K_" + position; a missing key is an
    // empty value), the image files they name and the figures of the page
    // in `imageFolder` (through `figures`). Throws RuntimeError naming the
    // page and the field when a value does not fit or an image cannot be
    // read.
    PreparedPage(const Page& page, const Collection& values, const std::string& imageFolder,
                 Figures& figures);

    // 1, or the sheets a series of images needs.
    int sheets() const { return sheets_; }
    // Draws sheet `sheet` (from 1) on `cr`, whose units are points: the
    // watermark (when not null) first, then the form, then the values.
    // Gives the pixels of the sheet's images, which the caller keeps until
    // the sheet is shown and then lets go: cairo holds a snapshot of each
    // until then, and a surface released before would be copied into it.
    std::vector<Surface> draw(cairo_t* cr, int sheet, cairo_surface_t* watermark) const;

private:
    struct Text {
        const Field* field;
        std::string utf8;
        double size;
    };
    const Page& page_;
    std::vector<Text> texts_;
    std::vector<std::pair<const Image*, ImageFile>> images_;
    std::vector<ImageFile> series_;
    std::vector<cairo_surface_t*> figures_;  // in drawing order, held by the Figures
    int sheets_ = 1;
};

}  // namespace orv::bintor
