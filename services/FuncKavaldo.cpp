/*
 * Walks the line once, gathering characters into a pending field that a separator closes, then
 * pads the list to the requested count. The list is emptied right after the null check, so a line
 * refused for its separator or length leaves it empty, not holding the fields of the line before.
 */
#include "services/FuncKavaldo.h"

#include "platform/error.h"
#include "platform/failure.h"
#include "platform/text.h"
#include "platform/ui.h"
#include "services/Dravun.h"

namespace orv {

using namespace orv::literals;

namespace {
constexpr std::size_t kLongitudMaxima = 32767;  // positions are 16-bit
}

bool booDescomponerRegistro(const std::string& p_strLinea, const CollectionPtr& p_colCampos,
                            const std::string& p_strSeparador, int16_t p_intNumCampos) {
    try {
        if (!p_colCampos) throwError(err::kObjectRequired);
        p_colCampos->clear();
        if (p_strSeparador.empty()) throwError(err::kInvalidCall);
        if (p_strLinea.size() > kLongitudMaxima)
            throwError(err::kOverflow, "La línea tiene más de 32767 caracteres"_a);
        const char separador = p_strSeparador[0];
        std::string campo;
        for (char c : p_strLinea) {
            if (c == '\t' || c == '\n' || c == '\r') continue;
            if (c == separador) {
                p_colCampos->add(text::trim(campo));
                campo.clear();
            } else {
                campo += c;
            }
        }
        // With a count of 4, "A||B" gives "A" and "" in the loop, "B" here and one padded "".
        if (!campo.empty()) p_colCampos->add(text::trim(campo));
        while (p_colCampos->count() < p_intNumCampos) p_colCampos->add(std::string());
        return true;
    } catch (...) {
        showCurrentFailure(dravun::kTituloAplicacion, ui::Icon::None);
        return false;
    }
}

}  // namespace orv
