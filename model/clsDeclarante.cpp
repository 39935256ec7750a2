#include "model/clsDeclarante.h"

#include "model/clsDeclaracion.h"
#include "outputs/clsPresentacion.h"
#include "platform/failure.h"

namespace orv {

clsDeclarante::clsDeclarante() {
    quietly([&] { colValores = newCollection(); });
}

bool clsDeclarante::booCargarRegistro(clsDeclaracion&, const std::string&, const CollectionPtr&,
                                      std::string, bool&) {
    return true;
}

bool clsDeclarante::booValidarObligatorios(clsDeclaracion&, const CollectionPtr&,
                                           const std::string&) {
    return true;
}

}  // namespace orv
