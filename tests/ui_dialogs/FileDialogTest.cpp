/*
 * Checks the open and save file calls, the filter list parser and the file title helper, with a
 * scripted dialog standing in for the user. Record builds a valid request record, a test changes
 * the fields it cares about, and the call decodes the record into a FileDialogRequest. The
 * scripted answer is then written back into the record's fixed-size text buffers. Because the
 * calls update the record, a test that reuses it starts its next call from the previous result.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/ui/dialogs/CommDlgError.h"
#include "platform/ui/dialogs/FileDialog.h"
#include "platform/ui/dialogs/FilterList.h"
#include "platform/ui/dialogs/RecordText.h"
#include "ScriptedDialogs.h"

namespace sw::ui {
namespace {

using namespace std::string_literals;

// Both text buffers are padded to exactly the sizes stated beside them, since a stated size larger
// than the buffer is refused. The filter index counts from 1.
OpenFileName Record(const std::string& filter, uint32_t flags, const std::string& file = "") {
    OpenFileName record;
    record.lStructSize = kOpenFileNameSize;
    record.lpstrFilter = filter;
    record.nFilterIndex = 1;
    record.lpstrFile = NulPadded(file, kMaxPath);
    record.nMaxFile = kMaxPath;
    record.lpstrFileTitle = NulPadded("", kMaxPath);
    record.nMaxFileTitle = kMaxPath;
    record.Flags = flags;
    return record;
}

// The s suffix keeps the embedded NULs; built from a plain literal, the string would end at the
// first one.
const std::string kAviFilter = "AVI Files (*.AVI)\0*.AVI\0All Files (*.*)\0*.*\0\0"s;

// A list is a run of description and pattern pairs, each text ended by a NUL. "\0\0" starts with
// an empty description and so gives no pairs. The space in " *.*" survives here because trimming
// is left to SplitPatterns.
TEST(FilterListTest, ReadsPairsUntilAnEmptyDescription) {
    struct Case {
        std::string list;
        size_t count;
        std::string lastPattern;
    } cases[] = {
        {kAviFilter, 2, "*.*"},
        {"All (*.*)\0 *.*\0\0"s, 1, " *.*"},
        {"\0\0"s, 0, ""},
        {""s, 0, ""},
        {"A\0*.a\0B\0"s, 1, "*.a"},             // B has no pattern
        {"A\0*.a\0\0B\0*.b\0\0"s, 1, "*.a"},   // the empty description ends it
    };
    for (const auto& c : cases) {
        const auto filters = ParseFilterList(c.list);
        ASSERT_EQ(filters.size(), c.count) << c.list;
        // back() must not be called on the empty lists.
        if (c.count) {
            EXPECT_EQ(filters.back().pattern, c.lastPattern);
        }
    }
    // Pieces are cut at semicolons and trimmed, and the empty ones left by ";;" are dropped.
    EXPECT_EQ(SplitPatterns(" *.bmp; *.dib ;;"), (std::vector<std::string>{"*.bmp", "*.dib"}));
}

// No answer is queued, so the call ends as cancelled and returns 0, but the request is still
// recorded and can be checked field by field.
TEST(FileDialogTest, HandsTheDecodedRecordToTheDialog) {
    ScriptedDialogs dialogs;
    const std::string here = std::filesystem::current_path().string();
    OpenFileName record = Record(kAviFilter, OFN_FILEMUSTEXIST | OFN_READONLY | OFN_ALLOWMULTISELECT,
                                 "start.avi");
    record.nFilterIndex = 7;  // out of range: the first filter shows
    record.lpstrInitialDir = "sub";
    record.lpstrTitle = "Pick";
    record.lpstrDefExt = "AVI";
    EXPECT_EQ(GetOpenFileName(record), 0);

    ASSERT_EQ(dialogs.files->Requests().size(), 1u);
    const FileDialogRequest& request = dialogs.files->Requests()[0];
    EXPECT_EQ(request.kind, FileDialogKind::Open);
    // A relative starting folder is resolved against the current directory.
    EXPECT_EQ(request.directory, here + "/sub");
    EXPECT_EQ(request.fileName, "start.avi");
    EXPECT_EQ(request.title, "Pick");
    ASSERT_EQ(request.filters.size(), 2u);
    EXPECT_EQ(request.filters[0].description, "AVI Files (*.AVI)");
    EXPECT_EQ(request.filterIndex, 1);
    EXPECT_EQ(request.defaultExt, "AVI");
    EXPECT_TRUE(request.fileMustExist);
    EXPECT_TRUE(request.multiSelect);
    EXPECT_TRUE(request.showReadOnly);
    // OFN_READONLY on the way in means that the box starts ticked.
    EXPECT_TRUE(request.readOnlyChecked);
    EXPECT_FALSE(request.overwritePrompt);
}

TEST(FileDialogTest, CompletesTheChosenNameAndFillsTheBuffers) {
    ScriptedDialogs dialogs;
    dialogs.files->Push(FileDialogAnswer::Choose("movie", 2));
    dialogs.files->Push(FileDialogAnswer::Choose("/abs/clip.avi", 1));
    OpenFileName record = Record(kAviFilter, OFN_OVERWRITEPROMPT);
    record.lpstrInitialDir = "/out";
    record.lpstrDefExt = "AVI";

    ASSERT_EQ(GetSaveFileName(record), 1);
    // The buffer keeps its full length after the write; the text ends at the first NUL.
    EXPECT_EQ(record.lpstrFile.size(), kMaxPath);
    // "movie" has neither a folder nor an extension, so it gets /out from lpstrInitialDir and AVI
    // from lpstrDefExt. The chosen filter, *.*, plays no part in the extension.
    EXPECT_EQ(TextBeforeNul(record.lpstrFile), "/out/movie.AVI");
    EXPECT_EQ(TextBeforeNul(record.lpstrFileTitle), "movie.AVI");
    EXPECT_EQ(record.nFilterIndex, 2u);
    EXPECT_FALSE(dialogs.files->Requests()[0].showReadOnly);  // a save dialog has no tick box
    EXPECT_TRUE(dialogs.files->Requests()[0].overwritePrompt);

    ASSERT_EQ(GetSaveFileName(record), 1);  // a typed extension stays as it is
    // An absolute answer is not joined to lpstrInitialDir either.
    EXPECT_EQ(TextBeforeNul(record.lpstrFile), "/abs/clip.avi");
}

TEST(FileDialogTest, ReadOnlyTickComesBackInTheFlags) {
    ScriptedDialogs dialogs;
    dialogs.files->Push(FileDialogAnswer::Choose("/a/b.pal", 1, true));
    dialogs.files->Push(FileDialogAnswer::Choose("/a/b.pal", 1, false));
    // The extra bit stands for flags the call does not report on; it must come through unchanged.
    OpenFileName record = Record(kAviFilter, 0x80000);
    ASSERT_EQ(GetOpenFileName(record), 1);
    EXPECT_EQ(record.Flags, 0x80000u | OFN_READONLY);
    ASSERT_EQ(GetOpenFileName(record), 1);
    // The record entered this call with OFN_READONLY set by the first one, so the unticked answer
    // has to clear the bit and not merely leave it unset.
    EXPECT_EQ(record.Flags, 0x80000u);
}

TEST(FileDialogTest, SeveralFilesComeBackAsFolderAndNames) {
    ScriptedDialogs dialogs;
    FileDialogAnswer answer = FileDialogAnswer::Choose("/pics/a.bmp");
    answer.files.push_back("/pics/b.bmp");
    dialogs.files->Push(answer);
    OpenFileName record = Record(kAviFilter, OFN_ALLOWMULTISELECT);
    ASSERT_EQ(GetOpenFileName(record), 1);
    // The folder comes first, then the bare names, each ended by a NUL: 6 + 6 + 6 = 18 characters.
    // The next NUL ends the list and the last one is padding.
    EXPECT_EQ(record.lpstrFile.substr(0, 20), "/pics\0a.bmp\0b.bmp\0\0\0"s);
}

TEST(FileDialogTest, CancelFailureAndBadRecordsReturnZero) {
    ScriptedDialogs dialogs;
    OpenFileName record = Record(kAviFilter, 0, "keep");
    EXPECT_EQ(GetOpenFileName(record), 0);  // no answer: cancelled
    // A cancel and a failure both return 0; only the extended error tells them apart, being 0 for
    // a cancel.
    EXPECT_EQ(CommDlgExtendedError(), 0u);
    EXPECT_EQ(TextBeforeNul(record.lpstrFile), "keep");

    dialogs.files->Push(FileDialogAnswer::Fail(CDERR_DIALOGFAILURE));
    EXPECT_EQ(GetOpenFileName(record), 0);
    EXPECT_EQ(CommDlgExtendedError(), uint32_t{CDERR_DIALOGFAILURE});

    record.lStructSize = 88;
    EXPECT_EQ(GetOpenFileName(record), 0);
    EXPECT_EQ(CommDlgExtendedError(), uint32_t{CDERR_STRUCTSIZE});
    EXPECT_EQ(dialogs.files->Requests().size(), 2u);  // the bad record never reached a dialog

    // A new record is needed because the wrong structure size would be reported before the buffer
    // size is looked at.
    record = Record(kAviFilter, 0, "keep");
    record.nMaxFile = kMaxPath + 40;  // says more than the buffer holds
    EXPECT_EQ(GetOpenFileName(record), 0);
    EXPECT_EQ(CommDlgExtendedError(), uint32_t{CDERR_INITIALIZATION});
}

TEST(FileDialogTest, AChoiceLongerThanTheBufferFailsAndLeavesItUntouched) {
    ScriptedDialogs dialogs;
    // The path is exactly kMaxPath characters long, one slash and kMaxPath - 1 letters, so it
    // fills the buffer and leaves no room for the ending NUL.
    dialogs.files->Push(FileDialogAnswer::Choose("/" + std::string(kMaxPath - 1, 'x')));
    OpenFileName record = Record(kAviFilter, 0, "keep");
    EXPECT_EQ(GetOpenFileName(record), 0);
    EXPECT_EQ(CommDlgExtendedError(), uint32_t{FNERR_BUFFERTOOSMALL});
    EXPECT_EQ(TextBeforeNul(record.lpstrFile), "keep");
}

// Zero means that the title was written, -1 that the path has no usable name (empty, ending in a
// slash, or with a wildcard), and a positive number is the buffer size needed. The last case has a
// name of kMaxPath + 40 characters, which with its NUL needs kMaxPath + 41.
TEST(FileTitleTest, TitleIsTheLastNameOrAFailure) {
    struct Case {
        std::string path;
        int16_t result;
        std::string title;
    } cases[] = {
        {"/a/b/clip.avi", 0, "clip.avi"},
        {"clip", 0, "clip"},
        {"", -1, ""},
        {"/a/b/", -1, ""},
        {"/a/*.avi", -1, ""},
        {"/a/" + std::string(kMaxPath + 40, 'n'), int16_t(kMaxPath + 41),
         ""},  // too long for the buffer: the size needed
    };
    for (const auto& c : cases) {
        // A zeroed buffer for each case makes a failed call read back as an empty title.
        std::string buffer(kMaxPath, '\0');
        EXPECT_EQ(GetFileTitle(c.path, buffer, kMaxPath), c.result) << c.path;
        EXPECT_EQ(TextBeforeNul(buffer), c.title) << c.path;
    }
}

}  // namespace
}  // namespace sw::ui
