#pragma once

#include <cstddef>
#include <string>

namespace sw {

// UTF-8 of a fixed UTF-16 field up to its first NUL (the whole field when it
// has none). An unpaired surrogate becomes U+FFFD.
std::string Utf16FieldToUtf8(const char16_t* field, size_t capacity);

}  // namespace sw
