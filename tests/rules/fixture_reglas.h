#pragma once
// The rules over the real definition files of _PRN: the managers of a run
// wired into one presentation (the model's run fixture), value records and
// raw field sets filled directly, and the error entries seen as
// "<code> <group><text after the message>".
#include <deque>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "../model/fixture.h"
#include "platform/variant.h"
#include "rules/clsValidaciones347.h"

namespace orv::test {

// Property values of one record.
using Valores = std::initializer_list<std::pair<const char*, Variant>>;

struct Reglas : RunFixture {
    explicit Reglas(const std::string& idioma = "C");

    // The presentation's rule object.
    clsValidaciones347& reglas;

    // Adds to `col` the value record of `objeto` with its defaults, then
    // these values.
    void poner(const CollectionPtr& col, const char* objeto, Valores valores);
    CollectionPtr registros(const char* objeto, Valores valores);
    // The presenter's value records with the values of a correct presenter
    // (A58818501, two declarants, two parties), then `extra`.
    void ponerPresentador(Valores extra = {}, Valores extraAux = {});
    CollectionPtr presentadorValores() const { return presentacion->objPresentador->colValores; }
    // A declarant's value records (11111111H, correct) with `extra`.
    CollectionPtr valoresDeclarante(Valores extra = {}, Valores extraAux = {});
    // A declared party's record (B12345674 of province 48, key A) with
    // `extra`.
    CollectionPtr valoresDeclarado(Valores extra = {});
    // A raw field set of one object: untrimmed field texts.
    static CollectionPtr crudo(const char* objeto,
                               std::initializer_list<std::pair<const char*, std::string>> campos);
    // A lease line's raw field set (B12345674, province 48, 2003), then
    // `extra`.
    static CollectionPtr lineaArrendamiento(
        std::initializer_list<std::pair<const char*, std::string>> extra = {});

    // The entries as "<code> <group><description after the message text>";
    // a description that does not begin with the message text of its code
    // in the run language is shown whole after "!".
    std::vector<std::string> vistas();
    // A value of a record.
    std::string texto(const CollectionPtr& col, const char* objeto, const char* propiedad);
    int32_t entero(const CollectionPtr& col, const char* objeto, const char* propiedad);
    // The titles of the boxes shown, and forgets them.
    std::vector<std::string> cajas();
    // A description list of the test, loaded from these lines ("48|X\r\n").
    clsLstDescrip* lista(const std::string& lineas);

private:
    std::deque<clsLstDescrip> listas_;
};

// A declaration of the presentation with the declarant's values.
clsDeclaracion& agregarDeclaracion(Reglas& r, const CollectionPtr& valoresDeclarante);

}  // namespace orv::test
