#include "app/DesktopSources.h"

#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

#include "app/CreatePage.h"
#include "app/ImageSourcePage.h"
#include "app/VideoOptionsPage.h"
#include "app/frmStillweave.h"
#include "platform/runtime/Paths.h"
#include "platform/ui/MessageBox.h"

namespace sw {
namespace {

std::string Absolute(const std::string& path) {
    return QFileInfo(QString::fromStdString(path)).absoluteFilePath().toStdString();
}

bool IsPaletteFile(const std::string& path) {
    return QFileInfo(QString::fromStdString(path)).suffix().compare("pal", Qt::CaseInsensitive) == 0;
}

// Any file that is not a folder may be a picture: the loaders decide, as they
// do for a file chosen under "All Files" in the open dialog.
bool IsFile(const std::string& path) {
    const auto attributes = rt::PathAttributes(path);
    return attributes && !(*attributes & rt::kAttrDirectory);
}

}  // namespace

DesktopSources::DesktopSources(frmStillweave& form) : form_(form) {}

void DesktopSources::OpenTyped(const std::string& path) {
    const std::string absolute = Absolute(path);
    if (rt::DirectoryExists(absolute)) {
        form_.cboImageSource->SetListIndex(ImageSourcePage::kDirectory);
        form_.txtDirectory->SetText(absolute);
        form_.Page2().CommitDirectory();
    } else {
        form_.cboImageSource->SetListIndex(ImageSourcePage::kStrip);
        form_.txtBitmapStrip->SetText(absolute);
        form_.Page2().CommitBitmapStrip();
    }
    // Started from a menu or a file manager, nobody sees standard error.
    if (!rt::PathAttributes(absolute)) {
        ui::MsgBox(&form_, "There is no folder or picture " + absolute +
                               ": it stays in the box on page 2 for you to change.",
                   ui::MessageIcon::Exclamation);
    }
}

bool DesktopSources::Accepts(const std::string& path) const {
    // A run reads the source and the palette until it ends: nothing replaces
    // them meanwhile.
    if (form_.Page3().RunLoop().Running()) return false;
    if (IsPaletteFile(path)) return TakesPalette(path);
    return rt::DirectoryExists(path) || IsFile(path);
}

bool DesktopSources::Drop(const std::string& path) {
    if (!Accepts(path)) return false;
    if (IsPaletteFile(path)) {
        form_.Page1().UseCustomPaletteFile(path);
        return true;
    }
    GoToSourcePage();
    if (rt::DirectoryExists(path)) {
        form_.cboImageSource->SetListIndex(ImageSourcePage::kDirectory);
        form_.txtDirectory->SetText(path);
        form_.Page2().LoadDirectory();
    } else {
        form_.cboImageSource->SetListIndex(ImageSourcePage::kStrip);
        form_.txtBitmapStrip->SetText(path);
        form_.Page2().LoadBitmapStrip();
    }
    return true;
}

// Forward through each page's check, as Next would go; a check that fails
// shows its message and the wizard stays there, with the source still set.
void DesktopSources::GoToSourcePage() {
    constexpr int kSourcePage = 2;
    while (form_.CurrentPage() < kSourcePage) {
        const int before = form_.CurrentPage();
        form_.ShowPage(+1);
        if (form_.CurrentPage() == before) return;
    }
    if (form_.CurrentPage() > kSourcePage) form_.ShowPage(-1);
}

bool DesktopSources::TakesPalette(const std::string& path) const {
    return form_.CurrentPage() == 1 && form_.cboPalette->isEnabled() && IsFile(path);
}

std::optional<std::string> DesktopSources::DraggedPath(const QMimeData* data) {
    if (!data || !data->hasUrls() || data->urls().size() != 1) return std::nullopt;
    const QUrl url = data->urls().front();
    if (!url.isLocalFile()) return std::nullopt;
    std::string path = url.toLocalFile().toStdString();
    // A folder's URL may end in '/'; the boxes show folders without it.
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

}  // namespace sw
