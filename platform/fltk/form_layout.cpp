/*
 * Computes a form's layout in twips: the two buttons are shifted down if needed, then the inner
 * size grows, and never shrinks, until each control with an area fits.
 */
#include "platform/fltk/form_layout.h"

#include <algorithm>

namespace orv::ui::fltk {

namespace {
// The form's size counts the window's border; its inner area does not.
constexpr double kBorderTwips = 90;
constexpr int kMarginTwips = 120;
}  // namespace

FormLayout layoutOf(const FormSpec& form) {
    FormLayout l{form.okBox, form.cancelBox, form.width - kBorderTwips, form.height - kBorderTwips};
    const int highest = std::min(l.ok.top, l.cancel.top);
    // With OK at -200 and Cancel at 100, both move by 320, to 120 and 420, so their distance
    // stays.
    if (highest < kMarginTwips) {
        l.ok.top += kMarginTwips - highest;
        l.cancel.top += kMarginTwips - highest;
    }
    auto hold = [&](const TwipsBox& b) {
        // A box without area must not stretch the window.
        if (b.width <= 0 || b.height <= 0) return;
        l.innerWidth = std::max(l.innerWidth, double(b.left + b.width + kMarginTwips / 2));
        l.innerHeight = std::max(l.innerHeight, double(b.top + b.height + kMarginTwips));
    };
    hold(l.ok);
    hold(l.cancel);
    for (const auto& r : form.rows) {
        hold(r.labelBox);
        hold(r.entryBox);
        if (r.kind == FormRow::Kind::TextWithFile) hold(r.buttonBox);
    }
    return l;
}

}  // namespace orv::ui::fltk
