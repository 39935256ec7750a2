/*
 * Builds the fixed-width lines of a declaration file from named fields and feeds them, one method
 * per kind of line, into a presentation wired to the real tables under prn. The line methods work
 * on the last declaration, so a declarant line has to come before its additional, party and lease
 * lines, and a lease line needs its party line first. A new declarant line closes and validates
 * the declaration before it; the last one is validated only when a caller asks for it. Errors from
 * loading and validation gather in colErrores, while the methods return whether their line, and
 * any checks they ran, succeeded.
 */
#include "fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "fields/ConversionTextos.h"
#include "fields/PuenteValores.h"
#include "platform/text.h"
#include "services/clsInterfazAlmac.h"

namespace orv::test {

std::string linea(const Lustam& layout, const std::string& tipo, Campos campos) {
    // Types 6 and 8 are the long additional lines of 560 characters; the others have 250. Fields
    // that aren't set stay blank.
    bool larga = tipo == "6" || tipo == "8";
    std::string l(larga ? 560 : 250, ' ');
    l[0] = tipo == "3" ? '2' : tipo[0];
    if (tipo == "2") l[1] = 'D';
    if (tipo == "3") l[1] = 'I';
    for (const auto& [campo, valor] : campos) {
        std::string error;
        // The layout places the value, so no positions are repeated here. An unknown field or
        // unsuitable value that the layout refuses is reported with its name, and the remaining
        // fields are still set.
        EXPECT_TRUE(layout.booAsignarCampo(l, valor, campo, "", 0, error))
            << tipo << " " << campo << ": " << error;
    }
    return l;
}

namespace {

// The line with these fields set.
std::string asignar(const Lustam& layout, std::string l, Campos campos) {
    for (const auto& [campo, valor] : campos) {
        std::string error;
        EXPECT_TRUE(layout.booAsignarCampo(l, valor, campo, "", 0, error))
            << campo << ": " << error;
    }
    return l;
}

// The extra fields are applied after the base ones and so replace them: l1({{"TOT_DECDOS", "1"}})
// overrides the default "0".
std::string conExtra(const Lustam& layout, const std::string& tipo, Campos base, Campos extra) {
    return asignar(layout, linea(layout, tipo, base), extra);
}

}  // namespace

std::string RunFixture::l0(Campos extra) const {
    return conExtra(ficheros, "0",
                    {{"EJERCICIO", "2003"},
                     {"NIF_PRE", "12345678Z"},
                     {"NOM", "GESTORIA EJEMPLO"},
                     {"TOT_DECTES", "1"},
                     {"TOT_DECDOS", "1"},
                     {"COD_PRO", "48"},
                     {"COD_POS", "48001"}},
                    extra);
}

std::string RunFixture::l6(Campos extra) const {
    return conExtra(
        ficheros, "6",
        {{"NIF_PRE", "12345678Z"}, {"REF_DEC", "REFPRESENTA01"}, {"MONEDA", "E"}, {"IDIOMA", "C"}},
        extra);
}

// The totals default to zero, so a test that wants the declaration to pass validation has to give
// totals that match the lines it loads.
std::string RunFixture::l1(Campos extra) const {
    return conExtra(ficheros, "1",
                    {{"MODELO", "347"},
                     {"EJERCICIO", "2003"},
                     {"NIF_DECTE", "11111111H"},
                     {"NOM", "EMPRESA DECLARANTE"},
                     {"TOT_DECDOS", "0"},
                     {"TOT_IMP_OP_DEC", "0"},
                     {"NUM_INMU", "0"},
                     {"TOT_IMP_OP_ARR", "0"}},
                    extra);
}

std::string RunFixture::l8(Campos extra) const {
    return conExtra(ficheros, "8",
                    {{"NIF_DECTE", "11111111H"},
                     {"REF_DEC", "REFDECLARA001"},
                     {"MONEDA", "E"},
                     {"IDIOMA", "C"}},
                    extra);
}

// Three layers, each overriding the one before: the defaults of l1(), the contact and name set
// here, then the caller's fields. The totals stay at zero unless the caller gives them.
std::string RunFixture::l1Valida(Campos extra) const {
    return asignar(ficheros,
                   l1({{"NOM", "EMPRESA DECLARANTE SA"},
                       {"NOM_CON", "ANE GARCIA"},
                       {"TFNO_CON", "944111111"}}),
                   extra);
}

std::string RunFixture::l8Valida(Campos extra) const {
    return asignar(
        ficheros, l8({{"LOCALIDAD", "BILBAO"}, {"DIA", "15"}, {"MES", "FEBRERO"}, {"ANO", "2004"}}),
        extra);
}

// The name is derived from the NIF, so lines with the same NIF and no overrides belong to the same
// party. The amount is in cents.
std::string RunFixture::l2(const std::string& nif, const std::string& clave,
                           const std::string& centimos, Campos extra) const {
    return conExtra(ficheros, "2",
                    {{"EJERCICIO", "2003"},
                     {"NIF_DECTE", "11111111H"},
                     {"NIF_DECDO", nif},
                     {"NOM_DECDO", "PARTE " + nif},
                     {"COD_PAIS_PRO", "48000"},
                     {"CLAVE", clave},
                     {"IMP_OP", centimos}},
                    extra);
}

// NIF_DECTE, NIF_DECDO and NOM_DECDO repeat what l2() writes because arrendamiento() finds the
// operation by them. A NIF_REP given to l2() must be given here too, or the lease line is refused
// with 202.
std::string RunFixture::l3(const std::string& nif, const std::string& centimos,
                           Campos extra) const {
    return conExtra(ficheros, "3",
                    {{"EJERCICIO", "2003"},
                     {"NIF_DECTE", "11111111H"},
                     {"NIF_DECDO", nif},
                     {"NOM_DECDO", "PARTE " + nif},
                     {"IMP_OP", centimos},
                     {"COD_PRO", "48"}},
                    extra);
}

RunFixture::RunFixture(bool qka, const std::string& idioma) {
    const std::string prn = sourceDir() + "/prn/";
    clsInterfazAlmac almacen;
    almacen.strFicheroObjetos(prn + "OBJ_OBJ.TXT");
    almacen.strFicheroPropiedades(prn + "OBJ_PRO.TXT");
    EXPECT_TRUE(gestor.booCargarGestorObjetos(&almacen));
    EXPECT_TRUE(ficheros.booCargarDefinicion(prn + "F_ENT.TXT"));
    EXPECT_TRUE(pdf.booCargarDefinicion(prn + "F_PDF.TXT"));
    mensajes.strFicheroMensajes(prn + "MENSAJES.TXT");
    EXPECT_TRUE(mensajes.booCargarTabla());
    EXPECT_TRUE(errores.booInicializar(prn + "F_LOG.TXT"));
    // The parameter file holds QKA alone; the other parameters a test needs are set in memory,
    // here or in the test itself.
    parametros.strFicheroParametros = dir.write(
        "PARAMETROS.INI", std::string("[Parametros]\r\nQKA=") + (qka ? "S" : "N") + "\r\n");
    // A run filed on disks that prints the administration copy, as the
    // defaults of a parameter file have it.
    parametros.strParametro("COP_ADM", "1");
    parametros.strParametro("F_INTERNET", "");
    // The four lists share one format, key|description. The separator and positions are set before
    // loading, as the loader has to split the lines by them.
    std::pair<clsLstDescrip*, const char*> listas[] = {{&meses, "MESES.TXT"},
                                                       {&provincias, "PROVINCIAS.TXT"},
                                                       {&paises, "PAISES.TXT"},
                                                       {&claves, "CLAVES.TXT"}};
    for (auto& [lista, fichero] : listas) {
        lista->strSeparador = "|";
        lista->intNumeroCampos = 2;
        lista->intPosicionClave = 1;
        lista->intPosicionDescripcion = 2;
        EXPECT_TRUE(lista->booCargar_FicDescripciones(prn + fichero)) << fichero;
    }

    presentacion = std::make_unique<clsPresentacion>();
    clsPresentacion& p = *presentacion;
    // The presentation gets the addresses of this fixture's own members, so it must not be used
    // once the fixture is gone.
    p.clsProcesadorFicheros = &ficheros;
    p.clsGestorParametros = &parametros;
    p.clsGestorObjetos = &gestor;
    p.clsGestorMensajes = &mensajes;
    p.clsGestorErrores = &errores;
    p.clsProcesadorPDF = &pdf;
    p.clsMeses = &meses;
    p.clsProvincias = &provincias;
    p.clsPaises = &paises;
    p.clsClaves = &claves;
    p.strIdioma = idioma;
    // The validations object keeps a language of its own; setting only the presentation's would
    // leave the two apart.
    p.objValidaciones->strIdioma = idioma;
    p.strSelloDigital = "QKA 1234567AB";
    for (const char* objeto : {"PRESENTADOR", "PRESENTADOR_AUX", "PRESENTADOR_OT"})
        EXPECT_TRUE(booAgregarObjeto(gestor, objeto, p.objPresentador->colValores));
    EXPECT_TRUE(p.booAsignarValoresPorDefecto());
    // Setting up must show no box, so tests that compare ui->messages see only those of their own
    // steps.
    EXPECT_TRUE(ui->messages.empty());
}

std::vector<std::string> RunFixture::temporales() const {
    std::vector<std::string> nombres;
    for (const auto& e : std::filesystem::directory_iterator(tmp.path()))
        nombres.push_back(e.path().filename().string());
    // A directory is listed in no particular order; sorting makes the result comparable.
    std::sort(nombres.begin(), nombres.end());
    return nombres;
}

std::vector<std::string> RunFixture::codigos() const {
    std::vector<std::string> c;
    for (const auto& e : *colErrores)
        c.push_back(e.value.as<Collection>()->item("CODIGO").toString());
    return c;
}

// Positions count from 1. Each entry is itself a collection, keyed by field name.
std::string RunFixture::entrada(int posicion, const char* campo) const {
    return colErrores->item(posicion).as<Collection>()->item(campo).toString();
}

std::vector<std::string> RunFixture::titulos() {
    std::vector<std::string> t;
    for (const auto& m : ui->messages) t.push_back(m.title);
    return t;
}

bool RunFixture::presentador(const std::string& l) {
    std::string tipo = std::string(1, l[0]);
    // The flag is read after the call, which can change it. It is a member shared with
    // declarante() and adicional(), unlike the local flag that each party or lease line starts at
    // true.
    return presentacion->objPresentador->booCargarRegistro(*presentacion, l, colErrores, tipo,
                                                           obligatorios) &&
           obligatorios;
}

// False can mean a failure in the previous declaration as well as in this line. Results are
// combined with &=, which doesn't short-circuit, so the new declaration is added even after a
// failure and ultima() then refers to it.
bool RunFixture::declarante(const std::string& l) {
    bool correcto = true;
    if (!presentacion->colDeclaraciones.empty()) {
        correcto &= ultima().booCerrarFicherosTemporales();
        correcto &= validar(ultima());
        // The lines are released only after validation, which still walks the operations and their
        // leases.
        if (liberar) ultima().LiberarLineas();
    }
    auto nueva = std::make_unique<clsDeclaracion>();
    clsDeclaracion& d = *nueva;
    // The declaration needs its presentation before the line is loaded, because the presentation
    // holds the layouts, tables and messages.
    d.objPresentacion = presentacion.get();
    std::string tipo = "1";
    correcto &= d.objDeclarante->booCargarRegistro(d, l, colErrores, tipo, obligatorios);
    // Ownership moves to the collection, but d stays usable, as it refers to the object and not to
    // the pointer.
    presentacion->colDeclaraciones.add(std::move(nueva));
    d.intNumeroDeclaracion = actual();
    correcto &= d.booGuardarRegistro(l, tipo);
    return correcto && obligatorios;
}

bool RunFixture::adicional(const std::string& l) {
    // The empty check comes first so that ultima() isn't called without a declaration. A second
    // additional line for the same declaration is refused with 803 and leaves the first as it was.
    if (presentacion->colDeclaraciones.empty() || ultima().objDeclarante->booAdicionalCargado) {
        error("803", actual());
        return false;
    }
    return ultima().objDeclarante->booCargarRegistro(ultima(), l, colErrores, "8", obligatorios) &&
           obligatorios;
}

// Looks up the object, then its field, and trims the blanks that pad fixed-width text, so that
// comparisons such as CLAVE with "B" work.
std::string RunFixture::campo(const CollectionPtr& raw, const char* objeto, const char* nombre) {
    return text::trim(raw->item(objeto).as<Collection>()->item(nombre).toString());
}

// Needs a declaration already loaded. The line is split once, and the same raw values serve to
// find the party, add its sums and load the operation.
bool RunFixture::declarado(const std::string& l) {
    clsDeclaracion& d = ultima();
    bool correcto = true;
    auto raw = newCollection();
    std::string tipo = "2";
    ficheros.booObtenerCamposRegistro(l, raw, tipo);
    std::string nifDecdo = campo(raw, "DECLARADO", "NIF_DECDO");
    std::string nifRep = campo(raw, "DECLARADO", "NIF_REP");
    std::string nom = campo(raw, "DECLARADO", "NOM_DECDO");
    std::string clave = campo(raw, "DECLARADO", "CLAVE");
    // A party is identified by NIF, representative and name, not by key, so lines of keys A and C
    // for the same party share one object with separate sums.
    clsDeclarado* parte = d.colDeclarados.empty() ? nullptr : d.objDeclarado(nifDecdo, nifRep, nom);
    if (!parte) {
        auto nueva = std::make_unique<clsDeclarado>();
        nueva->strNomDecdo = nom;
        nueva->strNifDecdo = nifDecdo;
        nueva->strNifRep = nifRep;
        nueva->objPresentacion = presentacion.get();
        parte = d.AgregarDeclarado(std::move(nueva));
    }
    // Cents to currency units: "123456" becomes 1234.56.
    Currency importe =
        curBasMem_Currency(campo(raw, "DECLARADO", "IMP_OP")) / Currency::fromInt(100);
    // Only lines of key B with the lease mark are registered here; the lease lines that follow are
    // set against them through booAddArrendamiento.
    if (clave == "B" && campo(raw, "DECLARADO", "ARR_LOCAL") == "X")
        d.objValidacionArr->booAddDeclarado(nifDecdo, nifRep, nom, clave, importe);
    parte->booSumarImportes(raw);

    auto operacion = std::make_unique<clsOperacion>();
    clsOperacion& op = *operacion;
    // The counter belongs to the run and isn't restarted by a declarant line, so operation numbers
    // continue from one declaration to the next.
    ++operaciones;
    bool obligatoriosLinea = true;
    op.objPresentacion = presentacion.get();
    correcto &= op.objDeclarado->booCargarRegistro(op, l, colErrores, tipo, obligatoriosLinea, raw);
    correcto &= obligatoriosLinea;
    op.booComputarNifDecdoErroneo(d);
    op.strReferencia = d.strReferencia();
    op.intNumeroOperacion = operaciones;
    d.AgregarOperacion(std::move(operacion));
    // Counts lines, not parties: two lines of the same party add 2.
    ++d.lngTotalDeclaradosCalculado;
    // The declaration's total takes the amount from the values loaded into the operation, while
    // the lease check above uses the one computed from the raw text.
    Currency tipado;
    gestor.RecuperarValor("DECLARADO", "IMP_OP", tipado,
                          op.objDeclarado->colValores->item("DECLARADO").as<Collection>());
    d.curTotImpOpDecCalculado += tipado;
    // Handing over the loaded values lets the barcode record be built without splitting the line
    // again. The operation and totals are already in place, so a failed write changes only the
    // result.
    correcto &= d.booGuardarRegistro(l, tipo, op.objDeclarado->colValores);
    return correcto;
}

bool RunFixture::arrendamiento(const std::string& l) {
    clsDeclaracion& d = ultima();
    if (d.colOperaciones.empty()) {
        error("807", actual());
        return false;
    }
    auto raw = newCollection();
    // The lease line goes in as type 2, its first character; the split files its fields under
    // ARRENDAMIENTO.
    std::string tipo = "2";
    ficheros.booObtenerCamposRegistro(l, raw, tipo);
    std::string nifDecte = campo(raw, "ARRENDAMIENTO", "NIF_DECTE");
    std::string nifDecdo = campo(raw, "ARRENDAMIENTO", "NIF_DECDO");
    std::string nifRep = campo(raw, "ARRENDAMIENTO", "NIF_REP");
    std::string nom = campo(raw, "ARRENDAMIENTO", "NOM_DECDO");
    // All four values have to match those of a party line of this declaration. The refusals up to
    // the next check return before anything is added, so totals and files stay untouched.
    clsOperacion* op = d.objOperacion(nifDecte, nifDecdo, nifRep, nom);
    if (!op) {
        error("202", actual());
        return false;
    }
    if (op->objDeclarado->colRegistros.size() != 1) {
        error("804", actual());
        return false;
    }
    bool correcto = true;
    bool obligatoriosLinea = true;
    // This group serves only to load and check the line; the operation's own group, prepared
    // further down, is the one validar() uses.
    clsGrupoArrend grupo;
    grupo.objPresentacion = presentacion.get();
    correcto &= grupo.objValidacionArr->booCargarRegistro(grupo, l, colErrores, tipo,
                                                          obligatoriosLinea, raw);
    correcto &= obligatoriosLinea;
    Currency importe =
        curBasMem_Currency(campo(raw, "ARRENDAMIENTO", "IMP_OP")) / Currency::fromInt(100);
    // Unlike the earlier refusals, this one records 202 but goes on: the line is still saved and
    // counted, and only the result turns false.
    if (!d.objValidacionArr->booAddArrendamiento(nifDecdo, nifRep, nom, "B", importe)) {
        error("202", actual());
        correcto = false;
    }
    op->objGrupoArrend->objPresentacion = presentacion.get();
    op->objGrupoArrend->intNumeroDeclaracion = d.intNumeroDeclaracion;
    op->objGrupoArrend->intNumeroOperacion = op->intNumeroOperacion;
    correcto &= d.booGuardarRegistro(l, tipo, grupo.objValidacionArr->colValores);
    // Number and amount are kept twice, for the declaration and for the operation. A lease line of
    // "123456" adds 1 and 1234.56 to both.
    ++d.lngNumInmu;
    d.curTotImpOpArr += importe;
    ++op->lngNumInmu;
    op->curTotImpOpArr += importe;
    // The raw values are kept because validar() checks each lease again from them.
    op->colArrendamientos.push_back(raw);
    return correcto;
}

// No check stops the others, so one pass gathers all the entries, in this order: declaration,
// parties, then each operation followed by its leases, and the NIFs last. With no operations, the
// party and operation checks are skipped, but the NIF check still runs.
bool RunFixture::validar(clsDeclaracion& d) {
    bool correcto = d.booValidar(colErrores);
    if (!d.colOperaciones.empty()) {
        for (clsDeclarado& parte : d.colDeclarados) correcto &= parte.booValidar(colErrores);
        for (clsOperacion& op : d.colOperaciones) {
            correcto &= op.booValidar(colErrores);
            for (const CollectionPtr& raw : op.colArrendamientos)
                correcto &= op.objGrupoArrend->booValidar(d, raw, colErrores);
        }
    }
    correcto &= d.booValidarNifsErr(colErrores);
    return correcto;
}

// The text is taken in language "C" and as type GRV whatever the language of the run, so tests in
// another language shouldn't expect these entries translated.
void RunFixture::error(const std::string& codigo, int32_t numero) {
    errores.booActualizarColeccionErrores(
        numero, codigo, "GRV", text::trim(mensajes.strMensaje(codigo, "GRV", "C")), "", colErrores);
}

namespace {

// The stretch runs from desde up to but not including hasta: 0 to 252 is one 250-character line
// with its CR LF. With no file name there is nothing to read and the result is empty.
std::string parte(const std::string& fichero, const TramoFichero& tramo) {
    if (fichero.empty()) return {};
    return readAll(fichero).substr(tramo.desde, tramo.hasta - tramo.desde);
}

}  // namespace

std::string parteDisco(const clsDeclaracion& d) {
    return parte(d.strFicheroDisco(), d.tramoDisco());
}

// Empty for a run that writes no barcode records, as when no administration copy is printed.
std::string partePDF(const clsDeclaracion& d) {
    return parte(d.strFicheroPDF(), d.tramoPDF());
}

}  // namespace orv::test
