/*
 * Supplies the shared widgets and window handling of the dialogs: cp1252 texts shown as UTF-8,
 * buttons with Enter handling, fixed-size windows, icons and the modal wait. What the toolkit does
 * not offer is told to the window manager directly through X properties and messages, which needs
 * a window already shown. runModal ties this together: it shows the window, adjusts it, sets the
 * focus and handles events until some callback hides the window.
 */
#include "platform/fltk/widgets.h"

#include <FL/Fl.H>
#include <FL/Fl_RGB_Image.H>
#include <FL/fl_draw.H>
#include <FL/x.H>

#include <memory>
#include <vector>

#include "platform/fltk/icon_file.h"
#include "platform/text.h"

namespace orv::ui::fltk {

std::string utf8(const std::string& cp1252) {
    return text::toUtf8(cp1252);
}

PlainText::PlainText(int x, int y, int w, int h, Fl_Align align) : Fl_Widget(x, y, w, h) {
    box(FL_NO_BOX);
    this->align(align | FL_ALIGN_INSIDE | FL_ALIGN_CLIP);
    labelsize(FL_NORMAL_SIZE);
}

void PlainText::text(const std::string& cp1252) {
    std::string t = utf8(cp1252);
    // An unchanged text costs no redraw, which matters to callers that set it on every update.
    if (t == text_) return;
    text_ = std::move(t);
    // Without a box of its own the old text is gone only when the parent
    // repaints the place.
    if (box() == FL_NO_BOX && parent()) parent()->damage(FL_DAMAGE_ALL, x(), y(), w(), h());
    redraw();
}

void PlainText::measure(const std::string& utf8Text, int& w, int& h) const {
    fl_font(labelfont(), labelsize());
    // A width of 0 on input tells fl_measure not to wrap, so only line breaks in the text start
    // new lines.
    w = 0;
    h = 0;
    fl_measure(utf8Text.c_str(), w, h, 0);
}

void PlainText::draw() {
    if (box() != FL_NO_BOX) draw_box();
    fl_font(labelfont(), labelsize());
    fl_color(active_r() ? labelcolor() : fl_inactive(labelcolor()));
    fl_push_clip(x(), y(), w(), h());
    // The final 0 switches off symbol drawing, so an @ in a message appears as written.
    fl_draw(text_.c_str(), x(), y(), w(), h(), align(), nullptr, 0);
    fl_pop_clip();
}

PushButton::PushButton(int x, int y, int w, int h, const std::string& cp1252Caption,
                       std::function<void()> pressed)
    : Fl_Button(x, y, w, h), pressed_(std::move(pressed)) {
    caption(cp1252Caption);
    labelsize(FL_NORMAL_SIZE);
    callback(pressedCb);
}

void PushButton::caption(const std::string& cp1252Caption) {
    const std::string text = utf8(cp1252Caption);
    if (label() && text == label()) return;
    // The label must be copied: text is a local and ends with this call.
    copy_label(text.c_str());
}

void PushButton::pressedCb(Fl_Widget* w, void*) {
    auto* b = static_cast<PushButton*>(w);
    if (b->pressed_) b->pressed_();
}

// Enter reaches the focused widget first, as FL_KEYBOARD; only when nothing uses it does it come
// round as FL_SHORTCUT, which the default button takes. With the focus on Cancel, Enter therefore
// presses Cancel and not the default OK. Enter with Shift, Ctrl, Alt or Meta is left to Fl_Button.
int PushButton::handle(int event) {
    const bool enter = Fl::event_key() == FL_Enter || Fl::event_key() == FL_KP_Enter;
    const bool plain = !(Fl::event_state() & (FL_SHIFT | FL_CTRL | FL_ALT | FL_META));
    if (event == FL_KEYBOARD && Fl::focus() == this && enter && plain) {
        do_callback();
        return 1;
    }
    if (event == FL_SHORTCUT && default_ && enter && plain) {
        do_callback();
        return 1;
    }
    if ((event == FL_ENTER || event == FL_MOVE) && hovered) hovered();
    int r = Fl_Button::handle(event);
    // The toolkit sends later moves only to a widget that accepted FL_ENTER, and hovered depends
    // on them.
    return event == FL_ENTER ? 1 : r;
}

void PushButton::draw() {
    Fl_Button::draw();
    if (default_) {
        fl_color(FL_FOREGROUND_COLOR);
        fl_rect(x(), y(), w(), h());
    }
}

DialogWindow::DialogWindow(int w, int h) : Fl_Double_Window(w, h) {
    // Not resizable: the toolkit tells the window manager a fixed size.
    resizable(nullptr);
}

DialogWindow::~DialogWindow() {
    // A pending timeout holds this pointer and would otherwise fire on a destroyed window.
    Fl::remove_timeout(showAgain, this);
}

int DialogWindow::handle(int event) {
    // Still shown and hidden all the same: the window manager minimised it.
    // When the program hides a window, it is no longer shown by then.
    if (event == FL_HIDE && shown()) {
        // Removing first keeps at most one timeout pending. The zero delay puts the new show after
        // the handling of this event, not in the middle of it.
        Fl::remove_timeout(showAgain, this);
        Fl::add_timeout(0.0, showAgain, this);
    }
    return Fl_Double_Window::handle(event);
}

void DialogWindow::showAgain(void* window) {
    auto* w = static_cast<DialogWindow*>(window);
    // Checked again, since the window may have been restored or hidden by the program before the
    // timeout ran.
    if (w->shown() && !w->visible()) w->show();
}

// A window's callback runs for the close box and for Escape alike; Escape is recognised by
// arriving as a shortcut. Meaningful only inside such a callback, while Fl::event() still
// describes the cause.
bool closedByUser() {
    return Fl::event() != FL_SHORTCUT || Fl::event_key() != FL_Escape;
}

void hideOnCloseBox(Fl_Window& w) {
    w.callback([](Fl_Widget* win, void*) {
        if (closedByUser()) win->hide();
    });
}

namespace {
// Adds a state (such as "_NET_WM_STATE_ABOVE") to a shown window, through
// the property and the message the window manager reads.
void addWindowState(Window id, const char* name, bool replace) {
    Atom state = XInternAtom(fl_display, "_NET_WM_STATE", False);
    Atom atom = XInternAtom(fl_display, name, False);
    // With replace, states set earlier are lost; appending keeps them. The property alone serves a
    // window not yet managed, while one already on screen is changed by the message sent to the
    // root window below.
    XChangeProperty(fl_display, id, state, XA_ATOM, 32, replace ? PropModeReplace : PropModeAppend,
                    reinterpret_cast<unsigned char*>(&atom), 1);
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = id;
    e.xclient.message_type = state;
    e.xclient.format = 32;
    e.xclient.data.l[0] = 1;  // add
    e.xclient.data.l[1] = static_cast<long>(atom);
    e.xclient.data.l[3] = 1;  // from an application
    XSendEvent(fl_display, RootWindow(fl_display, fl_screen), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &e);
}
}  // namespace

void asFixedDialog(Fl_Window& w, bool inTaskBar) {
    // Before it is shown a window has no X id to set properties on.
    if (!w.shown()) return;
    Window id = fl_xid(&w);
    if (w.modal()) {
        Atom type = XInternAtom(fl_display, "_NET_WM_WINDOW_TYPE", False);
        Atom dialog = XInternAtom(fl_display, "_NET_WM_WINDOW_TYPE_DIALOG", False);
        XChangeProperty(fl_display, id, type, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(&dialog), 1);
    }
    // Move and close only; a border, a title and its menu.
    struct {
        // Xlib takes data of format 32 as an array of long, also where long has 64 bits, so these
        // fields must not become 32-bit types. The 5 passed below is their number.
        unsigned long flags, functions, decorations;
        long inputMode;
        unsigned long status;
    } motif{1 | 2, 4 | 32, 2 | 8 | 16, 0, 0};
    Atom hints = XInternAtom(fl_display, "_MOTIF_WM_HINTS", False);
    XChangeProperty(fl_display, id, hints, hints, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&motif), 5);
    if (!inTaskBar) addWindowState(id, "_NET_WM_STATE_SKIP_TASKBAR", true);
}

