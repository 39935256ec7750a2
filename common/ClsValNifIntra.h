#pragma once
// ClsValNifIntra: the shape of the VAT number of a party in another member
// state of the European Union.
//
// Layout: the number without its two-letter country prefix; its length is
// fixed by the country (8 for DK, FI, LU, IE; 9 for AT, DE, BE, EL, PT; 11 for
// FR, IT; 12 for NL, SE; 5, 9 or 12 for GB), and for DK, FI, LU, DE, BE, EL,
// PT, IT and SE it is made of digits only.
//
// Not checked: check digits, and the letters of the other countries' numbers.
// Any other country code (Spain, lower case, empty) makes the number invalid.
//
// Use: set strCodPais ("DK" at creation) and strNifIntraComunitario, then ask
// booValidarNifIntracomunitario; both are trimmed for the check only. An
// unexpected failure shows a box titled with the routine's caption.
#include <string>

namespace orv {

class ClsValNifIntra {
public:
    // True when the number has the length, and the digits where required,
    // of the country's row.
    bool booValidarNifIntracomunitario() const;
    // Stored unchanged.
    void strCodPais(const std::string& codigo);
    std::string strCodPais() const;
    void strNifIntraComunitario(const std::string& numero);
    std::string strNifIntraComunitario() const;

private:
    // True when every character of `texto` is a digit and there are
    // `longitud` of them.
    static bool ComprobarNumeroNif(const std::string& texto, long longitud);

    std::string m_strCodPais = "DK";
    std::string m_strNifIntraComunitario;
};

}  // namespace orv
