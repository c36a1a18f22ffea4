/*
 * Connects the form's compressor, depth, quality, palette and dithering controls to the movie
 * writer. A change of format refills the compressor list, the chosen compressor limits or checks
 * the depth, and the depth decides whether the palette controls apply. Palette and dithering
 * choices reach the writer as soon as they are made; compressor, depth and quality reach it only
 * when ValidateVideoOptions has passed its checks. Two kinds of codec run through the code: a
 * format's own, held by name in formatCodec_, and a catalogue compressor, known by its FourCC
 * while that name is empty.
 */
#include "app/VideoOptionsPage.h"

#include <QSpinBox>
#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "app/CreatePage.h"
#include "app/DialogRefusals.h"
#include "app/MovieFormat.h"
#include "app/PreviewGeometry.h"
#include "app/frmStillweave.h"
#include "app/i18n/CheckTexts.h"
#include "app/i18n/Translations.h"
#include "avi/cStillweave.h"
#include "checks/FormatChecks.h"
#include "checks/InputChecks.h"
#include "codecs/cVideoHandlers.h"
#include "dialogs/cCommonDialog.h"
#include "palette/PaletteFile.h"
#include "palette/cPalette.h"
#include "platform/gdi/Gdi.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/SameFile.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/MessageBox.h"
#include "quantise/Dithering.h"

