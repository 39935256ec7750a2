#include "fields/PuenteValores.h"

#include <new>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "fields/ConversionTextos.h"
#include "objects/tipos.h"
#include "platform/error.h"
#include "platform/failure.h"
#include "platform/text.h"

namespace orv {

using namespace orv::literals;

namespace {

// True when the raw field set has the object and the object has the field.
// Never shows a message.
bool booExisteValor(const std::string& p_strObjeto, const std::string& p_strCampo,
                    const CollectionPtr& p_colCampos) {
    if (!p_colCampos) return false;
    const Variant* objeto = p_colCampos->find(p_strObjeto);
    if (!objeto || !objeto->isObject()) return false;
    auto campos = objeto->as<Collection>();
    return campos && campos->contains(p_strCampo);
}

// The value record of the object in a value-record collection; throws when
// there is none.
CollectionPtr registroDe(const CollectionPtr& p_colValores, const std::string& p_strObjeto) {
    if (!p_colValores) throwError(err::kObjectRequired);
    auto registro = p_colValores->item(p_strObjeto).as<Collection>();
    if (!registro) throwError(err::kObjectRequired);
    return registro;
}

// The property names of the object, in definition order.
std::vector<std::string> propiedadesDe(clsgestorObjetos& p_gestor, const std::string& p_strObjeto) {
    auto lista = newCollection();
    p_gestor.ObtenerListaPropiedades(p_strObjeto, lista);
    std::vector<std::string> nombres;
    for (const auto& e : *lista) nombres.push_back(e.value.toString());
    return nombres;
}

// The prepared key of an object name. A run asks for one object line after
// line: the last key made is kept (one a thread) and made again only for
// another name. Valid until the next call.
const Collection::Key& claveObjeto(const std::string& p_strObjeto) {
    thread_local Collection::Key ultima;
    if (!text::sameBytes(ultima.text, p_strObjeto)) ultima = Collection::Key(p_strObjeto);
    return ultima;
}

// True when trimming and upper-casing leave the name as it is.
bool esNombreLimpio(const std::string& p_strNombre) {
    if (p_strNombre.empty()) return true;
    if (p_strNombre.front() == ' ' || p_strNombre.back() == ' ') return false;
    for (char c : p_strNombre)
        if (text::upperChar(c) != c) return false;
    return true;
}

}  // namespace

bool booAgregarObjeto(clsgestorObjetos& p_gestor, const std::string& p_strObjeto,
                      const CollectionPtr& p_colValores) {
    return guard(
        "Agregar Objeto",
        [&] {
            // The usual name is already clean: it is used as it is.
            std::string limpio;
            const std::string& nombre = esNombreLimpio(p_strObjeto)
                                            ? p_strObjeto
                                            : (limpio = text::upper(text::trim(p_strObjeto)));
            auto registro = newCollection();
            if (!p_gestor.booCrearObjeto(nombre, registro)) return false;
            if (!p_colValores) throwError(err::kObjectRequired);
            if (!p_colValores->tryAdd(Variant(std::move(registro)), claveObjeto(nombre)))
                throwError(err::kKeyInUse);
            return true;
        },
        false);
}

namespace {

// What came of converting a field text.
enum class Conversion { Hecha, Omitida, Fallida };

// The field text converted by the memory type (the Variant type it stands
// for), made where the caller puts it; `estado` Omitida (and Empty) for
// another memory type, Fallida (and Empty) when the text does not convert.
Variant convertirCampo(const std::string& texto, std::optional<VarType> tipo, bool importe,
                       Conversion& estado) {
    estado = Conversion::Hecha;
    if (tipo == VarType::Currency) {
        // The data file holds amounts in whole cents; the record in units.
        // The usual field is read straight in units.
        Currency c;
        if (importe && booBasMem_Centimos(texto, c)) return Variant(c);
        bool leido = true;
        c = curBasMem_Currency(texto, &leido);
        // A field that does not convert fails the line; its amount is not
        // loaded as 0. One too large to be held shows no box: the amount
        // limit of its line, checked before the load, reports it.
        if (!leido) {
            estado = Conversion::Fallida;
            return Variant();
        }
        return Variant(importe ? c / Currency::fromInt(100) : c);
    }
    if (tipo == VarType::Boolean) return Variant(booBasMem_Boolean(texto));
    if (tipo == VarType::Long) return Variant(lngBasMem_Long(texto));
    // strBasMem_String, made in the value's place.
    if (tipo == VarType::String) return Variant(std::string(text::trimView(texto)));
    estado = Conversion::Omitida;
    return Variant();
}

// The object's field collection in a raw field set, or nullptr.
const Collection* camposDe(const CollectionPtr& p_colCampos, const Collection::Key& p_clave) {
    const Variant* objeto = p_colCampos ? p_colCampos->find(p_clave) : nullptr;
    return objeto && objeto->isObject() ? objeto->pointer<Collection>() : nullptr;
}

// The way of the Part, property by property through the manager's members:
// for an object that the manager does not define (its boxes tell why).
bool cargarPorNombre(clsgestorObjetos& p_gestor, const CollectionPtr& p_colCampos,
                     const CollectionPtr& p_colValores, const std::string& p_strObjeto) {
    bool correcto = true;
    std::vector<std::string> propiedades;
    correcto &= guard("MAO->MEM", [&] { propiedades = propiedadesDe(p_gestor, p_strObjeto); });
    for (const std::string& propiedad : propiedades) {
        correcto &= guard("MAO->MEM", [&] {
            if (!booExisteValor(p_strObjeto, propiedad, p_colCampos)) return;
            std::string texto =
                p_colCampos->item(p_strObjeto).as<Collection>()->item(propiedad).toString();
            Conversion estado;
            Variant valor = convertirCampo(
                texto, kavrel::tipoVariante(p_gestor.strTipoMemoria(p_strObjeto, propiedad)),
                p_gestor.strTipoDato(p_strObjeto, propiedad) == "IMPORTE", estado);
            correcto &= estado != Conversion::Fallida;
            if (estado != Conversion::Hecha) return;
            p_gestor.AsignarValor(p_strObjeto, propiedad, valor,
                                  registroDe(p_colValores, p_strObjeto));
        });
    }
    return correcto;
}

// The writes of one record, made on the stack for the usual object (no
// more than kSitio properties), else on the heap.
class Escrituras {
public:
    explicit Escrituras(std::size_t n) {
        if (n > kSitio) {
            monton_.reserve(n);
            propiedadesMonton_.reserve(n);
        }
    }
    ~Escrituras() {
        for (std::size_t i = 0; i < n_ && monton_.capacity() == 0; ++i) pila()[i].~Write();
    }
    Escrituras(const Escrituras&) = delete;
    Escrituras& operator=(const Escrituras&) = delete;

