/*
 * Feeds the wizard unreadable pictures, refused values, faulty palettes and outputs that cannot be
 * opened, then compares the message boxes word for word or by their telling part. Most tests walk
 * a table of cases: go to the page, enter the bad value, clear the recorded messages, press the
 * button and expect exactly one box. Clearing just before the step under test matters, since boxes
 * met on the way there would be counted too. Tests that call TearDown and SetUp in their loop give
 * each row a new fixture, and the framework's own TearDown then ends the last one.
 */
#include <filesystem>
#include <fstream>
#include <functional>

#include "WizardFixture.h"
#include "app/frmStillweave.h"
#include "avi/FourCC.h"
#include "avi/cStillweave.h"
#include "codecs/cVideoHandlers.h"
#include "palette/cPalette.h"

namespace sw::test {
namespace {

// Bad input through the real window: what the box says, where the focus is,
// which page stays, and that no movie is written and no success is claimed.
using BadInput = WizardTest;

enum class Kind { kGood, kCutShort, kText, kEmpty };

// Writes one picture in the given state; the folder must already exist.
void WriteImage(const std::filesystem::path& path, Kind kind) {
    if (kind == Kind::kText) {
        std::ofstream(path) << "not a bitmap at all";
        return;
    }
    if (kind == Kind::kEmpty) {
        // Opening the stream is enough to create a file of zero bytes.
        std::ofstream{path};
        return;
    }
    WriteBmp24(path, 8, 6, [](int x, int y) { return PatternPixel(0, x, y); });
    // A whole file is 198 bytes: 54 of headers and six rows of 24. At 80 bytes the headers are
    // intact and little more than one row is left, so the fault lies in the pixels and not in the
    // format.
    if (kind == Kind::kCutShort) std::filesystem::resize_file(path, 80);
}

// Searches all boxes, so a claim of success is found even when an error box stands beside it.
bool Claimed(const std::vector<ShownMessage>& boxes) {
    for (const ShownMessage& box : boxes) {
        if (box.text.find("created successfully") != std::string::npos) return true;
    }
    return false;
}

TEST_F(BadInput, UnreadableFilesAreNamedAtTheScanAndStopCreate) {
    const std::string prefix = "An error occurred whilst creating the AVI: ";
    // The scan lists all the bad files, at most three by name, whereas Create stops at the first
    // one: in the last row the scan counts four and the Create error names f2b.bmp alone.
    const struct {
        const char* name;
        std::vector<std::pair<const char*, Kind>> files;
        const char* scanBox;  // the box after the scan ("" for none)
        const char* badFile;  // the file the Create error names
        const char* reason;
    } cases[] = {
        {"first frame cut short",
         {{"a1.bmp", Kind::kCutShort}, {"a2.bmp", Kind::kGood}},
         "1 file in this directory cannot be read as a bitmap and will stop Create: a1.bmp",
         "a1.bmp", "the file is cut short"},
        {"text in the middle",
         {{"a1.bmp", Kind::kGood}, {"a2.bmp", Kind::kText}, {"a3.bmp", Kind::kGood}},
         "1 file in this directory cannot be read as a bitmap and will stop Create: a2.bmp",
         "a2.bmp", "the file is not a bitmap"},
        {"four bad ones, three named",
         {{"f1.bmp", Kind::kGood},
          {"f2b.bmp", Kind::kEmpty},
          {"f2c.bmp", Kind::kText},
          {"f2d.bmp", Kind::kCutShort},
          {"f2e.bmp", Kind::kText}},
         "4 files in this directory cannot be read as bitmaps and will stop Create: f2b.bmp, "
         "f2c.bmp, f2d.bmp, ...",
         "f2b.bmp", "the file is empty"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // The row's name doubles as the folder's name, so it must be valid as one and differ from
        // the others.
        const std::filesystem::path images = folder_.path() / c.name;
        std::filesystem::create_directories(images);
        for (const auto& [file, kind] : c.files) WriteImage(images / file, kind);
        GoToPage(2);
        Messages().clear();
        form_->txtDirectory->SetText(images.string());
        // 13 is the Enter key's code. It is passed as a variable because the handler may change it
        // to mark the key as used.
        int enter = 13;
        form_->txtDirectory->KeyPress(enter);
        // The bad files have no size: they never count as "different sizes".
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_EQ(Messages()[0].text, c.scanBox);
        EXPECT_EQ(Messages()[0].icon, ui::MessageIcon::Exclamation);

        ClickNext();
        ASSERT_EQ(form_->CurrentPage(), 3);
        Messages().clear();
        // The scan only warned and Next was allowed, so the refusal has to come from the run
        // itself.
        form_->cmdCreate->click();
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_EQ(Messages()[0].text, prefix + (images / c.badFile).string() +
                                          " cannot be read as a bitmap: " + c.reason);
        EXPECT_EQ(Messages()[0].icon, ui::MessageIcon::Exclamation);
        EXPECT_EQ(form_->CurrentPage(), 3);
        EXPECT_FALSE(Claimed(Messages()));
        // After the failure the writer must have let go of its file and left nothing behind under
        // the output's name.
        EXPECT_FALSE(form_->Writer().IsOpen());
        EXPECT_FALSE(std::filesystem::exists(folder_ / "out.avi"));
        std::filesystem::remove(folder_ / "out.avi");
    }
}

// Ticking "Leave these out and go on" in the scan's box makes the movie of
// the files that load, and the closing box names what was left out.
TEST_F(BadInput, TickedUnreadableFilesAreLeftOutAndNamedAtTheEnd) {
    const std::filesystem::path images = folder_.path() / "mixed";
    std::filesystem::create_directories(images);
    WriteImage(images / "a1.bmp", Kind::kGood);
    WriteImage(images / "a2.bmp", Kind::kText);
    WriteImage(images / "a3.bmp", Kind::kGood);
    WriteImage(images / "a4.bmp", Kind::kCutShort);
    GoToPage(2);
    Messages().clear();
    // The tick for the scan's box is set before Enter, because the box is answered while KeyPress
    // runs.
    boxes_.boxes().ticks = {true};
    form_->txtDirectory->SetText(images.string());
    int enter = 13;
    form_->txtDirectory->KeyPress(enter);
    // One entry per check box shown; the text must match, as it is what the user agrees to.
    ASSERT_EQ(boxes_.boxes().checkBoxes, std::vector<std::string>{"Leave these out and go on"});
    ClickNext();
    ASSERT_EQ(form_->CurrentPage(), 3);
    Messages().clear();
    form_->cmdCreate->click();
    ASSERT_EQ(Messages().size(), 1u);
    // One line for each picture left out, in the order of the files, then the total.
    EXPECT_EQ(Messages()[0].text,
              "AVI created successfully.\n" + (images / "a2.bmp").string() +
                  " cannot be read as a bitmap: the file is not a bitmap; left out.\n" +
                  (images / "a4.bmp").string() +
                  " cannot be read as a bitmap: the file is cut short; left out.\n"
                  "2 pictures that cannot be read were left out.");
    // Decoding the movie proves that the two good pictures of four were written, whatever the
    // closing box says.
    EXPECT_EQ(DecodeWithFfmpeg(folder_ / "out.avi").frames.size(), 2u);

    // Another folder asks again; unticked, a bad file stops Create.
    std::filesystem::remove(folder_ / "out.avi");
    const std::filesystem::path other = folder_.path() / "other";
    std::filesystem::create_directories(other);
    WriteImage(other / "a1.bmp", Kind::kGood);
    WriteImage(other / "a2.bmp", Kind::kText);
    ClickBack();
    form_->txtDirectory->SetText(other.string());
    enter = 13;  // the handler took the first one
    form_->txtDirectory->KeyPress(enter);
    // The list still holds the first folder's box, so 2 means that this folder brought one more.
    EXPECT_EQ(boxes_.boxes().checkBoxes.size(), 2u);
    ClickNext();
    ASSERT_EQ(form_->CurrentPage(), 3);
    Messages().clear();
    form_->cmdCreate->click();
    ASSERT_EQ(Messages().size(), 1u);
    // A part of the text is enough here; the full wording is checked in the test before.
    EXPECT_NE(Messages()[0].text.find("a2.bmp cannot be read as a bitmap"), std::string::npos);
    EXPECT_FALSE(Claimed(Messages()));
}

// Values refused where they are typed or picked: focus first, then the
// message, and the page stays.
TEST_F(BadInput, ValuesAreRefusedOnTheirOwnPage) {
    const int32_t mjpg = avi::MakeFourCC('M', 'J', 'P', 'G');
    // The stream name has 67 characters but 70 bytes: 35 x, three accented letters of two bytes
    // each in UTF-8, and 29 y. That shows the limit of 64 counts bytes. The duration of 300000000
    // ms is likewise above its limit of 199999999.
    const struct {
        const char* name;
        int page;
        std::function<void(frmStillweave&)> enter;
        std::string message;
        // A function and not a pointer, because the table is built before the row's own window
        // exists.
        std::function<QWidget*(frmStillweave&)> focus;
    } cases[] = {
        {"a stream name of 70 bytes", 0,
         [](frmStillweave& f) { f.txtName->SetText(std::string(35, 'x') + "\u00e9\u00e9\u00e9" +
                                                     std::string(29, 'y')); },
         "The stream name is 70 bytes long: a stream name holds at most 64 bytes.",
         [](frmStillweave& f) -> QWidget* { return f.txtName; }},
        {"a frame duration no rate can hold", 0,
         [](frmStillweave& f) { f.txtFrameDuration->SetText("300000000"); },
         "A frame duration of 300000000 ms cannot be stored in an AVI file: use 1 to 199999999 ms.",
         [](frmStillweave& f) -> QWidget* { return f.txtFrameDuration; }},
        {"Motion JPEG at 8 bits", 1,
         [mjpg](frmStillweave& f) {
             // Only the compressor is changed: the form's depth is 8 bits at this point, which
             // Motion JPEG does not take.
             f.cboHandler->SetListIndex(f.Catalogue().IndexForFourCC(mjpg) - 1);
         },
         "MJPEG (MJPG) cannot write 8-bit frames: it takes 24-bit frames.",
         [](frmStillweave& f) -> QWidget* { return f.cboHandler; }},
        {"8 bits with an empty palette", 1,
         [](frmStillweave& f) { f.Writer().Palette()->Clear(); },
         "The palette has no colours: an 8-bit movie needs a palette with at least one.",
         [](frmStillweave& f) -> QWidget* { return f.cboPalette; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        GoToPage(c.page);
        c.enter(*form_);
        Messages().clear();
        ClickNext();
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_EQ(Messages()[0].text, c.message);
        EXPECT_EQ(Messages()[0].icon, ui::MessageIcon::Exclamation);
        // The focus as it was when the box appeared, which proves the order: a focus set after the
        // message would not be seen here.
        EXPECT_EQ(Messages()[0].focusAtShow, c.focus(*form_));
        EXPECT_EQ(form_->CurrentPage(), c.page);
    }
}

// The compressor list shows which depths each entry takes.
TEST_F(BadInput, TheCompressorListShowsTheDepths) {
    const int32_t index = form_->Catalogue().IndexForFourCC(avi::MakeFourCC('M', 'J', 'P', 'G'));
    // Stops here when the compressor is not in the catalogue, since index - 1 would then point at
    // no list entry.
    ASSERT_GT(index, 0);
    EXPECT_EQ(form_->cboHandler->itemText(index - 1).toStdString(),
              "MJPEG (Motion JPEG) (24-bit)");
    const int32_t rle = form_->Catalogue().IndexForFourCC(avi::MakeFourCC('M', 'R', 'L', 'E'));
    ASSERT_GT(rle, 0);
    // Looks for the depth alone and leaves the entry's name open.
    EXPECT_NE(form_->cboHandler->itemText(rle - 1).toStdString().find("(8-bit)"),
              std::string::npos);
}

// Palette files that give no colours or a bad value say so by name and line.
TEST_F(BadInput, PaletteFilesThatFailAreNamed) {
    const struct {
        const char* file;
        const char* text;
        std::string message;
        int32_t countAfter;  // 16: the palette there was stays
    } cases[] = {
        {"notes.pal", "nothing-here\n",
         (folder_ / "notes.pal") + " holds no palette colours: the palette stays as it was.", 16},
        {"walk.pal", "JASC-PAL\r\n0100\r\n2\r\n1 2 3\r\n300 0 0\r\n",
         "The palette file " + (folder_ / "walk.pal") +
             " was not loaded: in line 5 of walk.pal: 300 is not a colour value from 0 to 255",
         2},
        {"words.pal", "JASC-PAL\r\n0100\r\n1\r\nred green blue\r\n",
         "The palette file " + (folder_ / "words.pal") +
             " was not loaded: in line 4 of words.pal: red is not a number",
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        TearDown();
        SetUp();
        GoToPage(1);
        form_->cboPalette->SetListIndex(0);
        // Leaves the palette of 16 colours that the first row expects to find unchanged.
        form_->cboPalette->SetListIndex(3);
        // Binary mode writes the \r\n line ends just as the table has them.
        std::ofstream(folder_ / c.file, std::ios::binary) << c.text;
        // The dialog's answer must be waiting before the click, which opens the dialog and carries
        // on with the choice.
        dialogs_.files->Push(ui::FileDialogAnswer::Choose(folder_ / c.file));
        Messages().clear();
        form_->cmdLoadPalette->click();
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_EQ(Messages()[0].text, c.message);
        EXPECT_EQ(Messages()[0].icon, ui::MessageIcon::Exclamation);
        EXPECT_EQ(form_->Writer().Palette()->Count(), c.countAfter);
    }
}

// An output the system will not open by the time Create is pressed (page 0
// named the folder's problems, but the folder can change since) is named
// with the system's reason on a line of its own after the writer's
// description; nothing is written and the page stays.
TEST_F(BadInput, OutputsThatCannotBeOpenedAreNamedWithTheReason) {
    std::filesystem::create_directories(folder_.path() / "gone");
    const struct {
        std::string output;
        const char* reason;
        // Both make a path that page 0 accepted unusable: one removes the folder it lies in, the
        // other puts a directory in its place.
        std::function<void()> spoil;  // after page 0 took the output
    } cases[] = {
        {folder_ / "gone/out.avi", "No such file or directory",
         [this] { std::filesystem::remove_all(folder_.path() / "gone"); }},
        {folder_ / "taken.avi", "Is a directory",
         [this] { std::filesystem::create_directories(folder_.path() / "taken.avi"); }},
    };
    // One window serves both rows, so each must end back on page 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.output);
        GoToPage(0);
        form_->txtAVIFile->SetText(c.output);
        ClickNext();
        ClickNext();
        UseDirectory(2, 8, 6);
        ClickNext();
        ASSERT_EQ(form_->CurrentPage(), 3);
        // Has to fall between the last Next and Create: any earlier and a page could refuse the
        // path before the run tries to open it.
        c.spoil();
        Messages().clear();
        form_->cmdCreate->click();
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_EQ(Messages()[0].text, "An error occurred whilst creating the AVI: Failed to open AVI "
                                      "file\n" + c.output + ": " + c.reason);
        EXPECT_EQ(Messages()[0].icon, ui::MessageIcon::Exclamation);
        EXPECT_EQ(form_->CurrentPage(), 3);
        EXPECT_FALSE(Claimed(Messages()));
        EXPECT_FALSE(form_->Writer().IsOpen());
        // taken.avi does exist, as the directory made by the test, so only something other than a
        // directory counts as a movie written.
        EXPECT_FALSE(std::filesystem::exists(c.output) && !std::filesystem::is_directory(c.output));
        // Three steps back, from page 3 to page 0, where the next row types its output.
        ClickBack();
        ClickBack();
        ClickBack();
    }
}

}  // namespace
}  // namespace sw::test
