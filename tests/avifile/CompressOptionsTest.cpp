/*
 * Checks that the key-frame interval and quality asked for at compression time show in the written
 * file. Each test fills a MovieRecipe, has WriteMovie produce the AVI, then reads it back:
 * KeyFlags takes the flags from the legacy index and MovieBytes adds up the frame chunks. The
 * write must succeed first, because both readers dereference the chunks they look up.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "Movies.h"
#include "RiffReader.h"
#include "Tools.h"

namespace {

using namespace sw::testing;

MovieRecipe Recipe(const TempFolder& folder, const char* handler, uint16_t bits, int frames) {
    MovieRecipe recipe;
    // The name takes three letters of the handler, MJPG giving MJP.avi, so a second movie with the
    // same handler needs its own path.
    recipe.path = folder.File(std::string(handler, 3) + ".avi");
    std::memcpy(&recipe.handler, handler, 4);
    recipe.bits = bits;
    recipe.width = 64;
    recipe.height = 48;
    recipe.frames = frames;
    return recipe;
}

std::vector<bool> KeyFlags(const std::string& path) {
    const auto top = ReadRiff(path);
    const RiffNode* idx1 = top.at(0).Find("idx1");
    std::vector<bool> keys;
    for (size_t at = 0; at + 16 <= idx1->data.size(); at += 16) {
        // An idx1 entry is 16 bytes: chunk id, flags, offset, size; flag 0x10 marks a key frame.
        keys.push_back((idx1->U32(at + 4) & 0x10) != 0);
    }
    return keys;
}

uint64_t MovieBytes(const std::string& path) {
    uint64_t bytes = 0;
    for (const RiffNode* chunk : ReadRiff(path).at(0).Find("movi")->FindAll("00dc")) {
        bytes += chunk->size;
    }
    return bytes;
}

TEST(CompressOptions, KeyFrameIntervalIsTakenWhenFlagged) {
    TempFolder folder;
    for (const char* handler : {"MRLE", "H264", "XVID"}) {
        MovieRecipe recipe = Recipe(folder, handler, std::strcmp(handler, "MRLE") == 0 ? 8 : 24, 12);
        recipe.keyFrameEvery = 5;
        ASSERT_TRUE(WriteMovie(recipe).Ok()) << handler;
        const std::vector<bool> keys = KeyFlags(recipe.path);
        ASSERT_EQ(keys.size(), 12u);
        for (size_t i = 0; i < keys.size(); ++i) {
            // With an interval of 5, frames 0, 5 and 10 are keys.
            EXPECT_EQ(keys[i], i % 5 == 0) << handler << " frame " << i;
        }
        EXPECT_EQ(ProbeWithFfprobe(recipe.path).at("nb_read_frames"), "12") << handler;
    }
}

TEST(CompressOptions, QualityTradesSizeForFidelity) {
    TempFolder folder;
    MovieRecipe fine = Recipe(folder, "MJPG", 24, 3);
    fine.quality = 10000;
    MovieRecipe coarse = fine;
    coarse.path = folder.File("coarse.avi");
    coarse.quality = 1000;
    ASSERT_TRUE(WriteMovie(fine).Ok());
    ASSERT_TRUE(WriteMovie(coarse).Ok());
    EXPECT_GT(MovieBytes(fine.path), 2 * MovieBytes(coarse.path));
}

}  // namespace
