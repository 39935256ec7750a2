/*
 * Turns a delimited text file into an in-memory map and answers lookups from it. Loading clears
 * the map, then takes each nonblank line through the splitter, the position check and an insert
 * that refuses a repeated code. Separator and positions must be set first, since a position of 0
 * fails on the first nonblank line.
 */
#include "fields/clsLstDescrip.h"

#include "platform/error.h"
#include "platform/failure.h"
#include "platform/fs.h"
#include "platform/text.h"
#include "platform/textfile.h"
#include "platform/ui.h"

namespace orv {

bool clsLstDescrip::booCargar_FicDescripciones(const std::string& fichero) {
    entradas_.clear();
    try {
        // The box adds the path itself: the failure keeps its standard
        // description.
        std::vector<std::string> lineas;
        if (!textfile::tryReadLines(fichero, lineas))
            throwError(fs::exists(fichero) ? err::kIo : err::kFileNotFound);
        for (const std::string& linea : lineas) {
            if (text::trim(linea).empty()) continue;
            std::vector<std::string> campos;
            // The splitter has already shown its box, so this exit bypasses the one in the catch
            // below.
            if (!booSepararCampos(linea, campos)) return false;
            // With "|" and positions 1 and 2, "07|Julio" is stored as 7 with the text "Julio".
            int32_t clave = Variant(campo(campos, intPosicionClave)).toInt32();
            // A code given twice fails as a key in use.
            if (!entradas_.try_emplace(clave, text::trim(campo(campos, intPosicionDescripcion)))
                     .second)
                throwError(err::kKeyInUse);
        }
        return true;
    } catch (...) {
        try {
            ui::show(describeCurrentFailure().description + ": " + fichero,
                     "Cargar Fichero Descripciones", ui::Icon::Information);
        } catch (...) {
        }
        return false;
    }
}

bool clsLstDescrip::booObtenerDescripcion(const int32_t& clave, std::string& descripcion) const {
    const std::string* texto = pDescripcion(clave);
    if (!texto) return false;
    descripcion = *texto;
    return true;
}

const std::string* clsLstDescrip::pDescripcion(int32_t clave) const {
    auto it = entradas_.find(clave);
    return it == entradas_.end() ? nullptr : &it->second;
}

bool clsLstDescrip::booSepararCampos(const std::string& linea,
                                     std::vector<std::string>& campos) const {
    try {
        campos.clear();
        std::string actual;
        for (char c : linea) {
            if (c == '\t' || c == '\n' || c == '\r') continue;
            // A separator that is not exactly one character matches nothing, and the whole line
            // becomes one field.
            if (strSeparador.size() == 1 && c == strSeparador[0]) {
                campos.push_back(text::trim(actual));
                actual.clear();
            } else {
                actual += c;
            }
        }
        actual = text::trim(actual);
        // "5|" yields only "5" here; with intNumeroCampos 2 the loop below adds an empty second
        // field, so reading position 2 gives "" instead of failing.
        if (!actual.empty()) campos.push_back(actual);
        while (intNumeroCampos > 0 && campos.size() < static_cast<std::size_t>(intNumeroCampos))
            campos.emplace_back();
        return true;
    } catch (...) {
        showCurrentFailure("", ui::Icon::None);
        return false;
    }
}

const std::string& clsLstDescrip::campo(const std::vector<std::string>& campos, int16_t posicion) {
    // Position 0 would pass the second test and then index before the first field, hence the lower
    // bound.
    if (posicion < 1 || static_cast<std::size_t>(posicion) > campos.size())
        throwError(err::kSubscript);
    return campos[static_cast<std::size_t>(posicion) - 1];
}

}  // namespace orv
