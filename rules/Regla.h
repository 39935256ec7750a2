#pragma once
// The frame that every rule of clsValidaciones347 follows, and that the
// presentation checks use for their own entries.
//
//     static const std::string kTitulo = "booValidarX";
//     Regla regla(*this, kTitulo, p_colErrores);
//     Registro r = regla.RegistroDe(p_colDatos, p_strObjeto);
//     Parte parte = regla.ParteDe(r);
//     int32_t n = 0;
//     r.Leer("PROP", n);
//     if (regla.Si([&] { return n == 0; })) regla.Anotar(cod347::k997, parte);
//     return regla.booResultado();
//
// Failures: an unexpected failure inside a step (a record missing from the
// collection, an unset presentation or manager, a list that is not there)
// shows the box titled with the rule's caption, marks the rule failed and
// the rule goes on with its next step; a test whose condition fails that way
// counts as met. A record that cannot be found is never made: the reads of
// it are passed over and the values keep what they held.
//
// Reads go through the form-object manager, which shows its own box for a
// property the record lacks or a type that does not match and leaves the
// value as it was. On a lease line the record is the line's raw field set:
// a field text that is no number, read into a number, is a fault of the
// data that the rule's own test reports; it leaves the value as it was and
// shows nothing.
//
// Entries: the trimmed message text of the code in the rule object's
// language followed, without separator, by the extra texts (usually the
// party label and identifier), declaration number 0, the rule object's
// strReferencia. A "GRV" entry marks the rule failed; an "AVI" entry does
// not. The rules that depart from this set their number, reference or
// language of the message texts first.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/collection.h"
#include "platform/currency.h"
#include "platform/failure.h"
#include "rules/CodigosMensaje.h"

namespace orv {

class VistaReglas;
class clsgestorObjetos;
class clsValidaciones347;
class Regla;
struct PropiedadDefinida;

// A property name that the rules read for every line, prepared once: with
// its hash, and with the entry of its property in the last two property
// tables it was found in, so that reading it again neither hashes it nor
// looks it up. An entry remembered is used only while that table still
// holds, at that place, a property of the same CAMPO, so a dictionary that
// changed is looked up anew. (The rules run on one thread.)
class Campo {
public:
    explicit Campo(const char* p_strNombre);
    const std::string& strNombre() const { return clave_.text; }
    // The name with its hash.
    const Collection::Key& clave() const { return clave_; }

private:
    friend class Registro;
    // The entry of the property in the table (names compared as the
    // dictionary compares them), or nullptr.
    const PropiedadDefinida* en(const std::vector<PropiedadDefinida>& p_tabla) const;

    Collection::Key clave_;
    struct Lugar {
        const std::vector<PropiedadDefinida>* tabla = nullptr;
        std::size_t indice = 0;
        std::string campo;  // CAMPO of the entry, as stored
    };
    mutable Lugar lugares_[2];
    mutable std::size_t siguiente_ = 0;
};

// While it lives, the rules of one rule object find each record they ask of
// a collection, and the party it names, once for all of them: the rules run
// one after the other on a line or on a declaration, whose records are not
// replaced meanwhile. Only what was found without a failure and read
// without the manager's boxes is kept, so that a rule that meets a fault
// meets it, and shows it, as it would alone; a value written to a record
// drops the party kept for it. (The rules run on one thread; a rule object
// keeps nothing of it, since one is kept for every operation of a run.)
class LoteReglas {
public:
    explicit LoteReglas(clsValidaciones347& p_reglas);
    ~LoteReglas();
    LoteReglas(const LoteReglas&) = delete;
    LoteReglas& operator=(const LoteReglas&) = delete;

private:
    friend class Regla;
    friend class Registro;
    struct Encontrado {
        const Collection* datos;  // the collection asked
        std::string objeto;
        clsgestorObjetos* gestor;
        CollectionPtr valores;    // the record found there
        const std::vector<PropiedadDefinida>* tabla;  // its object's property table
        bool hayParte = false;    // the party below was read
        const std::string* etiqueta = nullptr;
        std::string nif;
    };
    // The record found in `p_datos` under `p_strObjeto`, or nullptr.
    Encontrado* Buscar(const Collection* p_datos, const std::string& p_strObjeto);
    // The record kept whose values are `p_valores`, or nullptr.
    Encontrado* DeValores(const Collection* p_valores, const std::string& p_strObjeto);
    // The batch under way of the rule object, or nullptr.
    static LoteReglas* De(const clsValidaciones347& p_reglas);

