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
    destino = (v.*como)();
    return true;
}

}  // namespace

bool clsgestorObjetos::booComprobarTipo(const std::string& p_strTitulo,
                                        const std::string& p_strAccion,
                                        const std::string& p_strObjeto,
                                        const std::string& p_strPropiedad, VarType p_tipo) const {
    clsDefinicionObjeto* def = buscarDefinicion(p_strTitulo, p_strObjeto);
    const PropiedadDefinida* p = def ? def->propiedad(p_strPropiedad) : nullptr;
    std::string tipo;
    if (p) {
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
        if (!tipoVariante(tipo) || *tipoVariante(tipo) == p_tipo) return true;
    }
    ui::show("Intenta " + p_strAccion + " la propiedad '" + p_strPropiedad + "' " + "del objeto '" +
                 p_strObjeto + "' " + "una variable que no es del tipo '" + tipo + "'",
             p_strTitulo, ui::Icon::Information);
    return false;
}

bool clsgestorObjetos::RecuperarValor(const std::string& p_strObjeto,
                                      const std::string& p_strPropiedad, Variant& p_valor,
                                      const CollectionPtr& p_Objeto) {
    const std::string kCaption = "Recuperar Valor";
    if (!booComprobarTipo(kCaption, "recuperar", p_strObjeto, p_strPropiedad, p_valor.type()))
        return false;
    return guard(kCaption, [&] {
        Variant copia =
            convertir(valorDelRegistro(p_Objeto, p_strObjeto, p_strPropiedad), p_valor.type());
        p_valor = std::move(copia);
        return true;
    });
}

namespace {
const std::string kRecuperar = "Recuperar Valor";
}  // namespace

#define KAVREL_RECUPERAR(Tipo, TipoVariante, Como)                                                 \
    bool clsgestorObjetos::RecuperarValor(const std::string& o, const std::string& p, Tipo& v,     \
                                          const CollectionPtr& r) {                                \
        if (!booComprobarTipo(kRecuperar, "recuperar", o, p, VarType::TipoVariante)) return false; \
        return guard(kRecuperar, [&] {                                                             \
            return leerTipado<Tipo>(v, valorDelRegistro(r, o, p), &Variant::Como);                 \
        });                                                                                        \
    }

KAVREL_RECUPERAR(Currency, Currency, toCurrency)
KAVREL_RECUPERAR(int32_t, Long, toInt32)
KAVREL_RECUPERAR(bool, Boolean, toBool)
#undef KAVREL_RECUPERAR

