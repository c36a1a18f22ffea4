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

    // The same error passed on by a class that caught it to clean up.
    Error WithSource(std::string source) const;

private:
    int32_t number_;
    std::string source_;
    std::string description_;
};

// The source text of a class: the executable's name, a point, the class name.
std::string SourceOf(const std::string& className);

}  // namespace sw
