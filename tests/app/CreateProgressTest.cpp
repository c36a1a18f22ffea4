/*
 * Runs Create in the real wizard window and checks what it shows after each frame, and that files
 * already on disk survive a cancel, a close or a refusal. WatchFrames puts a hook into page 3's
 * run loop; the hook notes the state of the controls in seen_ and can press the stop button
 * itself. After the click on Create returns, the tests compare seen_, the message boxes and the
 * bytes of the files. A hook stays in place until another replaces it, so a run that needs a fresh
 * record calls WatchFrames first.
 */
#include <QApplication>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "WizardFixture.h"
#include "app/CreatePage.h"
#include "app/VideoOptionsPage.h"
#include "avi/cStillweave.h"
#include "run/CreationRun.h"

namespace sw::test {
namespace {

namespace fs = std::filesystem;

// Reads in binary mode, so that a comparison of two results is exact to the byte. A file that
// cannot be opened gives an empty string.
std::string BytesOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// Counts the entries directly in the folder whose name begins with a dot, adding each comparison
// as 0 or 1. A work file left under a hidden name after a stopped run would raise the count.
int HiddenFiles(const fs::path& folder) {
    int count = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        count += entry.path().filename().string().front() == '.';
    }
    return count;
}

// What the window showed after one frame of a run.
struct Seen {
    std::string frame;
    // The bar's raw value, which the tests expect to equal the number of frames done.
    int bar;
    // panelShown holds only when the bar and the stop button are both visible.
    bool panelShown, backEnabled, nextEnabled, createEnabled, busyCursor;
};

// The run as a person sees it: the real window on the offscreen screen, its
// buttons pressed with the mouse between two frames.
class CreateProgress : public WizardTest {
protected:
    // The base class goes first because the steps after it already use form_. Each test then
    // begins on page 3 with a source of eight pictures.
    void SetUp() override {
        WizardTest::SetUp();
        GoToPage(2);
        UseDirectory(8, 64, 48);
        ClickNext();
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so no test works
        // on the wrong page.
        ASSERT_EQ(form_->CurrentPage(), 3);
    }

    // With cancelAt at 0 the run is never stopped, since at least one frame is done whenever the
    // hook runs. The value is captured by copy because the hook outlives this call.
    void WatchFrames(int cancelAt = 0) {
        seen_.clear();
        form_->Page3().RunLoop().AfterFrame = [this, cancelAt](const CreationRun& run) {
            // Qt returns null when no override cursor is set, hence the pointer test before the
            // shape is read.
            const QCursor* cursor = QApplication::overrideCursor();
            seen_.push_back({form_->lblProgress->Caption(), form_->prgCreate->value(),
                             form_->prgCreate->isVisible() && form_->cmdStopCreate->isVisible(),
                             form_->cmdBack->isEnabled(), form_->cmdNext->isEnabled(),
                             form_->cmdCreate->isEnabled(),
                             cursor && cursor->shape() == Qt::BusyCursor});
            form_->Page3().cmdCreate_Click();  // a second Create does nothing meanwhile
            // The state is recorded before the stop button is pressed, so the frame that cancels
            // is counted too: cancelAt 4 leaves four entries in seen_.
            if (run.FramesDone() == cancelAt) {
                QTest::mouseClick(form_->cmdStopCreate, Qt::LeftButton);
            }
        };
    }

    std::vector<Seen> seen_;
};

TEST_F(CreateProgress, TheDisplayCountsUpAndCancelKeepsTheEarlierMovie) {
    WatchFrames();
    form_->cmdCreate->click();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].text, "AVI created successfully.");
    ASSERT_EQ(seen_.size(), 8u);
    for (int n = 1; n <= 8; ++n) {
        // Frame numbers start at 1 and the vector at 0, so frame 8 is entry 7.
        const Seen& s = seen_[size_t(n - 1)];
        EXPECT_EQ(s.frame, "Frame " + std::to_string(n) + " of 8");
        EXPECT_EQ(s.bar, n);
        EXPECT_TRUE(s.panelShown && s.busyCursor);
        // One false result for the joined condition means that all three buttons are disabled.
        EXPECT_FALSE(s.backEnabled || s.nextEnabled || s.createEnabled);
    }
    // Kept to show later that the cancelled run did not touch the finished movie.
    const std::string earlier = BytesOf(folder_ / "out.avi");

    WatchFrames(4);
    boxes_.boxes().answers = {true};  // replace the movie just written
    form_->cmdCreate->click();
    EXPECT_EQ(boxes_.boxes().questions.size(), 1u);
    // Messages add up over the runs of a test, so the second run's box is entry 1.
    ASSERT_EQ(Messages().size(), 2u);
    EXPECT_EQ(Messages()[1].text, "No AVI was written.");
    EXPECT_EQ(Messages()[1].icon, ui::MessageIcon::Information);
    EXPECT_EQ(seen_.size(), 4u);
    EXPECT_EQ(BytesOf(folder_ / "out.avi"), earlier);
    EXPECT_EQ(HiddenFiles(folder_.path()), 0);
    // Afterwards the page is as it was.
    EXPECT_FALSE(form_->prgCreate->isVisible() || form_->cmdStopCreate->isVisible());
    EXPECT_TRUE(form_->cmdBack->isEnabled() && form_->cmdCreate->isEnabled());
    EXPECT_FALSE(form_->cmdNext->isEnabled());
    // Override cursors form a stack in Qt; null here means that the run took back each one it had
    // set.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // Create again after a cancel writes a good movie.
    fs::remove(folder_ / "out.avi");
    // Replaces the hook that cancels at frame 4, which would otherwise stop this run as well.
    WatchFrames();
    form_->cmdCreate->click();
    EXPECT_EQ(Messages().back().text, "AVI created successfully.");
    EXPECT_EQ(DecodeWithFfmpeg(folder_ / "out.avi").frames.size(), 8u);
}

