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

// A compressor the user chose stays when it takes the new depth; one that
// cannot is replaced by the suggestion for that depth.
TEST_F(VideoOptions, TheDepthKeepsAChosenCompressorThatTakesIt) {
    const auto code = [](const char* text) { return int32_t(avi::FourCCFromString(text)); };
    struct Case {
        const char* chosen;
        int depthIndex;  // 0: 8 bits, 1: 24 bits
        const char* after;
    } cases[] = {
        {"H264", 1, "H264"},  // chosen at 8 bits, refused there, taken at 24
        {"ZMBV", 1, "ZMBV"},  {"ZMBV", 0, "ZMBV"},
        {"DIB ", 1, "DIB "},  {"DIB ", 0, "DIB "},
        {"MJPG", 0, "MRLE"},  // takes only 24 bits: the 8-bit suggestion
        {"MRLE", 1, "MJPG"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.chosen) + " to depth " + std::to_string(c.depthIndex));
        const int32_t index = form_->Catalogue().IndexForFourCC(code(c.chosen));
        if (index == 0) continue;  // not installed on this machine
        form_->cboBitsPerPixel->SetListIndex(1 - c.depthIndex);
        form_->cboHandler->SetListIndex(index - 1);
        form_->cboBitsPerPixel->SetListIndex(c.depthIndex);
        EXPECT_EQ(SelectedFourCC(*form_), code(c.after));
    }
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
    EXPECT_EQ(PaletteCell(*form_, 0), QColor(255, 0, 0));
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
    // The file is named first, then the line and what is wrong with it; not
    // the run-time error's name ("Overflow") as a heading.
    const std::string& text = Messages()[0].text;
    EXPECT_EQ(text.rfind("The palette file " + file + " was not loaded: ", 0), 0u) << text;
    EXPECT_NE(text.find("300"), std::string::npos) << text;
    EXPECT_EQ(text.find("Overflow"), std::string::npos) << text;
    // The colours before the failing line stay, plus the failing line's entry.
    ASSERT_EQ(form_->Writer().Palette()->Count(), 2);
    EXPECT_EQ(form_->Writer().Palette()->Green(0), 2);
}

// Every palette shows each colour in a cell inside the box: 16 cells a row,
// square while the rows fit (a short palette is never a one-pixel line) and
// sharing the height when they do not, standing in the box's middle.
TEST_F(VideoOptions, ThePreviewShowsEveryColourInCellsInsideTheBox) {
    ui::PictureBox& box = *form_->picPalette;
    const QImage& surface = box.Surface();
    const QColor back = surface.pixelColor(surface.width() - 1, surface.height() - 1);
    const int cellPixels = ui::TwipsToPixels(int(std::lround(box.ScaleWidth())) / 16);
    struct Case {
        int choice;  // a standard palette, or the count of a custom one
        bool custom;
        int tallestRowPixels;  // the cells' height at most; square when it fits
    } cases[] = {
        {0, false, cellPixels},     // 16 colours: one row of square cells
        {2, true, cellPixels},      {3, true, cellPixels},  {17, true, cellPixels},
        {31, true, cellPixels},     {216, true, surface.height() / 14},
        {1, false, surface.height() / 16},  // halftone, 256 colours
    };
    for (const Case& c : cases) {
        if (c.custom) {
            std::string text = "JASC-PAL\r\n0100\r\n" + std::to_string(c.choice) + "\r\n";
            for (int i = 0; i < c.choice; ++i) {
                text += std::to_string(40 + i % 200) + " " + std::to_string(255 - i) + " " +
                        std::to_string(i * 7 % 256) + "\r\n";
            }
            const std::string file = folder_ / ("p" + std::to_string(c.choice) + ".pal");
            std::ofstream(file, std::ios::binary) << text;
            form_->Page1().UseCustomPaletteFile(file);
        } else {
            form_->cboPalette->SetListIndex(c.choice);
        }
        const cPalette& palette = *form_->Writer().Palette();
        const int count = palette.Count();
        SCOPED_TRACE(std::to_string(count) + " colours");
        for (int i = 0; i < count; ++i) {
            const QPoint centre = PaletteCellCentre(*form_, i, count);
            ASSERT_TRUE(surface.rect().contains(centre)) << i;
            ASSERT_EQ(surface.pixelColor(centre), QColor(palette.Red(i), palette.Green(i), palette.Blue(i)))
                << i;
        }
        // The first cell's height, counted in pixels from its middle.
        const QPoint first = PaletteCellCentre(*form_, 0, count);
        const QColor colour = surface.pixelColor(first);
        int top = first.y(), bottom = first.y();
        while (top > 0 && surface.pixelColor(first.x(), top - 1) == colour) --top;
        while (bottom + 1 < surface.height() && surface.pixelColor(first.x(), bottom + 1) == colour) ++bottom;
        const int height = bottom - top + 1;
        EXPECT_GE(height, std::min(cellPixels, c.tallestRowPixels) - 1);
        EXPECT_LE(height, c.tallestRowPixels + 1);
        if (count <= 31) {  // rows that do not fill the box leave its corners as they were
            EXPECT_EQ(surface.pixelColor(0, 0), back);
            EXPECT_EQ(surface.pixelColor(0, surface.height() - 1), back);
        }
        EXPECT_EQ(form_->lblPaletteColours->Caption(), std::to_string(count) + " colours");
    }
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
