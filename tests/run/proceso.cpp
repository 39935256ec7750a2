/*
 * Runs a program in a child process and collects how it ended. ejecutar chains the steps: lanzar
 * forks and redirects the child's streams into two files, esperar polls until the child ends or
 * its time runs out, and the files are read only after that. Raw wait status passes from esperar
 * to ejecutar, which turns it into an exit status.
 */
#include "proceso.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "test_support.h"

namespace orv::test {

pid_t lanzar(const std::string& programa, const std::vector<std::string>& argumentos,
             const std::string& carpeta, const std::string& temporal,
             const std::string& pantalla, const std::string& salida,
             const std::string& errores, const std::function<void()>& enHijo) {
    std::vector<std::string> todos = {programa};
    todos.insert(todos.end(), argumentos.begin(), argumentos.end());
    std::vector<char*> argv;
    for (std::string& a : todos) argv.push_back(a.data());
    argv.push_back(nullptr);
    // Made before the fork: the child only calls what is safe there.
    const std::string supresiones = "suppressions=" + sourceDir() + "/tests/progress/lsan.supp";

    pid_t pid = ::fork();
    if (pid != 0) return pid;
    int o = ::open(salida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int e = ::open(errores.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int nada = ::open("/dev/null", O_RDONLY);
    // _exit skips the exit handlers and stdio buffers inherited from the parent. A caller sees 126
    // when this setup failed and 127 when execv did.
    if (o < 0 || e < 0 || nada < 0 || ::chdir(carpeta.c_str()) != 0) ::_exit(126);
    ::dup2(nada, 0);
    ::dup2(o, 1);
    ::dup2(e, 2);
    if (pantalla.empty())
        ::unsetenv("DISPLAY");
    else
        ::setenv("DISPLAY", pantalla.c_str(), 1);
    ::setenv("TMPDIR", temporal.c_str(), 1);
    // Under the leak checker: the font library's cache lives until the
    // end of the process and is no leak of the program.
    ::setenv("LSAN_OPTIONS", supresiones.c_str(), 0);
    // Limits set here survive execv and also bind the redirected output files.
    if (enHijo) enHijo();
    ::execv(programa.c_str(), argv.data());
    ::_exit(127);
}

int esperar(pid_t pid, int segundos, bool* agotado) {
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(segundos);
    int estado = 0;
    if (agotado) *agotado = false;
    for (;;) {
        pid_t hecho = ::waitpid(pid, &estado, WNOHANG);
        if (hecho == pid) return estado;
        if (hecho < 0) return -1;
        // Checked after waitpid, so a child already finished is not reported as timed out. The
        // blocking waitpid after SIGKILL reaps it.
        if (std::chrono::steady_clock::now() > limite) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &estado, 0);
            if (agotado) *agotado = true;
            return estado;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

Resultado ejecutar(const std::string& programa, const std::vector<std::string>& argumentos,
                   const std::string& carpeta, const std::string& temporal,
                   const std::string& pantalla, int segundos) {
    Resultado r;
    TempDir salidas;
    const std::string salida = salidas.file("stdout"), errores = salidas.file("stderr");
    pid_t pid = lanzar(programa, argumentos, carpeta, temporal, pantalla, salida, errores);
    if (pid < 0) return r;
    const int estado = esperar(pid, segundos, &r.agotado);
    if (estado == -1) return r;
    // An exit with 1 arrives as raw status 256 on Linux and becomes 1; death by a signal keeps -1.
    if (!r.agotado && WIFEXITED(estado)) r.estado = WEXITSTATUS(estado);
    r.salida = readAll(salida);
    r.errores = readAll(errores);
    return r;
}

}  // namespace orv::test
