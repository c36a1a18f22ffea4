#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace sw::rt {

// The whole-number conversion of typed text: blanks around the number, an
// optional sign, digits with an optional fraction after the locale's decimal
// separator. A fraction rounds to the nearest integer, halves to the even
// neighbour. Anything else, or a result outside 32 bits, gives no value.
std::optional<int32_t> ToLong(std::string_view text);

// The same with the decimal separator given, for tests and callers that know it.
std::optional<int32_t> ToLong(std::string_view text, char decimalSeparator);

}  // namespace sw::rt
