/*
 * Checks the wizard's first page, where the output file, the frame duration and the stream name
 * are entered. ValidateMainOptions reads the text boxes and either stores all three settings in
 * the writer or hands back a message and the box to focus, leaving the writer as it was. The Pick
 * button fills in the file through a save dialog and uses FileBaseName to suggest a stream name
 * when there is none.
 */
#include "WizardFixture.h"
#include "app/MainOptionsPage.h"
#include "avi/cStillweave.h"

namespace sw::test {
namespace {

// For "/movies/my.clip.avi" the part after the slash is "my.clip.avi", and the first dot ends it
// at "my". A dot in a folder name does not count, and without a dot the name runs to the end. A
// path with no slash gives an empty name, as does one whose dot follows the slash directly.
TEST(FileBaseName, TakesTheNameBetweenTheLastSlashAndTheFirstDot) {
    const std::pair<const char*, const char*> cases[] = {
        {"/movies/clip.avi", "clip"}, {"/movies/my.clip.avi", "my"}, {"/my.dir/clip", "clip"},
        {"/movies/", ""},             {"clip.avi", ""},              {"/out/Walk.Cycle.AVI", "Walk"},
        {"", ""},                     {"/.hidden", ""},
    };
    for (const auto& [path, expected] : cases) EXPECT_EQ(FileBaseName(path), expected) << path;
}

using MainOptions = WizardTest;

TEST_F(MainOptions, TheCheckReadsTheDurationAndStoresTheThreeSettings) {
    const std::string file = folder_ / "a.avi";
    const auto range = [](const char* ms) {
        return std::string("A frame duration of ") + ms +
               " ms cannot be stored in an AVI file: use 1 to 199999999 ms.";
    };
    // The typed text is quoted back as it was entered, which is why this message takes a string
    // and not a number.
    const auto refusal = [](const std::string& typed) {
        return "The frame duration must be a whole number of milliseconds from 1 to 199999999 "
               "(40 gives 25 frames a second), not \"" + typed + "\".";
    };
    // Spaces around the number are ignored, so " 25 " stores 25. A whole number outside 1 to
    // 199999999 gets the range message, even 4000000000, which does not fit a signed 32-bit
    // integer; other text gets the refusal. The last row has two errors and shows that the file
    // name is checked first.
    struct Case {
        std::string file;
        std::string duration;
        std::string message;  // empty: passes
        int stored;
    } cases[] = {
        {file, "40", "", 40},
        {file, " 25 ", "", 25},
        {file, "199999999", "", 199999999},
        // Neither a fraction nor a rate is rounded or read in part; what is
        // allowed is said, not that nothing was entered.
        {file, "40.6", refusal("40.6"), 0},
        {file, "12.5", refusal("12.5"), 0},
        {file, "40fps", refusal("40fps"), 0},
        {file, "0", range("0"), 0},
        {file, "-5", range("-5"), 0},
        {file, "4000000000", range("4000000000"), 0},
        {file, "200000000", range("200000000"), 0},
        {file, "abc", refusal("abc"), 0},
        {file, "", "Frame duration must be entered.", 0},
        {file, "  ", "Frame duration must be entered.", 0},
        {"", "abc", "Must choose a file name to write to.", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file + " / " + c.duration);
        // 7 and "before" are marks that no row uses, so a refused check that had stored either
        // setting would show.
        form_->Writer().SetFrameDuration(7);
        form_->Writer().SetFilename("before");
        form_->txtAVIFile->SetText(c.file);
        form_->txtFrameDuration->SetText(c.duration);
        form_->txtName->SetText("");
        std::string message;
        QWidget* focus = nullptr;
        const bool passed = form_->Page0().ValidateMainOptions(message, focus);
        EXPECT_EQ(passed, c.message.empty());
        if (!c.message.empty()) {
            EXPECT_EQ(message, c.message);
            EXPECT_EQ(focus, c.file.empty() ? static_cast<QWidget*>(form_->txtAVIFile)
                                                         : form_->txtFrameDuration);
            EXPECT_EQ(form_->Writer().FrameDuration(), 7);
            EXPECT_EQ(form_->Writer().Filename(), "before");
        } else {
            EXPECT_EQ(form_->Writer().FrameDuration(), c.stored);
            EXPECT_EQ(form_->Writer().Filename(), c.file);
            EXPECT_EQ(form_->Writer().Name(), "");  // an empty stream name is allowed
        }
    }
}

TEST_F(MainOptions, PickAsksForAnAviFileAndNamesAnEmptyStream) {
    dialogs_.files->Push(ui::FileDialogAnswer::Choose("/out/Walk.Cycle.AVI"));
    form_->txtName->SetText("");
    // The earlier path matters for its folder, where the dialog is expected to open.
    form_->txtAVIFile->SetText("/tmp/movies/earlier.avi");
    form_->cmdPick->click();
    ASSERT_EQ(dialogs_.files->Requests().size(), 1u);
    const ui::FileDialogRequest& request = dialogs_.files->Requests()[0];
    EXPECT_EQ(request.kind, ui::FileDialogKind::Save);
    EXPECT_TRUE(request.overwritePrompt);
    ASSERT_EQ(request.filters.size(), 8u);  // AVI, the six other formats, all files
    EXPECT_EQ(request.filters[0].description, "AVI Files (*.AVI)");
    EXPECT_EQ(request.filters[0].pattern, "*.AVI");
    EXPECT_EQ(request.filters[1].description, "MP4 video (*.mp4;*.m4v)");
    EXPECT_EQ(request.filters[7].pattern, "*.*");
    EXPECT_EQ(request.filterIndex, 1);
    EXPECT_EQ(request.defaultExt, "AVI");
    EXPECT_EQ(request.title, "");
    EXPECT_EQ(request.owner, form_.get());
    EXPECT_EQ(request.directory, "/tmp/movies");  // where the output is
    EXPECT_EQ(form_->txtAVIFile->Text(), "/out/Walk.Cycle.AVI");
    EXPECT_EQ(form_->txtName->Text(), "Walk");

    // FileBaseName would give "Other" here, so the unchanged "Walk" proves that the suggestion is
    // made only for an empty box.
    dialogs_.files->Push(ui::FileDialogAnswer::Choose("/out/Other.avi"));
    form_->cmdPick->click();
    EXPECT_EQ(form_->txtName->Text(), "Walk");  // a name already there stays

    // A cancelled dialog must leave the path of the previous choice in place.
    form_->cmdPick->click();  // no answer left: cancelled
    EXPECT_EQ(form_->txtAVIFile->Text(), "/out/Other.avi");
}

}  // namespace
}  // namespace sw::test
