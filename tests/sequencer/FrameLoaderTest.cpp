#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Picture.h"
#include "TempFolder.h"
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

}  // namespace
}  // namespace sw::testing
