#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace sw::ui {

// The fixed buffer size of paths in the platform records, in bytes of UTF-8:
// the system's own path limit (PATH_MAX), so any path the system can open
// fits, whatever its script.
inline constexpr std::size_t kMaxPath = 4096;

// The part of a record's text before its first NUL; all of it when it holds none.
std::string TextBeforeNul(std::string_view text);

// At most `maxBytes` bytes of `text`, never ending inside a UTF-8 sequence.
std::string CutToBytes(std::string_view text, std::size_t maxBytes);

// `text` followed by NULs up to `size` bytes. The caller checks that it fits.
std::string NulPadded(std::string_view text, std::size_t size);

// Writes `text` and its ending NUL into a buffer of `size` bytes (the rest
// NUL). False, and the buffer untouched, when it does not fit.
bool WriteRecordText(std::string& buffer, std::size_t size, std::string_view text);

}  // namespace sw::ui
