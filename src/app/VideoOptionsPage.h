#pragma once

#include <string>

class QWidget;

namespace sw {

class cPalette;
class frmStillweave;

// Page 1: the compressor, the colour depth and, for 8 bits, the palette.
class VideoOptionsPage {
public:
    explicit VideoOptionsPage(frmStillweave& form);

    void cboBitsPerPixel_Click();
    void cboPalette_Click();
    void cmdLoadPalette_Click();
    // Chooses "Custom" and loads the palette from a JASC file, as Load... does
    // with the file the dialog returns.
    void UseCustomPaletteFile(const std::string& filename);
    void ShowPalettePreview();
    bool ValidateVideoOptions(std::string& message, QWidget*& focusControl);
    // The JASC file the custom palette was loaded from; empty for a standard
    // palette. A run may not write its movie over it.
    const std::string& PaletteFile() const { return paletteFile_; }

private:
    void LoadCustomPalette(const std::string& filename);
    // Fills `palette` from the file, or keeps it as it was when the file
    // gives no colours; says what went wrong and where. True when it loaded.
    bool ReadPaletteFile(cPalette& palette, const std::string& filename);

    frmStillweave& form_;
    std::string paletteFile_;
};

}  // namespace sw
