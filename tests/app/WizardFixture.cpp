#include "WizardFixture.h"

#include <QTest>
#include <filesystem>

#include "gdi/cBmp.h"
#include "platform/ui/Twips.h"

namespace sw::test {

void WizardTest::SetUp() {
    form_ = std::make_unique<frmStillweave>();
    ShowActive(form_.get());
}

void WizardTest::TearDown() { form_.reset(); }

void WizardTest::ClickNext() { QTest::mouseClick(form_->cmdNext, Qt::LeftButton); }

void WizardTest::ClickBack() { QTest::mouseClick(form_->cmdBack, Qt::LeftButton); }

Rgb PatternPixel(int frame, int x, int y) {
    return {uint8_t(x * 7 + frame * 40), uint8_t(y * 5 + frame * 3), uint8_t((x ^ y) + frame * 60)};
}

QColor ShortPaletteCell(const frmStillweave& form, int i) {
    ui::PictureBox& box = *form.picPalette;
    const int cellTwips = int(std::lround(box.ScaleWidth())) / 16;
    const int rowTop = (int(std::lround(box.ScaleHeight())) - 16) / 2;  // a 16-twip row
    return box.Surface().pixelColor(ui::TwipsToPixels(i * cellTwips + cellTwips / 2),
                                    ui::TwipsToPixels(rowTop));
}

void WizardTest::UseDirectory(int count, int width, int height) {
    std::filesystem::create_directories(folder_.path() / "images");
    for (int i = 0; i < count; ++i) {
        WriteBmp24(folder_.path() / "images" / ("frame" + std::to_string(i + 1) + ".bmp"), width,
                   height, [i](int x, int y) { return PatternPixel(i, x, y); });
    }
    form_->txtDirectory->SetText(folder_ / "images");
    int enter = 13;
    form_->txtDirectory->KeyPress(enter);
}

void WizardTest::GoToPage(int page) {
    form_->txtAVIFile->SetText(folder_ / "out.avi");
    for (int current = form_->CurrentPage(); current < page; ++current) {
        if (current == 2 && form_->SourceBitmap()->Height() == 0) UseDirectory(2, 8, 6);
        ClickNext();
    }
    ASSERT_EQ(form_->CurrentPage(), page);
}

}  // namespace sw::test
