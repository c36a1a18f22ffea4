#pragma once

#include <optional>
#include <string>

class QMimeData;

namespace sw {

class frmStillweave;

// Pictures and folders that come from the desktop rather than from the
// pages' own boxes and dialogs: a path on the command line, and a folder,
// picture or palette file dropped onto the window.
class DesktopSources {
public:
    explicit DesktopSources(frmStillweave& form);

    // A folder becomes the directory source, anything else the picture strip,
    // as if its path were typed on page 2 and taken up. The page stays. A
    // path that is not there stays typed in the strip's box, and a box says so.
    void OpenTyped(const std::string& path);

    // Whether a drop of this path would be taken on the current page.
    bool Accepts(const std::string& path) const;
    // A folder or picture becomes the source, as if chosen in its dialog, and
    // the wizard moves to page 2; a .pal on page 1 becomes the custom palette.
    // False when the path is not taken.
    bool Drop(const std::string& path);

    // The one local file or folder a drag carries, if it carries exactly one.
    static std::optional<std::string> DraggedPath(const QMimeData* data);

private:
    void GoToSourcePage();
    bool TakesPalette(const std::string& path) const;

    frmStillweave& form_;
};

}  // namespace sw