namespace sw {
namespace {

// The values are positions in cboPalette and are compared directly with its ListIndex, so the
// list's order and these numbers must change together. cboPalette_Click also relies on the three
// built-in palettes standing next to each other.
enum PaletteChoice { k16Colour = 0, kHalftone = 1, kWebsafe = 2, kCustom = 3, kOptimal = 4 };

// The entries of the dithering list, in order.
constexpr quantise::Dithering kDitherings[] = {
    quantise::Dithering::None, quantise::Dithering::FloydSteinberg, quantise::Dithering::Ordered};

std::string ColourCount(int32_t count) {
    return count == 1 ? Tr("1 colour") : TrQ("%1 colours").arg(count).toStdString();
}

std::string DepthItem(int32_t bits) {
    return bits == 8 ? Tr("8 Bits/Pixel") : Tr("24 Bits/Pixel");
}

}  // namespace

// The handlers capture this, so the page must stay at its address for as long as the form's
// controls can call them.
VideoOptionsPage::VideoOptionsPage(frmStillweave& form) : form_(form) {
    form_.cboHandler->Click = [this] { cboHandler_Click(); };
    QObject::connect(form_.spnQuality, &QSpinBox::valueChanged, [this](int value) {
        // Only a change made by the user counts as a choice. Without the flag, the default or the
        // 100 that ShowQuality puts in the control would be remembered as if the user had asked
        // for it.
        if (!showingQuality_) chosenQuality_ = value;
    });
    form_.cboBitsPerPixel->Click = [this] { cboBitsPerPixel_Click(); };
    form_.cboPalette->Click = [this] { cboPalette_Click(); };
    form_.cmdLoadPalette->Click = [this] { cmdLoadPalette_Click(); };
    form_.cboDithering->Click = [this] { cboDithering_Click(); };
    form_.cmdSavePalette->Click = [this] { cmdSavePalette_Click(); };
}

void VideoOptionsPage::FillAviLists() {
    cVideoHandlers& catalogue = form_.Catalogue();
    form_.cboHandler->Clear();
    // The catalogue counts from 1 and the list from 0. Each handler gets an entry, in catalogue
    // order, which lets ChosenFourCC turn a list index into a position by adding 1.
    for (int32_t i = 1; i <= catalogue.HandlerCount(); ++i) {
        const auto handler = catalogue.Handler(i);
        // The depths it takes follow the entry, so a choice Create would
        // refuse is seen while choosing.
        const std::string depths = TrCheck(DepthLabel(catalogue, handler->FourCC()));
        form_.cboHandler->AddItem(handler->Name() + " (" + handler->Description() + ")" +
                                  (depths.empty() ? "" : " (" + depths + ")"));
    }
    ui::DropDownList& depths = *form_.cboBitsPerPixel;
    depths.Clear();
    for (const int32_t bits : {8, 24}) {
        depths.AddItem(DepthItem(bits));
        depths.SetItemData(depths.NewIndex(), bits);
    }
    depths.SetListIndex(0);
}

void VideoOptionsPage::FollowFormat(container::Format format) {
    // format_ starts as Avi, so asking for Avi first returns here and fills nothing: the AVI lists
    // need their own call to FillAviLists.
    if (format == format_) return;
    // Set before the lists are filled, because FillFormatLists and ChosenFourCC read it.
    format_ = format;
    if (format == container::Format::Avi) {
        entries_.clear();
        // The name must go when AVI comes back: CodecDefaultQuality, ChosenCodecTitle and
        // ValidateVideoOptions look at it before the catalogue, and would otherwise still answer
        // for the old format's codec.
        formatCodec_.clear();
        FillAviLists();
    } else {
        FillFormatLists();
    }
}

void VideoOptionsPage::FillFormatLists() {
    const container::FormatInfo& info = container::InfoOf(format_);
    // entries_ and the visible list are emptied together and then grow by one entry at a time in
    // the same order, so a list index is also an index into entries_. An item added to one alone
    // would make the later entries name the wrong codec.
    entries_.clear();
    form_.cboHandler->Clear();
    for (const char* name : info.codecs) {
        const container::CodecInfo& codec = *container::FindCodec(name);
        const char* encoder = container::AvailableEncoder(codec);
        entries_.push_back({name, 0});
        // A codec without an available encoder is still listed, marked as not installed, rather
        // than hidden.
        form_.cboHandler->AddItem(std::string(codec.title) + " (" + (encoder ? encoder : Tr("not installed")) + ")");
    }
    if (info.takesCatalogue) {
        // A compressor that is one of the format's own codecs is written
        // natively by that entry.
        cVideoHandlers& catalogue = form_.Catalogue();
        for (int32_t i = 1; i <= catalogue.HandlerCount(); ++i) {
            const auto handler = catalogue.Handler(i);
            if (container::FormatTakes(info, catalogue.FourCCToString(handler->FourCC()))) continue;
            std::string depths;
            for (const int32_t bits : {8, 24}) {
                // Depths are joined as they are found: a compressor that takes both reads "8-bit
                // and 24-bit", and one that takes neither gets no brackets at all.
                if (!CatalogueTakesDepth(catalogue, format_, handler->FourCC(), bits)) continue;
                depths += (depths.empty() ? "" : " and ") + std::to_string(bits) + "-bit";
            }
            entries_.push_back({"", handler->FourCC()});
            form_.cboHandler->AddItem(handler->Name() + " (" + handler->Description() + ")" +
                                      (depths.empty() ? "" : " (" + TrCheck(depths) + ")"));
        }
    }
    form_.cboHandler->SetListIndex(0);
}

void VideoOptionsPage::cboHandler_Click() {
    if (format_ != container::Format::Avi) {
        const int index = form_.cboHandler->ListIndex();
        // Empty both for no valid selection and for a catalogue compressor; ChosenFourCC tells the
        // two apart, giving 0 for the first.
        formatCodec_ = index >= 0 && size_t(index) < entries_.size() ? entries_[size_t(index)].codec : "";
        // The codec name is set and the depths refilled before ShowQuality, which looks up the
        // default of the codec now chosen.
        FillDepths();
    }
    ShowQuality();
}

// The format's own codec is asked first, then the catalogue. A result of 0 means there is no
// quality to set, which ShowQuality and QualityChoice both depend on.
int VideoOptionsPage::CodecDefaultQuality() const {
    if (const container::CodecInfo* codec = container::FindCodec(formatCodec_)) {
        return codec->lossy ? container::DefaultQuality(*codec) : 0;
    }
    const int32_t fourCC = ChosenFourCC();
    return fourCC ? form_.Catalogue().DefaultQuality(fourCC) : 0;
}

void VideoOptionsPage::ShowQuality() {
    const int fallback = CodecDefaultQuality();
    const bool takes = fallback > 0;
    showingQuality_ = true;
    // chosenQuality_ is left alone when the codec takes no quality, so the user's number comes
    // back when a lossy codec is chosen again.
    form_.spnQuality->setValue(takes ? chosenQuality_.value_or(fallback) : 100);
    showingQuality_ = false;
    form_.spnQuality->setEnabled(takes);
    form_.sldQuality->setEnabled(takes);
    form_.lblQuality->SetForeColor(ui::SystemColor(takes ? gdi::COLOR_WINDOWTEXT : gdi::COLOR_BTNSHADOW));
}

void VideoOptionsPage::SetChosenQuality(std::optional<int> quality) {
    // Brings a given value into the range 1 to 100, so 0 becomes 1 and 150 becomes 100. No value
    // at all drops the choice and lets each codec use its default again.
    chosenQuality_ = quality ? std::optional<int>(std::clamp(*quality, 1, 100)) : std::nullopt;
    ShowQuality();
}

std::optional<int> VideoOptionsPage::QualityChoice() const {
    const int fallback = CodecDefaultQuality();
    // With a codec default of 75, for example, a chosen 75 gives none and a chosen 60 gives 60.
    // The comparison is made against the present codec, so the same choice can count for one codec
    // and not for another.
    if (fallback == 0 || !chosenQuality_ || *chosenQuality_ == fallback) return std::nullopt;
    return chosenQuality_;
}

void VideoOptionsPage::FillDepths() {
    ui::DropDownList& depths = *form_.cboBitsPerPixel;
    // Read before Clear empties the list, since the depth is to be kept if the new codec takes it.
    const int32_t previous = depths.ItemData(depths.ListIndex());
    const int index = form_.cboHandler->ListIndex();
    const bool chosen = index >= 0 && size_t(index) < entries_.size();
    depths.Clear();
    // Falls back to the first depth offered. If 24 was chosen and the codec takes both, keep
    // becomes 1; if it takes only 8, keep stays 0 and the depth changes to 8.
    int keep = 0;
    for (const int32_t bits : {8, 24}) {
        if (!chosen) continue;
        const CodecEntry& entry = entries_[size_t(index)];
        const bool takes = entry.codec.empty()
                               ? CatalogueTakesDepth(form_.Catalogue(), format_, entry.fourCC, bits)
                               : container::FindCodec(entry.codec)->depth == bits;
        if (!takes) continue;
        depths.AddItem(DepthItem(bits));
        depths.SetItemData(depths.NewIndex(), bits);
        if (bits == previous) keep = depths.NewIndex();
    }
    // With no depth to offer nothing is selected, and ValidateVideoOptions then stops at its depth
    // check.
    depths.SetListIndex(depths.ListCount() > 0 ? keep : -1);
}

FormatCodecChoice VideoOptionsPage::CodecChoice() const {
    // A catalogue compressor gets no quality here, because its quality goes through the writer in
    // ValidateVideoOptions.
    return FormatCodecChoice{formatCodec_, formatCodec_.empty() ? std::nullopt : QualityChoice()};
}

int32_t VideoOptionsPage::ChosenFourCC() const {
    const int index = form_.cboHandler->ListIndex();
    if (index < 0) return 0;
    // The AVI list does not use entries_, which is empty for that format; it maps straight to
    // catalogue positions.
    if (format_ == container::Format::Avi) return form_.Catalogue().Handler(index + 1)->FourCC();
    return size_t(index) < entries_.size() ? entries_[size_t(index)].fourCC : 0;
}

std::string VideoOptionsPage::ChosenCodecTitle() const {
    if (const container::CodecInfo* codec = container::FindCodec(formatCodec_)) return codec->title;
    cVideoHandlers& catalogue = form_.Catalogue();
    const int32_t position = catalogue.IndexForFourCC(ChosenFourCC());
    return position > 0 ? catalogue.Handler(position)->Name() : "";
}

void VideoOptionsPage::cboBitsPerPixel_Click() {
    ui::DropDownList& depths = *form_.cboBitsPerPixel;
    const int32_t bits = depths.ItemData(depths.ListIndex());
    // A compressor the user chose stays when it takes the new depth; only one
    // that cannot is replaced by the manager's suggestion. Another format's
    // depths are those of the chosen codec: the codec stays.
    cVideoHandlers& catalogue = form_.Catalogue();
    const int32_t chosen = form_.cboHandler->ListIndex();
    // The test for no selection comes first, as position 0 is not in the catalogue, which counts
    // from 1.
    if (format_ == container::Format::Avi &&
        (chosen < 0 || !catalogue.TakesDepth(catalogue.Handler(chosen + 1)->FourCC(), bits))) {
        const int32_t suggested = catalogue.SuggestedVideoHandlerFourCC(bits);
        // Converts a catalogue position back to a list index; a position of 0 becomes -1, no
        // selection.
        form_.cboHandler->SetListIndex(catalogue.IndexForFourCC(suggested) - 1);
    }

    // The compressor a depth keeps sends no click of its own.
    ShowQuality();
    const bool paletteApplies = bits == 8;
    // Must come before the preview is drawn: ShowPalettePreview looks at whether cboPalette is
    // enabled to decide if the palette can be saved.
    EnablePaletteControls(paletteApplies);
    if (paletteApplies) {
        ShowPalettePreview();
    } else {
        form_.picPalette->Cls();
        form_.lblPaletteColours->SetCaption("");
        form_.picPalette->setAccessibleDescription("");
    }
}

void VideoOptionsPage::EnablePaletteControls(bool paletteApplies) {
    const QColor caption =
        ui::SystemColor(paletteApplies ? gdi::COLOR_WINDOWTEXT : gdi::COLOR_BTNSHADOW);
    form_.lblPalette->SetForeColor(caption);
    form_.lblDithering->SetForeColor(caption);
    form_.cboPalette->setEnabled(paletteApplies);
    form_.cboDithering->setEnabled(paletteApplies);
    form_.cmdLoadPalette->setEnabled(paletteApplies && form_.cboPalette->ListIndex() == kCustom);
    // Saving needs a palette that is actually shown, so it stays off while the optimal one has no
    // colours yet.
    form_.cmdSavePalette->setEnabled(paletteApplies && ShownPalette());
}

void VideoOptionsPage::cboPalette_Click() {
    const int choice = form_.cboPalette->ListIndex();
    // Each built-in choice gives the writer a new palette object and forgets the custom file's
    // name. "Custom" passes by this block, so the writer's current palette stays until a file is
    // loaded into it.
    if (choice >= k16Colour && choice <= kWebsafe) {
        auto palette = std::make_shared<cPalette>();
        if (choice == k16Colour) palette->Create16Colour();
        if (choice == kHalftone) palette->CreateHalfTone();
        if (choice == kWebsafe) palette->CreateWebSafe();
        form_.Writer().SetPalette(std::move(palette));
        paletteFile_.clear();
    }
    // Until a Create works the optimal palette out, the writer keeps the one
    // it has, as for "Custom"; Create replaces it.
    if (choice == kOptimal && !optimal_.empty()) GiveWriterOptimalPalette();
    form_.cmdLoadPalette->setEnabled(choice == kCustom);
    ShowPalettePreview();
}

bool VideoOptionsPage::OptimalChosen() const {
    const ui::DropDownList& depths = *form_.cboBitsPerPixel;
    // Both tests are needed: the palette list is only disabled at 24 bits and may still stand on
    // the optimal entry.
    return depths.ItemData(depths.ListIndex()) == 8 && form_.cboPalette->ListIndex() == kOptimal;
}

void VideoOptionsPage::UseOptimalPalette(std::span<const gdi::RGBQUAD> entries) {
    // Kept as a copy on the page, so the user can switch to another palette and back and
    // cboPalette_Click can hand the same colours to the writer again.
    optimal_.assign(entries.begin(), entries.end());
    GiveWriterOptimalPalette();
    ShowPalettePreview();
}

// A palette object of its own, so a custom file loaded later refills that one
// and the worked-out colours stay.
void VideoOptionsPage::GiveWriterOptimalPalette() {
    auto palette = std::make_shared<cPalette>();
    palette->CopyFromRGBQuads(optimal_);
    form_.Writer().SetPalette(std::move(palette));
    paletteFile_.clear();
}

void VideoOptionsPage::cboDithering_Click() {
    const int choice = form_.cboDithering->ListIndex();
    // Nothing selected gives -1, which must not index the table; the writer then keeps its
    // dithering.
    if (choice >= 0 && choice < int(std::size(kDitherings))) {
        form_.Writer().SetDithering(kDitherings[choice]);
    }
}

void VideoOptionsPage::cmdSavePalette_Click() {
    cCommonDialog dialog;
    std::string filename, fileTitle, filter = "Palette Files (*.PAL)|*.PAL|All Files (*.*)|*.*";
    int32_t filterIndex = 1, flags = 0;
    if (!dialog.VBGetSaveFileName(filename, fileTitle, true, filter, filterIndex, "", "", "pal",
                                  &form_, flags)) {
        ShowFileDialogRefusal(&form_);
        return;
    }
    SavePaletteFile(filename);
}

void VideoOptionsPage::SavePaletteFile(const std::string& filename) {
    const cPalette* palette = ShownPalette();
    if (!palette) return;
    // Checked before anything is written, so a refused name leaves the movie's file untouched.
    if (const auto input = rt::InputAtOutput(filename, form_.Page3().MovieFiles())) {
        ui::MsgBox(&form_,
                   "The palette would overwrite one of the movie's own files: " + *input +
                       ". Choose another file name.",
                   ui::MessageIcon::Exclamation);
        return;
    }
    try {
        palette->SaveForPaletteEditors(filename);
    } catch (const Error& error) {
        ui::MsgBox(&form_, "The palette was not saved: " + error.DescriptionAndDetail(),
                   ui::MessageIcon::Exclamation);
    }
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
        ShowFileDialogRefusal(&form_);
        return;
    }
    LoadCustomPalette(filename);
}

