/*
 * Writes the section as an uncompressed 8-bit bitmap file: file header, info header with colour
 * table, then pixels. A file that cannot be opened raises an Error, while a later failure returns
 * false and can leave an incomplete file behind.
 */
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>

#include "dib/SystemErrorText.h"
#include "dib/cDIBSection256.h"
#include "platform/gdi/Gdi.h"
#include "platform/runtime/Error.h"

namespace sw {
namespace {

constexpr int32_t kCannotCreateFile = 17;
// The 14-byte file header is followed by a 40-byte info header and 256 colours of 4 bytes.
constexpr uint32_t kPixelOffset = 14 + sizeof(gdi::BITMAPINFO);  // 1078

// Writes the lowest byte first whatever the host's order: 1078 becomes 36 04 00 00 in hex.
void PutLittleEndian(uint8_t* out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out[i] = static_cast<uint8_t>(value >> (8 * i));
}

std::array<uint8_t, 14> FileHeader(uint32_t imageBytes) {
    std::array<uint8_t, 14> header{};
    header[0] = 'B';
    header[1] = 'M';
    PutLittleEndian(&header[2], kPixelOffset + imageBytes, 4);  // bfSize
    PutLittleEndian(&header[10], kPixelOffset, 4);              // bfOffBits
    return header;
}

// A write that stops short counts as failed, as the platform's would.
bool WriteAll(int fd, const void* data, size_t size) {
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, static_cast<const char*>(data) + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

bool cDIBSection256::SavePicture(const std::string& sFileName) {
    // Effects change the table in the device context only, so description_ must be refreshed to
    // save the colours now in use.
    const uint32_t n = gdi::GetDIBColorTable(hdc_, 0, 256, pending_.data());
    std::copy_n(pending_.begin(), n, description_.bmiColors);

    const int fd = ::open(sFileName.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        throw Error(kCannotCreateFile, SourceOf("cDIBSection256"), SystemErrorText(errno));
    }
    const uint32_t imageBytes = description_.bmiHeader.biSizeImage;
    const gdi::BITMAP own = OwnSection();
    // The pixels come from the object's own section and only when it holds
    // every byte the header promises.
    const bool pixelsAvailable =
        bits_ && int64_t{own.bmWidthBytes} * own.bmHeight >= int64_t{imageBytes};
    const std::array<uint8_t, 14> header = FileHeader(imageBytes);
    // The chain follows the file layout and stops at the first failure.
    const bool written = WriteAll(fd, header.data(), header.size()) &&
                         WriteAll(fd, &description_, sizeof description_) && pixelsAvailable &&
                         WriteAll(fd, bits_, imageBytes);
    // The descriptor is closed even after a failed write, and an error reported by close also
    // makes the save fail.
    const bool closed = ::close(fd) == 0;
    return written && closed;
}

}  // namespace sw
