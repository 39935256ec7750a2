#pragma once
// A generator working in folders of its own: its temporary files in tmp/,
// the filing file in dest/, the plain copy QKANET.TXT in prog/; a fixed
// clock; every box recorded.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <ctime>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../common/scoped_env.h"
#include "platform/collection.h"
#include "platform/ui.h"
#include "test_support.h"
#include "xmlfile/clsGestor_XML.h"

namespace orv::test {

// 27 February 2004, 13:05:09.
std::tm relojFijo();

// Values keyed "K_" + position, as the callers pass them.
CollectionPtr valores(std::initializer_list<std::pair<int, Variant>> v);
// Record lines without keys.
CollectionPtr lineas(std::initializer_list<std::string> l);

// The lines of a text whose every line ends with CR LF; a failure names a
// line end of another kind.
std::vector<std::string> lineasCrLf(const std::string& texto);

// The digest of the bytes from "<R0>" to the end of "</DATOS>", taken by
// Python's hashlib over the file: independent of the generator's own.
std::string md5DelTramo(const std::string& fichero);

// The names of the files in a folder, sorted.
std::vector<std::string> ficheros(const std::string& carpeta);

// Permission bits of a file, -1 when it is not there.
int modo(const std::string& path);

// While it lives, no file this process writes can grow beyond `bytes`, as
// on a full disk: a write past it fails (signal SIGXFSZ ignored).
class DiscoLleno {
public:
    explicit DiscoLleno(rlim_t bytes);
    ~DiscoLleno();
    DiscoLleno(const DiscoLleno&) = delete;
    DiscoLleno& operator=(const DiscoLleno&) = delete;

private:
    rlimit previo_{};
    void (*senal_)(int) = nullptr;
};

class GeneradorTest : public ::testing::Test {
protected:
    TempDir dir;
    std::string tmp = carpeta("tmp"), destino = carpeta("dest"), programa = carpeta("prog");
    ScopedEnv env{"TMPDIR", tmp};
    ui::ScopedRecordingUi cajas;
    std::unique_ptr<clsGestor_XML> gen = nuevo();

    std::string carpeta(const std::string& nombre);
    std::unique_ptr<clsGestor_XML> nuevo();
    // Loads a format file of these lines (each ended by CR LF).
    void cargar(const std::vector<std::string>& lineasFormato);
    std::string fichero() const { return destino + "/DECLARA.347"; }
    std::string qkanet() const { return programa + "/QKANET.TXT"; }
    // The run's header values: model 347, year 2003, K_122 empty.
    static CollectionPtr cabecera();
    bool generar(bool presentador = false) {
        return gen->booGenerarFichero(fichero(), cabecera(), presentador);
    }
    std::string sobre() const { return readAll(qkanet()); }
    std::vector<std::string> textosCajas();
};

// A small format: RC with its built-ins, R0 with A (101) and B (102), RI
// with N (1), RP with X (2), treatable and not printable.
extern const std::vector<std::string> kFormatoPequeno;

}  // namespace orv::test
