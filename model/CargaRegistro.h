#pragma once
// The steps that the four record loaders share (presenter, declarant,
// declared line, lease line). One object a load: it keeps the failure mark
// and the line's raw field set; each step runs only while the load has not
// failed, and an unexpected failure in a step shows its box ("Cargar
// Registro") and fails the load. The loaders compose these steps with their
// own (order tests, mandatory data, record settings, flags).
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/collection.h"
#include "platform/error.h"
#include "platform/failure.h"
#include "rules/clsValidaciones347.h"

namespace orv {

class clsPresentacion;
class clsgestorObjetos;

class CargaRegistro {
public:
    // `p_strTipo` is the loader's own copy of the record type, which the
    // split may change. `p_colCampos`, when given, is the raw field set that
    // the caller already cut from this line: the line is then not split
    // again.
    CargaRegistro(clsPresentacion* p_Presentacion, const CollectionPtr& p_colValores,
                  std::vector<std::string>& p_colRegistros, const std::string& p_strRegistro,
                  const CollectionPtr& p_colErrores, std::string& p_strTipo,
                  const CollectionPtr& p_colCampos = {});

    static const std::string kTitulo;

    bool booFallo() const { return booFallo_; }
    void Fallar() { booFallo_ = true; }

    // 1: the value records of the objects, with their defaults; results
    // ignored.
    void CrearObjetos(std::initializer_list<const char*> p_objetos);
    // 2: the order test. When `p_booCorrecto` (evaluated in the step; a
    // failure counts as a wrong order) is false, the entry `p_strCodigo`
    // (declaration number 0, the bare message text) is appended and the
    // load fails.
    template <class F>
    void ComprobarOrden(F&& p_booCorrecto, const char* p_strCodigo) {
        if (guard(kTitulo, [&]() -> bool { return p_booCorrecto(); }, false)) return;
        OrdenIncorrecto(p_strCodigo);
    }
    // 3 and 4: hold the line, split it.
    void GuardarYSeparar();
    // 5: the amount limits of the raw fields of `p_strObjeto`.
    void ValidarMaxImportes(const char* p_strObjeto);
    // 6: the raw fields of `p_strObjeto` (none when null) into its value
    // record; the raw field set is released.
    void CargarValores(const char* p_strObjeto);
    // 1 to 6 for a line of one object (declared and lease lines): the
    // value record made on a line of type `p_strTipoPropio`, the line held
    // and split, the amount limits and the values of `p_strObjeto`.
    void CargarLineaDeObjeto(const char* p_strTipoPropio, const char* p_strObjeto);
    // 9: the fiscal year of `p_strObjeto` against `p_lngEjercicio`.
    void ValidarModeloEjercicio(int32_t p_lngEjercicio, const char* p_strObjeto);
    // Any further step: runs `paso` under the loader's box; a failure (or a
    // false result) fails the load. Runs also after a failure.
    template <class F>
    void Paso(F&& paso) {
        if (!guard(kTitulo, [&]() -> bool { return paso(); }, false)) booFallo_ = true;
    }

    // What the steps use, checked: each throws when it is missing.
    clsPresentacion& presentacion() const;
    clsgestorObjetos& gestor() const;
    clsValidaciones347& reglas() const;
    // The value record of the object in the loader's colValores.
    CollectionPtr registro(const char* p_strObjeto) const;

private:
    // The wrong order of ComprobarOrden: the load fails, the entry is
    // appended.
    void OrdenIncorrecto(const char* p_strCodigo);

    clsPresentacion* presentacion_;
    const CollectionPtr& colValores_;
    std::vector<std::string>& colRegistros_;
    const std::string& registro_;
    const CollectionPtr& errores_;
    std::string& tipo_;
    CollectionPtr campos_;
    bool camposDados_;
    bool booFallo_ = false;
};

// The text value of a property of the value record `p_strObjeto` in
// `p_colValores`, read through the presentation's form-object manager (which
// shows its own box and leaves "" when the read fails). Throws when the
// presentation, its manager, the collection or the record is missing.
std::string strLeerTexto(clsPresentacion* p_Presentacion, const CollectionPtr& p_colValores,
                         const char* p_strObjeto, const char* p_strPropiedad);

// Runs one rule of `p_Reglas` (`p_Regla` is called with the rule object)
// under the caller's box; a False result or a failure clears `p_booCorrecto`.
// The following rules run whatever this one gave.
template <class F>
void EjecutarRegla(bool& p_booCorrecto, const std::string& p_strTitulo,
                   const std::unique_ptr<clsValidaciones347>& p_Reglas, F&& p_Regla) {
    p_booCorrecto &= guard(p_strTitulo, [&] {
        if (!p_Reglas) throwError(err::kObjectRequired);
        return p_Regla(*p_Reglas);
    });
}

// The mandatory-data rule of the presentation's rules on the value record
// of `p_strObjeto` in `p_colValores`, for the properties of a line of type
// `p_strTipo`, with `p_strReferencia` in its entries. An unexpected failure
// shows its box ("Validar Obligatorios") and gives False.
bool booValidarObligatoriosObjeto(clsPresentacion* p_Presentacion,
                                  const CollectionPtr& p_colValores, const char* p_strObjeto,
                                  const std::string& p_strReferencia,
                                  const CollectionPtr& p_colErrores, const std::string& p_strTipo);

}  // namespace orv
