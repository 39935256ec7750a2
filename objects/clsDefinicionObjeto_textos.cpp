/*
 * Turns the values of a record into texts in three forms, Pan, Fic and Partidas, and gathers them
 * into output tables. Texts of defined properties go through ValorFormaEn, which fetches the
 * value, shows a failure in a box and leaves "" in its place; the conversion is mostly one switch
 * on the data type. The builders walk tabla() in definition order: the collections get each text
 * under a position key, while booTextosFIC fills a vector. A failed text becomes "" and does not
 * by itself make a builder return False; a table that cannot be made or a key already taken does.
 */
#include <algorithm>
#include <cmath>

#include "objects/campos.h"
#include "objects/clsDefinicionObjeto.h"
#include "objects/conversion/FuncConversionYColecciones.h"
#include "objects/tipos.h"
#include "platform/error.h"
#include "platform/failure.h"
#include "platform/text.h"
#include "platform/ui.h"

namespace orv {

using namespace orv::literals;
using namespace orv::kavrel;

namespace {

// A value compared with 0 as the data types need it: numbers and Booleans
// by value, Empty and a blank text as 0, any other text only when it reads
// as a number (else it cannot be compared and throws).
bool esCero(const Variant& v) {
    // Decides whether the Partidas form of a code or integer, and the Pan form of an integer, is
    // left empty. A throw from here ends in the box of ValorFormaEn.
    switch (v.type()) {
        case VarType::Empty:
            return true;
        case VarType::String: {
            double d;
            if (text::trim(v.toString()).empty()) return true;
            if (!regional::parse(v.toString(), d)) throwError(err::kTypeMismatch);
            return d == 0;
        }
        default:
            return v.toDouble() == 0;
    }
}

// The value as a text, trimmed, into `destino` (its room kept).
void textoEn(const Variant& v, std::string& destino) {
    if (const std::string* s = v.stringIf())
        destino.assign(text::trimView(*s));
    else if (v.type() == VarType::Long)
        destino = std::to_string(v.toInt32());
    else
        destino.assign(text::trimView(v.toString()));
}

std::string texto(const Variant& v) {
    std::string s;
    textoEn(v, s);
    return s;
}

bool logico(const Variant& v) {
    // No conversion is tried: a number 1 or a text "S" in a Boolean property throws rather than
    // count as True.
    if (v.type() != VarType::Boolean) throwError(err::kTypeMismatch);
    return v.toBool();
}

// A code with at least `digitos` digits, leading zeros added; "-" stays in
// front. A text that is not a whole number is given back unchanged.
std::string codigoConCeros(const Variant& v, int32_t digitos) {
    if (digitos <= 0) return v.toString();
    std::string signo, cifras;
    if (v.type() == VarType::String) {
        std::string s = text::trim(v.toString());
        std::size_t i = (!s.empty() && (s[0] == '-' || s[0] == '+')) ? 1 : 0;
        // i equals the size for a blank text and for a lone sign; both go back unchanged, spaces
        // included. Past this test there is at least one digit, which the trimming of zeros below
        // relies on.
        if (i == s.size() || s.find_first_not_of("0123456789", i) != std::string::npos)
            return v.toString();
        if (s[0] == '-') signo = "-";
        // A leading "+" is dropped: "+12" with 5 digits gives "00012".
        cifras = s.substr(i);
    } else if (v.type() == VarType::Boolean) {
        return v.toString();
    } else {
        int64_t n = v.toCurrency().roundedAway(0).truncated();
        if (n < 0) signo = "-";
        cifras = std::to_string(n < 0 ? -n : n);
    }
    // Old leading zeros go first: "0012" becomes "12". For "000" the search finds nothing, and the
    // bound of size - 1 keeps one "0".
    cifras.erase(0, std::min(cifras.find_first_not_of('0'), cifras.size() - 1));
    // The sign is not counted: -7 with 3 digits gives "-007". A longer code is not cut.
    if (cifras.size() < std::size_t(digitos))
        cifras.insert(0, std::size_t(digitos) - cifras.size(), '0');
    return signo + cifras;
}

std::string ceroComoTexto(std::string s) {
    return s.empty() ? "0" : s;
}

}  // namespace

void clsDefinicionObjeto::ValorFormaEn(Forma p_forma, const PropiedadDefinida& p,
                                       const CollectionPtr& p_Objeto, bool p_booTexto,
                                       std::string& x_strValor) {
    const char* caption = p_forma == Forma::Pan   ? "Valor PAN"
                          : p_forma == Forma::Fic ? "Valor FIC"
                                                  : "Valor Tabla Partidas";
    const bool hecho = guard(caption, [&] {
        const Variant& v = valorDelRegistro(p_Objeto, strNombre, p.claveNombre);
        // A text is written in place, so that the room of x_strValor is kept.
        if (p.dato == TipoDato::Texto ||
            (p_forma != Forma::Partidas &&
             (p.dato == TipoDato::Epigrafe || p.dato == TipoDato::Marca)))
            return textoEn(v, x_strValor);
        x_strValor = strValorForma(p_forma, p, v, p_booTexto, caption);
    });
    // The string may still hold the text of an earlier record, as when booTextosFIC is called
    // again with the same vector, so a failure must not leave it there.
    if (!hecho) x_strValor.clear();
}

std::string clsDefinicionObjeto::strValorForma(Forma p_forma, const PropiedadDefinida& p,
                                               const CollectionPtr& p_Objeto, bool p_booTexto) {
    std::string valor;
    ValorFormaEn(p_forma, p, p_Objeto, p_booTexto, valor);
    return valor;
}

std::string clsDefinicionObjeto::strValorForma(Forma p_forma, const PropiedadDefinida& p,
                                               const Variant& v, bool p_booTexto,
                                               const char* caption) {
    const bool pan = p_forma == Forma::Pan, fic = p_forma == Forma::Fic;

    switch (p.dato) {
        case TipoDato::Importe:
        case TipoDato::EnteroEdit: {
            // Importe has two decimals whatever DECIMALES says; EnteroEdit has none.
            int16_t dec = p.dato == TipoDato::Importe ? 2 : 0;
            if (pan) return strMemPan_Currency(v.toCurrency(), true, dec, false);
            std::string s = strMemFic_Currency(v.toCurrency(), dec);
            if (fic) return ceroComoTexto(std::move(s));
            return dec ? strQuitarPuntoDecimal(s) : s;
        }
        case TipoDato::Fecha: {
            if (pan) return strNormalizarFecha(v.toString());
            if (fic) {
                std::string n = strNormalizarFecha(v.toString());  // DD-MM-YYYY
                // Cuts DD-MM-YYYY at offsets 6, 3 and 0 to give YYYYMMDD. The empty test comes
                // first because substr(6, 4) throws on an empty string.
                return n.empty() ? n : n.substr(6, 4) + n.substr(3, 2) + n.substr(0, 2);
            }
            return p_booTexto ? strFechaAAAAMMDD(v.toString()) : std::string();
        }
        case TipoDato::Real:
        case TipoDato::Porcentaje: {
            int16_t dec = static_cast<int16_t>(p.decimales.valor("Decimales"));
            if (pan) return strMemPan_Currency(v.toCurrency(), false, dec, false);
            if (fic) return ceroComoTexto(strMemFic_Currency(v.toCurrency(), dec));
            // The value is moved to whole units of its last decimal: 12.5 with 2 decimals is 12.5
            // * 100 = 1250, written with no decimals.
            Currency enUnidades = Currency::fromDouble(v.toDouble() * std::pow(10.0, dec));
            return strMemFic_Currency(enUnidades, 0);
        }
        case TipoDato::Texto:
            return texto(v);
        case TipoDato::Epigrafe:
        case TipoDato::Marca:
            if (p_forma != Forma::Partidas) return texto(v);
            // Neither type has a Partidas form, so both end in the unknown-type box below.
            break;
        case TipoDato::Logico:
            // False gives "" in all three forms, so in the Partidas table it makes no entry.
            return logico(v) ? (p_forma == Forma::Partidas ? "1" : "X") : "";
        case TipoDato::Codigo:
            // A numeric code 0 with a length of 3 comes out differently in each form: "000" in
            // Pan, "0" in Fic and "" in Partidas.
            if (pan) return codigoConCeros(v, p.numero.valor("Longitud del campo"));
            if (fic) return ceroComoTexto(texto(v));
            return esCero(v) ? std::string() : texto(v);
        case TipoDato::Entero:
            if (fic) return ceroComoTexto(texto(v));
            return esCero(v) ? std::string() : texto(v);
        case TipoDato::Otro:
            break;
    }
    // The box is shown without a throw, so the caller's guard counts the property as done, with an
    // empty text.
    ui::show("La propiedad '" + p.nombre + "' del objeto '" + strNombre +
                 "' tiene un tipo desconocido '" + p.tipoDato + "'",
             caption, ui::Icon::Information);
    return {};
}

std::string clsDefinicionObjeto::strValorForma(Forma p_forma, const std::string& p_strPropiedad,
                                               const CollectionPtr& p_Objeto, bool p_booTexto) {
    const char* caption = p_forma == Forma::Pan   ? "Valor PAN"
                          : p_forma == Forma::Fic ? "Valor FIC"
                                                  : "Valor Tabla Partidas";
    const PropiedadDefinida* p = propiedad(p_strPropiedad);
    if (p) return strValorForma(p_forma, *p, p_Objeto, p_booTexto);
    // Not defined: the record's entry is asked for first, as for a value
    // the record lacks, then the data type.
    return guard(caption, [&]() -> std::string {
        valorDelRegistro(p_Objeto, strNombre, p_strPropiedad);
        // strTipoDato looks up the undefined property in turn, so its own box "Tipo Dato" appears
        // before this one and the type in this message is empty.
        ui::show("La propiedad '" + p_strPropiedad + "' del objeto '" + strNombre +
                     "' tiene un tipo desconocido '" + strTipoDato(p_strPropiedad) + "'",
                 caption, ui::Icon::Information);
        return {};
    });
}

std::string clsDefinicionObjeto::strValorPAN(const std::string& p_strPropiedad,
                                             const CollectionPtr& p_Objeto) {
    return strValorForma(Forma::Pan, p_strPropiedad, p_Objeto, false);
}

std::string clsDefinicionObjeto::strValorFIC(const std::string& p_strPropiedad,
                                             const CollectionPtr& p_Objeto) {
    return strValorForma(Forma::Fic, p_strPropiedad, p_Objeto, false);
}

std::string clsDefinicionObjeto::strValorTablaPartidas(const std::string& p_strPropiedad,
                                                       const CollectionPtr& p_Objeto,
                                                       bool p_booTexto) {
    return strValorForma(Forma::Partidas, p_strPropiedad, p_Objeto, p_booTexto);
}

template <class F>
bool clsDefinicionObjeto::booPorPropiedad(const std::string& p_strTitulo,
                                          const CollectionPtr& p_Tabla, F&& p_paso) {
    const std::vector<PropiedadDefinida>* t = nullptr;
    // tabla() may have to build the table and can fail, so it is called under the guard; t is set
    // only when that went well.
    if (!guard(p_strTitulo, [&] {
            if (!p_Tabla) throwError(err::kObjectRequired);
            t = &tabla();
        }))
        return false;
    bool correcto = true;
    // Positions are counted in 16 bits.
    std::size_t n = std::min<std::size_t>(t->size(), INT16_MAX);
    // The guard runs whatever correcto already holds, so one failed property does not stop the
    // later ones. A step must not add to or replace Propiedades, since the next tabla() call would
    // then rebuild the vector being walked.
    for (std::size_t i = 0; i < n; ++i) correcto &= guard(p_strTitulo, [&] { p_paso((*t)[i]); });
    return correcto;
}

bool clsDefinicionObjeto::booObtenerMAC(Forma p_forma, const CollectionPtr& p_Objeto,
                                        const CollectionPtr& p_MAC,
                                        bool p_booUtilizarContadorAlternativo) {
    const std::string caption = p_forma == Forma::Pan ? "Obtener MAC" : "Obtener MAC FIC";
    quietly([&] {
        // Only saves reallocations, and entries already in the table stay. A failure is ignored
        // here because booPorPropiedad calls tabla() again and reports it.
        if (p_MAC) p_MAC->reserve(static_cast<std::size_t>(p_MAC->count()) + tabla().size());
    });
    return booPorPropiedad(caption, p_MAC, [&](const PropiedadDefinida& p) {
        const CampoNumero& n =
            p_booUtilizarContadorAlternativo ? p.contadorAlternativo : p.contador;
        int32_t posicion = n.valor("Contador");
        // Position 0 means no entry in this output. The key chosen next must belong to the same
        // counter as this position.
        if (posicion == 0) return;
        const Collection::Key& clave =
            p_booUtilizarContadorAlternativo ? p.claveContadorAlternativo : p.claveContador;
        // If two properties have position 5, the first stays, the second throws to its own guard,
        // and the walk goes on but ends in False. Entries left from an earlier call on the same
        // table collide in the same way.
        if (!p_MAC->tryAdd(Variant(strValorForma(p_forma, p, p_Objeto, false)), clave))
            throwError(err::kKeyInUse, "La posición de salida "_a + std::to_string(posicion) +
                                           " de la propiedad '" + p.nombre + "' del objeto '" +
                                           strNombre + "' ya está en la tabla ("_a + clave.text +
                                           ")");
    });
}

bool clsDefinicionObjeto::booObtenerMAC_IMP(const CollectionPtr& p_Objeto,
                                            const CollectionPtr& p_MAC_IMP,
                                            bool p_booUtilizarContadorAlternativo) {
    return booObtenerMAC(Forma::Pan, p_Objeto, p_MAC_IMP, p_booUtilizarContadorAlternativo);
}

bool clsDefinicionObjeto::booObtenerMAC_FIC(const CollectionPtr& p_Objeto,
                                            const CollectionPtr& p_MAC_FIC,
                                            bool p_booUtilizarContadorAlternativo) {
    return booObtenerMAC(Forma::Fic, p_Objeto, p_MAC_FIC, p_booUtilizarContadorAlternativo);
}

bool clsDefinicionObjeto::booTextosFIC(const CollectionPtr& p_Objeto,
                                       std::vector<std::string>& x_textos) {
    const std::vector<PropiedadDefinida>* t = nullptr;
    if (!guard("Obtener MAC FIC", [&] { t = &tabla(); })) return false;
    // Positions are counted in 16 bits, as booObtenerMAC counts them.
    const std::size_t n = std::min<std::size_t>(t->size(), INT16_MAX);
    std::size_t k = 0;
    // This count shows no boxes; the one for a bad position comes in the second walk. Both walks
    // must agree on which positions are 0, or the index k would not match the size set here.
    for (std::size_t i = 0; i < n; ++i) k += (*t)[i].contador.valorOCero() != 0;
    x_textos.resize(k);
    k = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const PropiedadDefinida& p = (*t)[i];
        // A position that is no number shows its box and counts as 0.
        if (p.contador.valor("Contador") == 0) continue;
        ValorFormaEn(Forma::Fic, p, p_Objeto, false, x_textos[k++]);
    }
    return true;
}

