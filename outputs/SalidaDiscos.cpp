/*
 * Runs one copy to disks through a clsFicherosSalida made for that call and keeps its outcome, so
 * that the two queries can be answered afterwards.
 */
#include "outputs/SalidaDiscos.h"

#include "diskout/clsFicherosSalida.h"

namespace orv {

namespace {

// The disk output library's copy.
class SalidaNortak : public iSalidaDiscos {
public:
    bool booMostrar(const CopiaDiscos& p_Copia, int16_t& p_intNumeroDiscos,
                    const std::string& p_strUnidad, bool& p_booAceptar) override {
        clsFicherosSalida salida;
        salida.strFicheroDisco(p_Copia.strFicheroDisco);
        salida.strFicheroSalida(p_Copia.strFicheroSalida);
        salida.strIdioma(p_Copia.strIdioma);
        salida.m_GestorProgreso = p_Copia.GestorProgreso;
        // The run's message manager, which the run keeps alive: not owned.
        salida.m_GestorMensajes =
            clsGestorMensajesPtr(p_Copia.GestorMensajes, [](clsGestorMensajes*) {});
        const bool copiado = salida.booMostrar(p_intNumeroDiscos, p_strUnidad);
        // The outcome is read after the copy has run and before salida goes out of scope; a later
        // call overwrites what was kept.
        p_booAceptar = salida.BooAceptar();
        sinDestino_ = salida.BooSinDestino();
        piezas_ = salida.colPiezasEscritas();
        return copiado;
    }
    bool booSinDestino() const override { return sinDestino_; }
    std::vector<std::string> colPiezasEscritas() const override { return piezas_; }

private:
    // Until a first booMostrar has ended, the queries give False and an empty list.
    bool sinDestino_ = false;
    std::vector<std::string> piezas_;
};

}  // namespace

std::unique_ptr<iSalidaDiscos> crearSalidaDiscos() {
    return std::make_unique<SalidaNortak>();
}

}  // namespace orv
