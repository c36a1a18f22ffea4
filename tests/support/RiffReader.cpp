/*
 * Parses a RIFF file into a tree of chunks that can be searched by id or list type. ReadRiff
 * starts ReadSpan over the whole file; ReadSpan and ReadNode then call each other, one level of
 * nesting per round. A chunk that overruns its parent or a short read ends the parse with an
 * exception instead of a partial tree.
 */
#include "RiffReader.h"

#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace sw::testing {
namespace {

class Reader {
public:
    Reader(const std::string& path, uint32_t keepBytes) : in_(path, std::ios::binary), keep_(keepBytes) {
        if (!in_) {
            throw std::runtime_error("cannot open " + path);
        }
        in_.seekg(0, std::ios::end);
        fileSize_ = uint64_t(in_.tellg());
    }

    // Reads the chunks lying side by side from `from` up to `to`. Fewer than 8 bytes left cannot
    // hold a header and are passed over.
    std::vector<RiffNode> ReadSpan(uint64_t from, uint64_t to) {
        std::vector<RiffNode> nodes;
        uint64_t at = from;
        while (at + 8 <= to) {
            nodes.push_back(ReadNode(at, to));
            const RiffNode& node = nodes.back();
            // An odd size is followed by a pad byte: size 5 at offset 12 puts the next chunk at 12
            // + 8 + 5 + 1 = 26.
            at += 8 + uint64_t(node.size) + node.size % 2;
        }
        return nodes;
    }

private:
    // A chunk larger than keep_ still gets a node with its size, but its data stays empty, so U16,
    // U32 and U64 throw on it.
    RiffNode ReadNode(uint64_t at, uint64_t limit) {
        RiffNode node;
        node.offset = at;
        char header[8];
        Read(at, header, 8);
        node.id.assign(header, 4);
        std::memcpy(&node.size, header + 4, 4);
        // Summed in 64 bits, so a size near 4 GiB cannot wrap round and pass the check.
        const uint64_t end = at + 8 + node.size;
        if (end > limit || end > fileSize_) {
            std::ostringstream message;
            message << "chunk " << node.id << " at " << at << " runs past its parent";
            throw std::runtime_error(message.str());
        }
        if (node.id == "RIFF" || node.id == "LIST") {
            char type[4];
            Read(at + 8, type, 4);
            node.type.assign(type, 4);
            // The four type bytes count towards the size, so the children start 12 bytes in.
            node.children = ReadSpan(at + 12, end);
        } else if (node.size <= keep_) {
            node.data.resize(node.size);
            Read(at + 8, node.data.data(), node.size);
        }
        return node;
    }

    void Read(uint64_t at, void* into, size_t size) {
        in_.seekg(std::streamoff(at));
        in_.read(static_cast<char*>(into), std::streamsize(size));
        if (!in_) {
            throw std::runtime_error("short read");
        }
    }

    std::ifstream in_;
    uint32_t keep_;
    uint64_t fileSize_ = 0;
};

template <typename T>
T Get(const std::vector<uint8_t>& data, size_t at) {
    if (at + sizeof(T) > data.size()) {
        throw std::out_of_range("field past the end of the chunk");
    }
    T value;
    std::memcpy(&value, data.data() + at, sizeof value);
    return value;
}

}  // namespace

const RiffNode* RiffNode::Find(const std::string& idOrType) const {
    for (const RiffNode& child : children) {
        if (child.id == idOrType || child.type == idOrType) {
            return &child;
        }
    }
    return nullptr;
}

std::vector<const RiffNode*> RiffNode::FindAll(const std::string& idOrType) const {
    std::vector<const RiffNode*> found;
    for (const RiffNode& child : children) {
        if (child.id == idOrType || child.type == idOrType) {
            found.push_back(&child);
        }
    }
    return found;
}

// Each part takes the first matching child, so later siblings of the same name are not reached; an
// empty path gives this node itself.
const RiffNode* RiffNode::At(const std::string& path) const {
    const RiffNode* node = this;
    std::istringstream parts(path);
    std::string part;
    while (node != nullptr && std::getline(parts, part, '/')) {
        node = node->Find(part);
    }
    return node;
}

uint32_t RiffNode::U32(size_t at) const { return Get<uint32_t>(data, at); }
uint16_t RiffNode::U16(size_t at) const { return Get<uint16_t>(data, at); }
uint64_t RiffNode::U64(size_t at) const { return Get<uint64_t>(data, at); }

std::vector<RiffNode> ReadRiff(const std::string& path, uint32_t keepBytes) {
    Reader reader(path, keepBytes);
    // Opened at its end, so tellg gives the file's length.
    std::ifstream probe(path, std::ios::binary | std::ios::ate);
    return reader.ReadSpan(0, uint64_t(probe.tellg()));
}

std::string CodeText(uint32_t code) {
    return std::string(reinterpret_cast<const char*>(&code), 4);
}

}  // namespace sw::testing
