#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/ui/Controls.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Window.h"

class QCheckBox;
class QLabel;
class QSlider;
class QSpinBox;
class QTabWidget;

namespace sw {

class cBmp;
class cMemDC;
class cStillweave;
class cVideoHandlers;
class MainOptionsPage;
class VideoOptionsPage;
class ImageSourcePage;
class CreatePage;
class AfterCreate;
class PreviewPanel;
class DesktopSources;
class RecentFolders;
class FramingOptions;

// The wizard window: four pages in one place, one shown at a time, moved
// between with Back and Next. Forward moves only when the page being left
// passes its check; Back never checks.
class frmStillweave : public ui::Window {
public:
    frmStillweave();
    ~frmStillweave() override;

    // Direction -1 for Back, +1 for Next.
    void ShowPage(int direction);
    // Goes straight back to an earlier page, without checks, as Back does.
    void ReturnToPage(int page);
    // The check of the page being left. The outputs are set only on failure.
    bool ValidatePage(int page, std::string& message, QWidget*& focusControl);

    int CurrentPage() const { return currentPage_; }
    // Page 3 and its title name the movie "AVI" for an AVI and "movie" for
    // another format.
    void NameTheMovie(bool avi);
    static constexpr int PageCount = 4;
    static const std::array<std::string, PageCount> PageTitles;

    // The objects the window owns for its whole life, each made when first used.
    cStillweave& Writer();
    cVideoHandlers& Catalogue();
    const std::shared_ptr<cMemDC>& SourceDC();
    const std::shared_ptr<cBmp>& SourceBitmap();

    // The page logic, for tests that drive a page's routines directly.
    MainOptionsPage& Page0() { return *page0_; }
    VideoOptionsPage& Page1() { return *page1_; }
    ImageSourcePage& Page2() { return *page2_; }
    CreatePage& Page3() { return *page3_; }
    AfterCreate& Finished() { return *afterCreate_; }
    // The frames' size, fit, order, strip margins and timing (pages 0 and 2).
    FramingOptions& Framing() { return *framing_; }
    PreviewPanel& Preview() { return *preview_; }
    // Paths from the command line and drops onto the window.
    DesktopSources& Desktop() { return *desktop_; }
    // The source folders used last, offered by page 2's directory box.
    RecentFolders& RecentSourceFolders() { return *recentFolders_; }

    // The controls, named as the window's layout names them.
    ui::Label* lblStage;
    ui::Button* cmdBack;
    ui::Button* cmdNext;
    ui::Button* cmdCancel;
    std::array<ui::PictureBox*, PageCount> picTab;
    std::array<ui::Label*, 12> lblInfo{};
    ui::TextBox* txtAVIFile;
    ui::Button* cmdPick;
    ui::TextBox* txtName;
    ui::TextBox* txtFrameDuration;
    // The timing beyond the frame duration, and the movie's length.
    ui::Button* cmdTiming;
    ui::Label* lblMovieLength;
    ui::Label* Label1;
    ui::DropDownList* cboHandler;
    ui::DropDownList* cboBitsPerPixel;
    ui::Label* lblPalette;
    ui::DropDownList* cboPalette;
    ui::PictureBox* picPalette;
    ui::Button* cmdLoadPalette;
    ui::Button* cmdSavePalette;
    ui::Label* lblPaletteColours;  // how many colours the preview shows, or where they come from
    ui::Label* lblDithering;
    ui::DropDownList* cboDithering;
    // Lossy codecs' quality, 1 to 100: a slider and the number beside it.
    ui::Label* lblQuality;
    QSlider* sldQuality;
    QSpinBox* spnQuality;
    ui::DropDownList* cboImageSource;
    std::array<ui::PictureBox*, 2> pnlImageSource;
    ui::Label* lblDirectory;
    ui::TextBox* txtDirectory;
    ui::Button* cmdPickDirectory;
    ui::PictureBox* picDirectoryPreview;
    ui::Label* lblDirectoryScan;  // "N pictures, W x H", or the scan's count as it goes
    ui::Button* cmdCancelScan;
    ui::TextBox* txtBitmapStrip;
    ui::Button* cmdPickBitmapStrip;
    ui::TextBox* txtXCells;
    ui::TextBox* txtYCells;
    ui::PictureBox* picStripPreview;
    // The strip cut as a sprite sheet.
    ui::Label* lblMargin;
    ui::TextBox* txtMargin;
    ui::Label* lblSpacing;
    ui::TextBox* txtSpacing;
    // The directory's order.
    ui::Label* lblOrder;
    ui::DropDownList* cboOrder;
    QCheckBox* chkReverse;
    // A directory's pictures evened out in brightness (as --deflicker).
    QCheckBox* chkDeflicker;
    // Stamp... chooses what is drawn on a directory's frames; its tool tip
    // says what is chosen.
    ui::Button* cmdStamp;
    // The frames' size and how each picture fits in, for either source.
    ui::Label* lblFrameSize;
    ui::DropDownList* cboFrameSize;
    ui::Label* lblFit;
    ui::DropDownList* cboFit;
    // Page 3's two tabs: the summary and the preview with its estimates.
    QTabWidget* tabSummary;
    ui::Label* lblSummary;
    QLabel* picPreview;
    QSlider* sldPreviewFrame;
    ui::Label* lblPreviewFrame;
    ui::Label* lblEstimatedLength;
    ui::Label* lblEstimatedSize;
    ui::Button* cmdCreate;
    // The creation run's progress, shown only while a run goes on.
    ui::Label* lblProgress;
    ui::Label* lblTimeLeft;
    ui::ProgressBar* prgCreate;
    ui::Button* cmdStopCreate;
    // After a Create that wrote the movie.
    ui::Label* lblMovieSize;
    ui::Button* cmdPlay;
    ui::Button* cmdShowInFolder;
    ui::Button* cmdOpen;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // Enter presses Next (Create on the last page), or the button that has
    // the focus; a text box that takes Enter for itself keeps it.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildControls();
    void DescribeControls();
    void BuildPage0();
    void BuildPage1();
    void BuildPage2();
    void BuildPage3();
    void BuildTimingControls();
    void BuildFramingControls();
    void BuildOrderControls();
    void BuildSheetControls();
    QWidget* BuildPreviewTab();
    void Load();
    void FillLists();
    void ReleaseObjects();
    void MoveToPage(int target);

    int currentPage_ = -1;
    bool aviOutput_ = true;
    std::unique_ptr<cStillweave> writer_;
    std::unique_ptr<cVideoHandlers> catalogue_;
    std::shared_ptr<cMemDC> sourceDC_;
    std::shared_ptr<cBmp> sourceBitmap_;
    std::unique_ptr<MainOptionsPage> page0_;
    std::unique_ptr<VideoOptionsPage> page1_;
    std::unique_ptr<ImageSourcePage> page2_;
    std::unique_ptr<CreatePage> page3_;
    std::unique_ptr<FramingOptions> framing_;
    std::unique_ptr<AfterCreate> afterCreate_;
    std::unique_ptr<PreviewPanel> preview_;
    std::unique_ptr<DesktopSources> desktop_;
    RecentFolders* recentFolders_;  // owned by the directory box
};

}  // namespace sw
