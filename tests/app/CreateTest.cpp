/*
 * Takes the wizard from a chosen source to a finished movie and checks the result from outside, by
 * decoding the file with ffmpeg and comparing pixels with the pattern that was drawn. Settings go
 * into the controls page by page, page 3 shows them as a summary, and Create writes the file.
 * Other tests make a step fail, either at a page's check or during creation, and look at the
 * message, the focus and what is left on disk.
 */
#include <QFontMetrics>
#include <QLabel>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "WizardFixture.h"
#include "app/CreatePage.h"
#include "app/ImageSourcePage.h"
#include "avi/cStillweave.h"
#include "gdi/cBmp.h"
#include "palette/cPalette.h"

namespace sw::test {
namespace {

using Create = WizardTest;

std::string Summary(frmStillweave& form) { return form.lblSummary->Caption(); }

// The palette colour nearest to a source pixel by brute force: least squared
// distance, the lower entry on a tie.
Rgb Nearest(const cPalette& palette, Rgb c) {
    // The largest possible distance is 3 * 255 * 255 = 195075, far below the start value, so entry
    // 0 is taken first. The palette needs at least one entry, because one is read back at the end
    // in any case.
    int best = 0, bestDistance = INT32_MAX;
    for (int i = 0; i < palette.Count(); ++i) {
        const int dr = palette.Red(i) - c.r, dg = palette.Green(i) - c.g, db = palette.Blue(i) - c.b;
        const int distance = dr * dr + dg * dg + db * db;
        // The strict comparison keeps the earlier entry when two are equally far away.
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return {palette.Red(best), palette.Green(best), palette.Blue(best)};
}

TEST_F(Create, ADirectoryBecomesAnUncompressed24BitMovie) {
    // Entry 1 is 24 bits per pixel. It is chosen before the handler, whose place is then worked
    // out from the length of the list.
    form_->cboBitsPerPixel->SetListIndex(1);
    form_->cboHandler->SetListIndex(form_->cboHandler->ListCount() - 1);  // "DIB " is last
    GoToPage(2);
    UseDirectory(3, 320, 240);
    ClickNext();
    ASSERT_EQ(form_->CurrentPage(), 3);
    // The length in the last line follows from the frame length: 3 frames of 40 ms are 120 ms,
    // shown as 0.12 s.
    EXPECT_EQ(Summary(*form_), "Filename: " + (folder_ / "out.avi") +
                                   "\r\nName: Orvalis\r\nFrame Length: 40\r\nBits/pixel: 24\r\n"
                                   "Handler: DIB \r\n\r\nImage source: Directory \r\n\t" +
                                   (folder_ / "images") + "\r\nFrames: 3 of 320 x 240, 0.12 s");
    form_->cmdCreate->click();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].text, "AVI created successfully.");

