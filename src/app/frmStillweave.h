#pragma once

#include <array>
#include <string>

#include "platform/ui/Controls.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Window.h"

namespace sw {

// The wizard window: four pages in one place, one shown at a time, moved
// between with Back and Next. Forward moves only when the page being left
// passes its check; Back never checks.
class frmStillweave : public ui::Window {
public:
    frmStillweave();

    // Direction -1 for Back, +1 for Next.
    void ShowPage(int direction);
    // The check of the page being left. The outputs are set only on failure.
    bool ValidatePage(int page, std::string& message, QWidget*& focusControl);

    int CurrentPage() const { return currentPage_; }
    static constexpr int PageCount = 4;
    static const std::array<std::string, PageCount> PageTitles;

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
    ui::Label* Label1;
    ui::DropDownList* cboHandler;
    ui::DropDownList* cboBitsPerPixel;
    ui::Label* lblPalette;
    ui::DropDownList* cboPalette;
    ui::PictureBox* picPalette;
    ui::Button* cmdLoadPalette;
    ui::DropDownList* cboImageSource;
    std::array<ui::PictureBox*, 2> pnlImageSource;
    ui::Label* lblDirectory;
    ui::TextBox* txtDirectory;
    ui::Button* cmdPickDirectory;
    ui::PictureBox* picDirectoryPreview;
    ui::TextBox* txtBitmapStrip;
    ui::Button* cmdPickBitmapStrip;
    ui::TextBox* txtXCells;
    ui::TextBox* txtYCells;
    ui::PictureBox* picStripPreview;
    ui::Label* lblSummary;
    ui::Button* cmdCreate;

private:
    void BuildControls();
    void BuildPage0();
    void BuildPage1();
    void BuildPage2();
    void BuildPage3();
    void Load();

    int currentPage_ = -1;
};

}  // namespace sw
