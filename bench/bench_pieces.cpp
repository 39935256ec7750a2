// The per-line cost of the pieces the reading loop stands on, against
// md5sum of the same file measured in the same run.
//
//     bench_pieces [--lines N] [--runs R] [--folder DIR] [--only TEXT]
//
// Makes a presentation of N lines (1,000,000 unless told) from the valid
// example: its presenter and declarant lines, then its declared-party lines
// over and over, the amount varied from line to line. Each step runs over
// every declared-party line R times (3 unless told), each run beside a run
// of md5sum; the medians are printed as microseconds per line and as a
// multiple of md5sum's time per line. The files lie in a temporary folder
// (or DIR) that is removed at the end. --only runs the steps whose name
// holds TEXT (for a profiler).
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "bench/pieces.h"

using namespace orv;
using Clock = std::chrono::steady_clock;

namespace {

struct Options {
    long lines = 1000000;
    int runs = 3;
    std::string folder;
    std::string only;  // run only the steps whose name holds this text
};

Options options(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--lines" && i + 1 < argc) {
            o.lines = std::atol(argv[++i]);
        } else if (a == "--runs" && i + 1 < argc) {
            o.runs = std::atoi(argv[++i]);
        } else if (a == "--folder" && i + 1 < argc) {
            o.folder = argv[++i];
        } else if (a == "--only" && i + 1 < argc) {
            o.only = argv[++i];
        } else {
            std::fprintf(stderr, "usage: %s [--lines N] [--runs R] [--folder DIR] [--only TEXT]\n",
                         argv[0]);
            std::exit(2);
        }
    }
    if (o.lines < 10) o.lines = 10;
    if (o.runs < 1) o.runs = 1;
    return o;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Seconds of one run of the command (through the shell); exits on failure.
double timeCommand(const std::string& command) {
    auto start = Clock::now();
    int status = std::system(command.c_str());
    double s = std::chrono::duration<double>(Clock::now() - start).count();
    if (status != 0) {
        std::fprintf(stderr, "bench: '%s' failed\n", command.c_str());
        std::exit(1);
    }
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    Options o = options(argc, argv);
    bench::Pieces pieces(o.folder);
    const std::string data = pieces.makePresentation(o.lines);
    const long parties = pieces.partyLines();
    std::printf("presentation: %ld lines (%ld declared-party lines), %s\n", o.lines, parties,
                data.c_str());

    // md5sum runs beside every run of every step, so that a machine whose
    // load changes during the benchmark still compares like with like.
    const std::string md5Command = "md5sum '" + data + "' > /dev/null";
    auto md5PerLine = [&] { return timeCommand(md5Command) / static_cast<double>(o.lines) * 1e6; };
    std::vector<double> md5;
    for (int r = 0; r < o.runs; ++r) md5.push_back(md5PerLine());

    struct Row {
        const char* name;
        bench::Step step;
        double target;  // as a multiple of md5sum; 0 for none
    };
    const Row rows[] = {
        {"read a line (LineReader::next)", bench::Step::Read, 0},
        {"fold to host text", bench::Step::Fold, 0},
        {"record type + layout check + split into the raw field set", bench::Step::Split, 0},
        {"value record of DECLARADO: create + load", bench::Step::Load, 0},
        {"tax identifier read and checked", bench::Step::Nif, 0},
        {"append the line to a file (buffered writer)", bench::Step::Append, 0},
        {"the whole chain of the above", bench::Step::Chain, 5},
        {"one barcode record as the declaration builds it", bench::Step::Barcode, 3},
        {"one error entry written to the error file (one line)", bench::Step::ErrorShort, 2},
        {"one error entry written to the error file (two lines)", bench::Step::ErrorLong, 2},
    };

    std::printf("md5sum: %.3f us per line\n\n", median(md5));
    std::printf("| step | us per line | x md5sum | target |\n|---|---|---|---|\n");
    bool allMet = true;
    for (const Row& row : rows) {
        if (!o.only.empty() && std::string(row.name).find(o.only) == std::string::npos) continue;
        std::vector<double> perLines, multiples;
        for (int r = 0; r < o.runs; ++r) {
            const double step = pieces.run(row.step) / static_cast<double>(parties) * 1e6;
            perLines.push_back(step);
            multiples.push_back(step / md5PerLine());
        }
        const double perLine = median(perLines);
        const double times = median(multiples);
        std::string target = "";
        if (row.target > 0) {
            bool met = times <= row.target;
            allMet &= met;
            char buf[64];
            std::snprintf(buf, sizeof buf, "<= %.0f: %s", row.target, met ? "met" : "NOT met");
            target = buf;
        }
        std::printf("| %s | %.2f | %.1f | %s |\n", row.name, perLine, times, target.c_str());
        std::fflush(stdout);
    }
    std::printf("\n%s\n", allMet ? "every target met" : "a target is not met");
    return 0;
}
