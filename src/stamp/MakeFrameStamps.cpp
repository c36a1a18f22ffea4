/*
 * Sets up text rendering before building the stamps, because drawing their text depends on it.
 */
#include "stamp/FrameStamps.h"
#include "stamp/Stamps.h"
#include "stamp/TextRendering.h"

namespace sw::stamp {

std::shared_ptr<Stamps> MakeFrameStamps(const Settings& settings) {
    EnsureTextRendering();
    return std::make_shared<FrameStamps>(settings);
}

}  // namespace sw::stamp
