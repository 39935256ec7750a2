#pragma once
// clsGestorParametros: the parameters of one run. Which parameters exist,
// where their values stand in the INI parameter file, how they are tested
// and how the parameter window asks for them come from the configuration
// file PAR_ENTRADA.TXT, one definition a line, nine fields cut at "|":
//
//   1 required ("S")  2 type (NUM, TXT)  3 INI section  4 INI key (and the
//   window's label)  5 name  6 order number  7 (not read)  8 default
//   ("$(PRINTER)": the default printer)  9 window control (TXT, SFC, PRI)
//
// The flag QKA stands apart, in section "Parametros", key "QKA", and no
// definition may use that name. Names are compared without regard to case.
//
// Calling order: booCargar_FicConfiguracion, booCargar_FicParametros,
// booValidarParametros, then any number of reads. Every member catches its
// own failures, shows its box and gives False, "" or 0.
#include <cstdint>
#include <string>

#include "platform/collection.h"

namespace orv {

class clsGestorParametros : public Object {
public:
    clsGestorParametros();

    // The INI parameter file the values were last loaded from; "" until then.
    std::string strFicheroParametros;

    // strParametro converted to a whole number (regional settings, halves
    // to even); 0 after a box titled "lngParametro" when it does not convert.
    int32_t lngParametro(const std::string& p_strNombre);
    // Replaces the value held under the name (or adds it).
    void strParametro(const std::string& p_strNombre, const std::string& p_strValor);
    // The value of the parameter, untrimmed. QKA gives "S" or "N" (BooQka).
    // A name without a value gives "" after a box titled "strParametro".
    std::string strParametro(const std::string& p_strNombre);
    // The flag QKA, read from strFicheroParametros at every call; True for
    // "S" (trimmed, any case), False for anything else or a failure. Before
    // a parameter file is loaded it first shows a warning box.
    bool BooQka();
    // The value of the first parameter whose order number is the counter;
    // "" when there is none.
    std::string strParametroCont(int16_t p_intContador);

    // Loads the definitions, replacing those held; lines blank after
    // trimming are skipped. False after a box titled "Cargar Configuración"
    // when the file cannot be read, or a name is empty or repeats (the box
    // names the file and the line; definitions before it stay), and after
    // its own box when a definition is called QKA.
    bool booCargar_FicConfiguracion(const std::string& p_strFichero);

    // Loads the values from the INI file `p_strFichero`, or, when it is "",
    // through the parameter window, whose file ~FicPar.ini is then read
    // (also after Cancel, which sets `p_booAceptado` to False). A missing
    // key or an empty value takes the default. False after a box titled
    // "Fichero INI" when `p_strFichero` names no readable file; False when
    // the window cannot be built; False after a box titled "Cargar
    // Parámetros" when a value cannot be stored (the others still load).
    bool booCargar_FicParametros(const std::string& p_strFichero, bool& p_booAceptado);

    // Checks every value against its definition, in order: no value may
    // have more than 254 characters (values are read whole, never cut);
    // NUM values must be numeric and, when required, above 0; required TXT
    // values must not be empty. The first failure gives False with its text
    // in `p_strError`.
    bool booValidarParametros(std::string& p_strError);

private:
    CollectionPtr definiciones_;  // storage rows keyed by name, in file order
    CollectionPtr valores_;       // Strings keyed by name, in definition order
};

using clsGestorParametrosPtr = std::shared_ptr<clsGestorParametros>;

}  // namespace orv
