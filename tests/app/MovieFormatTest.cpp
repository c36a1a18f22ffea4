#include <QLabel>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <filesystem>
#include <set>
#include <tuple>

#include "Command.h"
#include "WizardFixture.h"
#include "app/AfterCreate.h"
#include "app/MovieFormat.h"
#include "app/preview/PreviewPanel.h"
#include "app/VideoOptionsPage.h"
#include "avi/cStillweave.h"
#include "palette/cPalette.h"

namespace sw::test {
namespace {

using MovieFormat = WizardTest;

std::vector<std::string> Entries(const ui::DropDownList& list) {
    std::vector<std::string> texts;
    for (int i = 0; i < list.ListCount(); ++i) texts.push_back(list.itemText(i).toStdString());
    return texts;
}

std::vector<int32_t> Depths(const ui::DropDownList& list) {
    std::vector<int32_t> depths;
    for (int i = 0; i < list.ListCount(); ++i) depths.push_back(list.ItemData(i));
    return depths;
}

// Chooses the entry that begins with `text`; false when there is none.
bool Choose(ui::DropDownList& list, const std::string& text) {
    for (int i = 0; i < list.ListCount(); ++i) {
        if (list.itemText(i).toStdString().starts_with(text)) {
            list.SetListIndex(i);
            return true;
        }
    }
    return false;
}

void ChooseDepth(ui::DropDownList& list, int32_t bits) {
    for (int i = 0; i < list.ListCount(); ++i) {
        if (list.ItemData(i) == bits) list.SetListIndex(i);
    }
}

std::string Probe(const std::string& movie, const char* entry) {
    return testing::RunCommand("ffprobe -v error -select_streams v:0 -show_entries stream=" +
                               std::string(entry) + " -of csv=p=0 '" + movie + "'")
        .out;
}

// The output's extension picks the container and page 1 its codec: Create
// writes what the page shows, the summary names it, and ffmpeg decodes every
// frame. GIF frames take the page's palette exactly.
TEST_F(MovieFormat, CreateWritesTheCodecPageOneShows) {
    const struct {
        const char* output;
        const char* compressor;  // page 1's entry, by its beginning
        int depth;
        const char* summaryLine;
        const char* codec;       // as ffprobe names it
        int width;               // the movie's, padded to the codec's rule
        int height;
    } cases[] = {
        {"clip.mp4", "H.264", 24, "\r\nFormat: MP4 video, H.264\r\n", "h264\n", 320, 240},
        {"hevc.mp4", "HEVC", 24, "\r\nFormat: MP4 video, HEVC\r\n", "hevc\n", 320, 240},
        {"clip.gif", "GIF", 8, "\r\nFormat: Animated GIF, GIF\r\n", "gif\n", 320, 240},
        {"clip.mkv", "Cinepak", 24, "\r\nFormat: Matroska video, Cinepak\r\n", "cinepak\n", 320, 240},
        {"odd.mkv", "MS Video 1", 24, "\r\nFormat: Matroska video, MS Video 1\r\n", "msvideo1\n", 320, 240},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.output);
        form_->txtAVIFile->SetText(folder_ / c.output);
        ClickNext();
        ASSERT_TRUE(Choose(*form_->cboHandler, c.compressor));
        ChooseDepth(*form_->cboBitsPerPixel, c.depth);
        ClickNext();
        UseDirectory(3, 320, 240);
        ClickNext();
        ASSERT_EQ(form_->CurrentPage(), 3);
        EXPECT_NE(form_->lblSummary->Caption().find(c.summaryLine), std::string::npos)
            << form_->lblSummary->Caption();
        // Page 3 speaks of the movie, not of an AVI.
        EXPECT_EQ(form_->lblStage->Caption(), "Create Your Movie");
        EXPECT_EQ(form_->lblInfo[9]->Caption(), "Ready to create your movie.");
        form_->cmdCreate->click();
        ASSERT_FALSE(Messages().empty());
        EXPECT_EQ(Messages().back().text, "Movie created successfully.");
        const std::string movie = folder_ / c.output;
        EXPECT_EQ(Probe(movie, "codec_name"), c.codec);
        const DecodedMovie decoded = DecodeWithFfmpeg(movie);
        EXPECT_EQ(decoded.width, c.width);
        EXPECT_EQ(decoded.height, c.height);
        EXPECT_EQ(decoded.frames.size(), 3u);
        if (c.depth == 8) {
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

// Page 1 offers what the output's format takes: its own codecs with the
// default chosen (Matroska also the AVI compressors, less those it holds
// natively), and only the depths the chosen codec takes. Back at AVI the
// lists are the AVI's again, entry for entry.
TEST_F(MovieFormat, PageOneListsFollowTheFormat) {
    const std::vector<std::string> aviCompressors = Entries(*form_->cboHandler);
    const std::string x264 = "H.264 (libx264)";
    const struct {
        const char* output;
        std::vector<std::string> first;  // the first entries, in order
        size_t count;                    // 0: the AVI catalogue's count
        std::vector<int32_t> depths;     // of the default
    } cases[] = {
        {"a.mp4", {x264, "HEVC (libx265)"}, 2, {24}},
        {"a.m4v", {x264, "HEVC (libx265)"}, 2, {24}},
        {"a.webm", {"VP9 (libvpx-vp9)", "AV1 ("}, 2, {24}},
        {"a.gif", {"GIF (gif)"}, 1, {8}},
        {"a.apng", {"APNG (apng)"}, 1, {24}},
        {"a.webp", {"WebP (libwebp_anim)"}, 1, {24}},
        {"a.mkv", {"FFV1 (ffv1)", x264, "HEVC (libx265)", "VP9 (libvpx-vp9)", "AV1 (", "MS-RLE ("},
         5 + aviCompressors.size() - 2, {24}},
        {"a.avi", {}, 0, {8, 24}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.output);
        form_->txtAVIFile->SetText(folder_ / c.output);
        ClickNext();
        ASSERT_EQ(form_->CurrentPage(), 1);
        const std::vector<std::string> entries = Entries(*form_->cboHandler);
        if (c.count == 0) {
            EXPECT_EQ(entries, aviCompressors);
            EXPECT_EQ(form_->cboHandler->currentText().toStdString().substr(0, 6), "MS-RLE");
        } else {
            EXPECT_EQ(entries.size(), c.count);
            EXPECT_EQ(form_->cboHandler->ListIndex(), 0);
        }
        for (size_t i = 0; i < c.first.size() && i < entries.size(); ++i) {
            EXPECT_TRUE(entries[i].starts_with(c.first[i])) << entries[i];
        }
        EXPECT_EQ(Depths(*form_->cboBitsPerPixel), c.depths);
        EXPECT_EQ(form_->cboPalette->isEnabled(), c.depths.front() == 8);
        ClickBack();
    }
}

// In Matroska each AVI compressor offers the depths it writes there:
// uncompressed 8-bit frames lose their palette in Matroska's readers.
TEST_F(MovieFormat, MatroskaOffersEachCompressorsDepths) {
    form_->txtAVIFile->SetText(folder_ / "a.mkv");
    ClickNext();
    const struct {
        const char* compressor;
        std::vector<int32_t> depths;
    } cases[] = {
        {"Cinepak", {24}}, {"MS Video 1", {24}}, {"MS-RLE", {8}}, {"ZMBV", {8, 24}},
        {"DIB (", {24}},   {"FFV1", {24}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.compressor);
        ASSERT_TRUE(Choose(*form_->cboHandler, c.compressor));
        EXPECT_EQ(Depths(*form_->cboBitsPerPixel), c.depths);
    }
    // A depth chosen stays when the next compressor takes it.
    ASSERT_TRUE(Choose(*form_->cboHandler, "ZMBV"));
    ChooseDepth(*form_->cboBitsPerPixel, 8);
    ASSERT_TRUE(Choose(*form_->cboHandler, "MS-RLE"));
    EXPECT_EQ(form_->cboBitsPerPixel->ItemData(form_->cboBitsPerPixel->ListIndex()), 8);
}

// The quality control follows the chosen codec: enabled at the codec's own
// default for a codec that takes a quality, disabled at 100 for the others.
TEST_F(MovieFormat, QualityIsOfferedForTheCodecsThatTakeOne) {
    const struct {
        const char* output;
        const char* compressor;
        int depth;
        bool enabled;
        int shown;
    } cases[] = {
        {"a.avi", "MS-RLE", 8, false, 100},   {"a.avi", "MJPEG", 24, true, 85},
        {"a.avi", "DIB (", 24, false, 100},   {"a.mp4", "H.264", 24, true, 55},
        {"a.mp4", "HEVC", 24, true, 45},      {"a.webm", "VP9", 24, true, 51},
        {"a.webm", "AV1", 24, true, 45},      {"a.mkv", "FFV1", 24, false, 100},
        {"a.mkv", "Cinepak", 24, false, 100}, {"a.mkv", "MJPEG", 24, true, 85},
        {"a.gif", "GIF", 8, false, 100},      {"a.apng", "APNG", 24, false, 100},
        {"a.webp", "WebP", 24, true, 100},
    };
    // At start-up the suggested MS-RLE stands chosen without a click of its own.
    EXPECT_FALSE(form_->spnQuality->isEnabled());
    EXPECT_EQ(form_->spnQuality->value(), 100);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.output) + " " + c.compressor);
        form_->txtAVIFile->SetText(folder_ / c.output);
        ClickNext();
        ChooseDepth(*form_->cboBitsPerPixel, c.depth);
        ASSERT_TRUE(Choose(*form_->cboHandler, c.compressor));
        EXPECT_EQ(form_->spnQuality->isEnabled(), c.enabled);
        EXPECT_EQ(form_->sldQuality->isEnabled(), c.enabled);
        EXPECT_EQ(form_->spnQuality->value(), c.shown);
        EXPECT_EQ(form_->sldQuality->value(), c.shown);
        EXPECT_FALSE(form_->Page1().QualityChoice()) << "untouched, the codec keeps its default";
        ClickBack();
    }
}

// A quality chosen on page 1 reaches the encoder: x264 records its CRF in
// the stream (quality 90 is CRF 5), Motion JPEG at 30 makes smaller frames
// than at its default, and the codec's default quality asks for nothing.
TEST_F(MovieFormat, TheChosenQualityReachesTheEncoder) {
    const auto make = [this](const std::string& output, const char* compressor, int quality) {
        form_->txtAVIFile->SetText(folder_ / output);
        ClickNext();
        ChooseDepth(*form_->cboBitsPerPixel, 24);
        EXPECT_TRUE(Choose(*form_->cboHandler, compressor));
        form_->spnQuality->setValue(quality);
        ClickNext();
        UseDirectory(3, 160, 120);
        ClickNext();
        form_->cmdCreate->click();
        while (form_->CurrentPage() > 0) ClickBack();
        return folder_.ReadBytes(output);
    };
    EXPECT_NE(make("q90.mp4", "H.264", 90).find("crf=5.0"), std::string::npos);
    EXPECT_NE(make("q55.mp4", "H.264", 55).find("crf=23.0"), std::string::npos);
    const size_t low = make("q30.avi", "MJPEG", 30).size();
    const size_t usual = make("q85.avi", "MJPEG", 85).size();
    EXPECT_LT(low, usual * 3 / 4);
}

TEST(MovieSaveFilter, ListsAviFirstThenEveryFormatThenAllFiles) {
    EXPECT_EQ(MovieSaveFilter(),
              "AVI Files (*.AVI)|*.AVI|MP4 video (*.mp4;*.m4v)|*.mp4;*.m4v|Matroska video (*.mkv)|*.mkv|"
              "WebM video (*.webm)|*.webm|Animated GIF (*.gif)|*.gif|Animated PNG (*.apng)|*.apng|"
              "Animated WebP (*.webp)|*.webp|All Files (*.*)|*.*");
}

// Page 3 estimates the movie's size from a few spread frames only where
// each frame's bytes follow from its own picture: the AVI as it always did,
// Matroska with its own overheads. Codecs that store the changes between
// frames say that the size depends on the pictures rather than show a
// number a few frames cannot tell.
TEST_F(MovieFormat, PageThreeEstimatesTheSizeOnlyWhereFramesTellIt) {
    const struct {
        const char* output;
        const char* compressor;
        int depth;
        bool estimated;
    } cases[] = {
        {"a.avi", "DIB (", 24, true},  {"a.mkv", "DIB (", 24, true}, {"b.mkv", "FFV1", 24, true},
        {"a.mp4", "H.264", 24, false}, {"a.gif", "GIF", 8, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.output);
        form_->txtAVIFile->SetText(folder_ / c.output);
        ClickNext();
        ChooseDepth(*form_->cboBitsPerPixel, c.depth);
        ASSERT_TRUE(Choose(*form_->cboHandler, c.compressor));
        ClickNext();
        UseDirectory(12, 160, 120);
        ClickNext();
        ASSERT_EQ(form_->CurrentPage(), 3);
        PreviewPanel& panel = form_->Preview();
        form_->tabSummary->setCurrentIndex(1);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !panel.Busy() && (!c.estimated || panel.EstimatedBytes() > 0); },
                                    60'000));
        const int64_t estimate = panel.EstimatedBytes();
        const std::string shown = form_->lblEstimatedSize->Caption();
        form_->cmdCreate->click();
        const std::string movie = folder_ / c.output;
        EXPECT_EQ(DecodeWithFfmpeg(movie).frames.size(), 12u);
        const std::string written = AfterCreate::SizeText(int64_t(std::filesystem::file_size(movie)));
        if (c.estimated) {
            EXPECT_EQ(shown, "about " + AfterCreate::SizeText(estimate));
            EXPECT_NEAR(double(estimate) / double(std::filesystem::file_size(movie)), 1.0, 0.05);
        } else {
            EXPECT_EQ(estimate, 0);
            EXPECT_EQ(shown, "depends on the pictures");
            EXPECT_EQ(form_->lblEstimatedSize->Caption(), "depends on the pictures; written: " + written);
        }
        form_->tabSummary->setCurrentIndex(0);
        while (form_->CurrentPage() > 0) ClickBack();
        Messages().clear();
    }
}

}  // namespace
}  // namespace sw::test
