/*
 * Keeps trimmed texts in a keyed collection that the first Add creates, even when its code is
 * empty; until then the readers test the null pointer and give 0 or "".
 */
#include "common/clsTextoIdioma.h"

#include "platform/failure.h"
#include "platform/text.h"

namespace orv {

void clsTextoIdioma::Add(const std::string& p_strIdioma, const std::string& p_strTexto) {
    quietly([&] {
        if (!colTextos_) colTextos_ = newCollection();
        // Only the text is trimmed; blanks in the code stay part of the key.
        if (!p_strIdioma.empty()) colTextos_->tryAdd(text::trim(p_strTexto), p_strIdioma);
    });
}

int16_t clsTextoIdioma::intCount() const {
    return colTextos_ ? static_cast<int16_t>(colTextos_->count()) : int16_t{0};
}

std::string clsTextoIdioma::strTexto(const std::string& p_strIdioma) const {
    std::string texto;
    quietly([&] {
        if (!colTextos_) return;
        if (const Variant* v = colTextos_->find(p_strIdioma)) texto = v->toString();
    });
    return texto;
}

}  // namespace orv
