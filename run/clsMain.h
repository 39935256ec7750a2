#pragma once
// clsMain: the run controller. One object is one run: its construction
// creates the long-lived components of the run, booRealizarDeclaraciones
// brings them into working order (the initialisation), reads the data file
// into one presentation, validates it, produces the outputs the parameters
// choose and writes every collected error entry to the error file.
//
// Components, in their creation order (the watermark of the print
// processor, when the build's revision is above 0, right after it):
//   1 parameter manager           8 electronic-filing generator
//   2 data-file layout (F_ENT)    9 message manager
//   3 print processor            10 month list
//   4 storage interface          11 province list
//   5 form-object manager        12 country list
//   6 error manager              13 operation-key list
//   7 barcode layout (F_PDF)     14 seal generator
// They live as long as the controller; its destruction releases them in
// the order parameter manager, data-file layout, print processor, storage
// interface, form-object manager, error manager, barcode layout, message
// manager, filing generator, province, month, country and key lists, seal.
//
// The outcome of a run is what it writes: the error file, closed by the
// entry "098" (no serious fault), "099" (serious faults) or "111" (the user
// cancelled), and the copies QKAPAR.TXT, QKADAT.TXT and QKAERR.TXT of the
// parameter, data and error files in the program folder.
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "fields/VersionPrograma.h"
#include "platform/fs.h"

namespace orv {

class Bintor;
class Lustam;
class clsGestorParametros;
class clsInterfazAlmac;
class clsgestorObjetos;
class ClsGestorErrores;
class clsGestor_XML;
class clsGestorMensajes;
class clsLstDescrip;
class clsReferencia;
class clsGestorProgreso;

// A component that could not be created: which one and why.
class FalloCreacion : public std::runtime_error {
public:
    FalloCreacion(std::string p_strComponente, const std::string& p_strDescripcion)
        : std::runtime_error(p_strDescripcion), strComponente(std::move(p_strComponente)) {}
    std::string strComponente;  // its role, in Spanish
};

class clsMain {
public:
    struct Opciones {
        // The version numbers that decide the watermark (the build's own).
        VersionNumeros version;
        // Called with the number (1 to 14) of each component before it is
        // created; a test makes a creation fail by throwing from it.
        std::function<void(int)> antesDeCrear;
    };

    // Creates the fourteen components in order. Throws FalloCreacion when
    // one cannot be created; those already made are released.
    explicit clsMain(Opciones p_Opciones = {});
    ~clsMain();
    clsMain(const clsMain&) = delete;
    clsMain& operator=(const clsMain&) = delete;

    // The whole command line (the parameter file; "" asks for the
    // parameters in the parameter window). Set before the run.
    std::string strLineaComandos;

    // Runs the batch with the progress window: the initialisation, the run
    // copies, the reading of the data file with the end of the run. True
    // when the initialisation and the reading both succeeded (a cancelled
    // run without serious faults counts as read). Shows no message of its
    // own; every step reports through the components' boxes and the error
    // file.
    bool booRealizarDeclaraciones(clsGestorProgreso& p_GestorProgreso);

    // The closing entry of the error file written by this run: "098",
    // "099" or "111"; "" when the run never came to write it.
    const std::string& strCodigoCierre() const { return strCodigoCierre_; }
    // True when every entry of the run reached the error file.
    bool booFicheroErroresEscrito() const { return booFicheroErroresEscrito_; }

private:
    class Lectura;  // the state of one reading of the data file
    friend class Lectura;
    friend struct clsMainPrueba;  // the tests look at the components

    bool booInicializarAplicacion();
    bool booLeerFicheroDatos(clsGestorProgreso& p_GestorProgreso);
    // The run copies of an earlier run go, except a file this run reads,
    // and so do the working files a killed run left in the program folder.
    void EliminarCopiasAnteriores();
    // Takes the lock of the program folder's run copies (QKACOPIAS.LCK),
    // waiting while another run holds it; false when it cannot be taken
    // (a folder that takes no file, or a stop signal while waiting).
    bool booBloquearCopias();

    template <class T, class... A>
    std::shared_ptr<T> crear(int p_intNumero, const std::string& p_strComponente,
                             A&&... p_Argumentos);

    Opciones opciones_;

    std::shared_ptr<clsGestorParametros> m_GestorParametros;
    std::shared_ptr<Lustam> m_ProcesadorFicheros;
    std::shared_ptr<Bintor> m_ProcesadorImpresion;
    std::shared_ptr<clsInterfazAlmac> m_InterfazAlmacenamiento;
    std::shared_ptr<clsgestorObjetos> m_GestorObjetos;
    std::shared_ptr<ClsGestorErrores> m_GestorErrores;
    std::shared_ptr<Lustam> m_ProcesadorPDF;
    std::shared_ptr<clsGestor_XML> m_GestorXML;
    std::shared_ptr<clsGestorMensajes> m_GestorMensajes;
    std::shared_ptr<clsLstDescrip> m_Meses;
    std::shared_ptr<clsLstDescrip> m_Provincias;
    std::shared_ptr<clsLstDescrip> m_Paises;
    std::shared_ptr<clsLstDescrip> m_Claves;
    std::shared_ptr<clsReferencia> m_Referencia;

    // The definition files whose paths the initialisation builds first.
    struct Definiciones {
        std::string parEntrada, fEnt, fLog, fPdf, meses, provincias, paises, claves;
    } definiciones_;

    // Held for the whole run: the run copies and the program folder's
    // working files are this run's alone.
    fs::ExclusiveFile bloqueoCopias_;
    bool booParametrosCargados_ = false;
    std::string strCodigoCierre_;
    bool booFicheroErroresEscrito_ = false;
};

}  // namespace orv
