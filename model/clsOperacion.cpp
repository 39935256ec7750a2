/*
 * Validates one declared line and keeps the count of wrong party identifiers for its declaration.
 * Validation hands the presentation and language to the operation's own rule object, then runs
 * four rules on the DECLARADO values and combines their outcomes. The identifier count works apart
 * from those rules, with a validator of its own. Both need objDeclarado, so they belong before
 * Terminar, which releases it.
 */
#include "model/clsOperacion.h"

#include <optional>

#include "common/clsValNIF.h"
#include "model/CargaRegistro.h"
#include "model/clsDeclaracion.h"
#include "model/clsPresentacion.h"
#include "objects/clsgestorObjetos.h"
#include "platform/error.h"
#include "platform/failure.h"
#include "rules/Regla.h"

namespace orv {

// Each part is made in its own quiet step, so one that fails stays null and the others are still
// made; the methods below test for null before use.
clsOperacion::clsOperacion() {
    quietly([&] { objDeclarado = std::make_unique<clsDeclarado>(); });
    // Its lease lines are loaded by throwaway groups: its own loads none.
    quietly([&] { objGrupoArrend = std::make_unique<clsGrupoArrend>(false); });
    quietly([&] { objValidaciones = std::make_unique<clsValidaciones347>(); });
}

clsOperacion::~clsOperacion() = default;

bool clsOperacion::booValidar(const CollectionPtr& p_colErrores) {
    static const std::string titulo = "Validar Declarado";
    bool correcto = true;
    std::string nifDeclarante;
    CollectionPtr valores;
    // If this preparation fails the result is already false, yet the rules are still reached, with
    // whatever was not set left null or empty.
    correcto &= guard(titulo, [&] {
        if (!objPresentacion || !objPresentacion->clsGestorObjetos || !objValidaciones ||
            !objDeclarado)
            throwError(err::kObjectRequired);
        objValidaciones->objPresentacion = objPresentacion;
        objValidaciones->strIdioma = objPresentacion->strIdioma;
        valores = objDeclarado->colValores;
        // The declarant comes from the last declaration of the list, so validate an operation
        // while its own declaration is still the last one.
        nifDeclarante = objPresentacion->colDeclaraciones.last().strNIFDeclarante();
    });
    // The rules find the party's record and identifier once for all four.
    std::optional<LoteReglas> lote;
    if (objValidaciones) lote.emplace(*objValidaciones);
    auto regla = [&](auto&& llamada) { EjecutarRegla(correcto, titulo, objValidaciones, llamada); };
    regla([&](clsValidaciones347& r) {
        return r.booValidarEjercicio("DECLARADO", valores, p_colErrores);
    });
    regla([&](clsValidaciones347& r) {
        return r.booValidarNifNombreDecdo("DECLARADO", valores, p_colErrores, nifDeclarante);
    });
    regla([&](clsValidaciones347& r) {
        return r.booValidarProvinciaPais("DECLARADO", valores, p_colErrores);
    });
    regla([&](clsValidaciones347& r) {
        return r.booValidarClaveOperacion("DECLARADO", valores, p_colErrores);
    });
    return correcto;
}

// The result tells whether the check could run, not whether the identifier is valid. An invalid
// NIF_DECDO beside a valid NIF_REP adds 1 to both counters and still returns true; an empty
// NIF_DECDO with a valid NIF_REP adds 1 to the total alone.
bool clsOperacion::booComputarNifDecdoErroneo(clsDeclaracion& p_Declaracion) {
    static const std::string titulo = "Validar Nif Declarado";
    // Counted before anything can fail, so the total includes lines whose values cannot be read.
    ++p_Declaracion.lngNumNifDecdo;
    std::string nifDecdo, nifRep;
    bool correcto = guard(titulo, [&] {
        clsPresentacion* presentacion = p_Declaracion.objPresentacion;
        if (!presentacion || !presentacion->clsGestorObjetos || !objDeclarado ||
            !objDeclarado->colValores)
            throwError(err::kObjectRequired);
        static const std::string kDeclarado = "DECLARADO", kNifDecdo = "NIF_DECDO",
                                 kNifRep = "NIF_REP";
        static const Collection::Key kClaveDeclarado(kDeclarado);
        auto registro = objDeclarado->colValores->item(kClaveDeclarado).as<Collection>();
        presentacion->clsGestorObjetos->RecuperarValor(kDeclarado, kNifDecdo, nifDecdo, registro);
        presentacion->clsGestorObjetos->RecuperarValor(kDeclarado, kNifRep, nifRep, registro);
    });
    // A failed lookup of the record also ends here, with both texts empty: it counts as a wrong
    // identifier and returns false.
    if (nifDecdo.empty() && nifRep.empty()) {
        ++p_Declaracion.lngNumNifDecdoErr;
        return correcto;
    }
    bool valido = false;  // a validator that fails counts the identifier as wrong
    correcto &= guard(titulo, [&] {
        clsValNIF nif;
        nif.strValor(nifDecdo.empty() ? nifRep : nifDecdo);
        valido = nif.booVal_Correcto();
    });
    if (!valido) ++p_Declaracion.lngNumNifDecdoErr;
    return correcto;
}

// The lease count, their total, the raw lease field sets and the reference are left in place and
// can still be read afterwards.
void clsOperacion::Terminar() {
    objPresentacion = nullptr;
    quietly([&] { objGrupoArrend.reset(); });
    quietly([&] { objDeclarado.reset(); });
}

int32_t clsOperacion::intEjercicio() const {
    return 2003;
}

// A failed read gives an empty text, which the caller cannot tell from a blank NIF_DECDO.
std::string clsOperacion::strNIFDeclarado() {
    std::string nif;
    guard("NIF Declarado", [&] {
        if (!objDeclarado) throwError(err::kObjectRequired);
        nif = strLeerTexto(objPresentacion, objDeclarado->colValores, "DECLARADO", "NIF_DECDO");
    });
    return nif;
}

}  // namespace orv
