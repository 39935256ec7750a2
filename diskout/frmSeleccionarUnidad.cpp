/*
 * Fills the drive window's description with its layout and the writable volumes, shows it, and
 * gives back the folder of the chosen entry. The constructor prepares everything, Show must run
 * before BooAceptar and the selection mean anything, and the caller may replace the captions in
 * between. The busy state is lifted only while the window is open.
 */
#include "diskout/frmSeleccionarUnidad.h"

#include "platform/failure.h"
#include "platform/fs.h"
#include "platform/media.h"
#include "platform/text.h"

namespace orv {

using namespace orv::literals;

namespace {

// The design of the window, in twips.
constexpr ui::TwipsBox kVentana{3045, 3285, 4575, 2280};
constexpr ui::TwipsBox kTotalDiscos{1200, 360, 3015, 255};
constexpr ui::TwipsBox kIconoDiscos{360, 240, 480, 480};
constexpr ui::TwipsBox kIconoUnidad{360, 1005, 480, 480};
constexpr ui::TwipsBox kUnidad{1200, 1080, 3135, 315};
constexpr ui::TwipsBox kAceptar{2160, 1560, 1035, 375};
constexpr ui::TwipsBox kCancelar{3300, 1560, 1035, 375};

// A removable volume reads like "/media/usb  (/dev/sdb1, vfat, extraíble)"; a fixed one ends after
// the type.
std::string entrada(const media::Volume& v, bool euskera) {
    std::string t = v.folder + "  (" + v.device + ", " + v.type;
    if (v.removable) t += euskera ? ", aldagarria" : ", extraíble"_a;
    return t + ")";
}

}  // namespace

frmSeleccionarUnidad::frmSeleccionarUnidad(const std::string& p_strIdioma) {
    quietly([] { ui::current().setBusy(true); });
    ventana_.title = "Seleccionar Unidad de Destino _";
    ventana_.size = kVentana;
    ventana_.countText = "1.44 MB Diskette 1/";
    ventana_.countBox = kTotalDiscos;
    ventana_.disksPicture = kIconoDiscos;
    ventana_.drivePicture = kIconoUnidad;
    ventana_.listBox = kUnidad;
    ventana_.okCaption = "Aceptar _";
    ventana_.okBox = kAceptar;
    ventana_.cancelCaption = "Cancelar _";
    ventana_.cancelBox = kCancelar;
    ventana_.iconFile = fs::programFolder() + "/qka.ico";
    const bool euskera = text::upper(text::trim(p_strIdioma)) == "E";
    for (const auto& v : media::writableVolumes()) {
        // Entry and folder are added together, so the selected index is valid for both lists;
        // sorting or filtering one alone would return the wrong folder.
        ventana_.entries.push_back(entrada(v, euskera));
        carpetas_.push_back(v.folder);
    }
    ventana_.selected = 0;
}

frmSeleccionarUnidad::~frmSeleccionarUnidad() {
    quietly([] { ui::current().setBusy(true); });
}

void frmSeleccionarUnidad::Show() {
    quietly([] { ui::current().setBusy(false); });
    BooAceptar = ui::current().chooseDrive(ventana_);
    quietly([] { ui::current().setBusy(true); });
}

std::string frmSeleccionarUnidad::strUnidadSeleccionada() const {
    const int i = ventana_.selected;
    // The selection starts at 0 even when no volume was found, so the index is checked against the
    // list and an empty text tells that there is no folder.
    if (i < 0 || static_cast<std::size_t>(i) >= carpetas_.size()) return {};
    return carpetas_[static_cast<std::size_t>(i)];
}

}  // namespace orv
