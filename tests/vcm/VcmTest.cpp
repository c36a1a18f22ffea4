/*
 * Checks the compressor manager through its ICM-style calls: listing compressors, opening or
 * locating one by code, querying a format and compressing frames. A test gets a handle from ICOpen
 * or ICLocate, passes it to the other calls and gives it back with ICClose. Compression has a
 * fixed order of begin, frames, finish and end, and packets collect in a queue that the caller
 * owns. Further tests hold the built-in manager against the full list and feed the format query
 * headers with one fault at a time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

#include <cstring>
#include <functional>
#include <string>

#include "Movies.h"
#include "platform/vcm/FourCCs.h"
#include "platform/vcm/Installed.h"
#include "platform/vcm/Vcm.h"

namespace {

using namespace sw::vcm;

// Copies the four bytes in memory order, so on a little-endian machine the lowest byte becomes the
// first character. The length is passed because a code has no terminating zero.
std::string CodeOf(uint32_t code) { return std::string(reinterpret_cast<char*>(&code), 4); }

// Counts the characters before the first zero and stops at the capacity, so an unterminated field
// returns the capacity itself. That is why a result below 128 proves that a description is
// terminated.
size_t FieldLength(const char16_t* field, size_t capacity) {
    size_t length = 0;
    while (length < capacity && field[length] != 0) {
        ++length;
    }
    return length;
}

TEST(CompressorManager, ListsMotionJpegAndRunLengthFirstAndUncompressedLast) {
    std::vector<std::string> codes;
    ICINFO info{};
    // The index runs from 0 until ICInfo returns 0, so the loop needs no count of the compressors
    // beforehand.
    for (uint32_t i = 0; ICInfo(MakeCode("vidc"), i, &info) != 0; ++i) {
        codes.push_back(CodeOf(info.fccHandler));
        EXPECT_EQ(info.fccType, MakeCode("vidc"));
        EXPECT_GT(FieldLength(info.szName, 16), 0u);
        EXPECT_GT(FieldLength(info.szDescription, 128), 0u);
        EXPECT_LT(FieldLength(info.szDescription, 128), 128u);
    }
    // This has to be an ASSERT: the lines below index the vector and call back(), which is
    // undefined on one that is too short.
    ASSERT_GE(codes.size(), 3u);
    EXPECT_EQ(codes[0], "MRLE");
    EXPECT_EQ(codes[1], "MJPG");
    EXPECT_EQ(codes.back(), "DIB ");
    EXPECT_EQ(ICInfo(MakeCode("vidx"), 0, &info), 0);
}

TEST(CompressorManager, OpensByCodeInEitherCaseAndOnlyToQueryOrCompress) {
    const HIC hic = ICOpen(MakeCode("vidc"), MakeCode("mjpg"), ICMODE_QUERY);
    ASSERT_TRUE(hic);
    ICINFO info{};
    // The result is the number of bytes filled in, not a status code, which is why a closed handle
    // gives 0 further down.
    EXPECT_EQ(ICGetInfo(hic, &info, sizeof info), int32_t(sizeof info));
    EXPECT_EQ(CodeOf(info.fccHandler), "MJPG");
    EXPECT_EQ(ICClose(hic), ICERR_OK);
    // The handle value is used again after its close on purpose: a second close has to be noticed,
    // and the information call has to return nothing for it.
    EXPECT_EQ(ICClose(hic), ICERR_BADHANDLE);
    EXPECT_EQ(ICGetInfo(hic, &info, sizeof info), 0);
    EXPECT_FALSE(ICOpen(MakeCode("vidc"), MakeCode("QQQQ"), ICMODE_QUERY));
    EXPECT_FALSE(ICOpen(MakeCode("vidc"), MakeCode("MJPG"), 2));  // decompress
}

TEST(CompressorManager, LocatesRunLengthFor8BitsAndMotionJpegFor24) {
    BITMAPINFOHEADER input{};
    input.biSize = 40;
    input.biPlanes = 1;
    for (const auto& [bits, expected] : {std::pair{8, "MRLE"}, {24, "MJPG"}}) {
        input.biBitCount = uint16_t(bits);
        // A handler of 0 names no compressor, so the choice rests on the input format alone.
        const HIC hic = ICLocate(MakeCode("vidc"), 0, &input, nullptr, ICMODE_COMPRESS);
        ASSERT_TRUE(hic) << bits;
        ICINFO info{};
        ICGetInfo(hic, &info, sizeof info);
        EXPECT_EQ(CodeOf(info.fccHandler), expected);
        ICClose(hic);
    }
    input.biBitCount = 16;
    EXPECT_FALSE(ICLocate(MakeCode("vidc"), 0, &input, nullptr, ICMODE_COMPRESS));
    // Goes back to 24 bits, which found a compressor in the loop above, so that the query mode is
    // the only reason left for the failure.
    input.biBitCount = 24;
    EXPECT_FALSE(ICLocate(MakeCode("vidc"), 0, &input, nullptr, ICMODE_QUERY));
}

// A run whose compressor is built in looks only at the built-in ones (the
// codec module stays closed): that holds only while no module compressor
// shares a built-in one's code and the built-in manager suggests what the
// full one does.
TEST(CompressorManager, BuiltInOnesAnswerAsTheFullListDoesForTheirCodes) {
    std::vector<uint32_t> all;
    ICINFO info{};
    // Codes are folded before they are stored because lookup ignores case; two codes that differ
    // only in case would compete for the same name.
    for (uint32_t i = 0; ICInfo(MakeCode("vidc"), i, &info) != 0; ++i) all.push_back(FoldCase(info.fccHandler));
    std::vector<std::string> builtIn;
    CompressorManager& manager = BuiltInCompressorManager();
    for (uint32_t i = 0; manager.Info(MakeCode("vidc"), i, &info) != 0; ++i) {
        builtIn.push_back(CodeOf(info.fccHandler));
        // A count of 1 means the full list holds the built-in compressor itself and no second one
        // under its code.
        EXPECT_EQ(std::count(all.begin(), all.end(), FoldCase(info.fccHandler)), 1) << builtIn.back();
        // Compares addresses: both lookups must lead to the same compressor object, not merely to
        // one with an equal code.
        EXPECT_EQ(FindCompressor(info.fccHandler), FindBuiltIn(info.fccHandler));
    }
    EXPECT_EQ(builtIn, (std::vector<std::string>{"MRLE", "MJPG", "DIB "}));
    EXPECT_EQ(FindBuiltIn(MakeCode("H264")), nullptr);

    BITMAPINFOHEADER input{};
    input.biSize = 40;
    input.biPlanes = 1;
    for (const uint16_t bits : {8, 24}) {
        input.biBitCount = bits;
        const HIC full = ICLocate(MakeCode("vidc"), 0, &input, nullptr, ICMODE_COMPRESS);
        // The handle comes from the built-in manager's own Locate, yet it is read and closed with
        // the same global calls as the other one.
        const HIC own = manager.Locate(MakeCode("vidc"), 0, &input, nullptr, ICMODE_COMPRESS);
        ASSERT_TRUE(full && own) << bits;
        ICINFO fullInfo{}, ownInfo{};
        ICGetInfo(full, &fullInfo, sizeof fullInfo);
        ICGetInfo(own, &ownInfo, sizeof ownInfo);
        EXPECT_EQ(CodeOf(ownInfo.fccHandler), CodeOf(fullInfo.fccHandler)) << bits;
        ICClose(full);
        ICClose(own);
    }
    input.biBitCount = 24;
    // Here a handler is named, in lower case. It must win over the suggestion for 24 bits, which
    // is Motion JPEG.
    const HIC named = manager.Locate(MakeCode("vidc"), MakeCode("dib "), &input, nullptr, ICMODE_COMPRESS);
    ASSERT_TRUE(named);
    ICGetInfo(named, &info, sizeof info);
    EXPECT_EQ(CodeOf(info.fccHandler), "DIB ");
    ICClose(named);
}

TEST(CompressorManager, CompressingNeedsACompressHandleABeginAndAWholeFrame) {
    const auto format = sw::testing::FrameFormat(24, 8, 8);
    const auto frame = sw::testing::MakeFrame(24, 8, 8, 0);
    std::deque<Packet> done;
    const HIC query = ICOpen(MakeCode("vidc"), MakeCode("MJPG"), ICMODE_QUERY);
    // The format is a good one, so the error can only come from the handle having been opened for
    // queries.
    EXPECT_EQ(ICCompressQuery(query, format.data(), uint32_t(format.size())), ICERR_BADHANDLE);
    ICClose(query);
    const HIC hic = ICOpen(MakeCode("vidc"), MakeCode("MJPG"), ICMODE_COMPRESS);
    EXPECT_EQ(ICCompress(hic, frame.data(), frame.size(), true, &done), ICERR_ERROR);
    ASSERT_EQ(ICCompressBegin(hic, format.data(), uint32_t(format.size()), {}), ICERR_OK);
    // One byte less than the frame is refused after a successful begin. The count of five below
    // shows that neither this call nor the one before the begin left a packet in the queue.
    EXPECT_EQ(ICCompress(hic, frame.data(), frame.size() - 1, true, &done), ICERR_BADSIZE);
    // Motion JPEG works on several frames at once: every frame's packet
    // arrives by the end, in order.
    for (int i = 0; i < 5; ++i) ASSERT_EQ(ICCompress(hic, frame.data(), frame.size(), true, &done), ICERR_OK);
    // Finishing waits for the frames still in work. Before this call the queue may hold fewer than
    // five packets, so its size is checked only afterwards.
    ASSERT_EQ(ICCompressFinish(hic, &done), ICERR_OK);
    ASSERT_EQ(done.size(), 5u);
    for (const Packet& packet : done) {
        EXPECT_TRUE(packet.key);
        EXPECT_GT(packet.data.size(), 100u);
        // The five frames are the same bytes, so equal packets show that no frame's result depends
        // on the ones before it.
        EXPECT_EQ(packet.data, done.front().data);
    }
    EXPECT_EQ(ICCompressEnd(hic), ICERR_OK);
    // The end takes the handle back to its state before the begin: compressing and finishing fail
    // again, while the default quality can still be asked for.
    EXPECT_EQ(ICCompress(hic, frame.data(), frame.size(), true, &done), ICERR_ERROR);
    EXPECT_EQ(ICCompressFinish(hic, &done), ICERR_ERROR);
    EXPECT_EQ(ICGetDefaultQuality(hic), 8500);
    ICClose(hic);
}

// Formats come from callers: every header that is not a frame layout of a real
// size, or whose colour table is cut short, is refused before any encoder runs.
TEST(CompressorManager, QueryRefusesMalformedFormats) {
    const HIC hic = ICOpen(MakeCode("vidc"), MakeCode("DIB "), ICMODE_COMPRESS);
    const auto good = sw::testing::FrameFormat(8, 8, 8);
    // The unchanged format has to pass first; otherwise the refusals below could have a cause
    // other than the change under test.
    EXPECT_EQ(ICCompressQuery(hic, good.data(), uint32_t(good.size())), ICERR_OK);
    struct Case {
        const char* what;
        std::function<void(BITMAPINFOHEADER&)> change;
        size_t size;
    };
    // A full 8-bit format takes 40 header bytes plus 256 colours of 4 bytes, which is 1064; 1063
    // cuts the last colour by one byte. The "huge" case is 30000 * 30000 = 900000000 bytes, which
    // fits in 32 bits and is still refused.
    const Case cases[] = {
        {"cut colour table", [](BITMAPINFOHEADER&) {}, 1063},
        {"short header", [](BITMAPINFOHEADER&) {}, 39},
        {"biSize past the data", [](BITMAPINFOHEADER& h) { h.biSize = 2000; }, 1064},
        {"top-down", [](BITMAPINFOHEADER& h) { h.biHeight = -8; }, 1064},
        {"no width", [](BITMAPINFOHEADER& h) { h.biWidth = 0; }, 1064},
        {"huge", [](BITMAPINFOHEADER& h) { h.biWidth = h.biHeight = 30000; }, 1064},
        {"too wide", [](BITMAPINFOHEADER& h) { h.biWidth = 40000; }, 1064},
        {"compressed", [](BITMAPINFOHEADER& h) { h.biCompression = BI_RLE8; }, 1064},
        {"two planes", [](BITMAPINFOHEADER& h) { h.biPlanes = 2; }, 1064},
        {"300 colours", [](BITMAPINFOHEADER& h) { h.biClrUsed = 300; }, 1064},
    };
    for (const Case& c : cases) {
        // Each case starts from a new copy, so changes don't add up. The header goes out and back
        // through memcpy, which needs no alignment of the format's bytes.
        auto format = good;
        BITMAPINFOHEADER header;
        std::memcpy(&header, format.data(), sizeof header);
        c.change(header);
        std::memcpy(format.data(), &header, sizeof header);
        // Passes the size from the table and not the size of the buffer, so the short cases need
        // no shorter buffer.
        EXPECT_EQ(ICCompressQuery(hic, format.data(), uint32_t(c.size)), ICERR_BADFORMAT)
            << c.what;
    }
    // The size is a plausible one here, so the null pointer has to be noticed by itself.
    EXPECT_EQ(ICCompressQuery(hic, nullptr, 1064), ICERR_BADFORMAT);
    ICClose(hic);
}

}  // namespace
