/*
 * Keeps the property rows of one form object and answers questions about a single field of a row.
 * Rows enter through booCargarPropiedad, which checks them before they join Propiedades; most
 * getters then find the row by name with fila(), read one field and normalise it. fila() throws,
 * and the guard of the calling getter turns that into a box with its own title and an empty
 * result. So 0, "" or False can mean a failure as well as a real value.
 */
#include "objects/clsDefinicionObjeto.h"

#include "objects/campos.h"
#include "objects/tipos.h"
#include "platform/error.h"
#include "platform/failure.h"
#include "platform/text.h"

namespace orv {

using namespace orv::literals;
using namespace orv::kavrel;

clsDefinicionObjeto::clsDefinicionObjeto() {
    // If the collection cannot be made, Propiedades stays null; fila() and
    // ObtenerListaPropiedades() test for that.
    quietly([&] { Propiedades = newCollection(); });
}

bool clsDefinicionObjeto::booCargarPropiedad(const CollectionPtr& p_Fila,
                                             const std::string& p_strOrigen) {
    std::string origen = p_strOrigen.empty() ? std::string() : p_strOrigen + ": ";
    return guard("Cargar Propiedad", [&] {
        if (!p_Fila) throwError(err::kObjectRequired);
        // Checked before any field is read, since the getters later read up to field 22. Extra
        // fields are accepted.
        if (p_Fila->count() < kNumeroCampos)
            throwError(err::kInvalidCall, origen + "la línea tiene "_a +
                                              std::to_string(p_Fila->count()) +
                                              " campos y una propiedad tiene 22"_a);
        // The text is kept as read because it becomes the key; only the blank test trims.
        std::string campo = strCampoFila(*p_Fila, kCampo);
        if (text::trim(campo).empty())
            throwError(err::kInvalidCall, origen + "la propiedad no tiene nombre (CAMPO vacío)"_a);
        // A default that its memory type cannot hold would give the records a
        // value of another type: the definition is refused now.
        std::string tipo = text::upper(text::trim(strCampoFila(*p_Fila, kTipo)));
        std::string defecto = text::trim(strCampoFila(*p_Fila, kValDef));
        // Called only for its failure: the value is dropped, and the error is thrown again under
        // the same number with the origin, property and type added.
        try {
            valorDefecto(tipo, defecto);
        } catch (const RuntimeError& e) {
            throwError(e.number(), origen + "el valor por defecto '" + defecto +
                                       "' de la propiedad '" + campo + "' no cabe en el tipo " +
                                       tipo + ": " + e.description());
        }
        // The last step, so a refused row leaves Propiedades as it was.
        if (!Propiedades->tryAdd(Variant(p_Fila), campo))
            throwError(err::kKeyInUse, origen + "la propiedad '" + campo +
                                           "' está repetida en el objeto '"_a + strNombre + "'");
        return true;
    });
}

const Collection& clsDefinicionObjeto::fila(const std::string& p_strPropiedad) const {
    const Variant* v = Propiedades ? Propiedades->find(p_strPropiedad) : nullptr;
    if (!v)
        throwError(err::kSubscript, "La propiedad '" + p_strPropiedad +
                                        "' no está definida en el objeto '"_a + strNombre + "'");
    auto row = v->as<Collection>();
    if (!row) throwError(err::kObjectRequired);
    // The reference is to the row held in Propiedades, so use it at once and not after that
    // collection has changed.
    return *row;
}

std::string clsDefinicionObjeto::strCampoNormalizado(const std::string& p_strPropiedad,
                                                     int32_t p_lngCampo,
                                                     const std::string& p_strTitulo) {
    return guard(p_strTitulo, [&] {
        // A field " c " comes back as "C", so callers can compare it with upper-case codes.
        return text::upper(text::trim(strCampoFila(fila(p_strPropiedad), p_lngCampo)));
    });
}

int32_t clsDefinicionObjeto::lngCampoNumero(const std::string& p_strPropiedad, int32_t p_lngCampo,
                                            const std::string& p_strTitulo,
                                            bool p_booBlancoEsCero) {
    return guard(
        p_strTitulo,
        [&] {
            // p_lngCampo goes in twice: once to pick the field and once to name it in the error.
            return lngCampoEntero(strCampoFila(fila(p_strPropiedad), p_lngCampo), p_lngCampo,
                                  p_booBlancoEsCero);
        },
        0);
}

bool clsDefinicionObjeto::booCampoMarca(const std::string& p_strPropiedad, int32_t p_lngCampo,
                                        const std::string& p_strTitulo, const char* p_strLetra) {
    return guard(p_strTitulo, [&] {
        // Only the exact letter counts: with "S", a field " s " gives True, while "N", "SI" and a
        // blank give False without a box.
        return text::upper(text::trim(strCampoFila(fila(p_strPropiedad), p_lngCampo))) ==
               p_strLetra;
    });
}

int32_t clsDefinicionObjeto::lngNumero(const std::string& p) {
    return lngCampoNumero(p, kNum, "Longitud del campo", false);
}
int32_t clsDefinicionObjeto::lngLongitudExterna(const std::string& p) {
    return lngCampoNumero(p, kLonExt, "Longitud externa del campo", false);
}
int32_t clsDefinicionObjeto::lngLongitudSalida(const std::string& p) {
    return lngCampoNumero(p, kLonSal, "Longitud salida del campo", false);
}
int32_t clsDefinicionObjeto::lngContador(const std::string& p) {
    return lngCampoNumero(p, kContador, "Contador", false);
}
int32_t clsDefinicionObjeto::lngContadorAlternativo(const std::string& p) {
    return lngCampoNumero(p, kContadorAlternativo, "Contador", false);
}
int32_t clsDefinicionObjeto::lngPartida(const std::string& p) {
    // The only caller of lngCampoNumero here that passes true, so a blank PARTIDA quietly gives 0;
    // a blank field in the others is an error with a box.
    return lngCampoNumero(p, kPartida, "Partida", true);
}

std::string clsDefinicionObjeto::strTipoMemoria(const std::string& p) {
    return strCampoNormalizado(p, kTipo, "Tipo Memoria");
}
std::string clsDefinicionObjeto::strTipoDato(const std::string& p) {
    return strCampoNormalizado(p, kTipoDato, "Tipo Dato");
}
std::string clsDefinicionObjeto::strTipoExterno(const std::string& p) {
    return strCampoNormalizado(p, kTipoExt, "Tipo Externo");
}
std::string clsDefinicionObjeto::strTipoSalida(const std::string& p) {
    return strCampoNormalizado(p, kTipoSal, "Tipo Salida");
}
std::string clsDefinicionObjeto::strModalidad(const std::string& p) {
    return strCampoNormalizado(p, kModalidad, "Modalidad");
}
std::string clsDefinicionObjeto::strTag(const std::string& p) {
    return strCampoNormalizado(p, kTag, "Tag");
}

bool clsDefinicionObjeto::booObligatorio(const std::string& p) {
    return booCampoMarca(p, kObligatorio, "Obligatorio", "S");
}
bool clsDefinicionObjeto::booAdmiteNegativo(const std::string& p) {
    return booCampoMarca(p, kAdmiteNeg, "Admite Negativo", "S");
}
bool clsDefinicionObjeto::booSubPartida(const std::string& p) {
    return booCampoMarca(p, kSubPartida, "SubPartida", "X");
}

std::string clsDefinicionObjeto::strPropiedad(int16_t p_intPosicion) {
    return guard("Propiedad", [&] {
        auto row = Propiedades->item(int32_t(p_intPosicion)).as<Collection>();
        if (!row) throwError(err::kObjectRequired);
        return text::upper(text::trim(strCampoFila(*row, kCampo)));
    });
}

std::string clsDefinicionObjeto::strDescripcion(const std::string& p_strPropiedad,
                                                const std::string& p_strIdioma) {
    return guard("Descripcion", [&] {
        // Any language other than "E", a blank one included, falls to DES_CAS. The description
        // keeps its letter case and spaces.
        bool euskera = text::upper(text::trim(p_strIdioma)) == "E";
        return strCampoFila(fila(p_strPropiedad), euskera ? kDesEus : kDesCas);
    });
}

int16_t clsDefinicionObjeto::intDecimales(const std::string& p_strPropiedad) {
    return guard(
        "Decimales",
        [&]() -> int16_t {
            std::string s = text::trim(strCampoFila(fila(p_strPropiedad), kDecimales));
            if (s.empty()) return 0;
            // More lenient than lngCampoEntero, which refuses a decimal point: "2.5" is accepted
            // here and rounds to 2.
            return roundToInt16(val(s));
        },
        int16_t(0));
}

void clsDefinicionObjeto::ObtenerListaPropiedades(const CollectionPtr& p_Lista) {
    // With either one null the list keeps its old contents, since clear() comes after this test.
    if (!p_Lista || !Propiedades) return;
    p_Lista->clear();
    // Each row is read in its own quietly call, so a row that fails is left out and the later ones
    // are still listed.
    for (const auto& entry : *Propiedades)
        quietly([&] {
            auto row = entry.value.as<Collection>();
            if (row) p_Lista->add(Variant(strCampoFila(*row, kCampo)));
        });
}

}  // namespace orv
