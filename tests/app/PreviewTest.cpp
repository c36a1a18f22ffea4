#include <QCheckBox>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "WizardFixture.h"
#include "app/ImageSourcePage.h"
#include "app/framing/FramingOptions.h"
#include "app/preview/PreviewPanel.h"
#include "codecs/cVideoHandlers.h"
#include "stamp/Settings.h"

namespace sw::test {
namespace {

class PreviewTest : public WizardTest {
protected:
    StampDialogScope stampDialogs_;

    void Choose(int depthIndex, int palette, int dithering, const char* fourCC) {
        form_->cboBitsPerPixel->SetListIndex(depthIndex);
        if (depthIndex == 0) {
            form_->cboPalette->SetListIndex(palette);
            form_->cboDithering->SetListIndex(dithering);
        }
        cVideoHandlers& catalogue = form_->Catalogue();
        const int index = catalogue.IndexForFourCC(catalogue.FourCCFromString(fourCC));
        ASSERT_GT(index, 0) << fourCC << " is not installed";
        form_->cboHandler->SetListIndex(index - 1);
    }
    // Opens the preview tab on page 3 and waits for frame `index` and the
    // estimate.
    void ShowPreviewOf(int index) {
        PreviewPanel& panel = form_->Preview();
        int arrived = 0;
        panel.Arrived = [&] { ++arrived; };
        form_->tabSummary->setCurrentIndex(1);
        form_->sldPreviewFrame->setValue(index);
        ASSERT_TRUE(QTest::qWaitFor([&] { return arrived > 0 && !panel.Busy(); }, 60'000));
        panel.Arrived = nullptr;
        ASSERT_FALSE(panel.ShownFrame().isNull()) << form_->picPreview->text().toStdString();
    }
    Rgb Pixel(const QImage& image, int x, int y) {
        const QRgb p = image.pixel(x, y);
        return {uint8_t(qRed(p)), uint8_t(qGreen(p)), uint8_t(qBlue(p))};
    }
    // How many pixels of the preview differ from the movie's frame, and by
    // how many levels at most.
    std::pair<int, int> Differences(const QImage& preview, const DecodedMovie& movie, size_t frame) {
        int differing = 0, levels = 0;
        for (int y = 0; y < movie.height; ++y) {
            for (int x = 0; x < movie.width; ++x) {
                const Rgb a = Pixel(preview, x, y), b = movie.frames[frame][size_t(y * movie.width + x)];
                const int most = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
                differing += most > 0 ? 1 : 0;
                levels = std::max(levels, most);
            }
        }
        return {differing, levels};
    }
    double Psnr(const QImage& preview, const DecodedMovie& movie, int frame) {
        double squares = 0;
        for (int y = 0; y < movie.height; ++y) {
            for (int x = 0; x < movie.width; ++x) {
                const Rgb a = Pixel(preview, x, y), b = movie.frames[frame][y * movie.width + x];
                for (int d : {a.r - b.r, a.g - b.g, a.b - b.b}) squares += d * d;
            }
        }
        const double mse = squares / (3.0 * movie.width * movie.height);
        return mse == 0 ? INFINITY : 10 * std::log10(255.0 * 255.0 / mse);
    }
};

// The preview of frame n is frame n of the movie Create then writes, as
// ffmpeg decodes it: exactly for lossless settings, closely for lossy ones.
TEST_F(PreviewTest, TheFrameIsTheWrittenMoviesFrame) {
    struct Case {
        const char* label;
        int depthIndex, palette, dithering;
        const char* fourCC;
        double minimumPsnr;  // INFINITY: identical
        bool letterboxed = false;  // 4:3 pictures placed within 1280 x 720 frames
    };
    const Case cases[] = {
        {"8 bits, websafe, Floyd-Steinberg, RLE", 0, 2, 1, "MRLE", INFINITY},
        {"8 bits, halftone, ordered, uncompressed", 0, 1, 2, "DIB ", INFINITY},
        {"24 bits, Motion JPEG", 1, 0, 0, "MJPG", 30.0},
        {"8 bits, websafe, Floyd-Steinberg, letterboxed", 0, 2, 1, "MRLE", INFINITY, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        form_ = std::make_unique<frmStillweave>();
        ShowActive(form_.get());
        Choose(c.depthIndex, c.palette, c.dithering, c.fourCC);
        GoToPage(2);
        UseDirectory(3, 64, 48);
        if (c.letterboxed) {
            form_->cboFrameSize->SetListIndex(FramingOptions::k1280x720);
            form_->cboFit->SetListIndex(FramingOptions::kLetterbox);
        }
        ClickNext();
        ASSERT_EQ(form_->CurrentPage(), 3);
        ShowPreviewOf(2);
        EXPECT_EQ(form_->lblPreviewFrame->Caption(), "Frame 3 of 3");
        const QImage preview = form_->Preview().ShownFrame();
        std::filesystem::remove(folder_ / "out.avi");  // each case writes its own
        form_->cmdCreate->click();
        const DecodedMovie movie = DecodeWithFfmpeg(folder_ / "out.avi");
        ASSERT_EQ(movie.frames.size(), 3u);
        ASSERT_EQ(preview.size(), QSize(movie.width, movie.height));
        if (c.letterboxed) {
            ASSERT_EQ(preview.size(), QSize(1280, 720));
        }
        const double psnr = Psnr(preview, movie, 2);
        if (std::isinf(c.minimumPsnr)) {
            EXPECT_TRUE(std::isinf(psnr)) << "PSNR " << psnr;
        } else {
            EXPECT_GE(psnr, c.minimumPsnr);
        }
        Messages().clear();
    }
}

// A stamped frame's preview is the movie's frame, stamp and all: the short
// movie the preview writes holds frame 1 and the frame shown, yet the stamp
// shows the number and the file the movie shows there, with the timing's
// pictures counted.
TEST_F(PreviewTest, AStampedFramesPreviewIsTheMoviesFrame) {
    const struct {
        const char* label;
        frames::Timing timing;
        stamp::What what;
        int index;  // the frame shown, from 0
        const char* caption;
    } cases[] = {
        {"frame number", {}, stamp::What::Frame, 9, "Frame 10 of 12"},
        {"frame number, every second picture", {.every = 2}, stamp::What::Frame, 4, "Frame 5 of 6"},
        {"frame number, bouncing back to the second picture", {.bounce = true}, stamp::What::Frame, 21,
         "Frame 22 of 22"},
        {"file name, bouncing", {.bounce = true}, stamp::What::Name, 20, "Frame 21 of 22"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        form_ = std::make_unique<frmStillweave>();
        ShowActive(form_.get());
        Choose(1, 0, 0, "DIB ");
        framingDialogs_.dialogs().timings.push_back(c.timing);
        form_->cmdTiming->click();
        GoToPage(2);
        UseDirectory(12, 96, 54);
        stamp::Settings stamps;
        stamps.text = stamp::TextStamp{c.what, "", stamp::kDefaultTimeFormat, stamp::Corner::TopLeft, 0.3};
        stampDialogs_.dialogs().answers.push_back(stamps);
        form_->cmdStamp->click();
        ClickNext();
        ASSERT_EQ(form_->CurrentPage(), 3);
        ShowPreviewOf(c.index);
        EXPECT_EQ(form_->lblPreviewFrame->Caption(), c.caption);
        const QImage preview = form_->Preview().ShownFrame();
        std::filesystem::remove(folder_ / "out.avi");
        Messages().clear();
        form_->cmdCreate->click();
        const DecodedMovie movie = DecodeWithFfmpeg(folder_ / "out.avi");
        ASSERT_GT(movie.frames.size(), size_t(c.index));
        ASSERT_EQ(preview.size(), QSize(movie.width, movie.height));
        EXPECT_EQ(Differences(preview, movie, size_t(c.index)).first, 0);
    }
}

// With Deflicker ticked a frame's preview is the movie's frame, evened out
// against the same neighbours the movie evens it against: near the start,
// far from both ends and at the last frame, with and without a frame number
// stamped. The pictures alternate 10% brighter and darker on a rising
// brightness, so a gain worked out from other neighbours shows. Uncompressed
// 24 bits: the same gains give the same levels, to the last one.
TEST_F(PreviewTest, ADeflickeredFramesPreviewIsTheMoviesFrame) {
    constexpr int kPictures = 30;
    const std::filesystem::path images = folder_.path() / "flicker";
    std::filesystem::create_directories(images);
    for (int i = 0; i < kPictures; ++i) {
        const double level = (80 + 3 * i) * (i % 2 ? 1.1 : 0.9);
        WriteBmp24(images / ("f" + std::to_string(100 + i) + ".bmp"), 64, 48, [level](int x, int y) {
            return Rgb{uint8_t(level + x / 2), uint8_t(level * 0.8 + y), uint8_t(level / 2)};
        });
    }
    const struct {
        int index;  // the frame shown, from 0
        const char* where;
    } frames[] = {{0, "frame 1"},
                  {3, "within a half window of the start"},
                  {14, "far from both ends"},
                  {kPictures - 1, "the last frame"}};
    for (const bool stamped : {false, true}) {
        SCOPED_TRACE(stamped ? "frame number stamped" : "not stamped");
        form_ = std::make_unique<frmStillweave>();
        ShowActive(form_.get());
        Choose(1, 0, 0, "DIB ");
        GoToPage(2);
        form_->txtDirectory->SetText(images.string());
        form_->Page2().LoadDirectory();
        form_->chkDeflicker->setChecked(true);
        if (stamped) {
            stamp::Settings stamps;
            stamps.text = stamp::TextStamp{stamp::What::Frame, "", stamp::kDefaultTimeFormat, stamp::Corner::TopLeft, 0.3};
            stampDialogs_.dialogs().answers.push_back(stamps);
            form_->cmdStamp->click();
        }
        ClickNext();
        ASSERT_EQ(form_->CurrentPage(), 3);
        std::vector<QImage> previews;
        for (const auto& frame : frames) {
            ShowPreviewOf(frame.index);
            previews.push_back(form_->Preview().ShownFrame());
        }
        std::filesystem::remove(folder_ / "out.avi");
        Messages().clear();
        form_->cmdCreate->click();
        const DecodedMovie movie = DecodeWithFfmpeg(folder_ / "out.avi");
        ASSERT_EQ(movie.frames.size(), size_t(kPictures));
        for (size_t i = 0; i < previews.size(); ++i) {
            SCOPED_TRACE(frames[i].where);
            ASSERT_EQ(previews[i].size(), QSize(movie.width, movie.height));
            const auto [differing, levels] = Differences(previews[i], movie, size_t(frames[i].index));
            EXPECT_EQ(differing, 0) << "by up to " << levels << " levels";
        }
    }
}

// Another format's preview is made in that format with page 1's codec: an
// MP4's frame is H.264's, padded to even sides as the movie's is (made as an
// AVI with the writer's compressor, it would keep the pictures' odd size).
TEST_F(PreviewTest, AnotherFormatsPreviewIsMadeWithItsCodec) {
    form_->txtAVIFile->SetText(folder_ / "out.mp4");
    ClickNext();
    ASSERT_EQ(form_->CurrentPage(), 1);
    ClickNext();
    UseDirectory(3, 65, 49);
    ClickNext();
    ASSERT_EQ(form_->CurrentPage(), 3);
    ShowPreviewOf(2);
    const QImage preview = form_->Preview().ShownFrame();
    form_->cmdCreate->click();
    const DecodedMovie movie = DecodeWithFfmpeg(folder_ / "out.mp4");
    ASSERT_EQ(movie.frames.size(), 3u);
    EXPECT_EQ(QSize(movie.width, movie.height), QSize(66, 50));
    EXPECT_EQ(preview.size(), QSize(66, 50));
}

// The size estimate from a few spread frames is within a quarter of the
// written movie's size, for pictures that compress alike and ones that do not.
TEST_F(PreviewTest, TheSizeEstimateIsWithinAQuarter) {
    struct Case {
        const char* label;
        const char* fourCC;
        int frames;
        PixelFn (*pixels)(int frame);
    };
    const Case cases[] = {
        {"busy pictures, Motion JPEG", "MJPG", 40,
         [](int f) -> PixelFn {
             return [f](int x, int y) { return PatternPixel(f, x * (f % 5 + 1), y * 3); };
         }},
        {"growing bars, uncompressed", "DIB ", 25,
         [](int f) -> PixelFn {
             return [f](int x, int) { return x < f * 4 ? Rgb{200, 40, 40} : Rgb{10, 10, 90}; };
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        form_ = std::make_unique<frmStillweave>();
        ShowActive(form_.get());
        Choose(1, 0, 0, c.fourCC);
        const std::filesystem::path images = folder_.path() / c.fourCC;
        std::filesystem::create_directories(images);
        for (int i = 0; i < c.frames; ++i) {
            WriteBmp24(images / ("f" + std::to_string(i + 1) + ".bmp"), 160, 120, c.pixels(i));
        }
        GoToPage(2);
        form_->txtDirectory->SetText(images.string());
        form_->Page2().LoadDirectory();
        ClickNext();
        ShowPreviewOf(0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return form_->Preview().EstimatedBytes() > 0; }, 60'000));
        const double estimate = double(form_->Preview().EstimatedBytes());
        std::filesystem::remove(folder_ / "out.avi");  // each case writes its own
        form_->cmdCreate->click();
        const double written = double(std::filesystem::file_size(folder_ / "out.avi"));
        EXPECT_NEAR(estimate / written, 1.0, 0.25) << estimate << " for " << written;
        EXPECT_NE(form_->lblEstimatedSize->Caption().find("; written: "), std::string::npos);
        Messages().clear();
    }
}

TEST_F(PreviewTest, LengthReadsAsSecondsFramesAndRate) {
    const std::tuple<int64_t, int32_t, const char*> rows[] = {
        {300, 40, "12.0 s, 300 frames at 25 fps"},
        {1, 40, "0.0 s, 1 frame at 25 fps"},
        {10, 30, "0.3 s, 10 frames at 33.33 fps"},
        {7, 80, "0.6 s, 7 frames at 12.5 fps"},
        {90, 1000, "90.0 s, 90 frames at 1 fps"},
    };
    for (const auto& [frames, ms, text] : rows) {
        EXPECT_EQ(PreviewPanel::LengthText(frames, ms), text) << frames << " x " << ms;
    }
}

// Nothing is worked out while the summary tab is the one shown.
TEST_F(PreviewTest, AHiddenPreviewCostsNothing) {
    GoToPage(3);
    EXPECT_FALSE(form_->Preview().Busy());
    form_->tabSummary->setCurrentIndex(1);
    EXPECT_TRUE(form_->Preview().Busy());
}

}  // namespace
}  // namespace sw::test
