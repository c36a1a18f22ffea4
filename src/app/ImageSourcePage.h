#pragma once

#include <cstdint>
#include <optional>

#include "app/FolderScanLoop.h"
#include "app/PreviewGeometry.h"
#include "frames/SheetGrid.h"

namespace sw {

class frmStillweave;
namespace ui {
class PictureBox;
}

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
    // Reads the folder's pictures' headers on a thread of its own while the
    // window stays live, then shows a few of them and what the movie will be.
    void LoadDirectory();
    void ShowDirectoryPreview();

    void cmdPickBitmapStrip_Click();
    bool CommitBitmapStrip();
    void LoadBitmapStrip();
    void ShowStripPreview();

    // The frames' size: the first readable picture of the directory, or the
    // strip's cell, unless a frame size is chosen; nothing while the chosen
    // source gives none.
    std::optional<Size> FrameSize() const;
    // The first readable picture's size, or the strip's cell.
    std::optional<Size> PictureSize() const;
    // How many frames the chosen source gives: the directory's picture files
    // at its last scan, or the strip's cells.
    int64_t FrameCount() const;
    // The user ticked "Leave these out and go on" in the box naming the
    // directory's unreadable files; a new directory asks again.
    bool SkipUnreadable() const { return skipUnreadable_; }

    // Closing the window while a folder is read stops the reading first.
    bool QueryUnload();
    FolderScanLoop& ScanLoop() { return scanLoop_; }

private:
    static constexpr int kPreviewPictures = 4;

    void ReloadChosenSource(Source chosen);
    void DrawSheetGrid(ui::PictureBox& box, const frames::SheetLayout& layout, Size painted) const;
    void ForgetDirectory(const std::string& why);

    frmStillweave& form_;
    Source loaded_ = kNone;  // which kind's picture the source bitmap holds
    std::optional<Size> firstPicture_;  // of the directory last scanned
    int64_t pictureCount_ = 0;          // files of the directory last scanned
    FolderScanLoop scanLoop_;
    bool closeAfterScan_ = false;
    bool skipUnreadable_ = false;
};

}  // namespace sw
