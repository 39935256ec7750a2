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
#include "fields/clsLstDescrip.h"
#include "model/clsPresentacion.h"
#include "objects/clsgestorObjetos.h"
#include "outside/lustam/Lustam.h"
#include "platform/collection.h"
#include "platform/ui.h"
#include "services/ClsGestorErrores.h"
#include "services/clsGestorMensajes.h"
#include "services/clsGestorParametros.h"
#include "test_support.h"

namespace orv::test {

using Campos = std::initializer_list<std::pair<const char*, std::string>>;

// A data-file line of record `tipo` ("0", "6", "1", "8", "2" for a declared
// party, "3" for a lease line) with the fields given, the others blank.
std::string linea(const Lustam& layout, const std::string& tipo, Campos campos);

// A declaration's part of the presentation's disk copy and barcode-data
// file, its lines with their CR LF ("" when it has none).
std::string parteDisco(const clsDeclaracion& d);
std::string partePDF(const clsDeclaracion& d);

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
    // Lines of a correct presentation; `extra` fields replace the defaults.
    // The declarant is 11111111H, parties are named "PARTE " + identifier.
    std::string l0(Campos extra = {}) const;
    std::string l6(Campos extra = {}) const;
    std::string l1(Campos extra = {}) const;
    std::string l8(Campos extra = {}) const;
    // The same lines with what the declaration's rules ask beyond them: a
    // name of three words, a contact and a telephone; a place and a date of
    // signature.
    std::string l1Valida(Campos extra = {}) const;
    std::string l8Valida(Campos extra = {}) const;
    // A declared line of the party `nif` with key `clave` and an amount in
    // cents.
    std::string l2(const std::string& nif, const std::string& clave, const std::string& centimos,
                   Campos extra = {}) const;
    // A lease line of the party `nif`.
    std::string l3(const std::string& nif, const std::string& centimos, Campos extra = {}) const;
    // The temporary files now in the run's temporary folder.
    std::vector<std::string> temporales() const;
    // The codes of the error entries, in order.
    std::vector<std::string> codigos() const;
    // A field of the error entry at `posicion` (from 1).
    std::string entrada(int posicion, const char* campo) const;
    std::vector<std::string> titulos();

    // --- the reading loop's use of the model, line by line ---
    // Each gives what the loop would count as serious (false).
    bool obligatorios = true;  // the run's mandatory-data flag
    // Whether declarante releases the previous declaration once it is
    // checked, as the reading loop does.
    bool liberar = false;
    int32_t operaciones = 0;   // declared lines read in the run
    int32_t actual() const { return presentacion->colDeclaraciones.count(); }
    clsDeclaracion& ultima() const { return presentacion->colDeclaraciones.last(); }
    bool presentador(const std::string& l);
    // Closes the files of the previous declaration and validates it (and
    // releases it when `liberar`), then opens one for the "1" line.
    bool declarante(const std::string& l);
    bool adicional(const std::string& l);
    bool declarado(const std::string& l);
    bool arrendamiento(const std::string& l);
    // The checks of a finished declaration, in the loop's order.
    bool validar(clsDeclaracion& d);
    // The error entry the loop makes itself (202, 804...).
    void error(const std::string& codigo, int32_t numero);
    // Trimmed text of a raw field.
    static std::string campo(const CollectionPtr& raw, const char* objeto, const char* nombre);
};

}  // namespace orv::test
