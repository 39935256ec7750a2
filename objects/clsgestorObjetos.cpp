// The form-object manager: construction, the lookups of property
// definitions, the box-number index and the output tables.
#include "objects/clsgestorObjetos.h"

#include "objects/campos.h"
#include "objects/clsDefinicionObjeto.h"
#include "platform/error.h"
#include "platform/failure.h"
#include "platform/fs.h"
#include "platform/text.h"
#include "platform/textfile.h"

namespace orv {

using namespace orv::literals;
using namespace orv::kavrel;

// Each collection is made in its own quiet step, so a failure in one leaves that member unset or
// partly filled and construction goes on with the next. This is why the lookups in Objetos test it
// for null first.
clsgestorObjetos::clsgestorObjetos() {
    quietly([&] { Objetos = newCollection(); });
    quietly([&] { m_colIndicePartidas = newCollection(); });
    quietly([&] { m_colOpciones = newCollection(); });
    quietly([&] {
        Campos_Origen = newCollection();
        Campos_Origen->add(Variant("OBJETOS"));
    });
    quietly([&] {
        Campos = newCollection();
        // Field numbers run from 1 to kNumeroCampos inclusive, so position i of Campos names field
        // i.
        for (int32_t i = 1; i <= kNumeroCampos; ++i) Campos->add(Variant(nombreCampo(i)));
    });
    quietly([&] {
        Campos_Orden = newCollection();
        Campos_Orden->add(Variant("OBJETO"));
        Campos_Orden->add(Variant("ORDEN"));
    });
}

clsgestorObjetos::~clsgestorObjetos() = default;

namespace {
// The definition under the name, or nullptr.
clsDefinicionObjeto* definicionEn(const CollectionPtr& objetos, const std::string& nombre) {
    // A null dictionary is treated like one that lacks the name. The pointer returned is borrowed
    // from the collection's entry, so the caller must not delete it or keep it past a change of
    // the dictionary.
    const Variant* v = objetos ? objetos->find(nombre) : nullptr;
    return v ? v->pointer<clsDefinicionObjeto>() : nullptr;
}
}  // namespace

// Tries the quiet lookup first and searches again just to choose the error: no dictionary throws
// kObjectRequired, an absent name throws kSubscript with the name in its text, and an entry that
// is present but yields no definition reaches the last throw.
clsDefinicionObjeto* clsgestorObjetos::definicion(const std::string& p_strObjeto) const {
    if (clsDefinicionObjeto* def = quietlyFind(p_strObjeto)) return def;
    if (!Objetos) throwError(err::kObjectRequired);
    const Variant* v = Objetos->find(p_strObjeto);
    if (!v) throwError(err::kSubscript, "El objeto '" + p_strObjeto + "' no está definido"_a);
    throwError(err::kObjectRequired);
}

clsDefinicionObjeto* clsgestorObjetos::buscarDefinicion(const std::string& p_strTitulo,
                                                        const std::string& p_strObjeto) const {
    // A defined object returns here without entering guard. A miss goes on to definicion, whose
    // throw guard turns into the box under p_strTitulo and a null result.
    if (clsDefinicionObjeto* def = quietlyFind(p_strObjeto)) return def;
    return guard(
        p_strTitulo, [&] { return definicion(p_strObjeto); },
        static_cast<clsDefinicionObjeto*>(nullptr));
}

// def lives outside the lambda, so a failure during the search leaves it nullptr and looks to the
// caller the same as a name that is not there.
clsDefinicionObjeto* clsgestorObjetos::quietlyFind(const std::string& p_strObjeto) const {
    clsDefinicionObjeto* def = nullptr;
    quietly([&] { def = definicionEn(Objetos, p_strObjeto); });
    return def;
}

const std::vector<PropiedadDefinida>* clsgestorObjetos::tablaPropiedades(
    const std::string& p_strObjeto) const {
    const std::vector<PropiedadDefinida>* t = nullptr;
    quietly([&] {
        // The address is that of the table held by the definition, not of a copy, so the caller
        // reads it in place and must not free it.
        if (clsDefinicionObjeto* def = definicionEn(Objetos, p_strObjeto)) t = &def->tabla();
    });
    return t;
}

// --- getters forwarded to the object's definition ---

namespace {
// R{} is the empty result when there is no definition: "" for std::string, 0 for int32_t, false
// for bool. The box has been shown by buscarDefinicion before this runs, and f is called with a
// valid definition or not at all.
template <class R, class F>
R reenviar(clsDefinicionObjeto* def, F&& f) {
    return def ? f(*def) : R{};
}
}  // namespace

// Miembro must name a method of both this class and clsDefinicionObjeto, because it is used in the
// signature and again in the call on d. Titulo titles the box for an unknown object. For example,
// the lngPartida line makes a method that returns d.lngPartida(p), or 0 after a box titled
// "Partida".
#define KAVREL_REENVIAR(Tipo, Miembro, Titulo)                                             \
    Tipo clsgestorObjetos::Miembro(const std::string& o, const std::string& p) {           \
        return reenviar<Tipo>(buscarDefinicion(Titulo, o),                                 \
                              [&](clsDefinicionObjeto& d) { return Tipo(d.Miembro(p)); }); \
    }

KAVREL_REENVIAR(std::string, strTipoMemoria, "Tipo")
KAVREL_REENVIAR(std::string, strTipoExterno, "Tipo externo")
KAVREL_REENVIAR(std::string, strTipoSalida, "Tipo salida")
KAVREL_REENVIAR(std::string, strModalidad, "Modalidad")
KAVREL_REENVIAR(std::string, strTag, "TAG")
KAVREL_REENVIAR(bool, booSubPartida, "SubPartida")
KAVREL_REENVIAR(int32_t, lngContador, "Contador")
KAVREL_REENVIAR(int32_t, lngPartida, "Partida")
KAVREL_REENVIAR(int32_t, intDecimales, "Decimales")
KAVREL_REENVIAR(std::string, strTipoDato, "Tipo Dato")
KAVREL_REENVIAR(int32_t, lngNumero, "Numero")
KAVREL_REENVIAR(int32_t, lngLongitudExterna, "Longitud externa")
KAVREL_REENVIAR(int32_t, lngLongitudSalida, "Longitud salida")
KAVREL_REENVIAR(bool, booAdmiteNegativo, "Comprobar Admite Negativos")
KAVREL_REENVIAR(int32_t, lngContadorAlternativo, "Contador Alternativo")
#undef KAVREL_REENVIAR

std::string clsgestorObjetos::strDescripcion(const std::string& p_strObjeto,
                                             const std::string& p_strPropiedad,
                                             const std::string& p_strIdioma) {
    // Written out by hand because the language is a third argument, which the two-parameter
    // signature of the macro has no place for.
    return reenviar<std::string>(
        buscarDefinicion("Obtener Descripción"_a, p_strObjeto),
        [&](clsDefinicionObjeto& d) { return d.strDescripcion(p_strPropiedad, p_strIdioma); });
}

// --- version ---

int16_t clsgestorObjetos::VersionMajor() const {
    return 1;
}
int16_t clsgestorObjetos::VersionMinor() const {
    return 0;
}
int16_t clsgestorObjetos::VersionRevision() const {
    return 0;
}
// The libraries lie beside the program, so their folder is the program's.
std::string clsgestorObjetos::VersionPath() const {
    std::string folder;
    quietly([&] { folder = fs::programFolder(); });
    return folder;
}

// --- lists and lookups ---

void clsgestorObjetos::ObtenerListaPropiedades(const std::string& p_strObjeto,
                                               const CollectionPtr& p_Lista) {
    if (auto def = buscarDefinicion("Obtener Lista Propiedades", p_strObjeto))
        def->ObtenerListaPropiedades(p_Lista);
}

void clsgestorObjetos::MostrarValoresObjeto(const std::string& p_strRuta,
                                            const CollectionPtr& p_Valores,
                                            const std::string& p_strObjeto) {
    quietly([&] {
        // The object's name becomes part of a file name: it may not lead
        // out of the folder.
        if (p_strObjeto.find('/') != std::string::npos) return;
        std::string fichero = p_strRuta + "/QKA_" + p_strObjeto + ".TXT";
        // This first write, without lines, ends the work early when the file cannot be written,
        // before names and values are gathered.
        if (!textfile::writeLines(fichero, {})) return;
        auto nombres = newCollection();
        ObtenerListaPropiedades(p_strObjeto, nombres);
        std::vector<std::string> lineas;
        // The inner quiet step protects the lines gathered so far: if a value fails to become
        // text, the loop ends there and the write below still puts out the earlier ones.
        quietly([&] {
            for (const auto& n : *nombres) {
                std::string nombre = n.value.toString();
                const Variant* v = p_Valores ? p_Valores->find(nombre) : nullptr;
                // Stops instead of skipping: with properties A, B and C and a record that holds A
                // and C, the file gets the line of A alone. A null p_Valores gives no lines.
                if (!v) break;
                lineas.push_back(nombre + "=" + v->toString());
            }
        });
        textfile::writeLines(fichero, lineas);
    });
}

bool clsgestorObjetos::booObtenerObjetoyPropiedadPorPartida(int32_t p_lngPartida,
                                                            std::string& p_strObjeto,
                                                            std::string& p_strPropiedad) {
    p_strObjeto.clear();
    p_strPropiedad.clear();
    // The texts are read into locals and encontrado is set last, so a failure between the two
    // reads cannot hand the caller an object without its property; both outputs then stay "" as
    // cleared above.
    std::string objeto, propiedad;
    bool encontrado = false;
    quietly([&] {
        // The index is keyed by text, so box number 12 is looked up as "K_12". A number without an
        // entry leaves the lambda with encontrado still false.
        const Variant* v = m_colIndicePartidas->find(strClave(p_lngPartida));
        if (!v) return;
        auto entrada = v->as<Collection>();
        objeto = entrada->item("OBJETO").toString();
        propiedad = entrada->item("PROPIEDAD").toString();
        encontrado = true;
    });
    if (encontrado) {
        p_strObjeto = objeto;
        p_strPropiedad = propiedad;
    }
    return encontrado;
}

bool clsgestorObjetos::booExisteNumeroPartida(int32_t p_lngPartida) {
    bool existe = false;
    // Tests the key alone and does not read the entry, so True here does not promise that its
    // object and property texts can be read.
    quietly([&] { existe = m_colIndicePartidas->contains(strClave(p_lngPartida)); });
    return existe;
}

// --- output tables ---

bool clsgestorObjetos::booObtenerMAC_IMP(const CollectionPtr& p_ValoresObjeto,
                                         const std::string& p_strNombreObjeto,
                                         const CollectionPtr& p_MAC_IMP,
                                         bool p_booUtilizarContadorAlternativo) {
    auto def = buscarDefinicion("Obtener MAC_IMP", p_strNombreObjeto);
    // The && keeps a null def from being used. False can therefore mean an unknown object, with
    // p_MAC_IMP untouched, or a failure reported by the definition itself.
    return def &&
           def->booObtenerMAC_IMP(p_ValoresObjeto, p_MAC_IMP, p_booUtilizarContadorAlternativo);
}

bool clsgestorObjetos::booObtenerMAC_FIC(const CollectionPtr& p_ValoresObjeto,
                                         const std::string& p_strNombreObjeto,
                                         const CollectionPtr& p_MAC_FIC,
                                         const Variant& p_booUtilizarContadorAlternativo) {
    const std::string kTitulo = "Obtener MAC_FIC";
    auto def = buscarDefinicion(kTitulo, p_strNombreObjeto);
    if (!def) return false;
    bool alternativo = false;
    // The flag arrives as a Variant and is converted before the definition is called, so a value
    // that cannot become a bool gives a box and False with nothing added to p_MAC_FIC.
    if (!guard(kTitulo, [&] { alternativo = p_booUtilizarContadorAlternativo.toBool(); }))
        return false;
    return def->booObtenerMAC_FIC(p_ValoresObjeto, p_MAC_FIC, alternativo);
}

bool clsgestorObjetos::booTextosFIC(const CollectionPtr& p_ValoresObjeto,
                                    const std::string& p_strNombreObjeto,
                                    std::vector<std::string>& x_textos) {
    // Uses the same title as booObtenerMAC_FIC, so an unknown object shows the same box from
    // either method. In that case x_textos is not resized and keeps what the caller had in it.
    auto def = buscarDefinicion("Obtener MAC_FIC", p_strNombreObjeto);
    return def && def->booTextosFIC(p_ValoresObjeto, x_textos);
}

bool clsgestorObjetos::booObtenerTablaPartidas(const CollectionPtr& p_ValoresObjeto,
                                               const std::string& p_strNombreObjeto,
                                               const CollectionPtr& p_TablaPartidas,
                                               bool p_booTexto) {
    auto def = buscarDefinicion("Obtener Tabla de Partidas", p_strNombreObjeto);
    // The entries are added by the definition; for an unknown object it is not called and
    // p_TablaPartidas stays as it was.
    return def && def->booObtenerTablaPartidas(p_ValoresObjeto, p_TablaPartidas, p_booTexto);
}

}  // namespace orv
