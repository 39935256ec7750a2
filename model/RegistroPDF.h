#pragma once
// FormadorRegistroPDF: the barcode record of a party line (record "2" of the
// barcode layout for a declared line, "3" for a lease line) built straight
// from the value record the line was loaded into.
//
// The general way (clsDeclaracion::strCalcularRegistroPDF) puts the record's
// file texts under "K_" + output position and its box amounts under "K_" +
// box number into a new table, and the layout looks each field's value key
// up in it. This does the same work with the lookups made once: preparing
// it pairs each field of the layout record with the property whose text or
// amount it takes; building a record then writes those texts into strings
// that keep their room from record to record. The bytes are those of the
// general way.
//
// Whatever the general way would meet with a box or a failure of its own
// (a position or box number that is no number, a key given twice, a value
// record that is missing, a box amount that is no Currency or does not
// fit) is left to it: preparing or building then gives false and the
// caller takes the general way. The boxes that a file text shows when it
// cannot be made are the general way's own, in its order.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "objects/propiedad.h"
#include "platform/collection.h"
#include "platform/currency.h"

namespace orv {

class clsgestorObjetos;
class Lustam;

class FormadorRegistroPDF {
public:
    // Prepared for the record `p_strTipo` of the barcode layout and the
    // form object `p_strObjeto` of the dictionary: true when prepared (now
    // or before, for the same manager, layout, record and object), false
    // when the general way must build these records. Shows nothing.
    bool booPreparar(clsgestorObjetos& p_gestor, const Lustam& p_pdf, const std::string& p_strTipo,
                     const std::string& p_strObjeto);

    // The record of the object's value record in `p_colValores` (a
    // value-record collection keyed by object name), into `x_strRegistro`
    // (its room kept). False, with nothing shown, when the general way must
    // build it; throws as Lustam::FormarRegistroEn when a value does not
    // fit its field. Only after booPreparar gave true.
    bool booFormar(const CollectionPtr& p_colValores, std::string& x_strRegistro);

private:
    enum class Fuente { Ninguna, Texto, Importe };
    struct Campo {
        Fuente fuente = Fuente::Ninguna;
        std::size_t indice = 0;  // into textos_ or importes_
    };

    clsgestorObjetos* gestor_ = nullptr;
    const Lustam* pdf_ = nullptr;
    std::string tipo_, objeto_;
    Collection::Key claveObjeto_;  // objeto_ with its hash
    bool listo_ = false;
    const std::vector<PropiedadDefinida>* tabla_ = nullptr;
    std::size_t numeroTextos_ = 0;       // properties with an output position
    std::vector<Campo> campos_;          // one a field of the layout record
    std::vector<std::size_t> partidas_;  // table indexes of the properties with a box
    // Room kept from record to record.
    std::vector<std::string> textos_, importes_;
    std::vector<Currency> cantidades_;
    std::vector<std::string_view> valores_;
};

}  // namespace orv
