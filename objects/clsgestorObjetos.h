#pragma once
// clsgestorObjetos: the form-object manager, the one public class of Kavrel.
//
// It holds the data dictionary of the form (the objects of OBJ_OBJ.TXT and
// their typed properties from OBJ_PRO.TXT, 22 fields a line), makes value
// records with their typed defaults, reads and writes them with a check of
// the caller's type against the property's memory type, and gives the
// print (PAN), file (FIC) and box-table texts of their values.
//
// Memory types and the Variant type of their values:
//     "CUR" Currency, "LNG" int32_t, "BOO" bool, "STR" std::string.
// Value records are Collections owned by their callers, keyed by property
// name; a write moves its entry to the end, so values are found by key.
//
// Names of objects and properties are compared exactly as passed (blanks
// count) but without regard to letter case. No member throws: a failure is
// shown in a box titled with the member's caption and the member gives its
// empty result (False, 0, "", an empty Variant, or a list left unchanged).
// Before booCargarGestorObjetos every object lookup fails.
#include <cstdint>
#include <string>
#include <vector>

#include "objects/propiedad.h"
#include "platform/collection.h"
#include "services/iRecuperarDatos.h"

namespace orv {

class clsDefinicionObjeto;

class clsgestorObjetos : public Object {
public:
    // Empty dictionary; Campos, Campos_Origen and Campos_Orden filled.
    clsgestorObjetos();
    ~clsgestorObjetos() override;
    clsgestorObjetos(const clsgestorObjetos&) = delete;
    clsgestorObjetos& operator=(const clsgestorObjetos&) = delete;

    // The dictionary: one definition a form object, keyed by its name, in
    // the order of the object file.
    CollectionPtr Objetos;
    // The 22 field names of the property file, in the order of its fields.
    CollectionPtr Campos;
    // "OBJETOS".
    CollectionPtr Campos_Origen;
    // "OBJETO", "ORDEN".
    CollectionPtr Campos_Orden;

    // --- value records ---

    // Empties p_Lista and appends, for each property in definition order, a
    // Collection of three texts: "PROPIEDAD", "DESCRIPCION" (in the
    // language) and "VALOR" (the value as text, trimmed; "" when the record
    // lacks it). Always gives an empty Variant.
    Variant ListaValores(const std::string& p_strObjeto, const CollectionPtr& p_Valores,
                         const CollectionPtr& p_Lista, const std::string& p_strIdioma);
    // Copies the value into p_valor, converted to p_valor's type, after
    // checking that type against the property's memory type (an Empty
    // Variant matches none). False, p_valor unchanged, after a box, on a
    // mismatch, an unknown object, a missing entry or a failed conversion.
    // p_Objeto may also be the field collection of one object of a raw field
    // set (texts).
    bool RecuperarValor(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                        Variant& p_valor, const CollectionPtr& p_Objeto);
    // The same into typed variables.
    bool RecuperarValor(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                        Currency& p_valor, const CollectionPtr& p_Objeto);
    bool RecuperarValor(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                        int32_t& p_valor, const CollectionPtr& p_Objeto);
    bool RecuperarValor(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                        bool& p_valor, const CollectionPtr& p_Objeto);
    bool RecuperarValor(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                        std::string& p_valor, const CollectionPtr& p_Objeto);
    // Replaces the value (same type check); the entry moves to the end of
    // the record, under p_strPropiedad as passed. A write never adds a
    // property the record lacks: False after a box, record unchanged.
    bool AsignarValor(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                      const Variant& p_valor, const CollectionPtr& p_Objeto);
    // Makes p_Objeto (which must exist) a fresh value record: emptied, then
    // one typed default a property in definition order. A property of an
    // unknown memory type gets no entry (box) and still gives True.
    bool booCrearObjeto(const std::string& p_strObjeto, const CollectionPtr& p_Objeto);
    // True when the value is empty: 0 for CUR and LNG, blank for STR; a BOO
    // value is never empty. A value the record lacks counts as empty.
    bool booVacio(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                  const CollectionPtr& p_Objeto);
    // True and p_strKey = "K_" + CONTADOR when CONTADOR is not 0; otherwise
    // False with p_strKey unchanged. p_Objeto is not used.
    bool booContador(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                     const CollectionPtr& p_Objeto, std::string& p_strKey);
    // The typed default of the property (VAL_DEF); "" on failure.
    Variant varValorDefecto(const std::string& p_strObjeto, const std::string& p_strPropiedad);
    // True when the property is mandatory (OBLIGATORIO "S") and empty.
    bool booErrorDatoObligatorio(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                                 const CollectionPtr& p_Objeto);
    // ADMITE_NEG is "S".
    bool booAdmiteNegativo(const std::string& p_strObjeto, const std::string& p_strPropiedad);
    // CONTADOR_ALTERNATIVO (0 after a box when blank or not a number).
    int32_t lngContadorAlternativo(const std::string& p_strObjeto,
                                   const std::string& p_strPropiedad);

