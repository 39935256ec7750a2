/*
 * Lays out one window row per parameter definition and carries the texts between the window and
 * the INI file. booCrearControles must run first: it fills form_ and definicionesFilas_, two lists
 * that share one index. Show then hands form_ to the UI service, and OK walks both lists to save
 * each text under its definition's section and key. booAceptar tells the caller how the window
 * ended.
 */
#include "services/frmCargarParametros.h"

#include <limits>

#include "common/basicas/FuncionesBasicas.h"
#include "platform/cups/printers.h"
#include "platform/error.h"
#include "platform/failure.h"
#include "platform/fs.h"
#include "platform/text.h"
#include "services/Dravun.h"

namespace orv {

using namespace orv::literals;

namespace {

// The design of the window, in twips.
constexpr int kAnchoVentana = 10035;
// The tops in these boxes are only placeholders: at() replaces them for each row and for both
// buttons, while left, width and height are used as written.
constexpr ui::TwipsBox kEtiqueta{180, 240, 3075, 255};
constexpr ui::TwipsBox kTexto{3360, 180, 4515, 315};
constexpr ui::TwipsBox kBotonFichero{7980, 180, 435, 315};
constexpr ui::TwipsBox kLista{3360, 660, 4515, 315};
constexpr ui::TwipsBox kAceptar{8640, 1320, 1215, 375};
constexpr ui::TwipsBox kCancelar{8640, 1740, 1215, 375};

// Row tops run 200, 700, 1200 and so on, with each label 50 lower than its entry, at 250, 750,
// 1250.
constexpr int kPrimeraFila = 200;
constexpr int kAltoFila = 500;
constexpr int kBajadaEtiqueta = 50;  // a label stands lower than its entry
constexpr int kMargenVentana = 700;

ui::TwipsBox at(ui::TwipsBox plantilla, int top) {
    plantilla.top = top;
    return plantilla;
}

// A twips value of the window must fit 16 bits.
int twips(long value) {
    // The sum arrives as a long so that it can be tested before it is narrowed. The window height
    // reaches the limit first: 64 rows need 64 * 500 + 700 = 32700, which fits under 32767, while
    // 65 rows need 33200 and throw.
    if (value > std::numeric_limits<int16_t>::max()) throwError(err::kOverflow);
    return static_cast<int>(value);
}

// Fields count from 1, in the order of the definition line.
std::string campo(const CollectionPtr& definicion, int32_t n) {
    return definicion->item(n).toString();
}

}  // namespace

frmCargarParametros::frmCargarParametros()
    : colPlantillaForm(newCollection()),
      colValores(newCollection()),
      strFicheroINI(fs::programFolder() + "/~FicPar.ini") {}

// Builds into local variables and moves them to the members only at the end, so a failure half way
// leaves the previous rows and definitions in step with each other.
bool frmCargarParametros::booCrearControles() {
    try {
        ui::FormSpec form;
        form.title = "Cargar Parámetros"_a;
        form.width = kAnchoVentana;
        form.okCaption = "Aceptar";
        form.cancelCaption = "Cancelar";
        form.fileDialogTitle = "Seleccione un Archivo";
        form.fileFilter = "*.*";
        std::vector<CollectionPtr> definiciones;
        long top = kPrimeraFila;
        for (const auto& entrada : *colPlantillaForm) {
            auto definicion = entrada.value.as<Collection>();
            if (!definicion) throwError(err::kObjectRequired);
            // Compared exactly, so any other control text, lower case included, skips the
            // definition. A skipped definition takes no vertical space, because top advances only
            // after a row is added.
            const std::string control = campo(definicion, 9);
            ui::FormRow fila;
            if (control == "TXT")
                fila.kind = ui::FormRow::Kind::Text;
            else if (control == "SFC")
                fila.kind = ui::FormRow::Kind::TextWithFile;
            else if (control == "PRI")
                fila.kind = ui::FormRow::Kind::List;
            else
                continue;
            const int filaTop = twips(top);
            fila.top = filaTop;
            fila.label = campo(definicion, 4) + ":";
            fila.tag = campo(definicion, 5);
            fila.labelBox = at(kEtiqueta, twips(top + kBajadaEtiqueta));
            if (fila.kind == ui::FormRow::Kind::List) {
                fila.entryBox = at(kLista, filaTop);
                // The printer list is fetched while the rows are built, so it shows the printers
                // installed at that moment.
                fila.choices = printers::current().installed();
            } else {
                fila.entryBox = at(kTexto, filaTop);
            }
            if (fila.kind == ui::FormRow::Kind::TextWithFile)
                fila.buttonBox = at(kBotonFichero, filaTop);
            // Uses the same section and key as the write in cmdAceptar_Click, so texts saved by
            // one OK prefill the next window. A missing key leaves the row empty; the definition's
            // default is not applied here.
            fila.text =
                INI_strLeerString(strFicheroINI, campo(definicion, 3), campo(definicion, 4), "");
            form.rows.push_back(std::move(fila));
            definiciones.push_back(definicion);
            top += kAltoFila;
        }
        // Both buttons hang from the bottom edge and move down with the row count: three rows give
        // a height of 2200, OK at 750 and Cancel at 1200.
        form.height = twips(static_cast<long>(form.rows.size()) * kAltoFila + kMargenVentana);
        form.okTop = form.height - 1450;
        form.cancelTop = form.height - 1000;
        form.okBox = at(kAceptar, form.okTop);
        form.cancelBox = at(kCancelar, form.cancelTop);
        form_ = std::move(form);
        definicionesFilas_ = std::move(definiciones);
        return true;
    } catch (...) {
        showCurrentFailure("booCrearControles", ui::Icon::Information, ui::Buttons::OkCancel);
        return false;
    }
}

// Each pass shows the same form_, so a window reopened after a failed save is drawn from the rows
// already held. On the early return booAceptar is already False, set by the failed OK.
void frmCargarParametros::Show() {
    ui::UiService& ui = ui::current();
    while (ui.showForm(form_)) {
        if (cmdAceptar_Click()) return;
        // The window stays open after a failed OK; where nobody can answer
        // it, showing it again would never end.
        if (!ui.interactive()) return;
    }
    cmdCancelar_Click();
}

// Sets booAceptar first and takes it back on both failing exits, so the flag and the result agree.
// A failed write does not stop the loop: the remaining rows are still tried and the failed keys
// are gathered for a single box.
bool frmCargarParametros::cmdAceptar_Click() {
    booAceptar = true;
    std::vector<std::string> noGuardadas;
    try {
        // OK can run again after a failed save; without emptying, the second run would add names
        // that are already keys.
        colValores->clear();
        for (std::size_t i = 0; i < form_.rows.size(); ++i) {
            const ui::FormRow& fila = form_.rows[i];
            const CollectionPtr& definicion = definicionesFilas_[i];
            colValores->add(fila.text, fila.tag);
            std::string seccion = campo(definicion, 3), clave = campo(definicion, 4);
            if (INI_intEscribirString(strFicheroINI, seccion, clave, fila.text) == 0)
                noGuardadas.push_back("[" + seccion + "] " + clave);
        }
    } catch (...) {
        booAceptar = false;
        return false;
    }
    if (noGuardadas.empty()) return true;
    booAceptar = false;
    std::string texto = "No se han podido guardar los parámetros en '"_a + strFicheroINI + "':";
    for (const auto& c : noGuardadas) texto += "\n  " + c;
    const std::string carpeta = fs::folderOf(strFicheroINI);
    // A file that still does not exist after a failed write could not be created, so the folder is
    // blamed; otherwise the file itself is.
    if (!fs::exists(strFicheroINI))
        texto += "\nLa carpeta del programa '" + carpeta + "' no admite escritura.";
    else
        texto += "\nEl fichero no admite escritura.";
    ui::show(texto, "Cargar Parámetros"_a, ui::Icon::Critical);
    return false;
}

void frmCargarParametros::cmdCancelar_Click() {
    booAceptar = false;
}

}  // namespace orv
