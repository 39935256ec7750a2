/*
 * Loads the message file into a table and answers lookups from it. Each line is cut into fields,
 * checked for their number and stored as a record under its code and group; a lookup normalises
 * its arguments, asks the table and trims what it finds. The path must be set before loading, and
 * lookups find only what loading has stored.
 */
#include "services/clsGestorMensajes.h"

#include <vector>

#include "platform/error.h"
#include "platform/failure.h"
#include "platform/text.h"
#include "platform/textfile.h"
#include "platform/ui.h"

namespace orv {

using namespace orv::literals;

namespace {

constexpr std::size_t kCamposMensaje = 4;
// These names become the keys of each record, matched by position, so their order must follow the
// fields of a line.
const char* const kNombresCampos[kCamposMensaje] = {"CODIGO", "TIPO", "DES_CAS", "DES_EUS"};

// The fields between the separators, as they stand; an empty line has none.
std::vector<std::string> campos(const std::string& linea) {
    std::vector<std::string> out;
    if (linea.empty()) return out;
    out.emplace_back();
    for (char c : linea) {
        if (c == '|')
            out.emplace_back();
        else
            out.back() += c;
    }
    return out;
}

}  // namespace

bool clsGestorMensajes::booCargarTabla() {
    return guard("Cargar Tabla", [&] {
        auto lineas = textfile::readLines(strFicheroMensajes_);
        for (std::size_t i = 0; i < lineas.size(); ++i) {
            // A closing "|" opens a last empty field, so "A|GRV|X|" has four parts and is accepted
            // with an empty DES_EUS. A blank line has none and stops the load with an error.
            auto partes = campos(lineas[i]);
            if (partes.size() != kCamposMensaje)
                throwError(err::kInvalidCall,
                           "Fichero de mensajes '" + strFicheroMensajes_ + "', línea "_a +
                               std::to_string(i + 1) + ": tiene " + std::to_string(partes.size()) +
                               " campos y debe tener 4 (CODIGO|TIPO|DES_CAS|DES_EUS)");
            auto registro = newCollection();
            for (std::size_t k = 0; k < kCamposMensaje; ++k)
                registro->add(partes[k], kNombresCampos[k]);
            if (!tabla_.booAgregarMensaje(partes[0], partes[1], registro)) return false;
        }
        return true;
    });
}

std::string clsGestorMensajes::strMensaje(const std::string& p_strCodigo,
                                          const std::string& p_strTipo,
                                          const std::string& p_strIdioma) {
    return guard("Obtener Mensaje", [&] {
        const std::string codigo = text::upper(text::trim(p_strCodigo));
        const std::string tipo = text::upper(text::trim(p_strTipo));
        const std::string idioma = text::upper(text::trim(p_strIdioma)) == "E" ? "E" : "C";
        if (auto texto = tabla_.strMensaje(codigo, tipo, idioma)) return text::trim(*texto);
        ui::show("No se encuentra el mensaje Tipo: '" + tipo + "', Código: '"_a + codigo + "'",
                 "Mensaje", ui::Icon::Warning);
        return std::string();
    });
}

}  // namespace orv