bool clsDefinicionObjeto::booObtenerTablaPartidas(const CollectionPtr& p_Objeto,
                                                  const CollectionPtr& p_TablaPartidas,
                                                  bool p_booTexto) {
    return booPorPropiedad(
        "Obtener Tabla de Partidas", p_TablaPartidas, [&](const PropiedadDefinida& p) {
            int32_t partida = p.partida.valor("Partida");
            // Negative numbers are left out as well, unlike in booObtenerMAC, which skips only 0.
            if (partida <= 0) return;
            // Tested before the conversion, so a string property costs no work and shows no
            // conversion box when texts are not wanted.
            if (!p_booTexto && p.tipoMemoria == kSTR) return;
            std::string valor = strValorForma(Forma::Partidas, p, p_Objeto, p_booTexto);
            // Empty can come from a zero code or integer, a False, a date without p_booTexto or a
            // failed conversion; none of these gets an entry.
            if (valor.empty()) return;
            auto entrada = newCollection();
            entrada->add(Variant(std::to_string(partida)), "PARTIDA");
            entrada->add(Variant(valor), "VALOR");
            // A second property with the same partida is refused and the first value stays; the
            // two are not added up.
            if (!p_TablaPartidas->tryAdd(Variant(entrada), p.clavePartida))
                throwError(err::kKeyInUse, "La partida " + std::to_string(partida) +
                                               " de la propiedad '" + p.nombre + "' del objeto '" +
                                               strNombre + "' ya está en la tabla"_a);
        });
}

}  // namespace orv
