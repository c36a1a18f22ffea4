/*
 * Checks who owns a bitmap handle held by cBmp, and when it is deleted. Create, Load and Init each
 * put a new bitmap in the holder and let go of the one before; Dispose or the destructor deletes
 * what is left, while ExtracthBmp hands it to the caller. The tests see this from outside, by
 * asking whether a handle is still alive and by comparing LiveObjectCount before and after. The
 * last two tests cover a holder that lives until the process exits.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Command.h"
#include "gdi/cBmp.h"

namespace sw {
namespace {

using namespace gdi;

// A 24-bit 3x2 bottom-up BMP file.
std::string WriteSmallBmp(const std::string& name) {
    const auto path = std::filesystem::temp_directory_path() / name;
    // The sizes in the headers have to agree with the data: three pixels of 3 bytes are padded
    // from 9 to 12 a row, two rows make 24, and 14 + 40 + 24 is the 78 of the file header. Pixels
    // start at 54, and the positive height means bottom-up.
    const uint8_t bytes[] = {'B', 'M', 78, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,  // file header
                             40, 0, 0, 0, 3, 0, 0, 0, 2, 0, 0, 0, 1, 0, 24, 0, 0, 0, 0, 0,
                             24, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                             1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0, 10, 11, 12, 13, 14, 15, 16, 17, 18, 0, 0, 0};
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // a caller loads the file.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes), sizeof bytes);
    return path.string();
}

// With no buffer, GetObject only reports a size, and that is 0 for a handle that no longer exists.
bool Alive(HBITMAP bitmap) { return GetObject(bitmap, 0, nullptr) != 0; }

TEST(cBmp, NewHolderIsEmpty) {
    cBmp bmp;
    EXPECT_FALSE(bmp.hBmp());
    EXPECT_EQ(bmp.Width(), 0);
    EXPECT_EQ(bmp.Height(), 0);
}

TEST(cBmp, CreateKeepsTheRequestedSizeEvenWhenRefused) {
    cBmp bmp;
    bmp.Create(5, 3);
    EXPECT_TRUE(bmp.hBmp());
    EXPECT_EQ(bmp.Width(), 5);
    EXPECT_EQ(bmp.Height(), 3);
    // Keeps the raw handle, because the holder forgets it on the next Create.
    const HBITMAP first = bmp.hBmp();
    bmp.Create(0, 7);
    EXPECT_FALSE(Alive(first)) << "the old bitmap is released first";
    EXPECT_FALSE(bmp.hBmp());
    EXPECT_EQ(bmp.Width(), 0);
    EXPECT_EQ(bmp.Height(), 7);
}

TEST(cBmp, LoadReadsTheFileOrLeavesAnEmptyHolder) {
    const size_t before = LiveObjectCount();
    {
        cBmp bmp;
        bmp.Load(WriteSmallBmp("cbmp_small.bmp"));
        EXPECT_TRUE(bmp.hBmp());
        EXPECT_EQ(bmp.Width(), 3);
        EXPECT_EQ(bmp.Height(), 2);
        // A failed load raises nothing, but it drops the bitmap loaded before and sets the size to
        // 0.
        bmp.Load("/nonexistent/folder/missing.bmp");
        EXPECT_FALSE(bmp.hBmp());
        EXPECT_EQ(bmp.Width(), 0);
        EXPECT_EQ(bmp.Height(), 0);
        bmp.Load(WriteSmallBmp("cbmp_again.bmp"));
        bmp.Load(WriteSmallBmp("cbmp_again.bmp"));
    }
    EXPECT_EQ(LiveObjectCount(), before) << "every replaced bitmap was deleted";
}

// The size is not passed along, so the holder has to get 4x9 from the bitmap itself.
TEST(cBmp, InitTakesOverAHandle) {
    cBmp bmp;
    bmp.Init(CreateCompatibleBitmap(HDC{}, 4, 9));
    EXPECT_EQ(bmp.Width(), 4);
    EXPECT_EQ(bmp.Height(), 9);
    bmp.Init(HBITMAP{});
    EXPECT_FALSE(bmp.hBmp());
    EXPECT_EQ(bmp.Width(), 0);
    EXPECT_EQ(bmp.Height(), 0);
}

TEST(cBmp, ExtractedBitmapOutlivesTheHolder) {
    HBITMAP extracted;
    {
        cBmp bmp;
        bmp.Create(2, 2);
        extracted = bmp.ExtracthBmp();
        EXPECT_FALSE(bmp.hBmp());
        EXPECT_EQ(bmp.Width(), 2) << "the size stays";
    }
    EXPECT_TRUE(Alive(extracted));
    // After the extraction the caller must delete the bitmap. That this succeeds shows the
    // holder's destructor left it alone.
    EXPECT_TRUE(DeleteObject(extracted));
}

TEST(cBmp, DisposeThenDestroyDeletesOnce) {
    const size_t before = LiveObjectCount();
    HBITMAP held;
    {
        cBmp bmp;
        bmp.Create(2, 2);
        held = bmp.hBmp();
        bmp.Dispose();
        EXPECT_FALSE(Alive(held));
        EXPECT_FALSE(bmp.hBmp());
        // The second Dispose and the destructor after it find an empty holder and must not delete
        // again.
        bmp.Dispose();
    }
    EXPECT_EQ(LiveObjectCount(), before);
}

}  // namespace
}  // namespace sw

namespace sw {
namespace {

// Made before the drawing layer's first use and destroyed after main returns.
cBmp bitmapOfStaticLifetime;

// Leaves the bitmap in place on purpose, so that the release happens in the static destructor.
// Static objects go in reverse order of construction, so whatever the drawing layer constructs on
// first use is destroyed before this holder.
TEST(cBmp, StaticHolderReleasesSafelyAtExit) {
    bitmapOfStaticLifetime.Create(3, 3);
    EXPECT_TRUE(bitmapOfStaticLifetime.hBmp());
}

// The test above in a process of its own: the holder is destroyed after main
// returns, and the process still ends with status 0 and says nothing more.
TEST(cBmp, AProcessWithAStaticHolderExitsCleanly) {
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    // The order of the redirections matters: stderr goes to the captured output first, and only
    // then is stdout thrown away. What remains is anything written to stderr plus the exit status.
    // The filter names the other test, so the child does not start itself again.
    const testing::CommandResult run = testing::RunCommand(
        "'" + self + "' --gtest_filter=cBmp.StaticHolderReleasesSafelyAtExit 2>&1 >/dev/null; echo \"status $?\"");
    EXPECT_EQ(run.out, "status 0\n");
}

}  // namespace
}  // namespace sw
