#pragma once
// clsValFecha: a calendar date written as text.
//
// Layout: day, month, year (Formato tipffDDMMAAAA) or year, month, day
// (tipffaaaammdd); day and month of one or two digits, the year of one to
// four; one accepted separator ("/", "-" or "." unless set otherwise; any
// non-digit when the setting is empty) may follow the first field, and then
// the same one the second; without it the fields are cut by their widths
// (31121999). Short years get a century: 0-9 -> 2000-2009, 00-03 -> 2000-2003,
// 04-99 -> 1904-1999, 000-499 -> 2000-2499, 500-999 -> 1500-1999.
//
// Check: month 1 to 12, day up to the days of the month (29 February only in
// leap years), the year with century within the accepted years (1500 to 2500
// unless set otherwise). Not checked: a day of 0 (it passes); a month of 0 is
// not correct but has no error code.
//
// Use: set Formato and the other settings, assign with strValor, read the
// flags, intError, the parts and the ten text forms; every part getter gives
// "", 0 or False unless booFmt_Correcto is True. Faults of the date are never
// shown. No member lets a failure reach its caller; captioned members show the
// validators' failure box and leave code 100. No box is shown for a text of
// eight digits.
#include <cstdint>
#include <string>
#include <string_view>

#include "common/clsValidador.h"
#include "platform/variant.h"

namespace orv {

// Order of the fields; any 32-bit value can be stored, only these two are
// recognised.
enum tipFormatoFecha : int32_t {
    tipffDDMMAAAA = 0,
    tipffaaaammdd = 1,
};

class clsValFecha : private clsValidador {
public:
    clsValFecha();

    int16_t intDia() const;
    // The text forms with separators: the separator is the first character
    // of the argument's text; when it is missing, empty or a blank, the date's
    // own separator, or "/" when it had none.
    std::string strFechaS_ddmmaa(const Variant& p_strSeparador = {}) const;
    std::string strFechaS_ddmmaaaa(const Variant& p_strSeparador = {}) const;
    std::string strFechaS_aammdd(const Variant& p_strSeparador = {}) const;
    std::string strFechaS_aaaammdd(const Variant& p_strSeparador = {}) const;
    std::string strFecha_ddmmaa() const;
    std::string strFecha_ddmmaaaa() const;
    // In the order of Formato, without separators / with the date's own.
    std::string strFecha() const;
    std::string strFechaS() const;
    // yymmdd as a text Variant; Empty when the format was not recognised.
    Variant strFecha_aammdd() const;
    std::string strFecha_aaaammdd() const;
    int16_t intNum_Digitos_Dia() const;
    int16_t intNum_Digitos_Mes() const;
    int16_t intNum_Digitos_Ano() const;
    int16_t intMes() const;
    // The year digits as typed (03 gives 3).
    int16_t intAno() const;
    int16_t intAno_con_siglo() const;
    // A change of any of these settings while a text is held tests it anew.
    void strSeparadores_Validos(const std::string& separadores);
    // Any 32-bit value is stored (the enumeration's constants, or 0 and 1).
    void Formato(int32_t formato);
    std::string strSeparadores_Validos() const;
    tipFormatoFecha Formato() const noexcept { return m_Formato; }
    int16_t intAno_Menor_Valido() const noexcept { return m_intAno_Menor_Valido; }
    int16_t intAno_Mayor_Valido() const noexcept { return m_intAno_Mayor_Valido; }
    // The year bounds ignore values outside 1500 to 2500 and values that
    // would not leave the lowest year below the highest.
    void intAno_Mayor_Valido(int16_t ano);
    void intAno_Menor_Valido(int16_t ano);
    std::string strDia() const;
    using clsValidador::booFmt_Correcto;
    using clsValidador::booVal_Correcto;
    bool booHay_Separador() const;
    std::string strMes() const;
    // The separator found; "0" when the date had none.
    std::string strSeparador() const;
    std::string strAno() const;
    std::string strMes_mm() const;
    std::string strDia_dd() const;
    std::string strAno_aaaa() const;
    std::string strAno_aa() const;
    std::string strAno_con_Siglo() const;
    void strValor(const std::string& texto);
    using clsValidador::strValor;
    // 0, the reader that failed (1 day, 2 month, 3 year), 4 (characters
    // left), 10 to 16 (a value test), or 100 (unexpected failure).
    using clsValidador::intError;

private:
    // One field as typed.
    struct Campo {
        std::string digitos;
        int16_t numDigitos = 0;
        int16_t valor = 0;
    };
    // How a field reader treats a non-digit.
    enum class Separador { Permitido, NoPermitido, ElEncontrado };

    void Iniciar_Propiedades() override;
    bool Analizar() override;
    bool Validar() override;
    // The field readers, on the date text `s` from position `pos` (from 0):
    // the position after the field, or npos after setting the reader's code.
    std::size_t Analizar_Dia(const std::string& s, std::size_t pos, bool separadorPermitido);
    std::size_t Analizar_Mes(const std::string& s, std::size_t pos);
    std::size_t Analizar_Ano(const std::string& s, std::size_t pos, bool separadorPermitido);
    std::size_t LeerCampo(const std::string& s, Campo& campo, std::size_t pos,
                          std::size_t maxDigitos, Separador separador, int16_t codigo);
    void Asignar_Siglo_Ano();
    static bool booBisiesto(int anoConSiglo) noexcept;

    // Gating and failure handling of the getters.
    template <class F>
    auto Parte(std::string_view caption, F&& f) const;
    std::string Separador_De(const Variant& argumento) const;
    // The three parts joined by the separator that `separador` chooses.
    std::string Unir(const Variant& separador, const std::string& primero,
                     const std::string& segundo, const std::string& tercero) const;
    std::string dd() const;
    std::string mm() const;
    std::string aa() const;

    std::string m_strSeparadores_Validos = "/-.";
    int16_t m_intAno_Menor_Valido = 1500;
    int16_t m_intAno_Mayor_Valido = 2500;
    tipFormatoFecha m_Formato = tipffDDMMAAAA;

    Campo m_Dia, m_Mes, m_Ano;
    bool m_booHay_Separador = false;
    char m_strSeparador = '0';
    int16_t m_intAno_con_Siglo = 0;
    std::string m_strAno_con_Siglo;
    bool m_booFalloFormato = false;  // shared by the three field readers
};

}  // namespace orv
