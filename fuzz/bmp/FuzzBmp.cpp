// Feeds arbitrary bytes to the BMP loader; whatever loads is also converted
// back to 24-bit rows, so the decoded bitmap's every byte is touched.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/gdi/Gdi.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace sw::gdi;
    const HBITMAP bitmap = LoadBitmapFromMemory(data, size);
    if (!bitmap) return 0;
    BITMAP info;
    GetObject(bitmap, sizeof info, &info);
    if (int64_t(info.bmWidth) * info.bmHeight <= 1 << 20) {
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
    DeleteObject(bitmap);
    return 0;
}
