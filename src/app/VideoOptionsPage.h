#pragma once

#include <string>

class QWidget;

namespace sw {

class frmStillweave;

// Page 1: the compressor, the colour depth and, for 8 bits, the palette.
class VideoOptionsPage {
public:
    explicit VideoOptionsPage(frmStillweave& form);

    void cboBitsPerPixel_Click();
    void cboPalette_Click();
    void cmdLoadPalette_Click();
    void ShowPalettePreview();
    bool ValidateVideoOptions(std::string& message, QWidget*& focusControl);

private:
    frmStillweave& form_;
};

}  // namespace sw
