#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "AviProbe.h"
#include "Picture.h"
#include "avi/cStillweave.h"
#include "gdi/cBmp.h"
#include "palette/cPalette.h"

namespace sw::testing {

enum class PaletteKind { None, SixteenColour, HalfTone, WebSafe, Jasc };

// A temporary folder for the movies of one test, removed afterwards.
class WriterTest : public ::testing::Test {
  protected:
    void SetUp() override { folder_ = MakeTempDirectory("writer"); }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::string PathOf(const std::string& name) const { return folder_ + "/" + name; }

    // A palette of the kind; the JASC one is loaded from a file written here:
    // seven colours and no black, so the zero entries after them take part
    // in the matching.
    std::shared_ptr<cPalette> MakePalette(PaletteKind kind) const;

    // A writer with the everyday settings for a movie at `path`.
    static void Configure(cStillweave& writer, const std::string& path, int32_t bitsPerPixel,
                          const char* codec, std::shared_ptr<cPalette> palette);

    // Writes the pictures frame by frame.
    static void WriteByStream(cStillweave& writer, const std::vector<Picture>& pictures);

    std::string folder_;
};

// The four characters of a FourCC.
int32_t Code(const char* fourCC);

}  // namespace sw::testing
