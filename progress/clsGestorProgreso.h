#pragma once
// clsGestorProgreso: the run's progress window, a small modeless window with
// a caption, an upper text for the current step, a bar with its percentage,
// a lower text for the general step and a Cancel button that asks before it
// cancels. The window never calls back: a confirmed cancel only sets the
// flag that the callers poll through booCancelado. What the user does
// reaches the window only when the caller lets the UI service process its
// events (ui::current().processEvents()).
//
// The run configures it in this order: strIdioma, strTituloProceso,
// strIconoAplicacion, strMensajeCancelacion, curProgreso(0), Mostrar.
//
// Every member ignores its own failures: a failing step is skipped and the
// next one runs, with no box; the gets give False and 0 on failure.
#include <memory>
#include <string>

#include "platform/currency.h"

namespace orv {

class frmProgreso;

class clsGestorProgreso {
public:
    // Makes the window object (not yet loaded or shown) with the default
    // cancel question.
    clsGestorProgreso();
    // Puts the pointer over the whole program back to the arrow and unloads
    // the window, without asking.
    ~clsGestorProgreso();
    clsGestorProgreso(const clsGestorProgreso&) = delete;
    clsGestorProgreso& operator=(const clsGestorProgreso&) = delete;

    // The run language: the Cancel button reads "&Cancelar" when it is "C"
    // (trimmed, any case) and "&Ezeztatu" otherwise. Read once, when the
    // window is loaded, so it must come first.
    void strIdioma(const std::string& p_strIdioma);
    // Shows the window modeless and sets the busy pointer over the program.
    void Mostrar();
    // The upper text (current step); the window is repainted.
    void strProcesoEnCurso(const std::string& p_strTexto);
    // The window's icon from an icon file; a file that cannot be read keeps
    // the icon it had. The window is repainted.
    void strIconoAplicacion(const std::string& p_strFichero);
    // Draws the bar and the percentage label for a percentage: 0 hides
    // both, 100 or more fills the bar, below 6 the label stands at the bar's
    // left on the menu colour, else centred on the bar; a negative value
    // keeps the bar's width and shows its text. The window is repainted.
    void curProgreso(Currency p_curPorcentaje);
    // The bar's width as a whole percentage of the full width (halves to
    // even); 0 on failure.
    Currency curProgreso();
    // The window caption; the window is repainted.
    void strTituloProceso(const std::string& p_strTitulo);
    // The lower text (general step); the window is repainted.
    void strProcesoGeneral(const std::string& p_strTexto);
    // The question asked before a cancel is accepted; not repainted.
    void strMensajeCancelacion(const std::string& p_strMensaje);
    // True once the user has confirmed the cancel question (from the Cancel
    // button or the close box); never set back.
    bool booCancelado() const;
    // Whether the run can still stop (True at the start). While False the
    // Cancel button is greyed and takes no click, and the close box asks
    // nothing and leaves the window open: a cancel confirmed then could not
    // be acted on. The window is repainted.
    void booCancelable(bool p_booCancelable);

private:
    std::unique_ptr<frmProgreso> frm_;
    Currency curAnchoTotal_;
};

}  // namespace orv
