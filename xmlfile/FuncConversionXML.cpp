/*
 * Turns stored values into the text forms of the filing format. strFormatearValorXML looks a
 * property up in its value record, trims it and, by format code, passes it to strMemPan_String,
 * strLngPan_Long or strMemPan_Currency. The time routines sit below strMemPan_String:
 * strNormalizarHora has DescomponerHora split the text, then checks the ranges. A result is
 * declared outside its guard block, so after a failure the routine still returns whatever the
 * variable held at that moment.
 */
#include "xmlfile/FuncConversionXML.h"

#include <algorithm>
#include <limits>

#include "objects/conversion/FuncConversionYColecciones.h"
#include "platform/failure.h"
#include "platform/text.h"
#include "platform/variant.h"

namespace orv {

using namespace orv::literals;

std::string strPanMem_Boolean(const std::string& p_strTexto) {
    bool valor = true;
    guard("PAN->MEM (boolean)"_a, [&] { valor = text::upper(text::trim(p_strTexto)) == "S"; });
    return Variant(valor).toString();
}

std::string strMemPan_String(const std::string& p_strTexto, int32_t p_lngLongitud,
                             const std::string& p_strTipo) {
    std::string texto;
    guard("MEM->PAN (string)"_a, [&] {
        texto = text::trim(p_strTexto);
        // Without a positive length the type word is not even looked at: a date or time comes back
        // merely trimmed.
        if (p_lngLongitud <= 0) return;
        const std::string tipo = text::upper(text::trim(p_strTipo));
        if (tipo == "FECHA") {
            texto = strNormalizarFecha(texto);
        } else if (tipo == "HORA") {
            texto = strNormalizarHora(texto);
        } else if (texto.size() > static_cast<size_t>(p_lngLongitud)) {
            // The cut can leave a blank at the end, hence the second trim: "AB CD" with length 3
            // gives "AB " and then "AB".
            texto = text::trim(text::left(texto, static_cast<size_t>(p_lngLongitud)));
        }
    });
    return texto;
}

std::string strLngPan_Long(int32_t p_lngValor, int32_t p_lngLongitud, bool p_booCeroComoTexto,
                           bool p_booSeparadorMiles, bool p_booRellenarCeros) {
    std::string texto;
    guard("LNG->PAN (long)"_a, [&] {
        const size_t longitud = p_lngLongitud > 0 ? static_cast<size_t>(p_lngLongitud) : 0;
        // This comes before the zero filling, so a suppressed zero is empty text and not a row of
        // zeros.
        if (p_lngValor == 0 && !p_booCeroComoTexto) return;
        texto = std::to_string(p_lngValor);
        if (p_booRellenarCeros && longitud > 0) {
            // Widened to 64 bits because the smallest int32_t, -2147483648, has no positive
            // counterpart in 32 bits.
            const int64_t valor = p_lngValor;
            texto = std::to_string(valor < 0 ? -valor : valor);
            // With length 5, 42 becomes "00042"; with length 3, 12345 becomes "123", since the cut
            // drops the last digits.
            if (texto.size() > longitud)
                texto.resize(longitud);
            else
                texto.insert(0, longitud - texto.size(), '0');
        }
        if (p_booSeparadorMiles) texto = strPonerSeparadoresMiles(texto);
    });
    return texto;
}

void DescomponerHora(const std::string& p_strHora, int32_t& p_lngHoras, int32_t& p_lngMinutos,
                     int32_t& p_lngSegundos) {
    int64_t partes[3] = {0, 0, 0};
    int actual = 0;
    constexpr int64_t kTope = std::numeric_limits<int32_t>::max();
    for (char c : p_strHora) {
        if (c >= '0' && c <= '9') {
            // A part too long for a number stays at the largest one: never a valid time.
            partes[actual] = std::min(kTope, partes[actual] * 10 + (c - '0'));
        } else if (c == ':' && actual < 2) {
            // A third colon is skipped and its digits still go to the seconds: "1:2:3:4" gives 1,
            // 2 and 34.
            ++actual;
        }
    }
    p_lngHoras = static_cast<int32_t>(partes[0]);
    p_lngMinutos = static_cast<int32_t>(partes[1]);
    p_lngSegundos = static_cast<int32_t>(partes[2]);
}

std::string strNormalizarHora(const std::string& p_strHora) {
    const std::string hora = text::trim(p_strHora);
    if (hora.empty()) return {};
    int32_t h = 0, m = 0, s = 0;
    DescomponerHora(hora, h, m, s);
    // Digits without a colon all count as hours, so "0715" is 715 hours and is refused.
    if (h < 0 || h > 23 || m < 0 || m > 59 || s < 0 || s > 59) return {};
    auto dos = [](int32_t n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    return dos(h) + ":" + dos(m) + ":" + dos(s);
}

std::string strFormatearValorXML(const CollectionPtr& p_colValores, const clsCampo_XML& p_Campo) {
    const std::string caption = "Formatear valor XML"_a;
    std::string valor;
    if (!guard(caption, [&] {
            if (!p_colValores) throwError(err::kObjectRequired);
            const auto registro = p_colValores->item(p_Campo.strObjeto).as<Collection>();
            if (!registro) throwError(err::kObjectRequired);
            valor = text::trim(registro->item(p_Campo.strPropiedad).toString());
        }))
        return valor;
    if (valor.empty()) return valor;

    const std::string& formato = p_Campo.strFTO_XML;
    // NUM and CUR write nothing for an amount of zero; a value that cannot
    // be read as an amount gives nothing either.
    if (formato == "NUM" || formato == "CUR") {
        // Starting as true is what makes an unreadable amount return empty text: the failed
        // conversion leaves it untouched.
        bool cero = true;
        guard(caption, [&] { cero = Variant(valor).toCurrency().isZero(); });
        if (cero) return {};
    }
    // If a conversion throws here, the assignment is not reached and the trimmed text is returned
    // after the box.
    guard(caption, [&] {
        if (formato == "STR") {
            valor = strMemPan_String(valor, p_Campo.lngLongitud, "");
        } else if (formato == "COD") {
            // Zero is kept for a code: "0" with length 3 gives "000".
            valor =
                strLngPan_Long(Variant(valor).toInt32(), p_Campo.lngLongitud, true, false, true);
        } else if (formato == "NUM") {
            // The length has no effect without zero filling, so a long number is not cut.
            valor =
                strLngPan_Long(Variant(valor).toInt32(), p_Campo.lngLongitud, true, false, false);
        } else if (formato == "CUR") {
            // "123456" cents become the amount 1234.56 before formatting.
            const Currency centimos = Variant(valor).toCurrency();
            valor = strMemPan_Currency(centimos / Currency::fromInt(100), true, 2, true);
        }
    });
    return valor;
}

}  // namespace orv
