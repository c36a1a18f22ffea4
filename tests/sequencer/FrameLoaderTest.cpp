#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "MagickFiles.h"
#include "Picture.h"
#include "TempFolder.h"
#include "frames/FrameShaper.h"
#include "platform/gdi/PixelStoreSeam.h"
#include "sequencer/FrameLoader.h"

namespace sw::testing {
namespace {

// Five small pictures, and the loader's look-ahead of two: after the first
// Take the loader may hold the second and third but has not opened the
// fourth, so files removed then are missed, in order, by name; a Take past
// the last path answers at once instead of waiting for ever.
TEST(FrameLoader, ReadsNoFurtherAheadThanAskedAndAnswersPastTheEnd) {
    TempFolder folder("loader");
    std::vector<std::string> paths;
    std::vector<Picture> pictures;
    for (uint32_t i = 0; i < 5; ++i) {
        pictures.push_back(PatternPicture(3, 2, i + 1));
        paths.push_back(folder / ("f" + std::to_string(i) + ".bmp"));
        WriteBmpFile(paths.back(), pictures.back());
    }
    FrameLoader loader(paths, 2);
    const FramePicture first = loader.Take();
    ASSERT_TRUE(first.picture);
    EXPECT_EQ(first.picture.width, 3);
    std::filesystem::remove(paths[3]);
    std::filesystem::remove(paths[4]);
    for (size_t i = 1; i < 3; ++i) {
        const FramePicture loaded = loader.Take();
        EXPECT_TRUE(loaded.picture) << paths[i];
        EXPECT_EQ(loaded.failure, gdi::LoadFailure::kNone) << paths[i];
    }
    for (size_t i = 3; i < 5; ++i) {
        const FramePicture missed = loader.Take();
        EXPECT_FALSE(missed.picture) << paths[i] << " was read before the look-ahead allowed";
        EXPECT_EQ(missed.failure, gdi::LoadFailure::kCannotOpen) << paths[i];
    }
    const FramePicture past = loader.Take();
    EXPECT_FALSE(past.picture);
    EXPECT_EQ(past.failure, gdi::LoadFailure::kCannotOpen);
}

// Where a picture's memory cannot be had. The shortage starts at 100 KiB: the
// small pictures still load, the large one (or every shaped frame) cannot.
struct ShortageCase {
    const char* what;
    const char* largeName;  // the third file: a 200 x 200 picture
    std::optional<frames::FrameShape> shape;
    std::vector<bool> outOfMemory;  // for each of the five Takes
};

const ShortageCase kShortageCases[] = {
    {"a BMP's bytes", "f2.bmp", std::nullopt, {false, false, true, false, false}},
    {"the pixels of a picture Qt decodes", "f2.png", std::nullopt, {false, false, true, false, false}},
    {"every frame shaped to 300 x 300", "f2.bmp",
     frames::FrameShape{{frames::SizeRequest::Kind::Exact, 300, 300}, frames::Fit::Contain},
     {true, true, true, true, true}},
};

// Memory that cannot be had for a picture is said as that (not as a damaged
// or too large picture), for that picture alone: those after it load, and
// every Take answers, past the last one too.
TEST(FrameLoader, APictureWhoseMemoryCannotBeHadIsNamedOutOfMemoryAndTheRestGoOn) {
    for (const ShortageCase& c : kShortageCases) {
        SCOPED_TRACE(c.what);
        TempFolder folder("shortage");
        std::vector<std::string> paths;
        for (uint32_t i = 0; i < 5; ++i) {
            const bool large = i == 2;
            paths.push_back(folder / (large ? std::string(c.largeName) : "f" + std::to_string(i) + ".bmp"));
            if (large && paths.back().ends_with(".png")) {
                Convert("-size 200x200 gradient:red-blue '" + paths.back() + "'");
            } else {
                WriteBmpFile(paths.back(), PatternPicture(large ? 200 : 3, large ? 200 : 2, i + 1));
            }
        }
        gdi::DropKeptPixelStores();  // no kept block may stand in for new memory
        const gdi::PixelStoreShortage shortage(100 << 10);
        auto shaper = c.shape ? std::make_shared<frames::FrameShaper>(*c.shape) : nullptr;
        FrameLoader loader(paths, 2, shaper);
        for (size_t i = 0; i < paths.size(); ++i) {
            const FramePicture loaded = loader.Take();
            EXPECT_EQ(bool(loaded.picture), !c.outOfMemory[i]) << paths[i];
            EXPECT_EQ(loaded.failure,
                      c.outOfMemory[i] ? gdi::LoadFailure::kOutOfMemory : gdi::LoadFailure::kNone)
                << paths[i] << ": " << gdi::LoadFailureText(loaded.failure);
        }
        EXPECT_EQ(loader.Take().failure, gdi::LoadFailure::kCannotOpen);
    }
}

// Pictures of many sizes, so the loading threads finish them out of turn:
// they come out in the order of the paths, each with its own failure.
TEST(FrameLoader, HandsPicturesOverInTheOrderOfThePaths) {
    TempFolder folder("order");
    std::vector<std::string> paths;
    for (int32_t i = 0; i < 24; ++i) {
        paths.push_back(folder / ("f" + std::to_string(i) + ".bmp"));
        const int32_t width = (i % 3 == 0) ? 400 + i : 1 + i;
        if (i != 7) WriteBmpFile(paths.back(), PatternPicture(width, 3, uint32_t(i)));
    }
    FrameLoader loader(paths, 3);
    for (int32_t i = 0; i < 24; ++i) {
        const FramePicture loaded = loader.Take();
        if (i == 7) {
            EXPECT_EQ(loaded.failure, gdi::LoadFailure::kCannotOpen);
            continue;
        }
        ASSERT_TRUE(loaded.picture) << paths[size_t(i)];
        EXPECT_EQ(loaded.picture.width, (i % 3 == 0) ? 400 + i : 1 + i) << paths[size_t(i)];
    }
}

// The first picture fixes the frame size even when a small second picture
// would be ready long before it: every frame has the first one's size.
TEST(FrameLoader, TheFirstPictureFixesTheFrameSize) {
    TempFolder folder("first");
    std::vector<std::string> paths;
    for (int32_t i = 0; i < 6; ++i) {
        paths.push_back(folder / ("f" + std::to_string(i) + ".bmp"));
        WriteBmpFile(paths.back(), i == 0 ? SmoothPicture(3000, 2000, 1) : PatternPicture(6, 4, uint32_t(i)));
    }
    frames::FrameShape shape;
    shape.fit = frames::Fit::Contain;
    FrameLoader loader(paths, 2, std::make_shared<frames::FrameShaper>(shape));
    for (const std::string& path : paths) {
        const FramePicture loaded = loader.Take();
        ASSERT_TRUE(loaded.picture) << path;
        EXPECT_EQ(loaded.picture.width, 3000) << path;
        EXPECT_EQ(loaded.picture.height, 2000) << path;
    }
}

}  // namespace
}  // namespace sw::testing
