#pragma once
// Sending a finished document to a CUPS printer. The only file of the print
// processor that includes CUPS.
#include <string>

namespace orv::bintor {

// The CUPS destination that `printer` names (as the system spells it), or
// "" when it names none (no CUPS server, or no such printer).
std::string destinationOf(const std::string& printer);

// Sends the PDF file as one job titled `title` to the destination ("name"
// or "name/instance", with the options of that instance). Throws
// RuntimeError with the system's reason when the job is refused.
void sendToPrinter(const std::string& destination, const std::string& pdf,
                   const std::string& title);

}  // namespace orv::bintor