    // --- property definitions: one field of the property's row ---
    // Texts upper-cased and trimmed (descriptions as stored); flags True
    // when the field is their letter; numbers as 32-bit integers.

    std::string strTipoMemoria(const std::string& p_strObjeto, const std::string& p_strPropiedad);
    std::string strTipoExterno(const std::string& p_strObjeto, const std::string& p_strPropiedad);
    std::string strTipoSalida(const std::string& p_strObjeto, const std::string& p_strPropiedad);
    std::string strModalidad(const std::string& p_strObjeto, const std::string& p_strPropiedad);
    std::string strTag(const std::string& p_strObjeto, const std::string& p_strPropiedad);
    bool booSubPartida(const std::string& p_strObjeto, const std::string& p_strPropiedad);
    int32_t lngContador(const std::string& p_strObjeto, const std::string& p_strPropiedad);
    // Blank gives 0 without a box.
    int32_t lngPartida(const std::string& p_strObjeto, const std::string& p_strPropiedad);
    int32_t intDecimales(const std::string& p_strObjeto, const std::string& p_strPropiedad);
    std::string strTipoDato(const std::string& p_strObjeto, const std::string& p_strPropiedad);
    int32_t lngNumero(const std::string& p_strObjeto, const std::string& p_strPropiedad);
    int32_t lngLongitudExterna(const std::string& p_strObjeto, const std::string& p_strPropiedad);
    int32_t lngLongitudSalida(const std::string& p_strObjeto, const std::string& p_strPropiedad);
    // DES_EUS when the language, upper-cased and trimmed, is "E"; else DES_CAS.
    std::string strDescripcion(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                               const std::string& p_strIdioma);

    // The library's version (1.0.0) and the folder it was loaded from.
    int16_t VersionMajor() const;
    int16_t VersionMinor() const;
    int16_t VersionRevision() const;
    std::string VersionPath() const;

    // --- loading and lookups ---

    // Loads the dictionary through the storage object: the object file
    // (one field asked for), then the property file (the 22 of Campos).
    // True when both were read and every object and property was taken in;
    // False at the first fault, after a box that names the file, the line
    // and the fault. What was taken in before the fault stays.
    bool booCargarGestorObjetos(iRecuperarDatos* p_InterfazAlmacenamiento);
    // Empties p_Lista and fills it with the property names (CAMPO as stored)
    // in definition order. An unknown object leaves p_Lista as it was.
    void ObtenerListaPropiedades(const std::string& p_strObjeto, const CollectionPtr& p_Lista);
    // Writes p_strRuta + "/QKA_" + p_strObjeto + ".TXT": one line
    // "name=value" a property, up to the first the record lacks. Silent.
    void MostrarValoresObjeto(const std::string& p_strRuta, const CollectionPtr& p_Valores,
                              const std::string& p_strObjeto);
    // The object and property that own the box number; False and both
    // texts "" when no property has it. No box.
    bool booObtenerObjetoyPropiedadPorPartida(int32_t p_lngPartida, std::string& p_strObjeto,
                                              std::string& p_strPropiedad);
    bool booExisteNumeroPartida(int32_t p_lngPartida);

    // The typed property table of the object (objects/propiedad.h): one
    // entry a property, in definition order, as the load read its row; what
    // a caller walks for every record instead of asking each property by
    // name. nullptr, without a box, when the object is not defined. Valid
    // until the dictionary changes (it does not after the load).
    const std::vector<PropiedadDefinida>* tablaPropiedades(const std::string& p_strObjeto) const;

    // --- output tables (added to the caller's table, never emptied) ---

