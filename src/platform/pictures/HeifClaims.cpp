/*
 * Collects the sizes a HEIF file's boxes state, so they can be held against the cap without
 * decoding a pixel. HeifClaimedSizes walks the meta boxes and gathers three kinds: ispe
 * properties, sizes coded in HEVC parameter sets, and the canvases of grid and overlay items. For
 * a canvas, iinf gives the item's id and iloc the place of its descriptor. HeifClaimsWithinCap
 * then tests each size found. Box holds pointers into the caller's buffer, which must outlive it.
 */
#include "platform/pictures/HeifClaims.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace sw::pictures::detail {
namespace {

uint32_t Word(const uint8_t* at) {
    return uint32_t(at[0]) << 24 | uint32_t(at[1]) << 16 | uint32_t(at[2]) << 8 | at[3];
}

// One box inside [begin, end): its type and contents.
struct Box {
    char type[4];
    const uint8_t* body;
    const uint8_t* end;
};

// The boxes of a span, in order; a box reaching past the span ends the list.
std::vector<Box> Boxes(const uint8_t* begin, const uint8_t* end) {
    std::vector<Box> boxes;
    while (end - begin >= 8) {
        // The length counts the header as well. A value of 1 means a 64-bit length follows the
        // type, and 0 means the box runs to the end of the span.
        uint64_t length = Word(begin);
        size_t header = 8;
        if (length == 1) {
            if (end - begin < 16) break;
            length = uint64_t(Word(begin + 8)) << 32 | Word(begin + 12);
            header = 16;
        } else if (length == 0) {
            length = uint64_t(end - begin);
        }
        // A length shorter than the header would put body after end, and a 64-bit length of 0
        // would leave begin in place and the loop endless.
        if (length < header || length > uint64_t(end - begin)) break;
        Box box{};
        std::memcpy(box.type, begin + 4, 4);
        box.body = begin + header;
        box.end = begin + length;
        boxes.push_back(box);
        begin += length;
    }
    return boxes;
}

bool Is(const Box& box, const char* type) { return std::memcmp(box.type, type, 4) == 0; }

// The bits of a NAL unit's payload, emulation-prevention bytes removed.
class BitReader {
  public:
    BitReader(const uint8_t* begin, const uint8_t* end) {
        int zeros = 0;
        for (const uint8_t* at = begin; at < end; ++at) {
            // The bytes 00 00 03 01 are read as 00 00 01. The zero count restarts after a dropped
            // byte, so a 3 is dropped again only after two more zeros.
            if (zeros >= 2 && *at == 3) {
                zeros = 0;
                continue;
            }
            zeros = *at == 0 ? zeros + 1 : 0;
            bytes_.push_back(*at);
        }
    }
    std::optional<uint32_t> Bits(int count) {
        uint32_t value = 0;
        for (int i = 0; i < count; ++i) {
            if (bit_ >= bytes_.size() * 8) return std::nullopt;
            value = value << 1 | ((bytes_[bit_ / 8] >> (7 - bit_ % 8)) & 1u);
            ++bit_;
        }
        return value;
    }
    // This may move past the end; the next read of one or more bits then returns nothing, so
    // callers need no check here.
    void Skip(size_t count) { bit_ += count; }
    // Exp-Golomb, as the parameter sets code their sizes; past 32 bits is no size.
    std::optional<uint32_t> Unsigned() {
        int zeros = 0;
        for (;;) {
            const auto bit = Bits(1);
            if (!bit) return std::nullopt;
            if (*bit) break;
            if (++zeros > 31) return std::nullopt;
        }
        const auto rest = Bits(zeros);
        if (!rest) return std::nullopt;
        // The bits 00101 hold two zeros, the 1, then 01: (1 << 2) - 1 + 1 = 4. With at most 31
        // zeros the largest result is 2^32 - 2, which still fits.
        return uint32_t((uint64_t(1) << zeros) - 1 + *rest);
    }

