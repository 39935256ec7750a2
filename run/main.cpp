// The program orvalde: one run on the parameter file named by its command
// line (run/Arranque.h).
#include "platform/fltk/ui_select.h"
#include "platform/signals.h"
#include "run/Arranque.h"

int main(int argc, char** argv) {
    orv::signals::install();
    orv::ui::installForEnvironment();
    return orv::Main(orv::strLineaComandos(argc, argv));
}
