#pragma once
// The tags of the filing envelope and how a text is written inside it
// (docs/filing-file.md).
#include <string>
#include <string_view>

namespace orv::zelbin {

// Every line of the envelope ends so.
inline constexpr std::string_view kFinLinea = "\r\n";
// The name of the envelope inside the compressed filing file.
inline constexpr std::string_view kEntradaArchivo = "ENVIO.XML";

// "<NAME>", "<NAME ATTR='value'>", "</NAME>", "<NAME />".
std::string strEtiquetaInicio(std::string_view p_strNombre);
std::string strEtiquetaInicio(std::string_view p_strNombre, std::string_view p_strAtributo,
                              std::string_view p_strValor);
std::string strEtiquetaFin(std::string_view p_strNombre);

// The text with "&", "<", ">", "'" and '"' written as the character
// entities "&amp;", "&lt;", "&gt;", "&apos;" and "&quot;", so that no value
// or record line can end an element or open another one.
std::string strEscapar(std::string_view p_strTexto);

}  // namespace orv::zelbin
