#pragma once
// frmSeleccionarUnidad: the modal window in which the user chooses the
// destination of the disk copy when the parameters give none. It shows the
// number of disks, the list of the file systems a file can be written onto
// (removable media first, the first entry selected; media::writableVolumes),
// an accept and a cancel button. Each entry tells its folder, its device and
// its file system, and whether it is removable; choosing it gives its
// folder. The window is drawn by the UI service (ui::chooseDrive); this
// class lays it out and handles its buttons.
#include <string>
#include <vector>

#include "platform/ui.h"

namespace orv {

class frmSeleccionarUnidad {
public:
    // The window's Initialize: BooAceptar False, the busy pointer, the list
    // filled and its first entry selected. `p_strIdioma` is the run language
    // of the entries' words ("E": Basque, else Spanish).
    explicit frmSeleccionarUnidad(const std::string& p_strIdioma);
    ~frmSeleccionarUnidad();
    frmSeleccionarUnidad(const frmSeleccionarUnidad&) = delete;
    frmSeleccionarUnidad& operator=(const frmSeleccionarUnidad&) = delete;

    // True when the window was closed with the accept button.
    bool BooAceptar = false;

    // The window with its design captions ("Seleccionar Unidad de Destino _",
    // "1.44 MB Diskette 1/", "Aceptar _", "Cancelar _"), which the caller
    // replaces before Show.
    ui::DriveWindow& ventana() { return ventana_; }

    // Shows the window modally with the default pointer; either button sets
    // the busy pointer (which stays while the copy runs) and closes it.
    void Show();

    // The folder of the selected entry; "" when the list is empty.
    std::string strUnidadSeleccionada() const;

private:
    ui::DriveWindow ventana_;
    std::vector<std::string> carpetas_;  // the folder of each entry
};

}  // namespace orv
