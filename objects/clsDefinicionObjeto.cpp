#include "objects/clsDefinicionObjeto.h"

#include "objects/campos.h"
#include "objects/tipos.h"
#include "platform/error.h"
#include "platform/failure.h"
#include "platform/text.h"

namespace orv {

using namespace orv::literals;
using namespace orv::kavrel;

void CampoNumero::mostrarFallo(std::string_view titulo) const {
    showFailure(std::string(titulo), *fallo_);
}

namespace {

TipoDato tipoDatoDe(const std::string& t) {
    static const std::pair<const char*, TipoDato> kTipos[] = {
        {"IMPORTE", TipoDato::Importe},       {"ENTERO_EDIT", TipoDato::EnteroEdit},
        {"FECHA", TipoDato::Fecha},           {"REAL", TipoDato::Real},
        {"PORCENTAJE", TipoDato::Porcentaje}, {"TEXTO", TipoDato::Texto},
        {"EPIGRAFE", TipoDato::Epigrafe},     {"MARCA", TipoDato::Marca},
        {"LOGICO", TipoDato::Logico},         {"CODIGO", TipoDato::Codigo},
        {"ENTERO", TipoDato::Entero},
    };
    for (const auto& [nombre, tipo] : kTipos)
        if (t == nombre) return tipo;
    return TipoDato::Otro;
}

std::string normalizado(const Collection& fila, int32_t campo) {
    return text::upper(text::trim(strCampoFila(fila, campo)));
}

CampoNumero numeroDe(const Collection& fila, int32_t campo, bool blancoEsCero) {
    return CampoNumero::de(
        [&] { return lngCampoEntero(strCampoFila(fila, campo), campo, blancoEsCero); });
}

Collection::Key claveDe(const CampoNumero& n) {
    return Collection::Key(n.valido() && n.valorOCero() != 0 ? strClave(n.valorOCero())
                                                             : std::string());
}

}  // namespace

clsDefinicionObjeto::clsDefinicionObjeto() {
    quietly([&] { Propiedades = newCollection(); });
}

PropiedadDefinida clsDefinicionObjeto::entradaDe(const Collection& f) {
    PropiedadDefinida p;
    p.fila = &f;
    p.campo = strCampoFila(f, kCampo);
    p.clave = Collection::Key(p.campo);
    p.nombre = normalizado(f, kCampo);
    p.claveNombre = Collection::Key(p.nombre);
    p.tipoMemoria = normalizado(f, kTipo);
    p.variante = tipoVariante(p.tipoMemoria);
    p.tipoDato = normalizado(f, kTipoDato);
    p.dato = tipoDatoDe(p.tipoDato);
    p.defecto = valorDefecto(p.tipoMemoria, text::trim(strCampoFila(f, kValDef)));
    p.obligatorio = normalizado(f, kObligatorio) == "S";
    p.admiteNegativo = normalizado(f, kAdmiteNeg) == "S";
    p.tag = normalizado(f, kTag);
    p.numero = numeroDe(f, kNum, false);
    p.contador = numeroDe(f, kContador, false);
    p.contadorAlternativo = numeroDe(f, kContadorAlternativo, false);
    p.partida = numeroDe(f, kPartida, true);
    p.decimales = CampoNumero::de([&]() -> int32_t {
        std::string s = text::trim(strCampoFila(f, kDecimales));
        return s.empty() ? 0 : roundToInt16(val(s));
    });
    p.claveContador = claveDe(p.contador);
    p.claveContadorAlternativo = claveDe(p.contadorAlternativo);
    p.clavePartida = claveDe(p.partida);
    return p;
}

bool clsDefinicionObjeto::booCargarPropiedad(const CollectionPtr& p_Fila,
                                             const std::string& p_strOrigen) {
    std::string origen = p_strOrigen.empty() ? std::string() : p_strOrigen + ": ";
    return guard("Cargar Propiedad", [&] {
        if (!p_Fila) throwError(err::kObjectRequired);
        if (p_Fila->count() < kNumeroCampos)
            throwError(err::kInvalidCall, origen + "la línea tiene "_a +
                                              std::to_string(p_Fila->count()) +
                                              " campos y una propiedad tiene 22"_a);
        std::string campo = strCampoFila(*p_Fila, kCampo);
        if (text::trim(campo).empty())
            throwError(err::kInvalidCall, origen + "la propiedad no tiene nombre (CAMPO vacío)"_a);
        // A default that its memory type cannot hold would give the records a
        // value of another type: the definition is refused now.
        PropiedadDefinida p;
        try {
            p = entradaDe(*p_Fila);
        } catch (const RuntimeError& e) {
            std::string tipo = normalizado(*p_Fila, kTipo);
            throwError(e.number(), origen + "el valor por defecto '" +
                                       text::trim(strCampoFila(*p_Fila, kValDef)) +
                                       "' de la propiedad '" + campo + "' no cabe en el tipo " +
                                       tipo + ": " + e.description());
        }
        tabla();  // in step with the rows before this one joins them
        if (!Propiedades->tryAdd(Variant(p_Fila), campo))
            throwError(err::kKeyInUse, origen + "la propiedad '" + campo +
                                           "' está repetida en el objeto '"_a + strNombre + "'");
        tabla_.push_back(std::move(p));
        plantilla_.reset();
        tablaDe_ = Propiedades.get();
        return true;
    });
}

const std::vector<PropiedadDefinida>& clsDefinicionObjeto::tabla() const {
    // Propiedades is public: when it is another collection, or holds another
    // number of rows, the table is made again from its rows.
    if (Propiedades.get() != tablaDe_ ||
        tabla_.size() != static_cast<std::size_t>(Propiedades ? Propiedades->count() : 0)) {
        tabla_.clear();
        plantilla_.reset();
        tablaDe_ = nullptr;
        if (Propiedades) {
            for (const auto& e : *Propiedades) {
                const Collection* f = e.value.pointer<Collection>();
                if (!f) throwError(err::kObjectRequired);
                tabla_.push_back(entradaDe(*f));
            }
            tablaDe_ = Propiedades.get();
        }
    }
    return tabla_;
}

const PropiedadDefinida* clsDefinicionObjeto::propiedad(std::string_view p_strPropiedad) const {
    if (!Propiedades) return nullptr;
    int32_t posicion = Propiedades->positionOf(p_strPropiedad);
    if (posicion == 0) return nullptr;
    return &tabla()[static_cast<std::size_t>(posicion - 1)];
}

const PropiedadDefinida& clsDefinicionObjeto::entrada(std::string_view p_strPropiedad) const {
    const PropiedadDefinida* p = propiedad(p_strPropiedad);
    if (!p)
        throwError(err::kSubscript, "La propiedad '" + std::string(p_strPropiedad) +
                                        "' no está definida en el objeto '"_a + strNombre + "'");
    return *p;
}

const Collection& clsDefinicionObjeto::fila(const std::string& p_strPropiedad) const {
    const Collection* f = entrada(p_strPropiedad).fila;
    if (!f) throwError(err::kObjectRequired);
    return *f;
}

template <class R, class F>
R clsDefinicionObjeto::leer(const std::string& p_strPropiedad, const std::string& p_strTitulo,
                            F&& f) {
    if (const PropiedadDefinida* p = propiedad(p_strPropiedad)) return f(*p);
    return guard(
        p_strTitulo, [&]() -> R { return f(entrada(p_strPropiedad)); }, R{});
}

std::string clsDefinicionObjeto::strCampoNormalizado(const std::string& p_strPropiedad,
                                                     int32_t p_lngCampo,
                                                     const std::string& p_strTitulo) {
    return guard(p_strTitulo, [&] { return normalizado(fila(p_strPropiedad), p_lngCampo); });
}

int32_t clsDefinicionObjeto::lngCampoNumero(const std::string& p_strPropiedad,
                                            CampoNumero PropiedadDefinida::*p_campo,
                                            const std::string& p_strTitulo) {
    return leer<int32_t>(p_strPropiedad, p_strTitulo, [&](const PropiedadDefinida& p) {
        return (p.*p_campo).valor(p_strTitulo);
    });
}

int32_t clsDefinicionObjeto::lngNumero(const std::string& p) {
    return lngCampoNumero(p, &PropiedadDefinida::numero, "Longitud del campo");
}
int32_t clsDefinicionObjeto::lngLongitudExterna(const std::string& p) {
    return guard(
        "Longitud externa del campo",
        [&] { return lngCampoEntero(strCampoFila(fila(p), kLonExt), kLonExt, false); }, 0);
}
int32_t clsDefinicionObjeto::lngLongitudSalida(const std::string& p) {
    return guard(
        "Longitud salida del campo",
        [&] { return lngCampoEntero(strCampoFila(fila(p), kLonSal), kLonSal, false); }, 0);
}
int32_t clsDefinicionObjeto::lngContador(const std::string& p) {
    return lngCampoNumero(p, &PropiedadDefinida::contador, "Contador");
}
int32_t clsDefinicionObjeto::lngContadorAlternativo(const std::string& p) {
    return lngCampoNumero(p, &PropiedadDefinida::contadorAlternativo, "Contador");
}
int32_t clsDefinicionObjeto::lngPartida(const std::string& p) {
    return lngCampoNumero(p, &PropiedadDefinida::partida, "Partida");
}

std::string clsDefinicionObjeto::strTipoMemoria(const std::string& p) {
    return leer<std::string>(p, "Tipo Memoria",
                             [](const PropiedadDefinida& e) { return e.tipoMemoria; });
}
std::string clsDefinicionObjeto::strTipoDato(const std::string& p) {
    return leer<std::string>(p, "Tipo Dato", [](const PropiedadDefinida& e) { return e.tipoDato; });
}
std::string clsDefinicionObjeto::strTipoExterno(const std::string& p) {
    return strCampoNormalizado(p, kTipoExt, "Tipo Externo");
}
std::string clsDefinicionObjeto::strTipoSalida(const std::string& p) {
    return strCampoNormalizado(p, kTipoSal, "Tipo Salida");
}
std::string clsDefinicionObjeto::strModalidad(const std::string& p) {
    return strCampoNormalizado(p, kModalidad, "Modalidad");
}
std::string clsDefinicionObjeto::strTag(const std::string& p) {
    return leer<std::string>(p, "Tag", [](const PropiedadDefinida& e) { return e.tag; });
}

bool clsDefinicionObjeto::booObligatorio(const std::string& p) {
    return leer<bool>(p, "Obligatorio", [](const PropiedadDefinida& e) { return e.obligatorio; });
}
bool clsDefinicionObjeto::booAdmiteNegativo(const std::string& p) {
    return leer<bool>(p, "Admite Negativo",
                      [](const PropiedadDefinida& e) { return e.admiteNegativo; });
}
bool clsDefinicionObjeto::booSubPartida(const std::string& p) {
    return guard("SubPartida", [&] { return normalizado(fila(p), kSubPartida) == "X"; });
}

std::string clsDefinicionObjeto::strPropiedad(int16_t p_intPosicion) {
    return guard("Propiedad", [&] {
        const auto& t = tabla();
        if (p_intPosicion < 1 || static_cast<std::size_t>(p_intPosicion) > t.size())
            throwError(err::kSubscript);
        return t[static_cast<std::size_t>(p_intPosicion - 1)].nombre;
    });
}

std::string clsDefinicionObjeto::strDescripcion(const std::string& p_strPropiedad,
                                                const std::string& p_strIdioma) {
    return guard("Descripcion", [&] {
        bool euskera = text::upper(text::trim(p_strIdioma)) == "E";
        return strCampoFila(fila(p_strPropiedad), euskera ? kDesEus : kDesCas);
    });
}

int16_t clsDefinicionObjeto::intDecimales(const std::string& p_strPropiedad) {
    return static_cast<int16_t>(
        lngCampoNumero(p_strPropiedad, &PropiedadDefinida::decimales, "Decimales"));
}

void clsDefinicionObjeto::ObtenerListaPropiedades(const CollectionPtr& p_Lista) {
    if (!p_Lista || !Propiedades) return;
    p_Lista->clear();
    p_Lista->reserve(static_cast<std::size_t>(Propiedades->count()));
    for (const auto& entry : *Propiedades)
        quietly([&] {
            if (const Collection* row = entry.value.pointer<Collection>())
                p_Lista->add(Variant(strCampoFila(*row, kCampo)));
        });
}

}  // namespace orv
