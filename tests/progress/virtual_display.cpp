/*
 * Runs a private X server and a window manager as child processes, and works the program's windows
 * on it as a user would. VirtualDisplay starts the server and learns its display name;
 * WindowManager and Person then connect by that name, so the display has to be up first. Person
 * finds a window by title and passes the result to its other methods, which send input, read
 * properties or take a Shot for checking pixels. Waiting is done by polling against a deadline,
 * and failure shows as an empty or false result, not an exception.
 */
#include "virtual_display.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <set>
#include <thread>

namespace orv::test {

namespace {
using Clock = std::chrono::steady_clock;

void pause(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// Prefers the UTF-8 title and falls back to the older name property. A window with neither gives
// an empty string.
std::string titleOf(Display* d, ::Window w) {
    Atom netName = XInternAtom(d, "_NET_WM_NAME", False);
    Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
    Atom type;
    int format;
    unsigned long n, after;
    unsigned char* data = nullptr;
    std::string t;
    if (XGetWindowProperty(d, w, netName, 0, 1024, False, utf8, &type, &format, &n, &after,
                           &data) == Success &&
        data) {
        t.assign(reinterpret_cast<char*>(data), n);
        XFree(data);
        return t;
    }
    char* name = nullptr;
    if (XFetchName(d, w, &name) && name) {
        t = name;
        XFree(name);
    }
    return t;
}

// Works bit by bit, without a table: 0u - (c & 1u) is all ones when the low bit is set and zero
// otherwise, so the constant is mixed in only then. The final inversion is left to the caller.
uint32_t crc32(const unsigned char* p, std::size_t n, uint32_t c = 0xFFFFFFFFu) {
    for (std::size_t i = 0; i < n; ++i) {
        c ^= p[i];
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return c;
}

// Highest byte first, as PNG wants its numbers: 258 becomes the bytes 0, 0, 1, 2.
void put32(std::string& s, uint32_t v) {
    for (int i = 3; i >= 0; --i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// The length counts the data alone, while the checksum covers the type and the data. The type must
// have at least four characters.
void chunk(std::string& out, const char* type, const std::string& data) {
    put32(out, static_cast<uint32_t>(data.size()));
    std::string body = std::string(type, 4) + data;
    out += body;
    put32(out,
          crc32(reinterpret_cast<const unsigned char*>(body.data()), body.size()) ^ 0xFFFFFFFFu);
}
}  // namespace

// The child becomes the server and reports through a pipe; the parent waits for that report. The
// name is set only at the very end, so it stays unset after any failure on the way.
VirtualDisplay::VirtualDisplay() {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
        // The server ends with the test, however the test ends.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        close(fds[0]);
        int devnull = open("/dev/null", O_RDWR);
        if (devnull >= 0) {
            dup2(devnull, 1);
            dup2(devnull, 2);
        }
        // The write end stays open across the exec, so its number can be handed to the server as
        // an argument.
        std::string fd = std::to_string(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-br",
               "-nolisten", "tcp", "-noreset", static_cast<char*>(nullptr));
        // Reached only when the server could not be started. _exit skips the exit handlers and
        // buffered output copied from the test process.
        _exit(127);
    }
    // The parent has to drop its copy of the write end. Otherwise a server that dies early would
    // never give end of file, and the loop below would run to its deadline.
    close(fds[1]);
    if (pid_ < 0) {
        close(fds[0]);
        return;
    }
    // The server writes its display number once it takes connections.
    std::string number;
    const auto end = Clock::now() + std::chrono::seconds(15);
    while (Clock::now() < end) {
        pollfd p{fds[0], POLLIN, 0};
        // Waits in slices of 200 ms so that the deadline is looked at even when nothing arrives.
        if (poll(&p, 1, 200) <= 0) continue;
        char c;
        if (read(fds[0], &c, 1) != 1) break;
        if (c == '\n') break;
        number += c;
    }
    close(fds[0]);
    if (number.empty()) {
        stop();
        return;
    }
    name_ = ":" + number;
}

// The server starts at the first call and is shared by all callers until the process exits, when
// the destructor stops it.
VirtualDisplay& sharedDisplay() {
    static VirtualDisplay display;
    return display;
}

VirtualDisplay::~VirtualDisplay() {
    stop();
}

// May run twice, as after a failed start and again in the destructor. The test on pid_ matters:
// kill with 0 or -1 would signal a whole group of processes. waitpid leaves no zombie behind.
void VirtualDisplay::stop() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    pid_ = -1;
}

// Counts distinct colours in the rectangle after clipping it to the picture: x = -5 with w = 10
// looks at columns 0 to 4. A rectangle wholly outside gives 0.
std::size_t Shot::colours(int x, int y, int w, int h) const {
    std::set<uint32_t> seen;
    for (int j = std::max(0, y); j < std::min(height, y + h); ++j)
        for (int i = std::max(0, x); i < std::min(width, x + w); ++i)
            seen.insert(rgb[std::size_t(j) * width + i]);
    return seen.size();
}

// An uncompressed PNG: the picture in stored deflate blocks.
bool Shot::writePng(const std::string& path) const {
    // Each row begins with a zero filter byte, followed by three bytes a pixel, so a 2 x 2 picture
    // takes 2 x (1 + 6) = 14 bytes.
    std::string raw;
    for (int y = 0; y < height; ++y) {
        raw += '\0';
        for (int x = 0; x < width; ++x) {
            uint32_t p = rgb[std::size_t(y) * width + x];
            raw += static_cast<char>(p >> 16);
            raw += static_cast<char>(p >> 8);
            raw += static_cast<char>(p);
        }
    }
    std::string z = "\x78\x01";
    // The two running sums of the Adler-32 checksum, taken over the uncompressed bytes and written
    // after the last block.
    uint32_t a = 1, b = 0;
    for (unsigned char c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    // A stored block has a 16-bit length, so the data is cut at 65535 bytes. Each block carries a
    // last-block flag, then its length and the complement of it, low byte first. With 70000 bytes
    // the first block holds 65535 with flag 0 and the second 4465 with flag 1.
    for (std::size_t at = 0; at < raw.size();) {
        std::size_t n = std::min<std::size_t>(65535, raw.size() - at);
        z += static_cast<char>(at + n >= raw.size() ? 1 : 0);
        z += static_cast<char>(n & 0xFF);
        z += static_cast<char>(n >> 8);
        z += static_cast<char>(~n & 0xFF);
        z += static_cast<char>((~n >> 8) & 0xFF);
        z.append(raw, at, n);
        at += n;
    }
    put32(z, (b << 16) | a);
    std::string png = "\x89PNG\r\n\x1a\n", ihdr;
    put32(ihdr, static_cast<uint32_t>(width));
    put32(ihdr, static_cast<uint32_t>(height));
    // The explicit length keeps the zero bytes; without it the string would end at the first one.
    ihdr += std::string("\x08\x02\x00\x00\x00", 5);
    chunk(png, "IHDR", ihdr);
    chunk(png, "IDAT", z);
    chunk(png, "IEND", "");
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(png.data(), 1, png.size(), f) == png.size();
    // Closing comes first in the expression so that the file is closed even after a short write.
    // It also reports errors that appear only when the buffer is flushed.
    return std::fclose(f) == 0 && ok;
}

namespace {
// Windows come and go while a person looks: the failures of the person's
// own requests are expected; the others go to the handler there was.
Display* g_person = nullptr;
// Xlib has one error handler for the whole process, and these two variables hold the state of a
// single Person, so only one should be alive at a time.
XErrorHandler g_previous = nullptr;
// Returning lets the program go on, where Xlib's default handler would end it. The failed request
// still shows in its own return value.
int personErrors(Display* d, XErrorEvent* e) {
    if (d == g_person) return 0;
    return g_previous ? g_previous(d, e) : 0;
}
}  // namespace

Person::Person(const std::string& display) : dpy_(XOpenDisplay(display.c_str())) {
    g_person = dpy_;
    g_previous = XSetErrorHandler(personErrors);
}

Person::~Person() {
    XSetErrorHandler(g_previous);
    g_person = nullptr;
    if (dpy_) XCloseDisplay(dpy_);
}

// Does nothing for an empty name, which is what a display that failed to start leaves. running_
// turns true only when the manager has announced itself on the root window.
WindowManager::WindowManager(const std::string& display) {
    if (display.empty()) return;
    pid_ = fork();
    if (pid_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        int devnull = open("/dev/null", O_RDWR);
        if (devnull >= 0) {
            dup2(devnull, 1);
            dup2(devnull, 2);
        }
        // Set in the child only; the test's own environment keeps its display.
        setenv("DISPLAY", display.c_str(), 1);
        execlp("openbox", "openbox", "--sm-disable", static_cast<char*>(nullptr));
        _exit(127);
    }
    if (pid_ < 0) return;
    // It manages the screen once it has put its check window on the root.
    Display* d = XOpenDisplay(display.c_str());
    if (!d) return;
    Atom check = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", False);
    const auto end = Clock::now() + std::chrono::seconds(15);
    while (!running_ && Clock::now() < end) {
        Atom type;
        int format;
        unsigned long n = 0, after;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(d, DefaultRootWindow(d), check, 0, 1, False, XA_WINDOW, &type,
                               &format, &n, &after, &data) == Success &&
            data) {
            running_ = n == 1;
            XFree(data);
        }
        // Notices a manager that has already ended, for instance because it is not installed, and
        // gives up at once. As this call reaps the child, pid_ is cleared so that the destructor
        // does not signal a number that may be in use again.
        if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
            pid_ = -1;
            break;
        }
        if (!running_) pause(50);
    }
    XCloseDisplay(d);
    if (running_) pause(200);
}

WindowManager::~WindowManager() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
}

// Looks at the root's children and one level below them for a viewable window with exactly this
// title. notId leaves out a window already known, so that a second one with the same title can be
// awaited. When time runs out the result is an empty Window.
Person::Window Person::waitForWindow(const std::string& title, unsigned long notId,
                                     double seconds) {
    const auto end = Clock::now() + std::chrono::milliseconds(static_cast<int>(seconds * 1000));
    while (Clock::now() < end) {
        readEvents();
        ::Window root, parent, *children = nullptr;
        unsigned n = 0;
        XQueryTree(dpy_, DefaultRootWindow(dpy_), &root, &parent, &children, &n);
        // Under a window manager the program's window is inside its frame.
        std::vector<::Window> tops(children, children + n);
        if (children) XFree(children);
        // Runs to n, not to the size of the growing list, so only one level is added. It uses
        // indexes because the insertion may move the elements.
        for (unsigned i = 0; i < n; ++i) {
            ::Window *inner = nullptr;
            unsigned m = 0;
            if (XQueryTree(dpy_, tops[i], &root, &parent, &inner, &m) && inner) {
                tops.insert(tops.end(), inner, inner + m);
                XFree(inner);
            }
        }
        Window found;
        for (std::size_t i = 0; i < tops.size() && !found; ++i) {
            XWindowAttributes a;
            // A window can vanish between the listing and this call; the request then fails and
            // the window is passed over.
            if (tops[i] == notId || !XGetWindowAttributes(dpy_, tops[i], &a)) continue;
            int x = 0, y = 0;
            ::Window child;
            // The position is translated to the root because a window inside a frame has
            // coordinates relative to that frame, while clicks and screenshots use those of the
            // screen.
            if (a.map_state == IsViewable && titleOf(dpy_, tops[i]) == title &&
                XTranslateCoordinates(dpy_, tops[i], DefaultRootWindow(dpy_), 0, 0, &x, &y,
                                      &child))
                found = {tops[i], x, y, a.width, a.height};
        }
        if (found) {
            pause(300);  // time to draw
            return found;
        }
        pause(50);
    }
    return {};
}

// Gone means destroyed or merely unmapped, so a minimised window counts too. A time of 0 returns
// false without looking.
bool Person::waitUntilGone(unsigned long id, double seconds) {
    const auto end = Clock::now() + std::chrono::milliseconds(static_cast<int>(seconds * 1000));
    while (Clock::now() < end) {
        XWindowAttributes a;
        if (!XGetWindowAttributes(dpy_, id, &a) || a.map_state != IsViewable) return true;
        pause(50);
    }
    return false;
}

// Reads the root window, so the picture shows what is on the screen, overlapping windows included.
// On failure the Shot comes back without pixels.
Shot Person::screenshot() {
    Shot s;
    XWindowAttributes a;
    XGetWindowAttributes(dpy_, DefaultRootWindow(dpy_), &a);
    XImage* img =
        XGetImage(dpy_, DefaultRootWindow(dpy_), 0, 0, a.width, a.height, AllPlanes, ZPixmap);
    if (!img) return s;
    s.width = a.width;
    s.height = a.height;
    s.rgb.resize(std::size_t(a.width) * a.height);
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            s.rgb[std::size_t(y) * a.width + x] = XGetPixel(img, x, y) & 0xFFFFFF;
    XDestroyImage(img);
    return s;
}

// Test key events go to whichever window has the focus, so the focus is set first and given time
// to settle. No modifier is held: a keysym that needs Shift comes out as the plain one of its key.
void Person::pressKey(const Window& w, const char* keysym) {
    XSetInputFocus(dpy_, w.id, RevertToParent, CurrentTime);
    XSync(dpy_, False);
    pause(50);
    KeyCode k = XKeysymToKeycode(dpy_, XStringToKeysym(keysym));
    XTestFakeKeyEvent(dpy_, k, True, 0);
    XTestFakeKeyEvent(dpy_, k, False, 0);
    XSync(dpy_, False);
    pause(20);
}

// Letters and digits are their own keysym names, but these three signs need theirs spelt out.
// Another sign needs its own line here before it can be typed.
void Person::type(const Window& w, const std::string& text) {
    for (char c : text) {
        std::string name(1, c);
        if (c == '/') name = "slash";
        if (c == '.') name = "period";
        if (c == '-') name = "minus";
        pressKey(w, name.c_str());
    }
}

// x and y are pixels from the window's top-left corner, and w must hold its present position. It
// returns once the server has the click, not when the program has reacted.
void Person::click(const Window& w, int x, int y) {
    XTestFakeMotionEvent(dpy_, DefaultScreen(dpy_), w.x + x, w.y + y, 0);
    XTestFakeButtonEvent(dpy_, 1, True, 0);
    XTestFakeButtonEvent(dpy_, 1, False, 0);
    XSync(dpy_, False);
}

// Updates w as well, since later clicks add its position to theirs.
void Person::move(Window& w, int x, int y) {
    XMoveWindow(dpy_, w.id, x, y);
    XSync(dpy_, False);
    w.x = x;
    w.y = y;
    pause(300);  // time to draw what it uncovered
}

// The request goes to the root window with the substructure masks, which is where a window manager
// listens. Without one running, nothing is minimised.
void Person::minimise(const Window& w) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w.id;
    e.xclient.message_type = XInternAtom(dpy_, "WM_CHANGE_STATE", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = IconicState;
    XSendEvent(dpy_, DefaultRootWindow(dpy_), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &e);
    XSync(dpy_, False);
}

// A window covered by others still counts, as it remains mapped.
bool Person::onScreen(const Window& w) {
    XWindowAttributes a;
    return XGetWindowAttributes(dpy_, w.id, &a) && a.map_state == IsViewable;
}

std::vector<std::string> Person::atoms(const Window& w, const char* property) {
    std::vector<std::string> names;
    Atom type;
    int format;
    unsigned long n = 0, after;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(dpy_, w.id, XInternAtom(dpy_, property, False), 0, 64, False, XA_ATOM,
                           &type, &format, &n, &after, &data) != Success ||
        !data)
        return names;
    // Xlib hands over 32-bit items as an array of longs, the size of Atom, whatever the width of
    // long.
    const auto* list = reinterpret_cast<const Atom*>(data);
    for (unsigned long i = 0; i < n; ++i) {
        char* name = XGetAtomName(dpy_, list[i]);
        names.emplace_back(name ? name : "");
        if (name) XFree(name);
    }
    XFree(data);
    return names;
}

