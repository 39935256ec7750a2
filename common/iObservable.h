#pragma once
// iObservable: what a subject offers its observers: observers kept under a
// key, a changed mark, notification. The class only names the members; its
// own do nothing (no observer is kept, the mark is never set). Clients
// derive from it and decide how observers are held.
#include <cstdint>
#include <memory>
#include <string>

#include "common/iObserver.h"

namespace orv {

class iObservable : public Object {
  public:
    virtual void addObserver(const std::shared_ptr<iObserver>& p_obs,
                             const std::string& p_strClave);
    virtual void deleteObserver(const std::shared_ptr<iObserver>& p_obj,
                                const std::string& p_strClave);
    virtual void deleteObservers();
    // The number of observers kept (0 here).
    virtual int16_t countObserver();
    virtual void setChanged();
    virtual void clearChanged();
    // The changed mark (False here).
    virtual bool hasChanged();
    // Tells the observers, with a data value (0 when none is given).
    virtual void notifyObservers(const Variant& p_varDatos = Variant(int16_t{0}));
};

}  // namespace orv
