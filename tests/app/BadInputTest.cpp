#include <filesystem>
#include <fstream>

#include "WizardFixture.h"
#include "app/frmStillweave.h"
#include "avi/cStillweave.h"

namespace sw::test {
namespace {

// Bad input through the real window: what the box says, where the focus is,
// which page stays, and that no movie is written and no success is claimed.
using BadInput = WizardTest;

enum class Kind { kGood, kCutShort, kText, kEmpty };

void WriteImage(const std::filesystem::path& path, Kind kind) {
    if (kind == Kind::kText) {
        std::ofstream(path) << "not a bitmap at all";
        return;
    }
    if (kind == Kind::kEmpty) {
        std::ofstream{path};
        return;
    }
    WriteBmp24(path, 8, 6, [](int x, int y) { return PatternPixel(0, x, y); });
    if (kind == Kind::kCutShort) std::filesystem::resize_file(path, 80);
}

bool Claimed(const std::vector<ShownMessage>& boxes) {
    for (const ShownMessage& box : boxes) {
        if (box.text.find("created successfully") != std::string::npos) return true;
    }
    return false;
}

TEST_F(BadInput, UnreadableFilesAreNamedAtTheScanAndStopCreate) {
    const std::string prefix = "An error occurred whilst creating the AVI: ";
    const struct {
        const char* name;
        std::vector<std::pair<const char*, Kind>> files;
        const char* scanBox;  // the box after the scan ("" for none)
        const char* badFile;  // the file the Create error names
        const char* reason;
        bool firstFrame;
    } cases[] = {
        {"first frame cut short",
         {{"a1.bmp", Kind::kCutShort}, {"a2.bmp", Kind::kGood}},
         "1 file in this directory cannot be read as a bitmap and will stop Create: a1.bmp",
         "a1.bmp", "the file is cut short", true},
        {"text in the middle",
         {{"a1.bmp", Kind::kGood}, {"a2.bmp", Kind::kText}, {"a3.bmp", Kind::kGood}},
         "1 file in this directory cannot be read as a bitmap and will stop Create: a2.bmp",
         "a2.bmp", "the file is not a bitmap", false},
        {"four bad ones, three named",
         {{"f1.bmp", Kind::kGood},
          {"f2b.bmp", Kind::kEmpty},
          {"f2c.bmp", Kind::kText},
          {"f2d.bmp", Kind::kCutShort},
          {"f2e.bmp", Kind::kText}},
         "4 files in this directory cannot be read as bitmaps and will stop Create: f2b.bmp, "
         "f2c.bmp, f2d.bmp, ...",
         "f2b.bmp", "the file is empty", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        const std::filesystem::path images = folder_.path() / c.name;
        std::filesystem::create_directories(images);
        for (const auto& [file, kind] : c.files) WriteImage(images / file, kind);
        GoToPage(2);
        Messages().clear();
        form_->txtDirectory->SetText(images.string());
        int enter = 13;
        form_->txtDirectory->KeyPress(enter);
        // The bad files have no size: they never count as "different sizes".
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_EQ(Messages()[0].text, c.scanBox);
        EXPECT_EQ(Messages()[0].icon, ui::MessageIcon::Exclamation);

        ClickNext();
        ASSERT_EQ(form_->CurrentPage(), 3);
        Messages().clear();
        form_->cmdCreate->click();
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_EQ(Messages()[0].text, prefix + (images / c.badFile).string() +
                                          " cannot be read as a bitmap: " + c.reason);
        EXPECT_EQ(Messages()[0].icon, ui::MessageIcon::Exclamation);
        EXPECT_EQ(form_->CurrentPage(), 3);
        EXPECT_FALSE(Claimed(Messages()));
        EXPECT_FALSE(form_->Writer().IsOpen());
        if (c.firstFrame) EXPECT_FALSE(std::filesystem::exists(folder_ / "out.avi"));
        std::filesystem::remove(folder_ / "out.avi");
    }
}

}  // namespace
}  // namespace sw::test
