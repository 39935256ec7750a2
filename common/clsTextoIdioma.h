#pragma once
// clsTextoIdioma: one text per language code ("es", "eu"...), codes
// compared without regard to letter case. Nothing fails: a repeated code is
// ignored, a missing one gives "".
#include <cstdint>
#include <string>

#include "platform/collection.h"

namespace orv {

class clsTextoIdioma : public Object {
  public:
    // Stores the text, without blanks at both ends, under the code. A code
    // present already keeps its first text; an empty code stores nothing.
    void Add(const std::string& p_strIdioma, const std::string& p_strTexto);
    // The number of texts stored.
    int16_t intCount() const;
    // The text under the code; "" when there is none.
    std::string strTexto(const std::string& p_strIdioma) const;

  private:
    CollectionPtr colTextos_;  // made by the first Add
};

}  // namespace orv
