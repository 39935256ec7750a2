#pragma once
// The disk output as the presentation's disk copy uses it: one copy of the
// disk file onto the destination, in pieces. booSeleccionarUnidad makes one
// object a copy through the presentation's fabricaSalidaDiscos, or, when
// that is empty, through crearSalidaDiscos (the disk output library's).
// Tests give a recording fake.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace orv {

class clsGestorMensajes;
class clsGestorProgreso;

// What the copy is given, in the order the disk output takes it.
struct CopiaDiscos {
    std::string strFicheroDisco;   // full path of the disk file
    std::string strFicheroSalida;  // base name of the pieces: "OP" and the fiscal year
    std::string strIdioma;         // the run language
    clsGestorProgreso* GestorProgreso = nullptr;  // the run's progress window; not owned
    clsGestorMensajes* GestorMensajes = nullptr;  // the run's messages; not owned
};

class iSalidaDiscos {
public:
    virtual ~iSalidaDiscos() = default;
    // Copies the disk file onto `p_strUnidad` (trimmed; empty: the user
    // chooses in the drive window). `p_intNumeroDiscos` receives the number
    // of disks written, `p_booAceptar` whether the user went through with
    // the copy (False for a cancelled drive window, disk prompt or error
    // box). True unless the copy failed or was cancelled at a disk prompt or
    // an error box; the disk output shows its own boxes.
    virtual bool booMostrar(const CopiaDiscos& p_Copia, int16_t& p_intNumeroDiscos,
                            const std::string& p_strUnidad, bool& p_booAceptar) = 0;
    // After booMostrar: True when no destination was given and nobody could
    // choose one (the drive window could not be answered); booMostrar then
    // gave False.
    virtual bool booSinDestino() const { return false; }
    // After booMostrar: the full paths of the pieces written and left.
    virtual std::vector<std::string> colPiezasEscritas() const { return {}; }
};

// The disk output of the library (clsFicherosSalida).
std::unique_ptr<iSalidaDiscos> crearSalidaDiscos();

}  // namespace orv
