/*
 * Stores a compressor's name, description and code, moving both strings into place.
 */
#include "codecs/cVideoHandler.h"

namespace sw {

void cVideoHandler::InitHandler(std::string name, std::string description, int32_t fourCC) {
    name_ = std::move(name);
    description_ = std::move(description);
    fourCC_ = fourCC;
}

}  // namespace sw
