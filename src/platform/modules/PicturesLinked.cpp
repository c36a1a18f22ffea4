#include "platform/modules/PictureModule.h"

namespace sw::modules {

// A program that links the readers in uses them directly.
const PictureModule& Pictures() { return PictureTable(); }

}  // namespace sw::modules
