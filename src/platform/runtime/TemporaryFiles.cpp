#include "platform/runtime/TemporaryFiles.h"

#include <unistd.h>

#include <atomic>
#include <climits>
#include <cstring>

namespace sw::rt {
namespace {

constexpr int kSlots = 8;

// A slot is free (0), being filled (1) or holds a path (2); the handler reads
// only slots that hold one.
struct Slot {
    std::atomic<int> state{0};
    char path[PATH_MAX] = {};
};
Slot slots[kSlots];

}  // namespace

TemporaryFileNote::TemporaryFileNote(const std::string& path) {
    if (path.empty() || path.size() >= PATH_MAX) return;
    for (int i = 0; i < kSlots; ++i) {
        int expected = 0;
        if (slots[i].state.compare_exchange_strong(expected, 1)) {
            std::memcpy(slots[i].path, path.c_str(), path.size() + 1);
            slots[i].state.store(2);
            slot_ = i;
            return;
        }
    }
}

TemporaryFileNote::~TemporaryFileNote() {
    if (slot_ >= 0) slots[slot_].state.store(0);
}

void RemoveTemporaryFiles() {
    for (Slot& slot : slots) {
        if (slot.state.load() == 2) ::unlink(slot.path);
    }
}

}  // namespace sw::rt