  private:
    std::vector<uint8_t> bytes_;
    size_t bit_ = 0;
};

// The luma size an HEVC sequence parameter set (NAL header included) codes.
std::optional<PictureSize> SequenceSize(const uint8_t* begin, const uint8_t* end) {
    BitReader bits(begin, end);
    bits.Skip(16 + 4);  // NAL header, video parameter set id
    const auto subLayers = bits.Bits(3);
    if (!subLayers) return std::nullopt;
    bits.Skip(1 + 96);  // temporal nesting, general profile, tier and level
    bool profile[8] = {};
    bool level[8] = {};
    // The flag pairs of all sub-layers come before the data they announce, so they are kept until
    // the skip below. A three-bit count is at most 7, within the arrays of 8.
    for (uint32_t i = 0; i < *subLayers; ++i) {
        const auto flags = bits.Bits(2);
        if (!flags) return std::nullopt;
        profile[i] = (*flags & 2) != 0;
        level[i] = (*flags & 1) != 0;
    }
    // When there are sub-layers, their flag pairs are padded to eight: 3 sub-layers leave 5 pairs,
    // or 10 bits, to skip.
    if (*subLayers > 0) bits.Skip(2 * (8 - *subLayers));
    for (uint32_t i = 0; i < *subLayers; ++i) bits.Skip((profile[i] ? 88 : 0) + (level[i] ? 8 : 0));
    if (!bits.Unsigned()) return std::nullopt;  // its own id
    const auto chroma = bits.Unsigned();
    if (!chroma) return std::nullopt;
    // Chroma format 3 (4:4:4) carries one extra flag before the width.
    if (*chroma == 3) bits.Skip(1);
    const auto width = bits.Unsigned();
    const auto height = bits.Unsigned();
    if (!width || !height) return std::nullopt;
    // Clamping keeps a huge value huge. A plain cast could turn it negative, and it would then
    // pass the comparison with the cap.
    return PictureSize{int32_t(std::min<uint32_t>(*width, INT32_MAX)), int32_t(std::min<uint32_t>(*height, INT32_MAX))};
}

// The sequence parameter sets of an 'hvcC' box's arrays of NAL units.
void AddSequenceSizes(const Box& box, std::vector<PictureSize>& sizes) {
    const uint8_t* at = box.body + 22;
    if (box.end - box.body < 23) return;
    // The array count is the 23rd byte, after 22 bytes of decoder configuration.
    const int arrays = *at++;
    for (int a = 0; a < arrays && box.end - at >= 3; ++a) {
        const int type = at[0] & 0x3F;
        const int units = at[1] << 8 | at[2];
        at += 3;
        for (int u = 0; u < units && box.end - at >= 2; ++u) {
            const size_t length = size_t(at[0] << 8 | at[1]);
            at += 2;
            if (size_t(box.end - at) < length) return;
            // Type 33 is the HEVC sequence parameter set; other units are only stepped over.
            if (type == 33) {
                if (const auto coded = SequenceSize(at, at + length)) sizes.push_back(*coded);
            }
            at += length;
        }
    }
}

void AddPropertySizes(const Box& ipco, std::vector<PictureSize>& sizes) {
    for (const Box& property : Boxes(ipco.body, ipco.end)) {
        // The body is 4 bytes of version and flags, then width and height of 4 bytes each, hence
        // the minimum of 12.
        if (Is(property, "ispe") && property.end - property.body >= 12) {
            const uint32_t width = Word(property.body + 4);
            const uint32_t height = Word(property.body + 8);
            sizes.push_back({int32_t(std::min<uint32_t>(width, INT32_MAX)), int32_t(std::min<uint32_t>(height, INT32_MAX))});
        } else if (Is(property, "hvcC")) {
            AddSequenceSizes(property, sizes);
        }
    }
}

// Big-endian fields of 0, 2, 4 or 8 bytes, read in order inside a span.
class Fields {
  public:
    Fields(const uint8_t* begin, const uint8_t* end) : at_(begin), end_(end) {}
    bool Ok() const { return ok_; }
    uint64_t Next(int bytes) {
        // A short read returns 0 and clears ok_ for good, so callers can read a run of fields and
        // ask Ok() once. A width of 0 reads nothing and gives 0, which lets absent iloc fields go
        // through the same calls.
        if (end_ - at_ < bytes) {
            ok_ = false;
            return 0;
        }
        uint64_t value = 0;
        for (int i = 0; i < bytes; ++i) value = value << 8 | *at_++;
        return value;
    }

