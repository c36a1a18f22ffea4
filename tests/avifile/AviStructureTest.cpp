/*
 * Checks the bytes of finished AVI files: headers, name, colour table and both kinds of index.
 * Each test fills a MovieRecipe through Recipe, writes it with WriteMovie, and parses the result
 * with Read into a Layout whose pointers lead to the chunks of interest. Numbers passed to U16,
 * U32 and U64 are byte offsets into a chunk's data, so they follow the AVI structures field by
 * field.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "Movies.h"
#include "RiffReader.h"
#include "Tools.h"
#include "platform/avifile/AviFile.h"
#include "platform/vcm/FourCCs.h"

namespace {

using namespace sw::testing;
using namespace sw::avifile;
using sw::vcm::MakeCode;

// The parts of a written file that every check looks at.
struct Layout {
    // Owns the nodes that the pointers below refer to. They are valid only while this vector lives
    // unchanged, and a copy of a Layout would still point into the original.
    std::vector<RiffNode> top;
    const RiffNode* avi = nullptr;
    const RiffNode* strh = nullptr;
    const RiffNode* strf = nullptr;
    const RiffNode* strn = nullptr;
    const RiffNode* indx = nullptr;
    const RiffNode* movi = nullptr;
    const RiffNode* idx1 = nullptr;
};

// A chunk that is not found leaves its pointer null, so tests must check a pointer before using
// it. Returning the layout keeps the pointers good, because moving a vector does not move its
// elements.
Layout Read(const std::string& path) {
    Layout layout;
    layout.top = ReadRiff(path);
    layout.avi = &layout.top.at(0);
    EXPECT_EQ(layout.avi->id, "RIFF");
    EXPECT_EQ(layout.avi->type, "AVI ");
    layout.strh = layout.avi->At("hdrl/strl/strh");
    layout.strf = layout.avi->At("hdrl/strl/strf");
    layout.strn = layout.avi->At("hdrl/strl/strn");
    layout.indx = layout.avi->At("hdrl/strl/indx");
    layout.movi = layout.avi->Find("movi");
    layout.idx1 = layout.avi->Find("idx1");
    return layout;
}

// The path is the same for every recipe from one folder, so a later movie replaces the earlier
// one.
MovieRecipe Recipe(const TempFolder& folder, const char* handler, uint16_t bits, int32_t width,
               int32_t height) {
    MovieRecipe recipe;
    recipe.path = folder.File("movie.avi");
    std::memcpy(&recipe.handler, handler, 4);
    recipe.bits = bits;
    recipe.width = width;
    recipe.height = height;
    return recipe;
}

TEST(AviStructure, StreamHeaderKeepsScaleRateAndFrameAndRecordsTheTrueLength) {
    TempFolder folder;
    MovieRecipe recipe = Recipe(folder, "DIB ", 24, 3, 2);
    recipe.durationMs = 512;  // 10^8 / 512 = 195312.5, stored as given: 195312
    recipe.frames = 3;
    ASSERT_TRUE(WriteMovie(recipe).Ok());
    const Layout file = Read(recipe.path);
    ASSERT_TRUE(file.strh && file.strf && file.movi && file.idx1 && file.indx);
    EXPECT_EQ(CodeText(file.strh->U32(0)), "vids");
    EXPECT_EQ(CodeText(file.strh->U32(4)), "DIB ");
    EXPECT_EQ(file.strh->U32(20), 100000u);  // dwScale
    EXPECT_EQ(file.strh->U32(24), 195312u);  // dwRate
    EXPECT_EQ(file.strh->U32(32), 3u);       // dwLength: the caller gave 0
    EXPECT_EQ(file.strh->U32(36), 24u);      // largest chunk: 12 bytes a row, 2 rows
    EXPECT_EQ(file.strh->U16(52), 3u);       // rcFrame right
    EXPECT_EQ(file.strh->U16(54), 2u);       // rcFrame bottom
    const RiffNode* avih = file.avi->At("hdrl/avih");
    // 100000 * 1000000 / 195312 = 512001.3, cut to 512001. The 512 ms asked for would give 512000,
    // so this shows that the rounded rate is the one used.
    EXPECT_EQ(avih->U32(0), 512001u);  // microseconds a frame, from the stored rate
    EXPECT_EQ(avih->U32(16), 3u);    // frames
    EXPECT_EQ(avih->U32(24), 1u);    // streams
    EXPECT_EQ(file.avi->At("hdrl/odml/dmlh")->U32(0), 3u);
    ASSERT_EQ(file.strf->data.size(), 40u);
    EXPECT_EQ(file.strf->U32(20), 24u);  // biSizeImage
    ASSERT_EQ(file.movi->FindAll("00db").size(), 3u);
    EXPECT_EQ(file.movi->FindAll("00db")[0]->size, 24u);
}

TEST(AviStructure, NameGoesIntoStrnAndAnEmptyNameLeavesItOut) {
    TempFolder folder;
    MovieRecipe recipe = Recipe(folder, "DIB ", 24, 4, 4);
    const std::string full(64, 'n');  // fills szName with no terminating zero
    for (const std::string& name : {std::string("Orvalis"), full, std::string()}) {
        recipe.name = name;
        ASSERT_TRUE(WriteMovie(recipe).Ok());
        const Layout file = Read(recipe.path);
        if (name.empty()) {
            EXPECT_EQ(file.strn, nullptr);
            continue;
        }
        ASSERT_NE(file.strn, nullptr);
        // The chunk holds the name and one terminating zero: 8 bytes for "Orvalis", and 65 for the
        // full name, whose zero the writer has to add itself.
        EXPECT_EQ(std::string(file.strn->data.begin(), file.strn->data.end()),
                  name + std::string(1, '\0'));
        EXPECT_EQ(ProbeWithFfprobe(recipe.path).at("title"), name);
    }
}

TEST(AviStructure, EightBitFramesKeepTheirColourTable) {
    TempFolder folder;
    for (const char* handler : {"DIB ", "MRLE"}) {
        MovieRecipe recipe = Recipe(folder, handler, 8, 3, 5);
        ASSERT_TRUE(WriteMovie(recipe).Ok());
        const Layout file = Read(recipe.path);
        // A 40-byte header and 256 colours of 4 bytes: 40 + 1024 = 1064.
        ASSERT_EQ(file.strf->data.size(), 1064u) << handler;
        EXPECT_EQ(file.strf->U16(14), 8u);
        EXPECT_EQ(std::memcmp(file.strf->data.data() + 40, TestPalette().data(), 1024), 0);
    }
    // Reads what the last round of the loop left, so "MRLE" must stay last in the list.
    const Layout rle = Read(folder.File("movie.avi"));
    EXPECT_EQ(rle.strf->U32(16), 1u);  // BI_RLE8
    EXPECT_EQ(CodeText(rle.strh->U32(4)), "MRLE");
    // Compressed frames are named 00dc, uncompressed ones 00db.
    EXPECT_EQ(rle.movi->FindAll("00dc").size(), 3u);
}

TEST(AviStructure, IndexesPointAtEveryFrameWithItsKeyFlag) {
    TempFolder folder;
    MovieRecipe recipe = Recipe(folder, "H264", 24, 64, 48);
    recipe.frames = 4;
    ASSERT_TRUE(WriteMovie(recipe).Ok());
    const Layout file = Read(recipe.path);
    EXPECT_EQ(CodeText(file.strh->U32(4)), "H264");
    EXPECT_EQ(CodeText(file.strf->U32(16)), "H264");
    const auto chunks = file.movi->FindAll("00dc");
    ASSERT_EQ(chunks.size(), 4u);
    ASSERT_EQ(file.idx1->data.size(), 4u * 16);
    // Skips the list's id and size, 4 bytes each, to reach its type. Offsets in both indexes count
    // from here, so a chunk standing right after the type would be at 4.
    const uint64_t moviType = file.movi->offset + 8;
    for (size_t i = 0; i < chunks.size(); ++i) {
        EXPECT_EQ(CodeText(file.idx1->U32(i * 16)), "00dc");
        // Only the first frame is a key frame; the other three depend on earlier ones.
        EXPECT_EQ(file.idx1->U32(i * 16 + 4), i == 0 ? AVIIF_KEYFRAME : 0u) << i;
        EXPECT_EQ(file.idx1->U32(i * 16 + 8), chunks[i]->offset - moviType);
        EXPECT_EQ(file.idx1->U32(i * 16 + 12), chunks[i]->size);
    }
    // The super index names one standard index, which lists the same frames.
    EXPECT_EQ(file.indx->U32(4), 1u);
    // The super index has 24 bytes before its first entry, which holds a 64-bit file position, a
    // size at 32 and a frame count at 36.
    const uint64_t ixOffset = file.indx->U64(24);
    const RiffNode* ix = file.movi->Find("ix00");
    ASSERT_NE(ix, nullptr);
    EXPECT_EQ(ix->offset, ixOffset);
    EXPECT_EQ(file.indx->U32(36), 4u);  // frames it covers
    EXPECT_EQ(ix->U32(4), 4u);
    EXPECT_EQ(ix->U64(12), moviType);
    for (size_t i = 0; i < chunks.size(); ++i) {
        // Unlike idx1, which points at the chunk's header, this index points at its data, 8 bytes
        // further on.
        EXPECT_EQ(ix->U32(24 + i * 8), chunks[i]->offset + 8 - moviType);
        // The flag is the reverse of the one in idx1: the top bit of the size marks a frame that
        // is not a key frame.
        EXPECT_EQ(ix->U32(28 + i * 8), chunks[i]->size | (i == 0 ? 0 : 0x80000000u));
    }
}

}  // namespace
