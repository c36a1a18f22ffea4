#pragma once

#include <cstddef>

// What tests see of the pixel store beyond handing blocks out: what it keeps,
// and memory that cannot be had, as on a machine short of it (no test can
// exhaust the machine's memory safely).

namespace sw::gdi {

struct KeptPixelBlocks {
    size_t count = 0;
    size_t bytes = 0;
};

// The freed blocks the store keeps for reuse now.
KeptPixelBlocks KeptPixelStores();

// Frees every kept block, so a test starts from an empty store.
void DropKeptPixelStores();

// While one lives, new memory for a block of at least `fromBytes` cannot be
// had: NewPixelStore answers as when the system refuses it. A kept block of
// the size asked is still handed out, as it would be then.
class PixelStoreShortage {
public:
    explicit PixelStoreShortage(size_t fromBytes);
    ~PixelStoreShortage();
    PixelStoreShortage(const PixelStoreShortage&) = delete;
    PixelStoreShortage& operator=(const PixelStoreShortage&) = delete;
};

}  // namespace sw::gdi