void VideoOptionsPage::UseCustomPaletteFile(const std::string& filename) {
    // The choice is made before the file is read. If the list still stood on the optimal entry,
    // the preview after loading would describe, or leave out, the palette as the optimal one.
    form_.cboPalette->SetListIndex(kCustom);
    LoadCustomPalette(filename);
}

void VideoOptionsPage::LoadCustomPalette(const std::string& filename) {
    const std::shared_ptr<cPalette>& palette = form_.Writer().Palette();
    // Loads into the palette object the writer already holds, so no SetPalette follows. The file
    // name is recorded only after success; after a failure the previous name stays. The preview is
    // redrawn either way.
    if (palette && ReadPaletteFile(*palette, filename)) paletteFile_ = filename;
    ShowPalettePreview();
}

bool VideoOptionsPage::ReadPaletteFile(cPalette& palette, const std::string& filename) {
    // The colours are copied out before loading, since Load fills the same object and they are
    // needed again if the file turns out to hold none.
    std::vector<gdi::RGBQUAD> previous(size_t(palette.Count()));
    palette.CopyToRGBQuads(previous);
    try {
        palettefile::Load(palette, filename);
    } catch (const Error& error) {
        // The palette keeps what the load left in it; the user learns which
        // file, and why and where in it, rather than the run-time error's name.
        const std::string why = error.Detail().empty() ? error.Description() : error.Detail();
        ui::MsgBox(&form_, "The palette file " + filename + " was not loaded: " + why,
                   ui::MessageIcon::Exclamation);
        return false;
    }
    if (palette.Count() == 0) {
        // A file of no colours (another kind of file, or an empty palette)
        // would make every 8-bit frame black: keep the palette there was.
        palette.CopyFromRGBQuads(previous);
        ui::MsgBox(&form_, TrCheck(EmptyPaletteFileText(filename) + ": the palette stays as it was."),
                   ui::MessageIcon::Exclamation);
        return false;
    }
    // Only a warning: the palette counts as loaded and the method still returns true.
    if (PaletteIsCut(palette.Count())) {
        ui::MsgBox(&form_, "Warning: " + CutPaletteText(filename, palette.Count()) + ".",
                   ui::MessageIcon::Exclamation);
    }
    return true;
}

