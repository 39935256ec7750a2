#pragma once
// A run of the declaration model over the real definition files of _PRN:
// the managers of the run wired into one presentation as the reading loop
// does it, the temporary folder pointed at a test folder, and data-file
// lines built field by field.
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../common/scoped_env.h"
#include "objects/clsgestorObjetos.h"
#include "outputs/clsPresentacion.h"
#include "outside/lustam/Lustam.h"
#include "platform/collection.h"
#include "platform/ui.h"
#include "run/clsLstDescrip.h"
#include "services/ClsGestorErrores.h"
#include "services/clsGestorMensajes.h"
#include "services/clsGestorParametros.h"
#include "test_support.h"

namespace orv::test {

using Campos = std::initializer_list<std::pair<const char*, std::string>>;

// A data-file line of record `tipo` ("0", "6", "1", "8", "2" for a declared
// party, "3" for a lease line) with the fields given, the others blank.
std::string linea(const Lustam& layout, const std::string& tipo, Campos campos);

struct RunFixture {
    ui::ScopedRecordingUi ui;
    TempDir dir;
    TempDir tmp;  // the temporary folder of the run
    ScopedEnv tmpdir{"TMPDIR", tmp.path()};

    clsgestorObjetos gestor;
    Lustam ficheros, pdf;
    clsGestorMensajes mensajes;
    ClsGestorErrores errores;
    clsGestorParametros parametros;
    clsLstDescrip provincias, meses, paises, claves;
    std::unique_ptr<clsPresentacion> presentacion;
    CollectionPtr colErrores = newCollection();

    // `qka`: the flag QKA of the parameter file.
    explicit RunFixture(bool qka = false, const std::string& idioma = "C");

    std::string linea(const std::string& tipo, Campos campos) const {
        return test::linea(ficheros, tipo, campos);
    }
    // The temporary files now in the run's temporary folder.
    std::vector<std::string> temporales() const;
    // The codes of the error entries, in order.
    std::vector<std::string> codigos() const;
    // A field of the error entry at `posicion` (from 1).
    std::string entrada(int posicion, const char* campo) const;
    std::vector<std::string> titulos();
};

}  // namespace orv::test
