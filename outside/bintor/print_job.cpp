/*
 * Matches a printer name against the installed CUPS destinations, and prints a PDF file on a
 * destination given in the spelling that match returns.
 */
#include "outside/bintor/print_job.h"

#include <cups/cups.h>

#include "platform/cups/printers.h"
#include "platform/error.h"
#include "platform/fs.h"
#include "platform/text.h"

namespace orv::bintor {

using namespace orv::literals;

std::string destinationOf(const std::string& printer) {
    const std::string wanted = text::trim(printer);
    if (wanted.empty()) return {};
    for (const std::string& name : printers::current().installed())
        if (text::equalsNoCase(name, wanted)) return name;
    return {};
}

void sendToPrinter(const std::string& destination, const std::string& pdf,
                   const std::string& title) {
    const std::string utf8 = text::toUtf8(destination);
    // "lab/draft" gives name "lab" and instance "draft"; without a slash, npos makes substr take
    // the whole text and the instance stays empty.
    const std::size_t slash = utf8.find('/');
    const std::string name = utf8.substr(0, slash);
    const std::string instance = slash == std::string::npos ? "" : utf8.substr(slash + 1);
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.c_str(),
                                         instance.empty() ? nullptr : instance.c_str());
    // If the lookup found nothing, the job is still tried, without options. The options belong to
    // dest, so it is freed only after this call.
    const int job =
        cupsPrintFile(name.c_str(), fs::native(pdf).c_str(), text::toUtf8(title).c_str(),
                      dest ? dest->num_options : 0, dest ? dest->options : nullptr);
    if (dest) cupsFreeDests(1, dest);
    if (job == 0)
        throwError(err::kIo, "La impresora "_a + destination + " no acepta el documento: " +
                                 text::fromUtf8(cupsLastErrorString()));
}

}  // namespace orv::bintor