// Starts a new count and drops the old one. Watching the root lets readEvents take up windows
// created from now on; id names one that already exists, and 0 means there is none.
void Person::countChanges(const char* property, unsigned long id) {
    counted_ = XInternAtom(dpy_, property, False);
    changes_.clear();
    XSelectInput(dpy_, DefaultRootWindow(dpy_), SubstructureNotifyMask);
    if (id) XSelectInput(dpy_, id, PropertyChangeMask);
    XSync(dpy_, False);
}

int Person::changes(unsigned long id) {
    // Makes the server send everything pending, so that changes made before this call are counted.
    XSync(dpy_, False);
    readEvents();
    for (const auto& [window, n] : changes_)
        if (window == id) return n;
    return 0;
}

// Takes only the events that are already there and never blocks. New windows are put under watch,
// and changes of the counted property are added up by window.
void Person::readEvents() {
    while (XPending(dpy_)) {
        XEvent e;
        XNextEvent(dpy_, &e);
        if (e.type == CreateNotify) {
            XSelectInput(dpy_, e.xcreatewindow.window, PropertyChangeMask);
        } else if (e.type == PropertyNotify && e.xproperty.atom == counted_) {
            bool known = false;
            for (auto& [window, n] : changes_)
                if (window == e.xproperty.window) ++n, known = true;
            if (!known) changes_.emplace_back(e.xproperty.window, 1);
        }
    }
}

