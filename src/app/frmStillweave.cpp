#include "app/frmStillweave.h"

#include "app/Artwork.h"
#include "platform/ui/MessageBox.h"

namespace sw {

const std::array<std::string, frmStillweave::PageCount> frmStillweave::PageTitles = {
    "Set Main AVI Options", "Set Video and Colour Options", "Set Source Images",
    "Create Your AVI"};

frmStillweave::frmStillweave() {
    SetCaption("Orvalis DV (Kestrin Edition) - Stillweave");
    SetSizeTwips(7215, 5130);
    setWindowIcon(MakeWindowIcon());
    SetBackgroundPicture(MakeBackgroundPicture(size()));
    BuildControls();
    Load();
    CentreOnScreen();
}

void frmStillweave::Load() {
    currentPage_ = -1;
    ShowPage(+1);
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
            ui::MsgBox(this, message, ui::MessageIcon::Information);
            return;
        }
        target = currentPage_ + 1;
    }
    if (target == currentPage_ || target < 0 || target >= PageCount) return;

    ui::PictureBox* page = picTab[target];
    page->setGeometry(picTab[0]->geometry());
    page->SetBorder(false);
    page->show();
    if (currentPage_ >= 0) picTab[currentPage_]->hide();
    currentPage_ = target;
    lblStage->SetCaption(PageTitles[currentPage_]);
    cmdBack->setEnabled(currentPage_ > 0);
    cmdNext->setEnabled(currentPage_ < PageCount - 1);
}

bool frmStillweave::ValidatePage(int page, std::string& message, QWidget*& focusControl) {
    (void)page;
    (void)message;
    (void)focusControl;
    return true;
}

}  // namespace sw
