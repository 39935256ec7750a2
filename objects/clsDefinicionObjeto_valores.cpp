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
    const std::vector<PropiedadDefinida>* t = nullptr;
    if (!guard(kCaption, [&] {
            if (!p_Objeto) throwError(err::kObjectRequired);
            t = &tabla();
            if (!plantilla_) {
                auto nueva = std::make_shared<Collection>();
                nueva->reserve(t->size());
                desconocidos_ = false;
                for (const PropiedadDefinida& p : *t) {
                    if (p.variante)
                        nueva->add(p.defecto, p.campo);
                    else
                        desconocidos_ = true;
                }
                plantilla_ = std::move(nueva);
            }
            // The record of the defaults, in definition order.
            *p_Objeto = *plantilla_;
        }))
        return false;
    if (desconocidos_)
        for (const PropiedadDefinida& p : *t)
            if (!p.variante)
                ui::show("Propiedad de tipo desconocido '" + p.tipoMemoria + "'", kCaption,
                         ui::Icon::Information);
    return true;
}

Variant clsDefinicionObjeto::varValorDefecto(const std::string& p_strPropiedad) {
    if (const PropiedadDefinida* p = propiedad(p_strPropiedad)) return p->defecto;
    // Not defined: the default's box, then the memory type's.
    guard("Valor por defecto", [&] { entrada(p_strPropiedad); });
    strTipoMemoria(p_strPropiedad);
    return Variant(std::string());
}

}  // namespace orv
