#pragma once
// The few widgets the windows of the program share, and the conversion of
// twips to pixels. Texts given to them are code page 1252.
#include "platform/ui.h"
// The toolkit's X headers define a macro None: they come after ui.h.
#include <FL/Fl_Button.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Widget.H>
#include <FL/Fl_Window.H>

#include <cmath>
#include <functional>
#include <string>

namespace orv::ui::fltk {

// 15 twips a pixel (96 dots an inch).
inline int px(double twips) {
    return static_cast<int>(std::lround(twips / 15.0));
}
inline double twipsOf(int pixels) {
    return pixels * 15.0;
}

// The text of a widget: UTF-8 from code page 1252.
std::string utf8(const std::string& cp1252);

// A text drawn as it stands: no "@" symbols, no "&" access keys. With a
// back colour it fills its box; without one it shows its parent's.
class PlainText : public Fl_Widget {
public:
    PlainText(int x, int y, int w, int h, Fl_Align align);
    void text(const std::string& cp1252);
    const std::string& utf8Text() const { return text_; }
    // The pixel size of `utf8Text` in this widget's font, on one line.
    void measure(const std::string& utf8Text, int& w, int& h) const;

protected:
    void draw() override;

private:
    std::string text_;
};

// A push button: Enter or space presses it while it has the focus; the
// default button also takes Enter from the window's text boxes, and shows
// a dark rim. The caption marks its access key with "&".
class PushButton : public Fl_Button {
public:
    PushButton(int x, int y, int w, int h, const std::string& cp1252Caption,
               std::function<void()> pressed);
    void caption(const std::string& cp1252Caption);
    void makeDefault() { default_ = true; }
    // Called while the pointer enters or moves over the button.
    std::function<void()> hovered;

    int handle(int event) override;

protected:
    void draw() override;

private:
    static void pressedCb(Fl_Widget* w, void*);
    std::function<void()> pressed_;
    bool default_ = false;
};

// The top-level window of every window of the program: a fixed size, and
// no minimise or maximise button (asFixedDialog asks the window manager,
// once it is shown). A window manager may give it a minimise button all the
// same: a window minimised there is shown again at once (when its owner next
// lets it handle events), since nothing on the task bar would bring it back
// and, for a modal window, the program would wait on a window nobody sees.
class DialogWindow : public Fl_Double_Window {
public:
    DialogWindow(int w, int h);
    ~DialogWindow() override;
    int handle(int event) override;

private:
    static void showAgain(void* window);
};

// How a window's close box and the Escape key are told apart in its
// callback: true for the close box (or the window manager's close).
bool closedByUser();
// The window's close box hides it; Escape does nothing.
void hideOnCloseBox(Fl_Window& w);

// Asks the window manager, for a shown window, for a fixed dialog frame
// with a close box alone (a modal window is marked a dialog), and to leave
// it out of the task bar when told.
void asFixedDialog(Fl_Window& w, bool inTaskBar);
// Asks the window manager to keep a shown window above the windows that
// are not kept above themselves; ignored where it cannot.
void keepAbove(Fl_Window& w);

// The window's icon from an icon file; false (icon unchanged) when the file
// cannot be read.
bool setWindowIcon(Fl_Window& w, const std::string& path);

// A text as the label of a menu item shows it: "&" and "@" are marks there.
std::string menuLabel(const std::string& utf8Text);

// Centres a window on the screen.
void centreOnScreen(Fl_Window& w);

// Shows a window modally as a fixed dialog in the task bar (asFixedDialog),
// runs `shown` once it is on screen, gives `focus` the keyboard, and waits
// until the window is hidden.
void runModal(Fl_Window& w, Fl_Widget* focus = nullptr, const std::function<void()>& shown = {});

}  // namespace orv::ui::fltk
