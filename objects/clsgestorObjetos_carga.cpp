// Loading the data dictionary through the storage interface, and the
// box-number index.
//
// Every fault of a definition file names the file and its line (the rows
// come one a line, blank lines included, in file order); the load stops at
// the first fault except for a PARTIDA that is not a number, which leaves
// that property without a box number.
#include "objects/campos.h"
#include "objects/clsDefinicionObjeto.h"
#include "objects/clsgestorObjetos.h"
#include "platform/error.h"
#include "platform/failure.h"
#include "platform/text.h"
#include "platform/ui.h"

namespace orv {

using namespace orv::literals;
using namespace orv::kavrel;

namespace {

const std::string kCaptionCarga = "Cargar Gestor Objetos";

// Rows count from 1, so the index of the row is also its line: row 3 of a file gives the file name
// followed by ", línea 3".
std::string strLinea(const char* fichero, int32_t linea) {
    return std::string(fichero) + ", línea "_a + std::to_string(linea);
}

// Runs f; a failure's description is opened with `origen` (file and line).
template <class F>
auto enLinea(const std::string& origen, F&& f) {
    // The error is thrown again with its own number and only a longer text, so the guard around
    // the call still sees the original kind of failure. Exceptions that are not a RuntimeError
    // pass through without the file and line.
    try {
        return f();
    } catch (const RuntimeError& e) {
        throwError(e.number(), origen + ": " + e.description());
    }
}

// Gives row i, counted from 1, as a list with at least one field. Later positions are not checked
// here; they are read through strCampoFila.
CollectionPtr filaDe(const CollectionPtr& valores, int32_t i) {
    auto fila = valores->item(i).as<Collection>();
    if (!fila) throwError(err::kTypeMismatch, "la fila no es una lista de campos");
    if (fila->count() < 1) throwError(err::kSubscript, "la fila no tiene campos");
    return fila;
}

}  // namespace

bool clsgestorObjetos::booCargarGestorObjetos(iRecuperarDatos* p_InterfazAlmacenamiento) {
    return guard(kCaptionCarga, [&] {
        if (!p_InterfazAlmacenamiento)
            throwError(err::kObjectRequired, "No se ha dado la interfaz de almacenamiento");
        // The name lists are public and may have been replaced.
        if (!Objetos) throwError(err::kObjectRequired, "Falta la lista de objetos (Objetos)");
        if (!Campos) throwError(err::kObjectRequired, "Falta la lista de campos (Campos)");
        // Objects must be loaded first, because each property row is looked up in Objetos by its
        // object name. When the first step gives false, the second does not run.
        return booCargarObjetos(*p_InterfazAlmacenamiento) &&
               booCargarPropiedades(*p_InterfazAlmacenamiento);
    });
}

// Both loads read through here with the same origin and options; only the fields, the order and
// the receiving list differ. An error thrown by the storage ends as false, like a refusal by the
// storage itself.
bool clsgestorObjetos::booRecuperarFilas(iRecuperarDatos& p_almacen,
                                         const CollectionPtr& p_colCampos,
                                         const CollectionPtr& p_colOrden,
                                         const CollectionPtr& p_colValores) {
    return guard(kCaptionCarga, [&] {
        return p_almacen.booRecuperarDatos(p_colCampos, Campos_Origen, m_colOpciones, p_colOrden,
                                           p_colValores);
    });
}

// Asks for the first field alone and also sorts by it, so each row carries just an object name.
// Objects added before a faulty row stay in Objetos.
bool clsgestorObjetos::booCargarObjetos(iRecuperarDatos& p_almacen) {
    auto campos = newCollection();
    campos->add(Campos->item(1));
    auto valores = newCollection();
    if (!booRecuperarFilas(p_almacen, campos, campos, valores)) return false;

    for (int32_t i = 1; i <= valores->count(); ++i) {
        bool creado = guard("Crear Definicion Objeto", [&] {
            enLinea(strLinea(kFicheroObjetos, i), [&] {
                std::string nombre = strCampoFila(*filaDe(valores, i), 1);
                // The trim serves the test only: a name of blanks is refused, while any other name
                // is stored and used as key just as strCampoFila gave it.
                if (text::trim(nombre).empty())
                    throwError(err::kInvalidCall, "la línea no tiene nombre de objeto"_a);
                auto def = std::make_shared<clsDefinicionObjeto>();
                def->strNombre = nombre;
                if (!Objetos->tryAdd(Variant(def), nombre))
                    throwError(err::kKeyInUse, "el objeto '" + nombre + "' está repetido"_a);
            });
        });
        if (!creado) return false;
    }
    return true;
}

// Takes each row through three steps: find its object, hand the row to that definition, then index
// the box number. The property is therefore already in its definition when the number is read.
bool clsgestorObjetos::booCargarPropiedades(iRecuperarDatos& p_almacen) {
    auto valores = newCollection();
    if (!booRecuperarFilas(p_almacen, Campos, Campos_Orden, valores)) return false;

    for (int32_t i = 1; i <= valores->count(); ++i) {
        const std::string origen = strLinea(kFicheroPropiedades, i);
        // Declared outside the guard because the later steps of the same row still need both.
        CollectionPtr fila;
        clsDefinicionObjetoPtr def;
        bool encontrado = guard(kCaptionCarga, [&] {
            enLinea(origen, [&] {
                fila = filaDe(valores, i);
                std::string objeto = strCampoFila(*fila, kObjeto);
                const Variant* v = Objetos->find(objeto);
                if (!v)
                    throwError(err::kSubscript,
                               "el objeto '" + objeto + "' no está en "_a + kFicheroObjetos);
                def = v->as<clsDefinicionObjeto>();
                if (!def) throwError(err::kObjectRequired);
            });
        });
        if (!encontrado) return false;
        if (!def->booCargarPropiedad(fila, origen)) return false;

        // The last argument is the result after a failure. It is 0, which booAgregarIndice takes
        // as "no box number", so a bad number is reported and the loop goes on.
        int32_t partida = guard(
            "Partida",
            [&] {
                return enLinea(origen, [&] {
                    return lngCampoEntero(strCampoFila(*fila, kPartida), kPartida, true);
                });
            },
            0);
        bool indexado = guard(kCaptionCarga, [&] {
            return booAgregarIndice(partida, def->strNombre, strCampoFila(*fila, kCampo));
        });
        if (!indexado) return false;
    }
    return true;
}

bool clsgestorObjetos::booAgregarIndice(int32_t p_lngPartida, const std::string& p_strObjeto,
                                        const std::string& p_strPropiedad) {
    // Any number of properties may have 0; they never reach the index, so they cannot clash with
    // each other.
    if (p_lngPartida == 0) return true;
    CollectionPtr entrada;
    if (!quietly([&] {
            entrada = newCollection();
            entrada->add(Variant(p_strObjeto), "OBJETO");
            entrada->add(Variant(p_strPropiedad), "PROPIEDAD");
            entrada->add(Variant(p_lngPartida), "PARTIDA");
        }))
        return false;
    // Box number 27 is stored under "K_27". When a second property brings 27, the first entry
    // stays, the box is shown and the false returned here ends the load.
    if (m_colIndicePartidas->tryAdd(Variant(entrada), strClave(p_lngPartida))) return true;
    ui::show("Hay dos propiedades con el mismo número de partida '"_a +
                 std::to_string(p_lngPartida) + "'",
             "Agregar Indice", ui::Icon::Information);
    return false;
}

}  // namespace orv
