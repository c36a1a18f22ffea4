/*
 * Turns Netpbm bytes in memory into a BGRX picture, or reads just the stated width and height.
 * Both start with the signature test and then take the header's numbers from a Reader, a cursor
 * that only moves forward. Decoding checks the header, the size cap and the data's length before
 * allocating. Plain pixels then come one by one from the same cursor, while raw rows are addressed
 * from where it stopped.
 */
#include "platform/pictures/PnmDecode.h"

#include <optional>

namespace sw::pictures::detail {

namespace {

// Borrows the bytes, which must outlive it. The cursor starts at 2, so the data must be at least 2
// bytes long, or Left() would wrap; callers run LooksLikePnm first.
class Reader {
  public:
    Reader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    // The next whole number of the header or of plain data, after blanks and
    // comments; none at the end of the data or at anything else.
    std::optional<uint32_t> Number() {
        SkipBlanks();
        if (at_ >= size_ || !IsDigit(data_[at_])) return std::nullopt;
        uint32_t value = 0;
        while (at_ < size_ && IsDigit(data_[at_])) {
            value = value * 10 + uint32_t(data_[at_++] - '0');
            // Tested after each digit, so the next step reaches at most 16777215 * 10 + 9, far
            // below 32 bits. It also lets a side fit int32_t.
            if (value > 0xFFFFFF) return std::nullopt;
        }
        return value;
    }
    // A plain PBM pixel: one digit, blanks optional between them.
    std::optional<uint32_t> Bit() {
        // "101" is three pixels here, where Number() would read one hundred and one.
        SkipBlanks();
        if (at_ >= size_ || (data_[at_] != '0' && data_[at_] != '1')) return std::nullopt;
        return uint32_t(data_[at_++] - '0');
    }
    // Moves past blanks and comments. After a failed read it tells data that ran out from a wrong
    // character.
    bool AtEnd() {
        SkipBlanks();
        return at_ >= size_;
    }
    // The one blank between a raw file's header and its data.
    bool SkipOneBlank() {
        // Takes no more than one, because the first sample may itself have the value of a blank or
        // of '#'.
        if (at_ >= size_ || !IsBlank(data_[at_])) return false;
        ++at_;
        return true;
    }
    size_t Left() const { return size_ - at_; }
    const uint8_t* Here() const { return data_ + at_; }

