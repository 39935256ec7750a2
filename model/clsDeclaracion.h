#pragma once
// clsDeclaracion: one declaration of the presentation: everything the data
// file says from one declarant line (record type "1") to the next or to the
// end of the file.
//
// It owns its declarant, its operations (one per declared line), its
// distinct declared parties, its lease parties, the running counts and
// totals that its declared totals are compared with, the counts of wrong
// identifiers, and its parts of the presentation's two temporary files
// (FicherosDeclaraciones): the disk copy (its data-file lines as they go to
// the disk file) and the barcode-data records (one for each of those lines,
// written only when a run prints them). The files are shared with the
// presentation's other declarations and stay open while lines are read;
// booCerrarFicherosTemporales writes out what they hold (the reading loop
// calls it when the last declaration is finished). Its parts go with Terminar, the files when
// neither the presentation nor any declaration holds them.
//
// The presentation it belongs to (objPresentacion) is not owned: the
// presentation owns its declarations.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "model/FicherosDeclaraciones.h"
#include "model/Principal.h"
#include "model/RegistroPDF.h"
#include "model/clsDeclarado.h"
#include "model/clsDeclarante.h"
#include "model/clsOperacion.h"
#include "model/clsValidacionArr.h"
#include "model/owned_list.h"
#include "platform/collection.h"
#include "platform/currency.h"
#include "rules/clsValidaciones347.h"

namespace orv {

class clsPresentacion;

class clsDeclaracion {
public:
    // Makes the declarant, the rule object and the lease-party loader; the
    // temporary files are reached at the first line saved.
    clsDeclaracion();
    // Lets go of the temporary files (deleted when nothing else holds them).
    ~clsDeclaracion();
    clsDeclaracion(const clsDeclaracion&) = delete;
    clsDeclaracion& operator=(const clsDeclaracion&) = delete;

    clsPresentacion* objPresentacion = nullptr;  // not owned; set right after construction
    std::unique_ptr<clsDeclarante> objDeclarante;
    std::unique_ptr<clsValidaciones347> objValidaciones;
    std::unique_ptr<clsValidacionArr> objValidacionArr;  // the lease parties
    int32_t intNumeroDeclaracion = 0;                    // running number in the data file, from 1
    int32_t lngTotalDeclaradosCalculado = 0;             // declared lines
    Currency curTotImpOpDecCalculado;                    // sum of their IMP_OP
    int32_t lngNumInmu = 0;                              // lease lines attached to operations
    Currency curTotImpOpArr;                             // sum of their IMP_OP
    // A running sum went past what an amount holds: it cannot match its
    // declared total, whatever that is.
    bool booTotImpOpDecDesbordado = false, booTotImpOpArrDesbordado = false;
    OwnedList<clsOperacion> colOperaciones;              // one per declared line, in file order
    OwnedList<clsDeclarado> colDeclarados;  // distinct parties, in order of first appearance
    int32_t lngNumNifDecdo = 0;             // declared lines whose identifier was counted
    int32_t lngNumNifDecdoErr = 0;          // of those, the wrong ones

    // Releases the presentation reference, the declarant, the operations,
    // the parties and the indexes, then lets go of the temporary files. A
    // second call does nothing more.
    void Terminar();
    // Once the declaration has been checked: releases what only its reading
    // and its checks use, the operations (its declared and lease lines with
    // their values), the parties, the lease parties and their indexes, the
    // rule object, the lease-party loader, the barcode-record builders and
    // the declarant's lines, with the room they took. Keeps what the end of
    // the run and the outputs read: the presentation reference, the
    // declarant's values (compacted, made again at their next use), the
    // number, counts and totals, and its parts of the temporary files. objOperacion
    // and objDeclarado then find nothing; booValidar and further lines are
    // not for a released declaration.
    void LiberarLineas();
    // True once LiberarLineas ran.
    bool booLiberada() const { return booLiberada_; }

    // The temporary files its lines went to ("" before its first line, when
    // they could not be made, and the barcode-data file when no barcode
    // record is written), and its part of each.
    const std::string& strFicheroDisco() const;
    const std::string& strFicheroPDF() const;
    const TramoFichero& tramoDisco() const { return tramoDisco_; }
    const TramoFichero& tramoPDF() const { return tramoPDF_; }
    // Always 2003.
    int32_t intEjercicio() const;
    // REF_DEC of the declarant's DECLARANTE_AUX; "" after a box "Referencia".
    std::string strReferencia();
    // The first operation of key B added with these four texts (NIF_DECTE,
    // NIF_DECDO, NIF_REP, NOM_DECDO, compared without regard to case), or
    // nullptr. Shows nothing.
    clsOperacion* objOperacion(const std::string& p_strNifDTE, const std::string& p_strNifDDO,
                               const std::string& p_strNifRep, const std::string& p_strNomDDO);
    // Appends the operation and, when its CLAVE is B and its four texts are
    // new, indexes it for objOperacion. Gives the operation back (nullptr,
    // after a box "Agregar Operacion", when there was none to add).
    clsOperacion* AgregarOperacion(std::unique_ptr<clsOperacion> p_Operacion);
    // NIF_DECTE of the declarant's DECLARANTE; "" after a box "NIF Declarante".
    // A read that passed without any box is kept and given again while the
    // presentation, its manager and dictionary and the declarant's values are
    // the same ones; loading a declarant line drops it (OlvidarNIFDeclarante).
    // A read that failed is made again at each call, with its box.
    std::string strNIFDeclarante();
    void OlvidarNIFDeclarante() { nifDeclarante_.reset(); }
    // Appends the party and indexes it under its three texts (a box "Agregar
    // Nif Nombre" when they are indexed already: the party stays, the index
    // keeps the first). Gives the party back (nullptr, after the box, when
    // there was none to add).
    clsDeclarado* AgregarDeclarado(std::unique_ptr<clsDeclarado> p_Declarado);
    // The party indexed under these texts, or nullptr. Shows nothing.
    clsDeclarado* objDeclarado(const std::string& p_strNifDecdo, const std::string& p_strNifRep,
                               const std::string& p_strNomDecdo);

