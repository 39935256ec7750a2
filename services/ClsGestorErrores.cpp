#include "services/ClsGestorErrores.h"

#include <cstring>

#include "platform/error.h"
#include "platform/failure.h"
#include "platform/fs.h"
#include "platform/line_writer.h"
#include "platform/text.h"
#include "platform/ui.h"

namespace orv {

using namespace orv::literals;

namespace {

const char* const kRegistroError = "ERROR";
const char* const kCampoDescripcion = "DESCRIPCION_ERROR";

// Anything at the path that is not a regular file (a folder, a device, a
// pipe that would block the writer) is refused before it is opened.
void exigirFicheroNormal(const std::string& ruta) {
    if (fs::exists(ruta) && !fs::isRegularFile(ruta))
        throwError(err::kPathNotFound,
                   "El fichero de errores '" + ruta + "' no es un fichero normal");
}

// A line break inside a value would split its line of the error file and
// leave a line without number, reference or code: it becomes a blank. The
// text is `s` itself when it holds none, else a copy in `copia`.
std::string_view enUnaLinea(std::string_view s, std::string& copia) {
    if (!std::memchr(s.data(), '\r', s.size()) && !std::memchr(s.data(), '\n', s.size())) return s;
    copia.assign(s);
    for (char& c : copia)
        if (c == '\r' || c == '\n') c = ' ';
    return copia;
}

// A value of the entry as text: without a copy when it is a text.
std::string_view textoDe(const Variant& v, std::string& copia) {
    if (const std::string* s = v.stringIf()) return *s;
    copia = v.toString();
    return copia;
}

// The value of the entry under the key; a missing key fails as
// Collection::item does.
const Variant& valorDe(const Collection& entrada, std::string_view clave) {
    const Variant* v = entrada.find(clave);
    if (!v) throwError(err::kSubscript);
    return *v;
}

// The declaration number as text. One that is no number at all (an object,
// Null) becomes a text that is none either, so that the layout marks it.
std::string textoNumero(const Variant& v) {
    if (v.isObject() || v.isNull()) return "?";
    return v.toString();
}

}  // namespace

ClsGestorErrores::ClsGestorErrores() {
    // A manager without a layout manager fails at its first use.
    quietly([&] { lustam_ = std::make_shared<Lustam>(); });
}

ClsGestorErrores::~ClsGestorErrores() {
    if (fichero_.isOpen()) booCerrarFicheroErrores();
}

bool ClsGestorErrores::booInicializar(const std::string& p_strFichero) {
    return guard("Formato De Errores", [&] {
        ancho_ = 0;
        if (!lustam_) throwError(err::kObjectRequired);
        if (!lustam_->booCargarDefinicion(p_strFichero)) return false;
        // The entries are written at the end of the run: a layout that cannot
        // give their lines stops the run now instead of losing them then.
        try {
            int32_t ancho = lustam_->lngLongitudCampo(kRegistroError, "", kCampoDescripcion);
            std::string linea;
            const std::string_view prueba[] = {"0", "", "", "", "000", "", "-----", "", ""};
            lustam_->FormarRegistroEn(kRegistroError, prueba, true, linea);
            ancho_ = ancho;
        } catch (const RuntimeError& e) {
            throwError(e.number(), "El fichero de formato '" + p_strFichero +
                                       "' no sirve para el fichero de errores: " + e.description());
        }
        return true;
    });
}

bool ClsGestorErrores::booEliminarFicheroErrores() {
    return guard("Fichero de Errores", [&] {
        // Lines still held for the old file go with it.
        if (fichero_.isOpen()) fichero_.close();
        creado_ = false;
        exigirFicheroNormal(strFicheroErrores);
        if (!fs::removeFile(strFicheroErrores)) {
            // Without a file there, it is the folder that refused the
            // change: the file could not be created in it either.
            if (!fs::exists(strFicheroErrores))
                throwError(err::kPermissionDenied,
                           "No se puede crear el fichero de errores '" + strFicheroErrores +
                               "' en su carpeta");
            throwError(err::kPermissionDenied,
                       "No se puede borrar el fichero de errores '" + strFicheroErrores + "'");
        }
    });
}

bool ClsGestorErrores::booCrearFicheroErrores() {
    return guard("Fichero de Errores", [&] {
        if (fichero_.isOpen()) fichero_.close();
        if (strFicheroErrores.empty())
            throwError(err::kFileNotFound, "No se ha indicado el fichero de errores");
        if (!fichero_.open(strFicheroErrores, textfile::LineWriter::Mode::Create))
            throwError(err::kPermissionDenied,
                       "No se puede crear el fichero de errores '" + strFicheroErrores + "'");
        creado_ = true;
    });
}

void ClsGestorErrores::DescartarFicheroErrores() {
    if (!creado_ || !fichero_.isOpen()) return;
    creado_ = false;
    const std::string ruta = fichero_.path();
    fichero_.close();
    if (fs::isRegularFile(ruta)) fs::removeFile(ruta);
}

bool ClsGestorErrores::booCerrarFicheroErrores() {
    if (!fichero_.isOpen()) return true;
    const std::string ruta = fichero_.path();
    return guard("Grabar Error", [&] {
        if (!fichero_.close())
            throwError(err::kIo,
                       "No se han podido escribir todas las líneas del fichero de errores '"_a +
                           ruta + "'");
    });
}

template <class F>
bool ClsGestorErrores::booGrabar(F escribir) {
    if (!guard("Grabar Error", [&] {
            if (fichero_.isOpen() && fichero_.path() == strFicheroErrores) return;
            creado_ = false;
            // Another file named: what was written to the one before is told now.
            if (fichero_.isOpen() && !fichero_.close())
                throwError(err::kIo,
                           "No se han podido escribir todas las líneas del fichero de errores '"_a +
                               fichero_.path() + "'");
            if (strFicheroErrores.empty())
                throwError(err::kFileNotFound, "No se ha indicado el fichero de errores");
            exigirFicheroNormal(strFicheroErrores);
            if (!fichero_.open(strFicheroErrores))
                throwError(err::kPermissionDenied,
                           "No se puede abrir el fichero de errores '" + strFicheroErrores + "'");
        }))
        return false;
    return escribir();
}

bool ClsGestorErrores::booGrabarListaErrores(const CollectionPtr& p_Errores) {
    if (!guard("Grabar Error", [&] {
            if (!p_Errores) throwError(err::kObjectRequired);
        }))
        return false;
    return booGrabar([&] {
        for (const auto& item : *p_Errores) {
            // An item that is not an entry ends the list with its box.
            const Collection* entrada = nullptr;
            if (!guard("Escribir Fichero Errores",
                       [&] { entrada = item.value.pointer<Collection>(); }))
                return false;
            if (!booEscribirFicheroErrores(entrada)) return false;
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
    return booGrabar([&] { return booEscribirFicheroErrores(entrada.get()); });
}

bool ClsGestorErrores::booGrabarError(const CollectionPtr& p_Errores) {
    return booGrabar([&] { return booEscribirFicheroErrores(p_Errores.get()); });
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

bool ClsGestorErrores::booEscribirFicheroErrores(const Collection* entrada) {
    bool ok = true;
    std::vector<std::string_view>& trozos = trozos_;
    std::string correlativo, copias[4], unaLinea[4];
    std::string_view codigo, tipo, referencia, descripcion;
    if (!guard("Escribir Fichero Errores", [&] {
            if (!entrada) throwError(err::kObjectRequired);
            std::string numero = textoNumero(valorDe(*entrada, "CORRELATIVO"));
            correlativo.assign(enUnaLinea(numero, unaLinea[0]));
            codigo = enUnaLinea(textoDe(valorDe(*entrada, "CODIGO"), copias[0]), unaLinea[1]);
            tipo = enUnaLinea(textoDe(valorDe(*entrada, "TIPO"), copias[1]), unaLinea[2]);
            referencia =
                enUnaLinea(textoDe(valorDe(*entrada, "REFERENCIA"), copias[2]), unaLinea[3]);
            std::string_view texto = textoDe(valorDe(*entrada, "DESCRIPCION"), copias[3]);
            descripcion = enUnaLinea(texto, descripcionEnUnaLinea_);
            DescomponerDescripcion(descripcion, ok, trozos);
        }))
        return false;
    // An entry is never lost: an empty description still gives its line.
    if (trozos.empty()) trozos.emplace_back();
    for (std::string_view trozo : trozos) {
        if (!guard("Escribir Fichero Errores", [&] {
                if (!lustam_) throwError(err::kObjectRequired);
                // Every entry reaches the file: a value that does not fit its
                // field is cut (texts) or marked with '*' (numbers).
                const std::string_view valores[] = {correlativo, {},   referencia, {},   codigo,
                                                    {},          tipo, {},         trozo};
                lustam_->FormarRegistroEn(kRegistroError, valores, true, linea_);
            }))
            return false;
        if (!booEscribirLineaErrores(linea_)) return false;
        codigo = "000";
        tipo = "-----";
    }
    return ok;
}

void ClsGestorErrores::DescomponerDescripcion(std::string_view descripcion, bool& ok,
                                              std::vector<std::string_view>& trozos) {
    trozos.clear();
    std::size_t w = static_cast<std::size_t>(ancho_);
    ok =
        ancho_ > 0 || guard("Descomponer Descripción"_a, [&] {
            if (!lustam_) throwError(err::kObjectRequired);
            int32_t ancho = lustam_->lngLongitudCampo(kRegistroError, "", kCampoDescripcion);
            // A width below 1 would never make progress.
            if (ancho < 1)
                throwError(err::kInvalidCall, "La anchura del campo DESCRIPCION_ERROR es " +
                                                  std::to_string(ancho) + " y debe ser al menos 1");
            w = static_cast<std::size_t>(ancho);
        });
    if (!ok) {
        trozos.push_back(descripcion);
        return;
    }
    std::string_view resto = descripcion;
    while (!resto.empty()) {
        std::size_t largo;
        if (resto.size() <= w) {
            largo = resto.size();
        } else {
            // A word carries the blank in front of it; a piece is the run of
            // whole words that a blank at or before position w + 1 closes.
            std::size_t blanco = resto.substr(1, w).rfind(' ');
            largo = blanco == std::string_view::npos ? w : blanco + 1;
        }
        trozos.push_back(resto.substr(0, largo));
        resto.remove_prefix(largo);
    }
}

bool ClsGestorErrores::booEscribirLineaErrores(const std::string& linea) {
    return guard("Escritura De Fichero Errores", [&] {
        if (!fichero_.append(linea))
            throwError(err::kIo,
                       "No se puede escribir en el fichero de errores '" + fichero_.path() + "'");
    });
}

}  // namespace orv
