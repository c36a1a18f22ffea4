#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "Movies.h"
#include "platform/vcm/InputFormat.h"
#include "platform/vcm/JpegCompressor.h"
#include "platform/vcm/JpegSession.h"

namespace {

using namespace sw::vcm;

InputFormat FormatOf(int32_t width, int32_t height) {
    const auto header = sw::testing::FrameFormat(24, width, height);
    return *ParseInputFormat(header.data(), header.size());
}

// Every packet of `frames` frames made by MakeFrame, after Finish.
std::vector<Packet> Encode(const InputFormat& input, int frames, int quality, unsigned workers) {
    JpegSession session(input, quality, workers);
    EXPECT_TRUE(session.Ready());
    std::deque<Packet> done;
    for (int n = 0; n < frames; ++n) {
        const auto frame = sw::testing::MakeFrame(24, input.width, input.height, n);
        EXPECT_TRUE(session.Compress(frame.data(), true, done));
    }
    EXPECT_TRUE(session.Finish(done));
    return {done.begin(), done.end()};
}

struct Marker {
    uint8_t code;
    std::vector<uint8_t> payload;
};

// The markers before the entropy-coded data, up to and including SOS; an
// empty list when the bytes do not start as a JPEG file.
std::vector<Marker> HeaderMarkers(const std::vector<uint8_t>& jpeg) {
    std::vector<Marker> markers;
    if (jpeg.size() < 4 || jpeg[0] != 0xFF || jpeg[1] != 0xD8) return markers;
    size_t at = 2;
    while (at + 4 <= jpeg.size() && jpeg[at] == 0xFF) {
        const uint8_t code = jpeg[at + 1];
        const size_t length = size_t(jpeg[at + 2]) << 8 | jpeg[at + 3];
        if (length < 2 || at + 2 + length > jpeg.size()) break;
        markers.push_back({code, {jpeg.begin() + long(at) + 4, jpeg.begin() + long(at + 2 + length)}});
        if (code == 0xDA) break;
        at += 2 + length;
    }
    return markers;
}

size_t CountOf(const std::vector<Marker>& markers, uint8_t code) {
    size_t count = 0;
    for (const Marker& marker : markers) count += marker.code == code;
    return count;
}

// AVI players decode each frame on its own: every frame must carry its own
// tables (no abbreviated frames), be baseline (no progressive scans a Motion
// JPEG decoder may refuse) and keep chroma at half size both ways.
TEST(MotionJpeg, EveryFrameIsACompleteBaselineJpegWithQuarterSizeChroma) {
    for (const auto& [width, height] : {std::pair{1, 1}, {7, 2}, {64, 48}, {33, 17}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        const std::vector<Packet> packets = Encode(FormatOf(width, height), 3, 0, 0);
        ASSERT_EQ(packets.size(), 3u);
        for (const Packet& packet : packets) {
            EXPECT_TRUE(packet.key);
            const std::vector<Marker> markers = HeaderMarkers(packet.data);
            ASSERT_FALSE(markers.empty()) << "no start of image";
            EXPECT_EQ(packet.data[packet.data.size() - 2], 0xFF);
            EXPECT_EQ(packet.data.back(), 0xD9) << "no end of image";
            EXPECT_EQ(markers.back().code, 0xDA) << "no scan";
            EXPECT_GE(CountOf(markers, 0xDB), 1u) << "no quantisation table";
            EXPECT_GE(CountOf(markers, 0xC4), 1u) << "no Huffman table";
            ASSERT_EQ(CountOf(markers, 0xC0), 1u) << "not one baseline frame header";
            for (uint8_t other : {0xC1, 0xC2, 0xC3, 0xC9, 0xCA}) {
                EXPECT_EQ(CountOf(markers, other), 0u) << std::hex << int(other);
            }
            for (const Marker& marker : markers) {
                if (marker.code != 0xC0) continue;
                const std::vector<uint8_t>& sof = marker.payload;
                ASSERT_EQ(sof.size(), 15u);
                EXPECT_EQ(sof[0], 8) << "sample precision";
                EXPECT_EQ(sof[1] << 8 | sof[2], height);
                EXPECT_EQ(sof[3] << 8 | sof[4], width);
                EXPECT_EQ(sof[5], 3) << "components";
                EXPECT_EQ(sof[7], 0x22) << "luma sampling";
                EXPECT_EQ(sof[10], 0x11) << "first chroma sampling";
                EXPECT_EQ(sof[13], 0x11) << "second chroma sampling";
            }
        }
    }
}

// Frames are encoded on several workers at once; the packets must still be
// the frames' own, in their order, byte for byte what one worker makes.
TEST(MotionJpeg, ManyWorkersGiveOneWorkersPacketsInFrameOrder) {
    const InputFormat input = FormatOf(64, 48);
    const std::vector<Packet> alone = Encode(input, 12, 85, 1);
    ASSERT_EQ(alone.size(), 12u);
    for (size_t i = 1; i < alone.size(); ++i) {
        ASSERT_NE(alone[i].data, alone[i - 1].data) << "the frames must differ to show their order";
    }
    for (unsigned workers : {2u, 3u, 5u}) {
        const std::vector<Packet> together = Encode(input, 12, 85, workers);
        ASSERT_EQ(together.size(), alone.size()) << workers;
        for (size_t i = 0; i < alone.size(); ++i) {
            EXPECT_EQ(together[i].data, alone[i].data) << workers << " workers, frame " << i;
        }
    }
}

// A kept frame is encoded from the caller's memory, held until it is
// encoded and given back then: a keeper let go too early shows as a
// scribbled frame, one held too long as a share still alive after Finish.
TEST(MotionJpeg, KeptFramesAreEncodedFromTheirOwnMemoryAndLetGo) {
    const InputFormat input = FormatOf(64, 48);
    const std::vector<Packet> copied = Encode(input, 8, 85, 2);
    JpegSession session(input, 85, 2);
    std::deque<Packet> done;
    std::vector<std::weak_ptr<const void>> shares;
    for (int n = 0; n < 8; ++n) {
        const auto* frame = new std::vector<uint8_t>(sw::testing::MakeFrame(24, 64, 48, n));
        // Given back, the memory is scribbled over before it is freed.
        const std::shared_ptr<const void> keeper(frame, [](const std::vector<uint8_t>* rows) {
            std::fill(const_cast<std::vector<uint8_t>*>(rows)->begin(),
                      const_cast<std::vector<uint8_t>*>(rows)->end(), 0xA5);
            delete rows;
        });
        shares.push_back(keeper);
        ASSERT_TRUE(session.CompressKept(frame->data(), keeper, true, done));
    }
    ASSERT_TRUE(session.Finish(done));
    ASSERT_EQ(done.size(), copied.size());
    for (size_t i = 0; i < copied.size(); ++i) EXPECT_EQ(done[i].data, copied[i].data) << i;
    for (size_t i = 0; i < shares.size(); ++i) EXPECT_TRUE(shares[i].expired()) << i;
}

// Higher settings keep more detail in more bytes; out-of-range settings take
// the default.
TEST(MotionJpeg, QualitySettingRunsFromCoarseToFine) {
    const InputFormat input = FormatOf(64, 48);
    size_t previous = 0;
    for (int32_t quality : {1, 2500, 5000, 8500, 10000}) {
        const size_t bytes = Encode(input, 1, JpegQualityFor(quality), 1).at(0).data.size();
        EXPECT_GT(bytes, previous) << quality;
        previous = bytes;
    }
    EXPECT_EQ(JpegQualityFor(0), JpegQualityFor(8500));
    EXPECT_EQ(JpegQualityFor(10001), JpegQualityFor(8500));
}

}  // namespace
