// The form-object manager: value records, typed reads and writes, and the
// questions about one value.
#include "objects/campos.h"
#include "objects/clsDefinicionObjeto.h"
#include "objects/clsgestorObjetos.h"
#include "objects/tipos.h"
#include "platform/error.h"
#include "platform/failure.h"
#include "platform/text.h"
#include "platform/ui.h"

namespace orv {

using namespace orv::literals;
using namespace orv::kavrel;

namespace {

// The value read into a typed variable; throws when it does not convert.
template <class T>
bool leerTipado(T& destino, const Variant& v, T (Variant::*como)() const) {
    // The conversion runs before the assignment, so a value that does not convert leaves destino
    // as it was. The fixed true lets the guards around it tell success from failure.
    destino = (v.*como)();
    return true;
}

// The property when the object defines it and a value of the type passes
// its check without a box; otherwise nullptr, and the read takes the way
// of booComprobarTipo with its boxes.
const PropiedadDefinida* propiedadLeible(const clsDefinicionObjeto* def,
                                         const std::string& p_strPropiedad, VarType p_tipo) {
    // A property with no known memory type accepts every p_tipo. One declared as Long and asked
    // for as String gives nullptr, which sends the caller to booComprobarTipo and its message.
    const PropiedadDefinida* p = def ? def->propiedad(p_strPropiedad) : nullptr;
    return p && (!p->variante || *p->variante == p_tipo) ? p : nullptr;
}

// The record's value of a property that the object defines, found by the
// property's prepared key (the record's keys are its names); a record that
// lacks it fails as valorDelRegistro does, naming the property as asked.
const Variant& valorLeido(const CollectionPtr& p_Objeto, const std::string& p_strObjeto,
                          const std::string& p_strPropiedad, const PropiedadDefinida& p) {
    // A null record skips the search and fails in valorDelRegistro like a missing property. The
    // reference returned points into the record, so use it before the record changes.
    if (p_Objeto)
        if (const Variant* v = p_Objeto->find(p.clave)) return *v;
    return valorDelRegistro(p_Objeto, p_strObjeto, p_strPropiedad);
}

// The value read when there is a property, else by its name.
const Variant& valorDe(const CollectionPtr& p_Objeto, const std::string& p_strObjeto,
                       const std::string& p_strPropiedad, const PropiedadDefinida* p) {
    // p can be null even after an accepted type check, since booComprobarTipo lets through a
    // property whose type text is unknown; the name is then the only way to the value.
    return p ? valorLeido(p_Objeto, p_strObjeto, p_strPropiedad, *p)
             : valorDelRegistro(p_Objeto, p_strObjeto, p_strPropiedad);
}

const std::string kRecuperar = "Recuperar Valor";
const std::string kComprobarVacio = "Comprobar campo vacío"_a;

// booVacio of a property the object defines with a known memory type: the
// value is read once, through the property's key. A value that cannot be
// read (its box is shown) keeps the empty value and so is empty.
bool vacioLeido(const PropiedadDefinida& p, const std::string& p_strObjeto,
                const std::string& p_strPropiedad, const CollectionPtr& p_Objeto) {
    // The return type is written out because a plain lambda would return a copy of the Variant. It
    // is called inside each guard below, so a failed read is caught there and not by the caller.
    auto valor = [&]() -> const Variant& {
        return valorLeido(p_Objeto, p_strObjeto, p_strPropiedad, p);
    };
    // Callers must have checked that variante holds a type, as it is dereferenced here without a
    // test.
    switch (*p.variante) {
    case VarType::Currency: {
        Currency c;
        guard(kRecuperar, [&] { c = valor().toCurrency(); });
        return c.isZero();
    }
    case VarType::Long: {
        int32_t n = 0;
        guard(kRecuperar, [&] { n = valor().toInt32(); });
        return n == 0;
    }
    // Starts as true and changes only once the text has been read, so a failed read counts as
    // empty. Text made only of blanks is empty too. The view over the temporary from toString is
    // used within the same expression, before that temporary ends.
    case VarType::String: {
        bool vacio = true;
        guard(kRecuperar, [&] {
            const Variant& v = valor();
            const std::string* s = v.stringIf();
            vacio = s ? text::trimView(*s).empty() : text::trimView(v.toString()).empty();
        });
        return vacio;
    }
    default:  // Boolean: never empty
        return false;
    }
}

}  // namespace

// Finds a definition without a message, trying a few remembered lookups before the search by name.
// A remembered pointer is returned only after the list is seen to hold that same object under the
// same key at the same position, so replacing Objetos or changing its entries cannot bring back an
// old definition.
clsDefinicionObjeto* clsgestorObjetos::definicionLeida(const std::string& p_strObjeto) const {
    const Collection* objetos = Objetos.get();
    if (!objetos) return nullptr;
    for (const UltimaDefinicion& u : ultimasDefiniciones_) {
        // The position must be tested against the current count before an iterator is built on it,
        // as the list may have shrunk since it was remembered.
        if (u.objetos != objetos || u.indice >= static_cast<std::size_t>(objetos->count()) ||
            u.nombre != p_strObjeto)
            continue;
        const Collection::Entry& e =
            *Collection::Iterator<const Collection, const Collection::Entry>(objetos, u.indice);
        bool vigente = false;
        // Only addresses and keys are compared, so the remembered definition is not touched before
        // it is known to be in the list. If the comparison throws, vigente stays false and the
        // search goes on.
        quietly([&] { vigente = e.value.pointer<Object>() == u.definicion && e.key == u.clave; });
        if (vigente) return u.definicion;
    }
    // A name that is not found is not remembered, so an object added later is found at the next
    // call.
    clsDefinicionObjeto* def = quietlyFind(p_strObjeto);
    if (def)
        quietly([&] {
            // positionOf and keyAt count from 1 while the iterator counts from 0, so position 3 is
            // kept as index 2. The name as asked and the key as stored are both kept: the first is
            // compared with later requests, the second with the entry in the list.
            const int32_t posicion = objetos->positionOf(p_strObjeto);
            UltimaDefinicion nueva{objetos, p_strObjeto, static_cast<std::size_t>(posicion - 1),
                                   objetos->keyAt(posicion), def};
            // The new record is complete before a slot is overwritten, so a failure while building
            // it leaves the remembered ones intact. Slots are filled in turn, and after the last
            // one the oldest is replaced.
            ultimasDefiniciones_[siguienteDefinicion_] = std::move(nueva);
            siguienteDefinicion_ = (siguienteDefinicion_ + 1) % std::size(ultimasDefiniciones_);
        });
    return def;
}

// Gives nullptr both for an object not defined and for a table that cannot be obtained. The table
// belongs to the definition, so the pointer is good only as long as the definition is.
const std::vector<PropiedadDefinida>* clsgestorObjetos::tablaLeida(
    const std::string& p_strObjeto) const {
    const std::vector<PropiedadDefinida>* t = nullptr;
    if (const clsDefinicionObjeto* def = definicionLeida(p_strObjeto))
        quietly([&] { t = &def->tabla(); });
    return t;
}

// True means that a variable of p_tipo may be used with the property. The quiet lookup goes first,
// and buscarDefinicion with its message is used only when that finds nothing.
bool clsgestorObjetos::booComprobarTipo(const std::string& p_strTitulo,
                                        const std::string& p_strAccion,
                                        const std::string& p_strObjeto,
                                        const std::string& p_strPropiedad, VarType p_tipo) const {
    clsDefinicionObjeto* def = definicionLeida(p_strObjeto);
    if (!def) def = buscarDefinicion(p_strTitulo, p_strObjeto);
    const PropiedadDefinida* p = def ? def->propiedad(p_strPropiedad) : nullptr;
    std::string tipo;
    if (p) {
        // No known memory type means there is nothing to compare, so every variable is accepted.
        // Otherwise the types must be equal: Long against Currency is refused even though the
        // value might convert.
        if (!p->variante || *p->variante == p_tipo) return true;
        tipo = p->tipoMemoria;
    } else {
        // Without a definition the memory type cannot be asked: a second
        // box. A property it does not define gives its getter's box and an
        // empty type, which accepts every value.
        if (!guard(p_strTitulo, [&] {
                if (!def) throwError(err::kObjectRequired);
                tipo = def->strTipoMemoria(p_strPropiedad);
            }))
            return false;
        // Reached when the object exists but the property was not found in it; the type text from
        // the getter then decides, and one that names no known type accepts everything.
        if (!tipoVariante(tipo) || *tipoVariante(tipo) == p_tipo) return true;
    }
    ui::show("Intenta " + p_strAccion + " la propiedad '" + p_strPropiedad + "' " + "del objeto '" +
                 p_strObjeto + "' " + "una variable que no es del tipo '" + tipo + "'",
             p_strTitulo, ui::Icon::Information);
    return false;
}

// The type that p_valor has on entry chooses the conversion, so the caller must give it a value of
// the wanted type first, as booCopiarObjeto does with valorVacio.
bool clsgestorObjetos::RecuperarValor(const std::string& p_strObjeto,
                                      const std::string& p_strPropiedad, Variant& p_valor,
                                      const CollectionPtr& p_Objeto) {
    const PropiedadDefinida* p =
        propiedadLeible(definicionLeida(p_strObjeto), p_strPropiedad, p_valor.type());
    if (!p &&
        !booComprobarTipo(kRecuperar, "recuperar", p_strObjeto, p_strPropiedad, p_valor.type()))
        return false;
    return guard(kRecuperar, [&] {
        // Converted into a separate Variant first, so that a failed read or conversion leaves the
        // caller's value and its type unchanged.
        Variant copia =
            convertir(valorDe(p_Objeto, p_strObjeto, p_strPropiedad, p), p_valor.type());
        p_valor = std::move(copia);
        return true;
    });
}

// Each use defines one typed overload. It follows the same steps as the Variant read, but the type
// to check is fixed by the overload and leerTipado does the conversion, so v keeps its old value
// on failure.
#define KAVREL_RECUPERAR(Tipo, TipoVariante, Como)                                                 \
    bool clsgestorObjetos::RecuperarValor(const std::string& o, const std::string& p, Tipo& v,     \
                                          const CollectionPtr& r) {                                \
        const PropiedadDefinida* def =                                                             \
            propiedadLeible(definicionLeida(o), p, VarType::TipoVariante);                         \
        if (!def && !booComprobarTipo(kRecuperar, "recuperar", o, p, VarType::TipoVariante))       \
            return false;                                                                          \
        return guard(kRecuperar, [&] {                                                             \
            return leerTipado<Tipo>(v, valorDe(r, o, p, def), &Variant::Como);                     \
        });                                                                                        \
    }

KAVREL_RECUPERAR(Currency, Currency, toCurrency)
KAVREL_RECUPERAR(int32_t, Long, toInt32)
KAVREL_RECUPERAR(bool, Boolean, toBool)
#undef KAVREL_RECUPERAR

bool clsgestorObjetos::RecuperarValor(const std::string& o, const std::string& p, std::string& v,
                                      const CollectionPtr& r) {
    // Text has its own overload so that a value already held as a string is assigned straight from
    // the record, without building another string through toString.
    const PropiedadDefinida* def = propiedadLeible(definicionLeida(o), p, VarType::String);
    if (!def && !booComprobarTipo(kRecuperar, "recuperar", o, p, VarType::String)) return false;
    return guard(kRecuperar, [&] {
        const Variant& valor = valorDe(r, o, p, def);
        if (const std::string* s = valor.stringIf())
            v = *s;
        else
            v = valor.toString();
        return true;
    });
}

bool clsgestorObjetos::AsignarValor(const std::string& p_strObjeto,
                                    const std::string& p_strPropiedad, const Variant& p_valor,
                                    const CollectionPtr& p_Objeto) {
    const std::string kCaption = "Asignar Valor";
    // Writes always take the full check, so a variable of the wrong type is reported before the
    // record is touched.
    if (!booComprobarTipo(kCaption, "asignar a", p_strObjeto, p_strPropiedad, p_valor.type()))
        return false;
    return guard(kCaption, [&] {
        // When replaceAtEnd finds no such property, valorDelRegistro is called only for the error
        // it throws, which names the object and the property; its result is not used.
        if (!p_Objeto) throwError(err::kObjectRequired);
        // A write adds no property: the record must hold it already.
        if (!p_Objeto->replaceAtEnd(p_strPropiedad, p_valor))
            valorDelRegistro(p_Objeto, p_strObjeto, p_strPropiedad);
        return true;
    });
}

// An object without a definition gives false after the message of buscarDefinicion, and p_Objeto
// is left alone.
bool clsgestorObjetos::booCrearObjeto(const std::string& p_strObjeto,
                                      const CollectionPtr& p_Objeto) {
    clsDefinicionObjeto* def = definicionLeida(p_strObjeto);
    if (!def) def = buscarDefinicion("Crear Objeto", p_strObjeto);
    return def && def->booCrearObjeto(p_Objeto);
}

bool clsgestorObjetos::booVacio(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                                const CollectionPtr& p_Objeto) {
    const clsDefinicionObjeto* def = definicionLeida(p_strObjeto);
    const PropiedadDefinida* p = def ? def->propiedad(p_strPropiedad) : nullptr;
    // With a known memory type the definition is already at hand and the value is read directly.
    // All other cases go on to the slower way below, which asks for the type by name and gives the
    // messages.
    if (p && p->variante)
        return guard(kComprobarVacio,
                     [&] { return vacioLeido(*p, p_strObjeto, p_strPropiedad, p_Objeto); });
    // An object or property not defined, or a memory type unknown: their
    // boxes, as the getters and the typed read give them.
    return guard(kComprobarVacio, [&] {
        std::string tipo = strTipoMemoria(p_strObjeto, p_strPropiedad);
        // A value that cannot be read keeps the empty value and so is empty.
        if (tipo == kCUR) {
            Currency c;
            // The result is ignored on purpose of the rule above: RecuperarValor leaves c at zero
            // when it fails, and zero is what empty means for an amount.
            RecuperarValor(p_strObjeto, p_strPropiedad, c, p_Objeto);
            return c.isZero();
        }
        if (tipo == kLNG) {
            int32_t n = 0;
            RecuperarValor(p_strObjeto, p_strPropiedad, n, p_Objeto);
            return n == 0;
        }
        // False is a value like true, so a Boolean has no empty state and its record is not even
        // read.
        if (tipo == kBOO) return false;
        if (tipo == kSTR) {
            std::string s;
            RecuperarValor(p_strObjeto, p_strPropiedad, s, p_Objeto);
            return text::trim(s).empty();
        }
        // A type that fits none of the above is reported and counts as not empty, so
        // booErrorDatoObligatorio does not take such a property for a missing one.
        ui::show("La propiedad '" + p_strPropiedad + "' del objeto '" + p_strObjeto +
                     "' tiene un tipo desconocido '" + tipo + "'",
                 "Gestor de Objetos", ui::Icon::Information);
        return false;
    });
}

// The counter comes from the definition, so the record plays no part. A counter of 0 means the
// property has none: the result is false and p_strKey stays as it was. A counter of 12 gives
// "K_12".
bool clsgestorObjetos::booContador(const std::string& p_strObjeto,
                                   const std::string& p_strPropiedad, const CollectionPtr&,
                                   std::string& p_strKey) {
    return guard("Campo con contador", [&] {
        int32_t n = lngContador(p_strObjeto, p_strPropiedad);
        if (n == 0) return false;
        p_strKey = strClave(n);
        return true;
    });
}

// An object not defined gives an empty text and not an empty Variant, so the caller receives a
// string in that case.
Variant clsgestorObjetos::varValorDefecto(const std::string& p_strObjeto,
                                          const std::string& p_strPropiedad) {
    auto def = buscarDefinicion("Valor Por defecto de una Propiedad", p_strObjeto);
    return def ? def->varValorDefecto(p_strPropiedad) : Variant(std::string());
}

// True means an error: the property is mandatory and its value is empty.
bool clsgestorObjetos::booErrorDatoObligatorio(const std::string& p_strObjeto,
                                               const std::string& p_strPropiedad,
                                               const CollectionPtr& p_Objeto) {
    const clsDefinicionObjeto* def = definicionLeida(p_strObjeto);
    if (const PropiedadDefinida* p = def ? def->propiedad(p_strPropiedad) : nullptr) {
        // Settled before the value is read, so an optional property missing from the record causes
        // no message.
        if (!p->obligatorio) return false;
        if (p->variante)
            return guard(kComprobarVacio,
                         [&] { return vacioLeido(*p, p_strObjeto, p_strPropiedad, p_Objeto); });
    }
    // Reached when the property is not found or has no known memory type. The order of the two
    // tests matters here as well: booVacio, which may show messages, runs only for a mandatory
    // property.
    return guard(kComprobarVacio, [&] {
        return definicion(p_strObjeto)->booObligatorio(p_strPropiedad) &&
               booVacio(p_strObjeto, p_strPropiedad, p_Objeto);
    });
}

// The result is delivered in p_Lista, one entry for each property with its name, description and
// value; the Variant returned is empty on every path.
Variant clsgestorObjetos::ListaValores(const std::string& p_strObjeto,
                                       const CollectionPtr& p_Valores, const CollectionPtr& p_Lista,
                                       const std::string& p_strIdioma) {
    const std::string kCaption = "Lista Valores";
    clsDefinicionObjeto* def = nullptr;
    if (!guard(kCaption, [&] {
            def = definicion(p_strObjeto);
            if (!p_Lista) throwError(err::kObjectRequired);
            // Emptied only after the definition has been looked up, so that the entries of an
            // earlier call do not mix with the new ones.
            p_Lista->clear();
        }))
        return Variant();
    // strPropiedad takes a 16-bit position, so the loop stops at 32767 and the cast below cannot
    // overflow.
    for (int32_t i = 1; i <= def->Propiedades->count() && i <= INT16_MAX; ++i) {
        // Each property has its own guard and its result is not used: a failure, for instance in
        // the description, drops that entry and the loop goes on with the next.
        guard(kCaption, [&] {
            std::string nombre = text::trim(def->strPropiedad(int16_t(i)));
            std::string valor;
            // This inner guard covers the value alone. A value that cannot be read leaves valor as
            // "", and the property still gets its entry.
            guard(kCaption, [&] {
                valor = text::trim(valorDelRegistro(p_Valores, p_strObjeto, nombre).toString());
            });
            auto entrada = newCollection();
            entrada->add(Variant(nombre), "PROPIEDAD");
            entrada->add(Variant(def->strDescripcion(nombre, p_strIdioma)), "DESCRIPCION");
            entrada->add(Variant(valor), "VALOR");
            p_Lista->add(Variant(entrada));
        });
    }
    return Variant();
}

// Rebuilds the destination with the defaults of the definition and then carries over each value
// through the typed read and write, so the destination gets only properties that the definition
// lists.
bool clsgestorObjetos::booCopiarObjeto(const std::string& p_strObjeto,
                                       const CollectionPtr& p_ObjOrigen,
                                       const CollectionPtr& p_objDestino) {
    const std::string kCaption = "Copiar Objeto";
    // A record copied onto itself is already its copy; emptying the
    // destination first would lose its values.
    const bool mismo = p_ObjOrigen && p_ObjOrigen == p_objDestino;
    bool fallo = !guard(kCaption, [&] {
        // The destination is emptied before the definition is looked up, so an object not defined
        // leaves it empty, unless it is the source itself.
        if (!p_ObjOrigen || !p_objDestino) throwError(err::kObjectRequired);
        if (!mismo) p_objDestino->clear();
    });
    if (fallo) return false;

    auto def = buscarDefinicion(kCaption, p_strObjeto);
    if (!def) {
        ui::show("No se encuentra el objeto '" + p_strObjeto + "' en la lista de objetos.",
                 kTituloAplicacion, ui::Icon::None);
        return false;
    }
    // Comes after the lookup so that even a copy onto itself gives false when the object is not
    // defined.
    if (mismo) return true;
    // Needed before the loop: AsignarValor only replaces properties that the record already holds,
    // and the record was emptied above.
    def->booCrearObjeto(p_objDestino);

    auto nombres = newCollection();
    def->ObtenerListaPropiedades(nombres);
    for (int32_t i = 1; !fallo && i <= nombres->count(); ++i) {
        // Only an error that reaches this guard sets fallo and ends the loop. The return for a
        // type that cannot be handled counts as success, so that property is skipped and the next
        // one is copied.
        fallo = !guard(kCaption, [&] {
            std::string nombre = nombres->item(i).toString();
            std::string tipo = def->strTipoMemoria(nombre);
            auto t = tipoVariante(tipo);
            if (!t) {
                ui::show("La propiedad '" + nombre + "' del objeto '" + p_strObjeto +
                             "' tiene un tipo no tratable '" + tipo + "'.",
                         kCaption, ui::Icon::Information);
                return;
            }
            // A value the source lacks (its read shows why) leaves the
            // destination's default.
            Variant valor = valorVacio(*t);
            // valor already has the property's type, which is what makes this read convert to it.
            // Neither result reaches fallo: if the source lacks one property of five, the other
            // four are copied and the function still gives true.
            if (RecuperarValor(p_strObjeto, nombre, valor, p_ObjOrigen))
                AsignarValor(p_strObjeto, nombre, valor, p_objDestino);
        });
    }
    return !fallo;
}

// Adds to the destination a new record filled from the source one, not the source record itself,
// so later writes to one do not show in the other.
bool clsgestorObjetos::booAgregarObjeto_Col(const std::string& p_strObjeto,
                                            const CollectionPtr& p_colObjetosOrigen,
                                            const CollectionPtr& p_colObjetosDestino) {
    const std::string kCaption = "Agregar Objeto";
    CollectionPtr origen;
    if (!guard(kCaption, [&] {
            if (!p_colObjetosOrigen) throwError(err::kObjectRequired);
            // A missing key and an entry that is not a record are told apart by their errors, but
            // both end in the same second message and false.
            const Variant* v = p_colObjetosOrigen->find(p_strObjeto);
            if (!v)
                throwError(err::kSubscript,
                           "La colección origen no tiene el objeto '"_a + p_strObjeto + "'");
            origen = v->as<Collection>();
            if (!origen) throwError(err::kTypeMismatch);
        })) {
        ui::show("No se encuentra el objeto '" + p_strObjeto +
                     "' en la colección origen de objetos.\r\n"_a +
                     "Compruebe que lo ha insertado con la clave correspondiente: '" + p_strObjeto +
                     "'",
                 kCaption, ui::Icon::Information);
        return false;
    }
    auto nuevo = newCollection();
    // The copy is made before the destination is looked at, so a failed copy adds nothing to it.
    if (!booCopiarObjeto(p_strObjeto, origen, nuevo)) return false;
    if (!guard(kCaption, [&] {
            if (!p_colObjetosDestino) throwError(err::kObjectRequired);
            // A key already present is an error and the earlier record stays; to replace it, the
            // caller must remove it first.
            if (!p_colObjetosDestino->tryAdd(Variant(nuevo), p_strObjeto))
                throwError(err::kKeyInUse,
                           "La colección destino ya tiene el objeto '"_a + p_strObjeto + "'");
        })) {
        ui::show("No se puedo agregar el objeto '" + p_strObjeto +
                     "' a la colección destino de objetos.\r\n"_a +
                     "Compruebe que no le ha agregado antes.",
                 kCaption, ui::Icon::Information);
        return false;
    }
    return true;
}

}  // namespace orv
