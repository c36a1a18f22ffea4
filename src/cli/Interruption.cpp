#include "cli/Interruption.h"

#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <initializer_list>

#include "platform/runtime/TemporaryFiles.h"

namespace sw::cli {
namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
// Any of the program's threads may take a signal, so two can arrive at once:
// the exchange makes exactly one of them the first.
std::atomic<int> pending{0};
static_assert(std::atomic<int>::is_always_lock_free);

// The first signal is noted for the run to stop between frames; the second
// means the user will not wait for that.
extern "C" void NoteInterruption(int signal) {
    int none = 0;
    if (pending.compare_exchange_strong(none, signal)) return;
    rt::RemoveTemporaryFiles();
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

}  // namespace

void CatchInterruptions() {
    struct sigaction action{};
    action.sa_handler = NoteInterruption;
    // One handler at a time: a second signal is answered after the first
    // is noted, never inside it.
    sigemptyset(&action.sa_mask);
    for (int signal : kSignals) sigaddset(&action.sa_mask, signal);
    action.sa_flags = SA_RESTART;  // a write in progress finishes its frame
    for (int signal : kSignals) {
        sigaction(signal, &action, nullptr);
    }
}

int PendingInterruption() {
    return pending;
}

// poll() is never restarted after a handler, whatever SA_RESTART says, so a
// signal ends the wait; read() then only takes what is there.
std::optional<std::string> ReadUnlessInterrupted(int descriptor) {
    std::string text;
    char chunk[1 << 16];
    for (;;) {
        if (pending != 0) return std::nullopt;
        pollfd waiting{descriptor, POLLIN, 0};
        if (::poll(&waiting, 1, -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        const ssize_t got = ::read(descriptor, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        text.append(chunk, size_t(got));
    }
    return pending != 0 ? std::nullopt : std::optional<std::string>(std::move(text));
}

}  // namespace sw::cli
