#include <fstream>
#include <memory>
#include <new>

#include "platform/gdi/BitmapStore.h"
#include "platform/gdi/BmpDecode.h"
#include "platform/gdi/BmpHeader.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/HandleTable.h"

namespace sw::gdi {

using namespace detail;

namespace {

// A movie loads one file per frame and needs its bytes only while it is
// decoded, so one buffer serves every load: no fresh pages to fault in and
// no zero fill per frame. A buffer grown for an unusually big picture is let
// go after that picture.
class ReadBuffer {
  public:
    uint8_t* Reserve(size_t size) {
        if (size > capacity_) {
            bytes_.reset();
            bytes_.reset(new (std::nothrow) uint8_t[size]);
            capacity_ = bytes_ ? size : 0;
        }
        return bytes_.get();
    }
    void Trim() {
        if (capacity_ > kKeptBytes) {
            bytes_.reset();
            capacity_ = 0;
        }
    }

  private:
    static constexpr size_t kKeptBytes = size_t(64) << 20;
    std::unique_ptr<uint8_t[]> bytes_;
    size_t capacity_ = 0;
};

// The file's length in bytes, read into `buffer`; 0 when it cannot be read.
size_t ReadWholeFile(const std::string& path, ReadBuffer& buffer) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) return 0;
    const std::streamoff length = file.tellg();
    // A file larger than the biggest picture we load plus a full header and
    // colour table cannot be one we accept.
    if (length <= 0 || length > kMaxLoadPixels * 4 + 4096) return 0;
    uint8_t* bytes = buffer.Reserve(static_cast<size_t>(length));
    if (!bytes) return 0;
    file.seekg(0);
    if (!file.read(reinterpret_cast<char*>(bytes), length)) return 0;
    return static_cast<size_t>(length);
}

}  // namespace

HBITMAP LoadBitmapFromMemory(const uint8_t* data, size_t size) {
    const std::optional<BmpLayout> layout = ParseBmp(data, size);
    if (!layout) return HBITMAP{};
    if (layout->compression == BI_RLE8 || layout->compression == BI_RLE4)
        return HBITMAP{DecodeRunLength(*layout, data)};
    if (layout->bitsPerPixel >= 16) return HBITMAP{DecodeDirectColour(*layout, data)};
    return HBITMAP{DecodeIndexed(*layout, data)};
}

HBITMAP LoadImage(const void* instance, const std::string& path, uint32_t type, int32_t desiredWidth,
                  int32_t desiredHeight, uint32_t flags) {
    if (instance != nullptr || type != IMAGE_BITMAP || desiredWidth != 0 || desiredHeight != 0 ||
        flags != LR_LOADFROMFILE)
        return HBITMAP{};
    thread_local ReadBuffer buffer;
    const size_t size = ReadWholeFile(path, buffer);
    const HBITMAP bitmap = size != 0 ? LoadBitmapFromMemory(buffer.Reserve(size), size) : HBITMAP{};
    buffer.Trim();
    return bitmap;
}

}  // namespace sw::gdi
