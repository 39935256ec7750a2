/*
 * Works on paths as plain text and does not touch the disk. The extension is cut from the file
 * name, and the file name from the trimmed path, both at the position that the backward search
 * gives. Each result is declared outside its guarded block, so a failure inside still returns what
 * was reached.
 */
#include "run/FuncionesFicheros.h"

#include "platform/failure.h"
#include "platform/text.h"

namespace orv {

namespace {
const std::string kModuloCadenas = "Funciones generales de cadenas de caracteres";
const std::string kModuloFicheros = "Funciones generales de ficheros";
}  // namespace

int32_t strBurcarCaracterDesdeElFinal(const std::string& texto, const std::string& busqueda) {
    int32_t posicion = 0;
    guard(kModuloCadenas + ":strBurcarCaracterDesdeElFinal", [&] {
        if (busqueda.empty()) return;
        std::size_t p = texto.rfind(busqueda[0]);
        // Counting from 1 keeps 0 free for "not found".
        if (p != std::string::npos) posicion = static_cast<int32_t>(p + 1);
    });
    return posicion;
}

std::string strExtraerNombreFichero(const std::string& ruta) {
    std::string nombre;
    // Both take the name out of a path and share the original's box title.
    guard(kModuloFicheros + ":strExtraerRuta", [&] {
        std::string limpia = text::trim(ruta);
        // The 1-based position of the "/" is also the 0-based index of the character after it:
        // "/a/b.txt" gives 3, and substr(3) is "b.txt".
        int32_t barra = strBurcarCaracterDesdeElFinal(limpia, "/");
        if (barra == 0)
            nombre = limpia;
        else if (static_cast<std::size_t>(barra) == limpia.size())
            nombre.clear();
        else
            nombre = text::trim(limpia.substr(static_cast<std::size_t>(barra)));
    });
    return nombre;
}

std::string strExtraerExtension(const std::string& ruta) {
    std::string extension;
    guard(kModuloFicheros + ":strExtraerRuta", [&] {
        std::string nombre = strExtraerNombreFichero(text::trim(ruta));
        int32_t punto = strBurcarCaracterDesdeElFinal(nombre, ".");
        // "datos.347" gives 6 and the rest "347"; "datos." also gives 6, its full size, so the
        // result stays empty.
        if (static_cast<std::size_t>(punto) < nombre.size())
            extension = nombre.substr(static_cast<std::size_t>(punto));
    });
    return extension;
}

std::string strComponerRuta(const std::string& carpeta, const std::string& fichero) {
    std::string ruta;
    guard(kModuloFicheros + ":strComponerRuta", [&] {
        std::string c = text::trim(carpeta), f = text::trim(fichero);
        if (c.empty()) {
            ruta = f;
            return;
        }
        if (c.back() != '/') c += '/';
        // Only the first separator of the name goes: a second one stays.
        if (!f.empty() && f.front() == '/') f = text::trim(f.substr(1));
        ruta = c + f;
    });
    return ruta;
}

}  // namespace orv
