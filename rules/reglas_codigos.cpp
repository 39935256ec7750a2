// Rules of the coded fields (provinces, countries, operation keys, marks)
// and of the lease totals.
#include "common/clsValNIF.h"
#include "fields/clsLstDescrip.h"
#include "platform/error.h"
#include "platform/text.h"
#include "rules/Regla.h"
#include "rules/clsValidaciones347.h"

namespace orv {

using namespace orv::literals;

namespace {

// Whether the code has no description in the list, or an empty one; a
// list that is not there is a failure.
bool booSinDescripcion(const clsLstDescrip* p_lista, int32_t p_lngCodigo) {
    if (!p_lista) throwError(err::kObjectRequired);
    const std::string* descripcion = p_lista->pDescripcion(p_lngCodigo);
    return !descripcion || descripcion->empty();
}

// The number that a piece of a code text forms ("48" of "48020").
int32_t lngNumeroDe(const std::string& p_strCifras) {
    // Leading zeros drop out, so "08" gives 8, the form in which the lists are searched.
    return static_cast<int32_t>(val(p_strCifras));
}

}  // namespace

bool clsValidaciones347::booValidarProvinciaPais(const std::string& p_strObjeto,
                                                 const CollectionPtr& p_colDatos,
                                                 const CollectionPtr& p_colErrores) {
    static const std::string kTitulo = "booValidarProvinciaPais";
    static const Campo kCodPaisPro("COD_PAIS_PRO"), kCodPro("COD_PRO");
    Regla regla(*this, kTitulo, p_colErrores);
    Registro registro = regla.RegistroDe(p_colDatos, p_strObjeto);
    const bool declarado = p_strObjeto == "DECLARADO";
    // On a lease line a code that is no number stays 0.
    int32_t codigo = 0;
    registro.Leer(declarado ? kCodPaisPro : kCodPro, codigo);
    Parte parte = regla.ParteDe(registro);

    int32_t provincia = codigo;
    if (declarado) {
        // Five digits: the province, or "99" and a country for a party abroad.
        const std::string cifras = strCifras(codigo, 5);
        if (cifras.compare(0, 2, "99") == 0) {
            const int32_t pais = lngNumeroDe(cifras.substr(cifras.size() - 3));
            if (regla.Si([&] {
                    return booSinDescripcion(regla.Presentacion().listaPaises(), pais);
                }))
                regla.Anotar(cod347::k835, parte);
            return regla.booResultado();
        }
        provincia = lngNumeroDe(cifras.substr(0, 2));
    }
    if (regla.Si([&] {
            return booSinDescripcion(regla.Presentacion().listaProvincias(), provincia);
        }))
        regla.Anotar(cod347::k831, parte);
    return regla.booResultado();
}

bool clsValidaciones347::booValidarClaveOperacion(const std::string& p_strObjeto,
                                                  const CollectionPtr& p_colDatos,
                                                  const CollectionPtr& p_colErrores) {
    static const std::string kTitulo = "booValidarClaveOperacion";
    static const std::string kExento = "A99999997";
    static const Campo kClave("CLAVE"), kOpSegu("OP_SEGU"), kArrLocal("ARR_LOCAL"),
        kNifDecte("NIF_DECTE");
    Regla regla(*this, kTitulo, p_colErrores);
    auto [registro, parte] = regla.ParteDe(p_colDatos, p_strObjeto);
    std::string clave, seguro, arrendamiento, nifDecte;
    registro.Leer(kClave, clave);
    registro.Leer(kOpSegu, seguro);
    registro.Leer(kArrLocal, arrendamiento);
    registro.Leer(kNifDecte, nifDecte);
    clave = text::upper(clave);

    if (regla.Si([&] { return !booValidarClave(clave, regla.Presentacion().listaClaves()); }))
        regla.Anotar(cod347::k818, parte);
    // Keys D and E belong to public declarants (entity letters P, Q, S) and
    // to the exempt identifier.
    if (regla.Si([&] {
            if (clave != "D" && clave != "E") return false;
            clsValNIF nif;
            nif.strValor(nifDecte);
            return !nif.booPJCorporacionLocal() && !nif.booPJOrganismoAutonomo() &&
                   !nif.booPJOrganoDeLaAdministracion() && text::trim(nifDecte) != kExento;
        }))
        regla.Anotar(cod347::k819, parte);
    if (seguro != "X" && !seguro.empty()) regla.Anotar(cod347::k915, parte);
    if (arrendamiento != "X" && !arrendamiento.empty()) regla.Anotar(cod347::k916, parte);
    if (seguro == "X" && arrendamiento == "X") regla.Anotar(cod347::k917, parte);
    return regla.booResultado();
}

bool clsValidaciones347::booValidarClave(const std::string& p_strClave,
                                         const clsLstDescrip* p_ListaClaves) {
    // The list is searched from code 1 up: the keys of the run are the
    // first codes, so a valid key is found at once.
    bool encontrada = false;
    quietly([&] {
        if (!p_ListaClaves) throwError(err::kObjectRequired);
        for (int32_t codigo = 1; codigo <= 1000 && !encontrada; ++codigo)
            if (const std::string* descripcion = p_ListaClaves->pDescripcion(codigo))
                encontrada = text::equalsNoCase(*descripcion, p_strClave);
    });
    return encontrada;
}

bool clsValidaciones347::booObtenerCodigoMes(const std::string& p_strDescMes,
                                             const clsLstDescrip* p_ListaMeses,
                                             std::string& p_strCodMes) {
    static const std::string kTitulo = "Obtener el código del mes"_a;
    p_strCodMes.clear();
    return guard(kTitulo, [&] {
        if (!p_ListaMeses) throwError(err::kObjectRequired);
        for (int32_t mes = 1; mes <= 12; ++mes) {
            const std::string* descripcion = p_ListaMeses->pDescripcion(mes);
            if (descripcion && text::equalsNoCase(*descripcion, p_strDescMes)) {
                p_strCodMes = strCifras(mes, 2);
                break;
            }
        }
    });
}

bool clsValidaciones347::booValidarOperacionesArr(const std::string& p_strObjeto,
                                                  const CollectionPtr& p_colDatos,
                                                  const CollectionPtr& p_colErrores) {
    static const std::string kTitulo = "booValidarOperacionesArr";
    Regla regla(*this, kTitulo, p_colErrores);
    // Other objects carry no lease party, so their record is not even opened.
    if (p_strObjeto != "DECLARADO") return regla.booResultado();
    // Reads what a lease party is made of; tests nothing.
    Registro registro = regla.RegistroDe(p_colDatos, p_strObjeto);
    std::string clave, arrendamiento;
    Currency importe;
    Parte parte = regla.ParteDe(registro);
    registro.Leer("CLAVE", clave);
    registro.Leer("ARR_LOCAL", arrendamiento);
    registro.Leer("IMP_OP", importe);
    return regla.booResultado();
}

bool clsValidaciones347::booValidarNumOperacionesArr(const PartesArrendamiento& p_colDatos,
                                                     const CollectionPtr& p_colErrores) {
    static const std::string kTitulo = "booValidarNumOperacionesArr";
    Regla regla(*this, kTitulo, p_colErrores);
    for (const TotalesArrendamiento& parte : p_colDatos) {
        if (regla.Si([&] { return !parte.booHayDeclarado; }))
            regla.Anotar(cod347::k201, {regla.strEtiquetaDeclarado(), parte.strNif});
        else if (regla.Si([&] { return !parte.booImporteIgual; }))
            regla.Anotar(cod347::k841, {regla.strEtiquetaDeclarado(), parte.strNif});
    }
    return regla.booResultado();
}

}  // namespace orv
