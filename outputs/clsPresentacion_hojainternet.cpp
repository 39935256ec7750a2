// The electronic-filing file written by the generator, and its receipt
// sheet, page "34706".
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>

#include "fields/ConversionTextos.h"
#include "fields/VersionPrograma.h"
#include "model/clsPresentacion.h"
#include "objects/clsgestorObjetos.h"
#include "outputs/Registros.h"
#include "outside/bintor/Bintor.h"
#include "platform/error.h"
#include "platform/fs.h"
#include "platform/text.h"
#include "progress/clsGestorProgreso.h"
#include "services/ClsGestorErrores.h"
#include "services/clsGestorMensajes.h"
#include "services/clsGestorParametros.h"
#include "xmlfile/clsGestor_XML.h"

namespace orv {

using namespace orv::literals;

namespace {

// The generator's reason for a refusal as the message of its error entry.
std::string strCodigoRechazo(const std::string& p_strCodigoError) {
    if (p_strCodigoError == "E1") return "105";  // too many declarations
    if (p_strCodigoError == "E2") return "106";  // file too large
    // Any other code, an empty one included, ends here. It is the same number
    // booGenerarFicheroInternet falls back on when the generator cannot be asked.
    return "107";
}

// "DD/MM/YYYY" of the file's last change, in local time.
std::string strFechaFichero(const std::string& p_strFichero) {
    std::error_code fallo;
    // The overload with an error code does not throw for a missing file, so the failure can be
    // raised below with the path in its text.
    const auto cambio = std::filesystem::last_write_time(fs::native(p_strFichero), fallo);
    if (fallo)
        throwError(err::kFileNotFound, "No se puede examinar el fichero '" + p_strFichero + "'");
    // The file clock may count from another epoch than the system clock, so the time is converted
    // before it becomes a time_t.
    const std::time_t segundos =
        std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(cambio));
    // localtime answers with a pointer to storage that a later call may overwrite, so its fields
    // are used at once. It is null when the time cannot be expressed.
    const std::tm* local = std::localtime(&segundos);
    if (!local) throwError(err::kInvalidCall);
    char fecha[48];
    // tm_mon counts from 0 and tm_year from 1900: 5 March 2003 is held as 5, 2 and 103 and printed
    // as "05/03/2003". The buffer has room even for three ints of full width, 36 characters with
    // the slashes and the ending null.
    std::snprintf(fecha, sizeof fecha, "%02d/%02d/%04d", local->tm_mday, local->tm_mon + 1,
                  local->tm_year + 1900);
    return fecha;
}

// The file's length with "." between thousands ("1.000.000").
std::string strTamanoFichero(const std::string& p_strFichero) {
    const int64_t tamano = fs::fileSize(p_strFichero);
    if (tamano < 0)
        throwError(err::kFileNotFound, "No se puede examinar el fichero '" + p_strFichero + "'");
    std::string cifras = std::to_string(tamano);
    // Goes from right to left, so an insertion does not move the positions still to come.
    // "1000000" gets a point at 4, then at 1, and i = -2 ends the loop. The index is signed
    // because it passes below zero, and i > 0 keeps "123456" from becoming ".123.456".
    for (auto i = static_cast<std::ptrdiff_t>(cifras.size()) - 3; i > 0; i -= 3)
        cifras.insert(static_cast<std::size_t>(i), 1, '.');
    return cifras;
}

}  // namespace

// Works on the entries that booDatosInternet has already handed to clsGestorXML, so it must run
// after it. Only the model, the year and an empty K_122 are passed here, taken from the first
// declaration for a collective filing too.
bool clsPresentacion::booGenerarFicheroInternet(const CollectionPtr& p_colErrores) {
    salidas::Pasos paso("Generar Fichero Internet");
    const int32_t n = colDeclaraciones.count();
    CollectionPtr datos = newCollection();
    paso([&] {
        const salidas::Registros declarante(clsGestorObjetos, colValoresPrimerDeclarante());
        const int32_t modelo = declarante.entero("DECLARANTE", "MODELO");
        const int32_t ejercicio = declarante.entero("DECLARANTE", "EJERCICIO");
        datos->add("", "K_122");
        datos->add(modelo, "K_101");
        datos->add(ejercicio, "K_102");
    });
    std::string fichero;
    paso([&] {
        if (!clsGestorParametros) throwError(err::kObjectRequired);
        fichero = text::trim(clsGestorParametros->strParametro("F_INTERNET"));
    });
    // Stays false when the call throws, so an exception and a plain refusal take the same path
    // below.
    bool generado = false;
    paso([&] {
        if (!clsGestorXML) throwError(err::kObjectRequired);
        generado = clsGestorXML->booGenerarFichero(fichero, datos, false);
    });
    // A refusal, or a failure of the call, is one serious entry of the run.
    if (!generado) {
        paso.Fallar();
        // Set beforehand so that the entry has a number even if the generator's own code cannot be
        // read.
        std::string codigo = "107";
        paso([&] {
            if (!clsGestorXML) throwError(err::kObjectRequired);
            codigo = strCodigoRechazo(clsGestorXML->strCodigoError);
        });
        // Stays empty when the message cannot be looked up; the entry is still added, without its
        // text.
        std::string descripcion;
        paso([&] {
            if (!clsGestorMensajes) throwError(err::kObjectRequired);
            descripcion = text::trim(clsGestorMensajes->strMensaje(codigo, "GRV", strIdioma));
        });
        paso([&] {
            if (!clsGestorErrores) throwError(err::kObjectRequired);
            clsGestorErrores->booActualizarColeccionErrores(n, codigo, "GRV", descripcion,
                                                            "----------", p_colErrores);
        });
    }
    return paso.booCorrecto();
}

