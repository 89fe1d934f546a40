// SPDX-License-Identifier: GPL-3.0-or-later
#include "updater/core/MappedFileCopy.h"

#include <atomic>
#include <csetjmp>
#include <csignal>
#include <cstring>
#include <mutex>

namespace lumora::update {

namespace {

// The copy a thread is in. Touched before the copy starts, so that the
// handler never meets it unallocated.
struct CopyGuard
{
    sigjmp_buf resume;
    const char* begin;
    const char* end;
    volatile std::sig_atomic_t active;
};
thread_local CopyGuard t_guard;

struct sigaction g_previous;

void onBusError(int signal, siginfo_t* info, void* context)
{
    CopyGuard& guard = t_guard;
    const auto* address = static_cast<const char*>(info->si_addr);
    if (guard.active != 0 && address >= guard.begin && address < guard.end) {
        guard.active = 0;
        siglongjmp(guard.resume, 1);
    }
    // Not ours: the handler before us takes it. Without one the default
    // action is put back and the store, run again, ends the process as it
    // would have.
    if ((g_previous.sa_flags & SA_SIGINFO) != 0 && g_previous.sa_sigaction != nullptr) {
        g_previous.sa_sigaction(signal, info, context);
    } else if (g_previous.sa_handler != SIG_DFL && g_previous.sa_handler != SIG_IGN) {
        g_previous.sa_handler(signal);
    } else {
        struct sigaction fallback = {};
        fallback.sa_handler = SIG_DFL;
        sigemptyset(&fallback.sa_mask);
        sigaction(SIGBUS, &fallback, nullptr);
    }
}

void installHandler()
{
    struct sigaction action = {};
    action.sa_sigaction = &onBusError;
    sigemptyset(&action.sa_mask);
    // SA_NODEFER: the jump out of the handler leaves SIGBUS unblocked without
    // the cost of saving the signal mask at every copy.
    action.sa_flags = SA_SIGINFO | SA_NODEFER | SA_ONSTACK;
    sigaction(SIGBUS, &action, &g_previous);
}

} // namespace

bool copyToMappedFile(char* to, const char* from, std::size_t length)
{
    static std::once_flag installed;
    std::call_once(installed, installHandler);
    CopyGuard& guard = t_guard;
    guard.begin = to;
    guard.end = to + length;
    if (sigsetjmp(guard.resume, 0) != 0)
        return false;
    guard.active = 1;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    std::memcpy(to, from, length);
    std::atomic_signal_fence(std::memory_order_seq_cst);
    guard.active = 0;
    return true;
}

} // namespace lumora::update
