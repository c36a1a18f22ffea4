#include "platform/gdi/PixelStore.h"

#include <atomic>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <new>
#include <vector>

#include "platform/gdi/PixelStoreSeam.h"

namespace sw::gdi {
namespace {

// Smaller blocks are left to the allocator, which keeps them well enough.
constexpr size_t kSmallestKept = size_t(64) << 10;
constexpr size_t kMostKept = 8;
constexpr size_t kMostKeptBytes = size_t(96) << 20;

struct Block {
    uint8_t* memory;
    size_t bytes;
};

class Recycler {
public:
    Recycler() { kept_.reserve(kMostKept + 1); }

    uint8_t* Take(size_t bytes) {
        const std::lock_guard lock(mutex_);
        for (size_t i = kept_.size(); i-- > 0;) {
            if (kept_[i].bytes == bytes) {
                uint8_t* memory = kept_[i].memory;
                kept_.erase(kept_.begin() + ptrdiff_t(i));
                keptBytes_ -= bytes;
                return memory;
            }
        }
        return nullptr;
    }

    // Keeps the block, dropping the oldest ones past the bounds. One larger
    // than the bound in bytes is freed at once: keeping it would drop every
    // block kept before it and then itself.
    void Keep(uint8_t* memory, size_t bytes) {
        if (bytes > kMostKeptBytes) {
            delete[] memory;
            return;
        }
        const std::lock_guard lock(mutex_);
        kept_.push_back({memory, bytes});  // within the reserved room: cannot throw
        keptBytes_ += bytes;
        while (kept_.size() > kMostKept || keptBytes_ > kMostKeptBytes) {
            delete[] kept_.front().memory;
            keptBytes_ -= kept_.front().bytes;
            kept_.erase(kept_.begin());
        }
    }

    KeptPixelBlocks Kept() {
        const std::lock_guard lock(mutex_);
        return {kept_.size(), keptBytes_};
    }

    void DropAll() {
        const std::lock_guard lock(mutex_);
        for (const Block& block : kept_) delete[] block.memory;
        kept_.clear();
        keptBytes_ = 0;
    }

private:
    std::mutex mutex_;
    std::vector<Block> kept_;  // oldest first
    size_t keptBytes_ = 0;
};

// Never destroyed: bitmaps may be freed during the program's own shutdown.
Recycler& TheRecycler() {
    static Recycler* recycler = new Recycler;
    return *recycler;
}

// New blocks of this many bytes or more cannot be had (a test's shortage).
std::atomic<size_t> shortageFrom{SIZE_MAX};

uint8_t* NewMemory(size_t bytes) {
    if (bytes >= shortageFrom.load(std::memory_order_relaxed)) return nullptr;
    if (bytes > SIZE_MAX - kPixelTailRoom) return nullptr;
    return new (std::nothrow) uint8_t[bytes + kPixelTailRoom];
}

}  // namespace

void PixelRelease::operator()(uint8_t* memory) const {
    if (memory == nullptr) return;
    if (bytes < kSmallestKept) {
        delete[] memory;
        return;
    }
    TheRecycler().Keep(memory, bytes);
}

PixelStore NewPixelStore(size_t bytes, bool zeroed) {
    uint8_t* memory = bytes >= kSmallestKept ? TheRecycler().Take(bytes) : nullptr;
    if (memory == nullptr) {
        memory = NewMemory(bytes);
        if (memory == nullptr) return PixelStore(nullptr, PixelRelease{0});
    }
    if (zeroed) std::memset(memory, 0, bytes);
    return PixelStore(memory, PixelRelease{bytes});
}

KeptPixelBlocks KeptPixelStores() { return TheRecycler().Kept(); }

void DropKeptPixelStores() { TheRecycler().DropAll(); }

PixelStoreShortage::PixelStoreShortage(size_t fromBytes) { shortageFrom.store(fromBytes); }

PixelStoreShortage::~PixelStoreShortage() { shortageFrom.store(SIZE_MAX); }

}  // namespace sw::gdi