  private:
    const uint8_t* at_;
    const uint8_t* end_;
    bool ok_ = true;
};

// The items whose type sizes a canvas of its own ('grid', 'iovl').
std::vector<std::pair<uint32_t, bool>> CanvasItems(const Box& iinf) {
    std::vector<std::pair<uint32_t, bool>> items;  // id, whether an overlay
    if (iinf.end - iinf.body < 4) return items;
    // Version and flags take 4 bytes and the entry count 2 in version 0, else 4, so the entries
    // start at 6 or 8.
    const int skip = 4 + (iinf.body[0] == 0 ? 2 : 4);
    if (iinf.end - iinf.body < skip) return items;
    for (const Box& infe : Boxes(iinf.body + skip, iinf.end)) {
        // Entries below version 2 have no four-character item type to compare.
        if (!Is(infe, "infe") || infe.end - infe.body < 4 || infe.body[0] < 2) continue;
        Fields fields(infe.body + 4, infe.end);
        const auto id = uint32_t(fields.Next(infe.body[0] == 2 ? 2 : 4));
        fields.Next(2);
        const uint64_t type = fields.Next(4);
        if (!fields.Ok()) continue;
        if (type == 0x67726964) items.emplace_back(id, false);       // grid
        else if (type == 0x696F766C) items.emplace_back(id, true);   // iovl
    }
    return items;
}

// Where an item's data starts: the first extent, in the file or in 'idat'.
struct ItemPlace {
    bool inIdat = false;
    uint64_t offset = 0;
};

std::optional<ItemPlace> PlaceOf(const Box& iloc, uint32_t wanted) {
    Fields fields(iloc.body, iloc.end);
    const auto version = int(fields.Next(1));
    fields.Next(3);
    const auto sizes = int(fields.Next(1));
    const auto more = int(fields.Next(1));
    // Each half byte is a field width in bytes: sizes of 0x48 means 4-byte offsets and 8-byte
    // lengths.
    const int offsetSize = sizes >> 4, lengthSize = sizes & 15, baseSize = more >> 4;
    const int indexSize = version == 0 ? 0 : more & 15;
    const uint64_t count = fields.Next(version < 2 ? 2 : 4);
    for (uint64_t i = 0; i < count && fields.Ok(); ++i) {
        const auto id = uint32_t(fields.Next(version < 2 ? 2 : 4));
        // Version 0 has no construction method and counts as 0, a file offset; method 1 places the
        // data in idat.
        const int method = version == 0 ? 0 : int(fields.Next(2) & 15);
        fields.Next(2);
        const uint64_t base = fields.Next(baseSize);
        const uint64_t extents = fields.Next(2);
        std::optional<ItemPlace> place;
        // Only the first extent's start is kept, but the others must be read too, or the next
        // item's fields would be taken from the wrong place.
        for (uint64_t e = 0; e < extents && fields.Ok(); ++e) {
            fields.Next(indexSize);
            const uint64_t offset = fields.Next(offsetSize);
            fields.Next(lengthSize);
            if (e == 0) place = ItemPlace{method == 1, base + offset};
        }
        if (id == wanted && fields.Ok()) return place;
    }
    return std::nullopt;
}

// The output size a grid or overlay descriptor gives its canvas.
std::optional<PictureSize> CanvasSize(const uint8_t* begin, const uint8_t* end, bool overlay) {
    Fields fields(begin, end);
    fields.Next(1);
    const bool wide = (fields.Next(1) & 1) != 0;
    fields.Next(overlay ? 8 : 2);  // fill colour; rows and columns
    // A grid descriptor 00 00 01 01 0F C0 0B D0 has narrow fields and gives 4032 by 3024.
    const uint64_t width = fields.Next(wide ? 4 : 2);
    const uint64_t height = fields.Next(wide ? 4 : 2);
    if (!fields.Ok()) return std::nullopt;
    return PictureSize{int32_t(std::min<uint64_t>(width, INT32_MAX)), int32_t(std::min<uint64_t>(height, INT32_MAX))};
}

void AddCanvasSizes(const Box& meta, const uint8_t* data, size_t size, std::vector<PictureSize>& sizes) {
    // The caller has checked that the body holds the 4 bytes of version and flags skipped here.
    // The pointers below refer into this vector, so it must not change while they are in use.
    const std::vector<Box> boxes = Boxes(meta.body + 4, meta.end);
    const Box* iinf = nullptr;
    const Box* iloc = nullptr;
    const Box* idat = nullptr;
    for (const Box& box : boxes) {
        if (Is(box, "iinf")) iinf = &box;
        if (Is(box, "iloc")) iloc = &box;
        if (Is(box, "idat")) idat = &box;
    }
    if (!iinf || !iloc) return;
    for (const auto& [id, overlay] : CanvasItems(*iinf)) {
        const auto place = PlaceOf(*iloc, id);
        if (!place) continue;
        // libheif reads an item in 'idat' on past the box's end, into the
        // boxes after it: so does this.
        const uint8_t* begin = place->inIdat ? (idat ? idat->body : nullptr) : data;
        const uint8_t* end = data + size;
        // The offset comes from the file, so it is compared with the bytes left before it is added
        // to begin.
        if (!begin || place->offset >= uint64_t(end - begin)) continue;
        if (const auto canvas = CanvasSize(begin + place->offset, end, overlay)) sizes.push_back(*canvas);
    }
}

}  // namespace

std::vector<PictureSize> HeifClaimedSizes(const uint8_t* data, size_t size) {
    std::vector<PictureSize> sizes;
    for (const Box& meta : Boxes(data, data + size)) {
        // Boxes of other types are passed over, as is a meta box too short for its version and
        // flags.
        if (!Is(meta, "meta") || meta.end - meta.body < 4) continue;
        AddCanvasSizes(meta, data, size, sizes);
        for (const Box& iprp : Boxes(meta.body + 4, meta.end)) {
            if (!Is(iprp, "iprp")) continue;
            for (const Box& ipco : Boxes(iprp.body, iprp.end)) {
                if (Is(ipco, "ipco")) AddPropertySizes(ipco, sizes);
            }
        }
    }
    return sizes;
}

bool HeifClaimsWithinCap(const uint8_t* data, size_t size) {
    for (const PictureSize& claimed : HeifClaimedSizes(data, size)) {
        // The product is taken in 64 bits, since two sides that each fit in 32 can multiply past
        // that range.
        if (claimed.width > kMaxSide || claimed.height > kMaxSide ||
            int64_t(claimed.width) * claimed.height > kMaxPixels) {
            return false;
        }
    }
    return true;
}

}  // namespace sw::pictures::detail