    static thread_local LoteReglas* actual_;
    clsValidaciones347& reglas_;
    LoteReglas* anterior_;
    std::vector<Encontrado> encontrados_;
};

// One value record of the party under test (or the field collection of one
// object of a raw field set), with the manager that reads it.
class Registro {
public:
    // The name of its form object.
    const std::string& strObjeto() const { return strObjeto_; }
    // False when the record could not be found.
    explicit operator bool() const { return valores_ != nullptr; }

    // Each read is a step of the rule; a value that cannot be read keeps
    // what it held.
    void Leer(const char* p_strPropiedad, std::string& p_valor);
    void Leer(const char* p_strPropiedad, int32_t& p_valor);
    void Leer(const char* p_strPropiedad, Currency& p_valor);
    // The same with a prepared name: a property that the object defines
    // with the type asked is read from the record directly; anything else
    // (an object or property not defined, another type, a value that is
    // missing or does not convert) is read through the manager as above,
    // with its boxes.
    void Leer(const Campo& p_campo, std::string& p_valor);
    void Leer(const Campo& p_campo, int32_t& p_valor);
    void Leer(const Campo& p_campo, Currency& p_valor);
    // Whether a mandatory property is empty, as the manager's check of
    // mandatory data decides it, where that needs no manager: a property
    // that the object defines with a memory type, whose value the record
    // holds with that type. Nothing (the manager is to be asked, with its
    // boxes) for anything else.
    std::optional<bool> booVacioObligatorio(const Campo& p_campo);
    // Replaces a value (AsignarValor of the manager).
    void Asignar(const char* p_strPropiedad, const Variant& p_valor);
    // The same with a prepared name: a property that the object defines
    // with the value's type and that the record holds is replaced directly;
    // anything else goes through the manager, with its boxes.
    void Asignar(const Campo& p_campo, const Variant& p_valor);

private:
    friend class Regla;
    Registro(Regla& p_regla, clsgestorObjetos* p_gestor, std::string p_strObjeto,
             CollectionPtr p_valores)
        : regla_(p_regla),
          gestor_(p_gestor),
          strObjeto_(std::move(p_strObjeto)),
          valores_(std::move(p_valores)) {}
    // A record kept by the batch under way, with the table found for it.
    Registro(Regla& p_regla, const LoteReglas::Encontrado& p_encontrado)
        : regla_(p_regla),
          gestor_(p_encontrado.gestor),
          strObjeto_(p_encontrado.objeto),
          valores_(p_encontrado.valores),
          tabla_(p_encontrado.tabla),
          tablaBuscada_(true) {}
    template <class T>
    void LeerNumero(const char* p_strPropiedad, T& p_valor);
    template <class T>
    void LeerNumero(const Campo& p_campo, T& p_valor);
    // The read of a number through the manager (the body of a step).
    template <class T>
    void LeerNumeroDelGestor(const std::string& p_strPropiedad, T& p_valor);
    // The entry of the prepared property in the object's table; nullptr
    // when the object or the property is not defined.
    const PropiedadDefinida* Propiedad(const Campo& p_campo);

    Regla& regla_;
    clsgestorObjetos* gestor_;
    std::string strObjeto_;
    CollectionPtr valores_;
    // The read of a prepared text property straight from the record; false
    // (nothing read) where Leer would ask the manager.
    bool booLeerDirecto(const Campo& p_campo, std::string& p_valor);
    // Leer of a prepared text property; clears `p_directo` when the value
    // was not read straight from the record.
    void Leer(const Campo& p_campo, std::string& p_valor, bool& p_directo);
    // Before a write: the batch under way no longer keeps the party of this
    // record.
    void OlvidarParte();

    // The object's property table, asked at the first prepared read.
    const std::vector<PropiedadDefinida>* tabla_ = nullptr;
    bool tablaBuscada_ = false;
};

// The party an entry names: its label in the labels' language and its
// identifier.
struct Parte {
    const std::string* etiqueta;
    std::string nif;
};

// A record and the party it names.
struct RegistroConParte {
    Registro registro;
    Parte parte;
};

// A presenter or declarant: its main record, the party it names, and its
// additional record.
struct ParteConAdicional {
    Registro principal;
    Parte parte;
    Registro adicional;
};

class Regla {
public:
    // A rule of `p_reglas` with the caption of its box and the run's error
    // collection.
    Regla(clsValidaciones347& p_reglas, const std::string& p_strTitulo,
          const CollectionPtr& p_colErrores);

