#pragma once

#include <cstdint>
#include <string>

namespace sw {

class cVideoHandlers;

// One installed video compressor as the catalogue lists it. Read-only: only
// the catalogue fills it, once, right after making it.
class cVideoHandler {
public:
    const std::string& Name() const { return name_; }
    const std::string& Description() const { return description_; }
    // The handler code as the compressor reports it about itself.
    int32_t FourCC() const { return fourCC_; }

private:
    friend class cVideoHandlers;
    void InitHandler(std::string name, std::string description, int32_t fourCC);

    std::string name_;
    std::string description_;
    int32_t fourCC_ = 0;
};

}  // namespace sw
