#pragma once
// The start-up procedure of the program: one run from the command line to
// the exit status.
#include <string>

#include "run/clsMain.h"

namespace orv {

// Exit statuses of the program.
inline constexpr int kSalidaSinErrores = 0;         // the error file closes with "098"
inline constexpr int kSalidaConErrores = 1;         // it closes with "099" or "111"
inline constexpr int kSalidaSinFicheroErrores = 2;  // no error file was written

// The command line of the program: its arguments joined by single blanks,
// so that a path holding blanks reaches the program whole, quoted or not.
// No argument gives "".
std::string strLineaComandos(int argc, const char* const* argv);

// One run: creates the run controller (with its components) and the
// progress window, runs the batch with `p_strLineaComandos`, releases both
// and gives the exit status. A component that cannot be created is
// reported on stderr (and in a box where windows are shown) and gives
// kSalidaSinFicheroErrores. An empty command line where no window can be
// shown says on stderr how the program is started; the run then ends as a
// cancelled parameter window. The UI service must be installed before.
// `p_Opciones` as for clsMain.
int Main(const std::string& p_strLineaComandos, clsMain::Opciones p_Opciones = {});

}  // namespace orv
