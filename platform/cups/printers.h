#pragma once
// The machine's printers: the device names of the installed printers and of
// the default printer, as code page 1252 texts. The real service asks CUPS;
// without a CUPS server (or with no printer) both are empty, which is no
// failure. Tests install a fixed list.
#include <memory>
#include <string>
#include <vector>

namespace orv::printers {

class PrinterService {
public:
    virtual ~PrinterService() = default;
    // The installed printers in the order the system lists them.
    virtual std::vector<std::string> installed() = 0;
    // The default printer; "" when there is none.
    virtual std::string defaultPrinter() = 0;
};

// The service in use: CUPS until another is installed.
PrinterService& current();
// Installs a service (nullptr puts CUPS back) and returns the one it
// replaces.
std::unique_ptr<PrinterService> install(std::unique_ptr<PrinterService> service);

// The CUPS destinations ("name" or "name/instance"); never throws.
std::unique_ptr<PrinterService> makeCupsPrinters();

// A fixed list, for tests.
class FixedPrinters : public PrinterService {
public:
    FixedPrinters(std::vector<std::string> names, std::string defaultName)
        : names_(std::move(names)), default_(std::move(defaultName)) {}
    std::vector<std::string> installed() override { return names_; }
    std::string defaultPrinter() override { return default_; }

private:
    std::vector<std::string> names_;
    std::string default_;
};

// Installs a FixedPrinters for the life of the object.
class ScopedPrinters {
public:
    ScopedPrinters(std::vector<std::string> names, std::string defaultName);
    ~ScopedPrinters();
    ScopedPrinters(const ScopedPrinters&) = delete;
    ScopedPrinters& operator=(const ScopedPrinters&) = delete;

private:
    std::unique_ptr<PrinterService> previous_;
};

}  // namespace orv::printers