  private:
    static bool IsDigit(uint8_t c) { return c >= '0' && c <= '9'; }
    static bool IsBlank(uint8_t c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
    void SkipBlanks() {
        // A comment stops before its line end, which the next round skips as a blank.
        while (at_ < size_) {
            if (data_[at_] == '#') {
                while (at_ < size_ && data_[at_] != '\n' && data_[at_] != '\r') ++at_;
            } else if (IsBlank(data_[at_])) {
                ++at_;
            } else {
                break;
            }
        }
    }

    const uint8_t* data_;
    size_t size_;
    size_t at_ = 2;  // after the signature
};

gdi::Picture Fail(gdi::LoadFailure* why, gdi::LoadFailure reason) {
    if (why) *why = reason;
    return {};
}

// Repeats the level in three bytes: 0x80 gives 0xFF808080. It must not exceed 255.
uint32_t Grey(uint32_t level) { return 0xFF000000u | level * 0x010101u; }

}  // namespace

bool LooksLikePnm(const uint8_t* data, size_t size) {
    return size >= 2 && data[0] == 'P' && data[1] >= '1' && data[1] <= '6';
}

std::optional<gdi::PictureSize> PnmStatedSize(const uint8_t* data, size_t size) {
    if (!LooksLikePnm(data, size)) return std::nullopt;
    Reader reader(data, size);
    // Initialised from left to right, so the width is read first.
    const std::optional<uint32_t> width = reader.Number(), height = reader.Number();
    if (!width || !height || *width == 0 || *height == 0) return std::nullopt;
    return gdi::PictureSize{int32_t(*width), int32_t(*height)};
}

gdi::Picture DecodePnm(const uint8_t* data, size_t size, gdi::LoadFailure* why) {
    if (!LooksLikePnm(data, size)) return Fail(why, kNotAPicture);
    const int kind = data[1] - '0';
    // Kind 4 is a raw bitmap (4 % 3 = 1), 5 raw grey (2), 6 raw colour (0); 1 to 3 are their plain
    // forms.
    const bool plain = kind <= 3, bitmap = kind % 3 == 1, colour = kind % 3 == 0;
    Reader reader(data, size);
    const std::optional<uint32_t> width = reader.Number(), height = reader.Number();
    // PBM has no maximum in its header; reading one would swallow pixels.
    const std::optional<uint32_t> maximum = bitmap ? std::optional<uint32_t>(1) : reader.Number();
    if (!width || !height || !maximum) return Fail(why, reader.AtEnd() ? kCutShort : gdi::LoadFailure::kDamaged);
    // A maximum of 0 would divide by zero in `scale`, and one above 65535 would not fit two bytes.
    if (*width == 0 || *height == 0 || *maximum == 0 || *maximum > 65535) {
        return Fail(why, gdi::LoadFailure::kDamaged);
    }
    if (*width > uint32_t(kMaxSide) || *height > uint32_t(kMaxSide) ||
        int64_t(*width) * *height > kMaxPixels) {
        return Fail(why, kTooLarge);
    }
    const size_t count = size_t(*width) * *height, channels = colour ? 3 : 1;
    const size_t sampleBytes = *maximum > 255 ? 2 : 1;
    // Bitmap rows are padded to whole bytes: 10 pixels take 2.
    const size_t rowBytes = bitmap ? (*width + 7) / 8 : *width * channels * sampleBytes;
    if (!plain && !reader.SkipOneBlank()) return Fail(why, kCutShort);
    // Plain samples take a digit and, but for PBM, a blank each.
    const size_t least = plain ? count * channels * (bitmap ? 1 : 2) - (bitmap ? 0 : 1) : rowBytes * *height;
    // A plain 2x1 PPM needs 2 * 3 * 2 - 1 = 11 characters, as in "1 2 3 4 5 6". For raw data the
    // count is exact, so the row reads below stay in bounds; bytes beyond it are ignored.
    if (reader.Left() < least) return Fail(why, kCutShort);

    gdi::Picture picture = gdi::NewBgrxPicture(int32_t(*width), int32_t(*height));
    if (!picture) return Fail(why, gdi::LoadFailure::kOutOfMemory);  // the size is within the cap
    const uint32_t top = *maximum;
    // At most 65535 * 255, which fits 32 bits. With a maximum of 1000, 500 gives 127.
    const auto scale = [top](uint32_t v) { return v * 255 / top; };  // down, as ImageMagick
    const uint8_t* raw = reader.Here();
    for (uint32_t y = 0; y < *height; ++y) {
        auto* out = reinterpret_cast<uint32_t*>(picture.Row(int32_t(y)));
        const uint8_t* row = raw + size_t(y) * rowBytes;
        for (uint32_t x = 0; x < *width; ++x) {
            uint32_t sample[3] = {};
            for (size_t c = 0; c < channels; ++c) {
                std::optional<uint32_t> value;
                if (plain) {
                    value = bitmap ? reader.Bit() : reader.Number();
                } else if (bitmap) {
                    // The leftmost pixel is the top bit: x = 10 is bit 5 of byte 1.
                    value = (row[x / 8] >> (7 - x % 8)) & 1;
                } else {
                    const uint8_t* p = row + (size_t(x) * channels + c) * sampleBytes;
                    // High byte first: 01 00 is 256.
                    value = sampleBytes == 2 ? uint32_t(p[0] << 8 | p[1]) : p[0];
                }
                // Only plain data can fail here, as its length check was just a lower bound.
                if (!value) return Fail(why, reader.AtEnd() ? kCutShort : gdi::LoadFailure::kDamaged);
                // Keeps scaled values within 255, so no channel spills into its neighbour.
                if (*value > top) return Fail(why, kBadPixels);
                sample[c] = *value;
            }
            if (bitmap) {
                out[x] = sample[0] ? Grey(0) : Grey(255);  // 1 is black
            } else if (colour) {
                out[x] = 0xFF000000u | scale(sample[0]) << 16 | scale(sample[1]) << 8 | scale(sample[2]);
            } else {
                out[x] = Grey(scale(sample[0]));
            }
        }
    }
    return picture;
}

}  // namespace sw::pictures::detail
