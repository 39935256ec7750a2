/*
 * Gives every observer operation a neutral body instead of leaving it pure, so a derived class can
 * override only the ones it needs.
 */
#include "common/iObservable.h"

namespace orv {

void iObservable::addObserver(const std::shared_ptr<iObserver>&, const std::string&) {}
void iObservable::deleteObserver(const std::shared_ptr<iObserver>&, const std::string&) {}
void iObservable::deleteObservers() {}
int16_t iObservable::countObserver() {
    return 0;
}
void iObservable::setChanged() {}
void iObservable::clearChanged() {}
bool iObservable::hasChanged() {
    return false;
}
void iObservable::notifyObservers(const Variant&) {}

}  // namespace orv