    const DecodedMovie movie = DecodeWithFfmpeg(folder_ / "out.avi");
    ASSERT_EQ(movie.width, 320);
    ASSERT_EQ(movie.frames.size(), 3u);
    for (int f = 0; f < 3; ++f) {
        // Steps of 17 and 13 sample 15 rows and 25 columns, 375 pixels a frame, spread over the
        // picture without testing all 76800.
        for (int y = 0; y < 240; y += 17) {
            for (int x = 0; x < 320; x += 13) {
                // Uncompressed 24 bit frames lose nothing, so the colours must match exactly.
                // Pixels are stored row by row, hence y * 320 + x.
                ASSERT_EQ(movie.frames[f][y * 320 + x], PatternPixel(f, x, y)) << f << " " << x << "," << y;
            }
        }
    }
}

TEST_F(Create, ADirectoryBecomesAnRle8WebsafeMovie) {
    // Entry 2 is the Websafe palette. The bits per pixel stay at their default, and the summary
    // below confirms the MRLE handler.
    form_->cboPalette->SetListIndex(2);
    GoToPage(2);
    UseDirectory(3, 320, 240);
    ClickNext();
    ASSERT_NE(Summary(*form_).find("Handler: MRLE"), std::string::npos);
    EXPECT_NE(Summary(*form_).find("\r\nFrames: 3 of 320 x 240, 0.12 s; palette Websafe, dithering None"),
              std::string::npos) << Summary(*form_);
    form_->cmdCreate->click();
    ASSERT_EQ(Messages().back().text, "AVI created successfully.");
    const DecodedMovie movie = DecodeWithFfmpeg(folder_ / "out.avi");
    ASSERT_EQ(movie.frames.size(), 3u);
    for (int f = 0; f < 3; ++f) {
        for (int y = 0; y < 240; y += 11) {
            for (int x = 0; x < 320; x += 7) {
                // Run-length coding keeps each palette index, so the only change is the step to
                // the nearest palette colour. With dithering off a pixel does not depend on its
                // neighbours, which lets Nearest predict it alone.
                ASSERT_EQ(movie.frames[f][y * 320 + x], Nearest(*form_->Writer().Palette(), PatternPixel(f, x, y)))
                    << f << " " << x << "," << y;
            }
        }
    }
}

TEST_F(Create, AStripGivesItsCellsRowByRowFromTheTopLeft) {
    form_->cboBitsPerPixel->SetListIndex(1);
    form_->cboHandler->SetListIndex(form_->cboHandler->ListCount() - 1);
    GoToPage(2);
    const std::string file = folder_ / "strip.bmp";
    // In the order in which the cells should become frames: top left, top right, bottom left,
    // bottom right.
    const Rgb colours[] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0}};
    // Cells are 20 wide and 10 high. The pixel at 25, 12 gives 1 * 2 + 1 = 3, the last colour, in
    // the bottom right cell.
    WriteBmp24(file, 40, 20, [&](int x, int y) { return colours[(y / 10) * 2 + x / 20]; });
    form_->cboImageSource->SetListIndex(1);
    form_->txtXCells->SetText("2");
    form_->txtYCells->SetText("2");
    form_->txtBitmapStrip->setFocus();
    form_->txtBitmapStrip->SetText(file);
    ClickNext();  // leaving the box loads the strip first
    ASSERT_EQ(form_->CurrentPage(), 3);
    // Compares only from the image source on, since the lines before it do not depend on the
    // strip.
    EXPECT_EQ(Summary(*form_).substr(Summary(*form_).find("Image source")),
              "Image source: Bitmap Strip\r\n\t" + file +
                  "\r\nFrames: 4 (2 x 2 cells) of 20 x 10, 0.16 s");
    form_->cmdCreate->click();
    ASSERT_EQ(Messages().back().text, "AVI created successfully.");
    const DecodedMovie movie = DecodeWithFfmpeg(folder_ / "out.avi");
    ASSERT_EQ(movie.width, 20);
    ASSERT_EQ(movie.height, 10);
    ASSERT_EQ(movie.frames.size(), 4u);
    // Index 5 * 20 + 7 is the pixel at x 7, y 5, well inside the cell, so a cut that was wrong by
    // a whole cell would show another colour.
    for (int f = 0; f < 4; ++f) EXPECT_EQ(movie.frames[f][5 * 20 + 7], colours[f]) << f;

    std::filesystem::remove(folder_ / "out.avi");
    form_->cmdCreate->click();  // pressed again: written again from frame 1
    EXPECT_EQ(DecodeWithFfmpeg(folder_ / "out.avi").frames.size(), 4u);
}

// However long the paths, every line of the summary stays in the label: a
// path too wide is shortened in its middle, and the full text is the label's
// accessible description.
TEST_F(Create, LongPathsNeverPushASectionOutOfTheSummary) {
    // Two folder names of 120 characters make a path far wider than the label, while each name
    // stays within the 255 bytes that common Linux file systems allow.
    const std::string deep = folder_ / (std::string(120, 'd') + "/" + std::string(120, 'e'));
    std::filesystem::create_directories(deep);
    form_->txtAVIFile->SetText(deep + "/movie.avi");
    ClickNext();
    ClickNext();
    std::filesystem::create_directories(deep + "/images");
    WriteBmp24(deep + "/images/a.bmp", 16, 8, [](int, int) { return Rgb{9, 9, 9}; });
    form_->txtDirectory->SetText(deep + "/images");
    // 13 is the code of the Enter key.
    int enter = 13;
    form_->txtDirectory->KeyPress(enter);
    ClickNext();
    ASSERT_EQ(form_->CurrentPage(), 3);
    const QLabel& label = *form_->lblSummary;
    const QString shown = label.text();
    const QStringList lines = shown.split("\r\n");
    // Five lines for the movie, an empty one, then the source, its path and the frames. This makes
    // the source line entry 6 and the frames line entry 8.
    ASSERT_EQ(lines.size(), 9) << shown.toStdString();
    EXPECT_TRUE(lines[6].startsWith("Image source: Directory"));
    EXPECT_TRUE(lines[8].startsWith("Frames: 1 of 16 x 8, 0.04 s; palette 16 Colour")) << lines[8].toStdString();
    const QFontMetrics metrics(label.font());
    for (const QString& line : lines) {
        EXPECT_LE(metrics.horizontalAdvance(line), label.width()) << line.toStdString();
    }
    // The loop above showed that no line is wider than the label, so the text is as high as the
    // number of lines times their spacing.
    EXPECT_LE(lines.size() * metrics.lineSpacing(), label.height());
    EXPECT_NE(label.accessibleDescription().toStdString().find(deep + "/movie.avi"), std::string::npos);
    EXPECT_NE(lines[0].toStdString().find("movie.avi"), std::string::npos);  // the end stays
}

