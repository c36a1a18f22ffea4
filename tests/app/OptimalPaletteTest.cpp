/*
 * Runs whole creations through the real window and compares the decoded movie with colours
 * computed here. A test picks a palette and a dithering on page 1, gives the pictures on page 2
 * and presses Create on page 3; with the optimal palette the frames are first analysed and then
 * written. The writer's palette is read back afterwards, both to judge the pixels and to check how
 * page 1 shows, saves and reloads it. Hooks on the run loop act in the middle of a creation and
 * must be set before Create is clicked.
 */
#include <QCryptographicHash>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "WizardFixture.h"
#include "app/CreatePage.h"
#include "app/VideoOptionsPage.h"
#include "avi/cStillweave.h"
#include "palette/PaletteFile.h"
#include "palette/cPalette.h"
#include "platform/ui/Twips.h"
#include "run/CreationRun.h"
#include "stamp/Settings.h"

namespace sw::test {
namespace {

namespace fs = std::filesystem;

// Position in page 1's palette list: 0 to 2 are the standard palettes and 3 is the custom one that
// Load fills.
constexpr int kOptimal = 4;
constexpr int kWidth = 64, kHeight = 48;

// Binary mode keeps line endings and movie data untouched, so results can be compared byte for
// byte.
std::string BytesOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// The order of the entries is kept, so comparing two results also compares the palette indexes.
std::vector<Rgb> ColoursOf(const cPalette& palette) {
    std::vector<Rgb> colours;
    for (int i = 0; i < palette.Count(); ++i) {
        colours.push_back({palette.Red(i), palette.Green(i), palette.Blue(i)});
    }
    return colours;
}

// The palette colour nearest to a colour by brute force: least squared
// distance, the lower entry on a tie.
Rgb NearestEntry(const std::vector<Rgb>& palette, Rgb c) {
    // The largest possible distance is 3 x 255 x 255 = 195075, so the first entry always replaces
    // the starting value. The palette must not be empty, since entry 0 is read in any case.
    int best = 0, bestDistance = INT32_MAX;
    for (size_t i = 0; i < palette.size(); ++i) {
        const int dr = palette[i].r - c.r, dg = palette[i].g - c.g, db = palette[i].b - c.b;
        const int distance = dr * dr + dg * dg + db * db;
        // Strictly less: an equal distance further on does not displace the lower entry.
        if (distance < bestDistance) {
            best = int(i);
            bestDistance = distance;
        }
    }
    return palette[size_t(best)];
}

int SquaredError(Rgb a, Rgb b) {
    const int dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
    return dr * dr + dg * dg + db * db;
}

// Looks for leftovers whose names start with a dot, directly in the folder and not below it. The
// iterator itself skips "." and "..", so they are not counted.
int HiddenFiles(const fs::path& folder) {
    int count = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        count += entry.path().filename().string().front() == '.';
    }
    return count;
}

// The optimal palette and the dithering list through the real window: page 1
// chosen, Create pressed on page 3.
class OptimalPalette : public WizardTest {
protected:
    // Each case writes a movie of its own: the last case's is no earlier
    // movie to replace.
    void ChooseOnPageOne(int palette, int dithering) {
        // A missing file makes remove() return false and not fail, so the first case needs no
        // check of its own.
        fs::remove(folder_ / "out.avi");
        GoToPage(1);
        form_->cboPalette->SetListIndex(palette);
        form_->cboDithering->SetListIndex(dithering);
    }
    // Expects to start on page 1. The result can be checked as soon as this returns, because the
    // click runs the creation to its end. A failed ASSERT leaves only this helper, and the calling
    // test goes on.
    void CreateFrom(int frames) {
        ClickNext();
        UseDirectory(frames, kWidth, kHeight);
        ClickNext();
        ASSERT_EQ(form_->CurrentPage(), 3);
        form_->cmdCreate->click();
    }
};

TEST_F(OptimalPalette, EachDitheringMakesAnEightBitMovieInTheWorkedOutColours) {
    const struct {
        const char* name;
        int dithering;
    } cases[] = {{"None", 0}, {"Floyd-Steinberg", 1}, {"Ordered", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One test runs several cases, so the window and folder are rebuilt by hand to keep
        // settings of the last case out of the next.
        TearDown();
        SetUp();
        ChooseOnPageOne(kOptimal, c.dithering);
        // Nothing to show before Create works the palette out.
        EXPECT_EQ(form_->lblPaletteColours->Caption(), "Made from the images when you press Create");
        EXPECT_FALSE(form_->cmdSavePalette->isEnabled());
        // A pixel near the corner and the one at the centre have the same colour when no palette
        // cells are painted.
        const QImage& preview = form_->picPalette->Surface();
        EXPECT_EQ(preview.pixelColor(4, 4), preview.pixelColor(preview.width() / 2, preview.height() / 2));
        CreateFrom(4);
        ASSERT_EQ(Messages().back().text, "AVI created successfully.");

        const std::vector<Rgb> palette = ColoursOf(*form_->Writer().Palette());
        // More than 16 colours shows that the palette makes real use of eight bits; 256 is the
        // most that an eight-bit index can reach.
        ASSERT_GT(palette.size(), 16u);
        ASSERT_LE(palette.size(), 256u);
        const DecodedMovie movie = DecodeWithFfmpeg(folder_ / "out.avi");
        // Frames are flat arrays read at y * kWidth + x, so another width would make the loops
        // below compare the wrong pixels.
        ASSERT_EQ(movie.width, kWidth);
        ASSERT_EQ(movie.frames.size(), 4u);
        int64_t nearestError = 0, movieError = 0, differing = 0;
        for (int f = 0; f < 4; ++f) {
            for (int y = 0; y < kHeight; ++y) {
                for (int x = 0; x < kWidth; ++x) {
                    // The source pixel is computed again from the pattern, and its nearest entry
                    // is what a movie without dithering must hold at that place.
                    const Rgb source = PatternPixel(f, x, y), nearest = NearestEntry(palette, source);
                    const Rgb written = movie.frames[size_t(f)][size_t(y * kWidth + x)];
                    // A colour in the palette is its own nearest entry at distance 0, so any
                    // difference means that the pixel is not in the palette.
                    ASSERT_EQ(NearestEntry(palette, written), written) << "not a palette colour";
                    nearestError += SquaredError(source, nearest);
                    movieError += SquaredError(source, written);
                    differing += !(written == nearest);
                }
            }
        }
        if (c.dithering == 0) {
            EXPECT_EQ(differing, 0);  // each pixel's nearest colour, exactly
        } else {
            EXPECT_GT(differing, 0);
            // Dithering spreads the error; the picture stays where it was.
            EXPECT_LT(movieError, 4 * nearestError + int64_t(movie.frames.size()) * kWidth * kHeight);
        }
    }
}

// The movies the three standard palettes make without dithering, by their
// SHA-256 (stored, so that a change to any byte shows, not only one to the
// sampled pixels): dithering and the worked-out palette leave them alone.
const char* const kMoviesBefore[] = {
    "69086087b9eb505ec803342c64acf2dc4cb63058b03fd34dfcd6bf9229d636bc",
    "a51264ab38ad9b05d4141acfcc4e8a49966675a17d7f92ef592bfadf4bbe669a",
    "a3ef253134afeaeec007974d3fbf7d5ad2ce292b24814a696f6f71b875d7b4a5",
};

TEST_F(OptimalPalette, NoneWithAStandardPaletteWritesTheSameBytesAsBefore) {
    // The palette index also picks the stored hash, so the two lists must keep the same order.
    for (int palette : {0, 1, 2}) {
        SCOPED_TRACE(palette);
        TearDown();
        SetUp();
        ChooseOnPageOne(palette, 0);
        CreateFrom(3);
        ASSERT_EQ(Messages().back().text, "AVI created successfully.");
        const std::string plain = BytesOf(folder_ / "out.avi");
        EXPECT_EQ(QCryptographicHash::hash(QByteArray::fromStdString(plain), QCryptographicHash::Sha256)
                      .toHex()
                      .toStdString(),
                  kMoviesBefore[palette]);
        // The hash only says that something changed; decoding the last frame and sampling every
        // third column of every fifth row also checks that the colours are right.
        const DecodedMovie movie = DecodeWithFfmpeg(folder_ / "out.avi");
        ASSERT_EQ(movie.frames.size(), 3u);
        const std::vector<Rgb> colours = ColoursOf(*form_->Writer().Palette());
        for (int y = 0; y < kHeight; y += 5) {
            for (int x = 0; x < kWidth; x += 3) {
                ASSERT_EQ(movie.frames[2][size_t(y * kWidth + x)],
                          NearestEntry(colours, PatternPixel(2, x, y)));
            }
        }

        // Floyd-Steinberg changes the frames; None again gives the same bytes.
        for (int dithering : {1, 0}) {
            ClickBack();
            ClickBack();
            form_->cboDithering->SetListIndex(dithering);
            ClickNext();
            ClickNext();
            // The movie now exists, so Create asks before replacing it. The answer is set anew for
            // each run. The first run needed none because ChooseOnPageOne had removed the file.
            boxes_.boxes().answers = {true};  // replace the movie before
            form_->cmdCreate->click();
            ASSERT_EQ(Messages().back().text, "AVI created successfully.");
            EXPECT_EQ(BytesOf(folder_ / "out.avi") == plain, dithering == 0) << dithering;
        }
    }
}

TEST_F(OptimalPalette, TheWorkedOutPaletteIsShownSavedAndLoadsBack) {
    ChooseOnPageOne(kOptimal, 0);
    CreateFrom(3);
    ASSERT_EQ(Messages().back().text, "AVI created successfully.");
    const std::vector<Rgb> optimal = ColoursOf(*form_->Writer().Palette());
    ClickBack();
    ClickBack();
    ASSERT_EQ(form_->CurrentPage(), 1);
    EXPECT_EQ(form_->lblPaletteColours->Caption(),
              std::to_string(optimal.size()) + " colours, made from the images at the last Create");
    // The point (2, 2) lies inside the first cell, so it shows entry 0.
    EXPECT_EQ(form_->picPalette->Surface().pixelColor(2, 2),
              QColor(optimal[0].r, optimal[0].g, optimal[0].b));
    ASSERT_TRUE(form_->cmdSavePalette->isEnabled());

    const std::string saved = folder_ / "optimal.pal";
    dialogs_.files->Push(ui::FileDialogAnswer::Choose(saved));
    QTest::mouseClick(form_->cmdSavePalette, Qt::LeftButton);
    const ui::FileDialogRequest& request = dialogs_.files->Requests().back();
    EXPECT_EQ(request.kind, ui::FileDialogKind::Save);
    EXPECT_TRUE(request.overwritePrompt);
    EXPECT_EQ(request.filters[0].description, "Palette Files (*.PAL)");
    // The file has a signature, a version line, the number of colours and then one line per
    // colour. Each line break is written before its line, so the file ends without one.
    std::string expected = "JASC-PAL\r\n0100\r\n" + std::to_string(optimal.size());  // as other editors read it
    for (const Rgb& c : optimal) {
        expected += "\r\n" + std::to_string(c.r) + " " + std::to_string(c.g) + " " + std::to_string(c.b);
    }
    EXPECT_EQ(BytesOf(saved), expected);

    // Loading into a fresh palette checks the file by itself, without the window's state.
    cPalette reloaded;
    palettefile::Load(reloaded, saved);
    EXPECT_EQ(ColoursOf(reloaded), optimal);

    // Through Load...: the custom palette is the saved one.
    form_->cboPalette->SetListIndex(1);
    // Going through entry 1 first puts a standard palette in the writer, so the optimal colours
    // found after the load have come from the file.
    form_->cboPalette->SetListIndex(3);
    dialogs_.files->Push(ui::FileDialogAnswer::Choose(saved));
    form_->cmdLoadPalette->click();
    EXPECT_EQ(ColoursOf(*form_->Writer().Palette()), optimal);
    EXPECT_EQ(form_->lblPaletteColours->Caption(), std::to_string(optimal.size()) + " colours");

    // Choosing the optimal palette again shows the worked-out one, which the
    // custom load did not refill.
    form_->cboPalette->SetListIndex(kOptimal);
    EXPECT_EQ(ColoursOf(*form_->Writer().Palette()), optimal);
    // The file name belongs to the custom palette and must not stay behind when the optimal one is
    // chosen.
    EXPECT_EQ(form_->Page1().PaletteFile(), "");
}

TEST_F(OptimalPalette, EveryColourOfAWorkedOutPaletteShowsInThePreview) {
    // 20 colours: a full row and a short one, both inside the box.
    ChooseOnPageOne(kOptimal, 0);
    ClickNext();
    fs::create_directories(folder_.path() / "stripes");
    // x / 2 runs from 0 to 19, giving 20 stripes two pixels wide. Stripe 1 is (12, 238, 200) and
    // stripe 19 is (228, 22, 200). Red grows by 12 each time, so no two stripes are equal and no
    // value passes 255.
    WriteBmp24(folder_.path() / "stripes/one.bmp", 40, 8, [](int x, int) {
        return Rgb{uint8_t(x / 2 * 12), uint8_t(250 - x / 2 * 12), uint8_t(x / 2 % 2 * 200)};
    });
    form_->txtDirectory->SetText(folder_ / "stripes");
    int enter = 13;
    form_->txtDirectory->KeyPress(enter);
    ClickNext();
    form_->cmdCreate->click();
    ASSERT_EQ(Messages().back().text, "AVI created successfully.");
    ClickBack();
    ClickBack();
    const std::vector<Rgb> colours = ColoursOf(*form_->Writer().Palette());
    // Twenty colours fit well within 256 entries, so none may be merged or lost.
    ASSERT_EQ(colours.size(), 20u);
    ui::PictureBox& box = *form_->picPalette;
    for (int i = 0; i < 20; ++i) {
        const QPoint centre = PaletteCellCentre(*form_, i, 20);
        EXPECT_EQ(box.Surface().pixelColor(centre), QColor(colours[i].r, colours[i].g, colours[i].b))
            << i;
    }
}

TEST_F(OptimalPalette, SavingNamesWhatWentWrongAndNeverOverwritesTheMovieFiles) {
    ChooseOnPageOne(0, 0);
    ClickNext();
    // This makes images/frame1.bmp one of the movie's sources, which the second case then tries to
    // overwrite. Saving is done from page 1, hence the step back.
    UseDirectory(2, 8, 6);
    ClickBack();
    const std::string picture = folder_ / "images/frame1.bmp";
    std::ofstream(folder_ / "out.avi") << "an earlier movie";
    // keeps names the file whose bytes must survive the attempt. It is empty for the missing
    // folder, where there is no file to compare.
    const struct {
        std::string path, message, keeps;
    } cases[] = {
        {folder_ / "missing/p.pal",
         "The palette was not saved: Path not found\n" + (folder_ / "missing/p.pal") +
             ": No such file or directory",
         ""},
        {picture,
         "The palette would overwrite one of the movie's own files: " + picture +
             ". Choose another file name.",
         picture},
        {folder_ / "out.avi",
         "The palette would overwrite one of the movie's own files: " + (folder_ / "out.avi") +
             ". Choose another file name.",
         folder_ / "out.avi"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // The contents are taken before the click, because afterwards there would be nothing left
        // to compare with.
        const std::string before = c.keeps.empty() ? "" : BytesOf(c.keeps);
        dialogs_.files->Push(ui::FileDialogAnswer::Choose(c.path));
        form_->cmdSavePalette->click();
        ASSERT_FALSE(Messages().empty());
        EXPECT_EQ(Messages().back().text, c.message);
        EXPECT_EQ(Messages().back().icon, ui::MessageIcon::Exclamation);
        if (!c.keeps.empty()) {
            EXPECT_EQ(BytesOf(c.keeps), before);
        }
    }
}

TEST_F(OptimalPalette, AnalysingColoursShowsAndCancelWritesNothing) {
    ChooseOnPageOne(kOptimal, 1);
    // Values are copied at each step, since the controls have changed again by the time the run is
    // over.
    struct Seen {
        std::string caption;
        int done, total;
        bool shown, createEnabled, backEnabled;
    };
    std::vector<Seen> seen;
    int framesWritten = 0;
    int cancelAt = 2;
    // The hook is called with done = 0 before the first frame and once more after each one.
    // Stopping at 2 therefore records 0, 1 and 2. It captures local variables by reference, so
    // they must outlive the run.
    form_->Page3().RunLoop().AfterAnalysisStep = [&](int32_t done, int32_t total) {
        seen.push_back({form_->lblProgress->Caption(), done, total,
                        form_->prgCreate->isVisible() && form_->cmdStopCreate->isVisible(),
                        form_->cmdCreate->isEnabled(), form_->cmdBack->isEnabled()});
        // Calling the handler directly gets past the disabled button and tests the handler's own
        // guard against starting twice.
        form_->Page3().cmdCreate_Click();  // a second Create does nothing meanwhile
        // The click happens inside the run, and no further step may follow it; that is why exactly
        // three records are expected.
        if (done == cancelAt) QTest::mouseClick(form_->cmdStopCreate, Qt::LeftButton);
    };
    form_->Page3().RunLoop().AfterFrame = [&](const CreationRun&) { ++framesWritten; };
    CreateFrom(6);
    ASSERT_EQ(Messages().back().text, "No AVI was written.");
    EXPECT_EQ(Messages().back().icon, ui::MessageIcon::Information);
    ASSERT_EQ(seen.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(seen[size_t(i)].caption, "Analysing colours");
        EXPECT_EQ(seen[size_t(i)].done, i);
        EXPECT_EQ(seen[size_t(i)].total, 6);
        EXPECT_TRUE(seen[size_t(i)].shown);
        EXPECT_FALSE(seen[size_t(i)].createEnabled || seen[size_t(i)].backEnabled);
    }
    EXPECT_EQ(framesWritten, 0);
    EXPECT_FALSE(fs::exists(folder_ / "out.avi"));
    // A cancelled run must not leave a hidden working file beside the output either.
    EXPECT_EQ(HiddenFiles(folder_.path()), 0);
    EXPECT_FALSE(form_->prgCreate->isVisible());
    EXPECT_TRUE(form_->cmdCreate->isEnabled() && form_->cmdBack->isEnabled());
    EXPECT_EQ(form_->lblPaletteColours->Caption(), "Made from the images when you press Create");

    // Without a cancel, all six frames are analysed and then written.
    seen.clear();
    // done is never negative, so the stop is not clicked again.
    cancelAt = -1;
    form_->cmdCreate->click();
    EXPECT_EQ(Messages().back().text, "AVI created successfully.");
    // Six frames give seven calls, for done = 0 to 6.
    EXPECT_EQ(seen.size(), 7u);
    EXPECT_EQ(framesWritten, 6);
    EXPECT_EQ(DecodeWithFfmpeg(folder_ / "out.avi").frames.size(), 6u);
}

TEST_F(OptimalPalette, ClosingTheWindowWhileAnalysingAsksAndWritesNothing) {
    ChooseOnPageOne(kOptimal, 0);
    auto& boxes = boxes_.boxes();
    // Answers are used in order: the click at step 1 gets No and the click at step 3 gets Yes.
    // Both come before the fifth and last frame, so the analysis is still running each time.
    boxes.answers = {false, true};  // No: the analysis goes on; then Yes
    int framesWritten = 0;
    form_->Page3().RunLoop().AfterAnalysisStep = [&](int32_t done, int32_t) {
        if (done == 1 || done == 3) QTest::mouseClick(form_->cmdCancel, Qt::LeftButton);
    };
    form_->Page3().RunLoop().AfterFrame = [&](const CreationRun&) { ++framesWritten; };
    CreateFrom(5);
    ASSERT_EQ(boxes.questions.size(), 2u);
    EXPECT_EQ(boxes.questions[1],
              "An AVI is being created. Stop it and close Stillweave? No AVI will be written.");
    // The Yes has to close the window as well as stop the run.
    EXPECT_FALSE(form_->isVisible());
    EXPECT_EQ(framesWritten, 0);
    EXPECT_FALSE(fs::exists(folder_ / "out.avi"));
    EXPECT_EQ(HiddenFiles(folder_.path()), 0);
}

TEST_F(OptimalPalette, AnUnreadableFrameStopsTheAnalysisByName) {
    ChooseOnPageOne(kOptimal, 0);
    ClickNext();
    UseDirectory(3, kWidth, kHeight);
    ClickNext();
    ASSERT_EQ(form_->CurrentPage(), 3);
    const std::string broken = folder_ / "images/frame2.bmp";
    // Eighty bytes keep the usual 54 bytes of bitmap headers but cut into the pixels, so the size
    // can still be read and the failure comes with the pixel data. It has to happen after page 3
    // is reached, or the page 2 scan would already have met the damaged file.
    fs::resize_file(broken, 80);  // cut short after the scan
    int framesWritten = 0;
    form_->Page3().RunLoop().AfterFrame = [&](const CreationRun&) { ++framesWritten; };
    form_->cmdCreate->click();
    EXPECT_EQ(Messages().back().text, "An error occurred whilst creating the AVI: " + broken +
                                          " cannot be read as a bitmap: the file is cut short");
    EXPECT_EQ(Messages().back().icon, ui::MessageIcon::Exclamation);
    EXPECT_EQ(framesWritten, 0);
    EXPECT_FALSE(fs::exists(folder_ / "out.avi"));
    EXPECT_TRUE(form_->cmdCreate->isEnabled());
}

// The worked-out palette comes from the frames as they are written: a
// watermark whose colour no picture has keeps it in the movie.
TEST_F(OptimalPalette, AWatermarksColourIsInTheWorkedOutPalette) {
    // Must stay alive until the Stamp button is clicked, because the click takes its answer from
    // here.
    StampDialogScope stampDialogs;
    const std::string mark = folder_ / "mark.png";
    QImage cyan(24, 16, QImage::Format_RGB32);
    cyan.fill(QColor(0, 255, 255));
    ASSERT_TRUE(cyan.save(QString::fromStdString(mark)));
    ChooseOnPageOne(kOptimal, 0);
    ClickNext();
    fs::create_directories(folder_.path() / "images");
    for (int i = 0; i < 3; ++i) {
        // The frames use red 10, 15 or 20, green 20 or 40 and blue 30: six dark colours, all far
        // from cyan. Cyan can therefore reach the palette only through the watermark.
        WriteBmp24(folder_.path() / "images" / ("dark" + std::to_string(i) + ".bmp"), kWidth, kHeight,
                   [i](int x, int) { return Rgb{uint8_t(10 + 5 * i), uint8_t(x < kWidth / 2 ? 20 : 40), 30}; });
    }
    form_->txtDirectory->SetText(folder_ / "images");
    int enter = 13;
    form_->txtDirectory->KeyPress(enter);
    stamp::Settings stamps;
    stamps.watermark = stamp::Watermark{mark, 1.0, stamp::Corner::TopRight};
    // Queued before the click, as with the file dialogs.
    stampDialogs.dialogs().answers.push_back(stamps);
    form_->cmdStamp->click();
    ClickNext();
    ASSERT_EQ(form_->CurrentPage(), 3);
    form_->cmdCreate->click();
    ASSERT_EQ(Messages().back().text, "AVI created successfully.");
    const DecodedMovie movie = DecodeWithFfmpeg(folder_ / "out.avi");
    ASSERT_EQ(movie.frames.size(), 3u);
    for (const std::vector<Rgb>& frame : movie.frames) {
        // Each channel may be off by 12 levels from pure cyan (0, 255, 255), which allows for
        // small rounding without accepting any of the dark colours.
        const auto cyanish = std::count_if(frame.begin(), frame.end(), [](Rgb p) {
            return p.r <= 12 && p.g >= 243 && p.b >= 243;
        });
        // The mark has 24 x 16 = 384 pixels. An exact count in each frame shows that it is drawn
        // whole and unscaled, and that no other pixel took its colour.
        EXPECT_EQ(cyanish, 24 * 16);
    }
}

}  // namespace
}  // namespace sw::test
