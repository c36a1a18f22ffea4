// Names and labels that screen readers and keyboard users find the controls by.
#include <QCheckBox>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>

#include "app/frmStillweave.h"
#include "app/i18n/Translations.h"

namespace sw {

// Runs after BuildControls, since the table below copies the control pointers as they are at that
// moment.
void frmStillweave::DescribeControls() {
    struct Input {
        QLabel* label;  // the caption beside it; nullptr when it has none
        QWidget* control;
        const char* name;
    };
    // A label can have only one buddy, so lblQuality goes to the number box and the slider gets a
    // row without a label but with the same name. Names are only marked for translation here; the
    // loop translates them.
    const Input inputs[] = {
        {lblInfo[0], txtAVIFile, TrLater("Output file name")},
        {lblInfo[1], txtName, TrLater("AVI stream name")},
        {lblInfo[5], txtFrameDuration, TrLater("Frame duration in milliseconds")},
        {lblInfo[3], cboHandler, TrLater("Compressor")},
        {lblInfo[2], cboBitsPerPixel, TrLater("Bits per pixel")},
        {lblPalette, cboPalette, TrLater("Palette")},
        {lblDithering, cboDithering, TrLater("Dithering")},
        {lblQuality, spnQuality, TrLater("Quality, 1 to 100")},
        {nullptr, sldQuality, TrLater("Quality, 1 to 100")},
        {lblInfo[4], cboImageSource, TrLater("Images")},
        {lblDirectory, txtDirectory, TrLater("Image directory")},
        {lblInfo[6], txtBitmapStrip, TrLater("Picture strip file")},
        {lblInfo[7], txtXCells, TrLater("Cells across")},
        {lblInfo[8], txtYCells, TrLater("Cells down")},
        {lblMargin, txtMargin, TrLater("Margin around the cells in pixels")},
        {lblSpacing, txtSpacing, TrLater("Spacing between the cells in pixels")},
        {lblOrder, cboOrder, TrLater("Order of the pictures")},
        {lblFrameSize, cboFrameSize, TrLater("Frame size")},
        {lblFit, cboFit, TrLater("How each picture fits the frame")},
        {nullptr, lblMovieLength, TrLater("Length of the movie")},
        {nullptr, picPalette, TrLater("Palette preview")},
        {nullptr, picDirectoryPreview, TrLater("Directory preview")},
        {nullptr, picStripPreview, TrLater("Picture strip preview")},
        {lblProgress, prgCreate, TrLater("Frames written")},
        {lblPreviewFrame, sldPreviewFrame, TrLater("Frame to preview")},
        {nullptr, picPreview, TrLater("Frame preview")},
        {nullptr, lblEstimatedLength, TrLater("Length of the movie")},
        {nullptr, lblEstimatedSize, TrLater("Estimated size of the movie")},
    };
    for (const Input& input : inputs) {
        // The buddy ties the caption to its control for assistive tools, and an & in the caption
        // would then move the focus to that control.
        if (input.label) input.label->setBuddy(input.control);
        input.control->setAccessibleName(TrQ(input.name));
    }
    // The "..." buttons say what they choose.
    const std::pair<QWidget*, const char*> pickers[] = {
        {cmdPick, TrLater("Choose the output file")},
        {cmdPickDirectory, TrLater("Choose the image directory")},
        {cmdPickBitmapStrip, TrLater("Choose the picture strip file")},
    };
    // These buttons show only "...", so the same text serves as tool tip for the eye and as
    // accessible name for a screen reader.
    for (const auto& [button, says] : pickers) {
        button->setToolTip(TrQ(says));
        button->setAccessibleName(TrQ(says));
    }
    cmdLoadPalette->setAccessibleName(TrQ("Load a custom palette file"));
    cmdSavePalette->setAccessibleName(TrQ("Save the palette as a JASC palette file"));
    // This button and cmdCancelScan are both captioned "Cancel", as is the window's own cmdCancel.
    // Their accessible names tell them apart when they are read out without their surroundings.
    cmdStopCreate->setAccessibleName(TrQ("Stop creating the AVI"));
    cmdCancelScan->setAccessibleName(TrQ("Stop reading the folder"));
    cmdStamp->setAccessibleName(TrQ("Text and watermark drawn on every frame"));
    cmdPlay->setAccessibleName(TrQ("Play the movie written"));
    cmdShowInFolder->setAccessibleName(TrQ("Show the movie in its folder"));
    cmdOpen->setAccessibleName(TrQ("Open the movie in the desktop's player"));
    // The caption says just "Timing...", so the name lists what the dialog behind it sets. Keep it
    // in step when a timing option is added or removed.
    cmdTiming->setAccessibleName(TrQ("Holds, every Nth picture, frames for each picture and bounce"));
    chkReverse->setAccessibleName(TrQ("Reverse the order"));
    chkDeflicker->setAccessibleName(TrQ("Even out the pictures' brightness"));
}

}  // namespace sw
