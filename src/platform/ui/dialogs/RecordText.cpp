/*
 * Cuts, pads and writes text for fixed-size record buffers, counting bytes, not characters.
 */
#include "platform/ui/dialogs/RecordText.h"

#include <algorithm>

namespace sw::ui {

std::string TextBeforeNul(std::string_view text) {
    return std::string(text.substr(0, text.find('\0')));
}

std::string CutToBytes(std::string_view text, std::size_t maxBytes) {
    std::size_t length = std::min(text.size(), maxBytes);
    // Steps back while the first byte left out continues a UTF-8 sequence (10xxxxxx): "aé" is 3
    // bytes, so a limit of 2 keeps 1.
    if (length < text.size()) {
        while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) --length;
    }
    return std::string(text.substr(0, length));
}

std::string NulPadded(std::string_view text, std::size_t size) {
    std::string padded(text);
    if (padded.size() < size) padded.resize(size, '\0');
    return padded;
}

bool WriteRecordText(std::string& buffer, std::size_t size, std::string_view text) {
    if (text.size() + 1 > size) return false;
    buffer = NulPadded(text, size);
    return true;
}

}  // namespace sw::ui
