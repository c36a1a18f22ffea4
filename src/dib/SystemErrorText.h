#pragma once

#include <string>

namespace sw {

// The system's own wording of an error code (an errno value), as the user
// would see it from any other program; empty when the system has none.
std::string SystemErrorText(int code);

}  // namespace sw
