#pragma once
// Texts to values: general number texts, the field texts of data-file lines
// by the memory types of the data dictionary, and a path shortened for
// printing.
//
// Data-file fields by memory type (the value bridge uses them):
//   "CUR" curBasMem_Currency   "BOO" booBasMem_Boolean
//   "LNG" lngBasMem_Long       "STR" strBasMem_String
#include <cstdint>
#include <string>
#include <string_view>

#include "objects/conversion/FuncConversionYColecciones.h"
#include "platform/currency.h"

namespace orv {

// A text with decimal comma (blanks around, optional sign, "." thousands
// ignored, at most four decimals read) rounded half away from zero to `n`
// decimals; blank gives 0. An `n` outside the 16-bit range shows a box
// "PAN->MEM (currency)" and gives the value unrounded. An amount too large
// for a Currency shows its box, gives 0 and sets *p_booCorrecto false, so
// that the caller can refuse the line instead of loading a wrong amount.
Currency curPanMem_Currency(const std::string& texto, int32_t n, bool* p_booCorrecto = nullptr);

// True exactly when the trimmed, upper-cased text is "S" or "X".
bool booBasMem_Boolean(const std::string& texto);
// lngPanMem_Long of the text (the leading number, rounded halves to even;
// the shared conversion module holds lngPanMem_Long).
int32_t lngBasMem_Long(const std::string& texto);
// The trimmed text.
std::string strBasMem_String(const std::string& texto);
// The same as a view into `texto` (text::trimView).
std::string_view vistaBasMem_String(std::string_view texto);
// A data-file text with decimal point, read with two decimals; blank gives
// 0. Amounts of the data file are whole cents: the caller divides by 100.
// *p_booCorrecto as for curPanMem_Currency.
Currency curBasMem_Currency(const std::string& texto, bool* p_booCorrecto = nullptr);
// An amount field of the data file (whole cents) in units, as
// curBasMem_Currency(texto) / 100 gives it, read straight from the bytes for
// the usual field: blanks around an optional sign and at most 14 digits.
// False, with `importe` untouched, for any other text, which the caller
// reads through curBasMem_Currency.
bool booBasMem_Centimos(std::string_view texto, Currency& importe);

// The path shortened to `n` characters for printing, cut at "/": the path
// itself when shorter than n; else the head (the text before the first "/",
// empty for an absolute path), "/..." and the end of the path, n characters
// in all, when the whole name fits behind them; else the name alone when it
// fits in n; else the end of the name behind "..." (only the last n
// characters of the name when n is 3 or less), so the result is never
// unreadable filler. Throws RuntimeError for an empty path or an n outside
// 0 to 32767; the caller reports it.
std::string strAbreviarRuta(const std::string& ruta, int32_t n);

}  // namespace orv
