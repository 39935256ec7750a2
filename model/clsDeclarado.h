#pragma once
// clsDeclarado: a declared party, in one of two roles.
//
// Declared line: every operation owns one, holding the DECLARADO value
// record of its data-file line (record type "2", sheet "D") and the line;
// booCargarRegistro loads it.
//
// Party: the declaration keeps one for every distinct party of its declared
// lines (same trimmed NIF_DECDO, NIF_REP and NOM_DECDO), with the sum of the
// amounts and the number of its lines for each operation key A to E;
// booSumarImportes adds a line, booValidar checks the minimum amounts.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/collection.h"
#include "platform/currency.h"

namespace orv {

class clsPresentacion;
class clsOperacion;

class clsDeclarado {
public:
    // Makes the value-record collection of the line role when `p_booLinea`;
    // a party holds no line (colValores null).
    explicit clsDeclarado(bool p_booLinea = true);
    clsDeclarado(const clsDeclarado&) = delete;
    clsDeclarado& operator=(const clsDeclarado&) = delete;

    // Line role.
    CollectionPtr colValores;               // "DECLARADO", made by the load
    std::vector<std::string> colRegistros;  // the declared line
    bool booAdicionalCargado = false;       // the last load did not fail

    // Party role.
    clsPresentacion* objPresentacion = nullptr;  // not owned
    std::string strNifDecdo;                     // trimmed texts of the first line
    std::string strNifRep;
    std::string strNomDecdo;
    Currency curImpOpA, curImpOpB, curImpOpC, curImpOpD, curImpOpE;
    int32_t intNumOpA = 0, intNumOpB = 0, intNumOpC = 0, intNumOpD = 0, intNumOpE = 0;

    // Loads the declared line of `p_Operacion` (record type "2"): amount
    // limits on the raw fields, the DECLARADO values, mandatory data (which
    // clear `p_booDatosObligatoriosOK` when missing; entries with the
    // operation's reference) and the fiscal year. True when the line was
    // split and loaded and neither the amount nor the year check failed.
    // `p_colCampos`, when given, is the raw field set the caller already cut
    // from this line (with `p_strTipo` as that split left it): the line is
    // then not split again.
    bool booCargarRegistro(clsOperacion& p_Operacion, const std::string& p_strRegistro,
                           const CollectionPtr& p_colErrores, std::string p_strTipo,
                           bool& p_booDatosObligatoriosOK, const CollectionPtr& p_colCampos = {});
    // The minimum amounts of the party: one 963 for the first of the keys
    // A, B, D, E used and at most 3005.06, one 962 for key C used and at
    // most 300.51. True when no entry was made and nothing failed.
    bool booValidar(const CollectionPtr& p_colErrores);
    // Adds one declared line (its raw field set, keyed "DECLARADO") to the
    // sum and count of its operation key; another key changes nothing.
    bool booSumarImportes(const CollectionPtr& p_colValores);

private:
    bool booValidarObligatorios(clsOperacion& p_Operacion, const CollectionPtr& p_colErrores,
                                const std::string& p_strTipo);
    static std::string strEtiquetaDeclarado(const std::string& p_strIdioma);
    static std::string strEtiquetaClave(const std::string& p_strIdioma);
};

}  // namespace orv
