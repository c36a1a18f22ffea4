#pragma once

namespace sw::stamp {

// Qt draws text only once a GUI application object exists: the wizard has
// its own; a program without one (the command line) gets one on Qt's
// offscreen platform, made here on the calling thread, which must be the
// program's main thread. Later calls do nothing.
void EnsureTextRendering();

}  // namespace sw::stamp
