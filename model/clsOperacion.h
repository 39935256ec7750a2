#pragma once
// clsOperacion: one operation of a declaration: one declared line of the
// data file (record type "2", sheet "D") with its DECLARADO values, and the
// lease lines attached to it with their count and total.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/clsDeclarado.h"
#include "model/clsGrupoArrend.h"
#include "platform/collection.h"
#include "platform/currency.h"
#include "rules/clsValidaciones347.h"

namespace orv {

class clsPresentacion;
class clsDeclaracion;

class clsOperacion {
public:
    // Makes the declared line, the lease group (without a loader of lease
    // lines) and the rule object.
    clsOperacion();
    ~clsOperacion();
    clsOperacion(const clsOperacion&) = delete;
    clsOperacion& operator=(const clsOperacion&) = delete;

    clsPresentacion* objPresentacion = nullptr;  // not owned; set before the load
    std::unique_ptr<clsDeclarado> objDeclarado;  // the declared line
    std::unique_ptr<clsGrupoArrend> objGrupoArrend;
    std::unique_ptr<clsValidaciones347> objValidaciones;
    int32_t intNumeroDeclaracion = 0;  // unused
    int32_t intNumeroOperacion = 0;    // count of declared lines read so far in the run
    std::string strNIFDeclarante;      // unused
    int32_t lngNumInmu = 0;            // lease lines attached
    Currency curTotImpOpArr;           // their amounts
    std::string strReferencia;         // the declaration's reference, set after the load
    // The raw field sets of the attached lease lines, in file order.
    std::vector<CollectionPtr> colArrendamientos;

    // The rules of the declared line (year, identifier and name against the
    // declarant, province or country, operation key). Entries carry an
    // empty reference.
    bool booValidar(const CollectionPtr& p_colErrores);
    // Counts the line's party identifier in `p_Declaracion`: lngNumNifDecdo
    // always, lngNumNifDecdoErr when NIF_DECDO and NIF_REP are both empty or
    // the first non-empty one is not a valid identifier.
    bool booComputarNifDecdoErroneo(clsDeclaracion& p_Declaracion);
    // Releases the presentation reference, the lease group and the declared
    // line.
    void Terminar();
    // Always 2003.
    int32_t intEjercicio() const;
    // NIF_DECDO of the declared line.
    std::string strNIFDeclarado();
};

}  // namespace orv
