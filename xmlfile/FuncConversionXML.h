#pragma once
// The generator's own conversions, beside those of the shared conversion
// module: the mark "S" of the format file as a Boolean, and the text forms
// of the value formatter, which gives the format's fields 5, 6, 9 and 10
// (form object, property, output format, output length) their meaning.
//
// Each routine that can fail shows its box (information icon, the
// failure's description, the caption given at it) and goes on.
#include <cstdint>
#include <string>

#include "platform/collection.h"
#include "xmlfile/clsCampo_XML.h"

namespace orv {

// The text form of True exactly when the text, trimmed and upper-cased, is
// "S"; else the text form of False. Variant(text).toBool() reads it back.
// Caption "PAN->MEM (boolean)" (the result is then True).
std::string strPanMem_Boolean(const std::string& p_strTexto);

// The trimmed text; with a length above 0: for the type word "FECHA" the
// text as a date "DD-MM-YYYY", for "HORA" as a time "HH:MM:SS" ("" when it
// is none), for any other word its first `p_lngLongitud` characters trimmed
// again. Caption "MEM->PAN (string)".
std::string strMemPan_String(const std::string& p_strTexto, int32_t p_lngLongitud,
                             const std::string& p_strTipo);

// The number in decimal ("-" in front when negative); "" for 0 unless
// `p_booCeroComoTexto`. With `p_booRellenarCeros` and a length above 0, the
// digits of its absolute value, padded with "0" in front or cut to their
// first `p_lngLongitud` digits. With `p_booSeparadorMiles`, "." between
// thousands. Caption "LNG->PAN (long)".
std::string strLngPan_Long(int32_t p_lngValor, int32_t p_lngLongitud, bool p_booCeroComoTexto,
                           bool p_booSeparadorMiles, bool p_booRellenarCeros);

// Hours, minutes and seconds of a time text: digits go to the current part,
// each of the first two ":" moves on to the next, anything else is skipped;
// an empty part is 0. Reports nothing.
void DescomponerHora(const std::string& p_strHora, int32_t& p_lngHoras, int32_t& p_lngMinutos,
                     int32_t& p_lngSegundos);

// "HH:MM:SS" of a time text when its parts are 0-23, 0-59 and 0-59 ("7:5"
// gives "07:05:00"); "" otherwise. Reports nothing.
std::string strNormalizarHora(const std::string& p_strHora);

// The value formatter: the property `strPropiedad` of the value record
// `strObjeto` in `p_colValores` (value records keyed by form object),
// trimmed, formatted by `strFTO_XML`: "STR" cut to `lngLongitud`, "COD" the
// digits zero-filled or cut to `lngLongitud`, "NUM" the whole number, "CUR"
// the amount given in cents as euros with "." between thousands and two
// decimals; "" for an empty value and, with NUM and CUR, for zero; any
// other code the trimmed value. Caption "Formatear valor XML". The envelope
// does not use it: its values come ready-made from the callers.
std::string strFormatearValorXML(const CollectionPtr& p_colValores, const clsCampo_XML& p_Campo);

}  // namespace orv
