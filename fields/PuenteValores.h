#pragma once
// The module FuncionesEspecialesObjetos: the bridge between the form-object
// manager and the declaration model:
// value records made with their defaults, raw field sets turned into typed
// values, box amounts for the barcode records, and the street line of the
// disk labels.
//
// The bridge reads only what it is given: the manager, value-record
// collections (value records keyed by form-object name) and raw field sets
// (per form-object name, a Collection of the line's untrimmed field texts
// keyed by field name). The one operation that needs the presentation reads
// it through iPresentacionEtiquetas, which the presentation class (or a
// small adapter of it) implements.
//
// No operation throws. Each failing step shows its box, leaves nothing of
// its own behind, and the operation goes on with its next step and reports
// failure through its result.
#include <string>

#include "objects/clsgestorObjetos.h"
#include "platform/collection.h"

namespace orv {

// Makes the value record of `p_strObjeto` (trimmed and upper-cased) with its
// defaults and adds it to `p_colValores` under that name. False, nothing
// added and no box of its own when the manager cannot make it; a name
// already in the collection shows a box "Agregar Objeto", gives false and
// leaves the record present.
bool booAgregarObjeto(clsgestorObjetos& p_gestor, const std::string& p_strObjeto,
                      const CollectionPtr& p_colValores);

// For each property of `p_strObjeto`, in definition order, whose field the
// raw field set holds for the object: the field text converted by the
// property's memory type (ConversionTextos.h), an IMPORTE amount divided by
// 100 (the data file holds whole cents), stored in the object's value record
// of `p_colValores`. Properties without a field keep their values; other
// memory types are skipped. Each failing property shows a box "MAO->MEM"
// and the others go on; true when none failed.
bool booCargarValoresObjeto(clsgestorObjetos& p_gestor, const CollectionPtr& p_colCampos,
                            const CollectionPtr& p_colValores, const std::string& p_strObjeto);

// Adds to `p_colDestino`, for each property of `p_strObjeto` with a box
// number (PARTIDA) above 0, its Currency amount in whole cents as file text
// ("12345" for 123.45; "" for 0) under "K_" + the box number. A value that
// is not a Currency is skipped after the manager's box. A key already in the
// target (an output position equal to a box number) shows a box with an
// empty title, that amount is not added, the others go on, and the result
// is false.
bool booObtenerImportesPartidas(clsgestorObjetos& p_gestor, const CollectionPtr& p_colValores,
                                const std::string& p_strObjeto, const CollectionPtr& p_colDestino);

// What the street line of a label reads of the presentation.
class iPresentacionEtiquetas {
public:
    virtual ~iPresentacionEtiquetas() = default;
    // The presentation's form-object manager.
    virtual clsgestorObjetos* gestorObjetos() = 0;
    // The presenter's value-record collection (PRESENTADOR...).
    virtual CollectionPtr colValoresPresentador() = 0;
    // The value-record collection of the declarant of the first declaration
    // (DECLARANTE_AUX...); nullptr when there is no declaration.
    virtual CollectionPtr colValoresPrimerDeclarante() = 0;
};

// The street line of a disk label, from PRESENTADOR (presenter flag true) or
// from the first declarant's DECLARANTE_AUX: the street part ("SIGLAS" and
// "VIA" trimmed, a blank between) cut to (24 - length of the number part)
// characters, a blank, and the number part ("NUM", for a declarant a blank
// and "LET", then a blank and each of "ESC", "PISO" and "MANO", all trimmed;
// empty values keep their blank). "" after a box "Calcular Dirección Para
// Etiquetas" when there is no declaration, the number part is longer than
// 24 characters, or a step fails.
std::string strCalcularDireccionEtiquetas(iPresentacionEtiquetas& p_objPresentacion,
                                          bool p_booPresentador);

}  // namespace orv
