/*
 * Turns a caller's progress reports into changes to the controls of a window it owns, then has
 * them painted. Setters change the look held by the form, and the repaint is a separate guarded
 * step, so a failed change does not stop the repaint. The first touch of a control loads the
 * window, which reads the language and clears the caption, the upper text and the bar width.
 * Cancellation travels the other way, as a flag in the form that callers poll.
 */
#include "progress/clsGestorProgreso.h"

#include <cmath>

#include "platform/error.h"
#include "platform/failure.h"
#include "platform/text.h"
#include "platform/ui.h"
#include "progress/frmProgreso.h"

namespace orv {

using namespace orv::literals;

clsGestorProgreso::clsGestorProgreso() : frm_(std::make_unique<frmProgreso>()) {
    frm_->strMensajeCancelacion = "¿Está Vd. seguro que desea cancelar el proceso?"_a;
    curAnchoTotal_ = Currency::fromInt(static_cast<int64_t>(frmProgreso::kAnchoMarco));
}

clsGestorProgreso::~clsGestorProgreso() {
    // Guarded apart from the unload, so a failure here still lets the window go.
    quietly([] { ui::current().setBusy(false); });
    quietly([&] { frm_.reset(); });
}

void clsGestorProgreso::strIdioma(const std::string& p_strIdioma) {
    frm_->strIdioma = p_strIdioma;
}

void clsGestorProgreso::Mostrar() {
    quietly([&] { frm_->show(); });
    quietly([] { ui::current().setBusy(true); });
}

void clsGestorProgreso::strProcesoEnCurso(const std::string& p_strTexto) {
    quietly([&] { frm_->controls().process.text = p_strTexto; });
    quietly([&] { frm_->refresh(); });
}

void clsGestorProgreso::strIconoAplicacion(const std::string& p_strFichero) {
    quietly([&] { frm_->setIcon(p_strFichero); });
    quietly([&] { frm_->refresh(); });
}

void clsGestorProgreso::curProgreso(Currency p) {
    const Currency cien = Currency::fromInt(100);
    const double W = curAnchoTotal_.toDouble();
    // p x W is exact in fixed point; the division by 100 is in floating point.
    auto anchoDe = [&] { return (p * curAnchoTotal_).toDouble() / 100.0; };
    // Fetched anew inside each guarded step: the call may load the window, and a failure to load
    // must stay within that step.
    auto c = [&]() -> ui::ProgressLook& { return frm_->controls(); };

    if (p.isZero()) {
        quietly([&] { c().bar.visible = false; });
        quietly([&] { c().bar.width = 0; });
        quietly([&] { c().percent.visible = false; });
        quietly([&] { c().percent.left = c().bar.left; });
    } else if (p >= cien) {
        quietly([&] { c().bar.visible = true; });
        quietly([&] { c().bar.width = W; });
        // Must precede the centring below, because setting the text also sets the label width used
        // there.
        quietly([&] { frm_->setPercentText("100%"); });
        quietly([&] { c().percentBack = ui::ProgressLook::Back::Blue; });
        quietly([&] { c().percent.left = c().bar.left + W / 2 - c().percent.width / 2; });
        quietly([&] { c().percent.visible = true; });
    } else {
        const bool menor6 = p < Currency::fromInt(6);
        quietly([&] { c().bar.visible = true; });
        quietly([&] {
            double ancho = anchoDe();
            // A negative width is refused: the bar keeps the width it had.
            if (ancho < 0) throwError(err::kInvalidCall);
            c().bar.width = ancho;
        });
        quietly([&] { frm_->setPercentText(p.toString() + "%"); });
        quietly([&] {
            c().percentBack = menor6 ? ui::ProgressLook::Back::Menu : ui::ProgressLook::Back::Blue;
        });
        // With p = 50 the bar is 50 x 4995 / 100 = 2497.5 wide, so from a left of 60 the label's
        // centre falls at 1308.75.
        quietly([&] {
            c().percent.left =
                menor6 ? c().bar.left : c().bar.left + anchoDe() / 2 - c().percent.width / 2;
        });
        quietly([&] { c().percent.visible = true; });
    }
    quietly([&] { frm_->refresh(); });
}

Currency clsGestorProgreso::curProgreso() {
    Currency r;
    quietly([&] {
        // Derived from the drawn bar, not from the last value set: 33.4 reads back as 33, and 120
        // as 100.
        double pct = frm_->controls().bar.width * 100.0 / curAnchoTotal_.toDouble();
        r = Currency::fromDouble(std::nearbyint(pct));
    });
    return r;
}

void clsGestorProgreso::strTituloProceso(const std::string& p_strTitulo) {
    // The cancel question also uses this caption as its title.
    quietly([&] { frm_->controls().caption = p_strTitulo; });
    quietly([&] { frm_->refresh(); });
}

void clsGestorProgreso::strProcesoGeneral(const std::string& p_strTexto) {
    quietly([&] { frm_->controls().general.text = p_strTexto; });
    quietly([&] { frm_->refresh(); });
}

void clsGestorProgreso::strMensajeCancelacion(const std::string& p_strMensaje) {
    frm_->strMensajeCancelacion = p_strMensaje;
}

void clsGestorProgreso::booCancelable(bool p_booCancelable) {
    // The click and close handlers test this same field, so the change holds even if the repaint
    // fails.
    quietly([&] { frm_->controls().cancel.enabled = p_booCancelable; });
    quietly([&] { frm_->refresh(); });
}

bool clsGestorProgreso::booCancelado() const {
    // Reads a plain variable, so polling never loads the window.
    return frm_ && frm_->booCancelado;
}

}  // namespace orv
