#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <map>
#include <set>

#include "Movies.h"
#include "RiffReader.h"
#include "Tools.h"
#include "platform/vcm/FourCCs.h"
#include "platform/vcm/Vcm.h"

namespace {

using namespace sw::testing;
using sw::vcm::MakeCode;

struct Expectation {
    std::set<uint16_t> depths;
    double minPsnr;  // infinity: every pixel exact
};

// What each installed compressor must take and give back.
const std::map<std::string, Expectation>& Expectations() {
    static const std::map<std::string, Expectation> expectations = {
        {"MRLE", {{8}, INFINITY}},     {"MJPG", {{24}, 28}},       {"ZMBV", {{8, 24}, INFINITY}},
        {"MPNG", {{8, 24}, INFINITY}}, {"FFV1", {{24}, INFINITY}}, {"HFYU", {{24}, INFINITY}},
        {"H264", {{24}, 27}},          {"XVID", {{24}, 27}},       {"CRAM", {{24}, 26}},
        {"cvid", {{24}, 26}},          {"DIB ", {{8, 24}, INFINITY}},
    };
    return expectations;
}

std::vector<uint32_t> InstalledHandlers() {
    std::vector<uint32_t> handlers;
    sw::vcm::ICINFO info{};
    for (uint32_t i = 0; sw::vcm::ICInfo(MakeCode("vidc"), i, &info) != 0; ++i) {
        handlers.push_back(info.fccHandler);
    }
    return handlers;
}

std::vector<uint8_t> ExpectedMovie(uint16_t bits, int32_t width, int32_t height, int frames) {
    std::vector<uint8_t> all;
    for (int n = 0; n < frames; ++n) {
        const auto frame = ToTopDownBgr(MakeFrame(bits, width, height, n), bits, width, height);
        all.insert(all.end(), frame.begin(), frame.end());
    }
    return all;
}

TEST(CompressorRoundTrip, EveryInstalledCompressorWritesMoviesThatFfmpegDecodes) {
    TempFolder folder;
    const std::vector<uint32_t> handlers = InstalledHandlers();
    ASSERT_GE(handlers.size(), 3u);
    for (uint32_t handler : handlers) {
        const std::string code = CodeText(handler);
        ASSERT_TRUE(Expectations().count(code)) << "no expectation for " << code;
        const Expectation& expected = Expectations().at(code);
        for (uint16_t bits : {uint16_t(8), uint16_t(24)}) {
            SCOPED_TRACE(code + " at " + std::to_string(bits) + " bits");
            MovieSpec spec;
            spec.path = folder.File(code.substr(0, 3) + std::to_string(bits) + ".avi");
            spec.handler = handler;
            spec.bits = bits;
            spec.width = 64;
            spec.height = 48;
            spec.frames = 5;
            spec.name = "Round trip " + code;
            const MovieResult result = WriteMovie(spec);
            if (expected.depths.count(bits) == 0) {
                EXPECT_LT(result.setFormat, 0) << "a depth the compressor cannot take";
                continue;
            }
            ASSERT_TRUE(result.Ok()) << std::hex << result.setFormat << ' ' << result.write;
            const auto decoded = DecodeWithFfmpeg(spec.path);
            const auto original = ExpectedMovie(bits, spec.width, spec.height, spec.frames);
            ASSERT_EQ(decoded.size(), original.size());
            if (std::isinf(expected.minPsnr)) {
                EXPECT_TRUE(decoded == original) << "lossless output differs";
            } else {
                EXPECT_GE(Psnr(decoded, original), expected.minPsnr);
            }
            const auto probe = ProbeWithFfprobe(spec.path);
            EXPECT_EQ(probe.at("nb_read_frames"), "5");
            EXPECT_EQ(probe.at("r_frame_rate"), "25/1");
            EXPECT_EQ(probe.count("title") ? probe.at("title") : "", spec.name);
            const long long gstBytes = DecodeWithGStreamer(spec.path);
            EXPECT_EQ(gstBytes, 5LL * 64 * 48 * 3) << "GStreamer";
            std::cout << code << ' ' << bits << " psnr " << Psnr(decoded, original) << " tag "
                      << probe.at("codec_tag_string") << " codec " << probe.at("codec_name")
                      << '\n';
        }
    }
}

}  // namespace
