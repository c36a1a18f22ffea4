/*
 * Drives the AVI writer into its errors and checks what it reports, what it still holds and that
 * it can be used again. Most cases start from working settings, spoil one of them and then create
 * a stream, add a frame or write the whole collection. After an error the file can stay open until
 * StreamClose or the next StreamCreate. Counts of open descriptors and live GDI objects, taken
 * before and after, show whether something was kept.
 */
#include <dirent.h>

#include <functional>
#include <string>
#include <vector>

#include "WriterFixture.h"
#include "platform/gdi/Gdi.h"
#include "platform/runtime/Error.h"

namespace sw::testing {
namespace {

// Open file descriptors of this process: a file the writer forgot to release
// keeps one.
int OpenDescriptors() {
    // The count includes the dot entries and the descriptor that opendir itself uses, so only the
    // difference between two calls has a meaning.
    int count = 0;
    if (DIR* dir = opendir("/proc/self/fd")) {
        while (readdir(dir)) ++count;
        closedir(dir);
    }
    return count;
}

// One way to make the writer fail, with the error it must raise. breakSettings runs after
// Configure and so overrides the working settings; the last two members have defaults because few
// cases change them.
struct ErrorCase {
    const char* what;
    int32_t number;
    const char* source;
    const char* description;
    std::function<void(cStillweave&, const std::string& folder)> breakSettings;
    bool addWithoutCreate = false;
    int32_t frameSide = 8;
};

const std::string kWriter = "stillweave.cStillweave";

// The large negative numbers are the writer's own errors and carry its class name as source; 11, 9
// and 91 are run-time errors with the plain source. The "device full" frame has 320 * 320 * 3 =
// 307200 bytes of pixels, enough to reach the device during the create instead of waiting in a
// buffer.
const ErrorCase kErrorCases[] = {
    {"missing folder", -2147142917, "stillweave.cStillweave", "Failed to open AVI file",
     [](cStillweave& w, const std::string& folder) { w.SetFilename(folder + "/none/x.avi"); }},
    {"stream type the library refuses", -2147142912, "stillweave.cStillweave",
     "Failed to create a new AVI stream",
     [](cStillweave& w, const std::string&) { w.SetVideoTypeFourCC(Code("auds")); }},
    {"compressor not installed", -2147142911, "stillweave.cStillweave",
     "Failed to create compressed AVI stream",
     [](cStillweave& w, const std::string&) { w.SetVideoHandlerFourCC(Code("QQQQ")); }},
    {"compressor refuses 8 bits", -2147142910, "stillweave.cStillweave",
     "Failed to set compressed AVI stream format",
     [](cStillweave& w, const std::string&) {
         w.SetVideoHandlerFourCC(Code("MJPG"));
         w.SetbitsPerPixel(8);
     }},
    {"16 bits", -2147142909, "stillweave.cStillweave",
     "Unsupported bits/pixel setting: only 8 and 24 bpp AVIs are currently supported.",
     [](cStillweave& w, const std::string&) { w.SetbitsPerPixel(16); }},
    {"add before create", -2147142908, "stillweave.cStillweave",
     "Must have a valid open stream created using StreamCreate first.",
     [](cStillweave&, const std::string&) {}, true},
    {"device full", -2147142907, "stillweave.cStillweave", "Failed to add image to the AVI Stream.",
     [](cStillweave& w, const std::string&) { w.SetFilename("/dev/full"); }, false, 320},
    {"zero frame duration", 11, "stillweave", "Division by zero",
     [](cStillweave& w, const std::string&) { w.SetFrameDuration(0); }},
    {"65-byte name", 9, "stillweave", "Subscript out of range",
     [](cStillweave& w, const std::string&) { w.SetName(std::string(65, 'n')); }},
    {"8 bits without a palette", 91, "stillweave", "Object variable or With block variable not set",
     [](cStillweave& w, const std::string&) {
         w.SetbitsPerPixel(8);
         w.SetPalette(nullptr);
     }},
};

class WriterErrorTest : public WriterTest {};

TEST_F(WriterErrorTest, EachErrorIsReportedAndTheWriterWritesAGoodMovieAfterIt) {
    for (const ErrorCase& c : kErrorCases) {
        SCOPED_TRACE(c.what);
        // Both counts are taken afresh for each case, before the writer and the frame exist, so
        // the later comparisons don't depend on earlier cases.
        const size_t liveObjects = gdi::LiveObjectCount();
        const int descriptors = OpenDescriptors();
        // The file of the previous case has the same name and would spoil the check that an add
        // without a create writes nothing.
        std::filesystem::remove(PathOf("bad.avi"));
        cStillweave writer;
        Configure(writer, PathOf("bad.avi"), 24, "DIB ", MakePalette(PaletteKind::WebSafe));
        c.breakSettings(writer, folder_);
        const auto frame = MakeBitmap(PatternPicture(c.frameSide, c.frameSide, 1));
        try {
            if (c.addWithoutCreate) {
                writer.StreamAdd(*frame);
            } else {
                writer.StreamCreate(*frame);
            }
            // Reached only when nothing was thrown. It doesn't stop the test, so the remaining
            // checks and cases still run.
            ADD_FAILURE() << "no error";
        } catch (const Error& error) {
            EXPECT_EQ(error.Number(), c.number);
            EXPECT_EQ(error.Source(), c.source);
            EXPECT_EQ(error.Description(), c.description);
        }
        // Failures after the file was opened leave it held until the close.
        const bool fileOpened =
            c.number != cStillweave::ErrorNumber(cStillweave::kOpenFailed) && !c.addWithoutCreate;
        // A failed open leaves nothing to hold, and an add without a create never opens a file. In
        // the other cases the writer must still report itself open, even though StreamCreate
        // threw.
        EXPECT_EQ(writer.IsOpen(), fileOpened);
        if (c.addWithoutCreate) {
            EXPECT_FALSE(std::filesystem::exists(PathOf("bad.avi")));  // wrote nothing
        }
        writer.StreamClose();
        EXPECT_FALSE(writer.IsOpen());
        EXPECT_EQ(OpenDescriptors(), descriptors);

        // The same object, with sound settings, writes a good movie next.
        Configure(writer, PathOf("good.avi"), 8, "DIB ", MakePalette(PaletteKind::WebSafe));
        // Configure doesn't touch the stream type, so the "auds" set by one of the cases has to be
        // undone here by hand.
        writer.SetVideoTypeFourCC(Code("vids"));
        const std::vector<Picture> pictures{PatternPicture(5, 3, 4), PatternPicture(5, 3, 5)};
        WriteByStream(writer, pictures);
        const auto decoded = DecodeWithFfmpeg(PathOf("good.avi"), 5, 3);
        // An ASSERT, because the next line reads the second picture.
        ASSERT_EQ(decoded.size(), 2u);
        EXPECT_TRUE(decoded[1] == MapToTable(pictures[1], TableOf(*writer.Palette())));
        EXPECT_EQ(gdi::LiveObjectCount(), liveObjects + 1);  // the test's own frame
    }
}

TEST_F(WriterErrorTest, StreamCreateAfterAFailedOneReleasesWhatThatHeld) {
    cStillweave writer;
    // 16 bits is a setting that fails only after the file has been opened, which is the state this
    // test needs.
    Configure(writer, PathOf("first.avi"), 16, "DIB ", nullptr);
    const auto frame = MakeBitmap(PatternPicture(4, 4, 1));
    const int descriptors = OpenDescriptors();
    EXPECT_THROW(writer.StreamCreate(*frame), Error);  // file and streams held
    EXPECT_TRUE(writer.IsOpen());
    EXPECT_EQ(OpenDescriptors(), descriptors + 1);

    writer.SetbitsPerPixel(24);
    writer.SetFilename(PathOf("second.avi"));
    // The new create has to release the first file before it opens its own, otherwise the count
    // below would be two above the start.
    writer.StreamCreate(*frame);                    // no StreamClose in between
    EXPECT_EQ(OpenDescriptors(), descriptors + 1);  // only the second file
    writer.StreamClose();
    EXPECT_EQ(OpenDescriptors(), descriptors);
    EXPECT_EQ(DecodeWithFfmpeg(PathOf("second.avi"), 4, 4).size(), 1u);
}

TEST_F(WriterErrorTest, FailedAddUsesUpItsSampleAndCloseIsHarmlessTwice) {
    cStillweave writer;
    writer.StreamClose();  // nothing open: nothing happens
    Configure(writer, PathOf("gap.avi"), 8, "DIB ", MakePalette(PaletteKind::SixteenColour));
    const auto frame = MakeBitmap(PatternPicture(4, 4, 1));
    writer.StreamCreate(*frame);
    // Keeps the palette alive and at hand while the writer has none, so that the same one can be
    // set again.
    const std::shared_ptr<cPalette> palette = writer.Palette();
    writer.SetPalette(nullptr);
    // An 8-bit frame can't be matched without a palette. The failure still moves the sample number
    // on, so the next frame doesn't take its place.
    EXPECT_THROW(writer.StreamAdd(*frame), Error);  // sample 1 fails
    writer.SetPalette(palette);
    writer.StreamAdd(*frame);  // sample 2
    writer.StreamClose();
    writer.StreamClose();
    EXPECT_EQ(ReadAviFacts(PathOf("gap.avi")).dwLength, 3u);  // 0, an empty 1, and 2
    EXPECT_THROW(writer.StreamAdd(*frame), Error);            // closed: code 11 again
}

TEST_F(WriterErrorTest, CloseReportsAFileThatCouldNotBeCompleted) {
    cStillweave writer;
    // Writing to this Linux device fails as if the disk were full, while opening it succeeds. The
    // 4 by 4 frame has just 48 bytes of pixels, so the error comes at the close.
    Configure(writer, "/dev/full", 24, "DIB ", nullptr);
    const auto frame = MakeBitmap(PatternPicture(4, 4, 1));
    writer.StreamCreate(*frame);  // small enough to wait in the library's buffer
    try {
        writer.StreamClose();
        ADD_FAILURE() << "no error";
    } catch (const Error& error) {
        EXPECT_EQ(error.Number(), 75);
        EXPECT_EQ(error.Source(), kWriter);
    }
    // The close releases the file even when it throws, which is why the second call has nothing
    // left to report.
    EXPECT_FALSE(writer.IsOpen());
    writer.StreamClose();  // already released: nothing more to say
}

TEST_F(WriterErrorTest, BatchErrorsLeaveTheFileHeldUntilClose) {
    cStillweave writer;
    Configure(writer, PathOf("batch.avi"), 8, "DIB ", nullptr);
    // The collection is written in the size set on the writer, so width and height are needed
    // here, unlike in the stream calls above.
    writer.SetWidth(4);
    writer.SetHeight(4);
    writer.AddFrame(MakeBitmap(PatternPicture(4, 4, 1)));
    EXPECT_THROW(writer.CreateFromCollection(), Error);  // no palette
    EXPECT_TRUE(writer.IsOpen());
    writer.StreamClose();
    EXPECT_FALSE(writer.IsOpen());

    // Built with the same arguments as the frame added above, so it serves as the expected picture
    // at the end.
    const Picture kept = PatternPicture(4, 4, 1);
    writer.SetPalette(MakePalette(PaletteKind::HalfTone));
    // AddFrame accepts a null frame as entry 2. The error, 91, comes only when the collection is
    // written.
    writer.AddFrame(nullptr);
    try {
        writer.CreateFromCollection();
        ADD_FAILURE() << "no error";
    } catch (const Error& error) {
        EXPECT_EQ(error.Number(), 91);
    }
    writer.StreamClose();
    // Removes the null entry by its position, counted from 1. The first frame has stayed in the
    // collection through both failures and both closes.
    writer.RemoveFrame(2);
    writer.CreateFromCollection();
    // The movie holds the one frame left, in the palette's colours.
    const auto decoded = DecodeWithFfmpeg(PathOf("batch.avi"), 4, 4);
    ASSERT_EQ(decoded.size(), 1u);
    EXPECT_TRUE(decoded[0] == MapToTable(kept, TableOf(*writer.Palette())));
}

TEST_F(WriterErrorTest, SizesNoSampleCanCarryAreRefusedAsAFormat) {
    // Negative sides make no frame, and 30000 * 30000 * 3 = 2700000000 bytes exceeds the largest
    // signed 32-bit number, 2147483647.
    for (auto size : {std::pair{-4, 4}, std::pair{4, -4}, std::pair{30000, 30000}}) {
        cStillweave writer;
        Configure(writer, PathOf("huge.avi"), 24, "DIB ", nullptr);
        writer.SetWidth(size.first);
        writer.SetHeight(size.second);
        // The frame itself is an ordinary 4 by 4 one, so the refusal has to come from the size set
        // on the writer.
        writer.AddFrame(MakeBitmap(PatternPicture(4, 4, 1)));
        try {
            writer.CreateFromCollection();
            ADD_FAILURE() << "no error";
        } catch (const Error& error) {
            EXPECT_EQ(error.Number(), cStillweave::ErrorNumber(cStillweave::kSetFormatFailed));
        }
        // The file is still held after a refused format, and the next round uses the same path
        // with a new writer.
        writer.StreamClose();
    }
}

}  // namespace
}  // namespace sw::testing
