#pragma once
// Lustam, the record-layout manager: loads a layout file (its format:
// docs/layout-format.md) and reads, checks, splits and builds the
// fixed-width record lines it describes. One instance holds one layout.
//
// Failures: the Boolean members never throw; they give False (with a fault
// text where they have a text argument for it). The members that give a
// text or a number throw orv::RuntimeError with a description that names
// the record or field when they cannot give a result; the caller reports it
// with its own box. Only booCargarDefinicion shows a box of its own.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/collection.h"

namespace orv {

namespace lustam {
struct Layout;
}

class Lustam : public Object {
public:
    Lustam();
    ~Lustam() override;

    // The width of a field of a record. `p_strObjeto` "" takes the field
    // whatever its form objects; otherwise the field must belong to that
    // object. Throws when no layout is loaded or there is no such field.
    int32_t lngLongitudCampo(const std::string& p_strRegistro, const std::string& p_strObjeto,
                             const std::string& p_strCampo) const;

    // Loads the layout file, replacing the layout held. On a fault shows a
    // box (titled "Cargar Definición") naming the file, the line and the
    // fault, keeps the layout held before and gives False.
    bool booCargarDefinicion(const std::string& p_strFichero);

    // Splits the line into `x_colCampos` (which should be empty): one
    // Collection per form object of the line's record, keyed by object
    // name, holding the object's untrimmed field texts keyed by field name.
    // `x_strTipoRegistro` becomes the record's name ("3" for a line of
    // type "2" that is not a declared-party sheet). False, with nothing
    // changed, for a line of no record, without a layout or a collection.
    bool booObtenerCamposRegistro(const std::string& p_strRegistro,
                                  const CollectionPtr& x_colCampos,
                                  std::string& x_strTipoRegistro) const;

    // booObtenerCamposRegistro into a set that an earlier split of a line
    // of the same record made, for a caller that splits many lines: each
    // field text is replaced in its place, so nothing is made anew. False,
    // with nothing changed, when the line is of no record or the set is not
    // such a set (other objects or fields, changed values, or a field
    // collection held elsewhere too); the caller then splits into a new set.
    bool booRellenarCamposRegistro(const std::string& p_strRegistro, Collection& x_colCampos,
                                   std::string& x_strTipoRegistro) const;

    // The untrimmed text of a field of the line: the field of the line's
    // record, or for a line of no record of the first record that has it.
    // `p_strObjeto` as in lngLongitudCampo; `p_lngReservado` is not used.
    // Throws when there is no such field; `x_strError` then receives the
    // description as well, and "" on success.
    std::string strObtenerCampo(const std::string& p_strRegistro, const std::string& p_strCampo,
                                const std::string& p_strObjeto, int32_t p_lngReservado,
                                std::string& x_strError) const;
    std::string strObtenerCampo(const std::string& p_strRegistro, const std::string& p_strCampo,
                                const std::string& p_strObjeto = {},
                                int32_t p_lngReservado = 0) const;

    // Checks the line against its record: appends to `x_colErrores` one
    // fault text per field that breaks its type or constant, in field
    // order, and gives False when there is any. A line of no record, or of
    // another length than its record, is no fault (fields it does not reach
    // are not checked). False with one fault text when no layout is loaded.
    bool booValidarRegistro(const std::string& p_strRegistro,
                            const CollectionPtr& x_colErrores) const;

    // The line of the record built from `p_colValores`: one value per
    // field, in field order (a text longer than its text field is cut).
    // Throws when the record is unknown, the count of values is not the
    // record's field count, or a value does not fit a number field or a
    // constant; with `p_booMarcarNoCaben` such a value is written as '*'
    // across its field instead, so that the line is still made.
    std::string strFormarRegistro(const std::string& p_strNombreRegistro,
                                  const CollectionPtr& p_colValores,
                                  bool p_booMarcarNoCaben = false) const;

    // strFormarRegistro with one text a field, in field order, written into
    // `x_strLinea` (its room is kept for the next line): for a caller that
    // builds many lines. Throws as strFormarRegistro; the line is then
    // unspecified.
    void FormarRegistroEn(const std::string& p_strNombreRegistro,
                          std::span<const std::string_view> p_valores, bool p_booMarcarNoCaben,
                          std::string& x_strLinea) const;

    // Writes `p_strValor` into the field of the line (found as in
    // strObtenerCampo), first filling a short line with blanks up to the
    // field's end. False, with the line unchanged and `x_strError` telling
    // why, when there is no such field or the value does not fit (a text
    // longer than its field included).
    bool booAsignarCampo(std::string& x_strRegistro, const std::string& p_strValor,
                         const std::string& p_strCampo, const std::string& p_strObjeto,
                         int32_t p_lngReservado, std::string& x_strError) const;
    bool booAsignarCampo(std::string& x_strRegistro, const std::string& p_strValor,
                         const std::string& p_strCampo) const;

    // The line of the record named `p_strTipoRegistro` built from the
    // values under each field's value key ("K_" + position or box number);
    // a missing key gives an empty value. Throws as strFormarRegistro.
    std::string strFormarRegistroMAC(const std::string& p_strTipoRegistro,
                                     const CollectionPtr& p_colValores) const;

    // The value key of each field of the record named `p_strTipoRegistro`,
    // in field order ("" for a field without one): what strFormarRegistroMAC
    // looks up, for a caller that finds the values itself and builds the
    // line with FormarRegistroEn. Throws when the record is unknown.
    std::vector<std::string> ClavesValores(const std::string& p_strTipoRegistro) const;

private:
    const lustam::Layout& layout() const;  // throws when none is loaded
    std::unique_ptr<lustam::Layout> layout_;
};

using LustamPtr = std::shared_ptr<Lustam>;

}  // namespace orv
