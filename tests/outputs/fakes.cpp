/*
 * Turns each call the outputs make into a stored record and answers it with whatever the test set
 * beforehand. Collections are flattened to text maps by copiar at the moment of the call, so a
 * later refill by the caller does not change what was recorded. Optional callbacks run inside the
 * calls and let a test sample state that exists only then. The disk outputs made by fabrica all
 * write into the one SalidaDiscosGrabada that made them, which must outlive them and stay in
 * place.
 */
#include "fakes.h"

#include <fstream>

#include "platform/fs.h"
#include "test_support.h"

namespace orv::test {

Valores copiar(const CollectionPtr& p_colValores) {
    Valores valores;
    for (const auto& e : *p_colValores) valores[e.key] = e.value.toString();
    return valores;
}

bool BintorGrabador::booIniciarDocumento() {
    llamadas.push_back("inicio");
    // Pages printed before the first call carry 0, those after it 1, and so on.
    ++documento_;
    return true;
}

bool BintorGrabador::booImprimirImpreso(const CollectionPtr& p_colValores,
                                        const std::string& p_strCodigo,
                                        const std::string& p_strTitulo) {
    llamadas.push_back(p_strCodigo);
    Pagina p;
    p.documento = documento_;
    p.codigo = p_strCodigo;
    p.titulo = p_strTitulo;
    p.valores = copiar(p_colValores);
    // The length of six picks keys like K_1001 and passes over K_101. The files are looked up now
    // because the caller may delete them once the page is printed.
    for (const auto& [clave, valor] : p.valores)
        if (clave.rfind("K_1", 0) == 0 && clave.size() == 6 && fs::isRegularFile(valor))
            p.imagenes.insert(valor);
    // Runs before the page is stored, so what the callback writes into p is kept.
    if (estado) estado(p);
    paginas.push_back(std::move(p));
    // A refused page has been recorded all the same.
    return rechazadas.count(p_strCodigo) == 0;
}

bool BintorGrabador::FinalizarDocumento() {
    llamadas.push_back("fin");
    return !finFallido;
}

std::vector<std::string> BintorGrabador::codigos() const {
    std::vector<std::string> c;
    for (const auto& p : paginas) c.push_back(p.codigo);
    return c;
}

void GestorXMLGrabador::AddDeclaracion(const CollectionPtr& p_Datos, const CollectionPtr& p_colPDF,
                                       bool p_booPresentador) {
    Entrada e;
    e.valores = copiar(p_Datos);
    for (const auto& l : *p_colPDF) e.lineas.push_back(l.value.toString());
    e.presentador = p_booPresentador;
    if (registro) e.registro = registro();
    if (progreso) e.progreso = progreso();
    entradas.push_back(std::move(e));
}

bool GestorXMLGrabador::booGenerarFichero(const std::string& p_strFichero,
                                          const CollectionPtr& p_colDatos, bool) {
    ++generaciones;
    fichero = p_strFichero;
    datos = copiar(p_colDatos);
    if (!aceptar) {
        strCodigoError = codigo;
        return false;
    }
    // In a missing folder the stream does not open, nothing is written and the answer is still
    // True.
    std::ofstream(fs::native(p_strFichero), std::ios::binary)
        << std::string(static_cast<std::size_t>(tamano), 'x');
    return true;
}

namespace {

class SalidaDiscosFalsa : public iSalidaDiscos {
public:
    explicit SalidaDiscosFalsa(SalidaDiscosGrabada& p_Grabada) : grabada_(p_Grabada) {}
    bool booMostrar(const CopiaDiscos& p_Copia, int16_t& p_intNumeroDiscos,
                    const std::string& p_strUnidad, bool& p_booAceptar) override {
        ++grabada_.llamadas;
        grabada_.copia = p_Copia;
        grabada_.contenido = readAll(p_Copia.strFicheroDisco);
        grabada_.unidad = p_strUnidad;
        p_intNumeroDiscos = grabada_.discos;
        p_booAceptar = grabada_.aceptar;
        return grabada_.resultado;
    }

private:
    SalidaDiscosGrabada& grabada_;
};

}  // namespace

std::function<std::unique_ptr<iSalidaDiscos>()> SalidaDiscosGrabada::fabrica() {
    return [this] { return std::make_unique<SalidaDiscosFalsa>(*this); };
}

}  // namespace orv::test
