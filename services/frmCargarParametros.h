#pragma once
// frmCargarParametros: the modal window that asks for the parameters when
// the program is started without a parameter file. One row per parameter
// definition whose control field (field 9) is "TXT" (text box), "SFC" (text
// box with a file chooser) or "PRI" (list of the installed printers),
// prefilled from ~FicPar.ini in the program folder; OK writes every row back
// into that file. The window is drawn by the UI service (ui::showForm); this
// class lays out its rows and handles OK and Cancel.
#include <string>

#include "platform/collection.h"
#include "platform/ui.h"

namespace orv {

class frmCargarParametros {
public:
    // Sets strFicheroINI to ~FicPar.ini in the program folder.
    frmCargarParametros();

    // Parameter definitions (storage rows of at least nine fields) keyed by
    // parameter name; filled by the caller before booCrearControles.
    CollectionPtr colPlantillaForm;
    // The texts of the rows after OK, keyed by parameter name.
    CollectionPtr colValores;
    // True after OK, False after Cancel or the close box.
    bool booAceptar = false;
    std::string strFicheroINI;

    // Builds the rows (positions in twips) from colPlantillaForm. False
    // after a box titled "booCrearControles" when they cannot be built (more
    // than 64 rows do not fit the window).
    bool booCrearControles();

    // Shows the window modally until OK or Cancel. OK writes each row's
    // text into strFicheroINI under the row's section and key; when a write
    // fails a box says which keys were not saved and why, booAceptar stays
    // False and the window is shown again where a user can answer (else it
    // ends as a Cancel). Values written before the failure stay.
    void Show();

    // The window as the UI service draws it (after booCrearControles).
    const ui::FormSpec& formulario() const { return form_; }

private:
    // OK: true when every row was written.
    bool cmdAceptar_Click();
    void cmdCancelar_Click();

    ui::FormSpec form_;
    std::vector<CollectionPtr> definicionesFilas_;  // the definition of each row
};

}  // namespace orv
