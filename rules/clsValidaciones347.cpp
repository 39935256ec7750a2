// The rule class: party labels, the word count of names, the mandatory-data
// rule and the helpers that nothing in the run calls. The rules of the
// records are in the files reglas_*.cpp, all on the frame of Regla.h.
#include "rules/clsValidaciones347.h"

#include <optional>

#include "common/clsValBanco.h"
#include "common/clsValNIF.h"
#include "fields/clsLstDescrip.h"
#include "objects/clsgestorObjetos.h"
#include "objects/propiedad.h"
#include "platform/error.h"
#include "platform/fs.h"
#include "platform/text.h"
#include "rules/Regla.h"
#include "rules/VistaReglas.h"

namespace orv {

using namespace orv::literals;

// ------------------------------------------------------------------ labels

namespace {
// The result refers to one of the two label arguments, not to a copy, so both must outlive the
// call; a temporary passed here would leave the caller with a dangling reference. "eus" selects
// the Basque text, while every other language, the empty one included, gives the Spanish one.
const std::string& strEtiqueta(const std::string& p_strIdioma, const std::string& p_strCastellano,
                               const std::string& p_strEuskera) {
    return text::equalsNoCase(p_strIdioma, "EUS") ? p_strEuskera : p_strCastellano;
}
// The leading ". " and the closing ": " belong to each label, because an entry takes the label
// between the description and the identifier of the party. The constants live as long as the
// program, so a Parte can keep a pointer to one of them.
const std::string kPresentadorCas = ". Presentador: ", kPresentadorEus = ". Aurkezlea: ";
const std::string kDeclaranteCas = ". Declarante: ", kDeclaranteEus = ". Aitortzailea: ";
const std::string kDeclaradoCas = ". Declarado: ", kDeclaradoEus = ". Aitortua: ";
const std::string kArrendamientoCas = ". Arrendamiento: ", kArrendamientoEus = ". Errentamendua: ";
}  // namespace

const std::string& clsValidaciones347::strEtiquetaPresentador(
    const std::string& p_strIdioma) const {
    return strEtiqueta(p_strIdioma, kPresentadorCas, kPresentadorEus);
}
const std::string& clsValidaciones347::strEtiquetaDeclarante(const std::string& p_strIdioma) const {
    return strEtiqueta(p_strIdioma, kDeclaranteCas, kDeclaranteEus);
}
const std::string& clsValidaciones347::strEtiquetaDeclarado(const std::string& p_strIdioma) const {
    return strEtiqueta(p_strIdioma, kDeclaradoCas, kDeclaradoEus);
}
const std::string& clsValidaciones347::strEtiquetaArrendamiento(
    const std::string& p_strIdioma) const {
    return strEtiqueta(p_strIdioma, kArrendamientoCas, kArrendamientoEus);
}

// ------------------------------------------------------------- word count

int32_t clsValidaciones347::intObtenerNumeroPalabrasNombre(const std::string& p_strNombre) {
    // A word is counted when a separator closes it, so runs of separators add nothing. "GARCIA
    // LOPEZ, ANA" gives 1 at the first blank and 2 at the comma, nothing at the blank after it,
    // and 3 on return.
    int32_t palabras = 0;
    bool enPalabra = false;
    for (char c : p_strNombre) {
        if (c == ' ' || c == ',') {
            if (enPalabra) ++palabras;
            enPalabra = false;
        } else {
            enPalabra = true;
        }
    }
    // The last word has no separator after it and is added here; an empty name, or one of
    // separators only, gives 0.
    return enPalabra ? palabras + 1 : palabras;
}

// ---------------------------------------------------------- mandatory data

const clsValidaciones347::PropiedadesDeUnTipo& clsValidaciones347::PropiedadesDeTipo(
    clsgestorObjetos& p_gestor, const std::string& p_strObjeto, const std::string& p_strTipo,
    Propiedades p_eCuales) {
    // The manager is compared by address and the other three parts of the key by value, so a hit
    // needs the same manager object as well as the same object name, record type and kind of list.
    for (const PropiedadesDeUnTipo& hecho : colPropiedadesDeTipo_)
        if (hecho.gestor == &p_gestor && hecho.cuales == p_eCuales &&
            hecho.objeto == p_strObjeto && hecho.tipo == p_strTipo)
            return hecho;
    PropiedadesDeUnTipo nuevo{&p_gestor, p_strObjeto, p_strTipo, p_eCuales, {}, {}};
    // Both ways of listing end here, once the names are complete: campos[i] is built from
    // nombres[i], and booValidarDatosObligatorios relies on the two sharing an index. The list
    // node never moves when later ones are added in front, so a reference handed out earlier stays
    // valid.
    auto hecho = [&]() -> const PropiedadesDeUnTipo& {
        for (const std::string& nombre : nuevo.nombres) nuevo.campos.emplace_back(nombre.c_str());
        return colPropiedadesDeTipo_.emplace_front(std::move(nuevo));
    };
    // The property table holds each row's CAMPO, TAG and OBLIGATORIO as
    // their getters give them, in definition order. (An object without one
    // is listed below, with the manager's box, as every property.)
    const std::vector<PropiedadDefinida>* tabla = p_gestor.tablaPropiedades(p_strObjeto);
    if (p_eCuales == Propiedades::Obligatorias && tabla) {
        for (const PropiedadDefinida& p : *tabla)
            if (p.obligatorio && p.tag == p_strTipo) nuevo.nombres.push_back(p.campo);
        return hecho();
    }
    CollectionPtr lista = newCollection();
    p_gestor.ObtenerListaPropiedades(p_strObjeto, lista);
    for (const auto& entrada : *lista) {
        std::string nombre = entrada.value.toString();
        // The data type is asked only for the list of amounts. OBLIGATORIO is not tested on this
        // path, so without a table a list of mandatory properties can also hold optional ones.
        if (p_eCuales == Propiedades::Importes &&
            p_gestor.strTipoDato(p_strObjeto, nombre) != "IMPORTE")
            continue;
        if (p_gestor.strTag(p_strObjeto, nombre) != p_strTipo) continue;
        nuevo.nombres.push_back(std::move(nombre));
    }
    return hecho();
}

bool clsValidaciones347::booValidarDatosObligatorios(clsgestorObjetos* p_GestorObjetos,
                                                     const CollectionPtr& p_Objeto,
                                                     const CollectionPtr& p_Errores,
                                                     const std::string& p_strObjeto,
                                                     const std::string& p_strReferenciaDeclaracion,
                                                     const std::string& p_strTipoReg) {
    static const std::string kTitulo = "Validar Datos Obligatorios";
    Regla regla(*this, kTitulo, p_Errores);
    regla.Numero(intNumeroDeclaracionProceso);
    regla.Referencia(p_strReferenciaDeclaracion);
    // The pointer starts at the language of this rule object and moves to that of the run only if
    // the step gets it; it is therefore never null when used below.
    const std::string* idioma = &strIdioma;
    regla.Paso([&] { idioma = &regla.Presentacion().strIdiomaRun(); });
    regla.IdiomaMensajes(*idioma);

    Registro registro = regla.RegistroDe(p_GestorObjetos, p_strObjeto, p_Objeto);
    if (!registro) return regla.booResultado();
    // Only a mandatory property can be missing: the others are not asked.
    const PropiedadesDeUnTipo* obligatorias = nullptr;
    regla.Paso([&] {
        obligatorias = &PropiedadesDeTipo(*p_GestorObjetos, p_strObjeto, p_strTipoReg,
                                          Propiedades::Obligatorias);
    });
    // A null pointer means that the list could not be obtained. A record type without mandatory
    // properties gives an empty list instead, and the loop then does nothing.
    if (!obligatorias) return regla.booResultado();

    std::optional<Parte> parte;  // read at the first fault
    for (std::size_t i = 0; i < obligatorias->nombres.size(); ++i) {
        const std::string& nombre = obligatorias->nombres[i];
        // The record answers first, through the prepared field; only when it has no answer is the
        // manager asked by property name.
        if (!regla.Si([&] {
                if (std::optional<bool> vacio = registro.booVacioObligatorio(obligatorias->campos[i]))
                    return *vacio;
                return p_GestorObjetos->booErrorDatoObligatorio(p_strObjeto, nombre, p_Objeto);
            }))
            continue;
        if (!parte) parte = regla.ParteDe(registro);
        std::string descripcion;
        // The description is declared outside the step, so a failure to read it leaves it empty
        // and the entry is still noted.
        regla.Paso(
            [&] { descripcion = p_GestorObjetos->strDescripcion(p_strObjeto, nombre, *idioma); });
        regla.Anotar(cod347::k095, {descripcion, *parte->etiqueta, parte->nif});
    }
    return regla.booResultado();
}

// ------------------------------------------------ helpers without callers

bool clsValidaciones347::booValidarRangoImporte(const Currency& p_curImporte,
                                                const Currency& p_curMinimo,
                                                const Currency& p_curMaximo) {
    // Zero passes whatever the limits are, and both limits are included: with 10 and 100, the
    // amounts 0, 10 and 100 pass and 5 does not.
    return p_curImporte.isZero() || (p_curMinimo <= p_curImporte && p_curImporte <= p_curMaximo);
}

bool clsValidaciones347::booValidarCuentaBancaria(const std::string& p_strEntidad,
                                                  const std::string& p_strSucursal,
                                                  const std::string& p_strDC,
                                                  const std::string& p_strCuenta) {
    clsValBanco banco;
    // A setter that throws skips the ones after it, and booValidar then judges the parts set so
    // far.
    quietly([&] {
        banco.strEntidad(p_strEntidad);
        banco.strSucursal(p_strSucursal);
        banco.strDC(p_strDC);
        banco.strCuenta(p_strCuenta);
    });
    return banco.booValidar();
}

void clsValidaciones347::ObtenerTipoPersonaEspecial(clsValNIF& p_objNif, bool& p_booPrimero,
                                                    bool& p_booSegundo) {
    p_booPrimero = p_objNif.booPJAsociacion() || p_objNif.booPJComunidadDeBienes() ||
                   p_objNif.booPJComunidadDePropietarios() || p_objNif.booPF();
    // Exactly one of the two flags is true on return; an identifier that none of the four tests
    // recognises sets the second.
    p_booSegundo = !p_booPrimero;
}

bool clsValidaciones347::booValidarCodigoPais(const std::string& p_strCodigo) {
    static const std::string kTitulo = "Validar Código País"_a;
    return guard(
        kTitulo,
        [&] {
            // The list is local, so the file is loaded again on each call. A line holds the code,
            // "|" and the description, with positions counted from 1.
            clsLstDescrip paises;
            paises.strSeparador = "|";
            paises.intNumeroCampos = 2;
            paises.intPosicionClave = 1;
            paises.intPosicionDescripcion = 2;
            if (!paises.booCargar_FicDescripciones(fs::prnFolder() + "/PAISES.TXT")) return false;
            // A code that is no number is no country of the list.
            int32_t codigo = 0;
            if (!booLeerEntero(p_strCodigo, codigo)) return false;
            std::string descripcion;
            paises.booObtenerDescripcion(codigo, descripcion);
            // An unknown code and a code with a blank description are both refused.
            return !text::trim(descripcion).empty();
        },
        false);
}

}  // namespace orv
