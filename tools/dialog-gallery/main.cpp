// Opens each real dialog of cCommonDialog and cBrowseForFolder, as the wizard
// would, and saves a picture of it. Usage: dialog-gallery [output-folder]
// (default docs/screenshots); needs a display, e.g. xvfb-run -a.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTextStream>
#include <string>

#include "GalleryShot.h"
#include "dialogs/cBrowseForFolder.h"
#include "dialogs/cCommonDialog.h"

namespace {

// A folder with a few bitmaps and other files, so the filters have something to show.
std::string MakeSampleFolder() {
    const QString root = QDir::temp().filePath("stillweave-gallery");
    // Clears what an interrupted earlier run may have left, so the dialogs list just the files
    // made here.
    QDir(root).removeRecursively();
    QDir().mkpath(root + "/Images");
    QDir().mkpath(root + "/Palettes");
    QImage frame(32, 32, QImage::Format_RGB32);
    for (int i = 1; i <= 3; ++i) {
        frame.fill(QColor::fromHsv(i * 90, 200, 220));
        frame.save(QStringLiteral("%1/frame%2.bmp").arg(root).arg(i), "BMP");
    }
    // The third frame again, under an upper-case name and extension, so the listing shows both
    // spellings.
    frame.save(root + "/STRIP.BMP", "BMP");
    QFile notes(root + "/notes.txt");
    notes.open(QIODevice::WriteOnly);
    notes.write("not a bitmap\n");
    return root.toStdString();
}

// Each shot is armed before the call that opens its dialog, because the watcher has to work while
// that call is waiting for an answer. The 900 ms gives the file list longer to fill than the
// default 700.
void OpenFileDialogs(sw::cCommonDialog& dialog, const QString& out, const std::string& sample) {
    std::string filename;
    std::string filter = "Bitmap Files (*.BMP)|*.BMP|All Files (*.*)|*.*";
    ShootNextDialog(out + "/dialog-open.png", 900);
    dialog.VBGetOpenFileName(filename, std::string(), true, false, false, false, filter, 1, sample,
                             "Choose the picture strip", "BMP");

    filter = "AVI Files (*.AVI)|*.AVI|All Files (*.*)|*.*";
    ShootNextDialog(out + "/dialog-save.png", 900);
    dialog.VBGetSaveFileName(filename, std::string(), true, filter, 1, sample, "Save the AVI as",
                             "AVI");
}

// These dialogs list no sample files, so the default wait serves. The variables passed in only
// supply starting values; nothing reads them after the calls.
void OpenOtherDialogs(sw::cCommonDialog& dialog, const QString& out) {
    int32_t colour = 0x3366CC;
    ShootNextDialog(out + "/dialog-color.png");
    dialog.VBChooseColor(colour, true, true);

    sw::StdFont font;
    font.Size = 12;
    ShootNextDialog(out + "/dialog-font.png");
    dialog.VBChooseFont(font, -1, nullptr, 0x0000FF);

    int32_t hdc = 0;
    ShootNextDialog(out + "/dialog-print.png");
    dialog.VBPrintDlg(hdc, 0, false, 1, -1, false, int16_t{0}, true, false);

    int32_t margin = 1;
    ShootNextDialog(out + "/dialog-pagesetup.png");
    dialog.VBPageSetupDlg(nullptr, false, false, false, false, margin, 0, margin, 0, margin, 0,
                          margin, 0);
}

// Starts in the Images subfolder, which MakeSampleFolder must have made first. The options are set
// before BrowseForFolder opens the dialog.
void OpenFolderDialog(const QString& out, const std::string& sample) {
    sw::cBrowseForFolder browser;
    browser.Title("Choose the directory of images");
    browser.InitialDir(sample + "/Images");
    browser.StatusText(true);
    browser.EditBox(true);
    ShootNextDialog(out + "/dialog-folder.png", 900);
    browser.BrowseForFolder();
}

}  // namespace

int main(int argc, char** argv) {
    // Must exist before any dialog or watcher, since the watcher's timer is owned by the
    // application object.
    QApplication app(argc, argv);
    // The default is relative, so it depends on the folder the tool is started from; mkpath also
    // makes missing parents.
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs/screenshots");
    QDir().mkpath(out);
    const std::string sample = MakeSampleFolder();

    sw::cCommonDialog dialog;
    OpenFileDialogs(dialog, out, sample);
    OpenOtherDialogs(dialog, out);
    OpenFolderDialog(out, sample);
    // The samples go only after the last dialog, which still browses them.
    QDir(QString::fromStdString(sample)).removeRecursively();

    QTextStream(stdout) << ShotsTaken() << " pictures saved, " << ShotsFailed() << " failed\n";
    // Seven is two file dialogs, four others and one folder dialog; adding a dialog means raising
    // it. The total is tested as well as the failures because a shot that never happens raises
    // neither count.
    return ShotsTaken() == 7 && ShotsFailed() == 0 ? 0 : 1;
}
