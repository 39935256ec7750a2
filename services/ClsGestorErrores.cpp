#include "services/ClsGestorErrores.h"

#include "platform/error.h"
#include "platform/failure.h"
#include "platform/fs.h"
#include "platform/text.h"
#include "platform/textfile.h"
#include "platform/ui.h"

namespace orv {

using namespace orv::literals;

namespace {

const char* const kRegistroError = "ERROR";
const char* const kCampoDescripcion = "DESCRIPCION_ERROR";
const std::string kVacio;

// Anything at the path that is not a regular file (a folder, a device, a
// pipe that would block the writer) is refused before it is opened.
void exigirFicheroNormal(const std::string& ruta) {
    if (fs::exists(ruta) && !fs::isRegularFile(ruta))
        throwError(err::kPathNotFound,
                   "El fichero de errores '" + ruta + "' no es un fichero normal");
}

// A line break inside a value would split its line of the error file and
// leave a line without number, reference or code: it becomes a blank.
std::string enUnaLinea(std::string s) {
    for (char& c : s)
        if (c == '\r' || c == '\n') c = ' ';
    return s;
}

// The nine values of a line of the error file, in field order; the empty
// ones fall on the layout's separators.
CollectionPtr valoresLinea(const std::string& correlativo, const std::string& referencia,
                           const std::string& codigo, const std::string& tipo,
                           const std::string& trozo) {
    auto valores = newCollection();
    for (const std::string* v :
         {&correlativo, &kVacio, &referencia, &kVacio, &codigo, &kVacio, &tipo, &kVacio, &trozo})
        valores->add(*v);
    return valores;
}

// The declaration number as text. One that is no number at all (an object,
// Null) becomes a text that is none either, so that the layout marks it.
std::string textoNumero(const Variant& v) {
    if (v.isObject() || v.isNull()) return "?";
    return v.toString();
}

}  // namespace

// The error file, appended to line by line: each line is written (and the
// file closed) before the next is built, so a failure keeps every line before it.
class ClsGestorErrores::Fichero {
public:
    explicit Fichero(const std::string& ruta) : ruta_(ruta) {
        if (ruta.empty()) throwError(err::kFileNotFound, "No se ha indicado el fichero de errores");
        exigirFicheroNormal(ruta);
        if (!textfile::appendLines(ruta, {}))
            throwError(err::kPermissionDenied,
                       "No se puede abrir el fichero de errores '" + ruta + "'");
    }
    void escribir(const std::string& linea) {
        if (!textfile::appendLine(ruta_, linea))
            throwError(err::kIo, "No se puede escribir en el fichero de errores '" + ruta_ + "'");
    }

private:
    std::string ruta_;
};

ClsGestorErrores::ClsGestorErrores() {
    // A manager without a layout manager fails at its first use.
    quietly([&] { lustam_ = std::make_shared<Lustam>(); });
}

bool ClsGestorErrores::booInicializar(const std::string& p_strFichero) {
    return guard("Formato De Errores", [&] {
        if (!lustam_) throwError(err::kObjectRequired);
        if (!lustam_->booCargarDefinicion(p_strFichero)) return false;
        // The entries are written at the end of the run: a layout that cannot
        // give their lines stops the run now instead of losing them then.
        try {
            lustam_->lngLongitudCampo(kRegistroError, "", kCampoDescripcion);
            lustam_->strFormarRegistro(kRegistroError, valoresLinea("0", "", "000", "-----", ""));
        } catch (const RuntimeError& e) {
            throwError(e.number(), "El fichero de formato '" + p_strFichero +
                                       "' no sirve para el fichero de errores: " + e.description());
        }
        return true;
    });
}

bool ClsGestorErrores::booEliminarFicheroErrores() {
    return guard("Fichero de Errores", [&] {
        exigirFicheroNormal(strFicheroErrores);
        if (!fs::removeFile(strFicheroErrores))
            throwError(err::kPermissionDenied,
                       "No se puede borrar el fichero de errores '" + strFicheroErrores + "'");
    });
}

template <class F>
bool ClsGestorErrores::booGrabar(F escribir) {
    std::unique_ptr<Fichero> fichero;
    if (!guard("Grabar Error", [&] { fichero = std::make_unique<Fichero>(strFicheroErrores); }))
        return false;
    return escribir(*fichero);
}

bool ClsGestorErrores::booGrabarListaErrores(const CollectionPtr& p_Errores) {
    if (!guard("Grabar Error", [&] {
            if (!p_Errores) throwError(err::kObjectRequired);
        }))
        return false;
    return booGrabar([&](Fichero& f) {
        for (const auto& item : *p_Errores) {
            // An item that is not an entry ends the list with its box.
            CollectionPtr entrada;
            if (!guard("Escribir Fichero Errores", [&] { entrada = item.value.as<Collection>(); }))
                return false;
            if (!booEscribirFicheroErrores(f, entrada)) return false;
        }
        return true;
    });
}

bool ClsGestorErrores::booGrabarErrorEjGrave(const std::string& p_strDescripcion,
                                             const std::string& p_strRef) {
    auto entrada = newCollection();
    entrada->add(int16_t{0}, "CORRELATIVO");
    entrada->add(strCodigoErroresEjecucion, "CODIGO");
    entrada->add("GRAVE", "TIPO");
    entrada->add(p_strDescripcion, "DESCRIPCION");
    entrada->add(p_strRef, "REFERENCIA");
    return booGrabar([&](Fichero& f) { return booEscribirFicheroErrores(f, entrada); });
}

bool ClsGestorErrores::booGrabarError(const CollectionPtr& p_Errores) {
    return booGrabar([&](Fichero& f) { return booEscribirFicheroErrores(f, p_Errores); });
}

bool ClsGestorErrores::booActualizarColeccionErrores(int16_t p_intNumeroDeclaracion,
                                                     const std::string& p_strCodigo,
                                                     const std::string& p_strTipo,
                                                     const std::string& p_strDescripcion,
                                                     const std::string& p_strReferencia,
                                                     const CollectionPtr& p_colErrores) {
    return booAgregarEntrada(p_intNumeroDeclaracion, p_strCodigo, p_strTipo, p_strDescripcion,
                             p_strReferencia, p_colErrores);
}

bool ClsGestorErrores::booActualizarColeccionErrores(int32_t p_lngNumeroDeclaracion,
                                                     const std::string& p_strCodigo,
                                                     const std::string& p_strTipo,
                                                     const std::string& p_strDescripcion,
                                                     const std::string& p_strReferencia,
                                                     const CollectionPtr& p_colErrores) {
    // Stored as the 16-bit number of the other form whenever it fits.
    Variant numero = p_lngNumeroDeclaracion;
    if (p_lngNumeroDeclaracion >= INT16_MIN && p_lngNumeroDeclaracion <= INT16_MAX)
        numero = static_cast<int16_t>(p_lngNumeroDeclaracion);
    return booAgregarEntrada(numero, p_strCodigo, p_strTipo, p_strDescripcion, p_strReferencia,
                             p_colErrores);
}

bool ClsGestorErrores::booAgregarEntrada(const Variant& p_varNumeroDeclaracion,
                                         const std::string& p_strCodigo,
                                         const std::string& p_strTipo,
                                         const std::string& p_strDescripcion,
                                         const std::string& p_strReferencia,
                                         const CollectionPtr& p_colErrores) {
    return guard("Actualizar Coleccion de Errores", [&] {
        if (!p_colErrores) throwError(err::kObjectRequired);
        auto entrada = newCollection();
        entrada->add(p_varNumeroDeclaracion, "CORRELATIVO");
        entrada->add(p_strCodigo, "CODIGO");
        entrada->add(p_strTipo, "TIPO");
        entrada->add(p_strDescripcion, "DESCRIPCION");
        entrada->add(p_strReferencia, "REFERENCIA");
        p_colErrores->add(entrada);
    });
}

bool ClsGestorErrores::booEscribirFicheroErrores(Fichero& fichero, const CollectionPtr& entrada) {
    bool ok = true;
    std::vector<std::string> trozos;
    std::string correlativo, codigo, tipo, referencia;
    if (!guard("Escribir Fichero Errores", [&] {
            if (!entrada) throwError(err::kObjectRequired);
            correlativo = enUnaLinea(textoNumero(entrada->item("CORRELATIVO")));
            codigo = enUnaLinea(entrada->item("CODIGO").toString());
            tipo = enUnaLinea(entrada->item("TIPO").toString());
            referencia = enUnaLinea(entrada->item("REFERENCIA").toString());
            trozos =
                DescomponerDescripcion(enUnaLinea(entrada->item("DESCRIPCION").toString()), ok);
        }))
        return false;
    // An entry is never lost: an empty description still gives its line.
    if (trozos.empty()) trozos.emplace_back();
    for (const auto& trozo : trozos) {
        std::string linea;
        if (!guard("Escribir Fichero Errores", [&] {
                if (!lustam_) throwError(err::kObjectRequired);
                // Every entry reaches the file: a value that does not fit its
                // field is cut (texts) or marked with '*' (numbers).
                linea = lustam_->strFormarRegistro(
                    kRegistroError, valoresLinea(correlativo, referencia, codigo, tipo, trozo),
                    true);
            }))
            return false;
        if (!booEscribirLineaErrores(fichero, linea)) return false;
        codigo = "000";
        tipo = "-----";
    }
    return ok;
}

std::vector<std::string> ClsGestorErrores::DescomponerDescripcion(const std::string& descripcion,
                                                                  bool& ok) {
    std::size_t w = 0;
    ok = guard("Descomponer Descripción"_a, [&] {
        if (!lustam_) throwError(err::kObjectRequired);
        int32_t ancho = lustam_->lngLongitudCampo(kRegistroError, "", kCampoDescripcion);
        // A width below 1 would never make progress.
        if (ancho < 1)
            throwError(err::kInvalidCall, "La anchura del campo DESCRIPCION_ERROR es " +
                                              std::to_string(ancho) + " y debe ser al menos 1");
        w = static_cast<std::size_t>(ancho);
    });
    if (!ok) return {descripcion};

    std::vector<std::string> trozos;
    std::string resto = descripcion;
    while (!resto.empty()) {
        std::string trozo;
        if (resto.size() <= w) {
            trozo = resto;
        } else {
            // A word carries the blank in front of it; a piece is the run of
            // whole words that a blank at or before position w + 1 closes.
            std::string palabra;
            for (std::size_t p = 0; p <= w; ++p) {
                if (resto[p] == ' ') {
                    trozo += palabra;
                    palabra.clear();
                }
                palabra += resto[p];
            }
            if (trozo.empty()) trozo = resto.substr(0, w);
        }
        resto.erase(0, trozo.size());
        trozos.push_back(std::move(trozo));
    }
    return trozos;
}

bool ClsGestorErrores::booEscribirLineaErrores(Fichero& fichero, const std::string& linea) {
    return guard("Escritura De Fichero Errores", [&] { fichero.escribir(linea); });
}

}  // namespace orv
