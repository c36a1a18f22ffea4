#include "app/VideoOptionsPage.h"

#include <memory>
#include <vector>

#include "app/PreviewGeometry.h"
#include "app/frmStillweave.h"
#include "avi/cStillweave.h"
#include "checks/InputChecks.h"
#include "codecs/cVideoHandlers.h"
#include "dialogs/cCommonDialog.h"
#include "palette/PaletteFile.h"
#include "palette/cPalette.h"
#include "platform/gdi/Gdi.h"
#include "platform/runtime/Error.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/MessageBox.h"

namespace sw {
namespace {

enum PaletteChoice { k16Colour = 0, kHalftone = 1, kWebsafe = 2, kCustom = 3 };

}  // namespace

VideoOptionsPage::VideoOptionsPage(frmStillweave& form) : form_(form) {
    form_.cboBitsPerPixel->Click = [this] { cboBitsPerPixel_Click(); };
    form_.cboPalette->Click = [this] { cboPalette_Click(); };
    form_.cmdLoadPalette->Click = [this] { cmdLoadPalette_Click(); };
}

void VideoOptionsPage::cboBitsPerPixel_Click() {
    ui::DropDownList& depths = *form_.cboBitsPerPixel;
    const int32_t bits = depths.ItemData(depths.ListIndex());
    cVideoHandlers& catalogue = form_.Catalogue();
    const int32_t suggested = catalogue.SuggestedVideoHandlerFourCC(bits);
    form_.cboHandler->SetListIndex(catalogue.IndexForFourCC(suggested) - 1);

    const bool paletteApplies = depths.ListIndex() == 0;
    form_.lblPalette->SetForeColor(
        ui::SystemColor(paletteApplies ? gdi::COLOR_WINDOWTEXT : gdi::COLOR_BTNSHADOW));
    form_.cboPalette->setEnabled(paletteApplies);
    form_.cmdLoadPalette->setEnabled(paletteApplies && form_.cboPalette->ListIndex() == kCustom);
    if (paletteApplies) {
        ShowPalettePreview();
    } else {
        form_.picPalette->Cls();
    }
}

void VideoOptionsPage::cboPalette_Click() {
    const int choice = form_.cboPalette->ListIndex();
    if (choice >= k16Colour && choice <= kWebsafe) {
        auto palette = std::make_shared<cPalette>();
        if (choice == k16Colour) palette->Create16Colour();
        if (choice == kHalftone) palette->CreateHalfTone();
        if (choice == kWebsafe) palette->CreateWebSafe();
        form_.Writer().SetPalette(std::move(palette));
        paletteFile_.clear();
    }
    form_.cmdLoadPalette->setEnabled(choice == kCustom);
    ShowPalettePreview();
}

void VideoOptionsPage::cmdLoadPalette_Click() {
    cCommonDialog dialog;
    std::string filename, fileTitle, filter =
        "Palette Files (*.PAL)|*.PAL|GIMP Palettes (*.GPL)|*.GPL|Colour Tables (*.ACT)|*.ACT|"
        "All Files (*.*)|*.*";
    bool readOnly = false;
    int32_t filterIndex = 1, flags = 0;
    if (!dialog.VBGetOpenFileName(filename, fileTitle, true, false, readOnly, false, filter,
                                  filterIndex, "", "", "PAL", &form_, flags)) {
        return;
    }
    LoadCustomPalette(filename);
}

void VideoOptionsPage::UseCustomPaletteFile(const std::string& filename) {
    form_.cboPalette->SetListIndex(kCustom);
    LoadCustomPalette(filename);
}

void VideoOptionsPage::LoadCustomPalette(const std::string& filename) {
    const std::shared_ptr<cPalette>& palette = form_.Writer().Palette();
    if (palette && ReadPaletteFile(*palette, filename)) paletteFile_ = filename;
    ShowPalettePreview();
}

bool VideoOptionsPage::ReadPaletteFile(cPalette& palette, const std::string& filename) {
    std::vector<gdi::RGBQUAD> previous(size_t(palette.Count()));
    palette.CopyToRGBQuads(previous);
    try {
        palettefile::Load(palette, filename);
    } catch (const Error& error) {
        // The palette keeps what the load left in it; the user learns why
        // and where.
        ui::MsgBox(&form_, error.DescriptionAndDetail(), ui::MessageIcon::Exclamation);
        return false;
    }
    if (palette.Count() == 0) {
        // A file of no colours (another kind of file, or an empty palette)
        // would make every 8-bit frame black: keep the palette there was.
        palette.CopyFromRGBQuads(previous);
        ui::MsgBox(&form_, EmptyPaletteFileText(filename) + ": the palette stays as it was.",
                   ui::MessageIcon::Exclamation);
        return false;
    }
    return true;
}

void VideoOptionsPage::ShowPalettePreview() {
    ui::PictureBox& box = *form_.picPalette;
    box.Cls();
    const std::shared_ptr<cPalette>& palette = form_.Writer().Palette();
    if (palette) {
        const int32_t count = palette->Count();
        const Size cell = PaletteCellSize(box.ScaleWidth(), box.ScaleHeight(), count);
        for (int32_t i = 0; i < count; ++i) {
            const double left = double(i % 16) * cell.width, top = double(i / 16) * cell.height;
            box.FilledBox(left, top, left + cell.width, top + cell.height,
                          QColor(palette->Red(i), palette->Green(i), palette->Blue(i)));
        }
    }
    box.Refresh();
}

bool VideoOptionsPage::ValidateVideoOptions(std::string& message, QWidget*& focusControl) {
    if (form_.cboHandler->ListIndex() < 0) {
        message = "Must choose a video handler to write with.";
        focusControl = form_.cboHandler;
        return false;
    }
    ui::DropDownList& depths = *form_.cboBitsPerPixel;
    if (depths.ListIndex() < 0) {
        message = "Must choose a colour depth for the AVI.";
        focusControl = form_.cboBitsPerPixel;
        return false;
    }
    const int32_t bits = depths.ItemData(depths.ListIndex());
    const int32_t fourCC = form_.Catalogue().Handler(form_.cboHandler->ListIndex() + 1)->FourCC();
    if (const auto problem = DepthProblem(form_.Catalogue(), fourCC, bits)) {
        message = *problem;
        focusControl = form_.cboHandler;
        return false;
    }
    cStillweave& writer = form_.Writer();
    if (const auto problem = PaletteProblem(writer.Palette().get(), bits)) {
        message = *problem;
        focusControl = form_.cboPalette;
        return false;
    }
    writer.SetbitsPerPixel(bits);
    writer.SetVideoHandlerFourCC(fourCC);
    return true;
}

}  // namespace sw
