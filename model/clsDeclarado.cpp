#include "model/clsDeclarado.h"

#include "fields/ConversionTextos.h"
#include "model/CargaRegistro.h"
#include "model/EntradasError.h"
#include "model/clsOperacion.h"
#include "model/clsPresentacion.h"
#include "objects/clsgestorObjetos.h"
#include "platform/error.h"
#include "platform/failure.h"
#include "rules/clsValidaciones347.h"

namespace orv {

namespace {

// The minimum amounts, exclusive: a key used whose sum is at most its
// minimum falls short.
constexpr Currency kMinimoClaves = Currency::fromRaw(30050600);  // 3005.06: keys A, B, D, E
// fromRaw takes ten-thousandths: 3005100 / 10000 = 300.51.
constexpr Currency kMinimoClaveC = Currency::fromRaw(3005100);   // 300.51: key C

bool booNoAlcanza(int32_t p_lngNumero, const Currency& p_curImporte, const Currency& p_curMinimo) {
    return p_lngNumero != 0 && p_curImporte <= p_curMinimo;
}

}  // namespace

clsDeclarado::clsDeclarado(bool p_booLinea) {
    if (p_booLinea) quietly([&] { colValores = newCollection(); });
}

bool clsDeclarado::booCargarRegistro(clsOperacion& p_Operacion, const std::string& p_strRegistro,
                                     const CollectionPtr& p_colErrores, std::string p_strTipo,
                                     bool& p_booDatosObligatoriosOK,
                                     const CollectionPtr& p_colCampos) {
    CargaRegistro carga(p_Operacion.objPresentacion, colValores, colRegistros, p_strRegistro,
                        p_colErrores, p_strTipo, p_colCampos);
    carga.CargarLineaDeObjeto("2", "DECLARADO");
    if (!carga.booFallo()) {
        // A failed check of the mandatory fields lowers just the caller's flag, while the returned
        // value follows carga. The flag is never raised here, so the caller has to start it as
        // true.
        if (!guard(CargaRegistro::kTitulo,
                   [&] { return booValidarObligatorios(p_Operacion, p_colErrores, p_strTipo); }))
            p_booDatosObligatoriosOK = false;
        carga.ValidarModeloEjercicio(p_Operacion.intEjercicio(), "DECLARADO");
    }
    // booFallo is asked again because the check of model and year above may have changed it since
    // the first test.
    booAdicionalCargado = !carga.booFallo();
    return !carga.booFallo();
}

bool clsDeclarado::booValidarObligatorios(clsOperacion& p_Operacion,
                                          const CollectionPtr& p_colErrores,
                                          const std::string& p_strTipo) {
    // The operation gets its reference only after the load: these entries
    // carry what it holds now.
    return booValidarObligatoriosObjeto(p_Operacion.objPresentacion, colValores, "DECLARADO",
                                        p_Operacion.strReferencia, p_colErrores, p_strTipo);
}

bool clsDeclarado::booSumarImportes(const CollectionPtr& p_colValores) {
    static const std::string titulo = "booSumarImportes";
    std::string clave;
    Currency importe;
    bool correcto = guard(titulo, [&] {
        static const Collection::Key kDeclarado("DECLARADO"), kClave("CLAVE"), kImpOp("IMP_OP");
        if (!p_colValores) throwError(err::kObjectRequired);
        const Variant& objeto = p_colValores->item(kDeclarado);
        const Collection* campos = objeto.isObject() ? objeto.pointer<Collection>() : nullptr;
        if (!campos) throwError(err::kObjectRequired);
        clave = campos->item(kClave).toString();
        // The field holds whole cents. One too large to be held counts as 0:
        // the amount limit of its line reports it.
        bool cabe = true;
        importe =
            curBasMem_Currency(campos->item(kImpOp).toString(), &cabe) / Currency::fromInt(100);
    });
    struct Acumulado {
        const char* clave;
        Currency& importe;
        int32_t& numero;
    } acumulados[] = {{"A", curImpOpA, intNumOpA},
                      {"B", curImpOpB, intNumOpB},
                      {"C", curImpOpC, intNumOpC},
                      {"D", curImpOpD, intNumOpD},
                      {"E", curImpOpE, intNumOpE}};
    for (Acumulado& a : acumulados) {
        if (clave != a.clave) continue;
        // A sum that cannot grow still counts its line. One past what an
        // amount holds shows no box, line after line: the declaration's
        // sum cannot hold it either, and its check reports it (840).
        a.importe.addIfFits(importe);
        ++a.numero;
    }
    return correcto;
}

bool clsDeclarado::booValidar(const CollectionPtr& p_colErrores) {
    static const std::string titulo = "Validar Declarado";
    bool correcto = true;
    std::string idioma, identificador;
    int32_t numero = 0;
    correcto &= guard(titulo, [&] {
        if (!objPresentacion) throwError(err::kObjectRequired);
        idioma = objPresentacion->strIdioma;
        numero = objPresentacion->colDeclaraciones.count();
        // strNifRep names the party in the error text when strNifDecdo is empty.
        identificador = strNifDecdo.empty() ? strNifRep : strNifDecdo;
    });
    auto anotar = [&](const char* codigo, const char* clave) {
        correcto &= guard(titulo, [&] {
            if (!objPresentacion) throwError(err::kObjectRequired);
            AnotarErrorGrave(
                *objPresentacion, numero, codigo, p_colErrores,
                strEtiquetaDeclarado(idioma) + identificador + strEtiquetaClave(idioma) + clave);
        });
        // Being called already means a shortfall, so the result is false even if the error was
        // recorded without trouble.
        correcto = false;
    };

    struct Clave {
        const char* letra;
        int32_t numero;
        Currency importe;
    } claves[] = {{"A", intNumOpA, curImpOpA},
                  {"B", intNumOpB, curImpOpB},
                  {"D", intNumOpD, curImpOpD},
                  {"E", intNumOpE, curImpOpE}};
    // One entry for the party, naming the first key that falls short.
    for (const Clave& c : claves) {
        if (booNoAlcanza(c.numero, c.importe, kMinimoClaves)) {
            // The table order decides which key is named: with A and D both short, one 963 is
            // recorded, for A.
            anotar("963", c.letra);
            break;
        }
    }
    // Key C has its own limit and code and is checked whatever the loop found, so a party can
    // receive both a 963 and a 962.
    if (booNoAlcanza(intNumOpC, curImpOpC, kMinimoClaveC)) anotar("962", "C");
    return correcto;
}

std::string clsDeclarado::strEtiquetaDeclarado(const std::string& p_strIdioma) {
    return p_strIdioma == "EUS" ? ". Aitortua: " : ". Declarado: ";
}

std::string clsDeclarado::strEtiquetaClave(const std::string& p_strIdioma) {
    return p_strIdioma == "EUS" ? ". Kodea: " : ". Clave: ";
}

}  // namespace orv