const cPalette* VideoOptionsPage::ShownPalette() const {
    // The writer may still hold an earlier palette at this point. Showing or saving it under the
    // optimal choice would pass it off as made from the images, so none is reported.
    if (form_.cboPalette->ListIndex() == kOptimal && optimal_.empty()) return nullptr;
    return form_.Writer().Palette().get();
}

void VideoOptionsPage::ShowPalettePreview() {
    ui::PictureBox& box = *form_.picPalette;
    box.Cls();
    const cPalette* palette = ShownPalette();
    if (palette) {
        const int32_t count = palette->Count();
        const Size cell = PaletteCellSize(box.ScaleWidth(), box.ScaleHeight(), count);
        const double first = PaletteTop(box.ScaleHeight(), count, cell.height);
        const double firstLeft = PaletteLeft(box.ScaleWidth(), count, cell.width);
        for (int32_t i = 0; i < count; ++i) {
            // Sixteen cells a row: entry 17 has remainder 1 and quotient 1, so it lands in the
            // second column of the second row.
            const double left = firstLeft + double(i % 16) * cell.width;
            const double top = first + double(i / 16) * cell.height;
            box.FilledBox(left, top, left + cell.width, top + cell.height,
                          QColor(palette->Red(i), palette->Green(i), palette->Blue(i)));
        }
    }
    box.Refresh();
    DescribePalette(palette);
    // Runs on each redraw, so the button follows both the enabled state of the palette list and
    // whether there is a palette to show.
    form_.cmdSavePalette->setEnabled(form_.cboPalette->isEnabled() && palette);
}