    // The write of the value that `valor()` makes, made in its place.
    template <class F>
    void agregar(const PropiedadDefinida& p, F&& valor) {
        if (monton_.capacity() == 0) {
            new (&pila()[n_]) Collection::Write{&p.clave, valor()};
            propiedades_[n_] = &p;
        } else {
            monton_.push_back({&p.clave, valor()});
            propiedadesMonton_.push_back(&p);
        }
        ++n_;
    }
    // Takes back the last write.
    void quitarUltima() {
        --n_;
        if (monton_.capacity() == 0) {
            pila()[n_].~Write();
        } else {
            monton_.pop_back();
            propiedadesMonton_.pop_back();
        }
    }
    std::span<Collection::Write> todas() {
        return monton_.capacity() == 0 ? std::span<Collection::Write>(pila(), n_)
                                       : std::span<Collection::Write>(monton_);
    }
    const PropiedadDefinida& propiedad(std::size_t i) const {
        return *(monton_.capacity() == 0 ? propiedades_[i] : propiedadesMonton_[i]);
    }

private:
    static constexpr std::size_t kSitio = 32;
    Collection::Write* pila() { return reinterpret_cast<Collection::Write*>(sitio_); }
    alignas(Collection::Write) unsigned char sitio_[kSitio * sizeof(Collection::Write)];
    const PropiedadDefinida* propiedades_[kSitio];
    std::vector<Collection::Write> monton_;
    std::vector<const PropiedadDefinida*> propiedadesMonton_;
    std::size_t n_ = 0;
};

}  // namespace

bool booCargarValoresObjeto(clsgestorObjetos& p_gestor, const CollectionPtr& p_colCampos,
                            const CollectionPtr& p_colValores, const std::string& p_strObjeto) {
    const std::vector<PropiedadDefinida>* tabla = p_gestor.tablaPropiedades(p_strObjeto);
    if (!tabla) return cargarPorNombre(p_gestor, p_colCampos, p_colValores, p_strObjeto);
    // The property table gives each property's name and types as the
    // manager's getters would; the raw fields and the record are looked up
    // once for the line.
    const Collection::Key& objeto = claveObjeto(p_strObjeto);
    const Collection* campos = camposDe(p_colCampos, objeto);
    if (!campos) return true;
    const Variant* enValores = p_colValores ? p_colValores->find(objeto) : nullptr;
    Collection* registro =
        enValores && enValores->isObject() ? enValores->pointer<Collection>() : nullptr;
    bool correcto = true;
    // The values are converted first and written together: each write moves
    // its entry to the end, in definition order, as AsignarValor one after
    // the other does.
    Escrituras escrituras(tabla->size());
    for (const PropiedadDefinida& p : *tabla) {
        const Variant* campo = campos->find(p.clave);
        if (!campo) continue;
        correcto &= guard("MAO->MEM", [&] {
            const std::string* texto = campo->stringIf();
            std::string comoTexto;
            if (!texto) texto = &(comoTexto = campo->toString());
            Conversion estado = Conversion::Omitida;
            escrituras.agregar(p, [&] {
                return convertirCampo(*texto, p.variante, p.dato == TipoDato::Importe, estado);
            });
            if (estado == Conversion::Hecha) return;
            escrituras.quitarUltima();
            correcto &= estado != Conversion::Fallida;
        });
    }
    // A record that lacks a property (or is missing) gets the manager's own
    // boxes, write by write.
    if (registro && registro->replaceAtEnd(escrituras.todas())) return correcto;
    for (std::size_t i = 0; i < escrituras.todas().size(); ++i)
        correcto &= guard("MAO->MEM", [&] {
            p_gestor.AsignarValor(p_strObjeto, escrituras.propiedad(i).campo,
                                  escrituras.todas()[i].item,
                                  registroDe(p_colValores, p_strObjeto));
        });
    return correcto;
}

bool booObtenerImportesPartidas(clsgestorObjetos& p_gestor, const CollectionPtr& p_colValores,
                                const std::string& p_strObjeto, const CollectionPtr& p_colDestino) {
    bool correcto = true;
    auto importe = [&](const std::string& propiedad, int32_t partida,
                       const Collection::Key* clave) {
        if (partida <= 0) return;
        Currency c;
        if (!p_gestor.RecuperarValor(p_strObjeto, propiedad, c,
                                     registroDe(p_colValores, p_strObjeto)))
            return;
        std::string centimos = strMemFic_Currency(c * 100, 0);
        if (!p_colDestino) throwError(err::kObjectRequired);
        if (!(clave ? p_colDestino->tryAdd(std::move(centimos), *clave)
                    : p_colDestino->tryAdd(std::move(centimos), strClave(partida))))
            throwError(err::kKeyInUse);
    };
    if (const std::vector<PropiedadDefinida>* tabla = p_gestor.tablaPropiedades(p_strObjeto)) {
        const Variant* enValores = p_colValores ? p_colValores->find(p_strObjeto) : nullptr;
        const Collection* registro =
            enValores && enValores->isObject() ? enValores->pointer<Collection>() : nullptr;
        if (p_colDestino) {
            std::size_t partidas = 0;
            for (const PropiedadDefinida& p : *tabla) partidas += p.partida.valorOCero() > 0;
            p_colDestino->reserve(static_cast<std::size_t>(p_colDestino->count()) + partidas);
        }
        for (const PropiedadDefinida& p : *tabla) {
            correcto &= guard("", [&] {
                int32_t partida = p.partida.valor("Partida");
                if (partida <= 0) return;
                // A Currency property of the record is read as RecuperarValor
                // reads it; anything else goes through it, for its box.
                const Variant* v =
                    registro && p.variante == VarType::Currency ? registro->find(p.clave) : nullptr;
                if (!v || v->type() != VarType::Currency)
                    return importe(p.campo, partida, &p.clavePartida);
                std::string centimos = strMemFic_Currency(v->toCurrency() * 100, 0);
                if (!p_colDestino) throwError(err::kObjectRequired);
                if (!p_colDestino->tryAdd(std::move(centimos), p.clavePartida))
                    throwError(err::kKeyInUse);
            });
        }
        return correcto;
    }
    std::vector<std::string> propiedades;
    correcto &= guard("", [&] { propiedades = propiedadesDe(p_gestor, p_strObjeto); });
    for (const std::string& propiedad : propiedades)
        correcto &= guard(
            "", [&] { importe(propiedad, p_gestor.lngPartida(p_strObjeto, propiedad), nullptr); });
    return correcto;
}

std::string strCalcularDireccionEtiquetas(iPresentacionEtiquetas& p_objPresentacion,
                                          bool p_booPresentador) {
    return guard("Calcular Dirección Para Etiquetas"_a, [&] {
        clsgestorObjetos* gestor = p_objPresentacion.gestorObjetos();
        if (!gestor) throwError(err::kObjectRequired);
        const std::string objeto = p_booPresentador ? "PRESENTADOR" : "DECLARANTE_AUX";
        CollectionPtr valores = p_booPresentador ? p_objPresentacion.colValoresPresentador()
                                                 : p_objPresentacion.colValoresPrimerDeclarante();
        if (!valores) throwError(err::kSubscript);
        CollectionPtr registro = registroDe(valores, objeto);
        auto texto = [&](const char* propiedad) {
            std::string valor;
            gestor->RecuperarValor(objeto, propiedad, valor, registro);
            return text::trim(valor);
        };

        std::string calle = texto("SIGLAS") + " " + texto("VIA");
        std::string numero;
        if (p_booPresentador) {
            int32_t num = 0;
            gestor->RecuperarValor(objeto, "NUM", num, registro);
            numero = std::to_string(num);
        } else {
            numero = texto("NUM") + " " + texto("LET");
        }
        numero += " " + texto("ESC") + " " + texto("PISO") + " " + texto("MANO");
        if (numero.size() > 24) throwError(err::kInvalidCall);
        return text::left(calle, 24 - numero.size()) + " " + numero;
    });
}

}  // namespace orv