// Each row of the table breaks a single rule and keeps the others, so the message and the control
// to be focused can come only from that rule. The strip is 3 x 2 pixels, which makes 4 cells
// across and 3 cells down just too many.
TEST_F(Create, StripChecksComeInOrder) {
    GoToPage(2);
    form_->cboImageSource->SetListIndex(1);
    const std::string file = folder_ / "small.bmp";
    WriteBmp24(file, 3, 2, [](int, int) { return Rgb{}; });
    struct Case {
        std::string strip, x, y, message;
        QWidget* focus;
    } cases[] = {
        {folder_ / "none.bmp", "1", "1", "Choose a bitmap strip file.", form_->txtBitmapStrip},
        {file, "0", "1", "Set the number of cells in the X direction to a positive integer.",
         form_->txtXCells},
        {file, "2", "-1", "Set the number of cells in the Y direction to a positive integer.",
         form_->txtYCells},
        {file, "4", "1", "The bitmap strip is 3 pixels wide: too narrow for 4 cells in the X direction.",
         form_->txtXCells},
        {file, "1", "3", "The bitmap strip is 2 pixels high: too low for 3 cells in the Y direction.",
         form_->txtYCells},
    };
    for (const Case& c : cases) {
        form_->txtBitmapStrip->SetText(c.strip);
        // Loads the strip at once, without the focus having to leave the box.
        form_->Page2().CommitBitmapStrip();
        form_->txtXCells->SetText(c.x);
        form_->txtYCells->SetText(c.y);
        std::string message;
        QWidget* focus = nullptr;
        // Called directly instead of through Next, so the message and the control come back in the
        // two variables and no box is shown.
        EXPECT_FALSE(form_->ValidatePage(2, message, focus));
        EXPECT_EQ(message, c.message);
        EXPECT_EQ(focus, c.focus);
    }
}

TEST_F(Create, ADirectoryWithoutImagesFailsTheCheck) {
    GoToPage(2);
    // A count of 0 gives a folder without pictures; the size does not matter then.
    UseDirectory(0, 1, 1);
    ClickNext();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].text, "Choose a valid directory containing images.");
    // The focus is noted at the moment the box appears, so it must have moved to the faulty input
    // before that.
    EXPECT_EQ(Messages()[0].focusAtShow, form_->txtDirectory);
    EXPECT_EQ(form_->CurrentPage(), 2);
}

TEST_F(Create, AStripThatIsNoBitmapWritesNothingAndSaysSo) {
    GoToPage(2);
    const std::string file = folder_ / "fake.bmp";
    // The file exists, which is enough for page 2 to let it pass. Its content is found wrong only
    // when Create needs the picture.
    std::ofstream(file) << "not a bitmap";
    form_->cboImageSource->SetListIndex(1);
    form_->txtBitmapStrip->SetText(file);
    ClickNext();
    ASSERT_EQ(form_->CurrentPage(), 3);
    form_->cmdCreate->click();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].text, "An error occurred whilst creating the AVI: " + file +
                                      " cannot be read as a bitmap: the file is not a bitmap");
    EXPECT_EQ(Messages()[0].icon, ui::MessageIcon::Exclamation);
    EXPECT_FALSE(std::filesystem::exists(folder_ / "out.avi"));
}

TEST_F(Create, AWriterErrorIsShownAfterTheFixedText) {
    GoToPage(2);
    UseDirectory(2, 8, 6);
    ClickNext();
    // Set after the pages have made their checks, so the missing folder is first noticed when the
    // writer opens the file.
    form_->Writer().SetFilename(folder_ / "missing/folder/out.avi");
    form_->cmdCreate->click();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].icon, ui::MessageIcon::Exclamation);
    // The writer's own description after the fixed text, then the file and
    // the system's reason: what failed and where.
    EXPECT_EQ(Messages()[0].text, "An error occurred whilst creating the AVI: Failed to open AVI file\n" +
                                      (folder_ / "missing/folder/out.avi") + ": " + std::strerror(ENOENT));
    // A failed open must not leave the writer in its open state.
    EXPECT_FALSE(form_->Writer().IsOpen());
}

}  // namespace
}  // namespace sw::test
