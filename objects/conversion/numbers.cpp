/*
 * Turns amounts into texts and texts into amounts. On the way in, SepararNumeroEnPartes cuts a
 * text into sign, integer digits and decimals, the three texts that curFormarCurrency joins into a
 * Currency. On the way out, strMemPan_Currency rounds, groups thousands and writes the decimal
 * separator, while basText gives the plain form with a point, by a short way for ordinary amounts
 * and through strMemPan_Currency for the rest. They share the decimal separator, which is filled
 * on first request, so it must be read through strSeparadorDecimal and not from the variable.
 */
#include <algorithm>
#include <cstdlib>

#include "objects/conversion/FuncConversionYColecciones.h"
#include "platform/error.h"
#include "platform/failure.h"
#include "platform/text.h"
#include "platform/ui.h"
#include "platform/variant.h"

namespace orv {

namespace {

// This copy's decimal separator; blank until first asked for.
std::string s_strSeparadorDecimal;

// Keeps the count within the four decimals that the writers below take from an amount: -1 becomes
// 0 and 7 becomes 4.
int16_t clampDecimals(int16_t d) {
    return std::clamp<int16_t>(d, 0, 4);
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A text of digits (blanks around) as Currency; throws overflow or mismatch.
Currency curLeerEntero(const std::string& digits) {
    Currency c;
    if (!regional::parseCurrency(digits, c)) throwError(err::kTypeMismatch);
    return c;
}

}  // namespace

std::string strSeparadorDecimal() {
    quietly([] {
        if (text::trim(s_strSeparadorDecimal).empty()) s_strSeparadorDecimal = ",";
    });
    return s_strSeparadorDecimal;
}

// Derived from the decimal separator so that the two can't be the same character.
std::string strSeparadorMiles() {
    return strSeparadorDecimal() == "." ? "," : ".";
}

// With "," as separator, "-1.234,56" gives "-", "1234" and "56". The outputs are cleared before
// the input is read, so the number and the separator must not be the same strings as any output.
void SepararNumeroEnPartes(const std::string& p_strNumero, const std::string& p_strSeparador,
                           std::string& p_strSigno, std::string& p_strEntero,
                           std::string& p_strDecimal, int16_t p_intMaxDecimales) {
    p_strSigno.clear();
    p_strEntero.clear();
    p_strDecimal.clear();
    guard("Separar Numero en Partes", [&] {
        std::string s = text::trim(p_strNumero);
        if (!s.empty() && (s[0] == '-' || s[0] == '+')) {
            p_strSigno = s.substr(0, 1);
            s[0] = ' ';
        }
        bool fraction = false;
        for (char c : s) {
            if (isDigit(c)) {
                (fraction ? p_strDecimal : p_strEntero) += c;
            } else if (std::string(1, c) == p_strSeparador) {
                fraction = true;
            }
        }
        if (p_strSigno == "+") p_strSigno.clear();
        // Both parts end up as digits even for an empty text, so curFormarCurrency can read them
        // as they come.
        if (p_strEntero.empty()) p_strEntero = "0";
        if (p_strDecimal.empty()) p_strDecimal = "0";
        // Extra decimals are cut, not rounded: "259" with a maximum of 2 leaves "25". A maximum of
        // 0 or less sets no limit.
        if (p_intMaxDecimales > 0 && p_strDecimal.size() > std::size_t(p_intMaxDecimales))
            p_strDecimal.resize(std::size_t(p_intMaxDecimales));
    });
}

// Reads the integer part, then the decimals, then adds them and applies the sign, each step under
// its own guard so that a failure in one still lets the next run. The result may therefore hold
// only the parts that could be read; p_booCorrecto, which may be null, tells the caller.
Currency curFormarCurrency(const std::string& p_strSigno, const std::string& p_strEntero,
                           const std::string& p_strDecimal, bool* p_booCorrecto) {
    const std::string kCaption = "Formar Currency";
    bool correcto = true;
    // Takes the result of a guard, true for success. One failure marks the whole conversion, and
    // later successes don't clear it.
    auto fallo = [&](bool ok) {
        if (!ok) correcto = false;
    };
    std::string signo = text::trim(p_strSigno), entero = text::trim(p_strEntero),
                decimal = text::trim(p_strDecimal);

    Currency curEntero, curDecimal, resultado;
    bool demasiadoGrande = false;
    fallo(guard(kCaption, [&] {
        if (entero.empty()) return;
        try {
            curEntero = curLeerEntero(entero);
        } catch (const RuntimeError& e) {
            // Only the overflow is held back, to be handled after the guard; other errors go on to
            // the guard.
            if (e.number() != err::kOverflow) throw;
            demasiadoGrande = true;
        }
    }));
    if (demasiadoGrande) {
        // The amount cannot be held: the conversion fails as a whole rather
        // than giving a part of it. A caller that asks to be told reports it
        // itself (an amount of the data file becomes an error entry, never
        // a box); the others get the box.
        if (p_booCorrecto)
            *p_booCorrecto = false;
        else
            ui::show("Importe demasiado grande", "", ui::Icon::Information);
        return Currency();
    }
    fallo(guard(kCaption, [&] {
        if (decimal.empty()) return;
        Currency c = curLeerEntero(decimal);
        // One division by ten per character, so leading zeros count: "25" goes 25, 2.5, 0.25, and
        // "05" goes 5, 0.5, 0.05.
        for (std::size_t i = 0; i < decimal.size(); ++i)
            c = Currency::fromDouble(c.toDouble() / 10.0);
        curDecimal = c;
    }));
    fallo(guard(kCaption, [&] {
        resultado = curEntero + curDecimal;
        // The sign goes on the sum, so "-", "1", "25" gives -1.25. Any sign text other than "-"
        // counts as positive.
        if (signo == "-") resultado = -resultado;
    }));
    if (p_booCorrecto) *p_booCorrecto = correcto;
    return resultado;
}

// Halves go away from zero: with 2 decimals 1.005 gives 1.01 and -1.005 gives -1.01. If rounding
// fails, the amount is returned as it came.
Currency curRedondear(Currency p_curImporte, int16_t p_intDecimales) {
    return guard(
        "Redondear", [&] { return p_curImporte.roundedAway(clampDecimals(p_intDecimales)); },
        p_curImporte);
}

// Every character after the sign counts towards a group of three, so the text should hold integer
// digits alone. strMemPan_Currency passes digits without a sign and writes the sign itself.
std::string strPonerSeparadoresMiles(const std::string& p_strTexto) {
    return guard("Poner Separadores Miles", [&] {
        std::string s = text::trim(p_strTexto), signo;
        if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
            if (s[0] == '-') signo = "-";
            s = text::trim(s.substr(1));
        }
        const std::string miles = strSeparadorMiles();
        std::string resultado;
        int enGrupo = 0;
        for (auto it = s.rbegin(); it != s.rend(); ++it) {
            // The separator goes in only when another character follows a full group: "123" stays
            // as it is and "1234567" becomes "1.234.567".
            if (enGrupo == 3) {
                resultado.insert(0, miles);
                enGrupo = 0;
            }
            resultado.insert(resultado.begin(), *it);
            ++enGrupo;
        }
        if (!resultado.empty()) resultado += signo;
        return resultado;
    });
}

std::string strMemPan_Currency(Currency p_curImporte, bool p_booSeparadorMiles,
                               int16_t p_intDecimales, bool p_booCeroComoTexto) {
    return guard("MEM->PAN (currency)", [&]() -> std::string {
        int16_t decimales = clampDecimals(p_intDecimales);
        // Looks at the amount before rounding, so 0.004 with 2 decimals isn't blank but "0,00".
        if (p_curImporte.isZero() && !p_booCeroComoTexto) return {};
        Currency redondeado = curRedondear(p_curImporte, decimales);
        // The sign, the integer digits and the kept decimals of the four-
        // decimal text of the rounded amount, taken from its digits.
        const int64_t raw = redondeado.raw();
        // Negated as unsigned because the lowest int64_t has no positive counterpart in its own
        // type.
        const uint64_t magnitud =
            raw < 0 ? 0 - static_cast<uint64_t>(raw) : static_cast<uint64_t>(raw);
        std::string entero = std::to_string(magnitud / Currency::kScale);
        if (p_booSeparadorMiles) entero = strPonerSeparadoresMiles(entero);
        // The sign comes from the rounded amount, so -0.004 with 2 decimals shows no minus.
        std::string resultado = raw < 0 ? "-" : "";
        resultado += entero;
        if (decimales > 0) {
            // Adding the scale keeps the leading zeros: for 0.05 the remainder 500 becomes
            // "10500", and two characters from position 1 give "05".
            std::string fraccion = std::to_string(magnitud % Currency::kScale + Currency::kScale);
            resultado += strSeparadorDecimal();
            resultado.append(fraccion, 1, std::size_t(decimales));
        }
        return resultado;
    });
}

namespace {

// The plain text of an amount below 10^13 units with 0 to 4 decimals, as the
// general way below makes it (rounded half away from zero, "." before the
// decimals, 0 the empty text), without its steps.
std::string textoLlano(Currency importe, int16_t decimales) {
    // Tested before rounding, as strMemPan_Currency does; testing afterwards would make the two
    // ways differ for 0.004.
    if (importe.isZero()) return {};
    const int64_t raw = importe.roundedAway(decimales).raw();
    const uint64_t magnitud = raw < 0 ? 0 - static_cast<uint64_t>(raw) : static_cast<uint64_t>(raw);
    // Written from the end: up to four decimals, the point, the units.
    char texto[32];
    char* fin = texto + sizeof texto;
    char* p = fin;
    if (decimales > 0) {
        uint64_t fraccion = magnitud % Currency::kScale;
        // Drops the places that rounding has already turned to zero: 1.25 with 2 decimals has the
        // fraction 2500, which becomes 25.
        for (int i = 4; i > decimales; --i) fraccion /= 10;
        for (int i = 0; i < decimales; ++i, fraccion /= 10) *--p = char('0' + fraccion % 10);
        *--p = '.';
    }
    uint64_t unidades = magnitud / Currency::kScale;
    // Runs at least once so that an amount below one keeps its zero: 0.5 with 1 decimal gives
    // "0.5".
    do {
        *--p = char('0' + unidades % 10);
        unidades /= 10;
    } while (unidades != 0);
    if (raw < 0) *--p = '-';
    return std::string(p, fin);
}

std::string basText(const std::string& caption, Currency importe, int32_t decimales) {
    // The separator is set once and never changes.
    static const bool coma = strSeparadorDecimal() == ",";
    const int64_t raw = importe.raw();
    // The decimals must fit 16 bits before the cast; a count that doesn't goes to the guarded way,
    // which raises the overflow there. Amounts of 10^13 units or more, whose raw value reaches
    // 10^17, also go that way.
    if (coma && decimales >= INT16_MIN && decimales <= INT16_MAX &&
        raw > -100'000'000'000'000'000 && raw < 100'000'000'000'000'000)
        return textoLlano(importe, clampDecimals(int16_t(decimales)));
    return guard(caption, [&] {
        if (decimales < INT16_MIN || decimales > INT16_MAX) throwError(err::kOverflow);
        std::string s = strMemPan_Currency(importe, false, int16_t(decimales), false);
        std::string sep = strSeparadorDecimal();
        // The text was asked for without thousands separators, so the only one that can be
        // replaced is the decimal one.
        if (sep != "." && sep.size() == 1) std::replace(s.begin(), s.end(), sep[0], '.');
        return s;
    });
}
}  // namespace

// Differs from strMemFic_Currency only in the caption given to guard; a change to the text form
// belongs in basText and reaches both.
std::string strMemBas_Currency(Currency p_curImporte, int32_t p_lngDecimales) {
    return basText("MEM->BAS (currency)", p_curImporte, p_lngDecimales);
}

std::string strMemFic_Currency(Currency p_curImporte, int32_t p_lngDecimales) {
    return basText("MEM->FIC (currency)", p_curImporte, p_lngDecimales);
}

// "12.50" gives "1250". Only the first point is removed, and a text without one gives the empty
// text, not itself.
std::string strQuitarPuntoDecimal(const std::string& p_strTexto) {
    return guard("strQuitarPuntoDecimal", [&] {
        std::size_t punto = p_strTexto.find('.');
        if (punto == std::string::npos) return std::string();
        return p_strTexto.substr(0, punto) + p_strTexto.substr(punto + 1);
    });
}

}  // namespace orv
