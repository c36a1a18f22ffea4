/*
 * Gives the dialogs full-path and error-text calls built on std::filesystem and the C library.
 * Both fill a caller-sized buffer and return a length; a result of 0 means the reason was left in
 * a per-thread error code, which a successful call does not clear.
 */
#include "platform/ui/dialogs/KernelServices.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/ui/dialogs/RecordText.h"

namespace sw::ui {
namespace fs = std::filesystem;
namespace {
thread_local uint32_t lastError = 0;
}

uint32_t GetLastError() { return lastError; }

void SetLastError(uint32_t code) { lastError = code; }

uint32_t GetFullPathName(const std::string& fileName, uint32_t bufferLength, std::string& buffer) {
    if (fileName.empty() || fileName.find('\0') != std::string::npos) {
        SetLastError(EINVAL);
        return 0;
    }
    fs::path path(fileName);
    if (path.is_relative()) {
        std::error_code ec;
        const fs::path here = fs::current_path(ec);
        if (ec) {
            SetLastError(static_cast<uint32_t>(ec.value()));
            return 0;
        }
        path = here / path;
    }
    const std::string full = path.lexically_normal().string();
    // The NUL counts towards the size: "/tmp/a" has 6 characters, so a bufferLength of 6 returns 7
    // and leaves `buffer` and the error code alone, while 7 writes the text and returns 6.
    if (full.size() + 1 > bufferLength) return static_cast<uint32_t>(full.size() + 1);
    buffer = NulPadded(full, bufferLength);
    return static_cast<uint32_t>(full.size());
}

uint32_t FormatMessage(uint32_t flags, uint32_t messageId, uint32_t /*languageId*/,
                       std::string& buffer, uint32_t size) {
    if ((flags & ~FORMAT_MESSAGE_IGNORE_INSERTS) != FORMAT_MESSAGE_FROM_SYSTEM) {
        SetLastError(EINVAL);
        return 0;
    }
    // Ids above 0x7FFFFFFF do not fit an int, so they count as having no text.
    const char* text = messageId <= 0x7FFFFFFF ? strerrordesc_np(static_cast<int>(messageId)) : nullptr;
    if (!text) {
        SetLastError(ENOENT);
        return 0;
    }
    const std::size_t length = std::strlen(text);
    if (length + 1 > size) {
        SetLastError(ERANGE);
        return 0;
    }
    buffer = NulPadded(text, size);
    return static_cast<uint32_t>(length);
}

}  // namespace sw::ui
