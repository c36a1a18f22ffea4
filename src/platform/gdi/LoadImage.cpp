#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <cstring>
#include <fstream>
#include <vector>

#include "platform/gdi/BitmapStore.h"
#include "platform/gdi/BmpDecode.h"
#include "platform/gdi/BmpHeader.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/HandleTable.h"

namespace sw::gdi {

using namespace detail;

namespace {

// Indexed pictures (1, 4 and 8 bits, uncompressed) go through Qt's reader;
// the headers have been checked, so its allocation is bounded.
uint32_t DecodeWithQt(const BmpLayout& layout, const uint8_t* data, size_t size) {
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    reader.setAllocationLimit(int(kMaxLoadPixels * 4 / (1024 * 1024)) + 1);
    QImage image = reader.read();
    if (image.isNull() || image.width() != layout.width || image.height() != layout.height) return 0;
    image = image.convertToFormat(QImage::Format_RGB32);
    const uint32_t handle = NewCompatibleBitmap(layout.width, layout.height, false);
    if (handle == 0) return 0;
    const Bitmap& bitmap = *FindBitmap(handle);
    for (int32_t y = 0; y < layout.height; ++y)
        std::memcpy(bitmap.Row(y), image.constScanLine(y), size_t(layout.width) * 4);
    return handle;
}

std::vector<uint8_t> ReadWholeFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) return {};
    const std::streamoff length = file.tellg();
    // A file larger than the biggest picture we load plus a full header and
    // colour table cannot be one we accept.
    if (length <= 0 || length > kMaxLoadPixels * 4 + 4096) return {};
    std::vector<uint8_t> bytes(static_cast<size_t>(length));
    file.seekg(0);
    if (!file.read(reinterpret_cast<char*>(bytes.data()), length)) return {};
    return bytes;
}

}  // namespace

HBITMAP LoadBitmapFromMemory(const uint8_t* data, size_t size) {
    const std::optional<BmpLayout> layout = ParseBmp(data, size);
    if (!layout) return HBITMAP{};
    if (layout->compression == BI_RLE8 || layout->compression == BI_RLE4)
        return HBITMAP{DecodeRunLength(*layout, data)};
    if (layout->bitsPerPixel >= 16) return HBITMAP{DecodeDirectColour(*layout, data)};
    return HBITMAP{DecodeWithQt(*layout, data, size)};
}

HBITMAP LoadImage(const void* instance, const std::string& path, uint32_t type, int32_t desiredWidth,
                  int32_t desiredHeight, uint32_t flags) {
    if (instance != nullptr || type != IMAGE_BITMAP || desiredWidth != 0 || desiredHeight != 0 ||
        flags != LR_LOADFROMFILE)
        return HBITMAP{};
    const std::vector<uint8_t> bytes = ReadWholeFile(path);
    return LoadBitmapFromMemory(bytes.data(), bytes.size());
}

}  // namespace sw::gdi