// Needs the file already written, since its date and size are read from disk, and colInternet
// still holding the header values that booAsignarCabeceraInternet put there. booObtenerInternet
// keeps that order and drops the collection afterwards.
bool clsPresentacion::booImprimirHojaInternet(Bintor& p_clsProcesadorImpresion,
                                              orv::clsGestorProgreso& p_clsGestorProgreso) {
    salidas::Pasos paso("Imprimir Hoja Internet");
    const salidas::Registros internet(clsGestorObjetos, colInternet);
    const int32_t n = colDeclaraciones.count();

    std::string version;
    paso([&] {
        if (!clsGestorParametros) throwError(err::kObjectRequired);
        version = strVersionPrograma(*clsGestorParametros, "2002");
    });
    int32_t declarados = 0;
    paso([&] {
        // With two or more declarations the total is the presenter's; with one it is that
        // declaration's own. The test matches the one that chooses the filer in
        // booAsignarCabeceraInternet.
        declarados = n > 1 ? salidas::Registros(clsGestorObjetos, colValoresPresentador())
                                 .entero("PRESENTADOR", "TOT_DECDOS")
                           : salidas::Registros(clsGestorObjetos, colValoresPrimerDeclarante())
                                 .entero("DECLARANTE", "TOT_DECDOS");
    });
    paso([&] { internet.asignar("INTERNET", "XML_NUM005", n); });
    paso([&] { internet.asignar("INTERNET", "XML_NUM006", declarados); });

    // The sheet shows the parameter as the host wrote it; the file is
    // examined where it was written, at the trimmed path.
    std::string fichero, ajustado;
    paso([&] {
        if (!clsGestorParametros) throwError(err::kObjectRequired);
        fichero = clsGestorParametros->strParametro("F_INTERNET");
    });
    paso([&] {
        if (!clsGestorObjetos) throwError(err::kObjectRequired);
        ajustado = strAbreviarRuta(fichero,
                                   clsGestorObjetos->lngNumero("INTERNET", "XML_NOM_FIC_AJUSTADO"));
    });
    const std::string escrito = text::trim(fichero);
    paso([&] { internet.asignar("INTERNET", "XML_FIC_NOM", fichero); });
    paso([&] { internet.asignar("INTERNET", "XML_NOM_FIC_AJUSTADO", ajustado); });
    // The date and the size have a box each, so a file that cannot be examined fails the result
    // while the other fields are still filled and the sheet is still printed.
    paso([&] { internet.asignar("INTERNET", "XML_FIC_FECHA", strFechaFichero(escrito)); });
    paso([&] { internet.asignar("INTERNET", "XML_FIC_TAM", strTamanoFichero(escrito)); });
    paso([&] { internet.asignar("INTERNET", "VERSION", version); });

    CollectionPtr valores = newCollection();
    // Comes after all the assignments, because valores is what the page is printed from.
    paso([&] { internet.imprimir("INTERNET", valores); });
    // A cancelled run prints nothing, which is no failure; the document
    // opened at start-up is then not ended here.
    if (!p_clsGestorProgreso.booCancelado()) {
        if (!booImprimir(p_clsProcesadorImpresion, valores, "34706", "Modelo 347 - Hoja Internet"))
            paso.Fallar();
        // Runs even if the page above failed, so the document is ended in every run that was not
        // cancelled.
        paso([&] { return p_clsProcesadorImpresion.FinalizarDocumento(); });
    }
    return paso.booCorrecto();
}

}  // namespace orv