bool clsgestorObjetos::RecuperarValor(const std::string& o, const std::string& p, std::string& v,
                                      const CollectionPtr& r) {
    if (!booComprobarTipo(kRecuperar, "recuperar", o, p, VarType::String)) return false;
    return guard(kRecuperar, [&] {
        const Variant& valor = valorDelRegistro(r, o, p);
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
    if (!booComprobarTipo(kCaption, "asignar a", p_strObjeto, p_strPropiedad, p_valor.type()))
        return false;
    return guard(kCaption, [&] {
        if (!p_Objeto) throwError(err::kObjectRequired);
        // A write adds no property: the record must hold it already.
        if (!p_Objeto->replaceAtEnd(p_strPropiedad, p_valor))
            valorDelRegistro(p_Objeto, p_strObjeto, p_strPropiedad);
        return true;
    });
}

bool clsgestorObjetos::booCrearObjeto(const std::string& p_strObjeto,
                                      const CollectionPtr& p_Objeto) {
    auto def = buscarDefinicion("Crear Objeto", p_strObjeto);
    return def && def->booCrearObjeto(p_Objeto);
}

bool clsgestorObjetos::booVacio(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                                const CollectionPtr& p_Objeto) {
    return guard("Comprobar campo vacío"_a, [&] {
        std::string tipo = strTipoMemoria(p_strObjeto, p_strPropiedad);
        // A value that cannot be read keeps the empty value and so is empty.
        if (tipo == kCUR) {
            Currency c;
            RecuperarValor(p_strObjeto, p_strPropiedad, c, p_Objeto);
            return c.isZero();
        }
        if (tipo == kLNG) {
            int32_t n = 0;
            RecuperarValor(p_strObjeto, p_strPropiedad, n, p_Objeto);
            return n == 0;
        }
        if (tipo == kBOO) return false;
        if (tipo == kSTR) {
            std::string s;
            RecuperarValor(p_strObjeto, p_strPropiedad, s, p_Objeto);
            return text::trim(s).empty();
        }
        ui::show("La propiedad '" + p_strPropiedad + "' del objeto '" + p_strObjeto +
                     "' tiene un tipo desconocido '" + tipo + "'",
                 "Gestor de Objetos", ui::Icon::Information);
        return false;
    });
}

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

Variant clsgestorObjetos::varValorDefecto(const std::string& p_strObjeto,
                                          const std::string& p_strPropiedad) {
    auto def = buscarDefinicion("Valor Por defecto de una Propiedad", p_strObjeto);
    return def ? def->varValorDefecto(p_strPropiedad) : Variant(std::string());
}

bool clsgestorObjetos::booErrorDatoObligatorio(const std::string& p_strObjeto,
                                               const std::string& p_strPropiedad,
                                               const CollectionPtr& p_Objeto) {
    return guard("Comprobar campo vacío"_a, [&] {
        return definicion(p_strObjeto)->booObligatorio(p_strPropiedad) &&
               booVacio(p_strObjeto, p_strPropiedad, p_Objeto);
    });
}

Variant clsgestorObjetos::ListaValores(const std::string& p_strObjeto,
                                       const CollectionPtr& p_Valores, const CollectionPtr& p_Lista,
                                       const std::string& p_strIdioma) {
    const std::string kCaption = "Lista Valores";
    clsDefinicionObjeto* def = nullptr;
    if (!guard(kCaption, [&] {
            def = definicion(p_strObjeto);
            if (!p_Lista) throwError(err::kObjectRequired);
            p_Lista->clear();
        }))
        return Variant();
    for (int32_t i = 1; i <= def->Propiedades->count() && i <= INT16_MAX; ++i) {
        guard(kCaption, [&] {
            std::string nombre = text::trim(def->strPropiedad(int16_t(i)));
            std::string valor;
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

bool clsgestorObjetos::booCopiarObjeto(const std::string& p_strObjeto,
                                       const CollectionPtr& p_ObjOrigen,
                                       const CollectionPtr& p_objDestino) {
    const std::string kCaption = "Copiar Objeto";
    // A record copied onto itself is already its copy; emptying the
    // destination first would lose its values.
    const bool mismo = p_ObjOrigen && p_ObjOrigen == p_objDestino;
    bool fallo = !guard(kCaption, [&] {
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
    if (mismo) return true;
    def->booCrearObjeto(p_objDestino);

    auto nombres = newCollection();
    def->ObtenerListaPropiedades(nombres);
    for (int32_t i = 1; !fallo && i <= nombres->count(); ++i) {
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
            if (RecuperarValor(p_strObjeto, nombre, valor, p_ObjOrigen))
                AsignarValor(p_strObjeto, nombre, valor, p_objDestino);
        });
    }
    return !fallo;
}

bool clsgestorObjetos::booAgregarObjeto_Col(const std::string& p_strObjeto,
                                            const CollectionPtr& p_colObjetosOrigen,
                                            const CollectionPtr& p_colObjetosDestino) {
    const std::string kCaption = "Agregar Objeto";
    CollectionPtr origen;
    if (!guard(kCaption, [&] {
            if (!p_colObjetosOrigen) throwError(err::kObjectRequired);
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
    if (!booCopiarObjeto(p_strObjeto, origen, nuevo)) return false;
    if (!guard(kCaption, [&] {
            if (!p_colObjetosDestino) throwError(err::kObjectRequired);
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
