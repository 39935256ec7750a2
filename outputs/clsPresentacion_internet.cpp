// The electronic filing of the presentation: the entries handed to the
// filing generator (the presenter's in a collective filing, then one per
// declaration) and the header values of the filing.
#include "fields/PuenteValores.h"
#include "model/clsPresentacion.h"
#include "outputs/Registros.h"
#include "outside/lustam/Lustam.h"
#include "platform/error.h"
#include "platform/text.h"
#include "platform/textfile.h"
#include "progress/clsGestorProgreso.h"
#include "xmlfile/clsGestor_XML.h"

namespace orv {

// Runs three stages that share colInternet: handing over the entries, generating the file and
// printing the receipt. Each stage needs what the one before it left, so the first failure skips
// the rest and an incomplete set of entries does not reach the generator.
bool clsPresentacion::booObtenerInternet(orv::clsGestorProgreso& p_GestorProgreso,
                                         Bintor& p_ProcesadorImpresion,
                                         const CollectionPtr& p_colErrores) {
    salidas::Pasos paso("Obtener Internet");
    colInternet = newCollection();
    // The objects are added before the first stage, since the stages address their fields by
    // object name in this collection.
    for (const char* objeto : {"DECLARANTE", "DECLARANTE_AUX", "DECLARANTE_OT", "INTERNET"}) {
        paso([&] {
            if (!clsGestorObjetos) throwError(err::kObjectRequired);
            booAgregarObjeto(*clsGestorObjetos, objeto, colInternet);
        });
    }
    if (!booDatosInternet(p_GestorProgreso)) paso.Fallar();
    if (paso.booCorrecto() && !booGenerarFicheroInternet(p_colErrores)) paso.Fallar();
    if (paso.booCorrecto() && !booImprimirHojaInternet(p_ProcesadorImpresion, p_GestorProgreso))
        paso.Fallar();
    // The collection serves this one filing. There is no earlier return, so it is dropped after a
    // failed stage as well.
    colInternet.reset();
    return paso.booCorrecto();
}

// Hands over one entry per declaration, and one more for the presenter when there are several:
// three declarations make four calls of AddDeclaracion, a single one makes one. The presenter's
// entry and the declarations' share the INTERNET object, which is refilled before each is printed
// into a fresh collection.
bool clsPresentacion::booDatosInternet(orv::clsGestorProgreso& p_GestorProgreso) {
    salidas::Pasos paso("Datos Internet");
    const salidas::Registros internet(clsGestorObjetos, colInternet);
    const int32_t n = colDeclaraciones.count();
    int32_t lngPaso = 0;
    if (n > 0) paso([&] { lngPaso = salidas::lngPaso(n); });

    paso([&] { p_GestorProgreso.curProgreso(Currency{}); });
    ActualizarVentanaProgreso(p_GestorProgreso, "100", lngPaso, "", "");
    // A failed header already counts as the first failure: the declarations below still have their
    // values filled, but no entry is handed over.
    if (!booAsignarCabeceraInternet()) paso.Fallar();

    // The check is made at each use, so a missing processor throws inside the box of the step that
    // needs it.
    auto lustam = [&]() -> Lustam& {
        if (!clsProcesadorFicheros) throwError(err::kObjectRequired);
        return *clsProcesadorFicheros;
    };
    // Changes linea in place. The text in fallo is not passed on; the caller learns of a refused
    // field from the result alone.
    auto asignarCampo = [&](std::string& linea, const std::string& valor, const char* campo) {
        std::string fallo;
        return lustam().booAsignarCampo(linea, valor, campo, "", 0, fallo);
    };

    // The presenter's entry comes first, in a collective filing only.
    if (n > 1) {
        CollectionPtr valores = newCollection();
        CollectionPtr lineas = newCollection();
        if (!objPresentador) {
            // Thrown inside a box so that it is recorded as a failure of this step and the method
            // goes on to the declarations.
            paso([&] { throwError(err::kObjectRequired); });
        } else if (!booAsignarDatosInternet(true, objPresentador->colValores)) {
            paso.Fallar();
        }
        if (paso.booCorrecto()) {
            paso([&] { internet.imprimir("INTERNET", valores); });
            paso([&] { internet.imprimir("INTERNET", valores, true); });
            std::string origen;
            paso([&] {
                origen =
                    salidas::Registros(clsGestorObjetos, colOtros).texto("OTROS", "ORIGEN_FIC");
            });
            paso([&] {
                // A copy, so the presenter's stored record keeps its fields;
                // booObtenerFicheroDisquette starts from the same record and marks its own copy
                // "D". at(0) throws when there is no record, and then no entry is added.
                std::string linea = objPresentador->colRegistros.at(0);
                bool escrito = asignarCampo(linea, origen, "ORIGEN_FIC");
                // With &= the remaining fields are set even after one is refused, which && would
                // skip. The line is handed over either way, and the refusal fails the box through
                // the returned value.
                escrito &= asignarCampo(linea, strSelloDigital, "SELLO");
                escrito &= asignarCampo(linea, "I", "SOPORTE");
                lineas->add(linea);
                if (!clsGestorXML) throwError(err::kObjectRequired);
                clsGestorXML->AddDeclaracion(valores, lineas, false);
                return escrito;
            });
        }
    }

    for (clsDeclaracion& declaracion : colDeclaraciones) {
        // Its values are kept compacted again once they are handed over.
        const salidas::Recompactar recompactar(declaracion);
        CollectionPtr valores = newCollection();
        // Every declaration has its values filled, also after a failure.
        if (!declaracion.objDeclarante) {
            paso([&] { throwError(err::kObjectRequired); });
        } else if (!booAsignarDatosInternet(false, declaracion.objDeclarante->colValores)) {
            paso.Fallar();
        }
        // After the first failure no entry is handed over.
        if (paso.booCorrecto()) {
            paso([&] { internet.imprimir("INTERNET", valores); });
            CollectionPtr lineas = newCollection();
            // A copy that cannot be read ends the reading: the lines read so
            // far are handed over.
            paso([&] {
                textfile::LineReader copia;
                const std::string& fichero = declaracion.strFicheroDisco();
                // Several declarations may have their copies in one file, so only the part from
                // desde to hasta, this declaration's own, is read.
                if (!copia.open(fichero, declaracion.tramoDisco().desde,
                                declaracion.tramoDisco().hasta))
                    throwError(err::kFileNotFound, "No se puede leer el fichero '" + fichero + "'");
                std::string linea;
                bool correcto = true;
                // correcto is tested first, so no further line is read after a refused field. The
                // refused line itself has already been added.
                while (correcto && copia.next(linea)) {
                    if (text::trim(linea).empty()) continue;
                    // Only the declarant line changes: it is filed by Internet.
                    if (lustam().strObtenerCampo(linea, "TIPO_REG", "", 0) == "1")
                        correcto = asignarCampo(linea, "I", "SOPORTE");
                    lineas->add(linea);
                }
                // next also ends the loop on a read error, so failed tells a broken copy from one
                // read to its end.
                if (copia.failed())
                    throwError(err::kIo, "No se puede leer el fichero '" + fichero + "'");
                return correcto;
            });
            // A box of its own, so that a throw while reading does not skip the handover.
            paso([&] {
                if (!clsGestorXML) throwError(err::kObjectRequired);
                clsGestorXML->AddDeclaracion(valores, lineas, false);
            });
        }
        // Advances for a declaration that was not handed over too, so the bar still covers all n
        // steps.
        ActualizarVentanaProgreso(p_GestorProgreso, "101", lngPaso, "", "");
    }
    return paso.booCorrecto();
}

// Reads the filer's data into locals first and then writes them to the INTERNET object. A read
// that fails leaves 0 or an empty text, which is still assigned; the false result then keeps
// booDatosInternet from handing over any entry.
bool clsPresentacion::booAsignarCabeceraInternet() {
    salidas::Pasos paso("");
    const salidas::Registros internet(clsGestorObjetos, colInternet);
    // A collective filing is filed by the presenter, an individual one by
    // its declarant.
    const bool colectiva = colDeclaraciones.count() > 1;
    const char* objeto = colectiva ? "PRESENTADOR" : "DECLARANTE";
    // Without a first declaration each of the three reads fails in its own
    // box.
    const salidas::Registros filer(
        clsGestorObjetos, colectiva ? colValoresPresentador() : colValoresPrimerDeclarante());
    int32_t ejercicio = 0;
    std::string nif, nombre;
    paso([&] { ejercicio = filer.entero(objeto, "EJERCICIO"); });
    paso([&] { nif = filer.texto(objeto, colectiva ? "NIF_PRE" : "NIF_DECTE"); });
    paso([&] { nombre = filer.texto(objeto, "NOM"); });
    paso([&] {
        internet.asignar("INTERNET", "XML_IDENTIFICADOR",
                         colectiva ? "AURKEZLEA / PRESENTADOR" : "AITORTZAILEA / DECLARANTE");
    });
    paso([&] {
        internet.asignar("INTERNET", "DESCTIPODECL_INTER",
                         colectiva ? "Taldekakoa / Colectiva" : "Banakoa / Individual");
    });
    paso([&] { internet.asignar("INTERNET", "XML_EJERCICIO", ejercicio); });
    // The number and the name are each stored under two keys, here and in the _HOJA pair below, so
    // a change to one has to be made to both.
    paso([&] { internet.asignar("INTERNET", "XML_NIF", nif); });
    paso([&] { internet.asignar("INTERNET", "XML_NOM", nombre); });
    paso([&] { internet.asignar("INTERNET", "XML_NIF_HOJA", nif); });
    paso([&] { internet.asignar("INTERNET", "XML_NOM_HOJA", nombre); });
    return paso.booCorrecto();
}

}  // namespace orv
