#pragma once
// The file and error-entry routines of the module Principal that the
// declaration model and the outputs call.
#include <string>
#include <string_view>

#include "platform/collection.h"

namespace orv {

class clsPresentacion;

// Appends the line and CR LF to the file (made when missing) and closes it.
// False after a box titled "Agregar Registro " (with its final blank) when
// the file cannot be written, an empty path included.
bool booAgregarRegistro(const std::string& p_strFichero, std::string_view p_strRegistro);

// Appends every line of the source, in order, to the destination with
// booAgregarRegistro, up to the first line that fails. An empty source
// leaves the destination untouched. True when every line was appended; a
// source that cannot be read gives False after a box "Agregar Fichero".
bool booAgregarFichero(const std::string& p_strOrigen, const std::string& p_strDestino);

// Appends a serious entry (group "GRV") through the presentation's error
// manager: declaration number = the presentation's count of declarations;
// description = the trimmed message text of the code in the presentation's
// language, followed directly by `p_strTextoAdicional`; reference = the
// presentation's strReferencia. A failed lookup of the text shows a box
// "Coleccionar Error Grave" and the entry is made with the extra text alone;
// a failed append shows the same box and adds nothing.
void ColeccionarErrorGrave(clsPresentacion& p_Presentacion, const std::string& p_strCodigo,
                           const CollectionPtr& p_colErrores,
                           const std::string& p_strTextoAdicional);

}  // namespace orv
