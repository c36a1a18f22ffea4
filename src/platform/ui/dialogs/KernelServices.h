#pragma once

#include <cstdint>
#include <string>

namespace sw::ui {

// System error codes here are the C library's errno values: the thread's last
// error is one of them, and FormatMessage gives the C library's text for it.
uint32_t GetLastError();
void SetLastError(uint32_t code);

// The full path of `fileName`: relative names are taken from the current
// directory and "." and ".." are resolved by name. Returns the length written
// into `buffer` (a string of `bufferLength` bytes, text ended by NUL); the
// size needed, NUL included, when it does not fit; 0 on failure with the
// reason in GetLastError (EINVAL for an empty name or one holding NUL).
uint32_t GetFullPathName(const std::string& fileName, uint32_t bufferLength, std::string& buffer);

inline constexpr uint32_t FORMAT_MESSAGE_IGNORE_INSERTS = 0x200;
inline constexpr uint32_t FORMAT_MESSAGE_FROM_SYSTEM = 0x1000;

// The system's text for an error code, written into `buffer` (a string of
// `size` bytes). Returns its length; 0 when the code has no text, the text
// does not fit, or the flags ask for anything but system texts.
uint32_t FormatMessage(uint32_t flags, uint32_t messageId, uint32_t languageId, std::string& buffer,
                       uint32_t size);

}  // namespace sw::ui
