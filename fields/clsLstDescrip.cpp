#include "fields/clsLstDescrip.h"

#include "objects/conversion/FuncConversionYColecciones.h"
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
            if (!booSepararCampos(linea, campos)) return false;
            int32_t clave = Variant(campo(campos, intPosicionClave)).toInt32();
            entradas_.add(text::trim(campo(campos, intPosicionDescripcion)),
                          strObtenerClave(clave));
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
    const Variant* v = entradas_.find(strObtenerClave(clave));
    if (!v || !v->isString()) return false;
    descripcion = v->toString();
    return true;
}

bool clsLstDescrip::booSepararCampos(const std::string& linea,
                                     std::vector<std::string>& campos) const {
    try {
        campos.clear();
        std::string actual;
        for (char c : linea) {
            if (c == '\t' || c == '\n' || c == '\r') continue;
            if (strSeparador.size() == 1 && c == strSeparador[0]) {
                campos.push_back(text::trim(actual));
                actual.clear();
            } else {
                actual += c;
            }
        }
        actual = text::trim(actual);
        if (!actual.empty()) campos.push_back(actual);
        while (intNumeroCampos > 0 && campos.size() < static_cast<std::size_t>(intNumeroCampos))
            campos.emplace_back();
        return true;
    } catch (...) {
        showCurrentFailure("", ui::Icon::None);
        return false;
    }
}

std::string clsLstDescrip::strObtenerClave(int32_t clave) {
    return strClave(clave);
}

const std::string& clsLstDescrip::campo(const std::vector<std::string>& campos, int16_t posicion) {
    if (posicion < 1 || static_cast<std::size_t>(posicion) > campos.size())
        throwError(err::kSubscript);
    return campos[static_cast<std::size_t>(posicion) - 1];
}

}  // namespace orv
