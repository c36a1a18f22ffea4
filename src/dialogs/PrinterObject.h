#pragma once

#include <cstdint>

namespace sw {

// The printer object the print and page-setup dialogs update. Like the
// platform's printer it refuses values no printer takes: each setter raises
// "Invalid procedure call or argument" and keeps the old value.
class PrinterObject {
public:
    int32_t Copies() const { return copies_; }
    void Copies(int32_t value);  // 1 or more
    int32_t Orientation() const { return orientation_; }
    void Orientation(int32_t value);  // 1 portrait, 2 landscape
    int32_t PaperSize() const { return paperSize_; }
    void PaperSize(int32_t value);  // 1..256
    int32_t PrintQuality() const { return printQuality_; }
    void PrintQuality(int32_t value);  // -4..-1 (draft..high) or dots per inch

private:
    int32_t copies_ = 1;
    int32_t orientation_ = 1;
    int32_t paperSize_ = 9;
    int32_t printQuality_ = -4;
};

}  // namespace sw
