#pragma once
// clsGrupoArrend: the lease group. Every operation owns one, which checks the
// operation's lease lines when the declaration is validated; the reading
// loop also makes a throwaway group for every lease line, only to load and
// check that line through its objValidacionArr. An operation's own group
// loads no line, so it is made without that loader.
#include <cstdint>
#include <memory>

#include "model/clsValidacionArr.h"
#include "platform/collection.h"
#include "platform/currency.h"
#include "rules/clsValidaciones347.h"

namespace orv {

class clsPresentacion;
class clsDeclaracion;

class clsGrupoArrend {
public:
    // Makes the rule object and, when `p_booCargador`, the lease-line loader
    // objValidacionArr (else null).
    explicit clsGrupoArrend(bool p_booCargador = true);
    ~clsGrupoArrend();
    clsGrupoArrend(const clsGrupoArrend&) = delete;
    clsGrupoArrend& operator=(const clsGrupoArrend&) = delete;

    clsPresentacion* objPresentacion = nullptr;  // not owned
    std::unique_ptr<clsValidaciones347> objValidaciones;
    std::unique_ptr<clsValidacionArr> objValidacionArr;  // the loader; null in an operation's
    Currency curTotImpOp;              // unused
    int32_t intNumeroDeclaracion = 0;  // set by the reading loop; unused
    int32_t intNumeroOperacion = 0;    // set by the reading loop; unused

    // The lease-line rules (year, party identifier and name against the
    // declarant, province) on one lease line's raw field set `p_colDatos`
    // (untrimmed texts). `x_Declaracion` is the declaration under
    // validation. Entries carry an empty reference.
    bool booValidar(clsDeclaracion& x_Declaracion, const CollectionPtr& p_colDatos,
                    const CollectionPtr& p_colErrores);
};

}  // namespace orv
