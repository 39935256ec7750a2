/*
 * A handler sets one atomic flag, and the run polls it through stopRequested and ends by itself.
 */
#include "platform/signals.h"

#include <signal.h>

#include <atomic>

namespace orv::signals {

namespace {

std::atomic<bool> s_stop{false};
// A signal handler may touch only lock-free atomics; with a lock inside, it could wait for the
// very thread it interrupted.
static_assert(std::atomic<bool>::is_always_lock_free);

extern "C" void onStop(int) {
    s_stop.store(true, std::memory_order_relaxed);
}

}  // namespace

void install() {
    struct sigaction stop {};
    stop.sa_handler = onStop;
    sigemptyset(&stop.sa_mask);
    stop.sa_flags = SA_RESTART;  // an interrupted read or write goes on
    for (int s : {SIGINT, SIGTERM, SIGHUP}) ::sigaction(s, &stop, nullptr);

    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGXFSZ, &ignore, nullptr);
}

bool stopRequested() {
    return s_stop.load(std::memory_order_relaxed);
}

void requestStop() {
    s_stop = true;
}

void resetStop() {
    s_stop = false;
}

}  // namespace orv::signals
