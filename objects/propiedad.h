#pragma once
// PropiedadDefinida: what the load makes of one property row of OBJ_PRO.TXT,
// once, so that value records are made, read, written and turned into texts
// without reading and normalising the row again for every record. The table
// of an object holds one in definition order (clsgestorObjetos::
// tablaPropiedades). The fields hold what the row's getters give.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/collection.h"
#include "platform/error.h"

namespace orv {

// A whole-number field of the row: its value, or the failure that reading
// it gave (a blank field, a text that is no number, a number beyond 32
// bits).
class CampoNumero {
public:
    CampoNumero() = default;
    // The number that `leer` gives, or the failure it throws.
    template <class F>
    static CampoNumero de(F&& leer) {
        CampoNumero c;
        try {
            c.valor_ = leer();
        } catch (...) {
            c.fallo_ = describeCurrentFailure();
        }
        return c;
    }

    bool valido() const { return !fallo_; }
    // The value; for a field that is no number, its failure shown in a box
    // titled `titulo` (at every read, as the row's getter does) and 0.
    int32_t valor(std::string_view titulo) const {
        if (fallo_) mostrarFallo(titulo);
        return valor_;
    }
    // The value, 0 for a field that is no number; no box.
    int32_t valorOCero() const { return valor_; }

private:
    void mostrarFallo(std::string_view titulo) const;
    int32_t valor_ = 0;
    std::optional<FailureInfo> fallo_;
};

// The data types (TIPO_DATO) that the text forms tell apart.
enum class TipoDato {
    Importe,
    EnteroEdit,
    Fecha,
    Real,
    Porcentaje,
    Texto,
    Epigrafe,
    Marca,
    Logico,
    Codigo,
    Entero,
    Otro,
};

struct PropiedadDefinida {
    const Collection* fila = nullptr;  // the row, held by the definition
    std::string campo;                 // CAMPO as stored: the key of the value
    Collection::Key clave;             // the same with its hash
    std::string nombre;                // CAMPO upper-cased and trimmed
    Collection::Key claveNombre;       // the same with its hash
    std::string tipoMemoria;           // TIPO upper-cased and trimmed
    std::optional<VarType> variante;   // of "CUR", "LNG", "BOO", "STR"
    std::string tipoDato;              // TIPO_DATO upper-cased and trimmed
    TipoDato dato = TipoDato::Otro;
    Variant defecto;  // the typed default of VAL_DEF
    bool obligatorio = false, admiteNegativo = false;
    std::string tag;  // TAG upper-cased and trimmed
    CampoNumero numero, contador, contadorAlternativo, partida;
    CampoNumero decimales;  // 16 bits; blank is 0
    // "K_" + contador, contadorAlternativo, partida; "" when 0 or no number.
    Collection::Key claveContador, claveContadorAlternativo, clavePartida;
};

}  // namespace orv
