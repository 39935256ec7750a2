#pragma once
// FuncConversionYColecciones: conversions of amounts and dates between their
// text forms, shared by the form-object manager, the program and the
// electronic-filing generator (each links its own copy).
//
// Forms of an amount: MEM, the Currency value in memory; PAN, the print text
// ("." between thousands, "," before the decimals: 1.234,57); BAS and FIC,
// the plain text with "." before the decimals (1234.57). Amounts are rounded
// half away from zero, decided by the first dropped digit.
//
// Dates are texts: DDMMYYYY, DDMMYY, or day, month and year separated by
// "-", "/" or "."; they are written "DD-MM-YYYY" for print and YYYYMMDD for
// files. Two-digit years: 0 to 50 are 2000 to 2050, 51 to 99 are 1951 to 1999.
//
// No function throws. The number functions show a failure in a box titled
// with their caption (given at each one) and give the value of the failed
// step as it was before it; the date functions show nothing and give ""
// or zero parts.
#include <cstdint>
#include <string>

#include "platform/currency.h"

namespace orv {

// --- keys ---

// The key of a number in keyed collections (description codes, output
// positions, box numbers): "K_" followed by its decimal digits.
std::string strClave(int32_t numero);

// --- numbers ---

// The decimal separator: "," (set on first use; nothing else changes it).
std::string strSeparadorDecimal();
// The thousands separator: "." ("," were the decimal separator ".").
std::string strSeparadorMiles();

// Splits a number text into its sign ("" or "-"), integer digits and
// fraction digits (each "0" when empty). Only digits are kept; the first
// character equal to p_strSeparador starts the fraction; a leading "+" or
// "-" is the sign; everything else is skipped. With p_intMaxDecimales above
// 0 the fraction is cut to that many digits. Caption "Separar Numero en
// Partes".
void SepararNumeroEnPartes(const std::string& p_strNumero, const std::string& p_strSeparador,
                           std::string& p_strSigno, std::string& p_strEntero,
                           std::string& p_strDecimal, int16_t p_intMaxDecimales);

// The amount of the three parts: integer digits plus fraction digits (up to
// four exact), negated when the sign is "-". An integer part too large for a
// Currency (more than 922337203685477) shows "Importe demasiado grande" and
// the conversion fails: the result is 0 and *p_booCorrecto false, never a
// part of the amount. Any other failure shows its box (caption "Formar
// Currency"), goes on with the next step and also sets *p_booCorrecto false.
Currency curFormarCurrency(const std::string& p_strSigno, const std::string& p_strEntero,
                           const std::string& p_strDecimal, bool* p_booCorrecto = nullptr);

// The amount rounded half away from zero to 0..4 decimals (clamped), decided
// by the first dropped digit. Caption "Redondear" (the amount unrounded).
Currency curRedondear(Currency p_curImporte, int16_t p_intDecimales);

// Thousands separators between groups of three characters counted from the
// right; a leading "+" is dropped and a leading "-" goes to the END
// ("-1234567" gives "1.234.567-"). Caption "Poner Separadores Miles".
std::string strPonerSeparadoresMiles(const std::string& p_strTexto);

// PAN: rounded to 0..4 decimals (clamped), "-" in front when negative,
// grouped when asked, "," and exactly that many decimals when above 0. An
// amount of exactly 0 gives "" unless p_booCeroComoTexto (an amount that
// only rounds to 0 still gives its text). Caption "MEM->PAN (currency)".
std::string strMemPan_Currency(Currency p_curImporte, bool p_booSeparadorMiles,
                               int16_t p_intDecimales, bool p_booCeroComoTexto);
// BAS: the PAN text without grouping and with "." as decimal point; 0 gives
// "". Caption "MEM->BAS (currency)"; decimals beyond 16 bits fail ("").
std::string strMemBas_Currency(Currency p_curImporte, int32_t p_lngDecimales);
// FIC: the same as BAS. Caption "MEM->FIC (currency)".
std::string strMemFic_Currency(Currency p_curImporte, int32_t p_lngDecimales);

// The text without its first "."; "" when it has none.
std::string strQuitarPuntoDecimal(const std::string& p_strTexto);

// The number a text begins with ("." as decimal point, blanks, tabs and line
// ends skipped, 0 when it begins with none), rounded to a whole number with
// halves to even. Outside 32 bits: box "PAN->MEM (long)" and 0.
int32_t lngPanMem_Long(const std::string& p_strTexto);

// --- dates ---

// Characters 5-8, 3-4 and 1-2 of an 8-character text (trimmed); "" for any
// other length. The characters are not checked.
std::string strFechaAAAAMMDD(const std::string& p_strFecha);
// Day, month and year of a date text (see above; a separator after the
// second is skipped, its digits go on into the year), with the two-digit
// year window. Empty parts are 0; on failure all three are 0.
void DescomponerFecha(const std::string& p_strFecha, int32_t& p_lngDia, int32_t& p_lngMes,
                      int32_t& p_lngAnno);
// "DD-MM-YYYY" when the text names a calendar date (day 1-31, month 1-12,
// year 1-9999); "" otherwise.
std::string strNormalizarFecha(const std::string& p_strFecha);
// "DD-MM-YYYY" of a text of day, month and year separated by "/", "-" or
// "." when it names a calendar date; "" otherwise.
std::string strFormatoFecha(const std::string& p_strFecha);

}  // namespace orv
