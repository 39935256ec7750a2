#pragma once
// The host of a test of the built program.
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "instalacion.h"
#include "proceso.h"

namespace orv::test {

// One host: a program folder, a work folder holding the parameter and
// data files, a temporary folder.
struct Anfitrion {
    Instalacion programa{true};
    TempDir trabajo, temporal;

    // Copies an example folder into the work folder.
    void ejemplo(const std::string& nombre) {
        std::filesystem::copy(sourceDir() + "/examples/" + nombre, trabajo.path(),
                    std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        std::filesystem::create_directories(trabajo.file("DISCO"));
    }
    // The run, started from the work folder.
    Resultado ejecutar(const std::vector<std::string>& argumentos, const std::string& pantalla = "",
                       int segundos = 300) {
        return test::ejecutar(programa.programa(), argumentos, trabajo.path(), temporal.path(),
                              pantalla, segundos);
    }
    Resultado ejecutar() { return ejecutar({trabajo.file("PARAMETROS.INI")}); }
    std::string errores() const { return trabajo.file("ERRORES.TXT"); }
    std::vector<std::string> codigos() const { return test::codigos(errores()); }
    std::vector<std::string> impresos() const {
        std::vector<std::string> d;
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(programa.carpeta() + "/IMPRESOS", ec))
            d.push_back(e.path().string());
        return d;
    }
    // The parameter file with its keys changed, the data file given.
    void parametros(const std::vector<std::string>& lineas,
                    const std::vector<std::string>& cambios = {}) {
        escribirDatos(trabajo.file("DATOS.TXT"), lineas);
        escribirParametros(trabajo.file("PARAMETROS.INI"), trabajo.file("DATOS.TXT"), errores(),
                           cambios);
    }
};

}  // namespace orv::test
