// Rules of the presenter's and the declarants' own data: address and
// province, complementary and substitute marks, contact, representative,
// declared counts, place and date of signature, repeated declarants.
#include <algorithm>
#include <array>
#include <cstring>

#include "common/clsValFecha.h"
#include "common/clsValNIF.h"
#include "fields/clsLstDescrip.h"
#include "platform/error.h"
#include "platform/text.h"
#include "rules/Regla.h"
#include "rules/VistaReglas.h"
#include "rules/clsValidaciones347.h"

namespace orv {

namespace {

// Whether the province has a description in the presentation's list.
bool booProvinciaListada(Regla& regla, int32_t p_lngProvincia) {
    const clsLstDescrip* provincias = regla.Presentacion().listaProvincias();
    if (!provincias) throwError(err::kObjectRequired);
    const std::string* descripcion = provincias->pDescripcion(p_lngProvincia);
    return descripcion && !descripcion->empty();
}

bool booSoloCifras(const std::string& p_strTexto) {
    return p_strTexto.find_first_not_of("0123456789") == std::string::npos;
}

// The answer comes from a fresh validator on each call and from booPJ alone; whether the
// identifier is a correct one is not asked here, since booValidarNifNombre notes that separately.
bool booEsEntidad(const std::string& p_strNif) {
    clsValNIF nif;
    nif.strValor(p_strNif);
    return nif.booPJ();
}

}  // namespace

// ----------------------------------------------------------------- address

bool clsValidaciones347::booValidarDomicilio(const std::string&, const CollectionPtr& p_colDatos,
                                             const CollectionPtr& p_colErrores) {
    static const std::string kTitulo = "booValidarDomicilio", kAdicional = "DECLARANTE_AUX";
    static const Campo kSiglas("SIGLAS"), kVia("VIA");
    static const Campo kOtrasPartes[] = {Campo("NUM"), Campo("LET"), Campo("ESC"), Campo("PISO"),
                                         Campo("MANO")};
    Regla regla(*this, kTitulo, p_colErrores);
    Registro adicional = regla.RegistroDe(p_colDatos, kAdicional);
    Parte parte = regla.ParteDe(adicional);
    std::string siglas, via;
    adicional.Leer(kSiglas, siglas);
    adicional.Leer(kVia, via);
    bool otrasPartes = false;
    for (const Campo& propiedad : kOtrasPartes) {
        std::string valor;
        adicional.Leer(propiedad, valor);
        otrasPartes = otrasPartes || !valor.empty();
    }
    if (!siglas.empty() && via.empty())
        regla.Anotar(cod347::k820, parte);
    else if (siglas.empty() && !via.empty())
        regla.Anotar(cod347::k821, parte);
    if (otrasPartes && (siglas.empty() || via.empty())) regla.Anotar(cod347::k822, parte);
    if (!booValidarDatosAuxiliares(p_colDatos, p_colErrores)) regla.Fallar();
    return regla.booResultado();
}

bool clsValidaciones347::booValidarDatosAuxiliares(const CollectionPtr& p_Declaracion,
                                                   const CollectionPtr& p_Errores) {
    static const std::string kTitulo = "Validar Datos del Declarante",
                             kAdicional = "DECLARANTE_AUX", kOtros = "DECLARANTE_OT";
    static const Campo kCodPro("COD_PRO"), kNumPos("NUM_POS"), kCodPos("COD_POS");
    Regla regla(*this, kTitulo, p_Errores);
    Registro adicional = regla.RegistroDe(p_Declaracion, kAdicional);
    std::string provincia, numero, codigoPostal;
    adicional.Leer(kCodPro, provincia);
    adicional.Leer(kNumPos, numero);
    // The postal code: the province in two digits and the three after it.
    regla.Paso([&] {
        if (text::trim(provincia).empty()) return;
        if (provincia.size() > 2 || numero.size() > 3) throwError(err::kInvalidCall);
        codigoPostal.assign(2 - provincia.size(), '0')
            .append(provincia)
            .append(3 - numero.size(), '0')
            .append(numero);
    });
    regla.RegistroDe(p_Declaracion, kOtros).Asignar(kCodPos, codigoPostal);
    return regla.booResultado();
}

bool clsValidaciones347::booValidarProvinciaCodPos(const std::string& p_strObjeto,
                                                   const CollectionPtr& p_colDatos,
                                                   const CollectionPtr& p_colErrores) {
    static const std::string kTitulo = "booValidarProvinciaCodPos";
    static const Campo kCodPro("COD_PRO");
    Regla regla(*this, kTitulo, p_colErrores);
    Registro principal = regla.RegistroDe(p_colDatos, p_strObjeto);
    if (p_strObjeto == "PRESENTADOR") {
        int32_t provincia = 0;
        principal.Leer(kCodPro, provincia);
        Parte parte = regla.ParteDe(principal);
        if (provincia == 0 || regla.Si([&] { return !booProvinciaListada(regla, provincia); }))
            regla.Anotar(cod347::k831, parte);
        return regla.booResultado();
    }
    // A declarant may leave its province empty. A code is digits only: a
    // sign, a separator or a letter is no province, even where a number
    // would be read from it, and the postal code is built from this text.
    std::string codigo;
    regla.RegistroDe(p_colDatos, strObjetoAdicional(p_strObjeto)).Leer(kCodPro, codigo);
    Parte parte = regla.ParteDe(principal);
    if (codigo.empty()) return regla.booResultado();
    int32_t provincia = 0;
    if (!booSoloCifras(codigo) || !booLeerEntero(codigo, provincia) ||
        regla.Si([&] { return !booProvinciaListada(regla, provincia); }))
        regla.Anotar(cod347::k831, parte);
    return regla.booResultado();
}

// ------------------------------------------- marks, contact, representative

bool clsValidaciones347::booValidarComplSustit(const std::string& p_strObjeto,
                                               const CollectionPtr& p_colDatos,
                                               const CollectionPtr& p_colErrores) {
    static const std::string kTitulo = "booValidarComplSustit";
    static const Campo kNifDecte("NIF_DECTE"), kComplementaria("COMPLEMENTARIA"),
        kSustitutiva("SUSTITUTIVA");
    Regla regla(*this, kTitulo, p_colErrores);
    Registro registro = regla.RegistroDe(p_colDatos, p_strObjeto);
    Parte parte{&regla.strEtiquetaDeclarante(), {}};
    std::string complementaria, sustitutiva;
    registro.Leer(kNifDecte, parte.nif);
    registro.Leer(kComplementaria, complementaria);
    registro.Leer(kSustitutiva, sustitutiva);
    if (complementaria != "C" && complementaria != "X" && !complementaria.empty())
        regla.Anotar(cod347::k837, parte);
    if (sustitutiva != "S" && sustitutiva != "X" && !sustitutiva.empty())
        regla.Anotar(cod347::k838, parte);
    if (!complementaria.empty() && !sustitutiva.empty()) regla.Anotar(cod347::k845, parte);
    return regla.booResultado();
}

bool clsValidaciones347::booValidarContacto(const std::string& p_strObjeto,
                                            const CollectionPtr& p_colDatos,
                                            const CollectionPtr& p_colErrores) {
    static const std::string kTitulo = "booValidarContacto";
    static const Campo kNom("NOM"), kTfnoCon("TFNO_CON"), kNomCon("NOM_CON");
    Regla regla(*this, kTitulo, p_colErrores);
    auto [registro, parte] = regla.ParteDe(p_colDatos, p_strObjeto);
    std::string nombre, contacto;
    int32_t telefono = 0;
    registro.Leer(kNom, nombre);
    registro.Leer(kTfnoCon, telefono);
    registro.Leer(kNomCon, contacto);
    if (telefono == 0) regla.Anotar(cod347::k997, parte);
    if (nombre == contacto && booEsEntidad(parte.nif)) regla.Anotar(cod347::k998, parte);
    if (intObtenerNumeroPalabrasNombre(contacto) < 2) regla.Anotar(cod347::k014, parte);
    return regla.booResultado();
}

bool clsValidaciones347::booValidarRepresentante(const std::string& p_strObjeto,
                                                 const CollectionPtr& p_colDatos,
                                                 const CollectionPtr& p_colErrores) {
    static const std::string kTitulo = "booValidarRepresentante";
    static const Campo kNomRep("NOM_REP"), kNom("NOM"), kCargoRep("CARGO_REP");
    Regla regla(*this, kTitulo, p_colErrores);
    auto [principal, parte, adicional] = regla.ParteConAdicionalDe(p_colDatos, p_strObjeto);
    std::string representante, nombre, cargo;
    adicional.Leer(kNomRep, representante);
    principal.Leer(kNom, nombre);
    adicional.Leer(kCargoRep, cargo);
    // An entity needs a representative of another name, with a position.
    const bool entidad = booEsEntidad(parte.nif);
    if (entidad && nombre == representante)
        regla.Anotar(cod347::k953, parte);
    else if (entidad && representante.empty())
        regla.Anotar(cod347::k952, parte);
    if (!representante.empty() && intObtenerNumeroPalabrasNombre(representante) < 2)
        regla.Anotar(cod347::k951, parte);
    if (entidad && cargo.empty()) regla.Anotar(cod347::k954, parte);
    return regla.booResultado();
}

// ------------------------------------------------------- declared counts

bool clsValidaciones347::booValidarNumDectes(const std::string& p_strObjeto,
                                             const CollectionPtr& p_colDatos,
                                             const CollectionPtr& p_colErrores) {
    static const std::string kTitulo = "booValidarNumDectes";
    static const Campo kTotDectes("TOT_DECTES");
    Regla regla(*this, kTitulo, p_colErrores);
    auto [registro, parte] = regla.ParteDe(p_colDatos, p_strObjeto);
    int32_t declarantes = 0;
    registro.Leer(kTotDectes, declarantes);
    if (declarantes < 2) regla.Anotar(cod347::k847, parte);
    return regla.booResultado();
}

bool clsValidaciones347::booValidarNumDecdos(const std::string& p_strObjeto,
                                             const CollectionPtr& p_colDatos,
                                             const CollectionPtr& p_colErrores) {
    static const std::string kTitulo = "booValidarNumDecdos";
    static const Campo kTotDecdos("TOT_DECDOS");
    Regla regla(*this, kTitulo, p_colErrores);
    auto [registro, parte] = regla.ParteDe(p_colDatos, p_strObjeto);
    int32_t declarados = 0;
    registro.Leer(kTotDecdos, declarados);
    // The presenter declares the parties of all its declarants.
    if (p_strObjeto == "PRESENTADOR") {
        if (declarados < 2) regla.Anotar(cod347::k960, parte);
    } else if (declarados < 1) {
        regla.Anotar(cod347::k849, parte);
    }
    return regla.booResultado();
}

// ------------------------------------------------------------- signature

bool clsValidaciones347::booValidarLugarFechaFirma(const std::string& p_strObjeto,
                                                   const CollectionPtr& p_colDatos,
                                                   const CollectionPtr& p_colErrores) {
    static const std::string kTitulo = "booValidarLugarFechaFirma";
    static const Campo kDia("DIA"), kMes("MES"), kAno("ANO"), kLocalidad("LOCALIDAD");
    Regla regla(*this, kTitulo, p_colErrores);
    auto [principal, parte, adicional] = regla.ParteConAdicionalDe(p_colDatos, p_strObjeto);
    // After a warning the date of signature is cleared, for every later
    // reader of the record.
    auto anotarYBorrarFecha = [&] {
        regla.Anotar(cod347::k844, parte);
        adicional.Asignar(kDia, int32_t(0));
        adicional.Asignar(kMes, std::string());
        adicional.Asignar(kAno, int32_t(0));
    };
    std::string lugar;
    adicional.Leer(kLocalidad, lugar);
    if (text::trim(lugar).empty()) anotarYBorrarFecha();

    // The date of signature is a date that exists: a month of the month
    // list, by name, and a day from 1 to the last day of that month of that
    // year (the date validator lets a day 0 pass).
    int32_t dia = 0, ano = 0;
    std::string mes;
    adicional.Leer(kDia, dia);
    adicional.Leer(kMes, mes);
    adicional.Leer(kAno, ano);
    if (regla.Si([&] {
            std::string codigoMes;
            booObtenerCodigoMes(mes, regla.Presentacion().listaMeses(), codigoMes);
            if (codigoMes.empty() || dia < 1) return true;
            clsValFecha fecha;
            fecha.Formato(tipffDDMMAAAA);
            fecha.strValor(strCifras(dia, 2) + codigoMes + strCifras(ano, 4));
            return !fecha.booVal_Correcto();
        }))
        anotarYBorrarFecha();
    return regla.booResultado();
}

// --------------------------------------------------- repeated declarants

bool clsValidaciones347::booValidarDectesRepetidos(const std::string& p_strObjeto,
                                                   const CollectionPtr& p_colDatos,
                                                   const CollectionPtr& p_colErrores) {
    static const std::string kTitulo = "booValidarDectesRepetidos";
    Regla regla(*this, kTitulo, p_colErrores);
    Parte parte{&regla.strEtiquetaPresentador(), {}};
    regla.RegistroDe(p_colDatos, p_strObjeto).Leer("NIF_PRE", parte.nif);
    // One entry is made for the whole presentation, under the presenter's identifier, however many
    // declarants are repeated.
    if (!booAgregarNifsDecl()) regla.Anotar(cod347::k994, parte);
    return regla.booResultado();
}

bool clsValidaciones347::booAgregarNifsDecl() {
    bool correcto = true;
    const bool recorridas = quietly([&] {
        if (!objPresentacion) throwError(err::kObjectRequired);
        // The identifiers given, each trimmed and upper-cased, are gathered
        // and sorted: a repeated one stands next to its first. The field
        // holds nine characters, so an identifier takes ten bytes, its
        // length first, however many declarations there are; a longer one,
        // which another layout could allow, goes to a list of its own.
        using Corto = std::array<char, 10>;
        std::vector<Corto> cortos;
        std::vector<std::string> largos;
        cortos.reserve(static_cast<std::size_t>(std::max(0, objPresentacion->intNumeroDeclaraciones())));
        objPresentacion->RecorrerNifsDeclarantes([&](const std::optional<std::string>& leido) {
            // A declaration whose identifier cannot be read counts as a
            // repeated one; the others are still looked at.
            if (!leido) {
                correcto = false;
                return;
            }
            std::string nif = text::upper(text::trim(*leido));
            // An identifier that is not given is no key, as in a keyed
            // collection; its absence is reported as missing data.
            if (nif.empty()) return;
            if (nif.size() < sizeof(Corto)) {
                Corto clave{};
                clave[0] = static_cast<char>(nif.size());
                std::memcpy(clave.data() + 1, nif.data(), nif.size());
                cortos.push_back(clave);
            } else {
                largos.push_back(std::move(nif));
            }
        });
        std::sort(cortos.begin(), cortos.end());
        std::sort(largos.begin(), largos.end());
        if (std::adjacent_find(cortos.begin(), cortos.end()) != cortos.end() ||
            std::adjacent_find(largos.begin(), largos.end()) != largos.end())
            correcto = false;
    });
    return recorridas && correcto;
}

}  // namespace orv
