#pragma once
// A virtual X server for the window tests, and what a person at it would
// do: find a window by its title, look at it, press a key, click its close
// box. Every wait is bounded.
#include <sys/types.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui.h"

struct _XDisplay;

namespace orv::test {

// Xvfb on a display number it chooses itself; stopped with the object.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    // "" when the server could not start (no Xvfb, or it failed).
    const std::string& name() const { return name_; }
    // Ends the server at once (the programs on it lose their display).
    void stop();

private:
    pid_t pid_ = -1;
    std::string name_;
};

// A window manager (openbox) on a display, while the object lives.
class WindowManager {
public:
    explicit WindowManager(const std::string& display);
    ~WindowManager();
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;
    // False when none could start (not installed, or it failed).
    bool running() const { return running_; }

private:
    pid_t pid_ = -1;
    bool running_ = false;
};

// One server for every test of the process, started when first asked for:
// the toolkit keeps the display it opened first.
VirtualDisplay& sharedDisplay();

struct Shot {
    int width = 0, height = 0;
    std::vector<uint32_t> rgb;  // 0xRRGGBB, rows top to bottom
    // Distinct colours in the rectangle (clipped to the picture).
    std::size_t colours(int x, int y, int w, int h) const;
    bool writePng(const std::string& path) const;
};

// One connection to the display, for one thread; one person at a time
// (made after the program opened its own connection).
class Person {
public:
    explicit Person(const std::string& display);
    ~Person();
    Person(const Person&) = delete;
    Person& operator=(const Person&) = delete;
    bool connected() const { return dpy_ != nullptr; }

    struct Window {
        unsigned long id = 0;
        int x = 0, y = 0, w = 0, h = 0;
        explicit operator bool() const { return id != 0; }
    };
    // A shown top-level window with this (UTF-8) title, other than `not`;
    // waits up to `seconds`.
    Window waitForWindow(const std::string& title, unsigned long notId = 0, double seconds = 10);
    // True once the window is no longer shown (within `seconds`).
    bool waitUntilGone(unsigned long id, double seconds = 10);
    Shot screenshot();
    // Gives the window the keyboard and presses a key (an X keysym name).
    void pressKey(const Window& w, const char* keysym);
    // Types a text of lower-case letters, digits, "/", "." and "-".
    void type(const Window& w, const std::string& text);
    // A click of the left button at (x, y) inside the window.
    void click(const Window& w, int x, int y);
    // What the window manager sends for a click on the close box.
    void clickCloseBox(const Window& w);
    // Moves a window (without a window manager: as a user would drag it).
    void move(Window& w, int x, int y);
    // Asks the window manager to minimise the window, as its minimise
    // button does.
    void minimise(const Window& w);
    // True when the window is on screen (mapped and not minimised).
    bool onScreen(const Window& w);
    // The names of the atoms of an ATOM property of the window (such as
    // "_NET_WM_ALLOWED_ACTIONS"), in order; empty when it has none.
    std::vector<std::string> atoms(const Window& w, const char* property);

    // Counts the changes of a property (such as "_NET_WM_NAME") of window `id`
    // from now on, and of every top-level window made from now on.
    void countChanges(const char* property, unsigned long id = 0);
    // The changes counted so far on the window.
    int changes(unsigned long id);

private:
    void readEvents();
    ::_XDisplay* dpy_ = nullptr;
    unsigned long counted_ = 0;  // the property counted, an atom
    std::vector<std::pair<unsigned long, int>> changes_;
};

// The program's drive window as it is laid out (title, size, boxes,
// pictures, captions); its count, entries and selection are the test's.
ui::DriveWindow driveWindowLayout();

// The dark pixels of the progress window's Cancel button (3660, 1680
// twips, 1485 x 435; 15 twips a pixel) in a picture of the screen: its
// caption, black while the button can be clicked, greyed while it cannot.
std::size_t darkPixelsOfCancel(Person& person, const Person::Window& w);

}  // namespace orv::test
