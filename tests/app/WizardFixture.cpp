/*
 * Drives the wizard window with the clicks and key presses a user would make, and works out where
 * palette cells lie and which colours the test images hold. SetUp gives each test a fresh window.
 * GoToPage then walks it forward with ClickNext, and calls UseDirectory to write and load numbered
 * bitmaps when page 2 has no source picture yet.
 */
#include "WizardFixture.h"

#include <QTest>
#include <filesystem>

#include "avi/cStillweave.h"
#include "gdi/cBmp.h"
#include "palette/cPalette.h"
#include "platform/ui/Twips.h"

namespace sw::test {

void WizardTest::SetUp() {
    form_ = std::make_unique<frmStillweave>();
    ShowActive(form_.get());
}

void WizardTest::TearDown() { form_.reset(); }

void WizardTest::ClickNext() { QTest::mouseClick(form_->cmdNext, Qt::LeftButton); }

void WizardTest::ClickBack() { QTest::mouseClick(form_->cmdBack, Qt::LeftButton); }

// The casts wrap at 256 instead of clamping: frame 1 at x = 2, y = 3 gives {54, 18, 61}.
Rgb PatternPixel(int frame, int x, int y) {
    return {uint8_t(x * 7 + frame * 40), uint8_t(y * 5 + frame * 3), uint8_t((x ^ y) + frame * 60)};
}

// `count` must be above zero, because the height is divided by the row count. 20 colours make 2
// rows of 16 columns; 5 colours make one row of 5, centred.
QPoint PaletteCellCentre(const frmStillweave& form, int i, int count) {
    ui::PictureBox& box = *form.picPalette;
    const int width = int(std::lround(box.ScaleWidth())), height = int(std::lround(box.ScaleHeight()));
    const int rows = (count + 15) / 16, columns = std::min(count, 16);
    const int cell = width / 16;  // square, unless the rows would not fit
    const int rowHeight = std::min(cell, height / rows);
    const int left = (width - columns * cell) / 2, top = (height - rows * rowHeight) / 2;
    return {ui::TwipsToPixels(left + (i % 16) * cell + cell / 2),
            ui::TwipsToPixels(top + (i / 16) * rowHeight + rowHeight / 2)};
}

QColor PaletteCell(frmStillweave& form, int i) {
    const int count = form.Writer().Palette()->Count();
    return form.picPalette->Surface().pixelColor(PaletteCellCentre(form, i, count));
}

void WizardTest::UseDirectory(int count, int width, int height) {
    std::filesystem::create_directories(folder_.path() / "images");
    for (int i = 0; i < count; ++i) {
        WriteBmp24(folder_.path() / "images" / ("frame" + std::to_string(i + 1) + ".bmp"), width,
                   height, [i](int x, int y) { return PatternPixel(i, x, y); });
    }
    form_->txtDirectory->SetText(folder_ / "images");
    // A variable, because KeyPress can change the key code it is handed.
    int enter = 13;
    form_->txtDirectory->KeyPress(enter);
}

bool WizardTest::HoldsDirectoryPreview() {
    ui::PictureBox& box = *form_->picDirectoryPreview;
    const cBmp& source = *form_->SourceBitmap();
    return source.Width() == int(box.ScaleWidth()) && source.Height() == int(box.ScaleHeight());
}

void WizardTest::GoToPage(int page) {
    form_->txtAVIFile->SetText(folder_ / "out.avi");
    for (int current = form_->CurrentPage(); current < page; ++current) {
        if (current == 2 && form_->SourceBitmap()->Height() == 0) UseDirectory(2, 8, 6);
        ClickNext();
    }
    // A failed ASSERT returns only from this helper, so the calling test runs on.
    ASSERT_EQ(form_->CurrentPage(), page);
}

}  // namespace sw::test
