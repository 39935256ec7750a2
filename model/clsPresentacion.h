#pragma once
// clsPresentacion: the presentation of one run, the root of the declaration
// model and the owner of the run's outputs.
//
// The reading loop makes one presentation, hands it the long-lived managers
// of the run (members 1 to 11 below: not owned, the run controller keeps
// them alive for the whole run), the run language and the seal, and fills it
// line by line: the presenter lines go into objPresentador, every declarant
// line opens a declaration that joins colDeclaraciones. The declaration
// classes and the rules reach the managers, lists, language and currency of
// the run through this object. At the end of the file the loop runs the
// checks and the outputs, and finally Terminar.
//
// Ownership: the presentation owns its presenter, its declarations (and all
// below them), colOtros, colInternet, its rule object and its disk file.
// The rule object and the declarations point back to it without owning it.
//
// The output operations (printed copies, disk file, electronic filing) are
// declared with their own sources.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fields/PuenteValores.h"
#include "model/ListaDeclaraciones.h"
#include "model/clsDeclaracion.h"
#include "model/clsPresentador.h"
#include "model/owned_list.h"
#include "platform/collection.h"
#include "rules/VistaReglas.h"
#include "rules/clsValidaciones347.h"

namespace orv {

class Bintor;
class Lustam;
class clsGestorParametros;
class ClsGestorErrores;
class clsgestorObjetos;
class clsGestorMensajes;
class clsLstDescrip;
class clsGestor_XML;
class clsGestorProgreso;
class iSalidaDiscos;

class clsPresentacion : public iPresentacionEtiquetas, public VistaReglas {
public:
    // Makes the presenter, the empty collections, the rule object (pointing
    // back here) and the empty disk file. Shows nothing.
    clsPresentacion();
    // Deletes the temporary files of the declarations still held and the
    // disk file, when Terminar has not run.
    ~clsPresentacion() override;
    clsPresentacion(const clsPresentacion&) = delete;
    clsPresentacion& operator=(const clsPresentacion&) = delete;

    // --- the run's managers, set by the reading loop; not owned ---
    Lustam* clsProcesadorFicheros = nullptr;                  // layout F_ENT.TXT
    orv::clsGestorParametros* clsGestorParametros = nullptr;  // parameters
    orv::ClsGestorErrores* clsGestorErrores = nullptr;        // makes error entries
    orv::clsgestorObjetos* clsGestorObjetos = nullptr;        // value records
    orv::clsGestorMensajes* clsGestorMensajes = nullptr;      // message texts
    Lustam* clsProcesadorPDF = nullptr;                       // layout F_PDF.TXT
    clsLstDescrip* clsProvincias = nullptr;
    clsLstDescrip* clsMeses = nullptr;
    clsLstDescrip* clsPaises = nullptr;
    clsLstDescrip* clsClaves = nullptr;
    orv::clsGestor_XML* clsGestorXML = nullptr;  // electronic filing
    // Never set: the output operations receive the progress window.
    orv::clsGestorProgreso* clsGestorProgreso = nullptr;

    // --- owned ---
    std::unique_ptr<clsValidaciones347> objValidaciones;  // the presentation's own rules
    std::unique_ptr<clsPresentador> objPresentador;
    // In the order of the data file; the released ones kept as records
    // (model/ListaDeclaraciones.h).
    ListaDeclaraciones colDeclaraciones{this};
    CollectionPtr colOtros;       // the value record OTROS, once booAsignarValoresPorDefecto ran
    CollectionPtr colInternet;    // the objects of electronic filing; null until made
    std::string strFicheroDisco;  // the disk file
    std::string strSelloDigital;  // the seal of the run
    std::string strMoneda;        // the currency, set by the record loaders
    std::string strIdioma;        // the run language (IDIOMA upper-cased)

