#include <QLabel>
#include <set>
#include <tuple>

#include "Command.h"
#include "WizardFixture.h"
#include "app/MovieFormat.h"
#include "avi/cStillweave.h"
#include "palette/cPalette.h"

namespace sw::test {
namespace {

using MovieFormat = WizardTest;

std::string Probe(const std::string& movie, const char* entry) {
    return testing::RunCommand("ffprobe -v error -select_streams v:0 -show_entries stream=" +
                               std::string(entry) + " -of csv=p=0 '" + movie + "'")
        .out;
}

// The output's extension picks the container: Create writes an MP4 or a GIF
// with the format's codec, the summary names it, and ffmpeg decodes every
// frame. GIF frames take the page's palette exactly.
TEST_F(MovieFormat, TheOutputsExtensionPicksTheContainer) {
    const struct {
        const char* output;
        int depthIndex;  // page 1's depth list: 0 is 8 bits, 1 is 24
        const char* summaryLine;
        const char* codec;
    } cases[] = {
        {"clip.mp4", 1, "\r\nFormat: MP4 video, H.264\r\n", "h264\n"},
        {"clip.gif", 0, "\r\nFormat: Animated GIF, GIF\r\n", "gif\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.output);
        form_->txtAVIFile->SetText(folder_ / c.output);
        ClickNext();
        form_->cboBitsPerPixel->SetListIndex(c.depthIndex);
        ClickNext();
        UseDirectory(3, 320, 240);
        ClickNext();
        ASSERT_EQ(form_->CurrentPage(), 3);
        EXPECT_NE(form_->lblSummary->Caption().find(c.summaryLine), std::string::npos)
            << form_->lblSummary->Caption();
        form_->cmdCreate->click();
        ASSERT_FALSE(Messages().empty());
        const std::string movie = folder_ / c.output;
        EXPECT_EQ(Probe(movie, "codec_name"), c.codec);
        const DecodedMovie decoded = DecodeWithFfmpeg(movie);
        EXPECT_EQ(decoded.width, 320);
        EXPECT_EQ(decoded.height, 240);
        EXPECT_EQ(decoded.frames.size(), 3u);
        if (c.depthIndex == 0) {
            const cPalette& palette = *form_->Writer().Palette();
            std::set<std::tuple<int, int, int>> colours;
            for (int i = 0; i < palette.Count(); ++i) colours.emplace(palette.Red(i), palette.Green(i), palette.Blue(i));
            for (const auto& frame : decoded.frames) {
                for (const Rgb& pixel : frame) {
                    ASSERT_TRUE(colours.count({pixel.r, pixel.g, pixel.b}));
                }
            }
        }
        while (form_->CurrentPage() > 0) ClickBack();
        Messages().clear();
    }
}

// Page 1 refuses a depth the format's codec cannot take, in the words the
// command line uses.
TEST_F(MovieFormat, PageOneRefusesADepthTheFormatCannotTake) {
    form_->txtAVIFile->SetText(folder_ / "clip.mp4");
    ClickNext();
    form_->cboBitsPerPixel->SetListIndex(0);
    ClickNext();
    EXPECT_EQ(form_->CurrentPage(), 1);
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages().back().text, "H.264 takes 24-bit frames only, not 8-bit.");
}

TEST(MovieSaveFilter, ListsAviFirstThenEveryFormatThenAllFiles) {
    EXPECT_EQ(MovieSaveFilter(),
              "AVI Files (*.AVI)|*.AVI|MP4 video (*.mp4;*.m4v)|*.mp4;*.m4v|Matroska video (*.mkv)|*.mkv|"
              "WebM video (*.webm)|*.webm|Animated GIF (*.gif)|*.gif|Animated PNG (*.apng)|*.apng|"
              "Animated WebP (*.webp)|*.webp|All Files (*.*)|*.*");
}

}  // namespace
}  // namespace sw::test
