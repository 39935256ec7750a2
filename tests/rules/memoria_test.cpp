// What a rule object costs. One is made for every operation and lease
// group and kept until the end of the run, so presentations of hundreds of
// thousands of lines make as many: an empty one takes nothing from the heap.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "rules/clsValidaciones347.h"

namespace {
// Heap allocations made through operator new while counting is on.
thread_local bool t_contando = false;
thread_local int t_reservas = 0;
}  // namespace

void* operator new(std::size_t n) {
    if (t_contando) ++t_reservas;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace orv {
namespace {

TEST(ReglaMemoria, AnEmptyRuleObjectTakesNothingFromTheHeap) {
    t_reservas = 0;
    t_contando = true;
    { clsValidaciones347 reglas; }
    t_contando = false;
    EXPECT_EQ(t_reservas, 0);
}

}  // namespace
}  // namespace orv
