#include "platform/gdi/Gdi.h"

namespace sw::gdi {

HBITMAP LoadImage(const void*, const std::string&, uint32_t, int32_t, int32_t, uint32_t) { return HBITMAP{}; }
HBITMAP LoadBitmapFromMemory(const uint8_t*, size_t) { return HBITMAP{}; }

}  // namespace sw::gdi
