#pragma once

#include <string>

namespace sw {

// The wizard's words for a message of the checks it shares with the command
// line. Those checks speak English only (scripts read the command line's
// messages), so the wizard recognises each of their sentences by its
// wording, numbers, names and paths left as they are, and says it in the
// user's language. A text it does not know, and every text when no
// translation is installed, stays as it came, byte for byte.
std::string TrCheck(const std::string& english);

}  // namespace sw
