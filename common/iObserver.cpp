/*
 * Gives the notification an empty body, so overriding it is optional.
 */
#include "common/iObserver.h"

namespace orv {

void iObserver::obsUpdate(const Variant&) {}

}  // namespace orv
