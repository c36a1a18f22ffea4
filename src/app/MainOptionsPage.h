#pragma once

#include <string>

class QWidget;

namespace sw {

class frmStillweave;

// The file name without its directory and extension: the text between the
// last '/' and the first dot after it. Empty when there is no '/'.
std::string FileBaseName(const std::string& path);

// Page 0: the output file, the stream name and the frame duration.
class MainOptionsPage {
public:
    explicit MainOptionsPage(frmStillweave& form);

    void cmdPick_Click();
    bool ValidateMainOptions(std::string& message, QWidget*& focusControl);
    // Whether the movie may be written to the output file: true when nothing
    // is there, when the Save dialog just confirmed this very path, or when
    // the user agrees to replace it. On No the wizard goes back to page 0
    // with the focus in the output box. A confirmation counts once.
    bool MayWriteOutput();

private:
    frmStillweave& form_;
    std::string confirmedOutput_;  // the path the Save dialog last confirmed
};

}  // namespace sw
