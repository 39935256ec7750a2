#pragma once
// iObserver: what an observer offers its subject. The class only names the
// member; its own does nothing. Clients derive from it.
#include <cstdint>

#include "platform/variant.h"

namespace orv {

class iObserver : public Object {
  public:
    // Told of a change, with a data value (0 when none is given).
    virtual void obsUpdate(const Variant& p_varDatos = Variant(int16_t{0}));
};

}  // namespace orv
