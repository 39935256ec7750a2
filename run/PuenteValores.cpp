/*
 * Moves values between raw field sets, which hold an object's fields as text, and value records,
 * which hold them typed; the object manager supplies each object's properties and their types. A
 * record is first created and filed under its object's name, then filled from the raw fields, and
 * its amounts can later be taken out as text in cents. Loading and extraction guard each property
 * separately, so a failure turns the result false while the remaining properties are still tried.
 * The label address is built from records that must already be filled.
 */
#include "run/PuenteValores.h"

#include <vector>

#include "platform/error.h"
#include "platform/failure.h"
#include "platform/text.h"
#include "run/ConversionTextos.h"

namespace orv {

using namespace orv::literals;

namespace {

// True when the raw field set has the object and the object has the field.
// Never shows a message.
bool booExisteValor(const std::string& p_strObjeto, const std::string& p_strCampo,
                    const CollectionPtr& p_colCampos) {
    if (!p_colCampos) return false;
    const Variant* objeto = p_colCampos->find(p_strObjeto);
    // A key that holds a plain value instead of a field collection counts as absent, so the caller
    // skips the property rather than failing on it.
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

}  // namespace

bool booAgregarObjeto(clsgestorObjetos& p_gestor, const std::string& p_strObjeto,
                      const CollectionPtr& p_colValores) {
    return guard(
        "Agregar Objeto",
        [&] {
            // The name is normalised before both creation and filing: " declarado " ends up under
            // the key "DECLARADO".
            std::string nombre = text::upper(text::trim(p_strObjeto));
            auto registro = newCollection();
            if (!p_gestor.booCrearObjeto(nombre, registro)) return false;
            if (!p_colValores) throwError(err::kObjectRequired);
            p_colValores->add(registro, nombre);
            return true;
        },
        false);
}

bool booCargarValoresObjeto(clsgestorObjetos& p_gestor, const CollectionPtr& p_colCampos,
                            const CollectionPtr& p_colValores, const std::string& p_strObjeto) {
    bool correcto = true;
    std::vector<std::string> propiedades;
    // If the list cannot be obtained it stays empty, so the loop below does nothing and the
    // failure shows only in the result.
    correcto &= guard("MAO->MEM", [&] { propiedades = propiedadesDe(p_gestor, p_strObjeto); });
    for (const std::string& propiedad : propiedades) {
        correcto &= guard("MAO->MEM", [&] {
            // A property missing from the raw set does not fail the load; its value in the record
            // stays as it was.
            if (!booExisteValor(p_strObjeto, propiedad, p_colCampos)) return;
            std::string texto =
                p_colCampos->item(p_strObjeto).as<Collection>()->item(propiedad).toString();
            std::string tipo = p_gestor.strTipoMemoria(p_strObjeto, propiedad);
            Variant valor;
            if (tipo == "CUR") {
                bool leido = true;
                // The text "12345" is read as 12345; an IMPORTE property is then stored as 123.45,
                // while any other CUR property keeps 12345.
                Currency importe = curBasMem_Currency(texto, &leido);
                // A field that does not convert (its box is shown) fails the
                // line; its amount is not loaded as 0.
                if (!leido) {
                    correcto = false;
                    return;
                }
                // The data file holds amounts in whole cents; the record in units.
                if (p_gestor.strTipoDato(p_strObjeto, propiedad) == "IMPORTE")
                    importe = importe / Currency::fromInt(100);
                valor = importe;
            } else if (tipo == "BOO") {
                valor = booBasMem_Boolean(texto);
            } else if (tipo == "LNG") {
                valor = lngBasMem_Long(texto);
            } else if (tipo == "STR") {
                valor = strBasMem_String(texto);
            } else {
                // Any other memory type is passed over without counting as a failure.
                return;
            }
            // The record is looked up only when there is a value to store, so a missing record
            // goes unnoticed if no property reaches this point.
            p_gestor.AsignarValor(p_strObjeto, propiedad, valor,
                                  registroDe(p_colValores, p_strObjeto));
        });
    }
    return correcto;
}

bool booObtenerImportesPartidas(clsgestorObjetos& p_gestor, const CollectionPtr& p_colValores,
                                const std::string& p_strObjeto, const CollectionPtr& p_colDestino) {
    bool correcto = true;
    std::vector<std::string> propiedades;
    correcto &= guard("", [&] { propiedades = propiedadesDe(p_gestor, p_strObjeto); });
    for (const std::string& propiedad : propiedades) {
        correcto &= guard("", [&] {
            int32_t partida = p_gestor.lngPartida(p_strObjeto, propiedad);
            // Only properties with a positive partida number are extracted; the number becomes the
            // key of the amount.
            if (partida <= 0) return;
            Currency importe;
            // A property that yields no amount leaves no entry in the destination, and the result
            // stays true.
            if (!p_gestor.RecuperarValor(p_strObjeto, propiedad, importe,
                                         registroDe(p_colValores, p_strObjeto)))
                return;
            // Reverses the division made on loading: 123.45 in the record goes out as 12345 cents.
            std::string centimos = strMemFic_Currency(importe * 100, 0);
            if (!p_colDestino) throwError(err::kObjectRequired);
            p_colDestino->add(centimos, strClave(partida));
        });
    }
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
        // The presenter's NUM is read as an integer and has no LET; the declarant's is read as
        // text, followed by LET.
        if (p_booPresentador) {
            int32_t num = 0;
            gestor->RecuperarValor(objeto, "NUM", num, registro);
            numero = std::to_string(num);
        } else {
            numero = texto("NUM") + " " + texto("LET");
        }
        // Empty parts still leave their separating blanks: a presenter with number 5 and nothing
        // else gives "5" and three blanks, four characters.
        numero += " " + texto("ESC") + " " + texto("PISO") + " " + texto("MANO");
        // The number part is never cut, only the street. This check also keeps the unsigned
        // subtraction below from wrapping. With "12 1 2 A", eight characters, the street keeps up
        // to 16, so the whole address takes at most 25 with the blank between.
        if (numero.size() > 24) throwError(err::kInvalidCall);
        return text::left(calle, 24 - numero.size()) + " " + numero;
    });
}

}  // namespace orv