    // Print texts keyed "K_" + CONTADOR (or CONTADOR_ALTERNATIVO); a
    // position of 0 is not output. A key already in the table is left as it
    // is (box) and the result is False; the other properties are added.
    bool booObtenerMAC_IMP(const CollectionPtr& p_ValoresObjeto,
                           const std::string& p_strNombreObjeto, const CollectionPtr& p_MAC_IMP,
                           bool p_booUtilizarContadorAlternativo = false);
    // The same with the file texts.
    bool booObtenerMAC_FIC(const CollectionPtr& p_ValoresObjeto,
                           const std::string& p_strNombreObjeto, const CollectionPtr& p_MAC_FIC,
                           const Variant& p_booUtilizarContadorAlternativo = Variant(false));
    // The texts booObtenerMAC_FIC would add (positions, not the alternative
    // ones), in definition order, one a property of tablaPropiedades with a
    // position (CONTADOR not 0), into `x_textos` (resized to their count;
    // each string keeps its room, so that a caller that builds many records
    // allocates nothing for them). A text that cannot be made is "" after
    // its box. False after a box when the object is not defined.
    bool booTextosFIC(const CollectionPtr& p_ValoresObjeto, const std::string& p_strNombreObjeto,
                      std::vector<std::string>& x_textos);
    // Box-table entries keyed "K_" + PARTIDA (above 0): Collections of
    // "PARTIDA" and "VALOR" texts. STR properties only when p_booTexto.
    bool booObtenerTablaPartidas(const CollectionPtr& p_ValoresObjeto,
                                 const std::string& p_strNombreObjeto,
                                 const CollectionPtr& p_TablaPartidas, bool p_booTexto = false);

    // --- copies of value records ---

    // Rebuilds p_objDestino as a copy of p_ObjOrigen (entries in definition
    // order). Copying a record onto itself leaves it as it is.
    bool booCopiarObjeto(const std::string& p_strObjeto, const CollectionPtr& p_ObjOrigen,
                         const CollectionPtr& p_objDestino);
    // Adds to p_colObjetosDestino, under the object's name, a copy of the
    // record that p_colObjetosOrigen holds under that name. False when the
    // source lacks it or the destination already has it.
    bool booAgregarObjeto_Col(const std::string& p_strObjeto,
                              const CollectionPtr& p_colObjetosOrigen,
                              const CollectionPtr& p_colObjetosDestino);

private:
    CollectionPtr m_colIndicePartidas;  // "K_" + box number -> OBJETO, PROPIEDAD, PARTIDA
    CollectionPtr m_colOpciones;        // passed empty to the storage

    // The definition under the name; throws when there is none.
    clsDefinicionObjeto* definicion(const std::string& p_strObjeto) const;
    // The same, or nullptr after a box titled `p_strTitulo`.
    clsDefinicionObjeto* buscarDefinicion(const std::string& p_strTitulo,
                                          const std::string& p_strObjeto) const;
    // The same, or nullptr without a box.
    clsDefinicionObjeto* quietlyFind(const std::string& p_strObjeto) const;
    // Checks the type of a value to read or write against the property's
    // memory type; false after the boxes of an unknown object or of a
    // mismatch ("Intenta " + p_strAccion + " la propiedad ..."). A property
    // the object does not define shows the memory type's box and accepts
    // every value.
    bool booComprobarTipo(const std::string& p_strTitulo, const std::string& p_strAccion,
                          const std::string& p_strObjeto, const std::string& p_strPropiedad,
                          VarType p_tipo) const;
    // The storage's rows of the file that the field list chooses.
    bool booRecuperarFilas(iRecuperarDatos& p_almacen, const CollectionPtr& p_colCampos,
                           const CollectionPtr& p_colOrden, const CollectionPtr& p_colValores);
    bool booCargarObjetos(iRecuperarDatos& p_almacen);
    bool booCargarPropiedades(iRecuperarDatos& p_almacen);
    bool booAgregarIndice(int32_t p_lngPartida, const std::string& p_strObjeto,
                          const std::string& p_strPropiedad);

    // --- the reads of values (clsgestorObjetos_valores.cpp) ---
    // The definition under the name, or nullptr without a box, through the
    // last definitions found: the reads ask the same few objects over and
    // over. An entry remembered is used only while the dictionary still
    // holds that definition at that place under that key, so a change of
    // the dictionary (a reload, a replaced list) is seen at once.
    clsDefinicionObjeto* definicionLeida(const std::string& p_strObjeto) const;
    struct UltimaDefinicion {
        const Collection* objetos = nullptr;  // the dictionary it was found in
        std::string nombre;                   // the name as asked
        std::size_t indice = 0;               // its place there (from 0)
        std::string clave;                    // its key there
        clsDefinicionObjeto* definicion = nullptr;
    };
    mutable UltimaDefinicion ultimasDefiniciones_[4];
    mutable std::size_t siguienteDefinicion_ = 0;  // the one a new name replaces

public:
    // tablaPropiedades through the last definition found, for callers that
    // ask it for every record they read.
    const std::vector<PropiedadDefinida>* tablaLeida(const std::string& p_strObjeto) const;
};

}  // namespace orv
