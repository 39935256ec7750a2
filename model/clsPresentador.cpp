#include "model/clsPresentador.h"

#include "outputs/clsPresentacion.h"
#include "platform/failure.h"

namespace orv {

clsPresentador::clsPresentador() {
    quietly([&] { colValores = newCollection(); });
}

bool clsPresentador::booCargarRegistro(clsPresentacion&, const std::string&, const CollectionPtr&,
                                       std::string, bool&) {
    return true;
}

}  // namespace orv
