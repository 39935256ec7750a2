#include "model/clsDeclarado.h"

#include "model/clsOperacion.h"
#include "outputs/clsPresentacion.h"
#include "platform/failure.h"

namespace orv {

clsDeclarado::clsDeclarado() {
    quietly([&] { colValores = newCollection(); });
}

bool clsDeclarado::booCargarRegistro(clsOperacion&, const std::string&, const CollectionPtr&,
                                     std::string, bool&) {
    return true;
}

bool clsDeclarado::booValidar(const CollectionPtr&) {
    return true;
}

bool clsDeclarado::booSumarImportes(const CollectionPtr&) {
    return true;
}

bool clsDeclarado::booValidarObligatorios(clsOperacion&, const CollectionPtr&, const std::string&) {
    return true;
}

std::string clsDeclarado::strEtiquetaDeclarado(const std::string& p_strIdioma) {
    return p_strIdioma == "EUS" ? ". Aitortua: " : ". Declarado: ";
}

std::string clsDeclarado::strEtiquetaClave(const std::string& p_strIdioma) {
    return p_strIdioma == "EUS" ? ". Kodea: " : ". Clave: ";
}

}  // namespace orv
