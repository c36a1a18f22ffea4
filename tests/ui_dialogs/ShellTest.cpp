/*
 * Checks the path, error text and shell item helpers against the real file system and Qt's
 * standard folders, without opening a dialog. The calls write into buffers that the caller has
 * already sized, and report a length or success value. The tests therefore cover three outcomes: a
 * result that fits, one that is too long, and input that is refused with a reason.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QStandardPaths>
#include <cerrno>
#include <filesystem>

#include "platform/ui/dialogs/KernelServices.h"
#include "platform/ui/dialogs/RecordText.h"
#include "platform/ui/dialogs/ShellItems.h"

namespace sw::ui {
namespace {

namespace fs = std::filesystem;

// Names are joined to the current directory and their dots resolved as text, so the folders need
// not exist: "./a/../b" drops a and gives b. The returned length leaves out the ending NUL.
TEST(GetFullPathNameTest, MakesNamesFullAgainstTheCurrentDirectory) {
    const std::string here = fs::current_path().string();
    struct Case {
        std::string name;
        std::string full;
    } cases[] = {
        {"frames", here + "/frames"},
        {"./a/../b", here + "/b"},
        {"/x/./y/../z", "/x/z"},
        {"/", "/"},
    };
    for (const auto& c : cases) {
        std::string buffer(kMaxPath, '\0');
        const uint32_t length = GetFullPathName(c.name, kMaxPath, buffer);
        EXPECT_EQ(length, c.full.size()) << c.name;
        EXPECT_EQ(buffer.substr(0, length), c.full);
        EXPECT_EQ(buffer[length], '\0');
    }
}

TEST(GetFullPathNameTest, FailuresGiveZeroAndTheReason) {
    // Filled with a letter and not NULs, so a write by a failing call would show in the last
    // check.
    std::string buffer(kMaxPath, 'u');
    // Clears the last error, so the EINVAL checked next has to come from the call itself.
    SetLastError(0);
    EXPECT_EQ(GetFullPathName("", kMaxPath, buffer), 0u);
    EXPECT_EQ(GetLastError(), uint32_t{EINVAL});
    // The explicit length keeps the NUL inside the name, which is refused because a path cannot
    // contain one.
    EXPECT_EQ(GetFullPathName(std::string("a\0b", 3), kMaxPath, buffer), 0u);
    EXPECT_EQ(GetLastError(), uint32_t{EINVAL});
    // Too long for the buffer: the size needed, buffer untouched.
    const std::string longName = "/" + std::string(kMaxPath + 40, 'n');
    // One slash, kMaxPath + 40 letters and the ending NUL make kMaxPath + 42. A result above the
    // size passed in therefore means that nothing was written.
    EXPECT_EQ(GetFullPathName(longName, kMaxPath, buffer), kMaxPath + 42);
    EXPECT_EQ(buffer, std::string(kMaxPath, 'u'));
}

TEST(FormatMessageTest, SystemTextsForErrorCodes) {
    const uint32_t flags = FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS;
    std::string buffer(256, '\0');
    const uint32_t length = FormatMessage(flags, ENOENT, 0, buffer, 256);
    EXPECT_EQ(buffer.substr(0, length), "No such file or directory");
    // Codes with no system text give 0, here one beyond the known errors and one with the top bit
    // set.
    EXPECT_EQ(FormatMessage(flags, 99999, 0, buffer, 256), 0u);
    EXPECT_EQ(FormatMessage(flags, 0x80000005u, 0, buffer, 256), 0u);
    EXPECT_EQ(FormatMessage(0x100, ENOENT, 0, buffer, 256), 0u);  // only system texts
    // The text has 25 characters; with room for 5 the call gives 0 and does not cut it short.
    EXPECT_EQ(FormatMessage(flags, ENOENT, 0, buffer, 5), 0u);     // does not fit
}

TEST(ShellItemsTest, ParsingNeedsAnExistingFullPath) {
    const std::string dir = fs::temp_directory_path().string();
    ItemIdPtr id;
    ASSERT_EQ(ParseDisplayName(dir, id), S_OK);
    std::string buffer(kMaxPath, '\0');
    ASSERT_EQ(SHGetPathFromIDList(id.get(), buffer), 1);
    EXPECT_EQ(TextBeforeNul(buffer), dir);

    EXPECT_EQ(ParseDisplayName(dir + "/no-such-folder-here", id), HRESULT_FILE_NOT_FOUND);
    // id still held the folder from the first call, so the failed parse must have reset it.
    EXPECT_FALSE(id);
    EXPECT_EQ(ParseDisplayName("relative", id), E_INVALIDARG);
    EXPECT_EQ(SHGetPathFromIDList(nullptr, buffer), 0);

    // The path is kMaxPath + 1 characters long, one more than the whole buffer.
    const ItemIdList tooLong{"/" + std::string(kMaxPath, 'x'), "x", true};
    EXPECT_EQ(SHGetPathFromIDList(&tooLong, buffer), 0);
    // A trailing slash does not make the name empty, and the root, which has no last name, shows
    // as a slash.
    EXPECT_EQ(ItemForPath("/a/b/")->displayName, "b");
    EXPECT_EQ(ItemForPath("/")->displayName, "/");
}

TEST(ShellItemsTest, SpecialFoldersMapOntoThisSystemsFolders) {
    struct Case {
        int32_t folder;
        QStandardPaths::StandardLocation location;
    } cases[] = {
        {CSIDL_DESKTOP, QStandardPaths::DesktopLocation},
        {CSIDL_PERSONAL, QStandardPaths::DocumentsLocation},
        {CSIDL_MYPICTURES, QStandardPaths::PicturesLocation},
        {CSIDL_MYVIDEO, QStandardPaths::MoviesLocation},
        {CSIDL_PROFILE, QStandardPaths::HomeLocation},
        {CSIDL_TEMP, QStandardPaths::TempLocation},
    };
    for (const auto& c : cases) {
        ItemIdPtr id;
        ASSERT_EQ(SHGetSpecialFolderLocation(nullptr, c.folder, id), S_OK) << c.folder;
        // The expected path is asked from Qt at run time, so the test follows the folders set up
        // on the machine it runs on.
        EXPECT_EQ(id->path, QStandardPaths::writableLocation(c.location).toStdString());
    }
    ItemIdPtr id;
    // The computer is a valid item, so getting it succeeds; only asking for its path fails.
    ASSERT_EQ(SHGetSpecialFolderLocation(nullptr, CSIDL_DRIVES, id), S_OK);
    std::string buffer(kMaxPath, '\0');
    EXPECT_EQ(SHGetPathFromIDList(id.get(), buffer), 0);  // the computer has no path
    EXPECT_EQ(SHGetSpecialFolderLocation(nullptr, 0x7777, id), E_INVALIDARG);
    // The unknown folder number also clears the item left from the call before.
    EXPECT_FALSE(id);
}

}  // namespace
}  // namespace sw::ui
