#pragma once
// clsValidaciones347: the rules of form 347. A rule reads the values of one
// form object, tests them, appends one error entry to the error collection
// for every fault it finds and goes on, so that one call reports every
// fault; it returns False when it appended an entry of group "GRV" or met an
// unexpected failure (shown in its box), True otherwise.
//
// Each owner of rules keeps its own instance (the presentation, each
// declaration, operation, lease group and lease-line loader). Before a
// batch of calls the caller sets objPresentacion (the run as the rules see
// it, rules/VistaReglas.h: the managers, the description lists, the run
// language and the declarants come from it), strIdioma and, where the
// entries are to carry one, strReferencia.
//
// Arguments shared by most rules:
//   p_strObjeto  the form-object name of the record under test
//   p_colDatos   the collection holding the record under that name: a
//                value-record collection (the colValores of the presenter,
//                declarant or declared party) or, on lease lines, the line's
//                raw field set (untrimmed field texts)
//   p_colErrores the run's error collection; entries are appended at its end
#include <cstdint>
#include <forward_list>
#include <string>
#include <vector>

#include "platform/collection.h"
#include "platform/currency.h"
#include "rules/Regla.h"
#include "rules/VistaReglas.h"

namespace orv {

class clsgestorObjetos;
class clsLstDescrip;
class clsValNIF;
class Regla;

class clsValidaciones347 {
public:
    // The home country's code in the country list PAISES.TXT (Spain): a
    // declared party whose COD_PAIS_PRO is "99" followed by it is not abroad.
    static constexpr int32_t kCodigoPaisPropio = 724;

    // Declaration number of the entries of the two rules that use it;
    // nothing assigns it, so it stays 0.
    int32_t intNumeroDeclaracionProceso = 0;
    // Reference written into the entries of the rules.
    std::string strReferencia;
    // The run as the rules read it (the presentation); not owned.
    VistaReglas* objPresentacion = nullptr;
    // Language of the party labels and of the message texts of most rules.
    std::string strIdioma;

    // Every empty mandatory property of `p_Objeto` (the value record of
    // `p_strObjeto`) whose record tag is `p_strTipoReg` gives an entry 095.
    bool booValidarDatosObligatorios(clsgestorObjetos* p_GestorObjetos,
                                     const CollectionPtr& p_Objeto, const CollectionPtr& p_Errores,
                                     const std::string& p_strObjeto,
                                     const std::string& p_strReferenciaDeclaracion,
                                     const std::string& p_strTipoReg);
    // The number of words of a name (blanks and commas separate words).
    int32_t intObtenerNumeroPalabrasNombre(const std::string& p_strNombre);
    bool booValidarEjercicio(const std::string& p_strObjeto, const CollectionPtr& p_colDatos,
                             const CollectionPtr& p_colErrores);
    // `p_colDatos` is the line's raw field set.
    bool booValidarMaxImportes(const std::string& p_strObjeto, const CollectionPtr& p_colDatos,
                               const std::string& p_strTipoRegistro,
                               const CollectionPtr& p_colErrores);
    bool booValidarProvinciaPais(const std::string& p_strObjeto, const CollectionPtr& p_colDatos,
                                 const CollectionPtr& p_colErrores);
    bool booValidarClaveOperacion(const std::string& p_strObjeto, const CollectionPtr& p_colDatos,
                                  const CollectionPtr& p_colErrores);
    bool booValidarOperacionesArr(const std::string& p_strObjeto, const CollectionPtr& p_colDatos,
                                  const CollectionPtr& p_colErrores);
    // `p_colDatos` is the totals of the declaration's lease parties
    // (colDeclarados of its objValidacionArr).
    bool booValidarNumOperacionesArr(const PartesArrendamiento& p_colDatos,
                                     const CollectionPtr& p_colErrores);
    bool booValidarMonedaIdioma(const std::string& p_strObjeto, const CollectionPtr& p_colDatos,
                                const CollectionPtr& p_colErrores);
    bool booValidarNifNombre(const std::string& p_strObjeto, const CollectionPtr& p_colDatos,
                             const CollectionPtr& p_colErrores);
    bool booValidarNifNombreDecdo(const std::string& p_strObjeto, const CollectionPtr& p_colDatos,
                                  const CollectionPtr& p_colErrores,
                                  const std::string& p_strNifDecte);
    bool booValidarDomicilio(const std::string& p_strObjeto, const CollectionPtr& p_colDatos,
                             const CollectionPtr& p_colErrores);
    bool booValidarProvinciaCodPos(const std::string& p_strObjeto, const CollectionPtr& p_colDatos,
                                   const CollectionPtr& p_colErrores);
    bool booValidarComplSustit(const std::string& p_strObjeto, const CollectionPtr& p_colDatos,
                               const CollectionPtr& p_colErrores);
    bool booValidarContacto(const std::string& p_strObjeto, const CollectionPtr& p_colDatos,
                            const CollectionPtr& p_colErrores);
    bool booValidarRepresentante(const std::string& p_strObjeto, const CollectionPtr& p_colDatos,
                                 const CollectionPtr& p_colErrores);
    bool booValidarNumDectes(const std::string& p_strObjeto, const CollectionPtr& p_colDatos,
                             const CollectionPtr& p_colErrores);
    bool booValidarNumDecdos(const std::string& p_strObjeto, const CollectionPtr& p_colDatos,
                             const CollectionPtr& p_colErrores);
    bool booValidarLugarFechaFirma(const std::string& p_strObjeto, const CollectionPtr& p_colDatos,
                                   const CollectionPtr& p_colErrores);
    bool booValidarDectesRepetidos(const std::string& p_strObjeto, const CollectionPtr& p_colDatos,
                                   const CollectionPtr& p_colErrores);
    // The fiscal year of a loaded line against `p_intEjercicio`.
    bool booValidarModeloEjercicio(int32_t p_intEjercicio, const CollectionPtr& p_colDatos,
                                   const CollectionPtr& p_colErrores,
                                   const std::string& p_strObjeto, const std::string& p_strTipoReg);
    // `p_Declaracion` is a declarant's value-record collection.
    bool booValidarImportesDeclarante(const CollectionPtr& p_Declaracion,
                                      const CollectionPtr& p_Errores);
    bool booValidarDatosAuxiliares(const CollectionPtr& p_Declaracion,
                                   const CollectionPtr& p_Errores);
    // The two-digit code of a month name ("" when none matches).
    bool booObtenerCodigoMes(const std::string& p_strDescMes, const clsLstDescrip* p_ListaMeses,
                             std::string& p_strCodMes);
    // True when the key is the description of a code of the list.
    bool booValidarClave(const std::string& p_strClave, const clsLstDescrip* p_ListaClaves);

private:
    friend class Regla;

