/*
 * Keeps two collections keyed by parameter name, the definitions and the values loaded for them,
 * and answers reads by name or by order number. The definitions drive the rest: loading values
 * walks them to know which section and key to read, and validation walks them again, looking up
 * each value by its definition's name. Reloading the definitions therefore leaves the old values
 * in place until the values are loaded too. QKA bypasses both collections and is read through
 * strFicheroParametros.
 */
#include "services/clsGestorParametros.h"

#include "common/basicas/FuncionesBasicas.h"
#include "platform/cups/printers.h"
#include "platform/error.h"
#include "platform/failure.h"
#include "platform/fs.h"
#include "platform/ini.h"
#include "platform/text.h"
#include "platform/textfile.h"
#include "platform/ui.h"
#include "services/Dravun.h"
#include "services/FuncKavaldo.h"
#include "services/frmCargarParametros.h"

namespace orv {

using namespace orv::literals;

namespace {

// Fields of a parameter definition.
enum Campo : int32_t {
    kObligatorio = 1,
    kTipo = 2,
    kSeccion = 3,
    kClave = 4,
    kNombre = 5,
    kOrden = 6,
    kDefecto = 8,
};
// The highest field read here is 8, but the same rows are handed to the parameter window, which
// needs the ninth.
constexpr int16_t kCamposDefinicion = 9;
// The longest value a parameter may have.
constexpr std::size_t kLongitudMaxima = 254;

// Must stay in upper case, because names are trimmed and upper-cased before being compared with
// it. It also serves as the INI key.
const std::string kQka = "QKA";

std::string campo(const CollectionPtr& definicion, int32_t n) {
    return definicion->item(n).toString();
}

CollectionPtr definicionEn(const CollectionPtr& definiciones, int32_t posicion) {
    return definiciones->item(posicion).as<Collection>();
}

// The device name of the default printer when a printer is installed.
std::string impresoraPorDefecto() {
    auto& impresoras = printers::current();
    return impresoras.installed().empty() ? std::string() : impresoras.defaultPrinter();
}

// Names the INI section and key, not the parameter name, so the text points to the entry in the
// parameter file.
std::string textoValidacion(const std::string& inicio, const CollectionPtr& definicion) {
    return "Error en Fichero de Parámetros. "_a + inicio + " en la entrada '" +
           campo(definicion, kClave) + "' de la sección '"_a + campo(definicion, kSeccion) + "'";
}

// The text as a 16-bit whole number, as the outputs convert it.
bool cabeEnEntero16(const std::string& valor) {
    // The conversion itself is the test: 40000 is numeric but does not fit, so it throws and gives
    // false.
    try {
        Variant(valor).toInt16();
        return true;
    } catch (const RuntimeError&) {
        return false;
    }
}

}  // namespace

// The methods use both collections without a null test, so they must exist from construction.
clsGestorParametros::clsGestorParametros()
    : definiciones_(newCollection()), valores_(newCollection()) {}

int32_t clsGestorParametros::lngParametro(const std::string& p_strNombre) {
    // Read outside the guard below, as strParametro catches its own failures: an unknown name has
    // already shown that box when the conversion of "" is tried.
    std::string valor = strParametro(p_strNombre);
    return guard(
        "lngParametro", [&] { return Variant(valor).toInt32(); }, 0);
}

void clsGestorParametros::strParametro(const std::string& p_strNombre,
                                       const std::string& p_strValor) {
    guard("Establecer valor Parámetro"_a, [&] {
        // Removing first leaves a single value under each name.
        if (valores_->contains(p_strNombre)) valores_->remove(p_strNombre);
        valores_->add(p_strValor, p_strNombre);
    });
}

std::string clsGestorParametros::strParametro(const std::string& p_strNombre) {
    // Tested before the lookup, since no definition can carry this name. Only this test trims;
    // other names go to the lookup as given.
    if (text::upper(text::trim(p_strNombre)) == kQka) return BooQka() ? "S" : "N";
    return guard("strParametro", [&] { return valores_->item(p_strNombre).toString(); });
}

bool clsGestorParametros::BooQka() {
    // The warning does not end the call: the read below is still tried.
    if (text::trim(strFicheroParametros).empty())
        ui::show("No se puede recupera Qka antes de cargar el fichero de parámetros"_a,
                 dravun::kTituloAplicacion, ui::Icon::Warning);
    // Stays false when the read throws, because quietly swallows the failure.
    bool qka = false;
    quietly([&] {
        std::string valor = INI_strLeerString(strFicheroParametros, "Parametros", kQka, "N");
        qka = text::upper(text::trim(valor)) == "S";
    });
    return qka;
}

std::string clsGestorParametros::strParametroCont(int16_t p_intContador) {
    std::string nombre;
    bool hallado = false;
    bool ok = guard("strParametro", [&] {
        for (int32_t i = 1; i <= definiciones_->count() && !hallado; ++i) {
            auto definicion = definicionEn(definiciones_, i);
            // Compared as numbers, so an order field of "03" matches the counter 3. When two
            // definitions share a number, the first in file order wins.
            if (val(campo(definicion, kOrden)) == p_intContador) {
                nombre = campo(definicion, kNombre);
                hallado = true;
            }
        }
    });
    // Without hallado, an unused order number would look up an empty name and show a failure box
    // instead of quietly giving "".
    return ok && hallado ? strParametro(nombre) : std::string();
}

bool clsGestorParametros::booCargar_FicConfiguracion(const std::string& p_strFichero) {
    return guard("Cargar Configuración"_a, [&] {
        // Cleared before reading, so a file that cannot be read leaves no definitions rather than
        // the previous ones.
        definiciones_->clear();
        auto lineas = textfile::readLines(p_strFichero);
        for (std::size_t i = 0; i < lineas.size(); ++i) {
            if (text::trim(lineas[i]).empty()) continue;
            auto definicion = newCollection();
            if (!booDescomponerRegistro(lineas[i], definicion, "|", kCamposDefinicion))
                return false;
            const std::string nombre = campo(definicion, kNombre);
            if (text::upper(text::trim(nombre)) == kQka) {
                ui::show("No se puede utilizar QKA como parametro", dravun::kTituloAplicacion,
                         ui::Icon::None);
                return false;
            }
            const std::string donde =
                "Fichero '" + p_strFichero + "', línea "_a + std::to_string(i + 1) + ": ";
            // A definition without a name could never be read, and its
            // required check would never be made.
            if (text::trim(nombre).empty())
                throwError(err::kInvalidCall,
                           donde + "la definición no tiene nombre de parámetro (campo 5)"_a);
            if (!definiciones_->tryAdd(definicion, nombre))
                throwError(err::kKeyInUse,
                           donde + "el parámetro '"_a + nombre + "' ya está definido");
        }
        return true;
    });
}

bool clsGestorParametros::booCargar_FicParametros(const std::string& p_strFichero,
                                                  bool& p_booAceptado) {
    // Set first, so that a run with a named file, which shows no window, counts as accepted.
    p_booAceptado = true;
    std::string fichero = p_strFichero;
    bool ok = guard("Cargar Parámetros"_a, [&] {
        valores_->clear();
        if (!fichero.empty()) return true;
        frmCargarParametros ventana;
        for (const auto& entrada : *definiciones_)
            ventana.colPlantillaForm->add(entrada.value, entrada.key);
        // If the rows cannot be built, fichero stays empty and the test after the guard returns
        // false, even though the guard itself succeeded.
        if (ventana.booCrearControles()) {
            ventana.Show();
            p_booAceptado = ventana.booAceptar;
            fichero = ventana.strFicheroINI;
        }
        return true;
    });
    if (!ok || fichero.empty()) return false;
    // A named parameter file that is not there must not turn into a run on
    // the defaults.
    if (!p_strFichero.empty()) {
        std::string falta;
        // Filled only to prove that the file can be read; the values are fetched by section and
        // key further down.
        std::vector<std::string> lineas;
        if (!fs::exists(fichero))
            falta = "No existe el fichero de parámetros '"_a + fichero + "'";
        else if (!fs::isRegularFile(fichero))
            falta = "'" + fichero + "' no es un fichero de parámetros"_a;
        else if (!textfile::tryReadLines(fichero, lineas))
            falta = "No se puede leer el fichero de parámetros '"_a + fichero + "'";
        if (!falta.empty()) {
            ui::show(falta, "Fichero INI");
            return false;
        }
    }
    // Reached only once a file is settled; from here on BooQka reads its flag from it.
    strFicheroParametros = fichero;
    bool todos = true;
    for (int32_t i = 1; i <= definiciones_->count(); ++i) {
        // One guard per definition lets the rest load after a failure. The &= always runs its
        // right side, where && would skip every definition after the first failure.
        todos &= guard("Cargar Parámetros"_a, [&] {
            auto definicion = definicionEn(definiciones_, i);
            std::string defecto = campo(definicion, kDefecto);
            // With no printer installed the default becomes "", so a required TXT parameter
            // without a value in the file is then refused by the validation.
            if (text::upper(text::trim(defecto)) == "$(PRINTER)") defecto = impresoraPorDefecto();
            // Read whole: a value cut to the limit could name another file
            // (a cut F_ERRORES would be deleted); the validation refuses it.
            std::string valor =
                ini::readString(fichero, campo(definicion, kSeccion), campo(definicion, kClave),
                                text::rtrim(defecto), std::string::npos);
            // Uses the default as written, while the read above got it without trailing blanks:
            // for "A4  " a missing key gives "A4" and an empty value gives "A4  ".
            if (valor.empty()) valor = defecto;
            valores_->add(valor, campo(definicion, kNombre));
        });
    }
    return todos;
}

bool clsGestorParametros::booValidarParametros(std::string& p_strError) {
    p_strError.clear();
    for (int32_t i = 1; i <= definiciones_->count(); ++i) {
        std::string error;
        // A failure during a check shows nothing and fails nothing.
        quietly([&] {
            auto definicion = definicionEn(definiciones_, i);
            // Matched exactly, unlike the type: "s" or "S " leaves the parameter optional.
            const bool obligatorio = campo(definicion, kObligatorio) == "S";
            const std::string tipo = text::upper(text::trim(campo(definicion, kTipo)));
            const std::string valor = valores_->item(campo(definicion, kNombre)).toString();
            // Applies to every type and comes first: 254 passes, 255 is refused.
            if (valor.size() > kLongitudMaxima) {
                error = textoValidacion(
                    "Hay un valor de más de "_a + std::to_string(kLongitudMaxima) + " caracteres",
                    definicion);
            } else if (tipo == "NUM") {
                // The order of the tests picks the message. "abc" is not numeric, 40000 is out of
                // range, and a required 0 fails the last test, as does a required empty value,
                // which counts as 0. An optional parameter may be empty, 0 or negative.
                if (!valor.empty() && !regional::isNumeric(valor))
                    error = textoValidacion("No hay un dato numérico"_a, definicion);
                // Every numeric parameter is a count of copies, which the
                // outputs hold in 16 bits.
                else if (!valor.empty() && !cabeEnEntero16(valor))
                    error = textoValidacion(
                        "Hay un número fuera del intervalo de -32.768 a 32.767"_a, definicion);
                else if (obligatorio && !(val(valor) > 0))
                    error =
                        textoValidacion("Se espera un valor numérico mayor que 0"_a, definicion);
            } else if (tipo == "TXT" && obligatorio && valor.empty()) {
                // The value is not trimmed, so blanks alone satisfy a required text. Types other
                // than NUM and TXT get the length check alone.
                error = textoValidacion("Se espera un valor", definicion);
            }
        });
        if (!error.empty()) {
            p_strError = error;
            return false;
        }
    }
    return true;
}

}  // namespace orv