void keepAbove(Fl_Window& w) {
    if (w.shown()) addWindowState(fl_xid(&w), "_NET_WM_STATE_ABOVE", false);
}

bool setWindowIcon(Fl_Window& w, const std::string& path) {
    const auto images = readIconFile(path);
    if (images.empty()) return false;
    std::vector<std::unique_ptr<Fl_RGB_Image>> owned;
    std::vector<const Fl_RGB_Image*> list;
    for (const auto& i : images) {
        // Fl_RGB_Image only points at the pixels, so images and owned must both last until the
        // icons call.
        owned.push_back(std::make_unique<Fl_RGB_Image>(i.rgba.data(), i.width, i.height, 4));
        list.push_back(owned.back().get());
    }
    // The window keeps copies of the images.
    w.icons(list.data(), static_cast<int>(list.size()));
    return true;
}

// In a menu label & marks a shortcut and @ starts a symbol; doubled, they show as themselves:
// "A&B" becomes "A&&B".
std::string menuLabel(const std::string& utf8Text) {
    std::string out;
    for (char c : utf8Text) {
        if (c == '&' || c == '@') out += c;
        out += c;
    }
    return out;
}

void centreOnScreen(Fl_Window& w) {
    w.position((Fl::w() - w.w()) / 2, (Fl::h() - w.h()) / 2);
}

void runModal(Fl_Window& w, Fl_Widget* focus, const std::function<void()>& shown) {
    // Modality is set before showing, and asFixedDialog reads it to choose the dialog type. The
    // shown hook runs after asFixedDialog, so a state it appends is added to a window that already
    // exists.
    w.set_modal();
    w.show();
    asFixedDialog(w, true);
    if (shown) shown();
    // The loop below ends when a callback hides the window. Minimising does not end it, as shown()
    // stays true.
    if (focus) focus->take_focus();
    while (w.shown()) Fl::wait();
}

}  // namespace orv::ui::fltk
