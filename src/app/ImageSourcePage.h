#pragma once

#include <cstdint>
#include <optional>

#include "app/PreviewGeometry.h"

namespace sw {

class frmStillweave;

// Page 2: the two image sources, bitmaps in a directory or one picture strip,
// and their previews. Both load into the window's one source bitmap.
class ImageSourcePage {
public:
    enum Source { kDirectory = 0, kStrip = 1, kNone = -1 };

    explicit ImageSourcePage(frmStillweave& form);

    void cboImageSource_Click();

    void cmdPickDirectory_Click();
    // Takes up the typed directory when it is new; true when it did.
    bool CommitDirectory();
    void LoadDirectory();
    void ShowDirectoryPreview();

    void cmdPickBitmapStrip_Click();
    bool CommitBitmapStrip();
    void LoadBitmapStrip();
    void ShowStripPreview();

    // The frames' size: the first readable picture of the directory, or the
    // strip's cell; nothing while the chosen source gives none.
    std::optional<Size> FrameSize() const;
    // How many frames the chosen source gives: the directory's picture files
    // at its last scan, or the strip's cells.
    int64_t FrameCount() const;

private:
    void ReloadChosenSource(Source chosen);

    frmStillweave& form_;
    Source loaded_ = kNone;  // which kind's picture the source bitmap holds
    std::optional<Size> firstPicture_;  // of the directory last scanned
    int64_t pictureCount_ = 0;          // files of the directory last scanned
};

}  // namespace sw
