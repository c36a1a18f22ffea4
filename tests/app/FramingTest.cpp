#include <QCheckBox>
#include <QTabWidget>
#include <QTest>
#include <filesystem>

#include "AviProbe.h"
#include "MagickFiles.h"
#include "WizardFixture.h"
#include "app/ImageSourcePage.h"
#include "app/framing/FramingOptions.h"
#include "app/preview/PreviewPanel.h"

namespace sw::test {
namespace {

class Framing : public WizardTest {
protected:
    // 24 bits uncompressed: what is decoded is what was written.
    void ChooseLossless() {
        form_->cboBitsPerPixel->SetListIndex(1);
        form_->cboHandler->SetListIndex(form_->cboHandler->ListCount() - 1);  // "DIB " is last
    }
    void TakeUpDirectory(const std::filesystem::path& folder) {
        form_->txtDirectory->SetText(folder.string());
        int enter = 13;
        form_->txtDirectory->KeyPress(enter);
    }
    void TakeUpStrip(const std::string& file) {
        form_->cboImageSource->SetListIndex(ImageSourcePage::kStrip);
        form_->txtBitmapStrip->SetText(file);
        int enter = 13;
        form_->txtBitmapStrip->KeyPress(enter);
    }
    std::string Summary() const { return form_->lblSummary->Caption(); }
    bool Says(const std::string& text) const { return Summary().find(text) != std::string::npos; }
};

bool Near(Rgb a, Rgb b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

std::string Text(Rgb c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

// A flat JPEG of one colour with a capture time.
struct Shot {
    const char* name;
    int width, height;
    Rgb colour;
    const char* taken;
};

// Names run against capture times: taken, the portrait comes first, then the
// small one, then the landscape one.
const Shot kShots[] = {
    {"a-landscape.jpg", 800, 400, {200, 40, 40}, "2024:05:01 12:00:03"},
    {"b-portrait.jpg", 300, 600, {40, 200, 40}, "2024:05:01 12:00:01"},
    {"c-small.jpg", 64, 36, {40, 40, 200}, "2024:05:01 12:00:02"},
};

constexpr Rgb kBlack{0, 0, 0};

// Where each picture of the movie must show its colour, and where the
// letterbox's black must be, in the 1280 x 720 frame: the portrait one is
// 360 wide in the middle, the small one fills the frame (the same aspect),
// the landscape one is 640 high in the middle.
struct Probe {
    int frame, x, y;
    Rgb expected;
};
const Probe kProbes[] = {
    {0, 640, 360, kShots[1].colour}, {0, 640, 8, kShots[1].colour}, {0, 200, 360, kBlack},
    {0, 1080, 360, kBlack},          {1, 640, 360, kShots[2].colour}, {1, 8, 8, kShots[2].colour},
    {1, 1270, 710, kShots[2].colour}, {2, 640, 360, kShots[0].colour}, {2, 8, 360, kShots[0].colour},
    {2, 640, 20, kBlack},            {2, 640, 700, kBlack},
};

// Mixed pictures, chosen by the date they were taken and letterboxed into
// 1280 x 720: the summary says so, the movie has that size, each picture is
// in its place in the order taken, and the preview shows the same frames.
TEST_F(Framing, ALetterboxedMovieFromMixedPicturesInTheOrderTaken) {
    const std::filesystem::path shots = folder_.path() / "shots";
    std::filesystem::create_directories(shots);
    for (const Shot& shot : kShots) {
        const std::string path = (shots / shot.name).string();
        sw::testing::Convert("-size " + std::to_string(shot.width) + "x" + std::to_string(shot.height) +
                             " 'xc:" + "rgb(" + Text(shot.colour) + ")' -quality 95 '" + path + "'");
        sw::testing::TagCaptureTime(path, shot.taken);
    }
    ChooseLossless();
    GoToPage(2);
    form_->cboFrameSize->SetListIndex(FramingOptions::k1280x720);
    EXPECT_TRUE(form_->cboFit->isEnabled());
    EXPECT_EQ(form_->cboFit->ListIndex(), FramingOptions::kLetterbox);
    form_->cboOrder->SetListIndex(FramingOptions::kByDateTaken);
    TakeUpDirectory(shots);
    EXPECT_TRUE(Messages().empty()) << "mixed sizes are fitted: nothing to warn of";
    ClickNext();
    ASSERT_EQ(form_->CurrentPage(), 3);
    EXPECT_TRUE(Says("\r\nFrames: 3 of 1280 x 720, 0.12 s\r\nFrame size: 1280 x 720 (Letterbox)"
                     "\r\nOrder: By date taken"))
        << Summary();

    form_->cmdCreate->click();
    ASSERT_EQ(Messages().size(), 1u);
    ASSERT_EQ(Messages()[0].text, "AVI created successfully.");
    const DecodedMovie movie = DecodeWithFfmpeg(folder_ / "out.avi");
    ASSERT_EQ(movie.width, 1280);
    ASSERT_EQ(movie.height, 720);
    ASSERT_EQ(movie.frames.size(), 3u);
    for (const Probe& p : kProbes) {
        const Rgb got = movie.frames[size_t(p.frame)][size_t(p.y) * 1280 + size_t(p.x)];
        EXPECT_TRUE(Near(got, p.expected, 6))
            << "frame " << p.frame << " at " << p.x << "," << p.y << ": " << Text(got);
    }

    // The preview writes its frames with the same size, fit and order.
    PreviewPanel& panel = form_->Preview();
    int arrived = 0;
    panel.Arrived = [&] { ++arrived; };
    form_->tabSummary->setCurrentIndex(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return arrived > 0 && !panel.Busy(); }, 60'000));
    panel.Arrived = nullptr;
    const QImage shown = panel.ShownFrame();
    ASSERT_EQ(shown.size(), QSize(1280, 720)) << form_->picPreview->text().toStdString();
    for (const Probe& p : kProbes) {
        if (p.frame != 0) continue;
        const QRgb got = shown.pixel(p.x, p.y);
        EXPECT_TRUE(Near({uint8_t(qRed(got)), uint8_t(qGreen(got)), uint8_t(qBlue(got))}, p.expected, 6))
            << "preview at " << p.x << "," << p.y;
    }
}

// A picture without a capture time is named before the run and placed by its
// file date among the others.
TEST_F(Framing, PicturesWithoutACaptureTimeAreNamedAndPlacedByTheirFileDates) {
    const std::filesystem::path shots = folder_.path() / "shots";
    std::filesystem::create_directories(shots);
    const struct {
        const char* name;
        Rgb colour;
        const char* taken;  // none when empty
        const char* fileDate;
    } pictures[] = {
        {"a.jpg", {200, 40, 40}, "2024:05:01 12:00:03", "2024-05-01 13:00:00"},
        {"b.jpg", {40, 200, 40}, "", "2024-05-01 11:00:00"},
        {"c.jpg", {40, 40, 200}, "2024:05:01 10:00:00", "2024-05-01 13:00:00"},
    };
    for (const auto& picture : pictures) {
        const std::string path = (shots / picture.name).string();
        sw::testing::Convert("-size 16x16 'xc:rgb(" + Text(picture.colour) + ")' -quality 95 '" + path + "'");
        if (*picture.taken) sw::testing::TagCaptureTime(path, picture.taken);
        ASSERT_EQ(sw::testing::RunCommand("touch -d '" + std::string(picture.fileDate) + "' '" + path + "'").status, 0);
    }
    ChooseLossless();
    GoToPage(2);
    form_->cboOrder->SetListIndex(FramingOptions::kByDateTaken);
    TakeUpDirectory(shots);
    ClickNext();
    form_->cmdCreate->click();
    ASSERT_EQ(Messages().size(), 2u);
    EXPECT_EQ(Messages()[0].text,
              "Warning: 1 picture has no capture time; it is placed by its file date: b.jpg");
    EXPECT_EQ(Messages()[1].text, "AVI created successfully.");
    const DecodedMovie movie = DecodeWithFfmpeg(folder_ / "out.avi");
    ASSERT_EQ(movie.frames.size(), 3u);
    const size_t centre = 8 * 16 + 8;
    EXPECT_TRUE(Near(movie.frames[0][centre], pictures[2].colour, 6)) << Text(movie.frames[0][centre]);
    EXPECT_TRUE(Near(movie.frames[1][centre], pictures[1].colour, 6)) << Text(movie.frames[1][centre]);
    EXPECT_TRUE(Near(movie.frames[2][centre], pictures[0].colour, 6)) << Text(movie.frames[2][centre]);
}

// A sheet of 3 x 2 cells of 8 x 6 with a margin of 2 and a spacing of 1 in a
// colour no cell has: the preview's grid lines sit on the cells' edges, and
// the movie's frames are the cells exactly, with none of the gaps.
TEST_F(Framing, AStripWithMarginAndSpacingIsCutWhereItsCellsAre) {
    constexpr int kMargin = 2, kSpacing = 1, kCellW = 8, kCellH = 6;
    constexpr Rgb kGap{255, 0, 255};
    const auto cellOf = [](int x, int y) -> std::optional<std::array<int, 3>> {
        const int cx = x - kMargin, cy = y - kMargin;
        if (cx < 0 || cy < 0 || cx % (kCellW + kSpacing) >= kCellW || cy % (kCellH + kSpacing) >= kCellH) {
            return std::nullopt;
        }
        const int column = cx / (kCellW + kSpacing), row = cy / (kCellH + kSpacing);
        if (column >= 3 || row >= 2) return std::nullopt;
        return std::array<int, 3>{row * 3 + column, cx % (kCellW + kSpacing), cy % (kCellH + kSpacing)};
    };
    const int width = 2 * kMargin + 3 * kCellW + 2 * kSpacing, height = 2 * kMargin + 2 * kCellH + kSpacing;
    WriteBmp24(folder_.path() / "sheet.bmp", width, height, [&](int x, int y) {
        const auto cell = cellOf(x, y);
        return cell ? PatternPixel((*cell)[0], (*cell)[1], (*cell)[2]) : kGap;
    });
    ChooseLossless();
    GoToPage(2);
    form_->txtXCells->SetText("3");
    form_->txtYCells->SetText("2");
    form_->txtMargin->SetText(std::to_string(kMargin));
    form_->txtSpacing->SetText(std::to_string(kSpacing));
    TakeUpStrip(folder_ / "sheet.bmp");

    // The sheet is painted unscaled: lines on each cell's left and right edge.
    const QImage& preview = form_->picStripPreview->Surface();
    const auto black = [&](int x, int y) { return preview.pixelColor(x, y) == QColor(Qt::black); };
    for (int x : {2, 10, 11, 19, 20, 28}) EXPECT_TRUE(black(x, 5)) << "no line at x " << x;
    for (int x : {0, 1, 29, 30}) EXPECT_FALSE(black(x, 5)) << "a line in the margin at x " << x;
    for (int y : {2, 8, 9, 15}) EXPECT_TRUE(black(5, y)) << "no line at y " << y;
    EXPECT_FALSE(black(5, 0));

    ClickNext();
    ASSERT_EQ(form_->CurrentPage(), 3) << (Messages().empty() ? "" : Messages().back().text);
    EXPECT_TRUE(Says("\r\nFrames: 6 (3 x 2 cells) of 8 x 6, 0.24 s")) << Summary();
    form_->cmdCreate->click();
    ASSERT_EQ(Messages().back().text, "AVI created successfully.");
    const DecodedMovie movie = DecodeWithFfmpeg(folder_ / "out.avi");
    ASSERT_EQ(movie.width, kCellW);
    ASSERT_EQ(movie.height, kCellH);
    ASSERT_EQ(movie.frames.size(), 6u);
    for (int f = 0; f < 6; ++f) {
        for (int y = 0; y < kCellH; ++y) {
            for (int x = 0; x < kCellW; ++x) {
                ASSERT_EQ(movie.frames[size_t(f)][size_t(y * kCellW + x)], PatternPixel(f, x, y))
                    << "frame " << f << " at " << x << "," << y;
            }
        }
    }
}

// Page 2's check names a margin or spacing that is no number of pixels, and a
// grid they make too large for the strip, with the numbers.
TEST_F(Framing, TheStripCheckNamesTheMarginTheSpacingAndAGridThatDoesNotFit) {
    WriteBmp24(folder_.path() / "sheet.bmp", 30, 17, [](int x, int y) { return PatternPixel(0, x, y); });
    GoToPage(2);
    form_->txtXCells->SetText("3");
    form_->txtYCells->SetText("2");
    TakeUpStrip(folder_ / "sheet.bmp");
    const struct {
        const char* margin;
        const char* spacing;
        std::string message;
        QWidget* focus;
    } cases[] = {
        {"-1", "0", "Set the margin to a whole number of pixels, 0 or more.", form_->txtMargin},
        {"", "0", "Set the margin to a whole number of pixels, 0 or more.", form_->txtMargin},
        {"0", "x", "Set the spacing to a whole number of pixels, 0 or more.", form_->txtSpacing},
        {"20", "0",
         "The cells do not fit the bitmap strip: 3 cells of 1 pixel with 20 pixels of margin need 43 "
         "pixels; the sheet is 30 wide. Change the margin, the spacing or the number of cells.",
         form_->txtMargin},
        {"0", "15",
         "The cells do not fit the bitmap strip: 3 cells of 1 pixel with 15 pixels between need 33 "
         "pixels; the sheet is 30 wide. Change the margin, the spacing or the number of cells.",
         form_->txtSpacing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.margin) + " / " + c.spacing);
        form_->txtMargin->SetText(c.margin);
        form_->txtSpacing->SetText(c.spacing);
        const size_t before = Messages().size();
        ClickNext();
        EXPECT_EQ(form_->CurrentPage(), 2);
        ASSERT_EQ(Messages().size(), before + 1);
        EXPECT_EQ(Messages().back().text, c.message);
        EXPECT_EQ(Messages().back().focusAtShow, c.focus);
    }
}

// The Timing... dialog's answer reaches page 0's movie length at once, which
// follows the source and the frame duration; Cancel changes nothing.
TEST_F(Framing, TheMovieLengthFollowsTheTimingTheSourceAndTheFrameDuration) {
    EXPECT_EQ(form_->lblMovieLength->Caption(), "") << "no source yet";
    UseDirectory(10, 8, 6);
    const struct {
        const char* label;
        frames::Timing timing;
        const char* length;  // at 40 ms a frame
    } cases[] = {
        {"plain", {}, "Movie length: 0.4 s (10 frames)"},
        {"every 2nd", {.every = 2}, "Movie length: 0.2 s (5 frames)"},
        {"on twos", {.repeat = 2}, "Movie length: 0.8 s (20 frames)"},
        {"bounce", {.bounce = true}, "Movie length: 0.7 s (18 frames)"},
        {"last held 1 s", {.holdLast = 1000}, "Movie length: 1.4 s (34 frames)"},
        {"first held 0.5 s", {.holdFirst = 500}, "Movie length: 0.9 s (22 frames)"},
    };
    ScriptedFramingDialogs& dialogs = framingDialogs_.dialogs();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        dialogs.timings.push_back(c.timing);
        form_->cmdTiming->click();
        EXPECT_EQ(form_->Framing().Timing(), c.timing);
        EXPECT_EQ(form_->lblMovieLength->Caption(), c.length);
        form_->cmdTiming->click();  // the queue is empty: Cancel
        EXPECT_EQ(dialogs.timingsShown.back(), c.timing) << "the dialog starts from the timing";
        EXPECT_EQ(form_->Framing().Timing(), c.timing);
    }
    form_->txtFrameDuration->SetText("100");
    EXPECT_EQ(form_->lblMovieLength->Caption(), "Movie length: 1.4 s (14 frames)");
    form_->txtFrameDuration->SetText("x");
    EXPECT_EQ(form_->lblMovieLength->Caption(), "");
}

// Every second picture, each for two frames, the last held for 0.2 s: the
// movie ffmpeg shows has the planned frames, in order, for the planned time.
TEST_F(Framing, TheTimingChosenIsTheMoviesTiming) {
    ChooseLossless();
    framingDialogs_.dialogs().timings.push_back(frames::Timing{.every = 2, .repeat = 2, .holdLast = 200});
    form_->cmdTiming->click();
    GoToPage(2);
    UseDirectory(6, 8, 6);  // pictures 0, 2 and 4 are used
    ClickNext();
    ASSERT_EQ(form_->CurrentPage(), 3);
    EXPECT_TRUE(Says("\r\nFrames: 9 of 8 x 6, 0.36 s")) << Summary();
    form_->cmdCreate->click();
    ASSERT_EQ(Messages().back().text, "AVI created successfully.");
    const std::string movie = folder_ / "out.avi";
    const auto shown = sw::testing::DecodeAsShownByFfmpeg(movie, 8, 6, "25");
    const int expected[] = {0, 0, 2, 2, 4, 4, 4, 4, 4};
    ASSERT_EQ(shown.size(), std::size(expected));
    for (size_t i = 0; i < shown.size(); ++i) {
        const uint8_t* bgr = shown[i].At(3, 2);
        EXPECT_EQ((Rgb{bgr[2], bgr[1], bgr[0]}), PatternPixel(expected[i], 3, 2)) << "frame " << i;
    }
    EXPECT_NEAR(sw::testing::FfprobeDuration(movie), 0.36, 0.001);
}

// The preview's slider runs over the movie's frames, repeats included, and
// each shows the picture the movie shows there.
TEST_F(Framing, ThePreviewFollowsTheTiming) {
    ChooseLossless();
    framingDialogs_.dialogs().timings.push_back(frames::Timing{.every = 2, .repeat = 2});
    form_->cmdTiming->click();
    GoToPage(2);
    UseDirectory(6, 8, 6);  // the movie: 0, 0, 2, 2, 4, 4
    ClickNext();
    ASSERT_EQ(form_->CurrentPage(), 3);
    PreviewPanel& panel = form_->Preview();
    const struct {
        int slider, picture;
    } cases[] = {{0, 0}, {3, 2}, {4, 4}, {5, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slider);
        int arrived = 0;
        panel.Arrived = [&] { ++arrived; };
        form_->tabSummary->setCurrentIndex(1);
        form_->sldPreviewFrame->setValue(c.slider);
        if (c.slider == 0) panel.ShowFrame(0);  // the slider starts there: no change to hear
        ASSERT_TRUE(QTest::qWaitFor([&] { return arrived > 0 && !panel.Busy(); }, 60'000));
        panel.Arrived = nullptr;
        EXPECT_EQ(form_->sldPreviewFrame->maximum(), 5);
        EXPECT_EQ(form_->lblPreviewFrame->Caption(), "Frame " + std::to_string(c.slider + 1) + " of 6");
        const QRgb got = panel.ShownFrame().pixel(3, 2);
        EXPECT_EQ((Rgb{uint8_t(qRed(got)), uint8_t(qGreen(got)), uint8_t(qBlue(got))}), PatternPixel(c.picture, 3, 2));
    }
}

// For each fit the preview shows exactly the frame Create writes: the
// preview's writer is given the same size and fit as the run.
TEST_F(Framing, ThePreviewIsTheWrittenFrameForEveryFit) {
    ChooseLossless();
    GoToPage(2);
    std::filesystem::create_directories(folder_.path() / "portrait");
    WriteBmp24(folder_.path() / "portrait" / "p.bmp", 16, 32, [](int x, int y) { return PatternPixel(1, x, y); });
    TakeUpDirectory(folder_.path() / "portrait");
    framingDialogs_.dialogs().sizes.push_back(frames::Size{64, 48});
    form_->cboFrameSize->SetListIndex(FramingOptions::kCustom);
    for (const int fit : {FramingOptions::kLetterbox, FramingOptions::kFillAndCrop, FramingOptions::kStretch}) {
        SCOPED_TRACE(fit);
        if (form_->CurrentPage() == 3) ClickBack();
        form_->cboFit->SetListIndex(fit);
        ClickNext();
        ASSERT_EQ(form_->CurrentPage(), 3);
        Messages().clear();
        boxes_.boxes().answers.push_back(true);  // the movie before is replaced
        form_->cmdCreate->click();
        ASSERT_EQ(Messages().size(), 1u);
        ASSERT_EQ(Messages().back().text, "AVI created successfully.");
        const DecodedMovie movie = DecodeWithFfmpeg(folder_ / "out.avi");
        ASSERT_EQ(movie.frames.size(), 1u);
        PreviewPanel& panel = form_->Preview();
        int arrived = 0;
        panel.Arrived = [&] { ++arrived; };
        form_->tabSummary->setCurrentIndex(0);
        form_->tabSummary->setCurrentIndex(1);
        ASSERT_TRUE(QTest::qWaitFor([&] { return arrived > 0 && !panel.Busy(); }, 60'000));
        panel.Arrived = nullptr;
        const QImage& shown = panel.ShownFrame();
        ASSERT_EQ(shown.size(), QSize(64, 48));
        int differing = 0;
        for (int y = 0; y < 48; ++y) {
            for (int x = 0; x < 64; ++x) {
                const QRgb p = shown.pixel(x, y);
                differing += Rgb{uint8_t(qRed(p)), uint8_t(qGreen(p)), uint8_t(qBlue(p))} != movie.frames[0][size_t(y * 64 + x)];
            }
        }
        EXPECT_EQ(differing, 0);
    }
}

// A strip's estimate counts the cells the timing uses: every second cell,
// bounced, each on twos, is close to the movie Create writes.
TEST_F(Framing, AStripsEstimateFollowsTheTiming) {
    ChooseLossless();
    framingDialogs_.dialogs().timings.push_back(frames::Timing{.every = 2, .repeat = 2, .bounce = true});
    form_->cmdTiming->click();
    GoToPage(2);
    WriteBmp24(folder_.path() / "strip.bmp", 8 * 32, 24, [](int x, int y) { return PatternPixel(x / 32, x, y); });
    form_->txtXCells->SetText("8");
    TakeUpStrip(folder_ / "strip.bmp");
    ClickNext();
    ASSERT_EQ(form_->CurrentPage(), 3);
    PreviewPanel& panel = form_->Preview();
    form_->tabSummary->setCurrentIndex(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !panel.Busy() && panel.EstimatedBytes() > 0; }, 60'000));
    form_->cmdCreate->click();
    ASSERT_EQ(Messages().back().text, "AVI created successfully.");
    const auto written = int64_t(std::filesystem::file_size(folder_ / "out.avi"));
    EXPECT_NEAR(double(panel.EstimatedBytes()) / double(written), 1.0, 0.02)
        << panel.EstimatedBytes() << " estimated, " << written << " written";
}

// Custom... asks for a size starting from the frames' present one and names
// it in the list; Cancel goes back to the size chosen before. The fit counts
// only for a size of the user's.
TEST_F(Framing, ACustomSizeIsAskedForAndCancelKeepsTheSizeBefore) {
    ScriptedFramingDialogs& dialogs = framingDialogs_.dialogs();
    GoToPage(2);
    UseDirectory(2, 64, 48);
    EXPECT_FALSE(form_->cboFit->isEnabled());
    EXPECT_TRUE(form_->Framing().Shape().Unchanged());

    dialogs.sizes.push_back(frames::Size{320, 240});
    form_->cboFrameSize->SetListIndex(FramingOptions::kCustom);
    ASSERT_EQ(dialogs.sizesShown.size(), 1u);
    EXPECT_EQ(dialogs.sizesShown[0], (frames::Size{64, 48}));
    EXPECT_EQ(form_->cboFrameSize->currentText().toStdString(), "Custom (320 x 240)...");
    EXPECT_TRUE(form_->cboFit->isEnabled());
    form_->cboFit->SetListIndex(FramingOptions::kFillAndCrop);
    const frames::FrameShape custom = form_->Framing().Shape();
    EXPECT_EQ(custom.size, (frames::SizeRequest{frames::SizeRequest::Kind::Exact, 320, 240}));
    EXPECT_EQ(custom.fit, frames::Fit::Cover);

    form_->cboFrameSize->SetListIndex(FramingOptions::k1920x1080);
    form_->cboFrameSize->SetListIndex(FramingOptions::kCustom);  // answered with Cancel
    EXPECT_EQ(dialogs.sizesShown.back(), (frames::Size{320, 240}));
    EXPECT_EQ(form_->cboFrameSize->ListIndex(), FramingOptions::k1920x1080);
    ClickNext();
    EXPECT_TRUE(Says("\r\nFrames: 2 of 1920 x 1080, 0.08 s; palette 16 Colour, dithering None"
                     "\r\nFrame size: 1920 x 1080 (Fill and crop)"))
        << Summary();

    ClickBack();
    form_->cboFrameSize->SetListIndex(FramingOptions::kFirstPicture);
    EXPECT_FALSE(form_->cboFit->isEnabled());
    EXPECT_TRUE(form_->Framing().Shape().Unchanged());
}

}  // namespace
}  // namespace sw::test
