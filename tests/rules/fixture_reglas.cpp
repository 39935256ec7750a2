/*
 * Builds the records that the tests pass to the validation rules and reads back what the rules
 * leave behind. The builders write consistent default values first and lay the test's own values
 * over them, so a test names only the fields it varies. Typed records are filled through gestor by
 * object and property, while raw line text is stored as plain strings. The presenter's values
 * belong to the shared presentation; declarants and declared parties get a new collection on each
 * call. After a rule has run, its entries come from colErrores, changed fields from the record
 * itself, and boxes from the ui.
 */
#include "fixture_reglas.h"

#include <gtest/gtest.h>

#include "fields/PuenteValores.h"

namespace orv::test {

// The base is constructed before reglas, so the presentation and its rules exist when they are
// dereferenced here.
Reglas::Reglas(const std::string& idioma)
    : RunFixture(false, idioma), reglas(*presentacion->objValidaciones) {}

// Creates the record on first use and afterwards writes into the same one, so later calls override
// single properties and keep the rest.
void Reglas::poner(const CollectionPtr& col, const char* objeto, Valores valores) {
    if (!col->contains(objeto)) {
        // ASSERT leaves this function only; the calling test goes on with the record missing.
        ASSERT_TRUE(booAgregarObjeto(gestor, objeto, col)) << objeto;
    }
    auto registro = col->item(objeto).as<Collection>();
    for (const auto& [propiedad, valor] : valores)
        EXPECT_TRUE(gestor.AsignarValor(objeto, propiedad, valor, registro))
            << objeto << "." << propiedad;
}

CollectionPtr Reglas::registros(const char* objeto, Valores valores) {
    CollectionPtr col = newCollection();
    poner(col, objeto, valores);
    return col;
}

void Reglas::ponerPresentador(Valores extra, Valores extraAux) {
    // This is the presentation's own collection, not a new one. A second call resets the fields
    // that have defaults, but a field set only through the extra values of an earlier call keeps
    // its value.
    const CollectionPtr& col = presentadorValores();
    poner(col, "PRESENTADOR",
          {{"EJERCICIO", int32_t(2003)},
           {"NIF_PRE", "A58818501"},
           {"NOM", "EMPRESA EJEMPLO SA"},
           {"COD_PRO", int32_t(48)},
           {"NOM_CON", "ANE GARCIA"},
           {"TFNO_CON", int32_t(944000000)},
           {"TOT_DECTES", int32_t(2)},
           {"TOT_DECDOS", int32_t(2)}});
    poner(col, "PRESENTADOR", extra);
    poner(col, "PRESENTADOR_AUX",
          {{"NIF_PRE", "A58818501"},
           {"REF_DEC", "REF0001"},
           {"MONEDA", "E"},
           {"IDIOMA", "C"},
           {"NOM_REP", "JON PEREZ"},
           {"CARGO_REP", "GERENTE"},
           {"LOCALIDAD", "BILBAO"},
           {"DIA", int32_t(15)},
           {"MES", "ENERO"},
           {"ANO", int32_t(2004)}});
    poner(col, "PRESENTADOR_AUX", extraAux);
    // Currency and language are also held outside the records and have to match the "E" and "C"
    // written above. Overriding MONEDA or IDIOMA in the additional record does not change these
    // two.
    presentacion->strMoneda = "E";
    presentacion->objPresentador->strIdiomaRegPres = "C";
}

CollectionPtr Reglas::valoresDeclarante(Valores extra, Valores extraAux) {
    CollectionPtr col = registros("DECLARANTE", {{"MODELO", int32_t(347)},
                                                 {"EJERCICIO", int32_t(2003)},
                                                 {"NIF_DECTE", "11111111H"},
                                                 {"NOM", "GARCIA LOPEZ ANE"},
                                                 {"NOM_CON", "ANE GARCIA"},
                                                 {"TFNO_CON", int32_t(944111111)},
                                                 {"TOT_DECDOS", int32_t(1)}});
    poner(col, "DECLARANTE", extra);
    poner(col, "DECLARANTE_AUX",
          {{"NIF_DECTE", "11111111H"},
           {"REF_DEC", "D0001"},
           {"MONEDA", "E"},
           {"IDIOMA", "C"},
           {"SIGLAS", "CL"},
           {"VIA", "MAYOR"},
           {"NUM", "5"},
           {"PISO", "2"},
           {"COD_PRO", "48"},
           {"NUM_POS", "001"},
           {"LOCALIDAD", "BILBAO"},
           {"DIA", int32_t(15)},
           {"MES", "ENERO"},
           {"ANO", int32_t(2004)}});
    poner(col, "DECLARANTE_AUX", extraAux);
    // The output record gets no values, but it has to exist because the address rule writes the
    // postal code into it.
    poner(col, "DECLARANTE_OT", {});
    return col;
}

CollectionPtr Reglas::valoresDeclarado(Valores extra) {
    CollectionPtr col = registros("DECLARADO", {{"EJERCICIO", int32_t(2003)},
                                                {"NIF_DECTE", "11111111H"},
                                                {"NIF_DECDO", "B12345674"},
                                                {"NOM_DECDO", "PROVEEDOR SL"},
                                                {"COD_PAIS_PRO", int32_t(48000)},
                                                {"CLAVE", "A"}});
    poner(col, "DECLARADO", extra);
    return col;
}

CollectionPtr Reglas::crudo(const char* objeto,
                            std::initializer_list<std::pair<const char*, std::string>> campos) {
    CollectionPtr textos = newCollection();
    for (const auto& [campo, texto] : campos) {
        // A field given twice is replaced, so the last text counts.
        if (textos->contains(campo)) textos->remove(campo);
        textos->add(Variant(texto), campo);
    }
    CollectionPtr col = newCollection();
    // Two levels are needed: the rules look up the object name first and find the field texts
    // below it.
    col->add(Variant(textos), objeto);
    return col;
}

CollectionPtr Reglas::lineaArrendamiento(
    std::initializer_list<std::pair<const char*, std::string>> extra) {
    // The texts keep the padding of a line, such as blanks for an empty NIF_REP and leading zeros
    // in the amount.
    CollectionPtr col = crudo("ARRENDAMIENTO", {{"EJERCICIO", "2003"},
                                                {"NIF_DECTE", "11111111H"},
                                                {"NIF_DECDO", "B12345674"},
                                                {"NIF_REP", "         "},
                                                {"NOM_DECDO", "PROPIETARIO SL   "},
                                                {"COD_PRO", "48"},
                                                {"IMP_OP", "000000000060000"}});
    auto textos = col->item("ARRENDAMIENTO").as<Collection>();
    for (const auto& [campo, texto] : extra) {
        // The field is removed without the test that crudo makes, so pass only fields that are set
        // above.
        textos->remove(campo);
        textos->add(Variant(texto), campo);
    }
    return col;
}

std::vector<std::string> Reglas::vistas() {
    std::vector<std::string> v;
    for (const auto& e : *colErrores) {
        auto entrada = e.value.as<Collection>();
        const std::string codigo = entrada->item("CODIGO").toString();
        const std::string grupo = entrada->item("TIPO").toString();
        const std::string descripcion = entrada->item("DESCRIPCION").toString();
        // The message is looked up in the language of the rules and cut from the description,
        // which leaves the short form the tests compare, as in "841 GRV. Aitortua: B12345674". If
        // the message is empty or the description starts otherwise, the whole description follows
        // a "!", and the comparison fails visibly.
        const std::string mensaje = mensajes.strMensaje(codigo, grupo, reglas.strIdioma);
        v.push_back(codigo + " " + grupo +
                    (!mensaje.empty() && descripcion.starts_with(mensaje)
                         ? descripcion.substr(mensaje.size())
                         : "!" + descripcion));
    }
    return v;
}

std::string Reglas::texto(const CollectionPtr& col, const char* objeto, const char* propiedad) {
    std::string valor;
    EXPECT_TRUE(
        gestor.RecuperarValor(objeto, propiedad, valor, col->item(objeto).as<Collection>()));
    return valor;
}

int32_t Reglas::entero(const CollectionPtr& col, const char* objeto, const char* propiedad) {
    // Starting at -1 keeps a failed read apart from the 0 of a cleared date.
    int32_t valor = -1;
    EXPECT_TRUE(
        gestor.RecuperarValor(objeto, propiedad, valor, col->item(objeto).as<Collection>()));
    return valor;
}

std::vector<std::string> Reglas::cajas() {
    // The titles are copied before the messages are cleared, so each call returns only the boxes
    // shown since the previous one.
    std::vector<std::string> t = titulos();
    ui->messages.clear();
    return t;
}

clsLstDescrip* Reglas::lista(const std::string& lineas) {
    // The list stays in listas_, so the returned pointer must not outlive the fixture.
    clsLstDescrip& l = listas_.emplace_back();
    l.strSeparador = "|";
    l.intNumeroCampos = 2;
    l.intPosicionClave = 1;
    l.intPosicionDescripcion = 2;
    // The new list is already counted, so the files are LISTA1.TXT, LISTA2.TXT and so on, and none
    // overwrites another.
    const std::string nombre = "LISTA" + std::to_string(listas_.size()) + ".TXT";
    EXPECT_TRUE(l.booCargar_FicDescripciones(dir.write(nombre, lineas)));
    return &l;
}

clsDeclaracion& agregarDeclaracion(Reglas& r, const CollectionPtr& valoresDeclarante) {
    auto d = std::make_unique<clsDeclaracion>();
    // A plain back pointer; the presentation owns the declaration and not the reverse.
    d->objPresentacion = r.presentacion.get();
    d->objDeclarante->colValores = valoresDeclarante;
    return r.presentacion->colDeclaraciones.add(std::move(d));
}

}  // namespace orv::test
