#include "platform/fileread/MappedCopy.h"

#include <atomic>
#include <csetjmp>
#include <csignal>
#include <cstring>
#include <mutex>

namespace sw::fileread {
namespace {

// The copy in progress on this thread, if any. Set and read only by the
// thread itself (and its signal handler), so no lock.
thread_local sigjmp_buf* copyInProgress = nullptr;
struct sigaction before {};

extern "C" void OnBusError(int signal, siginfo_t* info, void* context) {
    if (sigjmp_buf* jump = copyInProgress) siglongjmp(*jump, 1);
    if ((before.sa_flags & SA_SIGINFO) != 0) {
        before.sa_sigaction(signal, info, context);
    } else if (before.sa_handler == SIG_DFL) {
        // Blocked while this handler runs: the signal arrives again as soon
        // as it returns, and ends the program as it would have.
        sigaction(SIGBUS, &before, nullptr);
        raise(signal);
    } else if (before.sa_handler != SIG_IGN) {
        before.sa_handler(signal);
    }
}

void CatchBusErrors() {
    struct sigaction action {};
    action.sa_sigaction = OnBusError;
    action.sa_flags = SA_SIGINFO;
    sigemptyset(&action.sa_mask);
    sigaction(SIGBUS, &action, &before);
}

}  // namespace

bool CopyFromMapping(void* to, const void* from, size_t bytes) {
    static std::once_flag installed;
    std::call_once(installed, CatchBusErrors);
    sigjmp_buf jump;
    if (sigsetjmp(jump, 1) != 0) {
        copyInProgress = nullptr;
        return false;
    }
    copyInProgress = &jump;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    std::memcpy(to, from, bytes);
    std::atomic_signal_fence(std::memory_order_seq_cst);
    copyInProgress = nullptr;
    return true;
}

}  // namespace sw::fileread
