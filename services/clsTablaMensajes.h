#pragma once
// clsTablaMensajes: the message table that clsGestorMensajes owns. Each
// record is a Collection of four Strings keyed CODIGO, TIPO, DES_CAS and
// DES_EUS, held under "K_" + code + "_" + group (code and group trimmed and
// upper-cased; keys compared without regard to case).
#include <optional>
#include <string>

#include "platform/collection.h"

namespace orv {

class clsTablaMensajes {
public:
    clsTablaMensajes();

    // Removes every record.
    void Inicializar();
    // Adds the record under the key of code and group. False after a box
    // titled "Agregar Mensaje" when the key is already in the table.
    bool booAgregarMensaje(const std::string& p_strCodigo, const std::string& p_strTipo,
                           const CollectionPtr& p_colRegistro);
    // The record's DES_CAS text for "C", its DES_EUS text for "E", as
    // stored; nothing when the table holds no such record. Throws for
    // another language or a record without that text.
    std::optional<std::string> strMensaje(const std::string& p_strCodigo,
                                          const std::string& p_strTipo,
                                          const std::string& p_strIdioma) const;

private:
    static std::string strClaveMensaje(const std::string& p_strCodigo,
                                       const std::string& p_strTipo);
    CollectionPtr tabla_;
};

}  // namespace orv