// Says below the preview how many colours it shows, or, for the optimal
// palette before Create, where they will come from.
void VideoOptionsPage::DescribePalette(const cPalette* shown) {
    std::string text;
    if (form_.cboPalette->ListIndex() == kOptimal) {
        text = shown ? TrQ("%1, made from the images at the last Create")
                           .arg(QString::fromStdString(ColourCount(shown->Count())))
                           .toStdString()
                     : Tr("Made from the images when you press Create");
    } else if (shown) {
        text = ColourCount(shown->Count());
    }
    form_.lblPaletteColours->SetCaption(text);
    form_.picPalette->setAccessibleDescription(QString::fromStdString(text));
}

// Returns false at the first problem, with its message and the control to focus. The two selection
// checks come first because the later ones need a valid depth and compressor.
bool VideoOptionsPage::ValidateVideoOptions(std::string& message, QWidget*& focusControl) {
    const bool avi = format_ == container::Format::Avi;
    if (form_.cboHandler->ListIndex() < 0) {
        message = Tr("Must choose a video handler to write with.");
        focusControl = form_.cboHandler;
        return false;
    }
    ui::DropDownList& depths = *form_.cboBitsPerPixel;
    if (depths.ListIndex() < 0) {
        message = avi ? Tr("Must choose a colour depth for the AVI.") : Tr("Must choose a colour depth for the movie.");
        focusControl = form_.cboBitsPerPixel;
        return false;
    }
    const int32_t bits = depths.ItemData(depths.ListIndex());
    const int32_t fourCC = ChosenFourCC();
    std::optional<std::string> problem;
    // A codec of the format's own is judged by name, a catalogue compressor by its code; for the
    // former fourCC is 0.
    if (!formatCodec_.empty()) {
        problem = FormatChoiceProblem(format_, formatCodec_, bits);
    } else {
        problem = CatalogueDepthProblem(form_.Catalogue(), format_, fourCC, bits);
    }
    if (problem) {
        message = TrCheck(*problem);
        focusControl = form_.cboHandler;
        return false;
    }
    cStillweave& writer = form_.Writer();
    if (const auto paletteProblem = PaletteProblem(writer.Palette().get(), bits)) {
        message = TrCheck(*paletteProblem);
        focusControl = form_.cboPalette;
        return false;
    }
    // From here on nothing can be refused. The writer's depth, quality and compressor are set only
    // now, so a failed check leaves those settings unchanged.
    writer.SetbitsPerPixel(bits);
    // An AVI compressor's quality goes to the writer as compressors count it.
    const std::optional<int> quality = fourCC != 0 ? QualityChoice() : std::nullopt;
    // A chosen 60 is passed as 6000. 0 stands for no particular quality: the codec's default, or a
    // codec that is not the writer's.
    writer.SetQuality(quality ? *quality * 100 : 0);
    // A format's own codec leaves the writer's compressor as it was: the
    // movie is not the AVI writer's.
    if (fourCC != 0) {
        writer.SetVideoHandlerFourCC(fourCC);
        // The size multiple belongs to the compressor, so it is set along with it and must not be
        // left over from another one.
        writer.SetPadToMultiple(form_.Catalogue().SizeMultiple(fourCC));
    }
    return true;
}

}  // namespace sw
