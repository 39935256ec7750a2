/*
 * Builds the envelope's tags and escapes text as plain string operations without state. The tag
 * functions copy names and values as given; only strEscapar replaces characters, so callers apply
 * it to free text themselves.
 */
#include "xmlfile/envio.h"

namespace orv::zelbin {

std::string strEtiquetaInicio(std::string_view p_strNombre) {
    std::string s = "<";
    s += p_strNombre;
    s += '>';
    return s;
}

// The value must not contain a single quote, which would end the attribute.
std::string strEtiquetaInicio(std::string_view p_strNombre, std::string_view p_strAtributo,
                              std::string_view p_strValor) {
    std::string s = "<";
    s += p_strNombre;
    s += ' ';
    s += p_strAtributo;
    s += "='";
    s += p_strValor;
    s += "'>";
    return s;
}

std::string strEtiquetaFin(std::string_view p_strNombre) {
    std::string s = "</";
    s += p_strNombre;
    s += '>';
    return s;
}

std::string strEscapar(std::string_view p_strTexto) {
    std::string s;
    s.reserve(p_strTexto.size());
    // One pass over the source means that the "&" of an entity just written is not escaped again:
    // "a<b&c" gives "a&lt;b&amp;c".
    for (char c : p_strTexto) {
        switch (c) {
            case '&':
                s += "&amp;";
                break;
            case '<':
                s += "&lt;";
                break;
            case '>':
                s += "&gt;";
                break;
            case '\'':
                s += "&apos;";
                break;
            case '"':
                s += "&quot;";
                break;
            default:
                s += c;
        }
    }
    return s;
}

}  // namespace orv::zelbin
