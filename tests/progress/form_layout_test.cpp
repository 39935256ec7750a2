/*
 * Checks layoutOf on windows built by parameterWindow: where the two buttons end up and how large
 * the inner area becomes. The buttons hang from the bottom edge, so with few rows they start above
 * the top and layoutOf has to bring them back in.
 */
#include "platform/fltk/form_layout.h"

#include <gtest/gtest.h>

using namespace orv;
using orv::ui::fltk::layoutOf;

namespace {

// The parameter window with n text rows, laid out as its owner does.
ui::FormSpec parameterWindow(int n) {
    ui::FormSpec f;
    f.width = 10035;
    f.height = n * 500 + 700;
    for (int i = 0; i < n; ++i) {
        ui::FormRow r;
        r.top = 200 + 500 * i;
        r.labelBox = {180, r.top + 50, 3075, 255};
        r.entryBox = {3360, r.top, 4515, 315};
        f.rows.push_back(r);
    }
    f.okBox = {8640, f.height - 1450, 1215, 375};
    f.cancelBox = {8640, f.height - 1000, 1215, 375};
    return f;
}

TEST(FormLayout, ButtonsAboveTheWindowMoveDownTogether) {
    const struct {
        int rows, okTop, cancelTop;
        double innerHeight;
    } cases[] = {
        {0, 120, 570, 570 + 375 + 120},  // both above the top
        {1, 120, 570, 1200 - 90},        // OK above the top
        {2, 250, 700, 1700 - 90},        // as laid out
        {5, 1750, 2200, 5 * 500 + 700 - 90},
    };
    for (const auto& c : cases) {
        // With one row the height is 1200, so OK starts at -250 and Cancel at 200; moving both by
        // 370 gives 120 and 570 and keeps their distance of 450.
        auto l = layoutOf(parameterWindow(c.rows));
        EXPECT_EQ(l.ok.top, c.okTop) << c.rows << " rows";
        EXPECT_EQ(l.cancel.top, c.cancelTop) << c.rows << " rows";
        EXPECT_EQ(l.ok.left, 8640);
        EXPECT_DOUBLE_EQ(l.innerWidth, 10035 - 90);
        EXPECT_DOUBLE_EQ(l.innerHeight, c.innerHeight) << c.rows << " rows";
    }
}

TEST(FormLayout, WindowGrowsToHoldEveryControl) {
    auto f = parameterWindow(2);
    f.width = 5000;  // narrower than its rows
    f.rows[1].kind = ui::FormRow::Kind::TextWithFile;
    f.rows[1].buttonBox = {7980, 700, 435, 315};
    f.rows[1].entryBox.top = 1500;  // below the buttons
    auto l = layoutOf(f);
    EXPECT_DOUBLE_EQ(l.innerWidth, 8640 + 1215 + 60);
    // The lowered entry ends at 1815, below both buttons; with the margin of 120 that exceeds the
    // window's own 1700 - 90.
    EXPECT_DOUBLE_EQ(l.innerHeight, 1500 + 315 + 120);
}

}  // namespace