// One hook serves both runs and presses the window's Cancel button after frame 2. The scripted
// answers decide how each run goes on, and the questions add up: one in the first run, two more in
// the second.
TEST_F(CreateProgress, ClosingTheWindowMidRunAsksFirst) {
    auto& boxes = boxes_.boxes();
    boxes.answers = {false};
    form_->Page3().RunLoop().AfterFrame = [this](const CreationRun& run) {
        if (run.FramesDone() == 2) QTest::mouseClick(form_->cmdCancel, Qt::LeftButton);
    };
    form_->cmdCreate->click();  // No: the run goes on to the end
    ASSERT_EQ(boxes.questions.size(), 1u);
    EXPECT_EQ(boxes.questions[0],
              "An AVI is being created. Stop it and close Stillweave? No AVI will be written.");
    EXPECT_EQ(Messages().back().text, "AVI created successfully.");
    EXPECT_TRUE(form_->isVisible());
    const std::string earlier = BytesOf(folder_ / "out.avi");

    boxes.answers = {true, true};  // replace the movie, then stop
    // Taken before the second run to show that a run ended by closing the window adds no message
    // box.
    const size_t shown = Messages().size();
    form_->cmdCreate->click();  // Yes: the run stops and the window closes
    ASSERT_EQ(boxes.questions.size(), 3u);
    EXPECT_EQ(boxes.questions[1], (folder_ / "out.avi") + " already exists. Do you want to replace it?");
    EXPECT_EQ(Messages().size(), shown);
    EXPECT_FALSE(form_->isVisible());
    EXPECT_EQ(BytesOf(folder_ / "out.avi"), earlier);
    EXPECT_EQ(HiddenFiles(folder_.path()), 0);
}

// The output may not be one of the run's own inputs, whichever path names it.
TEST_F(CreateProgress, AnInputAsOutputIsRefusedBeforeAnythingIsWritten) {
    // The link has a name unlike any input, so only following it reveals that it leads to
    // frame3.bmp.
    fs::create_symlink(folder_ / "images/frame3.bmp", folder_ / "link.avi");
    const std::string palette = folder_ / "colours.pal";
    std::ofstream(palette) << "JASC-PAL\r\n0100\r\n2\r\n0 0 0\r\n255 255 255\r\n";
    form_->cboPalette->SetListIndex(3);
    // The answer is queued before the click, because the click opens the file dialog that uses it
    // up.
    dialogs_.files->Push(ui::FileDialogAnswer::Choose(palette));
    form_->cmdLoadPalette->click();
    ASSERT_EQ(form_->Page1().PaletteFile(), palette);
    // Output is the path given to the writer, input the file that the message must name. They
    // differ only in the row with the link.
    const struct {
        std::string output, input;
    } cases[] = {
        {folder_ / "images/frame2.bmp", folder_ / "images/frame2.bmp"},
        {folder_ / "link.avi", folder_ / "images/frame3.bmp"},
        {palette, palette},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.output);
        const std::string before = BytesOf(c.input);
        // Sets the name on the writer itself, as the wizard is already past the page where it is
        // typed.
        form_->Writer().SetFilename(c.output);
        WatchFrames();
        form_->cmdCreate->click();
        EXPECT_EQ(Messages().back().text,
                  "The AVI file would overwrite one of its own source files: " + c.input +
                      ". Choose another file name.");
        EXPECT_EQ(Messages().back().icon, ui::MessageIcon::Exclamation);
        // No entry means that the run was refused before its first frame.
        EXPECT_TRUE(seen_.empty());
        EXPECT_EQ(BytesOf(c.input), before);
    }
}

// The strip is the run's one input: named directly or through a link, it is
// refused as the output and stays as it was.
TEST_F(CreateProgress, TheStripAsOutputIsRefusedAndKept) {
    // SetUp ended on page 3, and the source is chosen one page earlier.
    ClickBack();
    const std::string strip = folder_ / "strip.bmp";
    WriteBmp24(strip, 40, 20, [](int x, int y) { return PatternPixel(0, x, y); });
    fs::create_symlink(strip, folder_ / "strip.avi");
    form_->cboImageSource->SetListIndex(1);
    form_->txtXCells->SetText("2");
    form_->txtYCells->SetText("2");
    // The box must have the focus first, so that the click on Next takes it away and the strip is
    // loaded.
    form_->txtBitmapStrip->setFocus();
    form_->txtBitmapStrip->SetText(strip);
    ClickNext();  // leaving the box loads the strip
    ASSERT_EQ(form_->CurrentPage(), 3);
    const std::string before = BytesOf(strip);
    for (const std::string& output : {strip, std::string(folder_ / "strip.avi")}) {
        SCOPED_TRACE(output);
        form_->Writer().SetFilename(output);
        WatchFrames();
        form_->cmdCreate->click();
        EXPECT_EQ(Messages().back().text,
                  "The AVI file would overwrite one of its own source files: " + strip +
                      ". Choose another file name.");
        EXPECT_EQ(Messages().back().icon, ui::MessageIcon::Exclamation);
        EXPECT_TRUE(seen_.empty());
        EXPECT_EQ(BytesOf(strip), before);
        // The link must still be a link: writing a new file over its name would leave the strip's
        // bytes intact and yet fail here.
        EXPECT_TRUE(fs::is_symlink(folder_ / "strip.avi"));
        EXPECT_EQ(HiddenFiles(folder_.path()), 0);
    }
}

}  // namespace
}  // namespace sw::test
