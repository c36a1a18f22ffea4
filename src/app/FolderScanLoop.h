#pragma once

#include <QSize>
#include <functional>
#include <string>

#include "scan/DirectoryScan.h"

namespace sw {

class frmStillweave;

// Runs a folder scan while the window stays live: the page counts the
// pictures as their headers are read, Cancel stops the scan, and the buttons
// that would leave the page wait until it ends.
class FolderScanLoop {
public:
    explicit FolderScanLoop(frmStillweave& form);

    // Scans the folder and returns what it found; the result says it was
    // cancelled when Cancel was pressed or the window asked to close.
    scan::ScanResult Run(const std::string& directory, QSize previewBox, int previews);
    bool Running() const { return scan_ != nullptr; }
    void Cancel();

    // Tests look at the page between two turns of the loop.
    std::function<void(const scan::DirectoryScan&)> AfterTurn;

private:
    void ShowCount(const scan::DirectoryScan& scan);
    void SetControlsForScan(bool scanning);

    frmStillweave& form_;
    scan::DirectoryScan* scan_ = nullptr;
};

}  // namespace sw
