#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace sw {

// The one error type every class raises: a number, the source that raised it
// ("stillweave" or "stillweave.<class>") and a description for the user.
class Error : public std::runtime_error {
public:
    Error(int32_t number, std::string source, std::string description);

    int32_t Number() const { return number_; }
    const std::string& Source() const { return source_; }
    const std::string& Description() const { return description_; }
    // What and where beside the description, for example a path and the
    // system's reason; empty when the description says it all. Kept apart so
    // the description itself stays the class's own exact words.
    const std::string& Detail() const { return detail_; }

    // The same error passed on by a class that caught it to clean up.
    Error WithSource(std::string source) const;
    // The same error with a detail added.
    Error WithDetail(std::string detail) const;
    // The description, then the detail on a line of its own when there is one.
    std::string DescriptionAndDetail() const;

private:
    int32_t number_;
    std::string source_;
    std::string description_;
    std::string detail_;
};

// The source text of a class: the executable's name, a point, the class name.
std::string SourceOf(const std::string& className);

}  // namespace sw
