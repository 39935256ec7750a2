#include "platform/fltk/drive_window.h"

#include <FL/Fl.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Menu_Item.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <deque>
#include <vector>

#include "platform/fltk/widgets.h"

namespace orv::ui::fltk {

namespace {

// What the window's frame takes of its size: the borders across, the
// borders and the title bar down.
constexpr double kFrameWidth = 90, kFrameHeight = 360;
constexpr int kSmallFontSize = 9;  // 6.75 points at 96 dots an inch
constexpr int kBottomMargin = 8;   // pixels below the buttons

// The two pictures beside the label and the list, drawn in a 32 x 32 box.
class Picture : public Fl_Widget {
public:
    enum class Kind { Disks, Drive };
    Picture(const TwipsBox& b, Kind kind)
        : Fl_Widget(px(b.left), px(b.top), px(b.width), px(b.height)), kind_(kind) {}

protected:
    void draw() override {
        fl_push_clip(x(), y(), w(), h());
        if (kind_ == Kind::Disks)
            for (int i = 2; i >= 0; --i) diskette(x() + 2 + 5 * i, y() + 2 + 5 * i);
        else
            drive();
        fl_pop_clip();
    }

private:
    // A diskette of 20 x 20 pixels: dark body, metal shutter, white label.
    static void diskette(int X, int Y) {
        fl_color(fl_rgb_color(0x30, 0x40, 0x70));
        fl_rectf(X, Y, 20, 20);
        fl_color(fl_rgb_color(0xC8, 0xC8, 0xC8));
        fl_rectf(X + 5, Y, 10, 7);
        fl_color(FL_WHITE);
        fl_rectf(X + 3, Y + 11, 14, 8);
        fl_color(FL_BLACK);
        fl_rect(X, Y, 20, 20);
    }
    // A drive: a grey front with its slot and its light.
    void drive() {
        const int X = x() + 1, Y = y() + 9, W = 30, H = 14;
        fl_color(fl_rgb_color(0xB0, 0xB0, 0xB0));
        fl_rectf(X, Y, W, H);
        fl_color(FL_BLACK);
        fl_rect(X, Y, W, H);
        fl_rectf(X + 4, Y + 4, W - 8, 2);
        fl_color(fl_rgb_color(0x20, 0xB0, 0x20));
        fl_rectf(X + W - 7, Y + H - 5, 4, 3);
    }

    Kind kind_;
};

Fl_Widget* placed(Fl_Widget* w, const TwipsBox& b) {
    w->resize(px(b.left), px(b.top), px(b.width), px(b.height));
    return w;
}

}  // namespace

bool runDriveWindow(DriveWindow& window) {
    const int bottom = std::max(px(window.okBox.top + window.okBox.height),
                                px(window.cancelBox.top + window.cancelBox.height));
    const int innerW = std::max(1, px(window.size.width - kFrameWidth));
    const int innerH = std::max(px(window.size.height - kFrameHeight), bottom + kBottomMargin);

    bool accepted = false;
    DialogWindow win(innerW, innerH);
    win.copy_label(utf8(window.title).c_str());
    setWindowIcon(win, window.iconFile);

    new Picture(window.disksPicture, Picture::Kind::Disks);
    auto* count = new PlainText(0, 0, 1, 1, FL_ALIGN_CENTER);
    placed(count, window.countBox);
    count->text(window.countText);

    new Picture(window.drivePicture, Picture::Kind::Drive);
    auto* list = new Fl_Choice(0, 0, 1, 1);
    placed(list, window.listBox);
    list->textsize(FL_NORMAL_SIZE);
    // The menu's items, with labels that keep their addresses.
    std::deque<std::string> labels;
    std::vector<Fl_Menu_Item> items;
    for (const auto& e : window.entries) {
        labels.push_back(menuLabel(utf8(e)));
        Fl_Menu_Item item{};
        item.text = labels.back().c_str();
        item.labelsize_ = FL_NORMAL_SIZE;
        items.push_back(item);
    }
    items.push_back(Fl_Menu_Item{});
    list->menu(items.data());
    const int n = static_cast<int>(window.entries.size());
    if (n > 0) list->value(std::clamp(window.selected, 0, n - 1));

    auto button = [&](const TwipsBox& b, const std::string& caption, bool accept) {
        auto* p =
            new PushButton(px(b.left), px(b.top), px(b.width), px(b.height), caption, [&, accept] {
                accepted = accept;
                win.hide();
            });
        p->labelsize(kSmallFontSize);
        return p;
    };
    auto* ok = button(window.okBox, window.okCaption, true);
    ok->makeDefault();
    button(window.cancelBox, window.cancelCaption, false);
    win.end();

    hideOnCloseBox(win);
    centreOnScreen(win);
    runModal(win, n > 0 ? static_cast<Fl_Widget*>(list) : ok, [&win] { keepAbove(win); });
    // Gone from the screen now: the copy that follows handles no events.
    Fl::flush();

    if (!accepted) return false;
    window.selected = n > 0 ? list->value() : -1;
    return true;
}

}  // namespace orv::ui::fltk
