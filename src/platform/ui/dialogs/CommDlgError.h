#pragma once

#include <cstdint>

namespace sw::ui {

// Extended error codes of the common dialogs, with the platform's values.
enum CommDlgErrorCode : uint32_t {
    CDERR_STRUCTSIZE = 0x0001,
    CDERR_INITIALIZATION = 0x0002,
    CDERR_DIALOGFAILURE = 0xFFFF,
    PDERR_NODEFAULTPRN = 0x1008,
    CFERR_MAXLESSTHANMIN = 0x2002,
    FNERR_INVALIDFILENAME = 0x3002,
    FNERR_BUFFERTOOSMALL = 0x3003,
};

// The code of the last dialog failure on this thread; 0 after a dialog that
// was confirmed or cancelled.
uint32_t CommDlgExtendedError();

// Set by the dialog stand-ins at the start (0) and on failure.
void SetCommDlgExtendedError(uint32_t code);

}  // namespace sw::ui
