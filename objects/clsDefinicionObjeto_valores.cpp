/*
 * Builds a fresh value record from a definition's property rows. booCrearObjeto empties the
 * caller's collection, then walks the rows in order and adds a default under each property name
 * whose memory type is known. varValorDefecto makes that default by converting the trimmed kValDef
 * text according to the memory type.
 */
#include <optional>

#include "objects/campos.h"
#include "objects/clsDefinicionObjeto.h"
#include "objects/tipos.h"
#include "platform/error.h"
#include "platform/failure.h"
#include "platform/text.h"
#include "platform/ui.h"

namespace orv {

using namespace orv::kavrel;

bool clsDefinicionObjeto::booCrearObjeto(const CollectionPtr& p_Objeto) {
    const std::string kCaption = "Crear Objeto";
    if (!guard(kCaption, [&] {
            if (!p_Objeto) throwError(err::kObjectRequired);
            p_Objeto->clear();
        }))
        return false;
    bool correcto = true;
    for (int32_t i = 1; i <= Propiedades->count(); ++i) {
        // A guard per row lets the later rows still be added after one fails; &= keeps that
        // failure in the result.
        correcto &= guard(kCaption, [&] {
            auto row = Propiedades->item(i).as<Collection>();
            if (!row) throwError(err::kObjectRequired);
            std::string clave = strCampoFila(*row, kCampo);
            std::string tipo = strTipoMemoria(clave);
            if (!esTipoMemoria(tipo)) {
                ui::show("Propiedad de tipo desconocido '" + tipo + "'", kCaption,
                         ui::Icon::Information);
                return;
            }
            p_Objeto->add(varValorDefecto(clave), clave);
        });
    }
    return correcto;
}

Variant clsDefinicionObjeto::varValorDefecto(const std::string& p_strPropiedad) {
    const std::string kCaption = "Valor por defecto";
    std::optional<std::string> valDef;
    guard(kCaption, [&] { valDef = text::trim(strCampoFila(fila(p_strPropiedad), kValDef)); });
    std::string tipo = strTipoMemoria(p_strPropiedad);
    // No value means the read failed under its guard; an empty text is a value and is still
    // converted.
    if (!valDef) return Variant(std::string());
    return guard(
        kCaption, [&]() -> Variant { return valorDefecto(tipo, *valDef); }, Variant(std::string()));
}

}  // namespace orv
