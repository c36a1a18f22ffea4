/*
 * Runs the wizard to its end and checks what follows a run: the system may sleep again, the
 * written movie is offered, a notification may appear, and the built-in player shows the movie.
 * The tests drive the real form, while a RecordingDesktop notes what would have gone to the
 * system. Its counts and lists belong to one desktop, so a test that loops over cases takes a new
 * one before each run. CreationRun's AfterFrame hook lets a test look at the state, or cancel, in
 * the middle of a run.
 */
#include <QApplication>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "WizardFixture.h"
#include "app/AfterCreate.h"
#include "app/CreatePage.h"
#include "app/ImageSourcePage.h"
#include "app/player/MoviePlayer.h"
#include "codecs/cVideoHandlers.h"
#include "run/CreationRun.h"

namespace sw::test {
namespace {

class AfterCreateTest : public WizardTest {
protected:
    void SetUp() override {
        WizardTest::SetUp();
        desktop_ = &FreshDesktop();
    }
    // 24 bits through the uncompressed compressor: the movie is the pictures.
    void ChooseUncompressed24() {
        form_->cboBitsPerPixel->SetListIndex(1);
        cVideoHandlers& catalogue = form_->Catalogue();
        // The catalogue counts its entries from 1 and the list from 0.
        form_->cboHandler->SetListIndex(
            catalogue.IndexForFourCC(catalogue.FourCCFromString("DIB ")) - 1);
    }
    bool Offered() const { return form_->cmdPlay->isVisible(); }
    RecordingDesktop* desktop_ = nullptr;
};

// The system is kept awake for every run and let go however it ends; the
// movie is offered only when one was written.
TEST_F(AfterCreateTest, AwakeDuringEveryRunAndOfferedOnlyWhenWritten) {
    enum class Ending { Written, Cancelled, Failed };
    struct Case {
        const char* label;
        Ending ending;
    };
    // Each row needs a window, desktop and folder of its own, or the counts and files of the row
    // before would show through.
    const Case cases[] = {{"written", Ending::Written},
                          {"cancelled", Ending::Cancelled},
                          {"failed", Ending::Failed}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        form_ = std::make_unique<frmStillweave>();
        ShowActive(form_.get());
        desktop_ = &FreshDesktop();
        GoToPage(3);
        // Keeps -1 if no frame is ever finished, so the check for 1 also proves that the hook ran.
        int heldDuringRun = -1;
        form_->Page3().RunLoop().AfterFrame = [&](const CreationRun&) {
            heldDuringRun = desktop_->awakeBlocksHeld;
            if (c.ending == Ending::Cancelled) form_->Page3().RunLoop().Cancel();
        };
        // Spoilt once the wizard is already on the last page, so the run itself meets the bad
        // file. A frame before it must still succeed, or heldDuringRun would stay at -1.
        if (c.ending == Ending::Failed) {
            std::ofstream(folder_ / "images/frame2.bmp", std::ios::trunc) << "not a picture";
        }
        form_->cmdCreate->click();
        EXPECT_EQ(heldDuringRun, 1);
        // Taken once and held zero times at the end: the one block was released, not merely never
        // asked for.
        EXPECT_EQ(desktop_->awakeBlocksTaken, 1);
        EXPECT_EQ(desktop_->awakeBlocksHeld, 0) << "the system was not let sleep again";
        EXPECT_EQ(Offered(), c.ending == Ending::Written);
        // Clears away the movie and the spoilt picture, so the next row starts without a question
        // about replacing a file.
        std::filesystem::remove_all(folder_.path());
        std::filesystem::create_directories(folder_.path());
    }
}

TEST_F(AfterCreateTest, TheWrittenMovieIsShownOpenedAndSized) {
    GoToPage(3);
    form_->cmdCreate->click();
    ASSERT_TRUE(Offered());
    const std::string movie = folder_ / "out.avi";
    // The expected size comes from the file on disk, so the label has to match the finished file
    // and not a count made during the run.
    EXPECT_EQ(form_->lblMovieSize->Caption(),
              "Written: " + AfterCreate::SizeText(std::filesystem::file_size(movie)));
    QTest::mouseClick(form_->cmdShowInFolder, Qt::LeftButton);
    QTest::mouseClick(form_->cmdOpen, Qt::LeftButton);
    EXPECT_EQ(desktop_->shownInFolder, std::vector<std::string>{movie});
    EXPECT_EQ(desktop_->opened, std::vector<std::string>{movie});
    // A new run withdraws the offer until it has written its own movie.
    form_->Page3().RunLoop().AfterFrame = [&](const CreationRun&) {
        // Checked after each frame of the second run, while the first movie's offer would
        // otherwise still stand.
        EXPECT_FALSE(form_->cmdPlay->isVisible());
    };
    boxes_.boxes().answers = {true};  // replace the movie just written
    form_->cmdCreate->click();
    EXPECT_EQ(boxes_.boxes().questions.size(), 1u);
    EXPECT_TRUE(Offered());
}

TEST_F(AfterCreateTest, SizesReadAsPeopleSayThem) {
    // Units step by 1000, not 1024. Below ten a decimal is kept unless it is zero (1.5 MB, but 1
    // KB), and 48.2 MB is shown as 48 MB.
    const std::pair<int64_t, const char*> rows[] = {
        {12, "12 bytes"},          {999, "999 bytes"},   {1000, "1 KB"},
        {830'400, "830 KB"},       {1'500'000, "1.5 MB"}, {48'200'000, "48 MB"},
        {2'300'000'000, "2.3 GB"},
    };
    for (const auto& [bytes, text] : rows) EXPECT_EQ(AfterCreate::SizeText(bytes), text) << bytes;
}

// A notification only when the run was long enough to look away from and
// the window is not the active one.
TEST_F(AfterCreateTest, NotifiesOnlyALongRunEndingBehindOtherWindows) {
    struct Case {
        const char* label;
        // 0 makes a run of any length long enough; 3,600,000 ms is an hour, which this small run
        // never reaches.
        int64_t notifyAfterMs;
        bool windowActive;
        bool notified;
    };
    const Case cases[] = {{"long, inactive", 0, false, true},
                          {"long, active", 0, true, false},
                          {"short, inactive", 3'600'000, false, false}};
    GoToPage(3);
    // A second top-level window that takes the active state away from the wizard.
    QWidget other;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        desktop_ = &FreshDesktop();
        form_->Page3().SetNotifyAfter(c.notifyAfterMs);
        ShowActive(c.windowActive ? static_cast<QWidget*>(form_.get()) : &other);
        std::filesystem::remove(folder_ / "out.avi");  // no earlier movie to ask about
        // Returns when the run is over, so the notifications can be counted straight away.
        form_->Page3().cmdCreate_Click();
        ASSERT_EQ(desktop_->notifications.size(), c.notified ? 1u : 0u);
        if (c.notified) {
            EXPECT_EQ(desktop_->notifications[0].first, form_->windowTitle().toStdString());
            EXPECT_EQ(desktop_->notifications[0].second, "AVI created successfully.");
        }
    }
}

// A counter movie: frame i is one flat colour of its own.
Rgb CounterColour(int frame) { return {uint8_t(frame * 23), uint8_t(250 - frame * 17), 9}; }

TEST_F(AfterCreateTest, PlayShowsEveryFrameInOrderAtTheMoviesRate) {
    constexpr int kFrames = 8;
    ChooseUncompressed24();
    form_->txtFrameDuration->SetText("50");
    std::filesystem::create_directories(folder_.path() / "images");
    // f1.bmp to f8.bmp hold the colours of frames 0 to 7.
    for (int i = 0; i < kFrames; ++i) {
        WriteBmp24(folder_.path() / "images" / ("f" + std::to_string(i + 1) + ".bmp"), 32, 16,
                   [i](int, int) { return CounterColour(i); });
    }
    GoToPage(2);
    form_->txtDirectory->SetText(folder_ / "images");
    form_->Page2().LoadDirectory();
    ClickNext();
    form_->cmdCreate->click();
    ASSERT_TRUE(Offered());

    QTest::mouseClick(form_->cmdPlay, Qt::LeftButton);
    MoviePlayer* player = form_->Finished().Player();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->IntervalMs(), 50);
    EXPECT_EQ(player->FrameCount(), kFrames);
    // The player already shows frame 0 before the callback below is set, so that index is put in
    // by hand. No colour is recorded for it, which is why colours[i] is compared with frame i + 1
    // further down.
    std::vector<int64_t> shown{player->FrameIndex()};
    std::vector<Rgb> colours;
    auto colourOf = [](const QImage& picture) {
        const QRgb p = picture.pixel(picture.width() / 2, picture.height() / 2);
        return Rgb{uint8_t(qRed(p)), uint8_t(qGreen(p)), uint8_t(qBlue(p))};
    };
    player->FrameShown = [&](int64_t index, const QImage& picture) {
        shown.push_back(index);
        colours.push_back(colourOf(picture));
    };
    // Waiting keeps Qt's event loop turning, which playback needs. Eight frames of 50 ms take
    // about 0.4 s; the 10 s are room for a slow machine.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !player->Playing(); }, 10'000));
    std::vector<int64_t> expected(kFrames);
    for (int i = 0; i < kFrames; ++i) expected[i] = i;
    EXPECT_EQ(shown, expected);
    for (size_t i = 0; i < colours.size(); ++i) EXPECT_EQ(colours[i], CounterColour(int(i + 1)));

    // The slider's place: any frame on its own, also backwards.
    for (int wanted : {5, 2, 0, 7}) {
        player->ShowFrame(wanted);
        EXPECT_EQ(player->FrameIndex(), wanted);
        // ShowFrame reports through the same callback, so the newest colour is the frame just
        // asked for.
        EXPECT_EQ(colours.back(), CounterColour(wanted));
    }
    player->Play();
    EXPECT_TRUE(player->Playing()) << "Play at the end starts again";
    EXPECT_EQ(player->FrameIndex(), 0);
    player->Pause();
    EXPECT_FALSE(player->Playing());
}

// A file cut short, and a playlist that names another movie (which would
// have the player open files or addresses the user never chose), are
// refused with the file's name.
TEST_F(AfterCreateTest, AMovieThatCannotBePlayedIsNamed) {
    struct Case {
        const char* what;
        const char* bytes;
        const char* reason;  // the decoder's, after the file's name
    };
    const Case cases[] = {
        {"a cut-off file", "RIFF", "Invalid data found when processing input"},
        {"a playlist", "ffconcat version 1.0\nfile 'kept.avi'\n", "Invalid argument"},
    };
    GoToPage(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first row finds no movie and gets no question; the second needs an answer ready
        // before Create is clicked.
        if (std::filesystem::exists(folder_ / "out.avi")) {
            boxes_.boxes().answers.push_back(true);  // the movie before is replaced
        }
        form_->cmdCreate->click();
        // Gives the playlist a real, playable movie to name, so its refusal cannot come from a
        // missing file.
        std::filesystem::copy_file(folder_ / "out.avi", folder_ / "kept.avi",
                                   std::filesystem::copy_options::overwrite_existing);
        // Overwritten after the run, when Play is already on offer.
        std::ofstream(folder_ / "out.avi", std::ios::trunc) << c.bytes;
        Messages().clear();
        QTest::mouseClick(form_->cmdPlay, Qt::LeftButton);
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_EQ(Messages()[0].text, (folder_ / "out.avi") + " cannot be played: " + c.reason);
        EXPECT_EQ(form_->Finished().Player(), nullptr);
    }
}

}  // namespace
}  // namespace sw::test
