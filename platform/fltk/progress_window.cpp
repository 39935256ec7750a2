/*
 * Keeps a modeless progress window in step with the ProgressLook its owner passes in, and reports
 * clicks, hovering and close requests through ProgressEvents. The owner is busy working and may
 * not run the event loop, so painting is forced out at once instead of waiting for the toolkit.
 * Showing, centring and painting all go through apply first, which moves the widgets and sets
 * their texts and colours.
 */
#include "platform/fltk/progress_window.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/fl_draw.H>
#include <FL/x.H>

#include <algorithm>

#include "platform/fltk/fltk_ui.h"
#include "platform/fltk/widgets.h"

namespace orv::ui::fltk {

namespace {

constexpr double kBorderTwips = 90;   // counted in the window's size
constexpr int kPercentFontSize = 11;  // 8.25 points at 96 dots an inch

const Fl_Color kBlue = fl_rgb_color(0, 0, 255);

// dx and dy are the origin of an enclosing control. They are added in twips before px converts, so
// the offset and the position are rounded once, together. Negative sizes become 0, and a control
// without width is hidden even when marked visible.
void place(Fl_Widget& w, const ProgressLook::Control& c, double dx = 0, double dy = 0) {
    w.resize(px(dx + c.left), px(dy + c.top), std::max(0, px(c.width)), std::max(0, px(c.height)));
    if (c.visible && c.width > 0)
        w.show();
    else
        w.hide();
}

}  // namespace

// ui is kept by reference and must outlive the view. Children are drawn in the order they are made
// here, so the percentage comes after the bar and lies over it.
FltkProgressView::FltkProgressView(ProgressEvents events, const FltkUi& ui)
    : events_(std::move(events)), ui_(ui) {
    win_ = std::make_unique<DialogWindow>(1, 1);
    frame_ = new Fl_Box(FL_ENGRAVED_FRAME, 0, 0, 1, 1, nullptr);
    process_ = new PlainText(0, 0, 1, 1, FL_ALIGN_CENTER | FL_ALIGN_WRAP);
    bar_ = new PlainText(0, 0, 1, 1, FL_ALIGN_CENTER);
    bar_->box(FL_FLAT_BOX);
    bar_->color(kBlue);
    percent_ = new PlainText(0, 0, 1, 1, FL_ALIGN_CENTER);
    percent_->box(FL_FLAT_BOX);
    percent_->labelfont(FL_HELVETICA_BOLD);
    percent_->labelsize(kPercentFontSize);
    percent_->labelcolor(FL_WHITE);
    general_ = new PlainText(0, 0, 1, 1, FL_ALIGN_LEFT);
    cancel_ = new PushButton(0, 0, 1, 1, "", [this] {
        if (events_.cancelClicked) events_.cancelClicked();
    });
    cancel_->hovered = [this] {
        if (events_.pointerOverCancel) events_.pointerOverCancel();
    };
    win_->end();
    // The close box asks its owner; Escape does nothing.
    win_->callback(
        [](Fl_Widget* w, void* data) {
            auto* self = static_cast<FltkProgressView*>(data);
            if (!closedByUser()) return;
            // Only an owner that returns true lets the window close; without a closeRequested
            // handler it stays open.
            if (self->events_.closeRequested && self->events_.closeRequested()) w->hide();
        },
        this);
}

FltkProgressView::~FltkProgressView() {
    // The handlers are dropped first, so nothing that happens while the window goes away can call
    // into an owner that may be ending too.
    events_ = {};
    win_->hide();
    // Sends the hiding to the screen now, as no event loop may follow.
    Fl::flush();
}

void FltkProgressView::apply(const ProgressLook& look) {
    const int w = std::max(1, px(look.width - kBorderTwips)),
              h = std::max(1, px(look.height - kBorderTwips));
    if (w != win_->w() || h != win_->h()) win_->size(w, h);
    // Each caption set is a change of the window's properties that a window
    // manager handles: the caption is set only when it is another.
    const std::string caption = utf8(look.caption);
    if (!win_->label() || caption != win_->label()) win_->copy_label(caption.c_str());
    place(*process_, look.process);
    process_->text(look.process.text);
    place(*frame_, look.frame);
    // The bar and the percentage are positioned relative to the frame, the other controls relative
    // to the window.
    place(*bar_, look.bar, look.frame.left, look.frame.top);
    place(*percent_, look.percent, look.frame.left, look.frame.top);
    percent_->text(look.percent.text);
    percent_->color(look.percentBack == ProgressLook::Back::Blue ? kBlue : FL_BACKGROUND_COLOR);
    place(*general_, look.general);
    general_->text(look.general.text);
    place(*cancel_, look.cancel);
    cancel_->caption(look.cancel.text);
    // The state is touched only on a real change, sparing the button needless redraws.
    if (look.cancel.enabled != (cancel_->active() != 0)) {
        if (look.cancel.enabled)
            cancel_->activate();
        else
            cancel_->deactivate();
    }
}

void FltkProgressView::draw() {
    win_->redraw();
    if (win_->shown()) {
        // Drawn now, also before the window's first expose event (which the
        // toolkit would wait for, and which comes only when the run next
        // lets the window handle its events).
        win_->make_current();
        win_->flush();
        // Without this the Fl::flush below would find the window still damaged and draw it a
        // second time.
        win_->clear_damage();
    }
    Fl::flush();
}

void FltkProgressView::paint(const ProgressLook& look) {
    apply(look);
    draw();
}

// The order matters: apply gives the window its size before it appears, while asFixedDialog and
// the pointer need a window that already exists on the display.
void FltkProgressView::show(const ProgressLook& look) {
    apply(look);
    win_->show();
    asFixedDialog(*win_, false);
    win_->cursor(ui_.busy() ? FL_CURSOR_WAIT : FL_CURSOR_DEFAULT);
    draw();
}

bool FltkProgressView::shown() const {
    // A minimised window still counts as shown() but is not visible(), so both are asked.
    return win_->shown() && win_->visible();
}

void FltkProgressView::centre(const ProgressLook& look) {
    // The size must be final before the position is worked out from it.
    apply(look);
    centreOnScreen(*win_);
}

double FltkProgressView::percentWidth(const std::string& text) const {
    int w = 0, h = 0;
    percent_->measure(utf8(text), w, h);
    // Two spare pixels beyond the measured text, in the bold font percent_ draws with.
    return twipsOf(w + 2);
}

bool FltkProgressView::setIcon(const std::string& path) {
    return setWindowIcon(*win_, path);
}

void FltkProgressView::setArrowPointer() {
    // While the service is busy the wait pointer stays; the arrow comes only when it is not.
    if (win_->shown()) win_->cursor(ui_.busy() ? FL_CURSOR_WAIT : FL_CURSOR_DEFAULT);
}

}  // namespace orv::ui::fltk
