// Names and labels that screen readers and keyboard users find the controls by.
#include <QLabel>

#include "app/frmStillweave.h"

namespace sw {

void frmStillweave::DescribeControls() {
    struct Input {
        QLabel* label;  // the caption beside it; nullptr when it has none
        QWidget* control;
        const char* name;
    };
    const Input inputs[] = {
        {lblInfo[0], txtAVIFile, "Output file name"},
        {lblInfo[1], txtName, "AVI stream name"},
        {lblInfo[5], txtFrameDuration, "Frame duration in milliseconds"},
        {lblInfo[3], cboHandler, "Compressor"},
        {lblInfo[2], cboBitsPerPixel, "Bits per pixel"},
        {lblPalette, cboPalette, "Palette"},
        {lblDithering, cboDithering, "Dithering"},
        {lblInfo[4], cboImageSource, "Images"},
        {lblDirectory, txtDirectory, "Image directory"},
        {lblInfo[6], txtBitmapStrip, "Picture strip file"},
        {lblInfo[7], txtXCells, "Cells across"},
        {lblInfo[8], txtYCells, "Cells down"},
        {nullptr, picPalette, "Palette preview"},
        {nullptr, picDirectoryPreview, "Directory preview"},
        {nullptr, picStripPreview, "Picture strip preview"},
        {lblProgress, prgCreate, "Frames written"},
        {lblPreviewFrame, sldPreviewFrame, "Frame to preview"},
        {nullptr, picPreview, "Frame preview"},
        {nullptr, lblEstimatedLength, "Length of the movie"},
        {nullptr, lblEstimatedSize, "Estimated size of the movie"},
    };
    for (const Input& input : inputs) {
        if (input.label) input.label->setBuddy(input.control);
        input.control->setAccessibleName(input.name);
    }
    // The "..." buttons say what they choose.
    const std::pair<QWidget*, const char*> pickers[] = {
        {cmdPick, "Choose the output file"},
        {cmdPickDirectory, "Choose the image directory"},
        {cmdPickBitmapStrip, "Choose the picture strip file"},
    };
    for (const auto& [button, says] : pickers) {
        button->setToolTip(says);
        button->setAccessibleName(says);
    }
    cmdLoadPalette->setAccessibleName("Load a custom palette file");
    cmdSavePalette->setAccessibleName("Save the palette as a JASC palette file");
    cmdStopCreate->setAccessibleName("Stop creating the AVI");
    cmdPlay->setAccessibleName("Play the movie written");
    cmdShowInFolder->setAccessibleName("Show the movie in its folder");
    cmdOpen->setAccessibleName("Open the movie in the desktop's player");
}

}  // namespace sw
