/*
 * Builds a sprite sheet from known cells, has the command line program cut it into a movie and
 * compares each of the patterned cells with its frame, pixel for pixel. The fixture makes the
 * sheet anew for each test and keeps the cells as the expected pictures. A second test gives a
 * grid too large for the sheet and expects a refusal and no movie.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "AviProbe.h"
#include "MagickFiles.h"

namespace sw::testing {
namespace {

// A 3x2 sheet of 8x6 cells with a margin of 2 and 1 pixel between, the
// margin and gaps in magenta: every frame must be exactly its cell. The last
// cell is left one flat colour, the unused tail of the sheet.
class SpriteSheet : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = MakeTempDirectory("sheet");
        // The width is 2 + 8 + 1 + 8 + 1 + 8 + 2 = 30 and the height 2 + 6 + 1 + 6 + 2 = 17.
        std::string draw = "-size 30x17 xc:magenta";
        for (int cell = 0; cell < 5; ++cell) {
            const std::string name = folder_ + "/c" + std::to_string(cell) + ".png";
            Convert("-seed " + std::to_string(cell + 1) + " -size 8x6 plasma:fractal -depth 8 '" +
                    name + "'");
            cells_.push_back(ReadWithImageMagick(name));
            // Cells repeat every 9 pixels across and every 7 down, their size plus the gap. Cell 4
            // is in column 1 of row 1, so it lands at 11,9.
            draw += " '" + name + "' -geometry +" + std::to_string(2 + (cell % 3) * 9) + "+" +
                    std::to_string(2 + (cell / 3) * 7) + " -composite";
        }
        // The sixth cell starts at 2 + 2 * 9 = 20 and 2 + 7 = 9; the rectangle includes both
        // corners, so it fills exactly 8x6 pixels.
        Convert(draw + " -fill '#336699' -draw 'rectangle 20,9 27,14' -depth 8 '" + folder_ +
                "/sheet.png'");
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // Error output is merged into the result because the refusal is compared as a whole.
    CommandResult Run(const std::string& options) {
        return RunCommand("cd '" + folder_ + "' && '" STILLWEAVE_CLI
                          "' -y -q --bpp 24 --codec 'DIB ' --strip sheet.png " + options +
                          " -o movie.avi 2>&1");
    }

    std::string folder_;
    std::vector<Picture> cells_;
};

TEST_F(SpriteSheet, CellsAreCutExactlyAndFlatOnesSkipped) {
    const struct {
        const char* options;
        size_t frames;
    } cases[] = {
        {"--cells 3x2 --margin 2 --spacing 1", 6},
        {"--cell-size 8x6 --margin 2 --spacing 1", 6},
        {"--cells 3x2 --margin 2 --spacing 1 --skip-empty", 5},
    };
    for (const auto& c : cases) {
        const CommandResult run = Run(c.options);
        ASSERT_EQ(run.status, 0) << c.options << ": " << run.out;
        const std::vector<Picture> frames = DecodeWithFfmpeg(folder_ + "/movie.avi", 8, 6);
        ASSERT_EQ(frames.size(), c.frames) << c.options;
        // Only the five patterned cells are compared; the flat sixth shows in the frame count
        // alone.
        for (size_t i = 0; i < cells_.size(); ++i) {
            EXPECT_EQ(frames[i], cells_[i]) << c.options << ": cell " << i;
        }
    }
}

TEST_F(SpriteSheet, AGridThatDoesNotFitIsRefusedWithTheNumbers) {
    // Across, 3 * 8 + 2 * 2 + 2 * 2 = 32 pixels are needed, two more than the sheet has.
    const CommandResult run = Run("--cells 3x2 --cell-size 8x6 --margin 2 --spacing 2");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out,
              "stillweave-cli: 3 cells of 8 pixels with 2 pixels between and 2 pixels of margin "
              "need 32 pixels; the sheet is 30 wide.\n");
    EXPECT_FALSE(std::filesystem::exists(folder_ + "/movie.avi"));
}

}  // namespace
}  // namespace sw::testing
