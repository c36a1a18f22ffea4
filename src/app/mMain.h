#pragma once

namespace sw {

// The program's entry: shows the wizard without waiting and runs until the
// window is closed.
int Main(int argc, char** argv);

}  // namespace sw
