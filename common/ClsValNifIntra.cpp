/*
 * Decides whether a VAT number has the shape its country requires, by finding the country's row in
 * a small table. The setters keep both values as given and the check trims copies, so the getters
 * still return the original text. The work runs under guard, and both checks hand it false as the
 * answer for a failure.
 */
#include "common/ClsValNifIntra.h"

#include <array>
#include <string_view>

#include "common/clsValidador.h"
#include "platform/failure.h"
#include "platform/text.h"

namespace orv {

namespace {

// One row of the table: codigo is compared exactly, and soloDigitos adds the digit test to the
// length test.
struct Pais {
    std::string_view codigo;
    std::size_t longitud;
    bool soloDigitos;
};

// In the order in which the codes are tested. "GB" also takes 5 and 12.
constexpr std::array<Pais, 14> kPaises = {{
    {"DK", 8, true},
    {"FI", 8, true},
    {"LU", 8, true},
    {"IE", 8, false},
    {"AT", 9, false},
    {"DE", 9, true},
    {"BE", 9, true},
    {"EL", 9, true},
    {"PT", 9, true},
    {"FR", 11, false},
    {"IT", 11, true},
    {"NL", 12, false},
    {"SE", 12, true},
    {"GB", 9, false},
}};

}  // namespace

// With " DK " and "12345678" the DK row is found and eight digits pass; "1234567A" fails on its
// last character.
bool ClsValNifIntra::booValidarNifIntracomunitario() const {
    return guard(
        "Validar nif intracomunitario",
        [&] {
            const std::string numero = text::trim(m_strNifIntraComunitario);
            const std::string codigo = text::trim(m_strCodPais);
            for (const Pais& pais : kPaises) {
                if (codigo != pais.codigo) continue;
                if (pais.soloDigitos)
                    return ComprobarNumeroNif(numero, static_cast<long>(pais.longitud));
                // Handled ahead of the general comparison, which knows only the one length in the
                // row.
                if (pais.codigo == "GB")
                    return numero.size() == 5 || numero.size() == 9 || numero.size() == 12;
                return numero.size() == pais.longitud;
            }
            return false;
        },
        false);
}

bool ClsValNifIntra::ComprobarNumeroNif(const std::string& texto, long longitud) {
    return guard(
        "ComprobarNumeroNif",
        [&] {
            // An empty text passes this loop and is refused by the length below, as no row has
            // length 0.
            for (char c : texto)
                if (!booEsDigito(c)) return false;
            return static_cast<long>(texto.size()) == longitud;
        },
        false);
}

void ClsValNifIntra::strCodPais(const std::string& codigo) {
    guard("strCodPais", [&] { m_strCodPais = codigo; });
}

std::string ClsValNifIntra::strCodPais() const {
    return guard("strCodPais", [&] { return m_strCodPais; });
}

void ClsValNifIntra::strNifIntraComunitario(const std::string& numero) {
    guard("strNifIntracomunitario ", [&] { m_strNifIntraComunitario = numero; });
}

std::string ClsValNifIntra::strNifIntraComunitario() const {
    return guard("strNifIntraComunitario ", [&] { return m_strNifIntraComunitario; });
}

}  // namespace orv
