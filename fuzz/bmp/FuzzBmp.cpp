// Feeds arbitrary bytes to the BMP loader, from memory and as a file (a
// file's 24-bit rows are kept where they were read, their padding cleared in
// place, instead of being decoded into new memory). Whatever loads is converted back
// to 24-bit rows (touching every decoded byte) and copied, plain and scaled,
// into an 8-bit section at positions and sizes taken from the input's last
// bytes, so clipping and colour matching see hostile numbers too.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

#include "platform/gdi/Gdi.h"

namespace {

using namespace sw::gdi;

void ReadBack(HBITMAP bitmap, const BITMAP& info) {
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    format.bmiHeader.biWidth = info.bmWidth;
    format.bmiHeader.biHeight = info.bmHeight;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 24;
    std::vector<uint8_t> rows(size_t((info.bmWidth * 3 + 3) & ~3) * size_t(info.bmHeight));
    const HDC screen = CreateDC("DISPLAY");
    GetDIBits(screen, bitmap, 0, uint32_t(info.bmHeight), rows.data(), &format, DIB_RGB_COLORS);
    DeleteDC(screen);
}

// Signed numbers from the input's tail, small enough to reach every edge.
int32_t Small(const uint8_t* tail, int i) { return int32_t(int8_t(tail[i])) / 2; }

void CopyIntoSection(HBITMAP bitmap, const uint8_t* tail) {
    static const uint32_t rops[] = {SRCCOPY, SRCPAINT, SRCAND, SRCINVERT, SRCERASE,
                                    NOTSRCCOPY, NOTSRCERASE, DSTINVERT, BLACKNESS, WHITENESS};
    BITMAPINFO format{};
    format.bmiHeader = {sizeof(BITMAPINFOHEADER), 24, 24, 1, 8, BI_RGB, 0, 0, 0, 0, 0};
    for (int i = 0; i < 256; ++i) format.bmiColors[i] = RGBQUAD{uint8_t(i), uint8_t(i * 7), uint8_t(i * 13), 0};
    void* bits = nullptr;
    const HDC sectionDC = CreateCompatibleDC(HDC{}), pictureDC = CreateCompatibleDC(HDC{});
    const HBITMAP section = CreateDIBSection(sectionDC, &format, DIB_RGB_COLORS, &bits);
    const HGDIOBJ oldSection = SelectObject(sectionDC, section), oldPicture = SelectObject(pictureDC, bitmap);
    const uint32_t rop = rops[tail[10] % 10];
    SetStretchBltMode(sectionDC, tail[10] & 0x80 ? HALFTONE : COLORONCOLOR);
    SetStretchBltMode(pictureDC, tail[10] & 0x40 ? HALFTONE : COLORONCOLOR);
    BitBlt(sectionDC, Small(tail, 0), Small(tail, 1), Small(tail, 2), Small(tail, 3), pictureDC, Small(tail, 4),
           Small(tail, 5), rop);
    StretchBlt(sectionDC, Small(tail, 1), Small(tail, 0), Small(tail, 6), Small(tail, 7), pictureDC,
               Small(tail, 5), Small(tail, 4), Small(tail, 8), Small(tail, 9), rop);
    StretchBlt(pictureDC, Small(tail, 0), Small(tail, 1), Small(tail, 8), Small(tail, 9), sectionDC,
               Small(tail, 2), Small(tail, 3), Small(tail, 6), Small(tail, 7), rop);
    SelectObject(sectionDC, oldSection);
    SelectObject(pictureDC, oldPicture);
    DeleteObject(section);
    DeleteDC(sectionDC);
    DeleteDC(pictureDC);
}

// The input as a file in memory, loaded by its name as a picture file is.
HBITMAP LoadFromFile(const uint8_t* data, size_t size) {
    static const int fd = memfd_create("fuzz_bmp", MFD_CLOEXEC);
    static const std::string path = "/proc/self/fd/" + std::to_string(fd);
    if (fd < 0 || ftruncate(fd, 0) != 0 || pwrite(fd, data, size, 0) != ssize_t(size))
        return HBITMAP{};
    return LoadImage(nullptr, path, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE);
}

void Exercise(HBITMAP bitmap, const uint8_t* data, size_t size) {
    if (!bitmap) return;
    BITMAP info;
    GetObject(bitmap, sizeof info, &info);
    if (int64_t(info.bmWidth) * info.bmHeight <= 1 << 20) {
        ReadBack(bitmap, info);
        if (size >= 11) CopyIntoSection(bitmap, data + size - 11);
    }
    DeleteObject(bitmap);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Exercise(LoadBitmapFromMemory(data, size), data, size);
    Exercise(LoadFromFile(data, size), data, size);
    return 0;
}
