#pragma once
// What the outputs share: the typed reads and writes of the value records
// of one party through the form-object manager, the texts that the printed
// forms compose alike, and the progress step of a copy.
//
// The manager reports a failed read or write in its own box and leaves the
// receiving value as it was (an empty text, 0); a missing manager,
// collection or value record makes each member throw RuntimeError, for the
// caller's box.
#include <cstdint>
#include <string>
#include <utility>

#include "platform/collection.h"
#include "platform/currency.h"
#include "platform/failure.h"

namespace orv {

class clsgestorObjetos;
class clsDeclaracion;

namespace salidas {

// The steps of one procedure that goes on after a failure: each runs under
// the procedure's box (its title); a failure, or False from a step that
// gives a result, marks the procedure failed, and the next step still runs.
class Pasos {
public:
    explicit Pasos(std::string p_strTitulo) : titulo_(std::move(p_strTitulo)) {}
    template <class F>
    void operator()(F&& f) {
        correcto_ &= guard(titulo_, std::forward<F>(f));
    }
    void Fallar() { correcto_ = false; }
    bool booCorrecto() const { return correcto_; }

private:
    std::string titulo_;
    bool correcto_ = true;
};

// The value records of one party (the presenter's or a declarant's
// colValores) and the manager that reads them.
class Registros {
public:
    Registros(clsgestorObjetos* p_gestor, CollectionPtr p_colValores);

    // The value record of the object.
    CollectionPtr registro(const char* p_strObjeto) const;
    std::string texto(const char* p_strObjeto, const char* p_strPropiedad) const;
    int32_t entero(const char* p_strObjeto, const char* p_strPropiedad) const;
    Currency importe(const char* p_strObjeto, const char* p_strPropiedad) const;
    // The result of the manager's write (False after its box).
    bool asignar(const char* p_strObjeto, const char* p_strPropiedad, const Variant& p_valor) const;
    // Adds the print texts of the object's record to `p_colValores` ("K_" +
    // output position, or the alternative position); the manager's result.
    bool imprimir(const char* p_strObjeto, const CollectionPtr& p_colValores,
                  bool p_booAlternativo = false) const;

private:
    clsgestorObjetos* gestor_;
    CollectionPtr colValores_;
};

// "Modelo 347. Ejemplar Administración" or "Modelo 347. Ejemplar Interesado".
std::string strTituloEjemplar(bool p_booAdministracion);

// The date line of a signature: place, ", ", day, " de ", month, " de ",
// year; day and year in decimal, the texts as they are.
std::string strFechaFirma(const std::string& p_strLocalidad, int32_t p_lngDia,
                          const std::string& p_strMes, int32_t p_lngAno);

// The street of a form: "SIGLAS/ VIA", or VIA alone when the street type is
// the empty text (compared exactly).
std::string strDomicilio(const std::string& p_strSiglas, const std::string& p_strVia);

// A mark of the data file is set when, upper-cased (not trimmed), it is
// `p_chrLetra` or "X".
bool booMarca(const std::string& p_strMarca, char p_chrLetra);

// 100 divided by `p_lngDivisor`, in double precision, taken to the nearest
// whole number with halves to even (100 / 8 gives 12). Throws RuntimeError
// (division by zero) for 0.
int32_t lngPaso(int32_t p_lngDivisor);

// For an output that goes through every declaration: the declarant's values
// that its use made again are kept compacted again when the object goes
// (declared before anything that holds them, so that it goes after them).
class Recompactar {
public:
    explicit Recompactar(clsDeclaracion& p_Declaracion) : declaracion_(p_Declaracion) {}
    ~Recompactar();
    Recompactar(const Recompactar&) = delete;
    Recompactar& operator=(const Recompactar&) = delete;

private:
    clsDeclaracion& declaracion_;
};

}  // namespace salidas
}  // namespace orv
