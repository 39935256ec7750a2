#pragma once
// The fields of a property row of the data dictionary and the readings that
// the form-object manager shares.
//
// OBJ_PRO.TXT: one property a line, 22 fields separated by "|":
//   1 OBJETO  2 ORDEN  3 CAMPO  4 DES_CAS  5 DES_EUS  6 TIPO  7 OBLIGATORIO
//   8 VAL_DEF  9 NUM  10 TAG  11 CONTADOR  12 PARTIDA  13 SUBPARTIDA
//   14 TIPO_DATO  15 DECIMALES  16 TIPO_EXT  17 LON_EXT  18 TIPO_SAL
//   19 LON_SAL  20 ADMITE_NEG  21 CONTADOR_ALTERNATIVO  22 MODALIDAD
// OBJ_OBJ.TXT: one object a line; its first field is the object's name.
#include <cstdint>
#include <string>

#include "objects/conversion/FuncConversionYColecciones.h"
#include "platform/collection.h"

namespace orv::kavrel {

enum Campo : int32_t {
    kObjeto = 1,
    kOrden,
    kCampo,
    kDesCas,
    kDesEus,
    kTipo,
    kObligatorio,
    kValDef,
    kNum,
    kTag,
    kContador,
    kPartida,
    kSubPartida,
    kTipoDato,
    kDecimales,
    kTipoExt,
    kLonExt,
    kTipoSal,
    kLonSal,
    kAdmiteNeg,
    kContadorAlternativo,
    kModalidad,
};
inline constexpr int32_t kNumeroCampos = 22;

// The name of the field at a position (1 to 22).
const char* nombreCampo(int32_t posicion);

// The names of the two definition files, for the messages of the load.
inline constexpr const char* kFicheroObjetos = "OBJ_OBJ.TXT";
inline constexpr const char* kFicheroPropiedades = "OBJ_PRO.TXT";

// Title of the library's boxes that carry none of their own.
inline constexpr const char* kTituloAplicacion = "Kavrel";

// A whole-number field: trimmed, an optional sign and decimal digits. A
// blank field is 0 when `blancoEsCero`; otherwise a blank or any other text
// throws RuntimeError (type mismatch) naming the field and its text, and a
// number beyond 32 bits throws RuntimeError (overflow).
int32_t lngCampoEntero(const std::string& texto, int32_t posicion, bool blancoEsCero);

// The text at a position of a row (a collection of field texts).
std::string strCampoFila(const Collection& fila, int32_t posicion);

}  // namespace orv::kavrel
