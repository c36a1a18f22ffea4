#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace sw::gdi {

// Hands a block back to the recycler (or to the system).
struct PixelRelease {
    size_t bytes = 0;
    void operator()(uint8_t* memory) const;
};

// Memory for the pixels of a picture or bitmap. A movie run reads, uses and
// frees a few frame-sized blocks per frame, on two threads; freed large
// blocks are kept (a few, most recent first, bounded in count and bytes) and
// handed out again for the same size, so a frame's memory is not given back
// to the system and faulted in again, zeroed, for every frame. Safe on any
// thread.
using PixelStore = std::unique_ptr<uint8_t[], PixelRelease>;

// Bytes every block has past its end: vector code in the libraries rows are
// handed to (libswscale's) reads a little past a row's last pixel, and a
// bottom-up picture's top row ends where its block does.
constexpr size_t kPixelTailRoom = 64;

// `bytes` of memory (and the tail room), uninitialised unless `zeroed`;
// empty when memory runs out.
PixelStore NewPixelStore(size_t bytes, bool zeroed = false);

}  // namespace sw::gdi