// Sends the program the message a window manager would send, so no manager is needed. The window
// closes only if the program acts on it.
void Person::clickCloseBox(const Window& w) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w.id;
    e.xclient.message_type = XInternAtom(dpy_, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(dpy_, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(dpy_, w.id, False, NoEventMask, &e);
    XSync(dpy_, False);
}

// The numbers run left, top, width, height: the first button ends at 2160 + 1035 = 3195, short of
// the second at 3300.
ui::DriveWindow driveWindowLayout() {
    ui::DriveWindow drive;
    drive.title = "Seleccione la unidad de destino";
    drive.size = {3045, 3285, 4575, 2280};
    drive.countBox = {1200, 360, 3015, 255};
    drive.disksPicture = {360, 240, 480, 480};
    drive.drivePicture = {360, 1005, 480, 480};
    drive.listBox = {1200, 1080, 3135, 315};
    drive.okCaption = "Aceptar";
    drive.okBox = {2160, 1560, 1035, 375};
    drive.cancelCaption = "Cancelar";
    drive.cancelBox = {3300, 1560, 1035, 375};
    return drive;
}

// The button's place is divided by 15 to get pixels: columns 244 to 342 and rows 112 to 140 of the
// window. A pixel is dark when all three channels are below 0x40, so the mid-grey 0x808080 is not
// counted.
std::size_t darkPixelsOfCancel(Person& person, const Person::Window& w) {
    Shot shot = person.screenshot();
    std::size_t n = 0;
    for (int y = w.y + 1680 / 15; y < w.y + (1680 + 435) / 15 && y < shot.height; ++y)
        for (int x = w.x + 3660 / 15; x < w.x + (3660 + 1485) / 15 && x < shot.width; ++x) {
            const uint32_t p = shot.rgb[std::size_t(y) * shot.width + x];
            if (((p >> 16) & 0xFF) < 0x40 && ((p >> 8) & 0xFF) < 0x40 && (p & 0xFF) < 0x40) ++n;
        }
    return n;
}

}  // namespace orv::test
