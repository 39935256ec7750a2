#pragma once
// clsInterfazAlmac: the storage interface over the two definition files of
// the data dictionary. It knows nothing of what the rows mean: the number of
// fields asked for chooses the file, and every line comes back as a row.
#include <string>

#include "platform/collection.h"
#include "services/iRecuperarDatos.h"

namespace orv {

class clsInterfazAlmac : public iRecuperarDatos, public Object {
public:
    // The path of the object definition file (OBJ_OBJ.TXT).
    void strFicheroObjetos(const std::string& p_strFichero) { strFicheroObjetos_ = p_strFichero; }
    // The path of the property definition file (OBJ_PRO.TXT).
    void strFicheroPropiedades(const std::string& p_strFichero) {
        strFicheroPropiedades_ = p_strFichero;
    }

    // n = the item count of `p_colCamposRecuperar` (its items are not read):
    // 1 reads the object file, 2 or more the property file. Appends to
    // `x_colValores` (not emptied first) one row per line, blank lines
    // included, each cut at "|" with at least n fields. The other three
    // collections are not read. False after a box titled "Recuperar Datos"
    // when n is 0, the file cannot be read or `x_colValores` is missing;
    // False without a further box after a line that cannot be cut (which is
    // still appended, and ends the reading). Rows appended before a failure
    // stay.
    bool booRecuperarDatos(const CollectionPtr& p_colCamposRecuperar,
                           const CollectionPtr& p_colOrigen_Campos,
                           const CollectionPtr& p_colOpciones,
                           const CollectionPtr& p_colOrden_Campos,
                           const CollectionPtr& x_colValores) override;

private:
    std::string strFicheroObjetos_;
    std::string strFicheroPropiedades_;
};

}  // namespace orv
