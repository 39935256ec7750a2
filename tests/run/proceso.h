#pragma once
// The program started as a host starts it: its own process, a folder to
// start in, and its standard output and error kept.
#include <sys/types.h>

#include <functional>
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

// Starts `programa` with `argumentos` in a process of its own from the
// folder `carpeta`: standard input /dev/null, standard output and error into
// the files `salida` and `errores`, DISPLAY set to `pantalla` ("" removes it)
// and TMPDIR to `temporal`; `enHijo` runs in the child just before the
// program starts (limits). The child's pid, -1 when none could be made.
pid_t lanzar(const std::string& programa, const std::vector<std::string>& argumentos,
             const std::string& carpeta, const std::string& temporal,
             const std::string& pantalla, const std::string& salida,
             const std::string& errores, const std::function<void()>& enHijo = {});

// Waits at most `segundos` for the child `pid`, then kills it. Its wait
// status; `agotado`, when given, tells whether it had to be killed.
int esperar(pid_t pid, int segundos, bool* agotado = nullptr);

}  // namespace orv::test
