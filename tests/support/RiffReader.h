#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sw::testing {

// A RIFF tree read back from a file, for checking what the AVI library wrote.
// Lists ("RIFF" and "LIST") have a type and children; other chunks have data.
struct RiffNode {
    std::string id;    // chunk code
    std::string type;  // list type, lists only
    uint64_t offset = 0;  // of the chunk header in the file
    uint32_t size = 0;    // as the header says
    std::vector<uint8_t> data;
    std::vector<RiffNode> children;

    // The first child with this code (or list type), or null.
    const RiffNode* Find(const std::string& idOrType) const;
    // Every child with this code (or list type).
    std::vector<const RiffNode*> FindAll(const std::string& idOrType) const;
    // Follows a path of codes or list types, "hdrl/strl/strh".
    const RiffNode* At(const std::string& path) const;

    uint32_t U32(size_t at) const;
    uint16_t U16(size_t at) const;
    uint64_t U64(size_t at) const;
};

// The top-level chunks of a file; throws std::runtime_error when a chunk runs
// past its parent or the file. Chunk data larger than keepBytes is skipped
// (left empty) so movie data is not read into memory.
std::vector<RiffNode> ReadRiff(const std::string& path, uint32_t keepBytes = 1 << 20);

std::string CodeText(uint32_t code);

}  // namespace sw::testing
