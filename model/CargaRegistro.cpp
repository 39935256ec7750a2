/*
 * Loads one line through guarded steps that share a failure mark. Once the mark is set, holding,
 * splitting, amount limits and value loading are skipped, while record creation, the order test
 * and the fiscal-year check still run. The raw field set comes from the caller or the split, feeds
 * the limits and the values, and is then released. The free functions at the end work on value
 * records without a loader object.
 */
#include "model/CargaRegistro.h"

#include "fields/PuenteValores.h"
#include "model/EntradasError.h"
#include "model/clsPresentacion.h"
#include "objects/clsgestorObjetos.h"
#include "outside/lustam/Lustam.h"
#include "platform/error.h"
#include "platform/failure.h"
#include "rules/clsValidaciones347.h"

namespace orv {

const std::string CargaRegistro::kTitulo = "Cargar Registro";

// Collections, line and type are bound by reference and must outlive this object; a type changed
// by the split is seen by the caller. The field set is copied because its default argument is a
// temporary, and resetting the copy leaves the caller's handle alone.
CargaRegistro::CargaRegistro(clsPresentacion* p_Presentacion, const CollectionPtr& p_colValores,
                             std::vector<std::string>& p_colRegistros,
                             const std::string& p_strRegistro, const CollectionPtr& p_colErrores,
                             std::string& p_strTipo, const CollectionPtr& p_colCampos)
    : presentacion_(p_Presentacion),
      colValores_(p_colValores),
      colRegistros_(p_colRegistros),
      registro_(p_strRegistro),
      errores_(p_colErrores),
      tipo_(p_strTipo),
      campos_(p_colCampos),
      camposDados_(p_colCampos != nullptr) {}

clsPresentacion& CargaRegistro::presentacion() const {
    if (!presentacion_) throwError(err::kObjectRequired);
    return *presentacion_;
}

clsgestorObjetos& CargaRegistro::gestor() const {
    clsgestorObjetos* gestor = presentacion().clsGestorObjetos;
    if (!gestor) throwError(err::kObjectRequired);
    return *gestor;
}

clsValidaciones347& CargaRegistro::reglas() const {
    clsValidaciones347* reglas = presentacion().objValidaciones.get();
    if (!reglas) throwError(err::kObjectRequired);
    return *reglas;
}

CollectionPtr CargaRegistro::registro(const char* p_strObjeto) const {
    if (!colValores_) throwError(err::kObjectRequired);
    return colValores_->item(p_strObjeto).as<Collection>();
}

void CargaRegistro::CrearObjetos(std::initializer_list<const char*> p_objetos) {
    // Room for the records to come and no more: a declared line's
    // collection lives with its operation until the declaration is checked.
    if (colValores_)
        quietly([&] {
            // With 3 records present and 2 objects to add, room for 5 is asked. A failed
            // reservation is ignored and creation is still tried.
            colValores_->reserve(static_cast<std::size_t>(colValores_->count()) + p_objetos.size());
        });
    // One guard for each object, so a failure does not stop the next one, nor does it set the
    // failure mark.
    for (const char* objeto : p_objetos)
        guard(kTitulo, [&] { booAgregarObjeto(gestor(), objeto, colValores_); });
}

void CargaRegistro::OrdenIncorrecto(const char* p_strCodigo) {
    // Marked before the entry is made, so the load fails even when the entry cannot be appended.
    booFallo_ = true;
    guard(kTitulo, [&] { AnotarErrorGrave(presentacion(), 0, p_strCodigo, errores_); });
}

void CargaRegistro::GuardarYSeparar() {
    if (booFallo_) return;
    Paso([&] {
        // Held before the split: a line that then fails to split stays in colRegistros_.
        colRegistros_.push_back(registro_);
        return true;
    });
    if (booFallo_ || camposDados_) return;
    Paso([&] {
        Lustam* ficheros = presentacion().clsProcesadorFicheros;
        if (!ficheros) throwError(err::kObjectRequired);
        campos_ = newCollection();
        // May change tipo_, so code that depends on the final type must test it after this step.
        return ficheros->booObtenerCamposRegistro(registro_, campos_, tipo_);
    });
}

void CargaRegistro::ValidarMaxImportes(const char* p_strObjeto) {
    if (booFallo_) return;
    Paso([&] { return reglas().booValidarMaxImportes(p_strObjeto, campos_, tipo_, errores_); });
}

void CargaRegistro::CargarValores(const char* p_strObjeto) {
    if (!booFallo_ && p_strObjeto)
        Paso([&] { return booCargarValoresObjeto(gestor(), campos_, colValores_, p_strObjeto); });
    // Runs after a failure and for a null object too. Steps that need the raw fields must come
    // before this call.
    campos_.reset();
}

void CargaRegistro::CargarLineaDeObjeto(const char* p_strTipoPropio, const char* p_strObjeto) {
    // The type is tested twice, before and after the split. If it starts as the own type and the
    // split changes it, the record exists with its defaults but receives no values.
    const bool propio = tipo_ == p_strTipoPropio;
    if (propio) CrearObjetos({p_strObjeto});
    GuardarYSeparar();
    ValidarMaxImportes(p_strObjeto);
    // The type as the split left it.
    CargarValores(tipo_ == p_strTipoPropio ? p_strObjeto : nullptr);
}

void CargaRegistro::ValidarModeloEjercicio(int32_t p_lngEjercicio, const char* p_strObjeto) {
    // Takes the value records, not the raw fields, so it can follow CargarValores.
    Paso([&] {
        return reglas().booValidarModeloEjercicio(p_lngEjercicio, colValores_, errores_,
                                                  p_strObjeto, tipo_);
    });
}

// Has no guard around its checks, so a caller that wants a box must supply one.
std::string strLeerTexto(clsPresentacion* p_Presentacion, const CollectionPtr& p_colValores,
                         const char* p_strObjeto, const char* p_strPropiedad) {
    if (!p_Presentacion || !p_Presentacion->clsGestorObjetos || !p_colValores)
        throwError(err::kObjectRequired);
    auto registro = p_colValores->item(p_strObjeto).as<Collection>();
    if (!registro) throwError(err::kObjectRequired);
    std::string valor;
    p_Presentacion->clsGestorObjetos->RecuperarValor(p_strObjeto, p_strPropiedad, valor, registro);
    return valor;
}

bool booValidarObligatoriosObjeto(clsPresentacion* p_Presentacion,
                                  const CollectionPtr& p_colValores, const char* p_strObjeto,
                                  const std::string& p_strReferencia,
                                  const CollectionPtr& p_colErrores, const std::string& p_strTipo) {
    return guard("Validar Obligatorios", [&] {
        if (!p_Presentacion || !p_Presentacion->objValidaciones || !p_colValores)
            throwError(err::kObjectRequired);
        // The record lookup is evaluated inside the guard, so its failure also ends in the box and
        // False.
        return p_Presentacion->objValidaciones->booValidarDatosObligatorios(
            p_Presentacion->clsGestorObjetos, p_colValores->item(p_strObjeto).as<Collection>(),
            p_colErrores, p_strObjeto, p_strReferencia, p_strTipo);
    });
}

}  // namespace orv
