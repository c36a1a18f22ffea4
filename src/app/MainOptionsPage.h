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

private:
    frmStillweave& form_;
};

}  // namespace sw
