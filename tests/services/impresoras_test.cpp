// The printers from CUPS, and the fixed list the other tests use.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "platform/cups/printers.h"

namespace orv {
namespace {

TEST(Impresoras, WithoutACupsServerThereAreNoPrintersAndThatIsNoFailure) {
    // A server that cannot be reached (each test runs in its own process).
    ::setenv("CUPS_SERVER", "/nonexistent/cups.sock", 1);
    auto cups = printers::makeCupsPrinters();
    auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(cups->installed().empty());
    EXPECT_EQ(cups->defaultPrinter(), "");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

TEST(Impresoras, AFixedListStandsInForTheScopeOnly) {
    auto& before = printers::current();
    {
        printers::ScopedPrinters fixed{{"A", "B"}, "B"};
        EXPECT_EQ(printers::current().installed(), (std::vector<std::string>{"A", "B"}));
        EXPECT_EQ(printers::current().defaultPrinter(), "B");
    }
    EXPECT_EQ(&printers::current(), &before);
}

}  // namespace
}  // namespace orv
