// The real windows as dialogs, on the virtual X server the window tests
// share: what reaches the window manager, what the cancel question's close
// box answers, a Cancel that the run could not act on, and the windows that
// a window manager would minimise.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <future>
#include <string>
#include <thread>

#include "platform/fltk/ui_select.h"
#include "platform/fs.h"
#include "platform/text.h"
#include "platform/ui.h"
#include "progress/clsGestorProgreso.h"
#include "virtual_display.h"

using namespace orv;
using namespace orv::literals;

namespace {

const char* const kCaption = "Lurbeltzeko Ogasuna";

// The real windows on the shared display; false where Xvfb cannot start.
bool realWindows() {
    test::VirtualDisplay& x = test::sharedDisplay();
    if (x.name().empty()) return false;
    setenv("DISPLAY", x.name().c_str(), 1);
    return ui::installForEnvironment();
}

// The progress window as the run sets it up and shows it.
void setUp(clsGestorProgreso& p) {
    p.strIdioma("C");
    p.strTituloProceso(kCaption);
    p.strIconoAplicacion(fs::programFolder() + "/qka.ico");
    p.strMensajeCancelacion("¿Está Vd. seguro que desea cancelar el proceso?"_a);
    p.curProgreso(Currency());
    p.Mostrar();
}

// Lets the windows handle their events for a while, as the run does when a
// declaration starts, until `done` says so.
template <class F>
void eventRounds(double seconds, F done) {
    const auto end = std::chrono::steady_clock::now() +
                     std::chrono::milliseconds(static_cast<int>(seconds * 1000));
    while (!done() && std::chrono::steady_clock::now() < end) {
        ui::current().processEvents();
        fs::sleepMs(20);
    }
}

// The Cancel button of the progress window (3660, 1680 twips; 15 a pixel).
constexpr int kCancelX = 3660 / 15 + 40, kCancelY = 1680 / 15 + 12;

TEST(RealWindows, TheProgressWindowSetsItsCaptionOnlyWhenItChanges) {
    if (!realWindows()) GTEST_SKIP() << "Xvfb cannot start here: the real windows are not tried";
    test::Person person(test::sharedDisplay().name());
    ASSERT_TRUE(person.connected());
    clsGestorProgreso p;
    setUp(p);
    auto w = person.waitForWindow(kCaption);
    ASSERT_TRUE(w);
    person.countChanges("_NET_WM_NAME", w.id);

    // A run's worth of updates, the caption given again among them: a
    // window manager is told of no change of the title.
    for (int i = 0; i < 600; ++i) {
        p.curProgreso(Currency::fromInt(i / 6));
        if (i % 20 == 0) p.strProcesoEnCurso("Declaración "_a + std::to_string(i / 20 + 1));
        p.strProcesoGeneral("Referencia " + std::to_string(i));
        if (i % 100 == 0) p.strTituloProceso(kCaption);
        if (i % 20 == 0) ui::current().processEvents();
    }
    fs::sleepMs(200);
    EXPECT_EQ(person.changes(w.id), 0);

    // A new caption is one change.
    p.strTituloProceso("Otro título"_a);
    for (int i = 0; i < 50 && person.changes(w.id) == 0; ++i) fs::sleepMs(20);
    EXPECT_EQ(person.changes(w.id), 1);
    EXPECT_TRUE(person.waitForWindow("Otro título", 0, 2));
}

TEST(RealWindows, TheCancelQuestionsCloseBoxAndEscapeAnswerNo) {
    if (!realWindows()) GTEST_SKIP() << "Xvfb cannot start here: the real windows are not tried";
    test::Person person(test::sharedDisplay().name());
    ASSERT_TRUE(person.connected());

    // A Yes/No box: its close box and Escape answer No.
    for (bool closeBox : {true, false}) {
        SCOPED_TRACE(closeBox ? "close box" : "Escape");
        auto act = std::async(std::launch::async, [&] {
            auto q = person.waitForWindow("Pregunta");
            if (!q) return;
            if (closeBox)
                person.clickCloseBox(q);
            else
                person.pressKey(q, "Escape");
            // A box that stays is ended with its default button (Yes).
            if (!person.waitUntilGone(q.id, 3)) person.pressKey(q, "Return");
        });
        EXPECT_EQ(ui::show("¿Seguimos?"_a, "Pregunta", ui::Icon::Question, ui::Buttons::YesNo),
                  ui::Answer::No);
        act.get();
    }

    // The progress window's Cancel: the question closed by its close box
    // cancels nothing, and the window stays.
    clsGestorProgreso p;
    setUp(p);
    auto w = person.waitForWindow(kCaption);
    ASSERT_TRUE(w);
    bool asked = false;
    auto answer = std::async(std::launch::async, [&] {
        person.click(w, kCancelX, kCancelY);
        auto q = person.waitForWindow(kCaption, w.id, 10);
        if (!q) return;
        asked = true;
        person.clickCloseBox(q);
        if (!person.waitUntilGone(q.id, 3)) person.pressKey(q, "Return");
    });
    eventRounds(12, [&] { return answer.wait_for(std::chrono::seconds(0)) ==
                                 std::future_status::ready; });
    answer.get();
    EXPECT_TRUE(asked) << "Cancel asked nothing";
    EXPECT_FALSE(p.booCancelado());
    EXPECT_TRUE(person.onScreen(w));
}

TEST(RealWindows, ACancelTheRunCannotActOnIsGreyedAndAsksNothing) {
    if (!realWindows()) GTEST_SKIP() << "Xvfb cannot start here: the real windows are not tried";
    test::Person person(test::sharedDisplay().name());
    ASSERT_TRUE(person.connected());
    clsGestorProgreso p;
    setUp(p);
    auto w = person.waitForWindow(kCaption);
    ASSERT_TRUE(w);
    const std::size_t active = darkPixelsOfCancel(person, w);

    p.booCancelable(false);
    fs::sleepMs(300);
    EXPECT_LT(darkPixelsOfCancel(person, w), active / 2 + 1) << "the button does not look greyed";
    // Neither the button nor the close box asks anything.
    for (bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "Cancel");
        auto look = std::async(std::launch::async, [&] {
            if (closeBox)
                person.clickCloseBox(w);
            else
                person.click(w, kCancelX, kCancelY);
            return static_cast<bool>(person.waitForWindow(kCaption, w.id, 1.5));
        });
        eventRounds(2, [] { return false; });
        EXPECT_FALSE(look.get()) << "a question was asked";
        EXPECT_FALSE(p.booCancelado());
        EXPECT_TRUE(person.onScreen(w));
    }

