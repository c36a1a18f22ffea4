#include "platform/runtime/Error.h"

namespace sw {

Error::Error(int32_t number, std::string source, std::string description)
    : std::runtime_error(description),
      number_(number),
      source_(std::move(source)),
      description_(std::move(description)) {}

Error Error::WithSource(std::string source) const {
    return Error(number_, std::move(source), description_);
}

std::string SourceOf(const std::string& className) { return "stillweave." + className; }

}  // namespace sw
