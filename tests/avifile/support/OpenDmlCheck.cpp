/*
 * Verifies the OpenDML structure of uncompressed movies and that their frames survive a decode.
 * ExpectFullHdMovieRoundTrip writes the movie, passes it to ExpectOpenDmlLayout, then streams it
 * through ffmpeg. The layout check walks the RIFF segments, has ExpectIndexedSegment compare each
 * movi list with its index, and matches the summed counts against the headers.
 */
#include "OpenDmlCheck.h"

#include <gtest/gtest.h>

#include "Movies.h"
#include "RiffReader.h"
#include "Tools.h"

namespace sw::testing {
namespace {

// One segment's movi list against its standard index; the chunks it holds.
uint32_t ExpectIndexedSegment(const RiffNode& movi, uint32_t frameBytes) {
    const auto chunks = movi.FindAll("00db");
    const RiffNode* ix = movi.Find("ix00");
    if (ix == nullptr) {
        ADD_FAILURE() << "segment without a standard index";
        return 0;
    }
    // Standard index data holds the entry count at byte 4, the base offset at 12 and, from 24,
    // 8-byte entries of offset and size.
    EXPECT_EQ(ix->U32(4), chunks.size());
    EXPECT_EQ(ix->U64(12), movi.offset + 8);
    for (size_t i = 0; i < chunks.size(); ++i) {
        EXPECT_EQ(chunks[i]->size, frameBytes);
        // Entries point at a chunk's data, past its 8-byte header, relative to the movi type code,
        // which itself sits 8 bytes into the list.
        EXPECT_EQ(movi.offset + 8 + ix->U32(24 + i * 8), chunks[i]->offset + 8) << i;
        // The top bit of the size marks a frame that is not a key frame, so plain equality also
        // proves the key flag.
        EXPECT_EQ(ix->U32(28 + i * 8), frameBytes) << "a key frame of this size";
    }
    return uint32_t(chunks.size());
}

}  // namespace

size_t ExpectOpenDmlLayout(const std::string& path, uint32_t frames, uint32_t frameBytes) {
    const std::vector<RiffNode> top = ReadRiff(path);
    if (top.empty()) {
        ADD_FAILURE() << "empty file";
        return 0;
    }
    const RiffNode& first = top[0];
    EXPECT_EQ(first.type, "AVI ");
    const RiffNode* indx = first.At("hdrl/strl/indx");
    const RiffNode* idx1 = first.Find("idx1");
    if (indx == nullptr || idx1 == nullptr) {
        ADD_FAILURE() << "no super index or no legacy index";
        return 0;
    }
    EXPECT_EQ(indx->U32(4), top.size()) << "one standard index a segment";
    uint32_t total = 0;
    for (size_t s = 0; s < top.size(); ++s) {
        const RiffNode& riff = top[s];
        EXPECT_EQ(riff.id, "RIFF");
        EXPECT_EQ(riff.type, s == 0 ? "AVI " : "AVIX");
        EXPECT_LT(riff.size, 0x80000000u);
        EXPECT_EQ(riff.Find("idx1") != nullptr, s == 0);
        const RiffNode* movi = riff.Find("movi");
        if (movi == nullptr) {
            ADD_FAILURE() << "segment " << s << " without movi";
            continue;
        }
        const uint32_t inSegment = ExpectIndexedSegment(*movi, frameBytes);
        // Super index entries are 16 bytes from byte 24: a 64-bit offset, a size, then the frame
        // count at 36 for the first segment and 52 for the second.
        EXPECT_EQ(indx->U64(24 + s * 16), movi->Find("ix00")->offset);
        EXPECT_EQ(indx->U32(36 + s * 16), inSegment);
        if (s == 0) {
            EXPECT_EQ(idx1->data.size(), inSegment * 16u);
            // The main header counts the first segment's frames; strh and dmlh below carry the
            // total.
            EXPECT_EQ(first.At("hdrl/avih")->U32(16), inSegment);
        }
        total += inSegment;
    }
    EXPECT_EQ(total, frames);
    EXPECT_EQ(first.At("hdrl/strl/strh")->U32(32), frames);
    EXPECT_EQ(first.At("hdrl/odml/dmlh")->U32(0), frames);
    return top.size();
}

size_t ExpectFullHdMovieRoundTrip(const std::string& path, int frames) {
    constexpr int32_t kWidth = 1920;
    constexpr int32_t kHeight = 1080;
    // A row of 5760 bytes is already a multiple of 4, so a frame is 6,220,800 bytes with no
    // padding.
    constexpr uint32_t kFrameBytes = kWidth * 3 * kHeight;
    const bool written = WriteFilledMovie(path, kWidth, kHeight, frames).Ok();
    EXPECT_TRUE(written);
    if (!written) return 0;
    const size_t segments = ExpectOpenDmlLayout(path, uint32_t(frames), kFrameBytes);
    long long wrong = 0;
    const long long decoded = ForEachFfmpegFrame(
        path, kFrameBytes, [&](long long n, const std::vector<uint8_t>& frame) {
            // Comparing the first and last byte with the fill value exposes a misplaced or shifted
            // frame without scanning megabytes.
            wrong += frame.front() != n % 251 || frame.back() != n % 251;
        });
    EXPECT_EQ(decoded, frames);
    EXPECT_EQ(wrong, 0);
    return segments;
}

}  // namespace sw::testing
