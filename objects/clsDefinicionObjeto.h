#pragma once
// clsDefinicionObjeto: the definition of one form object, private to Kavrel.
//
// It holds the object's name and its property rows (the storage rows of
// OBJ_PRO.TXT, 22 field texts each, see campos.h) keyed by CAMPO in the order
// of the file, and answers every question about one property: the getters
// give one field normalised, the value-record members make records with
// typed defaults, the text forms turn a record's values into print, file
// and box-table texts. Each row is read once, when the definition takes it,
// into the object's typed property table (propiedad.h); the answers come
// from the table. A row changed in place afterwards is not read again.
//
// Every member shows its own failures in a box titled with its caption and
// gives its empty result (0, "", False); none throws.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "objects/propiedad.h"
#include "platform/collection.h"

namespace orv {

class clsDefinicionObjeto final : public Object {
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

    // --- the typed property table ---

    // One entry a property row of Propiedades, in its order (made again
    // from the rows when Propiedades was replaced or its count changed).
    const std::vector<PropiedadDefinida>& tabla() const;
    // The entry of the property (name compared as Propiedades keys are), or
    // nullptr.
    const PropiedadDefinida* propiedad(std::string_view p_strPropiedad) const;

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
    // The texts booObtenerMAC_FIC (positions, not the alternative ones)
    // would add, in definition order, one a property with a position, into
    // `x_textos` (resized to their count; each string keeps its room): for a
    // caller that builds many records. A text that cannot be made is ""
    // after its box. False, after a box, when the table cannot be made.
    bool booTextosFIC(const CollectionPtr& p_Objeto, std::vector<std::string>& x_textos);

private:
    enum class Forma { Pan, Fic, Partidas };

    // The entry of the property; throws when the object does not define it.
    const PropiedadDefinida& entrada(std::string_view p_strPropiedad) const;
    // The row of the property; throws as entrada().
    const Collection& fila(const std::string& p_strPropiedad) const;
    // The field of the property's row, upper-cased and trimmed.
    std::string strCampoNormalizado(const std::string& p_strPropiedad, int32_t p_lngCampo,
                                    const std::string& p_strTitulo);
    // A field of the entry, after the box titled `p_strTitulo` when the
    // object does not define the property.
    template <class R, class F>
    R leer(const std::string& p_strPropiedad, const std::string& p_strTitulo, F&& f);
    int32_t lngCampoNumero(const std::string& p_strPropiedad,
                           CampoNumero PropiedadDefinida::*p_campo, const std::string& p_strTitulo);

    // The text of the property's value in the form, into `x_strValor` (its
    // room kept); "" after the box titled with the form when it cannot be
    // made.
    void ValorFormaEn(Forma p_forma, const PropiedadDefinida& p_propiedad,
                      const CollectionPtr& p_Objeto, bool p_booTexto, std::string& x_strValor);
    std::string strValorForma(Forma p_forma, const PropiedadDefinida& p_propiedad,
                              const CollectionPtr& p_Objeto, bool p_booTexto);
    // The text of the value in the form; throws what its conversion throws
    // (the box of an unknown data type is shown here, titled `p_strTitulo`).
    std::string strValorForma(Forma p_forma, const PropiedadDefinida& p_propiedad,
                              const Variant& p_valor, bool p_booTexto, const char* p_strTitulo);
    std::string strValorForma(Forma p_forma, const std::string& p_strPropiedad,
                              const CollectionPtr& p_Objeto, bool p_booTexto);
    // Runs `p_paso` with every entry of the table in definition order, each
    // in its own guard titled `p_strTitulo`; false when the table is missing
    // or any step failed.
    template <class F>
    bool booPorPropiedad(const std::string& p_strTitulo, const CollectionPtr& p_Tabla, F&& p_paso);
    bool booObtenerMAC(Forma p_forma, const CollectionPtr& p_Objeto, const CollectionPtr& p_MAC,
                       bool p_booUtilizarContadorAlternativo);

    // The entry of a row; throws when VAL_DEF does not fit the memory type.
    static PropiedadDefinida entradaDe(const Collection& p_Fila);
    mutable std::vector<PropiedadDefinida> tabla_;
    mutable const Collection* tablaDe_ = nullptr;  // the Propiedades it was made of
    // A record of the defaults, made once from the table: a new record is
    // its copy.
    mutable std::shared_ptr<const Collection> plantilla_;
    mutable bool desconocidos_ = false;  // a property of another memory type
};

using clsDefinicionObjetoPtr = std::shared_ptr<clsDefinicionObjeto>;

}  // namespace orv
