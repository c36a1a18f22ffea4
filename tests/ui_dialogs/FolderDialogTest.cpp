/*
 * Runs SHBrowseForFolder against a scripted folder dialog and checks which notifications the
 * caller's callback gets, in which order, and what its messages back to the window do. The fixture
 * makes a root folder with two subfolders and puts the listener's address in the browse record,
 * which is how the static callback finds it again. A test sets the listener's reaction, pushes the
 * user's actions, makes the call, and then compares the returned item, the log and the dialog's
 * transcript.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/dialogs/RecordText.h"
#include "ScriptedDialogs.h"
#include "TempFolder.h"

namespace sw::ui {
namespace {

namespace fs = std::filesystem;

// Records every notification as text and lets a test react to it.
struct Listener {
    std::vector<std::string> log;
    std::function<int32_t(FolderDialogWindow*, uint32_t, const std::string&)> react;

    // A static member fits the plain function pointer in the browse record; the object itself
    // arrives as data. What lParam points to depends on the message: an item for a changed
    // selection, the typed text for a failed validation, and for other messages it is not read.
    static int32_t Callback(FolderDialogWindow* hwnd, uint32_t msg, intptr_t lParam, intptr_t data) {
        auto* self = reinterpret_cast<Listener*>(data);
        std::string what;
        if (msg == BFFM_SELCHANGED) what = reinterpret_cast<const ItemIdList*>(lParam)->path;
        if (msg == BFFM_VALIDATEFAILED) what = reinterpret_cast<const char*>(lParam);
        // Logged before the reaction runs, so anything a reaction adds to the log comes after the
        // notification that caused it.
        self->log.push_back(std::to_string(msg) + ":" + what);
        return self->react ? self->react(hwnd, msg, what) : 0;
    }
};

class FolderDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // MakeTempDirectory leaves the removal to its caller, which is what TearDown does.
        root_ = sw::testing::MakeTempDirectory("folder");
        fs::create_directories(root_ / "a");
        fs::create_directories(root_ / "b");
        // The call writes the chosen name into this buffer, so it gets its full size beforehand.
        info_.pszDisplayName.assign(kMaxPath, '\0');
        info_.lpfn = &Listener::Callback;
        info_.lParam = reinterpret_cast<intptr_t>(&listener_);
        rootItem_ = ItemForPath(root_.string());
        // A borrowed pointer: rootItem_ owns the item and has to stay alive as long as info_ is
        // used.
        info_.pidlRoot = rootItem_.get();
    }
    void TearDown() override { fs::remove_all(root_); }

    std::string Path(const char* name) const { return (root_ / name).string(); }

    fs::path root_;
    ItemIdPtr rootItem_;
    Listener listener_;
    BrowseInfo info_;
    ScriptedDialogs dialogs_;
};

TEST_F(FolderDialogTest, InitialisedThenTheSelectionSetFromItThenTheUsersChoice) {
    listener_.react = [&](FolderDialogWindow* hwnd, uint32_t msg, const std::string&) {
        if (msg == BFFM_INITIALIZED) {
            // A named string keeps the characters alive while SendMessage reads them through the
            // raw pointer.
            const std::string a = Path("a");
            SendMessage(hwnd, BFFM_SETSELECTION, 1, reinterpret_cast<intptr_t>(a.c_str()));
        }
        return 0;
    };
    dialogs_.folders->PushChoice(Path("b"));
    ItemIdPtr chosen = SHBrowseForFolder(info_);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->path, Path("b"));
    EXPECT_EQ(TextBeforeNul(info_.pszDisplayName), "b");
    // 1 is the initialised message and 2 a changed selection. No "2:" line for the root appears: a
    // selection made while initialising takes the place of the default one, which the next test
    // does log.
    EXPECT_EQ(listener_.log, (std::vector<std::string>{"1:", "2:" + Path("a"), "2:" + Path("b")}));
    EXPECT_EQ(dialogs_.folders->Transcripts()[0].request.root.path, root_.string());
}

// Selecting b from inside the notification for a must not call the listener again at once. The
// notification for b waits until the current one returns, hence "end of a" before "2:" with b. The
// later OK then returns b although the user picked a.
TEST_F(FolderDialogTest, ASelectionMadeInsideANotificationArrivesAfterIt) {
    listener_.react = [&](FolderDialogWindow* hwnd, uint32_t msg, const std::string& path) {
        if (msg == BFFM_SELCHANGED && path == Path("a")) {
            const std::string b = Path("b");
            SendMessage(hwnd, BFFM_SETSELECTION, 1, reinterpret_cast<intptr_t>(b.c_str()));
            listener_.log.push_back("end of a");
        }
        return 0;
    };
    dialogs_.folders->Push({FolderAction::Select(Path("a")), FolderAction::Ok()});
    ItemIdPtr chosen = SHBrowseForFolder(info_);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->path, Path("b"));
    EXPECT_EQ(listener_.log, (std::vector<std::string>{"1:", "2:" + root_.string(), "2:" + Path("a"),
                                                       "end of a", "2:" + Path("b")}));
}

// An item without a file system path disables OK, so the first press is refused and counted, and
// the dialog stays open for the remaining actions. Selecting a real folder enables OK again.
TEST_F(FolderDialogTest, FileSystemOnlyDisablesOkForVirtualItems) {
    info_.ulFlags = BIF_RETURNONLYFSDIRS;
    dialogs_.folders->Push({FolderAction::SelectItem({"", "Computer", false}), FolderAction::Ok(),
                            FolderAction::Select(Path("a")), FolderAction::Ok()});
    ItemIdPtr chosen = SHBrowseForFolder(info_);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->path, Path("a"));
    EXPECT_EQ(dialogs_.folders->Transcripts()[0].refusedOkPresses, 1);
}

TEST_F(FolderDialogTest, TypedNamesAreResolvedOrReportedAsInvalid) {
    info_.ulFlags = BIF_EDITBOX | BIF_VALIDATE;
    int keepOpenCount = 1;
    listener_.react = [&](FolderDialogWindow*, uint32_t msg, const std::string&) {
        // A nonzero return keeps the dialog open. The count gives 1 for the first bad name and
        // drops to 0, so a second one would close the dialog.
        return msg == BFFM_VALIDATEFAILED ? keepOpenCount-- : 0;
    };
    dialogs_.folders->Push({FolderAction::Type("missing"), FolderAction::Ok(),  // kept open
                            FolderAction::Type("a"), FolderAction::Ok()});      // relative to root
    ItemIdPtr chosen = SHBrowseForFolder(info_);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->path, Path("a"));
    // Entries 0 and 1 are the initialised message and the selection of the root.
    EXPECT_EQ(listener_.log.at(2), "3:missing");

    keepOpenCount = 0;  // now the callback lets the dialog close
    dialogs_.folders->Push({FolderAction::Type("missing"), FolderAction::Ok(),
                            FolderAction::Select(Path("b")), FolderAction::Ok()});
    // The dialog closes on the bad name with no result, so the selection of b further down the
    // script is not returned.
    EXPECT_FALSE(SHBrowseForFolder(info_));
}

TEST_F(FolderDialogTest, CancelLeavesTheDisplayNameBufferAlone) {
    dialogs_.folders->Push({FolderAction::Select(Path("a")), FolderAction::Cancel()});
    EXPECT_FALSE(SHBrowseForFolder(info_));
    EXPECT_EQ(info_.pszDisplayName, std::string(kMaxPath, '\0'));
}

// Text, selection and focus are sent while initialising. Since the missing folder selects nothing,
// the root's own selection notification still comes, and the reaction to it disables OK. The
// single OK press is therefore refused, the script runs out, and no item is returned.
TEST_F(FolderDialogTest, MessagesToTheWindowReachTheDialog) {
    listener_.react = [&](FolderDialogWindow* hwnd, uint32_t msg, const std::string&) {
        if (msg == BFFM_INITIALIZED) {
            SendMessage(hwnd, BFFM_SETSTATUSTEXT, 0, reinterpret_cast<intptr_t>("hello"));
            SendMessage(hwnd, BFFM_SETSELECTION, 1, reinterpret_cast<intptr_t>("/no/such/dir"));
            SetFocus(hwnd);
        }
        if (msg == BFFM_SELCHANGED) SendMessage(hwnd, BFFM_ENABLEOK, 0, 0);
        return 0;
    };
    // A null window is tolerated: the message returns 0 and the focus request is not counted, so
    // the transcript shows only the one made from the callback.
    EXPECT_EQ(SendMessage(nullptr, BFFM_SETSTATUSTEXT, 0, 0), 0);
    SetFocus(nullptr);
    dialogs_.folders->Push({FolderAction::Ok()});
    EXPECT_FALSE(SHBrowseForFolder(info_));
    const FolderDialogTranscript& transcript = dialogs_.folders->Transcripts()[0];
    EXPECT_EQ(transcript.statusTexts, std::vector<std::string>{"hello"});
    EXPECT_TRUE(transcript.selectionsByCode.empty());  // the missing folder did not parse
    EXPECT_EQ(transcript.focusRequests, 1);
    EXPECT_FALSE(transcript.okEnabled);
    EXPECT_EQ(transcript.refusedOkPresses, 1);
}

}  // namespace
}  // namespace sw::ui
