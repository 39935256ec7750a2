// The real windows on a virtual X server: each window is opened, looked at
// and answered as a person would, from a second thread with its own
// connection to the display.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <mutex>
#include <string>
#include <thread>

#include "platform/fltk/ui_select.h"
#include "platform/fs.h"
#include "platform/text.h"
#include "platform/ui.h"
#include "progress/clsGestorProgreso.h"
#include "test_support.h"
#include "virtual_display.h"

using namespace orv;
using namespace orv::literals;

namespace {

// A window that is drawn shows more than a few colours.
constexpr std::size_t kDrawn = 8;

// The screenshots stay in the folder the test starts in.
std::string shotFolder() {
    static const std::string folder = [] {
        char here[4096];
        return std::string(getcwd(here, sizeof here) ? here : ".") + "/";
    }();
    return folder;
}

void expectDrawn(test::Person& person, const test::Person::Window& w, const std::string& file) {
    ASSERT_TRUE(w) << file << ": the window never appeared";
    // A busy machine may take a moment to draw.
    test::Shot shot = person.screenshot();
    for (int i = 0; i < 50 && shot.colours(w.x, w.y, w.w, w.h) < kDrawn; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        shot = person.screenshot();
    }
    EXPECT_TRUE(shot.writePng(shotFolder() + file));
    EXPECT_GE(shot.colours(w.x, w.y, w.w, w.h), kDrawn) << file << " looks blank";
    EXPECT_EQ(shot.colours(0, 0, 4, 4), 1u) << "the screen behind the windows is plain";
}

// The step the test is at, for the watchdog's message.
std::atomic<const char*> step{"start"};

// Stops the X server when the test has not ended in time, so that a window
// nobody answered ends the test (the toolkit loses its display) instead of
// hanging it.
class Watchdog {
public:
    Watchdog(test::VirtualDisplay& x, std::chrono::seconds limit)
        : thread_([this, &x, limit] {
              std::unique_lock<std::mutex> lock(m_);
              if (!cv_.wait_for(lock, limit, [this] { return done_; })) {
                  std::fprintf(stderr,
                               "windows smoke test: no answer in time at step '%s', display "
                               "stopped\n",
                               step.load());
                  x.stop();
              }
          }) {}
    ~Watchdog() {
        {
            std::lock_guard<std::mutex> lock(m_);
            done_ = true;
        }
        cv_.notify_all();
        thread_.join();
    }

private:
    std::mutex m_;
    std::condition_variable cv_;
    bool done_ = false;
    std::thread thread_;
};

TEST(UiSelect, WithoutADisplayTheConsoleServes) {
    for (const char* display : {static_cast<const char*>(nullptr), "", ":4711"}) {
        if (display)
            setenv("DISPLAY", display, 1);
        else
            unsetenv("DISPLAY");
        EXPECT_FALSE(ui::installForEnvironment()) << (display ? display : "(unset)");
        EXPECT_FALSE(ui::current().interactive());
    }
}

TEST(RealWindows, BoxFormAndProgressWindowAreDrawnAndAnswered) {
    test::VirtualDisplay& x = test::sharedDisplay();
    if (x.name().empty()) GTEST_SKIP() << "Xvfb cannot start here: the real windows are not tried";
    setenv("DISPLAY", x.name().c_str(), 1);
    shotFolder();
    ASSERT_TRUE(ui::installForEnvironment());
    ASSERT_TRUE(ui::current().interactive());
    Watchdog watchdog(x, std::chrono::seconds(60));
    test::Person person(x.name());
    ASSERT_TRUE(person.connected());

    step = "message box";
    // A message box answers with its default button on Enter.
    auto box = std::async(std::launch::async, [&] {
        auto w = person.waitForWindow("Título de la caja");
        expectDrawn(person, w, "smoke_message.png");
        if (w) person.pressKey(w, "Return");
    });
    ui::Answer a = ui::show("Primera línea del mensaje\nSegunda línea: ¿seguimos?"_a,
                            "Título de la caja"_a, ui::Icon::Question, ui::Buttons::YesNo, 2);
    box.get();
    EXPECT_EQ(a, ui::Answer::No);

    step = "form accepted with Enter";
    // The form: Enter accepts it with the texts it showed; the close box cancels.
    ui::FormSpec form;
    form.title = "Cargar Parámetros"_a;
    form.width = 10035;
    form.height = 3 * 500 + 700;
    form.okCaption = "Aceptar";
    form.cancelCaption = "Cancelar";
    form.fileDialogTitle = "Seleccione un Archivo";
    form.fileFilter = "*.*";
    form.okBox = {8640, form.height - 1450, 1215, 375};
    form.cancelBox = {8640, form.height - 1000, 1215, 375};
    const ui::FormRow::Kind kinds[] = {ui::FormRow::Kind::Text, ui::FormRow::Kind::TextWithFile,
                                       ui::FormRow::Kind::List};
    for (int i = 0; i < 3; ++i) {
        ui::FormRow r;
        r.kind = kinds[i];
        r.label = "Parámetro "_a + std::to_string(i + 1) + ":";
        r.tag = "P" + std::to_string(i + 1);
        r.text = "Año "_a + std::to_string(2003 + i);
        r.top = 200 + 500 * i;
        r.labelBox = {180, r.top + 50, 3075, 255};
        r.entryBox = {3360, r.top, 4515, 315};
        r.buttonBox = {7980, r.top, 435, 315};
        if (r.kind == ui::FormRow::Kind::List) r.choices = {"Impresora & Co", "@otra"};
        form.rows.push_back(r);
    }
    auto accept = std::async(std::launch::async, [&] {
        auto w = person.waitForWindow("Cargar Parámetros");
        expectDrawn(person, w, "smoke_form.png");
        if (w) person.pressKey(w, "Return");
    });
    ui::FormSpec shown = form;
    EXPECT_TRUE(ui::current().showForm(shown));
    accept.get();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(shown.rows[i].text, form.rows[i].text) << i;

    // "..." opens the file chooser, and the chosen path goes into its own
    // row; an entry picked from the list goes into the list's row.
    test::TempDir folder;
    const std::string picked = folder.write("elegido.txt", "x");
    auto px = [](int twips) { return twips / 15; };
    auto choose = std::async(std::launch::async, [&] {
        auto w = person.waitForWindow("Cargar Parámetros");
        if (!w) return;
        step = "file chooser";
        person.click(w, px(7980 + 200), px(700 + 150));
        auto c = person.waitForWindow("Seleccione un Archivo");
        expectDrawn(person, c, "smoke_chooser.png");
        if (!c) return;
        // The chooser opens in the current folder, whose path its name
        // field holds: the name follows it.
        person.type(c, "elegido.txt");
        person.pressKey(c, "Return");
        EXPECT_TRUE(person.waitUntilGone(c.id));
        step = "list entry";
        // The list's first entry, from its menu below the list's button.
        person.click(w, px(3360 + 4515 - 120), px(1200 + 150));
        // The menu is a window of its own, without a title; its first entry
        // is clicked once it is shown (on a busy machine that takes a moment).
        auto menu = person.waitForWindow("", w.id, 5);
        expectDrawn(person, w, "smoke_list.png");
        if (menu) {
            person.click(menu, menu.w / 2, menu.h / 4);
            person.waitUntilGone(menu.id, 2);
        }
        step = "form accepted with OK";
        // While the list's menu lets go of the pointer a click can be lost:
        // OK is clicked again until the form has gone.
        for (int i = 0; i < 5; ++i) {
            person.click(w, px(8640 + 600), px(form.okBox.top + 180));
            if (person.waitUntilGone(w.id, 2)) break;
        }
    });
    ui::FormSpec chosen = form;
    ASSERT_EQ(chdir(folder.path().c_str()), 0);
    EXPECT_TRUE(ui::current().showForm(chosen));
    choose.get();
    ASSERT_EQ(chdir(shotFolder().c_str()), 0);
    EXPECT_EQ(chosen.rows[0].text, form.rows[0].text);
    EXPECT_EQ(chosen.rows[1].text, picked);
    EXPECT_EQ(chosen.rows[2].text, "Impresora & Co");

    step = "form closed by its close box";
    auto close = std::async(std::launch::async, [&] {
        auto w = person.waitForWindow("Cargar Parámetros");
        if (w) person.clickCloseBox(w);
    });
    ui::FormSpec cancelled = form;
    EXPECT_FALSE(ui::current().showForm(cancelled));
    close.get();

    step = "drive window accepted with Enter";
    // The drive window: Enter accepts the entry shown selected; the close
    // box cancels.
    ui::DriveWindow drive = test::driveWindowLayout();
    drive.countText = "1.44 MB Diskette 1/3";
    drive.entries = {"/media/usb  (/dev/sdb1, vfat, extraíble)"_a,
                     "/datos & @más  (/dev/sda2, ext4)"_a};
    drive.selected = 1;
    drive.iconFile = fs::programFolder() + "/qka.ico";
    unsigned long acceptedId = 0;
    auto enter = std::async(std::launch::async, [&] {
        auto w = person.waitForWindow("Seleccione la unidad de destino");
        expectDrawn(person, w, "smoke_drive.png");
        if (!w) return;
        acceptedId = w.id;
        person.pressKey(w, "Return");
        EXPECT_TRUE(person.waitUntilGone(w.id));
    });
    ui::DriveWindow accepted = drive;
    accepted.selected = 1;
    EXPECT_TRUE(ui::current().chooseDrive(accepted));
    enter.get();
    EXPECT_EQ(accepted.selected, 1);

    step = "drive window closed by its close box";
    // The window just accepted may still be listed: the next one is another.
    auto closeDrive = std::async(std::launch::async, [&] {
        auto w = person.waitForWindow("Seleccione la unidad de destino", acceptedId);
        if (w) person.clickCloseBox(w);
    });
    ui::DriveWindow refused = drive;
    EXPECT_FALSE(ui::current().chooseDrive(refused));
    closeDrive.get();

    step = "progress window";
    // The progress window is drawn as soon as it is shown, without events.
    clsGestorProgreso p;
    p.strIdioma("C");
    p.strTituloProceso("Lurbeltzeko Ogasuna");
    p.strIconoAplicacion(fs::programFolder() + "/qka.ico");
    p.strMensajeCancelacion("¿Está Vd. seguro que desea cancelar el proceso?"_a);
    p.curProgreso(Currency());
    p.Mostrar();
    p.strProcesoEnCurso("Declaración 1"_a);
    p.strProcesoGeneral("Referencia 0001");
    p.curProgreso(Currency::fromInt(40));
    auto progress = person.waitForWindow("Lurbeltzeko Ogasuna");
    expectDrawn(person, progress, "smoke_progress.png");

    // Its close box asks first; Enter answers Yes (the default), and the
    // window closes with the flag set. Nothing happens until the run lets
    // the window handle its events.
    ASSERT_TRUE(progress);
    step = "progress window's close box";
    person.clickCloseBox(progress);
    EXPECT_FALSE(p.booCancelado());
    auto confirm = std::async(std::launch::async, [&] {
        auto q = person.waitForWindow("Lurbeltzeko Ogasuna", progress.id);
        expectDrawn(person, q, "smoke_question.png");
        if (q) person.pressKey(q, "Return");
    });
    for (int i = 0; i < 50 && !p.booCancelado(); ++i) {
        ui::current().processEvents();
        fs::sleepMs(20);
    }
    confirm.get();
    EXPECT_TRUE(p.booCancelado());
    EXPECT_TRUE(person.waitUntilGone(progress.id));
}

}  // namespace