    // --- steps ---

    // Runs a step; an unexpected failure shows the box and marks the rule.
    template <class F>
    void Paso(F&& f) {
        if (!guard(strTitulo_, std::forward<F>(f), false)) booFallo_ = true;
    }
    // The condition of a test; true when its evaluation failed (after the
    // box), since a failed test counts as met.
    template <class F>
    bool Si(F&& condicion) {
        bool valor = true;
        if (!guard(strTitulo_, [&] { valor = condicion(); })) booFallo_ = true;
        return valor;
    }
    void Fallar() { booFallo_ = true; }
    // True while no "GRV" entry was appended and nothing failed.
    bool booResultado() const { return !booFallo_; }

    // --- what the rules reach ---

    // The run as the rule object sees it; throws when it is unset.
    VistaReglas& Presentacion() const;
    // The presentation's form-object manager; throws when unset.
    clsgestorObjetos& Gestor() const;

    // The record that `p_colDatos` holds under `p_strObjeto` (a step).
    Registro RegistroDe(const CollectionPtr& p_colDatos, const std::string& p_strObjeto);
    // A record given directly, read with the manager given.
    Registro RegistroDe(clsgestorObjetos* p_gestor, const std::string& p_strObjeto,
                        const CollectionPtr& p_valores);
    // The party label of the record's object and the party identifier read
    // from it: PRESENTADOR and PRESENTADOR_AUX give NIF_PRE, DECLARANTE and
    // DECLARANTE_AUX NIF_DECTE, DECLARADO and ARRENDAMIENTO NIF_DECDO, or
    // NIF_REP when that is empty; any other object an empty label and
    // identifier. The identifier is given trimmed, so that a lease line's
    // NIF_DECDO of blanks counts as empty as well.
    Parte ParteDe(Registro& p_registro);
    // The record under `p_strObjeto` and its party.
    RegistroConParte ParteDe(const CollectionPtr& p_colDatos, const std::string& p_strObjeto);
    // The main record under `p_strObjeto` (PRESENTADOR or DECLARANTE), its
    // party, then its additional record (PRESENTADOR_AUX, DECLARANTE_AUX).
    ParteConAdicional ParteConAdicionalDe(const CollectionPtr& p_colDatos,
                                          const std::string& p_strObjeto);
    // A label of the rule object in the labels' language.
    const std::string& strEtiquetaDeclarante() const;
    const std::string& strEtiquetaDeclarado() const;
    const std::string& strEtiquetaPresentador() const;

    // --- entries ---

    // Appends the entry of the code, its message text followed by the
    // extra texts (a step).
    void Anotar(const CodigoMensaje& p_codigo,
                std::initializer_list<std::string_view> p_extras = {});
    // The same with the party label and identifier as the extra text.
    void Anotar(const CodigoMensaje& p_codigo, const Parte& p_parte) {
        Anotar(p_codigo, {*p_parte.etiqueta, p_parte.nif});
    }
    // The departures from the frame's entries.
    void Numero(int32_t p_lngNumero) { lngNumero_ = p_lngNumero; }
    void Referencia(const std::string& p_strReferencia) { strReferencia_ = &p_strReferencia; }
    void IdiomaMensajes(const std::string& p_strIdioma) { strIdiomaMensajes_ = &p_strIdioma; }

private:
    friend class Registro;
    clsValidaciones347& reglas_;
    const std::string& strTitulo_;
    const CollectionPtr& colErrores_;
    bool booFallo_ = false;
    int32_t lngNumero_ = 0;
    const std::string* strReferencia_;
    const std::string* strIdiomaMensajes_;
};

// The additional record of a party's main record: PRESENTADOR_AUX for
// PRESENTADOR, DECLARANTE_AUX for DECLARANTE; "" (no record) for any other.
const std::string& strObjetoAdicional(const std::string& p_strObjeto);

// `n` in decimal with at least `p_minimo` digits, zeros added in front; a
// negative number keeps its "-" before them.
std::string strCifras(int32_t n, std::size_t p_minimo);

// Removes the blanks at both ends; a text without them is not copied.
void Recortar(std::string& s);

// The number of a code text, as a number field converts it; false, and
// nothing shown, when the text is no whole number.
bool booLeerEntero(const std::string& p_strTexto, int32_t& p_lngValor);

}  // namespace orv
