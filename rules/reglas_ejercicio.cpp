// Rules of the fiscal year and of the amount limits.
#include "fields/ConversionTextos.h"
#include "objects/clsgestorObjetos.h"
#include "platform/error.h"
#include "platform/text.h"
#include "rules/Regla.h"
#include "rules/VistaReglas.h"
#include "rules/clsValidaciones347.h"
#include "services/ClsGestorErrores.h"
#include "services/clsGestorMensajes.h"

namespace orv {

namespace {
// The fiscal year of the form.
constexpr int32_t kEjercicio = 2003;
// An amount field of a line holds whole cents: up to 10^14 cents pass.
const Currency kMaximoCentimos = Currency::fromInt(100'000'000'000'000);
// A declarant's totals, in currency units: up to 10^12 pass.
const Currency kMaximoTotal = Currency::fromInt(1'000'000'000'000);

}  // namespace

// Accepts the one year kEjercicio: a record with 2003 adds nothing, while 2002, or the 0 left by
// an unread year, adds k834 with the party that ParteDe took from the same record.
bool clsValidaciones347::booValidarEjercicio(const std::string& p_strObjeto,
                                             const CollectionPtr& p_colDatos,
                                             const CollectionPtr& p_colErrores) {
    static const std::string kTitulo = "booValidarEjercicio";
    static const Campo kCampoEjercicio("EJERCICIO");
    Regla regla(*this, kTitulo, p_colErrores);
    auto [registro, parte] = regla.ParteDe(p_colDatos, p_strObjeto);
    // On a lease line a year that is no number stays 0.
    int32_t ejercicio = 0;
    registro.Leer(kCampoEjercicio, ejercicio);
    if (ejercicio != kEjercicio) regla.Anotar(cod347::k834, parte);
    return regla.booResultado();
}

// Compares the record's year with the one the caller passes, not with kEjercicio. A record year
// that could not be read counts as 0, so it matches only if the caller passes 0.
bool clsValidaciones347::booValidarModeloEjercicio(int32_t p_intEjercicio,
                                                   const CollectionPtr& p_colDatos,
                                                   const CollectionPtr& p_colErrores,
                                                   const std::string& p_strObjeto,
                                                   const std::string&) {
    static const std::string kTitulo = "Validar Modelo Ejercicio";
    static const Campo kCampoEjercicio("EJERCICIO");
    Regla regla(*this, kTitulo, p_colErrores);
    int32_t ejercicio = 0;
    regla.RegistroDe(p_colDatos, p_strObjeto).Leer(kCampoEjercicio, ejercicio);
    if (ejercicio == p_intEjercicio) return regla.booResultado();
    // The declaration number and the message language are set on a mismatch only, and before
    // Anotar, which makes the entry; a matching year never reaches the presentation.
    regla.Numero(intNumeroDeclaracionProceso);
    regla.Paso([&] { regla.IdiomaMensajes(regla.Presentacion().strIdiomaRun()); });
    regla.Anotar(cod347::k834);
    return regla.booResultado();
}

// Checks by magnitude each field that the object manager lists as an amount for this record type.
// Every field over the limit gets its own entry, so one line can add several.
bool clsValidaciones347::booValidarMaxImportes(const std::string& p_strObjeto,
                                               const CollectionPtr& p_colDatos,
                                               const std::string& p_strTipoRegistro,
                                               const CollectionPtr& p_colErrores) {
    static const std::string kTitulo = "Validar Maximo Importes";
    Regla regla(*this, kTitulo, p_colErrores);
    clsgestorObjetos* gestor = nullptr;
    CollectionPtr campos;
    const PropiedadesDeUnTipo* importes = nullptr;
    // One step gathers all that the loop needs. importes is assigned last, so when it is not null,
    // gestor and campos are set as well.
    regla.Paso([&] {
        gestor = &regla.Gestor();
        if (!p_colDatos) throwError(err::kObjectRequired);
        campos = p_colDatos->item(p_strObjeto).as<Collection>();
        if (!campos) throwError(err::kObjectRequired);
        importes =
            &PropiedadesDeTipo(*gestor, p_strObjeto, p_strTipoRegistro, Propiedades::Importes);
    });
    // Null means that the step above did not finish: no amount can be checked, and the result is
    // what the rule holds so far.
    if (!importes) return regla.booResultado();
    const CodigoMensaje& codigo = p_strObjeto == "DECLARANTE" ? cod347::k1000 : cod347::k1001;
    // nombres and campos run in parallel: index i gives a field's name and its prepared key.
    for (std::size_t i = 0; i < importes->nombres.size(); ++i) {
        const std::string& nombre = importes->nombres[i];
        // Declared outside the step and false at first, so a field whose reading fails is not
        // reported as over the limit.
        bool superado = false;
        regla.Paso([&] {
            bool cabe = true;
            // A field the line lacks fails the step.
            const Variant* campo = campos->find(importes->campos[i].clave());
            const Variant& texto = campo ? *campo : campos->item(nombre);
            const std::string* s = texto.stringIf();
            Currency valor = s ? curBasMem_Currency(*s, &cabe)
                               : curBasMem_Currency(texto.toString(), &cabe);
            // The sign is dropped before the comparison, so -100000000000001 exceeds the limit
            // just as 100000000000001 does, while 100000000000000 passes with either sign.
            if (valor < Currency()) valor = -valor;
            // An amount too large to be held at all is above the limit too.
            superado = !cabe || valor > kMaximoCentimos;
        });
        if (!superado) continue;
        // The description is looked up only for a field over the limit, in a step apart from the
        // amount check; it stays empty if the lookup fails.
        std::string descripcion;
        regla.Paso([&] {
            descripcion = text::trim(gestor->strDescripcion(p_strObjeto, nombre, strIdioma));
        });
        regla.Anotar(codigo, {": ", descripcion});
    }
    return regla.booResultado();
}

// Holds the declarant's two operation totals to kMaximoTotal. Both start at zero, so a total that
// is not read passes.
bool clsValidaciones347::booValidarImportesDeclarante(const CollectionPtr& p_Declaracion,
                                                      const CollectionPtr& p_Errores) {
    static const std::string kTitulo = "Validar Datos del Declarante";
    Regla regla(*this, kTitulo, p_Errores);
    Registro declarante = regla.RegistroDe(p_Declaracion, "DECLARANTE");
    int32_t totDecdos = 0, numInmu = 0;
    Currency totOpDec, totOpArr;
    declarante.Leer("TOT_DECDOS", totDecdos);
    declarante.Leer("NUM_INMU", numInmu);
    declarante.Leer("TOT_IMP_OP_DEC", totOpDec);
    declarante.Leer("TOT_IMP_OP_ARR", totOpArr);
    // Entries of the presentation: numbered with its count of declarations.
    auto anotar = [&](const CodigoMensaje& codigo) {
        // ColeccionarErrorGrave returns nothing and does not know this rule, so the failure is
        // marked here, before the entry is attempted.
        regla.Fallar();
        regla.Paso(
            [&] { ColeccionarErrorGrave(regla.Presentacion(), codigo.codigo, p_Errores); });
    };
    // The limit itself passes: 1000000000000 adds nothing, 1000000000001 adds k958. The two tests
    // are independent, so both codes can be added, k958 first.
    if (totOpDec > kMaximoTotal) anotar(cod347::k958);
    if (totOpArr > kMaximoTotal) anotar(cod347::k967);
    return regla.booResultado();
}

// Builds a "GRV" entry from the services of the view: the message in the view's language, then the
// additional text, with the view's reference. A missing message or error manager raises
// kObjectRequired inside its guarded step.
void ColeccionarErrorGrave(VistaReglas& p_vista, const std::string& p_strCodigo,
                           const CollectionPtr& p_colErrores,
                           const std::string& p_strTextoAdicional) {
    static const std::string kTitulo = "Coleccionar Error Grave";
    std::string descripcion;
    guard(kTitulo, [&] {
        clsGestorMensajes* mensajes = p_vista.gestorMensajes();
        if (!mensajes) throwError(err::kObjectRequired);
        descripcion = text::trim(mensajes->strMensaje(p_strCodigo, "GRV", p_vista.strIdiomaRun()));
    });
    // Appended after the trim, so blanks or separators at the start of the additional text are
    // kept.
    descripcion += p_strTextoAdicional;
    guard(kTitulo, [&] {
        // The count is taken at the time of the call: with three declarations so far, the entry
        // carries number 3.
        const int32_t numero = p_vista.intNumeroDeclaraciones();
        ClsGestorErrores* errores = p_vista.gestorErrores();
        if (!errores) throwError(err::kObjectRequired);
        // The error manager shows its own box when it cannot append.
        errores->booActualizarColeccionErrores(numero, p_strCodigo, "GRV", descripcion,
                                               p_vista.strReferenciaRun(), p_colErrores);
    });
}

}  // namespace orv
