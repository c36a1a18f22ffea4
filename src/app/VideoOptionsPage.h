#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/gdi/Types.h"

class QWidget;

namespace sw {

class cPalette;
class frmStillweave;

// Page 1: the compressor, the colour depth and, for 8 bits, the palette and
// the dithering.
class VideoOptionsPage {
public:
    explicit VideoOptionsPage(frmStillweave& form);

    void cboBitsPerPixel_Click();
    void cboPalette_Click();
    void cmdLoadPalette_Click();
    void cboDithering_Click();
    void cmdSavePalette_Click();
    // Chooses "Custom" and loads the palette from a JASC file, as Load... does
    // with the file the dialog returns.
    void UseCustomPaletteFile(const std::string& filename);
    void ShowPalettePreview();
    bool ValidateVideoOptions(std::string& message, QWidget*& focusControl);
    // The JASC file the custom palette was loaded from; empty for a standard
    // palette. A run may not write its movie over it.
    const std::string& PaletteFile() const { return paletteFile_; }

    // 8 bits with "Optimal (from the images)": Create works the palette out
    // from the movie's own frames before it writes them.
    bool OptimalChosen() const;
    // The palette Create worked out: it becomes the writer's and the
    // preview's, and stays the optimal choice's until the next Create.
    void UseOptimalPalette(std::span<const gdi::RGBQUAD> entries);

private:
    void LoadCustomPalette(const std::string& filename);
    // Writes the palette the preview shows as a JASC file; never over one of
    // the movie's own files. Says what went wrong and where.
    void SavePaletteFile(const std::string& filename);
    // Fills `palette` from the file, or keeps it as it was when the file
    // gives no colours; says what went wrong and where. True when it loaded.
    bool ReadPaletteFile(cPalette& palette, const std::string& filename);
    void GiveWriterOptimalPalette();
    // The palette the preview shows: none while the optimal one is not yet
    // worked out.
    const cPalette* ShownPalette() const;
    void EnablePaletteControls(bool paletteApplies);
    void DescribePalette(const cPalette* shown);

    frmStillweave& form_;
    std::string paletteFile_;
    std::vector<gdi::RGBQUAD> optimal_;  // empty until a Create works it out
};

}  // namespace sw
