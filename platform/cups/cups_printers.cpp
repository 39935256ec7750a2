// The only file that includes CUPS.
#include <cups/cups.h>

#include "platform/cups/printers.h"
#include "platform/text.h"

namespace orv::printers {

namespace {

struct Destination {
    std::string name;
    bool isDefault = false;
};

// Every call asks CUPS again, so a printer added during the run is seen.
// No server (or no printer) gives an empty list.
std::vector<Destination> destinations() {
    std::vector<Destination> out;
    cups_dest_t* dests = nullptr;
    int n = cupsGetDests(&dests);
    for (int i = 0; i < n; ++i) {
        std::string name = dests[i].name ? dests[i].name : "";
        if (name.empty()) continue;
        if (dests[i].instance) name += std::string("/") + dests[i].instance;
        out.push_back({text::fromUtf8(name), dests[i].is_default != 0});
    }
    cupsFreeDests(n, dests);
    return out;
}

class CupsPrinters : public PrinterService {
public:
    std::vector<std::string> installed() override {
        std::vector<std::string> names;
        for (auto& d : destinations()) names.push_back(std::move(d.name));
        return names;
    }
    std::string defaultPrinter() override {
        for (auto& d : destinations())
            if (d.isDefault) return d.name;
        return {};
    }
};

}  // namespace

std::unique_ptr<PrinterService> makeCupsPrinters() {
    return std::make_unique<CupsPrinters>();
}

}  // namespace orv::printers
