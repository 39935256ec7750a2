#pragma once
// The program started as a host starts it: its own process, a folder to
// start in, and its standard output and error kept.
#include <string>
#include <vector>

namespace orv::test {

struct Resultado {
    int estado = -1;       // the exit status; -1 when it did not exit by itself
    bool agotado = false;  // it ran out of time and was killed
    std::string salida, errores;
};

// Runs `programa` with `argumentos` from the folder `carpeta`, with the
// test's environment but DISPLAY set to `pantalla` ("" removes it) and
// TMPDIR set to `temporal`. Waits at most `segundos`, then kills it.
Resultado ejecutar(const std::string& programa, const std::vector<std::string>& argumentos,
                   const std::string& carpeta, const std::string& temporal,
                   const std::string& pantalla = "", int segundos = 120);

}  // namespace orv::test
