// The sections of the envelope: the value of each element and the two line
// forms in which an element is written.
#include <cstdio>

#include "objects/conversion/FuncConversionYColecciones.h"
#include "platform/error.h"
#include "platform/failure.h"
#include "platform/text.h"
#include "platform/ui.h"
#include "xmlfile/clsGestor_XML.h"
#include "xmlfile/envio.h"

namespace orv {

using namespace orv::literals;
using zelbin::kFinLinea;

namespace {
// Pads to at least two digits, so 7 gives "07", which keeps the date and time values at a fixed
// width.
std::string dosCifras(int n) {
    char s[16];
    std::snprintf(s, sizeof s, "%02d", n);
    return s;
}
}  // namespace

// Adds one line per element, in the order of the format file. The result is True on both paths; a
// failure is seen only through guard and an empty value.
bool clsGestor_XML::booGenerarSeccion(const std::string& p_strSeccion, const CollectionPtr& p_Datos,
                                      std::vector<std::string>& p_Lineas, bool p_booCabecera,
                                      const std::string& p_strResumen) const {
    const std::string caption = "Generar sección"_a;
    const Seccion* s = nullptr;
    guard(caption, [&] {
        s = seccion(p_strSeccion);
        if (!s) throwError(err::kSubscript, err::describe(err::kSubscript) + ": " + p_strSeccion);
    });
    if (!s) {
        p_Lineas.emplace_back();  // the section stands as its two tags around an empty line
        return true;
    }
    for (const clsCampo_XML& campo : s->campos) {
        std::string valor;
        // Each element has its own guard, so one that fails is still written, with an empty value,
        // and the rest follow.
        guard(caption, [&] { valor = strValorElemento(campo, p_Datos, p_strResumen); });
        if (p_booCabecera)
            p_Lineas.push_back(varFormarLineaXML(campo.strNombre, valor));
        else
            p_Lineas.push_back(varFormarLineaXML(campo.strNombre, valor, &campo.booImprimible,
                                                 &campo.booTratable));
    }
    return true;
}

// The sources are tried in order: the default from the format, the computed names, then the data.
// A default therefore overrides even FCREAC or HASH.
std::string clsGestor_XML::strValorElemento(const clsCampo_XML& p_Campo,
                                            const CollectionPtr& p_Datos,
                                            const std::string& p_strResumen) const {
    const std::string fijo = text::trim(p_Campo.strVDefecto);
    // A default of "V" means the element is deliberately empty, so the data is not consulted and
    // no message appears.
    if (fijo == "V") return {};
    // The trimmed copy serves only for the tests; the default is returned as stored.
    if (!fijo.empty()) return p_Campo.strVDefecto;
    if (p_Campo.strNombre == "FCREAC") {
        const std::tm t = ahora();
        // tm_year counts from 1900 and tm_mon from 0, so 5 March 2024 (124, 2, 5) gives
        // "20240305".
        return std::to_string(t.tm_year + 1900) + dosCifras(t.tm_mon + 1) + dosCifras(t.tm_mday);
    }
    if (p_Campo.strNombre == "HCREAC") {
        const std::tm t = ahora();
        return dosCifras(t.tm_hour) + dosCifras(t.tm_min) + dosCifras(t.tm_sec);
    }
    if (p_Campo.strNombre == "HASH") return p_strResumen;
    std::string valor;
    // lngContador is the element's key in the data. An entry that exists but is empty counts as
    // found and raises no message.
    if (booObtenerDato(p_Datos, p_Campo.lngContador, valor)) return valor;
    if (!booDesarrollo) ui::show("Elemento no tratado:"_a + p_Campo.strNombre, "Generar Sección"_a);
    return {};
}

// Gives False, leaving p_strValor untouched, when there is no collection or no entry under the
// key.
bool clsGestor_XML::booObtenerDato(const CollectionPtr& p_Datos, int32_t p_lngContador,
                                   std::string& p_strValor) const {
    if (!p_Datos) return false;
    const Variant* dato = p_Datos->find(strClave(p_lngContador));
    if (!dato) return false;
    p_strValor = dato->toString();
    return true;
}

// Both flag pointers must be given to get the CMP form; with either one null the element's own
// name is the tag. For a printable, untreated element NIF with value 12 the line opens with <CMP
// ID='NIF' IMP='S' PRC='N'>.
std::string clsGestor_XML::varFormarLineaXML(const std::string& p_strNombre,
                                             const std::string& p_strValor,
                                             const bool* p_booImprimible,
                                             const bool* p_booTratable) const {
    std::string linea;
    guard("Formar linea XML"_a, [&] {
        // A value of only spaces counts as empty and gives a self-closing tag; any other value
        // keeps its outer spaces.
        const bool vacio = text::trim(p_strValor).empty();
        std::string etiqueta = p_strNombre;
        if (p_booImprimible && p_booTratable) {
            etiqueta = "CMP ID='" + p_strNombre + "' IMP='" + (*p_booImprimible ? "S" : "N") +
                       "' PRC='" + (*p_booTratable ? "S" : "N") + "'";
        }
        // The closing tag takes the bare name, since etiqueta may carry attributes.
        const std::string nombre = p_booImprimible && p_booTratable ? "CMP" : p_strNombre;
        if (vacio)
            linea = "<" + etiqueta + " />";
        else
            linea = "<" + etiqueta + ">" + zelbin::strEscapar(p_strValor) +
                    zelbin::strEtiquetaFin(nombre);
    });
    return linea;
}

// Appends to p_strSalida and may change p_strSeccion, so the caller's variable holds "RP" after a
// section such as "RP01".
void clsGestor_XML::EscribirSeccion(std::string& p_strSeccion, std::string& p_strSalida,
                                    const CollectionPtr& p_Datos, bool p_booCabecera,
                                    const std::string& p_strResumen) const {
    guard("Escribir sección"_a, [&] {
        std::vector<std::string> lineas;
        // Must run before the name is shortened: "RP01" is looked up under its full name here, and
        // only a later call with the same variable looks up "RP".
        booGenerarSeccion(p_strSeccion, p_Datos, lineas, p_booCabecera, p_strResumen);
        // Every data section whose name begins "RP" is written, and from now
        // on generated, as "RP".
        if (p_strSeccion.starts_with("RP")) p_strSeccion = "RP";
        p_strSalida += zelbin::strEtiquetaInicio(p_strSeccion);
        p_strSalida += kFinLinea;
        for (const std::string& l : lineas) {
            p_strSalida += l;
            p_strSalida += kFinLinea;
        }
        p_strSalida += zelbin::strEtiquetaFin(p_strSeccion);
        p_strSalida += kFinLinea;
    });
}

}  // namespace orv
