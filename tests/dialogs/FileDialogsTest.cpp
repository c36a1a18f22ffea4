/*
 * Checks the filter text helpers and then the file dialogs of cCommonDialog, with scripted answers
 * in place of a user. TranslateFilter turns a filter into a NUL-separated list and FilterPairAt
 * cuts one pair from it; the dialog tests meet both forms again in the request and in the filter
 * handed back. They compare what the dialog was asked with what the caller's variables hold
 * afterwards. A dialog with no answer queued is a cancel, but its request is still recorded.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "dialogs/FilterText.h"
#include "dialogs/cCommonDialog.h"
#include "platform/runtime/Error.h"
#include "platform/ui/dialogs/CommDlgError.h"
#include "platform/ui/dialogs/FileDialog.h"
#include "platform/ui/dialogs/RecordText.h"
#include "ScriptedDialogs.h"

namespace sw {
namespace {

using namespace std::string_literals;
using ui::FileDialogAnswer;

const std::string kAviFilter = "AVI Files (*.AVI)|*.AVI|All Files (*.*)|*.*";

// Each separator becomes one NUL and two more end the list, so an empty filter gives just those
// two. Spaces stay: "Pics: *.bmp" keeps the one before its pattern. The expected texts need the s
// suffix, as a plain literal would be cut at its first NUL.
TEST(FilterTextTest, BarsAndColonsBecomeNuls) {
    struct Case {
        std::string filter;
        std::string list;
    } cases[] = {
        {kAviFilter, "AVI Files (*.AVI)\0*.AVI\0All Files (*.*)\0*.*\0\0"s},
        {cCommonDialog::kDefaultFilter, "All (*.*)\0 *.*\0\0"s},
        {"Pics: *.bmp", "Pics\0 *.bmp\0\0"s},
        {"", "\0\0"s},
    };
    for (const auto& c : cases) EXPECT_EQ(TranslateFilter(c.filter), c.list) << c.filter;
}

// Pairs count from 1. With two in the list, 3 is past the end and gives an empty text, as do 0 and
// -1.
TEST(FilterTextTest, FilterPairAtPicksOnePair) {
    const std::string list = TranslateFilter(kAviFilter);
    struct Case {
        int64_t k;
        std::string pair;
    } cases[] = {
        {1, "AVI Files (*.AVI)\0*.AVI"s}, {2, "All Files (*.*)\0*.*"s}, {3, ""}, {0, ""}, {-1, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(FilterPairAt(list, c.k), c.pair) << c.k;
    // The two NULs of a translated empty filter could pass for a pair of empty texts; they must
    // give nothing, just like a list without any text.
    for (int k = -1; k < 4; ++k) {
        EXPECT_EQ(FilterPairAt(TranslateFilter(""), k), "");
        EXPECT_EQ(FilterPairAt("", k), "");
    }
    EXPECT_EQ(FilterPairAt("A\0*.a"s, 1), "A\0*.a"s);  // no second NUL: to the end of the list
    // A description with no NUL after it has no pattern, so it is not a pair.
    EXPECT_EQ(FilterPairAt("A only"s, 1), "");
}

class CommonFileDialogTest : public ::testing::Test {
protected:
    ui::ScriptedDialogs dialogs_;
    cCommonDialog dialog_;
    // Names chosen without a directory are expected to be completed with this one.
    const std::string here_ = std::filesystem::current_path().string();
};

TEST_F(CommonFileDialogTest, WizardSaveDialogReturnsTheFullPathAndChosenFilter) {
    // The chosen name has neither directory nor extension. The current directory and the default
    // extension AVI are added, although the second filter is "*.*".
    dialogs_.files->Push(FileDialogAnswer::Choose("movie", 2));
    std::string filename, title, filter = kAviFilter;
    int32_t filterIndex = 1, flags = 0;
    ASSERT_TRUE(dialog_.VBGetSaveFileName(filename, title, true, filter, filterIndex, "", "", "AVI",
                                          nullptr, flags));
    EXPECT_EQ(filename, here_ + "/movie.AVI");
    EXPECT_EQ(title, "movie.AVI");
    EXPECT_EQ(filterIndex, 2);
    // The caller's list is replaced by the chosen pair, NUL included, so the full filter has to be
    // set again before another call that needs it.
    EXPECT_EQ(filter, "All Files (*.*)\0*.*"s);
    // The true argument asks for the overwrite prompt; the save call adds the hidden read-only box
    // by itself.
    EXPECT_EQ(flags, int32_t{ui::OFN_OVERWRITEPROMPT | ui::OFN_HIDEREADONLY});
    EXPECT_EQ(dialog_.APIReturn(), 1);

    const ui::FileDialogRequest& request = dialogs_.files->Requests()[0];
    EXPECT_EQ(request.kind, ui::FileDialogKind::Save);
    ASSERT_EQ(request.filters.size(), 2u);
    EXPECT_EQ(request.filters[1].pattern, "*.*");
    EXPECT_EQ(request.defaultExt, "AVI");
    EXPECT_EQ(request.owner, nullptr);
}

TEST_F(CommonFileDialogTest, CancelClearsTheOutputs) {
    for (const bool open : {true, false}) {
        // All start with something in them, so that clearing shows. The filter index is the one
        // output where the two dialogs differ: -1 after open, 0 after save.
        std::string filename = "x", title = "t", filter = kAviFilter;
        int32_t filterIndex = 2, flags = 0x80000;
        const bool result =
            open ? dialog_.VBGetOpenFileName(filename, title, true, false, false, false, filter,
                                             filterIndex, "", "", "", nullptr, flags)
                 : dialog_.VBGetSaveFileName(filename, title, true, filter, filterIndex, "", "", "",
                                             nullptr, flags);
        EXPECT_FALSE(result);
        EXPECT_EQ(filename, "");
        EXPECT_EQ(title, "");
        EXPECT_EQ(filter, "");
        EXPECT_EQ(flags, 0);
        EXPECT_EQ(filterIndex, open ? -1 : 0);
        EXPECT_EQ(dialog_.APIReturn(), 0);
        EXPECT_EQ(dialog_.ExtendedError(), 0);
    }
}

TEST_F(CommonFileDialogTest, AFailedDialogLooksLikeACancel) {
    dialogs_.files->Push(FileDialogAnswer::Fail(ui::CDERR_DIALOGFAILURE));
    std::string filename;
    EXPECT_FALSE(dialog_.VBGetOpenFileName(filename));
    EXPECT_EQ(dialog_.APIReturn(), 0);
    EXPECT_EQ(dialog_.ExtendedError(), 0);
    // The cause is still kept here, so this is where to ask when a failure must be told from a
    // cancel.
    EXPECT_EQ(ui::CommDlgExtendedError(), uint32_t{ui::CDERR_DIALOGFAILURE});
}

TEST_F(CommonFileDialogTest, DefaultAndEmptyFiltersAreHandedOverAsGiven) {
    dialogs_.files->Push(FileDialogAnswer::Choose("/a/b.txt", 1));
    std::string filename;
    std::string filter;
    ASSERT_TRUE(dialog_.VBGetOpenFileName(filename));  // the default filter
    ASSERT_EQ(dialogs_.files->Requests()[0].filters.size(), 1u);
    EXPECT_EQ(dialogs_.files->Requests()[0].filters[0].description, "All (*.*)");
    EXPECT_EQ(dialogs_.files->Requests()[0].filters[0].pattern, " *.*");

    dialogs_.files->Push(FileDialogAnswer::Choose("/a/b.txt", 0));
    // The temporaries fill the places of outputs this test does not read. An empty filter gives
    // the dialog no filters at all, not one empty pair.
    ASSERT_TRUE(dialog_.VBGetOpenFileName(filename, std::string(), true, false, false, false, filter));
    EXPECT_TRUE(dialogs_.files->Requests()[1].filters.empty());
    EXPECT_EQ(filter, "");
}

TEST_F(CommonFileDialogTest, ReadOnlyTickInAndOut) {
    struct Case {
        bool passed;
        bool ticked;
        bool after;
    } cases[] = {{true, false, true}, {false, true, true}, {false, false, false}, {true, true, true}};
    // The result is true when either the caller or the user set the tick: passed true and left
    // unticked, as in the first case, it stays true.
    for (const auto& c : cases) {
        dialogs_.files->Push(FileDialogAnswer::Choose("/a/b.pal", 1, c.ticked));
        std::string filename;
        bool readOnly = c.passed;
        ASSERT_TRUE(dialog_.VBGetOpenFileName(filename, std::string(), true, false, readOnly));
        EXPECT_EQ(dialogs_.files->Requests().back().readOnlyChecked, c.passed);
        EXPECT_EQ(readOnly, c.after) << c.passed << c.ticked;
    }
}

TEST_F(CommonFileDialogTest, HookAndTemplateBitsNeverReachTheDialog) {
    std::string filename;
    // 0x20 and 0x40 are the bits to be dropped; 0x80000 and 0x8 must pass. The four true arguments
    // below add one flag each.
    int32_t flags = 0x20 | 0x40 | 0x80000 | 0x8;
    dialog_.VBGetOpenFileName(filename, std::string(), true, true, true, true, std::string(kAviFilter), 1,
                              "", "", "", nullptr, flags);
    EXPECT_EQ(dialogs_.files->Requests()[0].flags,
              0x80000u | 0x8 | ui::OFN_FILEMUSTEXIST | ui::OFN_ALLOWMULTISELECT | ui::OFN_READONLY |
                  ui::OFN_HIDEREADONLY);
    // Both dropped bits and nothing else, so what remains is the flag the save call adds itself.
    flags = 0x60;
    dialog_.VBGetSaveFileName(filename, std::string(), false, std::string(kAviFilter), 1, "", "", "",
                              nullptr, flags);
    EXPECT_EQ(dialogs_.files->Requests()[1].flags, uint32_t{ui::OFN_HIDEREADONLY});
}

TEST_F(CommonFileDialogTest, NamesLongerThanTheBufferAreRefusedBeforeAnyDialog) {
    std::string tooLong;
    // The limit counts bytes: this name has about half as many characters as the limit, yet its
    // bytes go just beyond it.
    for (size_t i = 0; i < ui::kMaxPath / 2 + 1; ++i) tooLong += "\xC3\xA9";  // 2 bytes each
    for (const std::string& name : {std::string(ui::kMaxPath + 1, 'n'), tooLong}) {
        std::string filename = name;
        std::string title = "t";
        int32_t index = 2;
        try {
            dialog_.VBGetOpenFileName(filename, title, true, false, false, false,
                                      std::string(kAviFilter), index);
            FAIL() << "no error";
        } catch (const Error& e) {
            EXPECT_EQ(e.Number(), 5);
        }
        // An error leaves the caller's variables as they were, where a cancel would have cleared
        // them.
        EXPECT_EQ(filename, name);
        EXPECT_EQ(title, "t");
        EXPECT_EQ(index, 2);
    }
    std::string filename;
    // The title has the same limit, and is checked even when the file name is empty.
    std::string title(ui::kMaxPath + 40, 't');
    EXPECT_THROW(dialog_.VBGetSaveFileName(filename, title), Error);
    EXPECT_TRUE(dialogs_.files->Requests().empty());
    EXPECT_EQ(dialog_.APIReturn(), 0);

    dialogs_.files->Push(FileDialogAnswer::Choose("/a.bmp"));
    std::string exact(ui::kMaxPath, 'n');  // fills the buffer exactly: allowed
    EXPECT_TRUE(dialog_.VBGetOpenFileName(exact));
}

// The title is the last part of the path. A path that ends in a slash or holds a wildcard has none
// and gives an empty text, not an error.
TEST_F(CommonFileDialogTest, FileTitle) {
    EXPECT_EQ(dialog_.VBGetFileTitle("/images/Orvalis.AVI"), "Orvalis.AVI");
    EXPECT_EQ(dialog_.VBGetFileTitle(""), "");
    EXPECT_EQ(dialog_.VBGetFileTitle("/images/"), "");
    EXPECT_EQ(dialog_.VBGetFileTitle("/images/*.bmp"), "");
}

}  // namespace
}  // namespace sw
