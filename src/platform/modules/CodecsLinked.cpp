#include "platform/modules/CodecModule.h"

namespace sw::modules {

// A program that links the module's code in uses it directly.
const CodecModule& Codecs() { return CodecTable(); }

}  // namespace sw::modules
