#pragma once
// Description list: a lookup from a whole-number code to a text (months,
// provinces, countries, operation keys), loaded from a file of delimited
// lines such as "12|Text of twelve".
//
// File rules: blank lines (empty or only blanks) are skipped; tab, LF and CR
// inside a line are dropped; fields are trimmed; a line with fewer fields
// than intNumeroCampos is filled up with empty ones and further fields are
// ignored; the code field must be a whole number ("07" and "7" are one
// code) and may occur once per file.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/collection.h"

namespace orv {

class clsLstDescrip : public Object {
public:
    // Set by the owner before loading ("|", 2, 1 and 2 for the lists of the
    // run). Until then "" and 0.
    std::string strSeparador;            // one character
    int16_t intNumeroCampos = 0;         // fields a line is filled up to; <= 0: none added
    int16_t intPosicionClave = 0;        // 1-based field of the code
    int16_t intPosicionDescripcion = 0;  // 1-based field of the text

    // Replaces the entries with those of the file. True when the whole file
    // was read. On a failure (missing or unreadable file, a code that is not
    // a whole number, a repeated code, a field position outside the line)
    // a box titled "Cargar Fichero Descripciones" shows the failure's
    // description, ": " and the path; reading stops there, the entries read
    // before the failing line stay, and the result is false.
    bool booCargar_FicDescripciones(const std::string& fichero);

    // True and the text in `descripcion` when the code is in the list; false
    // otherwise, `descripcion` unchanged and no message.
    bool booObtenerDescripcion(const int32_t& clave, std::string& descripcion) const;
    // The text of the code, or nullptr when the list lacks it; valid until
    // the list is loaded again.
    const std::string* pDescripcion(int32_t clave) const;

private:
    // Cuts a line into trimmed fields; a trailing separator adds no field.
    // An unexpected failure shows its box (no icon, no title) and gives false.
    bool booSepararCampos(const std::string& linea, std::vector<std::string>& campos) const;
    // The field at a 1-based position; a position outside the fields fails.
    static const std::string& campo(const std::vector<std::string>& campos, int16_t posicion);

    // The texts by code: the rules look codes up for every line.
    std::unordered_map<int32_t, std::string> entradas_;
};

}  // namespace orv
