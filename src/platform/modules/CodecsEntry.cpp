#include "platform/modules/CodecModule.h"

// What the loader looks up in the codec module's shared object.
extern "C" __attribute__((visibility("default"))) const sw::modules::CodecModule*
stillweave_codec_module() {
    return &sw::modules::CodecTable();
}
