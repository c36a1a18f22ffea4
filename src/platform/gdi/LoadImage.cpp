/*
 * Loads BMP files, either as a Picture, as a bitmap handle or as a size alone. A full load reads
 * the whole file into one buffer, parses the headers, then keeps that buffer as the picture's
 * pixels or decodes into a new one. LoadImage and LoadBitmapFromMemory wrap the resulting picture
 * in a bitmap. The entry points that take `why` set it to kNone first, and the step that fails
 * overwrites it, so its final value tells the outcome.
 */
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <new>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/gdi/BitmapStore.h"
#include "platform/gdi/BmpDecode.h"
#include "platform/gdi/BmpHeader.h"
#include "platform/gdi/BmpSize.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/Picture.h"
#include "platform/fileread/FileRead.h"

namespace sw::gdi {

using namespace detail;

namespace {

// A file larger than the biggest picture we load plus a full header and
// colour table cannot be one we accept.
constexpr off_t kMaxFileBytes = off_t(kMaxLoadPixels) * 4 + 4096;

void Say(LoadFailure* why, LoadFailure reason) {
    if (why) *why = reason;
}

// `bytes` stays null on failure, which is what DecodeBmpFile tests; `size` is set only after the
// full read succeeds.
struct FileBytes {
    PixelStore bytes;
    size_t size = 0;
};

FileBytes ReadWholeFile(const std::string& path, LoadFailure* why) {
    FileBytes file;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status {};
    if (fd < 0 || ::fstat(fd, &status) != 0) {
        Say(why, LoadFailure::kCannotOpen);
        if (fd >= 0) ::close(fd);
        return file;
    }
    // A directory or device can open successfully, but its st_size does not tell how many bytes to
    // read.
    if (!S_ISREG(status.st_mode)) {
        Say(why, LoadFailure::kCannotOpen);
    } else if (status.st_size <= 0) {
        Say(why, LoadFailure::kEmpty);
    } else if (status.st_size > kMaxFileBytes) {
        Say(why, LoadFailure::kTooLarge);
    } else if (!(file.bytes = NewPixelStore(size_t(status.st_size)))) {
        Say(why, LoadFailure::kOutOfMemory);
    } else if (fileread::ReadFileStart(fd, file.bytes.get(), size_t(status.st_size))) {
        file.size = size_t(status.st_size);
    } else {
        Say(why, LoadFailure::kCannotOpen);
        file.bytes.reset();
    }
    ::close(fd);
    return file;
}

// A 24-bit uncompressed file's rows stay where they were read, padding
// zeroed, when every row has its padding in the file.
bool KeepsItsRows(const BmpLayout& layout, size_t size) {
    // The last row's padding counts too: with width 3 and height 2, rows are 9 bytes padded to 12,
    // so 24 bytes must follow pixelOffset. A file that stops after 21 is decoded into a new
    // picture instead. The subtraction is unsigned, so pixelOffset must not exceed `size`.
    return layout.bitsPerPixel == 24 && layout.compression == BI_RGB &&
           layout.stride * size_t(layout.height) <= size - layout.pixelOffset;
}

Picture KeepRows(const BmpLayout& layout, PixelStore bytes) {
    uint8_t* first = bytes.get() + layout.pixelOffset;
    const size_t used = size_t(layout.width) * 3;
    // Rows without padding (widths a multiple of 4) skip the loop: a call
    // per row, even of no bytes, showed in profiles of small frames.
    if (layout.stride > used)
        for (int32_t y = 0; y < layout.height; ++y)
            std::memset(first + layout.stride * size_t(y) + used, 0, layout.stride - used);
    Picture picture;
    picture.width = layout.width;
    picture.height = layout.height;
    picture.packed = true;
    // `first` was taken before this move and is still used below: ownership changes hands but the
    // block stays where it is.
    picture.store = std::move(bytes);
    const ptrdiff_t stride = ptrdiff_t(layout.stride);
    // `top` is the row shown uppermost and `pitch` the step to the row below it. In a bottom-up
    // file with 2 rows of 12 bytes, `top` is first + 12 and `pitch` is -12, so no row has to be
    // moved.
    picture.top = layout.topDown ? first : first + stride * (layout.height - 1);
    picture.pitch = layout.topDown ? stride : -stride;
    return picture;
}

// `owned`, when given, holds `data` and may be kept by the picture.
Picture Decode(PixelStore owned, const uint8_t* data, size_t size, LoadFailure* why) {
    const std::optional<BmpLayout> layout = ParseBmp(data, size, why);
    if (!layout) return {};
    // Keeping the rows saves a second buffer and a copy. Bytes that belong to the caller arrive
    // with a null `owned` and are always decoded into a new picture.
    if (owned && KeepsItsRows(*layout, size)) return KeepRows(*layout, std::move(owned));
    Picture picture = NewBgrxPicture(layout->width, layout->height);
    if (!picture) {
        Say(why, LoadFailure::kOutOfMemory);
        return picture;
    }
    // Compression is tested before depth, because run-length files have 8 or 4 bits per pixel and
    // would otherwise fall through to DecodeIndexed.
    if (layout->compression == BI_RLE8 || layout->compression == BI_RLE4)
        DecodeRunLength(*layout, data, picture);
    else if (layout->bitsPerPixel >= 16)
        DecodeDirectColour(*layout, data, picture);
    else
        DecodeIndexed(*layout, data, picture);
    return picture;
}

}  // namespace

Picture DecodeBmpFile(const std::string& path, LoadFailure* why) {
    Say(why, LoadFailure::kNone);
    FileBytes file = ReadWholeFile(path, why);
    if (!file.bytes) return {};
    // Taken before the call because the move empties file.bytes, and the order in which arguments
    // are evaluated is not fixed.
    const uint8_t* data = file.bytes.get();
    return Decode(std::move(file.bytes), data, file.size, why);
}

// Finds a picture's size from the start of the file, without reading or allocating its pixels.
std::optional<PictureSize> ReadBmpSize(const std::string& path, LoadFailure* why) {
    Say(why, LoadFailure::kNone);
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status {};
    if (fd < 0 || ::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        Say(why, LoadFailure::kCannotOpen);
        if (fd >= 0) ::close(fd);
        return std::nullopt;
    }
    // The longest headers (124 bytes) and a full colour table fit in 2 KiB.
    uint8_t head[2048];
    size_t got = 0;
    // One read may return fewer bytes than asked for, so it repeats until the buffer is full or
    // the file ends; an interrupted read is tried again. A small file leaves `got` below 2048.
    while (got < sizeof head) {
        const ssize_t n = ::read(fd, head + got, sizeof head - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += size_t(n);
    }
    ::close(fd);
    // The real file size is passed beside the bytes read, since `head` usually holds only the
    // beginning of the file.
    const auto layout = ParseBmpHeaders(head, got, size_t(std::max<off_t>(status.st_size, 0)), why);
    if (!layout) return std::nullopt;
    return PictureSize{layout->width, layout->height};
}

HBITMAP LoadBitmapFromMemory(const uint8_t* data, size_t size, LoadFailure* why) {
    Say(why, LoadFailure::kNone);
    const HBITMAP bitmap = BitmapFromPicture(Decode(nullptr, data, size, why));
    // A null bitmap with no reason recorded means that decoding succeeded and the failure came
    // from BitmapFromPicture, so it is reported as lack of memory.
    if (!bitmap && why && *why == LoadFailure::kNone) *why = LoadFailure::kOutOfMemory;
    return bitmap;
}

HBITMAP LoadImage(const void* instance, const std::string& path, uint32_t type, int32_t desiredWidth,
                  int32_t desiredHeight, uint32_t flags) {
    if (instance != nullptr || type != IMAGE_BITMAP || desiredWidth != 0 || desiredHeight != 0 ||
        flags != LR_LOADFROMFILE)
        return HBITMAP{};
    // No reason is requested here, so a caller sees only a null handle whatever went wrong.
    return BitmapFromPicture(DecodeBmpFile(path));
}

}  // namespace sw::gdi
