#include "model/clsDeclaracion.h"

#include "model/FicherosTemporales.h"
#include "model/Principal.h"
#include "objects/clsgestorObjetos.h"
#include "outputs/clsPresentacion.h"
#include "platform/error.h"
#include "platform/failure.h"
#include "platform/text.h"

namespace orv {

namespace {

// The text item of a value record, read directly.
std::string strValorDe(const CollectionPtr& p_registro, const char* p_strPropiedad) {
    if (!p_registro) throwError(err::kObjectRequired);
    return p_registro->item(p_strPropiedad).toString();
}

}  // namespace

clsDeclaracion::clsDeclaracion() {
    quietly([&] { objDeclarante = std::make_unique<clsDeclarante>(); });
    quietly([&] { objValidaciones = std::make_unique<clsValidaciones347>(); });
    quietly([&] { objValidacionArr = std::make_unique<clsValidacionArr>(); });
    CrearFicherosTemporales();
}

clsDeclaracion::~clsDeclaracion() {
    EliminarFicherosTemporales();
}

void clsDeclaracion::Terminar() {
    objPresentacion = nullptr;
    quietly([&] { objDeclarante.reset(); });
    quietly([&] { colOperaciones.clear(); });
    quietly([&] { colDeclarados.clear(); });
    colIndiceOperaciones.clear();
    colIndiceDeclarados.clear();
    EliminarFicherosTemporales();
}

int32_t clsDeclaracion::intEjercicio() const {
    return 2003;
}

std::string clsDeclaracion::strReferencia() {
    std::string referencia;
    guard("Referencia", [&] {
        if (!objPresentacion || !objPresentacion->clsGestorObjetos || !objDeclarante ||
            !objDeclarante->colValores)
            throwError(err::kObjectRequired);
        auto registro = objDeclarante->colValores->item("DECLARANTE_AUX").as<Collection>();
        objPresentacion->clsGestorObjetos->RecuperarValor("DECLARANTE_AUX", "REF_DEC", referencia,
                                                          registro);
    });
    return referencia;
}

std::string clsDeclaracion::strNIFDeclarante() {
    std::string nif;
    guard("NIF Declarante", [&] {
        if (!objPresentacion || !objPresentacion->clsGestorObjetos || !objDeclarante ||
            !objDeclarante->colValores)
            throwError(err::kObjectRequired);
        auto registro = objDeclarante->colValores->item("DECLARANTE").as<Collection>();
        objPresentacion->clsGestorObjetos->RecuperarValor("DECLARANTE", "NIF_DECTE", nif, registro);
    });
    return nif;
}

std::string clsDeclaracion::strClaveOperacion(const std::string& p_strNifDTE,
                                              const std::string& p_strNifDDO,
                                              const std::string& p_strNifRep,
                                              const std::string& p_strNomDDO) {
    return joinKey({p_strNifDTE, p_strNifDDO, p_strNifRep, p_strNomDDO});
}

std::string clsDeclaracion::strClaveDeclarado(const std::string& p_strNifDecdo,
                                              const std::string& p_strNifRep,
                                              const std::string& p_strNomDecdo,
                                              const std::string& p_strMarca) {
    return joinKey({p_strNifDecdo, p_strNifRep, p_strMarca, p_strNomDecdo});
}

clsOperacion* clsDeclaracion::objOperacion(const std::string& p_strNifDTE,
                                           const std::string& p_strNifDDO,
                                           const std::string& p_strNifRep,
                                           const std::string& p_strNomDDO) {
    clsOperacion* operacion = nullptr;
    quietly([&] {
        int32_t posicion = colIndiceOperaciones.find(
            strClaveOperacion(p_strNifDTE, p_strNifDDO, p_strNifRep, p_strNomDDO));
        if (posicion != 0) operacion = &colOperaciones.item(posicion);
    });
    return operacion;
}

clsOperacion& clsDeclaracion::AgregarOperacion(std::unique_ptr<clsOperacion> p_Operacion) {
    const std::string titulo = "Agregar Operacion";
    clsOperacion& operacion = colOperaciones.add(std::move(p_Operacion));
    CollectionPtr registro;
    bool claveB = true;  // a key that cannot be read counts as B
    guard(titulo, [&] {
        if (!operacion.objDeclarado || !operacion.objDeclarado->colValores)
            throwError(err::kObjectRequired);
        registro = operacion.objDeclarado->colValores->item("DECLARADO").as<Collection>();
        claveB = text::upper(text::trim(strValorDe(registro, "CLAVE"))) == "B";
    });
    if (!claveB) return operacion;
    std::string partes[4];
    const char* propiedades[4] = {"NIF_DECTE", "NIF_DECDO", "NIF_REP", "NOM_DECDO"};
    for (int i = 0; i < 4; ++i)
        guard(titulo, [&] { partes[i] = strValorDe(registro, propiedades[i]); });
    guard(titulo, [&] {
        colIndiceOperaciones.tryAdd(strClaveOperacion(partes[0], partes[1], partes[2], partes[3]),
                                    colOperaciones.count());
    });
    return operacion;
}

clsDeclarado& clsDeclaracion::AgregarDeclarado(std::unique_ptr<clsDeclarado> p_Declarado) {
    clsDeclarado& declarado = colDeclarados.add(std::move(p_Declarado));
    guard("Agregar Nif Nombre", [&] {
        std::string marca = text::trim(declarado.strNifRep).empty() ? "N" : "S";
        if (!colIndiceDeclarados.tryAdd(
                strClaveDeclarado(declarado.strNifDecdo, declarado.strNifRep, declarado.strNomDecdo,
                                  marca),
                colDeclarados.count()))
            throwError(err::kKeyInUse);
    });
    return declarado;
}

clsDeclarado* clsDeclaracion::objDeclarado(const std::string& p_strNifDecdo,
                                           const std::string& p_strNifRep,
                                           const std::string& p_strNomDecdo) {
    clsDeclarado* declarado = nullptr;
    quietly([&] {
        std::string marca = text::trim(p_strNifRep).empty() ? "N" : "S";
        int32_t posicion = colIndiceDeclarados.find(
            strClaveDeclarado(p_strNifDecdo, p_strNifRep, p_strNomDecdo, marca));
        if (posicion != 0) declarado = &colDeclarados.item(posicion);
    });
    return declarado;
}

std::string clsDeclaracion::strEtiquetaDeclarante(const std::string& p_strIdioma) {
    return p_strIdioma == "EUS" ? ". Aitortzailea: " : ". Declarante: ";
}

bool clsDeclaracion::booValidar(const CollectionPtr&) {
    return true;
}

bool clsDeclaracion::booValidarNifsErr(const CollectionPtr&) {
    return true;
}

void clsDeclaracion::CrearFicherosTemporales() {
    guard("Creacion de ficheros temporales DISCO y PDF", [&] {
        strFicheroDisco = strCrearFicheroTemporal("QKD");
        strFicheroPDF = strCrearFicheroTemporal("QKP");
    });
}

void clsDeclaracion::EliminarFicherosTemporales() {
    BorrarFicheroTemporal(strFicheroDisco);
    BorrarFicheroTemporal(strFicheroPDF);
}

bool clsDeclaracion::booGuardarRegistro(const std::string&, std::string&, const CollectionPtr&) {
    return true;
}

std::string clsDeclaracion::strCalcularRegistroPDF(const std::string&, std::string&,
                                                   const std::string&, const std::string&, int32_t,
                                                   const std::string&, const CollectionPtr&) {
    return {};
}

bool clsDeclaracion::booEscribirLinea(const std::string& p_strFichero,
                                      const std::string& p_strLinea) {
    return booAgregarRegistro(p_strFichero, p_strLinea);
}

}  // namespace orv
