#pragma once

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
    void CommitDirectory();
    void LoadDirectory();
    void ShowDirectoryPreview();

    void cmdPickBitmapStrip_Click();
    void CommitBitmapStrip();
    void LoadBitmapStrip();
    void ShowStripPreview();

private:
    void ReloadChosenSource(Source chosen);

    frmStillweave& form_;
    Source loaded_ = kNone;  // which kind's picture the source bitmap holds
};

}  // namespace sw
