#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/MovieFormat.h"
#include "platform/container/Formats.h"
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

    // The compressor list (the catalogue's, with the depths each takes) and
    // the depth list as an AVI has them; the depth 8 chosen.
    void FillAviLists();
    // Page 1 follows the output's format: for AVI the lists above, exactly;
    // for another format the codecs it takes (Matroska's also the
    // catalogue's compressors), its default chosen, and the depths the
    // chosen codec takes. Nothing changes while the format stays.
    void FollowFormat(container::Format format);
    container::Format Format() const { return format_; }
    // The codec a format other than AVI writes with: one of its own codecs
    // by name, or empty when it is a catalogue compressor (the writer's).
    const std::string& FormatCodec() const { return formatCodec_; }
    // What Create writes with in a format other than AVI.
    FormatCodecChoice CodecChoice() const;
    // The chosen catalogue compressor's code; 0 for a format's own codec.
    int32_t ChosenFourCC() const;
    // "H.264", "Cinepak": the chosen codec as the summary names it.
    std::string ChosenCodecTitle() const;

    // The quality control: enabled only for a codec that takes a quality
    // (a lossy one), showing the quality chosen or the codec's default;
    // disabled at 100 for the others.
    void ShowQuality();
    // The quality the user chose (remembered between starts); none leaves
    // each codec at its default.
    const std::optional<int>& ChosenQuality() const { return chosenQuality_; }
    void SetChosenQuality(std::optional<int> quality);
    // What Create asks of the codec: the quality chosen when the codec takes
    // one and it is not the codec's default, so a default movie stays as it
    // always was; none otherwise.
    std::optional<int> QualityChoice() const;

    void cboHandler_Click();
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

    void FillFormatLists();
    // The chosen codec's default quality, 0 when it takes none.
    int CodecDefaultQuality() const;
    // The depth list for the chosen codec of a format other than AVI,
    // keeping the depth chosen when the codec takes it.
    void FillDepths();
    bool FormatValid(int32_t bits, std::string& message, QWidget*& focusControl);
    void ShowPaletteControls();

    // One entry of the compressor list of a format other than AVI.
    struct CodecEntry {
        std::string codec;   // a codec of the format's own, by name
        int32_t fourCC = 0;  // else a catalogue compressor
    };

    frmStillweave& form_;
    container::Format format_ = container::Format::Avi;
    std::vector<CodecEntry> entries_;
    std::string formatCodec_;
    std::optional<int> chosenQuality_;
    bool showingQuality_ = false;  // the page itself sets the control
    std::string paletteFile_;
    std::vector<gdi::RGBQUAD> optimal_;  // empty until a Create works it out
};

}  // namespace sw
