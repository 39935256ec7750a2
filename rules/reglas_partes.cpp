// Rules of the parties themselves: currency and language of the presenter
// and the declarants, their identifiers and names, and the identifiers and
// names of declared and lease parties.
#include "common/clsValNIF.h"
#include "platform/error.h"
#include "platform/text.h"
#include "rules/Regla.h"
#include "rules/clsValidaciones347.h"

namespace orv {

namespace {

// The fewest words that a name needs by the kind of the identifier the
// validator holds, and the code below it: an entity (or no natural
// person's identifier at all) one word, a foreign natural person two, any
// other natural person three.
struct PalabrasNombre {
    int32_t minimo;
    const CodigoMensaje* codigo;
};
PalabrasNombre PalabrasPorTipo(Regla& regla, const clsValNIF& nif) {
    if (regla.Si([&] { return !nif.booPF(); })) return {1, &cod347::k011};
    if (regla.Si([&] {
            return nif.booPFExtranjeroConNie() || nif.booPFExtranjeroConNieNoResidente() ||
                   nif.booPFExtranjeroSinNie();
        }))
        return {2, &cod347::k013};
    return {3, &cod347::k012};
}

// The fixed identifier of a party without one of its own; only a party
// abroad may carry it.
const std::string kNifGenerico = "X0000000T";

}  // namespace

bool clsValidaciones347::booValidarMonedaIdioma(const std::string& p_strObjeto,
                                                const CollectionPtr& p_colDatos,
                                                const CollectionPtr& p_colErrores) {
    static const std::string kTitulo = "booValidarMonedaIdioma";
    static const Campo kMoneda("MONEDA"), kIdioma("IDIOMA");
    Regla regla(*this, kTitulo, p_colErrores);
    auto [principal, parte, adicional] = regla.ParteConAdicionalDe(p_colDatos, p_strObjeto);
    std::string moneda, idioma;
    adicional.Leer(kMoneda, moneda);
    adicional.Leer(kIdioma, idioma);

    if (!text::equalsNoCase(moneda, "E")) regla.Anotar(cod347::k848, parte);
    if (p_strObjeto == "DECLARANTE") {
        // A declarant is held to the presentation's currency and to the
        // language that the presenter stated, when it stated one.
        if (regla.Si([&] { return regla.Presentacion().strMonedaRun() != moneda; }))
            regla.Anotar(cod347::k004, parte);
        if (regla.Si([&] {
                const std::string* idiomaPresentador = regla.Presentacion().strIdiomaPresentador();
                if (!idiomaPresentador) throwError(err::kObjectRequired);
                return *idiomaPresentador != idioma && !idiomaPresentador->empty();
            }))
            regla.Anotar(cod347::k003, parte);
    }
    if (!text::equalsNoCase(idioma, "E") && !text::equalsNoCase(idioma, "C"))
        regla.Anotar(cod347::k843, parte);
    return regla.booResultado();
}

bool clsValidaciones347::booValidarNifNombre(const std::string& p_strObjeto,
                                             const CollectionPtr& p_colDatos,
                                             const CollectionPtr& p_colErrores) {
    static const std::string kTitulo = "booValidarNifNombre";
    static const Campo kNifPre("NIF_PRE"), kNifDecte("NIF_DECTE"), kNom("NOM");
    Regla regla(*this, kTitulo, p_colErrores);
    auto [principal, parte, adicional] = regla.ParteConAdicionalDe(p_colDatos, p_strObjeto);
    std::string nifAdicional, nombre;
    adicional.Leer(p_strObjeto == "PRESENTADOR" ? kNifPre : kNifDecte, nifAdicional);
    principal.Leer(kNom, nombre);

    clsValNIF nif;
    nif.strValor(parte.nif);
    if (!nif.booVal_Correcto()) regla.Anotar(cod347::k009, parte);
    if (parte.nif != nifAdicional)
        regla.Anotar(p_strObjeto == "PRESENTADOR" ? cod347::k007 : cod347::k006, parte);
    const PalabrasNombre palabras = PalabrasPorTipo(regla, nif);
    if (intObtenerNumeroPalabrasNombre(nombre) < palabras.minimo)
        regla.Anotar(*palabras.codigo, parte);
    return regla.booResultado();
}

bool clsValidaciones347::booValidarNifNombreDecdo(const std::string& p_strObjeto,
                                                  const CollectionPtr& p_colDatos,
                                                  const CollectionPtr& p_colErrores,
                                                  const std::string& p_strNifDecte) {
    static const std::string kTitulo = "booValidarNifNombreDecdo";
    static const Campo kNifDecdo("NIF_DECDO"), kCodPaisPro("COD_PAIS_PRO"), kNifRep("NIF_REP"),
        kNifDecte("NIF_DECTE"), kNomDecdo("NOM_DECDO");
    Regla regla(*this, kTitulo, p_colErrores);
    const bool declarado = p_strObjeto == "DECLARADO";
    Registro registro = regla.RegistroDe(p_colDatos, p_strObjeto);
    std::string nifDecdo, nifRep, nifDecte, nombre;
    int32_t codPaisPro = 0;
    registro.Leer(kNifDecdo, nifDecdo);
    if (declarado) registro.Leer(kCodPaisPro, codPaisPro);
    registro.Leer(kNifRep, nifRep);
    registro.Leer(kNifDecte, nifDecte);
    registro.Leer(kNomDecdo, nombre);
    // Lease lines hold their fields untrimmed: the identifiers are trimmed
    // here, and blanks never count as words.
    Recortar(nifDecdo);
    Recortar(nifRep);
    Recortar(nifDecte);
    // Also on lease lines the entries name the party as a declared party.
    const std::string& etiqueta = regla.strEtiquetaDeclarado();
    const std::string& identificacion = nifDecdo.empty() ? nifRep : nifDecdo;
    auto anotar = [&](const CodigoMensaje& codigo) {
        regla.Anotar(codigo, {etiqueta, identificacion});
    };

    clsValNIF nif;
    nif.strValor(nifDecdo);
    if (declarado) {
        static const std::string kPaisPropio =
            "99" + strCifras(clsValidaciones347::kCodigoPaisPropio, 3);
        const bool extranjero = regla.Si([&] {
            const std::string cifras = strCifras(codPaisPro, 5);
            return cifras.compare(0, 2, "99") == 0 && cifras != kPaisPropio;
        });
        if (nifDecdo == kNifGenerico && !extranjero) anotar(cod347::k019);
        if (nifRep == kNifGenerico) anotar(cod347::k018);
    }
    if (!regla.booResultado()) return false;

    // Exactly one of the two identifiers, and a valid one: warnings only.
    if (nifDecdo.empty() && nifRep.empty()) {
        anotar(cod347::k002);
    } else {
        if (!nifDecdo.empty() && !nifRep.empty()) anotar(cod347::k002);
        if (!nifDecdo.empty()) {
            if (!nif.booVal_Correcto()) anotar(cod347::k008);
        } else {
            clsValNIF representante;
            representante.strValor(nifRep);
            if (!representante.booVal_Correcto()) anotar(cod347::k015);
        }
    }
    if (!regla.booResultado()) return false;

    if (nifDecdo == nifDecte) anotar(cod347::k850);
    if (nifDecte != p_strNifDecte) anotar(cod347::k016);
    const PalabrasNombre palabras = PalabrasPorTipo(regla, nif);
    if (intObtenerNumeroPalabrasNombre(nombre) < palabras.minimo) anotar(*palabras.codigo);
    return regla.booResultado();
}

}  // namespace orv
