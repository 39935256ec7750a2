/*
 * Cuts a date text into day, month and year fields, completes the year with a century, tests the
 * result against the calendar and writes it in several layouts. Iniciar_Propiedades has to run
 * before Analizar, because the field readers append to what the fields hold, and Analizar before
 * Validar, which reads the parsed fields. Each reader returns the position where the next one
 * starts, and npos ends the chain. Setters that change a rule store it first and then assign the
 * held text again, and the part getters answer only while the format flag is set.
 */
#include "common/clsValFecha.h"

#include "platform/text.h"

namespace orv {

namespace {

// Limits for both year bounds. They equal the initial bounds, so a setter can narrow the accepted
// range or widen it back, but not go beyond it.
constexpr int16_t kAnoMinimo = 1500;
constexpr int16_t kAnoMaximo = 2500;
// One letter a month, January first: "S" for the months of 31 days.
constexpr std::string_view kMesesDe31 = "SNSNSNSSNSNS";

}  // namespace

clsValFecha::clsValFecha() : clsValidador(TrasFallo::Codigo100) {}

// ---- getters

template <class F>
auto clsValFecha::Parte(std::string_view caption, F&& f) const {
    using R = std::invoke_result_t<F>;
    // The flag is tested inside the protected call, so f never reads fields of a text that was not
    // recognised. The lambda names R as its return type so that both branches agree; R() is also
    // the result handed over for a failure.
    return Proteger(
        caption, [&]() -> R { return booFmt_Correcto() ? f() : R(); }, R());
}

std::string clsValFecha::dd() const {
    // The count of typed digits decides, not the value: "7" becomes "07", while a typed "07" stays
    // as it is.
    return m_Dia.numDigitos == 1 ? "0" + m_Dia.digitos : m_Dia.digitos;
}
std::string clsValFecha::mm() const {
    return m_Mes.numDigitos == 1 ? "0" + m_Mes.digitos : m_Mes.digitos;
}
std::string clsValFecha::aa() const {
    // Taken from the completed year, so a year typed as "3" (2003) gives "03" and not "3".
    return text::right(m_strAno_con_Siglo, 2);
}

std::string clsValFecha::Separador_De(const Variant& argumento) const {
    std::string dado = argumento.toString();
    // Only the first character counts: "-x" joins with "-", while " -" falls back to the date's
    // own separator.
    if (dado.empty() || dado[0] == ' ')
        return m_booHay_Separador ? std::string(1, m_strSeparador) : std::string("/");
    return dado.substr(0, 1);
}

int16_t clsValFecha::intDia() const {
    return Parte("Get_intDia", [&] { return m_Dia.valor; });
}
std::string clsValFecha::Unir(const Variant& separador, const std::string& primero,
                              const std::string& segundo, const std::string& tercero) const {
    const std::string s = Separador_De(separador);
    return primero + s + segundo + s + tercero;
}

std::string clsValFecha::strFechaS_ddmmaa(const Variant& p_strSeparador) const {
    return Parte("Get_strFechaS_ddmmaa", [&] { return Unir(p_strSeparador, dd(), mm(), aa()); });
}
std::string clsValFecha::strFechaS_ddmmaaaa(const Variant& p_strSeparador) const {
    return Parte("Get_strFechaS_ddmmaaaa",
                 [&] { return Unir(p_strSeparador, dd(), mm(), m_strAno_con_Siglo); });
}
std::string clsValFecha::strFechaS_aammdd(const Variant& p_strSeparador) const {
    return Parte("Get_strFechaS_aammdd", [&] { return Unir(p_strSeparador, aa(), mm(), dd()); });
}
std::string clsValFecha::strFechaS_aaaammdd(const Variant& p_strSeparador) const {
    return Parte("Get_strFechaS_aaaammdd",
                 [&] { return Unir(p_strSeparador, m_strAno_con_Siglo, mm(), dd()); });
}
std::string clsValFecha::strFecha_ddmmaa() const {
    return Parte("Get_strFecha_ddmmaa", [&] { return dd() + mm() + aa(); });
}
std::string clsValFecha::strFecha_ddmmaaaa() const {
    return Parte("Get_strFecha_ddmmaaaa", [&] { return dd() + mm() + m_strAno_con_Siglo; });
}
std::string clsValFecha::strFecha() const {
    return Parte("Get_strFecha", [&] {
        // The getter called here passes the format gate again by itself. A Formato other than the
        // two recognised ones gives "".
        if (m_Formato == tipffDDMMAAAA) return strFecha_ddmmaaaa();
        if (m_Formato == tipffaaaammdd) return strFecha_aaaammdd();
        return std::string();
    });
}
std::string clsValFecha::strFechaS() const {
    return Parte("Get_strFechaS", [&] {
        if (m_Formato == tipffDDMMAAAA) return strFechaS_ddmmaaaa();
        if (m_Formato == tipffaaaammdd) return strFechaS_aaaammdd();
        return std::string();
    });
}
Variant clsValFecha::strFecha_aammdd() const {
    return Callar([&] { return booFmt_Correcto() ? Variant(aa() + mm() + dd()) : Variant(); });
}
std::string clsValFecha::strFecha_aaaammdd() const {
    return Parte("Get_strFecha_aaaammdd", [&] { return m_strAno_con_Siglo + mm() + dd(); });
}
int16_t clsValFecha::intNum_Digitos_Dia() const {
    return Parte("Get_intNum_Digitos_Dia", [&] { return m_Dia.numDigitos; });
}
int16_t clsValFecha::intNum_Digitos_Mes() const {
    return Parte("Get_intNum_Digitos_Mes", [&] { return m_Mes.numDigitos; });
}
int16_t clsValFecha::intNum_Digitos_Ano() const {
    return Parte("Get_intNum_Digitos_Ano", [&] { return m_Ano.numDigitos; });
}
int16_t clsValFecha::intMes() const {
    return Parte("Get_intMes", [&] { return m_Mes.valor; });
}
int16_t clsValFecha::intAno() const {
    return Parte("Get_intAno", [&] { return m_Ano.valor; });
}
int16_t clsValFecha::intAno_con_siglo() const {
    return Parte("Get_intAno_con_Siglo", [&] { return m_intAno_con_Siglo; });
}
std::string clsValFecha::strSeparadores_Validos() const {
    // A setting can be read with no date held, so this getter does not go through Parte and its
    // format gate.
    return Proteger("Get_strSeparadores_Validos", [&] { return m_strSeparadores_Validos; });
}
std::string clsValFecha::strDia() const {
    return Parte("Get_strDia", [&] { return m_Dia.digitos; });
}
bool clsValFecha::booHay_Separador() const {
    return Parte("Get_booHay_Separador", [&] { return m_booHay_Separador; });
}
std::string clsValFecha::strMes() const {
    return Parte("Get_strMes", [&] { return m_Mes.digitos; });
}
std::string clsValFecha::strSeparador() const {
    return Parte("Get_strSeparador", [&] { return std::string(1, m_strSeparador); });
}
std::string clsValFecha::strAno() const {
    return Parte("Get_strAno", [&] { return m_Ano.digitos; });
}
std::string clsValFecha::strMes_mm() const {
    return Parte("Get_strMes_mm", [&] { return mm(); });
}
std::string clsValFecha::strDia_dd() const {
    return Parte("Get_strDia_dd", [&] { return dd(); });
}
std::string clsValFecha::strAno_aaaa() const {
    return Callar([&] { return booFmt_Correcto() ? m_strAno_con_Siglo : std::string(); });
}
std::string clsValFecha::strAno_aa() const {
    return Callar([&] { return booFmt_Correcto() ? aa() : std::string(); });
}
std::string clsValFecha::strAno_con_Siglo() const {
    return Parte("Get_strAno_con_Siglo", [&] { return m_strAno_con_Siglo; });
}

// ---- settings and the date

void clsValFecha::strSeparadores_Validos(const std::string& separadores) {
    Proteger("Let_strSeparadores_Validos", [&] {
        if (separadores == m_strSeparadores_Validos) return;
        m_strSeparadores_Validos = separadores;
        // The new setting must be stored before this step, since LeerCampo reads it while the held
        // text is analysed again.
        Reanalizar([&](const std::string& texto) { strValor(texto); });
    });
}

void clsValFecha::Formato(int32_t formato) {
    Proteger("Let_Formato", [&] {
        if (formato == m_Formato) return;
        // The enumeration has int32_t as its fixed underlying type, so the cast is defined for
        // every value; Analizar finds no layout for an unknown one and returns false.
        m_Formato = static_cast<tipFormatoFecha>(formato);
        Reanalizar([&](const std::string& texto) { strValor(texto); });
    });
}

void clsValFecha::intAno_Mayor_Valido(int16_t ano) {
    Proteger("Let_intAno_Mayor_Valido", [&] {
        // The order of calls matters when both bounds move. To go from 1900-1950 to 2000-2050, set
        // the highest year first: a lowest year of 2000 would be ignored while the highest is
        // still 1950.
        if (ano < kAnoMinimo || ano > kAnoMaximo || ano <= m_intAno_Menor_Valido ||
            ano == m_intAno_Mayor_Valido)
            return;
        m_intAno_Mayor_Valido = ano;
        Reanalizar([&](const std::string& texto) { strValor(texto); });
    });
}

void clsValFecha::intAno_Menor_Valido(int16_t ano) {
    Proteger("Let_intAno_Menor_Valido", [&] {
        // The mirror case: to move the range down from 2000-2050 to 1900-1950, set the lowest year
        // first, as a highest year of 1950 would be ignored while the lowest is 2000.
        if (ano < kAnoMinimo || ano > kAnoMaximo || ano >= m_intAno_Mayor_Valido ||
            ano == m_intAno_Menor_Valido)
            return;
        m_intAno_Menor_Valido = ano;
        Reanalizar([&](const std::string& texto) { strValor(texto); });
    });
}

void clsValFecha::strValor(const std::string& texto) {
    Proteger("Let_strValor", [&] { Asignar(texto); });
}

// ---- analysis

void clsValFecha::Iniciar_Propiedades() {
    Proteger("Iniciar_Propiedades", [&] {
        // The digits must be empty before a new analysis: LeerCampo appends, so a day left at "31"
        // would count as full and read nothing.
        m_Dia = Campo();
        m_Mes = Campo();
        m_Ano = Campo();
        // A flag left from the previous date would let the month reader accept a separator that
        // this date never had after its first field.
        m_booHay_Separador = false;
        m_strSeparador = '0';
        m_intAno_con_Siglo = 0;
        m_strAno_con_Siglo.clear();
        m_booFalloFormato = false;
    });
}

bool clsValFecha::Analizar() {
    return Proteger(
        "[ValFecha]Analizar",
        [&] {
            if (!booValor_Iniciado()) return false;
            const std::string s = estado().strValor();
            std::size_t p = std::string::npos;
            // Trace of "31/12/1999": the day reader returns 3, the month reader 6 and the year
            // reader 10, the length of the text. After npos the later readers are skipped, so the
            // code of the first failing one stays.
            if (m_Formato == tipffDDMMAAAA) {
                p = Analizar_Dia(s, 0, true);
                if (p != std::string::npos) p = Analizar_Mes(s, p);
                if (p != std::string::npos) p = Analizar_Ano(s, p, false);
            } else if (m_Formato == tipffaaaammdd) {
                p = Analizar_Ano(s, 0, true);
                if (p != std::string::npos) p = Analizar_Mes(s, p);
                if (p != std::string::npos) p = Analizar_Dia(s, p, false);
            }
            // An unrecognised Formato also ends here, as no reader ran and p kept its first value;
            // no error code is set for it.
            if (p == std::string::npos) return false;
            // Only a surplus digit gets here, as in "311219991", where the full year stops at
            // position 8 of 9. Another character after the last field has already failed in that
            // field's reader: "31/12/1999x" gives code 3.
            if (p < s.size()) {
                estado().intError(4);
                return false;
            }
            estado().booFormato_Correcto(true);
            // Needs m_Ano filled; Validar and the year getters use the completed year, not the
            // typed one.
            Asignar_Siglo_Ano();
            return true;
        },
        false);
}

// The day may be followed by a separator only where it is the first field; as the last field it
// must end the text.
std::size_t clsValFecha::Analizar_Dia(const std::string& s, std::size_t pos,
                                      bool separadorPermitido) {
    return Proteger(
        "[ValFecha]Analizar_Dia",
        [&] {
            return LeerCampo(s, m_Dia, pos, 2,
                             separadorPermitido ? Separador::Permitido : Separador::NoPermitido, 1);
        },
        std::string::npos);
}

// The month is second in both layouts, so it can only repeat the separator already found:
// "31/12-1999" and "3112/1999" both fail with code 2, while "31/121999" is accepted.
std::size_t clsValFecha::Analizar_Mes(const std::string& s, std::size_t pos) {
    return Proteger(
        "[ValFecha]Analizar_Mes",
        [&] { return LeerCampo(s, m_Mes, pos, 2, Separador::ElEncontrado, 2); }, std::string::npos);
}

// As the first field the year takes up to four digits, so a short year needs a separator after it:
// "990101" is cut into 9901 and 01, and the day reader fails with code 1 for lack of digits.
std::size_t clsValFecha::Analizar_Ano(const std::string& s, std::size_t pos,
                                      bool separadorPermitido) {
    return Proteger(
        "[ValFecha]Analizar_Ano",
        [&] {
            return LeerCampo(s, m_Ano, pos, 4,
                             separadorPermitido ? Separador::Permitido : Separador::NoPermitido, 3);
        },
        std::string::npos);
}

// Appends digits to the field until it is full, takes at most one accepted separator after them
// and returns the next position. On failure the digits read stay in the field, but numDigitos and
// valor are not set. Cutting is greedy: "1121999" gives day 11, month 21 and year 999, which
// Validar then refuses for its month.
std::size_t clsValFecha::LeerCampo(const std::string& s, Campo& campo, std::size_t pos,
                                   std::size_t maxDigitos, Separador separador, int16_t codigo) {
    m_booFalloFormato = false;
    std::size_t p = pos;
    while (p < s.size()) {
        char c = s[p];
        if (booEsDigito(c)) {
            // A full field leaves the digit to the next one (31121999).
            if (campo.digitos.size() == maxDigitos) break;
            campo.digitos += c;
            ++p;
            continue;
        }
        bool aceptado = false;
        if (separador == Separador::Permitido) {
            aceptado = m_strSeparadores_Validos.empty() ||
                       m_strSeparadores_Validos.find(c) != std::string::npos;
            if (aceptado) {
                // Recorded for the month reader, which accepts only this character, and for
                // Separador_De, which uses it as the default when joining.
                m_booHay_Separador = true;
                m_strSeparador = c;
            }
        } else if (separador == Separador::ElEncontrado) {
            // The second separator, when there is one, repeats the first.
            aceptado = m_booHay_Separador && c == m_strSeparador;
        }
        if (aceptado)
            ++p;
        else
            m_booFalloFormato = true;
        break;
    }
    // Catches a text that ends too early and a separator with no digits before it: in "/12/1999"
    // the first "/" is accepted, yet the day is empty and code 1 results.
    if (campo.digitos.empty()) m_booFalloFormato = true;
    if (m_booFalloFormato) {
        estado().intError(codigo);
        return std::string::npos;
    }
    campo.numDigitos = static_cast<int16_t>(campo.digitos.size());
    // The readers ask for at most four digits, so the value is at most 9999 and fits both stoi and
    // int16_t.
    campo.valor = static_cast<int16_t>(std::stoi(campo.digitos));
    return p;
}

void clsValFecha::Asignar_Siglo_Ano() {
    Proteger("Asignar_Siglo_Ano", [&] {
        // The number of typed digits picks the case, and the numeric and text forms must agree:
        // "85" gives 1985 and "19" + "85", "005" gives 2005 and "2" + "005". Four digits get
        // nothing added, so "0000" stays 0 and falls below the lowest accepted year in Validar.
        const int y = m_Ano.valor;
        const std::string& t = m_Ano.digitos;
        // Years of one to three digits get a century.
        int siglo = 0;
        std::string prefijo;
        if (m_Ano.numDigitos == 1) {
            siglo = 2000, prefijo = "200";
        } else if (m_Ano.numDigitos == 2) {
            if (y <= 3)
                siglo = 2000, prefijo = "20";
            else
                siglo = 1900, prefijo = "19";
        } else if (m_Ano.numDigitos == 3) {
            if (y < 500)
                siglo = 2000, prefijo = "2";
            else
                siglo = 1000, prefijo = "1";
        }
        m_intAno_con_Siglo = static_cast<int16_t>(siglo + y);
        m_strAno_con_Siglo = prefijo + t;
    });
}

bool clsValFecha::Validar() {
    return Callar(
        [&] {
            if (!booValor_Iniciado() || !booFmt_Correcto()) return false;
            const int dia = m_Dia.valor, mes = m_Mes.valor, ano = m_intAno_con_Siglo;
            auto falla = [&](int16_t codigo) {
                estado().intError(codigo);
                return false;
            };
            // The first test that fails sets the code and ends the check, so 32/13 reports 10, not
            // 11. The year tests use the completed year: "03" is judged as 2003.
            if (dia > 31) return falla(10);
            if (mes > 12) return falla(11);
            if (ano > m_intAno_Mayor_Valido) return falla(12);
            if (ano < m_intAno_Menor_Valido) return falla(13);
            // A month of 0 is not correct, but has no code of its own.
            if (mes == 0) return false;
            // The month is 1 to 12 here, so the index stays within the twelve letters; the tests
            // above must come first. 31 April reads index 3, "N", and gives 14, and so does 31
            // February, which leaves only days 29 and 30 for the next two tests.
            if (dia == 31 && kMesesDe31[mes - 1] != 'S') return falla(14);
            if (mes == 2 && dia == 30) return falla(15);
            if (mes == 2 && dia == 29 && !booBisiesto(ano)) return falla(16);
            estado().booValor_Correcto(true);
            return true;
        },
        false);
}

bool clsValFecha::booBisiesto(int anoConSiglo) noexcept {
    if (anoConSiglo == 0) return false;
    // Gregorian rule: a century year is a leap year only when its century number divides by 4. For
    // 1900, 19 % 4 is 3, so it is not; for 2000, 20 % 4 is 0, so it is.
    if (anoConSiglo % 100 != 0) return anoConSiglo % 4 == 0;
    return (anoConSiglo / 100) % 4 == 0;
}

}  // namespace orv
