#pragma once
// clsGestorMensajes: the bilingual message table MENSAJES.TXT, one message a
// line of exactly four fields cut at "|", taken as they stand:
//
//   CODIGO | TIPO (GRV, AVI, MEN) | DES_CAS (Spanish) | DES_EUS (Basque)
//
// Loaded once at start-up; then any part of the run asks for a text by
// code, group and run language.
#include <string>

#include "platform/collection.h"
#include "services/clsTablaMensajes.h"

namespace orv {

class clsGestorMensajes : public Object {
public:
    void strFicheroMensajes(const std::string& p_strFichero) { strFicheroMensajes_ = p_strFichero; }

    // Adds every line of the message file to the table (which is not
    // emptied first). Stops at the first failure, keeping the records added
    // before it, and gives False: the file cannot be read, or a line does not
    // hold four fields (box titled "Cargar Tabla" naming the file and the
    // line), or its code and group are already in the table (box titled
    // "Agregar Mensaje").
    bool booCargarTabla();

    // The text of the message, trimmed: code and group are trimmed and
    // upper-cased; language "E" (trimmed, any case) gives the Basque text,
    // any other the Spanish one. A message not in the table gives "" after
    // a warning box titled "Mensaje"; never fails otherwise (a failure gives
    // "" after a box titled "Obtener Mensaje").
    std::string strMensaje(const std::string& p_strCodigo, const std::string& p_strTipo,
                           const std::string& p_strIdioma);

private:
    std::string strFicheroMensajes_;
    clsTablaMensajes tabla_;
};

using clsGestorMensajesPtr = std::shared_ptr<clsGestorMensajes>;

}  // namespace orv
