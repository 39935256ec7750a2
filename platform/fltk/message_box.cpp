/*
 * Measures a message, computes the box around it, and waits until a button, Escape or the close
 * box gives an answer. The button set fixes the captions, their order from left to right and the
 * answer for a refusal. Callbacks store the answer in a local optional and hide the window, which
 * lets runModal return.
 */
#include "platform/fltk/message_box.h"

#include <FL/Fl.H>
#include <FL/Fl_Double_Window.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/fltk/widgets.h"
#include "platform/text.h"

// X's macro None would hide Icon::None.
#undef None

namespace orv::ui::fltk {

using namespace orv::literals;

namespace {

// Pixels; kGap stands between neighbouring buttons, kMargin around the contents.
constexpr int kMargin = 12, kIconSize = 32, kButtonW = 75, kButtonH = 23, kGap = 6;
constexpr int kMaxTextWidth = 480;

// The picture at the box's left: a round sign, or a triangle for warnings.
class IconBox : public Fl_Widget {
public:
    IconBox(int x, int y, Icon icon) : Fl_Widget(x, y, kIconSize, kIconSize), icon_(icon) {}

protected:
    void draw() override {
        // The blue sign with "i" is the fallback for an icon that is not Question, Critical or
        // Warning.
        const char* sign = "i";
        Fl_Color back = fl_rgb_color(0x20, 0x50, 0xC0), fore = FL_WHITE;
        if (icon_ == Icon::Question) sign = "?";
        if (icon_ == Icon::Critical) {
            sign = "X";
            back = fl_rgb_color(0xD0, 0x20, 0x20);
        }
        fl_push_clip(x(), y(), w(), h());
        if (icon_ == Icon::Warning) {
            sign = "!";
            fore = FL_BLACK;
            fl_color(fl_rgb_color(0xF0, 0xC0, 0x20));
            fl_polygon(x() + w() / 2, y() + 1, x() + w() - 1, y() + h() - 2, x() + 1,
                       y() + h() - 2);
        } else {
            fl_color(back);
            fl_pie(x(), y(), w(), h(), 0, 360);
        }
        fl_color(fore);
        fl_font(FL_HELVETICA_BOLD, 20);
        // The warning sign is set 3 pixels lower, where the triangle is wide enough for it. The
        // final 0 turns off the toolkit's @ symbols.
        fl_draw(sign, x(), y() + (icon_ == Icon::Warning ? 3 : 0), w(), h(), FL_ALIGN_CENTER,
                nullptr, 0);
        fl_pop_clip();
    }

private:
    Icon icon_;
};

struct ButtonDef {
    Answer answer;
    std::string caption;
};

// The order here is the order on screen and the one Message::defaultButton counts in. A value
// outside the enumeration gets OK alone, so the list is never empty.
std::vector<ButtonDef> buttonsOf(Buttons b) {
    const ButtonDef ok{Answer::Ok, "Aceptar"}, cancel{Answer::Cancel, "Cancelar"},
        yes{Answer::Yes, "&Sí"_a}, no{Answer::No, "&No"}, retry{Answer::Retry, "&Reintentar"};
    switch (b) {
        case Buttons::Ok:
            return {ok};
        case Buttons::OkCancel:
            return {ok, cancel};
        case Buttons::YesNo:
            return {yes, no};
        case Buttons::YesNoCancel:
            return {yes, no, cancel};
        case Buttons::RetryCancel:
            return {retry, cancel};
    }
    return {ok};
}

// The answer of Escape and the close box: the box is refused, which in a
// Yes/No box is No.
Answer escapeAnswer(Buttons b) {
    switch (b) {
        case Buttons::Ok:
            return Answer::Ok;
        case Buttons::YesNo:
            return Answer::No;
        default:
            return Answer::Cancel;
    }
}

}  // namespace

Answer runMessageBox(const Message& m) {
    const auto defs = buttonsOf(m.buttons);
    const bool hasIcon = m.icon != Icon::None;
    const std::string body = utf8(m.text);

    // The text wraps at the widest line a box may take.
    fl_font(FL_HELVETICA, FL_NORMAL_SIZE);
    // On input tw is the wrapping width, on return the width really used. The font set just above
    // must match the one PlainText draws with, or the text would not fit its measured place.
    int tw = kMaxTextWidth, th = 0;
    fl_measure(body.c_str(), tw, th, 0);
    tw = std::min(std::max(tw, 1), kMaxTextWidth);
    const int textX = kMargin + (hasIcon ? kIconSize + kMargin : 0);
    const int topH = std::max(th, hasIcon ? kIconSize : 0);
    const int buttonsW = static_cast<int>(defs.size()) * (kButtonW + kGap) - kGap;
    // For a text of 100 x 16 with an icon and OK alone: textX is 56, the text needs 168 and the
    // button 99, so the minimum of 180 wins. The height is 12 + 32 + 12 + 23 + 12 = 91, and the
    // text starts at y = 20, centred against the icon.
    const int winW = std::max({textX + tw + kMargin, buttonsW + 2 * kMargin, 180});
    const int winH = kMargin + topH + kMargin + kButtonH + kMargin;

    std::optional<Answer> answer;
    DialogWindow win(winW, winH);
    win.copy_label(utf8(m.title).c_str());
    if (hasIcon) new IconBox(kMargin, kMargin, m.icon);
    auto* t = new PlainText(textX, kMargin + (topH - th) / 2, tw, th,
                            FL_ALIGN_LEFT | FL_ALIGN_TOP | FL_ALIGN_WRAP);
    t->text(m.text);

    // defaultButton counts from 1: 2 in a Yes/No box is No. Zero, a negative number or one past
    // the last button falls back to the first, so focus is always set below.
    std::size_t defIndex = m.defaultButton >= 1 ? static_cast<std::size_t>(m.defaultButton - 1) : 0;
    if (defIndex >= defs.size()) defIndex = 0;
    PushButton* focus = nullptr;
    int bx = (winW - buttonsW) / 2;
    for (std::size_t i = 0; i < defs.size(); ++i) {
        Answer a = defs[i].answer;
        auto* b = new PushButton(bx, winH - kMargin - kButtonH, kButtonW, kButtonH, defs[i].caption,
                                 [&answer, &win, a] {
                                     answer = a;
                                     win.hide();
                                 });
        if (i == defIndex) {
            b->makeDefault();
            focus = b;
        }
        bx += kButtonW + kGap;
    }
    win.end();
    // Escape and the close box are answered alike.
    std::function<void()> escape = [&] {
        answer = escapeAnswer(m.buttons);
        win.hide();
    };
    win.callback([](Fl_Widget*, void* data) { (*static_cast<std::function<void()>*>(data))(); },
                 &escape);
    centreOnScreen(win);
    runModal(win, focus);
    // The default answer stands in when the window went away without any of these callbacks
    // running.
    return answer.value_or(defaultAnswer(m));
}

}  // namespace orv::ui::fltk
