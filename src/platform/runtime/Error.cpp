/*
 * Builds the program's errors; the With methods return changed copies and leave the caught error
 * as it was.
 */
#include "platform/runtime/Error.h"

namespace sw {

// The base is initialised first, so it copies the description before the move empties it.
Error::Error(int32_t number, std::string source, std::string description)
    : std::runtime_error(description),
      number_(number),
      source_(std::move(source)),
      description_(std::move(description)) {}

Error Error::WithSource(std::string source) const {
    Error passed(number_, std::move(source), description_);
    // The constructor takes no detail, so it is carried over here.
    passed.detail_ = detail_;
    return passed;
}

Error Error::WithDetail(std::string detail) const {
    Error detailed(*this);
    detailed.detail_ = std::move(detail);
    return detailed;
}

std::string Error::DescriptionAndDetail() const {
    return detail_.empty() ? description_ : description_ + "\n" + detail_;
}

std::string SourceOf(const std::string& className) { return "stillweave." + className; }

}  // namespace sw
