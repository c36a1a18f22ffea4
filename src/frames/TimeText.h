#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sw::frames {

// A duration typed as seconds ("30", "30s", "2.5s"), milliseconds ("500ms")
// or minutes and seconds ("1:30", "1:02:03.5" with hours): milliseconds,
// above 0 and at most a day. Nothing for other text.
std::optional<int64_t> ParseDuration(std::string_view text);

// Milliseconds as seconds for messages: "2 s", "1.5 s", "0.04 s".
std::string SecondsText(int64_t ms);

}  // namespace sw::frames
