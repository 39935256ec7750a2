/*
 * Keeps one declaration from its loading to its output: it adds and indexes the lines, checks the
 * totals, and writes each line to the disk and PDF files. Lines enter through AgregarOperacion and
 * AgregarDeclarado, and booValidar then needs the validators and the presentation.
 * booGuardarRegistro sends a line to the disk file and, through strCalcularRegistroPDF, its
 * barcode record to the PDF file. LiberarLineas ends that working life: lines, indexes and
 * validators go, while counts, totals, file places and the declarant's compacted values stay. From
 * that state booRegistro makes one string, and Rehacer turns such a string back into a released
 * declaration.
 */
#include "model/clsDeclaracion.h"

#include <cstring>
#include <optional>
#include <span>

#include "fields/PuenteValores.h"
#include "fields/TextoHost.h"
#include "model/CargaRegistro.h"
#include "model/EntradasError.h"
#include "model/FicherosTemporales.h"
#include "model/Principal.h"
#include "model/clsPresentacion.h"
#include "objects/clsgestorObjetos.h"
#include "objects/propiedad.h"
#include "outside/lustam/Lustam.h"
#include "platform/error.h"
#include "platform/failure.h"
#include "platform/text.h"
#include "rules/Regla.h"

namespace orv {

using namespace orv::literals;

namespace {

// The text item of a value record, read directly.
std::string strValorDe(const CollectionPtr& p_registro, const Collection::Key& p_propiedad) {
    // A null record is raised as an error, so the caller's guard deals with it like any other
    // value that cannot be read.
    if (!p_registro) throwError(err::kObjectRequired);
    return p_registro->item(p_propiedad).toString();
}

}  // namespace

// Each part is made in a call of its own, so one that cannot be made stays null without stopping
// the others. The methods below therefore test these pointers before they use them.
clsDeclaracion::clsDeclaracion() {
    quietly([&] { objDeclarante = std::make_unique<clsDeclarante>(); });
    quietly([&] { objValidaciones = std::make_unique<clsValidaciones347>(); });
    quietly([&] { objValidacionArr = std::make_unique<clsValidacionArr>(); });
}

clsDeclaracion::~clsDeclaracion() {
    EliminarFicherosTemporales();
}

// Cuts the declaration off from its presentation and drops the declarant and the lines. Unlike
// LiberarLineas it leaves the validators and booLiberada_ alone, and it gives up the files, so
// nothing of the declaration's output can be reached through it afterwards.
void clsDeclaracion::Terminar() {
    objPresentacion = nullptr;
    quietly([&] { objDeclarante.reset(); });
    quietly([&] { colOperaciones.clear(); });
    quietly([&] { colDeclarados.clear(); });
    colIndiceOperaciones.clear();
    colIndiceDeclarados.clear();
    EliminarFicherosTemporales();
}

// Frees what served loading and checking but keeps the counts, the totals, the files and the
// places in them. booValidar cannot pass after this, as its validators are gone. The flag
// booLiberada_ is what later lets booRegistro accept the declaration.
void clsDeclaracion::LiberarLineas() {
    quietly([&] { colOperaciones = {}; });
    quietly([&] { colDeclarados = {}; });
    colIndiceOperaciones = {};
    colIndiceDeclarados = {};
    quietly([&] { objValidacionArr.reset(); });
    quietly([&] { objValidaciones.reset(); });
    formadores_.reset();
    booLiberada_ = true;
    quietly([&] {
        // This return leaves the lambda alone; without a declarant there is nothing to compact.
        if (!objDeclarante) return;
        // Its lines served the order checks of its loading alone.
        std::vector<std::string>().swap(objDeclarante->colRegistros);
        // The result is not needed here: if someone still holds the values they stay a collection,
        // and booRegistro tries to compact them again.
        objDeclarante->colValores.Compactar();
    });
}

namespace {

// The fixed part of a declaration's record, then its declarant's compacted
// values.
struct CabeceraRegistro {
    // The struct is copied to and from the record as raw bytes, so the order and width of its
    // members are the record's layout, and booRegistro and Rehacer must change together with it.
    // Where 64-bit integers are aligned to 8 bytes, the five counts take 20 bytes and 4 of
    // padding, the amounts 16, the places 32 and the flags 4 and 4 of padding: the declarant's
    // text then starts at byte 80.
    int32_t numero, declarados, inmuebles, nifs, nifsErroneos;
    int64_t importeDeclarados, importeArrendamientos;
    uint64_t discoDesde, discoHasta, pdfDesde, pdfHasta;
    uint8_t desbordadoDeclarados, desbordadoArrendamientos, adicionalCargado, conFicheros;
};

}  // namespace

// Puts a released declaration into one string for Rehacer. It refuses as long as there are lines,
// indexes, validators, formadores or declarant lines, because the record has no room for them and
// they would be lost. On false x_strRegistro is untouched.
bool clsDeclaracion::booRegistro(const FicherosDeclaraciones* p_FicherosPresentacion,
                                 std::string& x_strRegistro) {
    if (!booLiberada_ || !objPresentacion || objValidaciones || objValidacionArr || formadores_ ||
        !colOperaciones.empty() || !colDeclarados.empty() || colIndiceOperaciones.count() != 0 ||
        colIndiceDeclarados.count() != 0 || !objDeclarante ||
        !objDeclarante->colRegistros.empty())
        return false;
    // The record notes just whether there were files, not which ones. They must therefore be the
    // presentation's shared set, the one handed to Rehacer; a set of the declaration's own could
    // not be found again.
    if (ficheros_ && ficheros_.get() != p_FicherosPresentacion) return false;
    // Stays false if compacting throws. Compactar also gives true for values that were compacted
    // before, so a declaration made by Rehacer can be written again without expanding its text.
    bool compactado = false;
    quietly([&] { compactado = objDeclarante->colValores.Compactar(); });
    const std::string* valores = objDeclarante->colValores.strCompacto();
    if (!compactado || !valores) return false;
    CabeceraRegistro c{};
    c.numero = intNumeroDeclaracion;
    c.declarados = lngTotalDeclaradosCalculado;
    c.inmuebles = lngNumInmu;
    c.nifs = lngNumNifDecdo;
    c.nifsErroneos = lngNumNifDecdoErr;
    c.importeDeclarados = curTotImpOpDecCalculado.raw();
    c.importeArrendamientos = curTotImpOpArr.raw();
    c.discoDesde = tramoDisco_.desde;
    c.discoHasta = tramoDisco_.hasta;
    c.pdfDesde = tramoPDF_.desde;
    c.pdfHasta = tramoPDF_.hasta;
    c.desbordadoDeclarados = booTotImpOpDecDesbordado;
    c.desbordadoArrendamientos = booTotImpOpArrDesbordado;
    c.adicionalCargado = objDeclarante->booAdicionalCargado;
    c.conFicheros = ficheros_ != nullptr;
    // The text needs no length of its own: it follows the fixed part and runs to the end of the
    // record.
    x_strRegistro.assign(reinterpret_cast<const char*>(&c), sizeof c);
    x_strRegistro += *valores;
    return true;
}

// Makes a released declaration from a record of booRegistro, or gives nullptr when the record is
// too short or needs files that were not passed. The size must exceed the fixed part, since even
// an empty collection compacts to a 4-byte count. The declarant's values stay as text until
// something uses them.
std::unique_ptr<clsDeclaracion> clsDeclaracion::Rehacer(
    std::string_view p_strRegistro, clsPresentacion* p_Presentacion,
    const std::shared_ptr<FicherosDeclaraciones>& p_FicherosPresentacion) {
    CabeceraRegistro c;
    if (p_strRegistro.size() <= sizeof c) return nullptr;
    // Copied rather than read through a cast pointer, because the bytes of a string view need not
    // be aligned for the 64-bit members.
    std::memcpy(&c, p_strRegistro.data(), sizeof c);
    if (c.conFicheros && !p_FicherosPresentacion) return nullptr;
    std::unique_ptr<clsDeclaracion> d(new clsDeclaracion(SinPartes{}));
    d->objPresentacion = p_Presentacion;
    d->objDeclarante = std::make_unique<clsDeclarante>();
    d->objDeclarante->colValores.AsignarCompacto(std::string(p_strRegistro.substr(sizeof c)));
    d->objDeclarante->booAdicionalCargado = c.adicionalCargado != 0;
    d->intNumeroDeclaracion = c.numero;
    d->lngTotalDeclaradosCalculado = c.declarados;
    d->lngNumInmu = c.inmuebles;
    d->lngNumNifDecdo = c.nifs;
    d->lngNumNifDecdoErr = c.nifsErroneos;
    d->curTotImpOpDecCalculado = Currency::fromRaw(c.importeDeclarados);
    d->curTotImpOpArr = Currency::fromRaw(c.importeArrendamientos);
    d->tramoDisco_ = {c.discoDesde, c.discoHasta};
    d->tramoPDF_ = {c.pdfDesde, c.pdfHasta};
    d->booTotImpOpDecDesbordado = c.desbordadoDeclarados != 0;
    d->booTotImpOpArrDesbordado = c.desbordadoArrendamientos != 0;
    if (c.conFicheros) d->ficheros_ = p_FicherosPresentacion;
    // Marks it as released, without which booRegistro would refuse to write it out again.
    d->booLiberada_ = true;
    return d;
}

// Without files the reference is to a static empty string, so it stays valid after the call.
const std::string& clsDeclaracion::strFicheroDisco() const {
    static const std::string ninguno;
    return ficheros_ ? ficheros_->strFicheroDisco() : ninguno;
}

const std::string& clsDeclaracion::strFicheroPDF() const {
    static const std::string ninguno;
    return ficheros_ ? ficheros_->strFicheroPDF() : ninguno;
}

int32_t clsDeclaracion::intEjercicio() const {
    return 2003;
}

// Gives an empty text when the reference cannot be read; booValidar passes the result on to the
// validators.
std::string clsDeclaracion::strReferencia() {
    std::string referencia;
    guard("Referencia", [&] {
        if (!objDeclarante) throwError(err::kObjectRequired);
        referencia =
            strLeerTexto(objPresentacion, objDeclarante->colValores, "DECLARANTE_AUX", "REF_DEC");
    });
    return referencia;
}

namespace {

// True when the manager reads NIF_DECTE of DECLARANTE by its property and
// its type check passes without a box: the object is defined, it defines the
// property once and its memory type is STR or one the check accepts.
bool booNIFDeclaranteLeible(const clsgestorObjetos& p_Gestor) {
    const std::vector<PropiedadDefinida>* tabla = p_Gestor.tablaLeida("DECLARANTE");
    if (!tabla) return false;
    const PropiedadDefinida* encontrada = nullptr;
    for (const PropiedadDefinida& p : *tabla) {
        // The name must match exactly, while the field is compared trimmed and in upper case: a
        // field " nif_decte " passes, a name "nif_decte" does not. A second property of the same
        // name makes the answer false, as the one the manager would take is then not certain.
        if (p.nombre != "NIF_DECTE") continue;
        if (encontrada) return false;
        encontrada = &p;
    }
    return encontrada && text::upper(text::trim(encontrada->campo)) == "NIF_DECTE" &&
           (!encontrada->variante || *encontrada->variante == VarType::String);
}

}  // namespace

// Remembers the last clean read together with the addresses of the presentation, the manager, its
// dictionary and the value collection; if one of them differs the identifier is read again. The
// presentation is compared first, and a remembered one was not null, so the later conditions can
// follow the pointer. Asking for the collection's address makes a compacted collection again, so a
// call on a released declaration expands its values.
std::string clsDeclaracion::strNIFDeclarante() {
    if (nifDeclarante_ && objPresentacion == nifDeclarante_->presentacion && objDeclarante &&
        objDeclarante->colValores.get() == nifDeclarante_->valores &&
        objPresentacion->clsGestorObjetos == nifDeclarante_->gestor &&
        objPresentacion->clsGestorObjetos->Objetos.get() == nifDeclarante_->objetos)
        return nifDeclarante_->nif;
    // Forgotten before the new read, so that a read that fails cannot leave the old identifier
    // behind.
    nifDeclarante_.reset();
    std::string nif;
    bool limpia = false;
    guard("NIF Declarante", [&] {
        if (!objDeclarante) throwError(err::kObjectRequired);
        if (!objPresentacion || !objPresentacion->clsGestorObjetos || !objDeclarante->colValores)
            throwError(err::kObjectRequired);
        auto registro = objDeclarante->colValores->item("DECLARANTE").as<Collection>();
        if (!registro) throwError(err::kObjectRequired);
        clsgestorObjetos& gestor = *objPresentacion->clsGestorObjetos;
        // Asked before the read: a read that shows no box leaves the
        // dictionary as it was.
        const bool leible = booNIFDeclaranteLeible(gestor);
        limpia = gestor.RecuperarValor("DECLARANTE", "NIF_DECTE", nif, registro) && leible;
    });
    // Kept just when the read succeeded and its type check shows no box. Otherwise the next call
    // reads again and shows its box again, as it would without the memory.
    if (limpia)
        nifDeclarante_ = NIFLeido{nif, objPresentacion, objPresentacion->clsGestorObjetos,
                                  objPresentacion->clsGestorObjetos->Objetos.get(),
                                  objDeclarante->colValores.get()};
    return nif;
}

std::string clsDeclaracion::strClaveOperacion(const std::string& p_strNifDTE,
                                              const std::string& p_strNifDDO,
                                              const std::string& p_strNifRep,
                                              const std::string& p_strNomDDO) {
    return joinKey({p_strNifDTE, p_strNifDDO, p_strNifRep, p_strNomDDO});
}

// The key's order differs from that of the parameters: the mark goes before the name. Adding and
// finding both build their key here, so a change of order reaches both.
std::string clsDeclaracion::strClaveDeclarado(const std::string& p_strNifDecdo,
                                              const std::string& p_strNifRep,
                                              const std::string& p_strNomDecdo,
                                              const std::string& p_strMarca) {
    return joinKey({p_strNifDecdo, p_strNifRep, p_strMarca, p_strNomDecdo});
}

// Gives nullptr both when no operation has the key and when the search fails. Positions in the
// index count from 1, which leaves 0 free to mean not found. The operation still belongs to
// colOperaciones.
clsOperacion* clsDeclaracion::objOperacion(const std::string& p_strNifDTE,
                                           const std::string& p_strNifDDO,
                                           const std::string& p_strNifRep,
                                           const std::string& p_strNomDDO) {
    clsOperacion* operacion = nullptr;
    quietly([&] {
        int32_t posicion = colIndiceOperaciones.find(
            strClaveOperacion(p_strNifDTE, p_strNifDDO, p_strNifRep, p_strNomDDO));
        if (posicion != 0) operacion = &colOperaciones.item(posicion);
    });
    return operacion;
}

// Takes over the operation and returns a pointer to it inside colOperaciones. nullptr means that
// it could not be added; a failure further down affects the index alone and the operation stays.
// An operation whose CLAVE is read and is not B is kept without an index entry, so objOperacion
// does not find it.
clsOperacion* clsDeclaracion::AgregarOperacion(std::unique_ptr<clsOperacion> p_Operacion) {
    static const std::string titulo = "Agregar Operacion";
    static const Collection::Key kDeclarado("DECLARADO"), kClave("CLAVE");
    clsOperacion* agregada = nullptr;
    if (!guard(titulo, [&] { agregada = &colOperaciones.add(std::move(p_Operacion)); }))
        return nullptr;
    clsOperacion& operacion = *agregada;
    CollectionPtr registro;
    bool claveB = true;  // a key that cannot be read counts as B
    guard(titulo, [&] {
        if (!operacion.objDeclarado || !operacion.objDeclarado->colValores)
            throwError(err::kObjectRequired);
        registro = operacion.objDeclarado->colValores->item(kDeclarado).as<Collection>();
        const std::string clave = strValorDe(registro, kClave);
        const std::string_view recortada = text::trimView(clave);
        // Spaces and letter case do not matter: " b " counts as B, while "BB" and an empty text do
        // not.
        claveB = recortada.size() == 1 && text::upperChar(recortada[0]) == 'B';
    });
    if (!claveB) return agregada;
    std::string partes[4];
    static const Collection::Key propiedades[4] = {
        Collection::Key("NIF_DECTE"), Collection::Key("NIF_DECDO"), Collection::Key("NIF_REP"),
        Collection::Key("NOM_DECDO")};
    // Each part has its own guard, so one that cannot be read stays empty and the key is still
    // made from the others.
    for (int i = 0; i < 4; ++i)
        guard(titulo, [&] { partes[i] = strValorDe(registro, propiedades[i]); });
    guard(titulo, [&] {
        // The operation was added last, so the count is its position. The result of tryAdd is
        // ignored: a repeated key raises no error here, unlike in AgregarDeclarado.
        colIndiceOperaciones.tryAdd(strClaveOperacion(partes[0], partes[1], partes[2], partes[3]),
                                    colOperaciones.count());
    });
    return agregada;
}

// The item goes into the collection before its key is tried. A repeated key is therefore reported
// as an error, yet the item stays in colDeclarados and is returned; nullptr means that the adding
// itself failed.
clsDeclarado* clsDeclaracion::AgregarDeclarado(std::unique_ptr<clsDeclarado> p_Declarado) {
    static const std::string titulo = "Agregar Nif Nombre";
    clsDeclarado* agregado = nullptr;
    if (!guard(titulo, [&] { agregado = &colDeclarados.add(std::move(p_Declarado)); }))
        return nullptr;
    clsDeclarado& declarado = *agregado;
    guard(titulo, [&] {
        // The mark comes from the representative's field: blank, or spaces alone, gives "N",
        // anything else "S". objDeclarado works it out by the same rule, and the two must agree or
        // an indexed item would not be found.
        std::string marca = text::trim(declarado.strNifRep).empty() ? "N" : "S";
        if (!colIndiceDeclarados.tryAdd(
                strClaveDeclarado(declarado.strNifDecdo, declarado.strNifRep, declarado.strNomDecdo,
                                  marca),
                colDeclarados.count()))
            throwError(err::kKeyInUse);
    });
    return agregado;
}

// As in objOperacion, position 0, or a failed search, gives nullptr.
clsDeclarado* clsDeclaracion::objDeclarado(const std::string& p_strNifDecdo,
                                           const std::string& p_strNifRep,
                                           const std::string& p_strNomDecdo) {
    clsDeclarado* declarado = nullptr;
    quietly([&] {
        std::string marca = text::trim(p_strNifRep).empty() ? "N" : "S";
        int32_t posicion = colIndiceDeclarados.find(
            strClaveDeclarado(p_strNifDecdo, p_strNifRep, p_strNomDecdo, marca));
        if (posicion != 0) declarado = &colDeclarados.item(posicion);
    });
    return declarado;
}

std::string clsDeclaracion::strEtiquetaDeclarante(const std::string& p_strIdioma) {
    return p_strIdioma == "EUS" ? ". Aitortzailea: " : ". Declarante: ";
}

// Runs every check even after one has failed, so that p_colErrores gathers the errors of the whole
// declaration; the result is true when all of them passed. To be called before LiberarLineas,
// which drops the validators.
bool clsDeclaracion::booValidar(const CollectionPtr& p_colErrores) {
    static const std::string titulo = "Validar Declaración"_a;
    bool correcto = true;
    CollectionPtr valores;
    correcto &= guard(titulo, [&] {
        if (!objPresentacion || !objValidaciones || !objDeclarante)
            throwError(err::kObjectRequired);
        objValidaciones->objPresentacion = objPresentacion;
        objValidaciones->strIdioma = objPresentacion->strIdioma;
        objValidaciones->strReferencia = strReferencia();
        // This copy shares the collection, so Compactar would refuse to compact it while the
        // checks run.
        valores = objDeclarante->colValores;
    });

    // The rules find the declarant's records and identifier once for all.
    std::optional<LoteReglas> lote;
    if (objValidaciones) lote.emplace(*objValidaciones);
    using Regla = bool (clsValidaciones347::*)(const std::string&, const CollectionPtr&,
                                               const CollectionPtr&);
    // These rules have one signature and run in the order of this table. The rule on the lease
    // operations takes other arguments and so runs by itself after them.
    const Regla reglas[] = {&clsValidaciones347::booValidarEjercicio,
                            &clsValidaciones347::booValidarMonedaIdioma,
                            &clsValidaciones347::booValidarNifNombre,
                            &clsValidaciones347::booValidarDomicilio,
                            &clsValidaciones347::booValidarProvinciaCodPos,
                            &clsValidaciones347::booValidarContacto,
                            &clsValidaciones347::booValidarRepresentante,
                            &clsValidaciones347::booValidarComplSustit,
                            &clsValidaciones347::booValidarNumDecdos,
                            &clsValidaciones347::booValidarLugarFechaFirma};
    for (Regla regla : reglas)
        EjecutarRegla(correcto, titulo, objValidaciones, [&](clsValidaciones347& r) {
            return (r.*regla)("DECLARANTE", valores, p_colErrores);
        });
    EjecutarRegla(correcto, titulo, objValidaciones, [&](clsValidaciones347& r) {
        if (!objValidacionArr) throwError(err::kObjectRequired);
        return r.booValidarNumOperacionesArr(objValidacionArr->colDeclarados, p_colErrores);
    });

    // The counts and sums of the lines read against the declared totals. A
    // total that cannot be read stays 0 and is compared as 0.
    std::string nif;
    int32_t totDecdos = 0, numInmu = 0;
    Currency totImpOpDec, totImpOpArr;
    correcto &= guard(titulo, [&] {
        if (!objPresentacion || !objPresentacion->clsGestorObjetos || !valores)
            throwError(err::kObjectRequired);
        clsgestorObjetos& gestor = *objPresentacion->clsGestorObjetos;
        auto declarante = valores->item("DECLARANTE").as<Collection>();
        // The identifier is read first because the error text of each total below ends with it.
        gestor.RecuperarValor("DECLARANTE", "NIF_DECTE", nif, declarante);
        gestor.RecuperarValor("DECLARANTE", "TOT_DECDOS", totDecdos, declarante);
        gestor.RecuperarValor("DECLARANTE", "TOT_IMP_OP_DEC", totImpOpDec, declarante);
        gestor.RecuperarValor("DECLARANTE", "NUM_INMU", numInmu, declarante);
        gestor.RecuperarValor("DECLARANTE", "TOT_IMP_OP_ARR", totImpOpArr, declarante);
    });
    // Goes index by index with the codes below. For example, 4 lines counted against 5 declared
    // make the first entry false and add error "801". A sum that overflowed counts as different
    // whatever its amount, since the amount no longer means anything.
    const bool iguales[] = {lngTotalDeclaradosCalculado == totDecdos,
                            !booTotImpOpDecDesbordado && curTotImpOpDecCalculado == totImpOpDec,
                            lngNumInmu == numInmu,
                            !booTotImpOpArrDesbordado && curTotImpOpArr == totImpOpArr};
    const char* codigos[] = {"801", "840", "842", "841"};
    for (int i = 0; i < 4; ++i) {
        // The loop goes on after a difference, so one declaration can add up to four errors here.
        if (iguales[i]) continue;
        correcto = false;
        guard(titulo, [&] {
            if (!objPresentacion) throwError(err::kObjectRequired);
            ColeccionarErrorGrave(*objPresentacion, codigos[i], p_colErrores,
                                  strEtiquetaDeclarante(objPresentacion->strIdioma) + nif);
        });
    }
    return correcto;
}

// Checks the share of wrong identifiers among those counted. With none counted it passes at once,
// which also avoids a division by zero. Above the limit it gives false even if the error itself
// cannot be noted.
bool clsDeclaracion::booValidarNifsErr(const CollectionPtr& p_colErrores) {
    if (lngNumNifDecdo == 0) return true;
    // Ten per cent itself passes.
    double porcentaje = static_cast<double>(lngNumNifDecdoErr) / lngNumNifDecdo * 100.0;
    // 1 wrong of 10, or 3 of 30, gives exactly 10.0 and passes; 2 of 15 gives about 13.3 and
    // fails.
    if (porcentaje <= 10.0) return true;
    guard("Validar Nifs declarado erróneos"_a, [&] {
        if (!objPresentacion) throwError(err::kObjectRequired);
        AnotarErrorGrave(*objPresentacion, objPresentacion->colDeclaraciones.count(), "017",
                         p_colErrores,
                         strEtiquetaDeclarante(objPresentacion->strIdioma) + strNIFDeclarante());
    });
    return false;
}

// Takes a share in the presentation's files, or makes a set of its own when there is no
// presentation. Files already taken are kept, because tramoDisco_ and tramoPDF_ are places in
// them.
void clsDeclaracion::CrearFicherosTemporales() {
    if (ficheros_) return;
    ficheros_ = objPresentacion ? objPresentacion->ficherosDeclaraciones()
                                : std::make_shared<FicherosDeclaraciones>(true);
}

// Having no files counts as success, since there is nothing to write out.
bool clsDeclaracion::booCerrarFicherosTemporales() {
    return ficheros_ ? ficheros_->booVaciar() : true;
}

// Gives up this declaration's share; the file set itself lives on while another holder shares it.
// The places are cleared too, as they mean nothing without their files.
void clsDeclaracion::EliminarFicherosTemporales() {
    ficheros_.reset();
    tramoDisco_ = tramoPDF_ = {};
}

// Writes one line to the disk file and, when the set keeps PDF records, its barcode record to the
// PDF file. A line of type "1" first gets fields that come from the presentation and the
// declarant; lines of other types go to disk as given. The changes are made on a copy, and the
// barcode record is built from that same copy.
bool clsDeclaracion::booGuardarRegistro(const std::string& p_strRegistro, std::string& p_strTipo,
                                        const CollectionPtr& p_colValores) {
    static const std::string titulo = "Guardar Registros";
    // Files that could not be made were reported once, when they were to be
    // made: the lines fail without a box each.
    CrearFicherosTemporales();
    if (!ficheros_ || !ficheros_->booCreados()) return false;
    bool correcto = true;
    std::string linea = p_strRegistro;
    std::string nifPre, nom, nomCon;
    int32_t tfnoCon = 0;

    if (p_strTipo == "1") {
        std::string origen, complementaria, sustitutiva;
        CollectionPtr otros, presentador, declarante;
        correcto &= guard(titulo, [&] {
            if (!objPresentacion || !objPresentacion->objPresentador || !objDeclarante)
                throwError(err::kObjectRequired);
            otros = objPresentacion->colOtros;
            presentador = objPresentacion->objPresentador->colValores;
            declarante = objDeclarante->colValores;
        });
        // A value that cannot be read stays empty.
        auto leer = [&](const CollectionPtr& valores, const char* objeto, const char* propiedad,
                        auto& destino) {
            // Each value has its own guard: one failure makes the result false, but the remaining
            // values are still read and the line is still written.
            correcto &= guard(titulo, [&] {
                if (!objPresentacion || !objPresentacion->clsGestorObjetos || !valores)
                    throwError(err::kObjectRequired);
                objPresentacion->clsGestorObjetos->RecuperarValor(
                    objeto, propiedad, destino, valores->item(objeto).as<Collection>());
            });
        };
        leer(otros, "OTROS", "ORIGEN_FIC", origen);
        leer(presentador, "PRESENTADOR", "NIF_PRE", nifPre);
        leer(presentador, "PRESENTADOR", "NOM", nom);
        leer(presentador, "PRESENTADOR", "TFNO_CON", tfnoCon);
        leer(presentador, "PRESENTADOR", "NOM_CON", nomCon);
        leer(declarante, "DECLARANTE", "COMPLEMENTARIA", complementaria);
        leer(declarante, "DECLARANTE", "SUSTITUTIVA", sustitutiva);

        auto asignar = [&](const std::string& valor, const char* campo) {
            correcto &= guard(titulo, [&] {
                if (!objPresentacion || !objPresentacion->clsProcesadorFicheros)
                    throwError(err::kObjectRequired);
                std::string error;
                return objPresentacion->clsProcesadorFicheros->booAsignarCampo(linea, valor, campo,
                                                                               "", 0, error);
            });
        };
        asignar(origen, "ORIGEN_FIC");
        asignar("D", "SOPORTE");
        asignar(objPresentacion ? objPresentacion->strSelloDigital : std::string(), "SELLO");
        complementaria = text::trim(complementaria);
        sustitutiva = text::trim(sustitutiva);
        // Either mark is accepted and written in one form: " X " is trimmed to "X" and becomes "C"
        // here and "S" in the next line. With any other value the field keeps what the line
        // already has.
        if (complementaria == "C" || complementaria == "X") asignar("C", "COMPLEMENTARIA");
        if (sustitutiva == "S" || sustitutiva == "X") asignar("S", "SUSTITUTIVA");
    }

    // A failure on disk is noted but does not stop the PDF record, which goes to a file of its
    // own.
    if (!ficheros_->booAgregarDisco(linea, tramoDisco_)) correcto = false;
    if (!ficheros_->booRegistrosPDF()) return correcto;
    std::string registro =
        strCalcularRegistroPDF(linea, p_strTipo, nifPre, nom, tfnoCon, nomCon, p_colValores);
    // Converted as the last step, on the finished record; the disk line was handed over without
    // this conversion.
    std::string oem = strConvertir_Cadena_HOST_OEM(registro);
    if (!ficheros_->booAgregarPDF(oem, tramoPDF_)) correcto = false;
    return correcto;
}

// Builds the barcode record of a line. A type other than "1", "2" or "3" gives an empty text
// without an error, and so does a failure on the way. A party line goes through its formador when
// possible; the declarant's line takes the general way.
std::string clsDeclaracion::strCalcularRegistroPDF(
    const std::string& p_strRegistro, std::string& p_strTipo, const std::string& p_strNifPre,
    const std::string& p_strNom, int32_t p_lngTfnoCon, const std::string& p_strNomCon,
    const CollectionPtr& p_colValores) {
    const std::string tipo = p_strTipo;  // compared before the split
    const bool declarante = tipo == "1";
    const char* objeto = tipo == "2" ? "DECLARADO" : tipo == "3" ? "ARRENDAMIENTO" : nullptr;
    if (!declarante && !objeto) return {};
    bool correcto = true;
    std::string registro;
    correcto &= guard("Calcular Registro PDF", [&] {
        if (!objPresentacion || !objPresentacion->clsGestorObjetos ||
            !objPresentacion->clsProcesadorPDF || !objDeclarante)
            throwError(err::kObjectRequired);
        clsgestorObjetos& gestor = *objPresentacion->clsGestorObjetos;
        // The objects of the record, and those of them that the line fills.
        static constexpr const char* kObjetosDeclarante[] = {"DECLARANTE", "DECLARANTE_AUX",
                                                             "PRESENTADOR", "OTROS"};
        // The line fills two of the four objects. PRESENTADOR gets its values from the arguments
        // further down.
        static constexpr const char* kCargadosDeclarante[] = {"DECLARANTE", "OTROS"};
        const char* const propio[] = {objeto};
        const std::span<const char* const> objetos =
            declarante ? std::span<const char* const>(kObjetosDeclarante) : propio;
        // Both spans just view arrays that live until the end of this lambda. For the declarant
        // the single entry of propio is null and is not used.
        const std::span<const char* const> cargados =
            declarante ? std::span<const char* const>(kCargadosDeclarante) : propio;

        // The line's own value records: those a party line was already
        // loaded into when the caller gives them, else made fresh and loaded
        // from the line here.
        CollectionPtr propios = declarante ? nullptr : p_colValores;
        if (!propios) {
            // The objects are added first, because loading fills records that must already be in
            // the collection.
            propios = newCollection();
            for (const char* o : objetos) booAgregarObjeto(gestor, o, propios);
            if (!objPresentacion->clsProcesadorFicheros) throwError(err::kObjectRequired);
            auto campos = newCollection();
            if (!objPresentacion->clsProcesadorFicheros->booObtenerCamposRegistro(
                    p_strRegistro, campos, p_strTipo))
                correcto = false;
            for (const char* o : cargados)
                correcto &= booCargarValoresObjeto(gestor, campos, propios, o);
        }
        // A party record is built by its prepared formador when it can be;
        // what it leaves is built the general way below.
        if (!declarante && correcto) {
            // Made at the first party record. Types "2" and "3" have a formador each, as one stays
            // prepared for a single record and object; a shared one would have to be prepared
            // again whenever the types alternate.
            if (!formadores_) formadores_ = std::make_unique<Formadores>();
            FormadorRegistroPDF& formador =
                tipo == "2" ? formadores_->declarados : formadores_->arrendamientos;
            // The order of the two calls matters: booFormar may run only after booPreparar gave
            // true. If either gives false, the general way below assigns the record anew.
            if (formador.booPreparar(gestor, *objPresentacion->clsProcesadorPDF, tipo, objeto) &&
                formador.booFormar(propios, registro)) {
                // The general way sets the same first character, and both must do so for their
                // bytes to agree. The test for empty comes first because an empty record has no
                // character to replace.
                if (tipo == "3" && !registro.empty()) registro[0] = '3';
                return;
            }
        }
        // With a blank identifier the four values are left as the new record has them.
        if (declarante && !text::trim(p_strNifPre).empty()) {
            auto presentador = propios->item("PRESENTADOR").as<Collection>();
            gestor.AsignarValor("PRESENTADOR", "NIF_PRE", p_strNifPre, presentador);
            gestor.AsignarValor("PRESENTADOR", "NOM", p_strNom, presentador);
            gestor.AsignarValor("PRESENTADOR", "TFNO_CON", p_lngTfnoCon, presentador);
            gestor.AsignarValor("PRESENTADOR", "NOM_CON", p_strNomCon, presentador);
        }

        // File texts by output position, then box amounts by box number.
        auto valores = newCollection();
        for (const char* o : objetos)
            gestor.booObtenerMAC_FIC(propios->item(o).as<Collection>(), o, valores, false);
        // The declarant's amounts come from the values kept in objDeclarante, while its texts
        // above come from the records just loaded from the line. A party line takes both from the
        // same records.
        if (declarante)
            correcto &= booObtenerImportesPartidas(gestor, objDeclarante->colValores, "DECLARANTE",
                                                   valores);
        else
            correcto &= booObtenerImportesPartidas(gestor, propios, objeto, valores);
        if (!correcto) return;
        registro = objPresentacion->clsProcesadorPDF->strFormarRegistroMAC(tipo, valores);
        if (tipo == "3" && !registro.empty()) registro[0] = '3';
    });
    // Drops whatever was built before a failure, so a partial record is not returned.
    if (!correcto) return {};
    return registro;
}

}  // namespace orv
