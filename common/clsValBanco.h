#pragma once
// clsValBanco: the check digits of a Spanish bank account code.
//
// Layout: bank entity (4 digits), branch (4), two check digits, account
// number (10). The first check digit covers entity and branch, the second the
// account number: each is 11 - (sum of digit x weight) mod 11, with 10 giving
// 1 and 11 giving 0; the weights are 4, 8, 5, 10, 9, 7, 3, 6 for entity and
// branch, and 1, 2, 4, 8, 5, 10, 9, 7, 3, 6 for the account number.
//
// Not checked: whether entity and branch exist. An entity or account number
// of 0 is never correct, and neither is an account whose check digits cannot
// be computed (a missing digit, or a character that is not a digit).
//
// Use: set the four parts (numbers are zero-filled to their widths), then ask
// booValidar. No member shows a box or lets a failure reach its caller.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace orv {

class clsValBanco {
public:
    clsValBanco();

    // Each let stores a text of digits (blanks around it ignored) as a whole
    // number of at least its width, filled with zeros on the left ("418"
    // becomes "0418"; a longer number keeps all its digits); any other text
    // is stored as it is.
    void strEntidad(std::string valor);
    void strSucursal(std::string valor);
    void strDC(std::string valor);
    void strCuenta(std::string valor);
    std::string strEntidad() const;
    std::string strSucursal() const;
    std::string strDC() const;
    std::string strCuenta() const;

    // True when entity and account number are not 0 and the check digits
    // computed from the parts equal strDC.
    bool booValidar() const noexcept;

private:
    // The two check digits of the stored parts; nothing when a character
    // used is not a digit.
    std::optional<std::string> booCalcularDC() const;
    // A let and a get that swallow their failures: a failed let keeps the
    // old value, a failed get gives "".
    static void Guardar(std::string& parte, const std::string& valor, std::size_t ancho);
    static std::string Leer(const std::string& parte);

    std::string m_strEntidad = "0000";
    std::string m_strSucursal = "0000";
    std::string m_strDC = "00";
    std::string m_strCuenta = "0000000000";
    static constexpr std::array<uint8_t, 10> kPesos = {1, 2, 4, 8, 5, 10, 9, 7, 3, 6};
};

}  // namespace orv
