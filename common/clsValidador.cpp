/*
 * Runs the analysis the validators share: Asignar stores the text in m_estado, then the derived
 * class's steps work on it and leave their flags and error code in that same state. Validar relies
 * on a recognised format, so it is skipped when Analizar gives False. ComprobarLongitud and
 * Mostrar_Error can be const because m_estado is mutable.
 */
#include "common/clsValidador.h"

namespace orv {

std::string clsValidador::strValor() const {
    return Callar([&] { return m_estado.strValor(); });
}

void clsValidador::Asignar(const std::string& texto) {
    m_estado.strValor(texto);
    // The mark alone is not enough: storing an empty text leaves an earlier mark standing, with
    // nothing to analyse.
    if (m_estado.booValor_Cambiado() && m_estado.booValor_Iniciado()) {
        Iniciar_Propiedades();
        if (Analizar()) Validar();
        m_estado.booValor_Cambiado(false);
    }
}

bool clsValidador::ComprobarLongitud(std::size_t longitud, std::size_t esperada) const noexcept {
    if (longitud == esperada) return true;
    m_estado.intError(longitud > esperada ? 1 : 2);
    return false;
}

std::string clsValidador::RellenarConCeros(const std::string& texto, std::size_t ancho,
                                           std::size_t anchoConTipo) {
    if (texto.empty()) return texto;
    if (!booEsDigito(texto.front())) {
        if (texto.size() >= anchoConTipo) return texto;
        return texto.substr(0, 1) + std::string(anchoConTipo - texto.size(), '0') + texto.substr(1);
    }
    // With ancho 9, "1234567L" becomes "01234567L", while "1234567" stops at 8 characters as
    // "01234567", leaving room for the control letter.
    std::size_t objetivo = booEsDigito(texto.back()) ? ancho - 1 : ancho;
    if (texto.size() >= objetivo) return texto;
    return std::string(objetivo - texto.size(), '0') + texto;
}

void clsValidador::Mostrar_Error(std::string_view caption) const noexcept {
    switch (m_trasFallo) {
        case TrasFallo::SinCaja:
            return;
        case TrasFallo::NumeroDelFallo:
            m_estado.intError(static_cast<int16_t>(mostrarFalloValidacion(caption).number));
            return;
        case TrasFallo::Codigo100:
            mostrarFalloValidacion(caption);
            m_estado.intError(100);
            return;
    }
}

}  // namespace orv
