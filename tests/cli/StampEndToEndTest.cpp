#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <QImage>

#include "AviProbe.h"
#include "MagickFiles.h"
#include "stamp/StampPainter.h"
#include "stamp/TextRendering.h"

namespace sw::testing {
namespace {

constexpr int32_t kWidth = 160;
constexpr int32_t kHeight = 90;

bool Inside(const stamp::Box& box, int32_t x, int32_t y) {
    return x >= box.x && x < box.x + box.width && y >= box.y && y < box.y + box.height;
}

// What the stamp changed: every changed pixel lies in `box`, some changed,
// and among them are light and dark ones (the text and its outline).
struct Changes {
    int outside = 0;
    int inside = 0;
    bool light = false;
    bool dark = false;
};

Changes ChangesOf(const Picture& plain, const Picture& stamped, const stamp::Box& box) {
    Changes changes;
    for (int32_t y = 0; y < plain.height; ++y) {
        for (int32_t x = 0; x < plain.width; ++x) {
            const uint8_t* a = plain.At(x, y);
            const uint8_t* b = stamped.At(x, y);
            if (a[0] == b[0] && a[1] == b[1] && a[2] == b[2]) continue;
            ++(Inside(box, x, y) ? changes.inside : changes.outside);
            changes.light = changes.light || (b[0] >= 240 && b[1] >= 240 && b[2] >= 240);
            changes.dark = changes.dark || (b[0] <= 15 && b[1] <= 15 && b[2] <= 15);
        }
    }
    return changes;
}

class Stamps : public ::testing::Test {
  protected:
    void SetUp() override {
        stamp::EnsureTextRendering();  // the reference is drawn here too
        folder_ = MakeTempDirectory("stamps");
        std::filesystem::create_directory(folder_ + "/in");
        const char* names[] = {"a.bmp", "b.bmp", "c.bmp"};
        for (uint32_t i = 0; i < 3; ++i) WriteBmpFile(folder_ + "/in/" + names[i], SmoothPicture(kWidth, kHeight, i));
        RunCommand("touch -d '2024-06-01 14:05:07 UTC' '" + folder_ + "/in/a.bmp' '" + folder_ + "/in/b.bmp'");
        RunCommand("touch -d '2025-01-31 23:59:59 UTC' '" + folder_ + "/in/c.bmp'");
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // The frames of a lossless movie of the pictures, made in UTC.
    std::vector<Picture> Frames(const std::string& options, const std::string& source = "--dir in") {
        const CommandResult run = RunCommand("cd '" + folder_ + "' && TZ=UTC '" STILLWEAVE_CLI
                                             "' -y -q --bpp 24 --codec 'DIB ' " + source + " " + options +
                                             " movie.avi 2>&1");
        EXPECT_EQ(run.status, 0) << run.out;
        output_ = run.out;
        return DecodeWithFfmpeg(folder_ + "/movie.avi", kWidth, kHeight);
    }

    std::string folder_;
    std::string output_;
};

// Each stamp changes only the box in its corner, and the movie shows what
// the painter draws into the plain frame: the text with its outline, white
// and black where the text is large enough.
TEST_F(Stamps, TextChangesOnlyItsCornerAsThePainterDrawsIt) {
    const std::vector<Picture> plain = Frames("");
    ASSERT_EQ(plain.size(), 3u);
    const struct {
        const char* options;
        stamp::TextStamp stamp;
        std::vector<std::string> texts;
    } cases[] = {
        {"--stamp frame --stamp-position top-left", {stamp::What::Frame, "", "", stamp::Corner::TopLeft, 0.05},
         {"1", "2", "3"}},
        // A run that makes a few frames of a longer movie (the wizard's
        // preview) shows that movie's numbers.
        {"--stamp frame --stamp-numbers 1,57,1000 --stamp-position top-left",
         {stamp::What::Frame, "", "", stamp::Corner::TopLeft, 0.05}, {"1", "57", "1000"}},
        {"--stamp name", {stamp::What::Name, "", "", stamp::Corner::BottomRight, 0.05}, {"a.bmp", "b.bmp", "c.bmp"}},
        {"--stamp modified --stamp-format '%d.%m.%Y %T' --stamp-position bottom-left --stamp-size 0.1",
         {stamp::What::Modified, "", "", stamp::Corner::BottomLeft, 0.1},
         {"01.06.2024 14:05:07", "01.06.2024 14:05:07", "31.01.2025 23:59:59"}},
        {"--stamp modified", {stamp::What::Modified, "", "", stamp::Corner::BottomRight, 0.05},
         {"2024-06-01 14:05", "2024-06-01 14:05", "2025-01-31 23:59"}},
        {"--stamp 'Cam 2: Nord' --stamp-position top-right --stamp-size 0.2",
         {stamp::What::Text, "", "", stamp::Corner::TopRight, 0.2}, {"Cam 2: Nord", "Cam 2: Nord", "Cam 2: Nord"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options);
        const std::vector<Picture> stamped = Frames(c.options);
        ASSERT_EQ(stamped.size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            SCOPED_TRACE("frame " + std::to_string(i + 1));
            const stamp::Box box = stamp::TextBox(kWidth, kHeight, c.stamp, c.texts[i]);
            const Changes changes = ChangesOf(plain[i], stamped[i], box);
            EXPECT_EQ(changes.outside, 0);
            EXPECT_GT(changes.inside, 0);
            // Below 9 pixels no stroke covers a whole pixel.
            if (c.stamp.size >= 0.1) {
                EXPECT_TRUE(changes.light && changes.dark) << "white text, black outline";
            }
            gdi::Picture reference = ToDisplayPicture(plain[i]);
            stamp::DrawText(reference, c.stamp, c.texts[i]);
            EXPECT_EQ(LargestDifference(FromDecoded(reference), stamped[i]), 0);
        }
    }
}

// The capture time from the picture's EXIF block; a picture without one
// shows its file's time and is named in a warning.
TEST_F(Stamps, TakenFallsBackToTheFileTimeNamingThePicture) {
    Convert("-size 160x90 gradient:navy-orange '" + folder_ + "/in/shot1.jpg'");
    Convert("-size 160x90 gradient:orange-navy '" + folder_ + "/in/shot2.jpg'");
    TagCaptureTime(folder_ + "/in/shot1.jpg", "2023:08:15 06:30:00");
    RunCommand("touch -d '2024-02-29 12:00:00 UTC' '" + folder_ + "/in/shot2.jpg'");
    const std::string source = "in/shot1.jpg in/shot2.jpg";
    const std::vector<Picture> plain = Frames("", source);
    const std::vector<Picture> stamped = Frames("--stamp taken", source);
    EXPECT_EQ(output_, "stillweave-cli: 1 picture has no capture time; its stamp shows its file's time: "
                       "in/shot2.jpg\n");
    ASSERT_EQ(plain.size(), 2u);
    ASSERT_EQ(stamped.size(), 2u);
    const char* texts[] = {"2023-08-15 06:30", "2024-02-29 12:00"};
    for (size_t i = 0; i < 2; ++i) {
        gdi::Picture reference = ToDisplayPicture(plain[i]);
        stamp::DrawText(reference, stamp::TextStamp{}, texts[i]);
        EXPECT_EQ(LargestDifference(FromDecoded(reference), stamped[i]), 0) << texts[i];
    }
}

// A half-transparent picture laid over at an opacity in its corner, as the
// painter lays it: nothing else of the frame changes.
TEST_F(Stamps, WatermarkIsLaidOverItsCornerOnly) {
    const std::string mark = folder_ + "/mark.png";
    Convert("-size 24x12 xc:'rgba(255,0,0,0.5)' -fill white -draw 'rectangle 4,4 19,7' '" + mark + "'");
    const std::vector<Picture> plain = Frames("");
    const std::vector<Picture> marked = Frames("--watermark mark.png --watermark-opacity 0.6 "
                                               "--watermark-position bottom-left");
    ASSERT_EQ(plain.size(), 3u);
    ASSERT_EQ(marked.size(), 3u);
    const QImage image = QImage(QString::fromStdString(mark)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const stamp::Watermark watermark{mark, 0.6, stamp::Corner::BottomLeft};
    const stamp::Box box = stamp::WatermarkBox(kWidth, kHeight, image, watermark.corner);
    EXPECT_EQ(box.width, 24);
    for (size_t i = 0; i < 3; ++i) {
        const Changes changes = ChangesOf(plain[i], marked[i], box);
        EXPECT_EQ(changes.outside, 0);
        EXPECT_GT(changes.inside, 200);
        gdi::Picture reference = ToDisplayPicture(plain[i]);
        stamp::DrawWatermark(reference, image, watermark);
        EXPECT_EQ(LargestDifference(FromDecoded(reference), marked[i]), 0);
    }
}

// Numbers given for another count of pictures stop the run before anything
// is written, whatever the pictures' count is made of.
TEST_F(Stamps, StampNumbersCountTheMoviesPictures) {
    const struct {
        const char* options;
        const char* message;
    } cases[] = {
        {"--dir in --stamp-numbers 1,2", "--stamp-numbers gives 2 numbers for the movie's 3 pictures; give one for each."},
        {"--stamp-numbers 4 -- in/a.bmp in/b.bmp", "--stamp-numbers gives 1 number for the movie's 2 pictures; give one for each."},
        {"--stamp-numbers 4,5 -- in/a.bmp", "--stamp-numbers gives 2 numbers for the movie's 1 picture; give one for each."},
        {"--dir in --bounce --stamp-numbers 1,2,3",
         "--stamp-numbers gives 3 numbers for the movie's 4 pictures; give one for each."},
        {"--every 2 --stamp-numbers 5,6,7 -- in/a.bmp in/b.bmp in/c.bmp",
         "--stamp-numbers gives 3 numbers for the movie's 2 pictures; give one for each."},
    };
    for (const auto& c : cases) {
        const CommandResult run = RunCommand("cd '" + folder_ + "' && '" STILLWEAVE_CLI "' -y -q -o movie.avi --stamp frame " +
                                             c.options + " 2>&1");
        EXPECT_EQ(run.status, 1) << c.options;
        EXPECT_EQ(run.out, std::string("stillweave-cli: ") + c.message + "\n");
        EXPECT_FALSE(std::filesystem::exists(folder_ + "/movie.avi"));
    }
}

// A watermark that cannot be read stops the run before anything is written.
TEST_F(Stamps, UnreadableWatermarkStopsTheRun) {
    WriteBytes(folder_ + "/notes.png", {'n', 'o', 't', 'e', 's'});
    const struct {
        const char* watermark;
        const char* message;
    } cases[] = {
        {"missing.png",
         "stillweave-cli: The watermark picture missing.png cannot be read: File not found; give a PNG, JPEG, "
         "WebP or other picture file.\n"},
        {"notes.png",
         "stillweave-cli: The watermark picture notes.png cannot be read: Unsupported image format; give a PNG, "
         "JPEG, WebP or other picture file.\n"},
    };
    for (const auto& c : cases) {
        const CommandResult run = RunCommand("cd '" + folder_ + "' && '" STILLWEAVE_CLI "' -y -q --dir in --watermark '" +
                                             c.watermark + "' movie.avi 2>&1");
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, c.message);
        EXPECT_FALSE(std::filesystem::exists(folder_ + "/movie.avi"));
    }
}

}  // namespace
}  // namespace sw::testing
