#include "xmlfile/clsGestor_XML.h"

#include <cerrno>

#include "outside/compresor/clsCompresor.h"
#include "outside/fichtmp/clsFicheroTmp.h"
#include "outside/resumenmd5/clsResumenMD5.h"
#include "platform/error.h"
#include "platform/failure.h"
#include "platform/fs.h"
#include "platform/run_folder.h"
#include "platform/text.h"
#include "platform/ui.h"
#include "xmlfile/envio.h"
#include "xmlfile/ficheros.h"

namespace orv {

using namespace orv::literals;
using zelbin::FicheroAnexo;
using zelbin::kFinLinea;
using zelbin::strEtiquetaFin;
using zelbin::strEtiquetaInicio;

clsGestor_XML::clsGestor_XML() {
    quietly([&] { strQKANET = fs::programFolder() + "/QKANET.TXT"; });
    // If this fails, strAcumulacion_ stays empty, and FicheroAnexo raises a failure for an empty
    // path; that is how the first AddDeclaracion comes to report it.
    quietly([&] {
        objAcumulacion_ = std::make_unique<clsFicheroTmp>();
        strAcumulacion_ = objAcumulacion_->strNombreFichero();
    });
}

// Releasing the accumulation file's object deletes the file.
clsGestor_XML::~clsGestor_XML() = default;

void clsGestor_XML::ponerReloj(Reloj p_Reloj) {
    reloj_ = std::move(p_Reloj);
}

std::tm clsGestor_XML::ahora() const {
    if (reloj_) return reloj_();
    const std::time_t t = std::time(nullptr);
    // std::localtime returns a pointer to shared storage, so the value is copied out at once; a
    // null result gives a zeroed time.
    const std::tm* local = std::localtime(&t);
    return local ? *local : std::tm{};
}

void clsGestor_XML::AddDeclaracion(const CollectionPtr& p_Datos, const CollectionPtr& p_colPDF,
                                   bool p_booPresentador) {
    const std::string caption = "Añadir declaración"_a;
    bool escrito = false;
    guard(caption, [&] {
        const size_t antes = colEntradas_.size();
        // With two entries already held, the next one is number 2 in a collective filing and 3
        // otherwise. booGenerarFichero numbers the REG elements by the same rule, so both must
        // change together.
        const size_t k = p_booPresentador ? antes : antes + 1;
        std::string bloque = strEtiquetaInicio("DECLAR", "NAME", std::to_string(k));
        bloque += kFinLinea;
        // EscribirSeccion may rewrite the name it is given, so it needs a variable and not a
        // literal.
        std::string cabecera = "RI";
        EscribirSeccion(cabecera, bloque, p_Datos, true);
        EscribirSeccion(strNomRegistroP, bloque, p_Datos, false);
        bloque += strEtiquetaFin("DECLAR");
        bloque += kFinLinea;
        // The file is opened only once the block is whole in memory, so a failure while forming a
        // section leaves no partial block in it.
        FicheroAnexo acumulacion(strAcumulacion_);
        acumulacion.EscribirLinea(bloque, false);
        escrito = acumulacion.booCerrar();
    });
    // The entry is kept all the same; the generation will refuse to go on.
    if (!escrito) booEntradaFallida_ = true;
    // Keeping the entry after a failed write also keeps the count right, so the numbers of later
    // entries do not shift.
    guard(caption, [&] { colEntradas_.push_back(p_colPDF); });
}

bool clsGestor_XML::booGenerarFichero(const std::string& p_strFichero,
                                      const CollectionPtr& p_colDatos, bool p_booPresentador) {
    bool correcto = false;
    const bool sinFallo = guard("Generar fichero"_a, [&] {
        const size_t n = colEntradas_.size();
        // A negative limit counts as 0; cast directly to size_t it would become a huge number and
        // admit any count.
        if (n > static_cast<size_t>(std::max<int32_t>(lngMaxDeclaraciones, 0))) {
            strCodigoError = "E1";
            fs::removeFile(strAcumulacion_);
            return;
        }
        // An entry that did not reach the accumulation file was reported when
        // it was added; without it the filing would be incomplete.
        if (booEntradaFallida_) return;

        // The inner file: exactly the bytes the digest covers.
        clsFicheroTmp objInterno;
        // objInterno owns the inner file and is declared at this level so that the file outlives
        // the call to booCrearFichero below.
        const std::string interno = zelbin::strNombreTemporal(objInterno, fs::tempFolder());
        // The presenter's entry is not counted as a declaration: three entries give 2 in a
        // collective filing. The test for n above 0 keeps the unsigned subtraction from wrapping
        // round.
        const size_t numero = p_booPresentador && n > 0 ? n - 1 : n;
        {
            // Each writing step has its own block and closes the file before the next step opens
            // it by name; otherwise buffered text could land out of order.
            std::string texto;
            std::string r0 = "R0";
            EscribirSeccion(r0, texto, p_colDatos, true);
            texto += strEtiquetaInicio("RD", "NUMERO", std::to_string(numero));
            texto += kFinLinea;
            FicheroAnexo f(interno);
            f.EscribirLinea(texto, false);
            if (!f.booCerrar()) return;
        }
        if (!zelbin::booConcatenarFicheros(interno, strAcumulacion_)) return;
        {
            FicheroAnexo f(interno);
            f.EscribirLinea(strEtiquetaFin("RD"));
            f.EscribirLinea(strEtiquetaInicio("DATOS"));
            for (size_t i = 0; i < n; ++i) {
                const size_t r = p_booPresentador ? i : i + 1;
                f.EscribirLinea(strEtiquetaInicio("REG", "NAME", std::to_string(r)));
                // An entry without a collection still gets its empty REG element. ORDEN starts
                // again at 1 in each entry.
                if (const CollectionPtr& lineas = colEntradas_[i]) {
                    int32_t j = 0;
                    for (const auto& linea : *lineas) {
                        f.EscribirLinea(strEtiquetaInicio("SUBREG", "ORDEN", std::to_string(++j)) +
                                        zelbin::strEscapar(linea.value.toString()) +
                                        strEtiquetaFin("SUBREG"));
                    }
                }
                f.EscribirLinea(strEtiquetaFin("REG"));
            }
            // The digest ends with this tag: no line end here.
            f.EscribirLinea(strEtiquetaFin("DATOS"), false);
            if (!f.booCerrar()) return;
        }
        correcto = booCrearFichero(interno, p_strFichero);
    });
    // Both are needed: an early return inside the block is no failure to guard, and only correcto
    // tells it from success.
    return sinFallo && correcto;
}

bool clsGestor_XML::booCrearFichero(const std::string& p_strInterno,
                                    const std::string& p_strFichero) {
    bool correcto = false;
    const bool sinFallo = guard("Crear fichero"_a, [&] {
        std::string resumen;
        {
            clsResumenMD5 md5;
            md5.booModo(true);
            if (!md5.booCalcularFichero(p_strInterno)) {
                ui::show("Error al generar el MD5"_a, "Generar fichero"_a, ui::Icon::Critical);
                return;
            }
            resumen = md5.strResumen();
        }

        clsFicheroTmp objEnvio;
        const std::string envio = zelbin::strNombreTemporal(objEnvio, fs::tempFolder());
        {
            std::string texto = strEtiquetaInicio("ENVIO");
            texto += kFinLinea;
            std::string rc = "RC";
            EscribirSeccion(rc, texto, nullptr, true, resumen);
            FicheroAnexo f(envio);
            f.EscribirLinea(texto, false);
            if (!f.booCerrar()) return;
        }
        if (!zelbin::booConcatenarFicheros(envio, p_strInterno)) return;
        {
            FicheroAnexo f(envio);
            f.EscribirLinea("");  // ends the line of the end tag of DATOS
            f.EscribirLinea(strEtiquetaFin("ENVIO"));
            if (!f.booCerrar()) return;
        }
        zelbin::CopiarFichero(envio, strQKANET);

        // The archive is made under a temporary name beside the filing file
        // and takes the filing name only when complete and within the limit.
        const std::string carpeta = zelbin::strCarpetaDe(p_strFichero);
        // Held while the working files are there; what killed runs left
        // goes first.
        fs::SharedFolder uso;
        uso.take(carpeta, zelbin::booNombreDeTrabajo);
        clsFicheroTmp objArchivo(carpeta);
        const std::string archivo = zelbin::strNombreTemporal(objArchivo, carpeta);
        clsCompresor compresor;
        compresor.varAgregarFichero(envio, std::string(zelbin::kEntradaArchivo));
        if (!compresor.booComprimir(archivo)) {
            ui::show("Error al comprimir fichero"_a, "Crear Fichero"_a);
            return;
        }
        correcto = booPublicarArchivo(archivo, objArchivo, p_strFichero);
    });
    return sinFallo && correcto;
}

bool clsGestor_XML::booPublicarArchivo(const std::string& p_strArchivo, clsFicheroTmp& p_Temporal,
                                       const std::string& p_strFichero) {
    const int64_t tamano = fs::fileSize(p_strArchivo);
    if (tamano < 0)
        throwError(err::kFileNotFound, err::describe(err::kFileNotFound) + ": " + p_strArchivo);
    // Too large: the archive goes with its temporary object; nothing of it
    // reaches the filing name.
    if (tamano > lngMaxTamano) {
        strCodigoError = "E2";
        return false;
    }
    // The system's reason: a folder at the filing name is not a permission.
    if (!p_Temporal.booMoverA(p_strFichero)) {
        const int e = errno;
        throwError(err::fromSystem(e), err::describeSystem(e) + ": " + p_strFichero);
    }
    return true;
}

}  // namespace orv
