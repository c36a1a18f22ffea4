/*
 * Runs a four-page wizard window, from building its controls to releasing what it holds. The
 * constructor makes the controls, then the objects with the page logic, and Load fills the lists
 * and shows the first page. Next goes through ValidatePage before MoveToPage swaps the page boxes,
 * while Back skips the check. The writer, codec catalogue, source device context and source bitmap
 * are made on first use by their accessors, and ReleaseObjects lets go of them on unload and again
 * in the destructor.
 */
#include "app/frmStillweave.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>

#include "app/AfterCreate.h"
#include "app/Artwork.h"
#include "app/CreatePage.h"
#include "app/DefaultOutput.h"
#include "app/DesktopSources.h"
#include "app/ImageSourcePage.h"
#include "app/MainOptionsPage.h"
#include "app/framing/FramingOptions.h"
#include "app/VideoOptionsPage.h"
#include "app/i18n/CheckTexts.h"
#include "app/i18n/Translations.h"
#include "app/preview/PreviewPanel.h"
#include "app/settings/RecentFolders.h"
#include "avi/cStillweave.h"
#include "checks/InputChecks.h"
#include "codecs/cVideoHandlers.h"
#include "gdi/cBmp.h"
#include "gdi/cMemDC.h"
#include "platform/runtime/Error.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Twips.h"

