/*
 * Drives cBrowseForFolder through scripted folder dialogs: a test queues the user's actions, calls
 * BrowseForFolder, then compares the returned path, the events raised and the transcript the
 * dialog left. A dialog with nothing queued ends as a cancel. Handlers run while BrowseForFolder
 * is still on the stack, and SetStatus and SetFolder are accepted from there but raise an error
 * before and after. The folders a and b are real ones under the current directory, so relative and
 * full paths can both be tried.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <QStandardPaths>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "dialogs/cBrowseForFolder.h"
#include "platform/runtime/Error.h"
#include "platform/ui/dialogs/RecordText.h"
#include "ScriptedDialogs.h"

namespace sw {
namespace {

namespace fs = std::filesystem;
using ui::FolderAction;

// An errno value is added to this to give the number of a raised system error. The cast makes it a
// negative int32_t, so the small sum cannot overflow.
constexpr int32_t kSystemErrorBase = static_cast<int32_t>(0x80047148u);

class BrowseForFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time in one directory from
        // removing each other's folders.
        name_ = "sw-browse-" + std::to_string(::getpid());
        root_ = fs::current_path() / name_;
        fs::create_directories(root_ / "a");
        fs::create_directories(root_ / "b");
    }
    // Called after a failed assertion as well, so a failing test does not leave its folders
    // behind.
    void TearDown() override { fs::remove_all(root_); }

    std::string Path(const char* child) const { return (root_ / child).string(); }
    // Transcripts stand in the order the dialogs opened, an outer dialog before one opened from
    // its handler. at() throws when the dialog asked for never opened.
    const ui::FolderDialogTranscript& Transcript(std::size_t i = 0) const {
        return dialogs_.folders->Transcripts().at(i);
    }

    std::string name_;
    fs::path root_;
    // Declared before browser_, so the scripted dialogs exist before the browser is made and
    // outlive it.
    ui::ScriptedDialogs dialogs_;
    cBrowseForFolder browser_;
};

// Asserts that `call` raises `number` with `description` from cBrowseForFolder.
template <typename Call>
void ExpectError(Call call, int32_t number, const std::string& description) {
    try {
        call();
        // Not fatal: the rest of the test still runs. An exception of another type is not caught
        // here and fails the test as a whole.
        ADD_FAILURE() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.Number(), number);
        EXPECT_EQ(e.Description(), description);
        EXPECT_EQ(e.Source(), SourceOf("cBrowseForFolder"));
    }
}

TEST_F(BrowseForFolderTest, SettingsBecomeTheDialogFlags) {
    browser_.BrowseForFolder();
    EXPECT_EQ(Transcript(0).request.flags, 0u);
    EXPECT_EQ(Transcript(0).request.title, "Choose Folder");
    browser_.FileSystemOnly(true);
    browser_.BrowseForFolder();
    EXPECT_EQ(Transcript(1).request.flags, 0x9u);
    browser_.EditBox(true);
    browser_.StatusText(true);
    browser_.ValidateEditBox(true);
    browser_.UseNewUI(true);
    browser_.Title("Images");
    browser_.BrowseForFolder();
    // Settings last from one dialog to the next: 0x7D still holds the 0x9 of FileSystemOnly, and
    // the four settings made since add 0x74.
    EXPECT_EQ(Transcript(2).request.flags, 0x7Du);
    EXPECT_EQ(Transcript(2).request.title, "Images");
}

TEST_F(BrowseForFolderTest, ChoosingAFolderGivesItsPathAndDisplayName) {
    // One queued choice serves one dialog, so the second call below finds nothing queued.
    dialogs_.folders->PushChoice(Path("a"));
    EXPECT_EQ(browser_.BrowseForFolder(), Path("a"));
    EXPECT_EQ(browser_.DisplayName(), "a");
    // Cancelled: nothing, and the display name goes back to "".
    EXPECT_EQ(browser_.BrowseForFolder(), "");
    EXPECT_EQ(browser_.DisplayName(), "");
}

TEST_F(BrowseForFolderTest, RelativeFoldersAreMadeFullAndTheDialogOpensOnTheInitialOne) {
    // Both folders are given relative to the current directory, where the fixture made them.
    // Reading them back after the dialog gives the full form, with the "/./" gone.
    browser_.InitialDir(name_ + "/./a");
    browser_.RootDir(name_);
    std::vector<std::string> selections;
    browser_.SelectionChanged = [&](const std::string& path, bool&) { selections.push_back(path); };
    EXPECT_EQ(browser_.BrowseForFolder(), "");
    EXPECT_EQ(browser_.InitialDir(), Path("a"));
    EXPECT_EQ(browser_.RootDir(), root_.string());
    EXPECT_EQ(Transcript().request.root.path, root_.string());
    EXPECT_EQ(Transcript().selectionsByCode, std::vector<std::string>{Path("a")});
    // The opening selection is made by code, yet it reaches the listener like a user's, and just
    // once.
    EXPECT_EQ(selections, std::vector<std::string>{Path("a")});
    EXPECT_EQ(Transcript().statusTexts, std::vector<std::string>{Path("a")});  // shown even without StatusText
}

TEST_F(BrowseForFolderTest, AnInitialFolderThatDoesNotParseOpensWithoutSelection) {
    // A full path to nothing is still a full path, so it raises no error, unlike the names in
    // PathsThatCannotBeMadeFullRaiseTheSystemError.
    browser_.InitialDir(Path("missing"));
    dialogs_.folders->Push({FolderAction::Ok()});
    EXPECT_EQ(browser_.BrowseForFolder(), "/");  // the tree's top, as nothing else was selected
    EXPECT_TRUE(Transcript().selectionsByCode.empty());
}

TEST_F(BrowseForFolderTest, AnItemWithoutAPathGivesNothingButItsDisplayName) {
    // The item has a name but an empty path. An empty result alone therefore does not mean a
    // cancel; the display name tells them apart, as a cancel clears it.
    dialogs_.folders->Push({FolderAction::SelectItem({"", "Computer", false}), FolderAction::Ok()});
    EXPECT_EQ(browser_.BrowseForFolder(), "");
    EXPECT_EQ(browser_.DisplayName(), "Computer");
}

TEST_F(BrowseForFolderTest, SetStatusAndSetFolderOnlyWhileDisplayed) {
    const std::string text = "Operation invalid unless dialog is displayed.";
    ExpectError([&] { browser_.SetStatus("x"); }, 26002, text);
    ExpectError([&] { browser_.SetFolder("/"); }, 26002, text);
    // Opened and closed once, to show that the end of a dialog takes the permission away again.
    browser_.BrowseForFolder();
    ExpectError([&] { browser_.SetStatus("x"); }, 26002, text);
    ExpectError([&] { browser_.SetFolder("/"); }, 26002, text);
}

TEST_F(BrowseForFolderTest, HandlersDriveTheOpenDialog) {
    browser_.Initialized = [&] {
        browser_.SetStatus("Pick the frames");
        browser_.SetFolder(Path("b"));
        browser_.SetFolder(Path("missing"));  // does not parse: no new selection, no error
    };
    dialogs_.folders->Push({FolderAction::Ok()});
    EXPECT_EQ(browser_.BrowseForFolder(), Path("b"));
    // SetFolder shows the path it selects as status text, replacing the text set before it. The
    // missing folder adds neither a status nor a selection.
    EXPECT_EQ(Transcript().statusTexts, (std::vector<std::string>{"Pick the frames", Path("b")}));
    EXPECT_EQ(Transcript().selectionsByCode, std::vector<std::string>{Path("b")});
    EXPECT_EQ(Transcript().focusRequests, 2);
}

TEST_F(BrowseForFolderTest, ClearingAllowOkDisablesOkForThatSelection) {
    browser_.SelectionChanged = [&](const std::string& path, bool& allowOk) {
        allowOk = path != Path("a");
    };
    // The first OK is refused and the dialog stays open. Selecting b calls the handler again,
    // which now allows OK, so the second press closes it.
    dialogs_.folders->Push({FolderAction::Select(Path("a")), FolderAction::Ok(),
                            FolderAction::Select(Path("b")), FolderAction::Ok()});
    EXPECT_EQ(browser_.BrowseForFolder(), Path("b"));
    EXPECT_EQ(Transcript().refusedOkPresses, 1);
}

TEST_F(BrowseForFolderTest, ABadTypedNameClosesTheDialogUnlessTheListenerKeepsItOpen) {
    browser_.EditBox(true);
    browser_.ValidateEditBox(true);
    // Used for both runs. In the first the bad name closes the dialog at the first OK, so the last
    // two steps are not reached; in the second keepOpen lets them choose b.
    const ui::FolderScript script = {FolderAction::Type("no such"), FolderAction::Ok(),
                                     FolderAction::Select(Path("b")), FolderAction::Ok()};
    dialogs_.folders->Push(script);
    EXPECT_EQ(browser_.BrowseForFolder(), "");
    EXPECT_EQ(Transcript(0).statusTexts.back(), "Path invalid: no such");

    std::string reported;
    browser_.ValidationFailed = [&](const std::string& text, bool& keepOpen) {
        reported = text;
        keepOpen = true;
    };
    dialogs_.folders->Push(script);
    EXPECT_EQ(browser_.BrowseForFolder(), Path("b"));
    EXPECT_EQ(reported, "Path invalid: no such");
}

TEST_F(BrowseForFolderTest, AFolderSetWhileValidationFailsIsReportedAfterIt) {
    browser_.EditBox(true);
    browser_.ValidateEditBox(true);
    std::vector<std::string> events;
    browser_.ValidationFailed = [&](const std::string& text, bool& keepOpen) {
        // Called before the text is noted on purpose: an event raised from inside SetFolder would
        // put a ahead of the message. The order checked below shows it is held back until this
        // handler has returned.
        browser_.SetFolder(Path("a"));
        events.push_back(text);
        keepOpen = true;
    };
    browser_.SelectionChanged = [&](const std::string& path, bool&) { events.push_back(path); };
    dialogs_.folders->Push({FolderAction::Type("zz"), FolderAction::Ok(), FolderAction::Ok()});
    EXPECT_EQ(browser_.BrowseForFolder(), Path("a"));
    EXPECT_EQ(events, (std::vector<std::string>{"/", "Path invalid: zz", Path("a")}));
}

TEST_F(BrowseForFolderTest, PathsThatCannotBeMadeFullRaiseTheSystemError) {
    // The length is given because a plain literal would end at its NUL. Setting the folder raises
    // nothing; the error comes when BrowseForFolder makes the path full.
    browser_.InitialDir(std::string("a\0b", 3));
    ExpectError([&] { browser_.BrowseForFolder(); }, kSystemErrorBase + EINVAL, "Invalid argument");
    browser_.InitialDir("/" + std::string(ui::kMaxPath + 40, 'n'));
    ExpectError([&] { browser_.BrowseForFolder(); }, kSystemErrorBase + ENAMETOOLONG,
                "File name too long");
    EXPECT_TRUE(dialogs_.folders->Transcripts().empty());  // raised before any dialog opened

    // An empty initial folder means none, so the dialog opens and the handler runs. An empty name
    // given to SetFolder is an error, which passes out through BrowseForFolder.
    browser_.InitialDir("");
    browser_.Initialized = [&] { browser_.SetFolder(""); };
    ExpectError([&] { browser_.BrowseForFolder(); }, kSystemErrorBase + EINVAL, "Invalid argument");
    ExpectError([&] { browser_.SetStatus("x"); }, 26002,  // the dialog is over despite the error
                "Operation invalid unless dialog is displayed.");
}

TEST_F(BrowseForFolderTest, EachDialogReportsToTheInstanceThatOpenedIt) {
    cBrowseForFolder inner;
    std::vector<std::string> events;
    inner.Initialized = [&] {
        events.push_back("inner initialised");
        inner.SetStatus("inner status");
    };
    browser_.Initialized = [&] {
        events.push_back("outer initialised");
        inner.BrowseForFolder();
        // By now the inner dialog has closed; the text must still reach the outer one.
        browser_.SetStatus("outer status");
    };
    browser_.BrowseForFolder();
    EXPECT_EQ(events, (std::vector<std::string>{"outer initialised", "inner initialised"}));
    ASSERT_EQ(dialogs_.folders->Transcripts().size(), 2u);
    EXPECT_EQ(Transcript(0).statusTexts.front(), "outer status");
    EXPECT_EQ(Transcript(1).statusTexts.front(), "inner status");
}

TEST_F(BrowseForFolderTest, BrowsingAgainFromAHandlerLeavesTheOuterDialogWorking) {
    int depth = 0;
    browser_.Initialized = [&] {
        // The count stops the handler from opening dialogs without end. The outer call waits here
        // while the inner handler raises depth to 2, so both then write "after 2".
        if (++depth == 1) browser_.BrowseForFolder();
        browser_.SetStatus("after " + std::to_string(depth));
    };
    browser_.BrowseForFolder();
    ASSERT_EQ(dialogs_.folders->Transcripts().size(), 2u);
    EXPECT_EQ(Transcript(0).statusTexts.front(), "after 2");  // the outer dialog, after the inner closed
    EXPECT_EQ(Transcript(1).statusTexts.front(), "after 2");
    ExpectError([&] { browser_.SetStatus("x"); }, 26002,
                "Operation invalid unless dialog is displayed.");
}

TEST_F(BrowseForFolderTest, SpecialFolders) {
    EXPECT_EQ(browser_.SpecialFolderLocation(ui::CSIDL_PROFILE),
              QStandardPaths::writableLocation(QStandardPaths::HomeLocation).toStdString());
    EXPECT_EQ(browser_.SpecialFolderLocation(ui::CSIDL_PERSONAL),
              QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString());
    // Neither of these two ids gives a path: the answer is empty and nothing is raised.
    EXPECT_EQ(browser_.SpecialFolderLocation(ui::CSIDL_DRIVES), "");
    EXPECT_EQ(browser_.SpecialFolderLocation(0x7777), "");
}

}  // namespace
}  // namespace sw
