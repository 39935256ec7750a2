#pragma once
// What the form-object manager needs of the storage interface: the rows of
// a definition file. The run controller hands the storage interface of the
// run services to the form-object manager through this interface.
#include "platform/collection.h"

namespace orv {

class iRecuperarDatos {
public:
    virtual ~iRecuperarDatos() = default;
    // Appends to `x_colValores` one row (a Collection of field texts) per
    // line of the definition file chosen by the item count of
    // `p_colCamposRecuperar` (1: the object file; 2 or more: the property
    // file). False on failure, after its box.
    virtual bool booRecuperarDatos(const CollectionPtr& p_colCamposRecuperar,
                                   const CollectionPtr& p_colOrigen_Campos,
                                   const CollectionPtr& p_colOpciones,
                                   const CollectionPtr& p_colOrden_Campos,
                                   const CollectionPtr& x_colValores) = 0;
};

}  // namespace orv
