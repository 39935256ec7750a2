#pragma once
// File names and extensions taken from paths, and paths joined from a folder
// and a name. Folders are separated by "/".
//
// Each function catches an unexpected failure, shows it in a box titled with
// the module and the function, and gives what it had reached (0 or "").
#include <cstdint>
#include <string>

namespace orv {

// 1-based position of the last occurrence of the first character of
// `busqueda` in `texto`, compared exactly (case counts); 0 when there is
// none or `busqueda` is empty.
int32_t strBurcarCaracterDesdeElFinal(const std::string& texto, const std::string& busqueda);

// The part of the trimmed path after its last "/", trimmed; the whole
// trimmed path when it has no "/"; "" when it ends in "/".
std::string strExtraerNombreFichero(const std::string& ruta);

// The text after the last "." of the file name; a name without a dot is its
// own extension; a name ending in "." and an empty name give "".
std::string strExtraerExtension(const std::string& ruta);

// The trimmed folder, a "/" unless it ends in one, and the trimmed file name
// with one leading "/" removed; an empty folder gives the trimmed name alone.
std::string strComponerRuta(const std::string& carpeta, const std::string& fichero);

}  // namespace orv
