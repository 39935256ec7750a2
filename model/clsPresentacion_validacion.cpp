// The checks of the presentation: its presenter after the additional line,
// and the whole presentation at the end of the data file. The rules are run
// through the presentation's own rule object; the two count checks make
// their entries on the same rule frame.
#include "model/clsDeclaracion.h"
#include "model/clsPresentacion.h"
#include "platform/error.h"
#include "platform/failure.h"
#include "platform/text.h"
#include "rules/Regla.h"

namespace orv {

using namespace orv::literals;

namespace {
const std::string kPresentador = "PRESENTADOR";

clsValidaciones347& Reglas(const std::unique_ptr<clsValidaciones347>& p_reglas) {
    if (!p_reglas) throwError(err::kObjectRequired);
    return *p_reglas;
}
}  // namespace

bool clsPresentacion::booValidar(const CollectionPtr& p_colErrores) {
    static const std::string kTitulo = "Validar Presentación"_a;
    using ReglaPresentador = bool (clsValidaciones347::*)(const std::string&, const CollectionPtr&,
                                                          const CollectionPtr&);
    static constexpr ReglaPresentador kReglas[] = {
        &clsValidaciones347::booValidarEjercicio,
        &clsValidaciones347::booValidarMonedaIdioma,
        &clsValidaciones347::booValidarNifNombre,
        &clsValidaciones347::booValidarProvinciaCodPos,
        &clsValidaciones347::booValidarContacto,
        &clsValidaciones347::booValidarRepresentante,
        &clsValidaciones347::booValidarNumDectes,
        &clsValidaciones347::booValidarNumDecdos,
        &clsValidaciones347::booValidarLugarFechaFirma,
    };
    bool correcto = guard(kTitulo, [&] { Reglas(objValidaciones).strIdioma = strIdioma; });
    // Every rule runs, whatever the ones before it found.
    for (ReglaPresentador regla : kReglas) {
        const bool paso = guard(
            kTitulo,
            [&] {
                return (Reglas(objValidaciones).*regla)(kPresentador, colValoresPresentador(),
                                                        p_colErrores);
            },
            false);
        correcto = paso && correcto;
    }
    return correcto;
}

bool clsPresentacion::booValidarResto(const CollectionPtr& p_colErrores) {
    static const std::string kTitulo = "Validar Resto Presentación"_a;
    clsValidaciones347* reglas = nullptr;
    if (!guard(kTitulo, [&] { reglas = &Reglas(objValidaciones); })) return false;
    // The entries of the presentation: number 0, its reference, its language.
    Regla regla(*reglas, kTitulo, p_colErrores);
    const std::string referencia = strReferencia();
    regla.Referencia(referencia);
    regla.IdiomaMensajes(strIdioma);

    Registro presentador = regla.RegistroDe(colValoresPresentador(), kPresentador);
    int32_t declarantes = 0, declarados = 0;
    presentador.Leer("TOT_DECTES", declarantes);
    presentador.Leer("TOT_DECDOS", declarados);
    if (colDeclaraciones.count() != declarantes) regla.Anotar(cod347::k800);
    // Declared-party lines and lease lines of all declarations.
    int64_t lineas = 0;
    regla.Paso([&] {
        for (const clsDeclaracion& declaracion : colDeclaraciones)
            lineas += int64_t(declaracion.lngTotalDeclaradosCalculado) + declaracion.lngNumInmu;
    });
    if (lineas != declarados) regla.Anotar(cod347::k801);
    if (!booValidarNifRepetidos(p_colErrores)) regla.Fallar();
    return regla.booResultado();
}

bool clsPresentacion::booValidarNifRepetidos(const CollectionPtr& p_colErrores) {
    static const std::string kTitulo = "Validar Nif Repetidos";
    return guard(
        kTitulo,
        [&] {
            clsValidaciones347& reglas = Reglas(objValidaciones);
            reglas.strIdioma = strIdioma;
            return reglas.booValidarDectesRepetidos(kPresentador, colValoresPresentador(),
                                                    p_colErrores);
        },
        false);
}

}  // namespace orv
