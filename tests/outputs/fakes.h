#pragma once
// Recording stand-ins for the components the outputs drive: the print
// processor, the filing generator and the disk output. Each keeps, call by
// call, a copy of what it was given at that moment (the callers refill and
// reuse their collections).
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "outputs/SalidaDiscos.h"
#include "outside/bintor/Bintor.h"
#include "xmlfile/clsGestor_XML.h"

namespace orv::test {

// The texts of a collection of print values, by key.
using Valores = std::map<std::string, std::string>;
Valores copiar(const CollectionPtr& p_colValores);

struct Pagina {
    int documento = 0;  // 0: the document open before the first booIniciarDocumento
    std::string codigo, titulo;
    Valores valores;
    // The progress window at the call (see BintorGrabador::estado).
    int progreso = 0;
    std::string enCurso, general;
    // The image files that the values name and that exist at the call.
    std::set<std::string> imagenes;
};

class BintorGrabador : public Bintor {
public:
    // Every call in order: "inicio", "fin" or the page code.
    std::vector<std::string> llamadas;
    std::vector<Pagina> paginas;
    // Page codes reported as not printed.
    std::set<std::string> rechazadas;
    // Every document's file reported as not written.
    bool finFallido = false;
    // Fills the progress part of each page, when set.
    std::function<void(Pagina&)> estado;

    bool booIniciarDocumento() override;
    bool booImprimirImpreso(const CollectionPtr& p_colValores, const std::string& p_strCodigo,
                            const std::string& p_strTitulo) override;
    bool FinalizarDocumento() override;

    std::vector<std::string> codigos() const;

private:
    int documento_ = 0;
};

class GestorXMLGrabador : public clsGestor_XML {
public:
    struct Entrada {
        Valores valores;
        std::vector<std::string> lineas;
        bool presentador = false;
        Valores registro;  // what `registro` gave at the call
        int progreso = 0;  // what `progreso` gave at the call
    };
    // The caller's values behind the entry and the progress value, when set.
    std::function<Valores()> registro;
    std::function<int()> progreso;
    std::vector<Entrada> entradas;
    int generaciones = 0;
    std::string fichero;  // the path booGenerarFichero was given
    Valores datos;
    // What booGenerarFichero does: write a file of `tamano` bytes at the
    // path and give True, or give False with `codigo` as strCodigoError.
    bool aceptar = true;
    std::string codigo;
    int64_t tamano = 1000;

    void AddDeclaracion(const CollectionPtr& p_Datos, const CollectionPtr& p_colPDF,
                        bool p_booPresentador) override;
    bool booGenerarFichero(const std::string& p_strFichero, const CollectionPtr& p_colDatos,
                           bool p_booPresentador) override;
};

// What the fake disk output saw and does; shared with the presentation's
// factory, which makes one fake a copy.
struct SalidaDiscosGrabada {
    int llamadas = 0;
    CopiaDiscos copia;
    std::string contenido;  // the disk file at the call
    std::string unidad;
    int16_t discos = 1;
    bool aceptar = true;
    bool resultado = true;

    std::function<std::unique_ptr<iSalidaDiscos>()> fabrica();
};

}  // namespace orv::test
