#include <QApplication>
#include <QTest>
#include <fstream>

#include "WizardFixture.h"
#include "app/VideoOptionsPage.h"
#include "avi/FourCC.h"
#include "avi/cStillweave.h"
#include "codecs/cVideoHandlers.h"
#include "palette/cPalette.h"
#include "platform/gdi/Gdi.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Twips.h"

namespace sw::test {
namespace {

using VideoOptions = WizardTest;

int32_t SelectedFourCC(frmStillweave& form) {
    const int index = form.cboHandler->ListIndex();
    return index < 0 ? 0 : form.Catalogue().Handler(index + 1)->FourCC();
}

TEST_F(VideoOptions, TheDepthPicksTheSuggestedCompressorAndThePaletteControls) {
    EXPECT_EQ(SelectedFourCC(*form_), int32_t(avi::MakeFourCC('M', 'R', 'L', 'E')));
    const auto palette = form_->Writer().Palette();

    form_->cboBitsPerPixel->SetListIndex(1);
    EXPECT_EQ(SelectedFourCC(*form_), int32_t(avi::MakeFourCC('M', 'J', 'P', 'G')));
    EXPECT_EQ(form_->lblPalette->ForeColor(), ui::SystemColor(gdi::COLOR_BTNSHADOW));
    EXPECT_FALSE(form_->cboPalette->isEnabled());
    EXPECT_FALSE(form_->cmdLoadPalette->isEnabled());
    const QImage& surface = form_->picPalette->Surface();
    EXPECT_EQ(surface.pixelColor(2, 0), surface.pixelColor(200, 60));  // cleared
    EXPECT_EQ(form_->Writer().Palette(), palette);  // the depth leaves the palette alone

    form_->cboBitsPerPixel->SetListIndex(0);
    EXPECT_EQ(SelectedFourCC(*form_), int32_t(avi::MakeFourCC('M', 'R', 'L', 'E')));
    EXPECT_EQ(form_->lblPalette->ForeColor(), ui::SystemColor(gdi::COLOR_WINDOWTEXT));
    EXPECT_TRUE(form_->cboPalette->isEnabled());
}

TEST_F(VideoOptions, CustomKeepsTheLastStandardPaletteUntilAFileLoads) {
    form_->cboPalette->SetListIndex(2);
    const auto websafe = form_->Writer().Palette();
    EXPECT_EQ(websafe->Count(), 256);
    form_->cboPalette->SetListIndex(3);
    EXPECT_EQ(form_->Writer().Palette(), websafe);
    EXPECT_TRUE(form_->cmdLoadPalette->isEnabled());

    const std::string file = folder_ / "three.pal";
    std::ofstream(file, std::ios::binary) << "JASC-PAL\r\n0100\r\n3\r\n255 0 0\r\n0 255 0\r\n0 0 255\r\n";
    dialogs_.files->Push(ui::FileDialogAnswer::Choose(file));
    form_->cmdLoadPalette->click();
    const ui::FileDialogRequest& request = dialogs_.files->Requests().back();
    EXPECT_EQ(request.kind, ui::FileDialogKind::Open);
    EXPECT_TRUE(request.fileMustExist);
    EXPECT_EQ(request.filters[0].description, "Palette Files (*.PAL)");
    EXPECT_EQ(request.defaultExt, "PAL");
    EXPECT_EQ(form_->Writer().Palette(), websafe);  // refilled, not replaced
    EXPECT_EQ(websafe->Count(), 3);
    EXPECT_EQ(ShortPaletteCell(*form_, 0), QColor(255, 0, 0));
    EXPECT_EQ(form_->lblPaletteColours->Caption(), "3 colours");

    form_->cboPalette->SetListIndex(1);
    form_->cboPalette->SetListIndex(3);
    EXPECT_EQ(form_->Writer().Palette()->Count(), 256);  // halftone, the custom entries gone
}

TEST_F(VideoOptions, APaletteFileThatFailsShowsWhyAndKeepsWhatWasRead) {
    form_->cboPalette->SetListIndex(3);
    const std::string file = folder_ / "bad.pal";
    std::ofstream(file, std::ios::binary) << "JASC-PAL\r\n0100\r\n2\r\n1 2 3\r\n300 0 0\r\n";
    dialogs_.files->Push(ui::FileDialogAnswer::Choose(file));
    form_->cmdLoadPalette->click();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].icon, ui::MessageIcon::Exclamation);
    EXPECT_FALSE(Messages()[0].text.empty());
    // The colours before the failing line stay, plus the failing line's entry.
    ASSERT_EQ(form_->Writer().Palette()->Count(), 2);
    EXPECT_EQ(form_->Writer().Palette()->Green(0), 2);
}

