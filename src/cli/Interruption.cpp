#include "cli/Interruption.h"

#include <csignal>
#include <initializer_list>

namespace sw::cli {
namespace {

volatile std::sig_atomic_t pending = 0;

extern "C" void NoteInterruption(int signal) {
    if (pending == 0) pending = signal;
}

}  // namespace

void CatchInterruptions() {
    struct sigaction action{};
    action.sa_handler = NoteInterruption;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;  // a write in progress finishes its frame
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        sigaction(signal, &action, nullptr);
    }
}

int PendingInterruption() {
    return pending;
}

}  // namespace sw::cli