    // Where the run can stop again, Cancel asks again; Enter answers Yes.
    p.booCancelable(true);
    auto yes = std::async(std::launch::async, [&] {
        person.click(w, kCancelX, kCancelY);
        auto q = person.waitForWindow(kCaption, w.id, 10);
        if (q) person.pressKey(q, "Return");
    });
    eventRounds(12, [&] { return p.booCancelado(); });
    yes.get();
    EXPECT_TRUE(p.booCancelado());
}

TEST(RealWindows, UnderAWindowManagerTheWindowsAreFixedAndDoNotStayMinimised) {
    if (!realWindows()) GTEST_SKIP() << "Xvfb cannot start here: the real windows are not tried";
    test::WindowManager manager(test::sharedDisplay().name());
    if (!manager.running()) GTEST_SKIP() << "no window manager (openbox) here: not tried";
    test::Person person(test::sharedDisplay().name());
    ASSERT_TRUE(person.connected());
    clsGestorProgreso p;
    setUp(p);
    auto progress = person.waitForWindow(kCaption);
    ASSERT_TRUE(progress);

    auto noMaximise = [&](const test::Person::Window& w) {
        for (const std::string& a : person.atoms(w, "_NET_WM_ALLOWED_ACTIONS"))
            EXPECT_EQ(a.find("MAXIMIZE"), std::string::npos) << a;
    };
    noMaximise(progress);

    // The drive window, modal above the progress window: minimised by the
    // window manager, it is back at once, and the progress window with it.
    ui::DriveWindow drive = test::driveWindowLayout();
    drive.countText = "1.44 MB Diskette 1/1";
    drive.entries = {"/media/usb  (/dev/sdb1, vfat, extraíble)"_a};
    auto user = std::async(std::launch::async, [&] {
        auto d = person.waitForWindow(drive.title);
        if (!d) return;
        noMaximise(d);
        auto type = person.atoms(d, "_NET_WM_WINDOW_TYPE");
        EXPECT_EQ(type, std::vector<std::string>{"_NET_WM_WINDOW_TYPE_DIALOG"});
        person.minimise(d);
        bool back = false;
        for (int i = 0; i < 100 && !back; ++i) {
            fs::sleepMs(50);
            back = person.onScreen(d) && person.onScreen(progress);
        }
        EXPECT_TRUE(back) << "the minimised windows stayed away";
        person.clickCloseBox(d);
    });
    EXPECT_FALSE(ui::current().chooseDrive(drive));
    user.get();

    // A message box likewise.
    auto box = std::async(std::launch::async, [&] {
        auto b = person.waitForWindow("Aviso");
        if (!b) return;
        noMaximise(b);
        person.minimise(b);
        bool back = false;
        for (int i = 0; i < 100 && !back; ++i) {
            fs::sleepMs(50);
            back = person.onScreen(b);
        }
        EXPECT_TRUE(back) << "the minimised box stayed away";
        person.pressKey(b, "Return");
    });
    EXPECT_EQ(ui::show("Un aviso", "Aviso"), ui::Answer::Ok);
    box.get();
}

}  // namespace
