#include "platform/container/Formats.h"
#include "platform/modules/CodecModule.h"

namespace sw::container {

// Asked of libavcodec, in the codec module.
const char* AvailableEncoder(const CodecInfo& codec) {
    return modules::Codecs().availableEncoder(codec);
}

}  // namespace sw::container
