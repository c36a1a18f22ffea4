/*
 * Loads the codec module once; concurrent first callers wait on the function-local static's
 * initialisation.
 */
#include "platform/modules/CodecModule.h"
#include "platform/modules/ModuleLoader.h"

namespace sw::modules {

const CodecModule& Codecs() {
    static const CodecModule& module =
        LoadModule<CodecModule>("stillweave-codecs.so", "stillweave_codec_module");
    return module;
}

}  // namespace sw::modules
