/*
 * Holds the text under validation with its flags and error code, and keeps them consistent. A new
 * text withdraws earlier results, and the flag setters carry the dependencies between format,
 * value and error. Failures in the guarded members are shown in a box and go no further.
 */
#include "common/clsValidacion.h"

#include "platform/failure.h"

namespace orv {

void clsValidacion::strValor(const std::string& texto) {
    try {
        // The same text is skipped only when it is already started and has no change pending.
        if (texto == m_strValor && !m_booValor_Cambiado && m_booValor_Iniciado) return;
        m_strValor = texto;
        booFormato_Correcto(false);
        m_intError = 0;
        if (!m_strValor.empty()) {
            booValor_Iniciado(true);
            m_booValor_Cambiado = true;
        } else {
            booValor_Iniciado(false);
        }
    } catch (...) {
        mostrarFalloValidacion("Let_strValor");
    }
}

std::string clsValidacion::strValor() const {
    try {
        return m_booValor_Iniciado ? m_strValor : std::string();
    } catch (...) {
        mostrarFalloValidacion("Get_strValor");
        return {};
    }
}

void clsValidacion::booFormato_Correcto(bool b) noexcept {
    m_booFormato_Correcto = b;
    // A value cannot stay correct without a correct format, so strValor resets both flags with one
    // call.
    if (!b) m_booValor_Correcto = false;
}

void clsValidacion::booValor_Correcto(bool b) noexcept {
    m_booValor_Correcto = b;
    if (b) m_intError = 0;
}

std::string clsValidacion::strTag() const {
    try {
        return m_strTag;
    } catch (...) {
        mostrarFalloValidacion("Get_strTag");
        return {};
    }
}

void clsValidacion::strTag(const std::string& tag) {
    try {
        m_strTag = tag;
    } catch (...) {
        mostrarFalloValidacion("Let_strTag");
    }
}

// Call it from inside a catch block, since it describes the failure being handled.
FailureInfo mostrarFalloValidacion(std::string_view caption) noexcept {
    FailureInfo info = describeCurrentFailure();
    try {
        showFailure(std::string(caption),
                    {info.number, "[" + std::to_string(info.number) + "]:" + info.description});
    } catch (...) {
        // the box itself failed: nothing more can be shown
    }
    return info;
}

}  // namespace orv