namespace sw {

// Indexed by page number. The array is filled before main runs, so the texts are only marked here
// and MoveToPage translates each one as it shows the page.
const std::array<std::string, frmStillweave::PageCount> frmStillweave::PageTitles = {
    TrLater("Set Main AVI Options"), TrLater("Set Video and Colour Options"),
    TrLater("Set Source Images"), TrLater("Create Your AVI")};

frmStillweave::frmStillweave() {
    // Every twip of the layout grows with the desktop's font.
    ui::SetLayoutScale(ui::DesktopFontScale());
    SetCaption(Tr("Orvalis DV (Kestrin Edition) - Stillweave"));
    SetSizeTwips(7215, 5130);
    setWindowIcon(MakeWindowIcon());
    // Has to follow SetSizeTwips, because the picture is made for the size the window has at this
    // moment.
    SetBackgroundPicture(MakeBackgroundPicture(size()));
    // The control pointers are unset until this returns, so it precedes RecentFolders, which is
    // handed txtDirectory, and DescribeControls, which calls into the controls.
    BuildControls();
    page0_ = std::make_unique<MainOptionsPage>(*this);
    page1_ = std::make_unique<VideoOptionsPage>(*this);
    page2_ = std::make_unique<ImageSourcePage>(*this);
    page3_ = std::make_unique<CreatePage>(*this);
    framing_ = std::make_unique<FramingOptions>(*this);
    afterCreate_ = std::make_unique<AfterCreate>(*this);
    preview_ = std::make_unique<PreviewPanel>(*this);
    desktop_ = std::make_unique<DesktopSources>(*this);
    recentFolders_ = new RecentFolders(*txtDirectory);
    recentFolders_->Chosen = [this](const QString&) { page2_->LoadDirectory(); };
    DescribeControls();
    // Folders and pictures dropped anywhere reach the window, not a text box.
    setAcceptDrops(true);
    // The search goes through all levels of children but finds only the text boxes that exist by
    // now; one made later would keep its own drop handling.
    for (QLineEdit* box : findChildren<QLineEdit*>()) box->setAcceptDrops(false);
    // Page 2 is asked first, and if it refuses the close, page 3 is not asked at all.
    QueryUnload = [this] { return page2_->QueryUnload() && page3_->QueryUnload(); };
    Unload = [this] { ReleaseObjects(); };
    Load();
    CentreOnScreen();
}

frmStillweave::~frmStillweave() { ReleaseObjects(); }

// Relies on the page objects, since FillLists calls page1_ and framing_. Starting from page -1,
// ShowPage(+1) passes the check, as ValidatePage has none for -1, and lands on page 0.
void frmStillweave::Load() {
    txtAVIFile->SetText(DefaultOutputFile());
    txtName->SetText("Orvalis");
    FillLists();
    SourceDC()->Create();
    currentPage_ = -1;
    ShowPage(+1);
}

// List indexes follow the order of adding: "16 Colour" is 0 and "Optimal (from the images)" is 4,
// so an entry put in between shifts those after it.
void frmStillweave::FillLists() {
    page1_->FillAviLists();
    for (const char* palette : {TrLater("16 Colour"), TrLater("Halftone"), TrLater("Websafe"),
                                TrLater("Custom"), TrLater("Optimal (from the images)")}) {
        cboPalette->AddItem(Tr(palette));
    }
    cboPalette->SetListIndex(0);
    for (const char* dithering : {TrLater("None"), TrLater("Floyd–Steinberg"), TrLater("Ordered")}) {
        cboDithering->AddItem(Tr(dithering));
    }
    cboDithering->SetListIndex(0);
    cboImageSource->AddItem(Tr("Bitmaps in a Directory"));
    cboImageSource->AddItem(Tr("Picture Strip"));
    cboImageSource->SetListIndex(0);
    framing_->FillLists();
}

cStillweave& frmStillweave::Writer() {
    if (!writer_) writer_ = std::make_unique<cStillweave>();
    return *writer_;
}

cVideoHandlers& frmStillweave::Catalogue() {
    if (!catalogue_) catalogue_ = std::make_unique<cVideoHandlers>();
    return *catalogue_;
}

// Hands out the window's own shared pointer by reference; a caller that copies it shares ownership
// and can outlive the window's hold on it.
const std::shared_ptr<cMemDC>& frmStillweave::SourceDC() {
    if (!sourceDC_) sourceDC_ = std::make_shared<cMemDC>();
    return sourceDC_;
}

const std::shared_ptr<cBmp>& frmStillweave::SourceBitmap() {
    if (!sourceBitmap_) sourceBitmap_ = std::make_shared<cBmp>();
    return sourceBitmap_;
}

// Closing the window releases the four objects and the handles they hold.
void frmStillweave::ReleaseObjects() {
    // Disposed explicitly, because reset only drops this window's share and a copy held elsewhere
    // would keep the object alive. Empty pointers are skipped, so a second call does nothing.
    if (sourceDC_) sourceDC_->Dispose();
    sourceDC_.reset();
    sourceBitmap_.reset();
    if (writer_) {
        // A run closes or discards its stream before the window can close;
        // should one still be open, nothing may escape the close, and a file
        // that cannot be completed is discarded (as the command line does).
        try {
            writer_->StreamClose();
        } catch (const Error&) {
            writer_->StreamDiscard();
        }
    }
    writer_.reset();
    catalogue_.reset();
}

void frmStillweave::ShowPage(int direction) {
    int target;
    if (direction == -1) {
        target = currentPage_ - 1;
    } else {
        std::string message;
        QWidget* focusControl = nullptr;
        if (!ValidatePage(currentPage_, message, focusControl)) {
            ui::SetFocusTo(focusControl);
            ui::MsgBox(this, message, ui::MessageIcon::Exclamation);
            return;
        }
        target = currentPage_ + 1;
    }
    MoveToPage(target);
}

void frmStillweave::ReturnToPage(int page) {
    if (page < currentPage_) MoveToPage(page);
}

// Ignores the current page and numbers outside 0 to 3, so Back on page 0 (target -1) changes
// nothing. On the first call currentPage_ is -1 and there is no old page to hide.
void frmStillweave::MoveToPage(int target) {
    if (target == currentPage_ || target < 0 || target >= PageCount) return;

    ui::PictureBox* page = picTab[target];
    page->setGeometry(picTab[0]->geometry());
    page->SetBorder(false);
    page->show();
    if (currentPage_ >= 0) picTab[currentPage_]->hide();
    currentPage_ = target;
    const bool movie = !aviOutput_ && currentPage_ == PageCount - 1;
    lblStage->SetCaption(movie ? Tr("Create Your Movie") : Tr(PageTitles[currentPage_].c_str()));
    cmdBack->setEnabled(currentPage_ > 0);
    cmdNext->setEnabled(currentPage_ < PageCount - 1);
    // Next is disabled on the last page, and the focus would fall on
    // whatever follows it (Cancel): Create takes it, so Enter creates.
    if (currentPage_ == PageCount - 1) cmdCreate->setFocus();
}

void frmStillweave::NameTheMovie(bool avi) {
    aviOutput_ = avi;
    lblInfo[9]->SetCaption(avi ? Tr("Ready to create your AVI.") : Tr("Ready to create your movie."));
    lblInfo[11]->SetCaption(avi ? Tr("Click Create to build the AVI and write it to the file:")
                                : Tr("Click Create to build the movie and write it to the file:"));
}

void frmStillweave::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The keypad's Enter carries KeypadModifier, which is masked out so that it counts as plain
    // Enter; with Shift, Ctrl or Alt the key goes to the base class.
    if (!enter || event->modifiers() & ~Qt::KeypadModifier) {
        ui::Window::keyPressEvent(event);
        return;
    }
    auto* focused = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
    QAbstractButton* target = focused ? focused
                              : currentPage_ == PageCount - 1 ? static_cast<QAbstractButton*>(cmdCreate)
                                                              : cmdNext;
    if (target->isEnabled() && target->isVisible()) target->click();
    event->accept();
}

// Qt delivers a drop only where the drag was accepted on entering, so a path that desktop_
// declines never reaches dropEvent.
void frmStillweave::dragEnterEvent(QDragEnterEvent* event) {
    const auto path = DesktopSources::DraggedPath(event->mimeData());
    if (path && desktop_->Accepts(*path)) event->acceptProposedAction();
}

void frmStillweave::dropEvent(QDropEvent* event) {
    const auto path = DesktopSources::DraggedPath(event->mimeData());
    if (path && desktop_->Drop(*path)) event->acceptProposedAction();
}

// Page 2's check lives in page3_, not page2_. The last page and -1 have no check and pass.
bool frmStillweave::ValidatePage(int page, std::string& message, QWidget*& focusControl) {
    switch (page) {
        case 0: return page0_->ValidateMainOptions(message, focusControl);
        case 1: return page1_->ValidateVideoOptions(message, focusControl);
        case 2: return page3_->ValidateSourceImages(message, focusControl);
        default: return true;
    }
}

}  // namespace sw
