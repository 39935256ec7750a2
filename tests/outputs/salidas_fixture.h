#pragma once
// A run of the declaration model (tests/model/fixture.h) ready for its
// outputs: the program folder and the temporary folder are test folders,
// the progress window is shown (through the recording UI), the print
// processor, the filing generator and the disk output are recording fakes.
#include <string>
#include <vector>

#include "../model/fixture.h"
#include "fakes.h"
#include "objects/clsgestorObjetos.h"
#include "progress/clsGestorProgreso.h"

namespace orv::test {

struct SalidasFixture : RunFixture {
    TempDir programa;  // the program folder
    clsGestorProgreso progreso;
    BintorGrabador bintor;
    GestorXMLGrabador xml;
    SalidaDiscosGrabada discos;

    explicit SalidasFixture(bool qka = false);
    ~SalidasFixture();

    // Loads a presentation: the presenter's two lines when `presentador`,
    // then `declaraciones` declarations, the i-th (from 1) with reference
    // "REFDECL" + i, named "EMPRESA " + i, with `partes` declared lines of
    // 4.000,00 each. `extra1` and `extra8` replace fields of every
    // declaration's "1" and "8" lines.
    void cargar(bool presentador, int declaraciones, int partes = 1, Campos extra1 = {},
                Campos extra8 = {}, Campos extra0 = {}, Campos extra6 = {});

    // The values of the filing's INTERNET record now, by property.
    Valores internet();

    void parametro(const std::string& nombre, const std::string& valor);
    // A value of a value record of the presenter (declaracion 0) or of the
    // declarant of declaration i.
    std::string texto(int declaracion, const char* objeto, const char* propiedad);
    // The print text of a property among print values, found through its
    // output position; "<ninguno>" when they lack it.
    std::string valor(const Valores& valores, const char* objeto, const char* propiedad);
    std::string enPagina(const Pagina& pagina, const char* objeto, const char* propiedad) {
        return valor(pagina.valores, objeto, propiedad);
    }
};

// The data dictionary of _PRN with `lugares` places for barcode images in
// PDF347 (PDF_BMP_01 on) instead of its 999: the images of a few dozen
// parties are then more than the record holds. Put in a presentation in
// place of its manager, once its records are loaded.
struct DiccionarioLugares {
    TempDir carpeta;
    clsgestorObjetos gestor;
    explicit DiccionarioLugares(std::size_t lugares);
};

}  // namespace orv::test