    bool booValidarRangoImporte(const Currency& p_curImporte, const Currency& p_curMinimo,
                                const Currency& p_curMaximo);
    bool booValidarCuentaBancaria(const std::string& p_strEntidad, const std::string& p_strSucursal,
                                  const std::string& p_strDC, const std::string& p_strCuenta);
    // The party labels: Basque when the language, upper-cased, is "EUS",
    // else Spanish (also for "E", whose message texts are Basque).
    const std::string& strEtiquetaPresentador(const std::string& p_strIdioma) const;
    const std::string& strEtiquetaDeclarante(const std::string& p_strIdioma) const;
    const std::string& strEtiquetaDeclarado(const std::string& p_strIdioma) const;
    const std::string& strEtiquetaArrendamiento(const std::string& p_strIdioma) const;
    // False when two declarations of the presentation have one declarant
    // identifier (trimmed, upper-cased) or one cannot be read; shows nothing.
    bool booAgregarNifsDecl();
    void ObtenerTipoPersonaEspecial(clsValNIF& p_objNif, bool& p_booPrimero, bool& p_booSegundo);
    bool booValidarCodigoPais(const std::string& p_strCodigo);

    // Which properties of a record type PropiedadesDeTipo lists.
    enum class Propiedades {
        Todas,
        Importes,      // TIPO_DATO "IMPORTE"
        Obligatorias,  // OBLIGATORIO "S"
    };
    // The names of the properties of `p_strObjeto` carried by lines of
    // record type `p_strTipo` (those of `p_eCuales`), in definition order,
    // and the same names prepared for reading. The dictionary does not
    // change during a run: each list is asked of it once per rule object. A
    // rule object is made for every operation, so an empty one takes
    // nothing from the heap.
    struct PropiedadesDeUnTipo {
        const clsgestorObjetos* gestor;
        std::string objeto, tipo;
        Propiedades cuales;
        std::vector<std::string> nombres;
        std::vector<Campo> campos;
    };
    const PropiedadesDeUnTipo& PropiedadesDeTipo(clsgestorObjetos& p_gestor,
                                                 const std::string& p_strObjeto,
                                                 const std::string& p_strTipo,
                                                 Propiedades p_eCuales);
    std::forward_list<PropiedadesDeUnTipo> colPropiedadesDeTipo_;
};

}  // namespace orv
