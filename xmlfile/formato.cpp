// Loading of the format file F_XML.TXT into sections of element definitions.
#include <utility>

#include "objects/conversion/FuncConversionYColecciones.h"
#include "platform/error.h"
#include "platform/failure.h"
#include "platform/text.h"
#include "platform/textfile.h"
#include "platform/variant.h"
#include "xmlfile/FuncConversionXML.h"
#include "xmlfile/clsGestor_XML.h"

namespace orv {

using namespace orv::literals;

namespace {
// Records shorter than this are padded with empty fields, which is what lets
// AgregarElementoFormato read indexes 1 to 9.
constexpr int kCamposFormato = 10;
}

// Reads all lines first, then collects elements in one pending section that is stored when the
// first field changes and once more after the loop. Gives False when the file cannot be read or a
// section cannot be stored. Sections stored before a failure stay in colFormatos_.
bool clsGestor_XML::booCargarFormato(const std::string& p_strNF) {
    const std::string caption = "Cargar formatos"_a;
    std::vector<std::string> lineas;
    if (!guard(caption, [&] { lineas = textfile::readLines(p_strNF); })) return false;

    bool correcto = true;
    Seccion actual;
    for (const std::string& linea : lineas) {
        std::vector<std::string> campos;
        if (!booDescomponerRegistro(linea, campos, '|', kCamposFormato)) continue;
        // Consecutive lines with the same first field form one section.
        if (campos[0] != actual.nombre) {
            // The pending section is moved out here, so it must be replaced before the next
            // element is added. This comparison is case-sensitive but the lookup on storing is
            // not: "Cab" followed by "CAB" closes the first section and then fails as a duplicate.
            if (!actual.nombre.empty())
                correcto = guard(caption, [&] { GuardarSeccion(std::move(actual)); });
            actual = Seccion{campos[0], {}};
        }
        AgregarElementoFormato(actual.campos, campos);
        if (!correcto) break;
    }
    // A nameless section (from a blank line at the end) is not stored.
    if (!actual.nombre.empty())
        correcto = guard(caption, [&] { GuardarSeccion(std::move(actual)); }) && correcto;
    // The last section is stored even after an earlier failure, but the result stays False.
    return correcto;
}

// Keeps section names unique without regard to case. The check comes before the move, so a
// rejected section is left intact.
void clsGestor_XML::GuardarSeccion(Seccion&& p_Seccion) {
    if (seccion(p_Seccion.nombre)) throwError(err::kKeyInUse);
    colFormatos_.push_back(std::move(p_Seccion));
}

// The result points into colFormatos_, so don't keep it across a change to that collection. It is
// null when no name matches.
const clsGestor_XML::Seccion* clsGestor_XML::seccion(const std::string& p_strNombre) const {
    for (const Seccion& s : colFormatos_)
        if (text::equalsNoCase(s.nombre, p_strNombre)) return &s;
    return nullptr;
}

bool clsGestor_XML::booDescomponerRegistro(const std::string& p_strLinea,
                                           std::vector<std::string>& p_Campos, char p_chrSeparador,
                                           int p_intCampos) const {
    return guard("DescomponerRegistro"_a, [&] {
        p_Campos.clear();
        std::string campo;
        for (char c : p_strLinea) {
            // Tabs and line-end characters are dropped wherever they occur, even inside a field.
            if (c == '\t' || c == '\r' || c == '\n') continue;
            if (c == p_chrSeparador) {
                p_Campos.push_back(text::trim(campo));
                campo.clear();
            } else {
                campo += c;
            }
        }
        // A separator at the end adds no field of its own: "A|B|" gives two fields, then padding
        // up to p_intCampos. With p_intCampos at 0 nothing is padded.
        if (!campo.empty()) p_Campos.push_back(text::trim(campo));
        // Missing trailing fields count as empty; further fields stay.
        while (p_intCampos > 0 && static_cast<int>(p_Campos.size()) < p_intCampos)
            p_Campos.emplace_back();
    });
}

void clsGestor_XML::AgregarElementoFormato(std::vector<clsCampo_XML>& p_Seccion,
                                           const std::vector<std::string>& p_Campos) const {
    clsCampo_XML campo;
    guard("Agregar Elemento Formato"_a, [&] {
        campo.strNombre = p_Campos.at(1);
        campo.lngContador = lngPanMem_Long(p_Campos.at(2));
        campo.strVDefecto = p_Campos.at(3);
        campo.strObjeto = p_Campos.at(4);
        campo.strPropiedad = p_Campos.at(5);
        campo.booTratable = Variant(strPanMem_Boolean(p_Campos.at(6))).toBool();
        campo.booImprimible = Variant(strPanMem_Boolean(p_Campos.at(7))).toBool();
        campo.strFTO_XML = p_Campos.at(8);
        campo.lngLongitud = lngPanMem_Long(p_Campos.at(9));
    });
    // The element is added even when a conversion above failed; the fields after the failing one
    // then keep their initial values.
    p_Seccion.push_back(std::move(campo));
}

}  // namespace orv
