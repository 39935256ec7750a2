/*
 * Gives the rules their working frame: finding a record, reading and writing its values, naming
 * the party it belongs to and adding entries to the error collection. A Regla hands out Registro
 * objects, whose reads and writes run back through its Paso, so a failure in any of them shows the
 * rule's box and marks that same rule failed. Reads with a Campo try the record itself first,
 * guided by the object's property table, and fall back to the form-object manager when that does
 * not settle the value. While a LoteReglas is alive for the same rule object, records and parties
 * found once are shared between rules. It reaches them through a thread-local pointer, so it must
 * be created before those rules run and outlive them.
 */
#include "rules/Regla.h"

#include "objects/clsgestorObjetos.h"
#include "objects/propiedad.h"
#include "platform/error.h"
#include "platform/text.h"
#include "rules/VistaReglas.h"
#include "rules/clsValidaciones347.h"
#include "services/ClsGestorErrores.h"
#include "services/clsGestorMensajes.h"

namespace orv {

namespace {

// Whether the Variant, a text, converts to the number type T as the
// manager would convert it.
template <class T>
bool booConvertible(const Variant& v) {
    // The converted value is thrown away; only whether the conversion failed matters, and quietly
    // keeps that failure from reaching the step.
    return quietly([&] {
        if constexpr (std::is_same_v<T, Currency>)
            (void)v.toCurrency();
        else
            (void)v.toInt32();
    });
}

}  // namespace

// ---------------------------------------------------------- prepared names

Campo::Campo(const char* p_strNombre) : clave_(std::string(p_strNombre)) {}

// Tries the two remembered places first, then scans the table. A remembered place is trusted only
// if the table address, the index range and the stored name all still agree; the name is a copy,
// so a table refilled at the same address is noticed.
const PropiedadDefinida* Campo::en(const std::vector<PropiedadDefinida>& p_tabla) const {
    for (const Lugar& lugar : lugares_)
        if (lugar.tabla == &p_tabla && lugar.indice < p_tabla.size() &&
            p_tabla[lugar.indice].campo == lugar.campo)
            return &p_tabla[lugar.indice];
    for (std::size_t i = 0; i < p_tabla.size(); ++i) {
        const PropiedadDefinida& p = p_tabla[i];
        // The hash is compared first as a cheap filter, and the name comparison then settles two
        // names that share a hash.
        if (p.clave.hash == clave_.hash && text::equalsNoCase(p.campo, clave_.text)) {
            lugares_[siguiente_] = Lugar{&p_tabla, i, p.campo};
            // The slots are filled in turn, 0, 1, 0, so a name used with two tables keeps both
            // places, while a third table pushes out the older one.
            siguiente_ = 1 - siguiente_;
            return &p;
        }
    }
    return nullptr;
}

// ----------------------------------------------------------------- batches

thread_local LoteReglas* LoteReglas::actual_ = nullptr;

// The batch already under way is saved before this one takes its place, so batches may nest but
// must end in reverse order of their creation.
LoteReglas::LoteReglas(clsValidaciones347& p_reglas) : reglas_(p_reglas), anterior_(actual_) {
    actual_ = this;
}

LoteReglas::~LoteReglas() {
    actual_ = anterior_;
}

// Only the innermost batch is looked at. While a batch of another rule object is nested inside,
// the outer one is not found and its rules work without sharing.
LoteReglas* LoteReglas::De(const clsValidaciones347& p_reglas) {
    return actual_ && &actual_->reglas_ == &p_reglas ? actual_ : nullptr;
}

// The collection is matched by address, not by content. The pointer returned leads into a vector,
// so it must not be held across a later RegistroDe that may add an entry.
LoteReglas::Encontrado* LoteReglas::Buscar(const Collection* p_datos,
                                           const std::string& p_strObjeto) {
    for (Encontrado& e : encontrados_)
        if (e.datos == p_datos && e.objeto == p_strObjeto) return &e;
    return nullptr;
}

// Serves ParteDe, which has a record in hand but not the collection it came from.
LoteReglas::Encontrado* LoteReglas::DeValores(const Collection* p_valores,
                                              const std::string& p_strObjeto) {
    for (Encontrado& e : encontrados_)
        if (e.valores.get() == p_valores && e.objeto == p_strObjeto) return &e;
    return nullptr;
}

// ----------------------------------------------------------------- records

void Registro::Leer(const char* p_strPropiedad, std::string& p_valor) {
    // The failed lookup has already shown its box and marked the rule, so nothing more is reported
    // here.
    if (!valores_) return;
    regla_.Paso([&] { gestor_->RecuperarValor(strObjeto_, p_strPropiedad, p_valor, valores_); });
}

template <class T>
void Registro::LeerNumeroDelGestor(const std::string& p_strPropiedad, T& p_valor) {
    // A lease line holds field texts: one of a number property that is no
    // number is a fault of the data, which the rule reports by its own
    // test, not a box. (A text property read into a number is the manager's
    // type mismatch, with its box.)
    static const std::string kTipo = std::is_same_v<T, Currency> ? "CUR" : "LNG";
    const Variant* campo = valores_->find(p_strPropiedad);
    // The manager is asked for the memory type only once a text has failed to convert. Returning
    // here ends the step normally, so the rule is not marked failed and p_valor keeps its value.
    if (campo && campo->isString() && !booConvertible<T>(*campo) &&
        gestor_->strTipoMemoria(strObjeto_, p_strPropiedad) == kTipo)
        return;
    gestor_->RecuperarValor(strObjeto_, p_strPropiedad, p_valor, valores_);
}

template <class T>
void Registro::LeerNumero(const char* p_strPropiedad, T& p_valor) {
    if (!valores_) return;
    regla_.Paso([&] { LeerNumeroDelGestor(std::string(p_strPropiedad), p_valor); });
}

const PropiedadDefinida* Registro::Propiedad(const Campo& p_campo) {
    if (!tablaBuscada_) {
        // Set before the table is asked for, so an object without a table is not asked for again
        // at each read.
        tablaBuscada_ = true;
        tabla_ = gestor_ ? gestor_->tablaLeida(strObjeto_) : nullptr;
    }
    return tabla_ ? p_campo.en(*tabla_) : nullptr;
}

bool Registro::booLeerDirecto(const Campo& p_campo, std::string& p_valor) {
    const PropiedadDefinida* p = Propiedad(p_campo);
    // The type is optional in the table; a property without one never equals String and so goes to
    // the manager.
    if (p && p->variante == VarType::String)
        if (const Variant* valor = valores_->find(p->clave))
            if (const std::string* s = valor->stringIf()) {
                p_valor = *s;
                return true;
            }
    return false;
}

void Registro::Leer(const Campo& p_campo, std::string& p_valor) {
    bool directo = true;
    Leer(p_campo, p_valor, directo);
}

// The flag is only ever cleared, never set, so a caller can pass the same one through several
// reads and learn whether all of them were direct.
void Registro::Leer(const Campo& p_campo, std::string& p_valor, bool& p_directo) {
    if (!valores_) {
        p_directo = false;
        return;
    }
    regla_.Paso([&] {
        if (booLeerDirecto(p_campo, p_valor)) return;
        // Cleared before the manager is called, so that it also holds when that call fails.
        p_directo = false;
        gestor_->RecuperarValor(strObjeto_, p_campo.strNombre(), p_valor, valores_);
    });
}

template <class T>
void Registro::LeerNumero(const Campo& p_campo, T& p_valor) {
    if (!valores_) return;
    regla_.Paso([&] {
        constexpr VarType kVariante =
            std::is_same_v<T, Currency> ? VarType::Currency : VarType::Long;
        const PropiedadDefinida* p = Propiedad(p_campo);
        if (p && p->variante == kVariante)
            if (const Variant* campo = valores_->find(p->clave)) {
                // Converted into a local first, so that a conversion that fails leaves p_valor
                // untouched.
                T leido{};
                if (quietly([&] {
                        if constexpr (std::is_same_v<T, Currency>)
                            leido = campo->toCurrency();
                        else
                            leido = campo->toInt32();
                    })) {
                    p_valor = leido;
                    return;
                }
                // A field text of a number property that is no number (a
                // lease line): the rule's own test reports it.
                if (campo->isString()) return;
            }
        // Reached when the property is undefined or of another type, when the record lacks the
        // value, or when a value that is not text does not convert.
        LeerNumeroDelGestor(p_campo.strNombre(), p_valor);
    });
}

void Registro::Leer(const Campo& p_campo, int32_t& p_valor) {
    LeerNumero(p_campo, p_valor);
}

void Registro::Leer(const Campo& p_campo, Currency& p_valor) {
    LeerNumero(p_campo, p_valor);
}

void Registro::Leer(const char* p_strPropiedad, int32_t& p_valor) {
    LeerNumero(p_strPropiedad, p_valor);
}

void Registro::Leer(const char* p_strPropiedad, Currency& p_valor) {
    LeerNumero(p_strPropiedad, p_valor);
}

// A String of blanks or a Long 0 gives true, and a Long property that holds a text gives nothing.
// An optional property gives false without its value being looked at.
std::optional<bool> Registro::booVacioObligatorio(const Campo& p_campo) {
    if (!valores_) return std::nullopt;
    const PropiedadDefinida* p = Propiedad(p_campo);
    if (!p || !p->variante) return std::nullopt;
    if (!p->obligatorio) return false;
    const Variant* valor = valores_->find(p->clave);
    if (!valor) return std::nullopt;
    switch (*p->variante) {
    case VarType::String:
        if (const std::string* s = valor->stringIf()) return text::trimView(*s).empty();
        return std::nullopt;
    case VarType::Long:
        if (valor->type() == VarType::Long) return valor->toInt32() == 0;
        return std::nullopt;
    case VarType::Currency:
        if (valor->type() == VarType::Currency) return valor->toCurrency().isZero();
        return std::nullopt;
    default:  // a Boolean is never empty
        return false;
    }
}

// Clears the party in every entry that shares this record, since it may have been found under more
// than one key. The record itself stays kept, and the next ParteDe reads the party afresh.
void Registro::OlvidarParte() {
    if (LoteReglas* lote = LoteReglas::De(regla_.reglas_))
        for (LoteReglas::Encontrado& e : lote->encontrados_)
            if (e.valores == valores_) e.hayParte = false;
}

void Registro::Asignar(const char* p_strPropiedad, const Variant& p_valor) {
    if (!valores_) return;
    // Done before the write, so the party is dropped even if the write then fails.
    OlvidarParte();
    regla_.Paso([&] { gestor_->AsignarValor(strObjeto_, p_strPropiedad, p_valor, valores_); });
}

void Registro::Asignar(const Campo& p_campo, const Variant& p_valor) {
    if (!valores_) return;
    OlvidarParte();
    regla_.Paso([&] {
        // The manager's write keeps the name as the rule spells it.
        const PropiedadDefinida* p = Propiedad(p_campo);
        // The direct write needs the exact type: a Long value for a Currency property goes to the
        // manager, as does a value that replaceAtEnd does not replace.
        if (p && p->variante == p_valor.type() && valores_->replaceAtEnd(p_campo.clave_, p_valor))
            return;
        gestor_->AsignarValor(strObjeto_, p_campo.strNombre(), p_valor, valores_);
    });
}

// -------------------------------------------------------------------- rule

Regla::Regla(clsValidaciones347& p_reglas, const std::string& p_strTitulo,
             const CollectionPtr& p_colErrores)
    : reglas_(p_reglas),
      strTitulo_(p_strTitulo),
      colErrores_(p_colErrores),
      strReferencia_(&p_reglas.strReferencia),
      strIdiomaMensajes_(&p_reglas.strIdioma) {}

// Throws rather than returning null, so it belongs inside a step, where the failure becomes the
// rule's box.
VistaReglas& Regla::Presentacion() const {
    if (!reglas_.objPresentacion) throwError(err::kObjectRequired);
    return *reglas_.objPresentacion;
}

clsgestorObjetos& Regla::Gestor() const {
    clsgestorObjetos* gestor = Presentacion().gestorObjetos();
    if (!gestor) throwError(err::kObjectRequired);
    return *gestor;
}

Registro Regla::RegistroDe(const CollectionPtr& p_colDatos, const std::string& p_strObjeto) {
    LoteReglas* lote = LoteReglas::De(reglas_);
    if (lote && p_colDatos)
        if (const LoteReglas::Encontrado* e = lote->Buscar(p_colDatos.get(), p_strObjeto))
            return Registro(*this, *e);
    clsgestorObjetos* gestor = nullptr;
    CollectionPtr valores;
    bool encontrado = false;
    // The manager is fetched before the collection is checked, so when both are unset it is the
    // manager's failure that is shown.
    Paso([&] {
        gestor = &Gestor();
        if (!p_colDatos) throwError(err::kObjectRequired);
        // Looking up never adds: a record that is not there is a failure.
        valores = p_colDatos->item(p_strObjeto).as<Collection>();
        if (!valores) throwError(err::kObjectRequired);
        encontrado = true;
    });
    // A failed lookup is not kept in the batch, so the next rule that asks for the record fails
    // and shows its box too.
    if (!lote || !encontrado) return Registro(*this, gestor, p_strObjeto, valores);
    lote->encontrados_.push_back({p_colDatos.get(), p_strObjeto, gestor, valores,
                                  gestor->tablaLeida(p_strObjeto), false, nullptr, {}});
    // The Registro copies what it needs from the entry, so later growth of the vector does not
    // affect it.
    return Registro(*this, lote->encontrados_.back());
}

Registro Regla::RegistroDe(clsgestorObjetos* p_gestor, const std::string& p_strObjeto,
                           const CollectionPtr& p_valores) {
    Paso([&] {
        if (!p_gestor || !p_valores) throwError(err::kObjectRequired);
    });
    // Without a manager the values are dropped as well. Every read and write tests only valores_
    // before using gestor_, so a record with values must have a manager.
    return Registro(*this, p_gestor, p_strObjeto, p_gestor ? p_valores : nullptr);
}

Parte Regla::ParteDe(Registro& p_registro) {
    static const std::string kSinEtiqueta;
    static const Campo kNifPre("NIF_PRE"), kNifDecte("NIF_DECTE"), kNifDecdo("NIF_DECDO"),
        kNifRep("NIF_REP");
    const std::string& objeto = p_registro.strObjeto();
    LoteReglas* lote = LoteReglas::De(reglas_);
    // This pointer stays valid through the reads below, because they add no entries to the batch.
    LoteReglas::Encontrado* e =
        lote && p_registro.valores_ ? lote->DeValores(p_registro.valores_.get(), objeto) : nullptr;
    if (e && e->hayParte) return Parte{e->etiqueta, e->nif};
    Parte parte{&kSinEtiqueta, {}};
    bool directo = true;
    if (objeto == "PRESENTADOR" || objeto == "PRESENTADOR_AUX") {
        parte.etiqueta = &strEtiquetaPresentador();
        p_registro.Leer(kNifPre, parte.nif, directo);
    } else if (objeto == "DECLARANTE" || objeto == "DECLARANTE_AUX") {
        parte.etiqueta = &strEtiquetaDeclarante();
        p_registro.Leer(kNifDecte, parte.nif, directo);
    } else if (objeto == "DECLARADO" || objeto == "ARRENDAMIENTO") {
        parte.etiqueta = objeto == "DECLARADO"
                             ? &strEtiquetaDeclarado()
                             : &reglas_.strEtiquetaArrendamiento(reglas_.strIdioma);
        p_registro.Leer(kNifDecdo, parte.nif, directo);
        // Trimmed before the test, so a NIF_DECDO of three blanks becomes empty and NIF_REP is
        // read instead.
        Recortar(parte.nif);
        if (parte.nif.empty()) p_registro.Leer(kNifRep, parte.nif, directo);
    }
    Recortar(parte.nif);
    // Kept only when no read went through the manager. Otherwise its box would appear for the
    // first rule alone and not for those that follow.
    if (e && directo) {
        e->hayParte = true;
        e->etiqueta = parte.etiqueta;
        e->nif = parte.nif;
    }
    return parte;
}

RegistroConParte Regla::ParteDe(const CollectionPtr& p_colDatos, const std::string& p_strObjeto) {
    Registro registro = RegistroDe(p_colDatos, p_strObjeto);
    Parte parte = ParteDe(registro);
    return {registro, std::move(parte)};
}

ParteConAdicional Regla::ParteConAdicionalDe(const CollectionPtr& p_colDatos,
                                             const std::string& p_strObjeto) {
    // The main record and its party come before the additional record, which fixes the order in
    // which boxes appear when several lookups fail.
    auto [principal, parte] = ParteDe(p_colDatos, p_strObjeto);
    return {principal, std::move(parte), RegistroDe(p_colDatos, strObjetoAdicional(p_strObjeto))};
}

// Labels follow strIdioma directly, so a rule that calls IdiomaMensajes changes the language of
// its message texts but not of its labels.
const std::string& Regla::strEtiquetaDeclarante() const {
    return reglas_.strEtiquetaDeclarante(reglas_.strIdioma);
}
const std::string& Regla::strEtiquetaDeclarado() const {
    return reglas_.strEtiquetaDeclarado(reglas_.strIdioma);
}
const std::string& Regla::strEtiquetaPresentador() const {
    return reglas_.strEtiquetaPresentador(reglas_.strIdioma);
}

void Regla::Anotar(const CodigoMensaje& p_codigo,
                   std::initializer_list<std::string_view> p_extras) {
    // Marked before the step, so a grave code fails the rule even when its entry cannot be added.
    // Other codes fail it only if the step itself fails.
    if (p_codigo.booGrave()) booFallo_ = true;
    Paso([&] {
        VistaReglas& presentacion = Presentacion();
        clsGestorMensajes* mensajes = presentacion.gestorMensajes();
        ClsGestorErrores* errores = presentacion.gestorErrores();
        if (!mensajes || !errores) throwError(err::kObjectRequired);
        std::string texto = text::trim(mensajes->strMensaje(
            p_codigo.codigo, p_codigo.grupo, *strIdiomaMensajes_));
        for (std::string_view extra : p_extras) texto.append(extra);
        errores->booActualizarColeccionErrores(
            lngNumero_, p_codigo.codigo, p_codigo.grupo, texto, *strReferencia_, colErrores_);
    });
}

// ----------------------------------------------------------------- helpers

const std::string& strObjetoAdicional(const std::string& p_strObjeto) {
    // Static strings, because the function returns references to them.
    static const std::string kPresentador = "PRESENTADOR_AUX", kDeclarante = "DECLARANTE_AUX",
                             kNinguno;
    if (p_strObjeto == "PRESENTADOR") return kPresentador;
    if (p_strObjeto == "DECLARANTE") return kDeclarante;
    return kNinguno;
}

std::string strCifras(int32_t n, std::size_t p_minimo) {
    const bool negativo = n < 0;
    // Widened to 64 bits before the sign is changed, since -2147483648 has no positive counterpart
    // in 32 bits.
    std::string cifras = std::to_string(negativo ? -int64_t(n) : int64_t(n));
    // The minimum counts digits without the sign: -5 with a minimum of 3 gives "-005", and 1234
    // with the same minimum stays "1234".
    if (cifras.size() < p_minimo) cifras.insert(0, p_minimo - cifras.size(), '0');
    return negativo ? "-" + cifras : cifras;
}

void Recortar(std::string& s) {
    // Looks only for a space at either end; a text with none there is left as it is.
    if (s.empty() || (s.front() != ' ' && s.back() != ' ')) return;
    s = text::trim(s);
}

bool booLeerEntero(const std::string& p_strTexto, int32_t& p_lngValor) {
    // The assignment comes after the conversion, so p_lngValor keeps its value when the result is
    // false.
    return quietly([&] { p_lngValor = Variant(p_strTexto).toInt32(); });
}

}  // namespace orv
