#pragma once
// The pieces of the reading loop as the benchmark drives them: the run's
// definition files loaded once, a presentation made from the valid example,
// and one step at a time run over all its declared-party lines.
#include <memory>
#include <string>

namespace orv::bench {

enum class Step {
    Read,        // LineReader::next
    Fold,        // host text
    Split,       // record type, layout check, raw field set
    Load,        // value record of DECLARADO: create and load
    Nif,         // the party's tax identifier read and checked
    Append,      // the line appended to a file
    Chain,       // all of the above, line by line
    Barcode,     // the barcode record of the line, in its OEM form
    ErrorShort,  // an error entry of one line written to the error file
    ErrorLong,   // an error entry of two lines
};

class Pieces {
public:
    // The working folder: `folder`, or a new temporary one when "".
    explicit Pieces(const std::string& folder);
    ~Pieces();
    Pieces(const Pieces&) = delete;
    Pieces& operator=(const Pieces&) = delete;

    // Writes the data file of `lines` lines and gives its path.
    std::string makePresentation(long lines);
    long partyLines() const;
    // Seconds the step took over every declared-party line.
    double run(Step step);

private:
    struct State;
    std::unique_ptr<State> s_;
};

}  // namespace orv::bench
