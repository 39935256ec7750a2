/*
 * Holds the process's single printer service in a function-local static, which install swaps out
 * and a ScopedPrinters object swaps back when it ends.
 */
#include "platform/cups/printers.h"

namespace orv::printers {

namespace {
std::unique_ptr<PrinterService>& slot() {
    static std::unique_ptr<PrinterService> s = makeCupsPrinters();
    return s;
}
}  // namespace

PrinterService& current() {
    return *slot();
}

std::unique_ptr<PrinterService> install(std::unique_ptr<PrinterService> service) {
    auto old = std::move(slot());
    slot() = service ? std::move(service) : makeCupsPrinters();
    return old;
}

ScopedPrinters::ScopedPrinters(std::vector<std::string> names, std::string defaultName)
    : previous_(
          install(std::make_unique<FixedPrinters>(std::move(names), std::move(defaultName)))) {}

ScopedPrinters::~ScopedPrinters() {
    // Nested scopes must end in reverse order of creation, since each puts back what it found.
    install(std::move(previous_));
}

}  // namespace orv::printers
