#pragma once
// clsDefinicionObjeto: the definition of one form object, private to Kavrel.
//
// It holds the object's name and its property rows (the storage rows of
// OBJ_PRO.TXT, 22 field texts each, see campos.h) keyed by CAMPO in the order
// of the file, and answers every question about one property: the getters
// read one field and normalise it, the value-record members make records
// with typed defaults, the text forms turn a record's values into print,
// file and box-table texts.
//
// Every member shows its own failures in a box titled with its caption and
// gives its empty result (0, "", False); none throws.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/collection.h"

namespace orv {

class clsDefinicionObjeto : public Object {
public:
    clsDefinicionObjeto();

    std::string strNombre;
    CollectionPtr Propiedades;  // property rows keyed by CAMPO as read

    // --- value records ---

    // Empties the record and adds one typed default a property, in
    // definition order; a property of an unknown memory type gets no entry
    // (box "Propiedad de tipo desconocido '...'", result still True).
    bool booCrearObjeto(const CollectionPtr& p_Objeto);
    // The typed default from VAL_DEF: CUR its leading number, LNG that
    // number rounded (halves to even), BOO True only for "S", STR the text.
    Variant varValorDefecto(const std::string& p_strPropiedad);

    // --- loading ---

    // Takes the row (at least 22 fields, CAMPO not blank) under its CAMPO.
    // False after a box "Cargar Propiedad" when the row is short, CAMPO is
    // blank or repeated (letter case ignored), or VAL_DEF does not fit the
    // memory type; `p_strOrigen` (file and line) opens the box's text.
    bool booCargarPropiedad(const CollectionPtr& p_Fila, const std::string& p_strOrigen = {});

    // --- getters (box titles as named) ---

    int32_t lngNumero(const std::string& p_strPropiedad);           // "Longitud del campo"
    int32_t lngLongitudExterna(const std::string& p_strPropiedad);  // "Longitud externa del campo"
    int32_t lngLongitudSalida(const std::string& p_strPropiedad);   // "Longitud salida del campo"
    int32_t lngContador(const std::string& p_strPropiedad);         // "Contador"
    int32_t lngContadorAlternativo(const std::string& p_strPropiedad);  // "Contador"
    std::string strTipoMemoria(const std::string& p_strPropiedad);      // "Tipo Memoria"
    std::string strTipoDato(const std::string& p_strPropiedad);         // "Tipo Dato"
    std::string strTipoExterno(const std::string& p_strPropiedad);      // "Tipo Externo"
    std::string strTipoSalida(const std::string& p_strPropiedad);       // "Tipo Salida"
    std::string strModalidad(const std::string& p_strPropiedad);        // "Modalidad"
    std::string strTag(const std::string& p_strPropiedad);              // "Tag"
    // CAMPO of the row at a position from 1, upper-cased and trimmed. "Propiedad"
    std::string strPropiedad(int16_t p_intPosicion);
    bool booObligatorio(const std::string& p_strPropiedad);     // "Obligatorio"
    bool booAdmiteNegativo(const std::string& p_strPropiedad);  // "Admite Negativo"
    bool booSubPartida(const std::string& p_strPropiedad);      // "SubPartida"
    // DES_EUS for the language "E" (upper-cased, trimmed), else DES_CAS. "Descripcion"
    std::string strDescripcion(const std::string& p_strPropiedad, const std::string& p_strIdioma);
    // Blank gives 0 without a box. "Partida"
    int32_t lngPartida(const std::string& p_strPropiedad);
    // Blank gives 0; else the leading number rounded, halves to even. "Decimales"
    int16_t intDecimales(const std::string& p_strPropiedad);
    // Empties the list and appends every CAMPO as stored, in definition
    // order. No box.
    void ObtenerListaPropiedades(const CollectionPtr& p_Lista);

    // --- text forms and output tables ---

    std::string strValorPAN(const std::string& p_strPropiedad, const CollectionPtr& p_Objeto);
    std::string strValorFIC(const std::string& p_strPropiedad, const CollectionPtr& p_Objeto);
    std::string strValorTablaPartidas(const std::string& p_strPropiedad,
                                      const CollectionPtr& p_Objeto, bool p_booTexto);
    bool booObtenerMAC_IMP(const CollectionPtr& p_Objeto, const CollectionPtr& p_MAC_IMP,
                           bool p_booUtilizarContadorAlternativo);
    bool booObtenerMAC_FIC(const CollectionPtr& p_Objeto, const CollectionPtr& p_MAC_FIC,
                           bool p_booUtilizarContadorAlternativo);
    bool booObtenerTablaPartidas(const CollectionPtr& p_Objeto,
                                 const CollectionPtr& p_TablaPartidas, bool p_booTexto);

private:
    enum class Forma { Pan, Fic, Partidas };

    // The row of the property; throws when the object does not define it.
    const Collection& fila(const std::string& p_strPropiedad) const;
    // The field of the property's row, upper-cased and trimmed.
    std::string strCampoNormalizado(const std::string& p_strPropiedad, int32_t p_lngCampo,
                                    const std::string& p_strTitulo);
    int32_t lngCampoNumero(const std::string& p_strPropiedad, int32_t p_lngCampo,
                           const std::string& p_strTitulo, bool p_booBlancoEsCero);
    bool booCampoMarca(const std::string& p_strPropiedad, int32_t p_lngCampo,
                       const std::string& p_strTitulo, const char* p_strLetra);

    std::string strValorForma(Forma p_forma, const std::string& p_strPropiedad,
                              const CollectionPtr& p_Objeto, bool p_booTexto);
    // Runs `p_paso` with the name (upper-cased, trimmed) of every property in
    // definition order, each in its own guard titled `p_strTitulo`; false
    // when the table is missing or any step failed.
    bool booPorPropiedad(const std::string& p_strTitulo, const CollectionPtr& p_Tabla,
                         const std::function<void(const std::string&)>& p_paso);
    bool booObtenerMAC(Forma p_forma, const CollectionPtr& p_Objeto, const CollectionPtr& p_MAC,
                       bool p_booUtilizarContadorAlternativo);
};

using clsDefinicionObjetoPtr = std::shared_ptr<clsDefinicionObjeto>;

}  // namespace orv
