#pragma once

#include <cstdint>
#include <string>

namespace sw {

// The dialog record's form of a filter: each '|' and ':' becomes NUL, and two
// NULs end it.
std::string TranslateFilter(const std::string& filter);

// The k-th (1-based) "description NUL pattern" pair of a translated list; ""
// for an empty list or an index outside the pairs.
std::string FilterPairAt(const std::string& list, int64_t k);

}  // namespace sw