TEST_F(VideoOptions, ThePreviewDrawsSixteenCellsARow) {
    // 16 entries: one row about a pixel high, in the middle of the box, and
    // the count said below it. 256: 16 rows filling the height.
    ui::PictureBox& box = *form_->picPalette;
    const QImage& surface = box.Surface();
    const QColor back = surface.pixelColor(surface.width() - 1, surface.height() - 1);
    const int cellTwips = int(std::lround(box.ScaleWidth())) / 16;
    const auto centre = [&](int i, int rowTwips) {
        return QPoint(ui::TwipsToPixels((i % 16) * cellTwips + cellTwips / 2),
                      ui::TwipsToPixels((i / 16) * rowTwips + rowTwips / 2));
    };
    const cPalette& p16 = *form_->Writer().Palette();
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(ShortPaletteCell(*form_, i), QColor(p16.Red(i), p16.Green(i), p16.Blue(i))) << i;
    }
    const int middle = surface.height() / 2;
    for (int y : {0, 1, middle - 3, middle + 3, surface.height() - 2}) {
        EXPECT_EQ(surface.pixelColor(centre(3, 0).x(), y), back) << y;  // not a line at the top
    }
    EXPECT_EQ(form_->lblPaletteColours->Caption(), "16 colours");

    form_->cboPalette->SetListIndex(1);
    const cPalette& p256 = *form_->Writer().Palette();
    const int rowTwips = int(std::lround(box.ScaleHeight())) / 16;
    for (int i : {0, 15, 17, 240, 255}) {
        EXPECT_EQ(surface.pixelColor(centre(i, rowTwips)),
                  QColor(p256.Red(i), p256.Green(i), p256.Blue(i))) << i;
    }
    EXPECT_EQ(form_->lblPaletteColours->Caption(), "256 colours");
    EXPECT_EQ(form_->picPalette->accessibleDescription(), "256 colours");  // for screen readers
}

TEST_F(VideoOptions, TheOptimalPaletteAndTheDitheringListStandBesideTheFourPalettes) {
    const std::vector<std::string> palettes = {"16 Colour", "Halftone", "Websafe", "Custom",
                                               "Optimal (from the images)"};
    const std::vector<std::string> ditherings = {"None", "Floyd\u2013Steinberg", "Ordered"};
    for (size_t i = 0; i < palettes.size(); ++i) EXPECT_EQ(form_->cboPalette->itemText(int(i)).toStdString(), palettes[i]);
    for (size_t i = 0; i < ditherings.size(); ++i) {
        EXPECT_EQ(form_->cboDithering->itemText(int(i)).toStdString(), ditherings[i]);
    }
    EXPECT_EQ(form_->cboPalette->ListIndex(), 0);
    EXPECT_EQ(form_->cboDithering->ListIndex(), 0);
    EXPECT_EQ(form_->Writer().Dithering(), quantise::Dithering::None);
    EXPECT_EQ(form_->cboDithering->accessibleName(), "Dithering");

    const std::pair<int, quantise::Dithering> chosen[] = {
        {1, quantise::Dithering::FloydSteinberg},
        {2, quantise::Dithering::Ordered},
        {0, quantise::Dithering::None}};
    for (const auto& [entry, dithering] : chosen) {
        form_->cboDithering->SetListIndex(entry);
        EXPECT_EQ(form_->Writer().Dithering(), dithering) << entry;
    }

    // Like the palette, the dithering and Save palette... apply to 8 bits only.
    form_->cboBitsPerPixel->SetListIndex(1);
    EXPECT_FALSE(form_->cboDithering->isEnabled() || form_->cmdSavePalette->isEnabled());
    EXPECT_EQ(form_->lblDithering->ForeColor(), ui::SystemColor(gdi::COLOR_BTNSHADOW));
    EXPECT_EQ(form_->lblPaletteColours->Caption(), "");
    form_->cboBitsPerPixel->SetListIndex(0);
    EXPECT_TRUE(form_->cboDithering->isEnabled() && form_->cmdSavePalette->isEnabled());
    EXPECT_EQ(form_->lblDithering->ForeColor(), ui::SystemColor(gdi::COLOR_WINDOWTEXT));
}

TEST_F(VideoOptions, TheKeyboardReachesThePaletteControlsInTheirOrder) {
    GoToPage(1);
    form_->cboPalette->SetListIndex(3);  // Load... enabled
    form_->cboBitsPerPixel->setFocus();
    const QWidget* expected[] = {form_->cboPalette, form_->cmdLoadPalette, form_->cmdSavePalette,
                                 form_->cboDithering};
    for (const QWidget* next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->accessibleName().toStdString();
    }
}

TEST_F(VideoOptions, TheCheckStoresDepthAndCompressor) {
    form_->cboBitsPerPixel->SetListIndex(1);
    std::string message;
    QWidget* focus = nullptr;
    EXPECT_TRUE(form_->Page1().ValidateVideoOptions(message, focus));
    EXPECT_EQ(form_->Writer().bitsPerPixel(), 24);
    EXPECT_EQ(form_->Writer().VideoHandlerFourCC(), int32_t(avi::MakeFourCC('M', 'J', 'P', 'G')));

    form_->cboHandler->SetListIndex(-1);
    EXPECT_FALSE(form_->Page1().ValidateVideoOptions(message, focus));
    EXPECT_EQ(message, "Must choose a video handler to write with.");
    EXPECT_EQ(focus, form_->cboHandler);
}

}  // namespace
}  // namespace sw::test
