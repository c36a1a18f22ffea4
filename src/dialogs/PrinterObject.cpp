/*
 * Checks each printer setting before storing it: Require throws ahead of the assignment, which is
 * why a refused value leaves the old one in place.
 */
#include "dialogs/PrinterObject.h"

#include "platform/runtime/RuntimeErrors.h"

namespace sw {
namespace {
void Require(bool valid) {
    if (!valid) rt::Raise(rt::kInvalidArgument);
}
}  // namespace

void PrinterObject::Copies(int32_t value) {
    Require(value >= 1);
    copies_ = value;
}

void PrinterObject::Orientation(int32_t value) {
    Require(value == 1 || value == 2);
    orientation_ = value;
}

void PrinterObject::PaperSize(int32_t value) {
    Require(value >= 1 && value <= 256);
    paperSize_ = value;
}

void PrinterObject::PrintQuality(int32_t value) {
    // Refuses 0 and anything below -4; positive resolutions have no upper limit here.
    Require(value != 0 && value >= -4);
    printQuality_ = value;
}

}  // namespace sw
