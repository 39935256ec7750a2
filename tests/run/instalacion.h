#pragma once
// What the tests of the program need around a run: a program folder of its
// own, the error file read back, and data-file lines made from the lines of
// the valid example.
#include <cstdint>
#include <string>
#include <vector>

#include "outside/lustam/Lustam.h"
#include "test_support.h"

namespace orv::test {

// The folder of the build's program and libraries (where the test programs
// lie too).
std::string carpetaCompilacion();

// A program folder for one run: the definition files (_PRN), the page
// images (_WMF) and the icon of the build copied into a temporary folder;
// with `conPrograma` also the program and its libraries (linked, or copied
// where they cannot be), so that the program started there takes it for
// its own folder.
class Instalacion {
public:
    explicit Instalacion(bool conPrograma = false);
    const std::string& carpeta() const { return dir_.path(); }
    std::string programa() const { return dir_.file("orvalde"); }
    std::string prn(const std::string& nombre) const { return dir_.file("_PRN/" + nombre); }

private:
    TempDir dir_;
};

// One line of the error file, cut at its fields (trimmed).
struct LineaError {
    std::string correlativo, referencia, codigo, tipo, descripcion;
};
std::vector<LineaError> leerErrores(const std::string& fichero);
// The codes of the entries, continuation lines ("000") left out.
std::vector<std::string> codigos(const std::string& fichero);
std::string unir(const std::vector<std::string>& textos);

// A natural person's identifier with its control letter, and an entity's
// code (type letter B) with its control digit.
std::string nif(int32_t numero);
std::string cif(int32_t numero);

// Data-file lines from the lines of examples/valid/DATOS.TXT, fields set
// through the record layout F_ENT.TXT.
class Datos {
public:
    Datos();
    // The presenter lines ("0", "6") for these counts.
    std::string presentador(int32_t declarantes, int32_t declarados) const;
    std::string adicionalPresentador() const;
    // A declarant line ("1") and its additional record ("8").
    std::string declarante(const std::string& nif, int32_t declarados, int64_t centimos,
                           int32_t inmuebles = 0, int64_t centimosArrendamiento = 0) const;
    std::string adicionalDeclarante(const std::string& nif, const std::string& referencia) const;
    // A declared-party line of an entity party; `arrendamiento` marks the
    // lease of premises (key B).
    std::string declarado(const std::string& nifDeclarante, const std::string& nifDeclarado,
                          const std::string& clave, int64_t centimos,
                          bool arrendamiento = false) const;
    // A lease line of the party.
    std::string arrendamiento(const std::string& nifDeclarante, const std::string& nifDeclarado,
                              int64_t centimos) const;
    // Sets a field of a line; fails the test when it does not fit.
    void campo(std::string& linea, const std::string& nombre, const std::string& valor) const;
    // The lines of the valid example, as they stand.
    const std::vector<std::string>& ejemplo() const { return ejemplo_; }

private:
    std::string plantilla(const char* tipo) const;
    Lustam layout_;
    std::vector<std::string> ejemplo_;
};

// The lines written as a data file (CR LF after each).
std::string escribirDatos(const std::string& fichero, const std::vector<std::string>& lineas);

// A parameter file in section [Parametros]: the valid example's keys with
// `cambios` ("KEY=value" each) replacing or adding keys.
std::string escribirParametros(const std::string& fichero, const std::string& datos,
                               const std::string& errores,
                               const std::vector<std::string>& cambios = {});

}  // namespace orv::test
