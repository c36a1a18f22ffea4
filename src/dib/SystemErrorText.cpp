#include "dib/SystemErrorText.h"

#include <cstring>

namespace sw {

std::string SystemErrorText(int code) {
    char buffer[256];
    // The GNU strerror_r returns the text, which may or may not be in buffer.
    const char* text = ::strerror_r(code, buffer, sizeof buffer);
    return text ? std::string(text) : std::string();
}

}  // namespace sw
