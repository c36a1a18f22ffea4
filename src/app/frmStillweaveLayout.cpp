// The window's controls, at the places and sizes of its layout (twips).
#include <QBoxLayout>
#include <QCheckBox>
#include <QFont>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>

#include "app/frmStillweave.h"
#include "app/i18n/Translations.h"
#include "platform/gdi/Gdi.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Twips.h"

namespace sw {
namespace {

// The position is relative to the parent, so a label on a page counts from that page's corner, not
// the window's. The height also decides wrapping: at 255 the text stays on one line, at 510 or 855
// it wraps.
ui::Label* MakeLabel(QWidget* parent, const std::string& caption, double left, double top,
                     double width, double height) {
    auto* label = new ui::Label(parent);
    label->SetCaption(caption);
    label->setWordWrap(height > 300);  // only labels taller than a line wrap
    ui::PlaceTwips(label, left, top, width, height);
    return label;
}

ui::Button* MakeButton(QWidget* parent, const std::string& caption, double left, double top,
                       double width, double height) {
    auto* button = new ui::Button(parent, caption);
    ui::PlaceTwips(button, left, top, width, height);
    return button;
}

ui::TextBox* MakeTextBox(QWidget* parent, const std::string& text, double left, double top,
                         double width, double height) {
    auto* box = new ui::TextBox(parent, text);
    ui::PlaceTwips(box, left, top, width, height);
    return box;
}

ui::DropDownList* MakeList(QWidget* parent, double left, double top, double width, double height) {
    auto* list = new ui::DropDownList(parent);
    ui::PlaceTwips(list, left, top, width, height);
    return list;
}

// The border is on unless the caller says otherwise; the two source panels turn it off so that
// they look like part of the page.
ui::PictureBox* MakeBox(QWidget* parent, double left, double top, double width, double height,
                        bool border = true) {
    auto* box = new ui::PictureBox(parent);
    box->SetBorder(border);
    box->Move(left, top, width, height);
    return box;
}

// Tahoma where it is installed; a sans face of the same size elsewhere.
QFont ControlFont(double points, bool bold = false) {
    // Qt takes the first family in the list that is installed. The point size is multiplied by the
    // layout scale, so at a scale of 1.2 the 8.25 points become 9.9, and SetLayoutScale has to be
    // called before any font is made.
    QFont font;
    font.setFamilies({"Tahoma", "Liberation Sans", "Nimbus Sans", "DejaVu Sans"});
    font.setPointSizeF(points * ui::LayoutScale());
    font.setBold(bold);
    return font;
}

}  // namespace

void frmStillweave::BuildControls() {
    // Set on the window before any child exists; children without a font of their own inherit it,
    // and lblStage is then given its larger bold one.
    setFont(ControlFont(8.25));
    lblStage = MakeLabel(this, "", 1620, 60, 5535, 255);
    lblStage->setFont(ControlFont(9.75, true));
    lblStage->SetBackColor(ui::SystemColor(gdi::COLOR_BTNSHADOW));
    lblStage->SetForeColor(ui::SystemColor(gdi::COLOR_BTNHIGHLIGHT));
    new ui::LineControl(this, 60, 4560, 7200, 4560, ui::SystemColor(gdi::COLOR_BTNSHADOW));
    cmdBack = MakeButton(this, Tr("< &Back"), 3360, 4620, 1215, 435);
    cmdNext = MakeButton(this, Tr("&Next >"), 4620, 4620, 1215, 435);
    cmdCancel = MakeButton(this, Tr("Cancel"), 5940, 4620, 1215, 435);
    SetCancelButton(cmdCancel);
    cmdBack->Click = [this] { ShowPage(-1); };
    cmdNext->Click = [this] { ShowPage(+1); };
    cmdCancel->Click = [this] { close(); };
    // All four boxes take the same rectangle and start hidden, so that MoveToPage can show one at
    // a time. They must exist before the BuildPage calls, which use them as parents. The box ends
    // at 345 + 4155 = 4500, just above the line at 4560.
    for (auto& page : picTab) {
        page = MakeBox(this, 1620, 345, 5535, 4155);
        page->hide();
    }
    BuildPage0();
    BuildPage1();
    BuildPage2();
    BuildPage3();
}

void frmStillweave::BuildPage0() {
    QWidget* page = picTab[0];
    lblInfo[10] = MakeLabel(page,
                            Tr("Welcome to the Orvalis DV Kestrin EditionOrvalis DV (Kestrin Edition) Stillweave. Begin by selecting your output directory and filename for the AVI and finally the framerate (40ms = 25 Frames Per Second)."),
                            60, 45, 5355, 855);
    lblInfo[0] = MakeLabel(page, Tr("File name:"), 60, 1140, 915, 255);
    txtAVIFile = MakeTextBox(page, "", 1080, 1080, 3975, 315);
    cmdPick = MakeButton(page, Tr("..."), 5100, 1080, 375, 315);
    lblInfo[1] = MakeLabel(page, Tr("AVI Name:"), 60, 1620, 915, 255);
    txtName = MakeTextBox(page, "", 1080, 1560, 3975, 315);
    lblInfo[5] = MakeLabel(page, Tr("Framerate (ms)"), 60, 2130, 1200, 255);
    txtFrameDuration = MakeTextBox(page, "40", 1350, 2100, 450, 315);
    // Called at this point because Qt's default Tab order follows the order of creation: the
    // Timing button comes right after the frame duration box.
    BuildTimingControls();
    Label1 = MakeLabel(page,
                       Tr("Stillweave weaves still pictures into a movie. Built with Qt and FFmpeg's libavcodec."),
                       30, 3555, 4935, 510);
}

void frmStillweave::BuildPage1() {
    QWidget* page = picTab[1];
    lblInfo[3] = MakeLabel(page, Tr("Compressor"), 60, 120, 915, 255);
    cboHandler = MakeList(page, 1080, 60, 4335, 315);
    lblInfo[2] = MakeLabel(page, Tr("Bits/pixel:"), 60, 480, 915, 255);
    cboBitsPerPixel = MakeList(page, 1080, 420, 4335, 315);
    lblPalette = MakeLabel(page, Tr("Palette:"), 60, 900, 915, 255);
    cboPalette = MakeList(page, 1080, 840, 4335, 315);
    // The list, the preview and Load start disabled, while Save does not. Disabling bars the user
    // but not the code, so FillLists can still fill the list.
    cboPalette->setEnabled(false);
    picPalette = MakeBox(page, 1080, 1200, 4335, 1335);
    picPalette->setEnabled(false);
    picPalette->SetScaleMode(ui::ScaleMode::Twips);
    cmdLoadPalette = MakeButton(page, Tr("&Load..."), 1080, 2580, 975, 375);
    cmdLoadPalette->setEnabled(false);
    cmdSavePalette = MakeButton(page, Tr("&Save palette..."), 2160, 2580, 1455, 375);
    lblPaletteColours = MakeLabel(page, "", 1080, 3030, 4335, 255);
    lblDithering = MakeLabel(page, Tr("Dithering:"), 60, 3480, 915, 255);
    cboDithering = MakeList(page, 1080, 3420, 4335, 315);
    lblQuality = MakeLabel(page, Tr("Quality:"), 60, 3870, 915, 255);
    sldQuality = new QSlider(Qt::Horizontal, page);
    // Both controls need the same range. If the number box went up to 150, the slider would stop
    // at 100 and its signal would pull the box back to 100. Setting the range also lifts both from
    // 0 to 1, so they agree before they are connected.
    sldQuality->setRange(1, 100);
    ui::PlaceTwips(sldQuality, 1080, 3810, 3375, 315);
    spnQuality = new QSpinBox(page);
    spnQuality->setRange(1, 100);
    ui::PlaceTwips(spnQuality, 4500, 3810, 915, 315);
    // The two connections do not go round for ever, because Qt emits valueChanged only on a real
    // change: dragging to 60 sets the box to 60, which sets the slider to the 60 it already has,
    // and there it ends.
    QObject::connect(sldQuality, &QSlider::valueChanged, spnQuality, &QSpinBox::setValue);
    QObject::connect(spnQuality, &QSpinBox::valueChanged, sldQuality, &QSlider::setValue);
}

void frmStillweave::BuildPage2() {
    QWidget* page = picTab[2];
    lblInfo[4] = MakeLabel(page, Tr("Images:"), 60, 60, 915, 255);
    cboImageSource = MakeList(page, 1020, 0, 4395, 315);

    // Each source's panel ends above the frame size row, which serves both.
    pnlImageSource[0] = MakeBox(page, 0, 480, 5475, 3240, false);
    QWidget* directory = pnlImageSource[0];
    lblDirectory = MakeLabel(directory, Tr("Directory:"), 60, 60, 915, 255);
    txtDirectory = MakeTextBox(directory, "", 1020, 0, 3975, 315);
    cmdPickDirectory = MakeButton(directory, Tr("..."), 5040, 0, 375, 315);
    picDirectoryPreview = MakeBox(directory, 1020, 360, 4395, 2085);
    picDirectoryPreview->SetScaleMode(ui::ScaleMode::Pixels);
    // What the scan found, or how far it is, with its Cancel beside it; the
    // rest of the time Stamp... stands there.
    lblDirectoryScan = MakeLabel(directory, "", 1020, 2535, 3255, 255);
    // Alt+T is also the key of the Timing button on page 0; the two do not clash, because Qt
    // ignores the shortcuts of hidden widgets and only one page stays shown.
    cmdStamp = MakeButton(directory, Tr("S&tamp..."), 4320, 2475, 1095, 345);
    cmdCancelScan = MakeButton(directory, Tr("Cancel"), 4320, 2475, 1095, 345);
    // It has the same rectangle as cmdStamp and, being made later, lies on top, so it would cover
    // that button if it were not hidden.
    cmdCancelScan->hide();
    BuildOrderControls();

    // Starts higher than the directory panel but ends at the same place: 345 + 3375 and 480 + 3240
    // both give 3720, which leaves 60 twips above the frame size list at 3780. Change a top and
    // its height together.
    pnlImageSource[1] = MakeBox(page, 0, 345, 5475, 3375, false);
    QWidget* strip = pnlImageSource[1];
    lblInfo[6] = MakeLabel(strip, Tr("Bitmap File:"), 60, 60, 915, 255);
    txtBitmapStrip = MakeTextBox(strip, "", 1020, 0, 3975, 315);
    cmdPickBitmapStrip = MakeButton(strip, Tr("..."), 5040, 0, 375, 315);
    lblInfo[7] = MakeLabel(strip, Tr("X Cells"), 60, 420, 915, 255);
    // With 1 cell each way, and margin and spacing at 0, a strip starts out as a single cell.
    txtXCells = MakeTextBox(strip, "1", 1020, 360, 1455, 315);
    lblInfo[8] = MakeLabel(strip, Tr("Y Cells"), 2580, 420, 915, 255);
    txtYCells = MakeTextBox(strip, "1", 3540, 360, 1455, 315);
    BuildSheetControls();
    picStripPreview = MakeBox(strip, 1020, 1080, 4395, 2235);
    picStripPreview->SetScaleMode(ui::ScaleMode::Pixels);
    BuildFramingControls();
}

// Beside the frame duration: the rest of the timing in a dialog of its own,
// and what the movie's length comes to.
void frmStillweave::BuildTimingControls() {
    QWidget* page = picTab[0];
    // The button is 30 twips taller than the duration box and starts 15 higher, so both are
    // centred on the same line.
    cmdTiming = MakeButton(page, Tr("&Timing..."), 1920, 2085, 1215, 345);
    lblMovieLength = MakeLabel(page, "", 60, 2550, 5355, 255);
}

// Below either source's panel: the frames' size and how pictures fit it.
void frmStillweave::BuildFramingControls() {
    // The parent is the page and not a source panel, so this row stays in view whichever panel is
    // shown.
    QWidget* page = picTab[2];
    lblFrameSize = MakeLabel(page, Tr("Frame size:"), 60, 3840, 915, 255);
    cboFrameSize = MakeList(page, 1020, 3780, 2205, 315);
    lblFit = MakeLabel(page, Tr("Fit:"), 3300, 3840, 900, 255);
    cboFit = MakeList(page, 4215, 3780, 1200, 315);
}

// Below the directory's preview: the order of its pictures.
void frmStillweave::BuildOrderControls() {
    // The parent is the directory panel, so these controls hide along with it; BuildPage2 must
    // have made that panel before this call.
    QWidget* directory = pnlImageSource[0];
    lblOrder = MakeLabel(directory, Tr("Order:"), 60, 2940, 915, 255);
    cboOrder = MakeList(directory, 1020, 2880, 2295, 315);
    // A plain Qt check box takes a QString and has no helper in this file, hence the conversion
    // and the separate PlaceTwips.
    chkReverse = new QCheckBox(QString::fromStdString(Tr("&Reverse")), directory);
    ui::PlaceTwips(chkReverse, 3420, 2880, 975, 315);
    chkDeflicker = new QCheckBox(QString::fromStdString(Tr("De&flicker")), directory);
    ui::PlaceTwips(chkDeflicker, 4440, 2880, 975, 315);
}

// Below the cell counts: a sprite sheet's margin and spacing, in pixels.
void frmStillweave::BuildSheetControls() {
    // Fills the gap between the cell counts, which end at 675, and the strip preview, which starts
    // at 1080; the row itself runs from 720 to 1035.
    QWidget* strip = pnlImageSource[1];
    lblMargin = MakeLabel(strip, Tr("Margin"), 60, 780, 915, 255);
    txtMargin = MakeTextBox(strip, "0", 1020, 720, 1455, 315);
    lblSpacing = MakeLabel(strip, Tr("Spacing"), 2580, 780, 915, 255);
    txtSpacing = MakeTextBox(strip, "0", 3540, 720, 1455, 315);
}

// The picture at the left, what it shows and the estimates at the right, the
// frame slider below: laid out by Qt, so it grows with the fonts.
QWidget* frmStillweave::BuildPreviewTab() {
    // Made without a parent: addTab in BuildPage3 takes ownership, and the layout given the tab
    // owns the nested ones.
    auto* tab = new QWidget;
    picPreview = new QLabel(tab);
    picPreview->setAlignment(Qt::AlignCenter);
    picPreview->setWordWrap(true);
    picPreview->setTextFormat(Qt::PlainText);  // it may name a file
    // A fixed size keeps a new picture or a long message from resizing the tab. Qt's layout works
    // in pixels, so the twips are converted here.
    picPreview->setFixedSize(ui::TwipsToPixels(2700), ui::TwipsToPixels(1320));
    picPreview->setFrameShape(QFrame::StyledPanel);
    lblPreviewFrame = new ui::Label(tab);
    lblEstimatedLength = new ui::Label(tab);
    lblEstimatedLength->setWordWrap(true);
    lblEstimatedSize = new ui::Label(tab);
    lblEstimatedSize->setWordWrap(true);
    sldPreviewFrame = new QSlider(Qt::Horizontal, tab);
    auto* facts = new QVBoxLayout;
    facts->addWidget(lblPreviewFrame);
    facts->addWidget(lblEstimatedLength);
    facts->addWidget(lblEstimatedSize);
    // The stretch takes the spare height, which keeps the three labels together at the top.
    facts->addStretch(1);
    auto* row = new QHBoxLayout;
    row->addWidget(picPreview);
    row->addLayout(facts, 1);
    auto* layout = new QVBoxLayout(tab);
    layout->setContentsMargins(4, 4, 4, 4);
    // Only this row has a stretch factor, so it takes the extra height and the slider keeps its
    // natural height at the bottom.
    layout->addLayout(row, 1);
    layout->addWidget(sldPreviewFrame);
    return tab;
}

void frmStillweave::BuildPage3() {
    QWidget* page = picTab[3];
    // This caption and lblInfo[11] start with the AVI wording, matching aviOutput_, which starts
    // true; NameTheMovie replaces both for another format.
    lblInfo[9] = MakeLabel(page, Tr("Ready to create your AVI."), 45, 60, 5355, 255);
    tabSummary = new QTabWidget(page);
    // Nine lines: the settings, the source and what the movie will hold.
    ui::PlaceTwips(tabSummary, 45, 330, 5355, 2250);
    auto* summary = new QWidget;
    // Tall enough for MakeLabel to turn wrapping on, so a long line in the summary, such as a
    // path, can run over to the next.
    lblSummary = MakeLabel(summary, Tr("Summary:"), 60, 30, 5175, 1815);
    tabSummary->addTab(summary, QString::fromStdString(Tr("Summary")));
    tabSummary->addTab(BuildPreviewTab(), QString::fromStdString(Tr("Preview")));
    lblInfo[11] = MakeLabel(page, Tr("Click Create to build the AVI and write it to the file:"), 60,
                            2610, 5355, 255);
    cmdCreate = MakeButton(page, Tr("&Create"), 1860, 2880, 1395, 435);
    // The two labels share one line: this one ends at 60 + 2655 = 2715, where the time left
    // begins. That one is right-aligned and ends at 5370, level with the Cancel button below it.
    lblProgress = MakeLabel(page, "", 60, 3450, 2655, 255);
    lblTimeLeft = MakeLabel(page, "", 2715, 3450, 2655, 255);
    lblTimeLeft->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    prgCreate = new ui::ProgressBar(page);
    ui::PlaceTwips(prgCreate, 60, 3765, 4095, 285);
    cmdStopCreate = MakeButton(page, Tr("Cancel"), 4275, 3705, 1095, 405);
    // Where the progress was: nothing runs once these show.
    lblMovieSize = MakeLabel(page, "", 60, 3450, 5355, 255);
    cmdPlay = MakeButton(page, Tr("&Play"), 60, 3705, 1095, 405);
    cmdShowInFolder = MakeButton(page, Tr("Show in &folder"), 1215, 3705, 1695, 405);
    cmdOpen = MakeButton(page, Tr("&Open"), 2970, 3705, 1095, 405);
}

}  // namespace sw
