// Placeholder bodies: every rule passes and appends nothing, until the rules
// are written.
#include "rules/clsValidaciones347.h"

namespace orv {

bool clsValidaciones347::booValidarDatosObligatorios(clsgestorObjetos*, const CollectionPtr&,
                                                     const CollectionPtr&, const std::string&,
                                                     const std::string&, const std::string&) {
    return true;
}
int32_t clsValidaciones347::intObtenerNumeroPalabrasNombre(const std::string&) {
    return 0;
}
bool clsValidaciones347::booValidarEjercicio(const std::string&, const CollectionPtr&,
                                             const CollectionPtr&) {
    return true;
}
bool clsValidaciones347::booValidarMaxImportes(const std::string&, const CollectionPtr&,
                                               const std::string&, const CollectionPtr&) {
    return true;
}
bool clsValidaciones347::booValidarProvinciaPais(const std::string&, const CollectionPtr&,
                                                 const CollectionPtr&) {
    return true;
}
bool clsValidaciones347::booValidarClaveOperacion(const std::string&, const CollectionPtr&,
                                                  const CollectionPtr&) {
    return true;
}
bool clsValidaciones347::booValidarOperacionesArr(const std::string&, const CollectionPtr&,
                                                  const CollectionPtr&) {
    return true;
}
bool clsValidaciones347::booValidarNumOperacionesArr(const OwnedList<clsDDOArr>&,
                                                     const CollectionPtr&) {
    return true;
}
bool clsValidaciones347::booValidarMonedaIdioma(const std::string&, const CollectionPtr&,
                                                const CollectionPtr&) {
    return true;
}
bool clsValidaciones347::booValidarNifNombre(const std::string&, const CollectionPtr&,
                                             const CollectionPtr&) {
    return true;
}
bool clsValidaciones347::booValidarNifNombreDecdo(const std::string&, const CollectionPtr&,
                                                  const CollectionPtr&, const std::string&) {
    return true;
}
bool clsValidaciones347::booValidarDomicilio(const std::string&, const CollectionPtr&,
                                             const CollectionPtr&) {
    return true;
}
bool clsValidaciones347::booValidarProvinciaCodPos(const std::string&, const CollectionPtr&,
                                                   const CollectionPtr&) {
    return true;
}
bool clsValidaciones347::booValidarComplSustit(const std::string&, const CollectionPtr&,
                                               const CollectionPtr&) {
    return true;
}
bool clsValidaciones347::booValidarContacto(const std::string&, const CollectionPtr&,
                                            const CollectionPtr&) {
    return true;
}
bool clsValidaciones347::booValidarRepresentante(const std::string&, const CollectionPtr&,
                                                 const CollectionPtr&) {
    return true;
}
bool clsValidaciones347::booValidarNumDectes(const std::string&, const CollectionPtr&,
                                             const CollectionPtr&) {
    return true;
}
bool clsValidaciones347::booValidarNumDecdos(const std::string&, const CollectionPtr&,
                                             const CollectionPtr&) {
    return true;
}
bool clsValidaciones347::booValidarLugarFechaFirma(const std::string&, const CollectionPtr&,
                                                   const CollectionPtr&) {
    return true;
}
bool clsValidaciones347::booValidarDectesRepetidos(const std::string&, const CollectionPtr&,
                                                   const CollectionPtr&) {
    return true;
}
bool clsValidaciones347::booValidarModeloEjercicio(int32_t, const CollectionPtr&,
                                                   const CollectionPtr&, const std::string&,
                                                   const std::string&) {
    return true;
}
bool clsValidaciones347::booValidarImportesDeclarante(const CollectionPtr&, const CollectionPtr&) {
    return true;
}
bool clsValidaciones347::booValidarDatosAuxiliares(const CollectionPtr&, const CollectionPtr&) {
    return true;
}
bool clsValidaciones347::booObtenerCodigoMes(const std::string&, const clsLstDescrip*,
                                             std::string& p_strCodMes) {
    p_strCodMes.clear();
    return true;
}
bool clsValidaciones347::booValidarClave(const std::string&, const clsLstDescrip*) {
    return true;
}

bool clsValidaciones347::booValidarRangoImporte(const Currency&, const Currency&, const Currency&) {
    return true;
}
bool clsValidaciones347::booValidarCuentaBancaria(const std::string&, const std::string&,
                                                  const std::string&, const std::string&) {
    return true;
}
std::string clsValidaciones347::strEtiquetaPresentador(const std::string&) const {
    return {};
}
std::string clsValidaciones347::strEtiquetaDeclarante(const std::string&) const {
    return {};
}
std::string clsValidaciones347::strEtiquetaDeclarado(const std::string&) const {
    return {};
}
std::string clsValidaciones347::strEtiquetaArrendamiento(const std::string&) const {
    return {};
}
bool clsValidaciones347::booAgregarNifsDecl() {
    return true;
}
void clsValidaciones347::ObtenerTipoPersonaEspecial(clsValNIF&, bool& p_booPrimero,
                                                    bool& p_booSegundo) {
    p_booPrimero = false;
    p_booSegundo = false;
}
bool clsValidaciones347::booValidarCodigoPais(const std::string&) {
    return true;
}

}  // namespace orv
