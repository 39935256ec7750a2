#include "model/clsOperacion.h"

#include "model/clsDeclaracion.h"
#include "outputs/clsPresentacion.h"
#include "platform/failure.h"

namespace orv {

clsOperacion::clsOperacion() {
    quietly([&] { objDeclarado = std::make_unique<clsDeclarado>(); });
    quietly([&] { objGrupoArrend = std::make_unique<clsGrupoArrend>(); });
    quietly([&] { objValidaciones = std::make_unique<clsValidaciones347>(); });
}

clsOperacion::~clsOperacion() = default;

bool clsOperacion::booValidar(const CollectionPtr&) {
    return true;
}

bool clsOperacion::booComputarNifDecdoErroneo(clsDeclaracion&) {
    return true;
}

void clsOperacion::Terminar() {
    objPresentacion = nullptr;
    quietly([&] { objGrupoArrend.reset(); });
    quietly([&] { objDeclarado.reset(); });
}

int32_t clsOperacion::intEjercicio() const {
    return 2003;
}

std::string clsOperacion::strNIFDeclarado() {
    return {};
}

}  // namespace orv
