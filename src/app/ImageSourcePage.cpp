#include "app/ImageSourcePage.h"

#include <QPainter>
#include <cmath>
#include <cstring>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "app/DialogRefusals.h"
#include "app/PreviewGeometry.h"
#include "app/framing/FramingOptions.h"
#include "app/frmStillweave.h"
#include "app/settings/RecentFolders.h"
#include "app/i18n/Translations.h"
#include "dialogs/cBrowseForFolder.h"
#include "dialogs/cCommonDialog.h"
#include "gdi/cBmp.h"
#include "gdi/cMemDC.h"
#include "platform/gdi/Picture.h"
#include "platform/pictures/PictureFormats.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/Paths.h"
#include "platform/ui/MessageBox.h"

namespace sw {
namespace {

// Paints the source bitmap scaled to fit into a preview box; returns the size
// painted. Nothing is painted when the bitmap could not be made.
Size PaintFitted(cMemDC& sourceDC, const std::shared_ptr<cBmp>& source, ui::PictureBox& box) {
    const Size fitted = FitWithin(source->Width(), source->Height(),
                                  static_cast<int32_t>(box.ScaleWidth()),
                                  static_cast<int32_t>(box.ScaleHeight()));
    if (!source->hBmp()) return fitted;
    sourceDC.SelectObject(source);
    sourceDC.PaintPicture(box.hDC(), 0, 0, fitted.width, fitted.height);
    sourceDC.UnselectObject();
    return fitted;
}

// How many files will stop Create, and the first few of them by name.
std::string UnreadableFilesText(const std::vector<std::string>& names) {
    constexpr size_t kNamed = 3;
    const bool one = names.size() == 1;
    std::string text = std::to_string(names.size()) +
                       (one ? " file in this directory cannot be read as a bitmap"
                            : " files in this directory cannot be read as bitmaps") +
                       " and will stop Create: ";
    for (size_t i = 0; i < names.size() && i < kNamed; ++i) {
        text += (i > 0 ? ", " : "") + names[i];
    }
    if (names.size() > kNamed) text += ", ...";
    return text;
}

std::string SizeText(Size size) {
    return std::to_string(size.width) + " x " + std::to_string(size.height);
}

Size SizeOf(const gdi::PictureSize& size) { return {size.width, size.height}; }

// "N pictures, W x H": what the movie is made of, the frame size the first gives.
std::string PictureCountText(int32_t count, Size first) {
    const QString size = QString::number(first.width) + " x " + QString::number(first.height);
    return (count == 1 ? TrQ("1 picture, %1").arg(size)
                       : TrQ("%1 pictures, %2").arg(count).arg(size))
        .toStdString();
}

// The previews side by side in a grid that fills the box, each fitted into its
// cell (never enlarged) and centred, so a folder of any length shows a few of
// its pictures at a size that can be seen.
QImage Mosaic(const std::vector<QImage>& previews, QSize box, const QColor& background) {
    QImage mosaic(box.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    mosaic.fill(background);
    if (previews.empty()) return mosaic;
    const int columns = int(std::ceil(std::sqrt(double(previews.size()))));
    const int rows = int((previews.size() + columns - 1) / columns);
    const int cellWidth = mosaic.width() / columns, cellHeight = mosaic.height() / rows;
    QPainter painter(&mosaic);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (size_t i = 0; i < previews.size(); ++i) {
        constexpr int kGap = 4;  // so neighbouring pictures are told apart
        const Size fitted = FitWithin(previews[i].width(), previews[i].height(),
                                      std::max(cellWidth - kGap, 1), std::max(cellHeight - kGap, 1));
        const int left = int(i % columns) * cellWidth + (cellWidth - fitted.width) / 2;
        const int top = int(i / columns) * cellHeight + (cellHeight - fitted.height) / 2;
        painter.drawImage(QRect(left, top, fitted.width, fitted.height), previews[i]);
    }
    return mosaic;
}

// A bitmap of the drawing layer holding the image's pixels.
gdi::HBITMAP BitmapOf(const QImage& image) {
    gdi::Picture picture = gdi::NewBgrxPicture(image.width(), image.height());
    if (!picture) return {};
    for (int y = 0; y < image.height(); ++y) {
        std::memcpy(picture.Row(y), image.constScanLine(y), size_t(image.width()) * 4);
    }
    return gdi::BitmapFromPicture(std::move(picture));
}

// Names the first picture of another size, as the command line does, and
// where such a picture goes in its frame.
std::string MixedSizesText(const std::string& name, Size size, Size first) {
    return "Warning: the images in this directory have different sizes: " + name + " is " +
           SizeText(size) + ", the first image " + SizeText(first) +
           "; every frame keeps the first size, with the picture at its top left.";
}

}  // namespace

ImageSourcePage::ImageSourcePage(frmStillweave& form) : form_(form), scanLoop_(form) {
    form_.cboImageSource->Click = [this] { cboImageSource_Click(); };
    form_.cmdPickDirectory->Click = [this] { cmdPickDirectory_Click(); };
    // Enter takes up a new path and stays; on a path already taken up it
    // goes on to the window (Next).
    form_.txtDirectory->KeyPress = [this](int& key) {
        if (key == 13 && CommitDirectory()) key = 0;
    };
    form_.txtDirectory->LostFocus = [this] { CommitDirectory(); };
    form_.cmdPickBitmapStrip->Click = [this] { cmdPickBitmapStrip_Click(); };
    form_.txtBitmapStrip->KeyPress = [this](int& key) {
        if (key == 13 && CommitBitmapStrip()) key = 0;
    };
    form_.txtBitmapStrip->LostFocus = [this] { CommitBitmapStrip(); };
    form_.txtXCells->Change = [this] { ShowStripPreview(); };
    form_.txtYCells->Change = [this] { ShowStripPreview(); };
    form_.txtMargin->Change = [this] { ShowStripPreview(); };
    form_.txtSpacing->Change = [this] { ShowStripPreview(); };
}

void ImageSourcePage::cboImageSource_Click() {
    const int chosen = form_.cboImageSource->ListIndex();
    if (chosen != kDirectory && chosen != kStrip) return;
    form_.pnlImageSource[chosen]->show();
    form_.pnlImageSource[1 - chosen]->hide();
    if (loaded_ != kNone && loaded_ != chosen) ReloadChosenSource(static_cast<Source>(chosen));
}

// The source bitmap holds the other kind's picture: the check and the movie
// must never read it as this kind's, so load this kind again. When this kind's
// box names nothing to load, the other kind's picture stays (its box still
// names it, so switching back needs no new scan); this box's tag is cleared so
// that whatever it names next is loaded, and the page check refuses it until
// then.
void ImageSourcePage::ReloadChosenSource(Source chosen) {
    if (chosen == kDirectory) {
        if (rt::DirectoryExists(form_.txtDirectory->Text())) {
            LoadDirectory();
            return;
        }
        form_.picDirectoryPreview->Cls();
        form_.txtDirectory->Tag.clear();
    } else {
        if (rt::FileExists(form_.txtBitmapStrip->Text())) {
            LoadBitmapStrip();
            return;
        }
        form_.picStripPreview->Cls();
        form_.txtBitmapStrip->Tag.clear();
    }
}

void ImageSourcePage::cmdPickDirectory_Click() {
    std::string path;
    try {
        cBrowseForFolder browser;
        browser.hwndOwner(&form_);
        browser.InitialDir(form_.txtDirectory->Text());
        browser.FileSystemOnly(true);
        path = browser.BrowseForFolder();
        if (path.empty()) ShowFolderRefusal(&form_, browser);
    } catch (const Error& error) {
        ui::MsgBox(&form_, error.Description(), ui::MessageIcon::Exclamation);
        return;
    }
    if (path.empty()) return;
    form_.txtDirectory->SetText(path);
    LoadDirectory();
}

bool ImageSourcePage::CommitDirectory() {
    const std::string text = form_.txtDirectory->Text();
    if (text == form_.txtDirectory->Tag || !rt::DirectoryExists(text)) return false;
    LoadDirectory();
    return true;
}

void ImageSourcePage::LoadDirectory() {
    form_.txtDirectory->Tag = form_.txtDirectory->Text();
    ui::PictureBox& box = *form_.picDirectoryPreview;
    const QSize boxSize(int(box.ScaleWidth()), int(box.ScaleHeight()));
    scan::ScanResult found = scanLoop_.Run(form_.txtDirectory->Text(), boxSize, kPreviewPictures);
    if (found.cancelled || closeAfterScan_) {
        ForgetDirectory(Tr("Reading the folder was stopped: choose it again to read it."));
        if (std::exchange(closeAfterScan_, false)) form_.close();
        return;
    }
    firstPicture_.reset();
    if (found.first) firstPicture_ = SizeOf(found.sizes[*found.first]);
    pictureCount_ = int64_t(found.names.size());
    skipUnreadable_ = false;
    if (!found.unreadable.empty()) {
        skipUnreadable_ = ui::MsgBoxWithCheckBox(&form_, UnreadableFilesText(found.unreadable),
                                                 ui::MessageIcon::Exclamation,
                                                 Tr("Leave these out and go on"), false);
    }
    // A frame size of the user's fits every picture into it: nothing to warn of.
    if (found.firstOdd && form_.Framing().Shape().Unchanged()) {
        ui::MsgBox(&form_, MixedSizesText(found.names[*found.firstOdd],
                                          SizeOf(found.sizes[*found.firstOdd]), *firstPicture_),
                   ui::MessageIcon::Exclamation);
    }
    const std::shared_ptr<cBmp>& preview = form_.SourceBitmap();
    if (found.readable > 0) {
        preview->Init(BitmapOf(Mosaic(found.previews, boxSize, box.palette().window().color())));
    } else {
        preview->Create(0, 0);
    }
    loaded_ = kDirectory;
    form_.RecentSourceFolders().Add(QString::fromStdString(form_.txtDirectory->Text()));
    form_.lblDirectoryScan->SetCaption(
        firstPicture_ ? PictureCountText(found.readable, *firstPicture_) : Tr("No pictures"));
    ShowDirectoryPreview();
}

// The folder's picture is gone: the page check refuses the folder until it is
// read again.
void ImageSourcePage::ForgetDirectory(const std::string& why) {
    form_.txtDirectory->Tag.clear();
    form_.SourceBitmap()->Create(0, 0);
    firstPicture_.reset();
    pictureCount_ = 0;
    loaded_ = kNone;
    form_.lblDirectoryScan->SetCaption(why);
    form_.picDirectoryPreview->Cls();
}

bool ImageSourcePage::QueryUnload() {
    if (!scanLoop_.Running()) return true;
    closeAfterScan_ = true;
    scanLoop_.Cancel();
    return false;
}

std::optional<Size> ImageSourcePage::FrameSize() const {
    const auto picture = PictureSize();
    const frames::FrameShape shape = form_.Framing().Shape();
    if (!picture || shape.Unchanged()) return picture;
    const frames::Size frame = frames::ResolveFrameSize(shape.size, {picture->width, picture->height});
    return Size{frame.width, frame.height};
}

std::optional<Size> ImageSourcePage::PictureSize() const {
    if (form_.cboImageSource->ListIndex() == kDirectory) {
        return loaded_ == kDirectory ? firstPicture_ : std::nullopt;
    }
    const auto cellsX = rt::ToLong(form_.txtXCells->Text());
    const auto cellsY = rt::ToLong(form_.txtYCells->Text());
    const cBmp& strip = *form_.SourceBitmap();
    if (loaded_ != kStrip || !cellsX || !cellsY || *cellsX <= 0 || *cellsY <= 0 ||
        strip.Width() / *cellsX == 0 || strip.Height() / *cellsY == 0) {
        return std::nullopt;
    }
    const frames::SheetLayout layout = form_.Framing().SheetLayout(*cellsX, *cellsY);
    if (!layout.Plain()) {
        const auto grid = frames::GridOf({strip.Width(), strip.Height()}, layout);
        const auto* cells = std::get_if<frames::SheetGrid>(&grid);
        if (!cells) return std::nullopt;
        return Size{cells->cellWidth, cells->cellHeight};
    }
    return Size{int32_t(strip.Width() / *cellsX), int32_t(strip.Height() / *cellsY)};
}

int64_t ImageSourcePage::FrameCount() const {
    if (form_.cboImageSource->ListIndex() == kDirectory) return pictureCount_;
    const auto cellsX = rt::ToLong(form_.txtXCells->Text());
    const auto cellsY = rt::ToLong(form_.txtYCells->Text());
    return cellsX && cellsY && *cellsX > 0 && *cellsY > 0 ? int64_t(*cellsX) * *cellsY : 0;
}

void ImageSourcePage::ShowDirectoryPreview() {
    ui::PictureBox& box = *form_.picDirectoryPreview;
    box.Cls();
    PaintFitted(*form_.SourceDC(), form_.SourceBitmap(), box);
    box.Refresh();
    form_.Framing().ShowMovieLength();
}

void ImageSourcePage::cmdPickBitmapStrip_Click() {
    cCommonDialog dialog;
    std::string filename, fileTitle, filter = pictures::OpenDialogFilter();
    bool readOnly = false;
    int32_t filterIndex = 1, flags = 0;
    if (!dialog.VBGetOpenFileName(filename, fileTitle, true, false, readOnly, false, filter,
                                  filterIndex, "", "", "BMP", &form_, flags)) {
        ShowFileDialogRefusal(&form_);
        return;
    }
    form_.txtBitmapStrip->SetText(filename);
    LoadBitmapStrip();
}

bool ImageSourcePage::CommitBitmapStrip() {
    const std::string text = form_.txtBitmapStrip->Text();
    if (text == form_.txtBitmapStrip->Tag || !rt::FileExists(text)) return false;
    LoadBitmapStrip();
    return true;
}

void ImageSourcePage::LoadBitmapStrip() {
    form_.SourceBitmap()->Load(form_.txtBitmapStrip->Text());
    form_.txtBitmapStrip->Tag = form_.txtBitmapStrip->Text();
    loaded_ = kStrip;
    ShowStripPreview();
}

void ImageSourcePage::ShowStripPreview() {
    ui::PictureBox& box = *form_.picStripPreview;
    box.Cls();
    const Size painted = PaintFitted(*form_.SourceDC(), form_.SourceBitmap(), box);
    const int32_t cellsX = rt::ToLong(form_.txtXCells->Text()).value_or(0);
    const int32_t cellsY = rt::ToLong(form_.txtYCells->Text()).value_or(0);
    const frames::SheetLayout layout = form_.Framing().SheetLayout(cellsX, cellsY);
    if (cellsX > 0 && cellsY > 0 && !layout.Plain()) {
        DrawSheetGrid(box, layout, painted);
    } else if (cellsX > 0 && cellsY > 0) {
        const int32_t stepX = GridStep(painted.width, cellsX);
        const int32_t stepY = GridStep(painted.height, cellsY);
        // A zero step puts every line at the origin: draw it once, not billions of times.
        const int64_t lastX = stepX > 0 ? cellsX : 0, lastY = stepY > 0 ? cellsY : 0;
        for (int64_t i = 0; i <= lastX; ++i) {
            box.Line(double(i * stepX), 0, double(i * stepX), painted.height, Qt::black);
        }
        for (int64_t j = 0; j <= lastY; ++j) {
            box.Line(0, double(j * stepY), painted.width, double(j * stepY), Qt::black);
        }
    }
    box.Refresh();
    form_.Framing().ShowMovieLength();
}

// Each cell's edges where the sheet really has them: lines along the whole
// grid at every cell's left and right, top and bottom, so the margin and the
// spacing show as the gaps they are. A grid that does not fit draws nothing:
// the page's check says why.
void ImageSourcePage::DrawSheetGrid(ui::PictureBox& box, const frames::SheetLayout& layout,
                                    Size painted) const {
    const cBmp& strip = *form_.SourceBitmap();
    const frames::Size sheet{strip.Width(), strip.Height()};
    const auto found = frames::GridOf(sheet, layout);
    const auto* grid = std::get_if<frames::SheetGrid>(&found);
    if (!grid || sheet.width <= 0 || sheet.height <= 0) return;
    const auto x = [&](int64_t pixel) { return double(pixel * painted.width / sheet.width); };
    const auto y = [&](int64_t pixel) { return double(pixel * painted.height / sheet.height); };
    const double top = y(grid->CellY(0));
    const double bottom = y(int64_t(grid->CellY(grid->cellsY - 1)) + grid->cellHeight);
    const double left = x(grid->CellX(0));
    const double right = x(int64_t(grid->CellX(grid->cellsX - 1)) + grid->cellWidth);
    for (int32_t i = 0; i < grid->cellsX; ++i) {
        for (const int64_t edge : {int64_t(grid->CellX(i)), int64_t(grid->CellX(i)) + grid->cellWidth}) {
            box.Line(x(edge), top, x(edge), bottom, Qt::black);
        }
    }
    for (int32_t j = 0; j < grid->cellsY; ++j) {
        for (const int64_t edge : {int64_t(grid->CellY(j)), int64_t(grid->CellY(j)) + grid->cellHeight}) {
            box.Line(left, y(edge), right, y(edge), Qt::black);
        }
    }
}

}  // namespace sw
