/*
 * Carries out the UI service's requests with FLTK windows. Message boxes, forms and drive windows
 * are handed to their own modal runners, and a form gets chooseFile back as a callback for its
 * file buttons. Titles and filters pass through utf8 before the toolkit sees them. The busy flag
 * set here is also read by the progress view, which holds a reference to this object and so must
 * not outlive it.
 */
#include "platform/fltk/fltk_ui.h"

#include <FL/Fl.H>
#include <FL/Fl_File_Chooser.H>
#include <FL/Fl_Window.H>

#include "platform/fltk/drive_window.h"
#include "platform/fltk/form_window.h"
#include "platform/fltk/message_box.h"
#include "platform/fltk/progress_window.h"
#include "platform/fltk/widgets.h"
#include "platform/fs.h"

namespace orv::ui::fltk {

std::string chooserPattern(const std::string& filter) {
    // As a toolkit pattern "*.*" would match only names with a dot in them.
    return filter.empty() || filter == "*.*" ? "*" : utf8(filter);
}

FltkUi::FltkUi() {
    Fl::scheme("gtk+");
    FL_NORMAL_SIZE = 12;
}

Answer FltkUi::message(const Message& m) {
    return runMessageBox(m);
}

void FltkUi::setBusy(bool busy) {
    busy_ = busy;
    for (Fl_Window* w = Fl::first_window(); w; w = Fl::next_window(w))
        w->cursor(busy ? FL_CURSOR_WAIT : FL_CURSOR_DEFAULT);
    // Sends the pointer change to the display now, since the caller may work on without returning
    // to an event loop.
    Fl::flush();
}

std::string FltkUi::chooseFile(const std::string& title, const std::string& initialPath,
                               const std::string& filter) {
    const std::string start = initialPath.empty() ? std::string() : fs::native(initialPath);
    const std::string pattern = chooserPattern(filter), caption = utf8(title);
    Fl_File_Chooser chooser(start.empty() ? nullptr : start.c_str(), pattern.c_str(),
                            Fl_File_Chooser::SINGLE, caption.c_str());
    chooser.preview(0);
    chooser.show();
    while (chooser.shown()) Fl::wait();
    if (chooser.count() < 1 || !chooser.value()) return {};
    return fs::fromNative(chooser.value());
}

bool FltkUi::showForm(FormSpec& form) {
    return runForm(form, [this](const std::string& t, const std::string& p, const std::string& f) {
        return chooseFile(t, p, f);
    });
}

bool FltkUi::chooseDrive(DriveWindow& window) {
    return runDriveWindow(window);
}

void FltkUi::processEvents() {
    Fl::check();
}

std::unique_ptr<ProgressView> FltkUi::createProgressView(ProgressEvents events) {
    return std::make_unique<FltkProgressView>(std::move(events), *this);
}

}  // namespace orv::ui::fltk
