#include "progress/frmProgreso.h"

#include "platform/error.h"
#include "platform/failure.h"
#include "platform/text.h"

namespace orv {

using namespace orv::literals;

namespace {
// The window as designed, before its Load.
ui::ProgressLook designed() {
    ui::ProgressLook l;
    l.caption = "Nombre de la aplicación"_a;
    l.width = 5235;
    l.height = 2220;
    l.process = {180, 360, 4875, 555, true, ""};
    l.frame = {120, 1020, frmProgreso::kAnchoMarco, 540, true, ""};
    l.bar = {60, 160, 150, 315, true, ""};
    l.percent = {1170, 240, 105, 195, true, ""};
    l.percentBack = ui::ProgressLook::Back::Blue;
    l.general = {180, 1800, 3315, 255, true, ""};
    l.cancel = {3660, 1680, 1485, 435, true, "&Cancelar"};
    return l;
}
}  // namespace

frmProgreso::~frmProgreso() {
    // The view's handlers hold this object's address, so the view goes first, while the other
    // members still exist.
    quietly([&] { view_.reset(); });
}

void frmProgreso::load() {
    if (loaded_) return;
    // A window closed by the user is made again, hidden.
    view_.reset();
    // Texts and bar width set before a reload are replaced by the designed ones.
    look_ = designed();
    auto view = ui::current().createProgressView({
        [this] { cmdCancelar_Click(); },
        [this] { return Form_QueryUnload(); },
        [this] { cmdCancelar_MouseMove(); },
    });
    // Thrown before loaded_ is set, so a failed creation is tried again at the next touch of a
    // control.
    if (!view) throwError(err::kObjectRequired);
    view_ = std::move(view);
    loaded_ = true;
    Form_Load();
}

void frmProgreso::Form_Load() {
    quietly([&] {
        look_.cancel.text = text::upper(text::trim(strIdioma)) == "C" ? "&Cancelar" : "&Ezeztatu";
    });
    quietly([&] { view_->centre(look_); });
    quietly([&] {
        look_.caption.clear();
        look_.process.text.clear();
        look_.bar.width = 0;
        view_->paint(look_);
    });
}

ui::ProgressLook& frmProgreso::controls() {
    load();
    return look_;
}

void frmProgreso::refresh() {
    load();
    view_->paint(look_);
}

void frmProgreso::show() {
    load();
    view_->show(look_);
}

bool frmProgreso::setIcon(const std::string& path) {
    load();
    return view_->setIcon(path);
}

void frmProgreso::setPercentText(const std::string& text) {
    load();
    look_.percent.text = text;
    // The view measures the text, and the caller centres the label with this width.
    look_.percent.width = view_->percentWidth(text);
}

bool frmProgreso::confirmCancel() {
    // The box takes the window's current caption as its title. A failure here reaches the
    // handler's quiet step and counts as no confirmation.
    return ui::show(strMensajeCancelacion, look_.caption, ui::Icon::Question, ui::Buttons::YesNo) ==
           ui::Answer::Yes;
}

void frmProgreso::cmdCancelar_Click() {
    // A click that reached a disabled button (queued before it was disabled)
    // is not acted on.
    if (!look_.cancel.enabled) return;
    quietly([&] {
        if (confirmCancel()) booCancelado = true;
    });
}

bool frmProgreso::Form_QueryUnload() {
    bool close = false;
    // While the run cannot stop there is nothing to ask: the window stays.
    if (!look_.cancel.enabled) return false;
    quietly([&] {
        if (confirmCancel()) {
            booCancelado = true;
            close = true;
        }
    });
    // The view closes itself; the next touch of a control loads it again.
    if (close) loaded_ = false;
    return close;
}

void frmProgreso::cmdCancelar_MouseMove() {
    quietly([&] { view_->setArrowPointer(); });
}

}  // namespace orv