    // The end of the presentation: releases the presenter and the rule
    // object, terminates every declaration (deleting its temporary files)
    // and releases it, releases the collections and deletes the disk file.
    // Ignores every failure and shows nothing; a second call does nothing.
    void Terminar();
    // Always 2003, the fiscal year of the form.
    int32_t intEjercicio();
    // REF_DEC of the presenter's PRESENTADOR_AUX, as text; "" after a box
    // "Referencia".
    std::string strReferencia();
    // The presenter's rules, right after its additional line.
    bool booValidar(const CollectionPtr& p_colErrores);
    // The whole presentation at the end of the file: declared counts (800,
    // 801) and repeated declarants.
    bool booValidarResto(const CollectionPtr& p_colErrores);
    // Makes the empty disk file (prefix QKD) and keeps its path.
    void CrearFicherosTemporales();
    // The temporary files of the declarations, made at the first call: with
    // the barcode-data file when the run prints the administration copy
    // (F_INTERNET empty and COP_ADM at least 1, or parameters that cannot
    // be read), whose barcode pages alone read its records.
    std::shared_ptr<FicherosDeclaraciones> ficherosDeclaraciones();
    // Adds the value record OTROS to colOtros with ORIGEN_FIC ("Y" when the
    // parameter flag QKA is set, else "M") and SELLO (the seal). False when
    // a step failed (each after its box "Asignar Valores Por Defecto").
    bool booAsignarValoresPorDefecto();

    // --- outputs, called by the reading loop at the end of a run without
    // serious errors; each shows its own boxes and reports failure through
    // its result ---

    // Electronic filing (F_INTERNET set): hands the presenter (more than one
    // declaration) and every declaration to the filing generator, has it
    // write the file at F_INTERNET (a refusal appends entry 105, 106 or 107
    // to `p_colErrores`) and prints the receipt sheet into the document the
    // run opened at start-up, unless the run was cancelled. True when no
    // step failed.
    bool booObtenerInternet(orv::clsGestorProgreso& p_GestorProgreso, Bintor& p_ProcesadorImpresion,
                            const CollectionPtr& p_colErrores);
    // Writes the disk file (the presenter line, then every declaration's
    // disk copy) and has the disk output copy it to the destination of
    // UNIDAD (trimmed; empty: the user chooses), keeping the number of disks
    // for the labels. `p_booAceptado` comes back False only when the user
    // declined the copy (the drive window, a disk prompt or an error box of
    // the copy); a disk file that cannot be built gives False with
    // `p_booAceptado` True and calls no disk output: a failure, not a
    // declined copy. True when the file was written and the copy reported
    // success (a cancelled drive window included).
    bool booSeleccionarUnidad(orv::clsGestorProgreso& p_GestorProgreso, bool& p_booAceptado);
    // Set by booSeleccionarUnidad: the copy had no destination because none
    // was given and nobody could choose one (a failure, not a declined copy).
    bool booSinDestino = false;
    // Set by booSeleccionarUnidad: the full paths of the disk pieces the
    // copy wrote, which a run that fails after it deletes.
    std::vector<std::string> colPiezasEscritas;
    // The printed outputs of a run filed on disks: the administration copy
    // (COP_ADM 1: presenter sheet, forms and barcode pages, ending the
    // document opened at start-up), one label per disk, and COP_INT
    // interested-party copies, each a document of its own. True when every
    // page was printed and no step failed.
    bool booObtenerSalidas(orv::clsGestorProgreso& p_GestorProgreso, Bintor& p_ProcesadorImpresion,
                           bool p_booExistePresentador);

    // Fills the disk file: the presenter's "0" line (when there is one)
    // with ORIGEN_FIC of OTROS, SOPORTE "D" and the seal, then the disk copy
    // of every declaration in order. A field that cannot be set shows a box
    // ("Obtener fichero disquette") naming it; a failed field or presenter
    // line appends no declaration copy; a copy that cannot be appended
    // leaves the others appended. True when every step succeeded.
    bool booObtenerFicheroDisquette();
    // Completes the values of the receipt sheet (counts, the filing file's
    // name, shortened name, date and size, the version label) and prints it
    // into the document opened at start-up, ending that document, unless
    // the run was cancelled (no failure). True when no step failed; a file
    // that cannot be examined keeps the value concerned and gives False.
    bool booImprimirHojaInternet(Bintor& p_clsProcesadorImpresion,
                                 orv::clsGestorProgreso& p_clsGestorProgreso);

