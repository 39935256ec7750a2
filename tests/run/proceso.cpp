/*
 * Runs a program in a forked child whose output goes to two files in a temporary folder, polls for
 * its end against a deadline, then reads both files into the result. Files, unlike pipes, cannot
 * fill up and block the child while the parent only polls.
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

Resultado ejecutar(const std::string& programa, const std::vector<std::string>& argumentos,
                   const std::string& carpeta, const std::string& temporal,
                   const std::string& pantalla, int segundos) {
    Resultado r;
    TempDir salidas;
    const std::string salida = salidas.file("stdout"), errores = salidas.file("stderr");
    std::vector<std::string> todos = {programa};
    todos.insert(todos.end(), argumentos.begin(), argumentos.end());
    std::vector<char*> argv;
    for (std::string& a : todos) argv.push_back(a.data());
    argv.push_back(nullptr);

    pid_t pid = ::fork();
    if (pid < 0) return r;
    if (pid == 0) {
        int o = ::open(salida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        int e = ::open(errores.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        int nada = ::open("/dev/null", O_RDONLY);
        // A failed preparation shows up as exit status 126, a failed execv as 127. _exit keeps the
        // child from running the test process's exit handlers or flushing its copied buffers.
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
        const std::string supresiones = "suppressions=" + sourceDir() + "/tests/progress/lsan.supp";
        ::setenv("LSAN_OPTIONS", supresiones.c_str(), 0);
        ::execv(programa.c_str(), argv.data());
        ::_exit(127);
    }
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(segundos);
    int estado = 0;
    for (;;) {
        pid_t hecho = ::waitpid(pid, &estado, WNOHANG);
        if (hecho == pid) break;
        if (hecho < 0) return r;
        // Tested only after waitpid found the child still running; the blocking waitpid after the
        // kill reaps it.
        if (std::chrono::steady_clock::now() > limite) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &estado, 0);
            r.agotado = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // A child ended by a signal keeps -1 with `agotado` false; exit(2) gives 2.
    if (!r.agotado && WIFEXITED(estado)) r.estado = WEXITSTATUS(estado);
    r.salida = readAll(salida);
    r.errores = readAll(errores);
    return r;
}

}  // namespace orv::test
