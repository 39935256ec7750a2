#pragma once
// The progress window of clsGestorProgreso: its public variables, its
// controls and its event handlers. Only clsGestorProgreso uses it.
//
// The window is made by the UI service in use the first time one of its
// controls is touched (its Load); the public variables alone do not load it.
// A close from the close box that the user confirms unloads it; touching a
// control afterwards loads it again, hidden.
#include <memory>
#include <string>

#include "platform/ui.h"

namespace orv {

class frmProgreso {
public:
    // The bar's frame: the full width of the bar.
    static constexpr double kAnchoMarco = 4995;

    frmProgreso() = default;  // booCancelado False, nothing loaded
    ~frmProgreso();           // unloads the window without a question
    frmProgreso(const frmProgreso&) = delete;
    frmProgreso& operator=(const frmProgreso&) = delete;

    bool booCancelado = false;          // True once the user confirmed a cancel
    std::string strMensajeCancelacion;  // the cancel question
    std::string strIdioma;              // decides the Cancel caption at Load

    // The controls as last set; loads the window first. Positions in twips.
    ui::ProgressLook& controls();
    // Draws the controls now; loads the window first.
    void refresh();
    // Shows the window modeless; loads it first.
    void show();
    // The icon from a file; false (icon unchanged) when it cannot be read.
    bool setIcon(const std::string& path);
    // The percentage label's text; the label takes the width of its text.
    void setPercentText(const std::string& text);

    // Event handlers, called by the view while the service processes events.
    void cmdCancelar_Click();
    bool Form_QueryUnload();  // the close box: true lets the window close
    void cmdCancelar_MouseMove();

    // True while the window is loaded.
    bool loaded() const { return loaded_; }

private:
    void load();
    void Form_Load();
    // The question of the Cancel button and the close box; true for Yes.
    bool confirmCancel();

    ui::ProgressLook look_;
    std::unique_ptr<ui::ProgressView> view_;
    bool loaded_ = false;
};

}  // namespace orv