    // Makes the disk output of each booSeleccionarUnidad; empty for the disk
    // output library's (crearSalidaDiscos). Tests put a fake here.
    std::function<std::unique_ptr<iSalidaDiscos>()> fabricaSalidaDiscos;

    // What the disk labels read of the presentation.
    clsgestorObjetos* gestorObjetos() override { return clsGestorObjetos; }

    // What the rules read of the run (rules/VistaReglas.h).
    orv::clsGestorMensajes* gestorMensajes() override { return clsGestorMensajes; }
    orv::ClsGestorErrores* gestorErrores() override { return clsGestorErrores; }
    const clsLstDescrip* listaPaises() override { return clsPaises; }
    const clsLstDescrip* listaProvincias() override { return clsProvincias; }
    const clsLstDescrip* listaClaves() override { return clsClaves; }
    const clsLstDescrip* listaMeses() override { return clsMeses; }
    const std::string& strIdiomaRun() override { return strIdioma; }
    const std::string& strMonedaRun() override { return strMoneda; }
    const std::string* strIdiomaPresentador() override;
    std::string strReferenciaRun() override { return strReferencia(); }
    int32_t intNumeroDeclaraciones() override { return colDeclaraciones.count(); }
    void RecorrerNifsDeclarantes(
        const std::function<void(const std::optional<std::string>&)>& p_Visitar) override;
    // The same identifiers, all in one list.
    std::vector<std::optional<std::string>> NifsDeclarantes();
    CollectionPtr colValoresPresentador() override;
    CollectionPtr colValoresPrimerDeclarante() override;

private:
    // Stores its declarations with their parts of ficherosDeclaraciones_.
    friend class ListaDeclaraciones;
    int32_t intNumeroDiscos = 0;  // disks used by the disk output
    bool booTerminada_ = false;
    std::shared_ptr<FicherosDeclaraciones> ficherosDeclaraciones_;

    std::string strEtiquetaPresentador(const std::string& p_strIdioma) const;
    bool booValidarNifRepetidos(const CollectionPtr& p_colErrores);

    // --- printed copies ---
    bool booImprimirPresentador(Bintor& p_ProcesadorImpresion, bool p_booAdministracion);
    bool booImprimirDeclaraciones(bool p_booAdministracion, Bintor& p_ProcesadorImpresion,
                                  bool p_booExistePresentador,
                                  orv::clsGestorProgreso& p_GestorProgreso, int32_t p_lngPaso);
    bool booImprimirEtiquetas(orv::clsGestorProgreso& p_GestorProgreso, bool p_booExistePresentador,
                              Bintor& p_ProcesadorImpresion);
    // The barcode images of the declaration: their paths into the PDF347
    // record and into `p_colImagenes`, which its caller deletes.
    bool booCalcularBMP(clsDeclaracion& p_Declaracion, const CollectionPtr& p_PDF347,
                        std::vector<std::string>& p_colImagenes);
    // One page; False when the print processor did not print it.
    bool booImprimir(Bintor& p_ProcesadorImpresion, const CollectionPtr& p_colValores,
                     const std::string& p_strCodigo, const std::string& p_strTitulo);
    void ActualizarVentanaProgreso(orv::clsGestorProgreso& p_GestorProgreso,
                                   const std::string& p_strCodigo, int32_t p_lngPaso,
                                   const std::string& p_strCodigo2,
                                   const std::string& p_strReferencia);
    void CopiarFicheroPDF(const std::string& p_strFichero);

    // --- electronic filing ---
    bool booDatosInternet(orv::clsGestorProgreso& p_GestorProgreso);
    bool booAsignarDatosInternet(bool p_booPresentador, const CollectionPtr& p_colValores);
    bool booAsignarCabeceraInternet();
    bool booGenerarFicheroInternet(const CollectionPtr& p_colErrores);
    bool booCalcularTelefono(const CollectionPtr& p_colValores, bool p_booPresentador);
    bool booEsPersonaContacto(const CollectionPtr& p_Registro, const std::string& p_strObjeto,
                              std::string& p_strTelefono);
};

}  // namespace orv
