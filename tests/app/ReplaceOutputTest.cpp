#include <unistd.h>

#include <QApplication>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "WizardFixture.h"
#include "app/CreatePage.h"

namespace sw::test {
namespace {

using ReplaceOutput = WizardTest;

std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A file already at the output's path, typed into the box, is replaced only
// when the user says Yes at Create; No writes nothing and goes back to page 0
// with the focus in the output box.
TEST_F(ReplaceOutput, CreateAsksBeforeReplacingAFileTypedInTheBox) {
    struct Case {
        const char* name;
        bool answer;
    } cases[] = {{"No keeps the file", false}, {"Yes replaces it", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form_ = std::make_unique<frmStillweave>();
        ShowActive(form_.get());
        Messages().clear();
        boxes_.boxes().questions.clear();
        const std::string output = folder_ / "notes.txt";
        std::ofstream(output) << "a letter, not a movie";
        form_->txtAVIFile->SetText(output);
        UseDirectory(2, 8, 6);
        for (int page = 0; page < 3; ++page) ClickNext();
        ASSERT_EQ(form_->CurrentPage(), 3);

        boxes_.boxes().answers = {c.answer};
        form_->cmdCreate->click();
        ASSERT_EQ(boxes_.boxes().questions.size(), 1u);
        EXPECT_EQ(boxes_.boxes().questions[0],
                  output + " already exists. Do you want to replace it?");
        if (c.answer) {
            EXPECT_EQ(Contents(output).substr(0, 4), "RIFF");
            ASSERT_FALSE(Messages().empty());
            EXPECT_EQ(Messages().back().text, "AVI created successfully.");
        } else {
            EXPECT_EQ(Contents(output), "a letter, not a movie");
            EXPECT_TRUE(Messages().empty());
            EXPECT_EQ(form_->CurrentPage(), 0);
            EXPECT_EQ(QApplication::focusWidget(), form_->txtAVIFile);
        }
        std::filesystem::remove(output);
    }
}

// The Save dialog asked already for the path it returned: Create does not ask
// again for it, but asks for the movie it wrote at the next Create.
TEST_F(ReplaceOutput, APathTheSaveDialogConfirmedIsNotAskedForTwice) {
    const std::string output = folder_ / "walk.avi";
    std::ofstream(output) << "an earlier movie";
    dialogs_.files->Push(ui::FileDialogAnswer::Choose(output));
    form_->cmdPick->click();
    ASSERT_EQ(form_->txtAVIFile->Text(), output);
    UseDirectory(2, 8, 6);
    for (int page = 0; page < 3; ++page) ClickNext();
    ASSERT_EQ(form_->CurrentPage(), 3);
    form_->cmdCreate->click();
    EXPECT_TRUE(boxes_.boxes().questions.empty());
    EXPECT_EQ(Contents(output).substr(0, 4), "RIFF");

    form_->cmdCreate->click();
    EXPECT_EQ(boxes_.boxes().questions.size(), 1u);
}

// Where the movie cannot be written is said when page 0 is left, not at
// Create: the folder is named, and the focus goes to the output box.
TEST_F(ReplaceOutput, Page0NamesAnOutputFolderThatCannotTakeTheMovie) {
    std::ofstream(folder_ / "plain.txt") << "x";
    std::filesystem::create_directories(folder_.path() / "movies");
    struct Case {
        std::string output, message;
    } cases[] = {
        {folder_ / "missing/out.avi",
         "The folder " + (folder_ / "missing") +
             " does not exist: choose a file in a folder that exists."},
        {folder_ / "plain.txt/out.avi",
         "The folder " + (folder_ / "plain.txt") +
             " does not exist: choose a file in a folder that exists."},
        {folder_ / "movies", folder_ / "movies" + " is a folder: choose a file name in it."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.output);
        Messages().clear();
        form_->txtAVIFile->SetText(c.output);
        ClickNext();
        EXPECT_EQ(form_->CurrentPage(), 0);
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_EQ(Messages()[0].text, c.message);
        EXPECT_EQ(Messages()[0].focusAtShow, form_->txtAVIFile);
    }
}

TEST_F(ReplaceOutput, Page0NamesAFolderThatCannotBeWritten) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes into any folder";
    const std::filesystem::path locked = folder_.path() / "locked";
    std::filesystem::create_directories(locked);
    std::filesystem::permissions(locked, std::filesystem::perms::owner_read |
                                             std::filesystem::perms::owner_exec);
    form_->txtAVIFile->SetText((locked / "out.avi").string());
    ClickNext();
    EXPECT_EQ(form_->CurrentPage(), 0);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].text, "The folder " + locked.string() +
                                      " cannot be written to (Permission denied): choose a "
                                      "file in a folder you can write to.");
    std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
}

}  // namespace
}  // namespace sw::test