    // The declaration's rules on its declarant, then its four totals against
    // the declared ones (801, 840, 842, 841).
    bool booValidar(const CollectionPtr& p_colErrores);
    // 017 when more than 10 per cent of the counted identifiers are wrong.
    bool booValidarNifsErr(const CollectionPtr& p_colErrores);

    // Reaches the temporary files: the presentation's
    // (clsPresentacion::ficherosDeclaraciones), or files of its own for a
    // declaration without a presentation. Files that cannot be made show
    // one box (when they are made); the declaration's lines then fail to be
    // saved, without a box for each. Nothing to do once reached.
    void CrearFicherosTemporales();
    // Writes out both temporary files, the lines they hold included, so
    // that they are complete for whatever reads or copies them next. False
    // when a line did not reach its file, after the box "Agregar Registro "
    // that its append did not show already; the file is then closed and a
    // line saved later opens it again.
    bool booCerrarFicherosTemporales();
    // Lets go of both temporary files and forgets its parts, silently; files
    // that nothing else holds are deleted (lines not yet written go with
    // them).
    void EliminarFicherosTemporales();
    // Appends a line of the declaration (record type "1", "2" or "3", as the
    // split left it) to the disk copy, the declarant line first completed
    // with its origin, medium, seal and the complementary and substitute
    // marks, and appends its barcode record to the barcode-data file. A
    // record that cannot be built is written as an empty line.
    // `p_colValores`, when given for a party line, is the value-record
    // collection the line was already loaded into (the operation's declared
    // line for "2", the lease loader's for "3"): the record is then built
    // from it instead of splitting and loading the line again. True when the line was
    // completed and both appends succeeded.
    bool booGuardarRegistro(const std::string& p_strRegistro, std::string& p_strTipo,
                            const CollectionPtr& p_colValores = {});

private:
    // The presentation's list keeps a released declaration as a record and
    // makes it again from it.
    friend class ListaDeclaraciones;
    struct SinPartes {};
    // A declaration without declarant, rule object or lease-party loader.
    explicit clsDeclaracion(SinPartes) {}
    // The record of a released declaration: its number, counts, totals,
    // flags, parts and the declarant's compacted values. False (and nothing
    // given) when it holds what a record does not keep: lines, rule objects,
    // a declarant that is not there or whose values cannot be compacted,
    // files that are not those of its presentation.
    bool booRegistro(const FicherosDeclaraciones* p_FicherosPresentacion,
                     std::string& x_strRegistro);
    // The declaration of a record made by booRegistro, released, belonging
    // to `p_Presentacion` (whose files its parts are in). Nullptr when the
    // record is not one.
    static std::unique_ptr<clsDeclaracion> Rehacer(
        std::string_view p_strRegistro, clsPresentacion* p_Presentacion,
        const std::shared_ptr<FicherosDeclaraciones>& p_FicherosPresentacion);
    bool booLiberada_ = false;

    // The last read of strNIFDeclarante that showed no box, with what it
    // was read through.
    struct NIFLeido {
        std::string nif;
        const clsPresentacion* presentacion;
        const void* gestor;
        const Collection* objetos;
        const Collection* valores;
    };
    std::optional<NIFLeido> nifDeclarante_;

    KeyIndex colIndiceOperaciones;  // operations of key B
    KeyIndex colIndiceDeclarados;   // parties

    static std::string strClaveOperacion(const std::string& p_strNifDTE,
                                         const std::string& p_strNifDDO,
                                         const std::string& p_strNifRep,
                                         const std::string& p_strNomDDO);
    static std::string strClaveDeclarado(const std::string& p_strNifDecdo,
                                         const std::string& p_strNifRep,
                                         const std::string& p_strNomDecdo,
                                         const std::string& p_strMarca);
    static std::string strEtiquetaDeclarante(const std::string& p_strIdioma);
    std::string strCalcularRegistroPDF(const std::string& p_strRegistro, std::string& p_strTipo,
                                       const std::string& p_strNifPre, const std::string& p_strNom,
                                       int32_t p_lngTfnoCon, const std::string& p_strNomCon,
                                       const CollectionPtr& p_colValores);
    std::shared_ptr<FicherosDeclaraciones> ficheros_;
    TramoFichero tramoDisco_, tramoPDF_;
    // The barcode records of the declared lines ("2") and lease lines ("3"),
    // made at the first party record.
    struct Formadores {
        FormadorRegistroPDF declarados, arrendamientos;
    };
    std::unique_ptr<Formadores> formadores_;
};

}  // namespace orv
