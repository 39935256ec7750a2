/*
 * Checks, through tables of cases, finding a character from the end of a text, taking name and
 * extension from a path, and joining a folder to a file name.
 */
#include <gtest/gtest.h>

#include "run/FuncionesFicheros.h"

using namespace orv;

// Positions count from 1, and 0 means not found: the last dot of a.b.c is at 4. Case matters, as
// "a" is not found in ABC.
TEST(FileNames, LastCharacterSearch) {
    struct Case {
        std::string texto, busqueda;
        int32_t posicion;
    } cases[] = {
        {"a.b.c", ".", 4}, {"a.b.c", ".xyz", 4}, {"a.b.c", "", 0},
        {"ABC", "a", 0},   {"", ".", 0},         {".", ".", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(strBurcarCaracterDesdeElFinal(c.texto, c.busqueda), c.posicion)
            << c.texto << " / " << c.busqueda;
}

TEST(FileNames, NameAndExtensionOfAPath) {
    struct Case {
        std::string ruta, nombre, extension;
    } cases[] = {
        {" /dir/out.347 ", "out.347", "347"},
        {"out.347", "out.347", "347"},
        {"/dir/", "", ""},
        {"/dir/out.tar.347", "out.tar.347", "347"},
        {"/dir/347", "347", "347"},  // a name without a dot is its own extension
        {"/dir/out.", "out.", ""},
        {"/dir/ out.347 ", "out.347", "347"},
        {"", "", ""},
        // the backslash is an ordinary character of a name here
        {"/dir/a\\b.txt", "a\\b.txt", "txt"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(strExtraerNombreFichero(c.ruta), c.nombre) << c.ruta;
        EXPECT_EQ(strExtraerExtension(c.ruta), c.extension) << c.ruta;
    }
}

// A separator is added unless the folder is empty or already ends in one, and the name loses its
// leading one. What remains of "/ x.txt" is trimmed after that, giving x.txt.
TEST(FileNames, JoiningFolderAndName) {
    struct Case {
        std::string carpeta, fichero, ruta;
    } cases[] = {
        {"/prog", "/_WMF/image.bmp", "/prog/_WMF/image.bmp"},
        {"/prog/", "x.txt", "/prog/x.txt"},
        {"", " x.txt ", "x.txt"},
        {"/prog", "", "/prog/"},
        {" /prog ", "/ x.txt", "/prog/x.txt"},
        {"/prog", "//x.txt", "/prog//x.txt"},  // only the first separator goes
    };
    for (const auto& c : cases)
        EXPECT_EQ(strComponerRuta(c.carpeta, c.fichero), c.ruta) << c.carpeta << " + " << c.fichero;
}
